// The rulers of a canvas shown in a window: the margins they keep free and
// the mouse mark drawn on the window where the mouse is.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "canvas/CFOPRulerBar.h"

namespace {

void GiveRulers(CFOPCanvasCore& c)
{
    c.m_pHorzRuler = c.CreateHorzRuler(FUNIT_INCH);
    c.m_pVertRuler = c.CreateVertRuler(FUNIT_INCH);
}

// The window's pixel; CLR_INVALID where the window cannot be read.
COLORREF WindowPixel(HWND hWnd, int x, int y)
{
    HDC hdc = ::GetDC(hWnd);
    const COLORREF c = ::GetPixel(hdc, x, y);
    ::ReleaseDC(hWnd, hdc);
    return c;
}

bool Reddish(COLORREF c)
{
    return c != CLR_INVALID && GetRValue(c) > 0xC0 && GetGValue(c) < 0x40 && GetBValue(c) < 0x40;
}

} // namespace

TEST(CanvasRulersHost, ShownRulersKeepTheirMarginsFree)
{
    CanvasHost h(400, 300);
    GiveRulers(h.c);
    h.c.SetMargins(h.c.CalcAddiMargins());
    CRect rc;
    h.c.GetMargins(rc);
    EXPECT_EQ(CRect(18, 18, 0, 0), rc);
    const CRect rcShown = h.c.GetContainerBounds();

    h.c.ShowRulers(0);
    h.c.GetMargins(rc);
    EXPECT_EQ(CRect(0, 0, 0, 0), rc);
    EXPECT_EQ(rcShown.left - 18, h.c.GetContainerBounds().left);
    EXPECT_EQ(rcShown.top - 18, h.c.GetContainerBounds().top);
    EXPECT_EQ(CRect(0, 0, 0, 0), h.c.CalcRulerBorder());

    h.c.ShowRulers(1);
    h.c.GetMargins(rc);
    EXPECT_EQ(CRect(18, 18, 0, 0), rc);
    EXPECT_EQ(rcShown, h.c.GetContainerBounds());
    EXPECT_EQ(CRect(18, 18, 0, 0), h.c.CalcRulerBorder());
}

TEST(CanvasRulersHost, MouseMarkStandsWhereTheMouseIs)
{
    CanvasHost h(400, 300);
    GiveRulers(h.c);
    h.c.SetMargins(h.c.CalcAddiMargins());
    {
        CClientDC dc(&h.wnd);
        h.c.OnDrawRulers(&dc, CRect(0, 0, 400, 300));
    }
    ::GdiFlush();
    if (WindowPixel(h.hChild, 200, 9) == CLR_INVALID)
        GTEST_SKIP() << "the window's pixels cannot be read here";

    // Columns away from ticks and labels of the inch rulers.
    const CPoint a(203, 157), b(247, 181);
    h.c.DoDrawRulerMousePos(a);
    ::GdiFlush();
    EXPECT_TRUE(Reddish(WindowPixel(h.hChild, a.x, 9)));
    EXPECT_TRUE(Reddish(WindowPixel(h.hChild, 9, a.y)));
    EXPECT_FALSE(Reddish(WindowPixel(h.hChild, b.x, 9)));

    // The next move takes the mark along.
    h.c.DoDrawRulerMousePos(b);
    ::GdiFlush();
    EXPECT_FALSE(Reddish(WindowPixel(h.hChild, a.x, 9)));
    EXPECT_FALSE(Reddish(WindowPixel(h.hChild, 9, a.y)));
    EXPECT_TRUE(Reddish(WindowPixel(h.hChild, b.x, 9)));
    EXPECT_TRUE(Reddish(WindowPixel(h.hChild, 9, b.y)));
}

TEST(CanvasRulersHost, APaintPutsTheRulersInTheMargins)
{
    CanvasHost h(400, 300);
    GiveRulers(h.c);
    h.c.SetMargins(h.c.CalcAddiMargins());
    {
        CClientDC dc(&h.wnd);
        h.c.Draw(&dc);
    }
    ::GdiFlush();
    if (WindowPixel(h.hChild, 200, 9) == CLR_INVALID)
        GTEST_SKIP() << "the window's pixels cannot be read here";
    const CPoint org = h.c.GetContainerOrigin();
    const CSize off = h.c.GetCanvasOriginOffset();
    // The inch ticks at logical 96 on both rulers, at their inner edges.
    const int x = int(org.x + off.cx / 2 + 96 - h.c.GetLogOrigin().x);
    const int y = int(org.y + off.cy / 2 + 96 - h.c.GetLogOrigin().y);
    EXPECT_EQ(RGB(0xCD, 0xCD, 0xCD), WindowPixel(h.hChild, x, 17));
    EXPECT_EQ(RGB(0xCD, 0xCD, 0xCD), WindowPixel(h.hChild, x, 1));
    EXPECT_EQ(RGB(255, 255, 255), WindowPixel(h.hChild, x + 2, 17));
    EXPECT_EQ(RGB(0xCD, 0xCD, 0xCD), WindowPixel(h.hChild, 17, y));
    EXPECT_EQ(RGB(0xCD, 0xCD, 0xCD), WindowPixel(h.hChild, 1, y));
    // The bottom line of the corner box.
    EXPECT_EQ(RGB(0xCF, 0xCF, 0xCF), WindowPixel(h.hChild, 5, 18));
}
