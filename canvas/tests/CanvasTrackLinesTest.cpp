// Rubber bands of the point-list and pen tools and the hot-spot marks on a
// canvas window: what each draws, that the limits clamp the points, and
// that a second drawing at the same point gives the window back.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "geometry/FOPSimplePolygon.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "tests/TestWindowPair.h"

namespace {

class TrackCanvas : public PaintCanvas
{
};

class TrackHost : public TestWindowPair
{
public:
    static constexpr int W = 240, H = 200;
    PagedModel model;
    TrackCanvas c;

    TrackHost()
        : TestWindowPair({.cx = W, .cy = H, .nMargin = 20, .pszParentClass = PlainTestWindowClass(), .bUpdate = true})
    {
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(W, H);
        Whiten();
    }
    ~TrackHost()
    {
        delete c.PathPolygon;
        c.PathPolygon = nullptr;
        c.SetCanvasWnd(nullptr);
    }
    TrackHost(const TrackHost&) = delete;
    TrackHost& operator=(const TrackHost&) = delete;

    CPoint Dev(CPoint pt)
    {
        c.FOLPtoDP(&pt, 1);
        return pt;
    }
    void Whiten()
    {
        HDC hdc = ::GetDC(hChild);
        ::PatBlt(hdc, 0, 0, W, H, WHITENESS);
        ::ReleaseDC(hChild, hdc);
        ::GdiFlush();
    }
    void Capture(PaintSurface& s)
    {
        ::GdiFlush();
        HDC hdc = ::GetDC(hChild);
        ::BitBlt(s.dc.GetSafeHdc(), 0, 0, W, H, hdc, 0, 0, SRCCOPY);
        ::ReleaseDC(hChild, hdc);
        ::GdiFlush();
    }
    bool Readable()
    {
        PaintSurface s(W, H);
        s.Fill(RGB(1, 2, 3));
        Capture(s);
        return s.At(5, 5) == RGB(255, 255, 255);
    }
    // Pixels no longer white, in the rectangle.
    int Dirty(const CRect& rc)
    {
        PaintSurface s(W, H);
        Capture(s);
        return rc.Width() * rc.Height() - s.Count(RGB(255, 255, 255), rc);
    }
    int Dirty() { return Dirty(CRect(0, 0, W, H)); }
    CRect DirtyBounds()
    {
        PaintSurface s(W, H);
        Capture(s);
        CRect rc(W, H, 0, 0);
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                if (s.At(x, y) != RGB(255, 255, 255)) {
                    rc.left = std::min(rc.left, long(x));
                    rc.top = std::min(rc.top, long(y));
                    rc.right = std::max(rc.right, long(x + 1));
                    rc.bottom = std::max(rc.bottom, long(y + 1));
                }
        return rc.left < rc.right ? rc : CRect(0, 0, 0, 0);
    }
    // The window's pixels as they are now.
    std::vector<COLORREF> Pixels()
    {
        PaintSurface s(W, H);
        Capture(s);
        std::vector<COLORREF> v;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                v.push_back(s.At(x, y));
        return v;
    }
    void Points(std::initializer_list<CPoint> pts)
    {
        c.ClickPoints.RemoveAll();
        for (const CPoint& p : pts)
            c.ClickPoints.Add(p);
    }
    void Path(std::initializer_list<std::pair<CPoint, int>> pts)
    {
        delete c.PathPolygon;
        c.PathPolygon = new FOPSimplePolygon;
        for (const auto& p : pts)
            c.PathPolygon->Insert(65535, FOPPoint(p.first), FOPSimplePolyFlags(p.second));
    }

};

#define MVX_NEED_PIXELS(h)                                                                                             \
    if (!(h).Readable())                                                                                               \
    GTEST_SKIP() << "window pixels cannot be read back"

} // namespace

TEST(CanvasTrackLines, PointListBandsVanishWhenDrawnTwice)
{
    using Band = void (CFOPCanvasCore::*)(CPoint);
    const Band bands[] = {&CFOPCanvasCore::OnDrawTrackPolyLine, &CFOPCanvasCore::OnDrawTrackPolyLineExt,
                          &CFOPCanvasCore::OnDrawTrackPolygonExt};
    for (Band band : bands) {
        TrackHost h;
        MVX_NEED_PIXELS(h);
        h.Points({CPoint(20, 20), CPoint(120, 30)});
        const CPoint p = h.Dev(CPoint(150, 120));
        (h.c.*band)(p);
        EXPECT_EQ(p, h.c.LastMousePoint);
        const CRect rc = h.DirtyBounds();
        EXPECT_FALSE(rc.IsRectEmpty());
        EXPECT_TRUE(CRect(h.Dev(CPoint(18, 18)), h.Dev(CPoint(153, 123))).PtInRect(rc.TopLeft()));
        (h.c.*band)(p);
        EXPECT_EQ(0, h.Dirty());
        // Nothing to draw before a point is placed.
        h.Points({});
        (h.c.*band)(p);
        EXPECT_EQ(0, h.Dirty());
    }
}

TEST(CanvasTrackLines, OnlyTheClosedBandGoesBackToItsFirstPoint)
{
    TrackHost h;
    MVX_NEED_PIXELS(h);
    // The closing segment would run down x = 50 from y 150 to 50.
    const CRect rcClose(h.Dev(CPoint(48, 60)), h.Dev(CPoint(53, 140)));
    const CPoint p = h.Dev(CPoint(50, 150));
    h.Points({CPoint(50, 50), CPoint(150, 50), CPoint(150, 150)});
    h.c.OnDrawTrackPolyLineExt(p);
    EXPECT_EQ(0, h.Dirty(rcClose));
    h.c.OnDrawTrackPolyLineExt(p);
    h.c.OnDrawTrackPolygonExt(p);
    EXPECT_LT(0, h.Dirty(rcClose));
    h.c.OnDrawTrackPolygonExt(p);
    EXPECT_EQ(0, h.Dirty());

    // With a single point the closed band is the open one.
    h.Points({CPoint(50, 50)});
    h.c.OnDrawTrackPolyLineExt(p);
    const std::vector<COLORREF> open = h.Pixels();
    h.c.OnDrawTrackPolyLineExt(p);
    h.c.OnDrawTrackPolygonExt(p);
    EXPECT_TRUE(open == h.Pixels());
    h.c.OnDrawTrackPolygonExt(p);
}

TEST(CanvasTrackLines, PointsOutsideTheLimitsAreClamped)
{
    TrackHost h;
    MVX_NEED_PIXELS(h);
    h.model.SetPointLimitWithPage(TRUE);
    h.model.SetCanvasSize(CSize(150, 120));
    CPoint limit(400, 400);
    h.c.LimitDrawShapeTrackPoint(&h.c.PressLogPoint, &limit, 1);
    ASSERT_NE(CPoint(400, 400), limit);
    ASSERT_TRUE(CRect(0, 0, TrackHost::W, TrackHost::H).PtInRect(h.Dev(limit)));

    h.Points({CPoint(20, 20), CPoint(400, 30)});
    h.c.OnDrawTrackPolyLine(h.Dev(CPoint(400, 400)));
    // The last placed point is clamped in place.
    CPoint last(400, 30);
    h.c.LimitDrawShapeTrackPoint(&h.c.PressLogPoint, &last, 1);
    EXPECT_EQ(last, h.c.ClickPoints[1]);
    EXPECT_EQ(h.Dev(CPoint(400, 400)), h.c.LastMousePoint);
    const std::vector<COLORREF> outside = h.Pixels();
    h.c.OnDrawTrackPolyLine(h.Dev(CPoint(400, 400)));
    EXPECT_EQ(0, h.Dirty());
    // The same picture as at the clamped point.
    h.c.OnDrawTrackPolyLine(h.Dev(limit));
    EXPECT_TRUE(outside == h.Pixels());
    h.c.OnDrawTrackPolyLine(h.Dev(limit));
}

TEST(CanvasTrackLines, ThePenPathsTangentHandle)
{
    // Path A (flag 0), C1, C2 (control points), B; the mouse above B: the
    // handle runs from B down to 2B - mouse, where nothing else is drawn.
    struct Case
    {
        int flagBeforeLast;
        int corner;
        bool handle;
    };
    const Case cases[] = {{2, 0, true}, {2, 1, false}, {0, 0, false}};
    for (const Case& k : cases) {
        TrackHost h;
        MVX_NEED_PIXELS(h);
        h.Path({{CPoint(50, 50), 0}, {CPoint(80, 40), 2}, {CPoint(120, 40), k.flagBeforeLast}, {CPoint(150, 80), 0}});
        h.c.CurveStepPending = k.corner;
        const CRect rcHandle(h.Dev(CPoint(147, 100)), h.Dev(CPoint(154, 136)));
        const CPoint p = h.Dev(CPoint(150, 20));
        h.c.OnDrawTrackSplineLine(p);
        EXPECT_EQ(p, h.c.LastMousePoint);
        EXPECT_LT(0, h.Dirty()) << k.flagBeforeLast << k.corner;
        EXPECT_EQ(k.handle, h.Dirty(rcHandle) > 0) << k.flagBeforeLast << k.corner;
        h.c.OnDrawTrackSplineLine(p);
        EXPECT_EQ(0, h.Dirty()) << k.flagBeforeLast << k.corner;
    }
    TrackHost h;
    MVX_NEED_PIXELS(h);
    h.Path({});
    h.c.OnDrawTrackSplineLine(CPoint(60, 60));
    EXPECT_EQ(0, h.Dirty());
    EXPECT_EQ(CPoint(60, 60), h.c.LastMousePoint);
}

TEST(CanvasTrackLines, ThePendingCurveOfThePenPath)
{
    // B (60, 100), A (100, 100), the mouse at (100, 40): the curve's second
    // control point is (100, 60) and its handle runs down to (100, 80),
    // right of where the curve passes.
    struct Case
    {
        int flagOfB;
        int corner;
        bool handle;
    };
    const Case cases[] = {{2, 0, true}, {0, 0, false}};
    for (const Case& k : cases) {
        TrackHost h;
        MVX_NEED_PIXELS(h);
        h.Path({{CPoint(60, 100), k.flagOfB}, {CPoint(100, 100), 0}});
        h.c.CurveStepPending = k.corner;
        const CRect rcHandle(h.Dev(CPoint(99, 68)), h.Dev(CPoint(102, 78)));
        const CPoint p = h.Dev(CPoint(100, 40));
        h.c.OnDrawTrackSplineLine2(p);
        EXPECT_LT(0, h.Dirty()) << k.flagOfB;
        EXPECT_EQ(k.handle, h.Dirty(rcHandle) > 0) << k.flagOfB;
        h.c.OnDrawTrackSplineLine2(p);
        EXPECT_EQ(0, h.Dirty()) << k.flagOfB;
    }
    {
        // A corner: a straight segment from the last point to the mouse.
        TrackHost h;
        MVX_NEED_PIXELS(h);
        h.Path({{CPoint(60, 100), 2}, {CPoint(100, 100), 0}});
        h.c.CurveStepPending = 1;
        h.c.OnDrawTrackSplineLine2(h.Dev(CPoint(100, 40)));
        EXPECT_LT(0, h.Dirty(CRect(h.Dev(CPoint(99, 68)), h.Dev(CPoint(102, 78)))));
        EXPECT_EQ(0, h.Dirty(CRect(h.Dev(CPoint(70, 60)), h.Dev(CPoint(95, 95)))));
        h.c.OnDrawTrackSplineLine2(h.Dev(CPoint(100, 40)));
        EXPECT_EQ(0, h.Dirty());
    }
    // One point has no pending curve.
    TrackHost h;
    MVX_NEED_PIXELS(h);
    h.Path({{CPoint(60, 100), 0}});
    h.c.OnDrawTrackSplineLine2(h.Dev(CPoint(100, 40)));
    EXPECT_EQ(0, h.Dirty());
}

TEST(CanvasTrackLines, HotspotMarks)
{
    TrackHost h;
    MVX_NEED_PIXELS(h);
    const CPoint lp(60, 50);
    const CPoint d = h.Dev(lp);

    h.c.OnDrawTrackHotspot(CPoint(0, 0), 0);
    EXPECT_EQ(0, h.Dirty());
    h.c.OnDrawTrackHotspot(lp, 0);
    const CRect rcDot = h.DirtyBounds();
    EXPECT_FALSE(rcDot.IsRectEmpty());
    EXPECT_TRUE(CRect(d.x - 1, d.y - 1, d.x + 2, d.y + 2).PtInRect(rcDot.TopLeft()));
    EXPECT_LE(rcDot.Width(), 3);
    h.c.OnDrawTrackHotspot(lp, 0);
    EXPECT_EQ(0, h.Dirty());

    h.c.OnDrawTrackLinkHotspot(nullptr, lp, 0);
    const CRect rcPort = h.DirtyBounds();
    EXPECT_TRUE(rcPort.PtInRect(d));
    EXPECT_LE(rcPort.Width(), 7);
    h.c.OnDrawTrackLinkHotspot(nullptr, lp, 0);
    EXPECT_EQ(0, h.Dirty());

    h.c.OnDrawLinkHotspot(nullptr, 0);
    EXPECT_EQ(0, h.Dirty());
    CFOLinkShape* pLink = new CFOLinkShape;
    pLink->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(30, 30));
    pts.Add(CPoint(150, 30));
    pts.Add(CPoint(150, 120));
    pLink->Create(&pts, nullptr, nullptr);
    h.c.OnDrawLinkHotspot(pLink, 0);
    const CRect rcLink = h.DirtyBounds();
    EXPECT_TRUE(rcLink.PtInRect(h.Dev(CPoint(90, 30))));
    EXPECT_TRUE(rcLink.PtInRect(h.Dev(CPoint(150, 118))));
    h.c.OnDrawLinkHotspot(pLink, 0);
    EXPECT_EQ(0, h.Dirty());
    pLink->Release();
}
