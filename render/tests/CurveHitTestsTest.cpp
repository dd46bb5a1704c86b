// Hit tests and rectangle cutting of curve and composite curve polygons.
#include <gtest/gtest.h>

#include <string>

#include "framework/CArray.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/tests/CurvePolygonDump.h"
#include "render/CFODrawHelper.h"
#include "render/FOP_LineObject.h"

namespace {

typedef CFODrawHelper H;

FOPSimpleCompositePolygon Make(std::initializer_list<const char*> members)
{
    FOPSimpleCompositePolygon c;
    for (const char* m : members)
        c.Insert(ParseCurve(m), 65535);
    return c;
}

std::string Dump(const FOPSimpleCompositePolygon& c)
{
    std::string s;
    for (int i = 0; i < c.Count(); ++i)
        s += (i ? " | " : "") + DumpCurve(c.GetObjectA(i));
    return s;
}

// A closed outline whose top edge is a cubic bulging up to about y = -30.
const char* kBulge = "0,0:1 50,-40:2 100,-40:2 100,0:0 100,50:0 0,50:0 0,0:0";

} // namespace

TEST(CurveHitTests, PointsFollowTheCurveNotItsControlPoints)
{
    const FOPSimplePolygon bulge = ParseCurve(kBulge);
    struct Case
    {
        FOPPoint p;
        int want;
    } cases[] = {
        {{50, -20}, 1},  // under the bulge, above the chord
        {{50, -35}, 0},  // inside the control polygon only
        {{50, 25}, 1},
        {{100, 25}, 1},  // on the outline
        {{150, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(H::HitTestSimplePolygon(bulge, c.p), c.want) << c.p.x << "," << c.p.y;

    // Members count even-odd: the inner square is a hole, its outline a hit.
    const FOPSimpleCompositePolygon holed =
        Make({"0,0:0 100,0:0 100,100:0 0,100:0 0,0:0", "25,25:0 75,25:0 75,75:0 25,75:0 25,25:0"});
    const Case composite[] = {{{50, 50}, 0}, {{10, 10}, 1}, {{25, 50}, 1}, {{200, 200}, 0}};
    for (const Case& c : composite)
        EXPECT_EQ(H::HitTestSimplePolygon(holed, c.p), c.want) << c.p.x << "," << c.p.y;
    EXPECT_EQ(H::HitTestSimplePolygon(FOPSimpleCompositePolygon(), FOPPoint(0, 0)), 0);
}

TEST(CurveHitTests, RectanglesAgainstClosedOutlinesAndPolylines)
{
    const FOPSimplePolygon bulge = ParseCurve(kBulge);
    struct Case
    {
        FOPRect r;
        int polygon, points;
    } cases[] = {
        {FOPRect(40, -20, 45, -15), 1, 0},   // inside the bulge, touching nothing
        {FOPRect(45, -35, 55, -20), 1, 1},   // across the curve
        {FOPRect(40, -39, 45, -34), 0, 0},   // between the curve and its control points
        {FOPRect(200, 0, 210, 10), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.r.left) + "," + std::to_string(c.r.top));
        EXPECT_EQ(H::RectHitSimplePolygon(bulge, c.r), c.polygon);
        EXPECT_EQ(H::RectHitPoints(bulge, c.r), c.points);
        const FOPSimpleCompositePolygon comp = Make({"500,500:0 600,600:0", kBulge});
        EXPECT_EQ(H::RectHitSimplePolygon(comp, c.r), c.polygon);
        EXPECT_EQ(H::RectHitPoints(comp, c.r), c.points);
    }
}

TEST(CurveHitTests, TouchedEdgesAreCollected)
{
    const FOPSimpleCompositePolygon comp = Make({"0,0:0 100,0:0 100,100:0 0,100:0 0,0:0", "300,0:0 400,0:0"});
    CArray<FOP_LineObject, FOP_LineObject> lines;
    lines.Add(FOP_LineObject(FOPPoint(-1, -1), FOPPoint(-2, -2)));  // kept: the array is not cleared
    EXPECT_EQ(H::RectHitSimplePolygonNew(comp, FOPRect(90, 40, 110, 60), lines), 1);
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[1].ptStart, FOPPoint(100, 0));
    EXPECT_EQ(lines[1].ptEnd, FOPPoint(100, 100));

    // Inside the square without touching an edge, and over two corners.
    EXPECT_EQ(H::RectHitSimplePolygonNew(comp, FOPRect(40, 40, 60, 60), lines), 1);
    EXPECT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(H::RectHitSimplePolygonNew(comp, FOPRect(-10, 90, 350, 110), lines), 1);
    ASSERT_EQ(lines.GetSize(), 5);
    EXPECT_EQ(lines[3].ptStart, FOPPoint(100, 100));
    EXPECT_EQ(lines[3].ptEnd, FOPPoint(0, 100));
}

TEST(CurveHitTests, CuttingPolylinesAtARectangle)
{
    const FOPRect r(0, 0, 10, 10);
    struct Case
    {
        const char* what;
        const char* poly;
        const char* want;
    } cases[] = {
        {"leaves and re-enters", "2,2:0 15,2:0 15,8:0 5,8:0 5,20:0", "2,2:0 10,2:0 | 10,8:0 5,8:0 5,10:0"},
        {"wholly inside, flags kept", "1,1:1 2,5:2 4,5:2 5,1:0", "1,1:1 2,5:2 4,5:2 5,1:0"},
        {"outside", "20,20:0 30,30:0", ""},
        {"a curve is cut as its flattened line", "-5,5:1 0,5:2 10,5:2 15,5:0", "0,5:0 2,5:0 5,5:0 7,5:0 9,5:0 10,5:0"},
        {"a zero-length edge inside", "5,5:0 5,5:0 20,5:0", "5,5:0 10,5:0"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FOPSimpleCompositePolygon out = Make({"99,99:0"});
        H::IntersectPolygonWithRectangle(ParseCurve(c.poly), r, out);
        EXPECT_EQ(Dump(out), c.want);
    }

    // Every member in turn; the output may be the input itself.
    FOPSimpleCompositePolygon comp = Make({"2,2:0 15,2:0 15,8:0 5,8:0 5,20:0", "20,20:0 30,30:0", "1,1:0 2,2:0"});
    FOPSimpleCompositePolygon out = Make({"99,99:0"});
    H::IntersectPolyPolygonWithRectangle(comp, r, out);
    EXPECT_EQ(Dump(out), "2,2:0 10,2:0 | 10,8:0 5,8:0 5,10:0 | 1,1:0 2,2:0");
    H::IntersectPolyPolygonWithRectangle(comp, r, comp);
    EXPECT_EQ(Dump(comp), Dump(out));
    // A member of the output as the input.
    H::IntersectPolygonWithRectangle(out.GetObjectA(0), FOPRect(0, 0, 5, 5), out);
    EXPECT_EQ(Dump(out), "2,2:0 5,2:0");
}
