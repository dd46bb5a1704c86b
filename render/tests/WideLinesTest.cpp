// Dash patterns, wide mitred lines, their quads and outline, and the
// line-description entry points of the renderer.
#include <gtest/gtest.h>

#include "framework/CArray.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOPLineInfo.h"
#include "render/FOPLineParam.h"
#include "render/tests/DibCanvas.h"

#include <vector>

namespace {

FOPPolygon Poly(std::initializer_list<FOPPoint> pts)
{
    std::vector<FOPPoint> v(pts);
    return FOPPolygon(int(v.size()), v.data(), nullptr);
}

std::vector<DWORD> Pattern(const CFOPVisualProxy& r)
{
    if (!r.m_pDashArray)
        return {};
    return std::vector<DWORD>(r.m_pDashArray, r.m_pDashArray + r.m_nDashCount);
}

FOPLineInfo Line(int width, WORD dots, int dotLen, WORD dashes, int dashLen, int distance,
                 FOPDashStyle style = FOP_DASH_ABSOLUTE)
{
    FOPLineInfo li(style, dots, dotLen, dashes, dashLen, distance);
    li.SetLineWidth(width);
    li.SetLineColor(kRed);
    return li;
}

// The quads of a line, each as its bounding rectangle.
std::vector<FOPRect> QuadBounds(CFOPVisualProxy& r, const FOPPolygon& line, int closed, FOPLineInfo& li)
{
    CArray<FOPPolygon, FOPPolygon> quads;
    r.DoGenPipePolgon(quads, line, closed, li);
    std::vector<FOPRect> out;
    for (int i = 0; i < quads.GetSize(); i++)
        out.push_back(quads[i].GetBoundRect());
    return out;
}

} // namespace

TEST(DashPattern, UpdateLineDataBuildsTheEntries)
{
    struct Case
    {
        const char* name;
        FOPLineInfo info;
        std::vector<DWORD> want;
    };
    const Case cases[] = {
        {"no dots, no dashes: solid", Line(5, 0, 10, 0, 10, 10), {}},
        {"defaults", Line(1, 1, 20, 1, 20, 20), {20, 20, 20, 20, 0}},
        {"two dots, one dash", Line(1, 2, 3, 1, 9, 4), {3, 4, 3, 4, 9, 4, 0}},
        {"relative to width 10", Line(10, 1, 100, 1, 50, 20, FOP_DASH_RELATIVE), {10, 2, 5, 2, 0}},
        {"zero lengths take half the width", Line(8, 1, 0, 1, 0, 0), {4, 0, 4, 0, 0}},
        {"zero lengths of a thin line take 30", Line(-1, 1, 0, 1, 0, 6), {30, 6, 30, 6, 0}},
        {"negative lengths too", Line(6, 1, -5, 0, 0, -2), {3, 0, 0}},
    };
    CFOPVisualProxy r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FOPLineInfo li = c.info;
        r.UpdateLineData(li);
        EXPECT_EQ(Pattern(r), c.want);
        EXPECT_EQ(r.m_pDashArray == nullptr, c.want.empty());
    }

    // Beyond the 16-bit entry count the dots and dashes are held to it.
    FOPLineInfo huge = Line(1, 40000, 1, 40000, 1, 1);
    r.UpdateLineData(huge);
    EXPECT_EQ(r.m_nDashCount, 65535);
    EXPECT_EQ(r.m_pDashArray[65534], 0u);
}

TEST(DashPattern, CustomStyleHook)
{
    CFOPVisualProxy r;
    unsigned long pattern[10] = {};
    int count = 0;
    r.GenerateLineStyle(4, 12, pattern, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(pattern[0], 40u);
    EXPECT_EQ(pattern[1], 20u);
    EXPECT_EQ(pattern[2], 80u);
    // The drawing helper hands styles it does not know over, width at least 3.
    CFODrawHelper::GenerateLineStyle(1, 9, pattern, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(pattern[0], 30u);
}

TEST(WideLineJoins, MitreAndCut)
{
    CFOPVisualProxy r;
    // A right angle: f = 0.5, mitred to the outer and inner corner.
    FOPLineParam p;
    p.InitData(FOPPoint(0, 0), FOPPoint(100, 0), 10);
    EXPECT_EQ(p.m_nWx, 0);
    EXPECT_EQ(p.m_nWy, -10);
    EXPECT_EQ(p.m_ptJoin1, FOPPoint(100, -5));
    EXPECT_EQ(p.m_ptJoin2, FOPPoint(100, 5));
    EXPECT_EQ(p.m_nPatternIndex, -1);
    r.CalcWidthLine(FOPPoint(100, 0), FOPPoint(100, 100), p, 10);
    EXPECT_EQ(p.m_ptJoin1, FOPPoint(105, -5));
    EXPECT_EQ(p.m_ptJoin2, FOPPoint(95, 5));
    EXPECT_FALSE(p.m_bUseThird);
    EXPECT_TRUE(p.m_bHasJoin);
    EXPECT_EQ(p.m_nWx, 10);
    EXPECT_EQ(p.m_nWy, 0);

    // A sharp turn back (about 160 degrees) is cut with a third corner.
    FOPLineParam q;
    q.InitData(FOPPoint(0, 0), FOPPoint(100, 0), 10);
    r.CalcWidthLine(FOPPoint(100, 0), FOPPoint(0, -36), q, 10);
    EXPECT_TRUE(q.m_bUseThird);
    EXPECT_EQ(q.m_ptJoin1, FOPPoint(100, 5));   // the old join 2
    EXPECT_EQ(q.m_ptJoin2, FOPPoint(100 - q.m_nWx / 2, -q.m_nWy / 2));

    // A cut whose mitre would pass the shorter segment gets no extension.
    FOPLineParam s;
    s.InitData(FOPPoint(0, 0), FOPPoint(4, 0), 10);
    r.CalcWidthLine(FOPPoint(4, 0), FOPPoint(-100, -10), s, 10);
    EXPECT_EQ(s.m_ptJoin3, FOPPoint(4, 5));   // the old join 2, no shift

    // A second point equal to the first changes nothing.
    FOPLineParam same = p;
    r.CalcWidthLine(FOPPoint(3, 3), FOPPoint(3, 3), same, 10);
    EXPECT_EQ(same.m_ptJoin1, p.m_ptJoin1);
    EXPECT_EQ(same.m_nWx, p.m_nWx);
}

TEST(WideLineQuads, SegmentsClosingAndRepeatedPoints)
{
    CFOPVisualProxy r;
    FOPLineInfo solid = Line(4, 0, 0, 0, 0, 0);
    r.UpdateLineData(solid);
    struct Case
    {
        const char* name;
        FOPPolygon line;
        int closed;
        int quads;
    };
    const Case cases[] = {
        {"one point", Poly({{5, 5}}), 0, 0},
        {"all points equal", Poly({{5, 5}, {5, 5}, {5, 5}}), 1, 0},
        {"open polyline", Poly({{0, 0}, {50, 0}, {50, 50}}), 0, 2},
        {"closed square", Poly({{0, 0}, {50, 0}, {50, 50}, {0, 50}}), 1, 4},
        {"last repeats first: one closing segment", Poly({{0, 0}, {50, 0}, {50, 50}, {0, 50}, {0, 0}}), 0, 4},
        {"three points, third = first: open", Poly({{0, 0}, {50, 0}, {0, 0}}), 1, 2},
        {"repeated points skipped", Poly({{0, 0}, {0, 0}, {50, 0}, {50, 0}, {50, 50}, {50, 50}}), 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FOPLineInfo li = solid;
        EXPECT_EQ(int(QuadBounds(r, c.line, c.closed, li).size()), c.quads);
    }

    // A closed square has mitred corners all round: the outer corners lie
    // at +-2 of the square's.
    FOPLineInfo li = solid;
    std::vector<FOPRect> q = QuadBounds(r, Poly({{0, 0}, {50, 0}, {50, 50}, {0, 50}}), 1, li);
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[0].left, -2);
    EXPECT_EQ(q[0].top, -2);
    EXPECT_EQ(q[0].right, 52);
    EXPECT_EQ(q[0].bottom, 2);
}

TEST(WideLineQuads, DashesContinueOverCorners)
{
    CFOPVisualProxy r;
    FOPLineInfo li = Line(2, 1, 10, 0, 0, 10);   // 10 drawn, 10 gap
    r.UpdateLineData(li);

    std::vector<FOPRect> q = QuadBounds(r, Poly({{0, 0}, {100, 0}}), 0, li);
    ASSERT_EQ(q.size(), 5u);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(q[i].left, 20 * i) << i;
        EXPECT_EQ(q[i].right, 20 * i + 10) << i;
    }

    // The gap cut by the corner at x = 15 goes on for 5 down the second leg.
    q = QuadBounds(r, Poly({{0, 0}, {15, 0}, {15, 60}}), 0, li);
    ASSERT_GE(q.size(), 3u);
    EXPECT_EQ(q[0].left, 0);
    EXPECT_EQ(q[0].right, 10);
    EXPECT_EQ(q[1].top, 5);
    EXPECT_EQ(q[1].bottom, 15);
    EXPECT_EQ(q[2].top, 25);
    EXPECT_EQ(q[2].bottom, 35);
    // The end edge of the last drawn quad is recorded.
    EXPECT_FALSE(li.m_bFirstEdge);
}

TEST(WideLineOutline, TwoSegmentsGiveSixPoints)
{
    CFOPVisualProxy r;
    FOPLineInfo li = Line(10, 0, 0, 0, 0, 0);
    r.UpdateLineData(li);
    FOPPolygon out;
    r.GenDrawPolygon(nullptr, nullptr, out, Poly({{0, 0}, {100, 0}, {100, 100}}), li);
    const FOPPolygon want = Poly({{0, -5}, {0, 5}, {95, 5}, {95, 100}, {105, 100}, {105, -5}});
    ASSERT_EQ(out.GetSize(), want.GetSize());
    for (int i = 0; i < want.GetSize(); i++)
        EXPECT_EQ(out[i], want[i]) << i;

    // Line ends let in: an arrow-like start of three points and an end of two.
    CPoint start[3] = {CPoint(0, -9), CPoint(-9, 0), CPoint(0, 9)};
    CPoint end[3] = {CPoint(95, 100), CPoint(100, 109), CPoint(100, 109)};
    r.GenDrawPolygon(start, end, out, Poly({{0, 0}, {100, 0}, {100, 100}}), li);
    const FOPPolygon want2 = Poly({{0, -9}, {-9, 0}, {0, 9}, {95, 5}, {95, 100}, {100, 109}, {105, -5}});
    ASSERT_EQ(out.GetSize(), want2.GetSize());
    for (int i = 0; i < want2.GetSize(); i++)
        EXPECT_EQ(out[i], want2[i]) << i;

    // (-1, -1) first means no line end.
    CPoint none[3] = {CPoint(-1, -1), CPoint(7, 7), CPoint(7, 7)};
    r.GenDrawPolygon(none, none, out, Poly({{0, 0}, {100, 0}, {100, 100}}), li);
    EXPECT_EQ(out.GetSize(), 6);
}

TEST(WideLineDrawing, ByLineWidth)
{
    CFOPVisualProxy r;

    // Width 0: the caller's pen, whatever the pattern.
    {
        DibCanvas c(40, 20);
        FOPLineInfo li = Line(0, 1, 2, 0, 0, 2);
        r.UpdateLineData(li);
        CPen blue;
        blue.CreatePen(PS_SOLID, 1, kBlue);
        CPen* old = c.dc()->SelectObject(&blue);
        r.FOP_DrawLine(c.dc(), FOPPoint(2, 10), FOPPoint(38, 10), li);
        c.dc()->SelectObject(old);
        EXPECT_EQ(c.Count(kBlue, RECT{2, 10, 38, 11}), 36);
    }
    // Positive width: solid quads of the line colour, no outline pen.
    {
        DibCanvas c(40, 20);
        FOPLineInfo li = Line(6, 0, 0, 0, 0, 0);
        r.UpdateLineData(li);
        r.FOP_DrawLine(c.dc(), FOPPoint(2, 10), FOPPoint(38, 10), li);
        EXPECT_EQ(c.At(20, 7), kRed);
        EXPECT_EQ(c.At(20, 12), kRed);
        EXPECT_EQ(c.At(20, 5), kWhite);
        EXPECT_EQ(c.At(20, 14), kWhite);
        EXPECT_FALSE(r.m_bLineFlag);
    }
    // Positive width, dashed: red and white alternate along the line.
    {
        DibCanvas c(48, 20);
        FOPLineInfo li = Line(6, 1, 8, 0, 0, 8);
        r.UpdateLineData(li);
        r.FOP_DrawLine(c.dc(), FOPPoint(0, 10), FOPPoint(48, 10), li);
        EXPECT_EQ(c.At(4, 10), kRed);
        EXPECT_EQ(c.At(12, 10), kWhite);
        EXPECT_EQ(c.At(20, 10), kRed);
        EXPECT_EQ(c.At(28, 10), kWhite);
    }
    // Negative width: thin dashes in the caller's pen, each drawn with
    // DoDrawLine, which also sets the last pixel of a horizontal line.
    {
        DibCanvas c(32, 10);
        FOPLineInfo li = Line(-1, 1, 4, 0, 0, 4);
        r.UpdateLineData(li);
        r.FOP_DrawLine(c.dc(), FOPPoint(0, 5), FOPPoint(32, 5), li);
        for (int x = 0; x < 32; x++)
            EXPECT_EQ(c.At(x, 5), x % 8 <= 4 ? kBlack : kWhite) << x;
    }
    // Pen style 99: only a thin outline, the inside stays white.
    {
        DibCanvas c(40, 20);
        FOPLineInfo li = Line(10, 0, 0, 0, 0, 0);
        li.SetPenStyle(99);
        r.UpdateLineData(li);
        r.FOP_DrawLine(c.dc(), FOPPoint(5, 10), FOPPoint(35, 10), li);
        EXPECT_EQ(c.At(20, 10), kWhite);
        EXPECT_GT(c.Count(kBlack, RECT{5, 4, 36, 7}), 0);
        EXPECT_EQ(c.Count(kRed), 0);
    }
}

namespace {

// Records what the entry points hand down through the virtual table.
class RecordingProxy : public CFOPVisualProxy
{
public:
    void DoDrawPolygon(CDC*, POINT*, int count) override { quads.push_back(count); }
    void FOP_DrawPolyLine(CDC* pDC, const FOPPolygon& poly, FOPLineInfo& info, const int& bClosed) override
    {
        polylines.push_back(bClosed);
        CFOPVisualProxy::FOP_DrawPolyLine(pDC, poly, info, bClosed);
    }
    void DoDrawPolygonLine(CDC* pDC, const FOPPolygon& poly, int bClosed, FOPLineInfo& info) override
    {
        lines.push_back(poly.GetSize());
        CFOPVisualProxy::DoDrawPolygonLine(pDC, poly, bClosed, info);
    }
    std::vector<int> quads, polylines, lines;
};

} // namespace

TEST(WideLineDrawing, EntryPointsGoThroughTheVirtualTable)
{
    DibCanvas c(60, 60);
    RecordingProxy r;
    FOPLineInfo li = Line(4, 0, 0, 0, 0, 0);
    r.UpdateLineData(li);

    r.FOP_DrawRectangle(c.dc(), FOPRect(5, 5, 40, 40), li, 0);
    EXPECT_EQ(r.lines, std::vector<int>{5});
    EXPECT_EQ(r.quads, std::vector<int>(4, 5));   // four five-point quads

    r.lines.clear();
    FOPPolyPolygon pp;
    pp.Insert(Poly({{0, 0}, {10, 0}, {10, 10}}));
    pp.Insert(Poly({{20, 20}, {30, 20}}));
    r.FOP_DrawPolyPolyLine(c.dc(), pp, li);
    EXPECT_EQ(r.polylines, (std::vector<int>{1, 1}));
    EXPECT_EQ(r.lines, (std::vector<int>{3, 2}));

    // A bezier chain is flattened before it is drawn.
    r.lines.clear();
    POINT bez[4] = {{0, 0}, {10, 20}, {30, 20}, {40, 0}};
    r.FOP_DrawBezierLine(c.dc(), bez, 4, li, 0);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_GT(r.lines[0], 4);

    r.lines.clear();
    r.FOP_DrawSimplePolyLine(c.dc(), FOPSimplePolygon(), li, 0);
    EXPECT_TRUE(r.lines.empty());

    // Composite curve polygons: every non-empty member flattened and closed.
    FOPSimplePolygon arc;
    arc.MoveFirstTo(FOPPoint(0, 0));
    arc.BezierTo(FOPPoint(10, 20), FOPPoint(30, 20), FOPPoint(40, 0));
    FOPSimplePolygon tri;
    tri.MoveFirstTo(FOPPoint(0, 0));
    tri.LineTo(FOPPoint(10, 0));
    tri.LineTo(FOPPoint(10, 10));
    FOPSimpleCompositePolygon comp;
    comp.Insert(arc, 65535);
    comp.Insert(FOPSimplePolygon(), 65535);
    comp.Insert(tri, 65535);
    r.polylines.clear();
    r.FOP_DrawSimplePolyPolyLine(c.dc(), comp, li);
    EXPECT_EQ(r.polylines, (std::vector<int>{1, 1}));
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_GT(r.lines[0], 4);
    EXPECT_EQ(r.lines[1], 3);
}

TEST(WideLineDrawing, DrawBorderBands)
{
    DibCanvas c(20, 20);
    CFOPVisualProxy r;
    r.DrawBorder(c.dc(), FOPRect(2, 2, 18, 18), 3, kBlue);
    EXPECT_EQ(c.At(2, 2), kBlue);
    EXPECT_EQ(c.At(4, 10), kBlue);
    EXPECT_EQ(c.At(17, 10), kBlue);
    EXPECT_EQ(c.At(10, 17), kBlue);
    EXPECT_EQ(c.At(5, 5), kWhite);
    EXPECT_EQ(c.At(10, 10), kWhite);
    EXPECT_EQ(c.At(1, 1), kWhite);
    EXPECT_EQ(c.Count(kBlue), 16 * 16 - 10 * 10);
}
