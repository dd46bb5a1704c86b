// Bends: a band laid around a circle by rotation, slant and stretch, on
// single anchors with their controls and over curve polygons.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"

namespace {

constexpr double kQuarter = 1.57;  // close to a quarter turn

FOPPoint Rounded(double x, double y)
{
    return FOPPoint(CFODrawHelper::RoundValue(x), CFODrawHelper::RoundValue(y));
}

} // namespace

TEST(Bend, AngleIsThePositionAlongTheBand)
{
    const FOPPoint c(100, 200), r(50, 20);
    struct Case
    {
        FOPPoint p;
        int vertical;
        double angle;
        FOPPoint after;
    } cases[] = {
        {{50, 7}, 0, 1.0, {100, 7}},      // left of the centre: positive
        {{175, 7}, 0, -1.5, {100, 7}},
        {{3, 230}, 1, 1.5, {3, 200}},     // below the centre: positive
        {{3, 190}, 1, -0.5, {3, 200}},
    };
    for (const Case& k : cases) {
        FOPPoint p = k.p;
        EXPECT_DOUBLE_EQ(CFODrawHelper::GetBendAngle(p, c, r, k.vertical), k.angle);
        EXPECT_EQ(p, k.after);
    }
    FOPPoint p(50, 7);
    EXPECT_EQ(CFODrawHelper::GetBendAngle(p, c, FOPPoint(0, 20), 0), 0.0);
    EXPECT_EQ(p, FOPPoint(50, 7));
}

TEST(Bend, RotationWrapsTheBandAroundTheCircle)
{
    // A band one radius above the centre (or left of it) becomes the circle:
    // every anchor lands at the radius, at the angle of its position.
    const FOPPoint c(500, 400), r(80, 120);
    for (int vertical = 0; vertical < 2; ++vertical) {
        for (int step = -12; step <= 12; ++step) {
            SCOPED_TRACE(testing::Message() << "vertical " << vertical << " step " << step);
            const long along = step * 20;
            FOPPoint p = vertical ? FOPPoint(c.x - 60, c.y + along) : FOPPoint(c.x - along, c.y - 60);
            double s = 9, k = 9;
            const double a = CFODrawHelper::DoBendRotateXPoint(p, nullptr, nullptr, c, r, s, k, vertical);
            const double expectedAngle = vertical ? double(along) / r.y : double(along) / r.x;
            EXPECT_DOUBLE_EQ(a, expectedAngle);
            EXPECT_DOUBLE_EQ(s, std::sin(a));
            EXPECT_DOUBLE_EQ(k, std::cos(a));
            const FOPPoint expected = vertical ? Rounded(c.x - 60 * std::cos(a), c.y + 60 * std::sin(a))
                                               : Rounded(c.x - 60 * std::sin(a), c.y - 60 * std::cos(a));
            EXPECT_EQ(p, expected);
        }
    }
}

TEST(Bend, RotationCarriesTheControlsAlong)
{
    const FOPPoint c(0, 0), r(100, 100);
    // At angle 0 only the scaling shows: the offset along the band shrinks
    // with the control's distance from the centre.
    FOPPoint p(0, -100), prev(-20, -50), next(10, -100);
    double s, k;
    EXPECT_EQ(CFODrawHelper::DoBendRotateXPoint(p, &prev, &next, c, r, s, k, 0), 0.0);
    EXPECT_EQ(p, FOPPoint(0, -100));
    EXPECT_EQ(prev, FOPPoint(-10, -50));
    EXPECT_EQ(next, FOPPoint(10, -100));

    // A quarter turn takes the anchor and its control round together.
    p = FOPPoint(-157, -100);
    next = FOPPoint(-147, -100);
    CFODrawHelper::DoBendRotateXPoint(p, nullptr, &next, c, r, s, k, 0);
    EXPECT_EQ(p, FOPPoint(-100, 0));
    EXPECT_EQ(next, FOPPoint(-100, -10));

    // Vertical: the roles of x and y swap.
    p = FOPPoint(-100, 157);
    next = FOPPoint(-100, 167);
    CFODrawHelper::DoBendRotateXPoint(p, nullptr, &next, c, r, s, k, 1);
    EXPECT_EQ(p, FOPPoint(0, 100));
    EXPECT_EQ(next, FOPPoint(10, 100));
}

TEST(Bend, SlantAndStretchKeepTheDistanceAcrossTheBand)
{
    const FOPPoint c(0, 0), r(100, 100);
    struct Case
    {
        const char* what;
        int stretch;
        int vertical;
        FOPPoint p, next;
        FOPPoint p1, next1;
    } cases[] = {
        // 50 below the reference line y = -100: after the turn still 50
        // further down the screen.
        {"slant", 0, 0, {-157, -50}, {-147, -50}, {-100, 50}, {-100, 40}},
        {"slant at angle 0", 0, 0, {0, -50}, {10, -50}, {0, -50}, {10, -50}},
        {"slant vertical", 0, 1, {-50, 157}, {-50, 167}, {50, 100}, {60, 100}},
        // Halfway down the bound: half of the anchor's shift across the band.
        {"stretch", 1, 0, {-157, -50}, {-147, -50}, {-100, 0}, {-100, 40}},
        {"stretch vertical is the slant", 1, 1, {-50, 157}, {-50, 167}, {50, 100}, {60, 100}},
    };
    const FOPRect bound(-200, -100, 200, 0);
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        FOPPoint p = t.p, next = t.next;
        double s = 9, k = 9;
        const double a = t.stretch
                             ? CFODrawHelper::DoBendStretchXPoint(p, nullptr, &next, c, r, s, k, t.vertical, bound)
                             : CFODrawHelper::DoBendSlantXPoint(p, nullptr, &next, c, r, s, k, t.vertical);
        EXPECT_EQ(p, t.p1);
        EXPECT_EQ(next, t.next1);
        const double expected = t.vertical ? (t.p.y - c.y) / 100.0 : (c.x - t.p.x) / 100.0;
        EXPECT_DOUBLE_EQ(a, t.stretch ? 0.0 : expected);
        EXPECT_DOUBLE_EQ(s, std::sin(expected));
        EXPECT_DOUBLE_EQ(k, std::cos(expected));
    }

    // A band of no height is not stretched.
    FOPPoint p(-157, -50);
    double s, k;
    CFODrawHelper::DoBendStretchXPoint(p, nullptr, nullptr, c, r, s, k, 0, FOPRect(-200, -50, 200, -50));
    EXPECT_EQ(p, FOPPoint(-100, 50));
}

TEST(Bend, ZeroRadiusLeavesThePointsAlone)
{
    struct Case
    {
        const char* what;
        FOPPoint r;
        int vertical;
    } cases[] = {
        {"no radius along x", {0, 100}, 0},
        {"no radius along y", {100, 0}, 1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        for (int routine = 0; routine < 3; ++routine) {
            FOPPoint p(-157, -50), prev(-160, -50), next(-147, -50);
            double s = 9, k = 9;
            double a = 9;
            if (routine == 0)
                a = CFODrawHelper::DoBendRotateXPoint(p, &prev, &next, FOPPoint(0, 0), t.r, s, k, t.vertical);
            else if (routine == 1)
                a = CFODrawHelper::DoBendSlantXPoint(p, &prev, &next, FOPPoint(0, 0), t.r, s, k, t.vertical);
            else
                a = CFODrawHelper::DoBendStretchXPoint(p, &prev, &next, FOPPoint(0, 0), t.r, s, k, t.vertical,
                                                       FOPRect(0, -100, 10, 0));
            EXPECT_EQ(a, 0.0);
            EXPECT_EQ(s, 0.0);
            EXPECT_EQ(k, 1.0);
            EXPECT_EQ(p, FOPPoint(-157, -50));
            EXPECT_EQ(prev, FOPPoint(-160, -50));
            EXPECT_EQ(next, FOPPoint(-147, -50));
        }
    }
    // The rotation also scales its controls by the other radius.
    FOPPoint p(-157, -100);
    double s, k;
    CFODrawHelper::DoBendRotateXPoint(p, nullptr, nullptr, FOPPoint(0, 0), FOPPoint(100, 0), s, k, 0);
    EXPECT_EQ(p, FOPPoint(-157, -100));
}

TEST(Bend, PolygonsPairEachAnchorWithTheControlsBesideIt)
{
    // A line point, a cubic, a line, and a lone control at the end.
    FOPSimplePolygon poly;
    poly.MoveFirstTo(FOPPoint(-150, -100));
    poly.BezierTo(FOPPoint(-120, -80), FOPPoint(-60, -80), FOPPoint(-30, -100));
    poly.LineTo(FOPPoint(40, -90));
    poly.Insert(65535, FOPPoint(60, -90), FOP_POLY_CONTROL);
    ASSERT_EQ(poly.GetPointCount(), 6);
    const FOPPoint c(0, 0), r(100, 100);
    const FOPRect bound(-150, -100, 60, -80);

    for (int routine = 0; routine < 3; ++routine) {
        SCOPED_TRACE(routine);
        std::vector<FOPPoint> want(poly.GetConstPointAry(), poly.GetConstPointAry() + 6);
        auto point = [&](FOPPoint& p, FOPPoint* prev, FOPPoint* next) {
            double s, k;
            if (routine == 0)
                CFODrawHelper::DoBendRotateXPoint(p, prev, next, c, r, s, k, 0);
            else if (routine == 1)
                CFODrawHelper::DoBendSlantXPoint(p, prev, next, c, r, s, k, 0);
            else
                CFODrawHelper::DoBendStretchXPoint(p, prev, next, c, r, s, k, 0, bound);
        };
        point(want[0], nullptr, &want[1]);
        point(want[3], &want[2], nullptr);
        point(want[4], nullptr, &want[5]);

        FOPSimplePolygon bent(poly);
        if (routine == 0)
            CFODrawHelper::DoBendRotatePoly(bent, c, r, 0);
        else if (routine == 1)
            CFODrawHelper::DoBendSlantPoly(bent, c, r, 0);
        else
            CFODrawHelper::DoBendStretchPoly(bent, c, r, 0, bound);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(bent[i], want[i]) << "point " << i;
            EXPECT_EQ(bent.flagAt(i), poly.flagAt(i)) << "flag " << i;
        }
        EXPECT_EQ(poly[0], FOPPoint(-150, -100));  // the shared original stays
    }

    // A control first: it precedes the point after it.
    POINT pts[] = {{-20, -100}, {-10, -100}};
    unsigned char flags[] = {FOP_POLY_CONTROL, FOP_POLY_NORMAL};
    FOPSimplePolygon lead(pts, flags, 2, FALSE);
    FOPPoint p(-10, -100), prev(-20, -100);
    double s, k;
    CFODrawHelper::DoBendRotateXPoint(p, &prev, nullptr, c, r, s, k, 0);
    CFODrawHelper::DoBendRotatePoly(lead, c, r, 0);
    EXPECT_EQ(lead[0], prev);
    EXPECT_EQ(lead[1], p);

    FOPSimplePolygon empty;
    CFODrawHelper::DoBendSlantPoly(empty, c, r, 1);
    EXPECT_EQ(empty.GetPointCount(), 0);
}

TEST(Bend, CompositesBendEveryMemberAndLeaveCopiesAlone)
{
    FOPSimplePolygon a, b;
    a.MoveFirstTo(FOPPoint(-150, -100));
    a.LineTo(FOPPoint(-50, -100));
    b.MoveFirstTo(FOPPoint(20, -120));
    b.BezierTo(FOPPoint(30, -110), FOPPoint(50, -110), FOPPoint(60, -120));
    FOPSimpleCompositePolygon comp;
    comp.Insert(a, 65535);
    comp.Insert(b, 65535);
    const FOPSimpleCompositePolygon before(comp);
    const FOPPoint c(0, 0), r(100, 100);
    const FOPRect bound(-150, -120, 60, -100);
    for (int routine = 0; routine < 3; ++routine) {
        SCOPED_TRACE(routine);
        FOPSimpleCompositePolygon bent(comp);
        FOPSimplePolygon wa(a), wb(b);
        if (routine == 0) {
            CFODrawHelper::DoBendRotatePoly(bent, c, r, 0);
            CFODrawHelper::DoBendRotatePoly(wa, c, r, 0);
            CFODrawHelper::DoBendRotatePoly(wb, c, r, 0);
        } else if (routine == 1) {
            CFODrawHelper::DoBendSlantPoly(bent, c, r, 0);
            CFODrawHelper::DoBendSlantPoly(wa, c, r, 0);
            CFODrawHelper::DoBendSlantPoly(wb, c, r, 0);
        } else {
            CFODrawHelper::DoBendStretchPoly(bent, c, r, 0, bound);
            CFODrawHelper::DoBendStretchPoly(wa, c, r, 0, bound);
            CFODrawHelper::DoBendStretchPoly(wb, c, r, 0, bound);
        }
        ASSERT_EQ(bent.Count(), 2);
        for (int i = 0; i < wa.GetPointCount(); ++i)
            EXPECT_EQ(bent[0][i], wa[i]);
        for (int i = 0; i < wb.GetPointCount(); ++i)
            EXPECT_EQ(bent[1][i], wb[i]);
        EXPECT_EQ(comp[0][0], before[0][0]);
        EXPECT_EQ(comp[1][3], before[1][3]);
    }
}
