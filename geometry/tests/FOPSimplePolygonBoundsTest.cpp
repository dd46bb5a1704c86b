// Curve polygons as a whole: bounds that follow the curves, hit tests,
// transforms and the joining of outlines at matching ends.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "canvas/CFOPMarkList.h"
#include "geometry/FOPSimplePolygon.h"

namespace {

FOPSimplePolygon Poly(std::initializer_list<POINT> pts, std::initializer_list<BYTE> flags = {})
{
    std::vector<POINT> p(pts);
    std::vector<BYTE> f(flags);
    f.resize(p.size(), FOP_POLY_NORMAL);
    return FOPSimplePolygon(p.data(), f.data(), int(p.size()), 0);
}

void ExpectPoints(const FOPSimplePolygon& poly, std::initializer_list<POINT> expected)
{
    ASSERT_EQ(poly.GetPointCount(), int(expected.size()));
    int i = 0;
    for (const POINT& e : expected) {
        EXPECT_EQ(poly[i].x, e.x) << "point " << i;
        EXPECT_EQ(poly[i].y, e.y) << "point " << i;
        i++;
    }
}

FOPSimplePolygon Cubic()
{
    return Poly({{0, 0}, {0, 100}, {100, 100}, {100, 0}},
                {FOP_POLY_SMOOTH, FOP_POLY_CONTROL, FOP_POLY_CONTROL, FOP_POLY_NORMAL});
}

} // namespace

TEST(FOPSimplePolygonBounds, BoundRectFollowsTheCurve)
{
    const FOPRect r = Cubic().GetBoundRect();
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 100);
    EXPECT_GE(r.bottom, 74);
    EXPECT_LE(r.bottom, 75);
    EXPECT_EQ(Poly({{5, 5}, {-3, 20}, {40, 7}}).GetBoundRect(), FOPRect(-3, 5, 40, 20));
    EXPECT_EQ(FOPSimplePolygon().GetBoundRect(), FOPRect());
}

TEST(FOPSimplePolygonBounds, HitTestsBySegment)
{
    FOPSimplePolygon p = Poly({{0, 0}, {100, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 0}},
                              {0, 0, FOP_POLY_CONTROL, FOP_POLY_CONTROL, 0, 0});
    int idx = -1;
    EXPECT_TRUE(p.HitTest(CPoint(50, 8), idx, 1)); // straight segments use 10
    EXPECT_EQ(idx, 0);
    EXPECT_FALSE(p.HitTest(CPoint(50, 11), idx, 5));
    EXPECT_TRUE(p.HitTest(CPoint(199, 50), idx, 3));
    EXPECT_EQ(idx, 4);
    EXPECT_FALSE(FOPSimplePolygon().HitTest(CPoint(0, 0), idx, 10));

    CFOPMarkList marks;
    FOPRect rc(-5, -5, 120, 120);
    EXPECT_TRUE(p.HitTestRect(rc, nullptr, 7, marks));
    ASSERT_EQ(marks.GetCount(), 1);
    EXPECT_EQ(marks.GetAt(0).m_nPoly, 7);
    EXPECT_EQ(marks.GetAt(0).m_nPoint, 0);
    marks.Clear();
    FOPRect all(300, 300, -300, -300); // given reversed
    p.HitTestRect(all, nullptr, 0, marks);
    EXPECT_EQ(marks.GetCount(), 3);
}

TEST(FOPSimplePolygonBounds, TransformsTable)
{
    struct
    {
        const char* name;
        void (*apply)(FOPSimplePolygon&);
        POINT from, to;
    } cases[] = {
        {"rotate 900", [](FOPSimplePolygon& p) { p.Rotate(FOPPoint(0, 0), 900); }, {10, 0}, {0, -10}},
        {"rotate -900", [](FOPSimplePolygon& p) { p.Rotate(FOPPoint(0, 0), -900); }, {10, 0}, {0, 10}},
        {"rotate 3600", [](FOPSimplePolygon& p) { p.Rotate(FOPPoint(0, 0), 3600); }, {10, 3}, {10, 3}},
        {"rotate about", [](FOPSimplePolygon& p) { p.Rotate(FOPPoint(5, 5), 1800); }, {10, 5}, {0, 5}},
        {"scale", [](FOPSimplePolygon& p) { p.Scale(0.5, 0.5); }, {-3, 3}, {-1, 1}},
        {"move", [](FOPSimplePolygon& p) { p.Move(3, -4); }, {1, 1}, {4, -3}},
        {"translate", [](FOPSimplePolygon& p) { p.Translate(FOPPoint(-1, 2)); }, {1, 1}, {0, 3}},
        {"slant x", [](FOPSimplePolygon& p) { p.SlantX(0, 0.5, 1.0); }, {0, 10}, {5, 10}},
        {"slant y", [](FOPSimplePolygon& p) { p.SlantY(0, 0.5, 1.0); }, {10, 0}, {10, -5}},
    };
    for (const auto& c : cases) {
        FOPSimplePolygon p = Poly({c.from});
        const FOPSimplePolygon shared(p);
        c.apply(p);
        EXPECT_EQ(p[0].x, c.to.x) << c.name;
        EXPECT_EQ(p[0].y, c.to.y) << c.name;
        EXPECT_EQ(shared[0].x, c.from.x) << c.name << ": the copy must keep its points";
    }

    // The rectangle's width counts both edges (101 here), so the corner
    // opposite the origin lands one unit short.
    const FOPSimplePolygon corners = Poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    FOPSimplePolygon sq = Poly({{0, 0}, {100, 100}, {50, 50}});
    sq.Distort(FOPRect(0, 0, 100, 100), corners);
    ExpectPoints(sq, {{0, 0}, {99, 99}, {49, 49}});
    FOPSimplePolygon wide = Poly({{0, 0}, {100, 100}, {50, 50}});
    wide.Distort(FOPRect(0, 0, 100, 100), Poly({{0, 0}, {200, 0}, {200, 50}, {0, 50}}));
    ExpectPoints(wide, {{0, 0}, {198, 49}, {99, 24}});
    FOPSimplePolygon flat = Poly({{7, 7}});
    flat.Distort(FOPRect(), corners); // no width at all
    EXPECT_EQ(flat[0].x, 7);

    FOPSimplePolygon r = Poly({{5, 5}, {0, 7}, {3, 1}, {0, 2}, {0, 2}}, {0, 1, 2, 3, 0});
    r.RotateSmall();
    ExpectPoints(r, {{0, 2}, {5, 5}, {0, 7}, {3, 1}, {0, 2}});
    EXPECT_EQ(r.flagAt(1), 1); // flags stay where they were

    EXPECT_TRUE(Poly({{0, 0}, {10, 0}, {10, -10}}).IsClockwise());
    EXPECT_FALSE(Poly({{0, 0}, {10, 0}, {10, 10}}).IsClockwise());
}

TEST(FOPSimplePolygonBounds, ConnectingAtMatchingEnds)
{
    FOPSimplePolygon a = Poly({{0, 0}, {10, 0}});
    EXPECT_TRUE(a.ConnectPolygon(Poly({{10, 0}, {20, 0}})));
    ExpectPoints(a, {{0, 0}, {10, 0}, {20, 0}});
    // Start meets start: the other is reversed in front.
    EXPECT_TRUE(a.ConnectPolygon(Poly({{1, 1}, {-30, 0}}, {0, FOP_POLY_SMOOTH})));
    ExpectPoints(a, {{-30, 0}, {0, 0}, {10, 0}, {20, 0}});
    EXPECT_EQ(a.flagAt(0), FOP_POLY_SMOOTH);
    // End meets end.
    EXPECT_TRUE(a.ConnectPolygon(Poly({{40, 0}, {21, 2}})));
    ExpectPoints(a, {{-30, 0}, {0, 0}, {10, 0}, {21, 2}, {40, 0}});
    EXPECT_FALSE(a.ConnectPolygon(Poly({{100, 100}, {200, 200}})));
    EXPECT_FALSE(a.ConnectPolygon(Poly({{40, 0}, {50, 50}, {40, 0}}))); // closed other

    FOPSimplePolygon b = Poly({{0, 0}, {10, 0}});
    EXPECT_TRUE(b.ConnectLine(FOPPoint(0, 0), FOPPoint(-10, 0)));
    ExpectPoints(b, {{-10, 0}, {0, 0}, {10, 0}});
    EXPECT_TRUE(b.ConnectLine(FOPPoint(30, 0), FOPPoint(10, 0)));
    ExpectPoints(b, {{-10, 0}, {0, 0}, {10, 0}, {30, 0}});
    EXPECT_FALSE(b.ConnectLine(FOPPoint(0, 0), FOPPoint(3, 0))); // a matches b

    POINT run[4] = {{30, 0}, {40, 10}, {50, 10}, {60, 0}};
    EXPECT_TRUE(b.ConnectBezierLine(run, 4));
    EXPECT_EQ(b.GetPointCount(), 7);
    EXPECT_TRUE(b.IsControl(4));
    EXPECT_TRUE(b.IsControl(5));

    EXPECT_FALSE(Poly({{0, 0}, {10, 0}}).IsClosePossible(CPoint(10, 0), CPoint(0, 0)));
    const FOPSimplePolygon three = Poly({{0, 0}, {10, 0}, {10, 10}});
    EXPECT_TRUE(three.IsClosePossible(CPoint(10, 10), CPoint(0, 0)));
    EXPECT_TRUE(three.IsClosePossible(CPoint(1, 1), CPoint(11, 11)));
    EXPECT_FALSE(three.IsClosePossible(CPoint(50, 50), CPoint(0, 0)));
    EXPECT_TRUE(three.IsConnectPossible(CPoint(12, 12)));
    EXPECT_FALSE(three.IsConnectPossible(CPoint(30, 30)));
}

TEST(FOPSimplePolygonBounds, ArcJoins)
{
    FOPSimplePolygon p = Poly({{-50, 0}, {0, 0}});
    EXPECT_TRUE(p.ConnectArcLine(CPoint(0, 0), CPoint(100, 0), 0));
    const int n = p.GetPointCount();
    ASSERT_GT(n, 3);
    EXPECT_EQ(p[n - 1], FOPPoint(100, 0));
    EXPECT_EQ(p[1], FOPPoint(0, 0));
    // The bulge is about 20 units to one side of the chord.
    const FOPRect r = p.GetBoundRect();
    EXPECT_NEAR(double(r.bottom - r.top), 20.0, 3.0);

    // Same direction from the centre: a line from the centre instead.
    FOPSimplePolygon q = Poly({{-20, 50}, {50, 50}});
    EXPECT_TRUE(q.ConnectArc2Line(CRect(0, 0, 100, 100), CPoint(90, 50), CPoint(95, 50)));
    ASSERT_EQ(q.GetPointCount(), 3);
    EXPECT_EQ(q[1], FOPPoint(50, 50));
    EXPECT_EQ(q[2].y, 50);
    EXPECT_NEAR(fabs(double(q[2].x) - 50.0), 50.0, 1.0);
}

TEST(FOPSimplePolygonBounds, EllipseOnASegment)
{
    const FOPSimplePolygon e(CPoint(0, 0), CPoint(100, 0), CPoint(50, 20));
    ASSERT_EQ(e.GetPointCount(), 17);
    EXPECT_EQ(e[0], e[16]);
    const FOPRect r = e.GetBoundRect();
    EXPECT_NEAR(double(r.left), 0.0, 1.0);
    EXPECT_NEAR(double(r.right), 100.0, 1.0);
    EXPECT_NEAR(double(r.top), -20.0, 1.0);
    EXPECT_NEAR(double(r.bottom), 20.0, 1.0);
    // The side of c does not matter; a vertical axis turns the ellipse.
    const FOPSimplePolygon below(CPoint(0, 0), CPoint(100, 0), CPoint(50, -20));
    EXPECT_EQ(below.GetBoundRect(), r);
    const FOPRect v = FOPSimplePolygon(CPoint(0, 0), CPoint(0, 100), CPoint(20, 50)).GetBoundRect();
    EXPECT_NEAR(double(v.right - v.left), 40.0, 2.0);
    EXPECT_NEAR(double(v.bottom - v.top), 100.0, 2.0);
}
