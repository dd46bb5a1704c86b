// The canvas's shape files: composite-shape files and screen files written
// and read back through real files (the bytes checked against the layout,
// a second save equal to the first), damaged and truncated files that fail
// and change nothing, a failed save that keeps the file it would replace,
// the screen layout read from a module resource, and the two template
// commands. The files are left in artifacts/ for check_canvas_shapefiles.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "framework/AfxModuleState.h"
#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/Framework.h"
#include "framework/CMemFile.h"
#include "model/CFODataModel.h"
#include "model/CFOPShapeDefaultStyle.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/area/CFOPScaleRefShape.h"
#include "shapes/lines/FOLineKinds.h"
#include "ui/dialogs/CFOPNewTemplateDlg.h"
#include "ui/dialogs/CFOPOpenTemplateDlg.h"

namespace {

typedef std::vector<BYTE> Bytes;

std::string Artifact(const char* name)
{
    ::CreateDirectoryA("artifacts", nullptr);
    return std::string("artifacts\\") + name;
}

Bytes ReadFileBytes(const std::string& path)
{
    Bytes b;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(f)) != EOF)
            b.push_back(BYTE(c));
        std::fclose(f);
    }
    return b;
}

void WriteFileBytes(const std::string& path, const Bytes& b)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (!b.empty())
        std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}

void Put32(Bytes& b, int v)
{
    for (int i = 0; i < 4; i++)
        b.push_back(BYTE(unsigned(v) >> (8 * i)));
}

void PutText(Bytes& b, const char* s)
{
    const size_t n = std::strlen(s);
    b.push_back(BYTE(n));
    b.insert(b.end(), s, s + n);
}

// A canvas whose template dialogs answer without a window.
class FileCanvas : public RecordingCanvas
{
public:
    using CFOPCanvasCore::MakeVxgObjectByResource;
    int nOpenDialogs = 0, nNewDialogs = 0;
    INT_PTR openAnswer = IDOK, newAnswer = IDOK;
    CString strOpenPath, strNewPath, strNewName, strNewDescription;
    // Rulers shown, without a window to show them in.
    BOOL bRulers = FALSE;
    BOOL IsRulerVisible() override { return bRulers; }
    INT_PTR DoModalOpenTemplateDialog(CFOPOpenTemplateDlg* pDlg) override
    {
        ++nOpenDialogs;
        pDlg->m_strTemplateFile = strOpenPath;
        return openAnswer;
    }
    INT_PTR DoModalNewTemplateDialog(CFOPNewTemplateDlg* pDlg) override
    {
        ++nNewDialogs;
        pDlg->m_strPath = strNewPath;
        pDlg->m_strName = strNewName;
        pDlg->m_strDescription = strNewDescription;
        return newAnswer;
    }
};

// A plain drawing shape with a caption, no properties and no transform:
// its record is the drawing-shape record alone.
CFODrawShape* PlainShape(long nId, const char* caption, long l, long t, long r, long b)
{
    CFODrawShape* p = new CFODrawShape;
    p->Create(FOPRect(l, t, r, b), caption);
    p->ClearAllProp();
    p->SetShapeID(nId);
    return p;
}

struct Fixture
{
    PagedModel model;
    FileCanvas c;
    CFODrawShapeSet set;
    Fixture() { c.SetCurrentModel(&model); }
    // Adds a plain shape to the model and the set.
    CFODrawShape* Add(long nId, const char* caption, long l, long t, long r, long b)
    {
        CFODrawShape* p = PlainShape(nId, caption, l, t, r, b);
        p->AddRef();
        model.AddShape(p);
        set.AddTail(p);
        p->Release();
        return p;
    }
};

std::vector<long> Ids(const CFODrawShapeSet& set)
{
    std::vector<long> v;
    for (long i = 0; i < set.GetCount(); i++)
        v.push_back(static_cast<CFODrawShape*>(set.GetAt(i))->GetShapeID());
    return v;
}

// Shapes of the model that count the re-application of their current
// value after a screen read.
class CountingMovePath : public CFOPMovePathShape
{
public:
    int nApplied = 0;
    void SetCurrentValue(const double& d) override
    {
        ++nApplied;
        CFOPMovePathShape::SetCurrentValue(d);
    }
};

class CountingScaleRef : public CFOPScaleRefShape
{
public:
    int nApplied = 0;
    void SetCurrentValue(const double& d) override
    {
        ++nApplied;
        CFOPScaleRefShape::SetCurrentValue(d);
    }
};

template <class T> T* AddCounting(CFODataModel& model)
{
    T* p = new T;
    p->AddRef();
    model.AddShape(p);
    p->Release();
    return p;
}

} // namespace

TEST(CanvasShapeFiles, EmptySetWritesTheBareLayoutAndReadsBackEmptyingTheHeaderStrings)
{
    Fixture f;
    const std::string path = Artifact("canvas_empty.sid");
    CFODrawShapeSet none;
    ASSERT_EQ(1, f.c.DoSaveSelectShapes(path.c_str(), none));
    Bytes want;
    Put32(want, 0);
    for (int i = 0; i < 4; i++)
        want.push_back(0);
    Put32(want, 0);
    Put32(want, 0);
    EXPECT_EQ(want, ReadFileBytes(path));

    Fixture g;
    for (int i = 1; i <= 4; i++)
        g.model.SetCompFileString(i, "old");
    CFODrawShapeSet back;
    ASSERT_EQ(1, g.c.DoLoadShapes(path.c_str(), back));
    EXPECT_EQ(0, back.GetCount());
    for (int i = 1; i <= 4; i++)
        EXPECT_EQ(CString(), g.model.GetCompFileString(i)) << i;
}

TEST(CanvasShapeFiles, CompositeFileFramesTheShapesAndSavesAgainByteForByte)
{
    Fixture f;
    f.Add(11, "Pump", 10, 20, 110, 70);
    f.Add(12, "Valve", 200, 20, 260, 90);
    f.model.SetCompFileString(1, "first");
    f.model.SetCompFileString(2, "Plant");
    f.model.SetCompFileString(3, "Two parts");
    f.model.SetCompFileString(4, "fourth");
    const std::string path = Artifact("canvas_shapes.sid");
    ASSERT_EQ(1, f.c.DoSaveSelectShapes(path.c_str(), f.set));
    const Bytes saved = ReadFileBytes(path);

    // The frame around the two records: marker, the four strings, an empty
    // shared block, the count, then the first record opens with the class.
    Bytes head;
    Put32(head, 0);
    for (const char* s : {"first", "Plant", "Two parts", "fourth"})
        PutText(head, s);
    Put32(head, 0);
    Put32(head, 2);
    head.push_back(0xFF);
    head.push_back(0xFF);
    ASSERT_GT(saved.size(), head.size() + 4);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), saved.begin()));
    const std::string cls(saved.begin() + head.size() + 4, saved.begin() + head.size() + 4 + 12);
    EXPECT_EQ("CFODrawShape", cls);

    Fixture g;
    CFODrawShapeSet back;
    ASSERT_EQ(1, g.c.DoLoadShapes(path.c_str(), back));
    ASSERT_EQ(2, back.GetCount());
    EXPECT_EQ((std::vector<long>{11, 12}), Ids(back));
    EXPECT_EQ(CString("Valve"), static_cast<CFODrawShape*>(back.GetAt(1))->GetObjectCaption());
    EXPECT_EQ(CRect(200, 20, 260, 90), CRect(static_cast<CFODrawShape*>(back.GetAt(1))->GetSnapRect()));
    // Read into the set only, not into the model.
    EXPECT_EQ(0, g.model.GetShapes()->GetCount());
    EXPECT_EQ(CString("Two parts"), g.model.GetCompFileString(3));

    const std::string again = Artifact("canvas_shapes_again.sid");
    ASSERT_EQ(1, g.c.DoSaveSelectShapes(again.c_str(), back));
    EXPECT_EQ(saved, ReadFileBytes(again));
}

TEST(CanvasShapeFiles, ListOverloadWritesDrawingOrderAndTheSetKeepsItsOwn)
{
    Fixture f;
    CFODrawShape* a = f.Add(1, "a", 0, 0, 10, 10);
    CFODrawShape* b = f.Add(2, "b", 20, 0, 30, 10);
    CFODrawShape* c = f.Add(3, "c", 40, 0, 50, 10);
    CFOTypedShapeObList<CFODrawShape*> list;
    list.AddTail(c);
    list.AddTail(a);
    list.AddTail(b);
    const std::string path = Artifact("canvas_order.sid");
    ASSERT_EQ(1, f.c.DoSaveSelectShapes(path.c_str(), list));
    CFODrawShapeSet back;
    ASSERT_EQ(1, f.c.DoLoadShapes(path.c_str(), back));
    EXPECT_EQ((std::vector<long>{1, 2, 3}), Ids(back));

    CFODrawShapeSet reversed;
    reversed.AddTail(c);
    reversed.AddTail(b);
    reversed.AddTail(a);
    ASSERT_EQ(1, f.c.DoSaveSelectShapes(path.c_str(), reversed));
    CFODrawShapeSet back2;
    ASSERT_EQ(1, f.c.DoLoadShapes(path.c_str(), back2));
    EXPECT_EQ((std::vector<long>{3, 2, 1}), Ids(back2));
}

TEST(CanvasShapeFiles, NonzeroMarkerMeansNoHeaderStrings)
{
    Bytes b;
    Put32(b, 1);
    Put32(b, 0);
    Put32(b, 0);
    const std::string path = Artifact("canvas_marker.sid");
    WriteFileBytes(path, b);
    Fixture f;
    f.model.SetCompFileString(2, "kept");
    CFODrawShapeSet back;
    ASSERT_EQ(1, f.c.DoLoadShapes(path.c_str(), back));
    EXPECT_EQ(0, back.GetCount());
    EXPECT_EQ(CString("kept"), f.model.GetCompFileString(2));
}

TEST(CanvasShapeFiles, EmptyFileReadsNothingAndSucceeds)
{
    const std::string path = Artifact("canvas_zero.bin");
    WriteFileBytes(path, Bytes());
    Fixture f;
    CountingMovePath* pPath = AddCounting<CountingMovePath>(f.model);
    CountingScaleRef* pScale = AddCounting<CountingScaleRef>(f.model);
    CFODrawShapeSet back;
    EXPECT_EQ(1, f.c.DoLoadShapes(path.c_str(), back));
    EXPECT_EQ(0, pPath->nApplied);
    int nRuler = 77;
    EXPECT_EQ(1, f.c.DoLoadVxgData(path.c_str(), back, nRuler));
    EXPECT_EQ(77, nRuler);
    EXPECT_EQ(0, back.GetCount());
    // The move paths of the model get their value again, even so; scale
    // references only after a read from a resource.
    EXPECT_EQ(1, pPath->nApplied);
    EXPECT_EQ(0, pScale->nApplied);
}

TEST(CanvasShapeFiles, FilesThatDoNotOpenFailQuietly)
{
    Fixture f;
    f.Add(1, "a", 0, 0, 10, 10);
    CFODrawShapeSet back;
    int nRuler = 5;
    EXPECT_EQ(0, f.c.DoLoadShapes("artifacts\\no such file.sid", back));
    EXPECT_EQ(0, f.c.DoLoadVxgData("artifacts\\no such file.vxg", back, nRuler));
    EXPECT_EQ(0, f.c.DoSaveSelectShapes("artifacts\\no such folder\\x.sid", f.set));
    EXPECT_EQ(0, f.c.DoSaveVxgData("artifacts\\no such folder\\x.vxg", f.set));
    EXPECT_EQ(0, f.c.DoLoadShapes("", back));
    EXPECT_EQ(0, back.GetCount());
    EXPECT_EQ(5, nRuler);
    // Without a model nothing is read or written.
    FileCanvas bare;
    EXPECT_EQ(0, bare.DoSaveSelectShapes(Artifact("canvas_bare.sid").c_str(), f.set));
}

TEST(CanvasShapeFiles, DamagedCompositeFilesFailAndChangeNothing)
{
    Fixture f;
    f.Add(11, "Pump", 10, 20, 110, 70);
    f.Add(12, "Valve", 200, 20, 260, 90);
    f.model.SetCompFileString(2, "Plant");
    const std::string path = Artifact("canvas_damage_src.sid");
    ASSERT_EQ(1, f.c.DoSaveSelectShapes(path.c_str(), f.set));
    const Bytes good = ReadFileBytes(path);

    struct Case
    {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    for (size_t n : {size_t(3), size_t(4), size_t(9), good.size() / 2, good.size() - 1})
        cases.push_back({"truncated", Bytes(good.begin(), good.begin() + long(n))});
    {
        // A shape count far beyond what the file holds.
        Bytes lying = good;
        const size_t at = 4 + 1 + 1 + 6 + 1 + 4;
        lying[at] = 0xFF;
        lying[at + 1] = 0xFF;
        lying[at + 2] = 0xFF;
        lying[at + 3] = 0x7F;
        cases.push_back({"count", lying});
    }
    {
        // The first record names a class that is no shape.
        Bytes wrong = good;
        const size_t at = 4 + 1 + 1 + 6 + 1 + 4 + 4 + 2 + 2 + 2;
        const char* other = "CFOMatrixXYZ";
        std::copy(other, other + 12, wrong.begin() + long(at));
        cases.push_back({"class", wrong});
    }
    const std::string bad = Artifact("canvas_damaged.sid");
    for (const Case& k : cases) {
        WriteFileBytes(bad, k.bytes);
        Fixture g;
        g.model.SetCompFileString(2, "before");
        CFODrawShapeSet back;
        back.AddTail(PlainShape(99, "mine", 0, 0, 5, 5));
        EXPECT_EQ(0, g.c.DoLoadShapes(bad.c_str(), back)) << k.what << " " << k.bytes.size();
        EXPECT_EQ((std::vector<long>{99}), Ids(back)) << k.what << " " << k.bytes.size();
        EXPECT_EQ(CString("before"), g.model.GetCompFileString(2)) << k.what;
        EXPECT_EQ(0, g.model.GetShapes()->GetCount());
    }
}

namespace {

// A shape whose record cannot be written.
class UnwritableShape : public CFODrawShape
{
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            AfxThrowArchiveException(CArchiveException::generic);
        CFODrawShape::Serialize(ar);
    }
};

} // namespace

TEST(CanvasShapeFiles, FailedSaveKeepsTheFileItWouldReplace)
{
    Fixture f;
    f.Add(1, "a", 0, 0, 10, 10);
    const std::string path = Artifact("canvas_keep.sid");
    ASSERT_EQ(1, f.c.DoSaveSelectShapes(path.c_str(), f.set));
    const Bytes before = ReadFileBytes(path);
    CFODrawShapeSet broken;
    broken.AddTail(PlainShape(2, "b", 0, 0, 10, 10));
    UnwritableShape* pBad = new UnwritableShape;
    broken.AddTail(pBad);
    EXPECT_EQ(0, f.c.DoSaveSelectShapes(path.c_str(), broken));
    EXPECT_EQ(before, ReadFileBytes(path));
    EXPECT_EQ(0, f.c.DoSaveVxgData(path.c_str(), broken));
    EXPECT_EQ(before, ReadFileBytes(path));
}

TEST(CanvasShapeFiles, ScreenFileCarriesPageSettingsAndTheRulerFlag)
{
    Fixture f;
    f.Add(21, "Tank", 30, 40, 130, 140);
    // The default style reads back with 12 points whatever it held.
    f.model.m_DefaultStyle.SetPointSize(12);
        f.model.SetDragLimitRect(FOPRect(1, 2, 300, 400));
    f.c.bRulers = TRUE;
    const std::string path = Artifact("canvas_screen.vxg");
    ASSERT_EQ(1, f.c.DoSaveVxgData(path.c_str(), f.set));
    const Bytes saved = ReadFileBytes(path);
    ASSERT_GE(saved.size(), size_t(12));
    Bytes head;
    Put32(head, 19);
    Put32(head, 1);
    Put32(head, 0);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), saved.begin()));

    Fixture g;
    CFODrawShapeSet back;
    int nRuler = -5;
    ASSERT_EQ(1, g.c.DoLoadVxgData(path.c_str(), back, nRuler));
    EXPECT_EQ(1, nRuler);
    // The loading canvas leaves its own rulers to the caller.
    EXPECT_FALSE(g.c.IsRulerVisible());
    ASSERT_EQ(1, back.GetCount());
    CFODrawShape* p = static_cast<CFODrawShape*>(back.GetAt(0));
    EXPECT_EQ(21, p->GetShapeID());
    EXPECT_EQ(&g.model, p->GetModel());
    EXPECT_EQ(CRect(1, 2, 300, 400), CRect(*g.model.GetDragLimitRect()));
    EXPECT_EQ(19, g.model.GetFileVersion());

    const std::string again = Artifact("canvas_screen_again.vxg");
    g.c.bRulers = TRUE;
    ASSERT_EQ(1, g.c.DoSaveVxgData(again.c_str(), back));
    EXPECT_EQ(saved, ReadFileBytes(again));

    // Cut short anywhere, it fails and the model and the flag stay.
    for (size_t n : {size_t(2), size_t(8), saved.size() / 2, saved.size() - 1}) {
        const std::string cut = Artifact("canvas_screen_cut.vxg");
        WriteFileBytes(cut, Bytes(saved.begin(), saved.begin() + long(n)));
        Fixture h;
        h.model.SetDragLimitRect(FOPRect(5, 5, 6, 6));
        CFODrawShapeSet none;
        int nFlag = 42;
        EXPECT_EQ(0, h.c.DoLoadVxgData(cut.c_str(), none, nFlag)) << n;
        EXPECT_EQ(42, nFlag) << n;
        EXPECT_EQ(0, none.GetCount()) << n;
        EXPECT_EQ(CRect(5, 5, 6, 6), CRect(*h.model.GetDragLimitRect())) << n;
    }
}

TEST(CanvasShapeFiles, ScreenLayoutFromAModuleResource)
{
    Fixture f;
    f.Add(31, "Res", 5, 5, 50, 50);
    const std::string vxg = Artifact("canvas_res.vxg");
    ASSERT_EQ(1, f.c.DoSaveVxgData(vxg.c_str(), f.set));
    Bytes data = ReadFileBytes(vxg);

    // A module of data made for the test: a copy of a small program of the
    // test folder with the screen file put in as resource 7 of a type of
    // its own.
    const std::string dll = Artifact("canvas_res.dll");
    ASSERT_TRUE(::CopyFileA("TestCtl.dll", dll.c_str(), FALSE));
    HANDLE hUpdate = ::BeginUpdateResourceA(dll.c_str(), FALSE);
    ASSERT_NE(hUpdate, nullptr);
    ASSERT_TRUE(::UpdateResourceA(hUpdate, "VXGDATA", MAKEINTRESOURCEA(7), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                                  data.data(), DWORD(data.size())));
    // Resource 9 holds the file cut short.
    ASSERT_TRUE(::UpdateResourceA(hUpdate, "VXGDATA", MAKEINTRESOURCEA(9), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                                  data.data(), DWORD(data.size() / 2)));
    ASSERT_TRUE(::EndUpdateResourceA(hUpdate, FALSE));
    HMODULE hMod = ::LoadLibraryExA(dll.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(hMod, nullptr);

    // Only the resources of the module whose code runs count: another
    // module named as the resource module is not searched.
    {
        HINSTANCE hOldRes = AfxGetResourceHandle();
        AfxSetResourceHandle(hMod);
        Fixture h;
        CFODrawShapeSet none;
        int nFlag = -1;
        EXPECT_EQ(0, h.c.MakeVxgObjectByResource(MAKEINTRESOURCEA(7), "VXGDATA", none, nFlag));
        EXPECT_EQ(0, none.GetCount());
        AfxSetResourceHandle(hOldRes);
    }
    AFX_MODULE_STATE* pOldState = AfxSetModuleState(AfxGetModuleStateOf(hMod));

    Fixture g;
    CountingMovePath* pPath = AddCounting<CountingMovePath>(g.model);
    CountingScaleRef* pScale = AddCounting<CountingScaleRef>(g.model);
    CFODrawShapeSet back;
    int nRuler = -1;
    EXPECT_EQ(1, g.c.MakeVxgObjectByResource(MAKEINTRESOURCEA(7), "VXGDATA", back, nRuler));
    EXPECT_EQ(1, pPath->nApplied);
    EXPECT_EQ(1, pScale->nApplied);
    EXPECT_EQ((std::vector<long>{31}), Ids(back));
    EXPECT_EQ(f.c.IsRulerVisible() ? 1 : 0, nRuler);
    CFODrawShapeSet none;
    EXPECT_EQ(0, g.c.MakeVxgObjectByResource(MAKEINTRESOURCEA(8), "VXGDATA", none, nRuler));
    EXPECT_EQ(0, g.c.MakeVxgObjectByResource("NOSUCH", "VXGDATA", none, nRuler));
    EXPECT_EQ(0, none.GetCount());
    // A damaged resource's archive exception goes on to the caller, and
    // what was read stays out of the set.
    int nCause = -1;
    try {
        g.c.MakeVxgObjectByResource(MAKEINTRESOURCEA(9), "VXGDATA", none, nRuler);
    } catch (CArchiveException* e) {
        nCause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(CArchiveException::endOfFile, nCause);
    EXPECT_EQ(0, none.GetCount());

    AfxSetModuleState(pOldState);
    ::FreeLibrary(hMod);
}

TEST(CanvasShapeFiles, SaveAsTemplateNeedsASelectionAndNamesLaterCompositeFiles)
{
    Fixture f;
    CFODrawShape* a = f.Add(41, "T", 10, 20, 110, 70);
    const std::string tfm = Artifact("canvas_template.tfm");
    f.c.strNewPath = tfm.c_str();
    f.c.strNewName = "Boiler";
    f.c.strNewDescription = "A boiler and its feed";
    f.c.DoSaveNewTemplateFile();
    EXPECT_EQ(0, f.c.nNewDialogs);

    f.c.AddToSelection(a);
    f.c.newAnswer = IDCANCEL;
    f.c.DoSaveNewTemplateFile();
    EXPECT_EQ(1, f.c.nNewDialogs);
    EXPECT_EQ(CString(), f.model.GetCompFileString(2));

    f.c.newAnswer = IDOK;
    ::DeleteFileA(tfm.c_str());
    f.c.DoSaveNewTemplateFile();
    EXPECT_EQ(2, f.c.nNewDialogs);
    EXPECT_FALSE(ReadFileBytes(tfm).empty());
    EXPECT_EQ(CString("Boiler"), f.model.GetCompFileString(2));
    EXPECT_EQ(CString("A boiler and its feed"), f.model.GetCompFileString(3));
    // The shapes stay where they were.
    EXPECT_EQ(1, f.model.GetShapes()->GetCount());

    const std::string sid = Artifact("canvas_after_template.sid");
    ASSERT_EQ(1, f.c.DoSaveSelectShapes(sid.c_str(), f.set));
    Bytes head;
    Put32(head, 0);
    PutText(head, "");
    PutText(head, "Boiler");
    PutText(head, "A boiler and its feed");
    const Bytes got = ReadFileBytes(sid);
    ASSERT_GE(got.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), got.begin()));
}

TEST(CanvasShapeFiles, OpenTemplatePlacesTheShapeBesideTheFirstSelected)
{
    // A template to open.
    Fixture src;
    CFODrawShape* a = src.Add(51, "T", 0, 0, 40, 40);
    src.c.AddToSelection(a);
    const std::string tfm = Artifact("canvas_open.tfm");
    src.c.strNewPath = tfm.c_str();
    src.c.DoSaveNewTemplateFile();
    ASSERT_FALSE(ReadFileBytes(tfm).empty());

    struct Case
    {
        BOOL bSelect;
        CPoint topLeft;
    };
    for (const Case& k : {Case{FALSE, CPoint(100, 100)}, Case{TRUE, CPoint(150, 20)}}) {
        Fixture f;
        CFODrawShape* sel = f.Add(52, "S", 10, 20, 110, 70);
        if (k.bSelect)
            f.c.AddToSelection(sel);
        f.c.strOpenPath = tfm.c_str();
        f.c.openAnswer = IDCANCEL;
        f.c.DoOpenTemplateFile();
        EXPECT_EQ(1, f.model.GetShapes()->GetCount());
        f.c.openAnswer = IDOK;
        f.c.DoOpenTemplateFile();
        EXPECT_EQ(2, f.c.nOpenDialogs);
        ASSERT_EQ(2, f.model.GetShapes()->GetCount());
        CFODrawShape* p = static_cast<CFODrawShape*>(f.model.GetShapes()->GetAt(1));
        EXPECT_EQ(k.topLeft, CRect(p->GetSnapRect()).TopLeft()) << k.bSelect;
    }
}

namespace {

// Files of the current layout as the library saved them: two plain shapes
// (11 "Pump", 12 "Valve") with the four header strings, and a screen file
// of one shape (21 "Tank") with its page settings and rulers shown.
const char kGoldenSid[] =
    "0000000005666972737405506c616e740954776f20706172747306666f757274680000000002000000ffff01000c0043"
    "464f4472617753686170653d0000000b0000000000000000000000ffff0100090043464f4d6174726978000000000000"
    "f03f00000000000000000000000000000000000000000000f03f00000000000000000000000000000000000000000000"
    "00000000000000000000000000004e400000000000804640000000000000000450756d700a000000140000006e000000"
    "460000000000000001803d0000000c00000000000000000000000380000000000000f03f000000000000000000000000"
    "00000000000000000000f03f0000000000000000000000000000000000000000000001000000000000000000000000c0"
    "6c400000000000804b40000000000000000556616c7665c800000014000000040100005a00000000000000";
const char kGoldenVxg[] =
    "13000000010000000000000001000000ffff0100110043464f466f726d50726f706572746965739c1300000700000000"
    "000743617074696f6e660000000100000000000000ffffff00f9f9f900065461686f6d610a000000c8c8c8000d000000"
    "90010000000000000000000000000000000000000000c03f000000000000c03f656565000e0000000e0000000e000000"
    "0e0000000100000001000000000000000000000000000000000000000000000000000000000000000100000000000000"
    "0100000001000000010000000000803f0000803f01000000ffff01000c0043464f4472617753686170653d0000001500"
    "00000000000000000000ffff0100090043464f4d6174726978000000000000f03f000000000000000000000000000000"
    "00000000000000f03f000000000000000000000000000000000000000000000000000000000000000000000000544000"
    "00000000805640000000000000000454616e6b1e00000028000000820000008c000000000000000000000000000000e8"
    "030000e80300000100000001000000000000000100000001000000020000002c010000900100000000000000f8874000"
    "000000008c90400000000001000000000000000b4261736963205374796c6500000000065461686f6d610c0000009001"
    "000000000000ffffff000100000000000000010000009099ae00eef2f70000000000ffffff000000000001000000ffff"
    "ffffffffffff";

Bytes FromHex(const char* hex)
{
    Bytes b;
    for (const char* p = hex; p[0] && p[1]; p += 2) {
        const char two[3] = {p[0], p[1], 0};
        b.push_back(BYTE(std::strtoul(two, nullptr, 16)));
    }
    return b;
}

} // namespace

TEST(CanvasShapeFiles, GoldenFilesLoadAndSaveBackUnchanged)
{
    const Bytes sid = FromHex(kGoldenSid);
    const std::string sidPath = Artifact("canvas_golden.sid");
    WriteFileBytes(sidPath, sid);
    Fixture f;
    CFODrawShapeSet shapes;
    ASSERT_EQ(1, f.c.DoLoadShapes(sidPath.c_str(), shapes));
    EXPECT_EQ((std::vector<long>{11, 12}), Ids(shapes));
    EXPECT_EQ(CString("Pump"), static_cast<CFODrawShape*>(shapes.GetAt(0))->GetObjectCaption());
    EXPECT_EQ(CString("fourth"), f.model.GetCompFileString(4));
    const std::string sidAgain = Artifact("canvas_golden_again.sid");
    ASSERT_EQ(1, f.c.DoSaveSelectShapes(sidAgain.c_str(), shapes));
    EXPECT_EQ(sid, ReadFileBytes(sidAgain));

    const Bytes vxg = FromHex(kGoldenVxg);
    const std::string vxgPath = Artifact("canvas_golden.vxg");
    WriteFileBytes(vxgPath, vxg);
    Fixture g;
    CFODrawShapeSet screen;
    int nRuler = 0;
    ASSERT_EQ(1, g.c.DoLoadVxgData(vxgPath.c_str(), screen, nRuler));
    EXPECT_EQ(1, nRuler);
    EXPECT_EQ((std::vector<long>{21}), Ids(screen));
    EXPECT_EQ(CRect(1, 2, 300, 400), CRect(*g.model.GetDragLimitRect()));
    g.c.bRulers = TRUE;
    const std::string vxgAgain = Artifact("canvas_golden_again.vxg");
    ASSERT_EQ(1, g.c.DoSaveVxgData(vxgAgain.c_str(), screen));
    EXPECT_EQ(vxg, ReadFileBytes(vxgAgain));
}

namespace {

class VersionModel : public PagedModel
{
public:
    double PageX() const { return m_dPageWidth; }
    double PageY() const { return m_dPageHeight; }
    int KeepPorts() const { return m_bKeepPorts; }
};

void PutDouble(Bytes& b, double d)
{
    BYTE raw[8];
    std::memcpy(raw, &d, 8);
    b.insert(b.end(), raw, raw + 8);
}

// The default style's own record, as its class writes it.
Bytes StyleRecord(int nLineWidth)
{
    CFOPShapeDefaultStyle style;
    style.SetLineWidth(nLineWidth);
    CMemFile mem;
    {
        CArchive ar(&mem, CArchive::store);
        style.Serialize(ar);
        ar.Close();
    }
    const UINT n = UINT(mem.GetLength());
    BYTE* p = mem.Detach();
    Bytes b(p, p + n);
    std::free(p);
    return b;
}

} // namespace

TEST(CanvasShapeFiles, ScreenFilesOfEarlierVersionsReadTheirOwnFields)
{
    // Built field by field: no shapes, a page of 400 x 300 at (0, 0),
    // drag limit (1, 2, 3, 4); each version carries only its own fields,
    // so a reader that takes one field too many or too few fails.
    struct Case
    {
        int v;
        double pageX, pageY;
        BOOL bDisableDrag;
        int nKeep, nShapeFlag, nLineWidth;
    };
    const Case cases[] = {
        {1, 400.0, 300.0, FALSE, 1, -1, -1},   {2, 410.5, 310.5, FALSE, 1, -1, -1},
        {13, 410.5, 310.5, TRUE, 1, -1, -1},   {17, 410.5, 310.5, TRUE, 0, -1, -1},
        {18, 410.5, 310.5, TRUE, 0, -1, 17},   {19, 410.5, 310.5, TRUE, 0, 6, 17},
    };
    const std::string path = Artifact("canvas_versions.vxg");
    for (const Case& k : cases) {
        Bytes b;
        Put32(b, k.v);
        Put32(b, 1);  // ruler flag
        Put32(b, 0);  // shared property block
        if (k.v >= 3)
            Put32(b, 0);  // model properties
        Put32(b, 0);      // shapes
        for (int x : {0, 0, 400, 300, 1, 1, 0, 1, 1, 2, 3, 4})
            Put32(b, x);
        if (k.v < 3)
            for (int x : {1, 0, int(RGB(1, 2, 3)), int(RGB(4, 5, 6)), 1, 2, int(RGB(7, 8, 9))})
                Put32(b, x);
        if (k.v >= 2) {
            PutDouble(b, 410.5);
            PutDouble(b, 310.5);
        }
        if (k.v >= 13)
            Put32(b, 1);
        if (k.v >= 17)
            Put32(b, 0);
        if (k.v >= 19)
            Put32(b, 6);
        if (k.v >= 18) {
            const Bytes style = StyleRecord(17);
            b.insert(b.end(), style.begin(), style.end());
        }
        WriteFileBytes(path, b);

        VersionModel model;
        FileCanvas c;
        c.SetCurrentModel(&model);
        const int nFlagBefore = model.GetShapeFlag();
        const int nWidthBefore = model.m_DefaultStyle.GetLineWidth();
        CFODrawShapeSet set;
        int nRuler = 0;
        ASSERT_EQ(1, c.DoLoadVxgData(path.c_str(), set, nRuler)) << k.v;
        EXPECT_EQ(1, nRuler) << k.v;
        EXPECT_EQ(k.v, model.GetFileVersion()) << k.v;
        EXPECT_EQ(k.pageX, model.PageX()) << k.v;
        EXPECT_EQ(k.pageY, model.PageY()) << k.v;
        EXPECT_EQ(CRect(1, 2, 3, 4), CRect(*model.GetDragLimitRect())) << k.v;
        EXPECT_EQ(k.bDisableDrag, model.IsDisableDrag()) << k.v;
        EXPECT_EQ(k.nKeep, model.KeepPorts()) << k.v;
        EXPECT_EQ(k.nShapeFlag < 0 ? nFlagBefore : k.nShapeFlag, model.GetShapeFlag()) << k.v;
        EXPECT_EQ(k.nLineWidth < 0 ? nWidthBefore : k.nLineWidth, model.m_DefaultStyle.GetLineWidth()) << k.v;
        // The legacy form settings of the oldest files reach the form.
        if (k.v < 3) {
            EXPECT_EQ(RGB(7, 8, 9), model.GetDefaultProperty()->GetPatternColor()) << k.v;
        }
        c.SetCurrentModel(nullptr);
    }
}
