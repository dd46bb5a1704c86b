// Point transforms of the drawing helper.
#include <gtest/gtest.h>

#include "geometry/FOPFraction.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPSize.h"
#include "render/CFODrawHelper.h"

#include <cmath>

TEST(PointTransforms, RotateTurnsCounterClockwiseOnScreen)
{
    const double r45 = std::sqrt(0.5);
    struct { int x, y, cx, cy; double s, c; int wx, wy; } cases[] = {
        {10, 0, 0, 0, 1.0, 0.0, 0, -10},      // a quarter turn goes upward
        {10, 0, 0, 0, -1.0, 0.0, 0, 10},
        {15, 5, 5, 5, 0.0, -1.0, -5, 5},      // half turn about (5, 5)
        {10, 0, 0, 0, r45, r45, 7, -7},       // 7.07 rounds to 7
        {-3, 0, 0, 0, 0.5, std::sqrt(0.75), -3, 2},   // -2.598 and 1.5 round away from zero
    };
    for (const auto& c : cases) {
        FOPPoint p(c.x, c.y);
        CFODrawHelper::RotatePoint(p, FOPPoint(c.cx, c.cy), c.s, c.c);
        EXPECT_EQ(p.x, c.wx) << c.x << "," << c.y << " s=" << c.s;
        EXPECT_EQ(p.y, c.wy) << c.x << "," << c.y << " s=" << c.s;
        CPoint q(c.x, c.y);
        CFODrawHelper::RotatePointX(q, CPoint(c.cx, c.cy), c.s, c.c);
        EXPECT_EQ(q.x, c.wx);
        EXPECT_EQ(q.y, c.wy);
    }
}

TEST(PointTransforms, MirrorAtLines)
{
    struct { int px, py, ax, ay, bx, by, wx, wy; } cases[] = {
        {3, 5, 0, 0, 0, 10, -3, 5},        // vertical
        {3, 5, 2, 0, 2, -4, 1, 5},
        {3, 5, 0, 1, 7, 1, 3, -3},         // horizontal
        {3, 5, 0, 0, 10, 10, 5, 3},        // diagonal
        {3, 5, 0, 0, 10, -10, -5, -3},     // anti-diagonal
        {3, 5, 1, 1, -4, 6, -3, -1},
        // Any other slope goes through the angles in hundredths of a degree.
        {0, 10, 0, 0, 10, 5, 8, -6},
        {8, -6, 0, 0, 10, 5, 0, 10},
        {0, 0, 0, 0, 10, 5, 0, 0},         // a point on the line stays
    };
    for (const auto& c : cases) {
        FOPPoint p(c.px, c.py);
        CFODrawHelper::MirrorPoint(p, FOPPoint(c.ax, c.ay), FOPPoint(c.bx, c.by));
        EXPECT_EQ(p.x, c.wx) << c.px << "," << c.py << " at " << c.bx << "," << c.by;
        EXPECT_EQ(p.y, c.wy) << c.px << "," << c.py << " at " << c.bx << "," << c.by;
        CPoint q(c.px, c.py);
        CFODrawHelper::MirrorPointX(q, CPoint(c.ax, c.ay), CPoint(c.bx, c.by));
        EXPECT_EQ(q.x, c.wx);
        EXPECT_EQ(q.y, c.wy);
    }
}

TEST(PointTransforms, ResizeByFractions)
{
    struct { FOPFraction fx, fy; int x, y, rx, ry, wx, wy; } cases[] = {
        {FOPFraction(1, 2), FOPFraction(3, 1), 10, 10, 0, 0, 5, 30},
        {FOPFraction(2, 0), FOPFraction(1, 1), 10, 10, 0, 0, 20, 10},   // 2/0 acts as 2/1
        {FOPFraction(1, 2), FOPFraction(1, 2), 5, -5, 0, 0, 3, -3},     // halves round away from zero
        {FOPFraction(3, 2), FOPFraction(1, 3), 14, 20, 10, 20, 16, 20},
    };
    for (const auto& c : cases) {
        FOPPoint p(c.x, c.y);
        CFODrawHelper::ResizePoint(p, FOPPoint(c.rx, c.ry), c.fx, c.fy);
        EXPECT_EQ(p.x, c.wx) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.wy) << c.x << "," << c.y;
    }
}

TEST(PointTransforms, ShearAndMove)
{
    struct { int x, y, rx, ry; double t; int vertical, wx, wy; } cases[] = {
        {10, 20, 0, 0, 0.5, 0, 0, 20},
        {10, 20, 0, 0, 0.5, 1, 10, 15},
        {10, 20, 10, 0, 0.5, 1, 10, 20},   // level with the reference
        {10, 20, 0, 20, 0.5, 0, 10, 20},
        {10, -5, 0, 0, 0.5, 0, 13, -5},    // -2.5 rounds to -3
    };
    for (const auto& c : cases) {
        FOPPoint p(c.x, c.y);
        CFODrawHelper::ShearPoint(p, FOPPoint(c.rx, c.ry), c.t, c.vertical);
        EXPECT_EQ(p.x, c.wx) << c.x << "," << c.y << " v=" << c.vertical;
        EXPECT_EQ(p.y, c.wy) << c.x << "," << c.y << " v=" << c.vertical;
    }
    FOPPoint p(1, 2);
    CFODrawHelper::MovePoint(p, FOPSize(-4, 10));
    EXPECT_EQ(p.x, -3);
    EXPECT_EQ(p.y, 12);
}
