// The kit frame's help mode and its full-screen state: which messages the
// help loop eats, ends on or passes on, and Esc leaving full screen.
#include "UiKitSupport.h"

#include "framework/FrameworkMessages.h"
#include "render/CFODrawHelper.h"
#include "uikit/CFOPFrameWnd.h"

#include <gtest/gtest.h>

namespace {

class KitFrameHelp : public ::testing::Test
{
protected:
    UiKitApp app;
    CFOPFrameWnd* frame = nullptr;
    CWnd pane;

    void SetUp() override
    {
        StartLibrary();
        frame = new CFOPFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Help", WS_OVERLAPPEDWINDOW, CRect(40, 40, 440, 340)));
        ASSERT_TRUE(pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), frame, AFX_IDW_PANE_FIRST));
        frame->ShowWindow(SW_SHOWNOACTIVATE);
        frame->RecalcLayout();
        frame->UpdateWindow();
        PumpMessages();
    }
    void TearDown() override
    {
        if (::GetCapture())
            ::ReleaseCapture();
        if (frame && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        PumpMessages();
    }
    // Queues one message for the pane with the screen point pt, then hands
    // the loop's view of it to the frame.
    BOOL Process(UINT message, WPARAM wParam, CPoint screen, BOOL& stillQueued)
    {
        CPoint client = screen;
        pane.ScreenToClient(&client);
        ::PostMessageA(pane.m_hWnd, message, wParam, MAKELPARAM(client.x, client.y));
        MSG msg;
        if (!::PeekMessageA(&msg, nullptr, message, message, PM_NOREMOVE))
            return -1;
        msg.pt = screen;
        DWORD context = 0;
        const BOOL result = frame->ProcessHelpMsg(msg, &context);
        stillQueued = ::PeekMessageA(&msg, nullptr, message, message, PM_REMOVE);
        return result;
    }
    CPoint PaneCentre() const
    {
        CRect r;
        pane.GetWindowRect(&r);
        return r.CenterPoint();
    }
};

TEST_F(KitFrameHelp, EscapeAndExitMessageEndHelpMode)
{
    struct Case {
        UINT message;
        WPARAM wParam;
    } cases[] = {{WM_KEYDOWN, VK_ESCAPE}, {WM_EXITHELPMODE, 0}};
    for (const auto& c : cases) {
        BOOL queued = TRUE;
        EXPECT_FALSE(Process(c.message, c.wParam, PaneCentre(), queued)) << c.message;
        EXPECT_FALSE(queued) << c.message;
    }
}

TEST_F(KitFrameHelp, MouseOverTheFrameIsEatenExceptTheClick)
{
    struct Case {
        UINT message;
    } cases[] = {{WM_MOUSEMOVE}, {WM_RBUTTONDOWN}, {WM_LBUTTONUP}, {WM_NCMOUSEMOVE}, {WM_MBUTTONDOWN}};
    for (const auto& c : cases) {
        BOOL queued = TRUE;
        EXPECT_TRUE(Process(c.message, 0, PaneCentre(), queued)) << c.message;
        EXPECT_FALSE(queued) << c.message;
        EXPECT_EQ(frame->m_hWnd, ::GetCapture()) << c.message;
    }
    // The click picks the window and ends the loop with its help context.
    BOOL queued = TRUE;
    EXPECT_FALSE(Process(WM_LBUTTONDOWN, MK_LBUTTON, PaneCentre(), queued));
    EXPECT_FALSE(queued);
}

TEST_F(KitFrameHelp, OtherMessagesGoToThePlatformLoop)
{
    BOOL queued = TRUE;
    // A command from a menu asks for its own help.
    ::PostMessageA(frame->m_hWnd, WM_COMMAND, 0xE100, 0);
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, nullptr, WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
    DWORD context = 0;
    EXPECT_FALSE(frame->ProcessHelpMsg(msg, &context));
    EXPECT_NE(0u, context);
    queued = ::PeekMessageA(&msg, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE);
    EXPECT_FALSE(queued);
}

TEST_F(KitFrameHelp, EscapeLeavesFullScreenAndStillReachesTheFrame)
{
    CRect before;
    frame->GetWindowRect(&before);
    EXPECT_FALSE(frame->IsFullScreen());
    frame->ShowFullScreen(TRUE);
    ASSERT_TRUE(frame->IsFullScreen());
    EXPECT_EQ(DWORD(WS_BORDER), frame->GetStyle() & (WS_CAPTION | WS_THICKFRAME));
    CRect full;
    frame->GetWindowRect(&full);
    EXPECT_EQ(S(CFODrawHelper::GetMonitorRectangle()), S(full));
    MINMAXINFO info = {};
    frame->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(full.Width(), info.ptMaxTrackSize.x);
    EXPECT_EQ(full.Height(), info.ptMaxSize.y);

    MSG key = {frame->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    EXPECT_FALSE(frame->PreTranslateMessage(&key));
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_EQ(DWORD(WS_CAPTION), frame->GetStyle() & WS_CAPTION);
    CRect after;
    frame->GetWindowRect(&after);
    EXPECT_EQ(S(before), S(after));
    // Toggling twice comes back too.
    frame->ShowFullScreen(TRUE);
    frame->ShowFullScreen(TRUE);
    EXPECT_FALSE(frame->IsFullScreen());
    frame->GetWindowRect(&after);
    EXPECT_EQ(S(before), S(after));
}

} // namespace
