// Integer points and sizes: rounding, polar forms, mirroring, text forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "geometry/FOPPair.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPSize.h"
#include "render/CFODrawHelper.h"

static_assert(sizeof(FOPPoint) == sizeof(POINT) && sizeof(FOPPoint) == sizeof(CPoint));
static_assert(sizeof(FOPSize) == sizeof(SIZE) && sizeof(FOPPair) == sizeof(POINT));

namespace {
const double kPi = 3.141592653589793;

::testing::AssertionResult IsPoint(const FOPPoint& p, long x, long y)
{
    if (p.x == x && p.y == y)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") instead of (" << x << ", " << y << ")";
}
}

TEST(RoundValue, HalfAwayFromZero)
{
    const struct { double v; int r; } cases[] = {
        {0.5, 1}, {-0.5, -1}, {0.49999, 0}, {-1.5, -2}, {2.5, 3}, {-2.5, -3},
        {-0.4, 0}, {0.0, 0}, {1e9 + 0.5, 1000000001}, {-1e9 - 0.5, -1000000001},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFODrawHelper::RoundValue(c.v), c.r) << c.v;
}

TEST(FOPPoint, DoublesRoundHalfAwayFromZero)
{
    EXPECT_TRUE(IsPoint(FOPPoint(FOPFloat(2.5, -2.5)), 3, -3));
    FOPPoint p;
    p = FOPFloat(-0.4, 0.49999);
    EXPECT_TRUE(IsPoint(p, 0, 0));

    FOPPoint q(3, -3);
    q *= 0.5;  // 1.5 and -1.5
    EXPECT_TRUE(IsPoint(q, 2, -2));
    FOPPoint r(5, -5);
    r /= 2.0;
    EXPECT_TRUE(IsPoint(r, 3, -3));
    // The integer forms truncate toward zero.
    FOPPoint s(7, -7);
    s /= 2;
    EXPECT_TRUE(IsPoint(s, 3, -3));
}

TEST(FOPPoint, LengthsAndAngles)
{
    FOPPoint p(3, 4);
    EXPECT_DOUBLE_EQ(p.ManhattanLength(), 5.0);
    EXPECT_DOUBLE_EQ(p.Magnitude(), 5.0);
    EXPECT_DOUBLE_EQ(FOPPoint(1, 1).DistanceTo(FOPPoint(4, 5)), 5.0);
    EXPECT_DOUBLE_EQ(FOPPoint::DotP(FOPPoint(2, 3), FOPPoint(4, -5)), -7.0);
    // Lengths stay meaningful where 32-bit squares would overflow.
    EXPECT_DOUBLE_EQ(FOPPoint(60000, 80000).ManhattanLength(), 100000.0);

    const struct { long x, y; double angle; } angles[] = {
        {0, 0, 0.0}, {1, 0, 0.0}, {0, 1, kPi / 2}, {-1, 0, kPi}, {0, -1, 3 * kPi / 2}, {5, -5, 7 * kPi / 4},
    };
    for (const auto& a : angles)
        EXPECT_NEAR(FOPPoint(a.x, a.y).Angle(), a.angle, 1e-12) << a.x << "," << a.y;
    EXPECT_NEAR(FOPPoint(1, 1).AngleTo(FOPPoint(1, 5)), kPi / 2, 1e-12);
}

TEST(FOPPoint, PolarRotationScaleAndLerp)
{
    FOPPoint p;
    p.SetPolar(10.0, kPi / 2);
    EXPECT_TRUE(IsPoint(p, 0, 10));

    FOPPoint r(10, 0);
    EXPECT_TRUE(IsPoint(r.Rotate(kPi / 2), 0, 10));
    EXPECT_TRUE(IsPoint(r, 0, 10));  // stored as well as returned
    FOPPoint about(15, 5);
    EXPECT_TRUE(IsPoint(about.Rotate(FOPPoint(5, 5), kPi), -5, 5));

    FOPPoint s(4, 6);
    EXPECT_TRUE(IsPoint(s.Scale(FOPPoint(2, 2), FOPPoint(3, -1)), 8, -2));

    FOPPoint from(0, 0);
    EXPECT_TRUE(IsPoint(from.Lerp(FOPPoint(10, -10), 0.25), 3, -3));
    EXPECT_TRUE(IsPoint(from, 0, 0));
}

TEST(FOPPoint, MirrorAboutLine)
{
    FOPPoint p(2, 0);
    EXPECT_TRUE(IsPoint(p.Mirror(FOPPoint(0, 0), FOPPoint(0, 1)), -2, 0));
    FOPPoint q(3, 1);
    EXPECT_TRUE(IsPoint(q.Mirror(FOPPoint(0, 0), FOPPoint(5, 5)), 1, 3));
    // A point on either end of the line stays where it is.
    FOPPoint onA(0, 0), onB(0, 1);
    EXPECT_TRUE(IsPoint(onA.Mirror(FOPPoint(0, 0), FOPPoint(0, 1)), 0, 0));
    EXPECT_TRUE(IsPoint(onB.Mirror(FOPPoint(0, 0), FOPPoint(0, 1)), 0, 1));
}

TEST(FOPPoint, ComparisonsAndExtremes)
{
    FOPPoint a(1, 5), b(3, 2);
    EXPECT_TRUE(a.IsAbove(b));
    EXPECT_TRUE(a.IsLeft(b));
    EXPECT_FALSE(a.IsRight(b));
    EXPECT_TRUE(IsPoint(FOPPoint::Minimum(a, b), 1, 2));
    EXPECT_TRUE(IsPoint(FOPPoint::Maximum(a, b), 3, 5));
    EXPECT_TRUE(IsPoint(FOPPoint::CrossP(a, b), 0, 0));
}

TEST(FOPPoint, TextForms)
{
    EXPECT_STREQ(LPCTSTR(FOPPoint(3, -4).ToString()), "{X=3, Y=-4}");
    EXPECT_STREQ(LPCTSTR(FOPSize(10, -2).ToString()), "{Width=10, Height=-2}");
}

TEST(FOPSize, ScalingRoundsAndTestsReadExtents)
{
    FOPSize s(5, -5);
    s *= 0.5;
    EXPECT_EQ(s.cx, 3);
    EXPECT_EQ(s.cy, -3);
    s /= 3.0;
    EXPECT_EQ(s.cx, 1);
    EXPECT_EQ(s.cy, -1);
    EXPECT_FALSE(s.IsValid());
    EXPECT_TRUE(FOPSize(0, 4).IsEmpty());
    EXPECT_FALSE(FOPSize(0, 4).IsNull());
}
