// Segments and complex geometry: arc centres, angles, sweeps and bulges,
// path building, and the cubic runs of curve polygons.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/FOPBezierRun.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPointsArray.h"

namespace {
const double kPi = 3.141592653589793;
}

TEST(FOPArcSegment, CentreRadiiAndLargeFlagTable)
{
    const double half = 50.0 * std::sqrt(2.0);
    struct
    {
        double r;
        int sweep, large;
        double rot;
        double cx, cy, rx;
        int largeOut;
    } cases[] = {
        {100, 0, 0, 0, 100, 0, 100, 0},
        {100, 1, 0, 0, 0, 100, 100, 0},
        {100, 0, 1, 0, 0, 100, 100, 1},
        {100, 1, 1, 0, 100, 0, 100, 1},
        {10, 0, 0, 0, 50, 50, half, 0},  // too small: enlarged to the half circle
        {10, 1, 1, 0, 50, 50, half, 0},
        {100, 0, 0, 360, 100, 0, 100, 0}, // a whole turn is no rotation
    };
    for (const auto& c : cases) {
        FOPArcSegment arc(FOPFloat(100, 100), FOPSizeF(c.r, c.r), c.sweep, c.large, c.rot);
        int large = -1;
        double rx = 0, ry = 0;
        const FOPFloat centre = arc.GetArcCenter(FOPFloat(0, 0), large, rx, ry);
        EXPECT_NEAR(centre.x, c.cx, 1e-6) << c.r << " " << c.sweep << c.large;
        EXPECT_NEAR(centre.y, c.cy, 1e-6) << c.r << " " << c.sweep << c.large;
        EXPECT_NEAR(rx, c.rx, 1e-6);
        EXPECT_NEAR(ry, c.rx, 1e-6);
        EXPECT_EQ(large, c.largeOut);
    }
}

TEST(FOPArcSegment, DegenerateRadiiGiveFixedAnswers)
{
    FOPArcSegment arc(FOPFloat(100, 100), FOPSizeF(0, 50), 0, 0, 0);
    int large = 7;
    double rx = 1, ry = 1;
    const FOPFloat c = arc.GetArcCenter(FOPFloat(0, 0), large, rx, ry);
    EXPECT_EQ(c.x, 0.0);
    EXPECT_EQ(c.y, 0.0);
    EXPECT_EQ(rx, 0.0);
    EXPECT_EQ(ry, 0.0);
    EXPECT_EQ(large, 7);
    EXPECT_EQ(arc.GetStartAngle(FOPFloat(0, 0)), 1.0);
    EXPECT_EQ(arc.GetEndAngle(FOPFloat(0, 0)), 1.0);
    EXPECT_EQ(arc.GetSweep(FOPFloat(0, 0)), 1.0);
}

TEST(FOPArcSegment, SweepBulgeAndAnglesFollowTheSweepFlag)
{
    const FOPFloat start(0, 0);
    FOPArcSegment ccw(FOPFloat(100, 100), FOPSizeF(10, 10), 0, 0, 0);
    FOPArcSegment cw(FOPFloat(100, 100), FOPSizeF(10, 10), 1, 0, 0);
    EXPECT_NEAR(ccw.GetSweep(start), kPi, 1e-9);
    EXPECT_NEAR(cw.GetSweep(start), -kPi, 1e-9);
    EXPECT_NEAR(ccw.getBulge(start), -1.0, 1e-9);
    EXPECT_NEAR(cw.getBulge(start), 1.0, 1e-9);
    // Centre (50, 50): start at 135 degrees, end at 315 degrees (y up).
    EXPECT_NEAR(ccw.GetStartAngle(start), 0.75 * kPi, 1e-9);
    EXPECT_NEAR(ccw.GetEndAngle(start), 1.75 * kPi, 1e-9);
    EXPECT_NEAR(cw.GetStartAngle(start), 2.75 * kPi, 1e-9);
    EXPECT_NEAR(cw.GetEndAngle(start), 1.75 * kPi, 1e-9);
    // A quarter of the way round the half circle.
    const double r = 50.0 * std::sqrt(2.0);
    EXPECT_NEAR(ccw.getDistanceFromStart(start, FOPFloat(50 - r, 50)), r * kPi / 4, 1.0);
}

TEST(FOPArcSegment, SetEndPointMakesACircularArcToTheNewEnd)
{
    FOPArcSegment arc(FOPFloat(100, 0), FOPSizeF(50, 50), 0, 0, 0);
    arc.SetEndPoint(FOPFloat(0, 0), FOPFloat(0, 0));
    EXPECT_EQ(arc.m_ptEnd.x, 100.0);
    arc.SetEndPoint(FOPFloat(0, 0), FOPFloat(200, 0));
    EXPECT_EQ(arc.m_ptEnd.x, 200.0);
    EXPECT_EQ(arc.m_ptEnd.y, 0.0);
    EXPECT_EQ(arc.m_szRadii.cx, arc.m_szRadii.cy);
    EXPECT_GE(arc.m_szRadii.cx, 100.0);
    EXPECT_EQ(arc.m_dRotation, 0.0);
}

TEST(FOPComplexGeometry, NothingIsAddedWithoutAStartPoint)
{
    FOPComplexGeometry g;
    g.LineTo(FOPFloat(1, 1));
    g.BezierTo(FOPFloat(1, 1), FOPFloat(2, 2), FOPFloat(3, 3));
    g.ArcTo(FOPFloat(5, 5), FOPSizeF(5, 5), 0, 0, 0);
    g.ArcTo(FOPFloat(5, 0), FOPFloat(10, 10));
    g.ArcTo(FOPFloat(10, 10), 5.0);
    FOPointsArray pts;
    pts.Add(CPoint(1, 2));
    g.Lines(pts, 0);
    EXPECT_TRUE(g.IsNull());
    EXPECT_EQ(g.GetSegCount(), 0);

    g.MoveTo(FOPFloat(0, 0));
    g.LineTo(FOPFloat(10, 0));
    g.ArcTo(FOPFloat(20, 0), FOPSizeF(-5, 5), 0, 0, 0);
    ASSERT_EQ(g.GetSegCount(), 2);
    const FOPArcSegment* arc = static_cast<const FOPArcSegment*>(g.GetSegAt(1));
    EXPECT_TRUE(arc->IsKindOf(RUNTIME_CLASS(FOPArcSegment)));
    EXPECT_EQ(arc->m_szRadii.cx, 0.0);
    EXPECT_EQ(g.GetCurrentPoint().x, 20.0);
}

TEST(FOPComplexGeometry, ThreePointArcs)
{
    FOPComplexGeometry g(FOPFloat(0, 0));
    g.ArcTo(FOPFloat(0, 0), FOPFloat(100, 0)); // through the start: nothing
    EXPECT_EQ(g.GetSegCount(), 0);
    // Through the top of the circle about (50, 0): counter-clockwise on screen.
    g.ArcTo(FOPFloat(50, -50), FOPFloat(100, 0));
    ASSERT_EQ(g.GetSegCount(), 1);
    const FOPArcSegment* arc = static_cast<const FOPArcSegment*>(g.GetSegAt(0));
    EXPECT_NEAR(arc->m_szRadii.cx, 50.0, 1e-9);
    EXPECT_EQ(arc->m_nSweep, 1);
    int large = 0;
    double rx = 0, ry = 0;
    const FOPFloat c = arc->GetArcCenter(FOPFloat(0, 0), large, rx, ry);
    // A horizontal chord is the solver's worst case: half a unit will do.
    EXPECT_NEAR(c.x, 50.0, 0.5);
    EXPECT_NEAR(c.y, 0.0, 0.5);

    // The same arc by its height over the chord.
    FOPComplexGeometry h(FOPFloat(0, 0));
    h.ArcTo(FOPFloat(100, 0), 50.0);
    ASSERT_EQ(h.GetSegCount(), 1);
    EXPECT_NEAR(static_cast<const FOPArcSegment*>(h.GetSegAt(0))->m_szRadii.cx, 50.0, 1.0);
}

TEST(FOPComplexGeometry, LinesAndSegmentEditing)
{
    FOPointsArray pts;
    for (int i = 0; i < 6; i++)
        pts.Add(CPoint(i * 10, i % 2));
    struct
    {
        int type, count, segs;
    } cases[] = {{0, 6, 6}, {1, 6, 2}, {1, 2, 2}, {1, 1, 0}, {1, 5, 2}};
    for (const auto& c : cases) {
        FOPComplexGeometry g(FOPFloat(0, 0));
        FOPointsArray sub;
        for (int i = 0; i < c.count; i++)
            sub.Add(pts[i]);
        g.Lines(sub, c.type);
        EXPECT_EQ(g.GetSegCount(), c.segs) << c.type << " " << c.count;
        EXPECT_EQ(g.GetCurrentPoint().x, double(pts[c.count - 1].x));
    }
    // A short tail repeats its last point as control points.
    FOPComplexGeometry g(FOPFloat(0, 0));
    FOPointsArray five;
    for (int i = 0; i < 5; i++)
        five.Add(pts[i]);
    g.Lines(five, 1);
    const FOPBezierSegment* tail = static_cast<const FOPBezierSegment*>(g.GetSegAt(1));
    EXPECT_EQ(tail->m_ptControl1.x, 40.0);
    EXPECT_EQ(tail->m_ptControl2.x, 40.0);
    EXPECT_EQ(tail->m_ptEnd.x, 40.0);

    FOPComplexGeometry e(FOPFloat(0, 0));
    e.LineTo(FOPFloat(10, 0));
    e.BezierTo(FOPFloat(10, 10), FOPFloat(20, 10), FOPFloat(20, 0));
    e.SetSegEnd(0, FOPFloat(5, 5));
    e.SetSegEnd(1, FOPFloat(30, 0));
    EXPECT_EQ(static_cast<FOPLineSegment*>(e.GetSegAt(0))->m_ptEnd.y, 5.0);
    EXPECT_EQ(static_cast<FOPBezierSegment*>(e.GetSegAt(1))->m_ptEnd.x, 30.0);
    // RemoveSegAt hands the segment to the caller.
    CFOBaseSegment* removed = e.GetSegAt(0);
    e.RemoveSegAt(0);
    EXPECT_EQ(e.GetSegCount(), 1);
    e.InsertSeg(0, removed);
    EXPECT_EQ(e.GetSegAt(0), removed);
    e.Clear();
    EXPECT_EQ(e.GetSegCount(), 0);
    EXPECT_EQ(e.GetStartPoint().x, -1.0);
    // The base copy carries no kind-specific data.
    FOPLineSegment line(FOPFloat(1, 2));
    CFOBaseSegment* copy = line.Copy();
    EXPECT_FALSE(copy->IsKindOf(RUNTIME_CLASS(FOPLineSegment)));
    delete copy;
}

TEST(FOPBezierRun, LengthsAndRunAtPercent)
{
    EXPECT_FLOAT_EQ(FOPBezierRun(FOPPoint(0, 0), FOPPoint(0, 0), FOPPoint(30, 40), FOPPoint(30, 40)).GetLength(0.01f),
                    50.0f);
    // A quarter circle of radius 1000 (1570.8 long): halving in whole units
    // leaves small steps that measure a little long, never short.
    const FOPBezierRun q(FOPPoint(1000, 0), FOPPoint(1000, 552), FOPPoint(552, 1000), FOPPoint(0, 1000));
    EXPECT_GE(q.GetLength(0.01f), 1570.0f);
    EXPECT_LE(q.GetLength(0.01f), 1650.0f);
    const FOPBezierRun t(FOPFloat(1.9, -1.9), FOPFloat(0, 0), FOPFloat(0, 0), FOPFloat(0, 0));
    EXPECT_EQ(t.m_pt0, FOPPoint(1, -1));

    FOPSimplePolygon two;
    two.MoveFirstTo(FOPPoint(0, 0));
    two.LineTo(FOPPoint(30, 40));
    for (float f : {0.0f, 0.5f, 1.0f}) {
        float before = -1, len = -1;
        const FOPBezierRun r = FindRunAtPercent(two, f, before, len, 50.0f);
        EXPECT_EQ(before, 0.0f);
        EXPECT_EQ(len, 50.0f);
        EXPECT_EQ(r.m_ptC1, FOPPoint(0, 0));
        EXPECT_EQ(r.m_ptC2, FOPPoint(30, 40));
    }
    // Second run of a line followed by a cubic.
    FOPSimplePolygon mixed;
    mixed.MoveFirstTo(FOPPoint(0, 0));
    mixed.LineTo(FOPPoint(100, 0));
    mixed.BezierTo(FOPPoint(100, 0), FOPPoint(200, 0), FOPPoint(200, 0));
    float before = 0, len = 0;
    const FOPBezierRun r = FindRunAtPercent(mixed, 0.75f, before, len, 200.0f);
    EXPECT_EQ(before, 100.0f);
    EXPECT_NEAR(len, 100.0f, 0.01f);
    EXPECT_EQ(r.m_pt3, FOPPoint(200, 0));
}
