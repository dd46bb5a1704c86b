// Tracking feedback: the track and selection pens, the inverted track
// outline that a second drawing erases, the move and centre tracks, the
// order borders and the hatched frame, and the track copy of a shape.
#include <gtest/gtest.h>

#include "GeometryShapeSupport.h"
#include "framework/CGdiObject.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOPGdiObjectCache.h"
#include "render/tests/DibCanvas.h"

#include <vector>

namespace
{
class TrackShape : public GeoShape
{
public:
    using GeoShape::GeoShape;
    CFOPenObject* TrackPenHeld() const { return m_pTrackPenObject; }
    CFOPenObject* NewTrackPenHeld() const { return m_pNewTrackPen; }
    CFOPenObject* MainPenHeld() const { return m_pMainPen; }
    CFOPenObject* SecondPenHeld() const { return m_pSecondPen; }
    CPoint Track(int i) const { return m_lpTrackPoints[i]; }
    CPoint& TrackExt() { return m_ptTrackExtAnchor; }
    CPoint& TrackText() { return m_ptTrackTextAnchor; }
    CPoint& CanvasExt() { return m_ptExtAnchor; }
};

class OpenTrackShape : public TrackShape
{
public:
    using TrackShape::TrackShape;
    BOOL IsShapeClosed() const override { return FALSE; }
};

FOPenInfo Info(const CFOPenObject* p)
{
    FOPenInfo info;
    p->GetPenInfo(&info);
    return info;
}

// Keeps a gfxData switch for the length of a test.
class SwitchGuard
{
public:
    SwitchGuard(BOOL& bSwitch, BOOL bValue) : m_b(bSwitch), m_bSaved(bSwitch) { m_b = bValue; }
    ~SwitchGuard() { m_b = m_bSaved; }

private:
    BOOL& m_b;
    BOOL m_bSaved;
};

// A renderer that records the track drawings it is asked for.
class TrackProxy : public CFOPVisualProxy
{
    DECLARE_DYNCREATE(TrackProxy)
public:
    static inline std::vector<std::vector<int>> calls;
    void DoDrawTrackCustom(CDC*, POINT*, int nCount) override { calls.push_back({0, nCount}); }
    void DoDrawSimpleTrackCustom(CDC*, POINT*, int nCount, const int& nType, const UINT& nFlags) override
    {
        calls.push_back({1, nCount, nType, int(nFlags)});
    }
};
IMPLEMENT_DYNCREATE(TrackProxy, CFOPVisualProxy)

const COLORREF kDarkBlue = RGB(0, 0, 0x80);
const COLORREF kMagenta = RGB(0xFF, 0, 0xFF);
const COLORREF kGrey = RGB(200, 200, 200);
} // namespace

TEST(DrawShapeTrack, Pens)
{
    struct Case
    {
        const char* what;
        int nLineWidth;
        BOOL bCAD;
        int nStyle, nWidth;
        COLORREF crPen;
    } cases[] = {
        {"plain", 3, FALSE, PS_SOLID, 3, RGB(255, 0, 0)},
        {"width -1", -1, FALSE, PS_SOLID, 1, RGB(255, 0, 0)},
        {"CAD", 2, TRUE, PS_DASH, 2, RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SwitchGuard cad(gfxData.m_bCADDrawing, c.bCAD);
        TrackShape s;
        s.SetLineWidth(c.nLineWidth);
        CPen* pPen = s.GetTrackPen(nullptr);
        ASSERT_NE(pPen, nullptr) << c.what;
        ASSERT_NE(s.TrackPenHeld(), nullptr) << c.what;
        EXPECT_EQ(pPen, s.TrackPenHeld()->GetPen()) << c.what;
        const FOPenInfo info = Info(s.TrackPenHeld());
        EXPECT_EQ(info.m_nPenStyle, c.nStyle) << c.what;
        EXPECT_EQ(info.m_nPenWidth, c.nWidth) << c.what;
        EXPECT_EQ(info.m_crPen, c.crPen) << c.what;

        // A pen of the caller's own, always solid in the track colour.
        CPen* pOwn = s.CreateTrackPen(nullptr);
        LOGPEN lp = {};
        ASSERT_EQ(::GetObject(pOwn->m_hObject, sizeof(lp), &lp), int(sizeof(lp))) << c.what;
        EXPECT_EQ(lp.lopnStyle, UINT(PS_SOLID)) << c.what;
        EXPECT_EQ(lp.lopnWidth.x, c.nWidth) << c.what;
        EXPECT_EQ(lp.lopnColor, RGB(255, 0, 0)) << c.what;
        EXPECT_NE(pOwn, pPen) << c.what;
        delete pOwn;
    }

    TrackShape s;
    struct Fixed
    {
        CPen* (TrackShape::*get)();
        CFOPenObject* (TrackShape::*held)() const;
        int nStyle, nWidth;
        COLORREF crPen;
    } fixed[] = {
        {&TrackShape::GetNewTrackPen, &TrackShape::NewTrackPenHeld, PS_DOT, 0, RGB(0, 0, 0)},
        {&TrackShape::GetMainPen, &TrackShape::MainPenHeld, PS_SOLID, 3, kMagenta},
        {&TrackShape::GetSecondPen, &TrackShape::SecondPenHeld, PS_SOLID, 0, kMagenta},
    };
    for (const Fixed& f : fixed) {
        CPen* pPen = (s.*f.get)();
        CFOPenObject* pHeld = (s.*f.held)();
        ASSERT_NE(pHeld, nullptr);
        const FOPenInfo info = Info(pHeld);
        EXPECT_EQ(info.m_nPenStyle, f.nStyle);
        EXPECT_EQ(info.m_nPenWidth, f.nWidth);
        EXPECT_EQ(info.m_crPen, f.crPen);
        // Made once and kept, across track passes too.
        s.ReleaseTrackPenObject();
        EXPECT_EQ((s.*f.get)(), pPen);
        EXPECT_EQ((s.*f.held)(), pHeld);
    }
}

TEST(DrawShapeTrack, TrackPenFollowsTheLineWidth)
{
    TrackShape s;
    s.SetLineWidth(2);
    s.GetTrackPen(nullptr);
    EXPECT_EQ(Info(s.TrackPenHeld()).m_nPenWidth, 2);
    // A new width drops the held pen; the next pass takes the new width.
    s.SetLineWidth(5);
    EXPECT_EQ(s.TrackPenHeld(), nullptr);
    s.GetTrackPen(nullptr);
    EXPECT_EQ(Info(s.TrackPenHeld()).m_nPenWidth, 5);
    s.ReleaseTrackPenObject();
    EXPECT_EQ(s.TrackPenHeld(), nullptr);
}

TEST(DrawShapeTrack, DrawingTwiceRestoresTheScreen)
{
    struct Case
    {
        const char* what;
        BOOL bCAD;
        int nLineWidth;
        COLORREF crLine;
    } cases[] = {
        {"red and solid", FALSE, 3, RGB(255, 0, 0)},
        {"CAD: black and dashed", TRUE, 1, RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SwitchGuard cad(gfxData.m_bCADDrawing, c.bCAD);
        DibCanvas canvas(80, 40), blank(80, 40);
        TrackShape s({{5, 10}, {70, 10}, {70, 30}, {5, 30}});
        s.SetLineWidth(c.nLineWidth);
        s.TrackUpdatePoints();
        CDC* pDC = canvas.dc();
        const int nRop = ::GetROP2(pDC->m_hDC);
        s.PrepareTrackDC(pDC);
        EXPECT_EQ(::GetROP2(pDC->m_hDC), R2_NOTXORPEN) << c.what;
        EXPECT_EQ(::GetBkMode(pDC->m_hDC), TRANSPARENT) << c.what;
        s.OnDrawTrack(pDC);
        // Away from the corners, which the closing segment inverts again.
        const int nLine = canvas.Count(c.crLine, RECT{10, 10, 66, 11});
        EXPECT_GT(nLine, 0) << c.what;
        if (c.bCAD) {
            EXPECT_GT(canvas.Count(kWhite, RECT{10, 10, 66, 11}), 0) << c.what; // dashes
        } else {
            EXPECT_EQ(nLine, 56) << c.what;
            EXPECT_EQ(canvas.At(40, 9), c.crLine) << c.what; // three wide
            EXPECT_EQ(canvas.At(40, 11), c.crLine) << c.what;
        }
        s.OnDrawTrack(pDC);
        EXPECT_TRUE(canvas.SameAs(blank)) << c.what;
        s.ClearTrackDC(pDC);
        EXPECT_EQ(::GetROP2(pDC->m_hDC), nRop) << c.what;
        EXPECT_EQ(s.TrackPenHeld(), nullptr) << c.what;
    }
}

TEST(DrawShapeTrack, MoveTrackAndTheSimpleLineSwitch)
{
    ASSERT_TRUE(CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(TrackProxy)));
    TrackShape closed({{0, 0}, {10, 0}, {5, 9}});
    closed.SetType(77);
    OpenTrackShape open({{0, 0}, {10, 0}});
    open.SetType(12);
    TrackProxy::calls.clear();
    {
        SwitchGuard simple(gfxData.m_bSimpleTrackLine, FALSE);
        closed.OnDrawMoveTrack(nullptr);
    }
    {
        SwitchGuard simple(gfxData.m_bSimpleTrackLine, TRUE);
        closed.OnDrawMoveTrack(nullptr);
        open.OnDrawMoveTrack(nullptr);
    }
    closed.OnDrawTrackSimple(nullptr);
    CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(CFOPVisualProxy));
    const std::vector<std::vector<int>> expected = {{0, 3}, {1, 3, 77, TRUE}, {1, 2, 12, FALSE}, {0, 3}};
    EXPECT_EQ(TrackProxy::calls, expected);
}

TEST(DrawShapeTrack, CentreCross)
{
    struct Case
    {
        const char* what;
        BOOL bPoly;
        BOOL bProtect;
        bool drawn;
    } cases[] = {
        {"poly", TRUE, FALSE, true},
        {"rotation protected", TRUE, TRUE, false},
        {"not poly", FALSE, FALSE, false},
    };
    for (const Case& c : cases) {
        DibCanvas canvas(30, 30);
        TrackShape s;
        s.SetPolyObject(c.bPoly);
        s.SetRotateProtect(c.bProtect);
        s.TrackCentre() = CPoint(15, 15);
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        CPen* pOld = canvas.dc()->SelectObject(&pen);
        s.OnDrawOnlyCenterTrack(canvas.dc());
        canvas.dc()->SelectObject(pOld);
        // Snap length 8 without a model: the square (11, 11)-(20, 20).
        const int nBlack = canvas.Count(kBlack);
        if (c.drawn) {
            EXPECT_EQ(canvas.At(11, 11), kBlack) << c.what;
            EXPECT_EQ(canvas.At(19, 19), kBlack) << c.what;
            EXPECT_EQ(canvas.At(20, 11), kBlack) << c.what;
            EXPECT_EQ(canvas.At(12, 19), kBlack) << c.what;
            EXPECT_EQ(canvas.At(15, 15), kBlack) << c.what;
            EXPECT_EQ(canvas.At(10, 10), kWhite) << c.what;
            EXPECT_EQ(canvas.At(15, 11), kWhite) << c.what;
            EXPECT_EQ(nBlack, 18) << c.what;
        } else {
            EXPECT_EQ(nBlack, 0) << c.what;
        }
    }
}

TEST(DrawShapeTrack, OrderBorders)
{
    struct Case
    {
        const char* what;
        std::vector<CPoint> pts;
        bool open;
        BOOL bMain;
        std::vector<CPoint> marked;
        std::vector<CPoint> clear;
    } cases[] = {
        {"two points", {{10, 10}, {50, 30}}, true, TRUE, {{30, 20}, {30, 21}, {30, 19}}, {{10, 30}, {50, 10}}},
        {"closed four points", {{30, 5}, {55, 30}, {30, 55}, {5, 30}}, false, FALSE, {{30, 5}, {42, 17}, {5, 30}},
         {{5, 5}, {55, 55}}},
        {"open four points", {{30, 5}, {55, 30}, {30, 55}, {5, 30}}, true, FALSE, {{5, 5}, {55, 55}, {30, 5}},
         {{42, 17}}},
        {"triangle", {{30, 5}, {55, 55}, {5, 55}}, false, TRUE, {{5, 5}, {55, 5}, {5, 30}}, {{42, 30}}},
    };
    for (const Case& c : cases) {
        DibCanvas canvas(64, 64);
        TrackShape closed(c.pts);
        OpenTrackShape open(c.pts);
        TrackShape& s = c.open ? open : closed;
        s.SetMainObj(c.bMain);
        s.DoDrawVisioOrderLine(canvas.dc());
        for (const CPoint& p : c.marked)
            EXPECT_EQ(canvas.At(p.x, p.y), kMagenta) << c.what << " " << p.x << "," << p.y;
        for (const CPoint& p : c.clear)
            EXPECT_EQ(canvas.At(p.x, p.y), kWhite) << c.what << " " << p.x << "," << p.y;
    }
    // The thin pen of the other selected shapes.
    DibCanvas thin(64, 64);
    TrackShape second({{10, 10}, {50, 10}});
    second.DoDrawVisioOrderLine(thin.dc());
    EXPECT_EQ(thin.At(30, 10), kMagenta);
    EXPECT_EQ(thin.At(30, 11), kWhite);

    // Both forms draw the shape's own border; what they hand over (the
    // outline or the snap rectangle's corners, in device units) is for the
    // families that draw their own.
    struct Handed
    {
        std::vector<CPoint> pts;
        int nSecond, nLast;
    };
    class BorderShape : public TrackShape
    {
    public:
        using TrackShape::TrackShape;
        std::vector<Handed> handed;
        void DrawSecondShapeBorder(CDC*, CArray<CPoint, CPoint>* pPoints, int n2, int n3) override
        {
            handed.push_back({std::vector<CPoint>(pPoints->GetData(), pPoints->GetData() + pPoints->GetSize()), n2, n3});
        }
    };
    DibCanvas mapped(64, 64);
    ::SetViewportOrgEx(mapped.dc()->m_hDC, 3, 4, nullptr);
    BorderShape triangle({{30, 5}, {55, 55}, {5, 55}});
    triangle.DoDrawVisioOrderLine(mapped.dc());
    triangle.DoDrawSimpleVisioOrderLine(mapped.dc());
    ASSERT_EQ(triangle.handed.size(), 2u);
    EXPECT_EQ(triangle.handed[0].pts, (std::vector<CPoint>{{33, 9}, {58, 59}, {8, 59}}));
    EXPECT_EQ(triangle.handed[0].nSecond, 0);
    EXPECT_EQ(triangle.handed[0].nLast, TRUE);
    EXPECT_EQ(triangle.handed[1].pts, (std::vector<CPoint>{{8, 9}, {58, 9}, {58, 59}, {8, 59}}));
    EXPECT_EQ(triangle.handed[1].nLast, TRUE);
    class OpenBorderShape : public BorderShape
    {
    public:
        using BorderShape::BorderShape;
        BOOL IsShapeClosed() const override { return FALSE; }
    } openLine({{10, 10}, {50, 10}});
    openLine.DoDrawVisioOrderLine(mapped.dc());
    ASSERT_EQ(openLine.handed.size(), 1u);
    EXPECT_EQ(openLine.handed[0].nLast, FALSE);
}

TEST(DrawShapeTrack, BoundingFrame)
{
    DibCanvas canvas(220, 170, kGrey);
    TrackShape s;
    s.DrawBoundingRect(canvas.dc(), CRect(100, 100, 200, 150), 0, CSize());
    // Dark blue corner squares and side middles.
    const RECT blue[] = {
        {94, 94, 100, 100}, {200, 94, 206, 100}, {94, 150, 100, 156}, {200, 150, 206, 156},
        {147, 94, 153, 100}, {147, 150, 153, 156}, {94, 122, 100, 128}, {200, 122, 206, 128},
    };
    for (const RECT& r : blue)
        EXPECT_EQ(canvas.Count(kDarkBlue, r), 36) << r.left << "," << r.top;
    // The rest of the band is white, hatched with dark blue dots.
    const RECT white[] = {
        {100, 94, 147, 100}, {153, 94, 200, 100}, {100, 150, 147, 156}, {153, 150, 200, 156},
        {94, 100, 100, 122}, {94, 128, 100, 150}, {200, 100, 206, 122}, {200, 128, 206, 150},
    };
    for (const RECT& r : white) {
        const int nArea = (r.right - r.left) * (r.bottom - r.top);
        const int nDots = canvas.Count(kDarkBlue, r);
        EXPECT_GT(nDots, 0) << r.left << "," << r.top;
        EXPECT_EQ(canvas.Count(kWhite, r) + nDots, nArea) << r.left << "," << r.top;
    }
    EXPECT_EQ(canvas.At(100, 96), kDarkBlue);
    EXPECT_EQ(canvas.At(102, 98), kDarkBlue);
    EXPECT_EQ(canvas.At(101, 96), kWhite);
    EXPECT_EQ(canvas.At(96, 104), kDarkBlue);
    // Inside and outside stay as they were.
    EXPECT_EQ(canvas.Count(kGrey, RECT{100, 100, 200, 150}), 100 * 50);
    EXPECT_EQ(canvas.At(93, 93), kGrey);
    EXPECT_EQ(canvas.At(206, 156), kGrey);
}

TEST(DrawShapeTrack, TrackCopyAndPositions)
{
    TrackShape s({{10, 20}, {60, 20}, {60, 90}});
    CFOMatrix m;
    m.Move(5, 5);
    s.Turn(m);
    s.LocalAnchor() = FOPFloat(1, 2);
    s.LocalCentre() = FOPFloat(30, 40);
    s.ValidatePoints();
    s.TrackAllocMemory(1);
    s.TrackMatrix().Move(100, 100);
    s.TrackUpdatePoints();
    ASSERT_EQ(s.GetTrackPointCount(), 3);
    EXPECT_EQ(s.Track(2), CPoint(65, 95));
    EXPECT_TRUE(s.TrackMatrix() == *s.GetValidateMatrix());
    EXPECT_EQ(s.TrackAnchor(), CPoint(6, 7));
    EXPECT_EQ(s.TrackCentre(), CPoint(35, 45));
    EXPECT_TRUE(s.GetTrackPosition() == FOPRect(15, 25, 65, 95));
    EXPECT_EQ(s.GetMaxRect(), CRect(15, 25, 65, 95));

    // Points in any order give a normalised rectangle; none give (0,0,0,0).
    TrackShape reversed({{60, 90}, {10, 20}});
    EXPECT_EQ(reversed.GetMaxRect(), CRect(10, 20, 60, 90));
    reversed.TrackAllocMemory(0);
    EXPECT_TRUE(reversed.GetTrackPosition() == FOPRect(0, 0, 0, 0));
    reversed.AllocMemory(0);
    EXPECT_EQ(reversed.GetMaxRect(), CRect(0, 0, 0, 0));
}

TEST(DrawShapeTrack, TrackLinePointsAndHighlight)
{
    TrackShape s;
    CFOMatrix m;
    m.Rotate(900);
    m.Move(200, 0);
    s.Turn(m);
    CPoint p1, p2, p3, p4;
    const FOPRect r = s.GetTrackLinePoints(p1, p2, p3, p4);
    EXPECT_TRUE(r == FOPRect(0, 0, 100, 100));
    EXPECT_EQ(p1, CPoint(200, 0));
    EXPECT_EQ(p2, CPoint(200, 100));
    EXPECT_EQ(p3, CPoint(100, 100));
    EXPECT_EQ(p4, CPoint(100, 0));

    EXPECT_FALSE(s.IsHighlit());
    s.Highlit(TRUE);
    EXPECT_TRUE(s.IsHighlit());
    s.Highlit(FALSE);
    EXPECT_FALSE(s.IsHighlit());
}
