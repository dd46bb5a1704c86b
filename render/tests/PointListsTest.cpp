// Orthogonal polyline clean-up, segment crossings and small measures on
// point lists.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "framework/CArray.h"
#include "framework/CRect.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSize.h"
#include "geometry/FOPointsArray.h"
#include "render/CFODrawHelper.h"

namespace {

typedef CFODrawHelper H;
const double kPi = 3.141592653589793;

FOPointsArray List(std::initializer_list<POINT> pts)
{
    FOPointsArray a;
    for (const POINT& p : pts)
        a.Add(CPoint(p.x, p.y));
    return a;
}

std::vector<POINT> Points(const FOPointsArray& a)
{
    std::vector<POINT> v;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        v.push_back(POINT{a[i].x, a[i].y});
    return v;
}

void ExpectList(const FOPointsArray& got, std::initializer_list<POINT> want)
{
    const std::vector<POINT> g = Points(got);
    ASSERT_EQ(g.size(), want.size());
    size_t i = 0;
    for (const POINT& w : want) {
        EXPECT_EQ(g[i].x, w.x) << "point " << i;
        EXPECT_EQ(g[i].y, w.y) << "point " << i;
        ++i;
    }
}

} // namespace

TEST(PointLists, OrthogonalityOfPolylines)
{
    POINT ell[3] = {{0, 0}, {0, 5}, {3, 5}};
    POINT slant[2] = {{0, 0}, {2, 5}};
    EXPECT_EQ(H::IsOrthogonalLine(ell, 3), 1);
    EXPECT_EQ(H::IsOrthogonalLine(slant, 2), 0);
    EXPECT_EQ(H::IsOrthogonalLine(slant, 0), 1);
    EXPECT_EQ(H::IsOrthogonalPoints(nullptr, 4), 1);
    EXPECT_EQ(H::IsOrthogonalPoints(slant, 1), 1);
    CArray<CPoint, CPoint> arr;
    EXPECT_EQ(H::IsOrthogonalPoints2(nullptr), 1);
    EXPECT_EQ(H::IsOrthogonalPoints2(&arr), 1);
    H::ConvertToArray(slant, 2, &arr);
    EXPECT_EQ(H::IsOrthogonalPoints2(&arr), 0);

    EXPECT_EQ(H::CheckOrthogonalLine(FOPPoint(1, 0), FOPPoint(1, 9), FOPPoint(1, 4)), 1);
    EXPECT_EQ(H::CheckOrthogonalLine(FOPPoint(0, 2), FOPPoint(9, 2), FOPPoint(4, 2)), 1);
    EXPECT_EQ(H::CheckOrthogonalLine(FOPPoint(0, 2), FOPPoint(9, 2), FOPPoint(4, 3)), 0);
}

TEST(PointLists, CleanUpOfOrthogonalPolylines)
{
    FOPointsArray dups = List({{1, 1}, {1, 1}, {1, 1}, {4, 1}, {4, 1}});
    H::RemoveDupPoints(dups);
    ExpectList(dups, {{1, 1}, {4, 1}});

    FOPointsArray run = List({{0, 0}, {0, 5}, {0, 9}, {4, 9}});
    H::MergeSameLinePoints(run);
    ExpectList(run, {{0, 0}, {0, 9}, {4, 9}});
    FOPointsArray spike = List({{0, 0}, {0, 5}, {0, 2}});
    H::MergeSameLinePoints(spike);
    ExpectList(spike, {{0, 0}, {0, 2}});
    // A removal can make the triple before it collapse too.
    FOPointsArray chain = List({{0, 0}, {0, 3}, {2, 3}, {0, 3}, {0, 8}});
    H::MergeSameLinePoints(chain);
    ExpectList(chain, {{0, 0}, {0, 8}});

    // A run from index 0 takes the first point's x.
    FOPointsArray nearly = List({{0, 0}, {1, 5}, {0, 9}, {8, 9}});
    H::MergeDuplicateLineSegmentsF(nearly, 2.0f);
    ExpectList(nearly, {{0, 0}, {0, 9}, {8, 9}});
    // A later run takes its last point's coordinate, and a run after a
    // merged one is merged as well.
    FOPointsArray two = List({{0, 0}, {1, 10}, {0, 20}, {30, 20}, {31, 30}, {30, 40}});
    H::MergeDuplicateLineSegmentsF(two, 2.0f);
    ExpectList(two, {{0, 0}, {0, 20}, {30, 20}, {30, 40}});
    FOPointsArray wavy = List({{0, 0}, {0, 10}, {20, 11}, {40, 10}, {60, 12}, {60, 30}});
    H::MergeDuplicateLineSegmentsF(wavy, 2.0f);
    ExpectList(wavy, {{0, 0}, {0, 12}, {60, 12}, {60, 30}});
    FOPointsArray shortList = List({{0, 0}, {1, 9}});
    H::MergeDuplicateLineSegmentsF(shortList, 5.0f);
    ExpectList(shortList, {{0, 0}, {1, 9}});
}

TEST(PointLists, SegmentCrossings)
{
    struct Case {
        FOPPoint a1, a2, b1, b2;
        float tolerance;
        int result;
        FOPPoint out;
    };
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, 0.0f, 1, {5, 5}},
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, 20.0f, 0, {5, 5}},      // within 10 of every end
        {{0, 0}, {100, 100}, {0, 100}, {100, 0}, 20.0f, 1, {50, 50}},
        {{0, 0}, {10, 0}, {0, 5}, {10, 5}, 0.0f, 0, {0, 0}},          // parallel
        {{0, 0}, {10, 0}, {5, 0}, {20, 0}, 0.0f, 0, {0, 0}},          // collinear
        {{0, 0}, {10, 0}, {5, 2}, {5, 8}, 0.0f, 0, {5, 0}},           // b does not reach a
        {{0, 0}, {0, 10}, {0, 0}, {10, 0}, 0.0f, 0, {0, 0}},          // meeting at exactly (0, 0)
        {{200000, 0}, {200000, 200000}, {0, 100000}, {300000, 100000}, 0.0f, 1, {200000, 100000}},
    };
    for (const Case& c : cases) {
        FOPPoint out(-7, -7);
        EXPECT_EQ(H::CheckLineSegmentIntersect(c.a1, c.a2, c.b1, c.b2, c.tolerance, out), c.result)
            << c.a1.x << "," << c.a1.y << " tol " << c.tolerance;
        EXPECT_EQ(out, c.out);
    }

    // Strict against inclusive orthogonal crossings, at an end point.
    CPoint o(9, 9);
    EXPECT_EQ(H::GetOrthoSegmentIntersection(CPoint(5, 0), CPoint(5, 10), CPoint(0, 4), CPoint(9, 4), o), 1);
    EXPECT_EQ(o, CPoint(5, 4));
    EXPECT_EQ(H::GetOrthoSegmentIntersection(CPoint(0, 4), CPoint(9, 4), CPoint(5, 10), CPoint(5, 0), o), 1);
    EXPECT_EQ(o, CPoint(5, 4));
    EXPECT_EQ(H::GetOrthoSegmentIntersection(CPoint(5, 0), CPoint(5, 10), CPoint(5, 4), CPoint(9, 4), o), 0);
    EXPECT_EQ(o, CPoint(0, 0));
    FOPPoint f(9, 9);
    EXPECT_EQ(H::GetOrthogonalIntersect(FOPPoint(5, 0), FOPPoint(5, 10), FOPPoint(5, 4), FOPPoint(9, 4), f), 1);
    EXPECT_EQ(f, FOPPoint(5, 4));
    EXPECT_EQ(H::GetOrthogonalIntersect(FOPPoint(0, 4), FOPPoint(9, 4), FOPPoint(5, 10), FOPPoint(5, 4), f), 1);
    EXPECT_EQ(f, FOPPoint(5, 4));
    EXPECT_EQ(H::GetOrthogonalIntersect(FOPPoint(5, 0), FOPPoint(5, 3), FOPPoint(0, 4), FOPPoint(9, 4), f), 0);
    EXPECT_EQ(f, FOPPoint(0, 0));
    EXPECT_EQ(H::GetOrthogonalIntersect(FOPPoint(0, 0), FOPPoint(5, 5), FOPPoint(0, 4), FOPPoint(9, 4), f), 0);
}

TEST(PointLists, SegmentsAgainstRectangles)
{
    const FOPRect r(0, 0, 100, 100);
    struct Case {
        FOPPoint a, b;
        int result;
    };
    const Case cases[] = {
        {{50, 50}, {500, 500}, 1},   // one end inside
        {{1, 1}, {-50, -50}, 1},     // inside the shrunk rectangle's top-left corner
        {{99, 50}, {200, 50}, 0},    // right edge of the shrunk rectangle is excluded
        {{-50, 120}, {120, -50}, 0}, // diagonal through, both ends outside
        {{50, -20}, {50, 200}, 1},   // vertical crossing
        {{-20, 50}, {200, 50}, 1},   // horizontal crossing
        {{0, -20}, {0, 200}, 0},     // along the border, outside the shrunk rectangle
        {{-20, 120}, {200, 120}, 0}, // below
    };
    for (const Case& c : cases)
        EXPECT_EQ(H::RectIntersectsWithLineSegment(r, c.a, c.b), c.result) << c.a.x << "," << c.a.y;
}

TEST(PointLists, DirectionsAndPointsOnLines)
{
    struct Angle {
        FOPPoint to;
        double expected;
    };
    const Angle angles[] = {{{10, 0}, 0.0}, {{0, 10}, kPi / 2}, {{-10, 0}, kPi},
                            {{0, -10}, 3 * kPi / 2}, {{0, 0}, 3 * kPi / 2}, {{10, -10}, 7 * kPi / 4},
                            {{-10, 10}, 3 * kPi / 4}};
    for (const Angle& a : angles)
        EXPECT_NEAR(H::FOPLineAngle(FOPPoint(0, 0), a.to), a.expected, 1e-12) << a.to.x << "," << a.to.y;

    EXPECT_EQ(H::GetPointByOffset(FOPPoint(0, 0), FOPPoint(10, 0), 3.0f), FOPPoint(7, 0));
    EXPECT_EQ(H::GetPointByOffset(FOPPoint(0, 0), FOPPoint(30, 40), 5.0f), FOPPoint(27, 36));
    EXPECT_EQ(H::GetPointByOffset(FOPPoint(4, 4), FOPPoint(4, 4), 5.0f), FOPPoint(4, 4));
    const FOPFloat x = H::XGetPointByOffset(FOPFloat(0, 0), FOPFloat(0, 10), 2.5f);
    EXPECT_NEAR(x.x, 0.0, 1e-12);
    EXPECT_NEAR(x.y, 7.5, 1e-12);
    const FOPFloat same = H::XGetPointByOffset(FOPFloat(1.5, 2), FOPFloat(1.5, 2), 2.5f);
    EXPECT_EQ(same.x, 1.5);

    EXPECT_EQ(H::GetPointOnSegment(FOPPoint(0, 0), FOPPoint(10, -5), 0.0), FOPPoint(0, 0));
    EXPECT_EQ(H::GetPointOnSegment(FOPPoint(0, 0), FOPPoint(10, -5), 1.0), FOPPoint(10, -5));
    EXPECT_EQ(H::GetPointOnSegment(FOPPoint(0, 0), FOPPoint(5, -5), 0.5), FOPPoint(3, -3)); // halves away
    EXPECT_EQ(H::GetPointOnSegment(FOPPoint(0, 0), FOPPoint(10, 0), 2.0), FOPPoint(20, 0));

    EXPECT_NEAR(H::GetLineAngle(FOPPoint(10, 0), FOPPoint(0, 0), FOPPoint(0, 10)), kPi / 2, 1e-6);
    EXPECT_NEAR(H::GetLineAngle(FOPPoint(0, 10), FOPPoint(0, 0), FOPPoint(10, 0)), -kPi / 2, 1e-6);
    EXPECT_NEAR(H::GetLineAngle(FOPPoint(0, 0), FOPPoint(0, 0), FOPPoint(10, 0)), kPi, 1e-6); // zero length
    EXPECT_EQ(H::GetLineProjectionPoint(FOPPoint(5, 7), FOPPoint(0, 0), FOPPoint(10, 0)), FOPPoint(5, 0));
    EXPECT_EQ(H::GetLineProjectionPoint(FOPPoint(0, 10), FOPPoint(0, 0), FOPPoint(10, 10)), FOPPoint(5, 5));

    EXPECT_FLOAT_EQ(H::ShortestDistance(FOPPoint(3, 3), FOPPoint(3, 3), FOPPoint(90, 0)), 10.0f);
    EXPECT_FLOAT_EQ(H::ShortestDistance(FOPPoint(0, 0), FOPPoint(10, 0), FOPPoint(50, -4)), 4.0f); // the whole line
    EXPECT_DOUBLE_EQ(H::GetDistanceBetweenPointAndRect(FOPPoint(5, 5), FOPRect(0, 0, 10, 10)), 0.0);
    EXPECT_DOUBLE_EQ(H::GetDistanceBetweenPointAndRect(FOPPoint(5, 13), FOPRect(0, 0, 10, 10)), 3.0);

    CArray<CPoint, CPoint> arr;
    arr.Add(CPoint(0, 0));
    EXPECT_DOUBLE_EQ(H::CalcLineLength2(&arr), 0.0);
    EXPECT_DOUBLE_EQ(H::CalcLineLength2(nullptr), 0.0);
    POINT pts[3] = {{0, 0}, {3, 4}, {3, 10}};
    H::ConvertToArray(pts, 3, &arr);
    ASSERT_EQ(arr.GetSize(), 3);
    EXPECT_DOUBLE_EQ(H::CalcLineLength2(&arr), 11.0);

    H::OffsetAllPoints(pts, 3, FOPPoint(1, -2));
    EXPECT_EQ(pts[1].x, 2);
    EXPECT_EQ(pts[1].y, 6);
    FOPFloat fl[1] = {FOPFloat(1.5, 1.5)};
    H::XOffsetAllPoints(fl, 1, FOPFloat(0.5, -1));
    EXPECT_EQ(fl[0].x, 1.0);
    EXPECT_EQ(fl[0].y, 2.5);

    POINT rhomb[4];
    H::GenRhomb(rhomb, FOPPoint(10, 10), FOPSize(7, -5));
    const POINT want[4] = {{10, 12}, {13, 10}, {10, 8}, {7, 10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rhomb[i].x, want[i].x);
        EXPECT_EQ(rhomb[i].y, want[i].y);
    }
}

TEST(PointLists, TestsOnPoints)
{
    EXPECT_EQ(H::IsTwoPointsNear(FOPPoint(0, 0), FOPPoint(3, -3), 3.0), 1);
    EXPECT_EQ(H::IsTwoPointsNear(FOPPoint(0, 0), FOPPoint(3, 4), 3.0), 0);
    EXPECT_EQ(H::CheckMinMoved(FOPPoint(0, 0), FOPPoint(1, -3), 3), 1);
    EXPECT_EQ(H::CheckMinMoved(FOPPoint(0, 0), FOPPoint(2, 2), 3), 0);

    EXPECT_EQ(H::IsPointOnLine(FOPPoint(5, 2), FOPPoint(0, 0), FOPPoint(10, 0)), 1);
    EXPECT_EQ(H::IsPointOnLine(FOPPoint(5, 3), FOPPoint(0, 0), FOPPoint(10, 0)), 0);
    EXPECT_EQ(H::IsPointOnLine(FOPPoint(20, 0), FOPPoint(0, 0), FOPPoint(10, 0)), 0); // beyond the end
    EXPECT_EQ(H::IsPointOnLine(FOPPoint(0, 0), FOPPoint(0, 0), FOPPoint(0, 0)), 0);

    // Directions seen from b in whole degrees, y down.
    EXPECT_EQ(H::IsThreePointsClockwise(FOPPoint(10, 0), FOPPoint(0, 0), FOPPoint(0, 10)), 1);
    EXPECT_EQ(H::IsThreePointsClockwise(FOPPoint(0, 10), FOPPoint(0, 0), FOPPoint(10, 0)), 0);

    FOPPoint square[4] = {FOPPoint(0, 0), FOPPoint(10, 0), FOPPoint(10, 10), FOPPoint(0, 10)};
    FOPPoint diamond[4] = {FOPPoint(5, 0), FOPPoint(10, 5), FOPPoint(5, 10), FOPPoint(0, 5)};
    struct Case {
        FOPPoint* poly;
        FOPPoint p;
        int inside;
    };
    const Case cases[] = {
        {square, {0, 5}, 1},   {square, {0, 50}, 0}, {square, {10, 10}, 1}, {square, {5, 5}, 1},
        {square, {11, 5}, 0},  {diamond, {2, 5}, 1}, {diamond, {-3, 5}, 0}, // rays through a vertex
        {diamond, {5, -1}, 0}, {diamond, {5, 5}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(H::IsPointInPolygon(c.p, c.poly, 4), c.inside) << c.p.x << "," << c.p.y;
}

TEST(PointLists, NumbersAndRanges)
{
    EXPECT_EQ(H::IsApprox(1.0f, 1.49f), 1);
    EXPECT_EQ(H::IsApprox(1.0f, 1.5f), 0);

    struct Cmp {
        double a, b;
        int equal;
    };
    const Cmp cmps[] = {{1.00001, 1.00002, 1}, {1.0, 1.001, 0}, {30000.5, 30000.50001, 0},
                        {30000.5, 30000.5, 1}, {-21472.5, -21472.50001, 1}};
    for (const Cmp& c : cmps)
        EXPECT_EQ(H::CompareDouble(c.a, c.b), c.equal) << c.a << " " << c.b;

    struct Gcd {
        int a, b, gcd;
    };
    const Gcd gcds[] = {{12, 18, 6}, {18, 12, 6}, {7, 0, 7}, {0, 5, 5}, {17, 5, 1}, {INT_MIN, -1, -1}};
    for (const Gcd& g : gcds)
        EXPECT_EQ(H::FindGCD(g.a, g.b), g.gcd) << g.a << " " << g.b;

    const CRect rect(10, 20, 110, 220);
    EXPECT_FLOAT_EQ(H::ConvertHorzValueToPosition(25.0f, 0.0f, 50.0f, rect), 60.0f);
    EXPECT_FLOAT_EQ(H::ConvertVertValueToPosition(25.0f, 0.0f, 50.0f, rect), 120.0f);

    CPoint p(60, 120);
    H::RepositionPoint(p, rect, CRect(0, 0, 10, 10));
    EXPECT_EQ(p, CPoint(5, 5));
    CPoint q(60, 120);
    H::RepositionPoint(q, rect, rect);
    EXPECT_EQ(q, CPoint(60, 120));
    H::RepositionPoint(q, rect, CRect(0, 0, 0, 10));
    EXPECT_EQ(q, CPoint(60, 120));
}
