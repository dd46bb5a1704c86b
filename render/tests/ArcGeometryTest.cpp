// Arc point lists, Bezier arcs, arcs through three points, tangents and
// angle comparisons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "framework/CArray.h"
#include "geometry/FOPLine.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"

namespace {

typedef CFODrawHelper H;
const double kPi = 3.141592653589793;

void ExpectPoint(const CPoint& got, long x, long y)
{
    EXPECT_EQ(got.x, x);
    EXPECT_EQ(got.y, y);
}

} // namespace

TEST(ArcGeometry, ArcPointLists)
{
    CArray<CPoint, CPoint> out;
    out.Add(CPoint(-1, -1)); // kept: CreateArc appends
    H::CreateArc(out, FOPPoint(100, 100), 10.0, 0.0, kPi / 2, 0);
    // Start, the steps of asin(0.2) up to pi/2, and the end exactly.
    const int steps = int((kPi / 2) / std::asin(0.2));
    ASSERT_EQ(out.GetSize(), 1 + 1 + steps + 1);
    ExpectPoint(out[1], 110, 100);
    ExpectPoint(out[2], H::RoundValue(100 + 10 * std::cos(std::asin(0.2))), 98);
    ExpectPoint(out[out.GetSize() - 1], 100, 90);

    // Counter-clockwise from pi/2 to 0 wraps the end to 2 pi: three quarters.
    CArray<CPoint, CPoint> wrap;
    H::CreateArc(wrap, FOPPoint(0, 0), 10.0, kPi / 2, 0.0, 0);
    ExpectPoint(wrap[0], 0, -10);
    ExpectPoint(wrap[wrap.GetSize() - 1], 10, 0);
    bool passedLeft = false;
    for (INT_PTR i = 0; i < wrap.GetSize(); ++i)
        passedLeft = passedLeft || (wrap[i].x == -10 && wrap[i].y == 0);
    EXPECT_TRUE(passedLeft);
    // Clockwise from pi/2 to 0 is the short quarter through the upper right.
    CArray<CPoint, CPoint> cw;
    H::CreateArc(cw, FOPPoint(0, 0), 10.0, kPi / 2, 0.0, 1);
    EXPECT_EQ(cw.GetSize(), 1 + steps + 1);
    for (INT_PTR i = 0; i < cw.GetSize(); ++i) {
        EXPECT_GE(cw[i].x, 0);
        EXPECT_LE(cw[i].y, 0);
    }
    CArray<CPoint, CPoint> none;
    H::CreateArc(none, FOPPoint(0, 0), 1e-7, 0.0, 1.0, 0);
    EXPECT_EQ(none.GetSize(), 0);

    CArray<CPoint, CPoint> list;
    list.Add(CPoint(5, 5));
    H::FOPCreateArc(&list, FOPPoint(0, 0), 1.4, 0.0, 1.0, 0);
    EXPECT_EQ(list.GetSize(), 0); // emptied, nothing added
    H::FOPCreateArc(&list, FOPPoint(0, 0), 1000.0, 0.0, kPi / 2, 0);
    EXPECT_EQ(list.GetSize(), 1 + 157 + 1); // steps of 0.01
    ExpectPoint(list[list.GetSize() - 1], 0, -1000);
    H::FOPCreateArc(nullptr, FOPPoint(0, 0), 10.0, 0.0, 1.0, 0);
}

TEST(ArcGeometry, QuarterArcsAndEllipsePoints)
{
    struct Case {
        FOPPoint a, b;
        FOPRect rect;
        float start, sweep;
    };
    const Case cases[] = {
        {{10, 10}, {0, 0}, {0, -10, 20, 10}, 180, -90},
        {{10, 10}, {0, 20}, {-10, 0, 10, 20}, 0, 90},
        {{10, 10}, {20, 0}, {10, 0, 30, 20}, 180, 90},
        {{10, 10}, {20, 20}, {0, 10, 20, 30}, 0, -90},
    };
    for (const Case& c : cases) {
        FOPRect r;
        float s = 0, w = 0;
        H::ArcFromPoints(c.a, c.b, r, s, w);
        EXPECT_EQ(r, c.rect) << c.b.x << "," << c.b.y;
        EXPECT_EQ(s, c.start);
        EXPECT_EQ(w, c.sweep);
    }

    FOPPoint p1, p2;
    H::FindPointWithAngle(FOPRect(0, 0, 200, 100), 0, 90, p1, p2);
    EXPECT_EQ(p1, FOPPoint(200, 50));
    EXPECT_EQ(p2, FOPPoint(100, 0));
    H::FindPointWithAngle(FOPRect(0, 0, 200, 100), 90, 135, p1, p2);
    EXPECT_EQ(p1, FOPPoint(100, 0));
    EXPECT_EQ(p2, FOPPoint(100 + H::RoundValue(100 * std::cos(225 * kPi / 180)), 50 + H::RoundValue(50 * 0.7071067811865476)));
}

TEST(ArcGeometry, BezierArcs)
{
    FOPPoint pts[12];
    int n = -1;
    const FOPRect rc(0, 0, 200, 100);
    // The whole ellipse from the right middle, through the bottom.
    FOPPoint start = H::GenCurvesOfArc(rc, 0, 360, pts, &n);
    ASSERT_EQ(n, 12);
    EXPECT_EQ(start, FOPPoint(200, 50));
    const FOPPoint full[12] = {{200, 78}, {155, 100}, {100, 100}, {45, 100}, {0, 78},  {0, 50},
                               {0, 22},   {45, 0},    {100, 0},   {155, 0},  {200, 22}, {200, 50}};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(pts[i], full[i]) << i;
    // A sweep beyond a turn is a turn.
    H::GenCurvesOfArc(rc, 0, 500, pts, &n);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(pts[0], full[0]);
    // 359 degrees go the general way: four pieces counter-clockwise.
    start = H::GenCurvesOfArc(rc, 0, 359, pts, &n);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(start, FOPPoint(200, 50));
    EXPECT_EQ(pts[2].y, 100 - 50 - H::RoundValue(50 * std::sin(359.0 / 4 * kPi / 180))); // first end upward
    EXPECT_LT(pts[2].y, 50);

    // A quarter circle: handles of 0.5523 of the radius along the tangents.
    const FOPRect sq(0, 0, 200, 200);
    start = H::GenCurvesOfArc(sq, 0, 90, pts, &n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(start, FOPPoint(200, 100));
    EXPECT_EQ(pts[0], FOPPoint(200, 45));
    EXPECT_EQ(pts[1], FOPPoint(155, 0));
    EXPECT_EQ(pts[2], FOPPoint(100, 0));
    // Clockwise on the screen for a negative sweep.
    H::GenCurvesOfArc(sq, 0, -90, pts, &n);
    EXPECT_EQ(pts[0], FOPPoint(200, 155));
    EXPECT_EQ(pts[2], FOPPoint(100, 200));

    // Off the axes the handles stay on the tangent lines.
    start = H::GenCurvesOfArc(sq, 30, 90, pts, &n);
    ASSERT_EQ(n, 3);
    const double vx = start.x - 100.0, vy = start.y - 100.0;
    const double hx = pts[0].x - double(start.x), hy = pts[0].y - double(start.y);
    EXPECT_LT(std::fabs(vx * hx + vy * hy) / (std::hypot(vx, vy) * std::hypot(hx, hy)), 0.02);
    EXPECT_NEAR(std::hypot(hx, hy), 55.2, 1.0);

    FOPPoint untouched = H::GenCurvesOfArc(FOPRect(5, 5, 5, 50), 0, 90, pts, &n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(untouched, FOPPoint(0, 0));
    EXPECT_EQ(H::GenCurvesOfArc(sq, 90, 0, pts, &n), FOPPoint(100, 0));
    EXPECT_EQ(n, 0);
}

TEST(ArcGeometry, ArcsThroughThreePoints)
{
    struct Case {
        FOPPoint p1, p2, p3;
        int upper; // the arc lies above (y <= 0) rather than below
    };
    const Case cases[] = {
        {{100, 0}, {-100, 0}, {0, -100}, 1},
        {{100, 0}, {-100, 0}, {0, 100}, 0},
        {{-100, 0}, {100, 0}, {0, -100}, 1},
        {{-100, 0}, {100, 0}, {0, 100}, 0},
        {{100, 0}, {-100, 0}, {71, -71}, 1},
    };
    for (const Case& c : cases) {
        FOPPoint p1 = c.p1, p2 = c.p2, p3 = c.p3, centre(9, 9);
        FOPSimplePolygon arc;
        H::GenPolyArcWith3Points(&p1, &p2, &p3, &arc, centre, 0);
        // The centre and the arc's ends are found through rounded steps.
        EXPECT_LE(std::abs(centre.x) + std::abs(centre.y), 1);
        const int count = arc.GetPointCount();
        ASSERT_GE(count, 4) << c.p3.x << "," << c.p3.y;
        // Its ends are the two end points, in either order.
        const bool forward = arc[0].DistanceTo(c.p1) < arc[0].DistanceTo(c.p2);
        EXPECT_LE(arc[0].DistanceTo(forward ? c.p1 : c.p2), 2.0);
        EXPECT_LE(arc[count - 1].DistanceTo(forward ? c.p2 : c.p1), 2.0);
        for (int i = 0; i < count; ++i) {
            if (c.upper)
                EXPECT_LE(arc[i].y, 1) << i;
            else
                EXPECT_GE(arc[i].y, -1) << i;
        }
    }
    // A pie closes through the centre.
    FOPPoint a(100, 0), b(0, -100), m(71, -71), centre;
    FOPSimplePolygon pie;
    H::GenPolyArcWith3Points(&a, &b, &m, &pie, centre, 1);
    EXPECT_LE(pie[pie.GetPointCount() - 1].DistanceTo(centre), 1.5);

    // Three equal points build nothing; points on one line give the chord.
    FOPPoint q(5, 5), r(5, 5), s(5, 5), c2(7, 7);
    POINT keep[2] = {{1, 1}, {2, 2}};
    FOPSimplePolygon untouched(keep, nullptr, 2, 0);
    H::GenPolyArcWith3Points(&q, &r, &s, &untouched, c2, 0);
    EXPECT_EQ(untouched.GetPointCount(), 2);
    EXPECT_EQ(untouched[0], FOPPoint(1, 1));
    EXPECT_EQ(c2, FOPPoint(0, 0));
    FOPPoint l1(0, 0), l2(100, 100), l3(50, 50);
    FOPSimplePolygon chord;
    H::GenPolyArcWith3Points(&l1, &l2, &l3, &chord, c2, 0);
    ASSERT_EQ(chord.GetPointCount(), 2);
    EXPECT_EQ(chord[0], l1);
    EXPECT_EQ(chord[1], l2);
}

TEST(ArcGeometry, MiddlePointOfAMovedArc)
{
    const FOPPoint c(0, 0), a(100, 0), b(0, -100), mid(71, -71);
    FOPPoint out;
    // Unmoved ends keep the middle point.
    EXPECT_EQ(H::ComputeArcMiddlePoint(a, b, c, const_cast<FOPPoint&>(mid), &a, &b, &out), 1);
    EXPECT_EQ(out, mid);
    FOPPoint ref = mid;
    EXPECT_EQ(H::ComputeArcMiddlePoint(a, b, c, ref, nullptr, nullptr, &out), 1);
    EXPECT_EQ(out, mid);
    // Both ends a quarter turn on (counter-clockwise): so is the middle.
    const FOPPoint na(0, -100), nb(-100, 0);
    EXPECT_EQ(H::ComputeArcMiddlePoint(a, b, c, ref, &na, &nb, &out), 1);
    EXPECT_EQ(out, FOPPoint(-71, -71));
    // One end moved a quarter turn: the middle turns half of it.
    EXPECT_EQ(H::ComputeArcMiddlePoint(a, b, c, ref, &na, &b, &out), 1);
    EXPECT_EQ(out, FOPPoint(0, -100));
    EXPECT_EQ(H::ComputeArcMiddlePoint(a, b, c, ref, &na, &b, nullptr), 1);
}

TEST(ArcGeometry, TangentsToEllipses)
{
    // Circle of radius 50: the touching points lie on x = 25.
    std::unique_ptr<FOPLine> t(H::CreateTangentFromPointToCircle(FOPPoint(60, 30), FOPPoint(100, 0), FOPPoint(0, 0),
                                                                 FOPPoint(1, 0), 50.0, 50.0));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->start, FOPPoint(25, 43));
    EXPECT_EQ(t->end, FOPPoint(100, 0));
    t.reset(H::CreateTangentFromPointToCircle(FOPPoint(60, -30), FOPPoint(100, 0), FOPPoint(0, 0), FOPPoint(1, 0), 50.0,
                                              50.0));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->start, FOPPoint(25, -43));
    // Moved with the centre.
    t.reset(H::CreateTangentFromPointToCircle(FOPPoint(1060, 1030), FOPPoint(1100, 1000), FOPPoint(1000, 1000),
                                              FOPPoint(1, 0), 50.0, 50.0));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->start, FOPPoint(1025, 1043));
    // The major axis along y: the touching point lies on the ellipse.
    t.reset(H::CreateTangentFromPointToCircle(FOPPoint(50, 100), FOPPoint(0, 200), FOPPoint(0, 0), FOPPoint(0, 1),
                                              100.0, 50.0));
    ASSERT_TRUE(t);
    const double ex = t->start.x / 50.0, ey = t->start.y / 100.0;
    EXPECT_NEAR(ex * ex + ey * ey, 1.0, 0.03);
    EXPECT_GT(t->start.x, 0);
    // On the minor axis (no local x) the tangents still exist.
    t.reset(H::CreateTangentFromPointToCircle(FOPPoint(-60, 10), FOPPoint(0, 100), FOPPoint(0, 0), FOPPoint(1, 0),
                                              50.0, 50.0));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->start, FOPPoint(-43, 25));
    // Inside, or a degenerate ellipse: no tangent.
    EXPECT_EQ(H::CreateTangentFromPointToCircle(FOPPoint(0, 0), FOPPoint(10, 5), FOPPoint(0, 0), FOPPoint(1, 0), 50.0,
                                                50.0),
              nullptr);
    EXPECT_EQ(H::CreateTangentFromPointToCircle(FOPPoint(0, 0), FOPPoint(100, 5), FOPPoint(0, 0), FOPPoint(1, 0), 50.0,
                                                0.0),
              nullptr);
}

TEST(ArcGeometry, TangentsBetweenTwoCircles)
{
    const FOPPoint c1(0, 0), c2(100, 0);
    std::unique_ptr<FOPLine> t(H::CreateTangentFromTwoCircle(FOPPoint(50, 12), c1, 10, c2, 10));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->start, FOPPoint(0, 10));
    EXPECT_EQ(t->end, FOPPoint(100, 10));
    t.reset(H::CreateTangentFromTwoCircle(FOPPoint(50, -12), c1, 10, c2, 10));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->start, FOPPoint(0, -10));
    // Near the middle the inner tangents, crossing at (50, 0), are nearest.
    t.reset(H::CreateTangentFromTwoCircle(FOPPoint(50, 1), c1, 10, c2, 10));
    ASSERT_TRUE(t);
    EXPECT_NEAR((t->start.y + t->end.y) / 2.0, 0.0, 1.0);
    EXPECT_EQ(t->start.y > 0, t->end.y < 0);
    // Touching circles have no inner tangent; one inside the other none.
    t.reset(H::CreateTangentFromTwoCircle(FOPPoint(10, 0), c1, 10, FOPPoint(20, 0), 10));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->start, FOPPoint(0, 10));
    EXPECT_EQ(H::CreateTangentFromTwoCircle(FOPPoint(0, 0), c1, 50, FOPPoint(10, 0), 10), nullptr);
    EXPECT_EQ(H::CreateTangentFromTwoCircle(FOPPoint(0, 0), c1, 5, c1, 10), nullptr);
}

TEST(ArcGeometry, AngleComparisons)
{
    EXPECT_TRUE(H::IsAngleBetween(0.1, 6.0, 0.5, false)); // the range passes 0
    EXPECT_FALSE(H::IsAngleBetween(3.0, 6.0, 0.5, false));
    EXPECT_TRUE(H::IsAngleBetween(3.0, 6.0, 0.5, true));
    EXPECT_DOUBLE_EQ(H::GetAngleDifference(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(H::GetAngleDifference(2, 1), 2 * kPi - 1);

    struct Correct {
        double in, out;
    };
    const Correct corrections[] = {{2 * kPi, 2 * kPi}, {-0.5, 2 * kPi - 0.5}, {7.0, 7.0 - 2 * kPi},
                                   {-4 * kPi - 1, 2 * kPi - 1}, {0.0, 0.0}};
    for (const Correct& c : corrections)
        EXPECT_NEAR(H::CorrectAngle(c.in), c.out, 1e-12) << c.in;

    EXPECT_FALSE(H::IsAngleReadable(kPi));
    EXPECT_TRUE(H::IsAngleReadable(kPi / 2));
    EXPECT_TRUE(H::IsAngleReadable(3 * kPi / 2 + 0.002));
    bool turned = false;
    EXPECT_DOUBLE_EQ(H::MakeAngleReadable(kPi, true, &turned), 2 * kPi);
    EXPECT_TRUE(turned);
    EXPECT_DOUBLE_EQ(H::MakeAngleReadable(0.5, true, &turned), 0.5);
    EXPECT_FALSE(turned);
    EXPECT_DOUBLE_EQ(H::MakeAngleReadable(0.5, false, nullptr), 0.5 + kPi);

    EXPECT_TRUE(H::IsSameDirection(0.01, 2 * kPi - 0.01, 0.1));
    EXPECT_TRUE(H::IsSameDirection(1.0, 1.05, 0.1));
    EXPECT_FALSE(H::IsSameDirection(1.0, 1.2, 0.1));
    EXPECT_TRUE(H::CmpDouble(1.0, 1.05, 0.1));
    EXPECT_FALSE(H::CmpDouble(1.0, 1.1, 0.1));
    EXPECT_NEAR(H::Convert_rad2gra(kPi), 200.0, 1e-9);

    EXPECT_FLOAT_EQ(H::ConvertValueToAngle(-5, 0, 100, 30, 330), float(30 * kPi / 180));
    EXPECT_FLOAT_EQ(H::ConvertValueToAngle(50, 0, 100, 30, 330), float(180 * kPi / 180));
    EXPECT_FLOAT_EQ(H::ConvertValueToAngle(500, 0, 100, 30, 330), float(330 * kPi / 180));
}
