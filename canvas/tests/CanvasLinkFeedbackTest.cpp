// Outlines of the polygon, bezier and line tools and the preview of every
// link kind on a canvas window: each leaves a trace, the same call again
// gives the window back, and the shapes they take follow the points.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CanvasHostSupport.h"
#include "render/FOGlobalData.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "tests/TestWindowPair.h"

namespace {

class FeedbackHost : public TestWindowPair
{
public:
    static constexpr int W = 260, H = 220;
    PagedModel model;
    PaintCanvas c;
    BOOL bCad = gfxData.m_bCADDrawing;

    FeedbackHost()
        : TestWindowPair({.cx = W, .cy = H, .nMargin = 20, .pszParentClass = PlainTestWindowClass(), .bUpdate = true})
    {
        gfxData.m_bCADDrawing = FALSE;
        c.SetCanvasWnd(&wnd);
        c.SetCurrentModel(&model);
        c.SetContainerSize(W, H);
        Whiten();
    }
    ~FeedbackHost()
    {
        c.ReleasePressShapes();
        c.ClickPoints.RemoveAll();
        c.SetCanvasWnd(nullptr);
        gfxData.m_bCADDrawing = bCad;
    }
    FeedbackHost(const FeedbackHost&) = delete;
    FeedbackHost& operator=(const FeedbackHost&) = delete;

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
    int Dirty(const CRect& rc)
    {
        PaintSurface s(W, H);
        Capture(s);
        return rc.Width() * rc.Height() - s.Count(RGB(255, 255, 255), rc);
    }
    int Dirty() { return Dirty(CRect(0, 0, W, H)); }
    // Dirty pixels within r of the device point.
    int DirtyNear(const CPoint& d, int r = 1) { return Dirty(CRect(d.x - r, d.y - r, d.x + r + 1, d.y + r + 1)); }
    COLORREF At(const CPoint& d)
    {
        PaintSurface s(W, H);
        Capture(s);
        return s.At(d.x, d.y);
    }
    void Points(std::initializer_list<CPoint> pts)
    {
        c.ClickPoints.RemoveAll();
        for (const CPoint& p : pts)
            c.ClickPoints.Add(p);
    }
    void ArmLink(int nType)
    {
        CFOLinkShape* link = new CFOLinkShape;
        link->AddRef();
        CArray<CPoint, CPoint> pts;
        pts.Add(CPoint(0, 0));
        pts.Add(CPoint(0, 0));
        link->Create(&pts, nullptr, nullptr);
        c.ReleasePressShapes();
        c.m_pTrackLinkShape = link;
        c.CurrentDrawType = nType;
        c.ActionState = 111;
    }

};

#define MVX_NEED_PIXELS(h)                                                                                             \
    if (!(h).Readable())                                                                                               \
    GTEST_SKIP() << "window pixels cannot be read back"

} // namespace

TEST(CanvasToolFeedback, EveryOutlineVanishesWhenDrawnTwice)
{
    struct Case
    {
        const char* name;
        int type;
        int points;
        void (CFOPCanvasCore::*draw)(CPoint);
    };
    const Case cases[] = {
        {"line", 24, 1, &CFOPCanvasCore::OnDrawTrackLine},
        {"s-bezier", 94, 1, &CFOPCanvasCore::OnDrawBezierTrackLine},
        {"polygon, one point", 38, 1, &CFOPCanvasCore::OnDrawTrackPolygon},
        {"polygon", 38, 3, &CFOPCanvasCore::OnDrawTrackPolygon},
        {"bezier chain, loose pair", 231, 3, &CFOPCanvasCore::OnDrawTrackBezier},
        {"bezier chain", 231, 4, &CFOPCanvasCore::OnDrawTrackBezier},
        {"spline", 232, 3, &CFOPCanvasCore::OnDrawTrackBezier},
        {"closed spline", 273, 3, &CFOPCanvasCore::OnDrawTrackBezier},
        {"closed bezier", 104, 3, &CFOPCanvasCore::OnDrawTrackCloseBezier},
    };
    const CPoint fixed[] = {CPoint(30, 30), CPoint(120, 40), CPoint(140, 150), CPoint(60, 170)};
    for (const Case& k : cases) {
        FeedbackHost h;
        MVX_NEED_PIXELS(h);
        h.c.CurrentDrawType = k.type;
        h.c.ClickPoints.RemoveAll();
        for (int i = 0; i < k.points; i++)
            h.c.ClickPoints.Add(fixed[i]);
        h.c.PressPoint = h.Dev(fixed[0]);
        h.c.PressLogPoint = fixed[0];
        const CPoint p = h.Dev(CPoint(200, 120));
        (h.c.*k.draw)(p);
        EXPECT_EQ(p, h.c.LastMousePoint) << k.name;
        EXPECT_LT(0, h.Dirty()) << k.name;
        (h.c.*k.draw)(h.c.LastMousePoint);
        EXPECT_EQ(0, h.Dirty()) << k.name;
    }
}

TEST(CanvasToolFeedback, PolygonClosesOnlyFromTwoPoints)
{
    FeedbackHost h;
    MVX_NEED_PIXELS(h);
    const CPoint p = h.Dev(CPoint(200, 40));
    // A-P runs through (120, 95); B-P along y = 40; A-B along x = 40.
    const CPoint onAP = h.Dev(CPoint(120, 95)), onBP = h.Dev(CPoint(120, 40)), onAB = h.Dev(CPoint(40, 95));
    h.Points({CPoint(40, 150)});
    h.c.OnDrawTrackPolygon(p);
    EXPECT_LT(0, h.DirtyNear(onAP, 1));
    EXPECT_EQ(0, h.DirtyNear(onBP, 1));
    EXPECT_EQ(0, h.DirtyNear(onAB, 1));
    h.c.OnDrawTrackPolygon(p);
    EXPECT_EQ(0, h.Dirty());
    h.Points({CPoint(40, 150), CPoint(40, 40)});
    h.c.OnDrawTrackPolygon(p);
    EXPECT_LT(0, h.DirtyNear(onAB, 1));
    EXPECT_LT(0, h.DirtyNear(onBP, 1));
    // Closed back to the first point.
    EXPECT_LT(0, h.DirtyNear(onAP, 1));
    h.c.OnDrawTrackPolygon(p);
    EXPECT_EQ(0, h.Dirty());
}

TEST(CanvasToolFeedback, TheLoosePairBecomesACubicSegmentOnce)
{
    FeedbackHost h;
    h.c.CurrentDrawType = 231;
    h.Points({CPoint(20, 20), CPoint(80, 20), CPoint(80, 80)});
    h.c.OnDrawTrackBezier(h.Dev(CPoint(150, 150)));
    ASSERT_EQ(4, h.c.ClickPoints.GetSize());
    EXPECT_EQ(CPoint(20, 20), h.c.ClickPoints[0]);
    EXPECT_EQ(CPoint(60, 20), h.c.ClickPoints[1]);
    EXPECT_EQ(CPoint(80, 60), h.c.ClickPoints[2]);
    EXPECT_EQ(CPoint(80, 80), h.c.ClickPoints[3]);
    h.c.OnDrawTrackBezier(h.Dev(CPoint(150, 150)));
    EXPECT_EQ(4, h.c.ClickPoints.GetSize());
    // The spline tools keep their points.
    h.c.CurrentDrawType = 232;
    h.Points({CPoint(20, 20), CPoint(80, 20), CPoint(80, 80)});
    h.c.OnDrawTrackBezier(h.Dev(CPoint(150, 150)));
    EXPECT_EQ(3, h.c.ClickPoints.GetSize());
    EXPECT_FALSE(h.c.TrackBoundsRect.IsRectEmpty());
}

TEST(CanvasToolFeedback, LinesInCadModeNeedAFixedPoint)
{
    FeedbackHost h;
    MVX_NEED_PIXELS(h);
    gfxData.m_bCADDrawing = TRUE;
    h.Points({});
    h.c.PressPoint = h.Dev(CPoint(30, 30));
    for (auto draw : {&CFOPCanvasCore::OnDrawTrackLine, &CFOPCanvasCore::OnDrawBezierTrackLine}) {
        (h.c.*draw)(h.Dev(CPoint(150, 100)));
        EXPECT_EQ(0, h.Dirty());
    }
    // With a fixed point the line starts there.
    h.Points({CPoint(60, 60)});
    h.c.OnDrawTrackLine(h.Dev(CPoint(150, 60)));
    EXPECT_EQ(h.Dev(CPoint(60, 60)), h.c.PressPoint);
    EXPECT_LT(0, h.DirtyNear(h.Dev(CPoint(100, 60)), 0));
    EXPECT_EQ(0, h.DirtyNear(h.Dev(CPoint(40, 50)), 3));
    h.c.OnDrawTrackLine(h.Dev(CPoint(150, 60)));
    EXPECT_EQ(0, h.Dirty());
}

TEST(CanvasLinkFeedback, EveryKindVanishesWhenDrawnTwiceAndMarksTheStartPort)
{
    const int types[] = {91,  92,  93,  94,  208, 209, 233, 234, 235, 236, 237, 243,
                         250, 254, 255, 259, 260, 261, 262, 263, 343, 368, 369};
    for (int nType : types) {
        FeedbackHost h;
        MVX_NEED_PIXELS(h);
        CFORectShape* a = AddCanvasRect(h.model, 20, 40, 60, 80);
        CFOPortShape* pa = a->CreateDefaultPort(1.0, 0.5);
        h.ArmLink(nType);
        pa->AddRef();
        h.c.TrackStartPort = pa;
        const CPoint s = pa->GetFromLinkPoint(h.c.GetTrackLinkShape());
        h.Points({s});
        const CPoint p = h.Dev(CPoint(200, 170));
        h.c.OnDrawTrackLinkLine(p, UINT(nType));
        EXPECT_EQ(p, h.c.LastMousePoint) << nType;
        EXPECT_LT(0, h.Dirty()) << nType;
        // The 11 x 11 square around the start in the link pen.
        const CPoint d = h.Dev(s);
        EXPECT_LT(0, h.DirtyNear(CPoint(d.x - 5, d.y - 5), 1)) << nType;
        EXPECT_LT(0, h.DirtyNear(CPoint(d.x + 5, d.y + 5), 1)) << nType;
        h.c.OnDrawTrackLinkLine(h.c.LastMousePoint, UINT(nType));
        EXPECT_EQ(0, h.Dirty()) << nType;
    }
}

TEST(CanvasLinkFeedback, NothingIsDrawnWithoutPointsOrNearTheStart)
{
    FeedbackHost h;
    MVX_NEED_PIXELS(h);
    h.ArmLink(91);
    h.c.LastMousePoint = CPoint(1, 1);
    h.Points({});
    h.c.OnDrawTrackLinkLine(h.Dev(CPoint(100, 100)), 91);
    EXPECT_EQ(CPoint(1, 1), h.c.LastMousePoint);
    EXPECT_EQ(0, h.Dirty());
    h.Points({CPoint(50, 50)});
    h.c.OnDrawTrackLinkLine(h.Dev(CPoint(50, 50)) + CPoint(1, 0), 91);
    EXPECT_EQ(0, h.Dirty());
}

TEST(CanvasLinkFeedback, TurnCornerElbowFollowsTheDirection)
{
    for (int nMode : {1, 2}) {
        FeedbackHost h;
        MVX_NEED_PIXELS(h);
        h.ArmLink(368);
        h.c.TurnCornerMode = nMode;
        h.Points({CPoint(30, 30)});
        h.c.OnDrawTrackLinkLine(h.Dev(CPoint(130, 160)), 368);
        // Horizontal first: through (130, 30); vertical first: (30, 160).
        const CPoint viaH = h.Dev(CPoint(80, 30)), viaV = h.Dev(CPoint(30, 100));
        EXPECT_EQ(nMode == 1, h.DirtyNear(viaH, 0) > 0) << nMode;
        EXPECT_EQ(nMode != 1, h.DirtyNear(viaV, 0) > 0) << nMode;
        h.c.OnDrawTrackLinkLine(h.c.LastMousePoint, 368);
        EXPECT_EQ(0, h.Dirty()) << nMode;
    }
}

TEST(CanvasLinkFeedback, CornerLinkDrawsStubsOutOfItsEnds)
{
    FeedbackHost h;
    MVX_NEED_PIXELS(h);
    h.ArmLink(93);
    CSize w(10, 10);
    h.c.FOLPtoDP(&w);
    const long d = 3 * w.cx;
    // The route (20, 20), (70, 20), (70, 120) and the pointer (120, 120).
    h.Points({CPoint(20, 20), CPoint(70, 20), CPoint(70, 120)});
    h.c.OnDrawTrackLinkLine(h.Dev(CPoint(120, 120)), 93);
    const CPoint a = h.Dev(CPoint(20, 20)), b = h.Dev(CPoint(120, 120));
    // The stubs run d out of each end along the route.
    EXPECT_LT(0, h.DirtyNear(CPoint(a.x + d / 2, a.y), 0));
    EXPECT_LT(0, h.DirtyNear(CPoint(b.x - d / 2, b.y), 0));
    // The route's own corner is not drawn: the middle is slanted.
    EXPECT_EQ(0, h.DirtyNear(h.Dev(CPoint(70, 30)), 1));
    h.c.OnDrawTrackLinkLine(h.c.LastMousePoint, 93);
    EXPECT_EQ(0, h.Dirty());
}

TEST(CanvasLinkFeedback, TheSecondFormDrawsUnroutedAndLeavesRoutingOn)
{
    FeedbackHost h;
    MVX_NEED_PIXELS(h);
    h.ArmLink(92);
    h.Points({CPoint(30, 30)});
    h.c.RoutePreview = 0;
    h.c.OnDrawTrackLinkLine2(h.Dev(CPoint(150, 120)), 92);
    EXPECT_EQ(1, h.c.RoutePreview);
    // Straight from the start to the pointer.
    EXPECT_LT(0, h.DirtyNear(h.Dev(CPoint(90, 75)), 1));
    h.c.OnDrawTrackLinkLine2(h.c.LastMousePoint, 92);
    EXPECT_EQ(0, h.Dirty());
}

TEST(CanvasLinkFeedback, OnlyTheTurnCornerToolIsUpRight)
{
    PaintCanvas c;
    EXPECT_TRUE(c.IsUpRightShape(368));
    for (int n : {369, 92, 208, 0})
        EXPECT_FALSE(c.IsUpRightShape(n)) << n;
}

TEST(CanvasLinkFeedback, GivingUpALinkOfOnePointTakesThePreviewAway)
{
    for (bool bFinish : {true, false}) {
        FeedbackHost h;
        MVX_NEED_PIXELS(h);
        h.ArmLink(91);
        h.Points({CPoint(30, 30)});
        h.c.OnDrawTrackLinkLine(h.Dev(CPoint(150, 120)), 91);
        ASSERT_LT(0, h.Dirty());
        if (bFinish)
            h.c.DoLinkShape(0, h.c.LastMousePoint);
        else
            h.c.DoEndLinkShape();
        EXPECT_EQ(0, h.Dirty()) << bFinish;
        EXPECT_EQ(0, h.c.ActionState) << bFinish;
        EXPECT_EQ(nullptr, h.c.GetTrackLinkShape()) << bFinish;
        EXPECT_EQ(0, h.c.ClickPoints.GetSize()) << bFinish;
    }
}
