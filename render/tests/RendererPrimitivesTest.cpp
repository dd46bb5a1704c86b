// The renderer's GDI primitives, markers, simple lines, tracking outlines
// and texts, checked on small DIB sections and, for the compound
// operations, by recording the primitives they call.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "framework/CArray.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "geometry/FOPFloat.h"
#include "geometry/FOPPoint.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "render/tests/DibCanvas.h"

namespace {
const COLORREF kGreen = RGB(0, 255, 0);

// Writes the primitive calls as text instead of drawing; installed as the
// renderer for as long as it lives.
class RecordingProxy : public CFOPVisualProxy
{
public:
    std::string log;

    RecordingProxy() : m_previous(VxDraw()) { m_pVisProxy = this; }
    ~RecordingProxy() override { m_pVisProxy = m_previous; }

    void DoDrawLine(CDC*, const CPoint& a, const CPoint& b) override { Add("L", {a, b}); }
    void DoDrawPolygon(CDC*, POINT* p, int n) override
    {
        log += "P";
        for (int i = 0; i < n; i++)
            log += Pt(p[i]);
        log += " ";
    }
    void DoDrawArcLine(CDC*, const CRect& r, const CPoint& s, const CPoint& e) override
    {
        Add("A", {r.TopLeft(), r.BottomRight(), s, e});
    }
    void DoDrawTextOut(CDC*, const CPoint& p, const CString& s, const int& n) override
    {
        log += "T";
        log += Pt(p);
        log += static_cast<LPCTSTR>(s);
        log += "/";
        log += std::to_string(n);
        log += " ";
    }
    void DrawTextA(CDC*, const CString& s, CRect r, UINT f) override
    {
        Add("D", {r.TopLeft(), r.BottomRight()});
        log += static_cast<LPCTSTR>(s);
        log += "/";
        log += std::to_string(f);
        log += " ";
    }

private:
    static std::string Pt(const POINT& p)
    {
        char buf[32];
        snprintf(buf, sizeof buf, "(%ld,%ld)", long(p.x), long(p.y));
        return buf;
    }
    void Add(const char* tag, std::initializer_list<POINT> pts)
    {
        log += tag;
        for (const POINT& p : pts)
            log += Pt(p);
        log += " ";
    }
    CFOPVisualProxy* m_previous;
};

// Sets the simple-drawing flag for a scope.
class SimpleDraw
{
public:
    explicit SimpleDraw(BOOL on) : m_old(gfxData.m_bSimpleDraw) { gfxData.m_bSimpleDraw = on; }
    ~SimpleDraw() { gfxData.m_bSimpleDraw = m_old; }

private:
    BOOL m_old;
};

// A solid brush selected for a scope.
class WithBrush
{
public:
    WithBrush(CDC* dc, COLORREF c) : m_dc(dc), m_brush(::CreateSolidBrush(c))
    {
        m_old = ::SelectObject(dc->m_hDC, m_brush);
    }
    ~WithBrush()
    {
        ::SelectObject(m_dc->m_hDC, m_old);
        ::DeleteObject(m_brush);
    }
    HBRUSH brush() const { return m_brush; }

private:
    CDC* m_dc;
    HBRUSH m_brush;
    HGDIOBJ m_old;
};

HFONT TestFont()
{
    return ::CreateFontA(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Tahoma");
}
}

TEST(RendererPrimitives, AxisParallelLinesKeepTheirLastPixel)
{
    struct Case
    {
        CPoint a, b;
        int pixels;
        CPoint last, beyond;
    } cases[] = {
        {{5, 5}, {5, 10}, 6, {5, 10}, {5, 11}},
        {{5, 10}, {5, 5}, 6, {5, 5}, {5, 4}},
        {{10, 5}, {5, 5}, 6, {5, 5}, {4, 5}},
        {{2, 7}, {12, 7}, 11, {12, 7}, {13, 7}},
        {{3, 3}, {3, 3}, 1, {3, 3}, {3, 4}},
        // Slanted lines are left to GDI, which leaves the end out.
        {{0, 0}, {6, 3}, 6, {0, 0}, {6, 3}},
    };
    for (const Case& c : cases) {
        DibCanvas canvas(16, 16);
        VxDraw()->DoDrawLine(canvas.dc(), c.a, c.b);
        EXPECT_EQ(canvas.Count(kBlack), c.pixels) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
        EXPECT_EQ(canvas.At(c.last.x, c.last.y), kBlack);
        EXPECT_EQ(canvas.At(c.beyond.x, c.beyond.y), kWhite);
    }
    // The floating form rounds half away from zero first.
    DibCanvas canvas(16, 16);
    VxDraw()->XDoDrawLine(canvas.dc(), FOPFloat(1.5, 2.4), FOPFloat(1.5, 6.5));
    EXPECT_EQ(canvas.Count(kBlack, RECT{2, 2, 3, 8}), 6);
    EXPECT_EQ(canvas.Count(kBlack), 6);
    // GDILine keeps GDI's rule.
    canvas.Fill(kWhite);
    VxDraw()->GDILine(canvas.dc(), CPoint(5, 5), CPoint(5, 10));
    EXPECT_EQ(canvas.Count(kBlack), 5);
}

TEST(RendererPrimitives, MarkersThroughLinesAndPolygons)
{
    struct Case
    {
        int type, x, y, size;
        const char* calls;
    } cases[] = {
        {0, 20, 20, 6, "L(14,20)(26,20) L(20,14)(20,26) "},
        {1, 20, 20, 6, "L(14,20)(26,20) L(17,25)(23,14) L(17,14)(23,25) "},
        {2, 20, 20, 6, "A(14,14)(26,26)(20,26)(20,26) "},
        {5, 20, 20, 6, "A(14,14)(26,26)(20,26)(20,26) "},
        {3, 20, 20, 6, "P(14,23)(26,23)(20,13) "},
        // Truncation toward zero, also below zero.
        {3, 0, 0, 6, "P(-6,3)(6,3)(0,-6) "},
        {4, 20, 20, 6, "L(24,15)(15,24) L(15,15)(24,24) "},
        {4, 0, 0, 6, "L(4,-4)(-4,4) L(-4,-4)(4,4) "},
        {6, 20, 20, 6, "L(14,23)(26,23) L(26,23)(20,13) L(20,13)(14,23) "},
        {7, 20, 20, 6, "L(14,14)(14,26) L(14,26)(26,26) L(26,26)(26,14) L(26,14)(14,14) "},
        {8, 1, 2, 1, "L(0,1)(0,3) L(0,3)(2,3) L(2,3)(2,1) L(2,1)(0,1) "},
        {9, 20, 20, 6, "P(14,20)(20,26)(26,20)(20,14) "},
        {10, 20, 20, 6, "L(14,20)(20,26) L(20,26)(26,20) L(26,20)(20,14) L(20,14)(14,20) "},
        {0, 5, 5, 0, "L(5,5)(5,5) L(5,5)(5,5) "},
        {11, 20, 20, 6, ""},
        {-1, 20, 20, 6, ""},
    };
    DibCanvas canvas(4, 4);
    for (const Case& c : cases) {
        RecordingProxy rec;
        rec.DoDrawMarker(canvas.dc(), c.x, c.y, c.type, c.size);
        EXPECT_EQ(rec.log, c.calls) << "type " << c.type;
    }
}

TEST(RendererPrimitives, MarkerPixels)
{
    DibCanvas canvas(24, 24);
    WithBrush red(canvas.dc(), kRed);
    // The square closes its corners; its inside stays as it was.
    VxDraw()->DoDrawMarker(canvas.dc(), 12, 12, 7, 5);
    for (CPoint p : {CPoint(7, 7), CPoint(17, 7), CPoint(17, 17), CPoint(7, 17), CPoint(12, 7), CPoint(7, 12)})
        EXPECT_EQ(canvas.At(p.x, p.y), kBlack) << p.x << "," << p.y;
    EXPECT_EQ(canvas.Count(kBlack), 40);
    EXPECT_EQ(canvas.Count(kRed), 0);
    // The filled diamond takes the caller's brush; the circle does not.
    canvas.Fill(kWhite);
    VxDraw()->DoDrawMarker(canvas.dc(), 12, 12, 9, 6);
    EXPECT_EQ(canvas.At(12, 12), kRed);
    canvas.Fill(kWhite);
    VxDraw()->DoDrawMarker(canvas.dc(), 12, 12, 2, 6);
    EXPECT_EQ(canvas.At(12, 12), kWhite);
    EXPECT_EQ(canvas.Count(kRed), 0);
    EXPECT_GT(canvas.Count(kBlack), 20);
}

TEST(RendererPrimitives, CompoundOperationsUseTheVirtualPrimitives)
{
    DibCanvas canvas(4, 4);
    RecordingProxy rec;
    rec.DoDrawLineSimple(canvas.dc(), 1, 2, 3, 4);
    rec.DoDrawRectSimple(canvas.dc(), 0, 0, 5, 6);
    rec.DoDrawCircleSimple(canvas.dc(), 10, 10, 4);
    POINT tri[3] = {{0, 0}, {4, 0}, {0, 4}};
    rec.DoDrawArrowPolygon(canvas.dc(), tri, 3, kRed);
    FOPFloat f[2] = {FOPFloat(0.5, -0.5), FOPFloat(2.49, -2.5)};
    rec.XDoDrawPolygon(canvas.dc(), f, 2);
    rec.XDoDrawPolygon(canvas.dc(), f, 0);
    rec.XDoDrawArcLine(canvas.dc(), CRect(0, 0, 8, 8), FOPFloat(7.5, 4), FOPFloat(4, -0.5));
    rec.DoDrawTextOutX(canvas.dc(), 3, 4, "Hi");
    // The badge's text goes through the installed renderer.
    VxDraw()->DoDrawTabOrder(canvas.dc(), CRect(0, 0, 4, 4), kRed, "7");
    EXPECT_EQ(rec.log, "L(1,2)(3,4) "
                       "L(0,0)(0,6) L(0,6)(5,6) L(5,6)(5,0) L(5,0)(0,0) "
                       "A(6,6)(14,14)(10,14)(10,14) "
                       "P(0,0)(4,0)(0,4) "
                       "P(1,-1)(2,-3) "
                       "A(0,0)(8,8)(8,4)(4,-1) "
                       "T(3,4)Hi/0 "
                       "D(0,0)(4,4) 7/37 ");
    EXPECT_EQ(canvas.Count(kRed), 16);
}

TEST(RendererPrimitives, TextOutCounts)
{
    struct Case
    {
        int count;
        const char* shown;
    } cases[] = {{3, "ABC"}, {0, "ABCDEF"}, {-1, "ABCDEF"}, {6, "ABCDEF"}, {40, "ABCDEF"}};
    HFONT font = TestFont();
    for (BOOL simple : {FALSE, TRUE}) {
        SimpleDraw mode(simple);
        for (const Case& c : cases) {
            DibCanvas a(80, 20), b(80, 20);
            HGDIOBJ oa = ::SelectObject(a.dc()->m_hDC, font), ob = ::SelectObject(b.dc()->m_hDC, font);
            VxDraw()->DoDrawTextOut(a.dc(), CPoint(2, 2), "ABCDEF", c.count);
            ::TextOutA(b.dc()->m_hDC, 2, 2, c.shown, int(strlen(c.shown)));
            EXPECT_TRUE(a.SameAs(b)) << "count " << c.count << " simple " << simple;
            EXPECT_GT(a.Count(kBlack), 10);
            ::SelectObject(a.dc()->m_hDC, oa);
            ::SelectObject(b.dc()->m_hDC, ob);
        }
    }
    // DoDrawTextOutX and GDITextOut write the whole string.
    DibCanvas a(80, 20), b(80, 20), c(80, 20);
    for (DibCanvas* d : {&a, &b, &c})
        ::SelectObject(d->dc()->m_hDC, font);
    VxDraw()->DoDrawTextOutX(a.dc(), 2, 2, "ABCDEF");
    VxDraw()->GDITextOut(b.dc(), 2, 2, "ABCDEF");
    ::TextOutA(c.dc()->m_hDC, 2, 2, "ABCDEF", 6);
    EXPECT_TRUE(a.SameAs(c));
    EXPECT_TRUE(b.SameAs(c));
    for (DibCanvas* d : {&a, &b, &c})
        ::SelectObject(d->dc()->m_hDC, ::GetStockObject(SYSTEM_FONT));
    ::DeleteObject(font);
}

TEST(RendererPrimitives, TrackingOutlines)
{
    for (int close : {0, 1}) {
        CArray<CPoint, CPoint> pts;
        pts.Add(CPoint(0, 0));
        pts.Add(CPoint(10, 0));
        pts.Add(CPoint(10, 10));
        DibCanvas canvas(16, 16);
        VxDraw()->GDITrackPolyline2(canvas.dc(), &pts, close);
        EXPECT_EQ(canvas.At(5, 0), kBlack);
        EXPECT_EQ(canvas.At(10, 5), kBlack);
        EXPECT_EQ(canvas.At(5, 5), close ? kBlack : kWhite) << "close " << close;
        EXPECT_EQ(canvas.At(10, 10), close ? kBlack : kWhite) << "close " << close;
    }
    DibCanvas canvas(16, 16);
    // The custom track always closes.
    POINT tri[3] = {{0, 0}, {10, 0}, {10, 10}};
    VxDraw()->DoDrawTrackCustom(canvas.dc(), tri, 3);
    EXPECT_EQ(canvas.At(5, 5), kBlack);
    // Nothing to draw.
    canvas.Fill(kWhite);
    CArray<CPoint, CPoint> none;
    VxDraw()->GDITrackPolyline2(canvas.dc(), &none, 1);
    VxDraw()->GDITrackPolyline2(canvas.dc(), nullptr, 1);
    VxDraw()->GDITrackPolyline(canvas.dc(), tri, 0, 1);
    VxDraw()->DoDrawTrackCustom(canvas.dc(), tri, 0);
    VxDraw()->DoDrawSimpleTrackCustom(canvas.dc(), tri, 0, 0, 0);
    EXPECT_EQ(canvas.Count(kWhite), 256);

    // The simple track is the bounding rectangle, corners closed.
    POINT scatter[3] = {{2, 3}, {9, 5}, {5, 12}};
    VxDraw()->DoDrawSimpleTrackCustom(canvas.dc(), scatter, 3, 0, 0);
    for (CPoint p : {CPoint(2, 3), CPoint(9, 3), CPoint(9, 12), CPoint(2, 12)})
        EXPECT_EQ(canvas.At(p.x, p.y), kBlack) << p.x << "," << p.y;
    EXPECT_EQ(canvas.At(5, 7), kWhite);
    EXPECT_EQ(canvas.Count(kBlack), 2 * 8 + 2 * 8);
}

TEST(RendererPrimitives, CircleOfTheArrowKeepsTheCallersBrush)
{
    for (int filled : {0, 1}) {
        DibCanvas canvas(24, 24);
        WithBrush red(canvas.dc(), kRed);
        canvas.dc()->MoveTo(0, 0);
        VxDraw()->DoDrawArrowAngleArcLine(canvas.dc(), CPoint(3, 4), CPoint(12, 12), 8, 0.0f, 90.0f, kBlue, filled);
        EXPECT_EQ(canvas.dc()->GetCurrentPosition(), CPoint(3, 4));
        EXPECT_EQ(::GetCurrentObject(canvas.dc()->m_hDC, OBJ_BRUSH), red.brush());
        EXPECT_EQ(canvas.At(12, 12), filled ? kRed : kWhite);
        EXPECT_EQ(canvas.At(4, 12), kBlack);
        EXPECT_EQ(canvas.Count(kBlue), 0);
    }
}

TEST(RendererPrimitives, FillsFramesAndBadges)
{
    DibCanvas canvas(16, 16);
    RECT r = {2, 2, 10, 10};
    VxDraw()->GDIFillRect(canvas.dc(), &r, nullptr);
    EXPECT_EQ(canvas.Count(kWhite), 256);
    CBrush blue;
    blue.CreateSolidBrush(kBlue);
    VxDraw()->GDIFillRect(canvas.dc(), &r, &blue);
    EXPECT_EQ(canvas.Count(kBlue), 64);

    canvas.Fill(kWhite);
    VxDraw()->GDI3dRect(canvas.dc(), &r, kRed, kBlue);
    EXPECT_EQ(canvas.At(2, 2), kRed);
    EXPECT_EQ(canvas.At(2, 8), kRed);
    EXPECT_EQ(canvas.At(9, 9), kBlue);
    EXPECT_EQ(canvas.At(9, 3), kBlue);
    EXPECT_EQ(canvas.At(5, 5), kWhite);
    EXPECT_EQ(canvas.Count(kWhite, RECT{3, 3, 9, 9}), 36);

    // The badge: the rectangle in its colour, its text centred on it.
    DibCanvas badge(40, 20);
    HFONT font = TestFont();
    HGDIOBJ old = ::SelectObject(badge.dc()->m_hDC, font);
    badge.dc()->SetBkMode(TRANSPARENT);
    VxDraw()->DoDrawTabOrder(badge.dc(), CRect(10, 2, 30, 18), kGreen, "8");
    EXPECT_EQ(badge.Count(kGreen, RECT{0, 0, 40, 20}) + badge.Count(kBlack, RECT{10, 2, 30, 18}), 20 * 16);
    EXPECT_GT(badge.Count(kBlack, RECT{14, 2, 26, 18}), 5);
    EXPECT_EQ(badge.Count(kWhite, RECT{10, 2, 30, 18}), 0);
    ::SelectObject(badge.dc()->m_hDC, old);
    ::DeleteObject(font);
}

TEST(RendererPrimitives, TrackPenInTheSelectionColour)
{
    const COLORREF old = gfxData.m_crSelectColor;
    for (COLORREF c : {kRed, kBlue}) {
        gfxData.SetSpecifySelectColor(c);
        CPen* pen = VxDraw()->BuildTrackPen(3);
        ASSERT_NE(pen, nullptr);
        LOGPEN lp = {};
        ASSERT_TRUE(pen->GetLogPen(&lp));
        EXPECT_EQ(lp.lopnStyle, UINT(PS_SOLID));
        EXPECT_EQ(lp.lopnWidth.x, 3);
        EXPECT_EQ(lp.lopnColor, c);
        delete pen;
    }
    gfxData.SetSpecifySelectColor(old);
}

TEST(RendererPrimitives, SimpleDrawingApproximations)
{
    for (BOOL simple : {FALSE, TRUE}) {
        SimpleDraw mode(simple);
        // A quarter pie, counter-clockwise from east to north.
        DibCanvas pie(40, 40);
        {
            WithBrush red(pie.dc(), kRed);
            RECT r = {0, 0, 40, 40};
            VxDraw()->GDIPie(pie.dc(), &r, FOPPoint(40, 20), FOPPoint(20, 0));
        }
        EXPECT_GT(pie.Count(kRed, RECT{21, 1, 39, 19}), 200) << "simple " << simple;
        EXPECT_EQ(pie.Count(kRed, RECT{0, 21, 40, 40}) + pie.Count(kRed, RECT{0, 0, 19, 40}), 0);

        // The arc outline, not filled.
        DibCanvas arc(40, 40);
        {
            WithBrush red(arc.dc(), kRed);
            VxDraw()->DoDrawArcLine(arc.dc(), CRect(0, 0, 40, 40), CPoint(40, 20), CPoint(20, 0));
        }
        EXPECT_EQ(arc.Count(kRed), 0);
        EXPECT_GT(arc.Count(kBlack, RECT{20, 0, 40, 20}), 20) << "simple " << simple;
        EXPECT_EQ(arc.Count(kBlack, RECT{0, 21, 40, 40}), 0);

        // A circle of equal start and end points is whole.
        DibCanvas circle(24, 24);
        VxDraw()->DoDrawCircleSimple(circle.dc(), 12, 12, 8);
        for (RECT side : {RECT{0, 0, 24, 6}, RECT{0, 18, 24, 24}, RECT{0, 0, 6, 24}, RECT{18, 0, 24, 24}})
            EXPECT_GT(circle.Count(kBlack, side), 3) << "simple " << simple;
        EXPECT_EQ(circle.Count(kBlack, RECT{8, 8, 16, 16}), 0);
        DibCanvas whole(24, 24);
        {
            WithBrush red(whole.dc(), kRed);
            RECT r = {4, 4, 20, 20};
            VxDraw()->GDIPie(whole.dc(), &r, FOPPoint(20, 12), FOPPoint(20, 12));
        }
        for (RECT quarter : {RECT{4, 4, 12, 12}, RECT{12, 4, 20, 12}, RECT{4, 12, 12, 20}, RECT{12, 12, 20, 20}})
            EXPECT_GT(whole.Count(kRed, quarter), 20) << "simple " << simple;

        // The bezier stays open: no line back from the last point.
        POINT bez[4] = {{2, 20}, {10, 2}, {30, 2}, {38, 20}};
        for (int op = 0; op < 2; ++op) {
            DibCanvas b(40, 24);
            if (op == 0)
                VxDraw()->GDIPolyBezier(b.dc(), bez, 4);
            else
                VxDraw()->DoDrawBezierLine(b.dc(), bez, 4);
            EXPECT_EQ(b.Count(kBlack, RECT{6, 15, 34, 24}), 0) << "simple " << simple << " op " << op;
            EXPECT_GT(b.Count(kBlack, RECT{19, 4, 21, 9}), 0) << "simple " << simple << " op " << op;
            EXPECT_EQ(b.At(2, 20), kBlack);
        }
    }
}

TEST(RendererPrimitives, BezierLineDrawsOverATransparentBackground)
{
    DibCanvas canvas(40, 24);
    CDC* dc = canvas.dc();
    HPEN dots = ::CreatePen(PS_DOT, 1, kBlack);
    HGDIOBJ old = ::SelectObject(dc->m_hDC, dots);
    dc->SetBkColor(kGreen);
    dc->SetBkMode(OPAQUE);
    POINT bez[4] = {{2, 20}, {10, 2}, {30, 2}, {38, 20}};
    VxDraw()->DoDrawBezierLine(dc, bez, 4);
    EXPECT_EQ(canvas.Count(kGreen), 0);
    EXPECT_GT(canvas.Count(kBlack), 10);
    EXPECT_EQ(dc->GetBkMode(), OPAQUE);
    // Plain GDI paints the gaps of the dots in the background colour.
    VxDraw()->GDIPolyBezier(dc, bez, 4);
    EXPECT_GT(canvas.Count(kGreen), 5);
    ::SelectObject(dc->m_hDC, old);
    ::DeleteObject(dots);
}
