// Point arrays: construction with sizes, bounds of get/set, nearest point
// and the arrow cuts at both ends.
#include <gtest/gtest.h>

#include "geometry/FOPAryPoints.h"

namespace {
::testing::AssertionResult Holds(const FOPAryPoints& a, std::initializer_list<POINT> expected)
{
    if (a.GetSize() != int(expected.size()))
        return ::testing::AssertionFailure() << a.GetSize() << " points instead of " << expected.size();
    int i = 0;
    for (const POINT& p : expected) {
        if (a.get(i).x != p.x || a.get(i).y != p.y)
            return ::testing::AssertionFailure() << "point " << i << " is (" << a.get(i).x << ", "
                                                 << a.get(i).y << ") instead of (" << p.x << ", " << p.y << ")";
        i++;
    }
    return ::testing::AssertionSuccess();
}
}

TEST(FOPAryPoints, ConstructorsTakeOrPadToTheirSize)
{
    POINT pts[] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
    EXPECT_TRUE(Holds(FOPAryPoints(pts, 5, 3), {{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_TRUE(Holds(FOPAryPoints(pts, 2, 4), {{1, 2}, {3, 4}, {0, 0}, {0, 0}}));
    EXPECT_TRUE(Holds(FOPAryPoints(pts, 2), {{1, 2}, {3, 4}}));
    EXPECT_TRUE(Holds(FOPAryPoints(3), {{0, 0}, {0, 0}, {0, 0}}));
    EXPECT_TRUE(Holds(FOPAryPoints(FOPPoint(1, 1), FOPPoint(2, 2), FOPPoint(3, 3), FOPPoint(4, 4), FOPPoint(5, 5)),
                      {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
    EXPECT_TRUE(Holds(FOPAryPoints(), {}));
    EXPECT_EQ(FOPAryPoints().GetPoints(), nullptr);

    CArray<CPoint, CPoint> arr;
    arr.Add(CPoint(-1, -2));
    arr.Add(CPoint(3, 4));
    EXPECT_TRUE(Holds(FOPAryPoints(&arr), {{-1, -2}, {3, 4}}));
    EXPECT_TRUE(Holds(FOPAryPoints(&arr, 1), {{-1, -2}}));
    EXPECT_TRUE(Holds(FOPAryPoints(&arr, 3), {{-1, -2}, {3, 4}, {0, 0}}));
}

TEST(FOPAryPoints, CopiesOwnTheirPoints)
{
    FOPAryPoints a(FOPPoint(1, 1), FOPPoint(2, 2));
    FOPAryPoints b(a);
    FOPAryPoints c;
    c = a;
    a.set(0, FOPPoint(9, 9));
    EXPECT_TRUE(Holds(b, {{1, 1}, {2, 2}}));
    EXPECT_TRUE(Holds(c, {{1, 1}, {2, 2}}));
    EXPECT_NE(b.GetPoints(), a.GetPoints());

    FOPAryPoints& self = a;
    a = self;
    EXPECT_TRUE(Holds(a, {{9, 9}, {2, 2}}));

    a.Alloc(1);
    EXPECT_TRUE(Holds(a, {{0, 0}}));
    a.Clean();
    EXPECT_TRUE(Holds(a, {}));
}

TEST(FOPAryPoints, AccessOutsideTheArrayIsHarmless)
{
    FOPAryPoints a(FOPPoint(1, 1), FOPPoint(2, 2));
    for (int i : {-1, 2, 1000}) {
        EXPECT_TRUE(a.get(i).IsOrigin()) << i;
        a.set(i, FOPPoint(7, 7));
        a.set2(i, POINT{7, 7});
    }
    EXPECT_TRUE(Holds(a, {{1, 1}, {2, 2}}));
    a.set2(1, POINT{5, -5});
    EXPECT_TRUE(Holds(a, {{1, 1}, {5, -5}}));
}

TEST(FOPAryPoints, RotateAndScaleEveryPoint)
{
    FOPAryPoints a(FOPPoint(20, 10), FOPPoint(10, 20));
    a.Rotate(FOPPoint(10, 10), 3.141592653589793 / 2);
    EXPECT_TRUE(Holds(a, {{10, 20}, {0, 10}}));
    a.Scale(FOPPoint(10, 10), FOPPoint(2, 3));
    EXPECT_TRUE(Holds(a, {{10, 40}, {-10, 10}}));
}

TEST(FOPAryPoints, ClosestPointKeepsTheFirstOfATie)
{
    FOPAryPoints a(FOPPoint(0, 0), FOPPoint(10, 0), FOPPoint(0, 10), FOPPoint(10, 0));
    double dist = -1;
    int index = -1;
    FOPPoint p = a.GetClosest(FOPPoint(7, 1), &dist, &index);
    EXPECT_EQ(p, FOPPoint(10, 0));
    EXPECT_EQ(index, 1);
    EXPECT_NEAR(dist, 3.1622776601683795, 1e-12);
    EXPECT_EQ(a.GetClosest(FOPPoint(5, 5), nullptr, &index), FOPPoint(0, 0));
    EXPECT_EQ(index, 0);

    FOPAryPoints empty;
    dist = -1;
    index = -1;
    EXPECT_TRUE(empty.GetClosest(FOPPoint(3, 3), &dist, &index).IsOrigin());
    EXPECT_EQ(dist, -1);
    EXPECT_EQ(index, -1);
}

TEST(FOPAryPoints, ArrowCutsMoveTheEndsInward)
{
    const struct {
        POINT a, b, c;
        int len;
        POINT start, end;  // first point after ShortStartArrow, last after ShortEndArrow
    } cases[] = {
        {{0, 0}, {10, 0}, {10, 0}, 5, {5, 0}, {10, 0}},       // last segment has no length
        {{0, 0}, {0, 0}, {10, 0}, 5, {0, 0}, {5, 0}},         // first segment has no length
        {{0, 0}, {10, 0}, {20, 0}, 0, {0, 0}, {20, 0}},
        {{0, 0}, {30, 40}, {30, 0}, 5, {3, 4}, {30, 5}},
        {{0, 0}, {-3, -3}, {0, 3}, 2, {-1, -1}, {-1, 1}},     // -1.414 rounds to -1, 1.414 to 1
        {{0, 0}, {10, 10}, {0, 0}, -3, {-2, -2}, {-2, -2}},   // a negative length lengthens
    };
    for (const auto& c : cases) {
        FOPAryPoints a(FOPPoint(c.a), FOPPoint(c.b), FOPPoint(c.c));
        a.ShortStartArrow(c.len);
        a.ShortEndArrow(c.len);
        EXPECT_TRUE(Holds(a, {c.start, c.b, c.end})) << c.len;

        FOPAryPoints b(FOPPoint(c.a), FOPPoint(c.b), FOPPoint(c.c));
        FOPPoint q(100, 100);
        b.GetStartArrowCutLength(q, c.len);
        EXPECT_EQ(q, FOPPoint(100 + c.start.x - c.a.x, 100 + c.start.y - c.a.y)) << c.len;
        q = FOPPoint(100, 100);
        b.GetEndArrowCutLength(q, c.len);
        EXPECT_EQ(q, FOPPoint(100 + c.end.x - c.c.x, 100 + c.end.y - c.c.y)) << c.len;
        EXPECT_TRUE(Holds(b, {c.a, c.b, c.c}));
    }

    FOPAryPoints two(FOPPoint(0, 0), FOPPoint(10, 0));
    two.ShortStartArrow(5);
    EXPECT_TRUE(Holds(two, {{5, 0}, {10, 0}}));
    FOPAryPoints two2(FOPPoint(0, 0), FOPPoint(10, 0));
    two2.ShortEndArrow(5);
    EXPECT_TRUE(Holds(two2, {{0, 0}, {5, 0}}));

    FOPAryPoints one(FOPPoint(4, 4));
    one.ShortStartArrow(5);
    one.ShortEndArrow(5);
    EXPECT_TRUE(Holds(one, {{4, 4}}));
}
