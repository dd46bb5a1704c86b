// Auto-scrolling while a drag stays near the edge of the view (timer 9092),
// the timers shapes register (13111 up) and their dispatch, plug-ins that
// take a tick, and the redraw and erase of the current state's feedback.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DragHost.h"
#include "canvas/CFOPRulerBar.h"
#include "canvas/FOPMsgHandleTool.h"
#include "render/CFOWndDC.h"
#include "shapes/basic/CFORectShape.h"

namespace {

// The canvas expansion of the process, set for one test.
class CanvasExpand
{
public:
    explicit CanvasExpand(int n) : m_nOld(gfxData.m_nCanvasExpand) { gfxData.m_nCanvasExpand = n; }
    ~CanvasExpand() { gfxData.m_nCanvasExpand = m_nOld; }

private:
    int m_nOld;
};

class AutoScrollSwitch
{
public:
    explicit AutoScrollSwitch(int b) : m_bOld(gfxData.m_bAutoScrolling) { gfxData.m_bAutoScrolling = b; }
    ~AutoScrollSwitch() { gfxData.m_bAutoScrolling = m_bOld; }

private:
    int m_bOld;
};

// Alt held for the thread while it lives.
class AltDown
{
public:
    AltDown()
    {
        ::GetKeyboardState(m_old);
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_MENU] = 0x80;
        ::SetKeyboardState(keys);
    }
    ~AltDown() { ::SetKeyboardState(m_old); }

private:
    BYTE m_old[256];
};

// A page of 2000 x 2000 in a view of 600 x 600 at 100 %, with one shape
// selected in the middle of the view.
struct ScrollHost : DragHost
{
    CanvasExpand expand{0};
    AutoScrollSwitch on{TRUE};
    CFORectShape* a = nullptr;
    ScrollHost()
    {
        model.SetPagePositionNew(CRect(0, 0, 2000, 2000));
        model.SetCanvasSize(CSize(2000, 2000));
        c.SetCurrentModel(&model);
        c.SetContainerSize(600, 600);
        c.FOPInvalidate(FALSE, FALSE, TRUE);
        a = AddCanvasRect(model, 300, 300, 360, 340);
        c.AddToSelection(a);
    }
    ~ScrollHost() { c.StopAutoTimer(); }
    // The press on the shape and a first move through the frame leave the
    // drag running (state 115) with the pointer at the device point.
    void DragTo(CPoint ptDevice)
    {
        Press(CPoint(330, 320));
        c.OnFOPMouseMove(MK_LBUTTON, Dev(CPoint(332, 322)));
        c.OnFOPMouseMove(MK_LBUTTON, ptDevice);
    }
    BOOL TimerRunning() { return ::KillTimer(hChild, 9092) && ::SetTimer(hChild, 9092, 80, nullptr); }
};

class TickedShape : public CFORectShape
{
public:
    std::vector<std::string>* pLog = nullptr;
    void OnTimer(UINT nIDEvent) override { pLog->push_back("timer " + std::to_string(nIDEvent)); }
    void OnFlashTimer(UINT nIDEvent) override { pLog->push_back("flash " + std::to_string(nIDEvent)); }
};

class TickTaker : public FOPMsgHandleTool
{
public:
    TickTaker(CFOPCanvasCore* pCanvas, int nId, BOOL bTake) : FOPMsgHandleTool(pCanvas, nId), m_bTake(bTake) {}
    BOOL OnTimer(UINT_PTR nIDEvent) override
    {
        ticks.push_back(nIDEvent);
        return m_bTake;
    }
    std::vector<UINT_PTR> ticks;

private:
    BOOL m_bTake;
};

} // namespace

TEST(CanvasAutoScroll, TheZoneIsTwentyPixelsAlongEachEdgeWhileTheSwitchIsOn)
{
    ScrollHost h;
    struct Case
    {
        CPoint pt;
        BOOL bIn;
    };
    const Case cases[] = {
        {CPoint(20, 300), TRUE},   {CPoint(21, 300), FALSE},  {CPoint(580, 300), TRUE},
        {CPoint(579, 300), FALSE}, {CPoint(300, 20), TRUE},   {CPoint(300, 21), FALSE},
        {CPoint(300, 580), TRUE},  {CPoint(300, 579), FALSE}, {CPoint(0, 0), TRUE},
        {CPoint(300, 300), FALSE}, {CPoint(-1, 300), FALSE},  {CPoint(300, 601), FALSE},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.bIn, h.c.DoHitAutoScroll(k.pt)) << k.pt.x << "," << k.pt.y;
    gfxData.m_bAutoScrolling = FALSE;
    for (const Case& k : cases)
        EXPECT_FALSE(h.c.DoHitAutoScroll(k.pt)) << k.pt.x << "," << k.pt.y;
    // The OLE drag's timer does not ask the switch.
    EXPECT_TRUE(h.c.StartDragAutoTimer());
    EXPECT_TRUE(h.c.StopAutoTimer());
    EXPECT_FALSE(h.c.StopAutoTimer());
}

TEST(CanvasAutoScroll, ADragNearTheEdgeScrollsEachTickAndTheMoveFollows)
{
    ScrollHost h;
    h.DragTo(CPoint(590, 320));
    ASSERT_EQ(115, h.c.ActionState);
    EXPECT_TRUE(h.c.m_nAutoScrollTimer);
    EXPECT_TRUE(h.TimerRunning());
    const CSize offBefore = h.c.DragOffset;
    EXPECT_EQ(CSize(260, 0), offBefore);
    const CRect rcBefore = h.c.GetLogBounds();
    for (int i = 1; i <= 3; i++) {
        h.c.OnFOPTimer(9092);
        EXPECT_EQ(rcBefore.left + 20 * i, h.c.GetLogBounds().left) << i;
        EXPECT_EQ(rcBefore.top, h.c.GetLogBounds().top) << i;
        EXPECT_EQ(CSize(offBefore.cx + 20 * i, 0), h.c.DragOffset) << i;
    }
    EXPECT_TRUE(h.c.AutoScrolled);
    // The drag start follows the page in device units.
    EXPECT_EQ(h.Dev(h.c.PressLogPoint), h.c.PressPoint);

    // The release moves the shape by the grown offset and stops the timer.
    h.c.OnFOPLButtonUp(0, CPoint(590, 320));
    EXPECT_FALSE(h.c.m_nAutoScrollTimer);
    EXPECT_FALSE(::KillTimer(h.hChild, 9092));
    EXPECT_FALSE(h.c.AutoScrolled);
    EXPECT_EQ(CRect(620, 300, 680, 340), SnapOf(h.a));
    EXPECT_EQ(1, h.model.GetUndoActionCount());
    h.model.Undo();
    EXPECT_EQ(CRect(300, 300, 360, 340), SnapOf(h.a));
}

TEST(CanvasAutoScroll, AtTheLimitAndAwayFromTheEdgeNothingMoves)
{
    struct Case
    {
        const char* name;
        CPoint pt;
    };
    // The view starts at the page's top-left corner: it cannot go further
    // left or up.
    const Case cases[] = {{"left limit", CPoint(10, 320)}, {"top limit", CPoint(320, 10)},
                          {"inside", CPoint(320, 320)}};
    for (const Case& k : cases) {
        ScrollHost h;
        h.DragTo(k.pt);
        const CSize off = h.c.DragOffset;
        const CRect rc = h.c.GetLogBounds();
        CSize sz(7, 7);
        EXPECT_FALSE(h.c.DoScrollMove(k.pt, sz)) << k.name;
        h.c.OnFOPTimer(9092);
        EXPECT_EQ(rc, h.c.GetLogBounds()) << k.name;
        EXPECT_EQ(off, h.c.DragOffset) << k.name;
        EXPECT_FALSE(h.c.AutoScrolled) << k.name;
        h.c.OnFOPLButtonUp(0, k.pt);
    }
    // Outside the view the step does not scroll either, and says so.
    ScrollHost h;
    CSize sz(7, 7);
    EXPECT_FALSE(h.c.DoScrollMove(CPoint(700, 300), sz));
    EXPECT_EQ(CSize(0, 0), sz);
    EXPECT_TRUE(h.c.DoScrollMove(CPoint(595, 595), sz));
    EXPECT_EQ(CSize(20, 20), sz);
}

TEST(CanvasAutoScroll, AltStopsTheTimerAndNothingMoves)
{
    ScrollHost h;
    h.DragTo(CPoint(590, 320));
    ASSERT_TRUE(h.c.m_nAutoScrollTimer);
    const CRect rc = h.c.GetLogBounds();
    const CSize off = h.c.DragOffset;
    {
        AltDown alt;
        h.c.OnFOPTimer(9092);
    }
    EXPECT_FALSE(h.c.m_nAutoScrollTimer);
    EXPECT_FALSE(::KillTimer(h.hChild, 9092));
    EXPECT_EQ(rc, h.c.GetLogBounds());
    EXPECT_EQ(off, h.c.DragOffset);
    h.c.OnFOPLButtonUp(0, CPoint(590, 320));
}

TEST(CanvasAutoScroll, TheSwitchOffKeepsMouseDragsFromStartingTheTimer)
{
    ScrollHost h;
    gfxData.m_bAutoScrolling = FALSE;
    h.DragTo(CPoint(590, 320));
    EXPECT_EQ(115, h.c.ActionState);
    EXPECT_FALSE(h.c.m_nAutoScrollTimer);
    EXPECT_FALSE(::KillTimer(h.hChild, 9092));
    h.c.OnFOPLButtonUp(0, CPoint(590, 320));
}

TEST(CanvasAutoScroll, ShapeTimersGetIdsInOrderAndReachTheirShape)
{
    ScrollHost h;
    std::vector<std::string> log;
    TickedShape* s = new TickedShape;
    s->AddRef();
    s->pLog = &log;
    EXPECT_EQ(13111, h.c.RegisterTimerEvent(s, 1000));
    EXPECT_EQ(13112, h.c.RegisterTimerEvent(s, 1000));
    // A window timer runs under each id.
    EXPECT_TRUE(::KillTimer(h.hChild, 13112));
    ::SetTimer(h.hChild, 13112, 1000, nullptr);

    h.c.OnFOPTimer(13111);
    EXPECT_EQ((std::vector<std::string>{"timer 13111", "flash 13111"}), log);
    log.clear();
    // The canvas's own timers and ids nobody registered reach no shape.
    for (UINT_PTR id : {UINT_PTR(9092), UINT_PTR(9433), UINT_PTR(13150), UINT_PTR(1)})
        h.c.DoTimerEvent(id);
    EXPECT_TRUE(log.empty());

    h.c.UnregisterTimerEvent(13111);
    EXPECT_FALSE(::KillTimer(h.hChild, 13111));
    h.c.DoTimerEvent(13111);
    EXPECT_TRUE(log.empty());
    // Ids are never handed out twice; an unknown id changes nothing.
    h.c.UnregisterTimerEvent(13111);
    h.c.UnregisterTimerEvent(777);
    EXPECT_EQ(13113, h.c.RegisterTimerEvent(s, 1000));
    h.c.DoTimerEvent(13113);
    EXPECT_EQ((std::vector<std::string>{"timer 13113", "flash 13113"}), log);
    h.c.UnregisterTimerEvent(13112);
    h.c.UnregisterTimerEvent(13113);
    EXPECT_TRUE(h.c.m_mapTimerEvents.IsEmpty());

    // A shape reaches the canvas it is shown on; without one it gets 0.
    EXPECT_EQ(0, s->RegisterTimerEvent(s, 1000));
    s->SetParentWnd(&h.c);
    EXPECT_EQ(13114, s->RegisterTimerEvent(s, 1000));
    s->UnregisterTimerEvent(13114);
    EXPECT_TRUE(h.c.m_mapTimerEvents.IsEmpty());
    EXPECT_FALSE(::KillTimer(h.hChild, 13114));
    s->SetParentWnd(nullptr);
    s->Release();
}

TEST(CanvasAutoScroll, APlugInThatTakesTheTickStopsItThere)
{
    ScrollHost h;
    std::vector<std::string> log;
    TickedShape* s = new TickedShape;
    s->AddRef();
    s->pLog = &log;
    const int nId = h.c.RegisterTimerEvent(s, 1000);
    TickTaker* pPass = new TickTaker(&h.c, 1, FALSE);
    TickTaker* pTake = new TickTaker(&h.c, 2, TRUE);
    h.c.AddPlugin(pPass);
    h.c.OnFOPTimer(UINT_PTR(nId));
    EXPECT_EQ(1u, pPass->ticks.size());
    EXPECT_EQ(2u, log.size());
    log.clear();
    h.c.AddPlugin(pTake);
    h.c.OnFOPTimer(UINT_PTR(nId));
    EXPECT_EQ(2u, pPass->ticks.size());
    EXPECT_EQ(1u, pTake->ticks.size());
    EXPECT_TRUE(log.empty());
    // Nor does the auto-scroll step run.
    h.DragTo(CPoint(590, 320));
    const CRect rc = h.c.GetLogBounds();
    h.c.OnFOPTimer(9092);
    EXPECT_EQ(rc, h.c.GetLogBounds());
    h.c.OnFOPLButtonUp(0, CPoint(590, 320));
    h.c.DetachPlugin(1);
    h.c.DetachPlugin(2);
    h.c.UnregisterTimerEvent(nId);
    s->Release();
}

TEST(CanvasAutoScroll, TheStateFeedbackIsDrawnAndErasedByTheSameDrawer)
{
    ScrollHost h;
    const HWND hw = h.hChild;
    auto whiten = [&] {
        HDC hdc = ::GetDC(hw);
        ::PatBlt(hdc, 0, 0, 600, 600, WHITENESS);
        ::ReleaseDC(hw, hdc);
        ::GdiFlush();
    };
    whiten();
    const std::vector<DWORD> white = WindowPixels(hw, 600, 600);
    if (white[5 * 600 + 5] != 0xFFFFFF)
        GTEST_SKIP() << "the window's pixels cannot be read here";
    struct Case
    {
        int nState, nType;
        std::function<void(CFOPCanvasCore&, CPoint)> draw;
    };
    // The select and zoom bands, the boxes and the table lines too: each
    // state whose move step auto-scrolls.
    const Case cases[] = {{2, 0, &CFOPCanvasCore::OnDrawTrackSelect},
                          {5, 0, &CFOPCanvasCore::OnDrawTrackSelect},
                          {25, 4, &CFOPCanvasCore::OnDrawTrackRect},
                          {53, 4, &CFOPCanvasCore::OnDrawTrackRect},
                          {50, 5, &CFOPCanvasCore::OnDrawTrackRoundRect},
                          {56, 24, &CFOPCanvasCore::OnDrawTrackLine},
                          {59, 41, &CFOPCanvasCore::OnDrawTrackDimLine},
                          {62, 86, &CFOPCanvasCore::OnDrawTrackCapLine},
                          {65, 47, &CFOPCanvasCore::OnDrawTrackArcLine},
                          {75, 48, &CFOPCanvasCore::OnDrawTrackPie},
                          {84, 49, &CFOPCanvasCore::OnDrawTrackChord},
                          {148, 0, [](CFOPCanvasCore& c, CPoint p) { c.OnDrawTrackVertTableLine(p); }},
                          {150, 0, [](CFOPCanvasCore& c, CPoint p) { c.OnDrawTrackHorzTableLine(p); }}};
    h.c.PressPoint = CPoint(100, 100);
    h.c.PressLogPoint = CPoint(100, 100);
    h.c.FODPtoLP(&h.c.PressLogPoint, 1);
    // The ellipse bands show the box from the first point to the pointer.
    h.c.ClickPoints.RemoveAll();
    h.c.ClickPoints.Add(h.c.PressLogPoint);
    for (const Case& k : cases) {
        h.c.ActionState = k.nState;
        h.c.CurrentDrawType = k.nType;
        whiten();
        k.draw(h.c, CPoint(300, 200));
        const std::vector<DWORD> drawn = WindowPixels(hw, 600, 600);
        EXPECT_NE(white, drawn) << k.nState;
        h.c.UpdateTrackState();
        EXPECT_EQ(white, WindowPixels(hw, 600, 600)) << k.nState;
        h.c.DrawTrackState();
        EXPECT_EQ(drawn, WindowPixels(hw, 600, 600)) << k.nState;
        h.c.UpdateTrackState();
    }
    h.c.ActionState = 0;
    h.c.CurrentDrawType = 0;
}

TEST(CanvasAutoScroll, TheGlideOfTenStepsMovesATenthEachTickAndStopsOnTheEleventh)
{
    ScrollHost h;
    h.model.SetPagePositionNew(CRect(0, 0, 4000, 4000));
    h.model.SetCanvasSize(CSize(4000, 4000));
    h.c.SetLogCenter(300, 300);
    const CPoint start = h.c.GetLogCenter();
    h.c.DoAnimateMove(CRect(1300, 1300, 1900, 1900), 0, 10, 10);
    ASSERT_TRUE(h.c.AnimationTimer);
    const CPoint target = h.c.AnimationEndCenter;
    for (int k = 1; k <= 10; k++) {
        h.c.OnFOPTimer(9433);
        const CPoint want(start.x + (target.x - start.x) * k / 10, start.y + (target.y - start.y) * k / 10);
        EXPECT_NEAR(double(want.x), double(h.c.GetLogCenter().x), 1.0) << k;
        EXPECT_NEAR(double(want.y), double(h.c.GetLogCenter().y), 1.0) << k;
        EXPECT_TRUE(h.c.AnimationTimer) << k;
    }
    h.c.OnFOPTimer(9433);
    EXPECT_EQ(target, h.c.GetLogCenter());
    EXPECT_FALSE(h.c.AnimationTimer);
    EXPECT_FALSE(::KillTimer(h.hChild, 9433));
}

TEST(CanvasAutoScroll, StartingTheTimerTakesTheGlueMarkAway)
{
    ScrollHost h;
    const HWND hw = h.hChild;
    HDC hdc = ::GetDC(hw);
    ::PatBlt(hdc, 0, 0, 600, 600, WHITENESS);
    ::ReleaseDC(hw, hdc);
    ::GdiFlush();
    const std::vector<DWORD> white = WindowPixels(hw, 600, 600);
    if (white[5 * 600 + 5] != 0xFFFFFF)
        GTEST_SKIP() << "the window's pixels cannot be read here";
    // The mark shows only while snapping to shape points is on.
    h.c.m_bPickNearest = TRUE;
    FOPGlueSnapInfo info;
    info.GlueAlignX = 1;
    info.GlueAlignXPoint = CPoint(200, 50);
    h.c.MoveGlueMark(CPoint(200, 200), TRUE, &info);
    ASSERT_TRUE(h.c.GlueSpotShown);
    EXPECT_NE(white, WindowPixels(hw, 600, 600));
    EXPECT_TRUE(h.c.StartAutoTimer());
    EXPECT_FALSE(h.c.GlueSpotShown);
    EXPECT_EQ(0, h.c.GlueSnapInfo.GlueAlignX);
    EXPECT_EQ(CPoint(0, 0), h.c.GlueSnapInfo.GlueAlignXPoint);
    EXPECT_EQ(white, WindowPixels(hw, 600, 600));
    EXPECT_TRUE(h.TimerRunning());
}

namespace {

class RulerMarkCanvas : public CFOPCanvasCore
{
public:
    std::vector<CRect> marks;
    void DrawRulerShapeRect(CDC* pDC, const CRect& rc) override { marks.push_back(rc); }
};

} // namespace

TEST(CanvasAutoScroll, TheDefaultTrackingTakesTheRulerMarkAwayFirst)
{
    ScrollHost h;
    RulerMarkCanvas c;
    c.SetCanvasWnd(&h.wnd);
    c.SetCurrentModel(&h.model);
    c.SetContainerSize(600, 600);
    c.RulerMarkShown = TRUE;
    c.RulerShapeRect = CRect(10, 20, 50, 60);
    {
        // Without rulers the mark is not theirs to erase.
        CFOWndDC dc(&c, 1);
        c.DoDrawTracking(&dc);
    }
    EXPECT_TRUE(c.marks.empty());
    EXPECT_TRUE(c.RulerMarkShown);
    c.m_pHorzRuler = c.CreateHorzRuler(FUNIT_CM);
    for (int i = 0; i < 2; i++) {
        CFOWndDC dc(&c, 1);
        c.DoDrawTracking(&dc);
    }
    EXPECT_EQ(std::vector<CRect>{CRect(10, 20, 50, 60)}, c.marks);
    EXPECT_FALSE(c.RulerMarkShown);
    c.SetCanvasWnd(nullptr);
}
