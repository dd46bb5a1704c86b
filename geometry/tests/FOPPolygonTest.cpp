// Integer polygons and polygon sets: sharing, construction, editing,
// transforms, measurements and the point-in-polygon test.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "geometry/FOPPolygon.h"

namespace {

// Reads the shared data block of a polygon or a set.
struct PolygonProbe : FOPPolygon
{
    static const FOPPolygonBindData* Data(const FOPPolygon& p) { return static_cast<const PolygonProbe&>(p).m_pData; }
    static int RefCount(const FOPPolygon& p) { return Data(p)->m_nRefCount; }
};

struct SetProbe : FOPPolyPolygon
{
    static const FOPPolyPolygonBindData* Data(const FOPPolyPolygon& p)
    {
        return static_cast<const SetProbe&>(p).m_pData;
    }
};

FOPPolygon Poly(std::initializer_list<FOPPoint> pts)
{
    std::vector<FOPPoint> v(pts);
    return FOPPolygon(int(v.size()), v.data(), nullptr);
}

void ExpectPoints(const FOPPolygon& p, std::initializer_list<FOPPoint> want)
{
    ASSERT_EQ(p.GetSize(), int(want.size()));
    int i = 0;
    for (const FOPPoint& w : want) {
        EXPECT_EQ(p[i].x, w.x) << "point " << i;
        EXPECT_EQ(p[i].y, w.y) << "point " << i;
        ++i;
    }
}

void ExpectRect(const FOPRect& r, long l, long t, long rt, long b)
{
    EXPECT_EQ(r.left, l);
    EXPECT_EQ(r.top, t);
    EXPECT_EQ(r.right, rt);
    EXPECT_EQ(r.bottom, b);
}

} // namespace

TEST(FOPPolygonSharing, EmptyPolygonsShareOneUncountedBlock)
{
    FOPPolygon a, b(0), c(0, nullptr, nullptr), d{FOPRect()};
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == c);
    EXPECT_TRUE(a == d);
    EXPECT_EQ(PolygonProbe::RefCount(a), 0);
    {
        FOPPolygon e(a), f;
        f = a;
        EXPECT_EQ(PolygonProbe::RefCount(a), 0);  // never counted
    }
    EXPECT_EQ(PolygonProbe::RefCount(a), 0);
    EXPECT_EQ(PolygonProbe::Data(a)->m_pPoints, nullptr);
    ExpectRect(a.GetBoundRect(), 0, 0, FOP_RECT_EMPTY, FOP_RECT_EMPTY);
    EXPECT_EQ(a.GetSignedArea(), 0);

    // Clearing returns to the shared block and frees the old one.
    FOPPolygon g(3);
    EXPECT_EQ(PolygonProbe::RefCount(g), 1);
    g.Clear();
    EXPECT_TRUE(g == a);
}

TEST(FOPPolygonSharing, CopiesShareUntilOneChanges)
{
    FOPPolygon p = Poly({{1, 1}, {2, 2}, {3, 3}});
    FOPPolygon q(p);
    EXPECT_TRUE(p == q);
    EXPECT_EQ(PolygonProbe::RefCount(p), 2);
    {
        FOPPolygon r;
        r = q;
        EXPECT_EQ(PolygonProbe::RefCount(p), 3);
    }
    EXPECT_EQ(PolygonProbe::RefCount(p), 2);

    // Reading through the const operators does not detach.
    const FOPPolygon& cq = q;
    EXPECT_EQ(cq[1].x, 2);
    EXPECT_EQ(cq.GetPoint(2).y, 3);
    EXPECT_TRUE(p == q);

    q.SetPoint(FOPPoint(9, 9), 1);
    EXPECT_FALSE(p == q);
    EXPECT_TRUE(p != q);
    EXPECT_EQ(PolygonProbe::RefCount(p), 1);
    EXPECT_EQ(PolygonProbe::RefCount(q), 1);
    ExpectPoints(p, {{1, 1}, {2, 2}, {3, 3}});
    ExpectPoints(q, {{1, 1}, {9, 9}, {3, 3}});

    // Every other changing member detaches as well.
    struct Change
    {
        const char* name;
        void (*apply)(FOPPolygon&);
    } changes[] = {
        {"operator[]", [](FOPPolygon& x) { x[0] = FOPPoint(7, 7); }},
        {"DoGetPointAry", [](FOPPolygon& x) { x.DoGetPointAry()[0] = FOPPoint(7, 7); }},
        {"SetPolyFlags", [](FOPPolygon& x) { x.SetPolyFlags(0, FOP_PFLAG_CONTROL); }},
        {"DoGetFlagAry", [](FOPPolygon& x) { x.DoGetFlagAry()[0] = 1; }},
        {"Insert", [](FOPPolygon& x) { x.Insert(0, FOPPoint(7, 7)); }},
        {"Remove", [](FOPPolygon& x) { x.Remove(0, 1); }},
        {"SetSize", [](FOPPolygon& x) { x.SetSize(5); }},
        {"Move", [](FOPPolygon& x) { x.Move(1, 0); }},
        {"Scale", [](FOPPolygon& x) { x.Scale(2, 2); }},
        {"Rotate", [](FOPPolygon& x) { x.Rotate(FOPPoint(0, 0), 900); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        FOPPolygon copy(p);
        c.apply(copy);
        EXPECT_FALSE(copy == p);
        ExpectPoints(p, {{1, 1}, {2, 2}, {3, 3}});
        EXPECT_EQ(p.GetConstFlagAry(), nullptr);
    }
    EXPECT_EQ(PolygonProbe::RefCount(p), 1);

    p = p;  // self-assignment keeps the data
    ExpectPoints(p, {{1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(PolygonProbe::RefCount(p), 1);
}

TEST(FOPPolygonEditing, InsertRemoveAndFlags)
{
    FOPPolygon p;
    p.Insert(FOP_POLY_APPEND, FOPPoint(1, 1));
    p.Insert(FOP_POLY_APPEND, FOPPoint(3, 3));
    p.Insert(1, FOPPoint(2, 2));
    p.Insert(0, FOPPoint(0, 0));
    ExpectPoints(p, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(p.GetConstFlagAry(), nullptr);  // flag 0 creates no flag array

    p.Insert(2, FOPPoint(5, 5), FOP_PFLAG_CONTROL);
    ASSERT_NE(p.GetConstFlagAry(), nullptr);
    EXPECT_EQ(p.GetPolyFlags(2), FOP_PFLAG_CONTROL);
    EXPECT_EQ(p.GetPolyFlags(3), FOP_PFLAG_NORMAL);
    EXPECT_TRUE(p.IsControl(2));
    EXPECT_FALSE(p.IsControl(1));

    // Flags move with their points.
    p.SetPolyFlags(4, FOP_PFLAG_SYMMETRIC);
    p.Remove(0, 2);
    ExpectPoints(p, {{5, 5}, {2, 2}, {3, 3}});
    EXPECT_EQ(p.GetPolyFlags(0), FOP_PFLAG_CONTROL);
    EXPECT_TRUE(p.IsSmooth(2));
    p.Remove(1, 100);  // no more than there is
    ExpectPoints(p, {{5, 5}});
    p.Remove(5, 1);
    p.Remove(0, 0);
    EXPECT_EQ(p.GetSize(), 1);

    // A polygon with flags inserted into one without: flags are created.
    FOPPolygon plain = Poly({{0, 0}, {9, 9}});
    BYTE flags[] = {FOP_PFLAG_SMOOTH, FOP_PFLAG_CONTROL};
    FOPPoint pts[] = {{4, 4}, {5, 5}};
    plain.Insert(1, FOPPolygon(2, pts, flags));
    ExpectPoints(plain, {{0, 0}, {4, 4}, {5, 5}, {9, 9}});
    EXPECT_EQ(plain.GetPolyFlags(0), 0);
    EXPECT_EQ(plain.GetPolyFlags(1), FOP_PFLAG_SMOOTH);
    EXPECT_EQ(plain.GetPolyFlags(2), FOP_PFLAG_CONTROL);
    EXPECT_EQ(plain.GetPolyFlags(3), 0);
    plain.Insert(FOP_POLY_APPEND, FOPPolygon(2, pts, flags));  // appended with its flags
    EXPECT_EQ(plain.GetSize(), 6);
    EXPECT_EQ(plain.GetPolyFlags(5), FOP_PFLAG_CONTROL);

    // Into itself: the points are read before they move.
    FOPPolygon self = Poly({{1, 0}, {2, 0}});
    self.Insert(1, self);
    ExpectPoints(self, {{1, 0}, {1, 0}, {2, 0}, {2, 0}});
    self.Insert(FOP_POLY_APPEND, FOPPolygon());
    EXPECT_EQ(self.GetSize(), 4);

    FOPPolygon grown = Poly({{1, 1}, {2, 2}});
    grown.SetSize(4);
    ExpectPoints(grown, {{1, 1}, {2, 2}, {0, 0}, {0, 0}});
    grown.SetSize(1);
    ExpectPoints(grown, {{1, 1}});
}

TEST(FOPPolygonEditing, EqualityAndRectangles)
{
    FOPPolygon a = Poly({{0, 0}, {1, 0}, {1, 1}});
    FOPPolygon b = Poly({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a.IsEqual(b));
    b.SetPolyFlags(1, FOP_PFLAG_NORMAL);  // an all-zero flag array reads as no flags
    EXPECT_TRUE(a.IsEqual(b));
    b.SetPolyFlags(1, FOP_PFLAG_SMOOTH);
    EXPECT_FALSE(a.IsEqual(b));
    EXPECT_FALSE(a.IsEqual(Poly({{0, 0}, {1, 0}})));

    struct Case
    {
        FOPPolygon p;
        BOOL rect;
    } cases[] = {
        {FOPPolygon(FOPRect(0, 0, 10, 5)), TRUE},
        {Poly({{0, 0}, {10, 0}, {10, 5}, {0, 5}}), TRUE},
        {Poly({{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 1}}), FALSE},  // not closed
        {Poly({{0, 0}, {0, 5}, {10, 5}, {10, 0}}), FALSE},          // first edge vertical
        {Poly({{0, 0}, {10, 0}, {10, 5}}), FALSE},
        {Poly({{0, 0}, {10, 1}, {10, 5}, {0, 5}}), FALSE},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.GetSize() << " points");
        EXPECT_EQ(c.p.IsRect(), c.rect);
    }
    FOPPolygon flagged(FOPRect(0, 0, 10, 5));
    flagged.SetPolyFlags(0, FOP_PFLAG_NORMAL);
    EXPECT_FALSE(flagged.IsRect());  // any flag array disqualifies
}

TEST(FOPPolygonShapes, RectangleEllipseAndRoundedRectangle)
{
    ExpectPoints(FOPPolygon(FOPRect(1, 2, 11, 22)), {{1, 2}, {11, 2}, {11, 22}, {1, 22}, {1, 2}});
    EXPECT_EQ(FOPPolygon(FOPRect(5, 5, 5, 9)).GetSize(), 0);  // empty: no width

    // 62 points from the radii, rounded up to 64; each quarter holds both
    // its ends, so the seams repeat and the last point equals the first.
    FOPPolygon e(FOPPoint(100, 50), 10, 10, 0);
    ASSERT_EQ(e.GetSize(), 64);
    EXPECT_EQ(e[0].x, 110);
    EXPECT_EQ(e[0].y, 50);
    EXPECT_EQ(e[15].x, 100);
    EXPECT_EQ(e[15].y, 40);  // upwards first: counter-clockwise on screen
    EXPECT_EQ(e[16].x, 100);
    EXPECT_EQ(e[16].y, 40);
    EXPECT_EQ(e[32].x, 90);
    EXPECT_EQ(e[47].y, 60);
    EXPECT_EQ(e[63].x, 110);
    EXPECT_EQ(e[63].y, 50);
    for (int i = 0; i < 64; ++i) {
        double r = std::hypot(e[i].x - 100.0, e[i].y - 50.0);
        EXPECT_NEAR(r, 10, 0.71) << i;
    }

    struct CountCase
    {
        long rx, ry;
        int nPoints, want;
    } counts[] = {
        {10, 10, 0, 64}, {1, 1, 0, 32},      // at least 32
        {30, 1000, 0, 256},                  // at most 256
        {40, 40, 0, 128},                    // 251 halved to 125, then 128
        {5000, 5000, 0, 256},                // radii too large to halve
        {10, 10, 10, 12}, {10, 10, 1, 4},    // given counts round up to fours
    };
    for (const CountCase& c : counts) {
        SCOPED_TRACE(testing::Message() << "radii " << c.rx << "," << c.ry << " points " << c.nPoints);
        EXPECT_EQ(FOPPolygon(FOPPoint(0, 0), c.rx, c.ry, c.nPoints).GetSize(), c.want);
    }
    EXPECT_EQ(FOPPolygon(FOPPoint(0, 0), 0, 10, 0).GetSize(), 0);
    EXPECT_EQ(FOPPolygon(FOPPoint(0, 0), 10, 0, 0).GetSize(), 0);
    ExpectPoints(FOPPolygon(FOPPoint(0, 0), 10, 5, 1), {{10, 0}, {-10, 0}, {-10, 0}, {10, 0}});

    // Rounded corners: 4 quarters of a 64-point ellipse and the first point
    // again, spanning the rectangle exactly.
    FOPPolygon rr(FOPRect(0, 0, 100, 50), 10, 10);
    ASSERT_EQ(rr.GetSize(), 65);
    ExpectRect(rr.GetBoundRect(), 0, 0, 100, 50);
    EXPECT_EQ(rr[0].x, 100);
    EXPECT_EQ(rr[0].y, 10);
    EXPECT_EQ(rr[15].x, 90);
    EXPECT_EQ(rr[15].y, 0);
    EXPECT_EQ(rr[16].x, 10);
    EXPECT_EQ(rr[64].x, rr[0].x);
    EXPECT_EQ(rr[64].y, rr[0].y);
    // Radii are held to half the size: a 21 by 11 rectangle allows 10 by 5.
    FOPPolygon big(FOPRect(0, 0, 20, 10), 1000, 1000);
    ExpectRect(big.GetBoundRect(), 0, 0, 20, 10);
    EXPECT_EQ(big[0].x, 20);
    EXPECT_EQ(big[0].y, 5);
    ExpectPoints(FOPPolygon(FOPRect(0, 0, 10, 5), 0, 0), {{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}});
    EXPECT_EQ(FOPPolygon(FOPRect(0, 0, 0, 5), 3, 3).GetSize(), 0);
}

TEST(FOPPolygonShapes, ArcsPiesChordsAndBeziers)
{
    const FOPRect bound(0, 0, 100, 100);  // centre (50, 50), radii 50
    FOPPolygon arc(bound, FOPPoint(100, 50), FOPPoint(0, 50), 1);  // upper half
    ASSERT_GE(arc.GetSize(), 16);
    EXPECT_EQ(arc[0].x, 100);
    EXPECT_EQ(arc[0].y, 50);
    EXPECT_EQ(arc[arc.GetSize() - 1].x, 0);
    EXPECT_EQ(arc[arc.GetSize() - 1].y, 50);
    for (int i = 0; i < arc.GetSize(); ++i)
        EXPECT_LE(arc[i].y, 50) << i;  // counter-clockwise on screen: over the top

    FOPPolygon pie(bound, FOPPoint(100, 50), FOPPoint(0, 50), 2);
    ASSERT_EQ(pie.GetSize(), arc.GetSize() + 2);
    EXPECT_EQ(pie[0].x, 50);
    EXPECT_EQ(pie[0].y, 50);
    EXPECT_EQ(pie[pie.GetSize() - 1].x, 50);
    EXPECT_EQ(pie[1].x, 100);

    FOPPolygon chord(bound, FOPPoint(100, 50), FOPPoint(0, 50), 3);
    ASSERT_EQ(chord.GetSize(), arc.GetSize() + 1);
    EXPECT_EQ(chord[chord.GetSize() - 1].x, chord[0].x);
    EXPECT_EQ(chord[chord.GetSize() - 1].y, chord[0].y);

    // A short arc still has 16 points.
    EXPECT_EQ(FOPPolygon(bound, FOPPoint(100, 50), FOPPoint(100, 49), 1).GetSize(), 16);
    EXPECT_EQ(FOPPolygon(FOPRect(0, 0, 0, 100), FOPPoint(0, 0), FOPPoint(0, 100), 2).GetSize(), 0);

    FOPPolygon two(FOPPoint(0, 0), FOPPoint(10, 10), FOPPoint(30, 0), FOPPoint(20, 10), 1);
    ExpectPoints(two, {{0, 0}, {30, 0}});
    FOPPolygon curve(FOPPoint(0, 0), FOPPoint(0, 10), FOPPoint(10, 0), FOPPoint(10, 10), 0);
    ASSERT_EQ(curve.GetSize(), 25);
    EXPECT_EQ(curve[12].x, 5);
    EXPECT_EQ(curve[12].y, 8);  // 7.5 rounds away from zero
    EXPECT_EQ(curve[24].x, 10);
    EXPECT_EQ(curve[24].y, 0);
}

TEST(FOPPolygonTransforms, MoveScaleRotateSlantDistort)
{
    FOPPolygon p = Poly({{10, 0}, {3, -3}});
    p.Move(1, 2);
    ExpectPoints(p, {{11, 2}, {4, -1}});
    p.Translate(FOPPoint(-1, -2));
    p.Scale(0.5, 0.5);
    ExpectPoints(p, {{5, 0}, {1, -1}});  // truncated toward zero

    FOPPolygon r = Poly({{10, 0}, {0, 10}});
    r.Rotate(FOPPoint(0, 0), 900);
    ExpectPoints(r, {{0, -10}, {10, 0}});  // counter-clockwise on screen
    FOPPolygon shared(r);
    shared.Rotate(FOPPoint(0, 0), 3600);   // a whole turn does nothing
    EXPECT_TRUE(shared == r);
    r.Rotate(FOPPoint(5, 5), -7200 + 1800);
    ExpectPoints(r, {{10, 20}, {0, 10}});

    FOPPolygon s = Poly({{0, 10}, {5, 0}});
    s.SlantX(0, 0.5, 1);
    ExpectPoints(s, {{5, 10}, {5, 0}});
    FOPPolygon t = Poly({{10, 0}, {0, 5}});
    t.SlantY(0, 0.5, 1);
    ExpectPoints(t, {{10, -5}, {0, 5}});

    // The reference rectangle maps onto the quadrilateral; widths count both
    // ends, so (0..9) maps 0 to 0 and 10 to 20 on a doubled quad.
    FOPPolygon d = Poly({{0, 0}, {10, 0}, {5, 5}});
    FOPPolygon quad = Poly({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    d.Distort(FOPRect(0, 0, 9, 9), quad);
    ExpectPoints(d, {{0, 0}, {20, 0}, {10, 10}});
    FOPPolygon skew = Poly({{0, 0}, {10, 10}});
    skew.Distort(FOPRect(0, 0, 9, 9), Poly({{5, 0}, {15, 0}, {10, 10}, {0, 10}}));
    ExpectPoints(skew, {{5, 0}, {10, 10}});
    FOPPolygon same = Poly({{1, 1}});
    same.Distort(FOPRect(), quad);  // no width: nothing
    ExpectPoints(same, {{1, 1}});
}

TEST(FOPPolygonMeasures, AreaLengthCentreAndBounds)
{
    FOPPolygon sq = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_DOUBLE_EQ(sq.GetSignedArea(), 200);  // twice the area, clockwise on screen
    EXPECT_TRUE(sq.IsRightOrientated());
    FOPPolygon rev = Poly({{0, 10}, {10, 10}, {10, 0}, {0, 0}});
    EXPECT_DOUBLE_EQ(rev.GetSignedArea(), -200);
    EXPECT_FALSE(rev.IsRightOrientated());
    EXPECT_DOUBLE_EQ(rev.GetArea(), 200);
    EXPECT_DOUBLE_EQ(Poly({{0, 0}, {10, 0}}).GetSignedArea(), 0);
    ExpectRect(sq.GetBoundRect(), 0, 0, 10, 10);
    ExpectRect(Poly({{3, -4}, {-1, 8}, {2, 2}}).GetBoundRect(), -1, -4, 3, 8);

    FOPPolygon path = Poly({{0, 0}, {10, 0}, {10, 10}, {13, 14}});
    EXPECT_DOUBLE_EQ(path.CalcDistance(2, 3), 5);
    EXPECT_EQ(path.CalcTotalLength(1), 25);
    EXPECT_EQ(path.CalcTotalLength(0), 20);  // the last point left out
    EXPECT_EQ(Poly({{0, 0}, {10, 0}, {10, 10}}).CalcTotalLength(0), 10);
    EXPECT_EQ(Poly({{0, 0}, {1, 1}, {2, 2}}).CalcTotalLength(1), 2);  // each edge rounded: 1.41 -> 1
    EXPECT_EQ(Poly({{0, 0}}).CalcTotalLength(1), 0);

    struct Case
    {
        FOPPolygon p;
        FOPPoint want;
    } centres[] = {
        {Poly({{0, 0}, {10, 0}, {10, 10}}), {10, 0}},
        {Poly({{0, 0}, {0, 10}, {10, 10}}), {0, 10}},
        {Poly({{0, 0}, {0, -10}, {10, -10}}), {0, -10}},
        {Poly({{0, 0}, {30, 40}}), {15, 20}},
        {Poly({{0, 0}, {10, 0}, {10, 30}}), {10, 10}},
        {Poly({{4, 4}}), {4, 4}},
        {FOPPolygon(), {0, 0}},
    };
    for (Case& c : centres) {
        SCOPED_TRACE(testing::Message() << c.p.GetSize() << " points");
        FOPPoint m = c.p.GetCenterPoint();
        EXPECT_EQ(m.x, c.want.x);
        EXPECT_EQ(m.y, c.want.y);
    }
}

TEST(FOPPolygonHitTest, EvenOddWithRaysThroughVertices)
{
    FOPPolygon square = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    FOPPolygon closedSquare = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {0, 0}});
    FOPPolygon diamond = Poly({{5, 0}, {10, 5}, {5, 10}, {0, 5}});
    FOPPolygon notched = Poly({{0, 10}, {0, 0}, {10, 0}, {10, 10}, {7, 5}});
    // Two spikes: the ray from (1, 5) touches the tips (4, 5) and (8, 5).
    FOPPolygon crown = Poly({{0, 0}, {12, 0}, {12, 10}, {8, 5}, {6, 10}, {4, 5}, {2, 10}, {0, 10}});
    struct Case
    {
        const FOPPolygon* p;
        FOPPoint pt;
        BOOL want;
    } cases[] = {
        {&square, {5, 5}, TRUE},
        {&square, {15, 5}, FALSE},  // outside the bounds
        {&square, {5, -1}, FALSE},
        {&closedSquare, {5, 5}, TRUE},  // repeated closing points are ignored
        {&diamond, {2, 5}, TRUE},   // the ray passes through the vertex (10, 5): once
        {&diamond, {5, 2}, TRUE},
        {&diamond, {1, 1}, FALSE},  // inside the bounds, outside the outline
        {&diamond, {9, 9}, FALSE},
        {&notched, {2, 5}, TRUE},   // the ray only touches the notch tip
        {&notched, {7, 8}, FALSE},  // in the notch
        {&crown, {1, 5}, TRUE},
        {&crown, {8, 8}, FALSE},    // under a tip
        {&crown, {6, 8}, TRUE},     // between the tips
        {&crown, {10, 7}, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.pt.x << "," << c.pt.y << " in " << c.p->GetSize());
        EXPECT_EQ(c.p->HitTest(c.pt), c.want);
    }
    EXPECT_FALSE(Poly({{0, 0}, {10, 10}}).HitTest(FOPPoint(5, 5)));
}

TEST(FOPPolyPolygon, InsertAppendsClampsAndStopsAtTheCap)
{
    FOPPolyPolygon set;
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(SetProbe::Data(set)->m_ppPolygons, nullptr);  // no array before the first insertion
    FOPPolygon a = Poly({{1, 1}}), b = Poly({{2, 2}}), c = Poly({{3, 3}});
    set.Insert(b, FOP_POLY_APPEND);
    set.Insert(c, 500);  // beyond the end: appended
    set.Insert(a, 0);
    const FOPPolyPolygon& cset = set;
    ASSERT_EQ(cset.Count(), 3);
    EXPECT_EQ(cset[0][0].x, 1);
    EXPECT_EQ(cset.GetObjectA(1)[0].x, 2);
    EXPECT_EQ(cset[2][0].x, 3);
    EXPECT_TRUE(cset.GetObjectA(0) == a);  // the polygons share their points
    EXPECT_EQ(PolygonProbe::RefCount(a), 2);
    set[0][0] = FOPPoint(1, 1);  // writing through the set detaches the points
    EXPECT_FALSE(cset.GetObjectA(0) == a);
    EXPECT_EQ(PolygonProbe::RefCount(a), 1);

    // The 16369th polygon is refused, and the array never passes the cap.
    FOPPolyPolygon full(16, 4000);
    for (int i = 0; i < FOP_POLYPOLY_MAX; ++i)
        full.Insert(a);
    EXPECT_EQ(full.Count(), FOP_POLYPOLY_MAX);
    EXPECT_EQ(SetProbe::Data(full)->m_nSize, FOP_POLYPOLY_MAX);
    full.Insert(b);
    full.Insert(b, 0);
    EXPECT_EQ(full.Count(), FOP_POLYPOLY_MAX);
    EXPECT_TRUE(full.GetObjectA(0) == a);
    EXPECT_EQ(PolygonProbe::RefCount(a), FOP_POLYPOLY_MAX + 1);

    struct SizeCase
    {
        int init, resize, size, step;
    } sizes[] = {{16, 16, 16, 16}, {0, 0, 1, 1}, {20000, 16369, 16368, 16368}, {16368, 5, 16368, 5}, {-3, 2, 1, 2}};
    for (const SizeCase& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.init << ", " << s.resize);
        FOPPolyPolygon sized(s.init, s.resize);
        EXPECT_EQ(SetProbe::Data(sized)->m_nSize, s.size);
        EXPECT_EQ(SetProbe::Data(sized)->m_nResize, s.step);
    }
}

TEST(FOPPolyPolygon, ConstructionSharingAndEditing)
{
    FOPPoint pts[] = {{0, 0}, {1, 0}, {1, 1}, {5, 5}, {6, 6}};
    int counts[] = {3, 0, 2};
    FOPPolyPolygon set(3, counts, pts);
    ASSERT_EQ(set.Count(), 3);
    EXPECT_EQ(set.GetObjectA(0).GetSize(), 3);
    EXPECT_EQ(set.GetObjectA(1).GetSize(), 0);
    EXPECT_EQ(set.GetObjectA(2)[1].x, 6);
    ExpectRect(set.GetBoundRect(), 0, 0, 6, 6);
    ExpectRect(FOPPolyPolygon().GetBoundRect(), 0, 0, FOP_RECT_EMPTY, FOP_RECT_EMPTY);
    EXPECT_EQ(FOPPolyPolygon(FOPPolygon()).Count(), 0);
    EXPECT_EQ(FOPPolyPolygon(FOPPolygon(FOPRect(0, 0, 4, 4))).Count(), 1);

    // A copy shares the set; changing a polygon through it detaches the set,
    // whose new polygons still share their points until they change.
    FOPPolyPolygon copy(set);
    EXPECT_TRUE(copy == set);
    const FOPPolygon& before = set.GetObjectA(2);
    FOPPolygon& mine = copy[2];
    EXPECT_FALSE(copy == set);
    EXPECT_TRUE(mine == before);
    mine.SetPoint(FOPPoint(9, 9), 0);
    EXPECT_EQ(set.GetObjectA(2)[0].x, 5);
    EXPECT_EQ(copy.GetObjectA(2)[0].x, 9);
    EXPECT_FALSE(copy.IsEqual(set));

    FOPPolyPolygon moved(set);
    moved.Move(10, 0);
    EXPECT_EQ(set.GetObjectA(0)[1].x, 1);
    EXPECT_EQ(moved.GetObjectA(0)[1].x, 11);
    moved.Move(0, 0);
    EXPECT_TRUE(moved.IsEqual(moved));

    copy.Remove(1);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.GetObjectA(1)[0].x, 9);
    copy.Replace(Poly({{7, 7}}), 0);
    EXPECT_EQ(copy.GetObjectA(0)[0].x, 7);
    copy.Replace(copy.GetObjectA(1), 1);  // with itself
    EXPECT_EQ(copy.GetObjectA(1)[0].x, 9);
    copy.Remove(5);
    EXPECT_EQ(copy.Count(), 2);

    EXPECT_TRUE(FOPPolyPolygon(FOPPolygon(FOPRect(0, 0, 4, 4))).IsRect());
    EXPECT_FALSE(set.IsRect());
}

TEST(FOPPolyPolygon, ClearDetachesOrEmptiesInPlace)
{
    FOPPolyPolygon set(4, 8);
    set.Insert(Poly({{1, 1}}));
    FOPPolyPolygon shared(set);
    shared.Clear();  // shared: new empty data with size and step of the old step
    EXPECT_EQ(shared.Count(), 0);
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(SetProbe::Data(shared)->m_nSize, 8);
    EXPECT_EQ(SetProbe::Data(shared)->m_nResize, 8);

    const FOPPolyPolygonBindData* data = SetProbe::Data(set);
    set.Clear();  // sole owner: emptied in place
    EXPECT_EQ(SetProbe::Data(set), data);
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(data->m_ppPolygons, nullptr);
    EXPECT_EQ(data->m_nSize, 8);
    set.Insert(Poly({{2, 2}}));
    EXPECT_EQ(set.Count(), 1);
}

TEST(FOPPolyPolygon, TransformsApplyToEveryPolygon)
{
    FOPPolyPolygon set;
    set.Insert(Poly({{10, 0}}));
    set.Insert(Poly({{0, 10}, {4, 4}}));
    FOPPolyPolygon keep(set);
    set.Rotate(FOPPoint(0, 0), 900);
    EXPECT_EQ(set.GetObjectA(0)[0].y, -10);
    EXPECT_EQ(set.GetObjectA(1)[0].x, 10);
    set.Scale(0.5, 0.5);
    EXPECT_EQ(set.GetObjectA(0)[0].y, -5);
    set.Translate(FOPPoint(1, 1));
    EXPECT_EQ(set.GetObjectA(1)[1].x, 3);
    set.SlantX(0, 0, 1);
    set.SlantY(0, 0, 1);
    set.Rotate(FOPPoint(0, 0), 0.0, 1.0);
    EXPECT_EQ(set.GetObjectA(1)[1].x, 3);
    EXPECT_EQ(keep.GetObjectA(0)[0].x, 10);  // the copy kept its points
    EXPECT_EQ(keep.GetObjectA(1)[1].y, 4);

    FOPPolyPolygon corners;
    corners.Insert(Poly({{0, 0}, {10, 0}}));
    corners.Insert(Poly({{10, 10}}));
    corners.Distort(FOPRect(0, 0, 9, 9), Poly({{0, 0}, {20, 0}, {20, 20}, {0, 20}}));
    EXPECT_EQ(corners.GetObjectA(0)[1].x, 20);
    EXPECT_EQ(corners.GetObjectA(1)[0].y, 20);
}

TEST(CFOPBasicPathPolyPolygon, FiguresFromPointsLinesAndCurves)
{
    CFOPBasicPathPolyPolygon path;
    path.AddPoint(FOPPoint(0, 0));
    path.AddPoint(FOPPoint(10, 0));
    path.AddPoint(FOPPoint(10, 10));
    path.ClosePath();
    ASSERT_EQ(path.Count(), 1);
    ExpectPoints(path.GetObjectA(0), {{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    path.ClosePath();  // already closed
    EXPECT_EQ(path.GetObjectA(0).GetSize(), 4);

    path.AddPoint(FOPPoint(20, 20));  // a new figure after closing
    path.AddPoint(FOPPoint(30, 20));
    path.ClosePath();  // two points are not closed
    ASSERT_EQ(path.Count(), 2);
    EXPECT_EQ(path.GetObjectA(1).GetSize(), 2);

    path.AddPolyLine(Poly({{1, 1}, {2, 2}}));
    path.AddPolyLine(Poly({{3, 3}}));
    ASSERT_EQ(path.Count(), 3);
    ExpectPoints(path.GetObjectA(2), {{1, 1}, {2, 2}, {3, 3}});
    path.AddPolygon(Poly({{5, 5}}));
    path.AddPoint(FOPPoint(6, 6));  // after a whole polygon: a new figure
    EXPECT_EQ(path.Count(), 5);

    FOPPoint curve[] = {{0, 0}, {1, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 1}, {6, 0}};
    BYTE own[] = {1, 1, 1, 1, 1, 1, FOP_PFLAG_SYMMETRIC};
    CFOPBasicPathPolyPolygon bez;
    bez.AddBezier(FOPPolygon(7, curve, own));
    ASSERT_EQ(bez.Count(), 1);
    const FOPPolygon& f = bez.GetObjectA(0);
    const BYTE want[] = {0, 2, 2, 0, 2, 2, FOP_PFLAG_SYMMETRIC};  // the last keeps its own
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(f.GetPolyFlags(i), want[i]) << i;
    bez.AddBezier(FOPPolygon(5, curve, nullptr));  // not a run of cubic pieces
    bez.AddBezier(FOPPolygon(3, curve, nullptr));
    EXPECT_EQ(bez.GetObjectA(0).GetSize(), 7);
    bez.AddBezier(FOPPolygon(4, curve, nullptr));  // continues the open figure
    EXPECT_EQ(bez.Count(), 1);
    EXPECT_EQ(bez.GetObjectA(0).GetSize(), 11);

    CFOPBasicPathPolyPolygon copy(path);
    EXPECT_EQ(copy.Count(), 5);
    copy.AddPoint(FOPPoint(7, 7));  // the copy keeps the open-figure state
    EXPECT_EQ(copy.Count(), 5);
    EXPECT_EQ(path.GetObjectA(4).GetSize(), 1);
    copy.AddPolyPolygon(copy);  // all of itself, once
    EXPECT_EQ(copy.Count(), 10);
    copy.Init();
    EXPECT_EQ(copy.Count(), 0);
    copy.AddPoint(FOPPoint(1, 2));
    EXPECT_EQ(copy.Count(), 1);
    // A builder reports and stores the plain polygon set.
    EXPECT_EQ(copy.GetRuntimeClass(), RUNTIME_CLASS(FOPPolyPolygon));
}

TEST(FOPPolygonBindData, BlockOperationsKeepPointsAndFlagsInStep)
{
    FOPPolygonBindData d(3, true);
    EXPECT_EQ(d.m_nRefCount, 1);
    for (int i = 0; i < 3; ++i) {
        d.m_pPoints[i] = FOPPoint(i, i);
        d.m_pFlags[i] = BYTE(i + 1);
    }
    d.DoChangeSize(5, true);  // kept, and zero-extended
    ASSERT_EQ(d.m_nPoints, 5);
    EXPECT_EQ(d.m_pPoints[2].x, 2);
    EXPECT_EQ(d.m_pPoints[4].x, 0);
    EXPECT_EQ(d.m_pFlags[2], 3);
    EXPECT_EQ(d.m_pFlags[4], 0);

    const FOPPoint srcPts[] = {{7, 7}, {8, 8}};
    FOPPolygonBindData src(2, srcPts, nullptr);
    d.DoSplit(1, 2, &src);  // a source without flags inserts flag 0
    ASSERT_EQ(d.m_nPoints, 7);
    const long wantX[] = {0, 7, 8, 1, 2, 0, 0};
    const BYTE wantFlags[] = {1, 0, 0, 2, 3, 0, 0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(d.m_pPoints[i].x, wantX[i]) << i;
        EXPECT_EQ(d.m_pFlags[i], wantFlags[i]) << i;
    }
    d.DoSplit(0, 1, nullptr);
    EXPECT_EQ(d.m_pPoints[0].x, 0);
    EXPECT_EQ(d.m_pPoints[2].x, 7);

    const POINT plain[] = {{5, 6}};
    d.DoSplit2(8, 1, plain);  // at the end
    ASSERT_EQ(d.m_nPoints, 9);
    EXPECT_EQ(d.m_pPoints[8].y, 6);
    EXPECT_EQ(d.m_pFlags[8], 0);

    d.DoRemove(1, 3);
    ASSERT_EQ(d.m_nPoints, 6);
    EXPECT_EQ(d.m_pPoints[1].x, 1);
    EXPECT_EQ(d.m_pFlags[1], 2);
    d.DoRemove(4, 100);
    EXPECT_EQ(d.m_nPoints, 4);
    d.DoRemove(4, 1);
    EXPECT_EQ(d.m_nPoints, 4);

    FOPPolygonBindData copy(d);  // deep
    EXPECT_NE(copy.m_pPoints, d.m_pPoints);
    EXPECT_NE(copy.m_pFlags, d.m_pFlags);
    EXPECT_EQ(copy.m_pFlags[1], 2);
    d.DoChangeSize(0, true);  // no points: no arrays
    EXPECT_EQ(d.m_pPoints, nullptr);
    EXPECT_EQ(d.m_pFlags, nullptr);

    // Assignment is shallow: it shares the arrays and the count as they are.
    FOPPolygonBindData alias(0, false);
    alias = copy;
    EXPECT_EQ(alias.m_pPoints, copy.m_pPoints);
    EXPECT_EQ(alias.m_nRefCount, copy.m_nRefCount);
    alias.m_pPoints = nullptr;  // not its own to free
    alias.m_pFlags = nullptr;
}
