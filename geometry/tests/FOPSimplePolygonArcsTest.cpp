// Arc commands of curve polygons and the conversions from point lists,
// spline geometry and complex geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPSplineGeometry.h"

TEST(FOPSimplePolygonArcs, ConvertArcToCurvePieces)
{
    const FOPSimplePolygon p;
    FOPFloat out[12];
    struct
    {
        double sweep;
        int count;
    } cases[] = {{0, 0}, {90, 3}, {100, 6}, {-100, 6}, {360, 12}, {720, 12}, {-720, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(p.ConvertArcToCurve(50, 50, 0, c.sweep, FOPFloat(50, 0), out), c.count) << c.sweep;

    // A quarter turn from angle 0 about (0, 0), counter-clockwise on screen.
    ASSERT_EQ(p.ConvertArcToCurve(100, 50, 0, 90, FOPFloat(100, 0), out), 3);
    const double h = 4.0 / 3.0 * std::tan(3.141592653589793 / 8);
    EXPECT_NEAR(out[0].x, 100.0, 1e-9);
    EXPECT_NEAR(out[0].y, -50.0 * h, 1e-9);
    EXPECT_NEAR(out[1].x, 100.0 * h, 1e-9);
    EXPECT_NEAR(out[1].y, -50.0, 1e-9);
    EXPECT_NEAR(out[2].x, 0.0, 1e-9);
    EXPECT_NEAR(out[2].y, -50.0, 1e-9);
}

TEST(FOPSimplePolygonArcs, ArcCommandsAppendCubics)
{
    FOPSimplePolygon p;
    p.MoveFirstTo(FOPPoint(100, 0));
    p.ArcTo(0.0, 50.0, 0.0, 90.0); // no x radius: nothing
    EXPECT_EQ(p.GetPointCount(), 1);
    p.ArcTo(100.0, 100.0, 0.0, 180.0);
    ASSERT_EQ(p.GetPointCount(), 7);
    EXPECT_TRUE(p.IsControl(1));
    EXPECT_EQ(p[3], FOPPoint(0, -100));
    EXPECT_EQ(p[6], FOPPoint(-100, 0));

    // Inscribed in a rectangle, angles in tenths of a degree.
    FOPSimplePolygon r;
    r.ArcTo(FOPRect(0, 0, 200, 100), 0, 900);
    ASSERT_EQ(r.GetPointCount(), 4);
    EXPECT_EQ(r[0], FOPPoint(200, 50));
    EXPECT_EQ(r[3], FOPPoint(100, 0));
    FOPSimplePolygon none;
    none.ArcTo(FOPRect(0, 0, 0, 100), 0, 900);
    EXPECT_EQ(none.GetPointCount(), 0);
}

TEST(FOPSimplePolygonArcs, CircularArcsAboutACentre)
{
    FOPSimplePolygon p;
    p.MoveFirstTo(FOPPoint(100, 0));
    p.ArcTo(FOPPoint(0, 0), FOPPoint(0, -100));
    const int n = p.GetPointCount();
    ASSERT_GT(n, 2);
    EXPECT_EQ(p[0], FOPPoint(100, 0));
    EXPECT_EQ(p[n - 1], FOPPoint(0, -100));
    // The quarter circle passes its middle at 45 degrees.
    const FOPRect b = p.GetBoundRect();
    EXPECT_EQ(b, FOPRect(0, -100, 100, 0));
    p.ArcTo(FOPPoint(0, 0), FOPPoint(0, -100)); // ends where it is: nothing
    EXPECT_EQ(p.GetPointCount(), n);

    FOPSimplePolygon c;
    c.MoveFirstTo(FOPPoint(0, 0));
    c.AppendCircle(FOPPoint(100, 0), FOPPoint(0, 100), FOPPoint(-100, 0));
    EXPECT_GT(c.GetPointCount(), 13);
    const FOPRect cb = c.GetBoundRect();
    EXPECT_NEAR(double(cb.left), -100.0, 1.0);
    EXPECT_NEAR(double(cb.right), 100.0, 1.0);
    EXPECT_NEAR(double(cb.bottom), 100.0, 1.0);
}

TEST(FOPSimplePolygonArcs, AppendArcSwapsEndsForRectanglesReversedOnce)
{
    FOPSimplePolygon host;
    FOPSimplePolygon a, b;
    host.AppendArc(FOPRect(0, 0, 100, 100), FOPPoint(100, 50), FOPPoint(50, 0), 0, a);
    host.AppendArc(FOPRect(100, 0, 0, 100), FOPPoint(50, 0), FOPPoint(100, 50), 0, b);
    ASSERT_GT(a.GetPointCount(), 2);
    ASSERT_EQ(a.GetPointCount(), b.GetPointCount());
    for (int i = 0; i < a.GetPointCount(); i++)
        EXPECT_EQ(a[i], b[i]) << i;
    FOPSimplePolygon rev;
    host.AppendArc(FOPRect(0, 0, 100, 100), FOPPoint(100, 50), FOPPoint(50, 0), 1, rev);
    EXPECT_EQ(host.GetPointCount(), 0);
    EXPECT_EQ(rev[0], a[a.GetPointCount() - 1]);
}

TEST(FOPSimplePolygonArcs, FittedIntoRectangles)
{
    POINT pts[3] = {{10, 10}, {20, 10}, {20, 30}};
    const FOPSimplePolygon p(FOPRect(0, 0, 100, 100), pts, 3, 0);
    ASSERT_EQ(p.GetPointCount(), 4); // closed
    EXPECT_EQ(p[0], FOPPoint(0, 0));
    EXPECT_EQ(p[1], FOPPoint(100, 0));
    EXPECT_EQ(p[2], FOPPoint(100, 100));
    EXPECT_EQ(p[3], FOPPoint(0, 0));

    unsigned char flags[3] = {0, 0, 0};
    const FOPSimplePolygon q(FOPRect(0, 0, 10, 20), pts, flags, 3, 0);
    ASSERT_EQ(q.GetPointCount(), 3);
    EXPECT_EQ(q[2], FOPPoint(10, 20));
}

TEST(FOPSimplePolygonArcs, FromSplineAndComplexGeometry)
{
    POINT pts[3] = {{0, 0}, {100, 0}, {200, 0}};
    const FOPSimplePolygon s{FOPSplineGeometry(pts, 3, 0, 0, 0, 0, 0)};
    // Two pieces of 100 units, each sampled about once a unit: start, 99
    // inner points and end.
    ASSERT_EQ(s.GetPointCount(), 202);
    EXPECT_EQ(s[0], FOPPoint(0, 0));
    EXPECT_EQ(s[100], FOPPoint(100, 0));
    EXPECT_EQ(s[201], FOPPoint(200, 0));
    EXPECT_FALSE(s.CheckStyle());
    const FOPSimplePolygon closed{FOPSplineGeometry(pts, 3, 0, 1, 0, 0, 0)};
    EXPECT_EQ(closed.GetPointCount(), 203);
    EXPECT_EQ(FOPSimplePolygon(FOPSplineGeometry()).GetPointCount(), 0);

    FOPComplexGeometry g(FOPFloat(0, 0), 0);
    g.LineTo(FOPFloat(100, 0));
    g.BezierTo(FOPFloat(150, 0), FOPFloat(200, 50), FOPFloat(200, 100));
    // Half circle about (200, 150), clockwise on screen.
    g.ArcTo(FOPFloat(200, 200), FOPSizeF(50, 50), 1, 0, 0);
    const FOPSimplePolygon c(g);
    // 2 + 3 + two quarter pieces of 3.
    ASSERT_EQ(c.GetPointCount(), 11);
    EXPECT_TRUE(c.IsControl(2));
    EXPECT_TRUE(c.IsControl(3));
    EXPECT_FALSE(c.IsControl(4));
    EXPECT_EQ(c[7], FOPPoint(250, 150));
    EXPECT_EQ(c[10], FOPPoint(200, 200));

    // A degenerate arc ends the walk; a closed geometry repeats its start.
    FOPComplexGeometry d(FOPFloat(0, 0), 1);
    d.LineTo(FOPFloat(10, 0));
    d.ArcTo(FOPFloat(20, 0), FOPSizeF(0, 0), 0, 0, 0);
    d.LineTo(FOPFloat(30, 30));
    const FOPSimplePolygon dc(d);
    ASSERT_EQ(dc.GetPointCount(), 3);
    EXPECT_EQ(dc[2], FOPPoint(0, 0));
    EXPECT_EQ(FOPSimplePolygon(FOPComplexGeometry()).GetPointCount(), 0);
}
