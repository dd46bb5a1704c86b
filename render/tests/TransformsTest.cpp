// Snapping of dragged steps, rectangle handle points and transforms of
// rectangles and polygons.

#include <gtest/gtest.h>

#include "geometry/FOPFraction.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSize.h"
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

TEST(MoveMirrorRect, MoveShiftsAllEdgesMirrorOnlyNormalises)
{
    FOPRect r;
    r.left = 10, r.top = 10, r.right = 0, r.bottom = -5;
    CFODrawHelper::MoveRect(r, FOPSize(3, -4));
    EXPECT_EQ(CRect(r.left, r.top, r.right, r.bottom), CRect(13, 6, 3, -9));

    CFODrawHelper::MirrorRect(r, FOPPoint(0, 0), FOPPoint(0, 10), 1);  // kept: untouched
    EXPECT_EQ(CRect(r.left, r.top, r.right, r.bottom), CRect(13, 6, 3, -9));
    CFODrawHelper::MirrorRect(r, FOPPoint(0, 0), FOPPoint(0, 10), 0);
    EXPECT_EQ(CRect(r.left, r.top, r.right, r.bottom), CRect(3, -9, 13, 6));
}

// Every point of every member is transformed, and a copy that shared the
// points before is left as it was.
TEST(PolygonTransforms, ApplyToEveryPointAndUnshare)
{
    const FOPPoint pts[] = {{10, 0}, {20, 10}, {0, -5}};
    const int counts[] = {2, 1};
    struct Case
    {
        const char* name;
        void (*poly)(FOPPolygon&);
        void (*polyPoly)(FOPPolyPolygon&);
        FOPPoint out[3];
    } cases[] = {
        {"move", [](FOPPolygon& p) { CFODrawHelper::MovePolygon(p, FOPSize(3, -4)); },
         [](FOPPolyPolygon& p) { CFODrawHelper::MovePolygon(p, FOPSize(3, -4)); },
         {{13, -4}, {23, 6}, {3, -9}}},
        {"resize by 1/2, 3",
         [](FOPPolygon& p) { CFODrawHelper::ResizePolygon(p, FOPPoint(10, 10), FOPFraction(1, 2), FOPFraction(3, 1)); },
         [](FOPPolyPolygon& p) {
             CFODrawHelper::ResizePolygon(p, FOPPoint(10, 10), FOPFraction(1, 2), FOPFraction(3, 1));
         },
         {{10, -20}, {15, 10}, {5, -35}}},
        {"rotate a quarter turn", [](FOPPolygon& p) { CFODrawHelper::RotatePolygon(p, FOPPoint(0, 0), 1.0, 0.0); },
         [](FOPPolyPolygon& p) { CFODrawHelper::RotatePolygon(p, FOPPoint(0, 0), 1.0, 0.0); },
         {{0, -10}, {10, -20}, {-5, 0}}},
        {"mirror at x = 0", [](FOPPolygon& p) { CFODrawHelper::MirrorPolygon(p, FOPPoint(0, 0), FOPPoint(0, 10)); },
         [](FOPPolyPolygon& p) { CFODrawHelper::MirrorPolygon(p, FOPPoint(0, 0), FOPPoint(0, 10)); },
         {{-10, 0}, {-20, 10}, {0, -5}}},
        {"shear horizontally", [](FOPPolygon& p) { CFODrawHelper::ShearPolygon(p, FOPPoint(0, 0), 0.5, 0); },
         [](FOPPolyPolygon& p) { CFODrawHelper::ShearPolygon(p, FOPPoint(0, 0), 0.5, 0); },
         {{10, 0}, {15, 10}, {3, -5}}},
        {"shear vertically", [](FOPPolygon& p) { CFODrawHelper::ShearPolygon(p, FOPPoint(0, 0), 0.5, 1); },
         [](FOPPolyPolygon& p) { CFODrawHelper::ShearPolygon(p, FOPPoint(0, 0), 0.5, 1); },
         {{10, -5}, {20, 0}, {0, -5}}},
    };
    for (const Case& c : cases) {
        FOPPolygon poly(3, pts, nullptr);
        const FOPPolygon polyBefore(poly);
        c.poly(poly);
        ASSERT_EQ(poly.GetSize(), 3) << c.name;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(poly[i], c.out[i]) << c.name << " point " << i;
            EXPECT_EQ(polyBefore[i], pts[i]) << c.name << " copy, point " << i;
        }

        FOPPolyPolygon pp(2, counts, pts);
        const FOPPolyPolygon ppBefore(pp);
        c.polyPoly(pp);
        ASSERT_EQ(pp.Count(), 2) << c.name;
        ASSERT_EQ(pp[0].GetSize(), 2) << c.name;
        ASSERT_EQ(pp[1].GetSize(), 1) << c.name;
        const FOPPoint got[] = {pp[0][0], pp[0][1], pp[1][0]};
        const FOPPoint kept[] = {ppBefore[0][0], ppBefore[0][1], ppBefore[1][0]};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(got[i], c.out[i]) << c.name << " poly-polygon point " << i;
            EXPECT_EQ(kept[i], pts[i]) << c.name << " poly-polygon copy, point " << i;
        }
    }

    FOPPolygon empty;  // nothing to unshare or touch
    CFODrawHelper::RotatePolygon(empty, FOPPoint(0, 0), 1.0, 0.0);
    FOPPolyPolygon none;
    CFODrawHelper::ShearPolygon(none, FOPPoint(0, 0), 0.5, 0);
    EXPECT_EQ(empty.GetSize(), 0);
    EXPECT_EQ(none.Count(), 0);
}
