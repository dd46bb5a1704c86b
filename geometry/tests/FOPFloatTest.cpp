// Double points, sizes and rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>

#include "framework/CArray.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPRectF.h"
#include "geometry/FOPSizeF.h"

static_assert(sizeof(FOPFloat) == 16 && sizeof(tagFOFLOAT) == 16 && sizeof(FOPSizeF) == 16);
static_assert(sizeof(FOPRectF) == 32);
static_assert(offsetof(FOPRectF, right) == 8 && offsetof(FOPRectF, top) == 16);

namespace {
const double kPi = 3.141592653589793;

::testing::AssertionResult Near(const FOPFloat& p, double x, double y, double tol = 1e-9)
{
    if (std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") instead of (" << x << ", " << y << ")";
}

void Fill(CArray<FOPFloat, FOPFloat>& list, std::initializer_list<FOPFloat> pts)
{
    for (const FOPFloat& p : pts)
        list.Add(p);
}
}

TEST(FOPFloat, AnglesAndMagnitudes)
{
    const struct { double x, y, angle; } cases[] = {
        {0, 1, kPi / 2}, {0, -1, 3 * kPi / 2}, {0, 0, 0}, {-2, 0, kPi}, {1, -1, 7 * kPi / 4}, {1e-7, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(FOPFloat(c.x, c.y).getAngle(), c.angle, 1e-12) << c.x << "," << c.y;
    FOPFloat v(3, 4);
    EXPECT_DOUBLE_EQ(v.getMagnitude(), 5.0);
    EXPECT_DOUBLE_EQ(v.getSquaredMagnitude(), 5.0);
    EXPECT_DOUBLE_EQ(v.getDistanceTo(FOPFloat(0, 0)), 5.0);
    EXPECT_TRUE(Near(v.getNormalized(), 0.6, 0.8));
    FOPFloat m(0, 2);
    m.setMagnitude2d(3);
    EXPECT_TRUE(Near(m, 0, 3));
    EXPECT_DOUBLE_EQ(FOPFloat(0.00001, 0).getAngleToPlaneXY(), kPi / 2);
    EXPECT_DOUBLE_EQ(FOPFloat(5, 5).getAngleToPlaneXY(), 0.0);
}

TEST(FOPFloat, ComparisonsLookOnlyWhereTheyAreMeantTo)
{
    EXPECT_TRUE(FOPFloat::lessThanEqualXY(FOPFloat(1, 5), FOPFloat(1, 0)));
    EXPECT_FALSE(FOPFloat::greaterThanEqualXY(FOPFloat(0, 5), FOPFloat(1, 0)));
    EXPECT_TRUE(FOPFloat(1, 9).lteXY(FOPFloat(1, -9)));
    EXPECT_TRUE(FOPFloat(1, 1).equalsFuzzy(FOPFloat(1.05, 0.95), 0.1));
    EXPECT_FALSE(FOPFloat(1, 1).equalsFuzzy(FOPFloat(1.1, 1), 0.1));
    EXPECT_TRUE(FOPFloat(1e-10, -1e-10).isZero());
    EXPECT_TRUE(FOPFloat(std::nan(""), 0).isNaN());
    EXPECT_FALSE(FOPFloat(std::nan(""), 0).isSane());
    EXPECT_TRUE(FOPFloat(1, 2).isSane());
    POINT p = {1, 2};
    EXPECT_TRUE(FOPFloat(1, 2) == p);
    EXPECT_TRUE(FOPFloat::getMinimum(FOPFloat(1, 5), FOPFloat(2, 3)) == FOPFloat(1, 3));
    EXPECT_TRUE(FOPFloat::getMaximum(FOPFloat(1, 5), FOPFloat(2, 3)) == FOPFloat(2, 5));
}

TEST(FOPFloat, PointSumTruncatesTowardZero)
{
    POINT one = {1, 1};
    EXPECT_TRUE(Near(FOPFloat(1.7, -1.7) + one, 2, 0));
    FOPFloat f(1.5, 1.5);
    f += one;
    EXPECT_TRUE(Near(f, 2.5, 2.5));
    EXPECT_TRUE(Near(FOPFloat(-1.5, 1.5).getFloor(), -2, 1));
    EXPECT_TRUE(Near(FOPFloat(-1.5, 1.5).getCeil(), -1, 2));
}

TEST(FOPFloat, Transformations)
{
    FOPFloat a(2, 3);
    EXPECT_TRUE(Near(a.flipHorizontal(), -2, 3));
    FOPFloat b(2, 3);
    EXPECT_TRUE(Near(b.flipVertical(), 2, -3));
    EXPECT_TRUE(Near(FOPFloat(1, 2).getMirrored(FOPFloat(0, 0), FOPFloat(1, 1)), 2, 1));
    EXPECT_TRUE(Near(FOPFloat(0, 0).getMirrored(FOPFloat(0, 0), FOPFloat(1, 1)), 0, 0));

    FOPFloat s(1, 1);
    EXPECT_TRUE(Near(s.scale(FOPFloat(2, 3), FOPFloat(0, 0)), 2, 3));
    FOPFloat t(2, 2);
    EXPECT_TRUE(Near(t.scale(FOPFloat(2, 2), FOPFloat(1, 1)), 3, 3));
    FOPFloat u(2, 2);
    u.Scale(3, -1, FOPFloat(1, 1));
    EXPECT_TRUE(Near(u, 4, 0));

    FOPFloat r(2, 0);
    EXPECT_TRUE(Near(r.rotate(kPi / 2, FOPFloat(1, 0)), 1, 1));
    EXPECT_TRUE(Near(FOPFloat(3, 4).Reflection(FOPFloat(1, 1)), -1, -2));
    EXPECT_TRUE(Near(FOPFloat(0, 0).getLerp(FOPFloat(10, -10), 0.25), 2.5, -2.5));
    EXPECT_TRUE(Near(FOPFloat::createPolar(2, kPi), -2, 0));
}

TEST(FOPFloat, ListHelpers)
{
    CArray<FOPFloat, FOPFloat> empty;
    EXPECT_TRUE(FOPFloat(5, 5).getClosest(empty) == FOPFloat(-1, -1));
    EXPECT_EQ(FOPFloat(5, 5).getClosestIndex(empty), -1);
    EXPECT_EQ(FOPFloat(5, 5).getClosestDistance(empty, 3), 1e300);
    EXPECT_TRUE(FOPFloat::getMinimumX(empty) == FOPFloat(0, 0));
    EXPECT_EQ(FOPFloat::findFirstFuzzy(empty, FOPFloat(), 1), -1);

    CArray<FOPFloat, FOPFloat> list;
    Fill(list, {{4, 1}, {1, 7}, {1, 2}, {9, -3}, {4, 1}});
    // Ties go to the first element.
    EXPECT_TRUE(FOPFloat::getMinimumX(list) == FOPFloat(1, 7));
    EXPECT_TRUE(FOPFloat::getMaximumX(list) == FOPFloat(9, -3));
    EXPECT_TRUE(FOPFloat::getMinimumY(list) == FOPFloat(9, -3));
    EXPECT_TRUE(FOPFloat::getMaximumY(list) == FOPFloat(1, 7));
    EXPECT_EQ(FOPFloat(4, 1).getClosestIndex(list), 0);
    EXPECT_EQ(FOPFloat(1, 3).getClosestIndex(list), 2);
    EXPECT_DOUBLE_EQ(FOPFloat(0, 0).getClosestDistance(list, 0), 1e300);
    EXPECT_DOUBLE_EQ(FOPFloat(4, 5).getClosestDistance(list, 1), 4.0);
    EXPECT_EQ(FOPFloat::findFirstFuzzy(list, FOPFloat(1.05, 2.05), 0.1), 2);
    EXPECT_FALSE(FOPFloat::containsFuzzy(list, FOPFloat(1.2, 2), 0.1));

    CArray<double, double> xs;
    xs.Add(-1);
    FOPFloat::getXList(xs, list);
    ASSERT_EQ(xs.GetSize(), 6);
    EXPECT_EQ(xs[4], 9);

    FOPFloat::moveList(list, FOPFloat(1, 1));
    EXPECT_TRUE(Near(list[3], 10, -2));
    FOPFloat::scaleList(list, 2.0, FOPFloat(10, -2));
    EXPECT_TRUE(Near(list[3], 10, -2));
    EXPECT_TRUE(Near(list[0], 0, 6));
    FOPFloat::rotateList(list, kPi, FOPFloat(10, -2));
    EXPECT_TRUE(Near(list[0], 20, -10));
}

TEST(ClampValue, BoundsAndNaN)
{
    EXPECT_EQ(ClampValue(-2, -1, 1), -1);
    EXPECT_EQ(ClampValue(0.5, -1, 1), 0.5);
    EXPECT_EQ(ClampValue(3, -1, 1), 1);
    EXPECT_EQ(ClampValue(std::nan(""), -1, 1), -1);
}

TEST(FOPSizeF, ConversionTruncates)
{
    CSize s = FOPSizeF(2.9, -2.9);
    EXPECT_EQ(s.cx, 2);
    EXPECT_EQ(s.cy, -2);
    FOPSizeF f(CSize(3, 4));
    f.Scale(0.5, 2);
    EXPECT_TRUE(f == FOPSizeF(1.5, 8));
    EXPECT_FALSE(FOPSizeF(-0.5, 1).IsValid());
}

TEST(FOPRectF, ValidEmptyNull)
{
    EXPECT_TRUE(FOPRectF().IsRectNull());
    EXPECT_TRUE(FOPRectF(1, 1, 1, 5).IsRectEmpty());
    EXPECT_FALSE(FOPRectF(1, 1, 1, 5).IsValid());
    EXPECT_FALSE(FOPRectF(5, 1, 1, 5).IsRectEmpty());
    EXPECT_FALSE(FOPRectF(5, 1, 1, 5).IsValid());
    EXPECT_TRUE(FOPRectF(0, 0, 10, 10).PtInRect(10, 10));
    EXPECT_FALSE(FOPRectF(0, 0, 10, 10).PtInRect(10.000001, 10));
    EXPECT_TRUE(FOPRectF(0, 0, 10, 10).RtInRect(FOPRectF(0, 2, 10, 3)));
}

TEST(FOPRectF, IntersectionAndUnion)
{
    FOPRectF r(0, 0, 10, 10);
    EXPECT_EQ(r.IntersectRect(FOPRectF(10, 0, 20, 10)), 0);
    EXPECT_TRUE(r.IsRectNull());
    FOPRectF a(0, 0, 10, 10);
    EXPECT_NE(a.IntersectRect(FOPRectF(5, -5, 20, 5)), 0);
    EXPECT_TRUE(a == FOPRectF(5, 0, 10, 5));
    EXPECT_TRUE((FOPRectF(0, 0, 4, 4) & FOPRectF(2, 2, 8, 8)) == FOPRectF(2, 2, 4, 4));
    EXPECT_TRUE(FOPRectF(0, 0, 10, 10).IsIntersection(FOPRectF(10, 10, 11, 11)));

    FOPRectF inv(3, 3, 3, 9);
    FOPRectF other(1, 2, 1, 2);
    inv.UnionRect(other);
    EXPECT_TRUE(inv == other);  // an invalid this takes r, even an invalid r
    FOPRectF v(0, 0, 1, 1);
    v.UnionRect(FOPRectF(5, 5, 2, 2));
    EXPECT_TRUE(v == FOPRectF(0, 0, 1, 1));
    v |= FOPRectF(-1, 3, 0, 4);
    EXPECT_TRUE(v == FOPRectF(-1, 0, 1, 4));
}

TEST(FOPRectF, AnchorsAndScalingFromTruncatedSize)
{
    FOPRectF r(0, 0, 4, 2);
    const struct { FOPRectF::FOP_POINT which; double x, y; } anchors[] = {
        {FOPRectF::FOP_TOP_LEFT, 0, 0}, {FOPRectF::FOP_TOP_CENTER, 2, 0}, {FOPRectF::FOP_TOP_RIGHT, 4, 0},
        {FOPRectF::FOP_CENTER_RIGHT, 4, 1}, {FOPRectF::FOP_BOTTOM_RIGHT, 4, 2}, {FOPRectF::FOP_BOTTOM_CENTER, 2, 2},
        {FOPRectF::FOP_BOTTOM_LEFT, 0, 2}, {FOPRectF::FOP_CENTER_LEFT, 0, 1}, {FOPRectF::FOP_CENTER_POINT, 2, 1},
        {FOPRectF::FOP_POINT(9), 0, 0},
    };
    for (const auto& a : anchors)
        EXPECT_TRUE(Near(r.RectPoint(a.which), a.x, a.y)) << int(a.which);

    FOPRectF s(0.5, 0, 3, 1);
    s.Scale(FOPSize(2, 2), FOPRectF::FOP_TOP_LEFT);
    EXPECT_TRUE(s == FOPRectF(0.5, 0, 4.5, 2));
    FOPRectF c(0, 0, 4, 4);
    c.Scale(0.5, FOPFloat(2, 2));
    EXPECT_TRUE(c == FOPRectF(1, 1, 3, 3));

    EXPECT_DOUBLE_EQ(FOPRectF(0, 0, 2.5, 1.5).Length(), 6.0);
    EXPECT_DOUBLE_EQ(FOPRectF(0, 0, 2.5, 1.5).Area(), 3.75);
    EXPECT_EQ(FOPRectF(0, 0, 2.9, -1.9).Size().cy, -1);
}

TEST(FOPRectF, MovingAndInflating)
{
    FOPRectF r(1, 2, 3, 4);
    r += FOPSize(1, 1);
    EXPECT_TRUE(r == FOPRectF(1, 2, 4, 5));
    r.SetPoint(0, 0);
    EXPECT_TRUE(r == FOPRectF(0, 0, 3, 3));
    r.InflateRect(FOPRectF(1, 2, 3, 4));
    EXPECT_TRUE(r == FOPRectF(-1, -2, 6, 7));
    r.DeflateRect(1, 1);
    EXPECT_TRUE(r == FOPRectF(0, -1, 5, 6));
    r -= FOPFloat(1, 1);
    EXPECT_TRUE(r == FOPRectF(-1, -2, 4, 5));
    FOPRectF n(5, 6, 1, 2);
    EXPECT_TRUE(n.NormalizedRect() == FOPRectF(1, 2, 5, 6));
}
