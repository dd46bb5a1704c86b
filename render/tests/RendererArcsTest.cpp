// Arcs, ellipse arcs, round lines, rings and the gradient ring; three-point
// arcs and pies and the phase paths. Calls are recorded on a renderer that
// stands in for VxDraw; drawing is checked on small DIB sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/CDC.h"
#include "framework/CString.h"
#include "geometry/FOPEllipse.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPSize.h"
#include "render/CFOPVisualProxy.h"
#include "render/tests/DibCanvas.h"

namespace {

const double kPi = 3.141592653589793;
const COLORREF kGreen = RGB(0, 255, 0);

class ArcSpy : public CFOPVisualProxy
{
public:
    struct Call {
        std::string op;
        std::vector<CPoint> pts;
        std::vector<double> vals;
    };
    std::vector<Call> calls;
    bool passArcLine = false;

    ArcSpy() : m_previous(VxDraw()) { m_pVisProxy = this; }
    ~ArcSpy() override { m_pVisProxy = m_previous; }

    void DoDrawArcLine(CDC* dc, const CRect& r, const CPoint& s, const CPoint& e) override
    {
        calls.push_back({"arcline", {r.TopLeft(), r.BottomRight(), s, e}, {}});
        if (passArcLine)
            CFOPVisualProxy::DoDrawArcLine(dc, r, s, e);
    }
    void DoDrawPolyLine(CDC*, POINT* p, int n) override { calls.push_back({"polyline", {p, p + n}, {}}); }
    void DoDrawPolygon(CDC*, POINT* p, int n) override { calls.push_back({"polygon", {p, p + n}, {}}); }
    void DoDrawLine(CDC*, const CPoint& a, const CPoint& b) override { calls.push_back({"line", {a, b}, {}}); }
    void DoDrawArc(CDC* dc, CPoint* c, double w, double h, double s, double e) override
    {
        calls.push_back({"arc", {*c}, {w, h, s, e}});
        CFOPVisualProxy::DoDrawArc(dc, c, w, h, s, e);
    }
    void DoDrawTrackArc(CDC*, CPoint* c, double w, double h, double s, double e) override
    {
        calls.push_back({"trackarc", {*c}, {w, h, s, e}});
    }
    void DoDrawArcNew2(CDC* dc, FOPPoint c, double rx, double ry, double s, double e, int cw) override
    {
        calls.push_back({"arcnew2", {CPoint(c.x, c.y)}, {rx, ry, s, e, double(cw)}});
        CFOPVisualProxy::DoDrawArcNew2(dc, c, rx, ry, s, e, cw);
    }
    void FillSimplePolygon(CDC* dc, const FOPRect& b, const FOPSimplePolygon& poly, COLORREF f, COLORREF p, UINT t,
                           CBrush* br) override
    {
        const FOPPoint* pts = poly.GetConstPointAry();
        calls.push_back({"fillsimple",
                         {CPoint(b.left, b.top), CPoint(b.right, b.bottom)},
                         {double(t), double(poly.GetPointCount())}});
        for (int i = 0; i < poly.GetPointCount(); ++i)
            calls.back().pts.push_back(CPoint(pts[i].x, pts[i].y));
        CFOPVisualProxy::FillSimplePolygon(dc, b, poly, f, p, t, br);
    }
    void DoFillDoughnut(CDC* dc, const FOPEllipse& el, double hole, double s, double e, COLORREF f, COLORREF p, UINT t,
                        CBrush* br, double ex) override
    {
        calls.push_back({"filldoughnut", {}, {el.center.x, el.center.y, el.rx, el.ry, hole, s, e, double(t), ex}});
        CFOPVisualProxy::DoFillDoughnut(dc, el, hole, s, e, f, p, t, br, ex);
    }

    int Count(const std::string& op) const
    {
        int n = 0;
        for (const Call& c : calls)
            n += c.op == op;
        return n;
    }
    const Call* First(const std::string& op) const
    {
        for (const Call& c : calls)
            if (c.op == op)
                return &c;
        return nullptr;
    }

private:
    CFOPVisualProxy* m_previous;
};

TEST(RendererAngles, SmallOperations)
{
    EXPECT_DOUBLE_EQ(CFOPVisualProxy::fop_rad2deg(kPi), 180.0);
    EXPECT_DOUBLE_EQ(CFOPVisualProxy::fop_angle(-1, 0), -kPi);
    EXPECT_DOUBLE_EQ(CFOPVisualProxy::fop_angle(0, 1), kPi / 2);
    EXPECT_DOUBLE_EQ(CFOPVisualProxy::FOPMinX(2, 3), 2);
    CPoint a(0, 0), b(3, 4);
    EXPECT_DOUBLE_EQ(CFOPVisualProxy::FOPDistance_point_point(&a, &b), 5.0);

    struct Case {
        CPoint p0, p1, p2;
        double radius;
    } cases[] = {
        {{0, 0}, {20, 0}, {20, 40}, 10 * sin(kPi / 4)}, // right angle: the shorter half-side
        {{0, 0}, {20, 0}, {40, 0}, 10.0},               // straight on
        {{0, 0}, {20, 0}, {0, 0}, 0.0},                 // turned back
        {{20, 0}, {20, 0}, {20, 40}, 0.0},              // a zero side
        // Sides far beyond what 32-bit squares hold.
        {{-1000000, 0}, {1000000, 0}, {1000000, 3000000}, 1000000 * sin(kPi / 4)},
    };
    for (Case& c : cases)
        EXPECT_NEAR(CFOPVisualProxy::FOPCalculate_min_radius(&c.p0, &c.p1, &c.p2), c.radius, 1e-6)
            << c.p1.x << "," << c.p2.y;
}

TEST(RendererAngles, NormalizeDegrees)
{
    const double cases[][2] = {{720.5, 0.5}, {-30, 330}, {360, 0}, {-360, 0}, {359.9, 359.9}, {-725, 355}};
    for (auto& c : cases)
        EXPECT_NEAR(CFOPVisualProxy::fop_normalize_deg(c[0]), c[1], 1e-9) << c[0];
}

TEST(ArcDrawing, ArcLineStepFollowsRadius)
{
    DibCanvas canvas(8, 8);
    struct Case {
        double radius;
        size_t points;
    } cases[] = {
        {3.0, 5},    // step 1.0: t = 1, 2, 3 between the two ends
        {200.0, 64}, // asin(0.03) raised to 0.05: 62 inner points
        {0.5, 0},    // too small to draw
    };
    for (const Case& c : cases) {
        ArcSpy spy;
        spy.DrawArcLine(canvas.dc(), FOPPoint(0, 0), c.radius, 0.0, kPi, FOPPoint(9, 9), FOPPoint(7, 7), false);
        if (c.points == 0) {
            EXPECT_EQ(spy.calls.size(), 0u);
            continue;
        }
        ASSERT_EQ(spy.Count("polyline"), 1);
        const auto& pts = spy.calls[0].pts;
        EXPECT_EQ(pts.size(), c.points) << c.radius;
        EXPECT_EQ(pts.front(), CPoint(9, 9));
        EXPECT_EQ(pts.back(), CPoint(7, 7));
        // Counter-clockwise from 0 to pi runs over the top (y up).
        for (size_t i = 1; i + 1 < pts.size(); ++i)
            EXPECT_LE(pts[i].y, 0);
    }
    // Clockwise from 0 to pi runs under the centre instead.
    ArcSpy spy;
    spy.DrawArcLine(canvas.dc(), FOPPoint(0, 0), 200.0, 0.0, kPi, FOPPoint(200, 0), FOPPoint(-200, 0), true);
    const auto& pts = spy.calls[0].pts;
    EXPECT_EQ(pts.size(), 64u);
    EXPECT_GT(pts[30].y, 150);
}

TEST(ArcDrawing, RotatedEllipseArc)
{
    DibCanvas canvas(8, 8);
    ArcSpy spy;
    // A quarter turn: the x radius ends up vertical.
    spy.DrawEllipse(canvas.dc(), FOPPoint(100, 100), 40, 20, kPi / 2, 0.0, 2 * kPi, false);
    ASSERT_EQ(spy.Count("polyline"), 1);
    const auto& pts = spy.calls[0].pts;
    EXPECT_EQ(pts.size(), 630u);
    long minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    for (const CPoint& p : pts) {
        minX = std::min<long>(minX, p.x), maxX = std::max<long>(maxX, p.x);
        minY = std::min<long>(minY, p.y), maxY = std::max<long>(maxY, p.y);
    }
    EXPECT_EQ(minX, 80);
    EXPECT_EQ(maxX, 120);
    EXPECT_EQ(minY, 60);
    EXPECT_EQ(maxY, 140);
    // Start and end: the point at angle 0, turned up.
    EXPECT_EQ(pts.front(), CPoint(100, 60));
    EXPECT_EQ(pts.back(), CPoint(100, 60));

    // Clockwise with end above start goes the long way down.
    ArcSpy cw;
    cw.DrawEllipse(canvas.dc(), FOPPoint(0, 0), 50, 50, 0.0, 0.0, kPi / 2, true);
    const auto& c = cw.calls[0].pts;
    EXPECT_NEAR(double(c.size()), 3 * kPi / 2 / 0.01 + 2, 1.5);
    EXPECT_EQ(c.front(), CPoint(50, 0));
    EXPECT_EQ(c.back(), CPoint(0, -50));
    EXPECT_EQ(c[c.size() / 3], CPoint(int(lround(50 * cos(-kPi / 2))), 50));
}

TEST(ArcDrawing, ArcByBoxAndThreePoints)
{
    DibCanvas canvas(8, 8);
    {
        ArcSpy spy;
        CPoint c(50, 50);
        spy.DoDrawArc(canvas.dc(), &c, 40, 20, 0, 90);
        const ArcSpy::Call* a = spy.First("arcline");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->pts[0], CPoint(30, 40));
        EXPECT_EQ(a->pts[1], CPoint(70, 60));
        EXPECT_EQ(a->pts[2], CPoint(70, 50));
        EXPECT_EQ(a->pts[3], CPoint(50, 40));
    }
    struct Case {
        CPoint p1, p2, p3;
        double start, end;
    } cases[] = {
        {{110, 100}, {90, 100}, {100, 90}, 0, 180},    // through the top
        {{110, 100}, {90, 100}, {100, 110}, 180, 360}, // through the bottom: from p2 to p1
    };
    for (Case& c : cases) {
        ArcSpy spy;
        spy.DoDrawArcNew(canvas.dc(), &c.p1, &c.p2, &c.p3);
        const ArcSpy::Call* a = spy.First("arc");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->pts[0], CPoint(100, 100));
        EXPECT_DOUBLE_EQ(a->vals[0], 20);
        EXPECT_NEAR(a->vals[2], fmod(c.start, 360), 1e-9);
        EXPECT_NEAR(a->vals[3], fmod(c.end, 360), 1e-9);
        EXPECT_EQ(c.p1, CPoint(110, 100));
    }
    // On one line: the chord.
    ArcSpy line;
    CPoint a(0, 0), b(20, 0), m(10, 0);
    line.DoDrawArcNew(canvas.dc(), &a, &b, &m);
    ASSERT_EQ(line.calls.size(), 1u);
    EXPECT_EQ(line.calls[0].op, "line");
}

TEST(ArcDrawing, ArcByEndPointsAndRadii)
{
    DibCanvas canvas(8, 8);
    ArcSpy spy;
    spy.DoDrawArcNew3(canvas.dc(), FOPPoint(0, 0), FOPPoint(0, 0), FOPSize(10, 10), 0, 0);
    EXPECT_TRUE(spy.calls.empty());

    // The half circle between (0, 0) and (0, 100) about (0, 50).
    spy.DoDrawArcNew3(canvas.dc(), FOPPoint(0, 0), FOPPoint(0, 100), FOPSize(50, 50), 1, 0);
    const ArcSpy::Call* a = spy.First("arcnew2");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->pts[0], CPoint(0, 50));
    EXPECT_DOUBLE_EQ(a->vals[0], 50);
    EXPECT_NEAR(a->vals[2], 90, 1e-9);
    EXPECT_NEAR(a->vals[3], -90, 1e-9);
    EXPECT_EQ(a->vals[4], 1);
    // The arc direction stays as asked.
    EXPECT_EQ(canvas.dc()->GetArcDirection(), AD_CLOCKWISE);
    spy.DoDrawArcNew2(canvas.dc(), FOPPoint(0, 0), 5, 5, 0, 90, 0);
    EXPECT_EQ(canvas.dc()->GetArcDirection(), AD_COUNTERCLOCKWISE);
}

TEST(ArcDrawing, RoundLineCorners)
{
    DibCanvas canvas(8, 8);
    struct Case {
        std::vector<CPoint> pts;
        int arcs, trackArcs, lines;
    } cases[] = {
        {{{0, 0}, {40, 0}, {40, 40}}, 1, 1, 2},
        {{{0, 0}, {10, 0}, {10, 40}}, 0, 1, 2}, // 10-unit side: sharp unless tracking
        {{{0, 0}, {40, 0}, {80, 0}}, 0, 0, 2},  // straight on: no arc
        {{{0, 0}, {40, 0}, {40, 40}, {80, 40}}, 2, 2, 3},
        {{{0, 0}, {40, 0}}, 0, 0, 1},
        {{{0, 0}}, 0, 0, 0},
    };
    for (Case& c : cases) {
        ArcSpy spy;
        spy.DoDrawRoundLine(canvas.dc(), c.pts.data(), int(c.pts.size()), 8.0);
        EXPECT_EQ(spy.Count("arc"), c.arcs) << c.pts.size() << " " << c.pts[1 % c.pts.size()].x;
        EXPECT_EQ(spy.Count("line"), c.lines);
        ArcSpy track;
        track.DoDrawTrackRoundLine(canvas.dc(), c.pts.data(), int(c.pts.size()), 8.0);
        EXPECT_EQ(track.Count("trackarc"), c.trackArcs);
    }
    // The fillet lies inside the corner, tangent to both sides.
    ArcSpy spy;
    CPoint pts[] = {{0, 0}, {40, 0}, {40, 40}};
    spy.DoDrawRoundLine(canvas.dc(), pts, 3, 8.0);
    const ArcSpy::Call* a = spy.First("arc");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->pts[0], CPoint(32, 8));
    EXPECT_DOUBLE_EQ(a->vals[0], 16);
    // No radius: one polyline.
    ArcSpy plain;
    plain.DoDrawRoundLine(canvas.dc(), pts, 3, 0.0);
    EXPECT_EQ(plain.Count("polyline"), 1);
}

TEST(ArcDrawing, RingSector)
{
    DibCanvas canvas(8, 8);
    {
        ArcSpy spy;
        // A full sweep starts at angle 0 whatever the start.
        spy.DoDrawRing(canvas.dc(), CRect(0, 0, 100, 100), 5, 900, 5760);
        ASSERT_EQ(spy.Count("polygon"), 1);
        const auto& pts = spy.calls[0].pts;
        EXPECT_EQ(pts.front(), CPoint(90, 50));
        EXPECT_EQ(pts.back(), pts.front());
        // Inner arc first, then the outer one backwards.
        const CPoint outerFirst = pts[pts.size() - 2];
        EXPECT_EQ(outerFirst, CPoint(100, 50));

        ArcSpy none;
        none.DoDrawRing(canvas.dc(), CRect(0, 0, 100, 100), 5, 0, 0);
        EXPECT_TRUE(none.calls.empty());
    }

    // Drawn: the band is filled, the middle is not.
    DibCanvas dib(40, 40);
    HBRUSH red = ::CreateSolidBrush(kRed);
    HGDIOBJ old = ::SelectObject(dib.dc()->m_hDC, red);
    VxDraw()->DoDrawRing(dib.dc(), CRect(0, 0, 40, 40), 3, 0, 2880);
    ::SelectObject(dib.dc()->m_hDC, old);
    ::DeleteObject(red);
    EXPECT_EQ(dib.At(20, 3), kRed);    // upper band
    EXPECT_EQ(dib.At(20, 20), kWhite); // hole
    EXPECT_EQ(dib.At(20, 36), kWhite); // the lower half is not in the sweep
}

TEST(ArcDrawing, GradientRing)
{
    DibCanvas thin(8, 104);
    EXPECT_FALSE(VxDraw()->FillGradRing(thin.dc(), FOPRect(2, 2, 6, 102), kRed, kBlue, 0xFFFFFFFF, 0, 3, kRed));
    EXPECT_EQ(thin.Count(kWhite), 8 * 104);

    // Circle: the from colour at the start angle, the to colour opposite.
    DibCanvas dib(60, 60);
    EXPECT_TRUE(VxDraw()->FillGradRing(dib.dc(), FOPRect(10, 10, 50, 50), kRed, kBlue, 0xFFFFFFFF, 0, 3, 0xFFFFFFFF));
    EXPECT_EQ(dib.At(50, 30), kRed);
    EXPECT_EQ(dib.At(10, 30), kBlue);
    EXPECT_EQ(dib.At(30, 30), kWhite);
    COLORREF mid = dib.At(30, 50);
    EXPECT_EQ(mid, RGB(128, 0, 128));

    // Stadium with edge and inside colours: straight top and bottom edges
    // (one row in from the extreme points).
    DibCanvas wide(120, 70);
    EXPECT_TRUE(VxDraw()->FillGradRing(wide.dc(), FOPRect(10, 10, 110, 60), kRed, kBlue, kBlack, 0, 2, kGreen));
    for (int x = 40; x <= 80; x += 5) {
        EXPECT_EQ(wide.At(x, 59), kBlack) << x;
        EXPECT_EQ(wide.At(x, 11), kBlack) << x;
    }
    EXPECT_EQ(wide.At(60, 35), kGreen);
    EXPECT_EQ(wide.At(12, 12), kWhite);
    EXPECT_EQ(wide.At(110, 35), kBlack);
    EXPECT_EQ(wide.At(10, 35), kBlack);
    // The second ring carries the gradient.
    EXPECT_EQ(wide.At(109, 35), kRed);
    // Rings below 1: nothing, but success.
    DibCanvas empty(20, 20);
    EXPECT_TRUE(VxDraw()->FillGradRing(empty.dc(), FOPRect(0, 0, 20, 20), kRed, kBlue, kBlack, 0, 0, kRed));
    EXPECT_EQ(empty.Count(kWhite), 400);
}

// ---- Three-point arcs and pies

TEST(ThreePointArcs, ArcsThroughAndAroundTheThirdPoint)
{
    DibCanvas canvas(8, 8);
    FOPPoint A(110, 100), B(90, 100), C(100, 90);
    {
        ArcSpy first, second;
        first.DrawArcWith3Points(canvas.dc(), &A, &B, &C, 0);
        second.DrawArcWith3Points2(canvas.dc(), &A, &B, &C, 0);
        const ArcSpy::Call* a = first.First("arcline");
        const ArcSpy::Call* b = second.First("arcline");
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->pts[0], CPoint(90, 90));
        EXPECT_EQ(a->pts[1], CPoint(110, 110));
        EXPECT_EQ(a->pts[2], CPoint(110, 100));
        EXPECT_EQ(a->pts[3], CPoint(90, 100));
        EXPECT_EQ(b->pts[2], CPoint(90, 100));
        EXPECT_EQ(b->pts[3], CPoint(110, 100));
        EXPECT_EQ(A, FOPPoint(110, 100));
        EXPECT_EQ(B, FOPPoint(90, 100));
    }

    // Drawn: the first passes C at the top, the second the bottom.
    FOPPoint A2(30, 20), B2(10, 20), C2(20, 10);
    DibCanvas up(40, 40), down(40, 40);
    VxDraw()->DrawArcWith3Points(up.dc(), &A2, &B2, &C2, 0);
    VxDraw()->DrawArcWith3Points2(down.dc(), &A2, &B2, &C2, 0);
    EXPECT_EQ(up.Count(kBlack, RECT{0, 0, 40, 16}) > 0, true);
    EXPECT_EQ(up.Count(kBlack, RECT{0, 24, 40, 40}), 0);
    EXPECT_EQ(down.Count(kBlack, RECT{0, 0, 40, 16}), 0);
    EXPECT_GT(down.Count(kBlack, RECT{0, 24, 40, 40}), 0);
}

TEST(ThreePointArcs, MoveFlagAndDegenerateInput)
{
    DibCanvas dib(40, 40);
    FOPPoint A2(30, 20), B2(10, 20), C2(20, 10);
    dib.dc()->MoveTo(1, 1);
    VxDraw()->DrawArcWith3Points(dib.dc(), &A2, &B2, &C2, 1);
    EXPECT_EQ(dib.dc()->GetCurrentPosition(), CPoint(30, 20));
    EXPECT_GT(dib.Count(kBlack, RECT{0, 0, 40, 16}), 0);

    // Three equal points: nothing, and the position stays.
    DibCanvas same(40, 40);
    FOPPoint P(20, 20);
    same.dc()->MoveTo(3, 4);
    ArcSpy spy;
    spy.DrawArcWith3Points(same.dc(), &P, &P, &P, 1);
    spy.DrawArcWith3Points2(same.dc(), &P, &P, &P, 0);
    spy.DrawPieWith3Points(same.dc(), &P, &P, &P, kRed, kRed, 1, nullptr, 1);
    spy.DrawPieWith3Points(same.dc(), &P, &P, &P, kRed, kRed, 1, nullptr, 0);
    EXPECT_TRUE(spy.calls.empty());
    EXPECT_EQ(same.dc()->GetCurrentPosition(), CPoint(3, 4));
    EXPECT_EQ(same.Count(kWhite), 1600);
}

TEST(ThreePointArcs, Pies)
{
    FOPPoint A(30, 20), B(10, 20), C(20, 10);
    // Move flag: the DC's pen and brush, the colours unused.
    DibCanvas gdi(40, 40);
    HBRUSH blue = ::CreateSolidBrush(kBlue);
    HGDIOBJ old = ::SelectObject(gdi.dc()->m_hDC, blue);
    VxDraw()->DrawPieWith3Points(gdi.dc(), &A, &B, &C, kRed, kRed, 1, nullptr, 1);
    ::SelectObject(gdi.dc()->m_hDC, old);
    ::DeleteObject(blue);
    EXPECT_EQ(gdi.At(20, 15), kBlue);
    EXPECT_EQ(gdi.At(20, 25), kWhite);
    EXPECT_EQ(gdi.Count(kRed), 0);

    // Fill: the upper half, solid when the colours agree.
    DibCanvas dib(40, 40);
    ArcSpy spy;
    spy.DrawPieWith3Points(dib.dc(), &A, &B, &C, kRed, kRed, 7, nullptr, 0);
    const ArcSpy::Call* f = spy.First("fillsimple");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->vals[0], 1);
    EXPECT_EQ(f->pts[0], CPoint(10, 10));
    EXPECT_EQ(f->pts[1], CPoint(30, 30));
    EXPECT_EQ(f->pts.back(), CPoint(20, 20)); // the centre closes the pie
    EXPECT_EQ(dib.At(20, 14), kRed);
    EXPECT_EQ(dib.At(20, 26), kWhite);
    ArcSpy typed;
    typed.DrawPieWith3Points(dib.dc(), &A, &B, &C, kRed, kBlue, 7, nullptr, 0);
    EXPECT_EQ(typed.First("fillsimple")->vals[0], 7);
}

TEST(PhasePath, FillsTheBandBetweenTwoDialValues)
{
    DibCanvas canvas(8, 8);
    ArcSpy spy;
    CFOPVisualProxy::DrawPhasePath(canvas.dc(), 0, 150, kRed, FOPRect(0, 0, 100, 100), 10.0);
    const ArcSpy::Call* d = spy.First("filldoughnut");
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->vals[0], 50);
    EXPECT_DOUBLE_EQ(d->vals[2], 50);
    EXPECT_DOUBLE_EQ(d->vals[4], 0.9);
    EXPECT_DOUBLE_EQ(d->vals[5], 0);
    EXPECT_DOUBLE_EQ(d->vals[6], 270);
    EXPECT_EQ(d->vals[7], 1);
    ArcSpy none;
    CFOPVisualProxy::DrawPhasePath(canvas.dc(), 75, 75, kRed, FOPRect(0, 0, 100, 100), 10.0);
    EXPECT_TRUE(none.calls.empty());

    // Drawn: 3 o'clock clockwise to 6 o'clock, the lower right rim.
    DibCanvas dib(100, 100);
    ::SelectObject(dib.dc()->m_hDC, ::GetStockObject(NULL_PEN));
    CFOPVisualProxy::DrawPhasePath(dib.dc(), 0, 150, kRed, FOPRect(0, 0, 100, 100), 10.0);
    EXPECT_EQ(dib.At(83, 83), kRed);
    EXPECT_EQ(dib.At(83, 16), kWhite);
    EXPECT_EQ(dib.At(16, 83), kWhite);
    EXPECT_EQ(dib.At(60, 60), kWhite);
}

// The SVG fragments go into minimal files for check_arcs_svg.py.
void WriteSvg(const char* name, const CString& body, int w, int h)
{
    ::CreateDirectoryA("artifacts", nullptr);
    std::string path = std::string("artifacts/arcs_") + name + ".svg";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\">\n%s\n</svg>\n", w, h,
                 (LPCTSTR)body);
    std::fclose(f);
}

TEST(SvgArcs, PhasePathAndEllipseFragments)
{
    CString none;
    CFOPVisualProxy::SVG_PhasePath(none, 20, 20, kRed, FOPRect(0, 0, 100, 100), 10.0);
    EXPECT_TRUE(none.IsEmpty());

    CString band;
    CFOPVisualProxy::SVG_PhasePath(band, 0, 150, kRed, FOPRect(0, 0, 100, 100), 10.0);
    EXPECT_EQ(band.Find("<polyline points=\""), 0);
    EXPECT_NE(band.Find("fill:rgb(255,0,0)"), -1);
    EXPECT_EQ(band.Right(2), CString("/>"));
    WriteSvg("phase", band, 100, 100);

    // A band wider than half the box: the inner arc shrinks away, the
    // polygon stays closed.
    CString wide;
    CFOPVisualProxy::SVG_PhasePath(wide, 150, 450, kBlue, FOPRect(0, 0, 100, 60), 70.0);
    EXPECT_FALSE(wide.IsEmpty());
    WriteSvg("phase_wide", wide, 100, 60);

    CString ellipse;
    VxDraw()->SVG_DrawEllipse(ellipse, FOPPoint(100, 100), 80, 40, kPi / 6, 0.0, 2 * kPi, false, kBlack, kBlue, 2);
    WriteSvg("ellipse", ellipse, 200, 200);

    CString arc;
    VxDraw()->SVG_DrawEllipse(arc, FOPPoint(100, 100), 60, 60, 0.0, kPi, 0.0, true, kBlack, kRed, 1);
    WriteSvg("halfcircle", arc, 200, 200);
}

} // namespace
