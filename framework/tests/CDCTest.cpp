// CDC drawing into a small 32-bit DIB section, checked pixel by pixel.
#include "framework/CDC.h"
#include "tests/TopDownDib.h"
#include "framework/CWnd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class DibDC : public ::testing::Test
{
protected:
    static constexpr int W = 32, H = 24;

    void SetUp() override
    {
        BITMAPINFO bi = TopDownDib32(W, H);
        HBITMAP h = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        ASSERT_NE(h, nullptr);
        ASSERT_TRUE(m_bmp.Attach(h));
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        m_old = m_dc.SelectObject(&m_bmp);
        Clear(RGB(255, 255, 255));
    }

    void TearDown() override
    {
        if (m_old)
            m_dc.SelectObject(m_old);
    }

    void Clear(COLORREF c)
    {
        GdiFlush();
        DWORD v = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        for (int i = 0; i < W * H; ++i)
            m_bits[i] = v;
    }

    // A background where every pixel differs from its neighbours, so XOR
    // and overdraw show.
    void Gradient()
    {
        GdiFlush();
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                m_bits[y * W + x] = static_cast<DWORD>((x * 7) << 16 | (y * 9) << 8 | ((x + y) * 5));
    }

    COLORREF Px(int x, int y)
    {
        GdiFlush();
        DWORD v = m_bits[y * W + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

    std::vector<DWORD> Snapshot()
    {
        GdiFlush();
        return std::vector<DWORD>(m_bits, m_bits + W * H);
    }

    DWORD* m_bits = nullptr;
    CBitmap m_bmp;
    CDC m_dc;
    CBitmap* m_old = nullptr;
};

} // namespace

TEST_F(DibDC, FillSolidRectFillsAndLeavesBackgroundColour)
{
    m_dc.SetBkColor(RGB(1, 2, 3));
    m_dc.FillSolidRect(4, 5, 6, 3, RGB(200, 10, 20));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool inside = x >= 4 && x < 10 && y >= 5 && y < 8;
            ASSERT_EQ(Px(x, y), inside ? RGB(200, 10, 20) : RGB(255, 255, 255)) << x << "," << y;
        }
    EXPECT_EQ(m_dc.GetBkColor(), RGB(200, 10, 20));

    CRect r(0, 0, 2, 2);
    m_dc.FillSolidRect(&r, RGB(0, 0, 255));
    EXPECT_EQ(Px(1, 1), RGB(0, 0, 255));
    EXPECT_EQ(m_dc.GetBkColor(), RGB(0, 0, 255));
}

TEST_F(DibDC, Draw3dRectEdges)
{
    const COLORREF tl = RGB(255, 0, 0), br = RGB(0, 0, 255), bg = RGB(255, 255, 255);
    struct Case { int x, y, cx, cy; } cases[] = {{2, 3, 10, 8}, {0, 0, 2, 2}, {20, 4, 1, 5}};
    for (const Case& c : cases) {
        Clear(bg);
        m_dc.Draw3dRect(c.x, c.y, c.cx, c.cy, tl, br);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                COLORREF want = bg;
                bool inside = x >= c.x && x < c.x + c.cx && y >= c.y && y < c.y + c.cy;
                if (inside && (x == c.x + c.cx - 1 || y == c.y + c.cy - 1))
                    want = br;
                else if (inside && (x == c.x || y == c.y))
                    want = tl;
                ASSERT_EQ(Px(x, y), want) << "case " << c.x << "," << c.y << " at " << x << "," << y;
            }
    }
    // The RECT form is the same frame.
    Clear(bg);
    CRect r(2, 3, 12, 11);
    m_dc.Draw3dRect(&r, tl, br);
    EXPECT_EQ(Px(2, 3), tl);
    EXPECT_EQ(Px(11, 3), br);
    EXPECT_EQ(Px(2, 10), br);
    EXPECT_EQ(Px(5, 5), bg);
}

TEST_F(DibDC, DrawDragRectInvertsHalftoneFrameAndRestores)
{
    Gradient();
    const std::vector<DWORD> before = Snapshot();
    CRect r(4, 3, 20, 15);
    CSize size(3, 2);
    m_dc.DrawDragRect(&r, size, nullptr, CSize(0, 0));
    std::vector<DWORD> drawn = Snapshot();

    // Outside the band nothing changes; inside, a checker of pixels is
    // inverted (white background colour through the monochrome pattern).
    const bool originFlips = (drawn[r.top * W + r.left] & 0xFFFFFF) != (before[r.top * W + r.left] & 0xFFFFFF);
    int flipped = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool band = x >= r.left && x < r.right && y >= r.top && y < r.bottom &&
                        !(x >= r.left + size.cx && x < r.right - size.cx && y >= r.top + size.cy &&
                          y < r.bottom - size.cy);
            DWORD was = before[y * W + x] & 0xFFFFFF, now = drawn[y * W + x] & 0xFFFFFF;
            bool sameParity = ((x + y) & 1) == ((r.left + r.top) & 1);
            bool flips = band && sameParity == originFlips;
            ASSERT_EQ(now, flips ? (was ^ 0xFFFFFF) : was) << x << "," << y;
            flipped += flips;
        }
    const int bandArea = r.Width() * r.Height() - (r.Width() - 2 * size.cx) * (r.Height() - 2 * size.cy);
    EXPECT_EQ(flipped * 2, bandArea);

    // Same frame again restores every pixel.
    m_dc.DrawDragRect(&r, size, nullptr, CSize(0, 0));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(DibDC, DrawDragRectMovesFrameInOnePass)
{
    Gradient();
    const std::vector<DWORD> plain = Snapshot();
    CRect r1(2, 2, 14, 12), r2(6, 5, 22, 18);
    CSize s(2, 2);

    m_dc.DrawDragRect(&r2, s, nullptr, CSize(0, 0));
    const std::vector<DWORD> onlyR2 = Snapshot();

    Gradient();
    m_dc.DrawDragRect(&r1, s, nullptr, CSize(0, 0));
    m_dc.DrawDragRect(&r2, s, &r1, s);
    EXPECT_EQ(Snapshot(), onlyR2);

    // A zero thickness with the last frame only erases.
    m_dc.DrawDragRect(&r2, CSize(0, 0), &r2, s);
    EXPECT_EQ(Snapshot(), plain);
}

TEST_F(DibDC, DrawDragRectKeepsCallerClipAndBrush)
{
    m_dc.IntersectClipRect(1, 1, 30, 20);
    CBrush brush(RGB(10, 20, 30));
    CBrush* oldBrush = m_dc.SelectObject(&brush);
    CRect r(4, 4, 12, 12);
    m_dc.DrawDragRect(&r, CSize(2, 2), nullptr, CSize(0, 0));
    CRect clip;
    EXPECT_EQ(m_dc.GetClipBox(&clip), SIMPLEREGION);
    EXPECT_EQ(clip, CRect(1, 1, 30, 20));
    EXPECT_EQ(m_dc.GetCurrentBrush(), &brush);
    m_dc.SelectObject(oldBrush);
}

TEST_F(DibDC, DrawFocusRectXorsTwice)
{
    Gradient();
    const std::vector<DWORD> before = Snapshot();
    CRect r(3, 3, 17, 11);
    m_dc.DrawFocusRect(&r);
    EXPECT_NE(Snapshot(), before);
    m_dc.DrawFocusRect(&r);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(DibDC, SelectObjectAnswersTheOldWrapper)
{
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* first = m_dc.SelectObject(&red);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsKindOf(RUNTIME_CLASS(CPen)));
    EXPECT_EQ(first->m_hObject, GetStockObject(BLACK_PEN));
    EXPECT_EQ(m_dc.SelectObject(&blue), &red);
    EXPECT_EQ(m_dc.SelectStockObject(NULL_PEN), &blue);
    EXPECT_EQ(m_dc.GetCurrentPen()->m_hObject, GetStockObject(NULL_PEN));
    m_dc.SelectObject(first);

    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 5, 5);
    EXPECT_EQ(m_dc.SelectObject(&rgn), SIMPLEREGION);
    CRect clip;
    m_dc.GetClipBox(&clip);
    EXPECT_EQ(clip, CRect(0, 0, 5, 5));
    EXPECT_EQ(m_dc.SelectClipRgn(nullptr), SIMPLEREGION);
    m_dc.GetClipBox(&clip);
    EXPECT_EQ(clip, CRect(0, 0, W, H));
}

TEST_F(DibDC, SaveDCRestoreDC)
{
    m_dc.SetBkColor(RGB(1, 1, 1));
    m_dc.SetMapMode(MM_TEXT);
    int saved = m_dc.SaveDC();
    ASSERT_NE(saved, 0);
    m_dc.SetBkColor(RGB(9, 9, 9));
    m_dc.SetMapMode(MM_LOMETRIC);
    m_dc.SetWindowOrg(5, 5);
    EXPECT_TRUE(m_dc.RestoreDC(saved));
    EXPECT_EQ(m_dc.GetBkColor(), RGB(1, 1, 1));
    EXPECT_EQ(m_dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(m_dc.GetWindowOrg(), CPoint(0, 0));
}

TEST_F(DibDC, LogicalDeviceConversionsAnisotropic)
{
    m_dc.SetMapMode(MM_ANISOTROPIC);
    m_dc.SetWindowExt(1000, 1000);
    m_dc.SetViewportExt(100, -50);
    m_dc.SetViewportOrg(10, 90);
    m_dc.SetWindowOrg(100, 0);
    EXPECT_EQ(m_dc.GetViewportExt(), CSize(100, -50));

    struct Case { POINT lp; POINT dp; } points[] = {
        {{100, 0}, {10, 90}}, {{300, 400}, {30, 70}}, {{0, -200}, {0, 100}}};
    for (const Case& c : points) {
        POINT p = c.lp;
        m_dc.LPtoDP(&p);
        EXPECT_EQ(CPoint(p), CPoint(c.dp));
        m_dc.DPtoLP(&p);
        EXPECT_EQ(CPoint(p), CPoint(c.lp));
    }

    // Sizes scale without the origin and without the sign of the axes.
    SIZE s = {300, 400};
    m_dc.LPtoDP(&s);
    EXPECT_EQ(CSize(s), CSize(30, 20));
    m_dc.DPtoLP(&s);
    EXPECT_EQ(CSize(s), CSize(300, 400));
    SIZE neg = {-300, -400};
    m_dc.LPtoDP(&neg);
    EXPECT_EQ(CSize(neg), CSize(-30, -20));

    CRect r(100, 0, 300, 400);
    m_dc.LPtoDP(&r);
    EXPECT_EQ(r, CRect(10, 90, 30, 70));
    m_dc.DPtoLP(&r);
    EXPECT_EQ(r, CRect(100, 0, 300, 400));
}

TEST_F(DibDC, LogicalDeviceConversionsLoMetric)
{
    m_dc.SetMapMode(MM_LOMETRIC);
    POINT p[2] = {{0, 0}, {254, -254}};  // one inch right and down
    m_dc.LPtoDP(p, 2);
    EXPECT_GT(p[1].x - p[0].x, 0);
    EXPECT_GT(p[1].y - p[0].y, 0);  // y grows upwards in logical units

    SIZE s = {254, 254};
    m_dc.LPtoDP(&s);
    EXPECT_EQ(s.cx, p[1].x - p[0].x);
    EXPECT_EQ(s.cy, p[1].y - p[0].y);
    m_dc.DPtoLP(&s);
    EXPECT_NEAR(s.cx, 254, 3);
    EXPECT_NEAR(s.cy, 254, 3);

    // HIMETRIC is the same physical measure, ten times finer.
    SIZE h = {254, 254};
    m_dc.LPtoHIMETRIC(&h);
    EXPECT_NEAR(h.cx, 2540, 30);
    m_dc.HIMETRICtoLP(&h);
    EXPECT_NEAR(h.cx, 254, 3);
}

TEST_F(DibDC, HimetricOnTextModeUsesLogicalInch)
{
    int dpi = m_dc.GetDeviceCaps(LOGPIXELSX);
    SIZE s = {dpi, m_dc.GetDeviceCaps(LOGPIXELSY)};
    m_dc.DPtoHIMETRIC(&s);
    EXPECT_EQ(CSize(s), CSize(2540, 2540));
    m_dc.HIMETRICtoDP(&s);
    EXPECT_EQ(s.cx, dpi);
}

TEST_F(DibDC, OutputAndAttributeContextsSplit)
{
    // A second surface plays the attribute device, as a preview would.
    CDC attrib;
    ASSERT_TRUE(attrib.CreateCompatibleDC(nullptr));
    CFont font;
    ASSERT_TRUE(font.CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial"));
    HGDIOBJ oldAttribFont = SelectObject(attrib.m_hDC, font);

    HDC attribHandle = attrib.m_hDC;
    m_dc.SetAttribDC(attribHandle);
    EXPECT_FALSE(m_dc.IsPrinting());

    m_dc.SetBkColor(RGB(7, 8, 9));
    EXPECT_EQ(::GetBkColor(m_dc.m_hDC), RGB(7, 8, 9));
    EXPECT_EQ(::GetBkColor(attribHandle), RGB(7, 8, 9));

    // Measuring asks the attribute context (the big font), drawing goes to
    // the output one.
    CSize big = m_dc.GetTextExtent("Hg", 2);
    CSize out = m_dc.GetOutputTextExtent("Hg", 2);
    EXPECT_GT(big.cy, out.cy);
    m_dc.SetPixel(3, 3, RGB(0, 255, 0));
    EXPECT_EQ(Px(3, 3), RGB(0, 255, 0));

    m_dc.MoveTo(2, 2);
    m_dc.LineTo(9, 4);
    EXPECT_EQ(m_dc.GetCurrentPosition(), CPoint(9, 4));
    POINT pt;
    GetCurrentPositionEx(m_dc.m_hDC, &pt);
    EXPECT_EQ(CPoint(pt), CPoint(9, 4));

    m_dc.SetAttribDC(m_dc.m_hDC);
    SelectObject(attribHandle, oldAttribFont);
}

TEST_F(DibDC, PathsClipOutputAndAttributeContexts)
{
    CDC attrib;
    ASSERT_TRUE(attrib.CreateCompatibleDC(nullptr));
    CBitmap surface;  // the clip box is cut to the surface
    ASSERT_TRUE(surface.CreateCompatibleBitmap(&m_dc, W, H));
    CBitmap* oldSurface = attrib.SelectObject(&surface);
    for (bool split : {false, true}) {
        Clear(RGB(255, 255, 255));
        m_dc.SetAttribDC(split ? attrib.m_hDC : m_dc.m_hDC);
        ASSERT_TRUE(m_dc.BeginPath());
        m_dc.MoveTo(4, 4);
        m_dc.LineTo(20, 4);
        m_dc.LineTo(20, 14);
        m_dc.LineTo(4, 14);
        m_dc.CloseFigure();
        ASSERT_TRUE(m_dc.EndPath());
        EXPECT_GE(m_dc.GetPath(nullptr, nullptr, 0), 4);
        ASSERT_TRUE(m_dc.SelectClipPath(RGN_COPY)) << split;

        m_dc.FillSolidRect(0, 0, W, H, RGB(0, 0, 0));
        CRect clip;
        m_dc.GetClipBox(&clip);
        EXPECT_EQ(Px(10, 10), RGB(0, 0, 0)) << split;
        EXPECT_EQ(Px(2, 2), RGB(255, 255, 255)) << split;
        EXPECT_EQ(Px(22, 10), RGB(255, 255, 255)) << split;
        if (split) {
            RECT attribClip;
            EXPECT_NE(::GetClipBox(attrib.m_hDC, &attribClip), NULLREGION);
            EXPECT_EQ(CRect(attribClip), clip) << "both contexts clip alike";
            ::SelectClipRgn(attrib.m_hDC, nullptr);
        }
        m_dc.SelectClipRgn(nullptr);
    }
    m_dc.SetAttribDC(m_dc.m_hDC);
    attrib.SelectObject(oldSurface);
}

TEST_F(DibDC, FromHandleAndAttach)
{
    CDC* same = CDC::FromHandle(m_dc.m_hDC);
    EXPECT_EQ(same, &m_dc);

    HDC raw = CreateCompatibleDC(nullptr);
    CDC* temp = CDC::FromHandle(raw);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hDC, raw);
    EXPECT_EQ(temp->m_hAttribDC, raw);
    EXPECT_EQ(CDC::FromHandle(raw), temp);
    CDC::DeleteTempMap();
    EXPECT_NE(GetDeviceCaps(raw, BITSPIXEL), 0) << "temporaries borrow their handle";

    CDC owner;
    ASSERT_TRUE(owner.Attach(raw));
    EXPECT_EQ(CDC::FromHandle(raw), &owner);
    EXPECT_EQ(owner.Detach(), raw);
    EXPECT_EQ(owner.m_hDC, nullptr);
    EXPECT_EQ(owner.m_hAttribDC, nullptr);
    DeleteDC(raw);

    CDC* volatile none = nullptr;
    EXPECT_EQ(none->GetSafeHdc(), nullptr);
}

TEST_F(DibDC, TextAndShapesReachTheBitmap)
{
    // One mark per primitive family; each must change pixels inside its box only.
    CBrush fill(RGB(0, 128, 0));
    CPen pen(PS_SOLID, 1, RGB(128, 0, 0));
    CBrush* oldBrush = m_dc.SelectObject(&fill);
    CPen* oldPen = m_dc.SelectObject(&pen);
    POINT tri[3] = {{2, 2}, {9, 2}, {5, 8}};
    POINT bez[4] = {{12, 2}, {14, 9}, {18, 0}, {20, 7}};
    struct Case {
        const char* name;
        CRect box;
        void (*draw)(CDC&, const POINT*, const POINT*);
    } cases[] = {
        {"Rectangle", {2, 2, 10, 9}, [](CDC& dc, const POINT*, const POINT*) { dc.Rectangle(2, 2, 10, 9); }},
        {"Ellipse", {2, 2, 12, 10}, [](CDC& dc, const POINT*, const POINT*) { dc.Ellipse(2, 2, 12, 10); }},
        {"RoundRect", {2, 2, 12, 10}, [](CDC& dc, const POINT*, const POINT*) { dc.RoundRect(2, 2, 12, 10, 4, 4); }},
        {"Polygon", {2, 2, 10, 9}, [](CDC& dc, const POINT* t, const POINT*) { dc.Polygon(t, 3); }},
        {"PolyBezier", {12, 0, 21, 9}, [](CDC& dc, const POINT*, const POINT* b) { dc.PolyBezier(b, 4); }},
        {"Pie", {2, 2, 14, 14}, [](CDC& dc, const POINT*, const POINT*) { dc.Pie(2, 2, 14, 14, 14, 8, 8, 2); }},
        {"PatBlt", {4, 4, 8, 8}, [](CDC& dc, const POINT*, const POINT*) { dc.PatBlt(4, 4, 4, 4, PATCOPY); }},
        {"TextOut", {0, 0, W, H}, [](CDC& dc, const POINT*, const POINT*) { dc.TextOut(1, 1, CString("Wg")); }},
        {"DrawText", {0, 0, 20, 16}, [](CDC& dc, const POINT*, const POINT*) {
             CRect r(0, 0, 20, 16);
             dc.DrawText(CString("Wg"), &r, DT_LEFT | DT_TOP | DT_SINGLELINE);
         }},
    };
    for (const Case& c : cases) {
        Clear(RGB(255, 255, 255));
        c.draw(m_dc, tri, bez);
        int inside = 0, outside = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (Px(x, y) != RGB(255, 255, 255))
                    ++(x >= c.box.left && x < c.box.right && y >= c.box.top && y < c.box.bottom ? inside : outside);
        EXPECT_GT(inside, 0) << c.name;
        EXPECT_EQ(outside, 0) << c.name;
    }
    m_dc.SelectObject(oldPen);
    m_dc.SelectObject(oldBrush);
}

TEST_F(DibDC, BitBltCopiesBetweenContexts)
{
    CDC src;
    ASSERT_TRUE(src.CreateCompatibleDC(&m_dc));
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&m_dc, 4, 4));
    CBitmap* old = src.SelectObject(&bmp);
    src.FillSolidRect(0, 0, 4, 4, RGB(10, 200, 30));
    EXPECT_TRUE(m_dc.BitBlt(5, 6, 4, 4, &src, 0, 0, SRCCOPY));
    EXPECT_EQ(Px(5, 6), RGB(10, 200, 30));
    EXPECT_EQ(Px(8, 9), RGB(10, 200, 30));
    EXPECT_EQ(Px(9, 9), RGB(255, 255, 255));
    EXPECT_TRUE(m_dc.StretchBlt(0, 0, 2, 2, &src, 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(Px(1, 1), RGB(10, 200, 30));
    EXPECT_EQ(m_dc.GetPixel(1, 1), RGB(10, 200, 30));
    src.SelectObject(old);
}

TEST(WindowContexts, ClientDCAndWnd)
{
    HWND h = CreateWindowExA(0, "STATIC", "caption", WS_POPUP, 10, 20, 60, 40, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    CWnd wnd;
    ASSERT_TRUE(wnd.Attach(h));
    EXPECT_EQ(CWnd::FromHandle(h), &wnd);
    EXPECT_TRUE(wnd.IsWindow());

    CString text;
    wnd.GetWindowText(text);
    EXPECT_EQ(text, "caption");
    wnd.SetWindowText("other text");
    wnd.GetWindowText(text);
    EXPECT_EQ(text, "other text");

    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 60, 40));
    CRect r = client;
    wnd.ClientToScreen(&r);
    EXPECT_EQ(r, CRect(10, 20, 70, 60));
    wnd.ScreenToClient(&r);
    EXPECT_EQ(r, client);

    {
        CClientDC dc(&wnd);
        EXPECT_NE(dc.m_hDC, nullptr);
        EXPECT_EQ(dc.m_hAttribDC, dc.m_hDC);
        EXPECT_TRUE(dc.IsKindOf(RUNTIME_CLASS(CDC)));
        EXPECT_EQ(dc.GetWindow(), &wnd);
    }
    CDC* pDC = wnd.GetDC();
    ASSERT_NE(pDC, nullptr);
    EXPECT_EQ(wnd.ReleaseDC(pDC), 1);

    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_FALSE(::IsWindow(h));
    CWnd* volatile none = nullptr;
    EXPECT_EQ(none->GetSafeHwnd(), nullptr);
}

namespace {
struct PaintLog {
    int paints = 0;
    RECT rcPaint = {};
    bool isPaintDC = false;
    bool drew = false;
} g_paint;

LRESULT CALLBACK PaintProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_PAINT) {
        CPaintDC dc(CWnd::FromHandle(h));
        ++g_paint.paints;
        g_paint.rcPaint = dc.m_ps.rcPaint;
        g_paint.isPaintDC = dc.IsKindOf(RUNTIME_CLASS(CPaintDC));
        g_paint.drew = dc.Rectangle(0, 0, 4, 4) != FALSE;
        return 0;
    }
    return DefWindowProcA(h, msg, wp, lp);
}
} // namespace

TEST(WindowContexts, PaintDCBeginsAndEndsPainting)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PaintProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "MvxPaintTest";
    RegisterClassA(&wc);
    HWND h = CreateWindowExA(0, "MvxPaintTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 30, nullptr, nullptr,
                             wc.hInstance, nullptr);
    ASSERT_NE(h, nullptr);
    UpdateWindow(h);
    g_paint = PaintLog();

    CWnd* wnd = CWnd::FromHandle(h);
    CRect part(5, 6, 20, 16);
    wnd->InvalidateRect(&part, FALSE);
    wnd->UpdateWindow();
    EXPECT_EQ(g_paint.paints, 1);
    EXPECT_EQ(CRect(g_paint.rcPaint), part);
    EXPECT_TRUE(g_paint.isPaintDC);
    EXPECT_TRUE(g_paint.drew);
    EXPECT_FALSE(GetUpdateRect(h, nullptr, FALSE)) << "EndPaint validated the window";

    DestroyWindow(h);
    CWnd::DeleteTempMap();
    UnregisterClassA("MvxPaintTest", wc.hInstance);

    // Without a window the client context is the screen's.
    CClientDC screen(nullptr);
    EXPECT_NE(screen.m_hDC, nullptr);
    EXPECT_GT(screen.GetDeviceCaps(HORZRES), 0);
}
