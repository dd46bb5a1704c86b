// Snapping of dragged steps and rectangle handle points.

#include <gtest/gtest.h>

#include "geometry/FOPFraction.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "render/CFODrawHelper.h"

TEST(UpRight, LargeSnapsToAxesOrDiagonalSmallOnlyToDiagonal)
{
    const CPoint ref(10, 10);
    struct Case
    {
        CPoint p;
        int bigger;
        CPoint large, small;
    } cases[] = {
        {{30, 10}, 1, {30, 10}, {30, 30}},    // on an axis: large leaves it
        {{25, 25}, 0, {25, 25}, {25, 25}},    // already diagonal
        {{30, 19}, 1, {30, 10}, {30, 30}},    // |dx| >= 2|dy|: horizontal
        {{5, 30}, 0, {10, 30}, {5, 15}},      // |dy| >= 2|dx|: vertical
        {{25, 22}, 1, {25, 25}, {25, 25}},    // bigger: the larger extent
        {{25, 22}, 0, {22, 22}, {22, 22}},    // smaller extent
        {{-2, 26}, 1, {-6, 26}, {-6, 26}},    // leftward, taller than wide
        {{-2, 26}, 0, {-2, 22}, {-2, 22}},
        {{0, -5}, 1, {-5, -5}, {-5, -5}},     // up and left
    };
    for (const Case& c : cases) {
        CPoint a = c.p, b = c.p;
        CFODrawHelper::MakeLargeUpRight(ref, a, c.bigger);
        CFODrawHelper::MakeSmallUpRight(ref, b, c.bigger);
        EXPECT_EQ(a, c.large) << c.p.x << "," << c.p.y << " bigger " << c.bigger;
        EXPECT_EQ(b, c.small) << c.p.x << "," << c.p.y << " bigger " << c.bigger;
    }
}

TEST(RectHandles, ControlPointsAndShearOrigins)
{
    const CRect rc(-5, 0, 10, 7);  // centre halves toward zero: (2, 3)
    const CPoint handles[] = {{-5, 0}, {2, 0}, {10, 0}, {10, 3}, {10, 7}, {2, 7}, {-5, 7}, {-5, 3}};
    for (int h = 0; h < 8; ++h)
        EXPECT_EQ(CFODrawHelper::GetControlPoint(rc, h), handles[h]) << h;
    EXPECT_EQ(CFODrawHelper::GetControlPoint(rc, 8), CPoint(2, 3));
    EXPECT_EQ(CFODrawHelper::GetControlPoint(CRect(-9, -9, 0, 0), -1), CPoint(-4, -4));

    const int opposite[] = {-1, 5, -1, 7, -1, 1, -1, 3, -1};
    for (int h = 0; h < 9; ++h)
        EXPECT_EQ(CFODrawHelper::GetShearOriginPoint(rc, h, CPoint(99, 99)),
                  CFODrawHelper::GetControlPoint(rc, opposite[h]))
            << h;
}

TEST(ResizeRect, ScalesAboutTheReferenceAndNormalises)
{
    struct Case
    {
        const char* name;
        CRect in;
        FOPFraction fx, fy;
        int keep;
        CRect out;
    } cases[] = {
        {"double", {10, 10, 20, 30}, {2, 1}, {1, 2}, 0, {10, 10, 30, 20}},
        {"thirds round half away", {10, 10, 15, 15}, {1, 3}, {2, 3}, 0, {10, 10, 12, 13}},
        {"mirrored, normalised", {10, 10, 20, 20}, {-1, 1}, {1, 1}, 0, {0, 10, 10, 20}},
        {"mirrored, kept", {10, 10, 20, 20}, {-1, 1}, {1, 1}, 1, {10, 10, 0, 20}},
        {"zero denominator, empty width", {12, 10, 12, 20}, {3, 0}, {1, 1}, 1, {16, 10, 19, 20}},
        {"negative over zero, empty height", {10, 12, 20, 12}, {1, 1}, {-2, 0}, 1, {10, 12, 20, 14}},
    };
    for (const Case& c : cases) {
        FOPRect r;
        r.left = c.in.left, r.top = c.in.top, r.right = c.in.right, r.bottom = c.in.bottom;
        CFODrawHelper::ResizeRect(r, FOPPoint(10, 10), c.fx, c.fy, c.keep);
        EXPECT_EQ(CRect(r.left, r.top, r.right, r.bottom), c.out) << c.name;
    }
}
