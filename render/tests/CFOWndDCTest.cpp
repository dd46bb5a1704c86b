// DCs on the canvas window, with and without the canvas mapping.
#include <gtest/gtest.h>

#include "canvas/CFOPCanvasCore.h"
#include "framework/CWnd.h"
#include "render/CFOWndDC.h"

namespace {
class TestCanvas : public CFOPCanvasCore
{
public:
    explicit TestCanvas(CWnd* wnd) { m_pCanvasWnd = wnd; }
    void DoPrepareDC(CDC* pDC) override
    {
        ++prepared;
        ::SetMapMode(pDC->m_hDC, MM_LOMETRIC);
    }
    int prepared = 0;
};
}

TEST(CFOWndDC, TakesTheCanvasWindowOrTheScreen)
{
    HWND hwnd = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    CWnd wnd;
    wnd.m_hWnd = hwnd;
    {
        TestCanvas canvas(&wnd);
        CFOWndDC dc(&canvas, 1);
        EXPECT_EQ(::WindowFromDC(dc.m_hDC), hwnd);
        EXPECT_EQ(canvas.prepared, 1);
        EXPECT_EQ(::GetMapMode(dc.m_hDC), MM_LOMETRIC);
    }
    {
        TestCanvas canvas(&wnd);
        CFOWndDC dc(&canvas, 0);
        EXPECT_EQ(canvas.prepared, 0);
        EXPECT_EQ(::GetMapMode(dc.m_hDC), MM_TEXT);
    }
    {
        TestCanvas canvas(nullptr);
        CFOWndDC dc(&canvas, 2);
        EXPECT_NE(dc.m_hDC, nullptr);
        EXPECT_EQ(canvas.prepared, 0);
        EXPECT_EQ(::GetDeviceCaps(dc.m_hDC, TECHNOLOGY), DT_RASDISPLAY);
    }
    wnd.m_hWnd = nullptr;
    ::DestroyWindow(hwnd);
}
