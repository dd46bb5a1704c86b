// Integer rectangles: the empty marker, the three ways of counting, union,
// intersection, line crossings, ellipse points and scaling by fractions.
#include <gtest/gtest.h>

#include "framework/CArray.h"
#include "geometry/FOPFraction.h"
#include "geometry/FOPRect.h"

static_assert(sizeof(FOPRect) == sizeof(RECT) && sizeof(FOPRect) == sizeof(CRect));

namespace {
::testing::AssertionResult IsRect(const FOPRect& r, long l, long t, long rr, long b)
{
    if (r.left == l && r.top == t && r.right == rr && r.bottom == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom
                                         << ") instead of (" << l << ", " << t << ", " << rr << ", " << b << ")";
}

::testing::AssertionResult IsPoint(const FOPPoint& p, long x, long y)
{
    if (p.x == x && p.y == y)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") instead of (" << x << ", " << y << ")";
}
}

TEST(FOPRect, EmptyMarkerIsHonouredByItsOperations)
{
    FOPRect r;
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_EQ(r.GetWidth(), 0);
    EXPECT_EQ(r.GetHeight(), 0);
    r.Move(5, 5);
    EXPECT_TRUE(IsRect(r, 5, 5, FOP_RECT_EMPTY, FOP_RECT_EMPTY));
    r += FOPPoint(1, 2);
    EXPECT_TRUE(IsRect(r, 6, 7, FOP_RECT_EMPTY, FOP_RECT_EMPTY));
    r.SetPos(FOPPoint(0, 0));
    EXPECT_TRUE(IsRect(r, 0, 0, FOP_RECT_EMPTY, FOP_RECT_EMPTY));
    EXPECT_TRUE(IsPoint(r.BottomRight(), 0, 0));
    r.Justify();  // the marker is below left but is not a coordinate here
    EXPECT_TRUE(IsRect(r, 0, 0, FOP_RECT_EMPTY, FOP_RECT_EMPTY));
    // MoveTo has no marker test.
    r.MoveTo(FOPPoint(10, 0));
    EXPECT_TRUE(IsRect(r, 10, 0, FOP_RECT_EMPTY + 10, FOP_RECT_EMPTY));
}

TEST(FOPRect, WidthCountsInclusivelyAndSetSizeMatches)
{
    EXPECT_EQ(FOPRect(0, 0, 9, 9).GetWidth(), 10);
    EXPECT_EQ(FOPRect(10, 0, 0, 5).GetWidth(), -11);
    EXPECT_EQ(FOPRect(0, 5, 0, 0).GetHeight(), -6);
    EXPECT_TRUE(IsRect(FOPRect(FOPPoint(0, 0), FOPSize(10, 10)), 0, 0, 10, 10));

    FOPRect r(0, 0, 1, 1);
    r.SetSize(CSize(10, 10));
    EXPECT_TRUE(IsRect(r, 0, 0, 9, 9));
    EXPECT_EQ(r.GetSize().cx, 10);
    r.SetSize(CSize(0, 5));
    EXPECT_TRUE(IsRect(r, 0, 0, FOP_RECT_EMPTY, 4));
    r.SetSize(CSize(-3, -3));
    EXPECT_TRUE(IsRect(r, 0, 0, -2, -2));
    EXPECT_EQ(r.GetWidth(), -3);

    FOPRect d(3, 4, 8, 10);
    d.setX(0);
    d.setY(0);
    EXPECT_TRUE(IsRect(d, 0, 0, 5, 6));
}

TEST(FOPRect, ConstructionFromPointsAndCentres)
{
    EXPECT_TRUE(IsRect(FOPRect(static_cast<const POINT*>(nullptr), 0), 0, 0, 0, 0));
    const POINT one[] = {{4, -2}};
    EXPECT_TRUE(IsRect(FOPRect(one, 1), 4, -2, 4, -2));
    const POINT pts[] = {{4, -2}, {-1, 7}, {3, 3}};
    EXPECT_TRUE(IsRect(FOPRect(pts, 3), -1, -2, 4, 7));
    EXPECT_TRUE(IsRect(FOPRect(FOPPoint(5, 5), 2), 3, 3, 7, 7));
    EXPECT_TRUE(IsRect(FOPRect::CreateFromCenter(FOPPoint(10, 10), FOPSize(5, 7)), 8, 7, 12, 13));
    EXPECT_TRUE(IsRect(FOPRect::CreateFromPt(FOPPoint(10, 10), FOPSize(5, 7)), 10, 7, 15, 13));
}

TEST(FOPRect, HitTestIncludesEdgesPlatformTestDoesNot)
{
    FOPRect r(0, 0, 10, 10);
    EXPECT_TRUE(r.HitTest(FOPPoint(10, 5)));
    EXPECT_FALSE(r.XPtInRect(FOPFloat(10.0, 5.0)));
    EXPECT_TRUE(r.XPtInRect(FOPFloat(9.4, 5.0)));
    EXPECT_FALSE(r.XPtInRect(FOPFloat(9.5, 5.0)));  // rounds onto the right edge
    EXPECT_FALSE(FOPRect(0, 0, 0, 10).HitTest(FOPPoint(0, 5)));  // empty
    EXPECT_TRUE(r.IsNear(FOPPoint(12, -2), 2));
    EXPECT_FALSE(r.IsNear(FOPPoint(13, 5), 2));
    EXPECT_TRUE(r.HitTest(FOPRect(2, 2, 10, 10)));
    EXPECT_FLOAT_EQ(r.GetDistance(FOPPoint(13, 14), FOPPoint()), 5.0f);
    EXPECT_FLOAT_EQ(r.GetDistance(FOPPoint(5, 5), FOPPoint()), 0.0f);
}

TEST(FOPRect, ContainmentAndOverlapTests)
{
    FOPRect r(0, 0, 10, 10);
    EXPECT_TRUE(r.IsInside(FOPRect(0, 0, 10, 10)));
    EXPECT_FALSE(r.IsInside(FOPRect(-1, 0, 5, 5)));
    EXPECT_TRUE(r.ContainsRect(CRect(2, 2, 10, 10)));
    EXPECT_FALSE(FOPRect(10, 0, 0, 10).ContainsRect(CRect(10, 0, 0, 10)));  // reversed
    // Touching edges count as intersecting, and so does full containment.
    EXPECT_TRUE(r.IsIntersection(FOPRect(10, 10, 20, 20)));
    EXPECT_TRUE(r.IsIntersection(FOPRect(-5, -5, 20, 20)));
    EXPECT_FALSE(r.IsIntersection(FOPRect(11, 0, 20, 10)));
}

TEST(FOPRect, UnionAndIntersectionInPlace)
{
    FOPRect a(0, 0, 10, 10);
    a.Union(FOPRect());
    EXPECT_TRUE(IsRect(a, 0, 0, 10, 10));
    FOPRect e;
    e.Union(FOPRect(3, 4, 5, 6));
    EXPECT_TRUE(IsRect(e, 3, 4, 5, 6));
    a.Union(FOPRect(20, -5, 30, 5));
    EXPECT_TRUE(IsRect(a, 0, -5, 30, 10));

    FOPRect b(0, 0, 10, 10);
    EXPECT_TRUE(IsRect(b.GetIntersection(FOPRect(20, 20, 30, 30)), 0, 0, FOP_RECT_EMPTY, FOP_RECT_EMPTY));
    EXPECT_FALSE(b.IsOver(FOPRect(20, 20, 30, 30)));
    EXPECT_TRUE(b.IsOver(FOPRect(5, 5, 15, 15)));
    b.Intersection(FOPRect(5, 5, 15, 15));
    EXPECT_TRUE(IsRect(b, 5, 5, 10, 10));
    FOPRect c(0, 0, 10, 10);
    c.Intersection(FOPRect());
    EXPECT_TRUE(IsRect(c, 0, 0, FOP_RECT_EMPTY, FOP_RECT_EMPTY));

    FOPRect u(0, 0, 2, 2);
    u.UnionPoint(FOPPoint(-3, 9));
    EXPECT_TRUE(IsRect(u, -3, 0, 2, 9));
}

TEST(FOPRect, AndOrOperators)
{
    EXPECT_TRUE(IsRect(FOPRect(0, 0, 10, 10) & FOPRect(10, 0, 20, 10), 0, 0, 0, 0));
    EXPECT_TRUE(IsRect(FOPRect(0, 0, 10, 10) & FOPRect(5, -5, 20, 5), 5, 0, 10, 5));
    EXPECT_TRUE(IsRect(FOPRect(0, 0, 0, 0) | FOPRect(3, 4, 5, 6), 3, 4, 5, 6));
    EXPECT_TRUE(IsRect(FOPRect(3, 4, 5, 6) | FOPRect(0, 0, 0, 0), 3, 4, 5, 6));
    EXPECT_TRUE(IsRect(FOPRect(3, 4, 5, 6) | FOPRect(-1, 5, 4, 9), -1, 4, 5, 9));
}

TEST(FOPRect, CornersCentresAndPointLists)
{
    FOPRect r(0, 0, 11, 11);
    EXPECT_TRUE(IsPoint(r.Center(), 5, 5));
    EXPECT_TRUE(IsPoint(r.TopCenter(), 5, 0));
    EXPECT_TRUE(IsPoint(r.RightCenter(), 11, 5));
    EXPECT_TRUE(IsPoint(FOPRect(4, 4, 2, 8).Center(), 4, 4));  // empty: top-left
    FOPRect m(2, 3, FOP_RECT_EMPTY, 9);
    EXPECT_TRUE(IsPoint(m.TopRight(), 2, 3));
    EXPECT_TRUE(IsPoint(m.BottomLeft(), 2, 9));

    POINT raw[4];
    FOPRect(1, 2, 3, 4).GetPoints(raw);
    EXPECT_EQ(raw[2].x, 3);
    EXPECT_EQ(raw[3].y, 4);
    CArray<CPoint, CPoint> list;
    list.Add(CPoint(-1, -1));
    FOPRect(1, 2, 3, 4).GetPointsArray(list);
    ASSERT_EQ(list.GetSize(), 5);
    const long expect[4][2] = {{1, 2}, {3, 2}, {3, 4}, {1, 4}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list[i + 1].x, expect[i][0]);
        EXPECT_EQ(list[i + 1].y, expect[i][1]);
    }
}

TEST(FOPRect, LineCrossingsInEdgeOrder)
{
    FOPRect r(0, 0, 10, 10);
    FOPPoint out[4];
    ASSERT_EQ(r.GetLineIntersect(FOPPoint(0, 5), FOPPoint(20, 5), out), 2);
    EXPECT_TRUE(IsPoint(out[0], 0, 5));
    EXPECT_TRUE(IsPoint(out[1], 10, 5));
    ASSERT_EQ(r.GetLineIntersect(FOPPoint(5, -10), FOPPoint(5, 20), out), 2);
    EXPECT_TRUE(IsPoint(out[0], 5, 0));
    EXPECT_TRUE(IsPoint(out[1], 5, 10));
    // The diagonal passes two corners, each found on two edges.
    ASSERT_EQ(r.GetLineIntersect(FOPPoint(-5, -5), FOPPoint(20, 20), out), 4);
    EXPECT_TRUE(IsPoint(out[0], 0, 0));
    EXPECT_TRUE(IsPoint(out[1], 10, 10));
    EXPECT_TRUE(IsPoint(out[2], 0, 0));
    EXPECT_TRUE(IsPoint(out[3], 10, 10));
    // An edge counts only where it lies within the span of the two points.
    EXPECT_EQ(r.GetLineIntersect(FOPPoint(100, 105), FOPPoint(101, 106), out), 0);
    EXPECT_EQ(r.GetLineIntersect(FOPPoint(0, 20), FOPPoint(10, 30), out), 0);
}

TEST(FOPRect, AnglePointOnInscribedEllipse)
{
    FOPRect any;
    const struct { FOPRect rc; long deg; long x, y; } cases[] = {
        {FOPRect(0, 0, 100, 50), 90, 50, 0},
        {FOPRect(0, 0, 100, 50), 0, 100, 25},
        {FOPRect(0, 0, 100, 50), 270, 50, 50},
        {FOPRect(0, 0, 50, 100), 180, 0, 50},
        {FOPRect(0, 0, 100, 100), 45, 85, 15},
        // Beyond 32767 the scaling goes through the overflow-safe path.
        {FOPRect(0, 0, 100000, 50000), 90, 50000, 0},
        {FOPRect(0, 0, 50000, 100000), 0, 50000, 50000},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(IsPoint(any.GetAnglePnt(c.rc, c.deg), c.x, c.y)) << c.deg;
}

TEST(FOPRect, AttachPointSide)
{
    FOPRect r(0, 0, 10, 11);
    FOPPoint out;
    FOPEscDir dir = FOP_ESC_TOP;
    r.DoCalcAttachPoint(out, dir, FOPPoint(5, 0));
    EXPECT_EQ(dir, FOP_ESC_RIGHT);
    EXPECT_TRUE(IsPoint(out, 10, 6));  // 5.5 rounds away from zero
    r.DoCalcAttachPoint(out, dir, FOPPoint(4, 100));
    EXPECT_EQ(dir, FOP_ESC_LEFT);
    EXPECT_TRUE(IsPoint(out, 0, 6));
}

TEST(FOPRect, ResizeByFractions)
{
    FOPRect a(10, 10, 20, 20);
    a.ResizeRect(FOPPoint(10, 10), FOPFraction(3, 2), FOPFraction(1, 2), 0);
    EXPECT_TRUE(IsRect(a, 10, 10, 25, 15));

    // A zero denominator scales by the numerator's size and first gives a
    // zero-width rectangle one unit toward the numerator's sign.
    FOPRect z(10, 10, 10, 20);
    z.ResizeRect(FOPPoint(0, 0), FOPFraction(1, 0), FOPFraction(1, 1), 0);
    EXPECT_TRUE(IsRect(z, 10, 10, 11, 20));
    FOPRect zn(10, 10, 20, 10);
    zn.ResizeRect(FOPPoint(0, 0), FOPFraction(1, 1), FOPFraction(-2, 0), 0);
    EXPECT_TRUE(IsRect(zn, 10, 18, 20, 20));

    FOPRect n(10, 10, 20, 20);
    n.ResizeRect(FOPPoint(0, 0), FOPFraction(-1, 1), FOPFraction(1, 3), 0);
    EXPECT_TRUE(IsRect(n, -20, 3, -10, 7));  // 3.33 and 6.67, justified
    FOPRect k(10, 10, 20, 20);
    k.ResizeRect(FOPPoint(0, 0), FOPFraction(-1, 1), FOPFraction(1, 1), 1);
    EXPECT_TRUE(IsRect(k, -10, 10, -20, 20));
}

TEST(FOPRect, MeasuresAndTextForm)
{
    EXPECT_DOUBLE_EQ(FOPRect(10, 0, 0, 5).Length(), 30.0);
    EXPECT_DOUBLE_EQ(FOPRect(10, 0, 0, 5).Area(), 50.0);
    EXPECT_DOUBLE_EQ(FOPRect(0, 0, 100000, 100000).Area(), 1e10);
    EXPECT_STREQ(LPCTSTR(FOPRect(1, 2, 11, 22).ToString()), "{X=1,Y=2,Width=10,Height=20}");
    FOPRect o(0, 0, 4, 4);
    o.XOffsetRect(FOPFloat(1.5, -1.5));
    EXPECT_TRUE(IsRect(o, 2, -2, 6, 2));
}
