// Offsets of polylines and curves, fillets, areas, distances to curves and
// circles through three points.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/CRect.h"
#include "framework/CString.h"
#include "geometry/FOPPoint.h"
#include "render/CFODrawHelper.h"

namespace {

typedef CFODrawHelper H;
const double kTwoPi = 6.283185307179586;

void ExpectPoints(const POINT* got, std::initializer_list<POINT> want)
{
    int i = 0;
    for (const POINT& w : want) {
        EXPECT_EQ(got[i].x, w.x) << "point " << i;
        EXPECT_EQ(got[i].y, w.y) << "point " << i;
        ++i;
    }
}

} // namespace

TEST(ParallelCurves, PolylineOffsetKeepsItsShortQuarterTurnAndTruncates)
{
    // The offset turns by 1.57075 rather than pi / 2 and the results are
    // truncated: a distance of 10 lands 9 units away.
    POINT line[] = {{0, 0}, {10, 0}, {20, 0}};
    POINT* out = nullptr;
    H::CreateParallelLine(line, 3, out, 10);
    ASSERT_NE(out, nullptr);
    ExpectPoints(out, {{0, 9}, {9, 9}, {19, 9}});
    delete[] out;

    H::CreateParallelLine(line, 2, out, 10);
    ExpectPoints(out, {{0, 9}, {9, 9}});
    delete[] out;

    // A right-angled corner gets a mitred joint, on either side.
    POINT corner[] = {{0, 0}, {10, 0}, {10, 10}};
    H::CreateParallelLine(corner, 3, out, -5);
    ExpectPoints(out, {{0, -4}, {14, -4}, {14, 10}});
    delete[] out;
    H::CreateParallelLine(corner, 3, out, 5);
    ExpectPoints(out, {{0, 4}, {5, 4}, {5, 9}});
    delete[] out;

    H::CreateParallelLine(line, 0, out, 5);
    EXPECT_EQ(out, nullptr);
}

TEST(ParallelCurves, SplineOffsetFollowsTheCurve)
{
    POINT* out = nullptr;
    // A straight run: the curve is the line, and so is its parallel.
    POINT line[] = {{0, 0}, {10, 0}, {20, 0}};
    H::CreateParallelSpline(line, 3, out, 10);
    ExpectPoints(out, {{0, 9}, {9, 9}, {19, 9}});
    delete[] out;

    // Without distance every result lies on its own vertex.
    POINT zig[] = {{0, 0}, {40, 30}, {80, 0}, {120, 30}};
    H::CreateParallelSpline(zig, 4, out, 0);
    ExpectPoints(out, {{0, 0}, {40, 30}, {80, 0}, {120, 30}});
    delete[] out;

    // A positive distance offsets to the right of the direction of travel:
    // under a peak, mirrored on both sides up to truncation.
    POINT peak[] = {{0, 100}, {50, 0}, {100, 100}};
    H::CreateParallelSpline(peak, 3, out, 10);
    EXPECT_NEAR(out[1].x, 50, 1);
    EXPECT_NEAR(out[1].y, 10, 1);  // the curve is level at its apex
    EXPECT_GT(out[0].x, 0);
    EXPECT_LT(out[2].x, 100);
    EXPECT_NEAR(out[0].x + out[2].x, 100, 2);
    EXPECT_NEAR(out[0].y, out[2].y, 1);
    delete[] out;

    POINT two[] = {{0, 0}, {10, 0}};
    H::CreateParallelSpline(two, 2, out, 10);
    ExpectPoints(out, {{0, 9}, {9, 9}});
    delete[] out;
}

TEST(ParallelCurves, FilletCentreAndAngles)
{
    struct Case
    {
        CPoint p1, p2, p3, p4;
        CPoint centre;
        double angle1, angle2;
    } cases[] = {
        {{0, 0}, {100, 0}, {0, 0}, {0, 100}, {10, 10}, 90, 180},           // top-left corner
        {{0, 0}, {100, 0}, {100, 0}, {100, 100}, {90, 10}, 0, 90},         // top-right
        {{0, 100}, {100, 100}, {0, 0}, {0, 100}, {10, 90}, 180, 270},      // bottom-left: wrapped
        {{0, 0}, {0, 100}, {0, 0}, {100, 0}, {10, 10}, 90, 180},           // lines swapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "centre " << c.centre.x << "," << c.centre.y);
        CPoint p1 = c.p1, p2 = c.p2, p3 = c.p3, p4 = c.p4, centre(-7, -7);
        double a1 = -1, a2 = -1;
        H::Fillet(&p1, &p2, &p3, &p4, 10, &centre, &a1, &a2);
        EXPECT_EQ(centre.x, c.centre.x);
        EXPECT_EQ(centre.y, c.centre.y);
        EXPECT_NEAR(a1, c.angle1, 1e-9);
        EXPECT_NEAR(a2, c.angle2, 1e-9);
    }
    // Parallel lines, and a midpoint on the other line, write nothing.
    CPoint p1(0, 0), p2(10, 0), p3(0, 5), p4(10, 5), centre(-7, -7);
    double a1 = -1, a2 = -1;
    H::Fillet(&p1, &p2, &p3, &p4, 10, &centre, &a1, &a2);
    p3 = CPoint(-5, -5);
    p4 = CPoint(5, 5);
    H::Fillet(&p1, &p2, &p3, &p4, 10, &centre, &a1, &a2);
    EXPECT_EQ(centre.x, -7);
    EXPECT_EQ(a1, -1);
    EXPECT_EQ(a2, -1);
}

TEST(ParallelCurves, AreaAndAngle)
{
    POINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    POINT reversed[] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    POINT lifted[] = {{0, 5}, {10, 5}, {10, 15}, {0, 15}};
    POINT triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    EXPECT_DOUBLE_EQ(H::CalculateArea(square, 4), 100);
    EXPECT_DOUBLE_EQ(H::CalculateArea(reversed, 4), 100);
    EXPECT_DOUBLE_EQ(H::CalculateArea(lifted, 4), 100);
    EXPECT_DOUBLE_EQ(H::CalculateArea(triangle, 3), 50);
    EXPECT_DOUBLE_EQ(H::CalculateArea(square, 2), 0);

    EXPECT_STREQ((LPCTSTR)H::CalculateAngle(FOPPoint(10, 0), FOPPoint(0, 10), FOPPoint(0, 0)), "90.000000");
    // Not brought into any range.
    EXPECT_STREQ((LPCTSTR)H::CalculateAngle(FOPPoint(0, -10), FOPPoint(10, 0), FOPPoint(0, 0)), "270.000000");
    EXPECT_STREQ((LPCTSTR)H::CalculateAngle(FOPPoint(11, 1), FOPPoint(11, 1), FOPPoint(1, 1)), "0.000000");
}

TEST(CurveDistances, LinesPolygonsEllipsesAndBeziers)
{
    const CPoint a(0, 0), b(10, 0);
    struct Case
    {
        CPoint p;
        double width, want;
    } line[] = {
        {{5, 5}, 2, 4}, {{15, 0}, 2, 5}, {{-3, 4}, 2, 5},  // beyond the ends no width is taken off
        {{5, 1}, 4, 0}, {{5, -3}, 0, 3},
    };
    for (const Case& c : line) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x << "," << c.p.y);
        EXPECT_DOUBLE_EQ(H::DistanceToLine(&a, &b, c.width, &c.p), c.want);
    }
    const CPoint dot(0, 0), p34(3, 4);
    EXPECT_DOUBLE_EQ(H::DistanceToLine(&dot, &dot, 2, &p34), 5);

    const CPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const CPoint diamond[] = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    struct PolyCase
    {
        const CPoint* pts;
        CPoint p;
        double want;
    } poly[] = {
        {square, {5, 5}, 0},
        {square, {13, 5}, 3},
        {square, {5, -3}, 3},
        {square, {-3, 5}, 3},  // the closing edge counts
        {diamond, {2, 5}, 0},  // inside, on the line through two vertices
        {diamond, {8, 5}, 0},
        {diamond, {12, 5}, 2},
    };
    for (const PolyCase& c : poly) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x << "," << c.p.y);
        EXPECT_DOUBLE_EQ(H::DistanceToPolygon(c.pts, 4, 0, &c.p), c.want);
    }

    const CPoint centre(0, 0);
    struct EllipseCase
    {
        CPoint p;
        double width, want;
    } ellipse[] = {
        {{20, 0}, 0, 10}, {{20, 0}, 4, 8}, {{0, 15}, 0, 10}, {{3, 0}, 0, 0}, {{0, 0}, 0, 0},
    };
    for (const EllipseCase& c : ellipse) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x << "," << c.p.y);
        EXPECT_NEAR(H::DistanceToEllipse(&centre, 20, 10, c.width, &c.p), c.want, 1e-12);
    }

    // A straight cubic is its chord.
    const CPoint s0(0, 0), s1(10, 0), s2(20, 0), s3(30, 0), q1(15, 4), q2(-3, 4);
    EXPECT_DOUBLE_EQ(H::DistanceToBezierSeg(&s0, &s1, &s2, &s3, 0, &q1), 4);
    EXPECT_DOUBLE_EQ(H::DistanceToBezierSeg(&s0, &s1, &s2, &s3, 2, &q1), 3);
    EXPECT_DOUBLE_EQ(H::DistanceToBezierSeg(&s0, &s1, &s2, &s3, 0, &q2), 5);
    // The arch (0,0) (0,10) (10,10) (10,0) peaks at (5, 7.5), sampled as (5, 8).
    const CPoint c0(0, 0), c1(0, 10), c2(10, 10), c3(10, 0), above(5, 20);
    EXPECT_DOUBLE_EQ(H::DistanceToBezierSeg(&c0, &c1, &c2, &c3, 0, &above), 12);
}

TEST(CurveDistances, NearestSegmentsOfAPolyline)
{
    POINT pts[] = {{0, 0}, {10, 0}, {10, 10}, {20, 10}};
    int first = -1, second = -1;
    CPoint p(12, 5);
    H::GetDirectionToPolygonPoint(pts, 4, &p, first, second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // Beyond a segment's end the width is not taken off, so the segment whose
    // foot is its end wins over the one that starts there.
    p = CPoint(10, -5);
    H::GetDirectionToPolygonPoint(pts, 4, &p, first, second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    first = second = -1;
    H::GetDirectionToPolygonPoint(pts, 1, &p, first, second);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);

    p = CPoint(12, 15);
    CPoint got = H::GetNearToPolygonPoint(pts, 3, 1, 1.0, &p);
    EXPECT_EQ(got.x, 10);
    EXPECT_EQ(got.y, 15);  // on the infinite line
    got = H::GetNearToPolygonPoint(pts, 3, 0, 1.0, &p);
    EXPECT_EQ(got.x, 10);
    EXPECT_EQ(got.y, 10);  // on the segment
    got = H::GetNearToPolygonPoint(pts, 1, 0, 1.0, &p);
    EXPECT_EQ(got.x, 12);
    EXPECT_EQ(got.y, 15);
}

TEST(Arcs, ChordDistanceSweepsAndRightHand)
{
    EXPECT_DOUBLE_EQ(H::ComputeArcDistance(FOPPoint(0, 0), FOPPoint(10, 0), FOPPoint(5, 3)), 3);
    EXPECT_DOUBLE_EQ(H::ComputeArcDistance(FOPPoint(0, 0), FOPPoint(10, 0), FOPPoint(5, -3)), -3);
    EXPECT_DOUBLE_EQ(H::ComputeArcDistance(FOPPoint(0, 0), FOPPoint(10, 0), FOPPoint(25, -3)), -3);
    EXPECT_DOUBLE_EQ(H::ComputeArcDistance(FOPPoint(2, 2), FOPPoint(2, 2), FOPPoint(5, 6)), 5);

    struct Case
    {
        double start, end;
        int clockwise;
        double want;
    } sweeps[] = {
        {1, 1, 0, kTwoPi}, {1, 1, 1, -kTwoPi}, {1, 2, 0, 1}, {2, 1, 0, kTwoPi - 1},
        {1, 2, 1, 1 - kTwoPi}, {2, 1, 1, -1},
    };
    for (const Case& c : sweeps) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end << " clockwise " << c.clockwise);
        EXPECT_DOUBLE_EQ(H::dogetSweep(c.start, c.end, c.clockwise), c.want);
    }

    EXPECT_DOUBLE_EQ(H::GetAngleDifference(1, 2), 1);
    EXPECT_DOUBLE_EQ(H::GetAngleDifference(2, 1), kTwoPi - 1);
    EXPECT_DOUBLE_EQ(H::GetAngleDifference(1, 1), 0);

    const CPoint x(10, 0), y(0, 10), o(0, 0);
    EXPECT_TRUE(H::IsRightHand(&x, &y, &o));
    EXPECT_FALSE(H::IsRightHand(&y, &x, &o));
    EXPECT_FALSE(H::IsRightHand(&o, &x, &o));
}

TEST(Arcs, CircleThroughThreePoints)
{
    struct Case
    {
        CPoint a, b, c;
        int want;
        CPoint centre;
    } cases[] = {
        {{0, 0}, {10, 0}, {0, 10}, TRUE, {5, 5}},
        {{0, 0}, {10, 0}, {10, 10}, TRUE, {5, 5}},  // one bisector vertical, one horizontal
        {{0, 0}, {4, 0}, {0, 6}, TRUE, {2, 3}},
        {{3, 7}, {3, 7}, {3, 7}, TRUE, {3, 7}},
        // Three distinct points on a line have no circle: FALSE, centre kept.
        {{0, 0}, {5, 5}, {10, 10}, FALSE, {-7, -7}},
        {{0, 0}, {5, 0}, {10, 0}, FALSE, {-7, -7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "through " << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y
                                        << " " << c.c.x << "," << c.c.y);
        CPoint a = c.a, b = c.b, p = c.c, centre(-7, -7);
        EXPECT_EQ(H::FindCenterPoint(&centre, &a, &b, &p), c.want);
        EXPECT_EQ(centre.x, c.centre.x);
        EXPECT_EQ(centre.y, c.centre.y);
    }
}
