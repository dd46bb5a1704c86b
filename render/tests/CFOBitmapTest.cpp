// The device-independent bitmap: creation, rows, pixels, colour table,
// device bitmaps, drawing, regions and colour replacement.
#include <gtest/gtest.h>

#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "render/CFOBitmap.h"
#include "render/CFODrawHelper.h"
#include "render/tests/DibCanvas.h"

#include <memory>

namespace {

// A 24-bit image whose pixel (x, y), y from the top, is colours[y][x].
void Fill24(CFOBitmap& bmp, int w, int h, COLORREF (*at)(int x, int y))
{
    ASSERT_TRUE(bmp.InitNew(w, h, 24, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bmp.SetPixelColor(x, h - 1 - y, at(x, y));
}

TEST(CFOBitmap, InitNewSizesDepthsAndRows)
{
    struct Case
    {
        int w, h, bits, normalise;
        BOOL ok;
        int depth, rowBytes, tableEntries;
    } cases[] = {
        {100, 100, 3, 1, TRUE, 4, 52, 16},   // at most 4 bits become 4
        {100, 100, 5, 1, TRUE, 8, 100, 256},
        {10, 2, 1, 1, TRUE, 1, 4, 2},
        {5, 3, 24, 1, TRUE, 24, 16, 0},
        {7, 1, 2, 1, TRUE, 4, 4, 16},
        {7, 1, 16, 1, TRUE, 24, 24, 0},      // normalised up to 24
        {7, 1, 16, 0, TRUE, 16, 16, 0},      // kept as given
        {3, 3, 32, 0, TRUE, 32, 12, 0},
        {3, 3, 3, 0, FALSE, 0, 0, 0},        // no such depth unnormalised
        {0, 10, 8, 1, FALSE, 0, 0, 0},
        {10, 0, 8, 1, FALSE, 0, 0, 0},
        {20000, 20000, 8, 1, FALSE, 0, 0, 0}, // above 2^28 bytes
        {8192, 8192, 1, 0, TRUE, 1, 1024, 2}, // the largest image
        {8193, 8192, 1, 0, FALSE, 0, 0, 0},   // one column beyond it, though only 8 MB
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << "@" << c.bits);
        CFOBitmap bmp;
        EXPECT_EQ(bmp.InitNew(c.w, c.h, c.bits, c.normalise), c.ok);
        EXPECT_EQ(bmp.GetWidth(), c.w);
        EXPECT_EQ(bmp.GetHeight(), c.h);
        if (!c.ok)
        {
            EXPECT_FALSE(bmp.IsValidate());
            continue;
        }
        EXPECT_EQ(bmp.GetBitCount(), c.depth);
        EXPECT_EQ(CFOBitmap::GetLineBytes(c.depth, c.w), c.rowBytes);
        EXPECT_EQ(bmp.GetNumClrEntries(), c.tableEntries);
        const BITMAPINFOHEADER* h = bmp.GetInfoHeader();
        EXPECT_EQ(h->biSize, 40u);
        EXPECT_EQ(h->biSizeImage, DWORD(c.rowBytes * c.h));
        EXPECT_EQ(h->biClrUsed, DWORD(c.tableEntries));
        EXPECT_EQ(bmp.m_lXPelsPerMeter, 3780);
        EXPECT_EQ(h->biXPelsPerMeter, 0);
        EXPECT_EQ(bmp.GetColorTable() != nullptr, c.depth < 9);
        for (int i = 0; i < c.tableEntries; ++i)
            EXPECT_EQ(*reinterpret_cast<const DWORD*>(&bmp.GetColorTable()[i]), 0u);
        EXPECT_EQ(bmp.GetWidthExt(), c.w);   // 3780 per metre is the reference
    }
}

TEST(CFOBitmap, RowRuleHelpers)
{
    EXPECT_EQ(CFOBitmap::CorrectValue(0), 0);
    EXPECT_EQ(CFOBitmap::CorrectValue(1), 4);
    EXPECT_EQ(CFOBitmap::CorrectValue(4), 4);
    EXPECT_EQ(CFOBitmap::CorrectValue(15), 16);
    EXPECT_EQ(CFOBitmap::CalcExtLine(24, 5), 1);
    EXPECT_EQ(CFOBitmap::CalcExtLine(1, 10), 2);
    EXPECT_EQ(CFOBitmap::CalcExtLine(8, 8), 0);
}

TEST(CFOBitmap, PixelIndicesKeepTheirNeighbours)
{
    for (int bits : {1, 4, 8})
    {
        SCOPED_TRACE(bits);
        CFOBitmap bmp;
        ASSERT_TRUE(bmp.InitNew(9, 2, bits, 0));
        const BYTE top = BYTE((1 << bits) - 1);
        for (int x = 0; x < 9; ++x)
            bmp.SetPixelIndex(x, 1, BYTE(x % 2 ? top : 0));
        bmp.SetPixelIndex(4, 0, top);
        for (int x = 0; x < 9; ++x)
        {
            EXPECT_EQ(bmp.GetPixelIndex(x, 1), x % 2 ? top : 0) << x;
            EXPECT_EQ(bmp.GetPixelIndex(x, 0), x == 4 ? top : 0) << x;
        }
    }
    // The high nibble and the high bit are the leftmost pixels.
    CFOBitmap four;
    ASSERT_TRUE(four.InitNew(2, 1, 4, 0));
    four.SetPixelIndex(0, 0, 0xA);
    four.SetPixelIndex(1, 0, 0x5);
    EXPECT_EQ(four.GetPixels()[0], 0xA5);
    CFOBitmap one;
    ASSERT_TRUE(one.InitNew(8, 1, 1, 0));
    one.SetPixelIndex(0, 0, 1);
    one.SetPixelIndex(7, 0, 1);
    EXPECT_EQ(one.GetPixels()[0], 0x81);
}

TEST(CFOBitmap, PixelColoursByDepth)
{
    const COLORREF c = RGB(10, 20, 30);
    CFOBitmap b24, b32, b16, b8, b1;
    ASSERT_TRUE(b24.InitNew(3, 2, 24, 0));
    b24.SetPixelColor(2, 1, c);
    EXPECT_EQ(b24.GetPixelColor(2, 1), c);
    const BYTE* row1 = b24.GetPixels() + CFOBitmap::GetLineBytes(24, 3);
    EXPECT_EQ(row1[6], 30);   // blue first
    EXPECT_EQ(row1[8], 10);

    ASSERT_TRUE(b32.InitNew(2, 1, 32, 0));
    b32.GetPixels()[7] = 0x77;
    b32.SetPixelColor(1, 0, c);
    EXPECT_EQ(b32.GetPixelColor(1, 0), c);
    EXPECT_EQ(b32.GetPixels()[7], 0x77);   // the fourth byte stays

    ASSERT_TRUE(b16.InitNew(2, 1, 16, 0));
    b16.GetPixels()[0] = 0xFF;
    b16.SetPixelColor(0, 0, c);
    EXPECT_EQ(b16.GetPixels()[0], 0xFF);
    EXPECT_EQ(b16.GetPixelColor(0, 0), 0u);

    ASSERT_TRUE(b8.InitNew(2, 1, 8, 0));
    b8.GetColorTable()[7] = RGBQUAD{30, 20, 10, 0};
    b8.SetPixelColor(1, 0, RGB(12, 20, 30));
    EXPECT_EQ(b8.GetPixelIndex(1, 0), 7);
    EXPECT_EQ(b8.GetPixelColor(1, 0), c);

    ASSERT_TRUE(b1.InitNew(2, 1, 1, 0));
    b1.GetColorTable()[1] = RGBQUAD{255, 255, 255, 0};
    b1.SetPixelColor(0, 0, RGB(250, 250, 250));
    EXPECT_EQ(b1.GetPixelIndex(0, 0), 1);
    EXPECT_EQ(b1.GetPixelColor(0, 0), 0u);   // no colours read below 4 bits
}

TEST(CFOBitmap, NearestIndexPrefersTheFirstOfEquals)
{
    CFOBitmap bmp;
    ASSERT_TRUE(bmp.InitNew(1, 1, 4, 0));
    RGBQUAD* t = bmp.GetColorTable();
    t[0] = RGBQUAD{0, 0, 0, 0};
    t[3] = RGBQUAD{0, 0, 200, 0};
    t[5] = RGBQUAD{0, 0, 200, 0};
    t[6] = RGBQUAD{0, 0, 100, 0};
    t[9] = RGBQUAD{0, 0, 120, 0};
    for (int i = 1; i < 16; ++i)
        if (i != 3 && i != 5 && i != 6 && i != 9)
            t[i] = RGBQUAD{255, 255, 255, 0};
    EXPECT_EQ(bmp.GetNearestIndex(RGBQUAD{0, 0, 200, 0}), 3);
    EXPECT_EQ(bmp.GetNearestIndex(RGBQUAD{0, 0, 110, 0}), 6);   // 6 and 9 equally near
    EXPECT_EQ(bmp.GetNearestIndex(RGBQUAD{0, 0, 190, 0}), 3);
    EXPECT_EQ(bmp.GetNearestIndex(RGBQUAD{250, 250, 250, 0}), 1);

    CFOBitmap rgb;
    ASSERT_TRUE(rgb.InitNew(1, 1, 24, 0));
    EXPECT_EQ(rgb.GetNearestIndex(RGBQUAD{1, 2, 3, 0}), 0);
}

TEST(CFOBitmap, PaletteFollowsTheColourTable)
{
    CFOBitmap bmp;
    ASSERT_TRUE(bmp.InitNew(2, 2, 8, 0));
    bmp.GetColorTable()[2] = RGBQUAD{30, 20, 10, 0};
    EXPECT_TRUE(bmp.Backup(&bmp));   // a copy of itself changes nothing
    EXPECT_EQ(bmp.GetColorTable()[2].rgbRed, 10);
    CFOBitmap copy;
    ASSERT_TRUE(copy.Backup(&bmp));
    ASSERT_NE(copy.m_pPalette, nullptr);
    EXPECT_EQ(copy.m_pPalette->GetEntryCount(), 256);
    PALETTEENTRY pe;
    copy.m_pPalette->GetPaletteEntries(2, 1, &pe);
    EXPECT_EQ(pe.peRed, 10);
    EXPECT_EQ(pe.peBlue, 30);

    CFOBitmap rgb, rgbCopy;
    ASSERT_TRUE(rgb.InitNew(2, 2, 24, 0));
    ASSERT_TRUE(rgbCopy.Backup(&rgb));
    EXPECT_EQ(rgbCopy.m_pPalette, nullptr);
}

TEST(CFOBitmap, BackupCopiesAndBuildImageMoves)
{
    CFOBitmap src;
    Fill24(src, 3, 2, [](int x, int y) { return RGB(x * 50, y * 50, 7); });
    src.m_lXPelsPerMeter = 1000;

    CFOBitmap copy;
    ASSERT_TRUE(copy.Backup(&src));
    EXPECT_NE(copy.GetPixels(), src.GetPixels());
    EXPECT_EQ(copy.GetWidth(), 3);
    EXPECT_EQ(copy.m_lXPelsPerMeter, 1000);
    EXPECT_EQ(copy.GetPixelColor(2, 0), RGB(100, 50, 7));
    copy.SetPixelColor(2, 0, 0);
    EXPECT_EQ(src.GetPixelColor(2, 0), RGB(100, 50, 7));

    CFOBitmap empty;
    EXPECT_FALSE(copy.Backup(&empty));

    CFOBitmap moved;
    const BYTE* pixels = src.GetPixels();
    EXPECT_TRUE(moved.BuildImage(&src));
    EXPECT_EQ(moved.GetPixels(), pixels);
    EXPECT_EQ(src.GetPixels(), nullptr);
    EXPECT_FALSE(src.IsValidate());
    EXPECT_EQ(moved.GetPixelColor(0, 1), RGB(0, 0, 7));
}

TEST(CFOBitmap, LineArrayRunsTopDown)
{
    CFOBitmap bmp;
    ASSERT_TRUE(bmp.InitNew(5, 3, 24, 0));
    CFOArray<BYTE*> lines;
    bmp.GetLineArray(lines);
    ASSERT_EQ(lines.GetSize(), 3);
    EXPECT_EQ(lines[0], bmp.GetPixels() + 2 * 16);
    EXPECT_EQ(lines[2], bmp.GetPixels());
}

TEST(CFOBitmap, PaddingMovesPackedRowsAndBack)
{
    CFOBitmap bmp;
    ASSERT_TRUE(bmp.InitNew(5, 3, 24, 0));
    // Three packed rows of 15 bytes, as a decoder writing them would leave them.
    bmp.ReloadPadBits();
    BYTE* p = bmp.GetPixels();
    for (int i = 0; i < 45; ++i)
        p[i] = BYTE(i + 1);
    EXPECT_FALSE(bmp.IsPadded());
    bmp.DoPadBits();
    EXPECT_TRUE(bmp.IsPadded());
    for (int row = 0; row < 3; ++row)
    {
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(p[row * 16 + i], row * 15 + i + 1) << row << "," << i;
        EXPECT_EQ(p[row * 16 + 15], 0);
    }
    bmp.ReloadPadBits();
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(p[i], i + 1);
}

TEST(CFOBitmap, ResolutionExtents)
{
    CFOBitmap bmp;
    ASSERT_TRUE(bmp.InitNew(101, 40, 8, 1));
    bmp.m_lXPelsPerMeter = 7560;
    bmp.m_lYPelsPerMeter = 0;
    EXPECT_EQ(bmp.GetWidthExt(), 51);   // 50.5 rounds away from zero
    EXPECT_EQ(bmp.GetHeightExt(), 40);
}

TEST(CFOBitmap, StretchDrawsBottomRowLast)
{
    CFOBitmap bmp;
    Fill24(bmp, 2, 2, [](int x, int y) { return y == 0 ? (x ? kBlue : kRed) : kBlack; });
    DibCanvas canvas(4, 4);
    EXPECT_TRUE(bmp.DrawSimple(canvas.dc(), CRect(0, 0, 2, 2), CRect(0, 0, 2, 2)));
    EXPECT_EQ(canvas.At(0, 0), kRed);
    EXPECT_EQ(canvas.At(1, 0), kBlue);
    EXPECT_EQ(canvas.At(0, 1), kBlack);
    EXPECT_EQ(canvas.At(2, 0), kWhite);
    // Stretched to 4 x 4.
    EXPECT_TRUE(bmp.DrawSimple(canvas.dc(), CRect(0, 0, 4, 4), CRect(0, 0, 2, 2)));
    EXPECT_EQ(canvas.Count(kRed, RECT{0, 0, 2, 2}), 4);
    EXPECT_EQ(canvas.Count(kBlack, RECT{0, 2, 4, 4}), 8);
    // An empty rectangle draws nothing and still succeeds.
    canvas.Fill(kWhite);
    EXPECT_TRUE(bmp.DrawSimple(canvas.dc(), CRect(0, 0, 0, 4), CRect(0, 0, 2, 2)));
    EXPECT_EQ(canvas.Count(kWhite), 16);

    CFOBitmap empty;
    EXPECT_EQ(empty.Stretch(canvas.dc(), 0, 0, 2, 2, 0, 0, 2, 2, SRCCOPY), 0);
}

TEST(CFOBitmap, ExtStretchGoesThroughTheRenderer)
{
    CFOBitmap bmp;
    Fill24(bmp, 2, 1, [](int x, int) { return x ? kBlue : kRed; });
    DibCanvas canvas(4, 2);
    bmp.ExtStretch(canvas.dc(), 1, 1, 2, 1, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(canvas.At(1, 1), kRed);
    EXPECT_EQ(canvas.At(2, 1), kBlue);
    EXPECT_EQ(canvas.At(0, 1), kWhite);
}

TEST(CFOBitmap, TilesCutAtTheDestinationEdges)
{
    // 10 x 10 source: red top-left pixel, green bottom-right, white else.
    CFOBitmap bmp;
    Fill24(bmp, 10, 10, [](int x, int y) {
        return x == 0 && y == 0 ? kRed : x == 9 && y == 9 ? RGB(0, 255, 0) : kWhite;
    });
    DibCanvas canvas(27, 27, kBlack);
    EXPECT_TRUE(bmp.DrawTile(canvas.dc(), CRect(1, 1, 26, 26), CRect(0, 0, 10, 10), 3));
    EXPECT_EQ(canvas.Count(kRed), 9);
    for (int ty : {1, 11, 21})
        for (int tx : {1, 11, 21})
            EXPECT_EQ(canvas.At(tx, ty), kRed) << tx << "," << ty;
    // The last row and column of tiles are cut to 5 pixels, not squeezed,
    // and show the part of the picture that continues the pattern.
    EXPECT_EQ(canvas.Count(RGB(0, 255, 0)), 4);
    EXPECT_EQ(canvas.At(25, 25), kWhite);
    EXPECT_EQ(canvas.Count(kBlack, RECT{1, 1, 26, 26}), 0);
    EXPECT_EQ(canvas.Count(kBlack), 27 * 27 - 25 * 25);

    // Tiling only horizontally stretches each tile to the full height.
    canvas.Fill(kBlack);
    EXPECT_TRUE(bmp.DrawTile(canvas.dc(), CRect(0, 0, 20, 20), CRect(0, 0, 10, 10), 2));
    EXPECT_EQ(canvas.Count(kRed), 2 * 2);
}

TEST(CFOBitmap, DeviceBitmapsBothWays)
{
    CFOBitmap bmp;
    Fill24(bmp, 3, 2, [](int x, int y) { return RGB(x * 100, y * 100, 50); });
    std::unique_ptr<CBitmap> ddb(bmp.GetBitmap());
    ASSERT_TRUE(ddb && ddb->GetSafeHandle());
    BITMAP bm;
    ddb->GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 3);

    // A 32-bit section becomes a 24-bit image with the same pixels.
    void* bits = nullptr;
    HBITMAP section = CFODrawHelper::Create32Bitmap(CSize(3, 2), &bits);
    ASSERT_NE(section, nullptr);
    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(mem.m_hDC, section);
    bmp.DrawSimple(&mem, CRect(0, 0, 3, 2), CRect(0, 0, 3, 2));
    ::SelectObject(mem.m_hDC, old);
    CBitmap wrap;
    wrap.Attach(section);
    CFOBitmap back;
    ASSERT_TRUE(back.CreateFromBitmap(&wrap));
    EXPECT_EQ(back.GetBitCount(), 24);
    EXPECT_EQ(back.GetInfoHeader()->biSizeImage, DWORD(12 * 2));
    EXPECT_TRUE(back.IsPadded());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(back.GetPixelColor(x, y), bmp.GetPixelColor(x, y)) << x << "," << y;

    // A monochrome bitmap keeps its two colours.
    CBitmap mono;
    const BYTE rows[4] = {0x80, 0, 0x40, 0};
    ASSERT_TRUE(mono.CreateBitmap(2, 2, 1, 1, rows));
    CFOBitmap m;
    ASSERT_TRUE(m.CreateFromBitmap(&mono));
    EXPECT_EQ(m.GetBitCount(), 1);
    EXPECT_EQ(m.GetNumClrEntries(), 2);
    EXPECT_EQ(m.GetPixelIndex(0, 1), 1);   // top row, left
    EXPECT_EQ(m.GetPixelIndex(1, 0), 1);
    EXPECT_EQ(m.GetPixelIndex(0, 0), 0);
}

TEST(CFOBitmap, RegionFromOpaquePixels)
{
    // Rows from the top: . . . X   and   X X . X
    CFOBitmap bmp;
    Fill24(bmp, 4, 2, [](int x, int y) {
        const bool opaque = y == 0 ? x == 3 : x != 2;
        return opaque ? kRed : kWhite;
    });
    DibCanvas canvas(1, 1);
    HRGN rgn = bmp.CreateRgnFromBitmap(canvas.dc(), kWhite);
    ASSERT_NE(rgn, nullptr);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
        {
            const bool opaque = y == 0 ? x == 3 : x != 2;
            EXPECT_EQ(::PtInRegion(rgn, x, y) != 0, opaque) << x << "," << y;
        }
    RECT box;
    EXPECT_EQ(::GetRgnBox(rgn, &box), COMPLEXREGION);
    EXPECT_EQ(box.right, 4);
    EXPECT_EQ(box.bottom, 2);
    ::DeleteObject(rgn);

    CFOBitmap clear;
    Fill24(clear, 3, 3, [](int, int) { return kWhite; });
    rgn = clear.CreateRgnFromBitmap(canvas.dc(), kWhite);
    EXPECT_EQ(::GetRgnBox(rgn, &box), NULLREGION);
    ::DeleteObject(rgn);
}

TEST(CFOBitmap, ReplaceColorMakesA32BitCopy)
{
    CFOBitmap bmp;
    Fill24(bmp, 3, 1, [](int x, int) { return x == 1 ? kBlue : kRed; });
    std::unique_ptr<CBitmap> ddb(bmp.GetBitmap());
    ASSERT_TRUE(ddb);
    HBITMAP h = CFOBitmap::ReplaceColor(*ddb, kRed, RGB(0, 255, 0), nullptr);
    ASSERT_NE(h, nullptr);
    DIBSECTION ds;
    ASSERT_EQ(::GetObject(h, sizeof(ds), &ds), int(sizeof(ds)));
    EXPECT_EQ(ds.dsBm.bmBitsPixel, 32);
    const DWORD* px = static_cast<const DWORD*>(ds.dsBm.bmBits);
    EXPECT_EQ(px[0] & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(px[1] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(px[2] & 0xFFFFFF, 0x00FF00u);
    ::DeleteObject(h);

    // A bitmap selected into the caller's DC is lent out and given back.
    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(mem.m_hDC, *ddb);
    h = CFOBitmap::ReplaceColor(*ddb, kBlue, kRed, mem.m_hDC);
    EXPECT_NE(h, nullptr);
    EXPECT_EQ(::GetCurrentObject(mem.m_hDC, OBJ_BITMAP), static_cast<HGDIOBJ>(*ddb));
    ::SelectObject(mem.m_hDC, old);
    ::DeleteObject(h);
    EXPECT_EQ(CFOBitmap::ReplaceColor(nullptr, 0, 0, nullptr), nullptr);
}

} // namespace
