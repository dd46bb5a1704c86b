#include <gtest/gtest.h>

#include "render/CFOPDrawDC.h"
#include "render/tests/DibCanvas.h"

TEST(OffScreenDC, PictureReachesTheTargetOnlyAtTheEnd)
{
    DibCanvas c(20, 20, RGB(255, 255, 255));
    {
        CFOPDrawDC dc(c.dc(), CRect(5, 5, 15, 15), RGB(0, 0, 255));
        EXPECT_TRUE(dc.IsKindOf(RUNTIME_CLASS(CDC)));
        // Off-screen coordinates start at the area's corner; what falls
        // outside the bitmap is lost.
        ::SetPixel(dc.m_hDC, 0, 0, RGB(255, 0, 0));
        ::SetPixel(dc.m_hDC, -2, -2, RGB(0, 255, 0));
        EXPECT_EQ(c.At(5, 5), RGB(255, 255, 255));
    }
    EXPECT_EQ(c.At(5, 5), RGB(255, 0, 0));
    EXPECT_EQ(c.At(6, 6), RGB(0, 0, 255));
    EXPECT_EQ(c.At(14, 14), RGB(0, 0, 255));
    EXPECT_EQ(c.At(15, 15), RGB(255, 255, 255));
    EXPECT_EQ(c.At(3, 3), RGB(255, 255, 255));
    EXPECT_EQ(c.Count(RGB(0, 255, 0)), 0);
}

TEST(OffScreenDC, EmptyAreaTakesTheClipBoxAndMinusOneKeepsTheBitmap)
{
    DibCanvas c(20, 20, RGB(255, 255, 255));
    HRGN clip = ::CreateRectRgn(2, 3, 12, 8);
    ::SelectClipRgn(c.dc()->m_hDC, clip);
    ::DeleteObject(clip);
    {
        CFOPDrawDC dc(c.dc(), CRect(), RGB(0, 0, 0));
        ::SetPixel(dc.m_hDC, 9, 4, RGB(255, 0, 0));
    }
    ::SelectClipRgn(c.dc()->m_hDC, nullptr);
    EXPECT_EQ(c.Count(RGB(0, 0, 0)), 10 * 5 - 1);
    EXPECT_EQ(c.At(11, 7), RGB(255, 0, 0));

    // Without a fill the picture is whatever the new bitmap held: drawn
    // pixels still arrive.
    c.Fill(RGB(255, 255, 255));
    {
        CFOPDrawDC dc(c.dc(), CRect(0, 0, 4, 4), COLORREF(-1));
        ::SetPixel(dc.m_hDC, 1, 1, RGB(0, 255, 0));
    }
    EXPECT_EQ(c.At(1, 1), RGB(0, 255, 0));
}

TEST(OffScreenDC, WithoutATargetNothingIsCreated)
{
    CFOPDrawDC empty;
    EXPECT_EQ(empty.m_hDC, nullptr);
    CFOPDrawDC none(nullptr, CRect(0, 0, 4, 4), RGB(0, 0, 0));
    EXPECT_EQ(none.m_hDC, nullptr);
}
