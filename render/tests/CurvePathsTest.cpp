// Flagged curve paths: conversion to PolyDraw types, stroking, the path
// fills by fill type and the curve entry points.
#include <gtest/gtest.h>

#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/fopPointExt.h"
#include "render/tests/DibCanvas.h"

#include "geometry/FOPSimpleCompositePolygon.h"

#include <vector>

namespace {

const COLORREF kGreen = RGB(0, 255, 0);

// Sets the simple-drawing flag for one scope.
struct SimpleDraw
{
    SimpleDraw() { gfxData.m_bSimpleDraw = 1; }
    ~SimpleDraw() { gfxData.m_bSimpleDraw = 0; }
};

std::vector<BYTE> Prepare(int close, std::vector<std::vector<fopPointExt>> figs,
                          std::vector<std::vector<BYTE>> flags)
{
    std::vector<DWORD> counts;
    std::vector<const fopPointExt*> pts;
    std::vector<const BYTE*> fl;
    size_t total = 0;
    for (size_t i = 0; i < figs.size(); i++) {
        counts.push_back(DWORD(figs[i].size()));
        pts.push_back(figs[i].data());
        fl.push_back(flags.empty() || flags[i].empty() ? nullptr : flags[i].data());
        total += figs[i].size();
    }
    std::vector<POINT> outPts(total + 1);
    std::vector<BYTE> outTypes(total, 0xEE);
    CFOPVisualProxy::FOPPreparePolyDraw(close, DWORD(figs.size()), counts.data(), pts.data(),
                                        flags.empty() ? nullptr : fl.data(), outPts.data(), outTypes.data());
    return outTypes;
}

// A closed square path (10, 10) - (30, 30) in PolyDraw types.
struct SquarePath
{
    POINT pts[4] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    BYTE types[4] = {PT_MOVETO, PT_LINETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE};
    CRect bounds{10, 10, 30, 30};
};

// A closed triangle path, not a rectangle.
struct TrianglePath
{
    POINT pts[3] = {{4, 4}, {36, 4}, {4, 36}};
    BYTE types[3] = {PT_MOVETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE};
    CRect bounds{4, 4, 36, 36};
};

} // namespace

TEST(CurvePaths, PreparePolyDrawTypes)
{
    const std::vector<fopPointExt> line = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    const BYTE M = PT_MOVETO, L = PT_LINETO, B = PT_BEZIERTO, C = PT_CLOSEFIGURE;
    struct Case
    {
        const char* name;
        int close;
        std::vector<BYTE> flags;
        std::vector<BYTE> want;
    };
    const Case cases[] = {
        {"bezier run", 0, {0, 2, 2, 0}, {M, B, B, B}},
        {"smooth and symmetric ends count as on-curve", 0, {1, 2, 2, 3}, {M, B, B, B}},
        {"one control point is a line", 0, {0, 2, 0, 0}, {M, L, L, L}},
        {"closed", 1, {0, 2, 2, 0}, {M, B, B, B | C}},
        {"trailing controls without an end", 0, {0, 0, 2, 2}, {M, L, L, L}},
        {"no flags", 1, {}, {M, L, L, L | C}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Prepare(c.close, {line}, c.flags.empty() ? std::vector<std::vector<BYTE>>{}
                                                            : std::vector<std::vector<BYTE>>{c.flags}),
                  c.want);
    }
    // Several figures, an empty one producing nothing.
    EXPECT_EQ(Prepare(1, {{{1, 1}, {2, 2}}, {}, {{5, 5}, {6, 6}, {7, 7}}}, {{0, 0}, {}, {0, 0, 0}}),
              (std::vector<BYTE>{M, L | C, M, L, L | C}));
}

TEST(CurvePaths, RenderPathStrokesLinesAndBeziers)
{
    CFOPVisualProxy r;
    const fopPointExt curve[4] = {{2, 30}, {10, 2}, {30, 2}, {38, 30}};
    const BYTE flags[4] = {0, 2, 2, 0};
    DibCanvas got(40, 32), want(40, 32);
    EXPECT_TRUE(r.DrawNewPolyLineBezier(got.dc(), 4, curve, flags));
    const POINT ref[4] = {{2, 30}, {10, 2}, {30, 2}, {38, 30}};
    want.dc()->MoveTo(ref[0]);
    want.dc()->PolyBezierTo(ref + 1, 3);
    EXPECT_TRUE(got.SameAs(want));

    // Trailing control points without an end point are skipped.
    DibCanvas c(40, 32);
    const fopPointExt tail[4] = {{2, 2}, {30, 2}, {30, 28}, {2, 28}};
    const BYTE tailFlags[4] = {0, 0, 2, 2};
    r.DrawNewPolyLineBezier(c.dc(), 4, tail, tailFlags);
    EXPECT_EQ(c.At(15, 2), kBlack);
    EXPECT_EQ(c.Count(kBlack, RECT{0, 4, 40, 32}), 0);

    // A single point only moves; no points draws nothing.
    DibCanvas one(8, 8);
    r.DrawNewPolyLineBezier(one.dc(), 1, tail, tailFlags);
    r.DrawNewPolyLineBezier(one.dc(), 0, nullptr, nullptr);
    EXPECT_EQ(one.Count(kBlack), 0);

    // Simple drawing: the run as a flattened polyline that still reaches
    // both ends and the curve's middle (20, 9).
    SimpleDraw simple;
    DibCanvas flat(40, 32);
    r.DrawNewPolyLineBezier(flat.dc(), 4, curve, flags);
    EXPECT_EQ(flat.At(2, 30), kBlack);
    EXPECT_GT(flat.Count(kBlack, RECT{19, 8, 22, 11}), 0);
    EXPECT_GT(flat.Count(kBlack), 40);
}

TEST(CurvePaths, ExtPolyDrawByFillType)
{
    CFOPVisualProxy r;
    struct Case
    {
        const char* name;
        UINT type;
        COLORREF F, G;
        bool givenBrush;
        COLORREF inside;   // kWhite for no fill
        BOOL result;
    };
    const Case cases[] = {
        {"hollow", 0, kRed, kBlue, false, kWhite, TRUE},
        {"solid F", 1, kRed, kBlue, false, kRed, TRUE},
        {"type 2 without a brush: F", 2, kRed, kBlue, false, kRed, TRUE},
        {"type 2 with a brush: G", 2, kRed, kBlue, true, kBlue, TRUE},
        {"type 1 with a brush: F", 1, kRed, kBlue, true, kRed, TRUE},
        {"type 5 with a brush: the brush", 5, kRed, kBlue, true, kGreen, TRUE},
        {"image type with equal colours: outline only", 70, kRed, kRed, false, kWhite, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(40, 40);
        SquarePath sq;
        CBrush green;
        green.CreateSolidBrush(kGreen);
        CPen pen;
        pen.CreatePen(PS_SOLID, 1, kBlack);
        CPen* oldPen = canvas.dc()->SelectObject(&pen);
        CBrush* oldBrush = c.givenBrush ? canvas.dc()->SelectObject(&green) : nullptr;
        EXPECT_EQ(r.ExtPolyDraw(canvas.dc(), sq.bounds, 4, sq.pts, sq.types, c.F, c.G, c.type,
                                c.givenBrush ? &green : nullptr),
                  c.result);
        if (oldBrush)
            canvas.dc()->SelectObject(oldBrush);
        canvas.dc()->SelectObject(oldPen);
        EXPECT_EQ(canvas.At(20, 20), c.inside);
        EXPECT_EQ(canvas.At(10, 20), kBlack);   // the outline
        EXPECT_EQ(canvas.At(5, 5), kWhite);
    }

    // A gradient is clipped to the path, then outlined.
    DibCanvas grad(40, 40);
    SquarePath sq;
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, kBlack);
    CPen* oldPen = grad.dc()->SelectObject(&pen);
    EXPECT_FALSE(r.ExtPolyDraw(grad.dc(), sq.bounds, 4, sq.pts, sq.types, kRed, kBlue, 42, nullptr));
    grad.dc()->SelectObject(oldPen);
    EXPECT_NE(grad.At(20, 20), kWhite);
    EXPECT_EQ(grad.At(10, 20), kBlack);
    EXPECT_EQ(grad.At(35, 20), kWhite);   // nothing outside the path

    // A pattern paints in the DC's text and background colours.
    DibCanvas pat(40, 40);
    r.ExtPolyDraw(pat.dc(), sq.bounds, 4, sq.pts, sq.types, kRed, kBlue, 3, nullptr);
    const RECT inner = {12, 12, 29, 29};
    EXPECT_GT(pat.Count(kBlack, inner), 0);
    EXPECT_GT(pat.Count(kWhite, inner), 0);
}

TEST(CurvePaths, PatternOnAPrinterGoesThroughABitmap)
{
    CFOPVisualProxy r;
    DibCanvas c(40, 40);
    c.dc()->m_bPrinting = TRUE;
    TrianglePath tp;
    EXPECT_FALSE(r.ExtPolyDraw(c.dc(), tp.bounds, 3, tp.pts, tp.types, kRed, kBlue, 3, nullptr));
    c.dc()->m_bPrinting = FALSE;
    // The pattern in the fill and pattern colours, clipped to the path.
    const RECT inside = {5, 5, 20, 20};
    EXPECT_GT(c.Count(kRed, inside), 0);
    EXPECT_GT(c.Count(kBlue, inside), 0);
    EXPECT_EQ(c.At(30, 30), kWhite);
    EXPECT_EQ(c.At(34, 34), kWhite);
}

TEST(CurvePaths, SimpleDrawingForcesSolidFills)
{
    CFOPVisualProxy r;
    SimpleDraw simple;
    const RECT inner = {12, 12, 29, 29};

    // ExtPolyDraw: a pattern stays on a rectangle, a triangle turns solid.
    DibCanvas rect(40, 40);
    SquarePath sq;
    r.ExtPolyDraw(rect.dc(), sq.bounds, 4, sq.pts, sq.types, kRed, kBlue, 3, nullptr);
    EXPECT_GT(rect.Count(kWhite, inner), 0);
    DibCanvas tri(40, 40);
    TrianglePath tp;
    r.ExtPolyDraw(tri.dc(), tp.bounds, 3, tp.pts, tp.types, kRed, kBlue, 3, nullptr);
    EXPECT_EQ(tri.At(10, 10), kRed);

    // DrawPolyPolygonBezier: types from 3 up become solid.
    const fopPointExt square[4] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    const fopPointExt* figs[1] = {square};
    const DWORD counts[1] = {4};
    DibCanvas poly(40, 40);
    r.DrawPolyPolygonBezier(poly.dc(), sq.bounds, 1, counts, figs, nullptr, kRed, kBlue, 3, nullptr);
    EXPECT_EQ(poly.Count(kRed, inner), 17 * 17);

    // S_DrawCloseCurve does the opposite: types 0 to 2 solid, patterns kept.
    POINT cpts[4] = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    BYTE ctypes[4] = {0, 1, 1, 1};
    DibCanvas hollow(40, 40);
    r.S_DrawCloseCurve(hollow.dc(), cpts, ctypes, 4, sq.bounds, kRed, kBlue, 0, nullptr);
    EXPECT_EQ(hollow.Count(kRed, inner), 17 * 17);
    DibCanvas kept(40, 40);
    r.S_DrawCloseCurve(kept.dc(), cpts, ctypes, 4, sq.bounds, kRed, kBlue, 3, nullptr);
    EXPECT_GT(kept.Count(kWhite, inner), 0);
    EXPECT_EQ(kept.Count(kRed, inner), 0);
}

TEST(CurvePaths, PolyPolygonBezierFigures)
{
    CFOPVisualProxy r;
    DibCanvas none(20, 20);
    EXPECT_FALSE(r.DrawPolyPolygonBezier(none.dc(), CRect(0, 0, 20, 20), 0, nullptr, nullptr, nullptr, kRed, kBlue, 1,
                                         nullptr));
    EXPECT_EQ(none.Count(kWhite), 400);

    // A square and a bezier lens, each closed; equal colours make type 45 solid.
    const fopPointExt square[4] = {{2, 2}, {18, 2}, {18, 18}, {2, 18}};
    const fopPointExt lens[4] = {{24, 10}, {30, 0}, {40, 0}, {46, 10}};
    const BYTE lensFlags[4] = {0, 2, 2, 0};
    const fopPointExt* figs[2] = {square, lens};
    const BYTE* flags[2] = {nullptr, lensFlags};
    const DWORD counts[2] = {4, 4};
    DibCanvas c(48, 20);
    EXPECT_TRUE(r.DrawPolyPolygonBezier(c.dc(), CRect(2, 0, 46, 18), 2, counts, figs, flags, kRed, kRed, 45, nullptr));
    EXPECT_EQ(c.At(10, 10), kRed);
    EXPECT_EQ(c.At(35, 6), kRed);
    EXPECT_EQ(c.At(35, 12), kWhite);   // below the lens's closing chord

    // A given brush is used as it is, also for type 2.
    DibCanvas b(48, 20);
    CBrush green;
    green.CreateSolidBrush(kGreen);
    CBrush* old = b.dc()->SelectObject(&green);
    r.DrawPolyPolygonBezier(b.dc(), CRect(2, 0, 46, 18), 2, counts, figs, flags, kRed, kBlue, 2, &green);
    b.dc()->SelectObject(old);
    EXPECT_EQ(b.At(10, 10), kGreen);
}

namespace {

// Records the calls that the curve entry points make.
class RecordingProxy : public CFOPVisualProxy
{
public:
    void FillPoly(CDC*, POINT* points, int count, DWORD, DWORD, UINT, CBrush*) override
    {
        fillPoly.push_back(count);
        firstPoints.push_back(points[0]);
    }
    BOOL FillPolyPolygon(CDC*, POINT* points, int* counts, int nPolyCount, const CRect&, DWORD, DWORD, UINT,
                         CBrush*) override
    {
        std::vector<int> c(counts, counts + nPolyCount);
        fillPolyPolygon.push_back(c);
        // Every figure closed: its first point repeated after its last.
        int k = 0;
        for (int n : c) {
            closedOk = closedOk && points[k].x == points[k + n - 1].x && points[k].y == points[k + n - 1].y;
            k += n;
        }
        return polyPolygonResult;
    }
    void DoDrawPolyLine(CDC*, POINT*, int count) override { polyLine.push_back(count); }
    BOOL DrawNewPolyLineBezier(CDC*, DWORD count, const fopPointExt*, const BYTE*) override
    {
        curves.push_back(int(count));
        return curveResult;
    }
    BOOL FillNewPolygonBezier(CDC*, const CRect&, DWORD count, const fopPointExt*, const BYTE*, DWORD, DWORD, UINT,
                              CBrush*) override
    {
        curveFills.push_back(int(count));
        return curveResult;
    }
    BOOL DrawPolyPolygonBezier(CDC*, const CRect&, DWORD nFigures, const DWORD*, const fopPointExt* const*,
                               const BYTE* const*, DWORD, DWORD, UINT, CBrush*) override
    {
        polyBeziers.push_back(int(nFigures));
        return TRUE;
    }

    std::vector<int> fillPoly, polyLine, curves, curveFills, polyBeziers;
    std::vector<POINT> firstPoints;
    std::vector<std::vector<int>> fillPolyPolygon;
    bool closedOk = true;
    BOOL polyPolygonResult = TRUE;
    BOOL curveResult = TRUE;
};

} // namespace

TEST(CurvePaths, PolyPolygonClosesFiguresAndFallsBackAtThePointLimit)
{
    DibCanvas c(8, 8);
    RecordingProxy r;
    std::vector<fopPointExt> pts = {{0, 0}, {5, 0}, {5, 5}, {1, 1}, {3, 1}, {3, 3}, {1, 3}};
    const int counts[2] = {3, 4};
    EXPECT_TRUE(r.fDrawPolyPolygon(c.dc(), 2, counts, pts.data(), CRect(0, 0, 5, 5), kRed, kBlue, 1, nullptr));
    ASSERT_EQ(r.fillPolyPolygon.size(), 1u);
    EXPECT_EQ(r.fillPolyPolygon[0], (std::vector<int>{4, 5}));
    EXPECT_TRUE(r.closedOk);
    EXPECT_TRUE(r.fillPoly.empty());

    // Too many points and a failed fill: the figures before the limit again.
    std::vector<fopPointExt> many(9000 + 9000 + 10);
    for (size_t i = 0; i < many.size(); i++)
        many[i] = fopPointExt{int(i % 100), int(i / 100)};
    const int big[3] = {9000, 9000, 10};
    r.polyPolygonResult = FALSE;
    r.fillPolyPolygon.clear();
    EXPECT_FALSE(r.fDrawPolyPolygon(c.dc(), 3, big, many.data(), CRect(0, 0, 100, 200), kRed, kBlue, 1, nullptr));
    EXPECT_EQ(r.fillPolyPolygon.size(), 1u);
    EXPECT_EQ(r.fillPoly, std::vector<int>{9001});

    // Below the limit a failed fill is not repeated.
    r.fillPoly.clear();
    r.fDrawPolyPolygon(c.dc(), 2, counts, pts.data(), CRect(0, 0, 5, 5), kRed, kBlue, 1, nullptr);
    EXPECT_TRUE(r.fillPoly.empty());
}

TEST(CurvePaths, PolygonEntryPointsChooseCurveOrPolygon)
{
    DibCanvas c(8, 8);
    RecordingProxy r;
    const FOPPoint pts[4] = {{0, 0}, {10, 30}, {30, 30}, {40, 0}};
    const BYTE flags[4] = {0, 2, 2, 0};
    const FOPPolygon curve(4, pts, flags);
    const FOPPolygon plain(4, pts, nullptr);

    r.fDrawPolyLine(c.dc(), plain);
    r.fDrawPolyLine(c.dc(), curve);
    EXPECT_EQ(r.polyLine, std::vector<int>{4});
    EXPECT_EQ(r.curves, std::vector<int>{4});

    // A curve the subclass could not draw is subdivided and drawn as lines.
    r.curveResult = FALSE;
    r.fDrawPolyLine(c.dc(), curve);
    ASSERT_EQ(r.polyLine.size(), 2u);
    EXPECT_GT(r.polyLine[1], 4);

    r.fDrawPolygon(c.dc(), plain, CRect(0, 0, 40, 30), kRed, kBlue, 1, nullptr);
    EXPECT_EQ(r.fillPoly, std::vector<int>{4});
    r.fDrawPolygon(c.dc(), curve, CRect(0, 0, 40, 30), kRed, kBlue, 1, nullptr);
    ASSERT_EQ(r.fillPoly.size(), 2u);
    EXPECT_GT(r.fillPoly[1], 4);
    // A clipped fill answers FALSE without having failed: not filled twice.
    r.fDrawPolygon(c.dc(), curve, CRect(0, 0, 40, 30), kRed, kBlue, 45, nullptr);
    EXPECT_EQ(r.fillPoly.size(), 2u);
    EXPECT_EQ(r.curveFills.size(), 2u);
}

TEST(CurvePaths, CurvePolygonAndOpenPathStrokes)
{
    CFOPVisualProxy r;
    DibCanvas c(20, 20);
    r.DrawSimplePolyline(c.dc(), nullptr);
    EXPECT_FALSE(r.DrawSimplePolyLine(c.dc(), nullptr));
    EXPECT_EQ(c.Count(kWhite), 400);

    FOPSimplePolygon poly;
    poly.MoveFirstTo(FOPPoint(2, 2));
    poly.LineTo(FOPPoint(17, 2));
    poly.LineTo(FOPPoint(17, 17));
    r.DrawSimplePolyline(c.dc(), &poly);
    EXPECT_EQ(c.At(10, 2), kBlack);
    EXPECT_EQ(c.At(17, 10), kBlack);
    EXPECT_EQ(c.At(10, 10), kWhite);

    // An open PolyDraw path closes its last figure only when asked to.
    POINT pts[3] = {{2, 2}, {17, 2}, {2, 17}};
    BYTE types[3] = {PT_MOVETO, PT_LINETO, PT_LINETO};
    DibCanvas open(20, 20), closed(20, 20);
    EXPECT_TRUE(r.ExtPolyDrawLine(open.dc(), pts, types, 3, 0));
    r.ExtPolyDrawLine(closed.dc(), pts, types, 3, 1);
    EXPECT_EQ(open.At(2, 10), kWhite);
    EXPECT_EQ(closed.At(2, 10), kBlack);
}

TEST(CurvePaths, CompositeFillsChooseTheirWay)
{
    DibCanvas c(8, 8);
    RecordingProxy r;
    const CRect bounds(0, 0, 40, 40);
    FOPSimplePolygon square;
    square.MoveFirstTo(FOPPoint(0, 0));
    square.LineTo(FOPPoint(10, 0));
    square.LineTo(FOPPoint(10, 10));
    FOPSimplePolygon bez;
    bez.MoveFirstTo(FOPPoint(20, 20));
    bez.BezierTo(FOPPoint(25, 10), FOPPoint(30, 10), FOPPoint(35, 20));

    FOPSimpleCompositePolygon one;
    one.Insert(FOPSimplePolygon(), 65535);
    one.Insert(square, 65535);
    EXPECT_TRUE(r.FillNewPolyPolygon(c.dc(), bounds, 2, one, kRed, kBlue, 1, nullptr));
    EXPECT_EQ(r.fillPoly, std::vector<int>{3});

    FOPSimpleCompositePolygon curves;
    curves.Insert(square, 65535);
    curves.Insert(bez, 65535);
    r.FillNewPolyPolygon(c.dc(), bounds, 2, curves, kRed, kBlue, 1, nullptr);
    EXPECT_EQ(r.polyBeziers, std::vector<int>{2});

    FOPSimpleCompositePolygon plain;
    plain.Insert(square, 65535);
    plain.Insert(square, 65535);
    r.FillNewPolyPolygon(c.dc(), bounds, 2, plain, kRed, kBlue, 1, nullptr);
    ASSERT_EQ(r.fillPolyPolygon.size(), 1u);
    EXPECT_EQ(r.fillPolyPolygon[0], (std::vector<int>{4, 4}));
}
