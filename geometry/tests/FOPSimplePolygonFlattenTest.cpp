// Flattening of curve polygons, the index mapping back to them, exchange with
// GDI paths, and the in-place bezier subdivision and fitting.
#include "framework/CDC.h"
#include "geometry/tests/CurvePolygonDump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const char* const kArch = "0,0:1 0,100:2 100,100:2 100,0:0";

// Opens the protected bezier subdivision to the tests.
struct Subdividable : FOPSimplePolygon
{
    explicit Subdividable(const FOPSimplePolygon& p) : FOPSimplePolygon(p) {}
    using FOPSimplePolygon::SubdivideBezier;
};

// Any non-null device context chooses the tolerance branch; it is never used.
CDC* SomeDC()
{
    static int dummy;
    return reinterpret_cast<CDC*>(&dummy);
}

} // namespace

TEST(FOPCreatePolygon, CubicStepCountsAndSamples)
{
    const FOPSimplePolygon arch = ParseCurve(kArch);
    const FOPPolygon ten = FOPCreatePolygon(arch);
    ASSERT_EQ(ten.GetSize(), 11);
    // (u^3 P0 + 3u^2 j P1 + 3u j^2 P2 + j^3 P3) / k^3, truncated.
    const long expected[][2] = {{0, 0}, {2, 27}, {10, 48}, {21, 63}, {35, 72}, {50, 75},
                                {64, 72}, {78, 63}, {89, 48}, {97, 27}, {100, 0}};
    for (int j = 0; j < 11; ++j) {
        EXPECT_EQ(ten.GetPoint(j).x, expected[j][0]) << j;
        EXPECT_EQ(ten.GetPoint(j).y, expected[j][1]) << j;
    }
    EXPECT_EQ(ten.GetConstFlagAry(), nullptr);

    struct Case { CDC* dc; int tol; const char* curve; int points; };
    const Case cases[] = {
        {nullptr, 5, kArch, 45},          // max(100, 0, 0, 200, 0, 200) / 5 + 4
        {SomeDC(), 0, kArch, 13},         // 200 / 25 + 4
        {SomeDC(), 300, kArch, 5},        // 0 + 4
        {nullptr, 1, "0,0:1 0,10000:2 1,10000:2 1,0:0", 1025},   // held to 1024 steps
        {nullptr, -300, kArch, 5},        // a negative tolerance: 200 / -300 + 4
        {nullptr, -1, kArch, 2},          // and never below one step
    };
    for (const Case& c : cases) {
        const FOPPolygon out = FOPCreatePolygon(ParseCurve(c.curve), c.dc, c.tol);
        EXPECT_EQ(out.GetSize(), c.points) << c.tol;
        EXPECT_EQ(DumpPoints(out).substr(0, 3), "0,0");
        EXPECT_EQ(out.GetPoint(out.GetSize() - 1).y, 0);
    }
}

TEST(FOPCreatePolygon, LinesCurvesAndLimits)
{
    struct Case { const char* curve; const char* flat; };
    const Case cases[] = {
        {"", ""},
        {"5,6:0", "5,6"},
        {"0,0:0 10,0:0 10,10:0 0,0:0", "0,0 10,0 10,10 0,0"},
        // Segments meet: the cubic starts on the end of the line before it.
        {"0,0:0 30,0:1 30,10:2 30,20:2 30,30:0 0,30:0",
         "0,0 30,0 30,3 30,6 30,9 30,12 30,15 30,18 30,21 30,24 30,27 30,30 0,30"},
        // A control flag too close to the end is a straight segment.
        {"0,0:0 5,5:2 9,9:2", "0,0 5,5 9,9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DumpPoints(FOPCreatePolygon(ParseCurve(c.curve))), c.flat) << c.curve;

    // Long outlines are cut at 65520 points.
    std::vector<POINT> pts(70000);
    for (int i = 0; i < 70000; ++i)
        pts[i] = POINT{i, 0};
    FOPSimplePolygon longLine(pts.data(), (unsigned char*)nullptr, 70000, FALSE);
    const FOPPolygon cut = FOPCreatePolygon(longLine);
    ASSERT_EQ(cut.GetSize(), FOP_SIMPLEPOLY_MAX);
    EXPECT_EQ(cut.GetPoint(FOP_SIMPLEPOLY_MAX - 1).x, FOP_SIMPLEPOLY_MAX - 1);

    FOPSimplePolygon manyCurves;
    manyCurves.MoveFirstTo(FOPPoint(0, 0));
    for (int i = 0; i < 7000; ++i)
        manyCurves.BezierTo(FOPPoint(i * 10 + 3, 10), FOPPoint(i * 10 + 6, 10), FOPPoint(i * 10 + 10, 0));
    const FOPPolygon cutCurves = FOPCreatePolygon(manyCurves);
    ASSERT_EQ(cutCurves.GetSize(), FOP_SIMPLEPOLY_MAX);
    // 6551 whole cubics of 10 steps, then one of 9 steps that still ends on
    // its own end point; the rest are dropped.
    EXPECT_EQ(cutCurves.GetPoint(FOP_SIMPLEPOLY_MAX - 1).x, 65520);
    EXPECT_EQ(cutCurves.GetPoint(FOP_SIMPLEPOLY_MAX - 2).x, 65518);
}

TEST(FOPGetIndexPolygon, MapsFlattenedIndexesBack)
{
    struct Case { const char* curve; int base, index, result, baseAfter; };
    const Case cases[] = {
        {"0,0:0 1,0:0 2,0:0 3,0:0 4,0:0", 0, 3, 2, 5},
        {"0,0:0 1,0:0 2,0:0 3,0:0 4,0:0", 2, 3, 1, 7},     // a base from earlier polygons
        {"0,0:0 1,0:0 2,0:0 3,0:0 4,0:0", 0, 99, -1, 5},
        {kArch, 0, 4, 1, 11},      // 1 + 3 at the first control point
        {kArch, 0, 5, 2, 11},      // 1 + 3 + 3 at the second
        {kArch, 0, 11, 3, 11},     // all 11 at the end point
        {"5,5:0", 4, 0, -1, 5},
    };
    for (const Case& c : cases) {
        int base = c.base;
        EXPECT_EQ(FOPGetIndexPolygon(ParseCurve(c.curve), base, c.index), c.result) << c.curve << " " << c.index;
        EXPECT_EQ(base, c.baseAfter);
    }
}

TEST(FOPSimplePolygonGdi, GenGDIPts)
{
    struct Case { const char* curve; std::vector<int> types; int allLines; };
    const Case cases[] = {
        {"0,0:0 10,0:0 10,10:0 0,10:0 0,0:0", {6, 2, 2, 2}, TRUE},
        {"0,0:1 0,10:2 10,10:2 10,0:0 0,0:0", {6, 4, 4, 4}, FALSE},
        {"0,0:0 0,10:1 5,5:2 10,10:2 10,0:0 0,0:0", {6, 2, 4, 4, 4}, FALSE},
        {"0,0:0 0,0:0", {6}, TRUE},
        {"", {}, TRUE},
    };
    for (const Case& c : cases) {
        FOPSimplePolygon p = ParseCurve(c.curve);
        POINT* pts = nullptr;
        unsigned char* types = nullptr;
        int allLines = -1;
        const int n = p.GenGDIPts(pts, types, allLines);
        ASSERT_NE(pts, nullptr);
        ASSERT_NE(types, nullptr);
        EXPECT_EQ(std::vector<int>(types, types + n), c.types) << c.curve;
        EXPECT_EQ(allLines, c.allLines) << c.curve;
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(FOPPoint(pts[i]), p[i]);
        delete[] pts;
        delete[] types;
    }
}

TEST(FOPSimplePolygonGdi, ParsePathTypes)
{
    POINT pts[] = {{0, 0}, {10, 0}, {10, 10}, {20, 20}, {30, 20}};
    struct Case { bool gdiPlus; std::vector<unsigned char> types; int close; const char* curve; };
    const Case cases[] = {
        {false, {6, 2, 3}, FALSE, "0,0:0 10,0:0 10,10:0 0,0:0"},
        {false, {6, 2, 7}, FALSE, "0,0:0 10,0:0 10,10:0 0,0:0"},
        // A new figure closes the one before; bClose closes the last.
        {false, {6, 2, 6, 2}, TRUE, "0,0:0 10,0:0 0,0:0 10,10:0 20,20:0 10,10:0"},
        {false, {6, 2, 6, 2}, FALSE, "0,0:0 10,0:0 0,0:0 10,10:0 20,20:0"},
        {false, {6, 4, 4, 4, 2}, FALSE, "0,0:1 10,0:2 10,10:2 20,20:0 30,20:0"},
        // GetPath marks the close on the last point of a bezier.
        {false, {6, 4, 4, 5}, FALSE, "0,0:1 10,0:2 10,10:2 20,20:0 0,0:0"},
        {false, {6, 5, 4, 4}, FALSE, "0,0:1 10,0:2 10,10:2 20,20:0 0,0:0"},
        {false, {6, 2, 2, 4, 4}, FALSE, "0,0:0 10,0:0 10,10:0"},   // a bezier cut short ends the path
        {false, {6, 9, 2}, FALSE, "0,0:0 10,10:0"},                // unknown types are skipped
        {true, {0, 1, 129}, FALSE, "0,0:0 10,0:0 10,10:0 0,0:0"},
        {true, {32, 33, 161}, FALSE, "0,0:0 10,0:0 10,10:0 0,0:0"},
        {true, {0, 3, 3, 131}, FALSE, "0,0:1 10,0:2 10,10:2 20,20:0 0,0:0"},
        {true, {0, 35, 35, 35, 1}, TRUE, "0,0:1 10,0:2 10,10:2 20,20:0 30,20:0 0,0:0"},
    };
    for (const Case& c : cases) {
        FOPSimplePolygon p;
        std::vector<unsigned char> t(c.types);
        if (c.gdiPlus)
            p.ParsePath(pts, t.data(), int(t.size()), c.close);
        else
            p.ParseGDIPath(pts, t.data(), int(t.size()), c.close);
        EXPECT_EQ(DumpCurve(p), c.curve) << c.gdiPlus << " " << t.size();
    }
}

TEST(FOPSimplePolygonGdi, RoundTripThroughADeviceContextPath)
{
    FOPSimplePolygon p;
    p.MoveFirstTo(FOPPoint(0, 0));
    p.LineTo(40, 0);
    p.BezierTo(50, 0, 50, 10, 50, 20);
    p.LineTo(0, 20);
    p.Close();

    POINT* pts = nullptr;
    unsigned char* types = nullptr;
    int allLines = 0;
    const int n = p.GenGDIPts(pts, types, allLines);
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    ASSERT_TRUE(BeginPath(dc));
    ASSERT_TRUE(PolyDraw(dc, pts, types, n));
    ASSERT_TRUE(CloseFigure(dc));
    ASSERT_TRUE(EndPath(dc));
    delete[] pts;
    delete[] types;

    const int m = GetPath(dc, nullptr, nullptr, 0);
    ASSERT_GT(m, 0);
    std::vector<POINT> back(m);
    std::vector<BYTE> backTypes(m);
    ASSERT_EQ(GetPath(dc, back.data(), backTypes.data(), m), m);
    DeleteDC(dc);

    FOPSimplePolygon q;
    q.ParseGDIPath(back.data(), backTypes.data(), m, FALSE);
    EXPECT_EQ(DumpCurve(q), DumpCurve(p));
}

TEST(FOPSimplePolygonGdi, BuildGDIPathRecordsTheOutline)
{
    struct Case { const char* curve; std::vector<int> types; };
    const Case cases[] = {
        // A closed outline is closed as a figure; a cubic goes in as one.
        {"0,0:0 40,0:1 50,0:2 50,10:2 50,20:0 0,20:0 0,0:0", {6, 2, 4, 4, 4, 2, 3}},
        {"0,0:0 40,0:0 40,20:0", {6, 2, 2}},
        // A control flag too near the end draws a line.
        {"0,0:0 10,0:2 20,5:2", {6, 2, 2}},
    };
    for (const Case& c : cases) {
        CDC dc;
        ASSERT_TRUE(dc.Attach(CreateCompatibleDC(nullptr)));
        SetPolyFillMode(dc.m_hDC, WINDING);
        FOPSimplePolygon p = ParseCurve(c.curve);
        p.BuildGDIPath(&dc);
        EXPECT_EQ(GetPolyFillMode(dc.m_hDC), ALTERNATE);
        const int n = GetPath(dc.m_hDC, nullptr, nullptr, 0);
        ASSERT_GT(n, 0) << c.curve;
        std::vector<POINT> pts(n);
        std::vector<BYTE> types(n);
        ASSERT_EQ(GetPath(dc.m_hDC, pts.data(), types.data(), n), n);
        EXPECT_EQ(std::vector<int>(types.begin(), types.end()), c.types) << c.curve;
        for (int i = 0; i < n && i < p.GetPointCount(); ++i)
            EXPECT_EQ(FOPPoint(pts[i]), p[i]) << c.curve << " " << i;
        DeleteDC(dc.Detach());
    }
}

TEST(FOPSimplePolygonBezier, SubdivideKeepsEitherPart)
{
    Subdividable first(ParseCurve(kArch));
    first.SubdivideBezier(0, TRUE, 0.5);
    EXPECT_EQ(DumpCurve(first), "0,0:1 0,50:2 25,75:2 50,75:0");

    Subdividable second(ParseCurve(kArch));
    second.SubdivideBezier(0, FALSE, 0.5);
    EXPECT_EQ(DumpCurve(second), "50,75:1 75,75:2 100,50:2 100,0:0");

    // The copy it was made from keeps the whole curve.
    const FOPSimplePolygon shared = ParseCurve(kArch);
    Subdividable third(shared);
    third.SubdivideBezier(0, FALSE, 0.25);
    EXPECT_EQ(DumpCurve(shared), std::string(kArch));
}

TEST(FOPSimplePolygonBezier, PointsToBezierPassesThroughAllFour)
{
    const FOPPoint in[4] = {FOPPoint(0, 0), FOPPoint(10, 40), FOPPoint(50, 40), FOPPoint(60, 0)};
    FOPSimplePolygon p;
    p.MoveFirstTo(FOPPoint(-10, 0));
    for (const FOPPoint& q : in)
        p.LineTo(q);
    p.PointsToBezier(1);
    ASSERT_EQ(p.GetPointCount(), 5);
    EXPECT_TRUE(p.IsControl(2));
    EXPECT_TRUE(p.IsControl(3));
    EXPECT_EQ(p[1], in[0]);
    EXPECT_EQ(p[4], in[3]);

    // The cubic meets the old middle points at their shares of the length.
    const double d1 = std::hypot(10, 40), d2 = d1 + 40, len = d2 + std::hypot(10, 40);
    const double ts[2] = {d1 / len, d2 / len};
    for (int k = 0; k < 2; ++k) {
        const double t = ts[k], u = 1 - t;
        const double x = u * u * u * p[1].x + 3 * u * u * t * p[2].x + 3 * u * t * t * p[3].x + t * t * t * p[4].x;
        const double y = u * u * u * p[1].y + 3 * u * u * t * p[2].y + 3 * u * t * t * p[3].y + t * t * t * p[4].y;
        EXPECT_NEAR(x, in[k + 1].x, 1.0) << k;
        EXPECT_NEAR(y, in[k + 1].y, 1.0) << k;
    }

    struct Case { const char* curve; int first; };
    const Case unchanged[] = {
        {"0,0:0 5,0:0 10,0:0 15,0:0", 0},    // 15 long, below 20
        {"0,0:0 10,0:2 20,0:0 30,0:0", 0},   // already holds a control point
        {"0,0:0 10,0:0 20,0:0 30,0:0", 1},   // fewer than four points from there
    };
    for (const Case& c : unchanged) {
        FOPSimplePolygon q = ParseCurve(c.curve);
        q.PointsToBezier(c.first);
        EXPECT_EQ(DumpCurve(q), c.curve);
    }

    FOPSimplePolygon line = ParseCurve("0,0:0 10,0:0 20,0:0 30,0:0");
    line.PointsToBezier(0);
    EXPECT_TRUE(line.IsControl(1));
    EXPECT_TRUE(line.IsControl(2));
    EXPECT_EQ(line[1].y, 0);
    EXPECT_EQ(line[2].y, 0);
}
