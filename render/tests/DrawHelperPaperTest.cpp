// Paper tables, unit conversion and device resolution of the drawing helper.
#include <gtest/gtest.h>

#include "framework/CDC.h"
#include "render/CFODrawHelper.h"

namespace {

// Reaches the protected conversions.
struct Units : CFODrawHelper
{
    using CFODrawHelper::ConvertTo100sMM;
    using CFODrawHelper::LogicToLogic;
    using CFODrawHelper::TwipsTo100sMM;
};

TEST(DrawHelperPaper, TableInTwipsAndHundredthsOfMillimetre)
{
    struct Row
    {
        const char* name;
        long tw, th, mw, mh;
    } rows[] = {
        {"A0", 47678, 67407, 84100, 118900},     {"A1", 33675, 47678, 59400, 84100},
        {"A2", 23811, 33675, 42000, 59400},      {"A3", 16837, 23811, 29700, 42000},
        {"A4", 11905, 16837, 21000, 29700},      {"A5", 8390, 11905, 14800, 21000},
        {"B4(ISO)", 14173, 20012, 25000, 35300}, {"B5(ISO)", 9977, 14173, 17600, 25000},
        {"Letter", 12240, 15840, 21590, 27940},  {"Legal", 12240, 20163, 21590, 35570},
        {"Tabloid", 15850, 24450, 27960, 43130}, {"Custom", 0, 0, 0, 0},
        {"B6(ISO)", 7086, 9977, 12500, 17600},   {"C4", 12983, 18368, 22910, 32400},
        {"C5", 9184, 12983, 16200, 22910},       {"C6", 6463, 9184, 11400, 16200},
        {"C65", 6463, 12870, 11400, 22710},      {"DL", 6236, 12472, 11000, 22000},
        {"Dia", 10206, 15309, 18010, 27010},     {"Screen", 11905, 15874, 21000, 28000},
        {"A", 12240, 15840, 21590, 27940},       {"B", 15840, 24480, 27940, 43180},
        {"C", 24480, 31680, 43180, 55880},       {"D", 31680, 48960, 55880, 86360},
        {"E", 48960, 63360, 86360, 111760},      {"Executive", 10440, 15120, 18420, 26670},
        {"Legal", 12240, 18720, 21590, 33020},   {"Monarch", 5580, 10800, 9850, 19050},
        {"Env. 6", 5220, 9360, 9210, 16510},     {"Env. 9", 5580, 12780, 9850, 22550},
        {"Env. 10", 5940, 13680, 10480, 24130},  {"Env. 11", 6480, 14940, 11430, 26360},
        {"Env. 12", 6840, 15840, 12070, 27940},  {"16 kai", 10433, 14742, 18410, 26010},
        {"32 kai", 7371, 10433, 13010, 18410},   {"32 kai big", 7938, 11510, 14010, 20310},
        {"B4(JIS)", 14570, 20636, 25700, 36400}, {"B5(JIS)", 10318, 14570, 18200, 25700},
        {"B6(JIS)", 7256, 10318, 12800, 18200},
    };
    static_assert(sizeof rows / sizeof rows[0] == FO_PAPER_COUNT);
    for (int i = 0; i < FO_PAPER_COUNT; ++i) {
        const FO_PAPER p = static_cast<FO_PAPER>(i);
        EXPECT_STREQ(CFODrawHelper::GetPaperName(p), rows[i].name) << i;
        const CSize twips = CFODrawHelper::GetPaperSize(p, FOP_UNIT_TWIP);
        EXPECT_EQ(twips.cx, rows[i].tw) << i;
        EXPECT_EQ(twips.cy, rows[i].th) << i;
        const CSize mm = CFODrawHelper::GetPaperSize(p, FOP_UNIT_100TH_MM);
        EXPECT_EQ(mm.cx, rows[i].mw) << i;
        EXPECT_EQ(mm.cy, rows[i].mh) << i;
        // Units other than 0 get the twips unchanged.
        EXPECT_EQ(CFODrawHelper::GetPaperSize(p, FOP_UNIT_INCH), twips) << i;
    }
}

TEST(DrawHelperPaper, OutOfRangePaperGivesNothing)
{
    EXPECT_STREQ(CFODrawHelper::GetPaperName(static_cast<FO_PAPER>(39)), "");
    EXPECT_STREQ(CFODrawHelper::GetPaperName(static_cast<FO_PAPER>(-1)), "");
    EXPECT_EQ(CFODrawHelper::GetPaperSize(static_cast<FO_PAPER>(39), FOP_UNIT_100TH_MM), CSize(0, 0));
    EXPECT_EQ(CFODrawHelper::GetPaperSize(static_cast<FO_PAPER>(-5), FOP_UNIT_TWIP), CSize(0, 0));
}

TEST(DrawHelperPaper, FormatByExactThenNearSize)
{
    struct Case
    {
        long w, h;
        unsigned short format;
    } cases[] = {
        {21000, 29700, 1}, {21049, 29651, 1}, {21050, 29700, 8}, {20951, 29749, 1},
        {29700, 42000, 0}, {21590, 35570, 6}, {27960, 43130, 7}, {21590, 27940, 5},
        {0, 0, 8},         {49, 49, 8},       {29700, 21000, 8},   // landscape is no match
        {-100, -100, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFODrawHelper::GetPaperFormat(c.w, c.h), c.format) << c.w << " x " << c.h;
}

TEST(DrawHelperPaper, SwapAndLandscapeSwapInPlace)
{
    CSize s(100, 200);
    CSize& r = CFODrawHelper::Swap(s);
    EXPECT_EQ(&r, &s);
    EXPECT_EQ(s, CSize(200, 100));

    struct Case
    {
        CSize in, out;
    } cases[] = {{{100, 200}, {200, 100}}, {{200, 100}, {200, 100}}, {{100, 100}, {100, 100}}};
    for (const Case& c : cases) {
        CSize v = c.in;
        EXPECT_EQ(&CFODrawHelper::LandscapeSwap(v), &v);
        EXPECT_EQ(v, c.out);
    }
}

TEST(DrawHelperPaper, UnitConversionRoundsToNearest)
{
    struct Case
    {
        long value;
        FOP_UNIT from, to;
        long want;
    } cases[] = {
        {1440, FOP_UNIT_TWIP, FOP_UNIT_100TH_MM, 2540},
        {1, FOP_UNIT_TWIP, FOP_UNIT_100TH_MM, 2},
        {100, FOP_UNIT_POINT, FOP_UNIT_72TH_INCH, 100},
        {100, FOP_UNIT_72TH_INCH, FOP_UNIT_POINT, 100},
        {5, FOP_UNIT_MM, FOP_UNIT_MM, 5},
        {0, FOP_UNIT_INCH, FOP_UNIT_TWIP, 0},
        {1, FOP_UNIT_INCH, FOP_UNIT_TWIP, 1440},
        {2, FOP_UNIT_INCH, FOP_UNIT_MM, 51},          // 50.8
        {-2, FOP_UNIT_INCH, FOP_UNIT_MM, -51},        // half away from zero
        {254, FOP_UNIT_10TH_MM, FOP_UNIT_INCH, 1},
        {127, FOP_UNIT_10TH_MM, FOP_UNIT_INCH, 1},    // 0.5 rounds up
        {126, FOP_UNIT_10TH_MM, FOP_UNIT_INCH, 0},
        {-127, FOP_UNIT_10TH_MM, FOP_UNIT_INCH, -1},
        {3, FOP_UNIT_CM, FOP_UNIT_MM, 30},
        {1000, FOP_UNIT_1000TH_INCH, FOP_UNIT_100TH_INCH, 100},
        {72, FOP_UNIT_72TH_INCH, FOP_UNIT_INCH, 1},
        {1, FOP_UNIT_INCH, FOP_UNIT_72TH_INCH, 72},
        // Past 32 bits the product still divides right.
        {2000000000, FOP_UNIT_TWIP, FOP_UNIT_POINT, 100000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Units::LogicToLogic(c.value, c.from, c.to), c.want)
            << c.value << " from " << c.from << " to " << c.to;
}

TEST(DrawHelperPaper, TwipsToHundredthsRoundUpToTens)
{
    struct Case
    {
        long twips, want;
    } cases[] = {{1440, 2540}, {1, 10}, {0, 0}, {11905, 21000}, {567, 1000}, {-1440, -2540}};
    for (const Case& c : cases)
        EXPECT_EQ(Units::TwipsTo100sMM(c.twips), c.want) << c.twips;

    CSize s(1440, 1);
    const CSize r = Units::ConvertTo100sMM(s);
    EXPECT_EQ(s, CSize(2540, 10));
    EXPECT_EQ(r, s);
}

TEST(DrawHelperPaper, LogicalPointSizeAtNinetyPixelsPerInch)
{
    for (int pts : {12, -12})
        EXPECT_EQ(CFODrawHelper::GetLogPoint(pts, nullptr, 0), 15);
    EXPECT_EQ(CFODrawHelper::GetLogPoint(10, nullptr, 1), 12);   // 12.5 truncated
    EXPECT_EQ(CFODrawHelper::GetLogPoint(0, nullptr, 0), 0);
}

class DeviceContext : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hdc = CreateCompatibleDC(nullptr);
        ASSERT_NE(hdc, nullptr);
        dc.Attach(hdc);
        resX = GetDeviceCaps(hdc, LOGPIXELSX);
        resY = GetDeviceCaps(hdc, LOGPIXELSY);
        ASSERT_GT(resX, 0);
        ASSERT_GT(resY, 0);
    }
    void TearDown() override
    {
        dc.Detach();
        DeleteDC(hdc);
    }
    void Scale(int window, int viewportX, int viewportY)
    {
        SetMapMode(hdc, MM_ANISOTROPIC);
        SetWindowExtEx(hdc, window, window, nullptr);
        SetViewportExtEx(hdc, viewportX, viewportY, nullptr);
    }

    HDC hdc = nullptr;
    CDC dc;
    long resX = 0, resY = 0;
};

TEST_F(DeviceContext, AxisInvertedWhenExtentsDisagreeInSign)
{
    EXPECT_FALSE(CFODrawHelper::IsAxisInvert(dc));   // text mapping mode
    Scale(1000, 1000, -1000);
    EXPECT_TRUE(CFODrawHelper::IsAxisInvert(dc));
    Scale(-1000, 1000, 1000);
    EXPECT_TRUE(CFODrawHelper::IsAxisInvert(dc));
    Scale(-1000, 1000, -1000);
    EXPECT_FALSE(CFODrawHelper::IsAxisInvert(dc));
}

TEST_F(DeviceContext, ResolutionFromDeviceOrSixHundred)
{
    long x = 0, y = 0;
    CFODrawHelper::GetResolution(&dc, x, y);
    EXPECT_EQ(x, resX);
    EXPECT_EQ(y, resY);
    CFODrawHelper::GetCorrectDeviceCap(hdc, x, y);
    EXPECT_EQ(x, resX);
    EXPECT_EQ(y, resY);

    CFODrawHelper::GetCorrectDeviceCap(nullptr, x, y);
    EXPECT_EQ(x, 600);
    EXPECT_EQ(y, 600);
}

TEST_F(DeviceContext, PointSizeFromDeviceLength)
{
    // Twice as many device units as logical ones.
    Scale(1, 2, 2);
    const int logical = 300;
    EXPECT_EQ(CFODrawHelper::GetPointFromLog(logical, &dc, 0), 2 * logical * 72 / resX);
    EXPECT_EQ(CFODrawHelper::GetPointFromLog(logical, &dc, 1), 2 * logical * (resY - 30) / resY);
    // Without a device context the screen's measures apply, unscaled.
    EXPECT_EQ(CFODrawHelper::GetPointFromLog(logical, nullptr, 0), logical * 72 / resX);
    EXPECT_EQ(CFODrawHelper::GetPointFromLog(-logical, nullptr, 1), logical * (resY - 30) / resY);
}

} // namespace
