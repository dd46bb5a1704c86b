// Colour arithmetic of the drawing helper.
#include <gtest/gtest.h>

#include "render/CFODrawHelper.h"

#include <cstdlib>

namespace {

TEST(DrawHelperColour, DarkAndLightByWeightedBrightness)
{
    struct Case
    {
        COLORREF color;
        BOOL dark, light;
    } cases[] = {
        {RGB(128, 128, 128), TRUE, FALSE},   // 128
        {RGB(192, 192, 192), FALSE, TRUE},   // 192
        {RGB(160, 160, 160), FALSE, FALSE},
        {RGB(142, 142, 142), TRUE, FALSE},
        {RGB(143, 143, 143), FALSE, FALSE},
        {RGB(178, 178, 178), FALSE, FALSE},
        {RGB(179, 179, 179), FALSE, TRUE},
        {RGB(0, 255, 0), FALSE, FALSE},      // green weighs 587: 149
        {RGB(255, 0, 0), TRUE, FALSE},       // 76
        {RGB(255, 255, 0), FALSE, TRUE},     // 225
        {RGB(0, 0, 255), TRUE, FALSE},       // 29
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CFODrawHelper::IsDarkColor(c.color), c.dark) << std::hex << c.color;
        EXPECT_EQ(CFODrawHelper::IsLightColor(c.color), c.light) << std::hex << c.color;
    }
}

TEST(DrawHelperColour, LighterAndDarkerShades)
{
    // The HLS conversion truncates its channels.
    const COLORREF brown = RGB(100, 50, 50);   // H 0, L 0.294, S 0.333
    struct Case
    {
        const char* what;
        COLORREF got, want;
    } cases[] = {
        {"black 0.1 is the fixed grey", CFODrawHelper::MakeColorLighter(0, 0.1, FALSE), 0x323232},
        {"black 0.5", CFODrawHelper::MakeColorLighter(0, 0.5, FALSE), 0x808080},
        {"black 0.2", CFODrawHelper::MakeColorLighter(0, 0.2, TRUE), 0x333333},
        {"black beyond white stays white", CFODrawHelper::MakeColorLighter(0, 1.5, FALSE), 0xFFFFFF},
        {"lighter keeps saturation", CFODrawHelper::MakeColorLighter(brown, 0.5, TRUE), RGB(149, 75, 75)},
        {"lighter scales saturation", CFODrawHelper::MakeColorLighter(brown, 0.5, FALSE), RGB(168, 56, 56)},
        {"darker keeps saturation", CFODrawHelper::MakeColorDarker(brown, 0.5, TRUE), RGB(50, 25, 25)},
        {"darker scales saturation", CFODrawHelper::MakeColorDarker(brown, 0.5, FALSE), RGB(43, 31, 31)},
        {"darker past 1 is black", CFODrawHelper::MakeColorDarker(brown, 2.0, FALSE), 0},
        {"hue survives", CFODrawHelper::MakeLighter(RGB(30, 60, 200), 0.2), RGB(34, 70, 241)},
        {"MakeLighter of black", CFODrawHelper::MakeLighter(0, 0.5), 0x808080},
        {"MakeLighter scales both", CFODrawHelper::MakeLighter(brown, 0.5), RGB(168, 56, 56)},
        {"MakeDarker scales both", CFODrawHelper::MakeDarker(brown, 0.5), RGB(43, 31, 31)},
        {"negative ratio darkens", CFODrawHelper::MakeLighter(brown, -0.5), RGB(43, 31, 31)},
        {"negative ratio lightens", CFODrawHelper::MakeDarker(brown, -0.5), RGB(168, 56, 56)},
        {"white stays white", CFODrawHelper::MakeLighter(RGB(255, 255, 255), 0.5), RGB(255, 255, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what << ": " << std::hex << c.got;

    for (COLORREF c : {RGB(255, 255, 255), RGB(10, 200, 30), RGB(1, 2, 3)})
        EXPECT_EQ(CFODrawHelper::MakeDarker(c, 1.5), 0u) << std::hex << c;
}

TEST(DrawHelperColour, FixedLightShadeTintsAndMixes)
{
    EXPECT_EQ(CFODrawHelper::LightColor(0xFFFFFFFF), 0xFFFFFFFFu);
    EXPECT_EQ(CFODrawHelper::LightColor(0), 0x7F7F7Fu);
    EXPECT_EQ(CFODrawHelper::LightColor(RGB(100, 50, 50)), RGB(168, 56, 56));

    const COLORREF c = RGB(100, 0, 200);
    EXPECT_EQ(CFODrawHelper::LightenColor(c, 0), c);
    EXPECT_EQ(CFODrawHelper::LightenColor(c, 1.5), c);
    EXPECT_EQ(CFODrawHelper::LightenColor(c, -0.5), c);
    EXPECT_EQ(CFODrawHelper::LightenColor(0, 1), RGB(255, 255, 255));
    EXPECT_EQ(CFODrawHelper::LightenColor(c, 0.5), RGB(177, 127, 227));   // truncated

    EXPECT_EQ(CFODrawHelper::MixWithColor(0, RGB(255, 255, 255), 0.5), RGB(127, 127, 127));
    EXPECT_EQ(CFODrawHelper::MixWithColor(RGB(10, 20, 30), RGB(20, 40, 60), 0), RGB(10, 20, 30));
    EXPECT_EQ(CFODrawHelper::MixWithColor(RGB(10, 20, 30), RGB(20, 40, 60), 1), RGB(20, 40, 60));
    // t is not limited: the mix runs on past the second colour.
    EXPECT_EQ(CFODrawHelper::MixWithColor(RGB(10, 20, 30), RGB(20, 40, 60), 2), RGB(30, 60, 90));
    EXPECT_EQ(CFODrawHelper::MixWithColor(RGB(10, 20, 30), RGB(20, 40, 60), -1), RGB(0, 0, 0));

    EXPECT_EQ(CFODrawHelper::MakePale(RGB(255, 0, 0), 0.75), RGB(255, 127, 127));
    EXPECT_EQ(CFODrawHelper::MakePale(RGB(40, 40, 40), 1.0), RGB(255, 255, 255));
}

TEST(DrawHelperColour, RandomColourTakesBlueGreenRedInTurn)
{
    srand(12345);
    const int first = rand(), second = rand(), third = rand();
    srand(12345);
    const COLORREF c = CFODrawHelper::GetRandomColor();
    EXPECT_EQ(c, RGB(third % 255, second % 255, first % 255));
}

} // namespace
