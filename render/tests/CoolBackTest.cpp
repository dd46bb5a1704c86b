#include <gtest/gtest.h>

#include <vector>

#include "framework/CGdiObject.h"
#include "render/CFODrawHelper.h"
#include "render/tests/DibCanvas.h"

using H = CFODrawHelper;

namespace {
// The light of the circular gauge.
void GaugeFace(CDC* dc, CPoint at, CSize size, int r, int r2, COLORREF body, COLORREF background)
{
    H::FOP_DrawCoolBack(dc, at, size, r, r2, body, RGB(255, 255, 255), 60, -45, 1.3f, 15, 0.6f, 0.5f, 0.9f, nullptr,
                        background);
}
}

TEST(CoolBack, FlatTopTakesAmbientPlusDiffuseOfTheBody)
{
    DibCanvas c(21, 21, RGB(255, 0, 0));
    // diffuse 0.5 * 1.3 * cos 60 + 0.9 = 1.225, clamped per channel
    GaugeFace(c.dc(), CPoint(0, 0), CSize(21, 21), 10, 5, RGB(240, 100, 0), COLORREF(-1));
    EXPECT_EQ(c.At(10, 10), RGB(255, 122, 0));
    EXPECT_EQ(c.At(12, 11), RGB(255, 122, 0));
    // Outside the disc the target's own pixels stay.
    EXPECT_EQ(c.At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(c.At(20, 20), RGB(255, 0, 0));
    // The rim is shaded differently from the top.
    EXPECT_NE(c.At(10, 1), RGB(255, 122, 0));
    EXPECT_NE(c.At(10, 1), RGB(255, 0, 0));
}

TEST(CoolBack, GivenBackgroundAndFlatDisc)
{
    DibCanvas c(21, 21, RGB(255, 0, 0));
    // A flat radius equal to the radius: one colour up to a hard edge.
    GaugeFace(c.dc(), CPoint(0, 0), CSize(21, 21), 10, 10, RGB(100, 100, 100), RGB(0, 0, 255));
    EXPECT_EQ(c.At(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(c.At(10, 1), RGB(122, 122, 122));
    EXPECT_EQ(c.At(1, 10), RGB(122, 122, 122));
    // The centre row and column are never copied: the middle repeats r + 1.
    EXPECT_EQ(c.At(10, 0), RGB(0, 0, 255));
    EXPECT_EQ(c.At(10, 10), RGB(122, 122, 122));
}

TEST(CoolBack, StretchKeepsCornersAndRepeatsTheMiddle)
{
    DibCanvas c(80, 40, RGB(0, 255, 0));
    GaugeFace(c.dc(), CPoint(5, 3), CSize(60, 30), 10, 5, RGB(100, 100, 100), COLORREF(-1));
    // Nothing drawn outside the area.
    EXPECT_EQ(c.At(4, 20), RGB(0, 255, 0));
    EXPECT_EQ(c.At(65, 20), RGB(0, 255, 0));
    EXPECT_EQ(c.At(30, 2), RGB(0, 255, 0));
    EXPECT_EQ(c.At(30, 33), RGB(0, 255, 0));
    // The middle repeats the flat top; the corners keep the background.
    EXPECT_EQ(c.At(35, 18), RGB(122, 122, 122));
    EXPECT_EQ(c.At(50, 20), RGB(122, 122, 122));
    EXPECT_NE(c.At(60, 20), RGB(122, 122, 122));
    EXPECT_EQ(c.At(5, 3), RGB(0, 255, 0));
    EXPECT_EQ(c.At(64, 32), RGB(0, 255, 0));
    // Bands repeat one column (rows) of the disc: constant along them.
    for (int x = 20; x < 50; ++x) {
        EXPECT_EQ(c.At(x, 4), c.At(20, 4)) << x;
        EXPECT_EQ(c.At(x, 31), c.At(20, 31)) << x;
    }
    for (int y = 14; y < 22; ++y)
        EXPECT_EQ(c.At(6, y), c.At(6, 14)) << y;
}

TEST(CoolBack, SmallAndDegenerateSizesStayInside)
{
    DibCanvas c(40, 40, RGB(0, 255, 0));
    // Between r and 2r: corners overlap; smaller than r; radius 0.
    GaugeFace(c.dc(), CPoint(2, 2), CSize(15, 12), 10, 5, RGB(100, 100, 100), COLORREF(-1));
    GaugeFace(c.dc(), CPoint(20, 20), CSize(4, 3), 10, 5, RGB(100, 100, 100), COLORREF(-1));
    GaugeFace(c.dc(), CPoint(30, 30), CSize(5, 5), 0, 0, RGB(100, 100, 100), COLORREF(-1));
    EXPECT_EQ(c.At(18, 8), RGB(0, 255, 0));
    EXPECT_EQ(c.At(24, 21), RGB(0, 255, 0));
    EXPECT_EQ(c.At(32, 32), RGB(122, 122, 122));
    EXPECT_EQ(c.At(35, 32), RGB(0, 255, 0));
    GaugeFace(nullptr, CPoint(0, 0), CSize(5, 5), 2, 1, 0, 0);
}

TEST(BitmapUtilities, AverageColourRoundsTowardTheFirst)
{
    struct Case { COLORREF a, b, mean; };
    const Case cases[] = {
        {RGB(0, 0, 0), RGB(255, 255, 255), RGB(127, 127, 127)},
        {RGB(255, 255, 255), RGB(0, 0, 0), RGB(128, 128, 128)},
        {RGB(10, 20, 30), RGB(10, 21, 33), RGB(10, 20, 31)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(H::GetAverageColor(c.a, c.b), c.mean);
}

TEST(BitmapUtilities, SectionFromPackedBits)
{
    // 92 bytes, header, 256-entry table, 2 x 2 at 8 bits (rows of 4 bytes).
    std::vector<BYTE> block(92 + 40 + 256 * 4 + 8);
    BITMAPINFOHEADER* hdr = reinterpret_cast<BITMAPINFOHEADER*>(&block[92]);
    hdr->biSize = 40;
    hdr->biWidth = 2;
    hdr->biHeight = -2;
    hdr->biPlanes = 1;
    hdr->biBitCount = 8;
    hdr->biSizeImage = 1 << 20; // larger than the picture: only the section is filled
    RGBQUAD* table = reinterpret_cast<RGBQUAD*>(&block[132]);
    table[1] = RGBQUAD{0, 0, 255, 0};
    table[2] = RGBQUAD{255, 0, 0, 0};
    BYTE* px = &block[132 + 1024];
    px[0] = 1; px[1] = 2; px[4] = 2; px[5] = 0;
    HBITMAP bmp = H::GenBitmapFromBinaryData(block.data());
    ASSERT_NE(bmp, nullptr);
    HDC mem = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(mem, bmp);
    EXPECT_EQ(::GetPixel(mem, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(::GetPixel(mem, 1, 0), RGB(0, 0, 255));
    EXPECT_EQ(::GetPixel(mem, 0, 1), RGB(0, 0, 255));
    EXPECT_EQ(::GetPixel(mem, 1, 1), RGB(0, 0, 0));
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    ::DeleteObject(bmp);
    EXPECT_EQ(H::GenBitmapFromBinaryData(nullptr), nullptr);
}

TEST(BitmapUtilities, TintedCopyColoursTheDarkPixels)
{
    DibCanvas src(2, 1);
    ::SetPixel(src.dc()->m_hDC, 0, 0, RGB(0, 0, 0));
    CBitmap source;
    ASSERT_TRUE(source.CreateCompatibleBitmap(src.dc(), 2, 1));
    {
        HDC mem = ::CreateCompatibleDC(src.dc()->m_hDC);
        HGDIOBJ old = ::SelectObject(mem, source.m_hObject);
        ::BitBlt(mem, 0, 0, 2, 1, src.dc()->m_hDC, 0, 0, SRCCOPY);
        ::SelectObject(mem, old);
        ::DeleteDC(mem);
    }
    COLORREF red = RGB(255, 0, 0);
    CBitmap* tinted = H::GenMonochromeBitmap(src.dc(), &source, red);
    ASSERT_NE(tinted, nullptr);
    HDC mem = ::CreateCompatibleDC(src.dc()->m_hDC);
    HGDIOBJ old = ::SelectObject(mem, tinted->m_hObject);
    EXPECT_EQ(::GetPixel(mem, 0, 0), red);
    EXPECT_EQ(::GetPixel(mem, 1, 0), RGB(255, 255, 255));
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    delete tinted;
    EXPECT_EQ(H::GenMonochromeBitmap(src.dc(), nullptr, red), nullptr);
}
