// Shape outlines built as curve polygons: rounded rectangles, ellipses, arcs
// and pies, callout boxes, regular polygons and stars, ring sectors.
#include "geometry/tests/CurvePolygonDump.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Quadrants : FOPSimplePolygon
{
    using FOPSimplePolygon::CheckAngles;
};

double Radius(const FOPPoint& p, const FOPPoint& c)
{
    return std::hypot(double(p.x - c.x), double(p.y - c.y));
}

} // namespace

TEST(FOPSimplePolygonOutlines, RoundedRectangle)
{
    const FOPSimplePolygon r(FOPRect(0, 0, 100, 50), 200, 200);
    // Radii held to (101 - 1) / 2 and (51 - 1) / 2; corners run clockwise
    // on the screen from the left side of the top-left corner.
    EXPECT_EQ(DumpCurve(r), "0,25:1 0,12:2 23,0:2 50,0:1 50,0:1 77,0:2 100,12:2 100,25:1 "
                            "100,25:1 100,38:2 77,50:2 50,50:1 50,50:1 23,50:2 0,38:2 0,25:1 0,25:0");
    EXPECT_EQ(r.GetSize(), 17);

    const FOPSimplePolygon s(FOPRect(10, 20, 110, 70), 10, 5);
    EXPECT_EQ(DumpCurve(s, 5), "10,25:1 10,23:2 15,20:2 20,20:1 100,20:1");

    EXPECT_EQ(DumpCurve(FOPSimplePolygon(FOPRect(0, 0, 100, 50), 0, 10)), "0,0:0 100,0:0 100,50:0 0,50:0 0,0:0");
}

TEST(FOPSimplePolygonOutlines, EllipsesArcsAndPies)
{
    const FOPPoint c(200, 100);
    const FOPSimplePolygon e(c, 100, 50, 0, 3600, FALSE);
    ASSERT_EQ(e.GetPointCount(), 13);
    EXPECT_EQ(DumpCurve(e), "300,100:1 300,73:2 255,50:2 200,50:1 145,50:2 100,73:2 100,100:1 "
                            "100,127:2 145,150:2 200,150:1 255,150:2 300,127:2 300,100:1");

    struct Case { long rx; int start, end, close; const char* curve; };
    const Case cases[] = {
        {100, 0, 900, TRUE, "100,0:0 100,-55:2 55,-100:2 0,-100:0 0,0:0"},
        // A cut piece starts at the share of its quadrant, not the true angle.
        {100, 450, 900, FALSE, "70,-70:0 52,-88:2 27,-100:2 0,-100:0"},
        {100, 2700, 900, FALSE, "0,100:0 55,100:2 100,55:2 100,0:1 100,-55:2 55,-100:2 0,-100:0"},
        {100, -900, 900, FALSE, "0,100:0 55,100:2 100,55:2 100,0:1 100,-55:2 55,-100:2 0,-100:0"},
        {100, 2700, 4500, FALSE, "0,100:0 55,100:2 100,55:2 100,0:1 100,-55:2 55,-100:2 0,-100:0"},
        // A negative x radius mirrors left to right.
        {-100, 0, 900, FALSE, "-100,0:0 -100,-55:2 -55,-100:2 0,-100:0"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(DumpCurve(FOPSimplePolygon(FOPPoint(0, 0), k.rx, 100, k.start, k.end, k.close)), k.curve)
            << k.start << ".." << k.end;

    // The long way round within one quadrant: five pieces and the centre.
    const FOPSimplePolygon longWay(FOPPoint(0, 0), 100, 100, 600, 300, TRUE);
    ASSERT_EQ(longWay.GetPointCount(), 17);
    EXPECT_EQ(longWay[16], FOPPoint(0, 0));
    for (int i = 0; i < 16; ++i) {
        if (!longWay.IsControl(i)) {
            EXPECT_NEAR(Radius(longWay[i], FOPPoint(0, 0)), 100.0, 2.0) << i;
        }
    }

    Quadrants q;
    int start = 2700, a = -1, b = -1;
    EXPECT_TRUE(q.CheckAngles(start, 3600, a, b));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 900);
    EXPECT_EQ(start, 3600);
    start = 3600;
    EXPECT_FALSE(q.CheckAngles(start, 2000, a, b));
    EXPECT_EQ(start, 900);
    start = 1000;
    EXPECT_TRUE(q.CheckAngles(start, 1500, a, b));
    EXPECT_EQ(a, 100);
    EXPECT_EQ(b, 600);
}

TEST(FOPSimplePolygonOutlines, CalloutBoxes)
{
    const FOPRect rc(0, 0, 100, 60);
    // Pointer above the first half of the top side, after the top-left corner.
    const FOPSimplePolygon up(rc, CPoint(50, -40), 10, 10, TRUE);
    ASSERT_EQ(up.GetPointCount(), 20);
    EXPECT_EQ(up.GetSize(), 20);
    EXPECT_EQ(DumpCurve(up), "0,10:1 0,5:2 5,0:2 10,0:1 10,0:0 50,-40:0 34,0:0 90,0:1 95,0:2 100,5:2 100,10:1 "
                             "100,50:1 100,55:2 95,60:2 90,60:1 10,60:1 5,60:2 0,55:2 0,50:1 0,10:0");

    struct Case { CPoint tail; int round; const char* curve; };
    const Case cases[] = {
        {CPoint(150, 45), FALSE, "0,0:0 100,0:0 100,37:0 150,45:0 100,53:0 100,60:0 0,60:0 0,0:0"},
        {CPoint(20, 200), FALSE, "0,0:0 100,0:0 100,60:0 38,60:0 20,200:0 12,60:0 0,60:0 0,0:0"},
        {CPoint(-50, 10), FALSE, "0,0:0 100,0:0 100,60:0 0,60:0 0,23:0 -50,10:0 0,7:0 0,0:0"},
        {CPoint(60, 30), FALSE, "0,0:0 100,0:0 100,60:0 0,60:0 0,0:0"},   // tail inside: no pointer
    };
    for (const Case& k : cases)
        EXPECT_EQ(DumpCurve(FOPSimplePolygon(rc, k.tail, 10, 10, k.round)), k.curve) << k.tail.x << "," << k.tail.y;
}

TEST(FOPSimplePolygonOutlines, RegularPolygonsAndStars)
{
    FOPRect rc(0, 0, 100, 100);
    FOPSimplePolygon square;
    square.RegularPolygon(rc, 4, FALSE, 0, 0, 0);
    EXPECT_EQ(DumpCurve(square), "50,0:0 0,50:0 50,100:0 100,50:0 50,0:0");

    FOPSimplePolygon star;
    star.RegularPolygon(rc, 5, TRUE, 0.5, 0, 0);
    ASSERT_EQ(star.GetPointCount(), 11);
    EXPECT_EQ(star[0], FOPPoint(50, 0));
    EXPECT_EQ(star[1], FOPPoint(35, 30));   // inner vertex at half the radius
    EXPECT_EQ(star[10], star[0]);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(Radius(star[i], FOPPoint(50, 50)), i % 2 ? 25.0 : 50.0, 1.0) << i;

    FOPSimplePolygon round;
    round.RegularPolygon(rc, 5, TRUE, 0.5, 0, 0.2);
    // A move, ten cubics (the last back to vertex 0) and the closing copy.
    ASSERT_EQ(round.GetPointCount(), 32);
    EXPECT_EQ(round[1], round[0]);   // the cubic into an inner vertex leaves from the pen
    EXPECT_EQ(round[3], star[1]);
    EXPECT_EQ(round[6], star[2]);
    EXPECT_EQ(round[30], star[0]);
    EXPECT_EQ(round[31], star[0]);
    EXPECT_TRUE(round.IsControl(28));

    FOPSimplePolygon none;
    none.RegularPolygon(rc, 0, FALSE, 0, 0, 0);
    EXPECT_EQ(none.GetPointCount(), 0);
}

TEST(FOPSimplePolygonOutlines, RingSector)
{
    FOPSimplePolygon ring = ParseCurve("1,1:0");
    ring.ConvertArc2(FOPFloat(0.4, 0.6), -100, 100, 10, 0, 900);
    EXPECT_EQ(ring.GetSize(), 33);
    EXPECT_EQ(DumpCurve(ring), "-100,1:0 -100,-54:2 -55,-99:2 0,-99:0 0,-89:0 -49,-89:2 -90,-48:2 -90,1:0");
}
