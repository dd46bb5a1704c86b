// Bezier conversion of ellipses and rounded rectangles, flattening of cubics
// in doubles and in fixed point, the guide-polyline tests, and arcs.
#include "framework/CArray.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

template <class P> std::string Dump(const P* p, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i)
            s += ' ';
        s += std::to_string(p[i].x);
        s += ',';
        s += std::to_string(p[i].y);
    }
    return s;
}

std::string Dump(const CArray<CPoint, CPoint>& a)
{
    return Dump(a.GetData(), int(a.GetSize()));
}

// Distance from p to the cubic, by dense sampling.
double DistanceToCubic(const CPoint& p, const POINT* c)
{
    double best = 1e30;
    for (int i = 0; i <= 2000; ++i) {
        const double t = i / 2000.0, u = 1 - t;
        const double x = u * u * u * c[0].x + 3 * u * u * t * c[1].x + 3 * u * t * t * c[2].x + t * t * t * c[3].x;
        const double y = u * u * u * c[0].y + 3 * u * u * t * c[1].y + 3 * u * t * t * c[2].y + t * t * t * c[3].y;
        best = std::fmin(best, std::hypot(x - p.x, y - p.y));
    }
    return best;
}

const POINT kArch[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};

} // namespace

TEST(DrawHelperBezier, EllipseAndRoundRectPoints)
{
    POINT e[13];
    CFODrawHelper::EllipseToBezier(FOPRect(0, 0, 100, 50), e);
    EXPECT_EQ(Dump(e, 13), "0,25 0,12 23,0 50,0 77,0 100,12 100,25 100,38 77,50 50,50 23,50 0,38 0,25");

    POINT half[7];
    CFODrawHelper::RectSimToBezier(FOPRect(0, 0, 100, 50), half, 1);
    EXPECT_EQ(Dump(half, 7), "0,25 0,12 23,0 50,0 77,0 100,12 100,25");
    CFODrawHelper::RectSimToBezier(FOPRect(0, 0, 100, 50), half, 0);
    EXPECT_EQ(Dump(half, 7), "100,25 100,38 77,50 50,50 23,50 0,38 0,25");

    const char* const quarters[] = {"0,25 0,12 23,0 50,0", "50,0 77,0 100,12 100,25", "100,25 100,38 77,50 50,50",
                                    "50,50 23,50 0,38 0,25"};
    for (int q = 0; q < 4; ++q) {
        POINT c[4];
        CFODrawHelper::RectCornerToBezier(FOPRect(0, 0, 100, 50), c, q);
        EXPECT_EQ(Dump(c, 4), quarters[q]);
    }
    POINT untouched[4] = {{7, 7}, {7, 7}, {7, 7}, {7, 7}};
    CFODrawHelper::RectCornerToBezier(FOPRect(0, 0, 100, 50), untouched, 4);
    CFODrawHelper::RectCornerToBezier(FOPRect(0, 0, 100, 50), untouched, -1);
    EXPECT_EQ(Dump(untouched, 4), "7,7 7,7 7,7 7,7");

    CRect rr(0, 0, 100, 50);
    CPoint radius(20, 10);
    CPoint r[13];
    CFODrawHelper::RoundRectToBezier(rr, radius, r);
    EXPECT_EQ(Dump(r, 13), "0,40 0,10 6,3 20,0 80,0 94,3 100,10 100,40 94,47 80,50 20,50 6,47 0,40");

    FOPPoint d[4];
    CFODrawHelper::GetVectorPts(d, FOPPoint(10, 20), 5);
    EXPECT_EQ(Dump(d, 4), "10,15 15,20 10,25 5,20");
}

TEST(DrawHelperBezier, FlatteningInDoublesStaysOnTheCurve)
{
    CArray<CPoint, CPoint> out;
    CFODrawHelper::ConvertBezierPolygon(out, const_cast<POINT*>(kArch), 4);
    ASSERT_GT(out.GetSize(), 4);
    EXPECT_EQ(out[0], CPoint(0, 0));
    EXPECT_EQ(out[out.GetSize() - 1], CPoint(100, 0));
    for (int i = 0; i < out.GetSize(); ++i)
        EXPECT_LT(DistanceToCubic(out[i], kArch), 1.5) << i;

    // A chain of two: the joint appears once.
    POINT chain[7] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {100, -100}, {200, -100}, {200, 0}};
    CArray<CPoint, CPoint> two;
    CFODrawHelper::ConvertBezierPolygon(two, chain, 7);
    int joints = 0;
    for (int i = 0; i < two.GetSize(); ++i)
        joints += two[i] == CPoint(100, 0);
    EXPECT_EQ(joints, 1);
    EXPECT_EQ(two[two.GetSize() - 1], CPoint(200, 0));

    // Control points on the chord: flat at once, halved once.
    POINT straight[4] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    CArray<CPoint, CPoint> line;
    CFODrawHelper::ConvertBezierPolygon(line, straight, 4);
    EXPECT_EQ(Dump(line), "0,0 15,0 30,0");

    CArray<CPoint, CPoint> none;
    CFODrawHelper::ConvertBezierPolygon(none, straight, 3);
    EXPECT_EQ(none.GetSize(), 0);

    // A coordinate that never halves to a flat curve: the chord.
    CArray<CPoint, CPoint> wild;
    CFODrawHelper::SplitCurvePoints(wild, 0, 0, NAN, 5, 10, 10, 20, 0);
    EXPECT_EQ(Dump(wild), "0,0 20,0");
}

TEST(DrawHelperBezier, FixedPointFlatteningAndSplines)
{
    CPoint pts[4] = {CPoint(0, 0), CPoint(0, 100), CPoint(100, 100), CPoint(100, 0)};
    CPoint out[256];
    const int n = CFODrawHelper::MakeSpline(out, pts, 4);
    ASSERT_GT(n, 4);
    ASSERT_LT(n, 256);
    EXPECT_EQ(out[0], CPoint(0, 0));
    EXPECT_EQ(out[n - 1], CPoint(100, 0));
    for (int i = 0; i < n; ++i)
        EXPECT_LT(DistanceToCubic(out[i], kArch), 1.5) << i;

    // A horizontal chord is flat at once: the start, then the end.
    CPoint flat[4] = {CPoint(0, 5), CPoint(10, 5), CPoint(20, 5), CPoint(30, 5)};
    EXPECT_EQ(CFODrawHelper::MakeSpline(out, flat, 4), 2);
    EXPECT_EQ(Dump(out, 2), "0,5 30,5");

    // BezierLine leaves the start out and advances the cursor.
    CPoint buf[64];
    CPoint* cursor = buf;
    CFODrawHelper::BezierLine(&cursor, 0, 0, 10 << 16, 0, 20 << 16, 0, 30 << 16, 0);
    EXPECT_EQ(cursor - buf, 1);
    EXPECT_EQ(buf[0], CPoint(30, 0));

    // Large coordinates do not overflow the flatness products.
    CPoint big[4] = {CPoint(0, 0), CPoint(0, 20000), CPoint(20000, 20000), CPoint(20000, 0)};
    std::vector<CPoint> many(1 << 16);
    const int m = CFODrawHelper::MakeSpline(many.data(), big, 4);
    EXPECT_EQ(many[m - 1], CPoint(20000, 0));
    const POINT bigArch[4] = {{0, 0}, {0, 20000}, {20000, 20000}, {20000, 0}};
    for (int i = 0; i < m; i += 1 + m / 50)
        EXPECT_LT(DistanceToCubic(many[i], bigArch), 20.0) << i;

    // A chain whose count is not 3k + 1 reads no point past its end.
    CPoint five[5] = {CPoint(0, 0), CPoint(0, 10), CPoint(10, 10), CPoint(10, 0), CPoint(99, 99)};
    const int k = CFODrawHelper::MakeSpline(out, five, 5);
    EXPECT_EQ(out[k - 1], CPoint(10, 0));
}

TEST(DrawHelperBezier, GuidePolylineBoundsHitsAndCrossings)
{
    const CPoint p0(0, 0), p1(0, 100), p2(100, 100), p3(100, 0);
    // Guide: (0,0) (0,25) (25,75) (75,75) (100,25) (100,0), widened by 10.
    EXPECT_EQ(CFODrawHelper::GetBezierBoundrect(p0, p1, p2, p3), CRect(-10, -10, 110, 85));

    EXPECT_TRUE(CFODrawHelper::HitTestBeizer(p0, p1, p2, p3, 2.0f, CPoint(50, 76)));
    EXPECT_TRUE(CFODrawHelper::HitTestBeizer(p0, p1, p2, p3, 2.0f, CPoint(1, 10)));
    EXPECT_FALSE(CFODrawHelper::HitTestBeizer(p0, p1, p2, p3, 2.0f, CPoint(50, 90)));
    EXPECT_FALSE(CFODrawHelper::HitTestBeizer(p0, p1, p2, p3, 2.0f, CPoint(50, 40)));

    CPoint hit(-1, -1);
    EXPECT_TRUE(CFODrawHelper::GetBezierNearestIntersectionLine(p0, p1, p2, p3, CPoint(50, 200), CPoint(50, 150), hit));
    EXPECT_EQ(hit, CPoint(50, 75));
    // Of the two crossings of a horizontal line, the one nearer its start.
    EXPECT_TRUE(CFODrawHelper::GetBezierNearestIntersectionLine(p0, p1, p2, p3, CPoint(200, 50), CPoint(150, 50), hit));
    EXPECT_EQ(hit.y, 50);
    EXPECT_GT(hit.x, 50);
    hit = CPoint(-1, -1);
    EXPECT_FALSE(CFODrawHelper::GetBezierNearestIntersectionLine(p0, p1, p2, p3, CPoint(300, 0), CPoint(300, 10), hit));
    EXPECT_EQ(hit, CPoint(0, 0));
}

TEST(DrawHelperBezier, ArcsInSixteenthsOfADegree)
{
    CArray<CPoint, CPoint> a;
    CFODrawHelper::MakeArc(a, FOPRect(0, 0, 100, 100), 0, 1440);
    ASSERT_EQ(a.GetSize(), 1440);
    EXPECT_EQ(a[0], CPoint(100, 50));
    EXPECT_EQ(a[1439], CPoint(50, 0));
    EXPECT_EQ(a[720], CPoint(85, 15));   // 45 degrees: 50 * cos 45 rounded

    struct Case { double start, sweep; int count; CPoint first, last; };
    const Case cases[] = {
        {-90, 90, 90, CPoint(100, 55), CPoint(100, 50)},    // starts at 5670
        {5700, 120, 120, CPoint(100, 53), CPoint(100, 47)}, // wraps through 5760
        {0, 2.5, 3, CPoint(100, 50), CPoint(100, 50)},
        {2880, 5760, 5760, CPoint(0, 50), CPoint(0, 50)},
    };
    for (const Case& c : cases) {
        CFODrawHelper::MakeArc(a, FOPRect(0, 0, 100, 100), c.start, c.sweep);
        ASSERT_EQ(a.GetSize(), c.count) << c.start;
        EXPECT_EQ(a[0], c.first) << c.start;
        EXPECT_EQ(a[c.count - 1], c.last) << c.start;
    }
    CFODrawHelper::MakeArc(a, FOPRect(0, 0, 100, 100), 0, 0);
    EXPECT_EQ(a.GetSize(), 0);
}
