// The end-object base: settings, copies, hit area, the stored record, the
// class-tagged form owners store, the object's own file and its SVG.
#include <gtest/gtest.h>

#include "framework/CArchive.h"
#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CMemFile.h"
#include "geometry/CFOArea.h"
#include "framework/CGdiObject.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/lines/CFOArrowEndObjects.h"
#include "shapes/lines/CFOBaseEndObject.h"
#include "shapes/lines/CFOCrossEndObjects.h"
#include "shapes/lines/CFORectEndObjects.h"
#include "tests/ArchiveTestBytes.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

Bytes Le32(std::initializer_list<long long> values)
{
    Bytes b;
    for (long long v : values)
        for (int i = 0; i < 4; i++)
            b.push_back(BYTE((unsigned long long)v >> (8 * i)));
    return b;
}

// A kind-4 triangle with every stored setting away from its default.
void Configure(CFOBaseEndObject& obj)
{
    obj.SetArrowLength(10);
    obj.SetArrowWidth(5);
    obj.SetBkColor(RGB(1, 2, 3));
    obj.SetTransparent(TRUE);
    obj.SetLineWidth(2);
    obj.SetLineColor(RGB(200, 10, 20));
    obj.SetNullPen(TRUE);
    obj.SetPenStyle(2);
    obj.SetBrushType(2);
    obj.SetBrushHatch(4);
    obj.SetPatternColor(RGB(9, 8, 7));
    obj.SetTransparentValue(99);
    obj.SetLineEndPoints(CPoint(100, 50), CPoint(0, 50));
}

const Bytes kTriangleRecord = Le32({10, 5, 100, 50, 0, 50, 0x030201, 1, 2, 0x140AC8, 1, 2, 2, 4, 0x070809, 3,
                                    100, 50, 90, 55, 90, 45});

std::string Folder()
{
    CreateDirectoryA("lines_files", nullptr);
    return "lines_files/";
}

} // namespace

TEST(BaseEndObject, DefaultsOfTheBase)
{
    CFOBaseEndObject obj;
    EXPECT_EQ(16, obj.GetArrowLength());
    EXPECT_EQ(8, obj.GetArrowWidth());
    EXPECT_EQ(1, obj.GetLineWidth());
    EXPECT_EQ(COLORREF(0), obj.GetLineColor());
    EXPECT_FALSE(obj.IsNullPen());
    EXPECT_EQ(0, obj.GetPenStyle());
    EXPECT_EQ(COLORREF(0), obj.GetBkColor());
    EXPECT_FALSE(obj.GetTransparent());
    EXPECT_EQ(0, obj.GetBrushType());
    EXPECT_EQ(3, obj.GetBrushHatch());
    EXPECT_EQ(RGB(255, 255, 255), obj.GetPatternColor());
    EXPECT_EQ(255, obj.GetTransparentValue());
    EXPECT_EQ(0, obj.GetSpotCount());
    EXPECT_EQ(nullptr, obj.GetPoints());
    EXPECT_FALSE(obj.IsShapeSelected());
    EXPECT_FALSE(obj.IsFocusMode());
    // The base computes nothing.
    obj.SetLineEndPoints(CPoint(5, 5), CPoint(0, 0));
    EXPECT_EQ(0, obj.GetSpotCount());
}

TEST(BaseEndObject, BrushTypeAndHatchKeepTheirRanges)
{
    struct Case
    {
        int nValue;
        int nType, nHatch;
    } cases[] = {{0, 0, 0}, {3, 3, 3}, {5, 3, 5}, {7, 3, 5}, {-1, 3, 5}, {1, 1, 1}, {6, 1, 1}};
    CFOBaseEndObject obj;
    for (const Case& c : cases) {
        obj.SetBrushType(c.nValue);
        obj.SetBrushHatch(c.nValue);
        EXPECT_EQ(c.nType, obj.GetBrushType()) << c.nValue;
        EXPECT_EQ(c.nHatch, obj.GetBrushHatch()) << c.nValue;
    }
}

TEST(BaseEndObject, SelectionFollowsTheLibrarySwitch)
{
    CFOBaseEndObject obj;
    obj.SetSelectedMode(TRUE);
    EXPECT_TRUE(obj.IsShapeSelected());
    const int nWas = gfxShapeData.m_nShowSelection;
    gfxShapeData.m_nShowSelection = 0;
    EXPECT_FALSE(obj.IsShapeSelected());
    gfxShapeData.m_nShowSelection = nWas;
    EXPECT_TRUE(obj.IsShapeSelected());
}

TEST(BaseEndObject, PointsInAndOut)
{
    CFOBaseEndObject obj;
    CArray<CPoint, CPoint> in;
    in.Add(CPoint(1, 2));
    in.Add(CPoint(-3, 4));
    in.Add(CPoint(5, -6));
    obj.SetPoints(in);
    CArray<CPoint, CPoint> out;
    obj.GetPoints(out);
    ASSERT_EQ(3, int(out.GetSize()));
    EXPECT_EQ(CPoint(-3, 4), out[1]);
    EXPECT_EQ(CRect(-3, -6, 5, 4), obj.GetBoundRect());

    POINT raw[2] = {{7, 8}, {9, 10}};
    obj.SetPoints(raw, 2);
    EXPECT_EQ(2, obj.GetSpotCount());
    EXPECT_EQ(9, obj.GetPoints()[1].x);
    // Room without points to copy.
    obj.SetPoints(nullptr, 4);
    EXPECT_EQ(4, obj.GetSpotCount());
    obj.AllocMemory(-5);
    EXPECT_EQ(0, obj.GetSpotCount());
    EXPECT_EQ(nullptr, obj.GetPoints());
}

TEST(BaseEndObject, BoundsAreEmptyBelowTwoPoints)
{
    CFOEmptyRoundArrowObject ring;
    ring.SetLineEndPoints(CPoint(40, 40), CPoint(0, 40));
    EXPECT_EQ(1, ring.GetSpotCount());
    EXPECT_EQ(CRect(0, 0, 0, 0), ring.GetBoundRect());
    CFOEmptyTriArrowObject tri;
    tri.SetArrowLength(10);
    tri.SetArrowWidth(5);
    tri.SetLineEndPoints(CPoint(100, 50), CPoint(0, 50));
    EXPECT_EQ(CRect(90, 45, 100, 55), tri.GetBoundRect());
}

TEST(BaseEndObject, AssignmentCopiesSettingsAndClearsFlags)
{
    CFOEmptyTriArrowObject src;
    Configure(src);
    src.SetSelectedMode(TRUE);
    src.SetFocusMode(TRUE);
    CFOEmptyTriArrowObject dst;
    dst = src;
    EXPECT_EQ(StoredBytes([&](CArchive& ar) { src.Serialize(ar); }),
              StoredBytes([&](CArchive& ar) { dst.Serialize(ar); }));
    EXPECT_EQ(99, dst.GetTransparentValue());
    EXPECT_FALSE(dst.IsShapeSelected());
    EXPECT_FALSE(dst.IsFocusMode());
    // The points are the copy's own.
    EXPECT_NE(src.GetPoints(), dst.GetPoints());
}

TEST(BaseEndObject, CopyKeepsTheKind)
{
    for (int nStyle = 1; nStyle <= 39; nStyle++) {
        std::unique_ptr<CFOBaseEndObject> src(FOCreateEndObject(nStyle));
        src->SetArrowLength(12);
        src->SetArrowWidth(6);
        src->SetLineColor(RGB(1, 2, 3));
        // The hollow brush that a copied ring takes.
        src->SetBrushType(1);
        src->SetLineEndPoints(CPoint(30, 20), CPoint(0, 0));
        src->SetSelectedMode(TRUE);
        src->SetFocusMode(TRUE);
        std::unique_ptr<CFOBaseEndObject> copy(src->Copy());
        ASSERT_TRUE(copy);
        EXPECT_EQ(src->GetRuntimeClass(), copy->GetRuntimeClass()) << nStyle;
        EXPECT_EQ(StoredBytes([&](CArchive& ar) { src->Serialize(ar); }),
                  StoredBytes([&](CArchive& ar) { copy->Serialize(ar); }))
            << nStyle;
        EXPECT_FALSE(copy->IsShapeSelected()) << nStyle;
        EXPECT_FALSE(copy->IsFocusMode()) << nStyle;
        // A copy still follows its line.
        copy->SetLineEndPoints(CPoint(0, 0), CPoint(-10, 0));
        src->SetLineEndPoints(CPoint(0, 0), CPoint(-10, 0));
        EXPECT_EQ(StoredBytes([&](CArchive& ar) { src->Serialize(ar); }),
                  StoredBytes([&](CArchive& ar) { copy->Serialize(ar); }))
            << nStyle;
    }
}

TEST(BaseEndObject, CopiedRingDrawsHollow)
{
    CFOEmptyRoundArrowObject ring;
    EXPECT_EQ(0, ring.GetBrushType());
    CFOEmptyRoundArrowObject copy(ring);
    EXPECT_EQ(1, copy.GetBrushType());
}

TEST(BaseEndObject, SolidRectangleCopiesItsBandSettings)
{
    CFOSolidRectArrowObject src;
    EXPECT_EQ(0, src.GetBandEnd());
    EXPECT_EQ(0, src.GetBandEndKind());
    EXPECT_EQ(30, src.GetEndAngle());
    EXPECT_EQ(1, src.GetPointedFlag());
    src.SetBandEnd(1);
    src.SetBandEndKind(2);
    src.SetEndAngle(45);
    src.SetPointedFlag(0);
    std::unique_ptr<CFOBaseEndObject> copy(src.Copy());
    auto* pRect = dynamic_cast<CFOSolidRectArrowObject*>(copy.get());
    ASSERT_TRUE(pRect);
    EXPECT_EQ(1, pRect->GetBandEnd());
    EXPECT_EQ(2, pRect->GetBandEndKind());
    EXPECT_EQ(45, pRect->GetEndAngle());
    EXPECT_EQ(0, pRect->GetPointedFlag());
}

TEST(BaseEndObject, HitAreaIsTheMarkRectangleAboutItsCentre)
{
    CFOEmptyTriArrowObject tri;
    tri.SetArrowLength(10);
    tri.SetArrowWidth(6);
    tri.SetLineEndPoints(CPoint(100, 50), CPoint(0, 50));
    // The area call places the mark again from its line points.
    tri.SetPoints(nullptr, 0);
    CFOArea area;
    tri.BuildArea(&area);
    EXPECT_EQ(3, tri.GetSpotCount());
    ASSERT_EQ(1, area.GetMultiPointCount());
    // Bounds (90, 44)-(100, 56): centre (95, 50), 10 wide and 6 high.
    const FOPRect rc = area.GetMultiAreaRect(0);
    EXPECT_EQ(90, rc.left);
    EXPECT_EQ(100, rc.right);
    EXPECT_EQ(47, rc.top);
    EXPECT_EQ(53, rc.bottom);

    // Nothing without an area or without points.
    tri.BuildArea(nullptr);
    CFOBaseEndObject bare;
    CFOArea empty;
    bare.BuildArea(&empty);
    EXPECT_EQ(0, empty.GetMultiPointCount());
}

TEST(EndObjectRecord, StoredBytes)
{
    CFOEmptyTriArrowObject obj;
    Configure(obj);
    EXPECT_EQ(kTriangleRecord, StoredBytes([&](CArchive& ar) { obj.Serialize(ar); }));
}

TEST(EndObjectRecord, LoadingKeepsTheStoredPoints)
{
    // Stored points that disagree with the stored line points.
    Bytes bytes = Le32({10, 5, 100, 50, 0, 50, 0, 0, 1, 0, 0, 0, 0, 3, 0xFFFFFF, 3, 1, 1, 2, 2, 3, 3});
    CFOEmptyTriArrowObject obj;
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { obj.Serialize(ar); }));
    ASSERT_EQ(3, obj.GetSpotCount());
    EXPECT_EQ(CPoint(2, 2), CPoint(obj.GetPoints()[1]));
    CPoint tip, from;
    obj.GetLineEndPoints(tip, from);
    EXPECT_EQ(CPoint(100, 50), tip);
    EXPECT_EQ(CPoint(0, 50), from);
    // Placing it again recomputes them.
    obj.SetLineEndPoints(tip, from);
    EXPECT_EQ(CPoint(90, 55), CPoint(obj.GetPoints()[1]));
}

TEST(EndObjectRecord, RoundTripOfEverySetting)
{
    CFOEmptyTriArrowObject src;
    Configure(src);
    CFOEmptyTriArrowObject dst;
    ASSERT_EQ(-1, LoadBytes(kTriangleRecord, [&](CArchive& ar) { dst.Serialize(ar); }));
    EXPECT_EQ(10, dst.GetArrowLength());
    EXPECT_EQ(5, dst.GetArrowWidth());
    EXPECT_EQ(RGB(1, 2, 3), dst.GetBkColor());
    EXPECT_TRUE(dst.GetTransparent());
    EXPECT_EQ(2, dst.GetLineWidth());
    EXPECT_EQ(RGB(200, 10, 20), dst.GetLineColor());
    EXPECT_TRUE(dst.IsNullPen());
    EXPECT_EQ(2, dst.GetPenStyle());
    EXPECT_EQ(2, dst.GetBrushType());
    EXPECT_EQ(4, dst.GetBrushHatch());
    EXPECT_EQ(RGB(9, 8, 7), dst.GetPatternColor());
    // Not stored.
    EXPECT_EQ(255, dst.GetTransparentValue());
}

TEST(EndObjectRecord, DamagedRecordsRaiseArchiveErrors)
{
    struct Case
    {
        const char* what;
        Bytes bytes;
        int nCause;
    } cases[] = {
        {"empty", Bytes(), CArchiveException::endOfFile},
        {"cut in the settings", Le32({10, 5, 100}), CArchiveException::endOfFile},
        {"negative count", Le32({10, 5, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, -1}), CArchiveException::badIndex},
        {"huge count", Le32({10, 5, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0x7FFFFFFF}),
         CArchiveException::badIndex},
        {"points cut", Le32({10, 5, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 3, 1, 1}),
         CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        CFOEmptyTriArrowObject obj;
        EXPECT_EQ(c.nCause, LoadBytes(c.bytes, [&](CArchive& ar) { obj.Serialize(ar); })) << c.what;
        EXPECT_GE(obj.GetSpotCount(), 0) << c.what;
    }
}

TEST(EndObjectRecord, ClassTaggedObjectsComeBackAsTheirKind)
{
    CFOBiNormalCrossArrowObject cross;
    cross.SetLineEndPoints(CPoint(10, 0), CPoint(0, 0));
    CFOSolidRectArrowObject rect;
    rect.SetLineEndPoints(CPoint(0, 10), CPoint(0, 0));
    const Bytes bytes = StoredBytes([&](CArchive& ar) {
        ar.WriteObject(&cross);
        ar.WriteObject(nullptr);
        ar.WriteObject(&rect);
        // A second reference to the same object is a back-reference.
        ar.WriteObject(&cross);
    });
    CFOBaseEndObject* p[4] = {};
    ASSERT_EQ(-1, LoadBytes(bytes, [&](CArchive& ar) { ar >> p[0] >> p[1] >> p[2] >> p[3]; }));
    ASSERT_TRUE(p[0]);
    EXPECT_EQ(RUNTIME_CLASS(CFOBiNormalCrossArrowObject), p[0]->GetRuntimeClass());
    EXPECT_EQ(9, p[0]->GetSpotCount());
    EXPECT_EQ(nullptr, p[1]);
    ASSERT_TRUE(p[2]);
    EXPECT_EQ(RUNTIME_CLASS(CFOSolidRectArrowObject), p[2]->GetRuntimeClass());
    EXPECT_EQ(p[0], p[3]);
    delete p[0];
    delete p[2];
}

TEST(EndObjectRecord, OnlyEndObjectsAreAccepted)
{
    // A class-tagged object of another class where an end object belongs.
    CFOArea area;
    const Bytes bytes = StoredBytes([&](CArchive& ar) { ar.WriteObject(&area); });
    CFOBaseEndObject* p = nullptr;
    EXPECT_EQ(CArchiveException::badClass, LoadBytes(bytes, [&](CArchive& ar) { ar >> p; }));
    EXPECT_EQ(nullptr, p);
}

TEST(EndObjectFile, SavesAndOpensTheRecordAlone)
{
    const std::string path = Folder() + "triangle.end";
    CFOEmptyTriArrowObject obj;
    Configure(obj);
    ASSERT_TRUE(obj.SaveDocument(path.c_str()));
    std::ifstream in(path, std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    EXPECT_EQ(kTriangleRecord, file);

    CFOEmptyTriArrowObject back;
    ASSERT_TRUE(back.OpenDocument(path.c_str()));
    EXPECT_EQ(kTriangleRecord, StoredBytes([&](CArchive& ar) { back.Serialize(ar); }));
}

TEST(EndObjectFile, FailuresReturnFalseAndReleaseTheFile)
{
    CFOEmptyTriArrowObject obj;
    Configure(obj);
    EXPECT_FALSE(obj.OpenDocument((Folder() + "missing.end").c_str()));
    EXPECT_FALSE(obj.SaveDocument((Folder() + "no/such/folder/x.end").c_str()));

    // A cut file: FALSE, and the file is free again to be written.
    const std::string cut = Folder() + "cut.end";
    {
        std::ofstream out(cut, std::ios::binary);
        out.write(reinterpret_cast<const char*>(kTriangleRecord.data()), 30);
    }
    CFOEmptyTriArrowObject back;
    EXPECT_FALSE(back.OpenDocument(cut.c_str()));
    EXPECT_TRUE(obj.SaveDocument(cut.c_str()));

    // An empty file loads as nothing.
    const std::string empty = Folder() + "empty.end";
    { std::ofstream out(empty, std::ios::binary); }
    CFOEmptyTriArrowObject untouched;
    EXPECT_TRUE(untouched.OpenDocument(empty.c_str()));
    EXPECT_EQ(8, untouched.GetArrowLength());

    EXPECT_EQ(nullptr, obj.GetFile((Folder() + "missing.end").c_str(), CFile::modeRead, nullptr));
}

TEST(EndObjectSvg, OnePolygonFilledInTheLineColour)
{
    CFOAntennaArrowObject obj;
    obj.SetArrowLength(16);
    obj.SetArrowWidth(8);
    obj.SetLineColor(RGB(10, 20, 30));
    obj.SetLineWidth(2);
    obj.SetLineEndPoints(CPoint(0, 0), CPoint(-10, 0));
    EXPECT_EQ(CString("\n<polygon points=\"-16 0 0 8 0 -8 \""), obj.SVG_Arrow());
    CString str = "x";
    obj.SVG_Gen(str);
    EXPECT_EQ(CString("x\n<polygon points=\"-16 0 0 8 0 -8 \" stroke=\"rgb(10,20,30)\" stroke-opacity=\"1\" "
                      "stroke-width=\"2\" stroke-linecap=\"butt\" stroke-linejoin=\"miter\" "
                      "stroke-miterlimit=\"10\" fill=\"rgb(10,20,30)\" fill-opacity=\"1\" "
                      "fill-rule=\"evenodd\"/>"),
              str);
}

TEST(EndObjectSvg, ElementsForTheOutsideCheck)
{
    // Three marks on one drawing: a filled head, a stroked antenna and a
    // rectangle, each in its own colour (check_end_objects_svg.py).
    CString body;
    CFOSolidTriArrowObject head;
    head.SetArrowLength(20);
    head.SetArrowWidth(10);
    head.SetLineColor(RGB(255, 0, 0));
    head.SetLineEndPoints(CPoint(40, 20), CPoint(0, 20));
    head.SVG_Gen(body);
    CFOAntennaArrowObject antenna;
    antenna.SetArrowLength(20);
    antenna.SetArrowWidth(10);
    antenna.SetLineColor(RGB(0, 0, 255));
    antenna.SetLineEndPoints(CPoint(60, 70), CPoint(60, 0));
    antenna.SVG_Gen(body);
    CFOEmptyRectArrowObject rect;
    rect.SetArrowLength(20);
    rect.SetArrowWidth(8);
    rect.SetLineColor(RGB(0, 128, 0));
    rect.SetLineEndPoints(CPoint(30, 70), CPoint(100, 70));
    rect.SVG_Gen(body);
    CreateDirectoryA("artifacts", nullptr);
    std::ofstream out("artifacts/line_ends.svg");
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">" << (LPCSTR)body
        << "\n</svg>\n";
}

namespace {

// Opens the pen and brush makers for inspection.
struct PenProbe : CFOSolidTriArrowObject
{
    using CFOBaseEndObject::CreateBrush;
    using CFOBaseEndObject::CreatePen;
    using CFOBaseEndObject::GetBrush;
    using CFOBaseEndObject::GetPen;
};

LOGBRUSH BrushOf(CBrush* pBrush)
{
    LOGBRUSH lb = {};
    ::GetObjectA(static_cast<HBRUSH>(pBrush->m_hObject), sizeof lb, &lb);
    return lb;
}

} // namespace

TEST(EndObjectPens, BrushesByType)
{
    struct Case
    {
        int nType;
        UINT nMadeStyle;      // CreateBrush
        UINT nCachedStyle;    // GetBrush
        COLORREF crMade;
    } cases[] = {
        {0, BS_SOLID, BS_SOLID, RGB(10, 20, 30)},
        {1, BS_NULL, BS_NULL, 0},
        {2, BS_HATCHED, BS_SOLID, RGB(7, 8, 9)},
        {3, BS_HATCHED, BS_SOLID, RGB(7, 8, 9)},
    };
    for (const Case& c : cases) {
        PenProbe obj;
        obj.SetLineColor(RGB(10, 20, 30));
        obj.SetPatternColor(RGB(7, 8, 9));
        obj.SetBrushHatch(HS_CROSS);
        obj.SetBrushType(c.nType);
        std::unique_ptr<CBrush> made(obj.CreateBrush(nullptr));
        const LOGBRUSH lbMade = BrushOf(made.get());
        EXPECT_EQ(c.nMadeStyle, lbMade.lbStyle) << c.nType;
        if (c.nMadeStyle != BS_NULL) {
            EXPECT_EQ(c.crMade, lbMade.lbColor) << c.nType;
        }
        if (c.nMadeStyle == BS_HATCHED) {
            EXPECT_EQ(ULONG_PTR(HS_CROSS), lbMade.lbHatch) << c.nType;
        }
        CBrush* pCached = obj.GetBrush(nullptr);
        EXPECT_EQ(c.nCachedStyle, BrushOf(pCached).lbStyle) << c.nType;
        if (c.nCachedStyle == BS_SOLID) {
            EXPECT_EQ(RGB(10, 20, 30), BrushOf(pCached).lbColor) << c.nType;
        }
        // Kept until a setting changes it.
        EXPECT_EQ(pCached, obj.GetBrush(nullptr)) << c.nType;
    }
}

TEST(EndObjectPens, CachedBrushFollowsTheLineColour)
{
    PenProbe obj;
    obj.SetLineColor(RGB(1, 1, 1));
    EXPECT_EQ(RGB(1, 1, 1), BrushOf(obj.GetBrush(nullptr)).lbColor);
    obj.SetLineColor(RGB(2, 2, 2));
    EXPECT_EQ(RGB(2, 2, 2), BrushOf(obj.GetBrush(nullptr)).lbColor);
    obj.SetBrushType(1);
    EXPECT_EQ(UINT(BS_NULL), BrushOf(obj.GetBrush(nullptr)).lbStyle);
}

TEST(EndObjectPens, PensFromTheSettings)
{
    PenProbe obj;
    obj.SetLineColor(RGB(40, 50, 60));
    obj.SetLineWidth(3);
    obj.SetPenStyle(1);
    // The made pen: geometric, flat caps, mitred joins, the dash pattern.
    std::unique_ptr<CPen> made(obj.CreatePen(nullptr));
    BYTE buffer[sizeof(EXTLOGPEN) + 16 * sizeof(DWORD)] = {};
    ASSERT_NE(0, ::GetObjectA(static_cast<HPEN>(made->m_hObject), sizeof buffer, buffer));
    const EXTLOGPEN* ext = reinterpret_cast<const EXTLOGPEN*>(buffer);
    EXPECT_EQ(DWORD(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER | PS_USERSTYLE), ext->elpPenStyle);
    EXPECT_EQ(DWORD(3), ext->elpWidth);
    EXPECT_EQ(RGB(40, 50, 60), ext->elpColor);
    EXPECT_EQ(DWORD(2), ext->elpNumEntries);

    obj.SetNullPen(TRUE);
    obj.SetLineWidth(-1);
    std::unique_ptr<CPen> none(obj.CreatePen(nullptr));
    LOGPEN lp = {};
    ASSERT_NE(0, ::GetObjectA(static_cast<HPEN>(none->m_hObject), sizeof lp, &lp));
    EXPECT_EQ(UINT(PS_NULL), lp.lopnStyle);

    // The cached pen is the null pen too, and stays until a setting changes.
    CPen* pCached = obj.GetPen(nullptr);
    EXPECT_EQ(pCached, obj.GetPen(nullptr));
    ASSERT_NE(0, ::GetObjectA(static_cast<HPEN>(pCached->m_hObject), sizeof lp, &lp));
    EXPECT_EQ(UINT(PS_NULL), lp.lopnStyle);
}

TEST(EndObjectPens, TrackPenUsesTheSelectionColour)
{
    PenProbe obj;
    obj.SetLineColor(RGB(0, 0, 255));
    CPen* pTrack = obj.GetTrackPen(nullptr);
    ASSERT_TRUE(pTrack);
    LOGPEN lp = {};
    ASSERT_NE(0, ::GetObjectA(static_cast<HPEN>(pTrack->m_hObject), sizeof lp, &lp));
    EXPECT_EQ(gfxData.m_crSelectColor, lp.lopnColor);
    EXPECT_EQ(pTrack, obj.GetTrackPen(nullptr));
}

TEST(EndObjectPens, PreparingTakesTheDeviceContextsPenColour)
{
    // The fill colour follows the owner's pen; the hatched types fill in the
    // pattern colour, which follows it too.
    for (int nType : {0, 2, 3}) {
        PenProbe obj;
        obj.SetBrushType(nType);
        obj.SetLineColor(RGB(0, 0, 255));
        // Type 3: the fill colour is the pen's already, the line colour not.
        if (nType == 3)
            obj.SetPatternColor(RGB(255, 0, 0));
        EXPECT_EQ(RGB(0, 0, 255), BrushOf(obj.GetBrush(nullptr)).lbColor);
        HDC hdc = ::CreateCompatibleDC(nullptr);
        HPEN hPen = ::CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        HGDIOBJ hOld = ::SelectObject(hdc, hPen);
        CDC dc;
        dc.Attach(hdc);
        obj.PrepareDC(&dc);
        obj.ClearDC(&dc);
        dc.Detach();
        ::SelectObject(hdc, hOld);
        ::DeleteObject(hPen);
        ::DeleteDC(hdc);
        EXPECT_EQ(RGB(255, 0, 0), obj.GetLineColor()) << nType;
        EXPECT_EQ(RGB(255, 0, 0), obj.GetPatternColor()) << nType;
        EXPECT_EQ(RGB(255, 0, 0), BrushOf(obj.GetBrush(nullptr)).lbColor) << nType;
    }
}
