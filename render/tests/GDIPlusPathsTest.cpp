// Paths and curves of the GDI+ renderer, checked on small DIB sections.
// Edges are anti-aliased: the checks read interiors and count pixels.
#include "render/tests/GDIPlusTestSupport.h"
#include "render/tests/DibCanvas.h"

#include "framework/CGdiObject.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "geometry/FOPSimplePolygon.h"
#include "geometry/FOPSizeF.h"
#include "render/CFOPGDIPlusProxy.h"
#include "render/fopPointExt.h"

#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

// Dark enough to be the black outline rather than fill or background.
bool Dark(COLORREF c) { return GetRValue(c) < 140 && GetGValue(c) < 140 && GetBValue(c) < 140; }

class GDIPlusPaths : public GdiplusTest
{
protected:
    void SetUp() override
    {
        GdiplusTest::SetUp();
        m_proxy.Create(1);
        GDIPlusDrawingEnabled = TRUE;
    }
    void TearDown() override
    {
        GDIPlusDrawingEnabled = FALSE;
        GdiplusTest::TearDown();
    }
    // A black pen (or none) and a hollow brush in the canvas.
    static void Select(DibCanvas& c, bool bPen)
    {
        ::SelectObject(c.dc()->m_hDC, ::GetStockObject(bPen ? BLACK_PEN : NULL_PEN));
        ::SelectObject(c.dc()->m_hDC, ::GetStockObject(NULL_BRUSH));
    }

    CFOPGDIPlusProxy m_proxy;
};

const BYTE MOVE = PT_MOVETO, LINE = PT_LINETO, CLOSE_LINE = PT_LINETO | PT_CLOSEFIGURE;

} // namespace

TEST_F(GDIPlusPaths, PolyDrawFiguresAreClosedAndFilled)
{
    // An open triangle is closed back to its first point.
    POINT tri[] = {{2, 2}, {17, 2}, {17, 17}};
    BYTE triTypes[] = {MOVE, LINE, LINE};
    DibCanvas c(20, 20);
    Select(c, true);
    EXPECT_TRUE(m_proxy.ExtPolyDraw(c.dc(), CRect(2, 2, 17, 17), 3, tri, triTypes, kRed, kBlue, 1, nullptr));
    EXPECT_EQ(c.At(14, 6), kRed);
    EXPECT_EQ(c.At(5, 14), kWhite);
    EXPECT_TRUE(Dark(c.At(10, 10))) << "closing edge drawn";

    // Two figures, each ended by a close type, stay separate.
    POINT two[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}, {11, 11}, {17, 11}, {17, 17}, {11, 17}};
    BYTE twoTypes[] = {MOVE, LINE, LINE, CLOSE_LINE, MOVE, LINE, LINE, CLOSE_LINE};
    DibCanvas d(20, 20);
    Select(d, false);
    m_proxy.ExtPolyDraw(d.dc(), CRect(2, 2, 17, 17), 8, two, twoTypes, kRed, kBlue, 2, nullptr);
    EXPECT_EQ(d.At(5, 5), kBlue);
    EXPECT_EQ(d.At(14, 14), kBlue);
    EXPECT_EQ(d.At(14, 5), kWhite);
    EXPECT_EQ(d.At(9, 9), kWhite);
    EXPECT_EQ(d.Count(kBlue, RECT{3, 3, 8, 8}), 25);

    // The line form closes the last figure only when asked.
    for (int close : {0, 1})
    {
        DibCanvas e(20, 20);
        Select(e, true);
        m_proxy.ExtPolyDrawLine(e.dc(), tri, triTypes, 3, close);
        EXPECT_EQ(Dark(e.At(10, 10)), close == 1) << close;
        EXPECT_TRUE(Dark(e.At(10, 2)));
    }
}

TEST_F(GDIPlusPaths, OffDrawsAsTheBaseRenderer)
{
    POINT tri[] = {{2, 2}, {17, 2}, {17, 17}};
    BYTE types[] = {MOVE, LINE, LINE};
    CFOPVisualProxy base;
    for (int mode : {0, 1})
    {
        m_proxy.Create(mode);
        GDIPlusDrawingEnabled = mode == 1 ? FALSE : TRUE;
        DibCanvas a(20, 20), b(20, 20);
        Select(a, true);
        Select(b, true);
        m_proxy.ExtPolyDraw(a.dc(), CRect(2, 2, 17, 17), 3, tri, types, kRed, kBlue, 1, nullptr);
        base.ExtPolyDraw(b.dc(), CRect(2, 2, 17, 17), 3, tri, types, kRed, kBlue, 1, nullptr);
        EXPECT_TRUE(a.SameAs(b)) << mode;
    }
}

TEST_F(GDIPlusPaths, CurvePolygonsBecomePolyDrawTypes)
{
    const BYTE B = PT_BEZIERTO;
    const struct
    {
        std::vector<BYTE> flags; // empty: no flag array
        std::vector<BYTE> types;
    } cases[] = {
        {{0, 2, 2, 1}, {MOVE, B, B, B | PT_CLOSEFIGURE}},
        {{0, 2, 2, 3, 0}, {MOVE, B, B, B, CLOSE_LINE}},
        {{0, 2, 2}, {MOVE, LINE, CLOSE_LINE}},    // no end point after the controls
        {{0, 2, 2, 2}, {MOVE, LINE, LINE, CLOSE_LINE}}, // a control cannot end a bezier
        {{}, {MOVE, LINE, LINE, CLOSE_LINE}},
        {{0}, {MOVE | PT_CLOSEFIGURE}},
    };
    for (const auto& c : cases)
    {
        const DWORD n = DWORD(c.types.size());
        std::vector<fopPointExt> pts(n);
        for (DWORD i = 0; i < n; ++i)
            pts[i] = fopPointExt{int(i), int(2 * i)};
        const fopPointExt* figs[] = {pts.data()};
        const BYTE* flags[] = {c.flags.empty() ? nullptr : c.flags.data()};
        std::vector<POINT> out(n);
        std::vector<BYTE> types(n);
        CFOPGDIPlusProxy::BuildPolyDrawPoints(1, &n, figs, flags, out.data(), types.data());
        EXPECT_EQ(types, c.types) << n << " points";
        EXPECT_EQ(out[n - 1].y, LONG(2 * (n - 1)));
    }

    // Figures follow one another; an empty one takes no room.
    fopPointExt a[] = {{0, 0}, {5, 0}, {5, 5}}, b[] = {{9, 9}, {9, 12}};
    const fopPointExt* figs[] = {a, nullptr, b};
    const DWORD counts[] = {3, 0, 2};
    const BYTE* flags[] = {nullptr, nullptr, nullptr};
    POINT out[5];
    BYTE types[5];
    CFOPGDIPlusProxy::BuildPolyDrawPoints(3, counts, figs, flags, out, types);
    const BYTE expected[] = {MOVE, LINE, CLOSE_LINE, MOVE, CLOSE_LINE};
    EXPECT_EQ(std::vector<BYTE>(types, types + 5), std::vector<BYTE>(expected, expected + 5));
    EXPECT_EQ(out[3].x, 9);
}

TEST_F(GDIPlusPaths, CurvePolygonAndCompositeFills)
{
    // A bezier bulging right of the left edge: its belly is filled.
    fopPointExt pts[] = {{2, 2}, {17, 2}, {17, 17}, {2, 17}};
    const BYTE flags[] = {0, 2, 2, 0};
    DibCanvas c(20, 20);
    Select(c, false);
    EXPECT_TRUE(m_proxy.FillNewPolygonBezier(c.dc(), CRect(2, 2, 17, 17), 4, pts, flags, kRed, kBlue, 1, nullptr));
    EXPECT_EQ(c.At(9, 9), kRed);
    EXPECT_EQ(c.At(16, 16), kWhite) << "inside the chord, outside the curve";

    // One plain polygon of a composite fills exactly as FillPoly.
    POINT quad[] = {{3, 3}, {16, 4}, {15, 15}, {4, 14}};
    FOPSimpleCompositePolygon one{FOPSimplePolygon(quad, 4, FALSE, TRUE)};
    DibCanvas viaComp(20, 20), viaPoly(20, 20);
    Select(viaComp, true);
    Select(viaPoly, true);
    EXPECT_TRUE(m_proxy.FillNewPolyPolygon(viaComp.dc(), CRect(3, 3, 16, 15), 1, one, kRed, kBlue, 1, nullptr));
    m_proxy.FillPoly(viaPoly.dc(), quad, 4, kRed, kBlue, 1, nullptr);
    EXPECT_TRUE(viaComp.SameAs(viaPoly));

    // Several plain polygons are filled together; none gives FALSE.
    POINT left[] = {{1, 1}, {8, 1}, {8, 18}, {1, 18}}, right[] = {{11, 1}, {18, 1}, {18, 18}, {11, 18}};
    FOPSimpleCompositePolygon two;
    two.Insert(FOPSimplePolygon(left, 4, FALSE, TRUE), 0);
    two.Insert(FOPSimplePolygon(right, 4, FALSE, TRUE), 1);
    DibCanvas d(20, 20);
    Select(d, false);
    EXPECT_TRUE(m_proxy.FillNewPolyPolygon(d.dc(), CRect(1, 1, 18, 18), 2, two, kRed, kBlue, 1, nullptr));
    EXPECT_EQ(d.At(4, 9), kRed);
    EXPECT_EQ(d.At(15, 9), kRed);
    EXPECT_EQ(d.At(9, 9), kWhite);
    EXPECT_FALSE(m_proxy.FillNewPolyPolygon(d.dc(), CRect(), 2, FOPSimpleCompositePolygon(), kRed, kBlue, 1, nullptr));
}

TEST_F(GDIPlusPaths, EllipticGradientsGetASolidUnderlay)
{
    POINT sq[] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    BYTE types[] = {MOVE, LINE, LINE, CLOSE_LINE};
    for (UINT type : {56u, 57u})
    {
        DibCanvas c(20, 20);
        Select(c, false);
        m_proxy.ExtPolyDraw(c.dc(), CRect(0, 0, 20, 20), 4, sq, types, kRed, kBlue, type, nullptr);
        EXPECT_EQ(c.At(0, 0), type == 56 ? kRed : kBlue) << "corner outside the ellipse, type " << type;
        EXPECT_EQ(c.Count(kWhite), 0);
    }
}

TEST_F(GDIPlusPaths, OpenCurveOfFlaggedPoints)
{
    // The control point near the end cannot make a bezier: only the first
    // line is drawn.
    fopPointExt pts[] = {{2, 5}, {17, 5}, {17, 15}};
    const BYTE flags[] = {0, 0, 2};
    DibCanvas c(20, 20);
    Select(c, true);
    EXPECT_TRUE(m_proxy.DrawNewPolyLineBezier(c.dc(), 3, pts, flags));
    EXPECT_TRUE(Dark(c.At(10, 5)));
    EXPECT_EQ(c.Count(kWhite, RECT{16, 8, 19, 14}), 18);

    const BYTE lines[] = {0, 0, 0};
    DibCanvas d(20, 20);
    Select(d, true);
    m_proxy.DrawNewPolyLineBezier(d.dc(), 3, pts, lines);
    EXPECT_TRUE(Dark(d.At(17, 10)));
}

TEST_F(GDIPlusPaths, CardinalSplines)
{
    // Splines draw with GDI+ even while GDI+ drawing is off.
    GDIPlusDrawingEnabled = FALSE;
    POINT diamond[] = {{10, 2}, {18, 10}, {10, 18}, {2, 10}};
    DibCanvas c(20, 20);
    Select(c, true);
    m_proxy.DoDrawExtCloseCurve(c.dc(), diamond, 4, CRect(2, 2, 18, 18), kRed, kBlue, 1, nullptr);
    EXPECT_EQ(c.At(10, 10), kRed);
    EXPECT_EQ(c.At(1, 1), kWhite);
    // The curve bulges past the diamond's straight edges.
    EXPECT_NE(c.At(5, 5), kWhite);

    DibCanvas d(20, 20);
    Select(d, true);
    m_proxy.DoDrawExtTrackCurve(d.dc(), diamond, 4);
    EXPECT_EQ(d.At(10, 10), kWhite);
    EXPECT_GT(20 * 20 - d.Count(kWhite), 20);

    // Two points: the flattened segment between them, there and back.
    POINT seg[] = {{2, 4}, {12, 4}};
    POINT* out = nullptr;
    int n = -1;
    m_proxy.GenSplinePoints(seg, 2, out, n);
    ASSERT_NE(out, nullptr);
    ASSERT_GE(n, 2);
    LONG minX = 100, maxX = -100;
    for (int i = 0; i < n; ++i)
    {
        EXPECT_EQ(out[i].y, 4);
        minX = std::min(minX, out[i].x);
        maxX = std::max(maxX, out[i].x);
    }
    EXPECT_EQ(minX, 2);
    EXPECT_EQ(maxX, 12);
    delete[] out;

    m_proxy.GenSplinePoints(diamond, 4, out, n);
    ASSERT_NE(out, nullptr);
    EXPECT_GT(n, 8) << "flattened curve";
    for (int i = 0; i < n; ++i)
    {
        EXPECT_GE(out[i].x, 0);
        EXPECT_LE(out[i].x, 20);
    }
    delete[] out;

    m_proxy.GenSplinePoints(nullptr, 0, out, n);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(n, 0);
}

TEST_F(GDIPlusPaths, ComplexGeometryPath)
{
    auto bounds = [](GpPath* p) {
        GpRectF r;
        GdipGetPathWorldBounds(p, &r, nullptr, nullptr);
        return r;
    };
    auto lastType = [](GpPath* p) {
        INT n = 0;
        GdipGetPointCount(p, &n);
        std::vector<BYTE> t(static_cast<size_t>(n));
        GdipGetPathTypes(p, t.data(), n);
        return n ? t.back() : BYTE(0xFF);
    };

    // An arc of zero radius ends the path after the first segment.
    {
        FOPComplexGeometry g(FOPFloat(0, 0), 1);
        g.LineTo(FOPFloat(10, 0));
        g.ArcTo(FOPFloat(20, 10), FOPSizeF(0, 0), 0, 0, 0.0);
        g.LineTo(FOPFloat(0, 10));
        GpPath* p = CFOPGDIPlusProxy::BuildComplexGeometryPath(g);
        ASSERT_NE(p, nullptr);
        INT n = 0;
        GdipGetPointCount(p, &n);
        EXPECT_EQ(n, 2);
        EXPECT_TRUE(lastType(p) & PathPointTypeCloseSubpath);
        GdipDeletePath(p);
    }
    // A half circle below its chord (sweep 0 runs counter-clockwise with y
    // up); a rotation leaves a circle where it is.
    for (double rotation : {0.0, 90.0, 180.0})
    {
        FOPComplexGeometry g(FOPFloat(0, 10), 0);
        g.ArcTo(FOPFloat(20, 10), FOPSizeF(10, 10), 0, 0, rotation);
        GpPath* p = CFOPGDIPlusProxy::BuildComplexGeometryPath(g);
        ASSERT_NE(p, nullptr);
        const GpRectF r = bounds(p);
        EXPECT_NEAR(r.X, 0, 0.05) << rotation;
        EXPECT_NEAR(r.Width, 20, 0.05) << rotation;
        EXPECT_NEAR(r.Y, 10, 0.05) << rotation;
        EXPECT_NEAR(r.Height, 10, 0.05) << rotation;
        EXPECT_FALSE(lastType(p) & PathPointTypeCloseSubpath);
        GdipDeletePath(p);
    }
    // Lines and beziers, closed: a filled shape.
    {
        FOPComplexGeometry g(FOPFloat(2, 2), 1);
        g.LineTo(FOPFloat(18, 2));
        g.BezierTo(FOPFloat(18, 10), FOPFloat(18, 10), FOPFloat(18, 18));
        g.LineTo(FOPFloat(2, 18));
        GpPath* p = CFOPGDIPlusProxy::BuildComplexGeometryPath(g);
        ASSERT_NE(p, nullptr);
        DibCanvas c(20, 20);
        GpGraphics* gr = nullptr;
        ASSERT_EQ(GdipCreateFromHDC(c.dc()->m_hDC, &gr), Ok);
        GpSolidFill* b = nullptr;
        GdipCreateSolidFill(0xFFFF0000, &b);
        GdipFillPath(gr, b, p);
        GdipDeleteBrush(b);
        GdipDeleteGraphics(gr);
        EXPECT_EQ(c.Count(kRed, RECT{3, 3, 17, 17}), 14 * 14);
        GdipDeletePath(p);
    }
}
