// Smooth curves through placed points: Hermite curve, B-spline samples and
// the natural cubic spline.
#include <gtest/gtest.h>

#include <vector>

#include "framework/CArray.h"
#include "framework/CRect.h"
#include "geometry/FOPSimplePolygon.h"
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

void ExpectPoint(const POINT& got, long x, long y, int index)
{
    EXPECT_EQ(got.x, x) << "point " << index;
    EXPECT_EQ(got.y, y) << "point " << index;
}

} // namespace

TEST(HermiteSpline, ElevenStepsPerSegmentThroughEveryPoint)
{
    std::vector<POINT> in = Points({{0, 0}, {11, 22}, {33, 0}});
    POINT* out = nullptr;
    int n = 0;
    H::GenSplinePoints(in.data(), 3, out, n);
    ASSERT_EQ(n, 23);
    ASSERT_NE(out, nullptr);
    // Samples of the curve with tangents P1 - P0, (P2 - P0) / 2, P2 - P1,
    // each coordinate truncated.
    const struct { int i; long x, y; } cases[] = {
        {0, 0, 0}, {1, 0, 2}, {5, 4, 12}, {9, 8, 20}, {10, 9, 21}, {11, 11, 22},
        {12, 12, 21}, {16, 20, 14}, {21, 30, 2}, {22, 33, 0},
    };
    for (const auto& c : cases)
        ExpectPoint(out[c.i], c.x, c.y, c.i);
    delete[] out;
}

TEST(HermiteSpline, FlatBoundsAndTwoPoints)
{
    POINT* out = nullptr;
    int n = -1;
    std::vector<POINT> flat = Points({{5, 3}, {0, 3}, {9, 3}});
    H::GenSplinePoints(flat.data(), 3, out, n);
    ASSERT_EQ(n, 2);
    ExpectPoint(out[0], 0, 3, 0);
    ExpectPoint(out[1], 9, 3, 1);
    delete[] out;

    std::vector<POINT> vertical = Points({{4, 8}, {4, -2}});
    H::GenSplinePoints(vertical.data(), 2, out, n);
    ASSERT_EQ(n, 2);
    ExpectPoint(out[0], 4, -2, 0);
    ExpectPoint(out[1], 4, 8, 1);
    delete[] out;

    std::vector<POINT> two = Points({{7, 1}, {2, 9}});
    H::GenSplinePoints(two.data(), 2, out, n);
    ASSERT_EQ(n, 2);
    ExpectPoint(out[0], 7, 1, 0);
    ExpectPoint(out[1], 2, 9, 1);
    delete[] out;

    out = nullptr;
    H::GenSplinePoints(nullptr, 0, out, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(out, nullptr);
}

TEST(BSpline, OpenKnotsOfFourPointsFollowTheCubicBezier)
{
    // With four points and open knots the B-spline is the Bezier of its
    // control polygon, sampled at t = k / 99.
    std::vector<POINT> in = Points({{0, 0}, {0, 99}, {99, 99}, {99, 0}});
    POINT* out = nullptr;
    int n = 0;
    H::GenSplinePointsCAD(in.data(), 4, out, n);
    ASSERT_EQ(n, 100);
    const struct { int i; long x, y; } cases[] = {
        {0, 0, 0}, {1, 0, 3}, {33, 26, 66}, {50, 50, 74}, {66, 73, 66}, {98, 99, 3}, {99, 99, 0},
    };
    for (const auto& c : cases)
        ExpectPoint(out[c.i], c.x, c.y, c.i);
    delete[] out;
}

TEST(BSpline, AppendsAndHandlesShortAndPeriodicInput)
{
    CArray<CPoint, CPoint> samples;
    samples.Add(CPoint(-1, -1));
    std::vector<POINT> two = Points({{3, 4}, {20, 30}});
    H::DoGenSpline(two.data(), 2, samples, 0);
    ASSERT_EQ(samples.GetSize(), 101);
    ExpectPoint(samples[0], -1, -1, 0);  // kept
    for (int i = 1; i < 101; ++i)
        ExpectPoint(samples[i], 20, 30, i);  // too few points: the last one

    // The periodic form's first sample has no support; it must not be the
    // origin but the curve's own start.
    CArray<CPoint, CPoint> periodic;
    std::vector<POINT> sq = Points({{60, 60}, {120, 60}, {120, 120}, {60, 120}, {60, 60}});
    H::DoGenSpline(sq.data(), 5, periodic, 1);
    ASSERT_EQ(periodic.GetSize(), 100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_GE(periodic[i].x, 60) << i;
        EXPECT_LE(periodic[i].x, 120) << i;
        EXPECT_GE(periodic[i].y, 60) << i;
        EXPECT_LE(periodic[i].y, 120) << i;
    }
    ExpectPoint(periodic[0], 60, 60, 0);
    ExpectPoint(periodic[99], 60, 60, 99);

    CArray<CPoint, CPoint> none;
    H::DoGenSpline(nullptr, 0, none, 0);
    EXPECT_EQ(none.GetSize(), 0);
}

TEST(BSpline, FewPointsUseTheInterpolatingSpline)
{
    POINT* out = nullptr;
    int n = 0;
    std::vector<POINT> three = Points({{0, 0}, {40, 40}, {80, 0}});
    H::GenSplinePointsCAD(three.data(), 3, out, n);
    ASSERT_EQ(n, 22);  // two segments of 10 divisions, each with its start
    ExpectPoint(out[0], 0, 0, 0);
    ExpectPoint(out[11], 40, 40, 11);
    EXPECT_NEAR(out[21].x, 80, 1);
    EXPECT_NEAR(out[21].y, 0, 1);
    delete[] out;

    out = nullptr;
    n = -1;
    std::vector<POINT> one = Points({{5, 5}});
    H::GenSplinePointsCAD(one.data(), 1, out, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(out, nullptr);
}

TEST(NaturalCubicSpline, LinesStayLinesAndEndsAreExact)
{
    struct Case
    {
        std::vector<POINT> in;
        int steps;
        std::vector<POINT> want;
    };
    const Case cases[] = {
        // Collinear: every second derivative is 0.
        {Points({{0, 0}, {10, 20}, {30, 60}}), 5,
         Points({{0, 0}, {2, 4}, {4, 8}, {6, 12}, {8, 16}, {10, 20}, {14, 28}, {18, 36}, {22, 44}, {26, 52}, {30, 60}})},
        // A hump: y(5) = 6.875 on both sides, truncated.
        {Points({{0, 0}, {10, 10}, {20, 0}}), 2, Points({{0, 0}, {5, 6}, {10, 10}, {15, 6}, {20, 0}})},
    };
    for (const Case& c : cases) {
        const int intervals = int(c.in.size()) - 1;
        std::vector<POINT> in = c.in;
        FOPSimplePolygon src(in.data(), nullptr, int(in.size()), 0);
        std::vector<POINT> blank(c.want.size(), POINT{-7, -7});
        FOPSimplePolygon out(blank.data(), nullptr, int(blank.size()), 0);
        ASSERT_EQ(out.GetPointCount(), int(c.want.size()));
        H::FOPCubicSpline(src, intervals, c.steps, out);
        for (size_t i = 0; i < c.want.size(); ++i)
            ExpectPoint(out[int(i)], c.want[i].x, c.want[i].y, int(i));
    }
}
