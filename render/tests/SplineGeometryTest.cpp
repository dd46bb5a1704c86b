// The renderer's splines, complex geometries and point-array polygons:
// what they hand to the renderer's own primitives and fills (recorded by a
// subclass) and what they paint on small DIB sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/CArray.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPSplineGeometry.h"
#include "geometry/FOPointsArray.h"
#include "geometry/FOXSplineGen.h"
#include "render/CFOPVisualProxy.h"
#include "render/tests/DibCanvas.h"

namespace {
const COLORREF kGreen = RGB(0, 255, 0);

// Appends every part to s. Chains of + on temporaries make the compiler
// warn of copies it imagines out of bounds.
template <class... Parts> void Add(std::string& s, const Parts&... parts)
{
    (s.append(parts), ...);
}

std::string Pt(const POINT& p)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "(%ld,%ld)", long(p.x), long(p.y));
    return buf;
}

std::string Rc(const CRect& r)
{
    std::string s;
    Add(s, "[", Pt(r.TopLeft()), Pt(r.BottomRight()), "]");
    return s;
}

std::string Str(long long v) { return std::to_string(v); }

std::string Num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Made first so that the recorder never becomes the installed renderer.
struct RendererInstalled
{
    RendererInstalled() { VxDraw(); }
};

// Writes the calls the operations make through the virtual table as text
// instead of drawing. The fills also note the clip box they were called in.
class SplineRecorder : private RendererInstalled, public CFOPVisualProxy
{
public:
    std::string log;

    void DoDrawLine(CDC*, const CPoint& a, const CPoint& b) override { Add(log, "L", Pt(a), Pt(b), " "); }
    void DoDrawBezierLine(CDC*, POINT* p, int n) override
    {
        log += "B";
        for (int i = 0; i < n; ++i)
            log += Pt(p[i]);
        log += " ";
    }
    void DoDrawArcNew2(CDC*, FOPPoint c, double rx, double ry, double s, double e, int cw) override
    {
        Add(log, "A", Pt(c), Num(rx), ",", Num(ry), " ", Num(s), ">", Num(e), cw ? " cw " : " ccw ");
    }
    void FillPoly(CDC*, POINT* p, int n, COLORREF f, COLORREF g, UINT t, CBrush* b) override
    {
        polyPoints.assign(p, p + n);
        Add(log, "FP", Str(n), Fill(f, g, t, b));
    }
    void FillCloseBezier(CDC*, POINT* p, int n, COLORREF f, COLORREF g, UINT t, CBrush* b) override
    {
        log += "FB";
        for (int i = 0; i < n; ++i)
            log += Pt(p[i]);
        log += Fill(f, g, t, b);
    }
    void FillGradientWithType(CDC* pDC, CRect r, COLORREF a, COLORREF b, int type) override
    {
        Add(log, "G", Rc(r), Str(a), ",", Str(b), ",", Str(type), Clip(pDC));
    }
    void FillBitmapWithType(CDC* pDC, CRect r, int tile, UINT n, CRgn* clip) override
    {
        Add(log, "M", Rc(r), Str(tile), ",", Str(n), clip ? ",rgn" : ",0", Clip(pDC));
    }
    void FillCustomWithType(CDC* pDC, CRect r, int u, UINT n, const COLORREF& a, const COLORREF& b,
                            const int& dev, CRgn* clip, FOPGradient* g) override
    {
        Add(log, "C", Rc(r), Str(u), ",", Str(n), ",", Str(a), ",", Str(b), ",", Str(dev), clip ? ",rgn" : ",0",
            g == &m_gradient ? ",own" : ",other", Clip(pDC));
    }

    std::vector<POINT> polyPoints;

private:
    static std::string Fill(COLORREF f, COLORREF g, UINT t, CBrush* b)
    {
        std::string s;
        Add(s, " ", Str(f), ",", Str(g), ",", Str(t), b ? ",brush " : ",0 ");
        return s;
    }
    static std::string Clip(CDC* pDC)
    {
        RECT r;
        ::GetClipBox(pDC->m_hDC, &r);
        std::string s;
        Add(s, " clip", Rc(CRect(r)), " ");
        return s;
    }
};

// A spline geometry holding exactly the given bezier chain.
class RawSpline : public FOPSplineGeometry
{
public:
    RawSpline(const std::vector<FOPFloat>& pts, int closed)
    {
        for (const FOPFloat& p : pts)
            m_arPoints.Add(p);
        m_bClosed = closed;
    }
};

int ClipRegionCount(HDC hDC)
{
    HRGN r = ::CreateRectRgn(0, 0, 0, 0);
    const int n = ::GetClipRgn(hDC, r);
    ::DeleteObject(r);
    return n;
}
} // namespace

TEST(SplineDraw, ChainOfRoundedPointsAndClosingLine)
{
    struct Case
    {
        const char* name;
        std::vector<FOPFloat> pts;
        int closed;
        const char* log;
    };
    const Case cases[] = {
        {"three points", {{0, 0}, {1, 1}, {2, 2}}, 1, ""},
        {"one open piece, halves away from zero",
         {{1.5, -1.5}, {2.4, 3.6}, {-0.5, 4}, {8, 9}},
         0,
         "B(2,-2)(2,4)(-1,4)(8,9) "},
        {"closed on its first point", {{0, 0}, {4, 0}, {4, 4}, {0, 0}}, 1, "B(0,0)(4,0)(4,4)(0,0) "},
        // Off by less than a pixel still counts as open.
        {"closed a hair short", {{0, 0}, {4, 0}, {4, 4}, {0.2, 0}}, 1, "B(0,0)(4,0)(4,4)(0,0) L(0,0)(0,0) "},
        {"open, ends elsewhere", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 0, "B(0,0)(4,0)(4,4)(0,4) "},
        {"closed, two pieces",
         {{0, 0}, {4, 0}, {4, 4}, {8, 4}, {9, 5}, {9, 9}, {8, 9}},
         1,
         "B(0,0)(4,0)(4,4)(8,4)(9,5)(9,9)(8,9) L(8,9)(0,0) "},
    };
    for (const Case& c : cases) {
        RawSpline spline(c.pts, c.closed);
        SplineRecorder r;
        DibCanvas canvas;
        r.DoDrawSpline(canvas.dc(), spline);
        EXPECT_EQ(r.log, c.log) << c.name;
    }
}

TEST(SplineDraw, FillGoesToTheClosedBezierFill)
{
    CBrush brush;
    brush.CreateSolidBrush(kGreen);
    DibCanvas canvas;
    {
        SplineRecorder r;
        r.DoFillSpline(canvas.dc(), RawSpline({{0, 0}, {4, 0}, {4, 4}}, 1), kRed, kBlue, 7, &brush);
        EXPECT_EQ(r.log, "");
    }
    SplineRecorder r;
    r.DoFillSpline(canvas.dc(), RawSpline({{0.5, 0}, {4, 0}, {4, 4.5}, {0, 4}}, 0), kRed, kBlue, 7, &brush);
    EXPECT_EQ(r.log, "FB(1,0)(4,0)(4,5)(0,4) 255,16711680,7,brush ");
}

TEST(SplineDraw, BaseRendererPaintsTheCurve)
{
    // A straight chain along row 5 and a closing line back along row 9.
    DibCanvas canvas(16, 16);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, kBlack);
    CPen* old = canvas.dc()->SelectObject(&pen);
    VxDraw()->DoDrawSpline(canvas.dc(), RawSpline({{2, 5}, {6, 5}, {10, 5}, {13, 5}}, 0));
    VxDraw()->DoDrawSpline(canvas.dc(), RawSpline({{2, 9}, {2, 12}, {13, 12}, {13, 9}}, 1));
    canvas.dc()->SelectObject(old);
    EXPECT_EQ(canvas.At(7, 5), kBlack);
    EXPECT_EQ(canvas.At(7, 4), kWhite);
    EXPECT_EQ(canvas.At(7, 9), kBlack) << "closing line";
    EXPECT_EQ(canvas.At(7, 8), kWhite);
}

TEST(SplineSimple, TwoThousandTruncatedPiecesWithoutTheEndParameter)
{
    FOXSplineGen gen;
    const float xs[] = {-0.9f, 10.3f, 20.0f, 5.0f, 40.0f};
    for (float x : xs)
        gen.AddSplinePoint(FOXvec3(x, 1.8f - x, 0.0f));

    CDC dc;
    ASSERT_TRUE(dc.Attach(::CreateCompatibleDC(nullptr)));
    dc.BeginPath();
    VxDraw()->DoDrawSplineSimple(&dc, &gen);
    dc.EndPath();
    const int n = ::GetPath(dc.m_hDC, nullptr, nullptr, 0);
    ASSERT_EQ(n, 2001);
    std::vector<POINT> pts(n);
    std::vector<BYTE> types(n);
    ::GetPath(dc.m_hDC, pts.data(), types.data(), n);
    EXPECT_EQ(types[0], PT_MOVETO);
    EXPECT_EQ(Pt(pts[0]), "(0,2)") << "first control point, truncated toward zero";
    // Piece i ends at the curve point of t = i * 0.0005 in single precision,
    // so the last one stops at t = 0.9995.
    int mismatches = 0;
    for (int i = 0; i < 2000; ++i) {
        const FOXvec3 p = gen.GetInterpolatedSplinePoint(float(i) * 0.0005f);
        mismatches += types[i + 1] != PT_LINETO || pts[i + 1].x != long(p.x) || pts[i + 1].y != long(p.y);
    }
    EXPECT_EQ(mismatches, 0);
    const FOXvec3 last = gen.GetInterpolatedSplinePoint(0.9995f);
    EXPECT_EQ(Pt(pts[n - 1]), Pt(POINT{long(last.x), long(last.y)}));

    // Nothing to interpolate: nothing drawn, no crash.
    FOXSplineGen empty;
    dc.BeginPath();
    VxDraw()->DoDrawSplineSimple(&dc, &empty);
    VxDraw()->DoDrawSplineSimple(&dc, nullptr);
    dc.EndPath();
    EXPECT_LE(::GetPath(dc.m_hDC, nullptr, nullptr, 0), 0);
    ::DeleteDC(dc.Detach());
}

TEST(ComplexGeometryDraw, SegmentsThroughTheRendererPrimitives)
{
    struct Case
    {
        const char* name;
        void (*build)(FOPComplexGeometry&);
        int closed;
        const char* log;
    };
    const Case cases[] = {
        {"line, cubic and the closing line",
         [](FOPComplexGeometry& g) {
             g.LineTo(FOPFloat(10.4, 0.5));
             g.BezierTo(FOPFloat(12, 2), FOPFloat(12, 8), FOPFloat(10, 10));
         },
         1,
         "L(0,0)(10,1) B(10,1)(12,2)(12,8)(10,10) L(10,10)(0,0) "},
        {"open: no closing line",
         [](FOPComplexGeometry& g) {
             g.LineTo(FOPFloat(10, 0));
             g.LineTo(FOPFloat(10, 10));
         },
         0,
         "L(0,0)(10,0) L(10,0)(10,10) "},
        {"ends on its start: no extra line",
         [](FOPComplexGeometry& g) {
             g.LineTo(FOPFloat(10, 0));
             g.LineTo(FOPFloat(10, 10));
             g.LineTo(FOPFloat(0, 0));
         },
         1,
         "L(0,0)(10,0) L(10,0)(10,10) L(10,10)(0,0) "},
        {"zero radius stops the walk, the closing line still comes",
         [](FOPComplexGeometry& g) {
             g.LineTo(FOPFloat(10, 0));
             g.ArcTo(FOPFloat(20, 0), FOPSizeF(0, 5), 0, 0, 0);
             g.LineTo(FOPFloat(30, 30));
         },
         1,
         "L(0,0)(10,0) L(10,0)(0,0) "},
        // Angles in degrees with y up: (0, 0) lies at -180 from (10, 0).
        {"half circle each way",
         [](FOPComplexGeometry& g) {
             g.ArcTo(FOPFloat(20, 0), FOPSizeF(10, 10), 0, 0, 0);
             g.ArcTo(FOPFloat(0, 0), FOPSizeF(10, 10), 1, 0, 0);
         },
         1,
         "A(10,0)10,10 -180>0 ccw A(10,0)10,10 0>-180 cw "},
        {"quarter of an ellipse",
         [](FOPComplexGeometry& g) { g.ArcTo(FOPFloat(20, 10), FOPSizeF(20, 10), 1, 0, 0); },
         0,
         "A(0,10)20,10 90>0 cw "},
    };
    for (const Case& c : cases) {
        FOPComplexGeometry g(FOPFloat(0, 0), c.closed);
        c.build(g);
        SplineRecorder r;
        DibCanvas canvas;
        r.DoDrawComplexGeometry(canvas.dc(), g);
        EXPECT_EQ(r.log, c.log) << c.name;
    }
}

TEST(ComplexGeometryDraw, BaseRendererPaintsLinesAndArcs)
{
    DibCanvas canvas(24, 24);
    FOPComplexGeometry g(FOPFloat(2, 12), 1);
    g.ArcTo(FOPFloat(22, 12), FOPSizeF(10, 10), 1, 0, 0);
    VxDraw()->DoDrawComplexGeometry(canvas.dc(), g);
    // Clockwise on the screen from the left end: over the top, then the
    // closing line along the diameter.
    EXPECT_EQ(canvas.At(12, 2), kBlack);
    EXPECT_EQ(canvas.Count(kBlack, RECT{0, 13, 24, 24}), 0) << "nothing below the diameter";
    EXPECT_EQ(canvas.At(12, 12), kBlack);
    EXPECT_EQ(::GetArcDirection(canvas.dc()->m_hDC), AD_CLOCKWISE);
}

TEST(ComplexGeometryFill, FlattenedOutlineGoesToFillPoly)
{
    CBrush brush;
    brush.CreateSolidBrush(kGreen);
    FOPComplexGeometry g(FOPFloat(2, 2), 1);
    g.LineTo(FOPFloat(12, 2));
    g.ArcTo(FOPFloat(12, 12), FOPSizeF(5, 5), 1, 0, 0);
    g.LineTo(FOPFloat(2, 12));
    SplineRecorder r;
    DibCanvas canvas;
    r.DoFillComplexGeometry(canvas.dc(), g, kRed, kBlue, 44, &brush);
    ASSERT_EQ(r.log.substr(0, 2), "FP");
    EXPECT_NE(r.log.find(" 255,16711680,44,brush "), std::string::npos) << r.log;
    ASSERT_GT(r.polyPoints.size(), 4u);
    // Clockwise, the arc bulges to the right of x = 12 by its radius.
    long maxX = 0, minX = 100;
    for (const POINT& p : r.polyPoints) {
        maxX = std::max(maxX, p.x);
        minX = std::min(minX, p.x);
    }
    EXPECT_EQ(minX, 2);
    EXPECT_NEAR(maxX, 17, 1);
}

namespace {
// A right triangle in the top-left half of a 20 x 20 canvas.
void Triangle(FOPComplexGeometry& g)
{
    g.LineTo(FOPFloat(18, 2));
    g.LineTo(FOPFloat(2, 18));
}

class RegionFill : public ::testing::Test
{
protected:
    RegionFill() : canvas(20, 20), g(FOPFloat(2, 2), 1)
    {
        Triangle(g);
        ::SelectObject(canvas.dc()->m_hDC, ::GetStockObject(NULL_PEN));
    }
    // Inside the triangle, inside its box but outside the triangle.
    COLORREF Inside() const { return canvas.At(5, 5); }
    COLORREF Outside() const { return canvas.At(15, 15); }

    DibCanvas canvas;
    FOPComplexGeometry g;
};
} // namespace

TEST_F(RegionFill, SolidAndCurrentBrushTypesPaintOnlyTheRegion)
{
    struct Case
    {
        UINT type;
        COLORREF expected;
    };
    // The DC's own brush is green: type 0 and the pattern types on screen
    // use it.
    const Case cases[] = {{1, kRed}, {2, kBlue}, {0, kGreen}, {7, kGreen}};
    CBrush green, prepared;
    green.CreateSolidBrush(kGreen);
    prepared.CreateSolidBrush(kBlack);
    for (const Case& c : cases) {
        canvas.Fill(kWhite);
        CBrush* old = canvas.dc()->SelectObject(&green);
        const int level = ::SaveDC(canvas.dc()->m_hDC);
        ::RestoreDC(canvas.dc()->m_hDC, level);
        VxDraw()->DoFillComplexGeometry2(canvas.dc(), g, kRed, kBlue, c.type, &prepared);
        EXPECT_EQ(Inside(), c.expected) << c.type;
        EXPECT_EQ(Outside(), kWhite) << c.type;
        EXPECT_EQ(canvas.At(1, 1), kWhite) << c.type;
        // The selection, the clip and the saved states are as before.
        EXPECT_EQ(::GetCurrentObject(canvas.dc()->m_hDC, OBJ_BRUSH), green.m_hObject) << c.type;
        EXPECT_EQ(ClipRegionCount(canvas.dc()->m_hDC), 0) << c.type;
        EXPECT_EQ(::SaveDC(canvas.dc()->m_hDC), level) << c.type;
        ::RestoreDC(canvas.dc()->m_hDC, level);
        canvas.dc()->SelectObject(old);
    }
}

TEST_F(RegionFill, PatternOnAPrinterGoesThroughABitmapInThePatternColours)
{
    // A checkerboard: 0 bits take the text colour (pattern colour), 1 bits
    // the background colour (fill colour).
    const WORD rows[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    HBITMAP mono = ::CreateBitmap(8, 8, 1, 1, rows);
    CBrush pattern;
    pattern.Attach(::CreatePatternBrush(mono));
    CBrush green;
    green.CreateSolidBrush(kGreen);
    CBrush* old = canvas.dc()->SelectObject(&green);
    canvas.dc()->m_bPrinting = TRUE;
    VxDraw()->DoFillComplexGeometry2(canvas.dc(), g, kRed, kBlue, 7, &pattern);
    canvas.dc()->m_bPrinting = FALSE;
    const RECT inner = {3, 3, 9, 9};
    EXPECT_GT(canvas.Count(kRed, inner), 10);
    EXPECT_GT(canvas.Count(kBlue, inner), 10);
    EXPECT_EQ(canvas.Count(kGreen), 0) << "the DC's brush is not used";
    EXPECT_EQ(Outside(), kWhite);
    EXPECT_EQ(canvas.Count(kWhite, RECT{0, 0, 20, 2}), 40);

    // With no prepared brush the bitmap is left as made (not the DC's brush).
    canvas.Fill(kWhite);
    canvas.dc()->m_bPrinting = TRUE;
    VxDraw()->DoFillComplexGeometry2(canvas.dc(), g, kRed, kBlue, 7, nullptr);
    canvas.dc()->m_bPrinting = FALSE;
    EXPECT_EQ(canvas.Count(kGreen), 0);
    EXPECT_EQ(Outside(), kWhite);
    EXPECT_EQ(ClipRegionCount(canvas.dc()->m_hDC), 0);
    canvas.dc()->SelectObject(old);
    ::DeleteObject(mono);
}

TEST_F(RegionFill, GradientBitmapAndCustomTypesFillTheBoxInsideTheClip)
{
    struct Case
    {
        UINT type;
        const char* log;
    };
    // The region's box is one wider and taller than the triangle's corners.
    const Case cases[] = {
        {42, "G[(2,2)(18,18)]255,16711680,0 clip[(2,2)(18,18)] "},
        {61, "G[(2,2)(18,18)]255,16711680,19 clip[(2,2)(18,18)] "},
        {62, "M[(2,2)(18,18)]1,0,0 clip[(2,2)(18,18)] "},
        {91, "M[(2,2)(18,18)]1,29,0 clip[(2,2)(18,18)] "},
        {92, "C[(2,2)(18,18)]1,0,255,16711680,1,0,own clip[(2,2)(18,18)] "},
        {97, "C[(2,2)(18,18)]1,5,255,16711680,1,0,own clip[(2,2)(18,18)] "},
    };
    for (const Case& c : cases) {
        SplineRecorder r;
        r.DoFillComplexGeometry2(canvas.dc(), g, kRed, kBlue, c.type, nullptr);
        EXPECT_EQ(r.log, c.log) << c.type;
        EXPECT_EQ(ClipRegionCount(canvas.dc()->m_hDC), 0) << c.type;
    }
}

TEST_F(RegionFill, NoRegionNoDrawing)
{
    FOPComplexGeometry empty(FOPFloat(2, 2), 1);
    FOPComplexGeometry zeroRadius(FOPFloat(2, 2), 1);
    zeroRadius.LineTo(FOPFloat(18, 2));
    zeroRadius.ArcTo(FOPFloat(2, 18), FOPSizeF(0, 0), 0, 0, 0);
    for (FOPComplexGeometry* geo : {&empty, &zeroRadius}) {
        SplineRecorder r;
        const int level = ::SaveDC(canvas.dc()->m_hDC);
        ::RestoreDC(canvas.dc()->m_hDC, level);
        r.DoFillComplexGeometry2(canvas.dc(), *geo, kRed, kBlue, 1, nullptr);
        r.DoFillComplexGeometry2(canvas.dc(), *geo, kRed, kBlue, 50, nullptr);
        EXPECT_EQ(r.log, "");
        EXPECT_EQ(canvas.Count(kWhite), 400);
        EXPECT_EQ(::SaveDC(canvas.dc()->m_hDC), level);
        ::RestoreDC(canvas.dc()->m_hDC, level);
    }
}

TEST(PointArrayPolygon, OutlineEdgeByEdgeAndFill)
{
    DibCanvas canvas;
    FOPointsArray two, three;
    two.Add(CPoint(1, 1));
    two.Add(CPoint(5, 1));
    three.Add(CPoint(1, 1));
    three.Add(CPoint(9, 1));
    three.Add(CPoint(5, 7));
    {
        SplineRecorder r;
        r.XDrawPolygon(canvas.dc(), two);
        EXPECT_EQ(r.log, "");
        r.XDrawPolygon(canvas.dc(), three);
        EXPECT_EQ(r.log, "L(1,1)(9,1) L(9,1)(5,7) L(5,7)(1,1) ");
    }
    CBrush brush;
    brush.CreateSolidBrush(kGreen);
    SplineRecorder r;
    r.XFillPolygon(canvas.dc(), FOPointsArray(), kRed, kBlue, 3, &brush);
    EXPECT_EQ(r.log, "");
    r.XFillPolygon(canvas.dc(), three, kRed, kBlue, 3, &brush);
    EXPECT_EQ(r.log, "FP3 255,16711680,3,brush ");
    ASSERT_EQ(r.polyPoints.size(), 3u);
    EXPECT_EQ(Pt(r.polyPoints[2]), "(5,7)");
}

TEST(GdiPath, CubicsThenLinesAndCloseOnTheFirstPoint)
{
    struct Case
    {
        const char* name;
        std::vector<POINT> pts;
        std::vector<BYTE> flags;
        std::vector<int> types;
    };
    const BYTE on = FOP_POLY_NORMAL, ctl = FOP_POLY_CONTROL;
    const Case cases[] = {
        {"one cubic", {{0, 0}, {4, 0}, {8, 4}, {8, 8}}, {on, ctl, ctl, on}, {PT_MOVETO, 4, 4, 4}},
        {"cubic then a line",
         {{0, 0}, {4, 0}, {8, 4}, {8, 8}, {2, 9}},
         {on, ctl, ctl, on, on},
         {PT_MOVETO, 4, 4, 4, PT_LINETO}},
        {"back on the first point closes",
         {{0, 0}, {9, 0}, {9, 9}, {0, 0}},
         {on, on, on, on},
         {PT_MOVETO, PT_LINETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE}},
    };
    for (const Case& c : cases) {
        FOPSimplePolygon poly(const_cast<POINT*>(c.pts.data()), const_cast<BYTE*>(c.flags.data()),
                              int(c.pts.size()), FALSE);
        CDC dc;
        ASSERT_TRUE(dc.Attach(::CreateCompatibleDC(nullptr)));
        VxDraw()->GDIPath(poly, &dc);
        const int n = ::GetPath(dc.m_hDC, nullptr, nullptr, 0);
        std::vector<POINT> pts(n > 0 ? n : 0);
        std::vector<BYTE> types(n > 0 ? n : 0);
        if (n > 0)
            ::GetPath(dc.m_hDC, pts.data(), types.data(), n);
        EXPECT_EQ(std::vector<int>(types.begin(), types.end()), c.types) << c.name;
        for (int i = 0; i < n && i < int(c.pts.size()); ++i)
            EXPECT_EQ(Pt(pts[i]), Pt(c.pts[i])) << c.name << " " << i;
        EXPECT_EQ(::GetPolyFillMode(dc.m_hDC), ALTERNATE);
        ::DeleteDC(dc.Detach());
    }
}

TEST(SplineGeometryFills, BaseRendererFillsInsideTheOutline)
{
    // The same square three ways: a closed cubic chain of straight pieces,
    // a complex geometry and a point array; solid red, no outline.
    FOPComplexGeometry g(FOPFloat(3, 3), 1);
    g.LineTo(FOPFloat(13, 3));
    g.LineTo(FOPFloat(13, 13));
    g.LineTo(FOPFloat(3, 13));
    FOPointsArray square;
    square.Add(CPoint(3, 3));
    square.Add(CPoint(13, 3));
    square.Add(CPoint(13, 13));
    square.Add(CPoint(3, 13));
    const RawSpline spline({{3, 3}, {8, 3}, {13, 3}, {13, 3}, {13, 8}, {13, 13}, {13, 13}, {8, 13}, {3, 13}, {3, 13},
                            {3, 8}, {3, 3}, {3, 3}},
                           1);
    for (int way = 0; way < 3; ++way) {
        DibCanvas canvas(16, 16);
        ::SelectObject(canvas.dc()->m_hDC, ::GetStockObject(NULL_PEN));
        if (way == 0)
            VxDraw()->DoFillSpline(canvas.dc(), spline, kRed, kBlue, 1, nullptr);
        else if (way == 1)
            VxDraw()->DoFillComplexGeometry(canvas.dc(), g, kRed, kBlue, 1, nullptr);
        else
            VxDraw()->XFillPolygon(canvas.dc(), square, kRed, kBlue, 1, nullptr);
        EXPECT_EQ(canvas.At(8, 8), kRed) << way;
        EXPECT_EQ(canvas.At(4, 4), kRed) << way;
        EXPECT_EQ(canvas.At(1, 8), kWhite) << way;
        EXPECT_EQ(canvas.At(8, 14), kWhite) << way;
    }
}
