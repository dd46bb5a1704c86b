// The anti-aliased renderer on small DIB sections: what it draws with GDI+
// started and drawing on, that it draws as the base renderer when drawing
// is off, and that it falls back to GDI when GDI+ was never started.
// Anti-aliased edges differ by a pixel or so: interiors and counts are
// compared, not edge pixels.
#include "render/tests/DibCanvas.h"

#include "framework/CGdiObject.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPPoint.h"
#include "render/CFOBitmap.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPGDIPlusCache.h"
#include "render/CFOPGDIPlusProxy.h"

#include <gdiplus.h>

#include <cstdlib>

namespace
{
using namespace Gdiplus;

// Pen and brush selected for the duration of a case.
struct Tools
{
    Tools(CDC* dc, COLORREF pen, int width, COLORREF brush, int penStyle = PS_SOLID)
        : m_dc(dc)
    {
        m_pen.CreatePen(penStyle, width, pen);
        m_brush.CreateSolidBrush(brush);
        m_oldPen = ::SelectObject(dc->m_hDC, m_pen.GetSafeHandle());
        m_oldBrush = ::SelectObject(dc->m_hDC, m_brush.GetSafeHandle());
    }
    ~Tools()
    {
        ::SelectObject(m_dc->m_hDC, m_oldPen);
        ::SelectObject(m_dc->m_hDC, m_oldBrush);
    }
    CDC* m_dc;
    CPen m_pen;
    CBrush m_brush;
    HGDIOBJ m_oldPen, m_oldBrush;
};

bool Near(COLORREF a, COLORREF b, int tol)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tol && std::abs(GetGValue(a) - GetGValue(b)) <= tol &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tol;
}

// Pixels that are not the background.
int Marked(const DibCanvas& c, const RECT& r, COLORREF bg = kWhite)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += c.At(x, y) != bg;
    return n;
}

// Leftmost and rightmost columns holding a marked pixel, in a row band.
void Extent(const DibCanvas& c, int w, int y0, int y1, int& left, int& right)
{
    left = w;
    right = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < w; ++x)
            if (c.At(x, y) != kWhite)
            {
                left = x < left ? x : left;
                right = x > right ? x : right;
            }
}

class GDIPlusProxyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VxDraw();
        GdiplusStartupInput input;
        ASSERT_EQ(GdiplusStartup(&m_token, &input, nullptr), Ok);
        m_proxy.Create(1);
        GDIPlusDrawingEnabled = TRUE;
        GDITextFallback = FALSE;
    }
    void TearDown() override
    {
        GDIPlusDrawingEnabled = FALSE;
        GDITextFallback = FALSE;
        // The cached font must go while GDI+ still runs.
        CFOPGDIPlusFontCache::DestroyInstance();
        CFOPGDIPlusPenCache::DestroyInstance();
        CFOPGDIPlusBrushCache::DestroyInstance();
        GdiplusShutdown(m_token);
    }
    ULONG_PTR m_token = 0;
    CFOPGDIPlusProxy m_proxy;
    CFOPVisualProxy m_base;
};

TEST_F(GDIPlusProxyTest, DrawsAsTheBaseWhileGdiPlusDrawingIsOff)
{
    // Off by the renderer's mode and off by the library switch.
    for (int bySwitch = 0; bySwitch < 2; ++bySwitch)
    {
        m_proxy.Create(bySwitch ? 1 : 0);
        GDIPlusDrawingEnabled = bySwitch ? FALSE : TRUE;
        DibCanvas a(24, 24), b(24, 24);
        for (DibCanvas* c : {&a, &b})
        {
            CFOPVisualProxy* p = c == &a ? static_cast<CFOPVisualProxy*>(&m_proxy) : &m_base;
            Tools t(c->dc(), kBlack, 1, kBlue);
            p->FillRect(c->dc(), FOPRect(2, 2, 10, 10), kRed, kBlue, 1);
            p->FillEllipse(c->dc(), FOPRect(12, 2, 22, 10), kRed, kBlue, 3);
            p->DoDrawLine(c->dc(), CPoint(2, 20), CPoint(20, 14));
            RECT r = {2, 12, 9, 19};
            p->S_Rect(c->dc(), &r, kRed, 1);
        }
        EXPECT_TRUE(a.SameAs(b)) << "bySwitch " << bySwitch;
    }
}

TEST_F(GDIPlusProxyTest, FillsInteriorAndFramesWithTheSelectedPen)
{
    DibCanvas c(24, 24);
    Tools t(c.dc(), kBlue, 1, kWhite);
    m_proxy.FillRect(c.dc(), FOPRect(2, 2, 20, 20), kRed, kBlue, 1);
    EXPECT_EQ(c.Count(kRed, RECT{4, 4, 18, 18}), 14 * 14);
    EXPECT_TRUE(Near(c.At(2, 10), kBlue, 40));
    EXPECT_EQ(c.At(0, 0), kWhite);
    EXPECT_EQ(c.At(22, 22), kWhite);

    // An ellipse leaves its corners and fills its middle.
    DibCanvas e(24, 24);
    Tools te(e.dc(), kBlue, 1, kWhite);
    m_proxy.FillEllipse(e.dc(), FOPRect(2, 2, 22, 22), kRed, kBlue, 1);
    EXPECT_EQ(e.Count(kRed, RECT{8, 8, 16, 16}), 64);
    EXPECT_EQ(e.At(3, 3), kWhite);
    EXPECT_GT(e.Count(kBlue) + Marked(e, RECT{0, 0, 24, 3}), 4);
}

TEST_F(GDIPlusProxyTest, AlphaMakesFillsTranslucentAndZeroLeavesOnlyTheOutline)
{
    DibCanvas c(20, 20);
    Tools t(c.dc(), kBlack, 1, kWhite);
    m_proxy.PrepareTransX(128);
    m_proxy.FillRect(c.dc(), FOPRect(2, 2, 18, 18), kRed, kBlue, 1);
    EXPECT_TRUE(Near(c.At(10, 10), RGB(255, 127, 127), 3)) << std::hex << c.At(10, 10);

    DibCanvas z(20, 20);
    Tools tz(z.dc(), kBlack, 1, kWhite);
    m_proxy.PrepareTransX(0);
    m_proxy.FillRect(z.dc(), FOPRect(2, 2, 18, 18), kRed, kBlue, 1);
    m_proxy.FillEllipse(z.dc(), FOPRect(2, 2, 18, 18), kRed, kBlue, 1);
    EXPECT_EQ(z.Count(kRed), 0);
    m_proxy.PrepareTransX(255);
}

TEST_F(GDIPlusProxyTest, OwnFillTypesAreTheBaseFillWithAnOpaqueOutline)
{
    // Fill type 100 is drawn by the base; the outline comes again,
    // opaque even at a low alpha.
    DibCanvas a(24, 24), b(24, 24);
    {
        Tools t(a.dc(), kBlue, 1, kWhite);
        m_proxy.PrepareTransX(40);
        m_proxy.FillEllipse(a.dc(), FOPRect(2, 2, 22, 22), kRed, RGB(0, 255, 0), 100);
        m_proxy.PrepareTransX(255);
    }
    {
        Tools t(b.dc(), kBlue, 1, kWhite);
        m_base.FillEllipse(b.dc(), FOPRect(2, 2, 22, 22), kRed, RGB(0, 255, 0), 100);
    }
    for (int y = 8; y < 16; ++y)
        for (int x = 8; x < 16; ++x)
            ASSERT_EQ(a.At(x, y), b.At(x, y)) << x << "," << y;
    EXPECT_EQ(a.At(12, 2), kBlue);
}

TEST_F(GDIPlusProxyTest, ComplexGeometryFillsItsPathAndOwnTypesOnlyOutline)
{
    FOPComplexGeometry geo(FOPFloat(2.0, 2.0));
    geo.LineTo(FOPFloat(20.0, 2.0));
    geo.LineTo(FOPFloat(20.0, 20.0));
    geo.LineTo(FOPFloat(2.0, 20.0));
    geo.SetReservedRect(FOPRect(2, 2, 20, 20));

    DibCanvas c(24, 24);
    {
        Tools t(c.dc(), kBlue, 1, kWhite);
        m_proxy.DoFillComplexGeometry(c.dc(), geo, kRed, kBlue, 1, nullptr);
    }
    EXPECT_EQ(c.Count(kRed, RECT{4, 4, 18, 18}), 14 * 14);
    EXPECT_TRUE(Near(c.At(2, 10), kBlue, 40));
    EXPECT_EQ(c.At(22, 22), kWhite);

    // Fill type 100 has no GDI+ brush: the outline alone.
    DibCanvas o(24, 24);
    {
        Tools t(o.dc(), kBlue, 1, kWhite);
        m_proxy.DoFillComplexGeometry(o.dc(), geo, kRed, kBlue, 100, nullptr);
    }
    EXPECT_EQ(o.Count(kRed), 0);
    EXPECT_EQ(Marked(o, RECT{5, 5, 17, 17}), 0);
    EXPECT_GT(Marked(o, RECT{0, 0, 24, 4}), 10);

    // Drawing off: the base renderer's fill, pixel for pixel.
    m_proxy.Create(0);
    DibCanvas a(24, 24), b(24, 24);
    for (DibCanvas* d : {&a, &b})
    {
        Tools t(d->dc(), kBlack, 1, kWhite);
        CFOPVisualProxy* p = d == &a ? static_cast<CFOPVisualProxy*>(&m_proxy) : &m_base;
        p->DoFillComplexGeometry(d->dc(), geo, kRed, kBlue, 1, nullptr);
    }
    EXPECT_TRUE(a.SameAs(b));
}

TEST_F(GDIPlusProxyTest, EllipticGradientsPaintTheWholeFigureFirst)
{
    // Type 56: the fill colour under the gradient, so nothing of the
    // figure's inside stays paper-white, even next to the outline.
    DibCanvas c(24, 24);
    Tools t(c.dc(), kBlue, 1, kWhite, PS_NULL);
    m_proxy.FillRect(c.dc(), FOPRect(2, 2, 22, 22), kRed, RGB(0, 255, 0), 56);
    EXPECT_EQ(c.Count(kWhite, RECT{3, 3, 21, 21}), 0);
    EXPECT_EQ(c.At(3, 3), kRed);
    EXPECT_TRUE(Near(c.At(12, 12), RGB(0, 255, 0), 60)) << std::hex << c.At(12, 12);
}

TEST_F(GDIPlusProxyTest, ArcsRunCounterClockwiseAndEqualAnglesCloseTheEllipse)
{
    // From the right (3 o'clock) to the top (12 o'clock): counter-clockwise
    // on the screen is the top-right quarter only.
    DibCanvas q(24, 24);
    Tools tq(q.dc(), kBlack, 1, kWhite);
    m_proxy.DoDrawArcLine(q.dc(), CRect(2, 2, 22, 22), CPoint(22, 12), CPoint(12, 0));
    EXPECT_GT(Marked(q, RECT{13, 0, 24, 11}), 5);
    EXPECT_EQ(Marked(q, RECT{0, 13, 24, 24}), 0);
    EXPECT_EQ(Marked(q, RECT{0, 0, 11, 11}), 0);

    DibCanvas f(24, 24);
    Tools tf(f.dc(), kBlack, 1, kWhite);
    m_proxy.DoDrawArcLine(f.dc(), CRect(2, 2, 22, 22), CPoint(22, 5), CPoint(22, 5));
    for (const RECT& r : {RECT{0, 0, 12, 12}, RECT{12, 0, 24, 12}, RECT{0, 12, 12, 24}, RECT{12, 12, 24, 24}})
        EXPECT_GT(Marked(f, r), 5);
}

TEST_F(GDIPlusProxyTest, SimpleShapesFillOverTheOutlineInTheirColour)
{
    struct Case
    {
        const char* name;
        int shape; // 0 polygon, 1 ellipse, 2 rectangle, 3 round rectangle
        int noFill;
    };
    const Case cases[] = {{"polygon", 0, 0}, {"ellipse", 1, 0}, {"rect", 2, 0}, {"roundrect", 3, 0},
                          {"rect no fill", 2, 1}};
    for (const Case& k : cases)
    {
        DibCanvas c(24, 24);
        Tools t(c.dc(), kBlue, 1, kWhite);
        RECT r = {2, 2, 22, 22};
        POINT poly[4] = {{2, 2}, {22, 2}, {22, 22}, {2, 22}};
        switch (k.shape)
        {
        case 0: m_proxy.S_FillPolygon(c.dc(), poly, 4, kRed, k.noFill); break;
        case 1: m_proxy.S_Ellipse(c.dc(), &r, kRed, k.noFill); break;
        case 2: m_proxy.S_Rect(c.dc(), &r, kRed, k.noFill); break;
        default: m_proxy.S_RoundRect(c.dc(), &r, CPoint(6, 6), kRed, k.noFill); break;
        }
        EXPECT_EQ(c.Count(kRed, RECT{9, 9, 15, 15}), k.noFill ? 0 : 36) << k.name;
        EXPECT_GT(Marked(c, RECT{0, 0, 24, 24}), k.noFill ? 40 : 300) << k.name;
    }

    // Corners larger than the rectangle give half its width and height:
    // the round rectangle is the ellipse.
    DibCanvas a(24, 24), b(24, 24);
    RECT r = {2, 2, 22, 22};
    {
        Tools t(a.dc(), kBlue, 1, kWhite);
        m_proxy.S_RoundRect(a.dc(), &r, CPoint(60, 60), kRed, 0);
    }
    {
        Tools t(b.dc(), kBlue, 1, kWhite);
        m_proxy.S_Ellipse(b.dc(), &r, kRed, 0);
    }
    EXPECT_EQ(a.At(3, 3), kWhite);
    EXPECT_NEAR(a.Count(kRed), b.Count(kRed), 12);
}

TEST_F(GDIPlusProxyTest, TextAlignmentFollowsTheFormat)
{
    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    auto draw = [&](UINT format, int& left, int& right) {
        DibCanvas c(80, 20);
        HGDIOBJ old = ::SelectObject(c.dc()->m_hDC, font.GetSafeHandle());
        ::SetTextColor(c.dc()->m_hDC, kBlack);
        m_proxy.DrawTextA(c.dc(), "ii", CRect(0, 0, 80, 20), format);
        ::SelectObject(c.dc()->m_hDC, old);
        Extent(c, 80, 0, 20, left, right);
    };
    int l1, r1, l2, r2, l3, r3;
    draw(DT_CENTER, l1, r1);
    draw(DT_CENTER | DT_RIGHT | DT_BOTTOM, l2, r2);
    draw(DT_RIGHT, l3, r3);
    ASSERT_GE(r1, 0) << "no text drawn";
    EXPECT_EQ(l1, l2);
    EXPECT_EQ(r1, r2);
    EXPECT_GT(l1, 25);
    EXPECT_LT(r1, 55);
    EXPECT_GT(l3, 60);

    // Drawing off and no fallback asked for: still GDI+ text.
    GDIPlusDrawingEnabled = FALSE;
    DibCanvas c(80, 20);
    HGDIOBJ old = ::SelectObject(c.dc()->m_hDC, font.GetSafeHandle());
    m_proxy.DoDrawTextOut(c.dc(), CPoint(4, 2), "Hello", -1);
    m_proxy.DoDrawTextOut(c.dc(), CPoint(4, 2), "", -1);
    ::SelectObject(c.dc()->m_hDC, old);
    EXPECT_GT(Marked(c, RECT{0, 0, 80, 20}), 10);
}

TEST_F(GDIPlusProxyTest, RotatedBitmapsTurnAboutTheDestinationCentre)
{
    // A red 8 x 2 bar drawn into (4, 9)-(12, 11), turned by a quarter.
    void* bits = nullptr;
    HBITMAP section = CFODrawHelper::Create32Bitmap(CSize(8, 2), &bits);
    ASSERT_NE(section, nullptr);
    for (int i = 0; i < 16; ++i)
        static_cast<DWORD*>(bits)[i] = 0x00FF0000;
    CBitmap wrap;
    wrap.Attach(section);
    CFOBitmap bmp;
    ASSERT_TRUE(bmp.CreateFromBitmap(&wrap));

    DibCanvas flat(16, 20), minus(16, 20), plus(16, 20);
    m_proxy.DoDrawBitmap(flat.dc(), &bmp, CRect(4, 9, 12, 11), 0, 0, 8, 2, FALSE, kWhite, 0);
    m_proxy.DoDrawBitmap(minus.dc(), &bmp, CRect(4, 9, 12, 11), 0, 0, 8, 2, FALSE, kWhite, -900);
    m_proxy.DoDrawBitmap(plus.dc(), &bmp, CRect(4, 9, 12, 11), 0, 0, 8, 2, FALSE, kWhite, 2700);
    EXPECT_EQ(flat.Count(kRed), 16);
    EXPECT_EQ(flat.At(4, 9), kRed);
    EXPECT_TRUE(minus.SameAs(plus));
    // Upright now: the centre column pair over the height, the ends gone.
    EXPECT_EQ(minus.At(4, 9), kWhite);
    EXPECT_EQ(minus.At(11, 10), kWhite);
    EXPECT_NE(minus.At(8, 7), kWhite);
    EXPECT_NE(minus.At(8, 12), kWhite);
}

TEST_F(GDIPlusProxyTest, GradientBrushesNeedTwoStops)
{
    CArray<FO_COLORSTOP, FO_COLORSTOP> stops;
    FO_COLORSTOP s;
    s.crColor = kRed;
    stops.Add(s);
    FOPGradient g;
    g.UpdateStops(&stops);
    m_proxy.PrepareGradient(g);
    EXPECT_EQ(m_proxy.CreateLinearGradientBrush(0, 0, 10, 10), nullptr);
    EXPECT_EQ(m_proxy.CreatePathGradientBrush(0, 0, 10, 10), nullptr);

    s.fPosition = 1.0f;
    s.crColor = kBlue;
    stops.Add(s);
    g.UpdateStops(&stops);
    m_proxy.PrepareGradient(g);
    for (int kind = 0; kind < 2; ++kind)
    {
        GpBrush* b = kind ? m_proxy.CreatePathGradientBrush(0, 0, 20, 20)
                          : m_proxy.CreateLinearGradientBrush(0, 0, 20, 20);
        ASSERT_NE(b, nullptr) << kind;
        // Vertical at angle 0: red on top, blue below.
        DibCanvas c(20, 20);
        GpGraphics* gr = nullptr;
        ASSERT_EQ(DllExports::GdipCreateFromHDC(c.dc()->m_hDC, &gr), Ok);
        DllExports::GdipFillRectangleI(gr, b, 0, 0, 20, 20);
        DllExports::GdipDeleteGraphics(gr);
        DllExports::GdipDeleteBrush(b);
        if (kind == 0)
        {
            EXPECT_GT(GetRValue(c.At(10, 1)), 200);
            EXPECT_GT(GetBValue(c.At(10, 18)), 200);
        }
        else
            EXPECT_GT(GetBValue(c.At(10, 10)), 200);
    }
}

TEST_F(GDIPlusProxyTest, ShadowFillMovesTheFigureAndGivesThePointsBack)
{
    POINT pts[4] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
    const POINT copy[4] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
    DibCanvas c(24, 24);
    Tools t(c.dc(), kBlue, 1, kWhite, PS_NULL);
    m_proxy.FillShadowCloseBezier(c.dc(), pts, 4, kRed, kBlue, 1, CPoint(10, 10));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(pts[i].x == copy[i].x && pts[i].y == copy[i].y) << i;
    EXPECT_EQ(Marked(c, RECT{0, 0, 11, 11}), 0);
    EXPECT_GT(Marked(c, RECT{12, 12, 21, 21}), 10);

    // The can body needs its twenty points; fewer go to the base unharmed.
    POINT few[3] = {{1, 1}, {5, 1}, {5, 5}};
    m_proxy.FillCanShape(c.dc(), few, 3, kRed, kBlue, 1);
}

TEST_F(GDIPlusProxyTest, InstalledThroughItsRuntimeClass)
{
    EXPECT_STREQ(RUNTIME_CLASS(CFOPGDIPlusProxy)->m_lpszClassName, "CFOPGDIPlusProxy");
    ASSERT_TRUE(CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(CFOPGDIPlusProxy)));
    CFOPVisualProxy* p = VxDraw();
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CFOPGDIPlusProxy)));
    EXPECT_TRUE(p->IsGDIPlus());
    EXPECT_EQ(p->GetGDIPlus(), 0);
    p->Create(2);
    EXPECT_EQ(p->GetGDIPlus(), 2);
    ASSERT_TRUE(CFOPVisualProxy::ChangeVisualProxy(RUNTIME_CLASS(CFOPVisualProxy)));
    EXPECT_FALSE(VxDraw()->IsGDIPlus());
}

// GDI+ never started: drawing on, yet every shape still comes out, through
// the base renderer's GDI drawing.
TEST(GDIPlusProxyFallbackTest, DrawsWithGdiWhenGdiPlusIsNotStarted)
{
    VxDraw();
    CFOPGDIPlusProxy proxy;
    CFOPVisualProxy base;
    proxy.Create(1);
    GDIPlusDrawingEnabled = TRUE;
    DibCanvas a(40, 24), b(40, 24);
    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    for (DibCanvas* c : {&a, &b})
    {
        CFOPVisualProxy* p = c == &a ? static_cast<CFOPVisualProxy*>(&proxy) : &base;
        Tools t(c->dc(), kBlack, 1, kBlue);
        HGDIOBJ old = ::SelectObject(c->dc()->m_hDC, font.GetSafeHandle());
        POINT tri[3] = {{2, 20}, {10, 12}, {18, 20}};
        p->FillRect(c->dc(), FOPRect(2, 2, 10, 10), kRed, kBlue, 1);
        p->FillEllipse(c->dc(), FOPRect(12, 2, 20, 10), kRed, kBlue, 3);
        p->FillPoly(c->dc(), tri, 3, kRed, kBlue, 1);
        p->DoDrawLine(c->dc(), CPoint(20, 20), CPoint(38, 12));
        p->DoDrawArcLine(c->dc(), CRect(22, 2, 30, 10), CPoint(30, 6), CPoint(30, 6));
        RECT r = {30, 2, 38, 10};
        p->S_Rect(c->dc(), &r, kRed, 0);
        p->DrawTextA(c->dc(), "x", CRect(20, 12, 30, 22), DT_CENTER);
        ::SelectObject(c->dc()->m_hDC, old);
    }
    GDIPlusDrawingEnabled = FALSE;
    // Wine's GDI+ may draw without being started; either way each shape
    // is there.
    EXPECT_GT(Marked(a, RECT{0, 0, 40, 24}), 100);
    for (const RECT& r : {RECT{4, 4, 8, 8}, RECT{14, 4, 18, 8}, RECT{32, 4, 36, 8}, RECT{8, 17, 12, 19}})
        EXPECT_EQ(Marked(a, r), (r.right - r.left) * (r.bottom - r.top));
    EXPECT_GT(Marked(a, RECT{20, 12, 40, 24}), 5);
}

TEST(VisualProxyHooksTest, PolyPolygonFillsEachPolygonWithTheSelection)
{
    DibCanvas c(20, 20);
    Tools t(c.dc(), kBlack, 1, kRed);
    POINT pts[8] = {{1, 1}, {8, 1}, {8, 8}, {1, 8}, {11, 11}, {18, 11}, {18, 18}, {11, 18}};
    int counts[2] = {4, 4};
    CFOPVisualProxy base;
    base.DoDrawPolyPolygon(c.dc(), pts, counts, 2);
    EXPECT_EQ(c.At(4, 4), kRed);
    EXPECT_EQ(c.At(14, 14), kRed);
    EXPECT_EQ(c.At(1, 4), kBlack);
    EXPECT_EQ(c.At(10, 10), kWhite);
    base.DoDrawPolyPolygon(c.dc(), nullptr, counts, 2);
    base.DoDrawCustomPort(c.dc(), CPoint(5, 5), 3, 3, kRed, kBlue, 0, 0);
    EXPECT_EQ(c.Count(kRed), 2 * 36);
}
} // namespace
