// Points along lines, nearest points and distances of points from lines.
#include <gtest/gtest.h>

#include <cmath>

#include <cfloat>
#include <cmath>

#include "framework/CArray.h"
#include "framework/CRect.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"

namespace {

typedef CFODrawHelper H;

void ExpectPoint(const CPoint& got, long x, long y)
{
    EXPECT_EQ(got.x, x);
    EXPECT_EQ(got.y, y);
}

void ExpectPoint(const FOPPoint& got, long x, long y)
{
    EXPECT_EQ(got.x, x);
    EXPECT_EQ(got.y, y);
}

} // namespace

TEST(PointsAlongLines, FractionsDistancesAndCandidates)
{
    ExpectPoint(H::FOPCalcPointOnLine(CPoint(0, 0), CPoint(10, 0), 0.25), 3, 0);    // 2.5 rounds up
    ExpectPoint(H::FOPCalcPointOnLine(CPoint(0, 0), CPoint(-10, 0), 0.25), -3, 0);  // and -2.5 down
    ExpectPoint(H::FOPCalcPointOnLine(CPoint(2, 2), CPoint(4, 8), 1.5), 5, 11);

    ExpectPoint(H::CalcPointOnLine(CPoint(0, 0), CPoint(10, 0), 3), 6, 0);  // twice n
    ExpectPoint(H::CalcPointOnLine(CPoint(0, 0), CPoint(0, -20), 4), 0, -8);
    ExpectPoint(H::CalcPointOnLine(CPoint(4, 4), CPoint(4, 4), 3), 4, 4);   // no direction

    ExpectPoint(H::PointOnLine(CPoint(0, 0), CPoint(10, 0), 4, 10), 4, 0);
    ExpectPoint(H::PointOnLine(CPoint(0, 0), CPoint(10, 0), 4, 3), -4, 0);    // first candidate too far
    ExpectPoint(H::PointOnLine(CPoint(0, 0), CPoint(0, 10), 4, 10), 0, 4);    // vertical: (0, -4) is too far
    ExpectPoint(H::PointOnLine(CPoint(0, 0), CPoint(10, 10), -5, 20), 3, 3);  // |d|, truncated
}

TEST(PointsAlongLines, PositionOnPolyline)
{
    const POINT pts[] = {{0, 0}, {10, 0}, {10, 10}};
    struct Case
    {
        double distance;
        long x, y;
    } cases[] = {
        {0, 0, 0}, {15, 10, 5}, {10, 10, 0}, {20, 10, 10}, {100, 10, 10},
        {-5, 10, 5}, {-15, 5, 0}, {-100, 0, 0}, {2.5, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance);
        ExpectPoint(H::XGetPosition(pts, 3, c.distance), c.x, c.y);
    }
    const POINT doubled[] = {{0, 0}, {0, 0}, {10, 0}};  // an edge without length
    ExpectPoint(H::XGetPosition(doubled, 3, 0), 0, 0);
    ExpectPoint(H::XGetPosition(doubled, 3, 4), 4, 0);
    ExpectPoint(H::XGetPosition(pts, 1, 7), 0, 0);
}

TEST(PointsAlongLines, NormalsAndParallels)
{
    ExpectPoint(H::GetChuiZhiPoint(CPoint(0, 0), CPoint(10, 0), CPoint(5, 0), 3), 5, 3);  // +x line: normal +y
    ExpectPoint(H::GetChuiZhiPoint(CPoint(10, 0), CPoint(0, 0), CPoint(5, 0), 3), 5, -3);
    ExpectPoint(H::GetChuiZhiPoint(CPoint(0, 0), CPoint(0, 10), CPoint(0, 5), 3), -3, 5);
    FOPFloat f = H::XGetChuiZhiPoint(FOPFloat(0, 0), FOPFloat(0, 10), FOPFloat(0, 5), 3);
    EXPECT_NEAR(f.x, -3.0, 1e-12);
    EXPECT_NEAR(f.y, 5.0, 1e-12);
    f = H::XGetChuiZhiPoint(FOPFloat(0, 0), FOPFloat(3, 4), FOPFloat(0, 0), 5);  // unrounded
    EXPECT_NEAR(f.x, -4.0, 1e-12);
    EXPECT_NEAR(f.y, 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(H::XRoundValue(2.5), 2.5);

    CPoint a, b;
    H::GetPingXingPoint(CPoint(0, 0), CPoint(10, 0), a, b, 3);
    ExpectPoint(a, 0, 3);
    ExpectPoint(b, 10, 3);

    struct Case
    {
        CPoint a, b;
        double d;
        int side;
        CPoint outA, outB;
    } cases[] = {
        {{0, 0}, {10, 10}, 14.142135623730951, 1, {-10, 10}, {0, 20}},
        {{0, 0}, {10, 10}, 14.142135623730951, 0, {10, -10}, {20, 0}},
        {{10, 10}, {0, 0}, 14.142135623730951, 1, {0, 20}, {-10, 10}},  // downward whatever the order
        {{0, 0}, {0, 10}, 2.5, 1, {3, 0}, {3, 10}},                     // vertical: towards +x, rounded
        {{0, 0}, {0, 10}, 2.5, 0, {-3, 0}, {-3, 10}},
        {{0, 0}, {10, 0}, 3, 0, {0, -3}, {10, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "segment " << c.a.x << "," << c.a.y << " side " << c.side);
        H::GetPingXingLineSegment(c.a, c.b, a, b, c.d, c.side);
        ExpectPoint(a, c.outA.x, c.outA.y);
        ExpectPoint(b, c.outB.x, c.outB.y);
    }
}

TEST(NearestPoints, OnLineAndOnSegment)
{
    ExpectPoint(H::NearestPointOnLine(CPoint(5, 5), CPoint(0, 0), CPoint(10, 0)), 5, 0);
    ExpectPoint(H::NearestPointOnLine(CPoint(20, 5), CPoint(0, 0), CPoint(10, 0)), 20, 0);  // not clamped
    ExpectPoint(H::NearestPointOnLine(CPoint(1, 5), CPoint(0, 0), CPoint(10, 3)), 2, 1);    // (2.29, 0.69)
    ExpectPoint(H::NearestPointOnLine(CPoint(9, 9), CPoint(3, 4), CPoint(3, 4)), 3, 4);

    struct Case
    {
        CPoint a, b, p;
        int want;
        CPoint out;
    } cases[] = {
        {{0, 0}, {10, 0}, {20, 5}, 0, {10, 0}},
        {{0, 0}, {10, 0}, {5, 5}, 1, {5, 0}},
        {{10, 0}, {0, 0}, {-3, 5}, 0, {0, 0}},
        {{0, 10}, {0, 0}, {4, 7}, 1, {0, 7}},
        {{0, 10}, {0, 0}, {4, 12}, 0, {0, 10}},
        {{0, 0}, {10, 10}, {-5, -3}, 0, {0, 0}},
        {{0, 0}, {10, 10}, {30, 20}, 0, {10, 10}},
        {{0, 0}, {10, 3}, {1, 5}, 1, {2, 0}},  // (2.29, 0.69) truncated
        {{3, 3}, {3, 3}, {3, 3}, 1, {3, 3}},
        {{3, 3}, {3, 3}, {3, 5}, 0, {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x << "," << c.p.y);
        CPoint out(-7, -7);
        EXPECT_EQ(H::GetNearestPointOnLine(c.a, c.b, c.p, out), c.want);
        ExpectPoint(out, c.out.x, c.out.y);
    }
    FOPFloat out;
    EXPECT_EQ(H::XGetNearestPointOnLine(FOPFloat(0, 0), FOPFloat(10, 3), FOPFloat(1, 5), out), 1);
    EXPECT_NEAR(out.x, 250.0 / 109, 1e-12);
    EXPECT_NEAR(out.y, 75.0 / 109, 1e-12);
    EXPECT_EQ(H::XGetNearestPointOnLine(FOPFloat(0, 0), FOPFloat(10, 0), FOPFloat(12.5, 1), out), 0);
    EXPECT_DOUBLE_EQ(out.x, 10.0);
}

TEST(NearestPoints, NearestToACrossingLine)
{
    struct Case
    {
        CPoint a, b, p, q;
        int want;
        CPoint out;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, 1, {5, 0}},       // vertical pq
        {{0, 0}, {10, 0}, {15, -5}, {15, 5}, 0, {10, 0}},    // crossing beyond b
        {{0, 0}, {0, 10}, {5, 3}, {5, 8}, 0, {0, 3}},        // both vertical
        {{0, 0}, {0, 10}, {-5, 3}, {5, 3}, 1, {0, 3}},       // vertical ab
        {{0, 0}, {0, 10}, {-5, 20}, {5, 20}, 0, {0, 10}},
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, 1, {5, 5}},
        {{0, 0}, {10, 10}, {0, 5}, {10, 15}, 0, {2, 2}},     // parallel: nearest to p
        {{0, 0}, {10, 0}, {0, -10}, {10, 10}, 1, {5, 0}},    // horizontal ab
        {{0, 0}, {10, 0}, {20, -10}, {30, 10}, 0, {10, 0}},
        {{0, 0}, {10, 3}, {5, -5}, {5, 5}, 1, {4, 1}},       // crossing (5, 1) after truncation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.p.x << "," << c.p.y << " " << c.q.x << "," << c.q.y);
        CPoint out(-7, -7);
        EXPECT_EQ(H::GetNearestIntersectionOnLine(c.a, c.b, c.p, c.q, out), c.want);
        ExpectPoint(out, c.out.x, c.out.y);
    }
    // The double form keeps the crossing (5, 1.5) exactly.
    FOPFloat out;
    EXPECT_EQ(H::XGetNearestIntersectionOnLine(FOPFloat(0, 0), FOPFloat(10, 3), FOPFloat(5, -5), FOPFloat(5, 5), out),
              1);
    EXPECT_NEAR(out.x, 5.0, 1e-12);
    EXPECT_NEAR(out.y, 1.5, 1e-12);
}

TEST(NearestPoints, CrossingOfALineWithARectangle)
{
    const CRect rect(0, 0, 10, 10);
    CPoint out;
    EXPECT_EQ(H::GetNearestIntersectionPoint(rect, CPoint(-5, 5), CPoint(15, 5), out), 1);
    ExpectPoint(out, 0, 5);
    EXPECT_EQ(H::GetNearestIntersectionPoint(rect, CPoint(15, 5), CPoint(-5, 5), out), 1);
    ExpectPoint(out, 10, 5);
    EXPECT_EQ(H::GetNearestIntersectionPoint(rect, CPoint(3, 30), CPoint(3, 20), out), 1);
    ExpectPoint(out, 3, 10);
    out = CPoint(-7, -7);
    EXPECT_EQ(H::GetNearestIntersectionPoint(rect, CPoint(-5, -5), CPoint(-5, 20), out), 0);
    ExpectPoint(out, 0, 10);  // the bottom-left corner
}

TEST(LineDistances, SignedDistanceToASegment)
{
    struct Case
    {
        CPoint a, b;
        double px, py, want;
    } cases[] = {
        {{0, 0}, {10, 0}, 5, -5, 5},   // left of a->b on screen
        {{0, 0}, {10, 0}, 5, 5, -5},
        {{0, 0}, {10, 0}, -3, -4, 5},  // before a: distance to a, signed
        {{0, 0}, {10, 0}, -3, 4, -5},
        {{0, 0}, {10, 0}, 13, -4, 5},  // beyond b
        {{0, 0}, {10, 0}, 13, 4, -5},
        {{0, 10}, {0, 0}, 2.5, 4, -2.5},
        {{2, 2}, {2, 2}, 5, 6, 5},     // no length: unsigned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.px << "," << c.py);
        EXPECT_DOUBLE_EQ(H::GetPointToLineDistance(c.a, c.b, c.px, c.py), c.want);
    }
}

TEST(LineDistances, PointToSegmentPolygonRectangleAndLine)
{
    struct Case
    {
        FOPPoint p, a, b;
        double want;
    } cases[] = {
        {{20, 5}, {0, 0}, {0, 10}, 20},  // foot (0, 5) on the segment
        {{0, 20}, {0, 0}, {0, 10}, 10},
        {{3, 4}, {0, 0}, {0, 0}, 5},
        {{5, 0}, {0, 0}, {10, 0}, 0},
        {{-6, 8}, {0, 0}, {10, 0}, 10},
        {{3, 0}, {0, 0}, {10, 3}, 1},    // foot (2.75, 0.83) truncated to (2, 0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x << "," << c.p.y);
        EXPECT_DOUBLE_EQ(H::GetDistanceFromPointToSegment(c.p, c.a, c.b), c.want);
    }

    FOPPoint closed[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    FOPPoint open[] = {{0, 0}, {10, 0}, {10, 10}};
    EXPECT_DOUBLE_EQ(H::GetDistanceFromPointToPolygon(FOPPoint(15, 5), closed, 5), 5);
    EXPECT_DOUBLE_EQ(H::GetDistanceFromPointToPolygon(FOPPoint(-4, 5), closed, 5), 4);  // closing edge given
    EXPECT_DOUBLE_EQ(H::GetDistanceFromPointToPolygon(FOPPoint(5, 5), closed, 5), 0);
    // Without the first point repeated the closing edge is not measured:
    // (-3, 5) is 5.66 from it but sqrt(34) from the edge (0,0)-(10,0).
    EXPECT_DOUBLE_EQ(H::GetDistanceFromPointToPolygon(FOPPoint(-3, 5), open, 3), sqrt(34.0));
    EXPECT_DOUBLE_EQ(H::GetDistanceFromPointToPolygon(FOPPoint(3, 3), open, 1), DBL_MAX);
    EXPECT_DOUBLE_EQ(H::GetDistanceFromPointToPolygon(FOPPoint(0, 0), open, 1), 0);

    EXPECT_DOUBLE_EQ(H::GetDistanceBetweenPointAndRect(FOPPoint(13, 14), FOPRect(0, 0, 10, 10)), 5);
    EXPECT_DOUBLE_EQ(H::GetDistanceBetweenPointAndRect(FOPPoint(-2, 5), FOPRect(0, 0, 10, 10)), 2);
    EXPECT_DOUBLE_EQ(H::GetDistanceBetweenPointAndRect(FOPPoint(4, 5), FOPRect(0, 0, 10, 10)), 0);

    EXPECT_DOUBLE_EQ(H::GetDistanceFromPointToLine(FOPPoint(5, 3), FOPPoint(0, 0), FOPPoint(10, 0)), 3);
    EXPECT_DOUBLE_EQ(H::GetDistanceFromPointToLine(FOPPoint(50, -3), FOPPoint(0, 0), FOPPoint(10, 0)), -3);
    EXPECT_DOUBLE_EQ(H::GetDistanceFromPointToLine(FOPPoint(4, 50), FOPPoint(0, 0), FOPPoint(0, 10)), 4);
    EXPECT_NEAR(H::GetDistanceFromPointToLine(FOPPoint(0, 10), FOPPoint(0, 0), FOPPoint(10, 10)), 7.0710678, 1e-6);
}

TEST(LineHitTests, ToleranceAndRectangleRules)
{
    struct Case
    {
        CPoint a, b, p;
        float tolerance;
        int want;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, 3}, 3.0f, 1},
        {{0, 0}, {10, 0}, {5, 3}, 2.5f, 0},
        {{0, 0}, {10, 10}, {5, 7}, 2.0f, 1},
        {{0, 0}, {10, 10}, {5, 7}, 1.5f, 0},
        {{0, 0}, {10, 10}, {15, 15}, 2.0f, 0},  // beyond the widened box
        {{0, 0}, {1, 2}, {3, 3}, 3.0f, 1},      // shorter than the tolerance
        {{0, 10}, {0, 0}, {2, 20}, 3.0f, 0},
        {{0, 10}, {0, 0}, {2, 12}, 3.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x << "," << c.p.y << " tolerance " << c.tolerance);
        EXPECT_EQ(H::HitTestLine(c.a, c.b, c.p, c.tolerance), c.want);
    }

    struct AtCase
    {
        CPoint p, a, b;
        int w, h, want;
    } at[] = {
        {{5, 6}, {0, 0}, {10, 10}, 1, 1, 1},
        {{5, 8}, {0, 0}, {10, 10}, 1, 1, 0},
        {{5, 8}, {0, 0}, {10, 10}, 5, 1, 1},
        {{5, 5}, {10, 10}, {0, 0}, 1, 1, 0},    // second point above and left
        {{5, 0}, {0, 0}, {10, 0}, 1, 1, 0},     // horizontal: empty rectangle
        {{10, 10}, {0, 0}, {10, 10}, 1, 1, 0},  // right and bottom excluded
    };
    for (const AtCase& c : at) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x << "," << c.p.y);
        EXPECT_EQ(H::PointAtLine(c.p, c.a, c.b, c.w, c.h), c.want);
    }
}

TEST(LineHitTests, ShortestLineDropsTheFirstPointNearAnEdge)
{
    CArray<CPoint, CPoint> other;
    other.Add(CPoint(0, 0));
    other.Add(CPoint(0, 0));  // no length: skipped
    other.Add(CPoint(10, 0));
    auto points = [] {
        CArray<CPoint, CPoint>* a = new CArray<CPoint, CPoint>;
        a->Add(CPoint(0, 0));
        a->Add(CPoint(5, 1));
        a->Add(CPoint(10, 0));
        return a;
    };

    CArray<CPoint, CPoint>* pts = points();
    EXPECT_EQ(H::ShortestLine(FOPPoint(2, 1), *pts, &other), 1);
    ASSERT_EQ(pts->GetSize(), 2);
    ExpectPoint(pts->GetAt(0), 5, 1);
    ExpectPoint(pts->GetAt(1), 10, 0);
    delete pts;

    pts = points();
    EXPECT_EQ(H::ShortestLine(FOPPoint(2, 5), *pts, &other), 1);  // p too far: nothing removed
    EXPECT_EQ(pts->GetSize(), 3);
    EXPECT_EQ(H::ShortestLine(FOPPoint(2, 1), *pts, nullptr), 0);
    pts->RemoveAt(2);
    EXPECT_EQ(H::ShortestLine(FOPPoint(2, 1), *pts, &other), 0);  // fewer than three points
    EXPECT_EQ(pts->GetSize(), 2);
    delete pts;
}
