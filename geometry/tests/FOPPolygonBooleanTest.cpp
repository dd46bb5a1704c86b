// Polygon boolean operations: the ring and set values of the engine, its
// tolerant segment tests, and union, intersection, difference and
// exclusive-or on outlines chosen to hit the cases engines get wrong
// (nesting, shared edges, touching corners, self-crossing, degenerate input).
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "geometry/FOPCompleteWatcher.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"

namespace {

FOPPolygon Poly(std::initializer_list<FOPPoint> pts)
{
    std::vector<FOPPoint> v(pts);
    return FOPPolygon(int(v.size()), v.data(), nullptr);
}

// Clockwise on the screen: encloses area.
FOPPolygon Box(long l, long t, long r, long b)
{
    return FOPPolygon(FOPRect(l, t, r, b));
}

FOPPolygon Reversed(const FOPPolygon& p)
{
    FOPPolygon q(p.GetSize());
    for (int i = 0; i < p.GetSize(); ++i)
        q[i] = p[p.GetSize() - 1 - i];
    return q;
}

FOPPolyPolygon Set(std::initializer_list<FOPPolygon> polys)
{
    FOPPolyPolygon pp;
    for (const FOPPolygon& p : polys)
        pp.Insert(p);
    return pp;
}

// Outlines count positive, holes negative.
double Area(const FOPPolyPolygon& pp)
{
    double f = 0.0;
    for (int i = 0; i < pp.Count(); ++i)
        f += pp[i].GetSignedArea() / 2.0;
    return f;
}

int Holes(const FOPPolyPolygon& pp)
{
    int n = 0;
    for (int i = 0; i < pp.Count(); ++i)
        if (!pp[i].IsRightOrientated())
            ++n;
    return n;
}

FOPPolyPolygon Op(const FOPPolyPolygon& a, const FOPPolyPolygon& b, unsigned long op)
{
    FOPPolyPolygon r;
    a.DoOperation(b, r, op);
    return r;
}

FOPVectorData V(double x, double y)
{
    return FOPVectorData(x, y, 0.0);
}

FOPSmallWatcher Ring(std::initializer_list<FOPVectorData> pts)
{
    FOPSmallWatcher r;
    int i = 0;
    for (const FOPVectorData& p : pts)
        r[i++] = p;
    r.SetClosed(TRUE);
    return r;
}

} // namespace

// ---- Ring and set values

TEST(FOPSmallWatcherTest, ConversionClosesOnRepeatedPointAndNegatesY)
{
    FOPSmallWatcher open(FOPSimplePolygon(Poly({{0, 0}, {10, 0}, {10, 10}})), 2.0);
    EXPECT_FALSE(open.IsClosed());
    ASSERT_EQ(3, open.GetPointCount());
    EXPECT_EQ(V(20, -20), open[2]);

    FOPSmallWatcher closed(FOPSimplePolygon(Box(0, 0, 10, 10)), 1.0);
    EXPECT_TRUE(closed.IsClosed());
    EXPECT_EQ(4, closed.GetPointCount());
    EXPECT_TRUE(closed.IsCorrect()); // clockwise on the screen
    EXPECT_DOUBLE_EQ(40.0, closed.GetLength());

    // Back to integers: a closed ring of 4 repeats its first point.
    FOPPolygon p = closed.GetPolygon();
    ASSERT_EQ(5, p.GetSize());
    EXPECT_EQ(FOPPoint(0, 0), p[0]);
    EXPECT_EQ(FOPPoint(10, 10), p[2]);
    EXPECT_EQ(p[0], p[4]);
    EXPECT_EQ(3, open.GetPolygon().GetSize());
}

TEST(FOPSmallWatcherTest, CopiesShareUntilChanged)
{
    FOPSmallWatcher a = Ring({V(0, 0), V(0, 10), V(10, 10), V(10, 0)});
    FOPSmallWatcher b(a);
    EXPECT_EQ(a.GetData(), b.GetData());
    b.DoFlip();
    EXPECT_NE(a.GetData(), b.GetData());
    EXPECT_EQ(V(0, 0), a[0]);
    EXPECT_EQ(V(10, 0), b[0]);
    EXPECT_TRUE(a.IsCorrect());
    EXPECT_FALSE(b.IsCorrect());

    // Writing past the end extends the ring, even from its own first point.
    FOPSmallWatcher c(4, 4);
    for (int i = 0; i < 9; ++i)
        c[i] = V(i, i);
    c[9] = c[0];
    EXPECT_EQ(10, c.GetPointCount());
    EXPECT_EQ(V(0, 0), c[9]);
    EXPECT_GE(c.GetSize(), 10);
}

TEST(FOPSmallWatcherTest, RemoveSameKeepsAtLeastThreePoints)
{
    FOPSmallWatcher r;
    const FOPVectorData pts[] = {V(0, 0), V(0, 0), V(0, 5), V(5, 5), V(5, 5), V(0, 0), V(0, 0)};
    for (int i = 0; i < 7; ++i)
        r[i] = pts[i];
    r.RemoveSame();
    EXPECT_TRUE(r.IsClosed());
    ASSERT_EQ(3, r.GetPointCount());
    EXPECT_EQ(V(0, 5), r[1]);

    FOPSmallWatcher tiny;
    tiny[0] = V(1, 1);
    tiny[1] = V(1, 1);
    tiny[2] = V(1, 1);
    tiny.RemoveSame();
    EXPECT_EQ(3, tiny.GetPointCount()); // no fewer than the rule allows
}

TEST(FOPSmallWatcherTest, SegmentTests)
{
    double t = -1.0, s = -1.0;
    // The start point of the segment itself is not on it (t = 0).
    EXPECT_FALSE(FOPSmallWatcher::FindPointInLine(V(0, 0), V(0, 0), V(10, 0), &t));
    EXPECT_TRUE(FOPSmallWatcher::FindPointInLine(V(2.5, 0), V(0, 0), V(10, 0), &t));
    EXPECT_DOUBLE_EQ(0.25, t);
    EXPECT_TRUE(FOPSmallWatcher::FindPointInLine(V(3, 6), V(0, 0), V(5, 10), &t));
    EXPECT_DOUBLE_EQ(0.6, t);
    EXPECT_FALSE(FOPSmallWatcher::FindPointInLine(V(3, 6.1), V(0, 0), V(5, 10), &t));
    EXPECT_FALSE(FOPSmallWatcher::FindPointInLine(V(1, 1), V(0, 0), V(0, 0), &t));

    struct Case
    {
        FOPVectorData p1, d1, p2, d2;
        int flags, code;
        double t, s;
    } cases[] = {
        {V(0, 0), V(10, 10), V(0, 10), V(10, -10), 1, 1, 0.5, 0.5},  // proper crossing
        {V(0, 0), V(10, 0), V(0, 5), V(10, 0), 1, 0, 0.0, 0.0},      // parallel
        {V(0, 0), V(10, 0), V(10, -5), V(0, 10), 1, 0, 0.0, 0.0},    // meets at the end of the first
        {V(0, 0), V(10, 0), V(0, 0), V(0, 10), 2 | 4, 6, 0.0, 0.0},  // common start
        {V(0, 0), V(10, 0), V(5, 5), V(5, -5), 8 | 16, 24, 1.0, 1.0}, // common end
        {V(0, 0), V(10, 0), V(5, 5), V(-5, -5), 2 | 16, 18, 0.0, 1.0},
        {V(0, 0), V(10, 0), V(10, 0), V(0, 9), 4 | 8, 12, 1.0, 0.0},
        {V(5, 0), V(0, 9), V(0, 0), V(10, 0), 1 | 2, 3, 0.0, 0.5},   // first starts on the second
        {V(0, 0), V(10, 0), V(4, 0), V(0, 9), 1 | 4, 5, 0.4, 0.0},   // second starts on the first
        {V(5, -9), V(0, 9), V(0, 0), V(10, 0), 1 | 8, 9, 1.0, 0.5},
        {V(0, 0), V(10, 0), V(4, 9), V(0, -9), 1 | 16, 17, 0.4, 1.0},
        {V(0, 0), V(10, 10), V(0, 10), V(10, -10), 0, 0, 0.0, 0.0},   // nothing asked
    };
    for (const Case& c : cases) {
        t = s = -1.0;
        EXPECT_EQ(c.code, FOPSmallWatcher::DoSearchCut(c.p1, c.d1, c.p2, c.d2, c.flags, &t, &s)) << c.flags;
        EXPECT_NEAR(c.t, t, 1e-12) << c.flags;
        EXPECT_NEAR(c.s, s, 1e-12) << c.flags;
    }

    FOPSmallWatcher sq = Ring({V(0, 0), V(0, 10), V(10, 10), V(10, 0)});
    FOPSmallWatcher cross = Ring({V(5, -5), V(5, 5), V(20, 5)});
    EXPECT_EQ(1, sq.DoSearchCut(3, cross, 0, 1, &t, &s)); // (10,0)->(0,0) against (5,-5)->(5,5)
    EXPECT_DOUBLE_EQ(0.5, t);
    EXPECT_EQ(0, sq.DoSearchCut(1, 1, 1, &t, &s));
    EXPECT_EQ(0, sq.DoSearchCut(0, cross, 7, 1, &t, &s));
}

TEST(FOPSmallWatcherTest, InsideWithAndWithoutBorder)
{
    FOPSmallWatcher sq = Ring({V(0, 0), V(0, 10), V(10, 10), V(10, 0)});
    struct Case
    {
        FOPVectorData pt;
        BOOL border, inside;
    } cases[] = {
        {V(5, 5), FALSE, TRUE},     {V(5, 5), TRUE, TRUE},     {V(15, 5), TRUE, FALSE},
        {V(10, 10), TRUE, TRUE},    {V(-1, 5), FALSE, FALSE},  {V(5, -0.5), TRUE, FALSE},
        {V(1e-9, 10), TRUE, TRUE},  // within tolerance of a corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, sq.IsInside(c.pt, c.border)) << c.pt.x << "," << c.pt.y << " " << c.border;
    EXPECT_FALSE(FOPSmallWatcher().IsInside(V(0, 0), TRUE));
    EXPECT_TRUE(sq.IsInside(Ring({V(2, 2), V(2, 8), V(8, 8)}), FALSE));
    EXPECT_FALSE(sq.IsInside(Ring({V(2, 2), V(2, 18), V(8, 8)}), FALSE));
}

TEST(FOPCompleteWatcherTest, SetSharingInsertAndAccess)
{
    FOPCompleteWatcher a(Ring({V(0, 0), V(0, 10), V(10, 10), V(10, 0)}));
    FOPCompleteWatcher b(a);
    EXPECT_TRUE(a == b);
    b.DoFlips();
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a[0].IsCorrect());

    // Inserting a set into itself doubles it.
    a.Insert(a);
    EXPECT_EQ(2, a.Count());
    b.Insert(a, 0);
    ASSERT_EQ(3, b.Count());
    EXPECT_TRUE(b[0].IsCorrect());
    EXPECT_FALSE(b[2].IsCorrect());

    // Reading past the end appends an empty ring.
    const FOPCompleteWatcher& cb = b;
    EXPECT_EQ(0, cb.GetObjectA(3).GetPointCount());
    EXPECT_EQ(4, b.Count());

    delete b.Remove(3);
    delete b.Replace(Ring({V(1, 1), V(1, 2), V(2, 2)}), 0);
    EXPECT_EQ(3, b.Count());
    EXPECT_EQ(V(1, 1), b.GetObjectA(0)[0]);
    b.Clear();
    EXPECT_EQ(0, b.Count());
    EXPECT_EQ(2, a.Count());
}

TEST(FOPCompleteWatcherTest, NestingOrientationAndContainedRings)
{
    // Outer, hole and island, all built the same (wrong) way round.
    FOPCompleteWatcher set(4, 4);
    set.Insert(FOPCompleteWatcher(Ring({V(3, 3), V(7, 3), V(7, 7), V(3, 7)})));
    set.Insert(FOPCompleteWatcher(Ring({V(0, 0), V(10, 0), V(10, 10), V(0, 10)})));
    set.Insert(FOPCompleteWatcher(Ring({V(4, 4), V(6, 4), V(6, 6), V(4, 6)})));
    set.SetVectorData(V(0, 0) + FOPVectorData(0, 0, 1));
    ASSERT_EQ(3, set.Count());
    EXPECT_TRUE(set[0].IsInside(set[1], FALSE)); // the outermost comes first
    EXPECT_TRUE(set[0].IsCorrect());
    EXPECT_FALSE(set[1].IsCorrect());
    EXPECT_TRUE(set[2].IsCorrect());

    EXPECT_EQ(2, set.RemoveContainedPolygons(TRUE, FALSE));
    ASSERT_EQ(1, set.Count());
    EXPECT_TRUE(set[0].IsInside(V(1, 1), FALSE));
}

// ---- Operations

TEST(FOPPolyPolygonBooleanTest, AreasAndShapeOfResults)
{
    const FOPPolyPolygon sqA = Set({Box(0, 0, 10, 10)});
    const FOPPolyPolygon sqB = Set({Box(5, 5, 15, 15)});
    const FOPPolyPolygon apart = Set({Box(20, 0, 30, 10)});
    const FOPPolyPolygon inner = Set({Box(2, 2, 8, 8)});
    const FOPPolyPolygon side = Set({Box(10, 0, 20, 10)});
    const FOPPolyPolygon corner = Set({Box(10, 10, 20, 20)});
    const FOPPolyPolygon half = Set({Box(0, 0, 10, 5)});
    const FOPPolyPolygon frame = Set({Box(0, 0, 10, 10), Reversed(Box(3, 3, 7, 7))});
    const FOPPolyPolygon empty;
    struct Case
    {
        const char* name;
        const FOPPolyPolygon& a;
        const FOPPolyPolygon& b;
        unsigned long op;
        double area;
        int rings, holes;
    } cases[] = {
        {"overlap union", sqA, sqB, FOP_BOOL_UNION, 175, 1, 0},
        {"overlap intersection", sqA, sqB, FOP_BOOL_INTERSECTION, 25, 1, 0},
        {"overlap difference", sqA, sqB, FOP_BOOL_DIFFERENCE, 75, 1, 0},
        {"overlap xor", sqA, sqB, FOP_BOOL_XOR, 150, 2, 1},
        {"disjoint union", sqA, apart, FOP_BOOL_UNION, 200, 2, 0},
        {"disjoint intersection", sqA, apart, FOP_BOOL_INTERSECTION, 0, 0, 0},
        {"disjoint difference", sqA, apart, FOP_BOOL_DIFFERENCE, 100, 1, 0},
        {"nested union", sqA, inner, FOP_BOOL_UNION, 100, 1, 0},
        {"nested difference", sqA, inner, FOP_BOOL_DIFFERENCE, 64, 2, 1},
        {"nested reverse difference", inner, sqA, FOP_BOOL_DIFFERENCE, 0, 0, 0},
        {"nested intersection", sqA, inner, FOP_BOOL_INTERSECTION, 36, 1, 0},
        {"shared edge union", sqA, side, FOP_BOOL_UNION, 200, 1, 0},
        {"shared edge intersection", sqA, side, FOP_BOOL_INTERSECTION, 0, 0, 0},
        {"shared edge difference", sqA, side, FOP_BOOL_DIFFERENCE, 100, 1, 0},
        {"shared edge xor", sqA, side, FOP_BOOL_XOR, 200, 1, 0},
        {"corner touch union", sqA, corner, FOP_BOOL_UNION, 200, 2, 0},
        {"corner touch intersection", sqA, corner, FOP_BOOL_INTERSECTION, 0, 0, 0},
        {"half overlap difference", sqA, half, FOP_BOOL_DIFFERENCE, 50, 1, 0},
        {"half overlap intersection", sqA, half, FOP_BOOL_INTERSECTION, 50, 1, 0},
        {"same union", sqA, sqA, FOP_BOOL_UNION, 100, 1, 0},
        {"same intersection", sqA, sqA, FOP_BOOL_INTERSECTION, 100, 1, 0},
        {"same difference", sqA, sqA, FOP_BOOL_DIFFERENCE, 0, 0, 0},
        {"same xor", sqA, sqA, FOP_BOOL_XOR, 0, 0, 0},
        {"with empty union", sqA, empty, FOP_BOOL_UNION, 100, 1, 0},
        {"with empty intersection", sqA, empty, FOP_BOOL_INTERSECTION, 0, 0, 0},
        {"frame union hole filler", frame, inner, FOP_BOOL_UNION, 100, 1, 0},
        {"frame intersection", frame, inner, FOP_BOOL_INTERSECTION, 20, 2, 1},
        {"frame minus half", frame, half, FOP_BOOL_DIFFERENCE, 42, 1, 0},
        {"unknown code passes through", sqA, sqB, 7, 100, 1, 0},
    };
    for (const Case& c : cases) {
        FOPPolyPolygon r = Op(c.a, c.b, c.op);
        EXPECT_NEAR(c.area, Area(r), 1e-9) << c.name;
        EXPECT_EQ(c.rings, r.Count()) << c.name;
        EXPECT_EQ(c.holes, Holes(r)) << c.name;
        for (int i = 0; i < r.Count(); ++i)
            EXPECT_EQ(r[i][0], r[i][r[i].GetSize() - 1]) << c.name << ": results are closed";
    }
}

TEST(FOPPolyPolygonBooleanTest, SharedEdgeUnionKeepsEndPointsAsVertices)
{
    FOPPolyPolygon r;
    Box(0, 0, 10, 10).GetUnion(Set({Box(10, 0, 20, 10)}), r);
    ASSERT_EQ(1, r.Count());
    EXPECT_EQ(7, r[0].GetSize()); // 6 corners, first repeated
    EXPECT_TRUE(r[0].IsRightOrientated());
    int nFound = 0;
    for (int i = 0; i < r[0].GetSize() - 1; ++i)
        if (r[0][i] == FOPPoint(10, 0) || r[0][i] == FOPPoint(10, 10))
            ++nFound;
    EXPECT_EQ(2, nFound);
}

TEST(FOPPolyPolygonBooleanTest, OrientationDecidesWhatEnclosesArea)
{
    const FOPPolygon ccw(FOPPoint(100, 100), 50, 50, 0); // ellipses run counter-clockwise
    ASSERT_FALSE(ccw.IsRightOrientated());
    FOPPolyPolygon r;
    ccw.GetUnion(FOPPolyPolygon(), r);
    EXPECT_EQ(0, r.Count());

    const FOPPolygon cw = Reversed(ccw);
    cw.GetUnion(FOPPolyPolygon(), r);
    ASSERT_EQ(1, r.Count());
    EXPECT_NEAR(cw.GetSignedArea(), r[0].GetSignedArea(), 1e-9);
    EXPECT_TRUE(r[0].IsRightOrientated());

    // A hole in nothing encloses nothing, also next to an outline.
    Box(0, 0, 10, 10).GetUnion(Set({Reversed(Box(20, 0, 30, 10))}), r);
    EXPECT_NEAR(100.0, Area(r), 1e-9);
    EXPECT_EQ(1, r.Count());
}

TEST(FOPPolyPolygonBooleanTest, SelfCrossingAndSelfTouchingOutlines)
{
    // Figure-eight crossing at (5,5): the left loop runs clockwise, the
    // right one the other way; both keep the orientation of the whole.
    const FOPPolygon eight = Poly({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}});
    FOPPolyPolygon r;
    eight.GetUnion(FOPPolyPolygon(), r);
    EXPECT_EQ(2, r.Count());
    EXPECT_NEAR(50.0, Area(r), 1e-9);
    EXPECT_EQ(0, Holes(r));

    // Two triangles joined at one corner, drawn as one outline.
    const FOPPolygon bow = Poly({{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}, {5, 5}, {0, 0}});
    bow.GetUnion(FOPPolyPolygon(), r);
    EXPECT_NEAR(50.0, Area(r), 1e-9);
    bow.GetIntersection(Set({Box(0, 0, 10, 5)}), r);
    EXPECT_NEAR(25.0, Area(r), 1e-9);

    // A spike and a zero-area outline add nothing.
    Poly({{0, 0}, {10, 0}, {10, 10}, {10, 20}, {10, 10}, {0, 10}, {0, 0}}).GetUnion(FOPPolyPolygon(), r);
    EXPECT_NEAR(100.0, Area(r), 1e-9);
    ASSERT_EQ(1, r.Count());
    Poly({{0, 0}, {10, 0}, {20, 0}, {0, 0}}).GetUnion(FOPPolyPolygon(), r);
    EXPECT_EQ(0, r.Count());
}

TEST(FOPPolyPolygonBooleanTest, OpenAndTinyPolygonsPassThroughAfterMergedRings)
{
    const FOPPolygon line = Poly({{50, 50}, {60, 60}, {60, 60}, {70, 50}, {80, 50}});
    FOPPolyPolygon r;
    Box(0, 0, 10, 10).GetUnion(Set({line, Box(5, 0, 15, 10)}), r);
    ASSERT_EQ(2, r.Count());
    EXPECT_NEAR(150.0, r[0].GetSignedArea() / 2.0, 1e-9);
    ASSERT_EQ(4, r[1].GetSize()); // the repeated point is gone
    EXPECT_EQ(FOPPoint(50, 50), r[1][0]);
    EXPECT_EQ(FOPPoint(80, 50), r[1][3]);
}

TEST(FOPPolyPolygonBooleanTest, CircleLensAndCrescent)
{
    const FOPPolygon c1 = Reversed(FOPPolygon(FOPPoint(0, 0), 1000, 1000, 256));
    const FOPPolygon c2 = Reversed(FOPPolygon(FOPPoint(1000, 0), 1000, 1000, 256));
    const double area = c1.GetArea() / 2.0;
    FOPPolyPolygon u, i, d, x;
    c1.GetUnion(Set({c2}), u);
    c1.GetIntersection(Set({c2}), i);
    c1.GetDifference(Set({c2}), d);
    c1.GetXOR(Set({c2}), x);
    EXPECT_EQ(1, u.Count());
    EXPECT_EQ(1, i.Count());
    EXPECT_EQ(1, d.Count());
    EXPECT_EQ(2, x.Count());
    EXPECT_EQ(1, Holes(x));
    // Cut points are truncated to integers: allow a unit along the outline.
    const double tol = 2 * 3.15 * 1000 * 2;
    EXPECT_NEAR(2 * area, Area(u) + Area(i), tol);
    EXPECT_NEAR(area, Area(d) + Area(i), tol);
    EXPECT_NEAR(Area(u) - Area(i), Area(x), tol);
    // The lens of two unit circles a radius apart: (2π/3 − √3/2)·r².
    EXPECT_NEAR((2 * 3.14159265358979 / 3 - std::sqrt(3.0) / 2) * 1e6, Area(i), 0.002 * 1e6);
}

TEST(FOPCompleteWatcherTest, MergeKeepsAreaCoveredOnceOrTwice)
{
    // Three squares overlapping in a chain; each pair overlaps by 25.
    FOPCompleteWatcher set(4, 4);
    set.Insert(FOPCompleteWatcher(Ring({V(0, 0), V(0, 10), V(10, 10), V(10, 0)})));
    set.Insert(FOPCompleteWatcher(Ring({V(5, 5), V(5, 15), V(15, 15), V(15, 5)})));
    set.Insert(FOPCompleteWatcher(Ring({V(10, 10), V(10, 20), V(20, 20), V(20, 10)})));
    auto area = [](const FOPCompleteWatcher& s) {
        double f = 0.0;
        for (int k = 0; k < s.Count(); ++k) {
            const FOPSmallWatcher& r = s.GetObjectA(k);
            for (int j = 0, n = r.GetPointCount(); j < n; ++j) {
                const FOPVectorData& p = r[j];
                const FOPVectorData& q = r[(j + 1) % n];
                f -= (p.x * q.y - q.x * p.y) / 2.0; // clockwise counts positive
            }
        }
        return f;
    };
    FOPCompleteWatcher once(set), twice(set);
    once.DoMerge(0, 0);
    twice.DoMerge(0, 1);
    EXPECT_NEAR(250.0, area(once), 1e-9);
    EXPECT_EQ(1, once.Count());
    EXPECT_NEAR(50.0, area(twice), 1e-9);
    EXPECT_EQ(2, twice.Count()); // the two lenses touch at (10,10) only
    EXPECT_EQ(3, set.Count());   // copies were merged, not the original

    // With bSetOrientation a ring built the wrong way round counts.
    FOPCompleteWatcher wrong(Ring({V(0, 0), V(10, 0), V(10, 10), V(0, 10)}));
    FOPCompleteWatcher fixed(wrong);
    wrong.DoMerge(0, 0);
    fixed.DoMerge(1, 0);
    EXPECT_EQ(0, wrong.Count());
    EXPECT_NEAR(100.0, area(fixed), 1e-9);

    // A triangle whose tip folds over in a loop a ten-thousandth wide, the
    // loop holding the leftmost corner: the triangle still counts.
    FOPCompleteWatcher tip(Ring({V(499.99995881653535, 3.5434731373045161e-05),
                                 V(399.99994878706423, 8.3286687027350512e-05),
                                 V(399.99998988403371, -7.289343333751139e-05),
                                 V(599.99995994361086, 400.0000365942542)}));
    tip.DoMerge(0, 0);
    EXPECT_NEAR(20000.0, area(tip), 0.1);

    // Far from the origin, where doubles are coarser than the tolerance.
    const double f = 1e13;
    FOPCompleteWatcher big(Ring({V(f, f), V(f, f + 1e6), V(f + 1e6, f + 1e6), V(f + 1e6, f)}));
    big.Insert(FOPCompleteWatcher(Ring({V(f + 5e5, f), V(f + 5e5, f + 1e6), V(f + 2e6, f + 1e6), V(f + 2e6, f)})));
    big.DoMerge(0, 0);
    ASSERT_EQ(1, big.Count());
    EXPECT_EQ(8, big[0].GetPointCount()); // 4 corners and the 4 cut points

    // Points that are not numbers keep their ring out of the merge.
    FOPCompleteWatcher bad(Ring({V(0, 0), V(0, NAN), V(10, 10), V(10, 0)}));
    bad.Insert(FOPCompleteWatcher(Ring({V(0, 0), V(0, 10), V(10, 10), V(10, 0)})));
    bad.DoMerge(0, 0);
    ASSERT_EQ(2, bad.Count());
    EXPECT_NEAR(100.0, area(FOPCompleteWatcher(bad[0])), 1e-9);
    EXPECT_TRUE(std::isnan(bad[1][1].y));
    const FOPPolyPolygon badOut = bad.GetPolyPolygon();
    ASSERT_EQ(2, badOut.Count());
    EXPECT_EQ(FOPPoint(0, 0), badOut[1][1]); // not a number becomes 0
}

TEST(FOPCompleteWatcherTest, CompositePolygonRoundTrip)
{
    FOPSimpleCompositePolygon comp(16, 16);
    comp.Insert(FOPSimplePolygon(Box(0, 0, 10, 10)), 0xFFFF);
    comp.Insert(FOPSimplePolygon(Poly({{20, 0}, {30, 0}, {30, 10}})), 0xFFFF);
    FOPCompleteWatcher set(comp, 1.0);
    ASSERT_EQ(2, set.Count());
    EXPECT_TRUE(set[0].IsClosed());
    EXPECT_FALSE(set[1].IsClosed());
    FOPSimpleCompositePolygon back = set.GetSCompPolygon();
    ASSERT_EQ(2, back.Count());
    EXPECT_EQ(5, back.GetObjectA(0).GetPointCount());
    EXPECT_EQ(FOPPoint(10, 10), back.GetObjectA(0)[2]);
    EXPECT_EQ(3, back.GetObjectA(1).GetPointCount());
}

TEST(FOPPolyPolygonBooleanTest, ResultRingsStartAtTheirLastPoint)
{
    // Every merge hands a ring back starting at its last point; the
    // operations merge a ring one to three times, and a ring made of pieces
    // starts at the latest corner of the input on it.
    const FOPPolyPolygon sq = Set({Box(0, 0, 10, 10)});
    const FOPPolyPolygon inner = Set({Box(2, 2, 8, 8)});
    const FOPPolyPolygon apart = Set({Box(20, 0, 30, 10)});
    const FOPPolyPolygon over = Set({Box(5, 5, 15, 15)});
    const FOPPolyPolygon empty;
    struct Case
    {
        const char* name;
        const FOPPolyPolygon& a;
        const FOPPolyPolygon& b;
        unsigned long op;
        std::vector<std::vector<FOPPoint>> rings; // without the repeated first point
    } cases[] = {
        {"union with nothing", sq, empty, FOP_BOOL_UNION, {{{0, 10}, {0, 0}, {10, 0}, {10, 10}}}},
        {"disjoint union", sq, apart, FOP_BOOL_UNION,
         {{{0, 10}, {0, 0}, {10, 0}, {10, 10}}, {{20, 10}, {20, 0}, {30, 0}, {30, 10}}}},
        {"nested intersection", inner, sq, FOP_BOOL_INTERSECTION, {{{8, 8}, {2, 8}, {2, 2}, {8, 2}}}},
        {"nested difference", sq, inner, FOP_BOOL_DIFFERENCE,
         {{{10, 0}, {10, 10}, {0, 10}, {0, 0}}, {{2, 2}, {2, 8}, {8, 8}, {8, 2}}}},
        {"disjoint difference", sq, apart, FOP_BOOL_DIFFERENCE, {{{10, 0}, {10, 10}, {0, 10}, {0, 0}}}},
        {"disjoint xor", sq, apart, FOP_BOOL_XOR,
         {{{10, 0}, {10, 10}, {0, 10}, {0, 0}}, {{30, 0}, {30, 10}, {20, 10}, {20, 0}}}},
        {"overlap union", sq, over, FOP_BOOL_UNION,
         {{{5, 15}, {5, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}}}},
    };
    for (const Case& c : cases) {
        const FOPPolyPolygon r = Op(c.a, c.b, c.op);
        ASSERT_EQ(int(c.rings.size()), r.Count()) << c.name;
        for (int i = 0; i < r.Count(); ++i) {
            const std::vector<FOPPoint>& want = c.rings[size_t(i)];
            ASSERT_EQ(int(want.size()) + 1, r[i].GetSize()) << c.name << " ring " << i;
            for (int k = 0; k < r[i].GetSize(); ++k)
                EXPECT_EQ(want[size_t(k) % want.size()], r[i][k]) << c.name << " ring " << i << " point " << k;
        }
    }

    // A merge of its own: the last point comes first.
    FOPCompleteWatcher set(Ring({V(0, 0), V(0, 10), V(10, 10), V(10, 0)}));
    set.DoMerge(0, 0);
    ASSERT_EQ(1, set.Count());
    ASSERT_EQ(4, set[0].GetPointCount());
    EXPECT_EQ(V(10, 0), set[0][0]);
    EXPECT_EQ(V(0, 0), set[0][1]);
}

TEST(FOPPolyPolygonBooleanTest, OpenPolygonsComeAfterTheResultAsEachMergeLeavesThem)
{
    // An open polyline takes no part; it follows the rings, reversed where
    // its set is reversed (the subtrahend), and twice in an exclusive-or
    // (once more reversed with the common part).
    const FOPPolygon line = Poly({{50, 50}, {60, 60}, {70, 50}});
    const FOPPolygon back = Reversed(line);
    const FOPPolyPolygon sq = Set({Box(0, 0, 10, 10)});
    const FOPPolyPolygon sqLine = Set({Box(0, 0, 10, 10), line});
    const FOPPolyPolygon apartLine = Set({Box(20, 0, 30, 10), line});
    struct Case
    {
        const char* name;
        const FOPPolyPolygon& a;
        const FOPPolyPolygon& b;
        unsigned long op;
        int rings;
        std::vector<const FOPPolygon*> tail;
    } cases[] = {
        {"union", sq, apartLine, FOP_BOOL_UNION, 2, {&line}},
        {"intersection", sqLine, sq, FOP_BOOL_INTERSECTION, 1, {&line}},
        {"difference", sq, apartLine, FOP_BOOL_DIFFERENCE, 1, {&back}},
        {"difference, own line", sqLine, apartLine, FOP_BOOL_DIFFERENCE, 1, {&line, &back}},
        {"xor", sqLine, apartLine, FOP_BOOL_XOR, 2, {&line, &line, &back, &back}},
    };
    for (const Case& c : cases) {
        const FOPPolyPolygon r = Op(c.a, c.b, c.op);
        ASSERT_EQ(c.rings + int(c.tail.size()), r.Count()) << c.name;
        for (size_t k = 0; k < c.tail.size(); ++k) {
            const FOPPolygon& got = r[c.rings + int(k)];
            const FOPPolygon& want = *c.tail[k];
            ASSERT_EQ(want.GetSize(), got.GetSize()) << c.name << " " << k;
            for (int i = 0; i < want.GetSize(); ++i)
                EXPECT_EQ(want[i], got[i]) << c.name << " " << k << " point " << i;
        }
    }
}

TEST(FOPPolyPolygonBooleanTest, ResultsDoNotDependOnEarlierOperations)
{
    // The engine keeps its work memory between operations: a small
    // operation after a large one gives what it gave before.
    const FOPPolyPolygon c1 = Set({Reversed(FOPPolygon(FOPPoint(0, 0), 1000, 1000, 64))});
    const FOPPolyPolygon c2 = Set({Reversed(FOPPolygon(FOPPoint(1000, 0), 1000, 1000, 64))});
    std::vector<FOPPoint> zig;
    for (int i = 0; i < 3000; ++i) {
        const double a = 2 * 3.14159265358979 * i / 3000, r = i % 2 ? 5000 : 4200; // clockwise, y down
        zig.push_back(FOPPoint(long(r * std::cos(a)), long(r * std::sin(a))));
    }
    zig.push_back(zig[0]);
    const FOPPolyPolygon big = Set({FOPPolygon(int(zig.size()), zig.data(), nullptr)});
    for (unsigned long op = FOP_BOOL_UNION; op <= FOP_BOOL_XOR; ++op) {
        const FOPPolyPolygon before = Op(c1, c2, op);
        FOPPolyPolygon moved(big);
        moved.Move(700, 300);
        EXPECT_LT(0, Op(big, moved, op).Count()) << op;
        const FOPPolyPolygon after = Op(c1, c2, op);
        ASSERT_EQ(before.Count(), after.Count()) << op;
        for (int i = 0; i < before.Count(); ++i) {
            ASSERT_EQ(before[i].GetSize(), after[i].GetSize()) << op << " ring " << i;
            for (int k = 0; k < before[i].GetSize(); ++k)
                EXPECT_EQ(before[i][k], after[i][k]) << op << " ring " << i << " point " << k;
        }
    }
}
