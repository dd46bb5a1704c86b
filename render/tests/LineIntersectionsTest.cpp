// Crossings of lines and segments, and the tests of points against lines.
#include <gtest/gtest.h>

#include "framework/CRect.h"
#include "geometry/FOPPoint.h"
#include "render/CFODrawHelper.h"
#include "render/FOP_LineDesc.h"

namespace {

typedef CFODrawHelper H;

struct Quad
{
    CPoint p1, p2, p3, p4;
};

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

TEST(LineCrossing, LineIntersectTruncatesAndMarksParallelLines)
{
    struct Case
    {
        Quad q;
        CPoint want;
    } cases[] = {
        {{{0, 0}, {10, 10}, {0, 10}, {10, 0}}, {5, 5}},
        {{{0, 0}, {0, 10}, {-5, 5}, {5, 5}}, {0, 5}},           // first line vertical
        {{{-5, 5}, {5, 5}, {0, 0}, {0, 10}}, {0, 5}},           // second line vertical
        {{{0, 0}, {3, 1}, {0, 1}, {3, 0}}, {1, 0}},             // (1.5, 0.5) truncated
        {{{0, 0}, {-3, -1}, {0, -1}, {-3, 0}}, {-1, 0}},        // (-1.5, -0.5): toward zero
        {{{0, 0}, {0, 10}, {5, 0}, {5, 10}}, {-10000, -10000}}, // both vertical
        {{{0, 0}, {10, 10}, {0, 5}, {10, 15}}, {-10000, -10000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "want " << c.want.x << "," << c.want.y);
        ExpectPoint(H::LineIntersect(c.q.p1, c.q.p2, c.q.p3, c.q.p4), c.want.x, c.want.y);
    }
}

TEST(LineCrossing, IntersectionPointAddsAHalfThenTruncates)
{
    // The same crossings as above: (1.5, 0.5) gives (2, 1), but (-1.5, -0.5)
    // gives (-1, 0), not the (-2, -1) that RoundValue would give.
    ExpectPoint(H::IntersectionPoint(CPoint(0, 0), CPoint(3, 1), CPoint(0, 1), CPoint(3, 0)), 2, 1);
    ExpectPoint(H::IntersectionPoint(CPoint(0, 0), CPoint(-3, -1), CPoint(0, -1), CPoint(-3, 0)), -1, 0);
    ExpectPoint(H::IntersectionPoint(CPoint(0, 0), CPoint(10, 10), CPoint(0, 10), CPoint(10, 0)), 5, 5);
}

TEST(LineCrossing, SlopeFormLines)
{
    const double V = FOP_LINEDESC_VERTICAL;
    struct Case
    {
        FOP_LineDesc l1, l2;
        CPoint want;
    } cases[] = {
        {{0, 0, 1, 0}, {0, 0, -1, 10}, {5, 5}},
        {{3, 0, V, 0}, {0, 0, 2, 1}, {3, 7}},    // vertical first line
        {{0, 0, 2, 1}, {3, 0, V, 0}, {3, 7}},    // vertical second line
        {{0, 0, 0, 4}, {0, 0, 2, 0}, {2, 4}},    // horizontal first line
        {{0, 0, 1, 0}, {0, 0, 1, 5}, {0, 0}},    // equal slopes
        {{1, 0, V, 0}, {2, 0, V, 0}, {0, 0}},
        {{0, 0, 1, 3}, {0, 0, -1, 0}, {-1, 1}},  // (-1.5, 1.5) truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "want " << c.want.x << "," << c.want.y);
        ExpectPoint(H::Intersection(c.l1, c.l2), c.want.x, c.want.y);
    }
}

TEST(LineCrossing, DeterminantCrossingAndEquation)
{
    FOPPoint out;
    EXPECT_TRUE(H::checkLineLineIntersect(FOPPoint(0, 0), FOPPoint(10, 10), FOPPoint(0, 10), FOPPoint(10, 0), out));
    ExpectPoint(out, 5, 5);
    // Lines that meet outside both segments still meet.
    EXPECT_TRUE(H::checkLineLineIntersect(FOPPoint(0, 0), FOPPoint(1, 1), FOPPoint(10, 0), FOPPoint(11, -1), out));
    ExpectPoint(out, 5, 5);
    EXPECT_FALSE(H::checkLineLineIntersect(FOPPoint(0, 0), FOPPoint(10, 0), FOPPoint(0, 5), FOPPoint(10, 5), out));
    ExpectPoint(out, -1, -1);

    double m = -1, c = -1;
    H::getEquationLine(FOPPoint(0, 1), FOPPoint(10, 6), m, c);
    EXPECT_DOUBLE_EQ(m, 0.5);
    EXPECT_DOUBLE_EQ(c, 1.0);
    H::getEquationLine(FOPPoint(3, 1), FOPPoint(3, 9), m, c);  // vertical
    EXPECT_DOUBLE_EQ(m, 0.0);
    EXPECT_DOUBLE_EQ(c, 1.0);
}

TEST(SegmentCrossing, IntersectionLineIncludesEndsAndRejectsCollinear)
{
    struct Case
    {
        Quad q;
        int want;
        double x, y;
    } cases[] = {
        {{{0, 0}, {10, 10}, {0, 10}, {10, 0}}, 1, 5, 5},
        {{{0, 0}, {10, 0}, {5, 0}, {5, 10}}, 1, 5, 0},     // end of one on the other
        {{{0, 0}, {10, 0}, {10, 0}, {10, 10}}, 1, 10, 0},  // shared end
        {{{0, 0}, {3, 1}, {0, 1}, {3, 0}}, 1, 1.5, 0.5},
        {{{0, 0}, {10, 0}, {5, 0}, {15, 0}}, 0, -7, -7},   // collinear, overlapping
        {{{0, 0}, {10, 0}, {0, 5}, {10, 6}}, 0, -7, -7},
        {{{0, 0}, {4, 4}, {0, 10}, {10, 0}}, 0, -7, -7},   // lines cross beyond the first
        {{{0, 0}, {10, 10}, {0, 10}, {4, 6}}, 0, -7, -7},  // ... beyond the second
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "segment " << c.q.p1.x << "," << c.q.p1.y << " " << c.q.p2.x << ","
                                        << c.q.p2.y << " with " << c.q.p3.x << "," << c.q.p3.y);
        double x = -7, y = -7;
        EXPECT_EQ(H::IntersectionLine(c.q.p1, c.q.p2, c.q.p3, c.q.p4, x, y), c.want);
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(y, c.y);
    }
    // The point form rounds half away from zero.
    CPoint out(-7, -7);
    EXPECT_EQ(H::IntersectionLine(CPoint(0, 0), CPoint(3, 1), CPoint(0, 1), CPoint(3, 0), out), 1);
    ExpectPoint(out, 2, 1);
    EXPECT_EQ(H::IntersectionLine(CPoint(0, 0), CPoint(-3, -1), CPoint(0, -1), CPoint(-3, 0), out), 1);
    ExpectPoint(out, -2, -1);
}

TEST(SegmentCrossing, SideTestsAndLineAgainstSegment)
{
    struct Case
    {
        Quad q;
        int linesIntersect, segmentIntersect;
        bool twoSegments;
    } cases[] = {
        {{{0, 0}, {10, 10}, {0, 10}, {10, 0}}, 1, 1, true},
        {{{0, 0}, {10, 0}, {5, 0}, {5, 10}}, 1, 1, true},    // T: an end on the other
        {{{0, 0}, {10, 0}, {0, 5}, {10, 5}}, 0, 0, false},   // parallel
        {{{0, 0}, {4, 4}, {0, 10}, {10, 0}}, 0, 0, false},
        // The second pair is an infinite line for SegmentIntersect.
        {{{0, 0}, {10, 10}, {0, 10}, {4, 6}}, 0, 1, false},
        // Collinear points count as one side: overlapping collinear segments
        // do not intersect by the side test.
        {{{0, 0}, {10, 0}, {5, 0}, {15, 0}}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "with " << c.q.p3.x << "," << c.q.p3.y << " " << c.q.p4.x << ","
                                        << c.q.p4.y);
        EXPECT_EQ(H::LinesIntersect(c.q.p1, c.q.p2, c.q.p3, c.q.p4), c.linesIntersect);
        CPoint out;
        EXPECT_EQ(H::SegmentIntersect(c.q.p1, c.q.p2, c.q.p3, c.q.p4, out), c.segmentIntersect);
        FOPPoint fo(-7, -7);
        EXPECT_EQ(H::checkTwoLineSegmentsIntersect(FOPPoint(c.q.p1), FOPPoint(c.q.p2), FOPPoint(c.q.p3),
                                                   FOPPoint(c.q.p4), fo),
                  c.twoSegments);
    }
    CPoint out;
    EXPECT_EQ(H::SegmentIntersect(CPoint(0, 0), CPoint(10, 10), CPoint(0, 10), CPoint(10, 0), out), 1);
    ExpectPoint(out, 5, 5);
    // Parallel lines never cross, even where the segment spans the marker
    // point (-10000, -10000) that stands for "no crossing".
    EXPECT_EQ(H::SegmentIntersect(CPoint(-20000, -20000), CPoint(0, 0), CPoint(0, 5), CPoint(10, 15), out), 0);
    FOPPoint fo;
    EXPECT_TRUE(
        H::checkTwoLineSegmentsIntersect(FOPPoint(0, 0), FOPPoint(10, 5), FOPPoint(0, 5), FOPPoint(10, 0), fo));
    ExpectPoint(fo, 5, 2);  // (5, 2.5) truncated
}

TEST(PointOnLine, OffsetsAndSegmentMembership)
{
    EXPECT_DOUBLE_EQ(H::DeltaFromLine(FOPPoint(1, 1), FOPPoint(0, 0), FOPPoint(10, 5)), 0.5);
    EXPECT_DOUBLE_EQ(H::DeltaFromLine(FOPPoint(3, 50), FOPPoint(0, 0), FOPPoint(0, 10)), 3.0);
    EXPECT_DOUBLE_EQ(H::PointPosOnLine(FOPPoint(4, 0), FOPPoint(0, 1), FOPPoint(10, 6)), -3.0);

    struct Case
    {
        FOPPoint p, a, b;
        int want;
    } cases[] = {
        {{0, 20}, {0, 0}, {0, 10}, 0},  // beyond a vertical segment
        {{0, 5}, {0, 0}, {0, 10}, 1},
        {{1, 1}, {0, 0}, {10, 5}, 0},   // 0.5 off the line
        {{10, 5}, {0, 0}, {10, 5}, 1},  // an end
        {{20, 10}, {0, 0}, {10, 5}, 0}, // on the line, beyond the end
        {{3, 3}, {3, 3}, {3, 3}, 1},    // a segment without length
        {{3, 4}, {3, 3}, {3, 3}, 0},
        // Exactly on the line, although 0.1 * 70 is not 7 in doubles.
        {{70, 7}, {0, 0}, {100, 10}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x << "," << c.p.y);
        EXPECT_EQ(H::IsPointOnSegment(c.p, c.a, c.b), c.want);
    }
}

TEST(SegmentCrossing, DoSegmentsIntersect)
{
    struct Case
    {
        FOPPoint a1, a2, b1, b2;
        int want;
    } cases[] = {
        {{0, 0}, {10, 0}, {20, 0}, {30, 0}, 0},  // collinear, apart
        {{0, 0}, {10, 0}, {5, 0}, {30, 0}, 1},   // collinear, overlapping
        {{0, 10}, {0, 0}, {0, 5}, {0, 30}, 1},   // vertical collinear
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, 1},
        {{0, 0}, {10, 0}, {5, 0}, {5, 10}, 1},
        {{0, 0}, {10, 0}, {0, 5}, {10, 5}, 0},
        {{0, 0}, {4, 4}, {0, 10}, {10, 0}, 0},
        // b1 lies exactly on a1a2; a slope-form offset puts it just off.
        {{0, 0}, {100, 10}, {70, 7}, {70, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "with " << c.b1.x << "," << c.b1.y << " " << c.b2.x << "," << c.b2.y);
        EXPECT_EQ(H::DoSegmentsIntersect(c.a1, c.a2, c.b1, c.b2), c.want);
    }
}

TEST(PointOnLine, TolerantTests)
{
    struct Case
    {
        FOPPoint p, a, b;
        double tolerance;
        bool onSegment;
    } segment[] = {
        {{5, 5}, {0, 0}, {10, 10}, 0.5, true},
        {{5, 6}, {0, 0}, {10, 10}, 0.5, false},
        {{5, 6}, {0, 0}, {10, 10}, 1.0, true},
        {{11, 11}, {0, 0}, {10, 10}, 0.5, false},  // outside the box
        {{0, 5}, {0, 0}, {0, 10}, 0.5, true},      // vertical: the box decides
        {{0, 0}, {0, 0}, {10, 10}, 0.5, true},     // the first end itself
        {{10, 10}, {0, 0}, {10, 10}, 0.5, true},
        {{3, 7}, {10, 10}, {0, 0}, 0.5, false},
        {{3, 3}, {10, 10}, {0, 0}, 0.5, true},
    };
    for (const Case& c : segment) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x << "," << c.p.y << " tolerance " << c.tolerance);
        EXPECT_EQ(H::checkPointLiesOnLine(c.p, c.a, c.b, c.tolerance), c.onSegment);
    }
    struct LineCase
    {
        FOPPoint p, a, b;
        double tolerance;
        bool onLine;
    } line[] = {
        {{20, 10}, {0, 0}, {10, 5}, 0.5, true},   // beyond the points
        {{20, 11}, {0, 0}, {10, 5}, 1.0, false},  // the bound is strict
        {{50, 3}, {0, 3}, {10, 3}, 0.5, true},
        {{4, 100}, {4, 0}, {4, 10}, 0.5, true},   // vertical line
        {{5, 3}, {4, 0}, {4, 10}, 0.5, false},
    };
    for (const LineCase& c : line) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x << "," << c.p.y);
        EXPECT_EQ(H::checkPointLiesOnInfiniteLine(c.p, c.a, c.b, c.tolerance), c.onLine);
    }
}

TEST(SegmentInRect, PartInsideTheRectangle)
{
    const CRect rect(0, 0, 10, 10);
    struct Case
    {
        CPoint a, b;
        int want;
        CPoint outA, outB;
    } cases[] = {
        {{2, 2}, {5, 5}, 1, {2, 2}, {5, 5}},          // wholly inside
        {{5, 5}, {15, 5}, 1, {10, 5}, {5, 5}},        // crossing and inside end
        {{15, 5}, {5, 5}, 1, {10, 5}, {5, 5}},
        {{-5, 5}, {15, 5}, 1, {10, 5}, {0, 5}},       // right edge tried before left
        {{5, -5}, {5, 15}, 1, {5, 0}, {5, 10}},
        {{20, 20}, {30, 30}, 0, {-7, -7}, {-7, -7}},  // outputs untouched
        // Through a corner into the rectangle: the corner found on two edges
        // is one crossing, and the inside end completes the part.
        {{-5, -5}, {5, 5}, 1, {0, 0}, {5, 5}},
        {{-5, 5}, {5, -5}, 1, {0, 0}, {0, 0}},        // only touches a corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "segment " << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y);
        CPoint outA(-7, -7), outB(-7, -7);
        EXPECT_EQ(H::IntersectionRect(rect, c.a, c.b, outA, outB), c.want);
        ExpectPoint(outA, c.outA.x, c.outA.y);
        ExpectPoint(outB, c.outB.x, c.outB.y);
    }
}

TEST(PointInPolygon, EdgesInsideAndRaysThroughVertices)
{
    FOPPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    FOPPoint diamond[] = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    // A notch from below whose tip (7, 5) lies on the ray from (2, 5).
    FOPPoint notched[] = {{0, 10}, {0, 0}, {10, 0}, {10, 10}, {7, 5}};
    struct Case
    {
        FOPPoint* pts;
        int n;
        FOPPoint p;
        int want;
    } cases[] = {
        {square, 4, {5, 5}, 1},
        {square, 4, {10, 5}, 1},  // on an edge
        {square, 4, {0, 10}, 1},  // a vertex
        {square, 4, {5, 10}, 1},  // on the closing edge's neighbour
        {square, 4, {0, 5}, 1},   // on the closing edge
        {square, 4, {15, 5}, 0},
        {square, 4, {-1, 5}, 0},
        {diamond, 4, {2, 5}, 1},  // the ray passes through the vertex (10, 5)
        {diamond, 4, {5, 5}, 1},
        {diamond, 4, {1, 1}, 0},
        {notched, 5, {2, 5}, 1},  // the ray only touches the notch tip
        {notched, 5, {7, 8}, 0},  // inside the notch
        {square, 1, {0, 0}, 1},   // one point: on it or not
        {square, 1, {0, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.p.x << "," << c.p.y << " of " << c.n);
        EXPECT_EQ(H::IsPointInPolygon(c.p, c.pts, c.n), c.want);
    }
}
