// Rounding, multiply-divide, angle units, normalisation and tolerant
// comparisons of the drawing helper.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "render/CFODrawHelper.h"

namespace {
const double kPi = 3.141592653589793;
typedef CFODrawHelper H;
}

TEST(MulDivLargeValue, RoundsHalfAwayFromZeroWithoutOverflow)
{
    const struct { long a, b, c, r; } cases[] = {
        {7, 1, 2, 4}, {-7, 1, 2, -4}, {7, 1, -2, -4}, {-7, -1, -2, -4}, {5, 1, 3, 2}, {1, 1, 0, 2147483647},
        {1000000, 1000000, 1000, 1000000000}, {-2147483647, 2, 3, -1431655765},
        {2147483647, 2147483647, 2147483647, 2147483647}, {-2147483647, 1, 1, -2147483647},
        {46341, 46341, 46341, 46341}, {0, 5, 7, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(H::MulDivLargeValue(c.a, c.b, c.c), c.r) << c.a << "*" << c.b << "/" << c.c;
}

TEST(AngleUnits, Conversions)
{
    EXPECT_NEAR(H::RadiansToDegrees(kPi), 180.0, 1e-12);
    EXPECT_NEAR(H::Convert_deg2rad(180.0), kPi, 1e-12);
    EXPECT_EQ(H::DegreesToRadians(33.0), H::Convert_deg2rad(33.0));
    EXPECT_NEAR(H::Convert_rad2deg(kPi / 2), 90.0, 1e-12);
    EXPECT_EQ(H::T_FORadToDeg(1.25), H::Convert_rad2deg(1.25));
}

TEST(Normalisation, WholeDegreesAndHundredths)
{
    const struct { int in, out; } whole[] = {{-360, 0}, {-90, 270}, {725, 5}, {359, 359}, {360, 0}, {-725, 355}};
    for (const auto& c : whole)
        EXPECT_EQ(H::T_FONormalizeAngle(c.in), c.out) << c.in;
    const struct { int in, out; } n360[] = {{-1, 35999}, {36000, 0}, {-72000, 0}, {0, 0}, {35999, 35999}, {100000, 28000}};
    for (const auto& c : n360)
        EXPECT_EQ(H::NormAngle360(c.in), c.out) << c.in;
    const struct { int in, out; } n180[] = {{18000, -18000}, {17999, 17999}, {-18001, 17999}, {-18000, -18000}, {54000, -18000}, {0, 0}};
    for (const auto& c : n180)
        EXPECT_EQ(H::NormAngle180(c.in), c.out) << c.in;
    const struct { int in, out; } sector[] = {{-1, 3}, {9000, 1}, {0, 0}, {8999, 0}, {18000, 2}, {27000, 3}, {36000, 0}};
    for (const auto& c : sector)
        EXPECT_EQ(H::GetAngleSector(c.in), c.out) << c.in;
}

TEST(Normalisation, FreeAngleFunctions)
{
    EXPECT_EQ(FOPAtan2(-1, 0), -kPi);
    EXPECT_EQ(FOPAtan2(1, 0), 0.0);
    EXPECT_NEAR(FOPAtan2(0, 1), kPi / 2, 1e-15);
    EXPECT_EQ(FOPNormalizeDegrees(-30), 330.0);
    EXPECT_EQ(FOPNormalizeDegrees(720), 0.0);
    EXPECT_NEAR(FOPNormalizeDegrees(1e12 + 30), 310.0, 1e-3);  // finishes for huge values
    EXPECT_NEAR(FOPNormalizeRadians(-kPi / 2), 3 * kPi / 2, 1e-12);
    EXPECT_NEAR(FOPNormalizeRadians(5 * kPi), kPi, 1e-12);
}

TEST(Directions, AnglesOfVectorsAndLines)
{
    const struct { long x, y; int r; } hundredths[] = {{-5, 0, -18000}, {0, 5, -9000}, {0, -5, 9000}, {5, -5, 4500}, {5, 0, 0}, {0, 0, 0}};
    for (const auto& c : hundredths) {
        EXPECT_EQ(H::GetAngle(CPoint(c.x, c.y)), c.r) << c.x << "," << c.y;
        EXPECT_EQ(H::XGetAngle(FOPFloat(c.x, c.y)), c.r) << c.x << "," << c.y;
    }
    const struct { long x, y; double r; } tenths[] = {{10, -10, -450.0}, {-10, -10, 2250.0}, {0, 0, 900.0}, {0, -3, -900.0}, {-4, 0, 1800.0}, {10, 5, 266.0}};
    for (const auto& c : tenths) {
        EXPECT_EQ(H::AngleFromPoint(CPoint(0, 0), CPoint(c.x, c.y)), c.r) << c.x << "," << c.y;
        EXPECT_EQ(H::XAngleFromPoint(FOPFloat(1, 1), FOPFloat(c.x + 1, c.y + 1)), c.r) << c.x << "," << c.y;
    }
    const struct { long x, y; int r; } whole[] = {{0, 0, 0}, {0, 7, 90}, {0, -7, 270}, {-7, 0, 180}, {5, -5, 315}, {10, 1, 6}};
    for (const auto& c : whole) {
        POINT a = {0, 0}, b = {c.x, c.y};
        EXPECT_EQ(H::T_FOGetAngle(a, b), c.r) << c.x << "," << c.y;
    }
    const struct { float x, y, r; } floats[] = {{0, 0, 270}, {0, 2, 90}, {-2, 0, 180}, {2, 0, 0}, {1, 1, 45}, {1, -1, 315}, {-1, 1, 135}, {-1, -1, 225}};
    for (const auto& c : floats)
        EXPECT_NEAR(H::GetAngle(c.x, c.y), c.r, 1e-4) << c.x << "," << c.y;

    EXPECT_EQ(H::ComputeLineAngle(CPoint(3, 3), CPoint(3, 3)), 0.0);
    EXPECT_NEAR(H::ComputeLineAngle(CPoint(0, 0), CPoint(-1, 0)), kPi, 1e-15);
    EXPECT_EQ(H::Slope(CPoint(1, 1), CPoint(1, 9)), 1000000.0);
    EXPECT_EQ(H::Slope(CPoint(0, 0), CPoint(4, -2)), -0.5);
}

TEST(Directions, AbsoluteAngleWithTolerance)
{
    const struct { double x2, y2, r; } cases[] = {{10, 10, 45}, {-10, 10, 135}, {-10, -10, 225}, {10, -10, 315}, {0, -10, 270}, {10, 0.00001, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(H::getAbsAngle(0, 0, c.x2, c.y2), c.r, 1e-3) << c.x2 << "," << c.y2;
    EXPECT_EQ(H::getAbsAngle(0, 0, std::nan(""), 1), -1.0);
}

TEST(Directions, StepsSidesAndTurns)
{
    const struct { long x, y; int r; } steps[] = {{5, 0, 0}, {0, 5, 1}, {-5, 0, 2}, {0, -5, 3}, {1, 1, -1}, {0, 0, -1}};
    for (const auto& c : steps)
        EXPECT_EQ(H::GetDirection(CPoint(0, 0), CPoint(c.x, c.y)), c.r) << c.x << "," << c.y;

    POINT a = {0, 0}, b = {10, 0}, below = {5, 5}, above = {5, -5}, on = {20, 0};
    EXPECT_EQ(H::FOChangePoint(a, b, below), 1);
    EXPECT_EQ(H::FOChangePoint(a, b, above), -1);
    EXPECT_EQ(H::FOChangePoint(a, b, on), -1);
    POINT far1 = {0, 0}, far2 = {100000, 0}, far3 = {50000, 100000};
    EXPECT_EQ(H::FOChangePoint(far1, far2, far3), 1);  // products beyond 32 bits

    EXPECT_NEAR(H::GetAngleFrom3Pt(FOPPoint(0, 0), FOPPoint(5, 0), FOPPoint(10, 0)), 0.0, 1e-12);
    EXPECT_NEAR(H::GetAngleFrom3Pt(FOPPoint(0, 0), FOPPoint(5, 0), FOPPoint(0, 0)), kPi, 1e-12);
    EXPECT_NEAR(H::GetAngleFrom3Pt(FOPPoint(0, 0), FOPPoint(5, 0), FOPPoint(5, 9)), kPi / 2, 1e-12);
    EXPECT_FALSE(std::isnan(H::GetAngleFrom3Pt(FOPPoint(0, 0), FOPPoint(3, 7), FOPPoint(6, 14))));

    EXPECT_NEAR(H::CalcAngleBetweenTowLine(CPoint(0, 0), CPoint(10, 0), CPoint(0, 0), CPoint(0, 10)), 90.0, 1e-9);
    EXPECT_NEAR(H::CalcAngleBetweenTowLine(CPoint(0, 0), CPoint(10, 10), CPoint(10, 10), CPoint(0, 0)), 0.0, 1e-9);
}

TEST(TolerantComparison, ThreeWayResults)
{
    const struct { double a, b, tol; int r; } cases[] = {
        {1.0, 1.00005, 0.0001, 0}, {1.0, 1.0, 0.0, 2}, {2.0, 1.0, 0.0001, 1}, {1.0, 2.0, 0.0001, -1},
        {1.0, 2.0, -0.5, -1}, {1.2, 1.0, -0.5, 1}, {std::nan(""), 1.0, 0.0001, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(H::IsTwoDoubleEq(c.a, c.b, c.tol), c.r) << c.a << " " << c.b << " " << c.tol;
    EXPECT_TRUE(H::IsBetween(5, 0, 10, 0));
    EXPECT_TRUE(H::IsBetween(5, 10, 0, 0));
    EXPECT_TRUE(H::IsBetween(10.5, 0, 10, 1));
    EXPECT_FALSE(H::IsBetween(11.5, 10, 0, 1));
}

TEST(AngleIntervals, LiesBetweenAndDifference)
{
    const struct { double s, e, a; bool r; } lies[] = {
        {300, 30, 10, true}, {300, 30, 100, false}, {30, 30, 200, true}, {10, 90, 45, true},
        {10, 90, 95, false}, {10, 90, 90.00005, true}, {300, 30, 359.9, true}, {300, 30, -1, false},
    };
    for (const auto& c : lies)
        EXPECT_EQ(H::checkAngleLiesOnAngleBetween(c.s, c.e, c.a), c.r) << c.s << " " << c.e << " " << c.a;

    const struct { double from, to; bool up; double r; } diffs[] = {
        {350, 10, true, 20}, {350, 10, false, 340}, {10, 10.00001, true, 0}, {10, 50, true, 40}, {10, 50, false, 320},
    };
    for (const auto& c : diffs)
        EXPECT_NEAR(H::getAngleDifference(c.from, c.to, c.up), c.r, 1e-9) << c.from << " " << c.to;
}

TEST(Distances, MeasuresAndMidpoints)
{
    EXPECT_DOUBLE_EQ(H::Distance(CPoint(1, 1), CPoint(4, 5)), 5.0);
    EXPECT_DOUBLE_EQ(H::XDistance(FOPFloat(0.5, 0), FOPFloat(0.5, -2)), 2.0);
    EXPECT_DOUBLE_EQ(H::GetQuickDistance(FOPPoint(1, 1), FOPPoint(-2, 5)), 7.0);
    FOPPoint c = H::GetCenterPoint(FOPPoint(0, 0), FOPPoint(3, -3));
    EXPECT_EQ(c.x, 2);
    EXPECT_EQ(c.y, -2);
    FOPFloat f = H::XGetCenterPoint(FOPFloat(0, 0), FOPFloat(3, -3));
    EXPECT_EQ(f.x, 1.5);
    EXPECT_STREQ(LPCTSTR(H::SVG_NumToString(-2147483647 - 1)), "-2147483648");
}

TEST(SvgArcPath, RunsFromTheLargerAngleClockwiseOnTheScreen)
{
    struct Case { float start, sweep; bool pie; const char* path; };
    const Case cases[] = {
        {0, 90, false, "M 50,50 A 50 25 0 0 0 100 25"},     // bottom to right end
        {0, -90, false, "M 100,25 A 50 25 0 0 0 50 0"},     // right end to top
        {0, 0, false, "M 100,25 A 50 25 0 0 0 100 25"},     // ends where it starts
        {180, 270, false, "M 50,50 A 50 25 0 1 0 0 25"},
        {180, -270, false, "M 0,25 A 50 25 0 1 0 50 0"},
        {0, 90, true, "M 50,50 A 50 25 0 0 0 100 25 L 50,25 L 50,50"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(LPCTSTR(H::SVG_Arc2SvgPath(0, 0, 100, 50, c.start, c.sweep, c.pie)), c.path)
            << c.start << " " << c.sweep;
    // The centre and radii are cut toward zero.
    EXPECT_STREQ(LPCTSTR(H::SVG_Arc2SvgPath(-10.5f, 0.5f, 21, 11, 90, 180, false)), "M 0,0 A 10 5 0 0 0 0 11");
}
