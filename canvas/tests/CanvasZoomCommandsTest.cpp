// Zoom factors and percentages, the 25 % mode, the zoom history, the page
// fits and the zoom commands with their update handlers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CanvasHostSupport.h"
#include "CanvasMessageCatcher.h"
#include "framework/CCmdUI.h"

namespace {

// The update handler's answers.
class RecordingCmdUI : public CCmdUI
{
public:
    int nCheck = -1;
    int nEnable = -1;
    void Enable(BOOL bOn) override { nEnable = bOn ? 1 : 0; }
    void SetCheck(int n) override { nCheck = n; }
};

class CursorCanvas : public RecordingCanvas
{
public:
    std::vector<UINT> cursors;
    std::vector<LPCSTR> systemCursors;
    int nLayouts = 0;
    int nRulerMoves = 0;
    void FOSetCursor(UINT nId) override { cursors.push_back(nId); }
    void FOSetSystemCursor(LPCSTR psz) override { systemCursors.push_back(psz); }
    void DoLayoutScrolls() override { ++nLayouts; }
    void DoUpdateRulerPosition() override
    {
        ++nRulerMoves;
        CFOPCanvasCore::DoUpdateRulerPosition();
    }
};

double PercentX(const CFOPCanvasCore& c)
{
    double x, y;
    c.GetZoomValue(x, y);
    return x;
}

double PercentY(const CFOPCanvasCore& c)
{
    double x, y;
    c.GetZoomValue(x, y);
    return y;
}

FO_ZOOM_VALUE Entry(double f)
{
    return FO_ZOOM_VALUE{f, f, CPoint(int(f * 10), 0)};
}

} // namespace

TEST(CanvasZoomValues, RangeOfPercentages)
{
    struct Case
    {
        double p;
        double factor;
    };
    const Case cases[] = {{0.05, 1.0}, {20001, 1.0}, {20000, 0.005}, {0.1, 1000.0}, {50, 2.0}};
    for (const Case& k : cases) {
        RecordingCanvas c;
        c.SetZoomValue(k.p, k.p);
        EXPECT_DOUBLE_EQ(k.factor, c.m_dZoomXScale) << k.p;
        EXPECT_DOUBLE_EQ(k.factor, c.m_dZoomYScale) << k.p;
    }
    RecordingCanvas c;
    double lo, hi;
    c.GetZoomRange(lo, hi);
    EXPECT_EQ(0.1, lo);
    EXPECT_EQ(20000.0, hi);
    c.SetZoomRange(300, 10);  // not checked: nothing fits now
    c.SetZoomValue(100, 100);
    EXPECT_FALSE(c.m_bAnimateZoom);
    EXPECT_EQ(1.0, c.m_dZoomXScale);
}

TEST(CanvasZoomValues, StepsInAndOutOfTheTwentyFivePercentMode)
{
    struct Case
    {
        bool mode25;
        double from;
        bool increase;
        double dx, dy;
        double toX, toY;
    };
    const Case cases[] = {
        {true, 100, true, 25, 25, 125, 125},  {true, 103, true, 25, 25, 125, 125},
        {true, 100, false, 25, 25, 75, 75},   {true, 103, false, 25, 25, 100, 100},
        {true, 10, false, 25, 25, 10, 10},    // below 5 %: refused
        {false, 100, true, 10, 20, 110, 120}, {false, 100, false, 12.5, 12.5, 87.5, 87.5},
    };
    for (const Case& k : cases) {
        RecordingCanvas c;
        if (k.mode25)
            c.Set25PercentZoomMode();
        c.SetZoomValue(k.from, k.from);
        if (k.increase)
            c.IncreaseZoomValue(k.dx, k.dy);
        else
            c.DecreaseZoomValue(k.dx, k.dy);
        EXPECT_NEAR(k.toX, PercentX(c), 1e-9) << k.from << " " << k.increase;
        EXPECT_NEAR(k.toY, PercentY(c), 1e-9) << k.from << " " << k.increase;
    }
}

TEST(CanvasZoomValues, SameFactorsDoNothingAndOthersRelayout)
{
    CursorCanvas c;
    c.MappingChanged = 0;
    c.SetLogZoomValue(1.0, 1.0);
    EXPECT_EQ(0, c.MappingChanged);
    EXPECT_EQ(0, c.nLayouts);
    EXPECT_EQ(0, c.nRulerMoves);
    c.SetLogZoomValue(2.0, 2.0);  // 50 %
    EXPECT_EQ(1, c.MappingChanged);
    EXPECT_EQ(1, c.nLayouts);
    EXPECT_EQ(1, c.nRulerMoves);
    c.SetLogZoomValue(5.0, 5.0);  // 20 %: the rulers twice
    EXPECT_EQ(3, c.nRulerMoves);
    c.SetLogZoomValue(1, 2, 1, 4);
    EXPECT_EQ(0.5, c.m_dZoomXScale);
    EXPECT_EQ(0.25, c.m_dZoomYScale);
    c.RelativeScale(2.0, 4.0);
    EXPECT_EQ(1.0, c.m_dZoomXScale);
    EXPECT_EQ(1.0, c.m_dZoomYScale);
    c.RelativeScale(1, 4, 1, 2);
    EXPECT_EQ(0.25, c.m_dZoomXScale);
    EXPECT_EQ(0.5, c.m_dZoomYScale);
    EXPECT_EQ(4.0, 1.0 / c.m_dZoomXScale);
    EXPECT_EQ(2.0, c.GetZoomScale());  // the smaller magnification
}

TEST(CanvasZoomHistory, KeepsTheLastTenAndInsertsAfterTheCurrentEntry)
{
    CFOPZoomList list(nullptr);
    EXPECT_FALSE(list.IsPreviousPossible());
    EXPECT_FALSE(list.IsNextPossible());
    EXPECT_EQ(1.0, list.GetCurrentZoomRect().dXScale);  // empty: 100 %
    for (int i = 1; i <= 12; i++)
        list.InsertZoomRect(Entry(i));
    ASSERT_EQ(10, list.GetCount());
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(double(i + 3), list.GetAt(i)->dXScale) << i;
    EXPECT_EQ(9, list.GetCurrentIndex());
    EXPECT_EQ(12.0, list.GetNextZoomRect().dXScale);  // at the end: the last again
    EXPECT_EQ(9, list.GetCurrentIndex());
    EXPECT_EQ(nullptr, list.GetAt(10));

    CFOPZoomList abc(nullptr);
    abc.InsertZoomRect(Entry(1));  // A
    abc.InsertZoomRect(Entry(2));  // B
    abc.InsertZoomRect(Entry(3));  // C
    EXPECT_EQ(2, abc.GetCurrentIndex());
    EXPECT_EQ(2.0, abc.GetPreviousZoomRect().dXScale);
    EXPECT_EQ(1.0, abc.GetPreviousZoomRect().dXScale);
    EXPECT_EQ(1.0, abc.GetPreviousZoomRect().dXScale);  // stays at 0
    EXPECT_FALSE(abc.IsPreviousPossible());
    EXPECT_TRUE(abc.IsNextPossible());
    abc.InsertZoomRect(Entry(4));  // D
    ASSERT_EQ(4, abc.GetCount());
    const double want[] = {1, 4, 2, 3};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(want[i], abc.GetAt(i)->dXScale) << i;
    EXPECT_EQ(1, abc.GetCurrentIndex());
    EXPECT_EQ(CPoint(40, 0), abc.GetCurrentZoomRect().ptCenter);
}

TEST(CanvasZoomHistory, PreviousAndNextRestoreTheFactors)
{
    CanvasHost host(400, 300);
    host.model.SetPagePositionNew(CRect(0, 0, 4000, 3000));
    host.model.SetCanvasSize(CSize(4000, 3000));
    CFOPCanvasCore& c = host.c;
    c.SetZoomScale(100, 1, TRUE);
    c.SetZoomScale(200, 1, TRUE);
    c.SetZoomScale(50, 1, TRUE);
    EXPECT_NEAR(50.0, PercentX(c), 1e-9);
    c.ZoomPrev();
    EXPECT_NEAR(200.0, PercentX(c), 1e-9);
    c.ZoomPrev();
    EXPECT_NEAR(100.0, PercentX(c), 1e-9);
    c.ZoomNext();
    EXPECT_NEAR(200.0, PercentX(c), 1e-9);
    EXPECT_EQ(1u, c.GetCurrentZoomMode());
}

TEST(CanvasZoomCommands, UpdateHandlersCheckTruncatedPercentages)
{
    struct Case
    {
        double percent;
        void (CFOPCanvasCore::*update)(CCmdUI*);
        int check;
    };
    const Case cases[] = {
        {50.9, &CFOPCanvasCore::OnFOPUpdateFoViewZoom50, 1},   {49.9, &CFOPCanvasCore::OnFOPUpdateFoViewZoom50, 0},
        {75, &CFOPCanvasCore::OnFOPUpdateFoViewZoom75, 1},     {100, &CFOPCanvasCore::OnFOPUpdateFoViewZoom100, 1},
        {100, &CFOPCanvasCore::OnFOPUpdateFoViewZoom150, 0},   {150.5, &CFOPCanvasCore::OnFOPUpdateFoViewZoom150, 1},
        {200, &CFOPCanvasCore::OnFOPUpdateFoViewZoom200, 1},
    };
    for (const Case& k : cases) {
        RecordingCanvas c;
        c.SetZoomValue(k.percent, k.percent);
        RecordingCmdUI ui;
        (c.*k.update)(&ui);
        EXPECT_EQ(k.check, ui.nCheck) << k.percent;
    }

    struct Step
    {
        double percent;
        int add, sub;  // -1 left alone, 0 disabled
    };
    const Step steps[] = {{100, -1, -1}, {19990, 0, -1}, {17777, -1, -1}, {17778, 0, -1}, {0.57, -1, 0},
                          {0.58, -1, -1}};
    for (const Step& k : steps) {
        RecordingCanvas c;
        c.SetZoomValue(k.percent, k.percent);
        RecordingCmdUI add, sub;
        c.OnFOPUpdateFoViewScaleadd25(&add);
        c.OnFOPUpdateFoViewScalesub25(&sub);
        EXPECT_EQ(k.add, add.nEnable) << k.percent;
        EXPECT_EQ(k.sub, sub.nEnable) << k.percent;
    }

    RecordingCanvas c;
    RecordingCmdUI fit;
    c.OnFOPUpdateFoZoomFitselect(&fit);
    EXPECT_EQ(0, fit.nEnable);
}

TEST(CanvasZoomCommands, ZoomRectangleToolTogglesAndOtherCommandsLeaveIt)
{
    CanvasHost host(400, 300);
    CursorCanvas c;
    c.SetCanvasWnd(&host.wnd);
    c.SetCurrentModel(&host.model);
    c.SetContainerSize(400, 300);
    RecordingCmdUI ui;

    c.OnFOPFoZoomWithinRect();
    EXPECT_EQ(3, c.ActionState);
    ASSERT_EQ(1u, c.cursors.size());
    EXPECT_EQ(28372u, c.cursors[0]);
    c.OnFOPUpdateFoZoomWithinRect(&ui);
    EXPECT_EQ(1, ui.nCheck);

    c.OnFOPFoZoomWithinRect();
    EXPECT_EQ(0, c.ActionState);
    // The return to select mode shows the arrow, and leaving the tool again.
    ASSERT_EQ(2u, c.systemCursors.size());
    EXPECT_EQ(IDC_ARROW, c.systemCursors[0]);
    EXPECT_EQ(IDC_ARROW, c.systemCursors[1]);
    c.OnFOPUpdateFoZoomWithinRect(&ui);
    EXPECT_EQ(0, ui.nCheck);

    c.OnFOPFoZoomWithinRect();
    c.ConstrainDrawing = 1;
    c.OnFOPFoViewZoom150();
    EXPECT_EQ(0, c.ActionState);
    EXPECT_EQ(0, c.ConstrainDrawing);
    EXPECT_EQ(4u, c.systemCursors.size());
    EXPECT_NEAR(150.0, PercentX(c), 1e-9);
    const int nHistory = c.GetZoomList()->GetCount();
    c.OnFOPFoViewZoom75();
    EXPECT_NEAR(75.0, PercentX(c), 1e-9);
    EXPECT_EQ(nHistory + 1, c.GetZoomList()->GetCount());
    c.OnFOPFoViewZoom50();
    c.OnFOPFoViewZoom200();
    EXPECT_NEAR(200.0, PercentX(c), 1e-9);
    c.OnFOPFoViewZoom100();
    EXPECT_NEAR(100.0, PercentX(c), 1e-9);
    c.OnFOPFoViewScaleadd25();
    EXPECT_NEAR(112.5, PercentX(c), 1e-9);
    c.OnFOPFoViewScalesub25();
    EXPECT_NEAR(112.5 - 112.5 / 8, PercentX(c), 1e-9);
    c.SetCanvasWnd(nullptr);
}

TEST(CanvasZoomCommands, PortsSwitchToTheOppositeOfWhatTheModelShows)
{
    CFODataModel model;
    RecordingCanvas c;
    c.SetCurrentModel(&model);
    RecordingCmdUI ui;
    const BOOL bBefore = model.IsPortShow();
    c.OnFOPPots();
    EXPECT_EQ(!bBefore, model.IsPortShow());
    c.OnFOPUpdateFoPots(&ui);
    EXPECT_EQ(model.IsPortShow() ? 1 : 0, ui.nCheck);
    c.OnFOPPots();
    EXPECT_EQ(bBefore, model.IsPortShow());
}

TEST(CanvasZoomFits, PageFitsAreRelativeToTheCurrentZoomAndTellTheViews)
{
    ViewMessageCatcher catcher;
    CanvasHost host(399, 299);  // GetTrueClientRectangle: 400 x 300
    host.model.SetPagePositionNew(CRect(0, 0, 800, 1200));
    host.model.SetCanvasSize(CSize(800, 1200));
    CFOPCanvasCore& c = host.c;
    struct Case
    {
        void (CFOPCanvasCore::*fit)();
        double percentX, percentY;
    };
    // 400 / 800 = 50 %, 300 / 1200 = 25 %.
    const Case cases[] = {{&CFOPCanvasCore::OnFOPFoZoomfitpage, 25, 25},
                          {&CFOPCanvasCore::OnFOPFoZoomfitwidth, 50, 50},
                          {&CFOPCanvasCore::OnFOPFoZoomfitheight, 25, 25}};
    for (const Case& k : cases) {
        c.SetZoomValue(200, 200);  // the fit is the same from any zoom
        catcher.Clear();
        const int nHistory = c.GetZoomList()->GetCount();
        (c.*k.fit)();
        EXPECT_NEAR(k.percentX, PercentX(c), 1e-6);
        EXPECT_NEAR(k.percentY, PercentY(c), 1e-6);
        EXPECT_EQ(std::min(10, nHistory + 1), c.GetZoomList()->GetCount());
        ASSERT_EQ(1, catcher.Count(FOPGetViewUpdateMessage()));
        EXPECT_EQ(WPARAM(&c), catcher.Log()[0].wp);
        EXPECT_EQ(100, catcher.Log()[0].lp);
        EXPECT_EQ(0, c.MappingChanged);
        EXPECT_FALSE(c.IsLockUpdate());
    }
    c.OnFOPFoZoomfitpage();
    EXPECT_EQ(2u, c.GetCurrentZoomMode());
    // Fitting again changes nothing but still records the zoom.
    catcher.Clear();
    c.SetLogOrigin(7, 9);
    const int nHistory = c.GetZoomList()->GetCount();
    c.ZoomToFitPage();
    EXPECT_EQ(CPoint(7, 9), c.GetLogOrigin());
    EXPECT_EQ(0, catcher.Count(FOPGetViewUpdateMessage()));
    EXPECT_EQ(std::min(10, nHistory + 1), c.GetZoomList()->GetCount());
    c.OnFOPFoZoomfitwidth();
    EXPECT_EQ(1u, c.GetCurrentZoomMode());

    // Locked updates: the fit is made, nothing is told.
    c.SetZoomValue(100, 100);
    catcher.Clear();
    c.LockUpdate(TRUE);
    c.ZoomToFitPageWidth();
    EXPECT_NEAR(50.0, PercentX(c), 1e-6);
    EXPECT_EQ(0, catcher.Count(FOPGetViewUpdateMessage()));
    EXPECT_TRUE(c.IsLockUpdate());
    c.LockUpdate(FALSE);
}

TEST(CanvasZoomFits, AnEmptyCanvasClampsTheRatio)
{
    CanvasHost host(399, 299);
    host.model.SetCanvasSize(CSize(0, 0));
    host.c.ZoomToFitPage();
    EXPECT_NEAR(20000.0, PercentX(host.c), 1e-6);
}

TEST(CanvasZoomFits, SelectionFitZoomsToTheSnapRectangles)
{
    CanvasHost host(399, 299);
    host.model.SetPagePositionNew(CRect(0, 0, 2000, 2000));
    host.model.SetCanvasSize(CSize(2000, 2000));
    CFORectShape* p = AddCanvasRect(host.model, 100, 100, 295, 245);
    host.c.SetCurrentZoomMode(2);
    host.c.ZoomToFitSelect();
    EXPECT_EQ(1u, host.c.GetCurrentZoomMode());
    EXPECT_EQ(1.0, host.c.m_dZoomXScale);  // nothing selected
    host.c.AddToSelection(p);
    host.c.OnFOPFoZoomFitselect();
    // 205 x 155 with the border of 5 in a view of 400 x 300.
    EXPECT_GT(PercentX(host.c), 150.0);
    RecordingCmdUI ui;
    host.c.OnFOPUpdateFoZoomFitselect(&ui);
    EXPECT_EQ(1, ui.nEnable);
}
