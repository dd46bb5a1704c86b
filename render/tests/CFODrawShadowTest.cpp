#include <gtest/gtest.h>

#include "render/CFODrawShadow.h"
#include "render/FOGlobalData.h"
#include "render/tests/DibCanvas.h"

namespace {
const COLORREF kPaper = RGB(255, 255, 255);
COLORREF Grey(int percent) { int v = 255 * percent / 100; return RGB(v, v, v); }

struct PaletteShadow : CFODrawShadow
{
    int PaintLower(CDC& dc, CRect r, UINT size)
    {
        m_rcWindow = r;
        m_nSize = size;
        return DoPaintToLower(dc);
    }
};
}

TEST(DropShadow, TrueColourFalloffAndRoundedCorner)
{
    ASSERT_GE(gfxData.m_nBitsPerPixel, 9);
    DibCanvas c(64, 52, kPaper);
    CFODrawShadow shadow;
    EXPECT_EQ(shadow.Draw(*c.dc(), CRect(10, 10, 50, 40), 0, FALSE), 1);
    EXPECT_EQ(c.Count(kPaper), 64 * 52);

    EXPECT_EQ(shadow.Draw(*c.dc(), CRect(10, 10, 50, 40), 4, FALSE), 1);
    // Bottom band: innermost 70 %, outermost 70 + 30 * 3 / 4 = 92 %.
    EXPECT_EQ(c.At(30, 39), Grey(70));
    EXPECT_EQ(c.At(30, 42), Grey(92));
    EXPECT_EQ(c.At(30, 43), kPaper);
    // Right band, square at its upper end.
    EXPECT_EQ(c.At(50, 20), Grey(70));
    EXPECT_EQ(c.At(53, 20), Grey(92));
    EXPECT_EQ(c.At(50, 14), Grey(70));
    EXPECT_EQ(c.At(50, 13), kPaper);
    // Lower right corner: rounded, beyond the radius untouched.
    EXPECT_EQ(c.At(50, 39), Grey(70));
    EXPECT_EQ(c.At(53, 42), kPaper);
    // The bottom band starts right of the shadow offset.
    EXPECT_EQ(c.At(10, 39), kPaper);
    EXPECT_EQ(c.At(18, 39), Grey(70));
}

TEST(DropShadow, SavedStripsComeBackUntilDestroyed)
{
    DibCanvas c(64, 52, kPaper);
    CFODrawShadow shadow;
    ASSERT_EQ(shadow.Draw(*c.dc(), CRect(10, 10, 50, 40), 4, TRUE), 1);
    c.Fill(RGB(0, 0, 255));
    EXPECT_EQ(shadow.Draw(*c.dc()), 1);
    EXPECT_EQ(c.At(50, 20), Grey(70));
    EXPECT_EQ(c.At(30, 42), Grey(92));

    shadow.Destroy();
    EXPECT_EQ(shadow.Restore(*c.dc()), 1); // empty rectangle: nothing to do
    c.Fill(RGB(0, 0, 255));
    EXPECT_EQ(shadow.Draw(*c.dc(), CRect(10, 10, 50, 40), 4, FALSE), 1);
    EXPECT_EQ(c.At(50, 20), RGB(0, 0, 178));
    CFODrawShadow fresh;
    fresh.Draw(*c.dc(), CRect(10, 10, 50, 40), 4, FALSE);
    EXPECT_EQ(fresh.Restore(*c.dc()), 0);
}

TEST(DropShadow, PaletteScreensDitherAtMostFourPixels)
{
    DibCanvas c(80, 60, kPaper);
    PaletteShadow shadow;
    ASSERT_EQ(shadow.PaintLower(*c.dc(), CRect(10, 10, 50, 40), 10), 1);
    EXPECT_GT(c.Count(RGB(0, 0, 0), RECT{50, 14, 54, 40}), 0);
    EXPECT_GT(c.Count(RGB(0, 0, 0), RECT{14, 40, 54, 44}), 0);
    EXPECT_EQ(c.Count(RGB(0, 0, 0), RECT{54, 0, 80, 60}), 0);
    EXPECT_EQ(c.Count(RGB(0, 0, 0), RECT{0, 44, 80, 60}), 0);
    EXPECT_EQ(c.Count(RGB(0, 0, 0), RECT{10, 10, 50, 40}), 0);
}

TEST(ShadowMemDC, DrawsOffScreenAndCopiesBackOnce)
{
    DibCanvas c(20, 20, kPaper);
    c.dc()->SetBkColor(RGB(0, 255, 0));
    RECT area = {4, 4, 12, 12};
    {
        CFOShadowMemDC mem(c.dc(), &area, CFOShadowMemDC::OffScreen | CFOShadowMemDC::FillBackground);
        ASSERT_TRUE(mem.m_bMemory);
        ::SetPixel(mem.m_hDC, 5, 5, RGB(255, 0, 0));
        EXPECT_EQ(c.At(5, 5), kPaper);
    }
    EXPECT_EQ(c.At(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(c.At(11, 11), RGB(0, 255, 0));
    EXPECT_EQ(c.At(12, 12), kPaper);

    c.Fill(kPaper);
    CFOShadowMemDC dib(c.dc(), &area, CFOShadowMemDC::OffScreen | CFOShadowMemDC::DibSection | CFOShadowMemDC::CopyTarget);
    ASSERT_NE(dib.m_pBits, nullptr);
    ::SetPixel(dib.m_hDC, 6, 6, RGB(0, 0, 255));
    dib.Release(FALSE);
    dib.Release(TRUE);
    EXPECT_EQ(c.At(6, 6), kPaper);
}
