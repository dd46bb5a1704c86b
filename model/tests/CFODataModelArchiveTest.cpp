// The model's archives: the document archive through its files, the
// screen file, the shape-set file, the page-setup record, version gates,
// damaged input and saves that fail half way. Files for the independent
// reader (check_model_archives.py) go to artifacts/.
#include <gtest/gtest.h>

#include "ModelArchiveSupport.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CMemFile.h"
#include "model/CFODataModel.h"
#include "model/CFOPLayer.h"
#include "render/FOGlobalData.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/FOCompositeGlobals.h"
#include "shapes/core/CFOPPropertyCache.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The model with its stored members in reach.
class ArchiveModel : public CFODataModel
{
public:
    using CFODataModel::m_bBorderShow;
    using CFODataModel::m_nPageHeightPages;
    using CFODataModel::m_nPageWidthPages;
    using CFODataModel::m_bDisableDrag;
    using CFODataModel::m_bFormMode;
    using CFODataModel::m_bLockWithPages;
    using CFODataModel::m_crPrintFont;
    using CFODataModel::m_dPageHeight;
    using CFODataModel::m_dPageWidth;
    using CFODataModel::m_listProperties;
    using CFODataModel::m_nCacheState;
    using CFODataModel::m_nLoadState;
    using CFODataModel::m_nPrintWeight;
    using CFODataModel::m_nShapeFlag;
    using CFODataModel::m_nUIUnit;
    using CFODataModel::m_PageSetup;
    using CFODataModel::m_rcPage;
    using CFODataModel::m_strCompFile1;
    using CFODataModel::m_strCompFile4;
    using CFODataModel::m_strPrintFaceName;
    using CFODataModel::m_Version;

    std::vector<int> hooks;
    void OnModelPropertyChange(const int& nId, CFOBaseProperties*) override { hooks.push_back(nId); }

    // Without a background object: the archive then holds a null tag.
    void DropBack()
    {
        delete m_BackParts.pBack;
        m_BackParts.pBack = nullptr;
    }
};

CFORectShape* NewRect(int i)
{
    CFORectShape* p = new CFORectShape;
    CString strCaption;
    strCaption.Format("Box %d", i);
    p->Create(FOPRect(10 * i, 20, 10 * i + 50, 60), strCaption);
    return p;
}

void AddRects(CFODataModel& m, int n, int nFirst = 0)
{
    for (int i = nFirst; i < nFirst + n; i++)
        ASSERT_TRUE(m.AddShape(NewRect(i)));
}

CFODrawShape* ShapeAt(CFODataModel& m, long i)
{
    return dynamic_cast<CFODrawShape*>(m.GetShapes()->GetAt(i));
}

CFOPLayer* NewLayer(const char* name, UINT id, COLORREF cr)
{
    CFOPLayer* p = new CFOPLayer;
    p->SetObjectName(name);
    p->SetID(id);
    p->SetColor(cr);
    p->SetPrintProtect(TRUE);
    return p;
}

HGLOBAL BlockOf(const void* p, size_t n)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, n);
    memcpy(::GlobalLock(h), p, n);
    ::GlobalUnlock(h);
    return h;
}

// Device names and a device mode of 156 bytes with 8 bytes of driver data.
void GivePrinter(ArchiveModel& m)
{
    // Offsets of driver, device and port (in characters), the default flag,
    // then the three names.
    const BYTE names[] = {8, 0, 12, 0, 16, 0, 0, 0, 'd', 'r', 'v', 0, 'd', 'e', 'v', 0, 'o', 'u', 't', 0};
    std::vector<BYTE> mode(156 + 8, 0);
    DEVMODEA* dm = reinterpret_cast<DEVMODEA*>(mode.data());
    strcpy(reinterpret_cast<char*>(dm->dmDeviceName), "Test Printer");
    dm->dmSize = 156;
    dm->dmDriverExtra = 8;
    dm->dmOrientation = DMORIENT_LANDSCAPE;
    for (int i = 0; i < 8; i++)
        mode[156 + i] = BYTE(0xA0 + i);
    if (m.m_PageSetup.hDevNames)
        ::GlobalFree(m.m_PageSetup.hDevNames);
    if (m.m_PageSetup.hDevMode)
        ::GlobalFree(m.m_PageSetup.hDevMode);
    m.m_PageSetup.hDevNames = BlockOf(names, sizeof names);
    m.m_PageSetup.hDevMode = BlockOf(mode.data(), mode.size());
    m.m_PageSetup.Flags = 0x8;
    m.m_PageSetup.ptPaperSize = {21000, 29700};
    m.m_PageSetup.rtMinMargin = {1, 2, 3, 4};
    m.m_PageSetup.rtMargin = {500, 600, 700, 800};
}

// A document with a value of its own in every stored field.
void FillDocument(ArchiveModel& m, int nShapes)
{
    m.ShowLineProp(FALSE);
    m.ShowFontProp(FALSE);
    m.SetHeaderLeftText("HL");
    m.SetHeaderCenterText("HC");
    m.SetHeaderRightText("HR");
    m.SetFooterLeftText("FL");
    m.SetFooterCenterText("FC");
    m.SetFooterRightText("FR");
    m.m_bFormMode = TRUE;
    m.SetFormFreeSize(FALSE);
    m.m_rcPage = FOPRect(5, 6, 1205, 806);
    m.SetPageWidthWithPrintPages(3);
    m.SetPageHeightWithPrintPages(2);
    m.m_strPrintFaceName = "Courier New";
    m.m_crPrintFont = RGB(1, 2, 3);
    m.m_nPrintWeight = 700;
    m.SetPrintUnderline(TRUE);
    m.ShowPort(FALSE);
    m.SetLockWithPages(TRUE);
    m.SetBorderShow(FALSE);
    m.GetDefaultProperty()->SetGridX(12.5);
    m.GetHelpLines()->AddTail(new CFOPHelpLine(FOP_VERT_LINE, CPoint(100, 0)));
    m.GetHelpLines()->AddTail(new CFOPHelpLine(FOP_HORZ_LINE, CPoint(0, 250)));
    m.SetHlpLineVisible(FALSE);
    m.SetGridPrintable(TRUE);
    m.InsertLayer(NewLayer("Base", 1000, RGB(9, 8, 7)), 0xFFFF);
    m.InsertLayer(NewLayer("Top", 1001, RGB(1, 1, 1)), 0xFFFF);
    m.SetDragLimitRect(FOPRect(1, 2, 3, 4));
    m.m_nUIUnit = 2;
    m.SetUIScale(FOPFraction(3, 4));
    m.m_dPageWidth = 1200.25;
    m.m_dPageHeight = 800.75;
    m.m_bDisableDrag = TRUE;
    m.m_bKeepPorts = 0;
    m.m_nShapeFlag = 1;
    m.m_DefaultStyle.m_crFillColor = RGB(10, 20, 30);
    m.m_DefaultStyle.m_nLineWidth = 3;
    GivePrinter(m);
    m.GetBackDrawComp();
    AddRects(m, nShapes);
}

Bytes DocumentBytes(CFODataModel& m)
{
    return StoredBytes([&](CArchive& ar) { m.Serialize(ar); });
}

int LoadDocument(CFODataModel& m, const Bytes& b)
{
    return LoadBytes(b, [&](CArchive& ar) { m.Serialize(ar); });
}

std::string Folder()
{
    ::CreateDirectoryA("model_archive", nullptr);
    return "model_archive\\";
}

void WriteFileBytes(const std::string& path, const Bytes& b)
{
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    if (!b.empty())
        fwrite(b.data(), 1, b.size(), f);
    fclose(f);
}

Bytes ReadFileBytes(const std::string& path)
{
    Bytes b;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return b;
    int c;
    while ((c = fgetc(f)) != EOF)
        b.push_back(BYTE(c));
    fclose(f);
    return b;
}

void WriteArtifact(const char* name, const Bytes& b)
{
    ::CreateDirectoryA("artifacts", nullptr);
    WriteFileBytes(std::string("artifacts\\") + name, b);
}

std::string Captions(CFODataModel& m)
{
    std::string s;
    for (long i = 0; i < m.GetShapes()->GetCount(); i++)
        s += std::string(LPCSTR(ShapeAt(m, i)->GetObjectCaption())) + ";";
    return s;
}

// What a failed load must leave as it was.
struct Snapshot
{
    explicit Snapshot(ArchiveModel& m)
        : bytes(DocumentBytes(m)), captions(Captions(m)), header(LPCSTR(m.GetHeaderLeftText())), nProps(m.m_listProperties.GetCount()),
          nLayers(m.GetLayerCount()), nHelp(int(m.GetHelpLines()->GetCount())), nVersion(m.m_Version.m_nVersion),
          hNames(m.m_PageSetup.hDevNames), hMode(m.m_PageSetup.hDevMode), pBack(m.m_BackParts.pBack),
          dWidth(m.m_dPageWidth)
    {
    }
    void Expect(ArchiveModel& m, const std::string& what) const
    {
        EXPECT_EQ(captions, Captions(m)) << what;
        EXPECT_EQ(header, LPCSTR(m.GetHeaderLeftText())) << what;
        EXPECT_EQ(nProps, m.m_listProperties.GetCount()) << what;
        EXPECT_EQ(nLayers, m.GetLayerCount()) << what;
        EXPECT_EQ(nHelp, int(m.GetHelpLines()->GetCount())) << what;
        EXPECT_EQ(nVersion, m.m_Version.m_nVersion) << what;
        EXPECT_EQ(hNames, m.m_PageSetup.hDevNames) << what;
        EXPECT_EQ(hMode, m.m_PageSetup.hDevMode) << what;
        EXPECT_EQ(pBack, m.m_BackParts.pBack) << what;
        EXPECT_EQ(dWidth, m.m_dPageWidth) << what;
    }
    // First: storing sets the version.
    Bytes bytes;
    std::string captions, header;
    int nProps, nLayers, nHelp, nVersion;
    HGLOBAL hNames, hMode;
    CFOBackShape* pBack;
    double dWidth;
};

// Stored fields 37 to 46 of a document without background object: the
// null tag, the drag rectangle, unit, scale, page size, three ints and the
// style record.
size_t TailBytes(ArchiveModel& m)
{
    const size_t nStyle = StoredBytes([&](CArchive& ar) { m.m_DefaultStyle.Serialize(ar); }).size();
    return 2 + 16 + 4 + 8 + 16 + 12 + nStyle;
}

void SetVersion(Bytes& b, int v)
{
    memcpy(b.data(), &v, 4);
}

// Where two byte strings part, for the failure message.
std::string FirstDiff(const Bytes& a, const Bytes& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        i++;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at " +
           std::to_string(i);
}

} // namespace

// A shape that refuses to be stored: a save that reaches it fails there.
class FailingShape : public CFORectShape
{
    DECLARE_SERIAL(FailingShape)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            AfxThrowArchiveException(CArchiveException::generic);
        CFORectShape::Serialize(ar);
    }
};
IMPLEMENT_SERIAL(FailingShape, CFORectShape, VERSIONABLE_SCHEMA | 1)

TEST(ModelArchive, RuntimeClassIsPersistentAndReadsThroughTheExtractionOperator)
{
    const CRuntimeClass* pClass = RUNTIME_CLASS(CFODataModel);
    EXPECT_STREQ("CFODataModel", pClass->m_lpszClassName);
    EXPECT_EQ(UINT(VERSIONABLE_SCHEMA | 1), pClass->m_wSchema);
    EXPECT_EQ(pClass, CRuntimeClass::FromName("CFODataModel"));

    ArchiveModel m;
    FillDocument(m, 3);
    const Bytes b = StoredBytes([&](CArchive& ar) { ar << static_cast<CObject*>(&m); });
    CFODataModel* pRead = nullptr;
    ASSERT_EQ(-1, LoadBytes(b, [&](CArchive& ar) { ar >> pRead; }));
    ASSERT_TRUE(pRead);
    EXPECT_EQ(pClass, pRead->GetRuntimeClass());
    EXPECT_EQ(3, pRead->GetCompsCount());
    EXPECT_EQ(CString("HC"), pRead->GetHeaderCenterText());
    delete pRead;
}

TEST(ModelArchive, DocumentRoundTripGivesBackEveryField)
{
    ArchiveModel src;
    FillDocument(src, 5);
    const std::string path = Folder() + "round.vxd";
    ASSERT_TRUE(src.SaveDocument(path.c_str()));
    EXPECT_EQ(19, src.m_Version.m_nVersion);
    EXPECT_EQ(CString(path.c_str()), src.GetFileName());

    ArchiveModel m;
    m.ClearLayer();
    ASSERT_TRUE(m.OpenDocument(path.c_str()));
    EXPECT_EQ(19, m.m_Version.m_nVersion);
    EXPECT_FLOAT_EQ(0.02f, m.m_Version.m_fRevision);
    EXPECT_FALSE(m.IsLinePropShow());
    EXPECT_FALSE(m.IsFontPropShow());
    EXPECT_EQ(CString("HL"), m.GetHeaderLeftText());
    EXPECT_EQ(CString("HC"), m.GetHeaderCenterText());
    EXPECT_EQ(CString("HR"), m.GetHeaderRightText());
    EXPECT_EQ(CString("FL"), m.GetFooterLeftText());
    EXPECT_EQ(CString("FC"), m.GetFooterCenterText());
    EXPECT_EQ(CString("FR"), m.GetFooterRightText());
    EXPECT_TRUE(m.IsFormMode());
    EXPECT_FALSE(m.IsFormFreeSize());
    EXPECT_EQ(FOPRect(5, 6, 1205, 806), m.m_rcPage);
    EXPECT_EQ(3, m.m_nPageWidthPages);
    EXPECT_EQ(2, m.m_nPageHeightPages);
    EXPECT_EQ(CString("Courier New"), m.GetPrintFaceName());
    EXPECT_EQ(RGB(1, 2, 3), m.m_crPrintFont);
    EXPECT_EQ(700, m.m_nPrintWeight);
    EXPECT_TRUE(m.GetPrintUnderline());
    EXPECT_FALSE(m.IsPortShow());
    EXPECT_TRUE(m.IsLockWithPages());
    EXPECT_EQ(1, m.m_nCacheState);
    EXPECT_FALSE(m.IsBorderShow());
    ASSERT_TRUE(m.GetDefaultProperty());
    EXPECT_EQ(12.5, m.GetDefaultProperty()->GetGridX2());
    // The list alone holds what it read.
    EXPECT_EQ(1u, m.GetDefaultProperty()->GetRefCount());
    EXPECT_EQ(src.m_listProperties.GetCount(), m.m_listProperties.GetCount());
    ASSERT_EQ(2, m.GetHelpLines()->GetCount());
    EXPECT_EQ(FOP_VERT_LINE, static_cast<CFOPHelpLine*>(m.GetHelpLines()->GetAt(0))->GetKind());
    EXPECT_EQ(CPoint(0, 250), static_cast<CFOPHelpLine*>(m.GetHelpLines()->GetAt(1))->GetPos());
    EXPECT_FALSE(m.IsHlpLineVisible());
    EXPECT_TRUE(m.IsGridPrintable());
    ASSERT_EQ(2, m.GetLayerCount());
    EXPECT_EQ(CString("Base"), m.GetLayerAt(0)->GetObjectName());
    EXPECT_EQ(1001u, m.GetLayerAt(1)->GetID());
    EXPECT_EQ(RGB(9, 8, 7), m.GetLayerAt(0)->GetColor());
    EXPECT_TRUE(m.GetLayerAt(0)->IsPrintProtect());
    // Inserting activates: the last layer read is the active one.
    EXPECT_FALSE(m.GetLayerAt(0)->IsActive());
    EXPECT_TRUE(m.GetLayerAt(1)->IsActive());
    EXPECT_TRUE(m.m_BackParts.pBack);
    EXPECT_EQ(FOPRect(1, 2, 3, 4), *m.GetDragLimitRect());
    EXPECT_EQ(2, m.m_nUIUnit);
    EXPECT_EQ(FOPFraction(3, 4), *m.GetUIScale());
    EXPECT_EQ(1200.25, m.m_dPageWidth);
    EXPECT_EQ(800.75, m.m_dPageHeight);
    EXPECT_TRUE(m.m_bDisableDrag);
    EXPECT_EQ(0, m.m_bKeepPorts);
    EXPECT_EQ(1, m.m_nShapeFlag);
    EXPECT_EQ(RGB(10, 20, 30), m.m_DefaultStyle.m_crFillColor);
    EXPECT_EQ(3, m.m_DefaultStyle.m_nLineWidth);
    EXPECT_EQ(12, m.m_DefaultStyle.m_nPointSize);
    EXPECT_EQ(1, m.m_nLoadState);

    // The page setup: device names byte for byte, the device mode cut to
    // its kept fixed part with the driver data after it.
    ASSERT_TRUE(m.m_PageSetup.hDevNames);
    EXPECT_EQ(::GlobalSize(src.m_PageSetup.hDevNames), ::GlobalSize(m.m_PageSetup.hDevNames));
    EXPECT_EQ(0, memcmp(::GlobalLock(src.m_PageSetup.hDevNames), ::GlobalLock(m.m_PageSetup.hDevNames),
                        ::GlobalSize(m.m_PageSetup.hDevNames)));
    ::GlobalUnlock(src.m_PageSetup.hDevNames);
    ::GlobalUnlock(m.m_PageSetup.hDevNames);
    ASSERT_TRUE(m.m_PageSetup.hDevMode);
    const BYTE* pMode = static_cast<const BYTE*>(::GlobalLock(m.m_PageSetup.hDevMode));
    const DEVMODEA* dm = reinterpret_cast<const DEVMODEA*>(pMode);
    EXPECT_STREQ("Test Printer", reinterpret_cast<const char*>(dm->dmDeviceName));
    EXPECT_EQ(148, dm->dmSize);
    EXPECT_EQ(8, dm->dmDriverExtra);
    EXPECT_EQ(DMORIENT_LANDSCAPE, dm->dmOrientation);
    EXPECT_EQ(0xA0, pMode[148]);
    EXPECT_EQ(0xA7, pMode[155]);
    ::GlobalUnlock(m.m_PageSetup.hDevMode);
    EXPECT_EQ(DWORD(0x8), m.m_PageSetup.Flags);
    EXPECT_EQ(21000, m.m_PageSetup.ptPaperSize.x);
    EXPECT_EQ(800, m.m_PageSetup.rtMargin.bottom);
    EXPECT_EQ(4, m.m_PageSetup.rtMinMargin.bottom);

    ASSERT_EQ(5, m.GetCompsCount());
    EXPECT_EQ("Box 0;Box 1;Box 2;Box 3;Box 4;", Captions(m));
    for (int i = 0; i < 5; i++) {
        CFODrawShape* p = ShapeAt(m, i);
        EXPECT_EQ(i, p->m_nOrderIndex);
        EXPECT_EQ(1, p->m_bInModel);
        EXPECT_EQ(&m, p->GetModel());
    }
    // The spatial index holds what was read.
    EXPECT_EQ(ShapeAt(m, 0), m.HitTest(CPoint(5, 40)));
    // The shared cache was emptied after the load.
    EXPECT_EQ(0, gfxCache.GetPropSet()->GetCount());

    // Storing again gives the same bytes but for the device mode's cut.
    // A loaded style has point size 12.
    GivePrinter(m);
    src.m_DefaultStyle.m_nPointSize = 12;
    const Bytes a = DocumentBytes(src), b = DocumentBytes(m);
    EXPECT_EQ(a, b) << FirstDiff(a, b);
}

TEST(ModelArchive, DocumentHeadIsTheFieldsInTheirOrder)
{
    ArchiveModel m;
    m.SetHeaderLeftText("L");
    m.SetFormFreeSize(TRUE);
    m.m_rcPage = FOPRect(0, 0, 300, 200);
    m.SetPageWidthWithPrintPages(1);
    m.SetPageHeightWithPrintPages(1);
    const Bytes b = DocumentBytes(m);
    ModelBytes want;
    PutInt(want, 19);
    PutFloat(want, 0.02f);
    PutInt(want, 1);
    PutInt(want, 0); // the cache block: no property objects
    PutInt(want, 1);
    PutInt(want, 1);
    PutString(want, "L");
    for (int i = 0; i < 5; i++)
        PutString(want, "");
    PutInt(want, 0);
    PutInt(want, 1);
    for (int v : {0, 0, 300, 200, 1, 1})
        PutInt(want, DWORD(v));
    PutString(want, "Times New Roman");
    PutInt(want, 10);
    PutInt(want, 0);
    ASSERT_GE(b.size(), want.size() + 4);
    EXPECT_EQ(want, Bytes(b.begin(), b.begin() + ptrdiff_t(want.size()))) << FirstDiff(want, b);
    // Weight 400, italic, underline, strikeout, ports, lock, border after
    // the height.
    const DWORD* p = reinterpret_cast<const DWORD*>(b.data() + want.size() + 4);
    EXPECT_EQ(400u, p[0]);
    EXPECT_EQ((std::vector<DWORD>{0, 0, 0, 1, 0, 1}), std::vector<DWORD>(p + 1, p + 7));
    // One property object follows: the form properties.
    EXPECT_EQ(1u, p[7]);
}

TEST(ModelArchive, EmptyDocumentForTheIndependentReader)
{
    ArchiveModel m;
    m.ClearAllProp();
    m.DropBack();
    m.SetFormFreeSize(TRUE);
    m.SetHeaderLeftText("Left head");
    m.SetFooterRightText("Right foot");
    m.m_rcPage = FOPRect(0, 0, 640, 480);
    m.GetHelpLines()->AddTail(new CFOPHelpLine(FOP_VERT_LINE, CPoint(32, 0)));
    m.InsertLayer(NewLayer("Base", 1000, RGB(9, 8, 7)), 0xFFFF);
    m.m_nUIUnit = 3;
    m.SetUIScale(FOPFraction(1, 2));
    m.m_dPageWidth = 640.5;
    m.m_dPageHeight = 480.25;
    m.m_nShapeFlag = 1;
    GivePrinter(m);
    const Bytes b = DocumentBytes(m);
    WriteArtifact("model_document.bin", b);

    int nExtra = 7;
    CFODrawShapeSet none;
    WriteArtifact("model_screen.bin",
                  StoredBytes([&](CArchive& ar) { m.SerializeVxgShapes(ar, &none, nExtra); }));
    m.m_strCompFile1 = "one";
    m.m_strCompFile4 = "four";
    WriteArtifact("model_shapeset.bin", StoredBytes([&](CArchive& ar) { m.SerializeSidShapes(ar, &none); }));

    // The same document reads back whole.
    ArchiveModel back;
    back.ClearLayer();
    ASSERT_EQ(-1, LoadDocument(back, b));
    EXPECT_EQ(nullptr, back.m_BackParts.pBack);
    EXPECT_EQ(0, back.m_listProperties.GetCount());
    EXPECT_EQ(CString("Right foot"), back.GetFooterRightText());
}

TEST(ModelArchive, SavingThatFailsHalfWayLeavesTheOldFileByteForByte)
{
    const std::string path = Folder() + "keep.vxd";
    ArchiveModel old;
    FillDocument(old, 4);
    ASSERT_TRUE(old.SaveDocument(path.c_str()));
    const Bytes before = ReadFileBytes(path);
    ASSERT_FALSE(before.empty());

    ArchiveModel m;
    AddRects(m, 5);
    FailingShape* pBad = new FailingShape;
    pBad->Create(FOPRect(0, 0, 10, 10));
    ASSERT_TRUE(m.AddShape(pBad));
    AddRects(m, 5, 5);
    m.SetHeaderLeftText("new");
    EXPECT_FALSE(m.SaveDocument(path.c_str()));
    EXPECT_EQ(before, ReadFileBytes(path));
    // The path of the last good transfer stays.
    EXPECT_EQ(CString(), m.GetFileName());
    // No temporary is left beside the file.
    WIN32_FIND_DATAA fd;
    int nFiles = 0;
    HANDLE h = ::FindFirstFileA((Folder() + "*").c_str(), &fd);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    do {
        std::string name = fd.cFileName;
        if (name.find("keep") != std::string::npos)
            nFiles++;
    } while (::FindNextFileA(h, &fd));
    ::FindClose(h);
    EXPECT_EQ(1, nFiles);

    // And the old file still opens.
    ArchiveModel reread;
    reread.ClearLayer();
    ASSERT_TRUE(reread.OpenDocument(path.c_str()));
    EXPECT_EQ(4, reread.GetCompsCount());
}

TEST(ModelArchive, OpeningAnEmptyFileChangesNothingAndAMissingOneFails)
{
    const std::string path = Folder() + "empty.vxd";
    WriteFileBytes(path, Bytes());
    ArchiveModel m;
    FillDocument(m, 2);
    const Snapshot before(m);
    EXPECT_TRUE(m.OpenDocument(path.c_str()));
    before.Expect(m, "empty file");
    EXPECT_FALSE(m.OpenDocument((Folder() + "no such file.vxd").c_str()));
    before.Expect(m, "missing file");
    EXPECT_FALSE(m.SaveDocument((Folder() + "no such folder\\x.vxd").c_str()));
}

TEST(ModelArchive, DamagedDocumentsLeaveTheOpenDocumentAsItWas)
{
    ArchiveModel src;
    FillDocument(src, 3);
    const Bytes good = DocumentBytes(src);

    ArchiveModel m;
    FillDocument(m, 2);
    m.SetHeaderLeftText("mine");
    const Snapshot before(m);
    const std::string path = Folder() + "cut.vxd";
    // Cuts through every part of the archive, and a few changed bytes.
    for (size_t nCut = 1; nCut < good.size(); nCut += 1 + nCut / 8) {
        Bytes cut(good.begin(), good.begin() + ptrdiff_t(nCut));
        WriteFileBytes(path, cut);
        EXPECT_FALSE(m.OpenDocument(path.c_str())) << nCut;
        before.Expect(m, "cut at " + std::to_string(nCut));
    }
    struct Change
    {
        size_t at;
        DWORD value;
        const char* what;
    } changes[] = {
        {0, 20, "a later version"},
        {0, DWORD(-1), "a negative version"},
        {12, 0x7FFFFFFF, "a property-cache count beyond the file"},
    };
    for (const Change& c : changes) {
        Bytes bad = good;
        memcpy(bad.data() + c.at, &c.value, 4);
        EXPECT_NE(-1, LoadDocument(m, bad)) << c.what;
        before.Expect(m, c.what);
    }
    EXPECT_EQ(before.bytes, DocumentBytes(m));
}

TEST(ModelArchive, OlderDocumentVersionsReadOnlyTheirFields)
{
    ArchiveModel src;
    src.DropBack();
    src.m_rcPage = FOPRect(0, 0, 700, 500);
    src.m_dPageWidth = 1.0;
    src.m_dPageHeight = 2.0;
    src.m_bKeepPorts = 0;
    src.m_nShapeFlag = 1;
    src.m_bDisableDrag = TRUE;
    src.SetDragLimitRect(FOPRect(7, 7, 7, 7));
    src.m_DefaultStyle.m_nLineWidth = 9;
    const Bytes full = DocumentBytes(src);
    const size_t nTail = TailBytes(src);
    const size_t nStyle = nTail - (2 + 16 + 4 + 8 + 16 + 12);

    {
        // Version 8 ends with the layers.
        Bytes v8(full.begin(), full.end() - ptrdiff_t(nTail));
        SetVersion(v8, 8);
        ArchiveModel m;
        m.SetDragLimitRect(FOPRect(1, 1, 1, 1));
        CFOBackShape* pBack = m.GetBackDrawComp();
        UINT nUsed = 0;
        ASSERT_EQ(-1, LoadBytes(v8, [&](CArchive& ar) { m.Serialize(ar); }, &nUsed));
        EXPECT_EQ(v8.size(), nUsed);
        EXPECT_EQ(8, m.m_Version.m_nVersion);
        EXPECT_EQ(700.0, m.m_dPageWidth);
        EXPECT_EQ(500.0, m.m_dPageHeight);
        EXPECT_EQ(FOPRect(1, 1, 1, 1), *m.GetDragLimitRect());
        EXPECT_EQ(pBack, m.m_BackParts.pBack);
        EXPECT_EQ(1, m.m_bKeepPorts);
        EXPECT_FALSE(m.m_bDisableDrag);
    }
    {
        // Version 18: keep ports, then the style record; no moving field.
        Bytes v18 = full;
        v18.erase(v18.end() - ptrdiff_t(nStyle) - 4, v18.end() - ptrdiff_t(nStyle));
        SetVersion(v18, 18);
        ArchiveModel m;
        UINT nUsed = 0;
        ASSERT_EQ(-1, LoadBytes(v18, [&](CArchive& ar) { m.Serialize(ar); }, &nUsed));
        EXPECT_EQ(v18.size(), nUsed);
        EXPECT_EQ(0, m.m_bKeepPorts);
        EXPECT_EQ(0, m.m_nShapeFlag);
        EXPECT_EQ(9, m.m_DefaultStyle.m_nLineWidth);
        EXPECT_EQ(nullptr, m.m_BackParts.pBack);
        EXPECT_EQ(1.0, m.m_dPageWidth);
    }
}

TEST(ModelArchive, DocumentWithoutCachesHasNoCacheBlock)
{
    struct NoCacheModel : ArchiveModel
    {
        BOOL DoSavePropNow() override { return FALSE; }
    } m;
    const Bytes b = DocumentBytes(m);
    ASSERT_GT(b.size(), 16u);
    EXPECT_EQ(0u, *reinterpret_cast<const DWORD*>(b.data() + 8));
    // Line properties shown follows the flag directly.
    EXPECT_EQ(1u, *reinterpret_cast<const DWORD*>(b.data() + 12));
    ArchiveModel back;
    back.ClearLayer();
    EXPECT_EQ(-1, LoadDocument(back, b));
}

TEST(ModelArchive, PageSetupRecordKeepsTheFirst148BytesOfALargeDeviceMode)
{
    struct Case
    {
        WORD nSize;
        WORD nExtra;
        DWORD nNames;
    } cases[] = {{220, 4, 0}, {148, 0, 6}, {100, 2, 3}};
    for (const Case& c : cases) {
        ModelBytes b;
        PutInt(b, c.nNames);
        for (DWORD i = 0; i < c.nNames; i++)
            b.push_back(BYTE('a' + i));
        b.push_back(BYTE(c.nSize));
        b.push_back(BYTE(c.nSize >> 8));
        b.push_back(BYTE(c.nExtra));
        b.push_back(0);
        for (int i = 0; i < c.nSize; i++)
            b.push_back(BYTE(i));
        for (int i = 0; i < c.nExtra; i++)
            b.push_back(BYTE(0xE0 + i));
        PutInt(b, 0x8);
        for (int v : {100, 200, 1, 2, 3, 4, 5, 6, 7, 8})
            PutInt(b, DWORD(v));
        ArchiveModel m;
        UINT nUsed = 0;
        ASSERT_EQ(-1, LoadBytes(b, [&](CArchive& ar) { m.SerializePageSetup(ar); }, &nUsed)) << c.nSize;
        EXPECT_EQ(b.size(), nUsed);
        EXPECT_EQ(c.nNames == 0, m.m_PageSetup.hDevNames == nullptr) << c.nSize;
        ASSERT_TRUE(m.m_PageSetup.hDevMode);
        EXPECT_EQ(SIZE_T(148 + c.nExtra), ::GlobalSize(m.m_PageSetup.hDevMode));
        const BYTE* p = static_cast<const BYTE*>(::GlobalLock(m.m_PageSetup.hDevMode));
        const UINT nKept = c.nSize < 148 ? c.nSize : 148;
        EXPECT_EQ(BYTE(nKept - 1), p[nKept - 1]) << c.nSize;
        if (c.nSize < 148) {
            EXPECT_EQ(0, p[147]);
        }
        for (int i = 0; i < c.nExtra; i++)
            EXPECT_EQ(BYTE(0xE0 + i), p[148 + i]);
        EXPECT_EQ(148, reinterpret_cast<const DEVMODEA*>(p)->dmSize);
        ::GlobalUnlock(m.m_PageSetup.hDevMode);
        EXPECT_EQ(100, m.m_PageSetup.ptPaperSize.x);
        EXPECT_EQ(8, m.m_PageSetup.rtMargin.bottom);
    }
    // A device-names size beyond the record fails before allocating.
    ModelBytes huge;
    PutInt(huge, 0x7FFFFFF0);
    ArchiveModel m;
    const HGLOBAL hOld = m.m_PageSetup.hDevMode;
    EXPECT_EQ(CArchiveException::endOfFile, LoadBytes(huge, [&](CArchive& ar) { m.SerializePageSetup(ar); }));
    EXPECT_EQ(hOld, m.m_PageSetup.hDevMode);
}

TEST(ModelArchive, ScreenFileRoundTripCarriesTheExtraValueAndAppends)
{
    ArchiveModel src;
    FillDocument(src, 4);
    int nExtra = 42;
    const Bytes b = StoredBytes([&](CArchive& ar) { src.SerializeVxgShapes(ar, src.GetShapes(), nExtra); });
    EXPECT_EQ(19u, *reinterpret_cast<const DWORD*>(b.data()));
    EXPECT_EQ(42u, *reinterpret_cast<const DWORD*>(b.data() + 4));

    ArchiveModel m;
    CFODrawShapeSet set;
    int nBack = 0;
    ASSERT_EQ(-1, LoadBytes(b, [&](CArchive& ar) { m.SerializeVxgShapes(ar, &set, nBack); }));
    EXPECT_EQ(42, nBack);
    ASSERT_EQ(4, set.GetCount());
    EXPECT_EQ(CString("Box 3"), static_cast<CFODrawShape*>(set.GetAt(3))->GetObjectCaption());
    EXPECT_EQ(&m, static_cast<CFODrawShape*>(set.GetAt(0))->GetModel());
    EXPECT_EQ(0, m.GetCompsCount());
    EXPECT_EQ(FOPRect(5, 6, 1205, 806), m.m_rcPage);
    EXPECT_EQ(1200.25, m.m_dPageWidth);
    EXPECT_EQ(FOPRect(1, 2, 3, 4), *m.GetDragLimitRect());
    EXPECT_TRUE(m.m_bDisableDrag);
    EXPECT_EQ(12.5, m.GetDefaultProperty()->GetGridX2());
    EXPECT_FALSE(gfxData.m_bIndexSuspend);
    EXPECT_EQ(0, gfxCache.GetPropSet()->GetCount());

    // The model's own list through SerializeS2 gets order indexes.
    ArchiveModel own;
    AddRects(own, 1, 100);
    ASSERT_EQ(-1, LoadBytes(b, [&](CArchive& ar) { own.SerializeS2(ar, nBack); }));
    ASSERT_EQ(5, own.GetCompsCount());
    EXPECT_EQ("Box 100;Box 0;Box 1;Box 2;Box 3;", Captions(own));
    EXPECT_EQ(4, ShapeAt(own, 4)->m_nOrderIndex);

    // A damaged screen file leaves the set and the model as they were.
    Bytes cut(b.begin(), b.begin() + ptrdiff_t(b.size() / 2));
    EXPECT_NE(-1, LoadBytes(cut, [&](CArchive& ar) { m.SerializeVxgShapes(ar, &set, nBack); }));
    EXPECT_EQ(4, set.GetCount());
    EXPECT_FALSE(gfxData.m_bIndexSuspend);
}

TEST(ModelArchive, OldScreenFilesCarryTheFormSettingsAndNoPageSize)
{
    // Version 2 and 1: no property objects, seven old form settings after
    // the drag rectangle; version 1 also lacks the page size.
    for (int v : {2, 1}) {
        ModelBytes b;
        PutInt(b, DWORD(v));
        PutInt(b, 5); // extra value
        PutInt(b, 0); // property cache
        PutInt(b, 0); // shapes
        for (int x : {0, 0, 400, 300, 1, 1, 0, 1, 0, 0, 0, 0})
            PutInt(b, DWORD(x));
        for (int x : {1, 0, int(RGB(1, 2, 3)), int(RGB(4, 5, 6)), 1, 2, int(RGB(7, 8, 9))})
            PutInt(b, DWORD(x));
        if (v >= 2) {
            PutDouble(b, 410.0);
            PutDouble(b, 310.0);
        }
        ArchiveModel m;
        CFODrawShapeSet set;
        int nExtra = 0;
        UINT nUsed = 0;
        ASSERT_EQ(-1, LoadBytes(b, [&](CArchive& ar) { m.SerializeVxgShapes(ar, &set, nExtra); }, &nUsed)) << v;
        EXPECT_EQ(b.size(), nUsed);
        EXPECT_EQ(5, nExtra);
        EXPECT_EQ((std::vector<int>{2050, 2051, 2012, 2052, 2053}), m.hooks);
        CFOFormProperties* fp = m.GetDefaultProperty();
        EXPECT_TRUE(fp->HasMargin());
        EXPECT_FALSE(fp->IsDesignMode());
        EXPECT_EQ(RGB(1, 2, 3), fp->GetBkColor());
        EXPECT_EQ(RGB(4, 5, 6), fp->GetPageBkColor());
        EXPECT_EQ(2, fp->GetBrushType());
        EXPECT_EQ(RGB(7, 8, 9), fp->GetPatternColor());
        EXPECT_EQ(v >= 2 ? 410.0 : 400.0, m.m_dPageWidth);
        EXPECT_EQ(v >= 2 ? 310.0 : 300.0, m.m_dPageHeight);
        EXPECT_EQ(v, m.GetFileVersion());
    }
}

TEST(ModelArchive, HeadOnlyReadsPropertiesAndStoringWritesNothing)
{
    ArchiveModel src;
    src.GetDefaultProperty()->SetGridX(33.0);
    int nExtra = 1;
    const Bytes b = StoredBytes([&](CArchive& ar) { src.SerializeVxgShapes(ar, src.GetShapes(), nExtra); });
    ArchiveModel m;
    UINT nUsed = 0;
    ASSERT_EQ(-1, LoadBytes(b, [&](CArchive& ar) { m.SerializeSimple(ar); }, &nUsed));
    EXPECT_EQ(33.0, m.GetDefaultProperty()->GetGridX2());
    EXPECT_LT(nUsed, b.size());
    EXPECT_TRUE(StoredBytes([&](CArchive& ar) { m.SerializeSimple(ar); }).empty());
}

TEST(ModelArchive, ShapeSetFileKeepsItsStringsAndShapes)
{
    ArchiveModel src;
    AddRects(src, 3);
    src.m_strCompFile1 = "first";
    src.m_strCompFile4 = "fourth";
    const Bytes b = StoredBytes([&](CArchive& ar) { src.SerializeSidShapes(ar, src.GetShapes()); });
    ModelBytes head;
    PutInt(head, 0);
    PutString(head, "first");
    PutString(head, "");
    PutString(head, "");
    PutString(head, "fourth");
    EXPECT_EQ(head, Bytes(b.begin(), b.begin() + ptrdiff_t(head.size())));

    ArchiveModel m;
    CFODrawShapeSet set;
    ASSERT_EQ(-1, LoadBytes(b, [&](CArchive& ar) { m.SerializeSidShapes(ar, &set); }));
    ASSERT_EQ(3, set.GetCount());
    EXPECT_EQ(nullptr, static_cast<CFODrawShape*>(set.GetAt(0))->GetModel());
    EXPECT_EQ(CString("fourth"), m.m_strCompFile4);
    EXPECT_EQ(0, m.GetCompsCount());

    ArchiveModel whole;
    ASSERT_EQ(-1, LoadBytes(b, [&](CArchive& ar) { whole.SerializeSid(ar); }));
    ASSERT_EQ(3, whole.GetCompsCount());
    EXPECT_EQ("Box 0;Box 1;Box 2;", Captions(whole));
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(i, ShapeAt(whole, i)->m_nOrderIndex);
        EXPECT_EQ(&whole, ShapeAt(whole, i)->GetModel());
    }
    EXPECT_EQ(1, whole.m_nLoadState);

    // Another writer's head flag skips the strings; no shapes changes
    // nothing and leaves the switches as they were.
    ModelBytes other;
    PutInt(other, 1);
    PutInt(other, 0);
    PutInt(other, 0);
    ArchiveModel empty;
    empty.m_strCompFile1 = "kept";
    ASSERT_EQ(-1, LoadBytes(other, [&](CArchive& ar) { empty.SerializeSid(ar); }));
    EXPECT_EQ(CString("kept"), empty.m_strCompFile1);
    EXPECT_EQ(0, empty.m_nLoadState);
    EXPECT_FALSE(gfxData.m_bIndexSuspend);
    EXPECT_EQ(0, gfxCache.GetPropSet()->GetCount());

    // A count beyond the file is refused before anything is read.
    ModelBytes lying;
    PutInt(lying, 1);
    PutInt(lying, 0);
    PutInt(lying, 1000000);
    CFODrawShapeSet none;
    EXPECT_EQ(CArchiveException::endOfFile, LoadBytes(lying, [&](CArchive& ar) { m.SerializeSidShapes(ar, &none); }));
    EXPECT_EQ(0, none.GetCount());
    EXPECT_FALSE(gfxData.m_bIndexSuspend);
}

TEST(ModelArchive, CachedArchiveRoundTrip)
{
    ArchiveModel src;
    FillDocument(src, 3);
    const std::string path = Folder() + "cached.vxc";
    ASSERT_TRUE(src.SaveDocument2(path.c_str()));
    ArchiveModel m;
    m.ClearLayer();
    m.SetHeaderLeftText("stays");
    m.GetHelpLines()->AddTail(new CFOPHelpLine(FOP_VERT_LINE, CPoint(1, 1)));
    ASSERT_TRUE(m.OpenDocument2(path.c_str()));
    EXPECT_EQ("Box 0;Box 1;Box 2;", Captions(m));
    EXPECT_EQ(CString("stays"), m.GetHeaderLeftText());
    EXPECT_EQ(0, m.GetHelpLines()->GetCount());
    EXPECT_EQ(2, m.GetLayerCount());
    EXPECT_FALSE(m.IsPortShow());
    EXPECT_EQ(FOPFraction(3, 4), *m.GetUIScale());
    EXPECT_TRUE(m.m_bDisableDrag);
    EXPECT_FALSE(gfxCompData.m_bShareMode);
}

TEST(ModelArchive, LinksFindTheirPortsAgainAfterLoading)
{
    ArchiveModel src;
    AddRects(src, 2);
    CFODrawPortsShape* a = dynamic_cast<CFODrawPortsShape*>(ShapeAt(src, 0));
    CFODrawPortsShape* b = dynamic_cast<CFODrawPortsShape*>(ShapeAt(src, 1));
    ASSERT_TRUE(a && b);
    ASSERT_GT(a->GetPortCount(), 0);
    CFOLinkShape* link = new CFOLinkShape;
    link->Create(FOPRect(25, 40, 35, 40));
    link->SetFromPort(a->GetPortAt(0));
    link->SetToPort(b->GetPortAt(0));
    a->GetPortAt(0)->AddLinkShape(link);
    b->GetPortAt(0)->AddLinkShape(link);
    ASSERT_TRUE(src.AddShape(link));
    const Bytes bytes = DocumentBytes(src);

    for (BOOL bScreen : {FALSE, TRUE}) {
        ArchiveModel m;
        m.ClearLayer();
        int nExtra = 0;
        const Bytes in =
            bScreen ? StoredBytes([&](CArchive& ar) { src.SerializeVxgShapes(ar, src.GetShapes(), nExtra); }) : bytes;
        ASSERT_EQ(-1, LoadBytes(in, [&](CArchive& ar) {
                      if (bScreen)
                          m.SerializeVxgShapes(ar, m.GetShapes(), nExtra);
                      else
                          m.Serialize(ar);
                  }));
        ASSERT_EQ(3, m.GetCompsCount());
        CFODrawPortsShape* a2 = dynamic_cast<CFODrawPortsShape*>(ShapeAt(m, 0));
        CFODrawPortsShape* b2 = dynamic_cast<CFODrawPortsShape*>(ShapeAt(m, 1));
        CFOLinkShape* l2 = dynamic_cast<CFOLinkShape*>(ShapeAt(m, 2));
        ASSERT_TRUE(a2 && b2 && l2);
        EXPECT_EQ(a2->GetPortAt(0), l2->GetFromPort()) << bScreen;
        EXPECT_EQ(b2->GetPortAt(0), l2->GetToPort()) << bScreen;
        EXPECT_EQ(1, a2->GetPortAt(0)->GetLinksList()->GetCount()) << bScreen;
    }
}

TEST(ModelArchive, VersionTenReadsTheBackgroundInPlace)
{
    ArchiveModel src;
    src.GetBackDrawComp()->AddShape(NewRect(7));
    src.m_dPageWidth = 333.0;
    const Bytes full = DocumentBytes(src);
    const char kName[] = "CFOBackShape";
    const auto at = std::search(full.begin(), full.end(), kName, kName + strlen(kName));
    ASSERT_NE(full.end(), at);
    // The class record: the new-class tag, the schema and the name length
    // before the name.
    const size_t nRecord = size_t(at - full.begin()) - 6;
    const size_t nStyle = StoredBytes([&](CArchive& ar) { src.m_DefaultStyle.Serialize(ar); }).size();
    Bytes v10(full.begin(), full.begin() + ptrdiff_t(nRecord));
    v10.insert(v10.end(), at + ptrdiff_t(strlen(kName)), full.end() - ptrdiff_t(12 + nStyle));
    SetVersion(v10, 10);

    ArchiveModel m;
    CFOBackShape* pOld = m.GetBackDrawComp();
    UINT nUsed = 0;
    ASSERT_EQ(-1, LoadBytes(v10, [&](CArchive& ar) { m.Serialize(ar); }, &nUsed));
    EXPECT_EQ(v10.size(), nUsed);
    ASSERT_TRUE(m.m_BackParts.pBack);
    EXPECT_NE(pOld, m.m_BackParts.pBack);
    EXPECT_EQ(1, m.m_BackParts.pBack->GetCompCount());
    EXPECT_EQ(333.0, m.m_dPageWidth);
    EXPECT_EQ(10, m.m_Version.m_nVersion);
}
