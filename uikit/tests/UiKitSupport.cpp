#include "UiKitSupport.h"

#include "init/FOInit.h"

#include <cstdio>

void StartLibrary()
{
    static bool started = false;
    if (!started) {
        FOInit(nullptr, 1);
        started = true;
    }
}

void PumpMessages()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

void PostMouse(CWnd* wnd, UINT message, CPoint point)
{
    const WPARAM keys = message == WM_LBUTTONUP ? 0 : MK_LBUTTON;
    ::PostMessageA(wnd->m_hWnd, message, keys, MAKELPARAM(point.x, point.y));
    PumpMessages();
}

DibCanvas::DibCanvas(int cx, int cy, COLORREF fill) : m_cx(cx), m_cy(cy)
{
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = cx;
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_hBitmap = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_pBits = static_cast<DWORD*>(bits);
    m_dc.Attach(::CreateCompatibleDC(nullptr));
    m_hOld = ::SelectObject(m_dc.m_hDC, m_hBitmap);
    m_dc.FillSolidRect(0, 0, cx, cy, fill);
}

DibCanvas::~DibCanvas()
{
    ::SelectObject(m_dc.m_hDC, m_hOld);
    HDC hdc = m_dc.Detach();
    ::DeleteDC(hdc);
    ::DeleteObject(m_hBitmap);
}

COLORREF DibCanvas::Pixel(int x, int y) const
{
    ::GdiFlush();
    const DWORD p = m_pBits[y * m_cx + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

int DibCanvas::Count(const CRect& rect, COLORREF colour) const
{
    int n = 0;
    for (int y = std::max<LONG>(rect.top, 0); y < std::min<LONG>(rect.bottom, m_cy); ++y)
        for (int x = std::max<LONG>(rect.left, 0); x < std::min<LONG>(rect.right, m_cx); ++x)
            n += Pixel(x, y) == colour;
    return n;
}

std::string S(const RECT& r)
{
    char t[64];
    std::snprintf(t, sizeof t, "(%ld, %ld, %ld, %ld)", r.left, r.top, r.right, r.bottom);
    return t;
}

std::string S(const SIZE& z)
{
    char t[48];
    std::snprintf(t, sizeof t, "%ld x %ld", z.cx, z.cy);
    return t;
}

void KitFrameTest::SetUp()
{
    StartLibrary();
    frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Kit", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 440)));
    ASSERT_TRUE(pane.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), frame, AFX_IDW_PANE_FIRST));
    const struct {
        UINT id;
        DWORD style;
    } sides[] = {{AFX_IDW_DOCKBAR_TOP, CBRS_TOP},
                 {AFX_IDW_DOCKBAR_BOTTOM, CBRS_BOTTOM},
                 {AFX_IDW_DOCKBAR_LEFT, CBRS_LEFT},
                 {AFX_IDW_DOCKBAR_RIGHT, CBRS_RIGHT}};
    for (const auto& side : sides) {
        auto* dock = new CFOPDockBar;
        dock->m_bAutoDelete = TRUE;
        ASSERT_TRUE(dock->Create(frame, WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CHILD | WS_VISIBLE | side.style, side.id));
    }
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->ShowWindow(SW_SHOWNOACTIVATE);
    frame->RecalcLayout();
}

void KitFrameTest::TearDown()
{
    if (frame && frame->m_hWnd)
        frame->DestroyWindow();
    PumpMessages();
}

CFOPDockBar* KitFrameTest::Dock(UINT id) const
{
    CControlBar* bar = frame->GetControlBar(id);
    return bar && bar->IsKindOf(RUNTIME_CLASS(CFOPDockBar)) ? static_cast<CFOPDockBar*>(bar) : nullptr;
}

void KitFrameTest::MakeBar(CFOPControlBar& bar, UINT id, LPCTSTR title, DWORD exStyle, DWORD align)
{
    ASSERT_TRUE(bar.Create(frame, title, WS_CHILD | WS_VISIBLE | align | CBRS_TOOLTIPS, exStyle, id));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&bar);
    frame->RecalcLayout();
}
