// The library's colour arithmetic: channel scaling and mixing, CMYK, HLS,
// HSL and HSV conversions.
#include <gtest/gtest.h>

#include "render/FOGlobalData.h"

#include <cmath>

namespace {

TEST(ColourConversions, AlphaValues)
{
    const struct
    {
        const char* what;
        COLORREF got, want;
    } cases[] = {
        {"percent scales and caps", FO_GLOBAL::ConvertAlphaValue(RGB(100, 200, 3), 150), RGB(150, 255, 4)},
        {"percent truncates", FO_GLOBAL::ConvertAlphaValue(RGB(99, 1, 255), 50), RGB(49, 0, 127)},
        {"two colours, all of the first", FO_GLOBAL::ConvertAlphaValue(RGB(10, 20, 30), RGB(200, 100, 0), 100),
         RGB(10, 20, 30)},
        {"two colours, mixed", FO_GLOBAL::ConvertAlphaValue(RGB(10, 20, 30), RGB(200, 100, 0), 25),
         RGB((200 * 75 + 10 * 25) / 100, (100 * 75 + 20 * 25) / 100, (30 * 25) / 100)},
        {"two colours past the first clamp", FO_GLOBAL::ConvertAlphaValue(RGB(10, 20, 30), RGB(200, 100, 0), 150),
         RGB(0, 0, 45)},
        {"factors lift black", FO_GLOBAL::ConvertAlphaValue(RGB(0, 0, 0), 1.5, 1.5, 1.5), RGB(128, 128, 128)},
        {"factors cap and lift", FO_GLOBAL::ConvertAlphaValue(RGB(200, 0, 0), 1.5, 1.5, 1.5), RGB(255, 128, 128)},
        {"factors round", FO_GLOBAL::ConvertAlphaValue(RGB(255, 255, 255), 0.976, 0.973, 0.969), RGB(249, 248, 247)},
        {"a zero channel stays below 1", FO_GLOBAL::ConvertAlphaValue(RGB(0, 10, 0), 0.5, 0.5, 1.0), RGB(0, 5, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(ColourConversions, Cmyk)
{
    double c, m, y, k;
    FO_GLOBAL::RGBtoCMYK(RGB(0, 0, 0), c, m, y, k);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(k, 1);
    FO_GLOBAL::RGBtoCMYK(RGB(255, 0, 0), c, m, y, k);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(k, 0);
    FO_GLOBAL::RGBtoCMYK(RGB(51, 102, 153), c, m, y, k);
    EXPECT_NEAR(k, 0.4, 1e-12);
    EXPECT_NEAR(c, 2.0 / 3, 1e-12);
    EXPECT_NEAR(m, 1.0 / 3, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);

    const struct
    {
        double c, m, y, k;
        COLORREF want;
    } back[] = {
        {0, 0, 0, 1, RGB(0, 0, 0)},       {0, 0, 0, 0, RGB(255, 255, 255)}, {1, 0, 0, 0, RGB(0, 255, 255)},
        {0, 0.5, 0, 0, RGB(255, 127, 255)}, {2, -1, 0, 0, RGB(0, 255, 255)},  // out of range clamps
    };
    for (const auto& b : back)
        EXPECT_EQ(FO_GLOBAL::CMYKtoRGB(b.c, b.m, b.y, b.k), b.want) << b.c << " " << b.m << " " << b.y << " " << b.k;
    // The way there and back keeps a colour.
    for (COLORREF col : {RGB(51, 102, 153), RGB(255, 128, 0), RGB(7, 7, 7)}) {
        FO_GLOBAL::RGBtoCMYK(col, c, m, y, k);
        const COLORREF again = FO_GLOBAL::CMYKtoRGB(c, m, y, k);
        EXPECT_LE(std::abs(GetRValue(again) - GetRValue(col)), 1) << col;
        EXPECT_LE(std::abs(GetGValue(again) - GetGValue(col)), 1) << col;
        EXPECT_LE(std::abs(GetBValue(again) - GetBValue(col)), 1) << col;
    }
}

TEST(ColourConversions, HueToChannel)
{
    // Hue from 0 to 1, wrapped once either way.
    const struct
    {
        double h, want;
    } unit[] = {{0.1, 0.2 + 0.6 * 0.6}, {0.3, 0.8}, {0.6, 0.2 + 0.6 * (2.0 / 3 - 0.6) * 6}, {0.9, 0.2},
                {-0.9, 0.2 + 0.6 * 0.6}, {1.3, 0.8}};
    for (const auto& u : unit)
        EXPECT_NEAR(FO_GLOBAL::ConvertFromHueToRGB(0.2, 0.8, u.h), u.want, 1e-12) << u.h;
    // Hue in degrees, the channel truncated.
    const struct
    {
        float h;
        int want;
    } degrees[] = {{30, 127}, {100, 255}, {210, 127}, {300, 0}, {-330, 127}, {390, 127}};
    for (const auto& d : degrees)
        EXPECT_EQ(FO_GLOBAL::ConvertFromHueToRGB(0.0f, 1.0f, d.h), d.want) << d.h;
}

TEST(ColourConversions, HlsToRgbTruncates)
{
    const struct
    {
        double h, l, s;
        COLORREF want;
    } unit[] = {
        {0, 0.5, 0, RGB(127, 127, 127)},   // 127.5 truncated
        {0.7, 0.999, 0, RGB(254, 254, 254)},
        {0, 0.5, 1, RGB(255, 0, 0)},
        {1.0 / 3, 0.5, 1, RGB(0, 255, 0)},
        {2.0 / 3, 0.5, 1, RGB(0, 0, 255)},
        {0, 0.75, 1, RGB(255, 127, 127)},
        {1.0 / 6, 0.25, 0.5, RGB(95, 95, 31)},
    };
    for (const auto& u : unit)
        EXPECT_EQ(FO_GLOBAL::ConvertFromHLStoRGB1(u.h, u.l, u.s), u.want) << u.h << " " << u.l << " " << u.s;
    const struct
    {
        double h, l, s;
        COLORREF want;
    } degrees[] = {
        {0, 0.5, 0, RGB(127, 127, 127)}, {0, 0.5, 1, RGB(255, 0, 0)},       {120, 0.5, 1, RGB(0, 255, 0)},
        {240, 0.5, 1, RGB(0, 0, 255)},   {60, 0.75, 1, RGB(255, 255, 127)},
    };
    for (const auto& d : degrees)
        EXPECT_EQ(FO_GLOBAL::ConvertFromHLStoRGB2(d.h, d.l, d.s), d.want) << d.h << " " << d.l << " " << d.s;
}

TEST(ColourConversions, RgbToHsl)
{
    const struct
    {
        COLORREF colour;
        double h, s, l;
    } cases[] = {
        {RGB(0, 0, 0), 0, 0, 0},          {RGB(255, 255, 255), 0, 0, 1},     {RGB(255, 0, 0), 0, 1, 0.5},
        {RGB(0, 255, 0), 1.0 / 3, 1, 0.5}, {RGB(0, 0, 255), 2.0 / 3, 1, 0.5}, {RGB(255, 0, 255), 5.0 / 6, 1, 0.5},
        // Above half lightness the saturation divides by 2 - max - min.
        {RGB(255, 128, 128), 0, (1 - 128 / 255.0) / (2 - 1 - 128 / 255.0), (1 + 128 / 255.0) / 2},
    };
    for (const auto& c : cases) {
        double h, s, l;
        FO_GLOBAL::ConvertFromRGBtoHSL(c.colour, &h, &s, &l);
        EXPECT_NEAR(h, c.h, 1e-12) << c.colour;
        EXPECT_NEAR(s, c.s, 1e-12) << c.colour;
        EXPECT_NEAR(l, c.l, 1e-12) << c.colour;
    }
}

TEST(ColourConversions, FixColorSkipsLightnessAtFactorOne)
{
    // Factor exactly 1 keeps the HSV result; 1.5 on the same colours
    // lightens it.
    const COLORREF plain = FO_GLOBAL::FixColor(RGB(40, 80, 120), RGB(60, 60, 60), 1.0, 1, 3);
    double h, s, v;
    FO_GLOBAL::ConvertFromRGBtoHSV(RGB((40 + 3 * 60) / 4, (80 + 3 * 60) / 4, (120 + 3 * 60) / 4), &h, &s, &v);
    double h2, s2, v2;
    FO_GLOBAL::ConvertFromRGBtoHSV(RGB(60, 60, 60), &h2, &s2, &v2);
    EXPECT_EQ(plain, FO_GLOBAL::ConvertFromHSVtoRGB(h, (s + 3 * s2) / 4, v2));
    double hl, sl, l, hl2, sl2, l2;
    FO_GLOBAL::ConvertFromRGBtoHSL(plain, &hl, &sl, &l);
    FO_GLOBAL::ConvertFromRGBtoHSL(FO_GLOBAL::FixColor(RGB(40, 80, 120), RGB(60, 60, 60), 1.5, 1, 3), &hl2, &sl2, &l2);
    EXPECT_NEAR(l2, l * 1.5, 2.0 / 255);
    EXPECT_EQ(FO_GLOBAL::FixColor(RGB(1, 2, 3), RGB(4, 5, 6), 1.0, 0, 0), COLORREF(0));
}

} // namespace
