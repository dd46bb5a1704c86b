// Integer polygons rebuilt: rectangle clipping point by point, the clean-up
// operator, edge reduction and both flattenings of Bezier runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <initializer_list>
#include <limits>
#include <vector>

#include "geometry/FOPPolygon.h"

namespace {

FOPPolygon Poly(std::initializer_list<FOPPoint> pts)
{
    std::vector<FOPPoint> v(pts);
    return FOPPolygon(int(v.size()), v.data(), nullptr);
}

FOPPolygon Curve(std::initializer_list<FOPPoint> pts, std::initializer_list<BYTE> flags)
{
    std::vector<FOPPoint> v(pts);
    std::vector<BYTE> f(flags);
    return FOPPolygon(int(v.size()), v.data(), f.data());
}

std::vector<FOPPoint> Points(const FOPPolygon& p)
{
    std::vector<FOPPoint> out;
    for (int i = 0; i < p.GetSize(); ++i)
        out.push_back(p[i]);
    return out;
}

::testing::AssertionResult SamePoints(const FOPPolygon& p, std::vector<FOPPoint> want)
{
    std::vector<FOPPoint> got = Points(p);
    bool ok = got.size() == want.size();
    for (size_t i = 0; ok && i < got.size(); ++i)
        ok = got[i].x == want[i].x && got[i].y == want[i].y;
    if (ok)
        return ::testing::AssertionSuccess();
    auto text = [](const std::vector<FOPPoint>& v) {
        std::ostringstream s;
        for (const FOPPoint& q : v)
            s << "(" << q.x << "," << q.y << ")";
        return s.str();
    };
    return ::testing::AssertionFailure() << "got " << text(got) << " want " << text(want);
}

} // namespace

TEST(FOPPolygonClip, PointByPoint)
{
    const FOPPolygon square = Poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    struct Case
    {
        const char* what;
        FOPPolygon poly;
        FOPRect rect;
        int bPolygon;
        std::vector<FOPPoint> want;
    } cases[] = {
        {"corner overlap: crossings in order, closed along the border", square, FOPRect(50, 50, 150, 150), 1,
         {{100, 50}, {100, 100}, {50, 100}, {50, 50}, {100, 50}}},
        {"the rectangle is justified first", square, FOPRect(150, 150, 50, 50), 1,
         {{100, 50}, {100, 100}, {50, 100}, {50, 50}, {100, 50}}},
        {"points on the border stay, nothing added", Poly({{50, 50}, {100, 50}, {100, 100}, {50, 100}}),
         FOPRect(50, 50, 150, 150), 1, {{50, 50}, {100, 50}, {100, 100}, {50, 100}}},
        {"wholly inside: unchanged", square, FOPRect(-10, -10, 200, 200), 1,
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
        {"wholly above: empty", square, FOPRect(0, 200, 100, 300), 1, {}},
        {"open polyline is not closed", Poly({{0, 50}, {100, 50}, {100, 200}}), FOPRect(50, 0, 150, 150), 0,
         {{50, 50}, {100, 50}, {100, 150}}},
        {"the same points as a contour come back along the border (truncated crossings)",
         Poly({{0, 50}, {100, 50}, {100, 200}}), FOPRect(50, 0, 150, 150), 1,
         {{50, 50}, {100, 50}, {100, 150}, {67, 150}, {50, 125}}},
        {"a polyline that ends where it starts is closed", Poly({{0, 50}, {100, 50}, {100, 200}, {0, 50}}),
         FOPRect(50, 0, 150, 150), 0, {{50, 50}, {100, 50}, {100, 150}, {67, 150}, {50, 125}}},
        {"crossing both bounds of one stage between two points", Poly({{10, -50}, {10, 150}, {20, 150}, {20, -50}}),
         FOPRect(0, 0, 100, 100), 1, {{10, 0}, {10, 100}, {20, 100}, {20, 0}}},
        {"duplicate points are dropped", Poly({{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 10}}), FOPRect(0, 0, 50, 50), 0,
         {{0, 0}, {10, 0}, {10, 10}}},
        // 32-bit products truncate: 2 * 200002 / 3 = 133334.67.
        {"small product truncates", Poly({{0, 0}, {3, 200002}}), FOPRect(-10, -10, 2, 2100000000), 0,
         {{0, 0}, {2, 133334}}},
        // Beyond 32 bits the product is exact and the quotient rounded.
        {"large product rounds", Poly({{0, 0}, {3, 2000000002}}), FOPRect(-10, -10, 2, 2100000000), 0,
         {{0, 0}, {2, 1333333335}}},
        {"large negative product rounds", Poly({{0, 0}, {3, -2000000002}}), FOPRect(-10, -2100000000, 2, 10), 0,
         {{0, 0}, {2, -1333333335}}},
        {"a span wider than 32 bits", Poly({{-2000000000, 0}, {2000000000, 3}}), FOPRect(0, -10, 10, 10), 0,
         {{0, 2}, {10, 2}}},
        {"the same span the other way", Poly({{2000000000, 3}, {-2000000000, 0}}), FOPRect(-10, -10, 0, 10), 0,
         {{0, 2}, {-10, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FOPPolygon p(c.poly);
        p.Clip(c.rect, c.bPolygon);
        EXPECT_TRUE(SamePoints(p, c.want));
        EXPECT_EQ(p.GetConstFlagAry(), nullptr);
    }
    FOPPolygon orig(square);
    FOPPolygon copy(orig);
    copy.Clip(FOPRect(50, 50, 150, 150), 1);
    EXPECT_TRUE(SamePoints(orig, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
}

TEST(FOPPolygonClip, SetsDropWhatIsLeftWithFewerThanThreePoints)
{
    FOPPolyPolygon set;
    set.Insert(Poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    set.Insert(Poly({{0, -300}, {100, -300}, {100, -200}}));  // wholly above
    set.Insert(Poly({{60, 60}, {70, 60}, {70, 70}}));
    set.Insert(Poly({{60, 60}, {70, 70}}));  // inside, but only 2 points
    FOPPolyPolygon shared(set);
    set.Clip(FOPRect(50, 50, 150, 150));
    ASSERT_EQ(set.Count(), 2);
    EXPECT_TRUE(SamePoints(set[0], {{100, 50}, {100, 100}, {50, 100}, {50, 50}, {100, 50}}));
    EXPECT_TRUE(SamePoints(set[1], {{60, 60}, {70, 60}, {70, 70}}));
    EXPECT_EQ(shared.Count(), 4);  // the copy kept the old data

    FOPPolyPolygon empty;
    empty.Clip(FOPRect(0, 0, 1, 1));
    EXPECT_EQ(empty.Count(), 0);
}

TEST(FOPPolygonOperator, FlagsTable)
{
    const FOPPolygon closed = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    const FOPPolygon open = Poly({{0, 0}, {10, 0}, {10, 10}});
    const FOPPolygon crowded = Poly({{0, 0}, {3, 0}, {10, 0}, {10, 4}, {10, 10}});
    FOPPolyOperatorData ten(FOPPolyOperatorData::FOP_POLYOP_DATA_ABSOLUTE, 10);
    struct Case
    {
        const char* what;
        FOPPolygon poly;
        unsigned long flags;
        const FOPPolyOperatorData* data;
        std::vector<FOPPoint> want;
    } cases[] = {
        {"nodup removes the closing point", closed, FOP_POLYOP_NODUP, nullptr, {{0, 0}, {10, 0}, {10, 10}}},
        {"nodup and close restore it", closed, FOP_POLYOP_NODUP | FOP_POLYOP_CLOSE, nullptr,
         {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
        {"open and close on a closed contour open it", closed, FOP_POLYOP_OPEN | FOP_POLYOP_CLOSE, nullptr,
         {{0, 0}, {10, 0}, {10, 10}}},
        {"open and close on an open one close it", open, FOP_POLYOP_OPEN | FOP_POLYOP_CLOSE, nullptr,
         {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
        {"open cuts every trailing copy of the first point", Poly({{0, 0}, {5, 5}, {0, 0}, {0, 0}}), FOP_POLYOP_OPEN,
         nullptr, {{0, 0}, {5, 5}}},
        {"open of nothing but copies leaves nothing", Poly({{1, 1}, {1, 1}}), FOP_POLYOP_OPEN, nullptr, {}},
        {"close leaves a closed contour alone", closed, FOP_POLYOP_CLOSE, nullptr,
         {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
        {"consecutive duplicates go", Poly({{0, 0}, {0, 0}, {5, 0}, {5, 0}, {5, 5}}), FOP_POLYOP_NODUP, nullptr,
         {{0, 0}, {5, 0}, {5, 5}}},
        {"nothing but duplicates: empty", Poly({{2, 2}, {2, 2}, {2, 2}}), FOP_POLYOP_NODUP, nullptr, {}},
        {"one point left: empty", Poly({{2, 2}, {3, 3}, {2, 2}}), FOP_POLYOP_MINDIST, nullptr, {}},
        {"mindist drops points within 4 (rounded) of the last kept", crowded, FOP_POLYOP_MINDIST, nullptr,
         {{0, 0}, {10, 0}, {10, 10}}},
        {"mindist with a distance of 10", crowded, FOP_POLYOP_MINDIST, &ten, {{0, 0}, {10, 4}}},
        {"no flags: nothing", closed, 0, nullptr, {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FOPPolygon p(c.poly);
        p.Operator(c.flags, c.data);
        EXPECT_TRUE(SamePoints(p, c.want));
    }
    // The kept points lose their flags; an empty polygon stays empty.
    FOPPolygon flagged = Curve({{0, 0}, {5, 0}, {5, 0}, {9, 9}}, {0, 2, 2, 0});
    flagged.Operator(FOP_POLYOP_NODUP, nullptr);
    EXPECT_EQ(flagged.GetConstFlagAry(), nullptr);
    FOPPolygon none;
    none.Operator(FOP_POLYOP_CLOSE, nullptr);
    EXPECT_EQ(none.GetSize(), 0);
}

TEST(FOPPolygonReduce, CollinearPointsAndSmallBumpsGoCornersStay)
{
    struct Case
    {
        const char* what;
        FOPPolygon poly;
        double size;
        int percent;
        std::vector<FOPPoint> want;
    } cases[] = {
        {"a point on an edge goes in the first pass that examines it",
         Poly({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}}), 101, 50,
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
        // With five points the first pass looks at 1 and 3 only; index 0 is
        // a candidate in the second pass.
        {"index 0 waits for the second pass", Poly({{50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}), 101, 50,
         {{100, 0}, {100, 100}, {0, 100}, {0, 0}}},
        {"a shallow zig-zag goes", Poly({{0, 0}, {500, 1}, {1000, 0}, {1000, 1000}, {0, 1000}}), 1000, 50,
         {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}},
        {"a real corner stays", Poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), 101, 50,
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
        // A slight outward bend across the whole width: small against the
        // outline's own size, it stays; against a much larger one, it goes.
        {"a slight bend stays at its own size", Poly({{0, 0}, {1000, 0}, {1000, 1000}, {500, 1001}, {0, 1000}}),
         1001, 50, {{0, 0}, {1000, 0}, {1000, 1000}, {500, 1001}, {0, 1000}}},
        {"the same bend goes in a large drawing", Poly({{0, 0}, {1000, 0}, {1000, 1000}, {500, 1001}, {0, 1000}}),
         100000, 50, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FOPPolygon p(c.poly);
        FOPPolygon::DoReduceEdges(p, c.size, c.percent);
        EXPECT_TRUE(SamePoints(p, c.want));
    }
    // Nothing to reduce: fewer than three points come through whole, and a
    // flat triangle keeps two.
    FOPPolygon empty;
    FOPPolygon::DoReduceEdges(empty, 10, 50);
    EXPECT_EQ(empty.GetSize(), 0);
    FOPPolygon two = Poly({{0, 0}, {5, 5}});
    FOPPolygon::DoReduceEdges(two, 10, 50);
    EXPECT_EQ(two.GetSize(), 2);
    FOPPolygon flat = Poly({{0, 0}, {5, 0}, {10, 0}});
    FOPPolygon::DoReduceEdges(flat, 10, 50);
    EXPECT_TRUE(SamePoints(flat, {{0, 0}, {10, 0}}));
}

TEST(FOPPolygonReduce, SimplifyFlagRemovesDuplicatesFirst)
{
    // The closing point and a duplicate go (flag 4), then the edge point.
    FOPPolygon p = Poly({{0, 0}, {50, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    FOPPolygon q(p);
    p.Operator(FOP_POLYOP_SIMPLIFY, nullptr);
    EXPECT_TRUE(SamePoints(p, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    p = q;
    p.Operator(FOP_POLYOP_SIMPLIFY | FOP_POLYOP_CLOSE, nullptr);
    EXPECT_TRUE(SamePoints(p, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));

    // For a set the reference size is the whole set's, and the other bits
    // are applied after the reduction.
    FOPPolyPolygon set;
    set.Insert(q);
    set.Insert(Poly({{200, 0}, {250, 0}, {300, 0}, {300, 50}, {200, 50}}));
    set.Operator(FOP_POLYOP_SIMPLIFY | FOP_POLYOP_CLOSE, nullptr);
    ASSERT_EQ(set.Count(), 2);
    EXPECT_TRUE(SamePoints(set[0], {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));
    EXPECT_TRUE(SamePoints(set[1], {{200, 0}, {300, 0}, {300, 50}, {200, 50}, {200, 0}}));
}

TEST(FOPPolygonFlatten, FixedTwentyFivePointsPerRun)
{
    const FOPPoint p0(0, 0), c1(0, 100), c2(100, 100), p1(100, 0);
    const FOPPolygon bezier(p0, c1, p1, c2, 25);
    ASSERT_EQ(bezier.GetSize(), 25);
    EXPECT_EQ(bezier[12].x, 50);
    EXPECT_EQ(bezier[12].y, 75);

    FOPPolygon out;
    Curve({p0, c1, c2, p1}, {0, 2, 2, 0}).GetSimple(out, 0);
    EXPECT_TRUE(SamePoints(out, Points(bezier)));
    EXPECT_EQ(out.GetConstFlagAry(), nullptr);

    // Two runs share their joint point, which appears once.
    Curve({p0, c1, c2, p1, {100, -100}, {0, -100}, p0}, {0, 2, 2, 0, 2, 2, 0}).GetSimple(out, 0);
    ASSERT_EQ(out.GetSize(), 49);
    EXPECT_EQ(out[24].x, 100);
    EXPECT_EQ(out[24].y, 0);
    EXPECT_EQ(out[25].x, FOPPolygon(p1, FOPPoint(100, -100), p0, FOPPoint(0, -100), 25)[1].x);
    for (int i = 1; i < out.GetSize(); ++i)
        ASSERT_FALSE(out[i].x == out[i - 1].x && out[i].y == out[i - 1].y) << i;

    // Runs whose ends carry other flags, and points around runs, are kept.
    Curve({{5, 5}, p0, c1, c2, p1}, {0, 1, 2, 2, 0}).GetSimple(out, 0);
    EXPECT_TRUE(SamePoints(out, {{5, 5}, p0, c1, c2, p1}));
    Curve({{5, 5}, p0, c1, c2, p1, {7, 7}}, {0, 0, 2, 2, 0, 0}).GetSimple(out, 0);
    ASSERT_EQ(out.GetSize(), 27);
    EXPECT_EQ(out[0].x, 5);
    EXPECT_EQ(out[26].x, 7);

    // Curve points that round together appear once.
    Curve({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {0, 2, 2, 0}).GetSimple(out, 0);
    EXPECT_TRUE(SamePoints(out, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}));

    // Without flags the result shares the polygon's data.
    FOPPolygon plain = Poly({{0, 0}, {1, 1}});
    plain.GetSimple(out, 0);
    EXPECT_TRUE(out == plain);
}

namespace {

// Largest distance from the points of p to the cubic, sampled finely.
double MaxDeviation(const FOPPolygon& p, FOPPoint b0, FOPPoint b1, FOPPoint b2, FOPPoint b3)
{
    std::vector<std::pair<double, double>> samples;
    for (int k = 0; k <= 8000; ++k) {
        double t = k / 8000.0, s = 1 - t;
        samples.push_back({s * s * s * b0.x + 3 * s * s * t * b1.x + 3 * s * t * t * b2.x + t * t * t * b3.x,
                           s * s * s * b0.y + 3 * s * s * t * b1.y + 3 * s * t * t * b2.y + t * t * t * b3.y});
    }
    double worst = 0;
    for (int i = 0; i < p.GetSize(); ++i) {
        double best = 1e300;
        for (auto& q : samples)
            best = std::min(best, std::hypot(q.first - p[i].x, q.second - p[i].y));
        worst = std::max(worst, best);
    }
    return worst;
}

} // namespace

TEST(FOPPolygonFlatten, AdaptiveSubdivisionFollowsTheTolerance)
{
    // A straight run with its controls at the thirds: its start, then its end.
    FOPPolygon out;
    Curve({{0, 0}, {30, 0}, {60, 0}, {90, 0}}, {0, 2, 2, 0}).AdaptiveSubdivide(out, 1.0);
    EXPECT_TRUE(SamePoints(out, {{0, 0}, {90, 0}}));

    const FOPPoint p0(0, 0), c1(0, 1000), c2(1000, 1000), p1(1000, 0);
    // Smooth and symmetric ends count as curve ends here.
    const FOPPolygon curve = Curve({p0, c1, c2, p1}, {1, 2, 2, 3});
    int lastCount = 0;
    for (double d : {50.0, 10.0, 1.0}) {
        SCOPED_TRACE(d);
        curve.AdaptiveSubdivide(out, d);
        EXPECT_EQ(out[0].x, 0);
        EXPECT_EQ(out[out.GetSize() - 1].x, 1000);
        EXPECT_EQ(out[out.GetSize() - 1].y, 0);
        EXPECT_GT(out.GetSize(), lastCount);
        EXPECT_LE(MaxDeviation(out, p0, c1, c2, p1), 1.5);  // points on the curve, rounded
        lastCount = out.GetSize();
        EXPECT_EQ(out.GetConstFlagAry(), nullptr);
    }
    // The chords stay within about the tolerance of the curve: their middles
    // lie within it (plus rounding).
    curve.AdaptiveSubdivide(out, 10.0);
    FOPPolygon middles(out.GetSize() - 1);
    for (int i = 1; i < out.GetSize(); ++i)
        middles[i - 1] = FOPPoint((out[i].x + out[i - 1].x) / 2, (out[i].y + out[i - 1].y) / 2);
    EXPECT_LE(MaxDeviation(middles, p0, c1, c2, p1), 11.0);
    EXPECT_GT(MaxDeviation(middles, p0, c1, c2, p1), 1.0);  // and are not needlessly fine

    // A zero, negative or NaN tolerance would never end: it is taken as the
    // smallest one allowed.
    FOPPolygon fine;
    curve.AdaptiveSubdivide(fine, 0.01);
    for (double bad : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), 1e-300}) {
        curve.AdaptiveSubdivide(out, bad);
        EXPECT_TRUE(out.IsEqual(fine)) << bad;
    }
    EXPECT_LT(fine.GetSize(), 100000);

    // Points outside runs pass through; a set flattens every polygon, even
    // into itself.
    FOPPolyPolygon set;
    set.Insert(Curve({{-5, -5}, p0, c1, c2, p1}, {0, 0, 2, 2, 0}));
    set.Insert(Poly({{1, 1}, {2, 2}}));
    set.AdaptiveSubdivide(set, 10.0);
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set[0][0].x, -5);
    EXPECT_GT(set[0].GetSize(), 5);
    EXPECT_EQ(set[1].GetSize(), 2);
    FOPPolyPolygon simple;
    FOPPolyPolygon src;
    src.Insert(Curve({p0, c1, c2, p1}, {0, 2, 2, 0}));
    src.GetSimple(simple, 0);
    ASSERT_EQ(simple.Count(), 1);
    EXPECT_EQ(simple[0].GetSize(), 25);
}
