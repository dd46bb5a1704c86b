// Shape fills by fill type: basic, pattern, gradient, fill-bitmap and custom
// fills of the renderer's fill family, checked on small DIB sections.
#include <gtest/gtest.h>

#include <cstdio>
#include <direct.h>
#include <vector>

#include "framework/CGdiObject.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPGradient.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/tests/DibCanvas.h"
#include "render/tests/FillTestSupport.h"

namespace {
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kGrey = RGB(128, 128, 128);

// A canvas with a black pen one pixel wide (so the fills draw their
// outlines) and a grey brush selected (so "the selected brush" shows).
class FillCanvas : public DibCanvas
{
public:
    explicit FillCanvas(int w = 24, int h = 24) : DibCanvas(w, h), m_pen(PS_SOLID, 1, kBlack), m_brush(kGrey)
    {
        m_oldPen = dc()->SelectObject(&m_pen);
        m_oldBrush = dc()->SelectObject(&m_brush);
    }
    ~FillCanvas()
    {
        dc()->SelectObject(m_oldPen);
        dc()->SelectObject(m_oldBrush);
    }
    CBrush* Selected() { return &m_brush; }

private:
    CPen m_pen;
    CBrush m_brush;
    CPen* m_oldPen;
    CBrush* m_oldBrush;
};

// The pixel of fill bitmap n at (x, y).
COLORREF FillBitmapPixel(int n, int x, int y)
{
    gfxData.InitBitmap();
    HDC mem = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(mem, gfxData.m_bmpFill[n].m_hObject);
    const COLORREF c = ::GetPixel(mem, x, y);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    return c;
}

bool Near(COLORREF got, COLORREF want, int tolerance = 48) { return ChannelGap(got, want) <= tolerance; }

// Writes the canvas as a 24-bit bottom-up BMP into artifacts/.
void SaveArtifact(const DibCanvas& c, int w, int h, const char* name)
{
    _mkdir("artifacts");
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "artifacts/%s", name);
    FILE* f = std::fopen(path, "wb");
    ASSERT_TRUE(f);
    const int row = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + row * h;
    ih.biSize = sizeof ih;
    ih.biWidth = w;
    ih.biHeight = h;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    std::fwrite(&fh, sizeof fh, 1, f);
    std::fwrite(&ih, sizeof ih, 1, f);
    std::vector<unsigned char> line(row);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const COLORREF p = c.At(x, y);
            line[3 * x] = GetBValue(p);
            line[3 * x + 1] = GetGValue(p);
            line[3 * x + 2] = GetRValue(p);
        }
        std::fwrite(line.data(), row, 1, f);
    }
    std::fclose(f);
}
}

TEST(ShapeFills, BasicFillsOfTheRectangle)
{
    CFOPVisualProxy* p = VxDraw();
    struct
    {
        const char* name;
        UINT type;
        bool brush;
        COLORREF inside;
    } cases[] = {
        {"none", 0, false, kWhite},        {"solid F", 1, false, kRed},      {"pattern colour built", 2, false, kRed},
        {"pattern colour given", 2, true, kBlue}, {"solid F given", 1, true, kRed}, {"selected brush", 0, true, kGrey},
        {"pattern given", 9, true, kGrey},
    };
    for (auto& k : cases) {
        FillCanvas c;
        p->FillRect(c.dc(), FOPRect(2, 2, 20, 20), kRed, kBlue, k.type, k.brush ? c.Selected() : nullptr);
        EXPECT_EQ(c.At(10, 10), k.inside) << k.name;
        EXPECT_EQ(c.At(2, 10), kBlack) << k.name;
        EXPECT_EQ(c.At(19, 19), kBlack) << k.name;
        EXPECT_EQ(c.At(20, 20), kWhite) << k.name;
        // The DC's brush comes back.
        EXPECT_EQ(::GetCurrentObject(c.dc()->m_hDC, OBJ_BRUSH), c.Selected()->m_hObject) << k.name;
    }
    // A pattern type without a brush paints the library pattern in the
    // DC's text and background colours.
    FillCanvas pat;
    pat.dc()->SetTextColor(kBlue);
    pat.dc()->SetBkColor(kGreen);
    p->FillRect(pat.dc(), FOPRect(2, 2, 20, 20), kRed, kRed, 3 + 10, nullptr);
    EXPECT_GT(pat.Count(kBlue, RECT{3, 3, 19, 19}), 50);
    EXPECT_GT(pat.Count(kGreen, RECT{3, 3, 19, 19}), 50);
}

TEST(ShapeFills, ClippedFillsByType)
{
    CFOPVisualProxy* p = VxDraw();
    // Gradient 42 (the helper's type 0): F at the bottom, G at the top.
    {
        FillCanvas c(24, 40);
        p->FillRect(c.dc(), FOPRect(2, 2, 22, 38), kRed, kBlue, 42, nullptr);
        EXPECT_TRUE(Near(c.At(10, 36), kRed));
        EXPECT_TRUE(Near(c.At(10, 3), kBlue));
        EXPECT_EQ(c.At(1, 10), kWhite);
        EXPECT_EQ(c.At(22, 10), kWhite);
    }
    // Fill bitmap 70 - 62, tiled from the rectangle's corner.
    {
        FillCanvas c(40, 40);
        p->FillRect(c.dc(), FOPRect(0, 0, 40, 40), kRed, kBlue, 70, nullptr);
        for (POINT q : {POINT{5, 5}, POINT{20, 7}, POINT{33, 30}})
            EXPECT_EQ(c.At(q.x, q.y), FillBitmapPixel(8, q.x % 16, q.y % 16)) << q.x << "," << q.y;
    }
    // Equal colours: bitmap and custom types draw the outline alone (the
    // pen of width 1 is not a null pen).
    for (UINT type : {70u, 95u}) {
        FillCanvas c;
        p->FillRect(c.dc(), FOPRect(2, 2, 20, 20), kRed, kRed, type, nullptr);
        EXPECT_EQ(c.At(10, 10), kWhite) << type;
        EXPECT_EQ(c.At(2, 10), kBlack) << type;
    }
    // 92 paints the prepared gradient; custom presets stay inside the figure.
    {
        p->PrepareGradient(FOPGradient(kGreen, kGreen, FOP_GRADIENT_LINEAR, 0, 0, 0, 0, 100, 100, 0, CString()));
        FillCanvas c;
        p->FillEllipse(c.dc(), FOPRect(2, 2, 22, 22), kRed, kBlue, 92, nullptr);
        EXPECT_EQ(c.At(12, 12), kGreen);
        EXPECT_EQ(c.At(3, 3), kWhite);
        FillCanvas d;
        p->FillRoundRect(d.dc(), FOPRect(2, 2, 22, 22), FOPPoint(10, 10), kRed, kBlue, 92 + 12, nullptr);
        EXPECT_NE(d.At(12, 12), kWhite);
        EXPECT_EQ(d.At(2, 2), kWhite);
    }
}

TEST(ShapeFills, PolygonFamily)
{
    CFOPVisualProxy* p = VxDraw();
    POINT tri[3] = {{2, 2}, {30, 2}, {2, 30}};
    // Equal colours: F whatever the type.
    for (UINT type : {0u, 13u, 50u, 70u, 100u}) {
        FillCanvas c(32, 32);
        p->FillPoly(c.dc(), tri, 3, kGreen, kGreen, type, nullptr);
        EXPECT_EQ(c.At(8, 8), kGreen) << type;
        EXPECT_EQ(c.At(28, 28), kWhite) << type;
    }
    // A gradient stays inside the triangle.
    FillCanvas g(32, 32);
    p->FillPoly(g.dc(), tri, 3, kRed, kBlue, 44, nullptr);
    EXPECT_NE(g.At(8, 8), kWhite);
    EXPECT_EQ(g.At(25, 25), kWhite);

    // Two squares of a poly-polygon.
    POINT two[8] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}, {18, 18}, {28, 18}, {28, 28}, {18, 28}};
    int counts[2] = {4, 4};
    FillCanvas pp(32, 32);
    EXPECT_TRUE(p->FillPolyPolygon(pp.dc(), two, counts, 2, CRect(2, 2, 28, 28), kRed, kBlue, 1, nullptr));
    EXPECT_EQ(pp.At(6, 6), kRed);
    EXPECT_EQ(pp.At(22, 22), kRed);
    EXPECT_EQ(pp.At(15, 15), kWhite);
    FillCanvas pg(32, 32);
    p->FillPolyPolygon(pg.dc(), two, counts, 2, CRect(2, 2, 28, 28), kRed, kBlue, 45, nullptr);
    EXPECT_NE(pg.At(6, 6), kWhite);
    EXPECT_EQ(pg.At(15, 15), kWhite);

    // Floating-point points are rounded.
    FOPFloat ft[3] = {FOPFloat(1.6, 1.6), FOPFloat(29.6, 2.4), FOPFloat(2.4, 29.6)};
    FillCanvas x(32, 32), y(32, 32);
    p->XFillPoly(x.dc(), ft, 3, kRed, kBlue, 1, nullptr);
    POINT rounded[3] = {{2, 2}, {30, 2}, {2, 30}};
    p->FillPoly(y.dc(), rounded, 3, kRed, kBlue, 1, nullptr);
    int same = 0;
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i)
            same += x.At(i, j) == y.At(i, j);
    EXPECT_EQ(same, 32 * 32);
}

TEST(ShapeFills, BeziersAndTheCan)
{
    CFOPVisualProxy* p = VxDraw();
    // A closed bezier: one cubic and the closing line.
    POINT arc[4] = {{2, 30}, {2, 2}, {30, 2}, {30, 30}};
    for (UINT type : {1u, 44u, 95u}) {
        FillCanvas c(32, 32);
        p->FillCloseBezier(c.dc(), arc, 4, kRed, kBlue, type, nullptr);
        EXPECT_NE(c.At(16, 20), kWhite) << type;
        EXPECT_EQ(c.At(1, 1), kWhite) << type;
        EXPECT_EQ(c.At(16, 31), kWhite) << type;
    }
    FillCanvas open(32, 32);
    p->FillBezier(open.dc(), arc, 4, kRed, kBlue, 1, nullptr);
    EXPECT_EQ(open.At(16, 20), kRed);
    // Clipped fills: the closed form outlines its closing line, the open
    // form does not.
    FillCanvas closedG(32, 32), openG(32, 32);
    p->FillCloseBezier(closedG.dc(), arc, 4, kRed, kBlue, 44, nullptr);
    p->FillBezier(openG.dc(), arc, 4, kRed, kBlue, 44, nullptr);
    EXPECT_EQ(closedG.At(16, 30), kBlack);
    EXPECT_NE(openG.At(16, 30), kBlack);
    EXPECT_NE(openG.At(16, 20), kWhite);

    // The can body: quad and lower half-ellipse below the top ellipse.
    POINT can[20] = {};
    for (int i = 0; i <= 12; ++i)
        can[i] = POINT{4 + 2 * i, 6};
    can[6] = {4, 6};
    can[12] = {28, 6};
    const POINT bottom[7] = {{4, 24}, {4, 28}, {10, 30}, {16, 30}, {22, 30}, {28, 28}, {28, 24}};
    for (int i = 0; i < 7; ++i)
        can[13 + i] = bottom[i];
    FillCanvas k(32, 32);
    p->FillCanShape(k.dc(), can, 20, kRed, kBlue, 1, nullptr);
    EXPECT_EQ(k.At(16, 15), kRed);
    EXPECT_EQ(k.At(16, 27), kRed);
    EXPECT_EQ(k.At(16, 3), kWhite);
}

TEST(ShapeFills, CircleFills)
{
    CFOPVisualProxy* p = VxDraw();
    // A 3 x 2 rectangle becomes the 4 x 4 circle at its top-left corner.
    FillCanvas a(12, 12), b(12, 12);
    EXPECT_TRUE(p->FillCircle(a.dc(), CRect(3, 3, 6, 5), kRed, kBlue, 1, nullptr));
    {
        CBrush red(kRed);
        CBrush* old = b.dc()->SelectObject(&red);
        b.dc()->BeginPath();
        b.dc()->Ellipse(3, 3, 7, 7);
        b.dc()->EndPath();
        b.dc()->StrokeAndFillPath();
        b.dc()->SelectObject(old);
    }
    int same = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            same += a.At(x, y) == b.At(x, y);
    EXPECT_EQ(same, 144);
    EXPECT_GT(a.Count(kRed) + a.Count(kBlack), 0);

    // Gradient circle: clipped, FALSE (no path fill), outline drawn.
    FillCanvas g(32, 32);
    EXPECT_FALSE(p->FillCircle(g.dc(), CRect(2, 2, 30, 30), kRed, kBlue, 50, nullptr));
    EXPECT_NE(g.At(16, 16), kWhite);
    EXPECT_EQ(g.At(3, 3), kWhite);
    // Equal colours make it solid.
    FillCanvas s(32, 32);
    EXPECT_TRUE(p->FillCircle(s.dc(), CRect(2, 2, 30, 30), kGreen, kGreen, 50, nullptr));
    EXPECT_EQ(s.At(16, 16), kGreen);

    // Pattern types paint with the brush selected in the DC, given or not;
    // the basic types without a brush build their own.
    struct
    {
        const char* name;
        UINT type;
        bool brush;
        COLORREF inside;
    } cases[] = {
        {"first pattern", 3, false, kGrey},  {"pattern", 13, false, kGrey},   {"last pattern", 41, false, kGrey},
        {"pattern given", 13, true, kGrey},  {"solid F", 1, false, kRed},     {"pattern colour", 2, false, kRed},
        {"none", 0, false, kWhite},
    };
    for (auto& k : cases) {
        FillCanvas c(32, 32);
        c.dc()->SetTextColor(kBlue);
        c.dc()->SetBkColor(kGreen);
        EXPECT_TRUE(p->FillCircle(c.dc(), CRect(2, 2, 30, 30), kRed, kBlue, k.type, k.brush ? c.Selected() : nullptr))
            << k.name;
        EXPECT_EQ(c.Count(k.inside, RECT{12, 12, 20, 20}), 64) << k.name;
        EXPECT_EQ(c.At(16, 2), kBlack) << k.name;
        EXPECT_EQ(c.At(1, 1), kWhite) << k.name;
        EXPECT_EQ(::GetCurrentObject(c.dc()->m_hDC, OBJ_BRUSH), c.Selected()->m_hObject) << k.name;
    }
}

TEST(ShapeFills, ShadowsMoveTheFigureAndGiveThePointsBack)
{
    CFOPVisualProxy* p = VxDraw();
    POINT tri[3] = {{2, 2}, {14, 2}, {2, 14}};
    const POINT keep[3] = {{2, 2}, {14, 2}, {2, 14}};
    FillCanvas c(32, 32);
    p->FillShadowPoly(c.dc(), tri, 3, kRed, kBlue, 1, CPoint(10, 10), nullptr);
    EXPECT_EQ(c.At(4, 4), kWhite);
    EXPECT_EQ(c.At(14, 14), kRed);
    POINT arc[4] = {{2, 14}, {2, 2}, {14, 2}, {14, 14}};
    const POINT arcKeep[4] = {{2, 14}, {2, 2}, {14, 2}, {14, 14}};
    p->FillShadowCloseBezier(c.dc(), arc, 4, kGreen, kGreen, 44, CPoint(16, 16), nullptr);
    EXPECT_EQ(c.At(24, 26), kGreen);
    p->FillShadowBezier(c.dc(), arc, 4, kBlue, kRed, 1, CPoint(16, 0), nullptr);
    EXPECT_EQ(c.At(24, 10), kBlue);
    POINT sq[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    int counts[1] = {4};
    EXPECT_TRUE(p->FillShadowPolyPolygon(c.dc(), sq, counts, 1, CRect(0, 0, 4, 4), kRed, kBlue, 1, CPoint(0, 26),
                                         nullptr));
    EXPECT_EQ(c.At(2, 28), kRed);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(tri[i].x == keep[i].x && tri[i].y == keep[i].y) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(arc[i].x == arcKeep[i].x && arc[i].y == arcKeep[i].y) << i;
    EXPECT_TRUE(sq[2].x == 4 && sq[2].y == 4);
}

TEST(ShapeFills, NullPenTest)
{
    CFOPVisualProxy* p = VxDraw();
    LOGBRUSH lb = {BS_SOLID, kRed, 0};
    struct
    {
        const char* name;
        HPEN pen;
        BOOL nullPen;
    } cases[] = {
        {"PS_NULL", ::CreatePen(PS_NULL, 1, kRed), TRUE},
        {"width 0", ::CreatePen(PS_SOLID, 0, kRed), TRUE},
        {"width 1", ::CreatePen(PS_SOLID, 1, kRed), FALSE},
        {"geometric 3", ::ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 3, &lb, 0, nullptr), FALSE},
    };
    for (auto& k : cases) {
        DibCanvas c(4, 4);
        HGDIOBJ old = ::SelectObject(c.dc()->m_hDC, k.pen);
        EXPECT_EQ(p->IsNullPenUsed(c.dc()), k.nullPen) << k.name;
        ::SelectObject(c.dc()->m_hDC, old);
        ::DeleteObject(k.pen);
    }
    // With the default (width 0) pen the clipped fills draw no outline.
    DibCanvas c(24, 24);
    p->FillRect(c.dc(), FOPRect(2, 2, 20, 20), kRed, kRed, 70, nullptr);
    EXPECT_EQ(c.Count(kWhite), 24 * 24);
}

TEST(ShapeFills, PrintedPatternsAndSimpleDrawing)
{
    CFOPVisualProxy* p = VxDraw();
    POINT tri[3] = {{2, 2}, {30, 2}, {2, 30}};
    // On a printer the pattern goes through a bitmap in F (background) and
    // G (text colour), inside the figure only.
    FillCanvas c(32, 32);
    c.dc()->m_bPrinting = TRUE;
    p->FillPoly(c.dc(), tri, 3, kGreen, kBlue, 3 + 10, nullptr);
    c.dc()->m_bPrinting = FALSE;
    EXPECT_GT(c.Count(kGreen, RECT{3, 3, 14, 14}), 20);
    EXPECT_GT(c.Count(kBlue, RECT{3, 3, 14, 14}), 20);
    EXPECT_EQ(c.Count(kWhite, RECT{20, 20, 32, 32}), 144);
    EXPECT_EQ(c.At(2, 10), kBlack);

    // Simple drawing: figures that are not rectangles are filled solid.
    SimpleDraw simple;
    FillCanvas s(32, 32);
    p->FillPoly(s.dc(), tri, 3, kRed, kBlue, 44, nullptr);
    EXPECT_EQ(s.At(8, 8), kRed);
    POINT rect[4] = {{2, 2}, {30, 2}, {30, 30}, {2, 30}};
    FillCanvas r(32, 32);
    p->FillPoly(r.dc(), rect, 4, kRed, kBlue, 44, nullptr);
    EXPECT_NE(r.At(3, 16), r.At(28, 16));
    POINT arc[4] = {{2, 30}, {2, 2}, {30, 2}, {30, 30}};
    FillCanvas b(32, 32);
    p->FillCloseBezier(b.dc(), arc, 4, kRed, kBlue, 50, nullptr);
    EXPECT_EQ(b.At(16, 20), kRed);
}

TEST(ShapeFills, MeterBorderAndPolygonGradient)
{
    CFOPVisualProxy* p = VxDraw();
    DibCanvas n(32, 32);
    EXPECT_TRUE(p->DrawMeterEllipseBorder(n.dc(), FOPRect(0, 0, 32, 32), 4, kRed, kBlue, 0));
    EXPECT_EQ(n.Count(kWhite), 32 * 32);
    DibCanvas m(32, 32);
    EXPECT_TRUE(p->DrawMeterEllipseBorder(m.dc(), FOPRect(0, 0, 32, 32), 4, kRed, kBlue, 1));
    EXPECT_NE(m.At(16, 2), kWhite);
    EXPECT_NE(m.At(16, 16), kWhite);
    EXPECT_EQ(m.At(0, 0), kWhite);

    POINT tri[3] = {{2, 2}, {30, 2}, {2, 30}};
    FOPGradient g(kRed, kBlue, FOP_GRADIENT_LINEAR, 0, 0, 0, 0, 100, 100, 32, CString());
    FillCanvas c(32, 32);
    p->FillPolyGradient(c.dc(), tri, 3, 0, 0, g);
    EXPECT_TRUE(Near(c.At(6, 4), kRed, 64));
    EXPECT_TRUE(Near(c.At(4, 24), kBlue, 80));
    EXPECT_EQ(c.At(25, 25), kWhite);
}

TEST(ShapeFills, FillBitmapsTileAndStretch)
{
    CFOPVisualProxy* p = VxDraw();
    gfxData.InitBitmap();
    for (int i = 0; i < FO_GLOBAL::kFillBitmapCount; ++i) {
        BITMAP info = {};
        ASSERT_TRUE(::GetObject(gfxData.m_bmpFill[i].m_hObject, sizeof info, &info)) << i;
        EXPECT_EQ(info.bmWidth, 16) << i;
    }
    // Every fill bitmap tiled over 40 x 24, written for the reference check.
    DibCanvas all(30 * 40, 24);
    for (int i = 0; i < 30; ++i)
        p->FillWithBitmap(all.dc(), CRect(i * 40, 0, i * 40 + 40, 24), TRUE, UINT(i));
    SaveArtifact(all, 30 * 40, 24, "fill_tiles.bmp");

    // The last tile reaches past the rectangle where no clip cuts it.
    DibCanvas t(40, 40);
    EXPECT_TRUE(p->FillWithBitmap(t.dc(), CRect(0, 0, 20, 20), TRUE, 0));
    EXPECT_EQ(t.At(31, 31), FillBitmapPixel(0, 15, 15));
    EXPECT_EQ(t.At(32, 32), kWhite);
    // Stretched: the bitmap's corners at the rectangle's corners.
    DibCanvas s(32, 32);
    EXPECT_TRUE(p->FillWithBitmap(s.dc(), CRect(0, 0, 32, 32), FALSE, 2));
    EXPECT_EQ(s.At(0, 0), FillBitmapPixel(2, 0, 0));
    EXPECT_EQ(s.At(31, 31), FillBitmapPixel(2, 15, 15));
    // Numbers past the table draw nothing.
    DibCanvas none(8, 8);
    EXPECT_FALSE(p->FillWithBitmap(none.dc(), CRect(0, 0, 8, 8), TRUE, 30));
    EXPECT_EQ(none.Count(kWhite), 64);

    // In device units, inside the region.
    DibCanvas d(40, 40);
    d.dc()->SetViewportOrg(10, 10);
    CRgn clip;
    clip.CreateRectRgn(10, 10, 20, 40);
    p->FillBitmapWithType(d.dc(), CRect(0, 0, 16, 16), TRUE, 4, &clip);
    EXPECT_EQ(d.At(10, 10), FillBitmapPixel(4, 0, 0));
    EXPECT_EQ(d.At(25, 15), kWhite);
    EXPECT_EQ(d.At(9, 15), kWhite);
    EXPECT_EQ(d.dc()->GetViewportOrg(), CPoint(10, 10));
}

TEST(ShapeFills, CustomImagePresetTilesTheFile)
{
    // A 5 x 4 image: red with a blue first column.
    DibCanvas img(5, 4, kRed);
    for (int y = 0; y < 4; ++y)
        ::SetPixel(img.dc()->m_hDC, 0, y, kBlue);
    SaveArtifact(img, 5, 4, "fill_preset_image.bmp");

    CFOPVisualProxy* p = VxDraw();
    const FOPGradient keep = p->m_gradient;
    FOPGradient g;
    g.SetImageFile("artifacts/fill_preset_image.bmp");
    p->PrepareGradient(g);
    FillCanvas c(24, 24);
    // Fill type 92 + 18: the prepared gradient's image, tiled inside the figure.
    p->FillRect(c.dc(), FOPRect(0, 0, 24, 24), kGreen, kBlack, 92 + 18, nullptr);
    EXPECT_EQ(c.At(5, 3), kBlue);
    EXPECT_EQ(c.At(10, 9), kBlue);
    EXPECT_EQ(c.At(7, 9), kRed);
    EXPECT_EQ(c.Count(kGreen), 0);
    p->PrepareGradient(keep);
}
