// The frame's toolbar feeds the mouse messages it receives to the tooltips
// itself: the container's message loop never shows them to the framework.
#include "ViewTestSupport.h"

#include "control/CMapvexToolBar.h"

using namespace viewtest;

namespace {

// Counts the tooltip hit tests the filter makes.
template <class Base> class HitCountBar : public Base
{
public:
    mutable int nHitTests = 0;
    INT_PTR OnToolHitTest(CPoint, TOOLINFO*) const override
    {
        ++nHitTests;
        return -1;
    }
};

} // namespace

TEST(MapvexToolBar, MouseMessagesSentToTheBarReachTheTooltipFilter)
{
    StartLibrary();
    ViewApp app;
    CFOPFrameWnd* frame = new CFOPFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "frame", WS_POPUP, CRect(0, 0, 400, 300)));
    HitCountBar<CMapvexToolBar> bar;
    HitCountBar<CFOPToolBar> plain;
    ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, 0xE820, "Standard"));
    ASSERT_TRUE(plain.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, 0xE821, "Format"));
    bar.EnableToolTips(TRUE);
    plain.EnableToolTips(TRUE);
    for (CWnd* w : {static_cast<CWnd*>(&bar), static_cast<CWnd*>(&plain)}) {
        w->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        w->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    }
    EXPECT_EQ(2, bar.nHitTests);
    EXPECT_EQ(0, plain.nHitTests);
    // Other messages pass through as before.
    bar.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Bar"));
    char szText[8] = {};
    ::GetWindowTextA(bar.GetSafeHwnd(), szText, sizeof(szText));
    EXPECT_STREQ("Bar", szText);
    bar.DestroyWindow();
    plain.DestroyWindow();
    frame->DestroyWindow();
    PumpMessages();
}
