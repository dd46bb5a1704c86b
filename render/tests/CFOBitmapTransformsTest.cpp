// Colour adjustments and geometry of CFOBitmap.
#include <gtest/gtest.h>

#include "framework/CRect.h"
#include "render/CFOBitmap.h"

#include <functional>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

// Pixel (x, y) as seen, y from the top: the index for indexed depths, else the colour.
DWORD Seen(const CFOBitmap& b, int x, int y)
{
    const int yb = b.GetHeight() - 1 - y;
    return b.GetBitCount() <= 8 ? b.GetPixelIndex(x, yb) : b.GetPixelColor(x, yb);
}

void SetSeen(CFOBitmap& b, int x, int y, DWORD v)
{
    const int yb = b.GetHeight() - 1 - y;
    if (b.GetBitCount() <= 8)
        b.SetPixelIndex(x, yb, BYTE(v));
    else
        b.SetPixelColor(x, yb, v);
}

// An image whose pixel values all differ (within the depth's range).
void MakeDistinct(CFOBitmap& b, int w, int h, int bits)
{
    ASSERT_TRUE(b.InitNew(w, h, bits, 0));
    const int range = bits <= 8 ? (1 << bits) : 1 << 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int i = (y * w + x + 1) % range;
            SetSeen(b, x, y, bits <= 8 ? DWORD(i) : RGB(i * 20, 255 - i * 10, i));
        }
}

void Grey24(CFOBitmap& b, std::initializer_list<BYTE> values)
{
    ASSERT_TRUE(b.InitNew(int(values.size()), 1, 24, 0));
    int x = 0;
    for (BYTE v : values)
        b.SetPixelColor(x++, 0, RGB(v, v, v));
}

BYTE Red(const CFOBitmap& b, int x) { return GetRValue(b.GetPixelColor(x, 0)); }

TEST(CFOBitmapTransforms, AdjustLookupTable)
{
    struct Case
    {
        const char* what;
        short brightness, contrast;
        double gamma;
        int invert;
        BYTE in, out;
    } cases[] = {
        {"nothing", 0, 0, 10.0, 0, 77, 77},
        {"invert", 0, 0, 10.0, 1, 77, 178},
        {"contrast 100 below", 0, 100, 10.0, 0, 127, 0},
        {"contrast 100 middle", 0, 100, 10.0, 0, 128, 128},
        {"contrast 100 above", 0, 100, 10.0, 0, 129, 255},
        {"contrast -50", 0, -50, 10.0, 0, 0, 64},   // f = 0.6825, o = 40.64
        {"brightness 10", 10, 0, 10.0, 0, 100, 126},
        {"brightness clamps", 100, 0, 10.0, 0, 200, 255},
        {"gamma 2", 0, 0, 20.0, 0, 64, 128},
        {"gamma 0 applies none", 0, 0, 0.0, 0, 64, 64},
        {"gamma above 10 applies none", 0, 0, 101.0, 0, 64, 64},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CFOBitmap b;
        Grey24(b, {c.in});
        EXPECT_TRUE(b.Adjust(c.brightness, c.contrast, 0, 0, 0, c.gamma, c.invert));
        EXPECT_EQ(Red(b, 0), c.out);
    }
}

TEST(CFOBitmapTransforms, AdjustColourOffsetsAndTables)
{
    CFOBitmap b;
    ASSERT_TRUE(b.InitNew(2, 1, 24, 0));
    b.SetPixelColor(0, 0, RGB(0, 10, 20));
    b.SetPixelColor(1, 0, RGB(100, 10, 20));
    b.Adjust(0, 0, 100, -4, 0, 10.0, 0);
    EXPECT_EQ(b.GetPixelColor(0, 0), RGB(254, 0, 20));   // 100 x 2.55 truncated; -10.2 truncated
    EXPECT_EQ(b.GetPixelColor(1, 0), RGB(255, 0, 20));

    // Indexed images change their table, not their pixels.
    CFOBitmap t;
    ASSERT_TRUE(t.InitNew(2, 1, 8, 0));
    t.GetColorTable()[3] = RGBQUAD{10, 20, 30, 0};
    t.SetPixelIndex(1, 0, 3);
    t.Adjust(0, 0, 0, 0, 0, 10.0, 1);
    EXPECT_EQ(t.GetPixelIndex(1, 0), 3);
    EXPECT_EQ(t.GetPixelColor(1, 0), RGB(225, 235, 245));
    EXPECT_EQ(t.GetPixelColor(0, 0), kWhite);
}

TEST(CFOBitmapTransforms, ContrastCurve)
{
    CFOBitmap low, lower, high;
    Grey24(low, {0, 64, 192, 255});
    Grey24(lower, {0, 64, 192, 255});
    Grey24(high, {0, 64, 192, 255});
    low.ContrastImage(0);
    lower.ContrastImage(-5);
    high.ContrastImage(1);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(low.GetPixelColor(x, 0), lower.GetPixelColor(x, 0)) << x;
    EXPECT_EQ(Red(high, 0), 0);
    EXPECT_EQ(Red(high, 3), 255);
    EXPECT_EQ(Red(low, 0), 0);
    EXPECT_EQ(Red(low, 3), 255);
    EXPECT_EQ(Red(high, 1), 51);
    EXPECT_EQ(Red(low, 1), 77);
    EXPECT_GT(Red(high, 2), 192);
    EXPECT_LT(Red(low, 2), 192);

    // Hue and saturation survive: pure red stays, an orange keeps its hue.
    CFOBitmap c;
    ASSERT_TRUE(c.InitNew(2, 1, 24, 0));
    c.SetPixelColor(0, 0, RGB(255, 0, 0));
    c.SetPixelColor(1, 0, RGB(128, 64, 0));
    c.ContrastImage(1);
    EXPECT_EQ(c.GetPixelColor(0, 0), RGB(255, 0, 0));
    const COLORREF o = c.GetPixelColor(1, 0);
    EXPECT_EQ(GetBValue(o), 0);
    EXPECT_NEAR(GetGValue(o) * 2, GetRValue(o), 2);
}

TEST(CFOBitmapTransforms, InvertMonoAndReplace)
{
    CFOBitmap b;
    ASSERT_TRUE(b.InitNew(3, 1, 32, 0));
    b.GetPixels()[3] = 0x55;
    b.SetPixelColor(0, 0, RGB(255, 0, 0));
    b.SetPixelColor(1, 0, RGB(10, 20, 30));
    b.SetPixelColor(2, 0, RGB(10, 20, 31));
    b.Invert();
    EXPECT_EQ(b.GetPixelColor(0, 0), RGB(0, 255, 255));
    EXPECT_EQ(b.GetPixels()[3], 0x55);   // the fourth byte is left alone
    b.Invert();
    b.ReplaceColorNew(RGB(1, 2, 3), RGB(10, 20, 30));
    EXPECT_EQ(b.GetPixelColor(1, 0), RGB(1, 2, 3));
    EXPECT_EQ(b.GetPixelColor(2, 0), RGB(10, 20, 31));   // exact matches only
    b.MakeMono(200);
    EXPECT_EQ(b.GetPixelColor(0, 0), RGB(76, 76, 76));

    CFOBitmap t;
    ASSERT_TRUE(t.InitNew(1, 1, 4, 0));
    t.GetColorTable()[5] = RGBQUAD{0, 0, 255, 0};
    t.ReplaceColorNew(RGB(0, 0, 9), RGB(255, 0, 0));
    EXPECT_EQ(t.GetColorTable()[5].rgbBlue, 9);
    EXPECT_EQ(t.GetColorTable()[5].rgbRed, 0);

    // 1-bit images are left as they are and still succeed.
    CFOBitmap m;
    ASSERT_TRUE(m.InitNew(1, 1, 1, 0));
    EXPECT_TRUE(m.Invert());
    EXPECT_EQ(m.GetColorTable()[0].rgbRed, 0);
}

TEST(CFOBitmapTransforms, FlipsAtEveryDepth)
{
    for (int bits : {1, 4, 8, 16, 24, 32})
    {
        SCOPED_TRACE(bits);
        CFOBitmap src, h, v, both, none;
        MakeDistinct(src, 5, 3, bits);
        for (CFOBitmap* b : {&h, &v, &both, &none})
            ASSERT_TRUE(b->Backup(&src));
        if (bits == 16)
        {
            // No colour access at 16 bits: compare the two-byte pixels.
            for (int i = 0; i < 5; ++i)
                src.GetPixels()[2 * i] = BYTE(i + 1);
            ASSERT_TRUE(h.Backup(&src));
            EXPECT_TRUE(h.FlipH());
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(h.GetPixels()[2 * i], BYTE(5 - i));
            continue;
        }
        EXPECT_TRUE(h.Mirror(1));
        EXPECT_TRUE(v.Mirror(2));
        EXPECT_TRUE(both.Mirror(3));
        EXPECT_TRUE(none.Mirror(0));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
            {
                EXPECT_EQ(Seen(h, x, y), Seen(src, 4 - x, y));
                EXPECT_EQ(Seen(v, x, y), Seen(src, x, 2 - y));
                EXPECT_EQ(Seen(both, x, y), Seen(src, 4 - x, 2 - y));
                EXPECT_EQ(Seen(none, x, y), Seen(src, x, y));
            }
    }
}

TEST(CFOBitmapTransforms, QuarterTurnsAsSeen)
{
    for (int bits : {1, 4, 8, 24, 32})
    {
        SCOPED_TRACE(bits);
        CFOBitmap src, cw, ccw, viaRotate, viaMinus;
        MakeDistinct(src, 5, 3, bits);
        for (CFOBitmap* b : {&cw, &ccw, &viaRotate, &viaMinus})
            ASSERT_TRUE(b->Backup(&src));
        EXPECT_TRUE(cw.Rotate90(1));
        EXPECT_TRUE(ccw.Rotate270());
        ASSERT_EQ(cw.GetWidth(), 3);
        ASSERT_EQ(cw.GetHeight(), 5);
        EXPECT_EQ(cw.GetInfoHeader()->biWidth, 3);
        EXPECT_EQ(cw.m_nByteWidth, CFOBitmap::GetLineBytes(bits, 3));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
            {
                EXPECT_EQ(Seen(cw, 2 - y, x), Seen(src, x, y)) << x << "," << y;
                EXPECT_EQ(Seen(ccw, y, 4 - x), Seen(src, x, y)) << x << "," << y;
            }
        if (bits == 8 || bits == 24 || bits == 32)
        {
            EXPECT_TRUE(viaRotate.Rotate(2700, kWhite));
            EXPECT_TRUE(viaMinus.Rotate(-900, kWhite));
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 3; ++x)
                {
                    EXPECT_EQ(Seen(viaRotate, x, y), Seen(ccw, x, y));
                    EXPECT_EQ(Seen(viaMinus, x, y), Seen(ccw, x, y));
                }
        }
    }
    CFOBitmap b16;
    ASSERT_TRUE(b16.InitNew(2, 3, 16, 0));
    EXPECT_FALSE(b16.Rotate90(1));
    EXPECT_EQ(b16.GetWidth(), 2);
}

TEST(CFOBitmapTransforms, RotateByAnyAngle)
{
    CFOBitmap src;
    ASSERT_TRUE(src.InitNew(100, 100, 24, 0));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            src.SetPixelColor(x, y, RGB(0, 0, 200));
    src.SetPixelColor(50, 50, RGB(255, 0, 0));

    CFOBitmap r45;
    ASSERT_TRUE(r45.Backup(&src));
    EXPECT_TRUE(r45.Rotate(450, kWhite));
    EXPECT_NEAR(r45.GetWidth(), 141, 1);
    EXPECT_NEAR(r45.GetHeight(), 141, 1);
    const int w = r45.GetWidth(), h = r45.GetHeight();
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
        EXPECT_EQ(r45.GetPixelColor(x, y), kWhite) << x << "," << y;
    EXPECT_EQ(r45.GetPixelColor(w / 2, h / 2), RGB(0, 0, 200));
    EXPECT_EQ(r45.GetPixelColor(w / 2, 2), RGB(0, 0, 200));   // a corner of the picture points up

    // 1800 mirrors both ways; -1800 turns by 179.9 degrees in the general path.
    CFOBitmap half, almost;
    ASSERT_TRUE(half.Backup(&src));
    ASSERT_TRUE(almost.Backup(&src));
    EXPECT_TRUE(half.Rotate(1800, kWhite));
    EXPECT_EQ(half.GetWidth(), 100);
    EXPECT_EQ(half.GetPixelColor(49, 49), RGB(255, 0, 0));
    EXPECT_TRUE(almost.Rotate(-1800, kWhite));
    EXPECT_NEAR(almost.GetWidth(), 100, 1);

    // 8-bit background is an index; other depths refuse the general path.
    CFOBitmap idx;
    ASSERT_TRUE(idx.InitNew(10, 10, 8, 0));
    EXPECT_TRUE(idx.Rotate(300, RGB(7, 0, 0)));
    EXPECT_EQ(idx.GetPixelIndex(0, 0), 7);
    CFOBitmap four;
    ASSERT_TRUE(four.InitNew(10, 10, 4, 0));
    EXPECT_FALSE(four.Rotate(300, kWhite));
    EXPECT_EQ(four.GetWidth(), 10);
    EXPECT_TRUE(four.Rotate(0, kWhite));
    EXPECT_TRUE(four.Rotate(3600, kWhite));
    EXPECT_EQ(four.GetWidth(), 10);
}

TEST(CFOBitmapTransforms, CropKeepsThePartInside)
{
    for (int bits : {1, 4, 8, 24})
    {
        SCOPED_TRACE(bits);
        CFOBitmap src, in, beyond;
        MakeDistinct(src, 9, 6, bits);
        ASSERT_TRUE(in.Backup(&src));
        ASSERT_TRUE(beyond.Backup(&src));
        EXPECT_TRUE(in.Crop(CRect(2, 1, 5, 3)));   // from (2, 1), 5 wide, 3 high
        ASSERT_EQ(in.GetWidth(), 5);
        ASSERT_EQ(in.GetHeight(), 3);
        EXPECT_EQ(in.GetInfoHeader()->biHeight, 3);
        EXPECT_TRUE(in.IsPadded());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(Seen(in, x, y), Seen(src, x + 2, y + 1));
        EXPECT_TRUE(beyond.Crop(CRect(6, -2, 10, 4)));
        ASSERT_EQ(beyond.GetWidth(), 3);
        ASSERT_EQ(beyond.GetHeight(), 2);
        EXPECT_EQ(Seen(beyond, 2, 1), Seen(src, 8, 1));
    }
    CFOBitmap b;
    MakeDistinct(b, 4, 4, 24);
    EXPECT_FALSE(b.Crop(CRect(10, 0, 3, 3)));
    EXPECT_EQ(b.GetWidth(), 4);
}

TEST(CFOBitmapTransforms, ConvertTo24BitsKeepsThePicture)
{
    for (int bits : {1, 4, 8, 16})
    {
        SCOPED_TRACE(bits);
        CFOBitmap b;
        ASSERT_TRUE(b.InitNew(6, 3, bits, 0));
        if (bits <= 8)
        {
            for (int i = 0; i < b.GetNumClrEntries(); ++i)
                b.GetColorTable()[i] = RGBQUAD{BYTE(i * 16), BYTE(255 - i), BYTE(i * 3), 0};
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 6; ++x)
                    b.SetPixelIndex(x, y, BYTE((x + y) % b.GetNumClrEntries()));
        }
        else
        {
            // 5-5-5: pure red in the first pixel of the bottom row.
            b.GetPixels()[0] = 0x00;
            b.GetPixels()[1] = 0x7C;
        }
        CFOBitmap before;
        ASSERT_TRUE(before.Backup(&b));
        EXPECT_TRUE(b.ConvertTo24Bits());
        EXPECT_EQ(b.GetBitCount(), 24);
        EXPECT_EQ(b.GetWidth(), 6);
        if (bits <= 8)
        {
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 6; ++x)
                {
                    const RGBQUAD q = before.GetColorTable()[before.GetPixelIndex(x, y)];
                    EXPECT_EQ(b.GetPixelColor(x, y), RGB(q.rgbRed, q.rgbGreen, q.rgbBlue)) << x << "," << y;
                }
        }
        else
        {
            EXPECT_EQ(b.GetPixelColor(0, 0), RGB(255, 0, 0));
            EXPECT_EQ(b.GetPixelColor(1, 0), RGB(0, 0, 0));
        }
    }
    CFOBitmap b32;
    ASSERT_TRUE(b32.InitNew(2, 2, 32, 0));
    const BYTE* px = b32.GetPixels();
    EXPECT_TRUE(b32.ConvertTo24Bits());
    EXPECT_EQ(b32.GetPixels(), px);
    EXPECT_EQ(b32.GetBitCount(), 32);
}

} // namespace
