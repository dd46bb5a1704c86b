// Pixel-level colour scaling, highlight and grey-out, anti-aliased shapes,
// premultiplication, glass buttons and drop shadows.
#include <gtest/gtest.h>

#include <vector>

#include "framework/CGdiObject.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "render/tests/DibCanvas.h"

namespace {
typedef CFODrawHelper H;
const COLORREF kNone = 0xFFFFFFFF;
const COLORREF kGreen = RGB(0, 255, 0);

// Restores the settings that a test changes.
class DepthAndHilite
{
public:
    DepthAndHilite() : m_depth(gfxData.m_nBitsPerPixel), m_hilite(gfxData.m_clrBtnHilite) {}
    ~DepthAndHilite()
    {
        gfxData.m_nBitsPerPixel = m_depth;
        gfxData.m_clrBtnHilite = m_hilite;
    }

private:
    int m_depth;
    COLORREF m_hilite;
};

// A bottom-up 32-bit DIB section of the given pixels, row 0 at the bottom.
HBITMAP MakeDib(int w, int h, const std::vector<DWORD>& pixels, WORD bits = 32)
{
    void* p = nullptr;
    HBITMAP bmp = bits == 32 ? H::Create32Bitmap(CSize(w, h), &p) : H::Create24Bitmap(CSize(w, h), &p);
    if (bmp && bits == 32)
        std::copy(pixels.begin(), pixels.end(), static_cast<DWORD*>(p));
    return bmp;
}

DWORD* Bits(HBITMAP bmp)
{
    DIBSECTION ds = {};
    ::GetObjectA(bmp, sizeof ds, &ds);
    return static_cast<DWORD*>(ds.dsBm.bmBits);
}
}

TEST(PixelColours, ScalingAndMixing)
{
    const struct { COLORREF in; int percent; COLORREF out; } byPercent[] = {
        {RGB(200, 100, 10), 50, RGB(100, 50, 5)},  {RGB(200, 100, 10), 200, RGB(255, 200, 20)},
        {RGB(3, 5, 7), 33, RGB(0, 1, 2)},          {RGB(9, 9, 9), 0, RGB(0, 0, 0)},
        {RGB(200, 100, 10), -50, RGB(0, 0, 0)},
    };
    for (const auto& c : byPercent)
    {
        EXPECT_EQ(H::FBPixelAlpha(c.in, c.percent), c.out) << c.percent;
        EXPECT_EQ(FO_GLOBAL::ConvertAlphaValue(c.in, c.percent), c.out) << c.percent;
    }

    EXPECT_EQ(H::FBPixelAlpha(RGB(0, 100, 200), 1.5, 1.5, 1.5), RGB(128, 150, 255));
    EXPECT_EQ(H::FBPixelAlpha(RGB(0, 100, 200), 0.5, 1.0, 0.25), RGB(0, 100, 50));
    // Each factor applies to its own channel; a 0 below factor 1 stays 0.
    EXPECT_EQ(H::FBPixelAlpha(RGB(0, 0, 10), 2.0, 0.9, 1.0), RGB(255, 0, 10));

    EXPECT_EQ(H::foMixColors(RGB(0, 100, 200), RGB(100, 100, 0), 0.5), RGB(50, 100, 100));
    EXPECT_EQ(H::foMixColors(RGB(0, 100, 200), RGB(100, 100, 0), 0.0), RGB(0, 100, 200));
    EXPECT_EQ(H::foMixColors(RGB(200, 0, 0), RGB(250, 0, 0), 2.0), RGB(255, 0, 0));
}

TEST(PixelColours, PixelWritersAddressRowsFromTheTop)
{
    // 4 x 3 buffer, bottom-up rows: y = 3 is memory row 0.
    std::vector<DWORD> buf(12, 0);
    H::FBSetPixel(buf.data(), 4, 3, 1, 3, RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(buf[1], 0x00112233u);
    H::FBSetPixel(buf.data(), 4, 3, 2, 1, RGB(1, 2, 3));
    EXPECT_EQ(buf[8 + 2], 0x00010203u);
    // Outside the buffer: nothing.
    std::vector<DWORD> before = buf;
    for (int y : {0, -1, 4})
        H::FBSetPixel(buf.data(), 4, 3, 0, y, RGB(9, 9, 9));
    H::FBSetPixel(buf.data(), 4, 3, 5, 0, RGB(9, 9, 9));
    EXPECT_EQ(buf, before);

    // Shadow buffer of a 2 x 1 rectangle with depth 2: 4 x 3 pixels.
    std::vector<DWORD> sh(12, 0xFFC86432);
    H::SetAlphaPixel(sh.data(), CRect(0, 0, 2, 1), 3, 1, 50, 2);
    EXPECT_EQ(sh[2 * 4 + 3], 0x00643219u);
    H::SetAlphaPixel(sh.data(), CRect(0, 0, 2, 1), 0, 3, 200, 2);
    EXPECT_EQ(sh[0], 0x00FFC864u);

    std::vector<DWORD> t(12, 0x00808080);
    // Row index rect height - y + depth: (1 - 1 + 2) = 2; tint pulls a
    // quarter of the way toward the tint colour in DIB channel order.
    H::FBSetAlphaPixel(t.data(), CRect(0, 0, 2, 1), 1, 1, 100, 2, RGB(255, 0, 0), 0);
    EXPECT_EQ(t[2 * 4 + 1], 0x009F6060u);
    // Mirrored: counted from the right end of the next row up.
    H::FBSetAlphaPixel(t.data(), CRect(0, 0, 2, 1), 1, 2, 50, 2, kNone, 1);
    EXPECT_EQ(t[4 * 2 - 1], 0x00404040u);
}

TEST(AlphaAreas, HighlightRules)
{
    DepthAndHilite keep;
    gfxData.m_clrBtnHilite = RGB(255, 255, 255);
    DibCanvas c(8, 8, RGB(200, 100, 60));
    c.dc()->FillSolidRect(0, 0, 2, 8, kGreen);
    const CRect r(0, 0, 6, 8);
    // 100 percent and empty rectangles: nothing, TRUE.
    EXPECT_TRUE(H::FBHighlightRect(c.dc(), r, 100, kNone, 0, kNone));
    EXPECT_TRUE(H::FBHighlightRect(c.dc(), CRect(0, 0, 0, 8), 50, kNone, 0, kNone));
    EXPECT_EQ(c.At(4, 4), RGB(200, 100, 60));

    const struct { int percent; COLORREF transparent; int tolerance; COLORREF blend; COLORREF at4, at1; } cases[] = {
        {50, kNone, 0, kNone, RGB(100, 50, 30), RGB(0, 128, 0)},
        {150, kNone, 0, kNone, RGB(255, 150, 90), RGB(128, 255, 128)},
        {50, kGreen, 0, kNone, RGB(100, 50, 30), kGreen},
        // Within the tolerance of the transparent colour: left alone.
        {50, RGB(10, 250, 5), 11, kNone, RGB(100, 50, 30), kGreen},
        {50, RGB(10, 250, 5), 10, kNone, RGB(100, 50, 30), RGB(0, 128, 0)},
        {-1, kNone, 0, kNone, RGB(218, 151, 125), RGB(85, 255, 85)},
        {25, kNone, 0, RGB(0, 0, 255), RGB(150, 75, 109), RGB(0, 191, 64)},
    };
    for (const auto& k : cases) {
        c.Fill(RGB(200, 100, 60));
        c.dc()->FillSolidRect(0, 0, 2, 8, kGreen);
        EXPECT_TRUE(H::FBHighlightRect(c.dc(), r, k.percent, k.transparent, k.tolerance, k.blend));
        EXPECT_EQ(c.At(4, 4), k.at4) << k.percent;
        EXPECT_EQ(c.At(1, 4), k.at1) << k.percent;
        EXPECT_EQ(c.At(7, 4), RGB(200, 100, 60)) << "outside the rectangle";
    }
    // A blend above 100 percent is refused before drawing.
    c.Fill(RGB(200, 100, 60));
    EXPECT_FALSE(H::FBHighlightRect(c.dc(), r, 120, kNone, 0, RGB(0, 0, 255)));
    EXPECT_EQ(c.Count(RGB(200, 100, 60)), 64);
    // Screens of 8 bits or less get the light brush whatever the arguments.
    gfxData.m_nBitsPerPixel = 8;
    EXPECT_TRUE(H::FBHighlightRect(c.dc(), r, 120, kNone, 0, RGB(0, 0, 255)));
    LOGBRUSH lb = {};
    gfxData.m_brLight.GetLogBrush(&lb);
    EXPECT_EQ(c.Count(lb.lbColor, RECT{0, 0, 6, 8}), 48);
}

TEST(AlphaAreas, GreyOutKeepsTheLightness)
{
    DepthAndHilite keep;
    gfxData.m_clrBtnHilite = RGB(255, 255, 255);
    DibCanvas c(4, 4, RGB(255, 0, 0));
    c.dc()->SetPixel(3, 3, kGreen);
    // Pure red has lightness 0.5: g is its grey, as the settings object
    // converts it.
    const int g = GetRValue(FO_GLOBAL::ConvertFromHLStoRGB1(0.0, 0.5, 0.0));
    ASSERT_GE(g, 127);
    ASSERT_LE(g, 128);
    const struct { int percent; COLORREF disabled; COLORREF out; } cases[] = {
        {100, kNone, RGB(g, g, g)},
        {50, kNone, RGB(int(g * 0.5 + 0.5), int(g * 0.5 + 0.5), int(g * 0.5 + 0.5))},
        {-1, kNone, RGB(g + (255 - g) / 2, g + (255 - g) / 2, g + (255 - g) / 2)},
        {-1, RGB(127, 0, 27), RGB(g + (127 - g) / 2, g + (0 - g) / 2, g + (27 - g) / 2)},
    };
    for (const auto& k : cases) {
        c.Fill(RGB(255, 0, 0));
        c.dc()->SetPixel(3, 3, kGreen);
        EXPECT_TRUE(H::FBGrayRect(c.dc(), CRect(0, 0, 4, 4), k.percent, kGreen, k.disabled));
        EXPECT_EQ(c.At(1, 1), k.out) << k.percent;
        EXPECT_EQ(c.At(3, 3), kGreen);
    }
}

TEST(AlphaAreas, FramedRectanglesWithAndWithoutFill)
{
    DibCanvas c(10, 10, kGreen);
    H::FBDrawRect(c.dc(), CRect(8, 8, 2, 2), kRed, kBlue);
    EXPECT_EQ(c.Count(kBlue), 20);
    EXPECT_EQ(c.Count(kRed, RECT{3, 3, 7, 7}), 16);
    EXPECT_EQ(c.Count(kGreen), 100 - 36);
    // No fill: only the ring shows, blended over what was there.
    c.Fill(kGreen);
    H::FBDrawRect(c.dc(), CRect(2, 2, 8, 8), kNone, kBlue);
    EXPECT_EQ(c.Count(kBlue), 20);
    EXPECT_EQ(c.Count(kGreen), 80);
    // No border: all fill; nothing for zero width.
    H::FBDrawRect(c.dc(), CRect(0, 0, 3, 3), kRed, kNone);
    EXPECT_EQ(c.Count(kRed, RECT{0, 0, 3, 3}), 9);
    c.Fill(kGreen);
    H::FBDrawRect(c.dc(), CRect(2, 2, 2, 8), kRed, kBlue);
    EXPECT_EQ(c.Count(kGreen), 100);
}

TEST(AlphaAreas, AntiAliasedEllipse)
{
    DibCanvas c(21, 21, kWhite);
    H::FBDrawEllipse(c.dc(), CRect(0, 0, 21, 21), kBlue, kBlue, 0);
    EXPECT_EQ(c.At(10, 10), kBlue);
    EXPECT_EQ(c.At(0, 0), kWhite);
    EXPECT_EQ(c.At(20, 20), kWhite);
    // The same under both mirrors.
    int asymmetric = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) {
            const COLORREF p = c.At(x, y);
            asymmetric += p != c.At(20 - x, y) || p != c.At(x, 20 - y);
        }
    EXPECT_EQ(asymmetric, 0);
    // Edge pixels blend between the colours: some are neither.
    const int solid = c.Count(kBlue), blank = c.Count(kWhite);
    EXPECT_GT(441 - solid - blank, 0);

    // A dashed outline without fill leaves gaps where style 0 draws.
    DibCanvas full(21, 21, kWhite), dashed(21, 21, kWhite);
    H::FBDrawEllipse(full.dc(), CRect(0, 0, 21, 21), kNone, kBlue, 0);
    H::FBDrawEllipse(dashed.dc(), CRect(0, 0, 21, 21), kNone, kBlue, 1);
    EXPECT_EQ(full.At(10, 10), kWhite);
    EXPECT_GT(dashed.Count(kWhite), full.Count(kWhite));
    EXPECT_GT(full.Count(kWhite), 0);

    // Too small or no colour at all: nothing.
    c.Fill(kWhite);
    H::FBDrawEllipse(c.dc(), CRect(0, 0, 2, 10), kBlue, kBlue, 0);
    H::FBDrawEllipse(c.dc(), CRect(0, 0, 10, 2), kBlue, kBlue, 0);
    H::FBDrawEllipse(c.dc(), CRect(0, 0, 10, 10), kNone, kNone, 0);
    EXPECT_EQ(c.Count(kWhite), 441);
}

TEST(AlphaAreas, Premultiplication)
{
    HBITMAP straight = MakeDib(2, 1, {0x80FF8040, 0x00FFFFFF});
    ASSERT_NE(straight, nullptr);
    EXPECT_TRUE(H::PreAlpha(straight, TRUE));
    EXPECT_EQ(Bits(straight)[0], 0x80804020u);
    EXPECT_EQ(Bits(straight)[1], 0x00000000u);
    // Already premultiplied: left as it is when asked to check first;
    // without the check it is scaled once more.
    HBITMAP pre = MakeDib(2, 1, {0x80804020, 0xFF102030});
    EXPECT_TRUE(H::PreAlpha(pre, TRUE));
    EXPECT_EQ(Bits(pre)[0], 0x80804020u);
    EXPECT_TRUE(H::PreAlpha(pre, FALSE));
    EXPECT_EQ(Bits(pre)[0], 0x80402010u);
    EXPECT_EQ(Bits(pre)[1], 0xFF102030u);
    // Not a 32-bit DIB section: refused.
    HBITMAP rgb = MakeDib(2, 1, {}, 24);
    EXPECT_FALSE(H::PreAlpha(rgb, FALSE));
    CBitmap ddb;
    ddb.CreateBitmap(2, 2, 1, 1, nullptr);
    EXPECT_FALSE(H::PreAlpha(HBITMAP(ddb.m_hObject), FALSE));
    EXPECT_FALSE(H::PreAlpha(nullptr, FALSE));
    ::DeleteObject(straight);
    ::DeleteObject(pre);
    ::DeleteObject(rgb);
}

TEST(GlassButtons, StatesAndColours)
{
    const CRect r(2, 2, 22, 12);
    // inner: the first row of the fill below the frame, a fifth of the way
    // from its first colour to its second.
    const struct { UINT state; COLORREF border, top, inner; } cases[] = {
        {1, 0x8B622C, 0x8A785A, 0xA9B291},
        {64, 0xB17F3C, 0xFEFDFA, 0xFCF4E6},
        {2048, 0x8F8F8E, 0xFCFCFC, 0xF0F0F0},
    };
    for (const auto& k : cases) {
        DibCanvas c(24, 14, kGreen);
        const COLORREF bk = c.dc()->SetBkColor(RGB(1, 2, 3));
        H::DrawButtonGlassMode(*c.dc(), r, k.state);
        EXPECT_EQ(c.dc()->GetBkColor(), RGB(1, 2, 3));
        c.dc()->SetBkColor(bk);
        // The border runs from one row above the top to the bottom row.
        EXPECT_EQ(c.At(2, 1), k.border) << k.state;
        EXPECT_EQ(c.At(2, 12), k.border) << k.state;
        EXPECT_EQ(c.At(22, 6), k.border) << k.state;
        EXPECT_EQ(c.At(3, 2), k.top) << k.state;
        EXPECT_EQ(c.At(5, 3), k.inner) << k.state;
        if (k.state == 1) {
            EXPECT_EQ(c.At(5, 4), COLORREF(0xF6E4C2));
        }
        EXPECT_EQ(c.At(1, 6), kGreen);
    }
    DibCanvas none(24, 14, kGreen);
    for (UINT state : {0u, 2u, 65u})
        H::DrawButtonGlassMode(*none.dc(), r, state);
    EXPECT_EQ(none.Count(kGreen), 24 * 14);
}

TEST(DropShadows, LayersSavesAndRedraw)
{
    CFODrawHelper helper;
    const CRect r(2, 2, 14, 14);
    DibCanvas c(24, 24, kWhite);
    CBitmap bottom, right;
    EXPECT_TRUE(helper.DrawShadow(c.dc(), r, 4, 90, 50, &bottom, &right));
    const struct { int x, y; int v; } probes[] = {
        {14, 10, 127}, // right edge, nearest layer, inner percent
        {15, 8, 153},  // second layer, 60 percent
        {14, 5, 229},  // upper end of the right shadow, outer layers
        {6, 15, 229},  // left end of the bottom shadow
        {5, 5, 255}, {14, 2, 255}, {20, 20, 255}, {18, 10, 255},
    };
    for (const auto& p : probes)
        EXPECT_EQ(c.At(p.x, p.y), RGB(p.v, p.v, p.v)) << p.x << "," << p.y;

    BITMAP bm = {};
    ASSERT_TRUE(right.m_hObject && bottom.m_hObject);
    right.GetBitmap(&bm);
    EXPECT_EQ(CSize(bm.bmWidth, bm.bmHeight), CSize(5, 16));
    bottom.GetBitmap(&bm);
    EXPECT_EQ(CSize(bm.bmWidth, bm.bmHeight), CSize(16, 5));

    // With both saves the shadow is only drawn back, not darkened again.
    DibCanvas again(24, 24, kWhite);
    EXPECT_TRUE(helper.DrawShadow(again.dc(), r, 4, 90, 50, &bottom, &right));
    for (const auto& p : probes)
        EXPECT_EQ(again.At(p.x, p.y), RGB(p.v, p.v, p.v)) << p.x << "," << p.y;
    EXPECT_TRUE(helper.DrawShadow(c.dc(), r, 4, 90, 50, &bottom, &right));
    EXPECT_EQ(c.At(14, 10), RGB(127, 127, 127));

    // Nothing to do; rectangles smaller than the shadow stay inside it.
    DibCanvas blank(24, 24, kWhite);
    EXPECT_TRUE(helper.DrawShadow(blank.dc(), r, 0, 90, 50, nullptr, nullptr));
    EXPECT_TRUE(helper.DrawShadow(blank.dc(), CRect(5, 5, 5, 9), 4, 90, 50, nullptr, nullptr));
    EXPECT_EQ(blank.Count(kWhite), 576);
    EXPECT_TRUE(helper.DrawShadow(blank.dc(), CRect(5, 5, 6, 6), 6, 90, 50, nullptr, nullptr));
    EXPECT_EQ(blank.Count(kWhite, RECT{0, 0, 24, 5}), 24 * 5);
}
