// Gauge face outlines, Bezier flattening, regions of curve geometry and the
// centre of an elliptic arc.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/CArray.h"
#include "geometry/CFOBaseSegment.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPSize.h"
#include "geometry/FOPSizeF.h"
#include "render/CFODrawHelper.h"

namespace {

typedef CFODrawHelper H;
const double kPi = 3.141592653589793;

FOPFloat OnCircle(double cx, double cy, double r, double degrees)
{
    const double a = degrees * kPi / 180;
    return FOPFloat(H::RoundValue(cx + r * std::cos(a)), H::RoundValue(cy - r * std::sin(a)));
}

void ExpectFloat(const FOPFloat& got, const FOPFloat& want)
{
    EXPECT_DOUBLE_EQ(got.x, want.x);
    EXPECT_DOUBLE_EQ(got.y, want.y);
}

struct Region {
    explicit Region(HRGN h) : rgn(h) {}
    ~Region()
    {
        if (rgn)
            DeleteObject(rgn);
    }
    HRGN rgn;
};

} // namespace

TEST(GeometryRegions, GaugeOutlines)
{
    const double margin = 17.5 / 100 * 180 / kPi; // about 10.03 degrees
    // A span of 270 degrees ends with the large arc, no line to the hub.
    FOPComplexGeometry wide;
    H::CreateGaugeShape(FOPPoint(200, 200), 100, wide, 1, 225, -45);
    ASSERT_EQ(wide.GetSegCount(), 1);
    ExpectFloat(wide.GetStartPoint(), OnCircle(200, 200, 100, -45 - margin));
    const FOPArcSegment* arc = dynamic_cast<const FOPArcSegment*>(wide.GetSegAt(0));
    ASSERT_TRUE(arc);
    ExpectFloat(arc->m_ptEnd, OnCircle(200, 200, 100, 225 + margin));
    EXPECT_EQ(arc->m_nLarge, 1);
    EXPECT_EQ(arc->m_nSweep, 0);
    EXPECT_EQ(arc->m_szRadii.cx, 100.0);

    // A quarter: small arc, then the hub 17.5 from both edges (24.75 from
    // the centre, opposite to 45 degrees).
    FOPComplexGeometry quarter;
    H::CreateGaugeShape(FOPPoint(200, 200), 100, quarter, 1, 0, 90);
    ASSERT_EQ(quarter.GetSegCount(), 2);
    EXPECT_EQ(dynamic_cast<const FOPArcSegment*>(quarter.GetSegAt(0))->m_nLarge, 0);
    const FOPLineSegment* hub = dynamic_cast<const FOPLineSegment*>(quarter.GetSegAt(1));
    ASSERT_TRUE(hub);
    EXPECT_NEAR(hub->m_ptEnd.x, 182.5, 0.5);
    EXPECT_NEAR(hub->m_ptEnd.y, 217.5, 0.5);
    FOPComplexGeometry lifted;
    H::CreateGaugeShape2(FOPPoint(200, 200), 100, lifted, 1, 0, 90);
    ASSERT_EQ(lifted.GetSegCount(), 2);
    EXPECT_EQ(dynamic_cast<const FOPLineSegment*>(lifted.GetSegAt(1))->m_ptEnd.y, hub->m_ptEnd.y - 70);

    // The outer border lies 5 units further out, its hub 5 / sin 45 further.
    FOPComplexGeometry outer;
    H::CreateGaugeShape(FOPPoint(200, 200), 100, outer, 0, 0, 90);
    ASSERT_EQ(outer.GetSegCount(), 2);
    const FOPFloat s = outer.GetStartPoint();
    EXPECT_NEAR(std::hypot(s.x - 200, s.y - 200), 105.0, 0.75);
    EXPECT_EQ(dynamic_cast<const FOPArcSegment*>(outer.GetSegAt(0))->m_szRadii.cx, 105.0);
    const FOPFloat outerHub = dynamic_cast<const FOPLineSegment*>(outer.GetSegAt(1))->m_ptEnd;
    // Moved on by truncation, not rounding.
    EXPECT_NEAR(outerHub.x, hub->m_ptEnd.x - 5, 1.0);
    EXPECT_NEAR(outerHub.y, hub->m_ptEnd.y + 5, 1.0);
    EXPECT_EQ(outerHub.x, std::trunc(outerHub.x));

    // A geometry that holds segments stays as it is.
    H::CreateGaugeShape(FOPPoint(0, 0), 50, outer, 1, 0, 45);
    EXPECT_EQ(outer.GetSegCount(), 2);
    EXPECT_EQ(outer.GetStartPoint().x, s.x);
    // A sector of no width gets its hub at the centre rather than at infinity.
    FOPComplexGeometry thin;
    H::CreateGaugeShape(FOPPoint(10, 10), 100, thin, 1, 30, 30);
    ASSERT_EQ(thin.GetSegCount(), 2);
    ExpectFloat(dynamic_cast<const FOPLineSegment*>(thin.GetSegAt(1))->m_ptEnd, FOPFloat(10, 10));
}

TEST(GeometryRegions, BezierFlattening)
{
    CArray<FOPFloat, FOPFloat> out;
    out.Add(FOPFloat(-5, -5)); // emptied first
    // Control polygon shorter than a unit: start and rounded end only.
    H::fopCreateBezierPoints(FOPFloat(0.25, 0), FOPBezierSegment(FOPFloat(0.5, 0), FOPFloat(0.5, 0.25),
                                                                 FOPFloat(0.75, 0.25)), out);
    ASSERT_EQ(out.GetSize(), 2);
    ExpectFloat(out[0], FOPFloat(0.25, 0));
    ExpectFloat(out[1], FOPFloat(1, 0));

    // A straight curve of 30 units: one point a unit, all on the line, no
    // repeats, ending on the rounded end.
    H::fopCreateBezierPoints(FOPFloat(0, 0), FOPBezierSegment(FOPFloat(10, 0), FOPFloat(20, 0), FOPFloat(30.4, 0)),
                             out);
    ASSERT_EQ(out.GetSize(), 31);
    ExpectFloat(out[0], FOPFloat(0, 0));
    ExpectFloat(out[30], FOPFloat(30, 0));
    for (INT_PTR i = 1; i < out.GetSize(); ++i) {
        EXPECT_EQ(out[i].y, 0.0);
        EXPECT_GT(out[i].x, out[i - 1].x);
    }
    // A curved piece ends where it should and bends toward its controls.
    H::fopCreateBezierPoints(FOPFloat(0, 0), FOPBezierSegment(FOPFloat(0, 100), FOPFloat(100, 100), FOPFloat(100, 0)),
                             out);
    EXPECT_EQ(out.GetSize(), 301);
    ExpectFloat(out[out.GetSize() - 1], FOPFloat(100, 0));
    EXPECT_NEAR(out[out.GetSize() / 2].y, 75.0, 1.0);
}

TEST(GeometryRegions, RegionsOfGeometry)
{
    FOPComplexGeometry empty(FOPFloat(0, 0), 1);
    EXPECT_EQ(H::CreateGeometry(empty), nullptr);
    FOPComplexGeometry zero(FOPFloat(0, 0), 1);
    zero.ArcTo(FOPFloat(10, 0), FOPSizeF(0, 0), 0, 0, 0);
    EXPECT_EQ(H::CreateGeometry(zero), nullptr);

    // A circle of radius 50 about (100, 100) in two half arcs.
    FOPComplexGeometry circle(FOPFloat(150, 100), 1);
    circle.ArcTo(FOPFloat(50, 100), FOPSizeF(50, 50), 0, 0, 0);
    circle.ArcTo(FOPFloat(150, 100), FOPSizeF(50, 50), 0, 0, 0);
    Region disc(H::CreateGeometry(circle));
    ASSERT_TRUE(disc.rgn);
    RECT box;
    GetRgnBox(disc.rgn, &box);
    EXPECT_NEAR(box.left, 50, 1);
    EXPECT_NEAR(box.top, 50, 1);
    EXPECT_NEAR(box.right, 150, 1);
    EXPECT_NEAR(box.bottom, 150, 1);
    EXPECT_TRUE(PtInRegion(disc.rgn, 100, 100));
    EXPECT_TRUE(PtInRegion(disc.rgn, 100, 53));
    EXPECT_TRUE(PtInRegion(disc.rgn, 100, 146));
    EXPECT_FALSE(PtInRegion(disc.rgn, 60, 60)); // outside, in the box's corner

    // Lines and a Bezier bulge: alternate fill of the flattened outline.
    FOPComplexGeometry mixed(FOPFloat(0, 0), 1);
    mixed.LineTo(FOPFloat(100, 0));
    mixed.LineTo(FOPFloat(100, 100));
    mixed.BezierTo(FOPFloat(70, 160), FOPFloat(30, 160), FOPFloat(0, 100));
    Region shape(H::CreateGeometry(mixed));
    ASSERT_TRUE(shape.rgn);
    EXPECT_TRUE(PtInRegion(shape.rgn, 50, 50));
    EXPECT_TRUE(PtInRegion(shape.rgn, 50, 130)); // inside the bulge
    EXPECT_FALSE(PtInRegion(shape.rgn, 50, 150));
    EXPECT_FALSE(PtInRegion(shape.rgn, 5, 140));
}

TEST(GeometryRegions, ArcCentres)
{
    struct Case {
        FOPSize radii;
        int f1, f2;
        FOPPoint centre;
        double rx;
        int flag;
    };
    const Case cases[] = {
        {{50, 50}, 0, 0, {0, 50}, 50, 0},   {{100, 100}, 0, 0, {87, 50}, 100, 0},
        {{100, 100}, 1, 0, {-87, 50}, 100, 1}, {{100, 100}, 0, 1, {-87, 50}, 100, 0},
        {{100, 100}, 1, 1, {87, 50}, 100, 1},  {{10, 10}, 1, 0, {0, 0}, 50, 0},
        {{0, 10}, 1, 0, {0, 0}, 0, 7},
    };
    for (const Case& c : cases) {
        int flag = 7;
        double rx = -1, ry = -1;
        const FOPPoint centre = H::FOP_GetArcCenter(FOPPoint(0, 100), c.radii, c.f1, c.f2, FOPPoint(0, 0), flag, rx, ry);
        EXPECT_EQ(centre, c.centre) << c.radii.cx << " " << c.f1 << c.f2;
        EXPECT_NEAR(rx, c.rx, 1e-9);
        EXPECT_NEAR(ry, c.rx, 1e-9);
        EXPECT_EQ(flag, c.flag);
    }
    // An ellipse twice as wide as high, on a horizontal chord.
    int flag = 0;
    double rx = 0, ry = 0;
    EXPECT_EQ(H::FOP_GetArcCenter(FOPPoint(0, 0), FOPSize(100, 50), 0, 0, FOPPoint(200, 0), flag, rx, ry),
              FOPPoint(100, 0));
}
