// GDI+ pens, brushes and fonts made from GDI state.
#include "render/tests/GDIPlusTestSupport.h"
#include "render/tests/DibCanvas.h"

#include "framework/CGdiObject.h"
#include "render/FOGlobalData.h"

#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

struct PenShape
{
    REAL width;
    DashStyle style;
    std::vector<REAL> dashes;
};

PenShape Describe(GpPen* pen)
{
    PenShape s{};
    GdipGetPenWidth(pen, &s.width);
    GdipGetPenDashStyle(pen, &s.style);
    INT n = 0;
    GdipGetPenDashCount(pen, &n);
    if (s.style == DashStyleCustom && n > 0)
    {
        s.dashes.resize(size_t(n));
        GdipGetPenDashArray(pen, s.dashes.data(), n);
    }
    return s;
}

} // namespace

using GDIPlusPens = GdiplusTest;

TEST_F(GDIPlusPens, DashesFollowTheWidthClass)
{
    const struct
    {
        float width;
        int style;
        DashStyle expected;
        std::vector<REAL> dashes;
    } cases[] = {
        {1.0f, 0, DashStyleSolid, {}},
        {4.0f, 0, DashStyleSolid, {}}, // solid pens below 5 get no dash settings
        {1.0f, 1, DashStyleCustom, {16, 4}},
        {1.5f, 2, DashStyleCustom, {8, 8}},
        {2.0f, 3, DashStyleCustom, {10, 4, 5, 4}},
        {3.7f, 1, DashStyleCustom, {8, 4}}, // truncated to width class 3
        {3.0f, 4, DashStyleCustom, {8, 4, 4, 4, 4, 4}},
        {4.0f, 2, DashStyleCustom, {5, 5}},
        {5.0f, 1, DashStyleDash, {}}, // from 5 on GDI+'s own dash styles
        {7.0f, 4, DashStyleDashDotDot, {}},
    };
    for (const auto& c : cases)
    {
        GDIPlusPenKey key;
        key.m_fWidth = c.width;
        key.m_nStyle = c.style;
        GpPen* pen = CFOPGDIPlusPenCache::GetInstance()->CreatePen(key);
        ASSERT_NE(pen, nullptr) << c.width << " " << c.style;
        const PenShape s = Describe(pen);
        EXPECT_FLOAT_EQ(s.width, c.width);
        EXPECT_EQ(s.style, c.expected) << c.width << " " << c.style;
        EXPECT_EQ(s.dashes, c.dashes) << c.width << " " << c.style;
        GpLineJoin join;
        GdipGetPenLineJoin(pen, &join);
        EXPECT_EQ(join, LineJoinMiter);
        GdipDeletePen(pen);
    }
    EXPECT_TRUE(CFOPGDIPlusPenCache::GetInstance()->IsEmpty()) << "pens belong to the caller";
}

TEST_F(GDIPlusPens, FromPlainGdiPens)
{
    CFOPGDIPlusPenCache* cache = CFOPGDIPlusPenCache::GetInstance();
    EXPECT_EQ(cache->GetPen(nullptr, 255), nullptr);
    CPen unmade;
    EXPECT_EQ(cache->GetPen(&unmade, 255), nullptr);
    for (int style : {PS_NULL, PS_INSIDEFRAME})
    {
        CPen pen(style, 2, RGB(1, 2, 3));
        EXPECT_EQ(cache->GetPen(&pen, 255), nullptr) << style;
    }

    CPen zero(PS_SOLID, 0, RGB(0x12, 0x34, 0x56));
    GpPen* p = cache->GetPen(&zero, 0x80);
    ASSERT_NE(p, nullptr);
    ARGB argb = 0;
    GdipGetPenColor(p, &argb);
    EXPECT_EQ(argb, 0x80123456u);
    EXPECT_FLOAT_EQ(Describe(p).width, 1.0f);
    GdipDeletePen(p);

    CPen dash(PS_DASH, 1, RGB(0, 0, 0));
    p = cache->GetPen(&dash, 255);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Describe(p).dashes, (std::vector<REAL>{16, 4}));
    GdipDeletePen(p);
}

TEST_F(GDIPlusPens, ExtendedPensTakeTheirDashFromTheUserEntries)
{
    LOGBRUSH lb = {BS_SOLID, RGB(0, 0, 255), 0};
    const struct
    {
        DWORD style, width;
        std::vector<DWORD> entries;
        DashStyle expected;
        std::vector<REAL> dashes;
    } cases[] = {
        {PS_USERSTYLE, 2, {4, 8}, DashStyleCustom, {10, 4}},       // {2w, 4w}: dash
        {PS_USERSTYLE, 2, {2, 6}, DashStyleCustom, {5, 5}},       // {1, 3}: dot
        {PS_USERSTYLE, 3, {3, 9}, DashStyleCustom, {4, 4}},        // {1, 3} at width 3
        {PS_USERSTYLE, 2, {1, 7}, DashStyleSolid, {}},             // {1, 3.5}: no pattern, solid
        {PS_USERSTYLE, 2, {4, 6, 1, 6}, DashStyleSolid, {}},       // {2, 3, 1, 3} is not dash-dot
        {PS_USERSTYLE, 6, {18, 27, 1, 27, 1, 27}, DashStyleDashDotDot, {}},
        {PS_DASH, 6, {}, DashStyleDash, {}},                       // no entries: the style bits
    };
    for (const auto& c : cases)
    {
        CPen pen;
        ASSERT_TRUE(pen.Attach(::ExtCreatePen(PS_GEOMETRIC | c.style, c.width, &lb, DWORD(c.entries.size()),
                                              c.entries.empty() ? nullptr : c.entries.data())));
        GpPen* p = CFOPGDIPlusPenCache::GetInstance()->GetPen(&pen, 255);
        ASSERT_NE(p, nullptr);
        const PenShape s = Describe(p);
        EXPECT_FLOAT_EQ(s.width, REAL(c.width));
        EXPECT_EQ(s.style, c.expected) << c.entries.size() << " entries, width " << c.width;
        EXPECT_EQ(s.dashes, c.dashes);
        ARGB argb = 0;
        GdipGetPenColor(p, &argb);
        EXPECT_EQ(argb, 0xFF0000FFu);
        GdipDeletePen(p);
    }

    CPen hollow;
    ASSERT_TRUE(hollow.Attach(::ExtCreatePen(PS_GEOMETRIC | PS_NULL, 3, &lb, 0, nullptr)));
    EXPECT_EQ(CFOPGDIPlusPenCache::GetInstance()->GetPen(&hollow, 255), nullptr);
}

TEST_F(GDIPlusPens, ClassifyDashPattern)
{
    const struct
    {
        std::vector<float> entries;
        int style;
    } cases[] = {
        {{1, 3}, 2},          {{1, 4.5f}, 2},       {{2, 4}, 1},          {{3, 6}, 1},
        {{2, 4, 1, 4}, 3},    {{3, 6, 1, 6}, 3},    {{2, 3, 1, 3, 1, 3}, 4}, {{3, 4.5f, 1, 4.5f, 1, 4.5f}, 4},
        {{2, 4.0001f}, 0},    {{1, 3, 0, 0}, 0},    {{}, 0},              {{2, 4, 1}, 0},
    };
    CFOPGDIPlusPenCache* cache = CFOPGDIPlusPenCache::GetInstance();
    for (const auto& c : cases)
        EXPECT_EQ(cache->ClassifyDashPattern(c.entries.data(), int(c.entries.size())), c.style)
            << c.entries.size() << " entries";
}

using GDIPlusBrushes = GdiplusTest;

TEST_F(GDIPlusBrushes, ByFillType)
{
    CFOPGDIPlusBrushCache* cache = CFOPGDIPlusBrushCache::GetInstance();
    const COLORREF fill = RGB(0x10, 0x20, 0x30), pattern = RGB(0xA0, 0xB0, 0xC0);
    for (int type : {0, -1, 42, 50, 61, 92, 200})
        EXPECT_EQ(cache->GetBrush(type, fill, pattern, 255, 255), nullptr) << type;

    const struct
    {
        int type;
        ARGB solid;
        int hatch;
    } cases[] = {
        {1, 0x80102030u, -1},
        {2, 0x40A0B0C0u, -1},
        {3, 0, 0},
        {41, 0, 38},
    };
    for (const auto& c : cases)
    {
        GpBrush* b = cache->GetBrush(c.type, fill, pattern, 0x80, 0x40);
        ASSERT_NE(b, nullptr) << c.type;
        GpBrushType kind;
        GdipGetBrushType(b, &kind);
        if (c.hatch < 0)
        {
            EXPECT_EQ(kind, BrushTypeSolidColor);
            ARGB argb = 0;
            GdipGetSolidFillColor(static_cast<GpSolidFill*>(b), &argb);
            EXPECT_EQ(argb, c.solid) << c.type;
        }
        else
        {
            EXPECT_EQ(kind, BrushTypeHatchFill);
            GpHatchStyle style;
            ARGB fore = 0, back = 0;
            GdipGetHatchStyle(static_cast<GpHatch*>(b), &style);
            GdipGetHatchForegroundColor(static_cast<GpHatch*>(b), &fore);
            GdipGetHatchBackgroundColor(static_cast<GpHatch*>(b), &back);
            EXPECT_EQ(int(style), c.hatch);
            EXPECT_EQ(fore, 0x40A0B0C0u) << "pattern colour in front";
            EXPECT_EQ(back, 0x80102030u);
        }
        GdipDeleteBrush(b);
    }
    EXPECT_TRUE(cache->IsEmpty()) << "brushes belong to the caller";
}

// A gradient brush painted over a 20 x 20 canvas, read at a few places.
TEST_F(GDIPlusBrushes, GradientsPlaceTheirColours)
{
    const COLORREF F = kRed, S = kBlue;
    enum { TL, TR, BL, BR, MID, TOP, LEFT };
    const struct
    {
        int type;
        std::vector<std::pair<int, COLORREF>> at;
    } cases[] = {
        {42, {{TOP, S}, {BL, F}}},
        {43, {{TOP, F}, {BR, S}}},
        {44, {{LEFT, F}, {TR, S}}},
        {45, {{LEFT, S}, {BR, F}}},
        {46, {{TOP, S}, {MID, F}, {BL, S}}}, // blend: colour 1 at both ends
        {48, {{LEFT, F}, {MID, S}, {TR, F}}},
        {50, {{TL, F}, {BR, S}}},
        {52, {{BR, F}, {TL, S}}},
        {54, {{MID, F}, {TL, S}, {BR, S}}},
        {55, {{MID, S}, {TR, F}}},
        {56, {{MID, S}}},
        {57, {{MID, F}}},
        {58, {{TL, F}, {BR, S}}},
        {59, {{TR, S}, {BL, F}}},
    };
    const POINT where[] = {{0, 0}, {19, 0}, {0, 19}, {19, 19}, {10, 10}, {10, 0}, {0, 10}};
    for (const auto& c : cases)
    {
        DibCanvas canvas(20, 20);
        GpBrush* b = CFOPGDIPlusBrushCache::CreateGradientBrush(c.type, F, S, 0, 0, 20, 20, 255, 255);
        ASSERT_NE(b, nullptr) << c.type;
        GpGraphics* g = nullptr;
        ASSERT_EQ(GdipCreateFromHDC(canvas.dc()->m_hDC, &g), Ok);
        GdipFillRectangleI(g, b, 0, 0, 20, 20);
        GdipDeleteGraphics(g);
        GdipDeleteBrush(b);
        for (const auto& [place, colour] : c.at)
        {
            const COLORREF got = canvas.At(where[place].x, where[place].y);
            // Near the colour: the gradient has moved at most a few steps.
            const int d = abs(GetRValue(got) - GetRValue(colour)) + abs(GetBValue(got) - GetBValue(colour));
            EXPECT_LT(d, 80) << "type " << c.type << " place " << place << " got " << std::hex << got;
        }
    }
}

TEST_F(GDIPlusBrushes, GradientAlphasCrossAndBadInputGivesNull)
{
    GpBrush* b = CFOPGDIPlusBrushCache::CreateGradientBrush(43, kRed, kBlue, 0, 0, 10, 10, 0x11, 0x22);
    ASSERT_NE(b, nullptr);
    ARGB colours[2] = {};
    GdipGetLineColors(static_cast<GpLineGradient*>(b), colours);
    EXPECT_EQ(colours[0], 0x22FF0000u) << "first colour with the second alpha";
    EXPECT_EQ(colours[1], 0x110000FFu);
    GdipDeleteBrush(b);

    EXPECT_EQ(CFOPGDIPlusBrushCache::CreateGradientBrush(41, kRed, kBlue, 0, 0, 10, 10, 255, 255), nullptr);
    EXPECT_EQ(CFOPGDIPlusBrushCache::CreateGradientBrush(62, kRed, kBlue, 0, 0, 10, 10, 255, 255), nullptr);
    EXPECT_EQ(CFOPGDIPlusBrushCache::CreateGradientBrush(44, kRed, kBlue, 5, 0, 5, 10, 255, 255), nullptr);
    EXPECT_EQ(CFOPGDIPlusBrushCache::CreateGradientBrush(56, kRed, kBlue, 0, 9, 10, 3, 255, 255), nullptr);
}

using GDIPlusFonts = GdiplusTest;

TEST_F(GDIPlusFonts, KeptPerDescriptionAndBounded)
{
    DibCanvas canvas(4, 4);
    CFOPGDIPlusFontCache* cache = CFOPGDIPlusFontCache::GetInstance();
    EXPECT_EQ(cache->GetFont(nullptr, canvas.dc()), nullptr);

    CFont a, a2, bold;
    a.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Tahoma");
    a2.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Tahoma");
    bold.CreateFont(-12, 0, 0, 0, FW_BOLD, TRUE, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Tahoma");
    GpFont* fa = cache->GetFont(&a, canvas.dc());
    ASSERT_NE(fa, nullptr);
    EXPECT_EQ(cache->GetFont(&a2, canvas.dc()), fa) << "same face, size and style";
    GpFont* fb = cache->GetFont(&bold, canvas.dc());
    ASSERT_NE(fb, nullptr);
    EXPECT_NE(fb, fa);
    INT style = 0;
    GdipGetFontStyle(fb, &style);
    EXPECT_EQ(style, FontStyleBold | FontStyleItalic);
    EXPECT_EQ(cache->GetFont(&a, canvas.dc()), fa) << "alternating fonts are not remade";

    // Other sizes push the oldest out; the cache never grows past its bound.
    for (int h = 20; h < 20 + CFOPGDIPlusFontCache::kMaxFonts; ++h)
    {
        CFont f;
        f.CreateFont(-h, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Tahoma");
        EXPECT_NE(cache->GetFont(&f, canvas.dc()), nullptr);
        EXPECT_LE(cache->GetCount(), int(CFOPGDIPlusFontCache::kMaxFonts));
    }
    GDIPlusFontKey key;
    key.m_fSize = -12.0f;
    key.m_strFace = "Tahoma";
    EXPECT_EQ(cache->FindFont(key, canvas.dc()), nullptr) << "the oldest font was evicted";
    key.m_strFace = "tahoma";
    EXPECT_EQ(cache->FindFont(key, canvas.dc()), nullptr);

    cache->DeleteAll();
    EXPECT_TRUE(cache->IsEmpty());
}

TEST_F(GDIPlusFonts, SingletonsComeAndGo)
{
    // Nothing to destroy: no effect.
    CFOPGDIPlusFontCache::DestroyInstance();
    EXPECT_EQ(CFOPGDIPlusFontCache::s_pInstance, nullptr);
    CFOPGDIPlusFontCache* first = CFOPGDIPlusFontCache::GetInstance();
    EXPECT_EQ(CFOPGDIPlusFontCache::GetInstance(), first);
    CFOPGDIPlusFontCache::DestroyInstance();
    EXPECT_EQ(CFOPGDIPlusFontCache::s_pInstance, nullptr);
    EXPECT_NE(CFOPGDIPlusFontCache::GetInstance(), nullptr);
}

TEST_F(GDIPlusBrushes, FillBitmapsTileAsTheirGdiPattern)
{
    for (int type : {62, 85, 86, 91})
    {
        GpBrush* b = CFOPGDIPlusBrushCache::GetInstance()->GetBrush(type, kRed, kBlue, 0x10, 0x10);
        ASSERT_NE(b, nullptr) << type;
        GpBrushType kind;
        GdipGetBrushType(b, &kind);
        EXPECT_EQ(kind, BrushTypeTextureFill);

        DibCanvas viaGdip(40, 40), viaGdi(40, 40);
        GpGraphics* g = nullptr;
        ASSERT_EQ(GdipCreateFromHDC(viaGdip.dc()->m_hDC, &g), Ok);
        GdipFillRectangleI(g, b, 0, 0, 40, 40);
        GdipDeleteGraphics(g);
        GdipDeleteBrush(b);

        HBRUSH pattern = ::CreatePatternBrush((HBITMAP)gfxData.m_bmpFill[type - 62].GetSafeHandle());
        RECT all = {0, 0, 40, 40};
        ::FillRect(viaGdi.dc()->m_hDC, &all, pattern);
        ::DeleteObject(pattern);
        EXPECT_TRUE(viaGdip.SameAs(viaGdi)) << "type " << type << ": tiled, no alpha";
    }
}
