// Circles, arcs and ellipses of the drawing helper.
#include <gtest/gtest.h>

#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"

#include <cmath>

TEST(Circles, PointsOnEllipsesInEachAngleUnit)
{
    struct { FOPPoint got; int x, y; } cases[] = {
        // Degrees, screen-up sense.
        {CFODrawHelper::GetPointOnEllipse(FOPRect(0, 0, 100, 50), 90.0), 50, 0},
        {CFODrawHelper::GetPointOnEllipse(FOPRect(0, 0, 100, 50), 0.0), 100, 25},
        {CFODrawHelper::GetPointOnEllipse(FOPRect(0, 0, 101, 51), 180.0), 0, 25},   // integer half axes
        // Sixteenths of a degree: offsets floor(0.5) = 0 and floor(-49.5) = -50.
        {CFODrawHelper::GetPointOnCircle(FOPRect(0, 0, 100, 100), 1440.0), 50, 0},
        {CFODrawHelper::GetPointOnCircle(FOPRect(0, 0, 100, 100), 2880.0), 0, 50},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got.x, c.x);
        EXPECT_EQ(c.got.y, c.y);
    }

    // 600 units a turn, plane sense (150 is 90 degrees, downward).
    struct { double v; int x, y; } units[] = {
        {150.0, 50, 100}, {0.0, 100, 50}, {450.0, 50, 0}, {300.0, 0, 50}, {750.0, 50, 100}, {-150.0, 50, 0},
    };
    for (const auto& u : units) {
        const CPoint p = CFODrawHelper::GetCPointorValue(u.v, FOPRect(0, 0, 100, 100));
        EXPECT_EQ(p.x, u.x) << u.v;
        EXPECT_EQ(p.y, u.y) << u.v;
    }
    // The ray at 45 degrees meets the ellipse 200 x 100 where x = y.
    const FOPFloat f = CFODrawHelper::GetPointAtAngle(45.0, FOPRect(0, 0, 200, 100));
    const double d = 100.0 * 50.0 / std::sqrt(100.0 * 100.0 + 50.0 * 50.0);
    EXPECT_NEAR(f.x, 100.0 + d, 1e-9);
    EXPECT_NEAR(f.y, 50.0 + d, 1e-9);
    const FOPFloat flat = CFODrawHelper::GetPointAtAngle(30.0, FOPRect(10, 0, 10, 40));
    EXPECT_EQ(flat.x, 10.0);
    EXPECT_EQ(flat.y, 20.0);
}

TEST(Circles, TouchPointSqueezesTheCircleIntoTheEllipse)
{
    struct { FOPRect r; long angle; int x, y; } cases[] = {
        {FOPRect(0, 0, 200, 100), 0, 200, 50},
        {FOPRect(0, 0, 200, 100), 9000, 100, 0},     // -100 scaled by 100/200
        {FOPRect(0, 0, 100, 200), 18000, 0, 100},
        {FOPRect(0, 0, 100, 200), 27000, 50, 200},
        {FOPRect(0, 0, 0, 100), 0, 0, 50},           // no width: x offset 0, about the true middle
        {FOPRect(0, 0, 0, 100), 9000, 0, 0},
        {FOPRect(0, 0, 100000, 100), 9000, 50000, 0},  // beyond 32767: the overflow-safe path
    };
    for (const auto& c : cases) {
        FOPPoint p;
        CFODrawHelper::CalcTouchPoint(c.r, c.angle, p);
        EXPECT_EQ(p.x, c.x) << c.angle;
        EXPECT_EQ(p.y, c.y) << c.angle;
        FOPFloat f;
        CFODrawHelper::XCalcTouchPoint(c.r, c.angle, f);
        EXPECT_NEAR(f.x, c.x, 1e-6) << c.angle;
        EXPECT_NEAR(f.y, c.y, 1e-6) << c.angle;
    }
    // The double form keeps the fraction the integer form rounds away.
    FOPFloat f;
    CFODrawHelper::XCalcTouchPoint(FOPRect(0, 0, 200, 100), 4500, f);
    EXPECT_NEAR(f.x, 100.0 + 100.0 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(f.y, 50.0 - 50.0 * std::sqrt(0.5), 1e-9);
}

TEST(Circles, PointAndRectangleInEllipse)
{
    const FOPRect e(0, 0, 100, 100);
    EXPECT_EQ(CFODrawHelper::PtInEllipse(e, FOPPoint(50, 0)), 1);
    EXPECT_EQ(CFODrawHelper::PtInEllipse(e, FOPPoint(14, 14)), 0);
    EXPECT_EQ(CFODrawHelper::PtInEllipse(e, FOPPoint(15, 15)), 1);
    EXPECT_EQ(CFODrawHelper::PtInEllipse(e, FOPPoint(101, 50)), 0);
    EXPECT_EQ(CFODrawHelper::RectInEllipse(FOPRect(20, 20, 80, 80), e), 1);
    EXPECT_EQ(CFODrawHelper::RectInEllipse(FOPRect(10, 10, 80, 80), e), 0);
}

TEST(Circles, CentresOfCircles)
{
    FOPPoint c;
    ASSERT_TRUE(CFODrawHelper::getCenterWithThreePoint(FOPPoint(0, 0), FOPPoint(10, 0), FOPPoint(0, 10), c));
    EXPECT_EQ(c.x, 5);
    EXPECT_EQ(c.y, 5);
    ASSERT_TRUE(CFODrawHelper::getCenterWithThreePoint(FOPPoint(10, 0), FOPPoint(0, 10), FOPPoint(-10, 0), c));
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.y, 0);
    ASSERT_TRUE(CFODrawHelper::getCenterWithThreePoint(FOPPoint(0, 0), FOPPoint(0, 10), FOPPoint(10, 10), c));
    EXPECT_EQ(c.x, 5);
    EXPECT_EQ(c.y, 5);
    EXPECT_FALSE(CFODrawHelper::getCenterWithThreePoint(FOPPoint(0, 0), FOPPoint(5, 5), FOPPoint(10, 10), c));
    EXPECT_FALSE(CFODrawHelper::getCenterWithThreePoint(FOPPoint(0, 0), FOPPoint(5, 0), FOPPoint(10, 0), c));

    // For a chord running in +x the centre lies toward +y.
    FOPPoint t = CFODrawHelper::getCenterWithTwoPointRadius(FOPPoint(0, 0), FOPPoint(10, 0), 5.0 * std::sqrt(2.0));
    EXPECT_EQ(t.x, 5);
    EXPECT_EQ(t.y, 5);
    t = CFODrawHelper::getCenterWithTwoPointRadius(FOPPoint(10, 0), FOPPoint(0, 0), 5.0 * std::sqrt(2.0));
    EXPECT_EQ(t.x, 5);
    EXPECT_EQ(t.y, -5);
    // A radius below half the chord has no centre: the midpoint stands in.
    t = CFODrawHelper::getCenterWithTwoPointRadius(FOPPoint(0, 0), FOPPoint(10, 0), 2.0);
    EXPECT_EQ(t.x, 5);
    EXPECT_EQ(t.y, 0);

    // Through A (10, 0), the middle point C (0, 10) and B (-10, 0); the
    // half chord is rounded to 7 before the radius follows from it.
    CPoint centre;
    const CRect box = CFODrawHelper::GenArcCenter(centre, CPoint(10, 0), CPoint(-10, 0), CPoint(0, 10));
    EXPECT_EQ(centre.x, 0);
    EXPECT_EQ(centre.y, 0);
    EXPECT_EQ(box.left, -9);
    EXPECT_EQ(box.top, -9);
    EXPECT_EQ(box.right, 9);
    EXPECT_EQ(box.bottom, 9);

    struct { FOPPoint p1, p2; double r; int order, x, y; } arcs[] = {
        {FOPPoint(0, 0), FOPPoint(10, 0), 5.0, 1, 5, 0},
        {FOPPoint(0, 0), FOPPoint(10, 0), 5.0, 0, 5, 0},
        {FOPPoint(0, 0), FOPPoint(10, 0), 3.0, 1, 0, 0},      // too small
        {FOPPoint(0, 0), FOPPoint(10, 0), 4.999, 1, 4, 0},    // within the 0.002 allowance
        {FOPPoint(3, 4), FOPPoint(3, 4), 5.0, 1, 3, 9},       // coincident points
        {FOPPoint(3, 4), FOPPoint(3, 4), -5.0, 1, 3, -1},
    };
    for (const auto& a : arcs) {
        const FOPPoint q = CFODrawHelper::FO_ArcCenter1(a.p1, a.p2, a.r, a.order);
        EXPECT_EQ(q.x, a.x) << a.r << " order " << a.order;
        EXPECT_EQ(q.y, a.y) << a.r << " order " << a.order;
    }
}

TEST(Circles, CrossingsOfLinesAndCircles)
{
    const FOPPoint o(0, 0);
    struct { FOPPoint a, b; bool hit; } segments[] = {
        {FOPPoint(-10, 3), FOPPoint(10, 3), true},
        {FOPPoint(4, 0), FOPPoint(10, 0), true},      // from inside to outside
        {FOPPoint(0, 0), FOPPoint(1, 1), false},      // wholly inside
        {FOPPoint(6, 0), FOPPoint(10, 0), false},     // outside, on a crossing line
        {FOPPoint(-10, 6), FOPPoint(10, 6), false},
    };
    for (const auto& s : segments)
        EXPECT_EQ(CFODrawHelper::checkCircleLineSegmentIntersect(o, 5.0, s.a, s.b), s.hit) << s.a.x << "," << s.a.y;

    FOPPoint p1, p2;
    ASSERT_TRUE(CFODrawHelper::checkCircleLineIntersect(o, 5.0, FOPPoint(-10, 3), FOPPoint(10, 3), p1, p2));
    EXPECT_EQ(p1, FOPPoint(-4, 3));
    EXPECT_EQ(p2, FOPPoint(4, 3));
    EXPECT_FALSE(CFODrawHelper::checkCircleLineIntersect(o, 5.0, FOPPoint(-10, 5), FOPPoint(10, 5), p1, p2));
    EXPECT_FALSE(CFODrawHelper::checkCircleLineIntersect(o, 5.0, FOPPoint(1, 1), FOPPoint(1, 1), p1, p2));

    ASSERT_TRUE(CFODrawHelper::checkTwoCirclesIntersect(o, 5.0, FOPPoint(0, 8), 5.0, p1, p2));
    EXPECT_EQ(p1, FOPPoint(-3, 4));
    EXPECT_EQ(p2, FOPPoint(3, 4));
    ASSERT_TRUE(CFODrawHelper::checkTwoCirclesIntersect(FOPPoint(10, 0), 5.0, FOPPoint(10, -8), 5.0, p1, p2));
    EXPECT_EQ(p1, FOPPoint(7, -4));
    EXPECT_EQ(p2, FOPPoint(13, -4));
    EXPECT_FALSE(CFODrawHelper::checkTwoCirclesIntersect(o, 5.0, FOPPoint(0, 10), 5.0, p1, p2));   // touching
    EXPECT_FALSE(CFODrawHelper::checkTwoCirclesIntersect(o, 5.0, FOPPoint(0, 30), 5.0, p1, p2));
    EXPECT_FALSE(CFODrawHelper::checkTwoCirclesIntersect(o, 5.0, FOPPoint(6, 0), 5.0, p1, p2));    // level centres
}

TEST(Circles, NearestCrossingWithAnEllipse)
{
    const CRect circle(-10, -10, 10, 10);
    struct { CRect r; CPoint p, q; int hit, x, y; } cases[] = {
        {circle, CPoint(20, 0), CPoint(0, 0), 1, 10, 0},
        {circle, CPoint(-20, 0), CPoint(0, 0), 1, -10, 0},
        {circle, CPoint(20, 20), CPoint(0, 0), 1, 7, 7},
        {circle, CPoint(0, -20), CPoint(0, 5), 1, 0, -10},   // vertical line
        {circle, CPoint(20, 20), CPoint(30, 20), 0, 0, 0},   // misses
        {circle, CPoint(30, 0), CPoint(30, 5), 0, 0, 0},     // vertical, misses
        {CRect(0, 0, 200, 100), CPoint(300, 50), CPoint(100, 50), 1, 200, 50},
        // A rectangle without width is the segment down its left edge.
        {CRect(5, 0, 5, 10), CPoint(0, 5), CPoint(10, 5), 1, 5, 5},
    };
    for (const auto& c : cases) {
        CPoint out(-1, -1);
        EXPECT_EQ(CFODrawHelper::GetNearestIntersectionOnEllipse(c.r, c.p, c.q, out), c.hit) << c.p.x << "," << c.p.y;
        EXPECT_EQ(out.x, c.x) << c.p.x << "," << c.p.y;
        EXPECT_EQ(out.y, c.y) << c.p.x << "," << c.p.y;
    }
    FOPFloat f;
    ASSERT_EQ(CFODrawHelper::XGetNearestIntersectionOnEllipse(circle, FOPFloat(20, 20), FOPFloat(0, 0), f), 1);
    EXPECT_NEAR(f.x, 10.0 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(f.y, 10.0 * std::sqrt(0.5), 1e-9);
    EXPECT_EQ(CFODrawHelper::XGetNearestIntersectionOnEllipse(circle, FOPFloat(20, 20), FOPFloat(30, 20), f), 0);
    // Without height the ellipse is the segment along its top edge.
    ASSERT_EQ(CFODrawHelper::XGetNearestIntersectionOnEllipse(CRect(0, 4, 10, 4), FOPFloat(2.5, 0), FOPFloat(2.5, 9),
                                                              f), 1);
    EXPECT_DOUBLE_EQ(f.x, 2.5);
    EXPECT_DOUBLE_EQ(f.y, 4.0);
}

TEST(Circles, NearestCrossingWithAnArc)
{
    const CRect circle(-10, -10, 10, 10);
    struct { CPoint p, q; float start, sweep; int hit, x, y; } cases[] = {
        {CPoint(20, 0), CPoint(0, 0), 90.0f, 180.0f, 1, -10, 0},   // only the far crossing is on the arc
        {CPoint(20, 0), CPoint(0, 0), 0.0f, 90.0f, 1, 10, 0},
        {CPoint(20, 0), CPoint(0, 0), -45.0f, 90.0f, 1, 10, 0},
        {CPoint(20, 0), CPoint(0, 0), 45.0f, -90.0f, 1, 10, 0},    // a negative sweep runs back
        {CPoint(-20, 0), CPoint(0, 0), 0.0f, 360.0f, 1, -10, 0},
        {CPoint(20, 0), CPoint(0, 0), 200.0f, 50.0f, 0, 0, 0},
        {CPoint(0, 20), CPoint(0, -5), 180.0f, 180.0f, 1, 0, -10},  // vertical line, upper half (plane sense)
        {CPoint(20, 20), CPoint(30, 20), 0.0f, 360.0f, 0, 0, 0},    // the line misses
    };
    for (const auto& c : cases) {
        CPoint out(0, 0);
        EXPECT_EQ(CFODrawHelper::GetNearestIntersectionOnArc(circle, c.p, c.q, out, c.start, c.sweep), c.hit)
            << c.start << " " << c.sweep;
        EXPECT_EQ(out.x, c.x) << c.start << " " << c.sweep;
        EXPECT_EQ(out.y, c.y) << c.start << " " << c.sweep;
    }
}

TEST(Circles, CorrespondingPointIsTheMirrorAtOQ)
{
    const CPoint p = CFODrawHelper::FindDuiYingPoint(CPoint(0, 0), CPoint(10, 0), CPoint(10, 10));
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 10);
    const CPoint back = CFODrawHelper::FindDuiYingPoint(CPoint(0, 0), CPoint(0, 10), CPoint(10, 10));
    EXPECT_EQ(back.x, 10);
    EXPECT_EQ(back.y, 0);
    const CPoint same = CFODrawHelper::FindDuiYingPoint(CPoint(4, 4), CPoint(10, 0), CPoint(4, 4));
    EXPECT_EQ(same.x, 4);
    EXPECT_EQ(same.y, 4);
}
