// The renderer's simple shapes, typed curves, spline curves and shaded
// pipes, checked on small DIB sections.
#include <gtest/gtest.h>

#include <vector>

#include "framework/CDC.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/tests/DibCanvas.h"

namespace {
const COLORREF kGrey85 = RGB(85, 85, 85);
const COLORREF kGrey170 = RGB(170, 170, 170);


// The colours met going down a column, runs of one colour counted once.
std::vector<COLORREF> Runs(const DibCanvas& c, int x, int h)
{
    std::vector<COLORREF> runs;
    for (int y = 0; y < h; ++y)
        if (runs.empty() || runs.back() != c.At(x, y))
            runs.push_back(c.At(x, y));
    return runs;
}

typedef void (CFOPVisualProxy::*CurveFn)(CDC*, POINT*, BYTE*, int, const int&);
}

TEST(RendererShapes, TypedCurveFigures)
{
    // Two figures: a start with two lines, then a start with two lines.
    POINT pts[6] = {{2, 2}, {12, 2}, {12, 12}, {18, 2}, {28, 2}, {28, 12}};
    BYTE types[6] = {0, 1, 1, 0, 1, 1};
    for (CurveFn fn : {&CFOPVisualProxy::S_DrawCurve, &CFOPVisualProxy::S_DrawCurveTrack}) {
        for (int close : {0, 1}) {
            DibCanvas c(32, 16);
            (VxDraw()->*fn)(c.dc(), pts, types, 6, close);
            // The first figure is closed by the start of the second.
            EXPECT_EQ(c.At(7, 7), kBlack) << "close " << close;
            // The last one only on request.
            EXPECT_EQ(c.At(23, 7), close ? kBlack : kWhite) << "close " << close;
            EXPECT_EQ(c.At(28, 7), kBlack);
        }
    }
    // A close flag on the point closes the figure there; nothing is left to
    // close at the end.
    BYTE closing[6] = {0, 1, 0x81, 0x20, 0x21, 0xA1};
    DibCanvas c(32, 16);
    VxDraw()->S_DrawCurve(c.dc(), pts, closing, 6, 0);
    EXPECT_EQ(c.At(7, 7), kBlack);
    EXPECT_EQ(c.At(23, 7), kBlack);
}

TEST(RendererShapes, TypedCurveBeziersAndUnknownTypes)
{
    POINT bez[4] = {{2, 20}, {10, 2}, {30, 2}, {38, 20}};
    BYTE three[4] = {0, 3, 3, 3};
    BYTE seven[4] = {0, 7, 7, 7};
    BYTE marked[4] = {0x20, 0x23, 0x23, 0x23};
    DibCanvas a(40, 24), b(40, 24), m(40, 24), ref(40, 24);
    VxDraw()->S_DrawCurve(a.dc(), bez, three, 4, 0);
    VxDraw()->S_DrawCurve(b.dc(), bez, seven, 4, 0);
    VxDraw()->S_DrawCurve(m.dc(), bez, marked, 4, 0);
    ref.dc()->PolyBezier(bez, 4);
    EXPECT_TRUE(a.SameAs(ref));
    EXPECT_TRUE(b.SameAs(ref));
    EXPECT_TRUE(m.SameAs(ref));
    EXPECT_GT(a.Count(kBlack, RECT{19, 4, 21, 9}), 0);

    // Types 2 and 0x10 draw nothing and take one point: the line runs from
    // point 0 straight to point 2.
    POINT pts[3] = {{2, 2}, {20, 20}, {20, 2}};
    for (BYTE odd : {BYTE(2), BYTE(0x10)}) {
        BYTE types[3] = {0, odd, 1};
        DibCanvas c(24, 24);
        VxDraw()->S_DrawCurve(c.dc(), pts, types, 3, 0);
        EXPECT_EQ(c.At(10, 2), kBlack);
        EXPECT_EQ(c.Count(kBlack), 18) << int(odd);
    }

    // A bezier without its three points is not read past the end; nothing
    // at all for no points.
    POINT two[2] = {{2, 2}, {20, 20}};
    BYTE shortTypes[2] = {0, 3};
    DibCanvas c(24, 24);
    VxDraw()->S_DrawCurve(c.dc(), two, shortTypes, 2, 1);
    VxDraw()->S_DrawCurve(c.dc(), two, shortTypes, 0, 1);
    EXPECT_EQ(c.Count(kWhite), 24 * 24);
}

TEST(RendererShapes, ShadedPipeBands)
{
    const COLORREF kOrange = RGB(255, 128, 0);
    struct Case
    {
        int border, half;
        COLORREF inner, outer;
        std::vector<COLORREF> runs;
    } cases[] = {
        {0, 3, kWhite, kBlack, {kWhite, kBlack, kGrey85, kGrey170, kGrey85, kBlack, kWhite}},
        {2, 3, kWhite, kBlack, {kWhite, kOrange, kBlack, kGrey85, kGrey170, kGrey85, kBlack, kOrange, kWhite}},
        // The border alone.
        {2, 0, kWhite, kBlack, {kWhite, kOrange, kWhite}},
        {0, 0, kWhite, kBlack, {kWhite}},
        // An inner value below the outer one is taken from the first band.
        {0, 2, kBlack, kWhite, {kWhite, kBlack, kWhite}},
        {0, 2, RGB(0, 200, 0), RGB(100, 0, 0), {kWhite, RGB(0, 0, 0), RGB(0, 100, 0), RGB(0, 0, 0), kWhite}},
    };
    for (const Case& c : cases) {
        DibCanvas canvas(40, 24);
        POINT line[2] = {{4, 12}, {36, 12}};
        VxDraw()->DoDrawPipeLine(canvas.dc(), line, 2, c.border, c.half, kOrange, c.inner, c.outer);
        EXPECT_EQ(Runs(canvas, 20, 24), c.runs) << "border " << c.border << " half " << c.half;
    }
    // The DC's own pen comes back.
    DibCanvas canvas(40, 24);
    HGDIOBJ pen = ::GetCurrentObject(canvas.dc()->m_hDC, OBJ_PEN);
    POINT line[2] = {{4, 12}, {36, 12}};
    VxDraw()->DoDrawPipeLine(canvas.dc(), line, 2, 1, 3, kOrange, kWhite, kBlack);
    EXPECT_EQ(::GetCurrentObject(canvas.dc()->m_hDC, OBJ_PEN), pen);
}

TEST(RendererShapes, SimpleShapesAndTheirTrackingTwins)
{
    HBRUSH red = ::CreateSolidBrush(kRed);
    POINT tri[3] = {{2, 2}, {20, 4}, {6, 18}};
    RECT r = {3, 3, 19, 15};
    DibCanvas a(24, 24), b(24, 24), ref(24, 24);
    for (DibCanvas* c : {&a, &b, &ref})
        ::SelectObject(c->dc()->m_hDC, red);

    VxDraw()->S_FillPolygon(a.dc(), tri, 3, kBlue, 1);
    VxDraw()->S_FillPolygonTrack(b.dc(), tri, 3, kBlue);
    ref.dc()->Polygon(tri, 3);
    EXPECT_TRUE(a.SameAs(ref));
    EXPECT_TRUE(b.SameAs(ref));
    EXPECT_GT(a.Count(kRed), 50);
    EXPECT_EQ(a.Count(kBlue), 0);

    for (DibCanvas* c : {&a, &b, &ref})
        c->Fill(kWhite);
    VxDraw()->S_Ellipse(a.dc(), &r, kBlue, 1);
    VxDraw()->S_EllipseTrack(b.dc(), &r, kBlue);
    ref.dc()->Ellipse(&r);
    EXPECT_TRUE(a.SameAs(ref));
    EXPECT_TRUE(b.SameAs(ref));

    for (DibCanvas* c : {&a, &ref})
        c->Fill(kWhite);
    VxDraw()->S_Rect(a.dc(), &r, kBlue, 0);
    EXPECT_EQ(a.Count(kRed), 14 * 10);
    EXPECT_EQ(a.At(3, 3), kBlack);
    a.Fill(kWhite);
    VxDraw()->S_RoundRect(a.dc(), &r, CPoint(8, 6), kBlue, 0);
    ref.dc()->RoundRect(&r, CPoint(8, 6));
    EXPECT_TRUE(a.SameAs(ref));
    EXPECT_EQ(a.At(3, 3), kWhite);

    for (DibCanvas* c : {&a, &b, &ref})
        ::SelectObject(c->dc()->m_hDC, ::GetStockObject(WHITE_BRUSH));
    ::DeleteObject(red);
}

TEST(RendererShapes, SplineCurvesThroughThePoints)
{
    POINT pts[4] = {{2, 20}, {12, 4}, {24, 18}, {36, 6}};
    POINT* result = nullptr;
    int n = 0;
    VxDraw()->GenSplinePoints(pts, 4, result, n);
    ASSERT_EQ(n, 4 * 11 - 10);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(result[11 * i].x, pts[i].x);
    delete[] result;

    // The outline passes through every given point.
    DibCanvas c(40, 24);
    VxDraw()->DoDrawExtTrackCurve(c.dc(), pts, 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.At(pts[i].x, pts[i].y), kBlack) << i;
    DibCanvas cad(40, 24);
    VxDraw()->DoDrawExtTrackCurveCAD(cad.dc(), pts, 4);
    EXPECT_GT(cad.Count(kBlack), 20);
    EXPECT_EQ(cad.At(2, 20), kBlack);

    // The closed curve is filled and outlined.
    DibCanvas f(40, 40);
    POINT ring[4] = {{4, 20}, {20, 4}, {36, 20}, {20, 36}};
    VxDraw()->DoDrawExtCloseCurve(f.dc(), ring, 4, CRect(4, 4, 36, 36), kRed, kBlue, 1, nullptr);
    EXPECT_EQ(f.At(20, 20), kRed);
    EXPECT_EQ(f.At(20, 4), kBlack);
    EXPECT_EQ(f.Count(kBlue), 0);

    // Nothing for no points.
    DibCanvas e(8, 8);
    VxDraw()->DoDrawExtTrackCurve(e.dc(), pts, 0);
    VxDraw()->DoDrawExtTrackCurveCAD(e.dc(), pts, 1);
    VxDraw()->DoDrawExtCloseCurve(e.dc(), pts, 0, CRect(), kRed, kRed, 1, nullptr);
    EXPECT_EQ(e.Count(kWhite), 64);
}
