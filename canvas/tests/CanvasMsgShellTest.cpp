// Message shells: borrowing a host's handle, the messages a canvas shell
// passes on, a shell that takes messages and commands in a drawing view,
// and the base of the message plug-ins.
#include "CanvasTestSupport.h"
#include "canvas/CFODrawView.h"
#include "canvas/CFOPCanvasShell.h"
#include "canvas/FOPMsgHandleTool.h"

#include <gtest/gtest.h>

namespace {

const UINT kShellCommand = 40999;

// A shell that counts what its map takes; it can ask the view to handle
// the message as well.
class CountingShell : public CFOPCanvasShell
{
public:
    static int& Alive()
    {
        static int n = 0;
        return n;
    }
    CountingShell() { ++Alive(); }
    ~CountingShell() override { --Alive(); }
    int nButton = 0, nSize = 0, nPaint = 0, nCommand = 0;
    BOOL bLetViewHandle = FALSE;
    afx_msg void OnLButtonDown(UINT, CPoint)
    {
        ++nButton;
        if (bLetViewHandle)
            SetMessageHandled(0);
    }
    afx_msg void OnSize(UINT, int, int) { ++nSize; }
    afx_msg void OnPaint() { ++nPaint; }
    afx_msg void OnShellCommand() { ++nCommand; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingShell, CFOPCanvasShell)
ON_WM_LBUTTONDOWN()
ON_WM_SIZE()
ON_WM_PAINT()
ON_COMMAND(kShellCommand, &CountingShell::OnShellCommand)
END_MESSAGE_MAP()

// A drawing view that makes a counting shell (or the default one) and
// counts the presses its own map sees.
class ShellView : public CFODrawView
{
public:
    static BOOL& UseCounting()
    {
        static BOOL b = TRUE;
        return b;
    }
    int nButton = 0;
    int nNotify = 0;
    afx_msg void OnSomeNotify(NMHDR*, LRESULT* pResult)
    {
        ++nNotify;
        *pResult = 5;
    }
    CFOPCanvasShell* CreateCanvasShell() override
    {
        return UseCounting() ? new CountingShell : CFODrawView::CreateCanvasShell();
    }
    afx_msg void OnLButtonDown(UINT, CPoint) { ++nButton; }
    CountingShell* Shell() const { return dynamic_cast<CountingShell*>(GetCanvasShell()); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ShellView, CFODrawView)
ON_WM_LBUTTONDOWN()
ON_NOTIFY(NM_CLICK, 321, &ShellView::OnSomeNotify)
END_MESSAGE_MAP()

class ShellViews : public ::testing::Test
{
protected:
    PagedModel model;
    CWnd parent;
    ShellView* view = nullptr;

    void Make(BOOL bCounting)
    {
        ShellView::UseCounting() = bCounting;
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
        parent.ShowWindow(SW_SHOWNOACTIVATE);
        view = new ShellView;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 150), &parent, 1));
        view->SetCurrentModel(&model);
        view->OnInitialUpdate();
    }
    void TearDown() override
    {
        if (parent.GetSafeHwnd())
            parent.DestroyWindow();
        ShellView::UseCounting() = TRUE;
    }
};

} // namespace

TEST(MsgShell, InstallBorrowsTheHandleWithoutTakingTheWindow)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    {
        CFOPMsgShell shell;
        EXPECT_FALSE(shell.IsInstalled());
        EXPECT_EQ(0, shell.Install(nullptr));
        EXPECT_FALSE(shell.IsInstalled());
        LRESULT lResult = 0;
        EXPECT_FALSE(shell.OnWndMsg(WM_LBUTTONDOWN, 0, 0, &lResult));
        EXPECT_FALSE(shell.OnCmdMsg(kShellCommand, CN_COMMAND, nullptr, nullptr));

        EXPECT_EQ(1, shell.Install(&host));
        EXPECT_TRUE(shell.IsInstalled());
        EXPECT_EQ(host.GetSafeHwnd(), shell.GetSafeHwnd());
        EXPECT_EQ(&host, CWnd::FromHandlePermanent(host.GetSafeHwnd()));
        // No handler switched the default processing on: nothing happens.
        EXPECT_EQ(0, shell.DefWindowProc(WM_GETTEXTLENGTH, 0, 0));
        shell.UnInstall();
        EXPECT_FALSE(shell.IsInstalled());
        EXPECT_EQ(nullptr, shell.GetSafeHwnd());
        shell.Install(&host);
    }
    // Deleting the installed shell left the window alone.
    EXPECT_TRUE(::IsWindow(host.GetSafeHwnd()));
    EXPECT_EQ(&host, CWnd::FromHandlePermanent(host.GetSafeHwnd()));
    host.DestroyWindow();
}

TEST(MsgShell, ACanvasShellPassesOnlyInputCommandTimerAndColourMessages)
{
    const UINT passed[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP,
                           WM_RBUTTONDBLCLK, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_MOUSEMOVE,
                           WM_MOUSEWHEEL, WM_SETCURSOR, WM_CONTEXTMENU, WM_KEYDOWN, WM_KEYUP, WM_CHAR,
                           WM_COMMAND, WM_TIMER, WM_CTLCOLOR};
    for (UINT m : passed)
        EXPECT_TRUE(CFOPCanvasShell::IsShellMessage(m)) << m;
    const UINT refused[] = {WM_PAINT, WM_SIZE, WM_HSCROLL, WM_VSCROLL, WM_DESTROY, WM_NCDESTROY, WM_ERASEBKGND,
                            WM_SETFOCUS, WM_NOTIFY, WM_SYSKEYDOWN};
    for (UINT m : refused)
        EXPECT_FALSE(CFOPCanvasShell::IsShellMessage(m)) << m;
}

TEST(MsgShell, ACanvasShellKeepsTheFirstModelItLearns)
{
    PagedModel a, b;
    RecordingCanvas c;
    CFOPCanvasShell shell;
    // No window yet: stays uninstalled.
    EXPECT_EQ(0, shell.Create(nullptr, &c));
    EXPECT_FALSE(shell.IsInstalled());
    EXPECT_EQ(&c, shell.GetCore());
    EXPECT_EQ(nullptr, shell.GetCurrentModel());
    c.SetCurrentModel(&a);
    EXPECT_EQ(&a, shell.GetCurrentModel());
    c.SetCurrentModel(&b);
    EXPECT_EQ(&a, shell.GetCurrentModel());
    CFOPCanvasShell given;
    given.Create(&b, &c);
    EXPECT_EQ(&b, given.GetCurrentModel());
    c.SetCanvasWnd(nullptr);
}

TEST_F(ShellViews, AShellHandlerKeepsTheMessageFromTheView)
{
    Make(TRUE);
    CountingShell* pShell = view->Shell();
    ASSERT_NE(nullptr, pShell);
    view->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(1, pShell->nButton);
    EXPECT_EQ(0, view->nButton);
    // Handled with the answer 0: the view handles it too.
    pShell->bLetViewHandle = TRUE;
    view->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(2, pShell->nButton);
    EXPECT_EQ(1, view->nButton);
}

TEST_F(ShellViews, PaintingSizingAndScrollingNeverReachTheShell)
{
    Make(TRUE);
    CountingShell* pShell = view->Shell();
    ASSERT_NE(nullptr, pShell);
    view->MoveWindow(0, 0, 180, 120);
    view->RedrawWindow();
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(0, pShell->nSize);
    EXPECT_EQ(0, pShell->nPaint);
}

TEST_F(ShellViews, TheShellTakesItsCommandsFirst)
{
    Make(TRUE);
    CountingShell* pShell = view->Shell();
    ASSERT_NE(nullptr, pShell);
    EXPECT_TRUE(view->OnCmdMsg(kShellCommand, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(1, pShell->nCommand);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(kShellCommand, 0), 0);
    EXPECT_EQ(2, pShell->nCommand);
}

TEST_F(ShellViews, WithTheDefaultShellEverythingReachesTheView)
{
    Make(FALSE);
    ASSERT_NE(nullptr, view->GetCanvasShell());
    EXPECT_EQ(nullptr, view->Shell());
    view->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(1, view->nButton);
    EXPECT_FALSE(view->OnCmdMsg(kShellCommand, CN_COMMAND, nullptr, nullptr));
}

TEST_F(ShellViews, DestroyingTheViewDeletesItsShellOnce)
{
    const int nBefore = CountingShell::Alive();
    Make(TRUE);
    EXPECT_EQ(nBefore + 1, CountingShell::Alive());
    const HWND hView = view->GetSafeHwnd();
    parent.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hView));
    EXPECT_EQ(nBefore, CountingShell::Alive());
}

TEST(MsgHandleTool, TheBaseTakesNothingAndKnowsItsWindow)
{
    RecordingCanvas c;
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    c.SetCanvasWnd(&host);
    FOPMsgHandleTool tool(&c);
    EXPECT_EQ(2000, tool.GetId());
    tool.SetId(7);
    EXPECT_EQ(7, tool.GetId());
    EXPECT_EQ(&host, tool.GetWnd());
    EXPECT_TRUE(tool.IsResetAfterLButtonUp());
    EXPECT_TRUE(tool.IsResetAfterRButtonUp());
    EXPECT_TRUE(tool.OnCancelMode());
    EXPECT_FALSE(tool.OnLButtonUp(0, CPoint(1, 1)));
    EXPECT_FALSE(tool.OnKeyDown('A', 1, 0));
    EXPECT_FALSE(tool.OnTimer(5));
    FOPMsgHandleTool given(&c, 2001);
    EXPECT_EQ(2001, given.GetId());
    FOPMsgHandleTool lone;
    EXPECT_EQ(nullptr, lone.GetWnd());
    c.SetCanvasWnd(nullptr);
    host.DestroyWindow();
}

TEST_F(ShellViews, NotificationsPassTheCanvasAndReachTheMap)
{
    Make(TRUE);
    NMHDR hdr = {};
    hdr.hwndFrom = view->GetSafeHwnd();
    hdr.idFrom = 321;
    hdr.code = NM_CLICK;
    EXPECT_EQ(5, view->SendMessage(WM_NOTIFY, 321, reinterpret_cast<LPARAM>(&hdr)));
    EXPECT_EQ(1, view->nNotify);
    // Without a calendar open the calendar message answers 0.
    EXPECT_EQ(0, view->SendMessage(WM_USER + 1, 0, 0));
}
