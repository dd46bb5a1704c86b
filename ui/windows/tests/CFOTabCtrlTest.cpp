// The tab control with pages: pages added and shown one at a time, the tab
// strip's selection switching them, refused pages, the look settings.
#include "ui/windows/CFOTabCtrl.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace {

struct TabHost
{
    CWnd host;
    CFOTabCtrl tabs;
    CWnd pages[3];

    TabHost()
    {
        host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
        tabs.Create(WS_VISIBLE, CRect(10, 10, 310, 210), &host, 77);
        for (CWnd& p : pages)
            p.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, CRect(0, 0, 10, 10), &tabs, 0);
    }
    ~TabHost() { host.DestroyWindow(); }
};

} // namespace

TEST(CFOTabCtrlTest, PagesShowOneAtATimeOverThePageArea)
{
    TabHost t;
    ASSERT_NE(t.tabs.m_hWnd, nullptr);
    EXPECT_EQ(t.tabs.GetDlgCtrlID(), 77);
    EXPECT_EQ(t.tabs.AddPage(&t.pages[0], "One"), 0);
    EXPECT_EQ(t.tabs.AddPage(&t.pages[1], "Two"), 1);
    EXPECT_EQ(t.tabs.AddPage(&t.pages[2], "Three"), 2);
    EXPECT_EQ(t.tabs.GetPageCount(), 3);
    EXPECT_EQ(t.tabs.GetActivePageIndex(), 0) << "the first page added is shown";
    EXPECT_TRUE(t.pages[0].IsWindowVisible());
    EXPECT_FALSE(t.pages[1].IsWindowVisible());

    ASSERT_TRUE(t.tabs.ActivatePage(2));
    EXPECT_FALSE(t.pages[0].IsWindowVisible());
    EXPECT_TRUE(t.pages[2].IsWindowVisible());
    EXPECT_EQ(t.tabs.GetTabWnd()->GetCurSel(), 2);
    // The page covers the area below the tabs.
    CRect rcPage;
    t.pages[2].GetWindowRect(&rcPage);
    t.tabs.ScreenToClient(&rcPage);
    EXPECT_EQ(rcPage, t.tabs.GetPageRect());
    CRect rcClient;
    t.tabs.GetClientRect(&rcClient);
    EXPECT_GT(rcPage.top, rcClient.top);
    EXPECT_GT(rcPage.Height(), 0);

    EXPECT_FALSE(t.tabs.ActivatePage(3));
    EXPECT_FALSE(t.tabs.ActivatePage(-1));
    EXPECT_EQ(t.tabs.GetActivePageIndex(), 2);
}

TEST(CFOTabCtrlTest, ChoosingATabShowsItsPage)
{
    TabHost t;
    t.tabs.AddPage(&t.pages[0], "One");
    t.tabs.AddPage(&t.pages[1], "Two");
    // What the tab strip does when the user clicks the second tab.
    t.tabs.GetTabWnd()->SetCurSel(1);
    NMHDR nm = {};
    nm.hwndFrom = t.tabs.GetTabWnd()->m_hWnd;
    nm.idFrom = CFOTabCtrl::IDC_TABSTRIP;
    nm.code = TCN_SELCHANGE;
    t.tabs.SendMessage(WM_NOTIFY, nm.idFrom, reinterpret_cast<LPARAM>(&nm));
    EXPECT_EQ(t.tabs.GetActivePageIndex(), 1);
    EXPECT_TRUE(t.pages[1].IsWindowVisible());
    EXPECT_FALSE(t.pages[0].IsWindowVisible());
}

TEST(CFOTabCtrlTest, PagesOutsideTheControlAreRefused)
{
    TabHost t;
    CWnd stranger;
    stranger.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, CRect(0, 0, 10, 10), &t.host, 0);
    EXPECT_EQ(t.tabs.AddPage(&stranger, "x"), -1);
    EXPECT_EQ(t.tabs.AddPage(nullptr, "x"), -1);
    EXPECT_EQ(t.tabs.GetPageCount(), 0);
    EXPECT_EQ(t.tabs.GetTabWnd()->GetItemCount(), 0);
    EXPECT_EQ(t.tabs.GetActivePageIndex(), -1);
}

TEST(CFOTabCtrlTest, LookSettingsAreKept)
{
    TabHost t;
    t.tabs.SetDrawFlatBorder(TRUE);
    t.tabs.SetDrawMoneyMode(TRUE, FALSE);
    t.tabs.SetTabTotalHeightOrWidth(150);
    t.tabs.GetTabWnd()->SetTabPageIconSize(16);
    t.tabs.GetTabWnd()->SetActiveTabBkColor(RGB(1, 2, 3));
    t.tabs.GetTabWnd()->SetInActiveTabBkColor(0xF8FEFF, FALSE);
    EXPECT_TRUE(t.tabs.IsDrawFlatBorder());
    EXPECT_TRUE(t.tabs.IsDrawMoneyMode());
    EXPECT_EQ(t.tabs.GetTabTotalHeightOrWidth(), 150);
    EXPECT_EQ(t.tabs.GetTabWnd()->GetTabPageIconSize(), 16);
    EXPECT_EQ(t.tabs.GetTabWnd()->GetActiveTabBkColor(), RGB(1, 2, 3));
    EXPECT_EQ(t.tabs.GetTabWnd()->GetInActiveTabBkColor(), COLORREF(0xF8FEFF));
}
