// Fills and shadows of outlines: when a fill reaches the renderer at all,
// what it hands over (colours, type, brush, corner, offsets), the gradient
// with colour stops, and the pixels of solid, hatched and outline-only
// fills, system-colour rectangles, inverted colours and polygon clipping.
#include <gtest/gtest.h>

#include "shapes/core/tests/DrawTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace {

const COLORREF kFill = RGB(10, 20, 30);
const COLORREF kPattern = RGB(200, 100, 50);

POINT g_square[4] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};

// Each colour fill with its own arguments; nType is the brush type passed.
struct ColourFill
{
    const char* op;
    std::function<void(CFODrawShape&, CDC*, UINT)> call;
};

std::vector<ColourFill> ColourFills()
{
    return {
        {"FillPoly", [](CFODrawShape& s, CDC* dc, UINT t) { s.FillPoly(dc, g_square, 4, kFill, kPattern, t); }},
        {"FillBezier", [](CFODrawShape& s, CDC* dc, UINT t) { s.FillBezier(dc, g_square, 4, kFill, kPattern, t); }},
        {"FillCloseBezier",
         [](CFODrawShape& s, CDC* dc, UINT t) { s.FillCloseBezier(dc, g_square, 4, kFill, kPattern, t); }},
        {"FillRect",
         [](CFODrawShape& s, CDC* dc, UINT t) { s.FillRect(dc, FOPRect(2, 2, 12, 12), kFill, kPattern, t); }},
        {"FillEllipse",
         [](CFODrawShape& s, CDC* dc, UINT t) { s.FillEllipse(dc, FOPRect(2, 2, 12, 12), kFill, kPattern, t); }},
        {"FillRoundRect",
         [](CFODrawShape& s, CDC* dc, UINT t) {
             s.FillRoundRect(dc, FOPRect(2, 2, 12, 12), FOPPoint(3, 3), kFill, kPattern, t);
         }},
        {"FillCircle",
         [](CFODrawShape& s, CDC* dc, UINT t) { s.FillCircle(dc, CRect(2, 2, 12, 12), kFill, kPattern, t); }},
    };
}

} // namespace

TEST(ShapeFills, UnfilledOutlineWithoutPenDrawsNothing)
{
    struct Case
    {
        const char* name;
        void (*setup)(PaintShape&);
        UINT nType;
        bool reaches;
    };
    const Case cases[] = {
        {"visible pen", [](PaintShape&) {}, 0, true},
        {"null pen", [](PaintShape& s) { s.SetNullPen(TRUE); }, 0, false},
        {"pen style 5", [](PaintShape& s) { s.SetPenStyle(PS_NULL); }, 0, false},
        {"line width 0", [](PaintShape& s) { s.SetLineWidth(0); }, 0, false},
        {"filled, null pen", [](PaintShape& s) { s.SetNullPen(TRUE); }, 1, true},
        {"filled, width 0", [](PaintShape& s) { s.SetLineWidth(0); }, 3, true},
    };
    for (const ColourFill& fill : ColourFills()) {
        for (const Case& c : cases) {
            SpyRenderer spy;
            PaintShape shape;
            c.setup(shape);
            DibCanvas canvas(16, 16);
            fill.call(shape, canvas.dc(), c.nType);
            ASSERT_EQ(spy->fills.size(), c.reaches ? 1u : 0u) << fill.op << ": " << c.name;
            if (c.reaches) {
                EXPECT_EQ(spy->fills[0].op, fill.op);
                EXPECT_EQ(spy->fills[0].crFill, kFill);
                EXPECT_EQ(spy->fills[0].crPattern, kPattern);
                EXPECT_EQ(spy->fills[0].nType, c.nType);
                EXPECT_EQ(spy->fills[0].pBrush, shape.GetBrush()) << fill.op;
            }
        }
    }
}

TEST(ShapeFills, CircleReportsTheRenderersAnswer)
{
    SpyRenderer spy;
    PaintShape shape;
    DibCanvas canvas(16, 16);
    EXPECT_EQ(shape.FillCircle(canvas.dc(), CRect(0, 0, 9, 9), kFill, kPattern, 1), 7);
    shape.SetNullPen(TRUE);
    EXPECT_EQ(shape.FillCircle(canvas.dc(), CRect(0, 0, 9, 9), kFill, kPattern, 0), TRUE);
    EXPECT_EQ(spy->fills.size(), 1u);
}

TEST(ShapeFills, PointsAndCornersReachTheRenderer)
{
    SpyRenderer spy;
    PaintShape shape;
    DibCanvas canvas(16, 16);
    shape.FillPoly(canvas.dc(), g_square, 4, kFill, kPattern, 1);
    ASSERT_EQ(spy->fills.size(), 1u);
    ASSERT_EQ(spy->fills[0].pts.size(), 4u);
    EXPECT_EQ(CPoint(spy->fills[0].pts[2]), CPoint(12, 12));

    struct Case
    {
        FOPPoint in, out;
    };
    const Case corners[] = {{FOPPoint(0, 0), FOPPoint(2, 2)},
                            {FOPPoint(0, 5), FOPPoint(0, 5)},
                            {FOPPoint(4, 0), FOPPoint(4, 0)},
                            {FOPPoint(7, 9), FOPPoint(7, 9)}};
    for (const Case& c : corners) {
        spy->fills.clear();
        shape.FillRoundRect(canvas.dc(), FOPRect(1, 2, 13, 14), c.in, kFill, kPattern, 1);
        ASSERT_EQ(spy->fills.size(), 1u);
        EXPECT_EQ(spy->fills[0].ptCorner.x, c.out.x);
        EXPECT_EQ(spy->fills[0].ptCorner.y, c.out.y);
        EXPECT_EQ(spy->fills[0].rc, CRect(1, 2, 13, 14));
    }
}

TEST(ShapeFills, PolyPolygonUsesTheCachedFill)
{
    POINT pts[7] = {{0, 0}, {9, 0}, {9, 9}, {20, 20}, {30, 20}, {30, 30}, {20, 30}};
    int counts[2] = {3, 4};
    {
        SpyRenderer spy;
        PaintShape shape;
        shape.SetBrushType(0);
        shape.FillCache();
        DibCanvas canvas(16, 16);
        // Nothing to fill, even with a visible pen.
        EXPECT_EQ(shape.FillPolyPolygon(canvas.dc(), pts, counts, 2), TRUE);
        EXPECT_TRUE(spy->fills.empty());
    }
    SpyRenderer spy;
    PaintShape shape;
    shape.SetBkColor(kFill);
    shape.SetPatternColor(kPattern);
    shape.SetBrushType(7);
    shape.FillCache();
    DibCanvas canvas(16, 16);
    EXPECT_EQ(shape.FillPolyPolygon(canvas.dc(), pts, counts, 2), 5);
    ASSERT_EQ(spy->fills.size(), 1u);
    const FillCall& call = spy->fills[0];
    EXPECT_EQ(call.counts, (std::vector<int>{3, 4}));
    EXPECT_EQ(call.pts.size(), 7u);
    EXPECT_EQ(call.rc, CRect(shape.GetDrawRect()));
    EXPECT_EQ(call.crFill, kFill);
    EXPECT_EQ(call.crPattern, kPattern);
    EXPECT_EQ(call.nType, 7u);
    EXPECT_EQ(call.pBrush, shape.GetBrush());
}

TEST(ShapeFills, GradientWithColourStops)
{
    SpyRenderer spy;
    PaintShape shape;
    shape.SetBrushType(110);
    shape.PutPropIntValue(1720, 2);
    shape.PutPropIntValue(1721, 450);
    shape.PutPropIntValue(1722, 10);
    shape.PutPropIntValue(1723, 30);
    shape.PutPropIntValue(1724, 40);
    shape.PutPropStringValue(1725, "wood.png");
    FO_COLORSTOP a, b;
    a.fPosition = 0.25f;
    a.crColor = kRed;
    b.fPosition = 0.75f;
    b.crColor = kBlue;
    shape.AddColorStop(a);
    shape.AddColorStop(b);
    shape.FillCache();
    DibCanvas canvas(16, 16);

    // Every fill but the circle takes the whole description, just before
    // the fill; the type passed does not matter, the cached one does.
    for (const ColourFill& fill : ColourFills()) {
        spy->gradients.clear();
        spy->events.clear();
        fill.call(shape, canvas.dc(), 1);
        ASSERT_EQ(spy->gradients.size(), 1u) << fill.op;
        ASSERT_EQ(spy->events.size(), 2u) << fill.op;
        EXPECT_EQ(spy->events[0], "gradient") << fill.op;
        const FOPGradient& g = spy->gradients[0];
        EXPECT_EQ(int(g.GetType()), 2);
        EXPECT_EQ(g.GetAngle(), 450);
        EXPECT_EQ(g.GetBorder(), 10);
        EXPECT_EQ(g.GetOfsX(), 30);
        EXPECT_EQ(g.GetOfsY(), 40);
        const bool bCircle = std::string(fill.op) == "FillCircle";
        EXPECT_EQ(g.GetImageFile(), bCircle ? CString() : CString("wood.png")) << fill.op;
        ASSERT_EQ(g.GetStops()->GetSize(), bCircle ? 0 : 2) << fill.op;
        if (!bCircle) {
            EXPECT_EQ(g.GetStops()->GetAt(1).crColor, kBlue);
            EXPECT_FLOAT_EQ(g.GetStops()->GetAt(0).fPosition, 0.25f);
        }
    }
    POINT pts[3] = {{0, 0}, {5, 0}, {5, 5}};
    int count = 3;
    spy->gradients.clear();
    shape.FillPolyPolygon(canvas.dc(), pts, &count, 1);
    ASSERT_EQ(spy->gradients.size(), 1u);
    EXPECT_EQ(spy->gradients[0].GetStops()->GetSize(), 2);

    // Another cached type prepares nothing, even when 110 is passed.
    PaintShape solid;
    solid.FillCache();
    spy->gradients.clear();
    solid.FillPoly(canvas.dc(), g_square, 4, kFill, kPattern, 110);
    EXPECT_TRUE(spy->gradients.empty());
}

TEST(ShapeFills, ColourStopsBelongToTheShape)
{
    PaintShape shape;
    FO_COLORSTOP stop;
    stop.crColor = kRed;
    shape.AddColorStop(stop);
    stop.crColor = kBlue;
    shape.AddColorStop(stop);
    EXPECT_EQ(shape.StopCount(), 2);
    EXPECT_EQ(shape.GetColorStopCount(), 2);
    shape.UpdateStops(nullptr, 0, 1);
    EXPECT_EQ(shape.StopCount(), 2);
    shape.RemoveAllStops();
    EXPECT_EQ(shape.StopCount(), 0);
}

TEST(ShadowFills, CachedShadowLookAndOffsets)
{
    const COLORREF kShadow = RGB(90, 91, 92), kShadowPattern = RGB(3, 4, 5);
    struct Case
    {
        int dx, dy, type;
    };
    const Case cases[] = {{4, 4, 1}, {0, 0, 1}, {-6, 3, 2}, {7, 0, 45}};
    POINT pts[4] = {{0, 0}, {9, 0}, {9, 9}, {0, 9}};
    int count = 4;
    const std::vector<std::pair<const char*, std::function<void(CFODrawShape&, CDC*)>>> ops = {
        {"FillShadowPoly", [&](CFODrawShape& s, CDC* dc) { s.FillShadowPoly(dc, pts, 4); }},
        {"FillShadowBezier", [&](CFODrawShape& s, CDC* dc) { s.FillShadowBezier(dc, pts, 4); }},
        {"FillShadowCloseBezier", [&](CFODrawShape& s, CDC* dc) { s.FillShadowCloseBezier(dc, pts, 4); }},
        {"FillShadowPolyPolygon",
         [&](CFODrawShape& s, CDC* dc) { EXPECT_EQ(s.FillShadowPolyPolygon(dc, pts, &count, 1), 6); }},
    };
    for (const auto& op : ops) {
        for (const Case& c : cases) {
            SpyRenderer spy;
            PaintShape shape;
            shape.SetShadowColor(kShadow);
            shape.SetShadowPatternColor(kShadowPattern);
            shape.SetShadowOffsetX(c.dx);
            shape.SetShadowOffsetY(c.dy);
            shape.SetShadowBrushType(c.type);
            // No pen test for shadows.
            shape.SetNullPen(TRUE);
            shape.SetBrushType(110);
            shape.FillCache();
            DibCanvas canvas(16, 16);
            op.second(shape, canvas.dc());
            ASSERT_EQ(spy->fills.size(), 1u) << op.first;
            const FillCall& call = spy->fills[0];
            EXPECT_EQ(call.op, op.first);
            EXPECT_EQ(call.ptOffset, CPoint(c.dx, c.dy)) << op.first;
            EXPECT_EQ(call.crFill, kShadow);
            EXPECT_EQ(call.crPattern, kShadowPattern);
            EXPECT_EQ(call.nType, UINT(c.type));
            EXPECT_EQ(call.pBrush, shape.GetShadowBrush());
            EXPECT_EQ(call.pts.size(), 4u);
            EXPECT_TRUE(spy->gradients.empty()) << "no gradient for shadows";
            if (call.op == "FillShadowPolyPolygon") {
                EXPECT_EQ(call.rc, CRect(shape.GetDrawRect())) << "the draw rectangle, not offset";
            }
        }
    }
}

// ---- Pixels through the plain renderer

TEST(FillPixels, SolidHatchedAndOutlineOnly)
{
    struct Case
    {
        const char* name;
        int type;
        int fillPixels, patternPixels; // inside the outline: -1 any number above 0
    };
    const CRect inside(3, 3, 12, 12);
    const Case cases[] = {
        {"solid", 1, 81, 0},
        {"pattern colour", 2, 0, 81},
        {"hatch", 9, -1, -1},
        {"outline only", 0, 0, 0},
    };
    for (const Case& c : cases) {
        PaintShape shape;
        shape.SetBkColor(kFill);
        shape.SetPatternColor(kPattern);
        shape.SetLineColor(kRed);
        shape.SetBrushType(c.type);
        DibCanvas canvas(16, 16);
        shape.PrepareDC(canvas.dc());
        shape.FillPoly(canvas.dc(), g_square, 4, kFill, kPattern, UINT(c.type));
        shape.ClearDC(canvas.dc());
        const int nFill = CountIn(canvas, kFill, inside), nPattern = CountIn(canvas, kPattern, inside);
        if (c.fillPixels < 0) {
            EXPECT_GT(nFill, 0) << c.name;
            EXPECT_GT(nPattern, 0) << c.name;
            EXPECT_EQ(nFill + nPattern, 81) << c.name;
        } else {
            EXPECT_EQ(nFill, c.fillPixels) << c.name;
            EXPECT_EQ(nPattern, c.patternPixels) << c.name;
        }
        if (c.type == 0) {
            EXPECT_EQ(CountIn(canvas, kWhite, inside), 81) << c.name;
        }
        EXPECT_EQ(canvas.At(2, 7), kRed) << c.name << ": the outline in the selected pen";
        EXPECT_EQ(canvas.At(14, 14), kWhite) << c.name;
    }
}

TEST(FillPixels, PatternBitmapTakesEncodedColours)
{
    PaintShape shape;
    struct Case
    {
        COLORREF in, painted;
    };
    const Case cases[] = {{kRed, kRed},
                          {0xEF000000, ::GetSysColor(COLOR_BTNFACE) & 0xFFFFFF},
                          {0xFE000000, ::GetSysColor(0) & 0xFFFFFF}};
    for (const Case& c : cases) {
        DibCanvas canvas(16, 16);
        ::SetBkColor(canvas.dc()->m_hDC, kBlue);
        shape.DrawPatternBitmap(canvas.dc(), 2, 3, 5, 4, c.in);
        EXPECT_EQ(CountIn(canvas, c.painted, CRect(2, 3, 7, 7)), 20) << std::hex << c.in;
        EXPECT_EQ(canvas.At(7, 3), kWhite);
        EXPECT_EQ(canvas.At(2, 7), kWhite);
        EXPECT_EQ(::GetBkColor(canvas.dc()->m_hDC), kBlue) << "the background colour comes back";

        DibCanvas same(16, 16);
        shape.DrawPatternBitmap(same.dc(), CRect(2, 3, 7, 7), c.in);
        EXPECT_TRUE(same.SameAs(canvas));
    }
}

TEST(FillPixels, ClipToPolygon)
{
    POINT triangle[3] = {{0, 0}, {15, 0}, {0, 15}};
    PaintShape shape;
    struct Case
    {
        const char* name;
        int count, mode;
        bool topLeftRed, bottomRightRed;
    };
    const Case cases[] = {
        {"replace", 3, RGN_COPY, true, false},
        {"intersect with none", 3, RGN_AND, true, false},
        {"difference", 3, RGN_DIFF, false, true},
        {"one point", 1, RGN_COPY, true, true},
    };
    for (const Case& c : cases) {
        DibCanvas canvas(16, 16);
        canvas.dc()->SaveDC();
        shape.ClipPoly(canvas.dc(), triangle, c.count, c.mode);
        CBrush red;
        red.CreateSolidBrush(kRed);
        RECT all = {0, 0, 16, 16};
        ::FillRect(canvas.dc()->m_hDC, &all, HBRUSH(red.m_hObject));
        canvas.dc()->RestoreDC(-1);
        EXPECT_EQ(canvas.At(2, 2) == kRed, c.topLeftRed) << c.name;
        EXPECT_EQ(canvas.At(14, 14) == kRed, c.bottomRightRed) << c.name;
    }
}

TEST(FillColours, Inverted)
{
    struct Case
    {
        COLORREF fill, pattern, fillOut, patternOut;
    };
    const Case cases[] = {
        {kWhite, kBlack, kBlack, kWhite},
        {kFill, kPattern, RGB(245, 235, 225), RGB(55, 155, 205)},
        {0xEF000000, 0x02FFFFFF, kWhite, kBlack}, // the kind byte is dropped
    };
    for (const Case& c : cases) {
        PaintShape shape;
        shape.SetBkColor(c.fill);
        shape.SetPatternColor(c.pattern);
        shape.InvertShapeFillColor();
        EXPECT_EQ(shape.GetBkColor(), c.fillOut);
        EXPECT_EQ(shape.GetPatternColor(), c.patternOut);
    }
}
