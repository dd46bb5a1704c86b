// The kit's status bar: panes from indicator ids, flat panes painted by the
// bar itself, and the drawn size grip.
#include "UiKitSupport.h"

#include "render/FOGlobalData.h"
#include "uikit/CFOPStatusBar.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kFrameGrey = RGB(166, 166, 166);

class PaintedStatusBar : public CFOPStatusBar
{
public:
    using CFOPStatusBar::PaintBar;
};

class StatusBarTest : public ::testing::Test
{
protected:
    UiKitApp app;
    CFrameWnd* frame = nullptr;
    PaintedStatusBar bar;

    void SetUp() override
    {
        StartLibrary();
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Status", WS_OVERLAPPEDWINDOW, CRect(20, 20, 520, 320)));
        ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 0xE801));
        frame->ShowWindow(SW_SHOWNOACTIVATE);
    }
    void TearDown() override
    {
        if (frame && frame->m_hWnd)
            frame->DestroyWindow();
        PumpMessages();
    }
};

TEST_F(StatusBarTest, PanesFromIndicators)
{
    // 29197 has a string, 31999 none; 0 makes plain panes.
    const UINT ids[] = {0, 29197, 31999, 0};
    ASSERT_TRUE(bar.SetIndicators(ids, 4));
    ASSERT_EQ(4, bar.GetCount());
    EXPECT_EQ(CString("Status Bar"), bar.GetPaneText(1));
    EXPECT_EQ(CString("  "), bar.GetPaneText(2));
    EXPECT_EQ(UINT(SBPS_STRETCH | SBPS_NOBORDERS), bar._GetPanePtr(0)->nStyle & (SBPS_STRETCH | SBPS_NOBORDERS));
    EXPECT_EQ(0u, bar._GetPanePtr(3)->nStyle & (SBPS_STRETCH | SBPS_NOBORDERS));
    EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN) / 4, bar._GetPanePtr(3)->cxText);
    EXPECT_GT(bar._GetPanePtr(1)->cxText, 0);
    EXPECT_EQ(31999u, bar.GetItemID(2));
    EXPECT_EQ(20, bar.GetPaneWidth(1));
    // A null array only refreshes.
    EXPECT_TRUE(bar.SetIndicators(nullptr, 9));
    EXPECT_EQ(4, bar.GetCount());
    EXPECT_FALSE(bar.SetIndicators(ids, -1));
}

TEST_F(StatusBarTest, PanesArePaintedFlatWithTheirTexts)
{
    const UINT ids[] = {0, 29197, 31999};
    ASSERT_TRUE(bar.SetIndicators(ids, 3));
    bar.SetPaneInfo(2, 31999, SBPS_DISABLED, 60);
    bar.SetPaneText(0, "Ready");
    frame->RecalcLayout();
    CRect client;
    bar.GetClientRect(&client);
    ASSERT_GT(client.Width(), 100);
    DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
    bar.PaintBar(canvas.DC(), client);

    CRect first, second, third;
    bar.GetItemRect(0, &first);
    bar.GetItemRect(1, &second);
    bar.GetItemRect(2, &third);
    // The background is the light bar colour; no pixel is left unpainted.
    EXPECT_EQ(0, canvas.Count(client, RGB(1, 2, 3)));
    EXPECT_EQ(gfxData.m_clrThemeBack, canvas.Pixel(client.right - 30, 0));
    // The first pane has no border; the others a flat grey frame.
    EXPECT_NE(kFrameGrey, canvas.Pixel(first.left, first.top));
    EXPECT_EQ(kFrameGrey, canvas.Pixel(second.left, second.top + 2));
    EXPECT_EQ(kFrameGrey, canvas.Pixel(second.left + 3, second.top));
    EXPECT_EQ(kFrameGrey, canvas.Pixel(third.left, third.top + 2));
    // Texts: something darker than the face inside the first two panes,
    // nothing inside the disabled one.
    auto inked = [&](const CRect& r) {
        CRect inner = r;
        inner.DeflateRect(2, 2);
        return inner.Width() * inner.Height() - canvas.Count(inner, gfxData.m_clrThemeBack);
    };
    EXPECT_GT(inked(first), 10);
    EXPECT_GT(inked(second), 10);
    EXPECT_EQ(0, inked(third));
}

TEST_F(StatusBarTest, SizeGripOnlyWhenTheFrameCanBeSized)
{
    const UINT ids[] = {0};
    ASSERT_TRUE(bar.SetIndicators(ids, 1));
    frame->RecalcLayout();
    ASSERT_TRUE(bar.GetStyle() & SBARS_SIZEGRIP);
    CRect client;
    bar.GetClientRect(&client);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW), light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const CRect corner(client.right - 14, client.bottom - 14, client.right, client.bottom);
    {
        DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
        bar.PaintBar(canvas.DC(), client);
        // Three ridges: the outermost shadow line ends at the corner.
        EXPECT_EQ(shadow, canvas.Pixel(client.right - 1, client.bottom - 2));
        EXPECT_EQ(shadow, canvas.Pixel(client.right - 6, client.bottom - 1));
        EXPECT_EQ(light, canvas.Pixel(client.right - 3, client.bottom - 1));
        EXPECT_GT(canvas.Count(corner, shadow), 20);
        EXPECT_GT(canvas.Count(corner, light), 6);
    }
    frame->ShowWindow(SW_MAXIMIZE);
    {
        DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
        bar.PaintBar(canvas.DC(), client);
        EXPECT_EQ(0, canvas.Count(corner, shadow));
    }
    frame->ShowWindow(SW_RESTORE);
    frame->ModifyStyle(WS_THICKFRAME, 0);
    {
        DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
        bar.PaintBar(canvas.DC(), client);
        EXPECT_EQ(0, canvas.Count(corner, shadow));
    }
}

TEST_F(StatusBarTest, LastStretchedPaneEndsBeforeTheGrip)
{
    const UINT ids[] = {29197, 0};
    ASSERT_TRUE(bar.SetIndicators(ids, 2));
    bar.SetPaneInfo(1, 0, SBPS_STRETCH, 10);
    frame->RecalcLayout();
    CRect client, last;
    bar.GetClientRect(&client);
    bar.GetItemRect(1, &last);
    DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
    bar.PaintBar(canvas.DC(), client);
    const int right = client.right - ::GetSystemMetrics(SM_CXSMICON) - ::GetSystemMetrics(SM_CXEDGE);
    EXPECT_EQ(kFrameGrey, canvas.Pixel(right - 1, last.top + 3));
    EXPECT_NE(kFrameGrey, canvas.Pixel(right, last.top + 3));
}

TEST_F(StatusBarTest, WindowPaintGoesOffScreenWithoutErasing)
{
    const UINT ids[] = {0, 29197};
    ASSERT_TRUE(bar.SetIndicators(ids, 2));
    frame->RecalcLayout();
    bar.Invalidate(TRUE);
    bar.UpdateWindow();
    EXPECT_EQ(TRUE, static_cast<BOOL>(bar.SendMessage(WM_ERASEBKGND, 0, 0)));
    CRect update;
    EXPECT_FALSE(::GetUpdateRect(bar.m_hWnd, &update, FALSE));
    // A new size repaints the whole bar.
    CRect client;
    bar.GetClientRect(&client);
    bar.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    ASSERT_TRUE(::GetUpdateRect(bar.m_hWnd, &update, FALSE));
    EXPECT_EQ(S(client), S(update));
}

} // namespace
