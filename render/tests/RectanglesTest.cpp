// Rectangles and bounds of the drawing helper.
#include <gtest/gtest.h>

#include "framework/CArray.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPFraction.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSize.h"
#include "render/CFODrawHelper.h"

namespace {

void ExpectRect(const RECT& r, long l, long t, long rr, long b)
{
    EXPECT_EQ(r.left, l);
    EXPECT_EQ(r.top, t);
    EXPECT_EQ(r.right, rr);
    EXPECT_EQ(r.bottom, b);
}

} // namespace

TEST(Rectangles, PointInRectIncludesAllFourEdges)
{
    const CRect r(0, 0, 10, 20);
    struct { int x, y, in; } cases[] = {
        {0, 0, 1}, {10, 20, 1}, {10, 5, 1}, {5, 20, 1}, {11, 5, 0}, {-1, 5, 0}, {5, 21, 0}, {5, -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFODrawHelper::FOPtInRect(CPoint(c.x, c.y), r), c.in) << c.x << "," << c.y;
}

TEST(Rectangles, IntersectsRectCountsTouchingAndRejectsUnnormalised)
{
    struct { CRect a, b; int hit; } cases[] = {
        {CRect(0, 0, 10, 10), CRect(10, 0, 20, 10), 1},   // touching edges
        {CRect(0, 0, 10, 10), CRect(11, 0, 20, 10), 0},
        {CRect(0, 0, 10, 10), CRect(0, 11, 10, 20), 0},
        {CRect(10, 0, 0, 10), CRect(0, 0, 10, 10), 0},    // a not normalised
        {CRect(0, 0, 10, 10), CRect(0, 10, 10, 0), 0},    // b not normalised
        {CRect(0, 0, 10, 10), CRect(3, 3, 4, 4), 1},      // contained
        // A side of zero extent is not tested on that axis.
        {CRect(0, 0, 10, 10), CRect(-5, 0, -5, 10), 1},
        {CRect(20, 0, 20, 10), CRect(0, 0, 10, 10), 0},
        {CRect(0, 0, 10, 10), CRect(20, 0, 20, 10), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFODrawHelper::IntersectsRect(c.a, c.b), c.hit)
            << c.a.left << "," << c.a.top << "," << c.a.right << "," << c.a.bottom << " / " << c.b.left << ","
            << c.b.right;
    EXPECT_EQ(CFODrawHelper::Intersection(CRect(0, 0, 10, 10), CRect(10, 10, 20, 20)), 1);
    EXPECT_EQ(CFODrawHelper::Intersection(CRect(0, 0, 10, 10), CRect(11, 0, 20, 10)), 0);
}

TEST(Rectangles, IsRectWantsAHorizontalFirstEdge)
{
    const POINT cw[5] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}};
    const POINT ccw[4] = {{0, 0}, {0, 5}, {10, 5}, {10, 0}};
    const POINT open5[5] = {{0, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 1}};
    EXPECT_EQ(CFODrawHelper::IsRect(cw, 4), 1);
    EXPECT_EQ(CFODrawHelper::IsRect(cw, 5), 1);
    EXPECT_EQ(CFODrawHelper::IsRect(ccw, 4), 0);
    EXPECT_EQ(CFODrawHelper::IsRect(open5, 5), 0);
    EXPECT_EQ(CFODrawHelper::IsRect(cw, 3), 0);
}

TEST(Rectangles, BoundRectOfPointArrays)
{
    const POINT one[1] = {{3, 4}};
    const POINT many[4] = {{3, 4}, {-2, 7}, {5, -1}, {0, 0}};
    ExpectRect(CFODrawHelper::GetBoundRect(many, 0), 0, 0, 0, 0);
    ExpectRect(CFODrawHelper::GetBoundRect(one, 1), 3, 4, 3, 4);
    ExpectRect(CFODrawHelper::GetBoundRect(many, 4), -2, -1, 5, 7);
    ExpectRect(CFODrawHelper::GetBoundRectExt(many, 4), -2, -1, 5, 7);

    CArray<CPoint, CPoint> list;
    ExpectRect(CFODrawHelper::GetBoundRect(&list), 0, 0, 0, 0);
    for (const POINT& p : many)
        list.Add(CPoint(p));
    ExpectRect(CFODrawHelper::GetBoundRect(&list), -2, -1, 5, 7);

    // Each bound is truncated toward zero, so a negative fractional minimum
    // rises toward zero.
    const FOPFloat f[2] = {FOPFloat(-2.5, 1.5), FOPFloat(3.7, 4.2)};
    ExpectRect(CFODrawHelper::GetBoundRect(f, 2), -2, 1, 3, 4);
    ExpectRect(CFODrawHelper::XGetBoundRect(f, 0), 0, 0, 0, 0);
}

TEST(Rectangles, MultiRectsTakesEachSideFromTheSameSide)
{
    const FOPRect rects[2] = {FOPRect(0, 0, 10, 10), FOPRect(20, -5, 15, 30)};
    ExpectRect(CFODrawHelper::GetMultiRects(rects, 2), 0, -5, 15, 30);
    ExpectRect(CFODrawHelper::GetMultiRects(nullptr, 2), 0, 0, 0, 0);
    ExpectRect(CFODrawHelper::GetMultiRects(rects, 0), 0, 0, 0, 0);
}

TEST(Rectangles, MaxRectExtIgnoresEmptyAndPointRectangles)
{
    struct { CRect a, b, want; } cases[] = {
        {CRect(0, 0, 0, 0), CRect(5, 5, 10, 10), CRect(5, 5, 10, 10)},
        {CRect(10, 10, 5, 5), CRect(0, 0, 0, 0), CRect(5, 5, 10, 10)},
        {CRect(0, 0, 10, 10), CRect(5, 5, 5, 5), CRect(0, 0, 10, 10)},
        {CRect(3, 3, 3, 3), CRect(5, 5, 10, 10), CRect(5, 5, 10, 10)},
        // Zero width with positive height still takes part.
        {CRect(0, 0, 10, 10), CRect(20, 0, 20, 30), CRect(0, 0, 20, 30)},
        // Two empty ones give the normalised second.
        {CRect(0, 0, 0, 0), CRect(4, 4, 2, 2), CRect(2, 2, 4, 4)},
        {CRect(0, 0, 10, 10), CRect(-5, 2, 3, 4), CRect(-5, 0, 10, 10)},
    };
    for (const auto& c : cases) {
        const CRect r = CFODrawHelper::GetMaxRectExt(c.a, c.b);
        ExpectRect(r, c.want.left, c.want.top, c.want.right, c.want.bottom);
    }
}

TEST(Rectangles, UnionWidensToThePoint)
{
    FOPRect r(0, 0, 10, 10);
    CFODrawHelper::Union(r, FOPPoint(-3, 12));
    ExpectRect(r, -3, 0, 10, 12);
    CFODrawHelper::Union(r, FOPPoint(5, 5));
    ExpectRect(r, -3, 0, 10, 12);
}

TEST(Rectangles, AreaIsAbsolute)
{
    EXPECT_EQ(CFODrawHelper::CalcAreaOf(CRect(0, 0, 10, 20)), 200);
    EXPECT_EQ(CFODrawHelper::CalcAreaOf(CRect(10, 0, 0, 20)), 200);
    EXPECT_EQ(CFODrawHelper::CalcAreaOf(CRect(0, 0, 0, 20)), 0);
}

TEST(Rectangles, ReferencePoints)
{
    const CRect r(0, 0, 11, 21);
    struct { FO_RECT_POINT which; int x, y; } cases[] = {
        {FO_RECT_TOPLEFT, 0, 0}, {FO_RECT_TOPCENTER, 5, 0}, {FO_RECT_TOPRIGHT, 11, 0},
        {FO_RECT_LEFTCENTER, 0, 10}, {FO_RECT_CENTER, 5, 10}, {FO_RECT_RIGHTCENTER, 11, 10},
        {FO_RECT_BOTTOMLEFT, 0, 21}, {FO_RECT_BOTTOMCENTER, 5, 21}, {FO_RECT_BOTTOMRIGHT, 11, 21},
        {FO_RECT_POINT(9), 0, 0}, {FO_RECT_POINT(-1), 0, 0},
    };
    for (const auto& c : cases) {
        const CPoint p = CFODrawHelper::GetPoint(r, c.which);
        EXPECT_EQ(p.x, c.x) << int(c.which);
        EXPECT_EQ(p.y, c.y) << int(c.which);
    }
    // The halving truncates toward zero.
    const CPoint neg = CFODrawHelper::GetPoint(CRect(-11, -11, 0, 0), FO_RECT_CENTER);
    EXPECT_EQ(neg.x, -5);
    EXPECT_EQ(neg.y, -5);
}

TEST(Rectangles, OutlineAppendsFiveClosedPoints)
{
    CArray<CPoint, CPoint> list;
    list.Add(CPoint(99, 99));
    CFODrawHelper::ConvertRectToPts(FOPRect(1, 2, 11, 22), list);
    ASSERT_EQ(list.GetSize(), 6);
    const POINT want[6] = {{99, 99}, {1, 2}, {11, 2}, {11, 22}, {1, 22}, {1, 2}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(list[i].x, want[i].x) << i;
        EXPECT_EQ(list[i].y, want[i].y) << i;
    }
    CPoint five[5];
    CFODrawHelper::ConvertRectToPts2(FOPRect(1, 2, 11, 22), five);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(five[i].x, want[i + 1].x) << i;
        EXPECT_EQ(five[i].y, want[i + 1].y) << i;
    }
}

TEST(Rectangles, ScalingDividesByTheFraction)
{
    FOPPoint p(10, 20);
    CFODrawHelper::ScalePoint(p, FOPFraction(2, 1));
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 10);

    // Dividing by 1/2 doubles; 2/3 gives a third more, truncated toward zero.
    FOPRect r(-7, 3, 9, 10);
    CFODrawHelper::ScaleRect(r, FOPFraction(1, 2));
    ExpectRect(r, -14, 6, 18, 20);
    CFODrawHelper::ScaleRect(r, FOPFraction(3, 2));
    ExpectRect(r, -9, 4, 12, 13);

    FOPSize s(7, -7);
    CFODrawHelper::ScaleSize(s, FOPFraction(2, 1));
    EXPECT_EQ(s.cx, 3);
    EXPECT_EQ(s.cy, -3);

    // Dividing by a zero fraction has no value: the coordinates become 0.
    FOPPoint z(10, 20);
    CFODrawHelper::ScalePoint(z, FOPFraction(0, 1));
    EXPECT_EQ(z.x, 0);
    EXPECT_EQ(z.y, 0);
}

TEST(Rectangles, PercentPointsBecomeAbsolute)
{
    POINT pts[3] = {{50, 50}, {0, 100}, {-10, 33}};
    CFODrawHelper::ReLimitPositionPoints(CRect(100, 100, 300, 200), pts, 3);
    EXPECT_EQ(pts[0].x, 200);
    EXPECT_EQ(pts[0].y, 150);
    EXPECT_EQ(pts[1].x, 100);
    EXPECT_EQ(pts[1].y, 200);
    EXPECT_EQ(pts[2].x, 80);
    EXPECT_EQ(pts[2].y, 133);
}
