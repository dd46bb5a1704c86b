// Length, points, slopes and directions along curve polygons.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <initializer_list>

#include "geometry/FOPSimplePolygon.h"

namespace {

FOPSimplePolygon Polyline(std::initializer_list<FOPPoint> pts)
{
    FOPSimplePolygon p;
    for (const FOPPoint& pt : pts)
        p.Insert(0xFFFF, pt);
    return p;
}

FOPSimplePolygon Cubic(FOPPoint a, FOPPoint c1, FOPPoint c2, FOPPoint b)
{
    FOPSimplePolygon p;
    p.MoveFirstTo(a);
    p.BezierTo(c1, c2, b);
    return p;
}

}  // namespace

TEST(FOPSimplePolygonLength, TotalLengthOfTheFlattenedOutline)
{
    struct Case
    {
        const char* name;
        FOPSimplePolygon poly;
        long length;
    } cases[] = {
        {"polyline", Polyline({{0, 0}, {3, 4}, {3, 10}}), 11},
        {"single point", Polyline({{7, 7}}), 0},
        {"empty", FOPSimplePolygon(), 0},
        {"closed square", Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}), 40},
        {"straight cubic", Cubic({0, 0}, {10, 0}, {20, 0}, {30, 0}), 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.poly.GetTotalLength(), c.length) << c.name;
}

TEST(FOPSimplePolygonLength, PointAtPercent)
{
    // Straight segments are walked as cubics with their controls on the
    // ends, so the parameter does not run evenly along them.
    const FOPSimplePolygon path = Polyline({{0, 0}, {100, 0}, {100, 100}});
    struct Case
    {
        float f;
        FOPPoint pt;
    } cases[] = {
        {0.0f, {0, 0}},     {0.125f, {16, 0}},  {0.25f, {50, 0}}, {0.5f, {100, 0}},
        {0.75f, {100, 50}}, {1.0f, {100, 100}}, {-0.1f, {0, 0}},  {1.5f, {0, 0}},
    };
    for (const Case& c : cases) {
        const FOPPoint p = path.GetPointAtPercent(c.f);
        EXPECT_EQ(p.x, c.pt.x) << c.f;
        EXPECT_EQ(p.y, c.pt.y) << c.f;
    }

    // Quarter circle of radius 1000: the run measures a little longer than
    // the flattened outline, so the points stay on the arc but lag behind.
    const FOPSimplePolygon arc = Cubic({1000, 0}, {1000, 552}, {552, 1000}, {0, 1000});
    long prevX = 1001;
    for (float f : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const FOPPoint p = arc.GetPointAtPercent(f);
        EXPECT_NEAR(std::hypot(double(p.x), double(p.y)), 1000.0, 2.0) << f;
        EXPECT_LT(p.x, prevX) << f;
        prevX = p.x;
        // The slope there is the tangent of the circle.
        if (p.y != 0) {
            EXPECT_NEAR(arc.GetSlopeAtPercent(f), -double(p.x) / p.y, 0.01) << f;
        }
    }
    EXPECT_EQ(arc.GetPointAtPercent(0.5f), FOPPoint(728, 686));
    EXPECT_EQ(arc.GetPointAtPercent(1.0f), FOPPoint(63, 998));

    // Degenerate outlines stay on their points.
    EXPECT_EQ(Polyline({{7, 9}}).GetPointAtPercent(0.5f), FOPPoint(7, 9));
    EXPECT_EQ(Polyline({{7, 9}, {7, 9}}).GetPointAtPercent(1.0f), FOPPoint(7, 9));
    EXPECT_EQ(FOPSimplePolygon().GetPointAtPercent(0.5f), FOPPoint(0, 0));
}

TEST(FOPSimplePolygonLength, SlopeAtPercent)
{
    struct Case
    {
        const char* name;
        FOPSimplePolygon poly;
        float f;
        float slope;
    } cases[] = {
        {"vertical", Polyline({{5, 0}, {5, 50}}), 0.5f, FLT_MAX},
        {"horizontal", Polyline({{0, 5}, {50, 5}}), 0.5f, 0.0f},
        {"diagonal", Polyline({{0, 0}, {10, 20}}), 0.3f, 2.0f},
        {"second segment", Polyline({{0, 0}, {100, 0}, {130, -30}}), 0.9f, -1.0f},
        {"arc start", Cubic({1000, 0}, {1000, 552}, {552, 1000}, {0, 1000}), 0.0f, FLT_MAX},
        {"below range", Polyline({{0, 0}, {10, 20}}), -0.01f, 0.0f},
        {"above range", Polyline({{0, 0}, {10, 20}}), 1.01f, 0.0f},
        {"single point", Polyline({{3, 3}}), 0.5f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.poly.GetSlopeAtPercent(c.f), c.slope) << c.name;
}

TEST(FOPSimplePolygonLength, AngleAtPercentTruncatesTheSlope)
{
    const FOPSimplePolygon any;
    struct Case
    {
        const char* name;
        FOPPoint p0, p1, p2, p3;
        float f;
        long length;
        int angle;
    } cases[] = {
        {"right down, slope 0.9", {0, 0}, {10, 9}, {20, 18}, {30, 27}, 0.5f, 40, 0},
        {"right down, slope 2", {0, 0}, {10, 20}, {20, 40}, {30, 60}, 0.5f, 60, 63},
        {"right up, slope -1", {0, 0}, {10, -10}, {20, -20}, {30, -30}, 0.5f, 40, -45},
        {"left down, slope -2", {0, 0}, {-10, 20}, {-20, 40}, {-30, 60}, 0.5f, 60, 117},
        {"left up, slope 2", {0, 0}, {-10, -20}, {-20, -40}, {-30, -60}, 0.5f, 60, -117},
        {"left level", {0, 0}, {-10, 0}, {-20, 0}, {-30, 0}, 0.5f, 30, 180},
        {"straight down", {0, 0}, {0, 10}, {0, 20}, {0, 30}, 0.5f, 30, 90},
        {"straight up", {0, 0}, {0, -10}, {0, -20}, {0, -30}, 0.5f, 30, -90},
        // The corner cubic turns from +x to +y; the length scales t.
        {"corner at t 0", {0, 0}, {10, 0}, {10, 0}, {10, 10}, 0.0f, 20, 0},
        {"corner at t 0.5", {0, 0}, {10, 0}, {10, 0}, {10, 10}, 0.5f, 20, 45},
        {"corner at t 1", {0, 0}, {10, 0}, {10, 0}, {10, 10}, 1.0f, 20, 90},
        {"corner, doubled length", {0, 0}, {10, 0}, {10, 0}, {10, 10}, 0.5f, 40, 90},
        {"below range", {0, 0}, {10, 20}, {20, 40}, {30, 60}, -0.5f, 60, 0},
        {"above range", {0, 0}, {10, 20}, {20, 40}, {30, 60}, 1.5f, 60, 0},
        // No length to divide by: the derivative is zero.
        {"collapsed", {5, 5}, {5, 5}, {5, 5}, {5, 5}, 0.5f, 10, -90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(any.GetAngleAtPercent(c.p0, c.p1, c.p2, c.p3, c.f, c.length), c.angle) << c.name;
}
