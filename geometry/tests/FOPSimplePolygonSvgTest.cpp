#include "geometry/FOPSimplePolygon.h"
#include "geometry/tests/CurvePolygonDump.h"
#include "framework/CObArray.h"
#include "framework/CString.h"
#include "render/FOGlobalData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SvgCase {
    const char* text;
    bool bReset;
    BOOL bOk;
    const char* points; // DumpCurve form
};

// Flags: 0 normal, 1 smooth (start of a cubic), 2 control.
const SvgCase kPathCases[] = {
    {"M10 20 L30 40", false, TRUE, "10,20:0 30,40:0"},
    {"M10,20,30,40", false, TRUE, "10,20:0 30,40:0"},
    {"m10 10 20 0 0 20 z", false, TRUE, "10,10:0 30,10:0 30,30:0 10,10:0"},
    {"M0 0 h10 v10 H0 Z", false, TRUE, "0,0:0 10,0:0 10,10:0 0,10:0 0,0:0"},
    {"M0 0 C0 10 10 10 10 0", false, TRUE, "0,0:1 0,10:2 10,10:2 10,0:0"},
    {"M0 0 c0 10 10 10 10 0 s10 -10 10 0", false, TRUE,
     "0,0:1 0,10:2 10,10:2 10,0:1 10,-10:2 20,-10:2 20,0:0"},
    // No cubic before: the first control of S is the current position.
    {"M0 0 S10 10 20 0", false, TRUE, "0,0:1 0,0:2 10,10:2 20,0:0"},
    {"M0 0 Q30 30 60 0", false, TRUE, "0,0:1 20,20:2 40,20:2 60,0:0"},
    {"M0 0 Q30 30 60 0 T120 0", false, TRUE, "0,0:1 20,20:2 40,20:2 60,0:1 80,-20:2 100,-20:2 120,0:0"},
    {"M0 0 q30 30 60 0 t60 0", false, TRUE, "0,0:1 20,20:2 40,20:2 60,0:1 80,-20:2 100,-20:2 120,0:0"},
    {"M1.9 -1.9", false, TRUE, "1,-1:0"},
    {"M.5e1 -2.5E+1 l1e1 0", false, TRUE, "5,-25:0 15,-25:0"},
    {"M0 0 L10  20", false, TRUE, "0,0:0 10,0:0 20,0:0"},
    // A second move appends its point; z without reset keeps the pen.
    {"M0 0 L10 0 Z M5 5 l1 1", false, TRUE, "0,0:0 10,0:0 0,0:0 5,5:0 6,6:0"},
    {"M10 0 L20 0 z l5 0", false, TRUE, "10,0:0 20,0:0 10,0:0 25,0:0"},
    {"M10 0 L20 0 z l5 0", true, TRUE, "10,0:0 20,0:0 10,0:0 15,0:0"},
    // A zero radius is a straight line; an arc to its start is nothing.
    {"M0 0 A0 10 0 0 1 20 0", false, TRUE, "0,0:0 20,0:0"},
    {"M0 0 A10 10 0 0 1 0 0", false, TRUE, "0,0:0"},
    {"", false, TRUE, ""},
    {"M0 0 Z ", false, TRUE, "0,0:0 0,0:0"},
    // Malformed: reading stops, what came before stays.
    {" M0 0", false, FALSE, ""},
    {"M0 0 L10 10\tL20 20", false, FALSE, "0,0:0 10,10:0"},
    {"M0 0 L10 10 X20 20", false, FALSE, "0,0:0 10,10:0"},
    {"M0 0 L10 10 .", false, FALSE, "0,0:0 10,10:0"},
    {"M0 0 L10 10 L", false, FALSE, "0,0:0 10,10:0"},
    {"M0 0 L- 5", false, FALSE, "0,0:0"},
    {"M0 0 L. 5", false, FALSE, "0,0:0"},
    {"M0 0 L10 99999999999", false, FALSE, "0,0:0"},
    {"M0 0 L10 1e300", false, FALSE, "0,0:0"},
    {"M0 0 L10 1e9999", false, FALSE, "0,0:0"},
    {"M0 0 l2000000000 0 l2000000000 0", false, FALSE, "0,0:0 2000000000,0:0"},
    // A number after a close command is refused, not repeated forever.
    {"M0 0 L5 0 Z5", false, FALSE, "0,0:0 5,0:0 0,0:0"},
    // An arc whose pieces leave the coordinate range appends nothing.
    {"M0 0 A3e9 3e9 0 1 1 10 0", false, FALSE, "0,0:0"},
};

} // namespace

TEST(FOPSimplePolygonSvg, PathTable)
{
    for (const SvgCase& c : kPathCases) {
        FOPSimplePolygon poly;
        const BOOL bOk = poly.ParsePathSvg(CString(c.text), c.bReset);
        EXPECT_EQ(c.bOk, bOk) << c.text;
        EXPECT_EQ(c.points, DumpCurve(poly)) << c.text;
    }
}

TEST(FOPSimplePolygonSvg, HalfCircleArcIsTwoPieces)
{
    FOPSimplePolygon poly;
    EXPECT_TRUE(poly.ParsePathSvg(CString("M0 0 A10 10 0 0 1 20 0"), false));
    // Truncation toward zero leaves the quarter points a unit short where the
    // trigonometry lands just inside them.
    EXPECT_EQ("0,0:1 0,-5:2 4,-9:2 9,-10:1 15,-10:2 19,-5:2 20,0:0", DumpCurve(poly));
    // The other sweep bulges the other way; a relative arc lands the same.
    FOPSimplePolygon other;
    EXPECT_TRUE(other.ParsePathSvg(CString("M0 0 a10 10 0 0 0 20 0"), false));
    EXPECT_EQ(7, other.GetPointCount());
    EXPECT_GT(other[3].y, 0);
    EXPECT_EQ("20,0:0", DumpCurve(other).substr(DumpCurve(other).rfind(' ') + 1));
}

TEST(FOPSimplePolygonSvg, ParsingAppends)
{
    FOPSimplePolygon poly;
    poly.MoveFirstTo(FOPPoint(-1, -1));
    EXPECT_TRUE(poly.ParsePathSvg(CString("M1 1 L2 2"), false));
    EXPECT_EQ("-1,-1:0 1,1:0 2,2:0", DumpCurve(poly));
}

TEST(FOPSimplePolygonSvg, PointLimit)
{
    // Each repeated pair is a new point; the parser stops at the limit.
    std::string s = "M0 0";
    for (int i = 1; i <= FOP_SIMPLEPOLY_MAX + 10; ++i) {
        s += ' ';
        s += std::to_string(i % 2);
        s += ' ';
        s += std::to_string(i);
    }
    FOPSimplePolygon poly;
    EXPECT_FALSE(poly.ParsePathSvg(CString(s.c_str()), false));
    EXPECT_LE(poly.GetPointCount(), FOP_SIMPLEPOLY_MAX);
    EXPECT_GT(poly.GetPointCount(), FOP_SIMPLEPOLY_MAX - 4);

    FOPSimplePolygon list;
    EXPECT_FALSE(list.ParsePolygonSvg(CString(s.c_str() + 1), FALSE));
    EXPECT_EQ(FOP_SIMPLEPOLY_MAX, list.GetPointCount());
}

TEST(FOPSimplePolygonSvg, PolygonTable)
{
    struct Case {
        const char* text;
        int bClose;
        BOOL bOk;
        const char* points;
    } cases[] = {
        {"0,0 10,0 10,10", TRUE, TRUE, "0,0:0 10,0:0 10,10:0 0,0:0"},
        {"0,0 10,0 10,10", FALSE, TRUE, "0,0:0 10,0:0 10,10:0"},
        {"0.5,1.5", FALSE, TRUE, "1,2:0"},
        {"-0.5,-1.5 -2.4 3.49", FALSE, TRUE, "-1,-2:0 -2,3:0"},
        // Line breaks go; a repeated point adds nothing; an odd item is ignored.
        {"1,1\r\n 1,1 2,2 7", FALSE, TRUE, "1,1:0 2,2:0"},
        // Two spaces give an empty item, read as 0.
        {"5  6 7", FALSE, TRUE, "5,0:0 6,7:0"},
        {"", TRUE, TRUE, ""},
        {"1,1 2,x 3,3", FALSE, FALSE, "1,1:0"},
        {"1,1 2,3abc", TRUE, FALSE, "1,1:0"},
        {"1,1 1e10,0", FALSE, FALSE, "1,1:0"},
        {"1,1 nan,0", FALSE, FALSE, "1,1:0"},
    };
    for (const Case& c : cases) {
        FOPSimplePolygon poly;
        EXPECT_EQ(c.bOk, poly.ParsePolygonSvg(CString(c.text), c.bClose)) << c.text;
        EXPECT_EQ(c.points, DumpCurve(poly)) << c.text;
    }
}

TEST(FOStringToStringArray, CutsAtEveryDelimiter)
{
    struct Case {
        const char* text;
        const char* delim;
        const char* joined; // items joined by '|'
    } cases[] = {
        {"a b", " ", "a|b"}, {"a  b ", " ", "a||b|"}, {"", " ", ""}, {"ab--cd--", "--", "ab|cd|"},
    };
    const int counts[] = {2, 4, 1, 3};
    for (int k = 0; k < 4; ++k) {
        CStringArray out;
        out.Add(CString("stale"));
        EXPECT_EQ(counts[k], FOStringToStringArray(CString(cases[k].text), CString(cases[k].delim), out));
        std::string joined;
        for (int i = 0; i < out.GetSize(); ++i)
            joined += std::string(i ? "|" : "") + (LPCTSTR)out[i];
        EXPECT_EQ(cases[k].joined, joined) << cases[k].text;
    }
}
