// Polygon hit tests and rectangle clipping of the drawing helper.
#include <gtest/gtest.h>

#include "geometry/FOPLine.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"

#include <initializer_list>
#include <vector>

namespace {

FOPPolygon Poly(std::initializer_list<FOPPoint> pts)
{
    const std::vector<FOPPoint> v(pts);
    return FOPPolygon(int(v.size()), v.data(), nullptr);
}

FOPPolyPolygon Set(std::initializer_list<FOPPolygon> polys)
{
    FOPPolyPolygon set;
    for (const FOPPolygon& p : polys)
        set.Insert(p, 65535);
    return set;
}

// The protected clipping steps, reached through a derived class.
struct ClipProbe : CFODrawHelper
{
    using CFODrawHelper::DoClip2d;
    using CFODrawHelper::DoClipPt;
};

const FOPPolygon& Square()
{
    static const FOPPolygon square = Poly({FOPPoint(0, 0), FOPPoint(10, 0), FOPPoint(10, 10), FOPPoint(0, 10)});
    return square;
}

} // namespace

TEST(PolygonHitTests, PointInPolygonCountsVerticesOnTheRayOnce)
{
    const CPoint square[4] = {CPoint(0, 0), CPoint(10, 0), CPoint(10, 10), CPoint(0, 10)};
    // A diamond: the ray from a point level with its side corners passes
    // through a vertex.
    const CPoint diamond[4] = {CPoint(5, 0), CPoint(10, 5), CPoint(5, 10), CPoint(0, 5)};
    // A notch: the ray runs along the horizontal edge (4, 5)-(6, 5).
    const CPoint notch[6] = {CPoint(0, 0), CPoint(10, 0), CPoint(10, 10), CPoint(6, 5), CPoint(4, 5), CPoint(0, 10)};
    struct { const CPoint* pts; int n; int x, y, in; } cases[] = {
        {square, 4, 5, 5, 1}, {square, 4, 11, 5, 0}, {square, 4, -1, 5, 0}, {square, 4, 5, 11, 0},
        {diamond, 4, 5, 5, 1}, {diamond, 4, 11, 5, 0}, {diamond, 4, 9, 5, 1}, {diamond, 4, 1, 1, 0},
        {notch, 6, 8, 5, 1}, {notch, 6, 2, 5, 1}, {notch, 6, 5, 7, 0}, {notch, 6, 5, 3, 1}, {notch, 6, 12, 5, 0},
        {square, 0, 5, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFODrawHelper::PointInPolygon(CPoint(c.x, c.y), c.n, c.pts), c.in) << c.n << ": " << c.x << "," << c.y;
}

TEST(PolygonHitTests, HitTestPolygonCountsTheOutline)
{
    const FOPPolygon triangle = Poly({FOPPoint(0, 0), FOPPoint(20, 0), FOPPoint(10, 10)});
    struct { const FOPPolygon& poly; int x, y, hit; } cases[] = {
        {Square(), 0, 0, 1}, {Square(), 5, 0, 1}, {Square(), 10, 7, 1}, {Square(), 1, 5, 1},
        {Square(), 11, 5, 0}, {Square(), 5, -1, 0},
        {triangle, 10, 5, 1}, {triangle, 15, 5, 1},   // (15, 5) lies on the slanted edge
        {triangle, 3, 5, 0}, {triangle, 10, 11, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFODrawHelper::HitTestPolygon(c.poly, FOPPoint(c.x, c.y)), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(CFODrawHelper::HitTestPolygon(Poly({FOPPoint(3, 3)}), FOPPoint(3, 3)), 0);
}

TEST(PolygonHitTests, HitTestPolygonExIsEvenOddOverTheSet)
{
    const FOPPolygon outer = Poly({FOPPoint(0, 0), FOPPoint(100, 0), FOPPoint(100, 100), FOPPoint(0, 100)});
    const FOPPolygon hole = Poly({FOPPoint(25, 25), FOPPoint(75, 25), FOPPoint(75, 75), FOPPoint(25, 75)});
    const FOPPolyPolygon set = Set({outer, hole});
    EXPECT_EQ(CFODrawHelper::HitTestPolygonEx(set, FOPPoint(50, 50)), 0);   // in the hole
    EXPECT_EQ(CFODrawHelper::HitTestPolygonEx(set, FOPPoint(10, 50)), 1);
    EXPECT_EQ(CFODrawHelper::HitTestPolygonEx(set, FOPPoint(25, 50)), 1);   // on the hole's outline
    EXPECT_EQ(CFODrawHelper::HitTestPolygonEx(set, FOPPoint(150, 50)), 0);
    EXPECT_EQ(CFODrawHelper::HitTestPolygonEx(FOPPolyPolygon(), FOPPoint(0, 0)), 0);
}

TEST(PolygonHitTests, RectangleAgainstClosedAndOpenOutlines)
{
    const FOPPolygon big = Poly({FOPPoint(0, 0), FOPPoint(100, 0), FOPPoint(100, 100), FOPPoint(0, 100)});
    struct { FOPRect r; int closed, open; } cases[] = {
        {FOPRect(40, 40, 60, 60), 1, 0},        // wholly inside: by the parity of the crossings
        {FOPRect(200, 200, 220, 220), 0, 0},    // wholly outside
        {FOPRect(-10, 40, 10, 60), 1, 0},       // across the left edge, the closing one
        {FOPRect(90, 40, 110, 60), 1, 1},       // across the right edge
        {FOPRect(90, -10, 110, 10), 1, 1},      // holds a corner
        {FOPRect(-50, -50, 150, 150), 1, 1},    // holds the polygon
        {FOPRect(100, 40, 120, 60), 1, 1},      // touches the right edge
        {FOPRect(-20, 120, 120, 130), 0, 0},    // below, spanning its width
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CFODrawHelper::RectHitPolygon(big, c.r), c.closed) << c.r.left << "," << c.r.top;
        EXPECT_EQ(CFODrawHelper::RectHitPoints(big, c.r), c.open) << c.r.left << "," << c.r.top;
    }
    // As an open polyline the closing edge (0, 100)-(0, 0) is not there.
    EXPECT_EQ(CFODrawHelper::RectHitPoints(big, FOPRect(-10, 40, -1, 60)), 0);
    EXPECT_EQ(CFODrawHelper::RectHitPolygon(big, FOPRect(-10, 40, -1, 60)), 0);
    EXPECT_EQ(CFODrawHelper::RectHitPoints(big, FOPRect(-10, 40, 0, 60)), 0);
    EXPECT_EQ(CFODrawHelper::RectHitPolygon(big, FOPRect(-10, 40, 0, 60)), 1);
}

TEST(PolygonHitTests, RectangleAgainstSegmentsAndSets)
{
    const FOPRect r(0, 0, 10, 10);
    struct { FOPPoint a, b; int hit; } segments[] = {
        {FOPPoint(-10, 5), FOPPoint(20, 5), 1},     // passes through, no end inside
        {FOPPoint(5, -10), FOPPoint(5, 20), 1},
        {FOPPoint(-10, -5), FOPPoint(20, 25), 1},   // slanted, through
        {FOPPoint(3, 3), FOPPoint(4, 4), 1},        // inside
        {FOPPoint(-10, 11), FOPPoint(20, 11), 0},
        {FOPPoint(-10, -10), FOPPoint(-1, 30), 0},
        {FOPPoint(12, -5), FOPPoint(30, 5), 0},     // slanted, right of the rectangle
    };
    for (const auto& s : segments)
        EXPECT_EQ(CFODrawHelper::RectHitPoints(s.a, s.b, r), s.hit) << s.a.x << "," << s.a.y;

    const FOPPolygon outer = Poly({FOPPoint(0, 0), FOPPoint(100, 0), FOPPoint(100, 100), FOPPoint(0, 100)});
    const FOPPolygon hole = Poly({FOPPoint(25, 25), FOPPoint(75, 25), FOPPoint(75, 75), FOPPoint(25, 75)});
    const FOPPolyPolygon set = Set({outer, hole});
    EXPECT_EQ(CFODrawHelper::RectHitPolygon(set, FOPRect(40, 40, 60, 60)), 0);   // in the hole
    EXPECT_EQ(CFODrawHelper::RectHitPolygon(set, FOPRect(5, 40, 15, 60)), 1);
    EXPECT_EQ(CFODrawHelper::RectHitPolygon(set, FOPRect(20, 40, 30, 60)), 1);   // across the hole's edge
    EXPECT_EQ(CFODrawHelper::RectHitPoints(set, FOPRect(5, 40, 15, 60)), 0);
    EXPECT_EQ(CFODrawHelper::RectHitPoints(set, FOPRect(70, 40, 80, 60)), 1);
    EXPECT_EQ(CFODrawHelper::RectHitPolygon(FOPPolyPolygon(), r), 0);
    EXPECT_EQ(CFODrawHelper::RectHitPolygon(Poly({FOPPoint(5, 5)}), r), 1);
    EXPECT_EQ(CFODrawHelper::RectHitPoints(Poly({FOPPoint(15, 5)}), r), 0);
}

TEST(PolygonHitTests, PolylineLengthHasNoClosingEdge)
{
    EXPECT_DOUBLE_EQ(CFODrawHelper::GetPolygonLength(Poly({FOPPoint(0, 0), FOPPoint(3, 4), FOPPoint(3, 10)})), 11.0);
    EXPECT_DOUBLE_EQ(CFODrawHelper::GetPolygonLength(Square()), 30.0);
    EXPECT_DOUBLE_EQ(CFODrawHelper::GetPolygonLength(Poly({FOPPoint(3, 4)})), 0.0);
    EXPECT_DOUBLE_EQ(CFODrawHelper::GetPolygonLength(FOPPolygon()), 0.0);
}

TEST(PolygonHitTests, ClippingSegmentsToARectangle)
{
    const FOPRect r(0, 0, 10, 10);
    struct { FOPPoint a, b; int hit; FOPPoint wa, wb; } cases[] = {
        {FOPPoint(-10, 5), FOPPoint(20, 5), 1, FOPPoint(0, 5), FOPPoint(10, 5)},
        {FOPPoint(20, 5), FOPPoint(-10, 5), 1, FOPPoint(10, 5), FOPPoint(0, 5)},
        {FOPPoint(5, 5), FOPPoint(5, 20), 1, FOPPoint(5, 5), FOPPoint(5, 10)},
        {FOPPoint(-5, -5), FOPPoint(15, 15), 1, FOPPoint(0, 0), FOPPoint(10, 10)},
        {FOPPoint(2, 3), FOPPoint(8, 7), 1, FOPPoint(2, 3), FOPPoint(8, 7)},      // inside: unchanged
        {FOPPoint(4, 4), FOPPoint(4, 4), 1, FOPPoint(4, 4), FOPPoint(4, 4)},      // a point inside
        {FOPPoint(20, 20), FOPPoint(30, 30), 0, FOPPoint(20, 20), FOPPoint(30, 30)},
        {FOPPoint(0, 21), FOPPoint(21, 0), 0, FOPPoint(0, 21), FOPPoint(21, 0)},   // passes the corner
        {FOPPoint(15, 15), FOPPoint(15, 15), 0, FOPPoint(15, 15), FOPPoint(15, 15)},
    };
    for (const auto& c : cases) {
        FOPPoint a = c.a, b = c.b;
        EXPECT_EQ(ClipProbe::DoClip2d(a, b, r), c.hit) << c.a.x << "," << c.a.y;
        EXPECT_EQ(a, c.wa) << c.a.x << "," << c.a.y;
        EXPECT_EQ(b, c.wb) << c.a.x << "," << c.a.y;

        FOPLine line(c.a, c.b);
        EXPECT_EQ(CFODrawHelper::ClipLineAtRectangle(line, r), c.hit);
        EXPECT_EQ(line.start, c.wa);
        EXPECT_EQ(line.end, c.wb);
    }
    double tE = 0.0, tL = 1.0;
    EXPECT_EQ(ClipProbe::DoClipPt(0.0, 1.0, tE, tL), 0);    // parallel and outside
    EXPECT_EQ(ClipProbe::DoClipPt(0.0, 0.0, tE, tL), 1);
    EXPECT_EQ(ClipProbe::DoClipPt(2.0, 1.0, tE, tL), 1);
    EXPECT_DOUBLE_EQ(tE, 0.5);
    EXPECT_EQ(ClipProbe::DoClipPt(-4.0, -1.0, tE, tL), 0);  // leaves at 0.25, before it enters
    EXPECT_DOUBLE_EQ(tL, 1.0);
}
