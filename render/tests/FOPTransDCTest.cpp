// Off-screen drawing composited back with a constant alpha.
#include <gtest/gtest.h>

#include "render/FOPTransDC.h"
#include "render/tests/DibCanvas.h"

namespace {
void FillRed(CDC& dc, const RECT& r)
{
    HBRUSH red = ::CreateSolidBrush(kRed);
    ::FillRect(dc.m_hDC, &r, red);
    ::DeleteObject(red);
}

bool Close(COLORREF a, COLORREF b, int tol = 2)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tol && std::abs(GetGValue(a) - GetGValue(b)) <= tol
        && std::abs(GetBValue(a) - GetBValue(b)) <= tol;
}
}

TEST(FOPTransDC, DrawnPixelsCompositeUntouchedOnesStayTransparent)
{
    DibCanvas canvas;
    {
        FOPTransDC t(*canvas.dc(), CRect(2, 2, 10, 10), 1.0);
        FillRed(t, RECT{4, 4, 6, 6});
        EXPECT_EQ(canvas.Count(kRed), 0);  // nothing reaches the source before the end
    }
    EXPECT_EQ(canvas.Count(kRed), 4);
    EXPECT_EQ(canvas.Count(kRed, RECT{4, 4, 6, 6}), 4);
    EXPECT_EQ(canvas.Count(kWhite), 16 * 16 - 4);
}

TEST(FOPTransDC, ConstantAlphaBlends)
{
    DibCanvas canvas;
    {
        FOPTransDC t(*canvas.dc(), CRect(0, 0, 8, 8), 0.5);  // alpha 127
        FillRed(t, RECT{0, 0, 8, 8});
    }
    EXPECT_TRUE(Close(canvas.At(3, 3), RGB(255, 128, 128))) << std::hex << canvas.At(3, 3);
    EXPECT_EQ(canvas.At(8, 8), kWhite);
}

TEST(FOPTransDC, NotTransDarkensUntouchedPixels)
{
    DibCanvas canvas;
    {
        FOPTransDC t(*canvas.dc(), CRect(0, 0, 4, 4), 0.5);
        t.NotTrans();
    }
    EXPECT_TRUE(Close(canvas.At(1, 1), RGB(128, 128, 128))) << std::hex << canvas.At(1, 1);
    EXPECT_EQ(canvas.At(4, 4), kWhite);
}

TEST(FOPTransDC, NothingForEmptyRectOrZeroOpacity)
{
    DibCanvas canvas;
    {
        FOPTransDC t(*canvas.dc(), CRect(3, 3, 3, 9), 1.0);
        t.NotTrans();
        FillRed(t, RECT{0, 0, 16, 16});
    }
    {
        FOPTransDC t(*canvas.dc(), CRect(0, 0, 8, 8), 0.0);
        FillRed(t, RECT{0, 0, 8, 8});
    }
    {
        FOPTransDC t(*canvas.dc(), CRect(0, 0, 8, 8), -0.5);
        FillRed(t, RECT{0, 0, 8, 8});
    }
    EXPECT_EQ(canvas.Count(kWhite), 256);
}

TEST(FOPTransDC, FollowsTheSourceMappingAndClipBox)
{
    DibCanvas canvas;
    CDC* dc = canvas.dc();
    ::SetWindowOrgEx(dc->m_hDC, -4, -4, nullptr);  // logical (0, 0) is pixel (4, 4)
    {
        FOPTransDC t(*dc, CRect(0, 0, 4, 4), 2.0);
        FillRed(t, RECT{0, 0, 4, 4});
    }
    EXPECT_EQ(canvas.Count(kRed, RECT{4, 4, 8, 8}), 16);
    EXPECT_EQ(canvas.Count(kRed), 16);

    canvas.Fill(kWhite);
    ::SetWindowOrgEx(dc->m_hDC, 0, 0, nullptr);
    HRGN clip = ::CreateRectRgn(10, 10, 14, 12);
    ::SelectClipRgn(dc->m_hDC, clip);
    {
        FOPTransDC t(*dc, 1.0);
        FillRed(t, RECT{0, 0, 16, 16});
    }
    ::SelectClipRgn(dc->m_hDC, nullptr);
    ::DeleteObject(clip);
    EXPECT_EQ(canvas.Count(kRed), 8);
    EXPECT_EQ(canvas.Count(kRed, RECT{10, 10, 14, 12}), 8);
}
