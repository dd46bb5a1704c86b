// The drawing view: creation and its shell, the wheel and key shortcuts,
// scrolling through its own bars, the model notifications, hidden scroll
// bars, fit-page resizing, the context menu and the mouse leaving while
// shapes move.
#include "CanvasTestSupport.h"
#include "CanvasMenuSupport.h"
#include "canvas/CFODrawView.h"
#include "canvas/CFOPCanvasShell.h"
#include "framework/CWinApp.h"
#include "model/CFOFormProperties.h"
#include "shapes/back/CFOBackShape.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A drawing view that logs its scroll messages, view updates, zoom fits,
// moving steps and the menus it would show.
class LogDrawView : public CFODrawView
{
public:
    struct Scroll
    {
        UINT msg;
        UINT code;
    };
    std::vector<Scroll> scrolls;
    std::vector<long> updates;
    std::vector<CPoint> moves;
    std::vector<CPoint> menus;
    int nFitPage = 0;
    int nCoreMsgs = 0;
    UINT nHelpId = 0;
    UINT OnGetContextHelpID(BOOL) override { return nHelpId; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VSCROLL || message == WM_HSCROLL)
            scrolls.push_back({message, LOWORD(wParam)});
        if (message == FOPGetCoreMessage())
            ++nCoreMsgs;
        return CFODrawView::WindowProc(message, wParam, lParam);
    }
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        updates.push_back(long(lHint));
        CFODrawView::OnUpdate(pSender, lHint, pHint);
    }
    void ZoomToFitPage() override
    {
        ++nFitPage;
        CFODrawView::ZoomToFitPage();
    }
    void DoShapeMoving(UINT, CPoint point) override { moves.push_back(point); }
    UINT TrackCanvasMenu(CMenu*, UINT, const CPoint& ptScreen, CWnd*) override
    {
        menus.push_back(ptScreen);
        return 0;
    }
    int Count(UINT msg, UINT code) const
    {
        int n = 0;
        for (const Scroll& s : scrolls)
            n += s.msg == msg && s.code == code;
        return n;
    }
};

// Counts what reaches the main window.
class MainLogWnd : public CWnd
{
public:
    int nShapeChanged = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == FOPGetShapeChangedMessage())
            ++nShapeChanged;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ViewApp : public CWinApp
{
public:
    ViewApp() : CWinApp("DrawViewTests") {}
    std::vector<DWORD_PTR> help;
    void WinHelp(DWORD_PTR dwData, UINT) override { help.push_back(dwData); }
};

class DrawViews : public ::testing::Test
{
protected:
    ViewApp app;
    PagedModel model;
    MainLogWnd main;
    CWnd parent;
    LogDrawView* view = nullptr;

    void SetUp() override
    {
        model.SetPrintPage(2000, 1500);
        model.SetDesignMode(TRUE);
        ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), "main", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr));
        app.m_pMainWnd = &main;
        // Shown without activation: an active window takes long to go.
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP, 100, 100, 420, 320, nullptr, nullptr));
        parent.ShowWindow(SW_SHOWNOACTIVATE);
        view = new LogDrawView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 1));
        view->SetCurrentModel(&model);
        view->OnInitialUpdate();
        view->scrolls.clear();
        view->updates.clear();
    }
    void TearDown() override
    {
        // The view deletes itself with its window.
        parent.DestroyWindow();
        app.m_pMainWnd = nullptr;
        main.DestroyWindow();
        SetKeys({});
    }
    static void SetKeys(std::initializer_list<int> keys)
    {
        BYTE state[256] = {};
        for (int k : keys)
            state[k] = 0x80;
        ::SetKeyboardState(state);
    }
    // The command the view posted to itself, or 0.
    UINT PostedCommand()
    {
        MSG msg;
        UINT nCmd = 0;
        while (::PeekMessageA(&msg, view->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE))
            nCmd = LOWORD(msg.wParam);
        return nCmd;
    }
};

} // namespace

TEST(DrawViewLife, ConstructionCentresAndHasNoShellUntilTheInitialUpdate)
{
    CObject* pObj = RUNTIME_CLASS(CFODrawView)->CreateObject();
    ASSERT_NE(nullptr, pObj);
    CFODrawView* pView = dynamic_cast<CFODrawView*>(pObj);
    ASSERT_NE(nullptr, pView);
    EXPECT_TRUE(pView->IsCenterMode());
    EXPECT_EQ(nullptr, pView->GetCanvasShell());
    EXPECT_FALSE(pView->IsHideScrollBars());
    EXPECT_EQ(static_cast<CWnd*>(pView), pView->CanvasWnd());
    EXPECT_EQ(nullptr, pView->GetCurrentModel());
    delete pView;
}

TEST_F(DrawViews, TheInitialUpdateInstallsTheShellOnTheViewOnlyOnce)
{
    CFOPCanvasShell* pShell = view->GetCanvasShell();
    ASSERT_NE(nullptr, pShell);
    EXPECT_TRUE(pShell->IsInstalled());
    EXPECT_EQ(view->GetSafeHwnd(), pShell->GetSafeHwnd());
    EXPECT_EQ(static_cast<CFOPCanvasCore*>(view), pShell->GetCore());
    EXPECT_EQ(&model, pShell->GetCurrentModel());
    // The handle still finds the view.
    EXPECT_EQ(static_cast<CWnd*>(view), CWnd::FromHandlePermanent(view->GetSafeHwnd()));
    view->OnInitialUpdate();
    EXPECT_EQ(pShell, view->GetCanvasShell());
}

TEST_F(DrawViews, WheelScrollsLinesPagesOrZooms)
{
    view->SetScrollSizes(MM_TEXT, CSize(3000, 3000), CSize(100, 100), CSize(10, 10));
    const UINT nLines = CFODrawView::GetMouseScrollLines(TRUE);
    ASSERT_GT(nLines, 0u);
    CPoint ptScreen(150, 150);
    struct Case
    {
        UINT nFlags;
        short zDelta;
        UINT msg;
        UINT code;
        UINT times;
    } cases[] = {
        {0, -120, WM_VSCROLL, SB_LINEDOWN, nLines},
        {0, 120, WM_VSCROLL, SB_LINEUP, nLines},
        {MK_SHIFT, -120, WM_HSCROLL, SB_LINEDOWN, nLines},
        {MK_SHIFT, 240, WM_HSCROLL, SB_LINEUP, 2 * nLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nFlags << " " << c.zDelta);
        view->scrolls.clear();
        EXPECT_TRUE(view->OnMouseWheel(c.nFlags, c.zDelta, ptScreen));
        ASSERT_EQ(size_t(c.times + 1), view->scrolls.size());
        EXPECT_EQ(int(c.times), view->Count(c.msg, c.code));
        EXPECT_EQ(c.msg, view->scrolls.back().msg);
        EXPECT_EQ(UINT(SB_ENDSCROLL), view->scrolls.back().code);
    }

    // Ctrl zooms about the point; Ctrl+Shift goes to the scroll view.
    view->scrolls.clear();
    auto percent = [&]() {
        double x = 0, y = 0;
        view->GetZoomValue(x, y);
        return x;
    };
    const double dZoom = percent();
    EXPECT_TRUE(view->OnMouseWheel(MK_CONTROL, 120, ptScreen));
    EXPECT_GT(percent(), dZoom);
    const double dZoomed = percent();
    EXPECT_TRUE(view->OnMouseWheel(MK_CONTROL, -120, ptScreen));
    EXPECT_LT(percent(), dZoomed);
    const double dBack = percent();
    view->OnMouseWheel(MK_CONTROL | MK_SHIFT, 120, ptScreen);
    EXPECT_EQ(dBack, percent());
    EXPECT_TRUE(view->scrolls.empty());
    EXPECT_FALSE(view->OnMouseWheel(0, 0, ptScreen));
}

TEST_F(DrawViews, APageScrollWheelSettingScrollsOnePagePerNotch)
{
    UINT nOld = 3;
    ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &nOld, 0);
    if (!::SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, WHEEL_PAGESCROLL, nullptr, 0))
        GTEST_SKIP() << "the wheel setting cannot be changed here";
    view->SendMessage(WM_SETTINGCHANGE, SPI_SETWHEELSCROLLLINES, 0);
    view->SetScrollSizes(MM_TEXT, CSize(3000, 3000), CSize(100, 100), CSize(10, 10));
    const UINT nLines = CFODrawView::GetMouseScrollLines();
    view->scrolls.clear();
    view->OnMouseWheel(0, -120, CPoint(150, 150));
    ::SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, nOld, nullptr, 0);
    view->SendMessage(WM_SETTINGCHANGE, SPI_SETWHEELSCROLLLINES, 0);
    if (nLines != WHEEL_PAGESCROLL)
        GTEST_SKIP() << "the system keeps its wheel setting";
    ASSERT_EQ(2u, view->scrolls.size());
    EXPECT_EQ(UINT(SB_PAGEDOWN), view->scrolls[0].code);
    EXPECT_EQ(UINT(SB_ENDSCROLL), view->scrolls[1].code);
}

TEST_F(DrawViews, ShortcutsPostTheirCommandsAndLetOtherKeysPass)
{
    struct Case
    {
        std::initializer_list<int> keys;
        UINT message;
        WPARAM wParam;
        BOOL bTaken;
        UINT nCmd;
    } cases[] = {
        {{VK_MENU}, WM_SYSKEYDOWN, VK_BACK, TRUE, 57643},
        {{VK_MENU, VK_SHIFT}, WM_SYSKEYDOWN, VK_BACK, TRUE, 57644},
        {{VK_CONTROL}, WM_KEYDOWN, 'F', TRUE, 41347},
        {{VK_CONTROL}, WM_KEYDOWN, 'H', TRUE, 41348},
        {{VK_CONTROL}, WM_KEYDOWN, 'A', TRUE, 57642},
        {{VK_CONTROL}, WM_KEYDOWN, 'D', TRUE, 41034},
        {{VK_CONTROL}, WM_KEYDOWN, 'Z', TRUE, 57643},
        {{VK_CONTROL}, WM_KEYDOWN, 'Y', TRUE, 57644},
        {{}, WM_KEYDOWN, 'F', FALSE, 0},
        {{VK_CONTROL}, WM_KEYDOWN, 'Q', FALSE, 0},
        {{VK_CONTROL}, WM_KEYUP, 'F', FALSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.message << " " << char(c.wParam));
        SetKeys(c.keys);
        MSG msg = {view->GetSafeHwnd(), c.message, c.wParam, 0, 0, {0, 0}};
        EXPECT_EQ(c.bTaken, view->PreTranslateMessage(&msg));
        EXPECT_EQ(c.nCmd, PostedCommand());
    }

    // Ctrl+Shift+F11 sends the core message to the view, whatever the message.
    SetKeys({VK_CONTROL, VK_SHIFT});
    MSG msg = {view->GetSafeHwnd(), WM_KEYUP, VK_F11, 0, 0, {0, 0}};
    EXPECT_TRUE(view->PreTranslateMessage(&msg));
    EXPECT_EQ(1, view->nCoreMsgs);
    EXPECT_EQ(0u, PostedCommand());
}

TEST_F(DrawViews, AScrollMessageMovesTheCanvasToTheBarPosition)
{
    view->SetScrollSizes(MM_TEXT, CSize(3000, 3000), CSize(100, 100), CSize(10, 10));
    view->SetScrollPos(SB_HORZ, 0);
    view->SetScrollPos(SB_VERT, 0);
    // The bars' device positions, in logical units, become the origin.
    auto origin = [&](int x, int y) {
        SIZE sz = {x, y};
        view->FODPtoLP(&sz);
        return CPoint(sz.cx, sz.cy);
    };
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(10, view->GetScrollPos(SB_VERT));
    EXPECT_EQ(origin(0, 10), view->GetLogOrigin());
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(origin(0, 20), view->GetLogOrigin());
    // The end of the scroll moves nothing.
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    EXPECT_EQ(origin(0, 20), view->GetLogOrigin());
    view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    EXPECT_EQ(100, view->GetScrollPos(SB_HORZ));
    EXPECT_EQ(origin(100, 20), view->GetLogOrigin());
    EXPECT_FALSE(view->ThumbTracking);
    // And back: the bars follow the origin.
    view->SetScrollPos(SB_HORZ, 0);
    view->UpdateScrollBarPos();
    EXPECT_EQ(100, view->GetScrollPos(SB_HORZ));
    EXPECT_EQ(20, view->GetScrollPos(SB_VERT));
}

TEST_F(DrawViews, ScrollSizesCoverThePageAndAtLeastTheClient)
{
    view->UpdateScrollBarSize();
    CSize szPage = view->GetVirtualSize();
    view->FOLPtoDP(&szPage);
    const CSize szExpected = szPage + view->GetCanvasOriginOffset() + CSize(2, 2);
    CSize szClient, szBars;
    const CSize szTotal = view->GetDevSize();
    EXPECT_GE(szTotal.cx, szExpected.cx < 300 ? 300 : szExpected.cx);
    EXPECT_EQ(szExpected.cy > 200 ? szExpected.cy : szTotal.cy, szTotal.cy);
    EXPECT_EQ(CSize(10, 10), view->m_lineDev);

    // Without a model nothing changes.
    view->SetOnlyModel(nullptr);
    view->SetScrollSizes(MM_TEXT, CSize(5, 5));
    view->UpdateScrollBarSize();
    EXPECT_EQ(CSize(5, 5), view->GetDevSize());
    view->SetOnlyModel(&model);
}

TEST_F(DrawViews, HiddenScrollBarsStayOffOnEveryResize)
{
    view->UpdateScrollBarSize();
    view->HideAllScrollBars();
    for (int cx : {250, 310, 180}) {
        SCOPED_TRACE(cx);
        view->MoveWindow(0, 0, cx, 150);
        view->UpdateScrollBarSize();
        EXPECT_EQ(CSize(0, 0), view->GetDevSize());
        EXPECT_EQ(0u, view->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    }
    EXPECT_TRUE(view->IsHideScrollBars());
}

TEST_F(DrawViews, FitPageZoomRefitsOnEveryResize)
{
    view->SetCurrentZoomMode(2);
    for (int cx : {260, 280}) {
        view->nFitPage = 0;
        view->MoveWindow(0, 0, cx, 180);
        EXPECT_GE(view->nFitPage, 1) << cx;
    }
    view->SetCurrentZoomMode(1);
    view->nFitPage = 0;
    view->PaintBufferStale = FALSE;
    view->MoveWindow(0, 0, 290, 195);
    EXPECT_EQ(0, view->nFitPage);
    EXPECT_TRUE(view->PaintBufferStale);
}

TEST_F(DrawViews, ModelNotificationsReachTheViewAndTheMainWindow)
{
    main.nShapeChanged = 0;
    view->UpdateObserver(nullptr, FOP_HINT_REDRAW_ALL, nullptr);
    ASSERT_EQ(1u, view->updates.size());
    EXPECT_EQ(FOP_HINT_REDRAW_ALL, view->updates[0]);
    EXPECT_EQ(2, main.nShapeChanged);

    // Locked: the main window hears nothing.
    const BOOL bOld = view->LockUpdate(TRUE);
    view->UpdateObserver(nullptr, 0, nullptr);
    EXPECT_EQ(2, main.nShapeChanged);
    EXPECT_EQ(2u, view->updates.size());
    view->LockUpdate(bOld);

    // The content replaced: the lock comes back as it was.
    for (BOOL bLock : {FALSE, TRUE}) {
        view->LockUpdate(bLock);
        view->UpdateObserver(nullptr, FOP_HINT_RESET_VIEW, nullptr);
        EXPECT_EQ(bLock, view->IsLockUpdate());
    }
    view->LockUpdate(FALSE);
}

TEST_F(DrawViews, TheModelGoingAwayDetachesTheViewWithoutAnUpdate)
{
    view->UpdateObserver(nullptr, FOP_HINT_MODEL_CLOSING, nullptr);
    EXPECT_EQ(nullptr, view->GetCurrentModel());
    EXPECT_TRUE(view->updates.empty());
    // Detached: the model's notices no longer reach the view.
    model.NotifyObserver(FOP_HINT_REDRAW_ALL, nullptr);
    EXPECT_TRUE(view->updates.empty());
}

TEST_F(DrawViews, AKeyboardContextMenuOpensAtClientPointOne)
{
    view->OnContextMenu(view, CPoint(-1, -1));
    ASSERT_EQ(1u, view->menus.size());
    CPoint pt(1, 1);
    view->ClientToScreen(&pt);
    EXPECT_EQ(pt, view->menus[0]);

    // Run mode shows nothing.
    model.SetDesignMode(FALSE);
    view->OnContextMenu(view, CPoint(-1, -1));
    EXPECT_EQ(1u, view->menus.size());
}

TEST_F(DrawViews, TheMouseLeavingMovedShapesPushesThemTowardsItsSide)
{
    CFORectShape* pShape = AddCanvasRect(model, 100, 100, 140, 120);
    view->AddToSelection(pShape);
    CFOCanvasShapeList list;
    list.AddTail(pShape);
    view->m_ShapeActorManager.SetShapes(&list, 1);
    const CRect rc = view->m_ShapeActorManager.GetMaxRect();
    ASSERT_FALSE(rc.IsRectEmpty());
    view->LastMousePoint = CPoint(50, 60);
    CRect rcView;
    view->GetWindowRect(&rcView);
    struct Case
    {
        CPoint ptScreen;
        CPoint ptStep;
    } cases[] = {
        {CPoint(rcView.left - 20, rcView.top + 50), CPoint(50 - 2 * rc.Width(), 60)},
        {CPoint(rcView.left + 50, rcView.top - 20), CPoint(50, 60 - 2 * rc.Height())},
        {CPoint(rcView.right + 20, rcView.top + 50), CPoint(50 + 2 * rc.Width(), 60)},
        {CPoint(rcView.left + 50, rcView.bottom + 20), CPoint(50, 60 + 2 * rc.Height())},
    };
    for (const Case& c : cases) {
        ::SetCursorPos(c.ptScreen.x, c.ptScreen.y);
        view->moves.clear();
        view->ActionState = 115;
        view->ShapeTrackingInWnd = TRUE;
        view->SendMessage(WM_MOUSELEAVE, 0, 0);
        ASSERT_EQ(1u, view->moves.size());
        EXPECT_EQ(c.ptStep, view->moves[0]);
        EXPECT_FALSE(view->ShapeTrackingInWnd);
        EXPECT_TRUE(view->MovingUnderAutoScroll);
    }
    // Not moving: nothing is pushed.
    view->moves.clear();
    view->ActionState = 0;
    view->SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(view->moves.empty());
    view->m_ShapeActorManager.RemoveAll();
}

TEST_F(DrawViews, ViewModesEnterAndLeaveBackgroundEditing)
{
    CFORectShape* pShape = AddCanvasRect(model, 10, 10, 40, 40);
    view->AddToSelection(pShape);
    view->ActionState = 7;
    view->OnFoViewEditback();
    ASSERT_NE(nullptr, model.GetBackDrawComp());
    EXPECT_TRUE(model.GetBackDrawComp()->IsEditing());
    EXPECT_EQ(0, view->GetSelectShapes()->GetCount());
    EXPECT_EQ(0, view->ActionState);
    EXPECT_EQ(0, view->CurrentDrawType);
    view->OnFoViewNormal();
    EXPECT_FALSE(model.GetBackDrawComp()->IsEditing());
}

TEST_F(DrawViews, FreeFormSizeAddsThirtyToTheScrollSizes)
{
    view->UpdateScrollBarSize();
    const CSize szFixed = view->GetDevSize();
    model.SetFormMode(TRUE);
    model.SetFormFreeSize(TRUE);
    view->UpdateScrollBarSize();
    const CSize szFree = view->GetDevSize();
    // A total raised to the client size does not grow.
    CRect rc;
    view->GetClientRect(&rc);
    if (szFixed.cx > rc.Width() + 2) {
        EXPECT_EQ(szFixed.cx + 30, szFree.cx);
    }
    if (szFixed.cy > rc.Height() + 2) {
        EXPECT_EQ(szFixed.cy + 30, szFree.cy);
    }
    EXPECT_GE(szFree.cx, szFixed.cx);
    model.SetFormFreeSize(FALSE);
    model.SetFormMode(FALSE);
}

TEST_F(DrawViews, ArrowKeysTheCanvasLeavesScrollOneLine)
{
    view->SetScrollSizes(MM_TEXT, CSize(3000, 3000), CSize(100, 100), CSize(10, 10));
    struct Case
    {
        UINT nChar;
        UINT msg;
        UINT code;
    } cases[] = {
        {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
        {VK_UP, WM_VSCROLL, SB_LINEUP},
        {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT},
        {VK_LEFT, WM_HSCROLL, SB_LINELEFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nChar);
        view->scrolls.clear();
        view->SendMessage(WM_KEYDOWN, c.nChar, 1);
        ASSERT_EQ(2u, view->scrolls.size());
        EXPECT_EQ(c.msg, view->scrolls[0].msg);
        EXPECT_EQ(c.code, view->scrolls[0].code);
        EXPECT_EQ(UINT(SB_ENDSCROLL), view->scrolls[1].code);
    }
    // Tab is swallowed.
    view->scrolls.clear();
    view->SendMessage(WM_KEYDOWN, VK_TAB, 1);
    EXPECT_TRUE(view->scrolls.empty());
}

TEST_F(DrawViews, ScrollWindowStaysWithinTheBarRanges)
{
    // The canvas's own sizes, painted once so that no later paint resizes.
    view->UpdateScrollBarSize();
    view->UpdateWindow();
    view->SetScrollPos(SB_HORZ, 0);
    const int nVert = view->GetScrollPos(SB_VERT);
    SCROLLINFO si = {};
    view->GetScrollInfo(SB_HORZ, &si, SIF_ALL);
    const int nTop = si.nMax - int(si.nPage);
    ASSERT_GT(nTop, 100);
    struct Case
    {
        int dx;
        int nPos;
    } cases[] = {{-50, 50}, {0, 50}, {-5000, nTop}, {30, nTop - 30}, {5000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        view->ScrollWindow(c.dx, 0);
        EXPECT_EQ(c.nPos, view->GetScrollPos(SB_HORZ));
        EXPECT_EQ(nVert, view->GetScrollPos(SB_VERT));
    }
}

TEST_F(DrawViews, NewItemsGoInTheMiddleOfTheClientArea)
{
    CRect rcClient;
    view->GetTrueClientRectangle(rcClient);
    CPoint ptCentre = rcClient.CenterPoint();
    view->FODPtoLP(&ptCentre, 1);
    const CRect rc = view->GetInitialPosition();
    EXPECT_EQ(CSize(280, 280), rc.Size());
    EXPECT_EQ(ptCentre, rc.CenterPoint());
}

TEST_F(DrawViews, HelpGoesToTheApplicationOnlyForAWindowWithAnId)
{
    HELPINFO hi = {};
    hi.cbSize = sizeof(hi);
    hi.iContextType = HELPINFO_MENUITEM;
    view->nHelpId = 77;
    EXPECT_FALSE(view->OnHelpInfo(&hi));
    hi.iContextType = HELPINFO_WINDOW;
    EXPECT_TRUE(view->OnHelpInfo(&hi));
    ASSERT_EQ(1u, app.help.size());
    EXPECT_EQ(77u, app.help[0]);
    EXPECT_EQ(77, view->SendMessage(0x0366, 0, 0));
    view->nHelpId = 0;
    EXPECT_FALSE(view->OnHelpInfo(&hi));
    EXPECT_EQ(1u, app.help.size());
}

TEST_F(DrawViews, CursorsBecomeTheCanvasCursor)
{
    view->FOSetSystemCursor(IDC_CROSS);
    EXPECT_EQ(::LoadCursorA(nullptr, IDC_CROSS), view->CurrentCursor);
    const HCURSOR hBefore = view->CurrentCursor;
    // An id that does not load leaves the cursor.
    view->FOSetCursor(1);
    EXPECT_EQ(hBefore, view->CurrentCursor);
    view->FOSetCursor(28251);
    if (HCURSOR h = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(28251))) {
        EXPECT_EQ(h, view->CurrentCursor);
    }
}

TEST_F(DrawViews, TheCoreMessageAnswersOneAndShowsTheNoSnapCursorWithoutAnEdit)
{
    view->EditSpotShape = nullptr;
    EXPECT_EQ(1, view->SendMessage(FOPGetCoreMessage(), 0, 0));
    if (HCURSOR h = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(28251))) {
        EXPECT_EQ(h, view->CurrentCursor);
    }
}
