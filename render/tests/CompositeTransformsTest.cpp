// Move, resize, rotate, mirror and shear of composite curve polygons.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "geometry/FOPFraction.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSize.h"
#include "geometry/tests/CurvePolygonDump.h"
#include "render/CFODrawHelper.h"

namespace {

typedef CFODrawHelper H;

std::string Dump(const FOPSimpleCompositePolygon& c)
{
    std::string s;
    for (int i = 0; i < c.Count(); ++i)
        s += (i ? " | " : "") + DumpCurve(c.GetObjectA(i));
    return s;
}

} // namespace

TEST(CompositeTransforms, ApplyToEveryPointControlPointsIncluded)
{
    // Member 1 is a cubic: its control points move with it, flags stay.
    const char* kBefore = "10,0:0 20,10:0 | 0,-5:1 4,-5:2 8,-5:2 10,0:0";
    struct Case
    {
        const char* what;
        std::function<void(FOPSimpleCompositePolygon&)> apply;
        const char* want;
    } cases[] = {
        {"move", [](FOPSimpleCompositePolygon& p) { H::MoveSimplePolygon(p, FOPSize(3, -4)); },
         "13,-4:0 23,6:0 | 3,-9:1 7,-9:2 11,-9:2 13,-4:0"},
        {"resize by 1/2, 3",
         [](FOPSimpleCompositePolygon& p) {
             H::ResizeSimplePolygon(p, FOPPoint(10, 10), FOPFraction(1, 2), FOPFraction(3, 1));
         },
         "10,-20:0 15,10:0 | 5,-35:1 7,-35:2 9,-35:2 10,-20:0"},
        {"rotate a quarter turn",
         [](FOPSimpleCompositePolygon& p) { H::RotateSimplePolygon(p, FOPPoint(0, 0), 1.0, 0.0); },
         "0,-10:0 10,-20:0 | -5,0:1 -5,-4:2 -5,-8:2 0,-10:0"},
        {"mirror at x = 0",
         [](FOPSimpleCompositePolygon& p) { H::MirrorSimplePolygon(p, FOPPoint(0, 0), FOPPoint(0, 10)); },
         "-10,0:0 -20,10:0 | 0,-5:1 -4,-5:2 -8,-5:2 -10,0:0"},
        {"shear horizontally", [](FOPSimpleCompositePolygon& p) { H::ShearSimplePolygon(p, FOPPoint(0, 0), 0.5, 0); },
         "10,0:0 15,10:0 | 3,-5:1 7,-5:2 11,-5:2 10,0:0"},
        {"shear vertically", [](FOPSimpleCompositePolygon& p) { H::ShearSimplePolygon(p, FOPPoint(0, 0), 0.5, 1); },
         "10,-5:0 20,0:0 | 0,-5:1 4,-7:2 8,-9:2 10,-5:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The members share their points with outside polygons, and the
        // composite its block with a copy: neither may change.
        const FOPSimplePolygon first = ParseCurve("10,0:0 20,10:0");
        const FOPSimplePolygon second = ParseCurve("0,-5:1 4,-5:2 8,-5:2 10,0:0");
        FOPSimpleCompositePolygon comp;
        comp.Insert(first, 65535);
        comp.Insert(second, 65535);
        const FOPSimpleCompositePolygon copy(comp);
        c.apply(comp);
        EXPECT_EQ(Dump(comp), c.want);
        EXPECT_EQ(Dump(copy), kBefore);
        EXPECT_EQ(DumpCurve(first) + " | " + DumpCurve(second), kBefore);
    }

    // A reference point taken from the polygon itself stays fixed while the
    // walk goes on.
    FOPSimpleCompositePolygon self;
    self.Insert(ParseCurve("0,0:0 10,0:0"), 65535);
    self.Insert(ParseCurve("10,10:0"), 65535);
    H::RotateSimplePolygon(self, self.GetObjectA(0)[1], 1.0, 0.0);
    EXPECT_EQ(Dump(self), "10,10:0 10,0:0 | 20,0:0");

    FOPSimpleCompositePolygon empty;
    H::ShearSimplePolygon(empty, FOPPoint(0, 0), 0.5, 0);
    EXPECT_EQ(empty.Count(), 0);
}
