// Rectangle trackers: drawing by pixels, hit tests, cursors, and tracking
// driven by queued mouse messages.
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CRectTracker.h"
#include "framework/CWnd.h"
#include "tests/TopDownDib.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr int W = 64, H = 64;
const CRect kRect(20, 20, 44, 40);

class TrackerDib : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BITMAPINFO bi = TopDownDib32(W, H);
        HBITMAP h = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        ASSERT_NE(h, nullptr);
        ASSERT_TRUE(m_bmp.Attach(h));
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        m_old = m_dc.SelectObject(&m_bmp);
        Fill(0xFFFFFF);
    }
    void TearDown() override { m_dc.SelectObject(m_old); }

    void Fill(DWORD v)
    {
        ::GdiFlush();
        for (int i = 0; i < W * H; ++i)
            m_bits[i] = v;
    }
    bool Black(int x, int y)
    {
        ::GdiFlush();
        return (m_bits[y * W + x] & 0xFFFFFF) == 0;
    }
    // Every pixel is black exactly where the rule says; reports the first
    // few that are not.
    void ExpectPixels(const std::function<bool(int, int)>& black)
    {
        int wrong = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (Black(x, y) != black(x, y) && ++wrong <= 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << " should be " << (black(x, y) ? "black" : "white");
        EXPECT_EQ(wrong, 0);
    }

    DWORD* m_bits = nullptr;
    CBitmap m_bmp;
    CDC m_dc;
    CGdiObject* m_old = nullptr;
};

bool In(int x, int y, int l, int t, int r, int b)
{
    return x >= l && x < r && y >= t && y < b;
}
// The one-pixel frame just outside kRect.
bool OnOutline(int x, int y)
{
    return In(x, y, 19, 19, 45, 41) && !In(x, y, 20, 20, 44, 40);
}
bool Hatch(int x, int y)
{
    return (x + y) % 4 == 3;
}

TEST_F(TrackerDib, DrawsEachStyleWhereItsGeometrySays)
{
    struct Case
    {
        const char* name;
        UINT style;
        std::function<bool(int, int)> black;
    } cases[] = {
        {"solid line", CRectTracker::solidLine, OnOutline},
        {"dotted line", CRectTracker::dottedLine, [](int x, int y) { return OnOutline(x, y) && (x + y) % 2 == 0; }},
        {"hatched inside", CRectTracker::hatchInside, [](int x, int y) { return In(x, y, 20, 20, 44, 40) && Hatch(x, y); }},
        {"inside handles on a line",
         CRectTracker::solidLine | CRectTracker::resizeInside,
         [](int x, int y) {
             // Corners and middles of 19..45 x 19..41, four pixels each.
             return OnOutline(x, y) || In(x, y, 19, 19, 23, 23) || In(x, y, 41, 19, 45, 23) ||
                    In(x, y, 41, 37, 45, 41) || In(x, y, 19, 37, 23, 41) || In(x, y, 30, 19, 34, 23) ||
                    In(x, y, 30, 37, 34, 41) || In(x, y, 19, 28, 23, 32) || In(x, y, 41, 28, 45, 32);
         }},
        {"hatched border, outside handles",
         CRectTracker::hatchedBorder | CRectTracker::resizeOutside,
         [](int x, int y) {
             bool handle = In(x, y, 17, 17, 21, 21) || In(x, y, 43, 17, 47, 21) || In(x, y, 43, 39, 47, 43) ||
                           In(x, y, 17, 39, 21, 43) || In(x, y, 30, 17, 34, 21) || In(x, y, 30, 39, 34, 43) ||
                           In(x, y, 17, 28, 21, 32) || In(x, y, 43, 28, 47, 32);
             bool band = In(x, y, 17, 17, 47, 43) && !In(x, y, 20, 20, 44, 40);
             return handle || (band && Hatch(x, y));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(0xFFFFFF);
        CRectTracker t(&kRect, c.style);
        t.Draw(&m_dc);
        ExpectPixels(c.black);
    }
}

TEST_F(TrackerDib, DrawsInDeviceUnitsAndLeavesTheContextAsItWas)
{
    // An inverted rectangle draws like its normalised form.
    CRect inverted(44, 40, 20, 20);
    CRectTracker t(&inverted, CRectTracker::solidLine);
    m_dc.SetMapMode(MM_LOMETRIC);
    ::SetWindowOrgEx(m_dc.GetSafeHdc(), 100, -100, nullptr);
    ::SetTextColor(m_dc.GetSafeHdc(), RGB(10, 20, 30));
    t.Draw(&m_dc);
    ExpectPixels(OnOutline);
    EXPECT_EQ(m_dc.GetMapMode(), MM_LOMETRIC);
    POINT org;
    ::GetWindowOrgEx(m_dc.GetSafeHdc(), &org);
    EXPECT_EQ(org.x, 100);
    EXPECT_EQ(::GetTextColor(m_dc.GetSafeHdc()), RGB(10, 20, 30));
}

// Feedback during tracking is an inverted frame that the final erase takes
// back pixel for pixel.
class FeedbackTracker : public CRectTracker
{
public:
    using CRectTracker::CRectTracker;
    void Feedback(const CRect& r, CDC* pDC, bool final)
    {
        m_bFinalErase = final;
        DrawTrackerRect(&r, nullptr, pDC, nullptr);
        m_bFinalErase = FALSE;
    }
};

TEST_F(TrackerDib, TrackingFeedbackIsTakenBackCompletely)
{
    ::GdiFlush();
    for (int i = 0; i < W * H; ++i)
        m_bits[i] = static_cast<DWORD>(i * 2654435761u) & 0xFFFFFF;
    std::vector<DWORD> before(m_bits, m_bits + W * H);
    FeedbackTracker t(&kRect, CRectTracker::solidLine);
    t.Feedback(CRect(10, 10, 30, 30), &m_dc, false);
    t.Feedback(CRect(12, 14, 40, 50), &m_dc, false);
    ::GdiFlush();
    EXPECT_NE(std::vector<DWORD>(m_bits, m_bits + W * H), before);
    // The halftone inverts every other pixel of the frame drawn last; the
    // first frame and the inside are back as they were.
    for (int x = 12; x < 39; ++x)
        EXPECT_NE(m_bits[14 * W + x] != before[14 * W + x], m_bits[14 * W + x + 1] != before[14 * W + x + 1]) << x;
    for (int x = 14; x < 29; ++x)
        EXPECT_EQ(m_bits[10 * W + x], before[10 * W + x]) << x;
    EXPECT_EQ(m_bits[20 * W + 20], before[20 * W + 20]);
    t.Feedback(CRect(12, 14, 40, 50), &m_dc, true);
    ::GdiFlush();
    EXPECT_EQ(std::vector<DWORD>(m_bits, m_bits + W * H), before);
}

TEST(RectTracker, HitTestsFindHandlesBorderAndInside)
{
    enum { N = CRectTracker::hitNothing, M = CRectTracker::hitMiddle };
    const UINT outside = CRectTracker::solidLine | CRectTracker::resizeOutside;
    struct Case
    {
        UINT style;
        int x, y;
        int expected;
    } cases[] = {
        // Outside handles around the outline (19..45 x 19..41), size 4,
        // reaching out to 16..48 x 16..44.
        {outside, 16, 16, CRectTracker::hitTopLeft},
        {outside, 19, 19, CRectTracker::hitTopLeft},
        {outside, 47, 16, CRectTracker::hitTopRight},
        {outside, 47, 43, CRectTracker::hitBottomRight},
        {outside, 16, 43, CRectTracker::hitBottomLeft},
        {outside, 31, 17, CRectTracker::hitTop},
        {outside, 46, 30, CRectTracker::hitRight},
        {outside, 33, 42, CRectTracker::hitBottom},
        {outside, 17, 29, CRectTracker::hitLeft},
        {outside, 20, 20, M},
        {outside, 19, 34, M},    // the outline itself
        {outside, 25, 17, N},    // between handles, outside the outline
        {outside, 48, 44, N},
        {outside, 15, 30, N},
        {outside | CRectTracker::hatchedBorder, 25, 17, M},
        // Without resizing the whole true rectangle is the middle.
        {CRectTracker::solidLine, 19, 19, M},
        {CRectTracker::solidLine, 44, 40, M},
        {CRectTracker::solidLine, 45, 41, N},
        {CRectTracker::hatchInside, 19, 19, N},
        // Inside handles in the rectangle's corners.
        {CRectTracker::resizeInside, 20, 20, CRectTracker::hitTopLeft},
        {CRectTracker::resizeInside, 23, 23, CRectTracker::hitTopLeft},
        {CRectTracker::resizeInside, 24, 24, M},
        {CRectTracker::resizeInside, 43, 39, CRectTracker::hitBottomRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " at " << c.x << "," << c.y);
        CRectTracker t(&kRect, c.style);
        EXPECT_EQ(t.HitTest(CPoint(c.x, c.y)), c.expected);
    }

    // A small rectangle: inside handles shrink, middle handles go.
    CRect small(10, 10, 16, 16);
    CRectTracker t(&small, CRectTracker::resizeInside);
    EXPECT_EQ(t.HitTest(CPoint(12, 12)), CRectTracker::hitTopLeft);
    EXPECT_EQ(t.HitTest(CPoint(13, 13)), CRectTracker::hitBottomRight);
    EXPECT_EQ(t.GetHandleMask(), 0x0Fu);
}

TEST(RectTracker, NormalizeHitFollowsAnInvertedRectangle)
{
    struct Case
    {
        CRect rect;
        int hit, expected;
    } cases[] = {
        {CRect(0, 0, 10, 10), CRectTracker::hitTopLeft, CRectTracker::hitTopLeft},
        {CRect(10, 0, 0, 10), CRectTracker::hitTopLeft, CRectTracker::hitTopRight},
        {CRect(0, 10, 10, 0), CRectTracker::hitTopLeft, CRectTracker::hitBottomLeft},
        {CRect(10, 10, 0, 0), CRectTracker::hitTopLeft, CRectTracker::hitBottomRight},
        {CRect(10, 0, 0, 10), CRectTracker::hitLeft, CRectTracker::hitRight},
        {CRect(10, 0, 0, 10), CRectTracker::hitTop, CRectTracker::hitTop},
        {CRect(0, 10, 10, 0), CRectTracker::hitBottom, CRectTracker::hitTop},
        {CRect(10, 10, 0, 0), CRectTracker::hitMiddle, CRectTracker::hitMiddle},
        {CRect(10, 10, 0, 0), CRectTracker::hitNothing, CRectTracker::hitNothing},
    };
    for (const Case& c : cases) {
        CRectTracker t(&c.rect, CRectTracker::resizeInside);
        EXPECT_EQ(t.NormalizeHit(c.hit), c.expected) << c.hit;
    }
}

class TrackerWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hWnd = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 300, 200, 100, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_hWnd, nullptr);
        m_wnd.Attach(m_hWnd);
        Drain();
    }
    void TearDown() override
    {
        m_wnd.Detach();
        ::DestroyWindow(m_hWnd);
        Drain();
    }
    static void Drain()
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ;
    }
    void Post(UINT message, int x, int y, WPARAM w = 0) { ::PostMessageA(m_hWnd, message, w, MAKELPARAM(x, y)); }

    HWND m_hWnd = nullptr;
    CWnd m_wnd;
};

class CountingTracker : public CRectTracker
{
public:
    using CRectTracker::CRectTracker;
    int changes = 0;
    void OnChangedRect(const CRect&) override { ++changes; }
};

TEST_F(TrackerWindow, TrackFollowsQueuedMouseMessages)
{
    const UINT style = CRectTracker::solidLine | CRectTracker::resizeOutside;
    enum Kind { Move, Up, Escape, RightDown };
    struct Step
    {
        Kind kind;
        int x, y;
    };
    struct Case
    {
        const char* name;
        CPoint press;
        BOOL allowInvert;
        std::vector<Step> steps;
        BOOL changed;
        CRect result;
        int changes;
    } cases[] = {
        {"size from the bottom-right handle", {46, 42}, FALSE, {{Move, 56, 47}, {Up, 56, 47}}, TRUE, {20, 20, 54, 45}, 1},
        {"move by the inside", {30, 30}, FALSE, {{Move, 35, 25}, {Up, 40, 35}}, TRUE, {30, 25, 54, 45}, 2},
        {"top-left past the far corner stops at the minimum", {18, 18}, FALSE, {{Up, 60, 60}}, TRUE, {36, 32, 44, 40}, 1},
        {"top-left past the far corner inverts when allowed", {18, 18}, TRUE, {{Up, 60, 60}}, TRUE, {62, 62, 44, 40}, 1},
        {"the right handle moves only the right edge", {46, 30}, FALSE, {{Move, 50, 70}, {Up, 50, 70}}, TRUE, {20, 20, 48, 40}, 1},
        {"Escape puts the rectangle back", {46, 42}, FALSE, {{Move, 56, 47}, {Escape, 0, 0}}, FALSE, kRect, 1},
        {"the right button puts it back", {30, 30}, FALSE, {{Move, 35, 25}, {RightDown, 35, 25}}, FALSE, kRect, 1},
        {"released where pressed", {30, 30}, FALSE, {{Up, 30, 30}}, FALSE, kRect, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Step& s : c.steps) {
            switch (s.kind) {
            case Move:
                Post(WM_MOUSEMOVE, s.x, s.y, MK_LBUTTON);
                break;
            case Up:
                Post(WM_LBUTTONUP, s.x, s.y);
                break;
            case Escape:
                ::PostMessageA(m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
                break;
            case RightDown:
                Post(WM_RBUTTONDOWN, s.x, s.y, MK_RBUTTON | MK_LBUTTON);
                break;
            }
        }
        CountingTracker t(&kRect, style);
        EXPECT_EQ(t.Track(&m_wnd, c.press, c.allowInvert), c.changed);
        EXPECT_EQ(t.m_rect, c.result);
        EXPECT_EQ(t.changes, c.changes);
        EXPECT_EQ(::GetCapture(), nullptr);
        Drain();
    }
}

TEST_F(TrackerWindow, TrackDeclinesWithoutTouchingTheQueue)
{
    CRectTracker t(&kRect, CRectTracker::resizeOutside);
    Post(WM_LBUTTONUP, 60, 60);
    // Off the tracker.
    EXPECT_FALSE(t.Track(&m_wnd, CPoint(2, 2)));
    // Another window holds the mouse.
    HWND other = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ::SetCapture(other);
    EXPECT_FALSE(t.Track(&m_wnd, CPoint(30, 30)));
    ::ReleaseCapture();
    ::DestroyWindow(other);
    MSG msg;
    EXPECT_TRUE(::PeekMessageA(&msg, m_hWnd, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE));
    EXPECT_EQ(t.m_rect, kRect);
}

TEST_F(TrackerWindow, SetCursorShowsThePartUnderTheCursor)
{
    CRectTracker t(&kRect, CRectTracker::solidLine | CRectTracker::resizeOutside);
    struct Case
    {
        int x, y;
        UINT hit;
        LPCSTR cursor;   // null: declined
    } cases[] = {
        {17, 17, HTCLIENT, IDC_SIZENWSE}, {46, 17, HTCLIENT, IDC_SIZENESW}, {46, 42, HTCLIENT, IDC_SIZENWSE},
        {31, 17, HTCLIENT, IDC_SIZENS},   {46, 30, HTCLIENT, IDC_SIZEWE},   {32, 30, HTCLIENT, IDC_SIZEALL},
        {5, 5, HTCLIENT, nullptr},        {32, 30, HTCAPTION, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        POINT p = {c.x, c.y};
        ::ClientToScreen(m_hWnd, &p);
        ASSERT_TRUE(::SetCursorPos(p.x, p.y));
        HCURSOR before = ::LoadCursorA(nullptr, IDC_ARROW);
        ::SetCursor(before);
        EXPECT_EQ(t.SetCursor(&m_wnd, c.hit), c.cursor != nullptr);
        EXPECT_EQ(::GetCursor(), c.cursor ? ::LoadCursorA(nullptr, c.cursor) : before);
    }
}

} // namespace
