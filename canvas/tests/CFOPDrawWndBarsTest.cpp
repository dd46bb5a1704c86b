// The drawing window's own scroll bars and what it shares with the extended
// view: the bars' ids, ranges and notifications, the wheel, the canvas
// shell, the plain forwards, the core message, the context menu, help and
// the table tool.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "CanvasTestSupport.h"
#include "canvas/CFOExtView.h"
#include "canvas/CFOPCanvasShell.h"
#include "canvas/CFOPDrawWnd.h"
#include "framework/CMenu.h"
#include "framework/CScrollBar.h"
#include "framework/CWinApp.h"
#include "model/CFOFormProperties.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/ports/CFOPortShape.h"
#include "shapes/table/FOTableKinds.h"
#include "ui/dialogs/CFOTableSetDlg.h"

namespace {

// Counts what its map takes; every message still reaches the window.
class WatchShell : public CFOPCanvasShell
{
public:
    int nButton = 0, nSize = 0, nCommand = 0;
    afx_msg void OnLButtonDown(UINT, CPoint) { ++nButton; }
    afx_msg void OnSize(UINT, int, int) { ++nSize; }
    afx_msg void OnShellCommand() { ++nCommand; }
    DECLARE_MESSAGE_MAP()
};

const UINT kShellCommand = 40998;

BEGIN_MESSAGE_MAP(WatchShell, CFOPCanvasShell)
ON_WM_LBUTTONDOWN()
ON_WM_SIZE()
ON_COMMAND(kShellCommand, &WatchShell::OnShellCommand)
END_MESSAGE_MAP()

class BarsWnd : public CFOPDrawWnd
{
public:
    using CFOPCanvasCore::HoldPort;
    using CFOPCanvasCore::HoldShape;
    using CFOPCanvasCore::m_listSelectShapes;
    int nMenus = 0;
    std::function<INT_PTR(CFOTableSetDlg*)> answerTable;
    CFOPCanvasShell* CreateCanvasShell() override { return new WatchShell; }
    WatchShell* Shell() const { return dynamic_cast<WatchShell*>(GetCanvasShell()); }
    UINT TrackCanvasMenu(CMenu*, UINT, const CPoint&, CWnd*) override
    {
        ++nMenus;
        return 0;
    }
    INT_PTR DoModalTableSetDialog(CFOTableSetDlg* pDlg) override
    {
        return answerTable ? answerTable(pDlg) : IDCANCEL;
    }
};

// A drawing window in a shown pop-up over a 2000 x 1500 page.
class DrawWndBars : public ::testing::Test
{
protected:
    PagedModel model;
    CWnd parent;
    BarsWnd wnd;

    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP, 0, 0, 340, 260, nullptr, nullptr));
        parent.ShowWindow(SW_SHOWNOACTIVATE);
        model.SetPagePositionNew(CRect(0, 0, 2000, 1500));
        wnd.SetCurrentModel(&model);
        ASSERT_TRUE(wnd.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 7));
        model.SetDesignMode(TRUE);
    }
    void TearDown() override
    {
        wnd.SetCurrentModel(nullptr);
        if (wnd.GetSafeHwnd())
            wnd.DestroyWindow();
        parent.DestroyWindow();
    }
    CSize Offset()
    {
        CSize off = wnd.GetCanvasOriginOffset();
        wnd.FODPtoLP(&off);
        return off;
    }
    static SCROLLINFO Info(CScrollBar* pBar)
    {
        SCROLLINFO si = {};
        pBar->GetScrollInfo(&si, SIF_ALL);
        return si;
    }
};

} // namespace

TEST_F(DrawWndBars, TheFirstInitialUpdateMakesSizeBoxAndBarsWithFreshIds)
{
    ASSERT_NE(nullptr, wnd.GetHScrollBar());
    ASSERT_NE(nullptr, wnd.GetVScrollBar());
    ASSERT_NE(nullptr, wnd.m_pSizeBox);
    const int nBox = ::GetDlgCtrlID(wnd.m_pSizeBox->GetSafeHwnd());
    EXPECT_GE(nBox, 2561);
    EXPECT_EQ(nBox + 1, ::GetDlgCtrlID(wnd.GetHScrollBar()->GetSafeHwnd()));
    EXPECT_EQ(nBox + 2, ::GetDlgCtrlID(wnd.GetVScrollBar()->GetSafeHwnd()));
    // Once only.
    CScrollBar* pH = wnd.GetHScrollBar();
    wnd.OnInitialUpdate();
    EXPECT_EQ(pH, wnd.GetHScrollBar());
    EXPECT_NE(nullptr, wnd.Shell());
}

TEST_F(DrawWndBars, RangesCoverThePagePlusTenDevicePixels)
{
    const CSize off = Offset();
    const SCROLLINFO h = Info(wnd.GetHScrollBar()), v = Info(wnd.GetVScrollBar());
    EXPECT_EQ(0, h.nMin);
    EXPECT_EQ(2000 + off.cx, h.nMax);
    EXPECT_EQ(1500 + off.cy, v.nMax);
    EXPECT_EQ(UINT(wnd.GetLogSize().cx), h.nPage);
    EXPECT_TRUE(wnd.GetSBVisible(TRUE));
    EXPECT_TRUE(wnd.GetSBVisible(FALSE));
    // The canvas leaves room for both bars.
    CRect rcClient, rcTrue;
    wnd.GetClientRect(&rcClient);
    wnd.GetTrueClientRectangle(rcTrue);
    EXPECT_EQ(rcClient.right - wnd.m_nVScrollWidth, rcTrue.right);
    EXPECT_EQ(rcClient.bottom - wnd.m_nHScrollHeight, rcTrue.bottom);
}

TEST_F(DrawWndBars, NotificationsOfItsOwnBarsMoveTheView)
{
    const HWND hH = wnd.GetHScrollBar()->GetSafeHwnd(), hV = wnd.GetVScrollBar()->GetSafeHwnd();
    const CPoint o = wnd.GetLogOrigin();
    struct Case
    {
        UINT nMsg;
        int nCode;
        HWND hBar;
        CPoint ptMove;
    } const cases[] = {
        {WM_HSCROLL, SB_LINEDOWN, hH, CPoint(10, 0)},
        {WM_VSCROLL, SB_LINEDOWN, hV, CPoint(10, 10)},
        {WM_VSCROLL, SB_LINEUP, hV, CPoint(10, 0)},
        {WM_HSCROLL, SB_THUMBTRACK, hH, CPoint(10, 0)},  // to where it is: nothing moves
        {WM_HSCROLL, SB_THUMBPOSITION, hH, CPoint(10, 0)},
        // A bar that is not its own is passed on.
        {WM_HSCROLL, SB_LINEDOWN, nullptr, CPoint(10, 0)},
        {WM_VSCROLL, SB_LINEDOWN, hH, CPoint(10, 0)},
    };
    for (const Case& k : cases) {
        wnd.SendMessage(k.nMsg, MAKEWPARAM(k.nCode, 0), LPARAM(k.hBar));
        EXPECT_EQ(o + k.ptMove, wnd.GetLogOrigin()) << k.nMsg << " " << k.nCode;
    }
    EXPECT_FALSE(wnd.OnHScroll(SB_LINEDOWN, 0, hV));
    EXPECT_TRUE(wnd.OnHScroll(SB_THUMBTRACK, 0, hH));
    EXPECT_TRUE(wnd.ThumbTracking);
    EXPECT_TRUE(wnd.OnHScroll(SB_THUMBPOSITION, 0, hH));
    EXPECT_FALSE(wnd.ThumbTracking);
    // The thumbs follow the view.
    EXPECT_EQ(wnd.GetLogOrigin().x, wnd.GetHScrollBar()->GetScrollPos());
}

TEST_F(DrawWndBars, TheWheelScrollsByLineStepsAndWithCtrlAlwaysZooms)
{
    CPoint pt(60, 60);
    wnd.ClientToScreen(&pt);
    const CPoint o = wnd.GetLogOrigin();
    wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-100))), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(o, wnd.GetLogOrigin()) << "less than a notch";
    wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-240))), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(o + CPoint(0, 20), wnd.GetLogOrigin());
    wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(120))), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(o + CPoint(0, 10), wnd.GetLogOrigin());
    ASSERT_TRUE(wnd.GetSBVisible(TRUE));
    const int nZoom = wnd.GetZoomPercent();
    wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, 120), MAKELPARAM(pt.x, pt.y));
    EXPECT_NE(nZoom, wnd.GetZoomPercent()) << "zooms over a visible horizontal bar";
}

TEST(OwnBarsHosts, CtrlWheelOverAVisibleHorizontalBar)
{
    // The extended view scrolls sideways where the drawing window zooms.
    PagedModel model;
    model.SetPagePositionNew(CRect(0, 0, 2000, 1500));
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP, 0, 0, 340, 260, nullptr, nullptr));
    parent.ShowWindow(SW_SHOWNOACTIVATE);
    CFOExtView* v = new CFOExtView;
    v->SetCurrentModel(&model);
    ASSERT_TRUE(v->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 8, nullptr));
    ASSERT_TRUE(v->GetSBVisible(TRUE));
    CPoint pt(60, 60);
    v->ClientToScreen(&pt);
    const CPoint o = v->GetLogOrigin();
    const int nZoom = v->GetZoomPercent();
    v->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WORD(short(-120))), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(nZoom, v->GetZoomPercent());
    EXPECT_EQ(o + CPoint(10, 0), v->GetLogOrigin());
    v->SetCurrentModel(nullptr);
    v->DestroyWindow();
    parent.DestroyWindow();
}

TEST_F(DrawWndBars, HidingAllBarsIsForGood)
{
    wnd.HideAllScrollBars();
    EXPECT_EQ(nullptr, wnd.GetHScrollBar());
    EXPECT_EQ(nullptr, wnd.m_pSizeBox);
    EXPECT_FALSE(wnd.CreateScrollBars());
    EXPECT_EQ(CSize(21, 21), wnd.GetExtendDrawSize());
    CRect rcClient, rcTrue;
    wnd.GetClientRect(&rcClient);
    wnd.GetTrueClientRectangle(rcTrue);
    EXPECT_EQ(rcClient, rcTrue);
    EXPECT_EQ(CSize(100, 100), wnd.GetFOPScrollPosition());
}

TEST_F(DrawWndBars, TheShellSeesMessagesTheWindowStillHandles)
{
    WatchShell* pShell = wnd.Shell();
    ASSERT_NE(nullptr, pShell);
    ASSERT_TRUE(pShell->IsInstalled());
    AddCanvasRect(model, 20, 20, 120, 80);
    const int nSizeBefore = pShell->nSize;
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 40));
    wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 40));
    EXPECT_EQ(1, pShell->nButton);
    EXPECT_EQ(1, wnd.m_listSelectShapes.GetCount()) << "the press reached the canvas";
    wnd.SetWindowPos(nullptr, 0, 0, 280, 180, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(nSizeBefore, pShell->nSize) << "sizing never reaches a canvas shell";
    // WM_COMMAND reaches the shell as a message and, through the window's
    // routing, once more as a command; a routed command only once.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(kShellCommand, 0), 0);
    EXPECT_EQ(2, pShell->nCommand);
    EXPECT_TRUE(static_cast<CCmdTarget&>(wnd).OnCmdMsg(kShellCommand, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(3, pShell->nCommand);
}

TEST_F(DrawWndBars, CtrlShiftF11SendsTheCoreMessageToTheCanvas)
{
    BYTE old[256], now[256];
    ::GetKeyboardState(old);
    ::memcpy(now, old, sizeof now);
    now[VK_CONTROL] = now[VK_SHIFT] = 0x80;
    ::SetKeyboardState(now);
    MSG msg = {wnd.GetSafeHwnd(), WM_KEYDOWN, VK_F11, 0, 0, {0, 0}};
    wnd.CurrentCursor = nullptr;
    const BOOL bUsed = wnd.PreTranslateMessage(&msg);
    ::SetKeyboardState(old);
    EXPECT_TRUE(bUsed);
    // Not editing points: the no-snap cursor.
    EXPECT_EQ(::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(28251)), wnd.CurrentCursor);
}

TEST_F(DrawWndBars, TheContextMenuOnlyInDesignMode)
{
    AddCanvasRect(model, 20, 20, 120, 80);
    CPoint pt(50, 40);
    wnd.ClientToScreen(&pt);
    model.SetDesignMode(FALSE);
    wnd.SendMessage(WM_CONTEXTMENU, WPARAM(wnd.GetSafeHwnd()), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(0, wnd.nMenus);
    model.SetDesignMode(TRUE);
    wnd.SendMessage(WM_CONTEXTMENU, WPARAM(wnd.GetSafeHwnd()), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(1, wnd.nMenus);
}

TEST_F(DrawWndBars, HelpHasNoContextHere)
{
    HELPINFO hi = {sizeof(HELPINFO), HELPINFO_WINDOW, 7, wnd.GetSafeHwnd(), 0, {0, 0}};
    EXPECT_EQ(0, wnd.SendMessage(WM_HELP, 0, LPARAM(&hi)));
    EXPECT_EQ(0, wnd.SendMessage(0x0366, 0, 0));
    EXPECT_EQ(0u, wnd.OnGetContextHelpID(TRUE));
}

TEST_F(DrawWndBars, TheTableToolMakesColumnsTwiceAsWideAndKeepsClearOfTheEdges)
{
    struct Case
    {
        int nRows, nCols;
        BOOL bWidthCapped;
    } const cases[] = {{3, 5, FALSE}, {2, 12, TRUE}};
    for (const Case& k : cases) {
        wnd.answerTable = [&k](CFOTableSetDlg* pDlg) {
            pDlg->m_nRows = k.nRows;
            pDlg->m_nCols = k.nCols;
            return INT_PTR(IDOK);
        };
        const int nBefore = model.GetShapes()->GetCount();
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(41289, 0), 0);
        ASSERT_EQ(nBefore + 1, model.GetShapes()->GetCount()) << k.nCols;
        auto* pTable = dynamic_cast<FOXNewTableShape*>(model.GetShapeAt(nBefore));
        ASSERT_NE(nullptr, pTable);
        const CSize cell = wnd.GetHostTableCell();
        const CRect rc = pTable->GetSnapRect();
        EXPECT_GE(rc.left, 50);
        EXPECT_GE(rc.top, 50);
        const long nWidth = k.bWidthCapped ? 40 * cell.cx : 4 * cell.cx * k.nCols;
        EXPECT_NEAR(nWidth, rc.Width(), 2) << k.nCols;
        EXPECT_NEAR(cell.cy * k.nRows / 2, rc.Height(), 2) << k.nRows;
    }
    // Cancelled: nothing.
    wnd.answerTable = nullptr;
    const int nCount = model.GetShapes()->GetCount();
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(41289, 0), 0);
    EXPECT_EQ(nCount, model.GetShapes()->GetCount());
}

TEST(OwnBarsHosts, ButtonsKeysAndCursorsReachTheCanvas)
{
    // Both hosts forward the plain messages after their own map.
    PagedModel model;
    model.SetPagePositionNew(CRect(0, 0, 2000, 1500));
    model.SetDesignMode(TRUE);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP, 0, 0, 340, 260, nullptr, nullptr));
    parent.ShowWindow(SW_SHOWNOACTIVATE);
    CFOPDrawWnd* pWnd = new CFOPDrawWnd;
    CFOExtView* pView = new CFOExtView;
    struct Host
    {
        const char* name;
        CFOPCanvasCore* pCanvas;
        CWnd* pWindow;
    } const hosts[] = {{"drawing window", pWnd, pWnd}, {"extended view", pView, pView}};
    for (const Host& h : hosts) {
        SCOPED_TRACE(h.name);
        h.pCanvas->SetCurrentModel(&model);
        CFOPDrawWnd* pAsWnd = dynamic_cast<CFOPDrawWnd*>(h.pWindow);
        const BOOL bMade = pAsWnd ? pAsWnd->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 11)
                                  : pView->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 12, nullptr);
        ASSERT_TRUE(bMade);
        AddCanvasRect(model, 20, 20, 120, 80);
        const int nCount = model.GetShapes()->GetCount();
        h.pWindow->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 40));
        h.pWindow->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 40));
        EXPECT_EQ(1, h.pCanvas->GetSelectShapes()->GetCount());
        h.pWindow->SendMessage(WM_KEYDOWN, VK_DELETE, 1);
        EXPECT_EQ(nCount - 1, model.GetShapes()->GetCount()) << "Delete removed the selection";
        // The canvas's cursor over the client area.
        EXPECT_TRUE(h.pWindow->SendMessage(WM_SETCURSOR, WPARAM(h.pWindow->GetSafeHwnd()),
                                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        h.pCanvas->SetCurrentModel(nullptr);
        h.pWindow->DestroyWindow();
    }
    delete pWnd;
    parent.DestroyWindow();
}

TEST_F(DrawWndBars, ScrollAndWheelLetGoOfTheHoverPortAndLink)
{
    CFOPortShape* pPort = new CFOPortShape;
    CFORectShape* pLink = new CFORectShape;
    pPort->AddRef();
    pLink->AddRef();
    const HWND hH = wnd.GetHScrollBar()->GetSafeHwnd();
    CPoint pt(60, 60);
    wnd.ClientToScreen(&pt);
    for (const UINT nMsg : {UINT(WM_HSCROLL), UINT(WM_MOUSEWHEEL)}) {
        BarsWnd::HoldPort(wnd.HoverPort, pPort);
        BarsWnd::HoldShape(wnd.HoverLinkShape, pLink);
        ASSERT_EQ(2u, pPort->GetRefCount());
        if (nMsg == WM_HSCROLL)
            wnd.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), LPARAM(hH));
        else
            wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-120))), MAKELPARAM(pt.x, pt.y));
        EXPECT_EQ(nullptr, wnd.HoverPort) << nMsg;
        EXPECT_EQ(nullptr, wnd.HoverLinkShape) << nMsg;
        EXPECT_EQ(1u, pPort->GetRefCount()) << nMsg;
        EXPECT_EQ(1u, pLink->GetRefCount()) << nMsg;
    }
    pPort->Release();
    pLink->Release();
}
