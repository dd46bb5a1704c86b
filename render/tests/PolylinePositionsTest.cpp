// Positions along polylines by percentage, the segment of a point and
// points at a fraction of a segment.
#include <gtest/gtest.h>

#include <vector>

#include "framework/CArray.h"
#include "framework/CRect.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPPolygon.h"
#include "render/CFODrawHelper.h"

namespace {

typedef CFODrawHelper H;

struct Pt
{
    long x, y;
};

std::vector<POINT> Points(std::initializer_list<Pt> pts)
{
    std::vector<POINT> v;
    for (const Pt& p : pts)
        v.push_back(POINT{p.x, p.y});
    return v;
}

} // namespace

TEST(PolylinePercent, PointAndSegmentAtAPercentage)
{
    const std::vector<POINT> ell = Points({{0, 0}, {30, 0}, {30, 40}});       // length 70
    const std::vector<POINT> corner = Points({{0, 0}, {10, 0}, {10, 10}});
    const std::vector<POINT> up = Points({{0, 50}, {0, 0}});
    const std::vector<POINT> slope = Points({{0, 0}, {30, 40}});              // length 50
    const std::vector<POINT> stairs = Points({{0, 0}, {1, 1}, {2, 2}, {3, 3}});  // 3 x 1.41
    struct Case
    {
        const std::vector<POINT>* line;
        double percent;
        long x, y;
        int segment;
    };
    const Case cases[] = {
        {&ell, 0, 0, 0, 0},
        {&ell, 20, 14, 0, 0},
        {&corner, 50, 10, 0, 0},       // exactly at the corner: the first segment holds it
        {&ell, 50, 30, 5, 1},
        {&ell, 100, 30, 40, 1},
        {&up, 30, 0, 35, 0},           // going up, y decreases by the remainder
        {&slope, 50, 15, 20, 0},
        {&slope, 33, 9, 12, 0},        // target 16: x = trunc(16 * 30 / 50), y by integer division
        // Truncated lengths add up to 3 while the target is 4: the walk ends
        // short and the end point is taken.
        {&stairs, 100, 3, 3, 2},
    };
    for (const Case& c : cases) {
        std::vector<POINT> pts = *c.line;
        int seg = -9;
        CPoint p = H::GetPolyPointByPercent(pts.data(), int(pts.size()), seg, c.percent);
        EXPECT_EQ(p.x, c.x) << c.percent;
        EXPECT_EQ(p.y, c.y) << c.percent;
        EXPECT_EQ(seg, c.segment) << c.percent;
    }

    int seg = 5;
    CPoint none = H::GetPolyPointByPercent(nullptr, 0, seg, 50);
    EXPECT_EQ(seg, -1);
    EXPECT_EQ(none, CPoint(0, 0));

    // The integer polygon forwards its own points.
    std::vector<FOPPoint> fp = {FOPPoint(0, 0), FOPPoint(30, 0), FOPPoint(30, 40)};
    FOPPolygon poly(3, fp.data(), nullptr);
    FOPPolygon shared(poly);
    int index = -1;
    CPoint q = poly.GetPolyPointByPercent(index, 50);
    EXPECT_EQ(q, CPoint(30, 5));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(shared.GetPoint(2), FOPPoint(30, 40));
}

TEST(PolylinePercent, PercentageOfAPointOnASegment)
{
    std::vector<POINT> ell = Points({{0, 0}, {30, 0}, {30, 40}});
    EXPECT_DOUBLE_EQ(H::GetPolyPointPercent(ell.data(), 3, 1, CPoint(30, 40)), 100.0);
    EXPECT_DOUBLE_EQ(H::GetPolyPointPercent(ell.data(), 3, 1, CPoint(30, 5)), 50.0);
    EXPECT_DOUBLE_EQ(H::GetPolyPointPercent(ell.data(), 3, 0, CPoint(14, 0)), 20.0);
    // Zero length counts as 1.
    std::vector<POINT> dot = Points({{4, 4}, {4, 4}});
    EXPECT_DOUBLE_EQ(H::GetPolyPointPercent(dot.data(), 2, 0, CPoint(7, 8)), 500.0);
}

TEST(PolylineSegment, SegmentHoldingOrNearestToAPoint)
{
    // Three sides of a square, open at the left.
    std::vector<POINT> u = Points({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    struct Case
    {
        long x, y;
        int nearest;
        int want;
    };
    const Case cases[] = {
        {50, 0, 0, 0},
        {100, 60, 0, 1},
        {100, 100, 0, 1},  // a corner shared by two segments: the first
        {100, 101, 0, 1},  // within one unit
        {50, 2, 0, -1},    // two units from every segment
        {98, 60, 0, -1},
        {100, 0, 0, 0},
        {50, 90, 1, 2},    // the third is nearest, the second nearer than the first
        {50, 10, 1, 0},
        {-50, 40, 1, 0},   // lines, not segments: the base line is 40 away
    };
    CArray<CPoint, CPoint> arr;
    for (const POINT& p : u)
        arr.Add(CPoint(p.x, p.y));
    for (const Case& c : cases) {
        EXPECT_EQ(H::GetPointOnPoly2(u.data(), 4, CPoint(c.x, c.y), c.nearest), c.want) << c.x << "," << c.y;
        EXPECT_EQ(H::GetPointOnPoly(&arr, CPoint(c.x, c.y), c.nearest), c.want) << c.x << "," << c.y;
    }
    EXPECT_EQ(H::GetPointOnPoly2(u.data(), 1, CPoint(0, 0), 1), -1);
    CArray<CPoint, CPoint> empty;
    EXPECT_EQ(H::GetPointOnPoly(&empty, CPoint(0, 0), 0), -1);
}

TEST(PolylineSegment, PointAtAFractionOfASegment)
{
    const struct
    {
        FOPPoint a, b;
        double f;
        long x, y;
    } cases[] = {
        {FOPPoint(0, 0), FOPPoint(10, 0), 0.3, 3, 0},
        {FOPPoint(0, 0), FOPPoint(30, 40), 0.5, 15, 20},
        {FOPPoint(10, 10), FOPPoint(10, -30), 0.25, 10, 0},
        {FOPPoint(0, 0), FOPPoint(30, 40), 0.2, 6, 8},
    };
    for (const auto& c : cases) {
        FOPPoint p = H::GetPercentPoint(c.a, c.b, c.f);
        EXPECT_EQ(p.x, c.x) << c.f;
        EXPECT_EQ(p.y, c.y) << c.f;
    }
}

TEST(PolylineLength, ExactSumOfSegments)
{
    std::vector<POINT> p = Points({{0, 0}, {3, 4}, {3, 4}, {0, 0}});
    EXPECT_DOUBLE_EQ(H::CalcLineLength(p.data(), 4), 10.0);
    EXPECT_DOUBLE_EQ(H::CalcLineLength(p.data(), 1), 0.0);
    EXPECT_DOUBLE_EQ(H::CalcLineLength(nullptr, 4), 0.0);
}
