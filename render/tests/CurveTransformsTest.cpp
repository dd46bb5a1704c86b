// Transforms of curve polygons and of platform point arrays and lists.

#include <gtest/gtest.h>

#include "framework/CArray.h"
#include "geometry/FOPFraction.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPSize.h"
#include "render/CFODrawHelper.h"

TEST(CurvePolygonTransforms, ApplyToEveryPointControlsIncluded)
{
    POINT pts[] = {{10, 0}, {20, 10}, {0, -5}, {4, 4}};
    unsigned char flags[] = {FOP_POLY_NORMAL, FOP_POLY_CONTROL, FOP_POLY_CONTROL, FOP_POLY_SMOOTH};
    struct Case
    {
        const char* name;
        void (*apply)(FOPSimplePolygon&);
        FOPPoint out[4];
    } cases[] = {
        {"move", [](FOPSimplePolygon& p) { CFODrawHelper::MoveSimplePolygon(p, FOPSize(3, -4)); },
         {{13, -4}, {23, 6}, {3, -9}, {7, 0}}},
        {"resize by 1/2, 3",
         [](FOPSimplePolygon& p) {
             CFODrawHelper::ResizeSimplePolygon(p, FOPPoint(10, 10), FOPFraction(1, 2), FOPFraction(3, 1));
         },
         {{10, -20}, {15, 10}, {5, -35}, {7, -8}}},
        {"rotate a quarter turn",
         [](FOPSimplePolygon& p) { CFODrawHelper::RotateSimplePolygon(p, FOPPoint(0, 0), 1.0, 0.0); },
         {{0, -10}, {10, -20}, {-5, 0}, {4, -4}}},
        {"mirror at x = 0",
         [](FOPSimplePolygon& p) { CFODrawHelper::MirrorSimplePolygon(p, FOPPoint(0, 0), FOPPoint(0, 10)); },
         {{-10, 0}, {-20, 10}, {0, -5}, {-4, 4}}},
        {"shear horizontally",
         [](FOPSimplePolygon& p) { CFODrawHelper::ShearSimplePolygon(p, FOPPoint(0, 0), 0.5, 0); },
         {{10, 0}, {15, 10}, {3, -5}, {2, 4}}},
        {"shear vertically",
         [](FOPSimplePolygon& p) { CFODrawHelper::ShearSimplePolygon(p, FOPPoint(0, 0), 0.5, 1); },
         {{10, -5}, {20, 0}, {0, -5}, {4, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FOPSimplePolygon poly(pts, flags, 4, FALSE);
        const FOPSimplePolygon before(poly);
        c.apply(poly);
        ASSERT_EQ(poly.GetPointCount(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(poly[i], c.out[i]) << "point " << i;
            EXPECT_EQ(poly.flagAt(i), flags[i]) << "flag " << i;
            EXPECT_EQ(before[i], FOPPoint(pts[i])) << "copy, point " << i;
        }
    }

    FOPSimplePolygon empty;
    CFODrawHelper::RotateSimplePolygon(empty, FOPPoint(0, 0), 1.0, 0.0);
    CFODrawHelper::ShearSimplePolygon(empty, FOPPoint(0, 0), 0.5, 1);
    EXPECT_EQ(empty.GetPointCount(), 0);
}

TEST(PointListTransforms, ArraysAndListsTurnAndMirrorEveryPoint)
{
    const CPoint pts[] = {{10, 0}, {20, 10}, {0, -5}};
    struct Case
    {
        const char* name;
        void (*array)(CPoint*, int);
        void (*list)(CArray<CPoint, CPoint>&);
        CPoint out[3];
    } cases[] = {
        {"rotate a quarter turn about (0, 0)",
         [](CPoint* p, int n) { CFODrawHelper::RotatePolygon(p, n, CPoint(0, 0), 1.0, 0.0); },
         [](CArray<CPoint, CPoint>& l) { CFODrawHelper::RotatePolygon(l, CPoint(0, 0), 1.0, 0.0); },
         {{0, -10}, {10, -20}, {-5, 0}}},
        {"rotate half a turn about (10, 0)",
         [](CPoint* p, int n) { CFODrawHelper::RotatePolygon(p, n, CPoint(10, 0), 0.0, -1.0); },
         [](CArray<CPoint, CPoint>& l) { CFODrawHelper::RotatePolygon(l, CPoint(10, 0), 0.0, -1.0); },
         {{10, 0}, {0, -10}, {20, 5}}},
        {"mirror at the diagonal",
         [](CPoint* p, int n) { CFODrawHelper::MirrorPolygon(p, n, CPoint(0, 0), CPoint(10, 10)); },
         [](CArray<CPoint, CPoint>& l) { CFODrawHelper::MirrorPolygon(l, CPoint(0, 0), CPoint(10, 10)); },
         {{0, 10}, {10, 20}, {-5, 0}}},
        {"mirror at y = 5",
         [](CPoint* p, int n) { CFODrawHelper::MirrorPolygon(p, n, CPoint(0, 5), CPoint(7, 5)); },
         [](CArray<CPoint, CPoint>& l) { CFODrawHelper::MirrorPolygon(l, CPoint(0, 5), CPoint(7, 5)); },
         {{10, 10}, {20, 0}, {0, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPoint array[3] = {pts[0], pts[1], pts[2]};
        c.array(array, 3);
        CArray<CPoint, CPoint> list;
        for (const CPoint& p : pts)
            list.Add(p);
        c.list(list);
        ASSERT_EQ(list.GetSize(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(array[i], c.out[i]) << "array point " << i;
            EXPECT_EQ(list[i], c.out[i]) << "list point " << i;
        }
        // A count of 0 or less, or no array, touches nothing.
        CPoint untouched[3] = {pts[0], pts[1], pts[2]};
        c.array(untouched, 0);
        c.array(untouched, -1);
        c.array(nullptr, 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(untouched[i], pts[i]);
        CArray<CPoint, CPoint> none;
        c.list(none);
        EXPECT_EQ(none.GetSize(), 0);
    }
}
