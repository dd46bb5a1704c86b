// The scroll view: bars for a total larger than the window, scrolling by
// offsets, lines, pages and the wheel within the range, logical positions
// in other mapping modes, and centring a small total.
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CScrollView.h"

#include <gtest/gtest.h>

namespace {

class PlainScrollView : public CScrollView
{
    DECLARE_DYNCREATE(PlainScrollView)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(PlainScrollView, CScrollView)

class ScrollViews : public ::testing::Test
{
protected:
    CWnd parent;
    PlainScrollView* view = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        view = new PlainScrollView;
        // 200 x 100 pixels of client area.
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 1));
    }
    void TearDown() override { parent.DestroyWindow(); }

    CSize Client() const
    {
        CRect r;
        view->GetClientRect(&r);
        return CSize(r.Width(), r.Height());
    }
    CPoint Origin()
    {
        CDC dc;
        dc.Attach(::CreateCompatibleDC(nullptr));
        view->OnPrepareDC(&dc);
        CPoint org = dc.GetViewportOrg();
        ::DeleteDC(dc.Detach());
        return org;
    }
};

} // namespace

TEST_F(ScrollViews, BarsAppearForALargeTotalAndScrollingStaysInRange)
{
    view->SetScrollSizes(MM_TEXT, CSize(1000, 500));
    EXPECT_NE(view->GetStyle() & WS_HSCROLL, 0u);
    EXPECT_NE(view->GetStyle() & WS_VSCROLL, 0u);
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 0));
    CSize client = Client();
    CPoint limit(1000 - client.cx, 500 - client.cy);

    struct Case {
        CSize by;
        CPoint at;
        BOOL moved;
    } cases[] = {
        {CSize(50, 30), CPoint(50, 30), TRUE},
        {CSize(0, 0), CPoint(50, 30), FALSE},
        {CSize(-80, -10), CPoint(0, 20), TRUE},
        {CSize(5000, 5000), limit, TRUE},
        {CSize(10, 10), limit, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.by.cx << "," << c.by.cy);
        EXPECT_EQ(view->OnScrollBy(c.by), c.moved);
        EXPECT_EQ(view->GetDeviceScrollPosition(), c.at);
        // Drawing follows the position.
        EXPECT_EQ(Origin(), CPoint(-c.at.x, -c.at.y));
    }
    // A question only: nothing moves.
    view->ScrollToPosition(CPoint(0, 0));
    EXPECT_TRUE(view->OnScrollBy(CSize(10, 0), FALSE));
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 0));

    // A total that fits needs no bars and scrolls back home.
    view->ScrollToPosition(CPoint(100, 100));
    view->SetScrollSizes(MM_TEXT, CSize(150, 80));
    EXPECT_EQ(view->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 0));
    EXPECT_FALSE(view->OnScrollBy(CSize(10, 10)));
}

TEST_F(ScrollViews, LinesPagesAndTheWheel)
{
    // Page 100 x 50, line 10 x 5.
    view->SetScrollSizes(MM_TEXT, CSize(1000, 500), CSize(100, 50), CSize(10, 5));
    struct Case {
        UINT code;  // horizontal in the low byte, vertical in the high one
        CPoint at;
    } cases[] = {
        {MAKEWORD(SB_LINEDOWN, 0xFF), CPoint(10, 0)},
        {MAKEWORD(0xFF, SB_LINEDOWN), CPoint(10, 5)},
        {MAKEWORD(SB_PAGEDOWN, SB_PAGEDOWN), CPoint(110, 55)},
        {MAKEWORD(SB_LINEUP, 0xFF), CPoint(100, 55)},
        {MAKEWORD(SB_TOP, SB_TOP), CPoint(0, 0)},
        {MAKEWORD(0xFF, SB_BOTTOM), CPoint(0, 500 - Client().cy)},
        {MAKEWORD(0xFF, SB_PAGEUP), CPoint(0, 450 - Client().cy)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        view->OnScroll(c.code, 0);
        EXPECT_EQ(view->GetDeviceScrollPosition(), c.at);
    }
    // The wheel scrolls the vertical bar by the system's lines per notch.
    view->ScrollToPosition(CPoint(0, 0));
    UINT lines = 3;
    ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    POINT screen = {10, 10};
    ::ClientToScreen(view->m_hWnd, &screen);
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), MAKELPARAM(screen.x, screen.y));
    int expected = lines == WHEEL_PAGESCROLL ? 50 : static_cast<int>(lines) * 5;
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, expected));
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 0));
}

TEST_F(ScrollViews, LogicalPositionsInOtherMappingModes)
{
    // Hundredths of an inch, converted as the screen converts them.
    HDC screen = ::GetDC(nullptr);
    ::SetMapMode(screen, MM_LOENGLISH);
    POINT pts[2] = {{1000, -1000}, {100, -200}};
    ::LPtoDP(screen, pts, 2);
    ::ReleaseDC(nullptr, screen);
    view->SetScrollSizes(MM_LOENGLISH, CSize(1000, 1000));
    EXPECT_EQ(view->m_totalDev, CSize(pts[0].x, pts[0].y));
    EXPECT_GT(view->m_totalDev.cy, 900);
    EXPECT_EQ(view->GetTotalSize(), CSize(1000, 1000));
    // Upward logical y: a point below the top has a negative y.
    view->ScrollToPosition(CPoint(100, -200));
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(pts[1].x, pts[1].y));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(100, -200));
}

TEST_F(ScrollViews, CentreModePutsASmallTotalInTheMiddle)
{
    view->SetScrollSizes(MM_TEXT, CSize(100, 40));
    CSize client = Client();
    EXPECT_EQ(Origin(), CPoint(0, 0));
    view->SetCenterMode(TRUE);
    EXPECT_TRUE(view->IsCenterMode());
    EXPECT_EQ(Origin(), CPoint((client.cx - 100) / 2, (client.cy - 40) / 2));

    // Larger than the window in one direction: centred in the other only.
    view->SetScrollSizes(MM_TEXT, CSize(100, 400));
    EXPECT_EQ(Origin().x, (Client().cx - 100) / 2);
    EXPECT_EQ(Origin().y, 0);

    // A printed page starts at its corner, wherever the view is scrolled.
    view->SetCenterMode(FALSE);
    view->OnScrollBy(CSize(0, 30));
    CDC dc;
    dc.Attach(::CreateCompatibleDC(nullptr));
    dc.m_bPrinting = TRUE;
    view->OnPrepareDC(&dc);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
    ::DeleteDC(dc.Detach());
}

TEST_F(ScrollViews, ScaleToFitAndTheAreaOutsideTheTotal)
{
    // The whole total maps onto the window.
    view->SetScaleToFitSize(CSize(1000, 500));
    EXPECT_EQ(view->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
    CSize client = Client();
    {
        CDC dc;
        dc.Attach(::CreateCompatibleDC(nullptr));
        view->OnPrepareDC(&dc);
        POINT corner = {1000, 500};
        dc.LPtoDP(&corner);
        EXPECT_EQ(corner.x, client.cx);
        EXPECT_EQ(corner.y, client.cy);
        ::DeleteDC(dc.Detach());
    }

    // Outside a 100 x 40 total, in device pixels, whatever the mapping.
    view->SetScrollSizes(MM_TEXT, CSize(100, 40));
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = client.cx;
    bi.bmiHeader.biHeight = -client.cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bm = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    CDC dc;
    dc.Attach(::CreateCompatibleDC(nullptr));
    HGDIOBJ old = ::SelectObject(dc.m_hDC, bm);
    CRect all(0, 0, client.cx, client.cy);
    dc.FillSolidRect(&all, RGB(255, 255, 255));
    CBrush grey(RGB(90, 90, 90));
    view->OnPrepareDC(&dc);
    view->FillOutsideRect(&dc, &grey);
    ::GdiFlush();
    auto pixel = [&](int x, int y) {
        DWORD p = static_cast<DWORD*>(bits)[static_cast<size_t>(y) * client.cx + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    };
    EXPECT_EQ(pixel(50, 20), RGB(255, 255, 255));   // inside
    EXPECT_EQ(pixel(150, 20), RGB(90, 90, 90));     // right of it
    EXPECT_EQ(pixel(50, 70), RGB(90, 90, 90));      // below it
    EXPECT_EQ(pixel(99, 39), RGB(255, 255, 255));   // its last pixel
    ::SelectObject(dc.m_hDC, old);
    ::DeleteDC(dc.Detach());
    ::DeleteObject(bm);
}
