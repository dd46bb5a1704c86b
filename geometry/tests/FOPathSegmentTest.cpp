// Path segments: degree, control polygon, evaluation and splitting in whole
// units, length, parameter at a length, conversion to cubic and ownership.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/CArray.h"
#include "geometry/CFOArea.h"
#include "geometry/FOPathPoint.h"
#include "geometry/FOPathSegment.h"

namespace {

std::vector<CPoint> ControlsOf(const FOPathSegment& s)
{
    CArray<CPoint, CPoint> pts;
    s.GetControlPoints(pts);
    return std::vector<CPoint>(pts.GetData(), pts.GetData() + pts.GetSize());
}

// A cubic close to the quarter circle of radius 1000 about the origin.
FOPathSegment QuarterCircle()
{
    return FOPathSegment(CPoint(1000, 0), CPoint(1000, 552), CPoint(552, 1000), CPoint(0, 1000));
}

} // namespace

TEST(FOPathSegment, DegreeFollowsTheControlsInUse)
{
    enum { None = 0, Out = 1, In = 2, Arc = 4, OpenStart = 8 };
    struct Case
    {
        const char* what;
        int setup;
        int degree;
        std::vector<CPoint> controls;
    } cases[] = {
        {"line", None, 1, {{0, 0}, {100, 0}}},
        {"outgoing control", Out, 2, {{0, 0}, {10, 10}, {100, 0}}},
        {"incoming control", In, 2, {{0, 0}, {90, 10}, {100, 0}}},
        {"cubic", Out | In, 3, {{0, 0}, {10, 10}, {90, 10}, {100, 0}}},
        // The arc middle is the second point's control 1, in use or not.
        {"arc run", Out | Arc, 4, {{0, 0}, {50, 30}, {100, 0}}},
        {"open start hides its incoming control", In | OpenStart, 1, {{0, 0}, {100, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FOPathPoint a(CPoint(0, 0), 0), b(CPoint(100, 0), 0);
        if (c.setup & Out)
            a.SetControlPoint2(CPoint(10, 10));
        if (c.setup & In)
            b.SetControlPoint1(CPoint(90, 10));
        if (c.setup & Arc) {
            b.SetControlPoint1(CPoint(50, 30));
            b.RemoveControlPoint1();
            b.SetArcState(1);
        }
        if (c.setup & OpenStart)
            b.SetProperties(FOP_PATH_START);
        const FOPathSegment s(&a, &b);
        EXPECT_EQ(s.Degree(), c.degree);
        EXPECT_EQ(ControlsOf(s), c.controls);
        EXPECT_EQ(s.GetControlCount(), int(c.controls.size()));
    }

    const FOPathSegment invalid(nullptr, nullptr);
    EXPECT_EQ(invalid.Degree(), -1);
    EXPECT_TRUE(ControlsOf(invalid).empty());
    EXPECT_EQ(invalid.GetControlPointRect(), CRect(0, 0, 0, 0));
    EXPECT_EQ(invalid.GetLength(0.5), 0.0);
    EXPECT_EQ(invalid.ParamAtLength(10.0, 0.01), 0.0);
    FOPathSegment a(CPoint(1, 1), CPoint(2, 2)), b(CPoint(1, 1), CPoint(2, 2));
    invalid.SplitAt(0.5, a, b);  // leaves the halves alone
    EXPECT_EQ(a.GetFirst()->GetPoint(), CPoint(1, 1));
}

TEST(FOPathSegment, RectangleCentreAndComparison)
{
    const FOPathSegment flat(CPoint(0, 5), CPoint(10, 5));
    EXPECT_EQ(flat.GetControlPointRect(), CRect(0, 5, 10, 6));
    const FOPathSegment dot(CPoint(3, 3), CPoint(3, 3));
    EXPECT_EQ(dot.GetControlPointRect(), CRect(3, 3, 4, 4));
    const FOPathSegment quad(CPoint(0, 0), CPoint(5, 20), CPoint(10, 0));
    EXPECT_EQ(quad.GetControlPointRect(), CRect(0, 0, 10, 20));
    const FOPathSegment high(CPoint(0, 0), CPoint(0, 0), CPoint(0, 10));
    EXPECT_EQ(high.GetControlPointRect(), CRect(0, 0, 0, 10));  // only lines are widened

    EXPECT_EQ(FOPathSegment(CPoint(0, 0), CPoint(5, 3)).GetCenterPoint(), CPoint(3, 2));
    EXPECT_EQ(FOPathSegment(CPoint(0, 0), CPoint(-5, -3)).GetCenterPoint(), CPoint(-3, -2));
    EXPECT_EQ(quad.GetCenterPoint(), CPoint(-1, -1));

    EXPECT_TRUE(FOPathSegment(nullptr, nullptr) == FOPathSegment(nullptr, nullptr));
    EXPECT_FALSE(flat == FOPathSegment(nullptr, nullptr));
    EXPECT_TRUE(flat == FOPathSegment(CPoint(0, 5), CPoint(10, 5)));
    EXPECT_FALSE(flat == FOPathSegment(CPoint(0, 5), CPoint(11, 5)));
}

TEST(FOPathSegment, EvaluationAndSplitInWholeUnits)
{
    const FOPathSegment cubic(CPoint(0, 0), CPoint(0, 800), CPoint(800, 800), CPoint(800, 0));
    EXPECT_EQ(cubic.GetPointAt(0.5), CPoint(400, 600));
    FOPathSegment s1(nullptr, nullptr), s2(nullptr, nullptr);
    cubic.SplitAt(0.5, s1, s2);
    EXPECT_EQ(ControlsOf(s1), (std::vector<CPoint>{{0, 0}, {0, 400}, {200, 600}, {400, 600}}));
    EXPECT_EQ(ControlsOf(s2), (std::vector<CPoint>{{400, 600}, {600, 600}, {800, 400}, {800, 0}}));
    EXPECT_EQ(s1.Degree(), 3);

    // Each product is rounded on its own: 12.5 and 37.5 give 51, not 50.
    const FOPathSegment quad(CPoint(0, 0), CPoint(50, 100), CPoint(100, 0));
    quad.SplitAt(0.5, s1, s2);
    EXPECT_EQ(ControlsOf(s1), (std::vector<CPoint>{{0, 0}, {25, 50}, {51, 50}}));
    EXPECT_EQ(ControlsOf(s2), (std::vector<CPoint>{{51, 50}, {75, 50}, {100, 0}}));
    EXPECT_EQ(quad.GetPointAt(0.5), CPoint(51, 50));

    // Lines and arc runs split on the chord.
    const FOPathSegment line(CPoint(0, 0), CPoint(10, -10));
    EXPECT_EQ(line.GetPointAt(0.25), CPoint(3, -3));
    FOPathPoint a(CPoint(0, 0), 0), b(CPoint(100, 0), 0);
    a.SetControlPoint2(CPoint(0, 50));
    b.SetArcState(1);
    FOPathSegment arc(&a, &b);
    ASSERT_EQ(arc.Degree(), 4);
    EXPECT_EQ(arc.GetPointAt(0.5), CPoint(50, 0));
    arc.SplitAt(0.5, s1, s2);
    EXPECT_EQ(ControlsOf(s1), (std::vector<CPoint>{{0, 0}, {50, 0}}));
    EXPECT_EQ(ControlsOf(s2), (std::vector<CPoint>{{50, 0}, {100, 0}}));
}

TEST(FOPathSegment, LengthAndParameter)
{
    const FOPathSegment line(CPoint(0, 0), CPoint(30, 40));
    EXPECT_DOUBLE_EQ(line.GetLength(0.5), 50.0);
    EXPECT_DOUBLE_EQ(line.ParamAtLength(10.0, 0.001), 0.2);

    const FOPathSegment straight(CPoint(0, 0), CPoint(100, 0), CPoint(200, 0), CPoint(300, 0));
    EXPECT_DOUBLE_EQ(straight.GetLength(0.5), 300.0);

    const FOPathSegment q = QuarterCircle();
    const double total = q.GetLength(0.5);
    EXPECT_NEAR(total, 1571.0, 1.0);
    // A finer error does not pile up whole-unit rounding into the length.
    EXPECT_NEAR(q.GetLength(0.005), 1571.0, 1.0);
    EXPECT_EQ(q.LengthAt(0.0, 0.5), 0.0);
    EXPECT_EQ(q.LengthAt(1.0, 0.5), total);
    EXPECT_NEAR(q.LengthAt(0.5, 0.5), total / 2, 2.0);

    EXPECT_NEAR(q.ParamAtLength(total / 2, 0.001), 0.5, 0.01);
    const double t = q.ParamAtLength(400.0, 0.001);
    EXPECT_NEAR(q.LengthAt(t, 0.005), 400.0, 1.5);  // the split point is whole units
    EXPECT_EQ(q.ParamAtLength(0.0, 0.001), 0.0);
    EXPECT_EQ(q.ParamAtLength(total * 2, 0.001), 1.0);
    // A tolerance the whole-unit lengths cannot meet still ends.
    const double tight = q.ParamAtLength(777.7, 0.0);
    EXPECT_GT(tight, 0.0);
    EXPECT_LT(tight, 1.0);

    // A degenerate piece whose rounding keeps it from shrinking still ends.
    const FOPathSegment knot(CPoint(0, 0), CPoint(1, 1), CPoint(-1, 1), CPoint(0, 0));
    EXPECT_GE(knot.GetLength(0.0), 0.0);
    EXPECT_EQ(FOPathSegment(CPoint(5, 5), CPoint(5, 5)).ParamAtLength(3.0, 0.01), 0.0);
}

TEST(FOPathSegment, ConvertToCubic)
{
    FOPathPoint a(CPoint(0, 0), FOP_PATH_START), b(CPoint(100, 0), 0);
    const FOPathSegment line(&a, &b);
    FOPathSegment c = line.ConvertToCubic();
    EXPECT_EQ(c.Degree(), 3);
    EXPECT_EQ(ControlsOf(c), (std::vector<CPoint>{{0, 0}, {30, 0}, {70, 0}, {100, 0}}));
    EXPECT_NE(c.GetFirst(), &a);
    EXPECT_EQ(c.GetFirst()->properties(), FOP_PATH_START);
    EXPECT_EQ(b.GetActiveControlState1(), 0);  // the originals stay

    const FOPathSegment quad(CPoint(0, 0), CPoint(30, 60), CPoint(90, 0));
    EXPECT_EQ(ControlsOf(quad.ConvertToCubic()), (std::vector<CPoint>{{0, 0}, {20, 40}, {50, 40}, {90, 0}}));
    const FOPathSegment cubic = QuarterCircle();
    EXPECT_TRUE(cubic.ConvertToCubic() == cubic);
    EXPECT_FALSE(FOPathSegment(nullptr, nullptr).ConvertToCubic().IsValid());
}

TEST(FOPathSegment, BorrowedPointsStayWithThePath)
{
    // Points of the path on the stack: freeing them here would crash.
    FOPathPoint a(CPoint(1, 2), 0), b(CPoint(3, 4), 0), c(CPoint(5, 6), 0);
    {
        FOPathSegment s(&a, &b);
        s.SetSecond(&c);  // b is not the segment's to free
        EXPECT_EQ(s.GetSecond(), &c);
        s.SetSecond(nullptr);
        const FOPathSegment borrowed(&a, &b);
        FOPathSegment copy(borrowed);
        EXPECT_NE(copy.GetFirst(), &a);
        EXPECT_TRUE(*copy.GetFirst() == a);
        s = copy;
        EXPECT_NE(s.GetFirst(), copy.GetFirst());
        EXPECT_EQ(s.GetPath(), nullptr);
        s = s;
        EXPECT_TRUE(s.IsValid());
    }
    EXPECT_EQ(b.GetPoint(), CPoint(3, 4));
}

TEST(FOPathSegment, AreaOfTheControlPolygon)
{
    struct Case
    {
        const char* what;
        FOPathSegment segment;
        CPoint on, off;
    } cases[] = {
        {"line", FOPathSegment(CPoint(0, 0), CPoint(100, 0)), {50, 0}, {50, 30}},
        // Three points: two straight pieces through the control.
        {"quadratic", FOPathSegment(CPoint(0, 0), CPoint(50, 100), CPoint(100, 0)), {25, 50}, {50, 40}},
        // Four points: the flattened curve, not its control polygon.
        {"cubic", FOPathSegment(CPoint(0, 0), CPoint(0, 800), CPoint(800, 800), CPoint(800, 0)), {400, 600},
         {0, 800}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFOArea area;
        area.AddLine(FOPPoint(-500, -500), FOPPoint(-400, -400));  // replaced, not kept
        c.segment.GetArea(area);
        EXPECT_TRUE(area.PickInArea(c.on, 2));
        EXPECT_FALSE(area.PickInArea(c.off, 2));
        EXPECT_FALSE(area.PickInArea(CPoint(-450, -450), 2));
    }
}

namespace {

struct ChordProbe : FOPathSegment
{
    using FOPathSegment::FOPathSegment;
    using FOPathSegment::ChordLength;
    using FOPathSegment::DistanceFromChord;
};

} // namespace

TEST(FOPathSegment, DistanceFromTheChord)
{
    const ChordProbe s(CPoint(0, 0), CPoint(100, 0));
    EXPECT_DOUBLE_EQ(s.ChordLength(), 100.0);
    EXPECT_DOUBLE_EQ(s.DistanceFromChord(CPoint(30, 40)), 40.0);    // left of the chord, y down
    EXPECT_DOUBLE_EQ(s.DistanceFromChord(CPoint(30, -40)), -40.0);
    EXPECT_DOUBLE_EQ(s.DistanceFromChord(CPoint(30, 0)), -0.0);
    // Whole-unit differences beyond 46340 would overflow 32-bit squares.
    const ChordProbe wide(CPoint(-60000, 0), CPoint(60000, 0));
    EXPECT_DOUBLE_EQ(wide.ChordLength(), 120000.0);
    EXPECT_DOUBLE_EQ(wide.DistanceFromChord(CPoint(0, 50000)), 50000.0);
    // Coincident ends: the distance to the point itself.
    const ChordProbe dot(CPoint(5, 5), CPoint(5, 5));
    EXPECT_DOUBLE_EQ(std::fabs(dot.DistanceFromChord(CPoint(8, 9))), 5.0);
}
