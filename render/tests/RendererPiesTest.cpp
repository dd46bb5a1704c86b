// Pie and ring sectors, flat and solid: the geometries handed to the
// renderer's geometry operations are recorded as text, and filled sectors
// are checked on DIB sections.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "framework/CDC.h"
#include "geometry/CFOBaseSegment.h"
#include "geometry/FOPComplexGeometry.h"
#include "geometry/FOPEllipse.h"
#include "geometry/FOPPoint.h"
#include "geometry/FOPRect.h"
#include "geometry/FOPSize.h"
#include "geometry/FOPointsArray.h"
#include "render/CFOPVisualProxy.h"
#include "render/tests/DibCanvas.h"

namespace {

// Appends the pieces; one buffer keeps GCC's overlap warning away.
void Put(std::string& s, const char* tag, double x, double y)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%g,%g", tag, x, y);
    s += buf;
}

std::string Describe(const FOPComplexGeometry& g)
{
    std::string s;
    Put(s, "M", g.GetStartPoint().x, g.GetStartPoint().y);
    for (INT_PTR i = 0; i < g.GetSegments().GetSize(); ++i) {
        CObject* seg = g.GetSegments().GetAt(i);
        if (seg->IsKindOf(RUNTIME_CLASS(FOPLineSegment))) {
            const FOPFloat& e = static_cast<FOPLineSegment*>(seg)->m_ptEnd;
            Put(s, " L", e.x, e.y);
        } else if (seg->IsKindOf(RUNTIME_CLASS(FOPArcSegment))) {
            const FOPArcSegment* a = static_cast<FOPArcSegment*>(seg);
            Put(s, " A", a->m_ptEnd.x, a->m_ptEnd.y);
            Put(s, " r", a->m_szRadii.cx, a->m_szRadii.cy);
            s += a->m_nSweep ? " s1" : " s0";
            s += a->m_nLarge ? " l1" : " l0";
        }
    }
    return s;
}

class PieSpy : public CFOPVisualProxy
{
public:
    std::vector<std::string> log;
    std::vector<FOPRect> boxes;

    void DoDrawComplexGeometry(CDC*, const FOPComplexGeometry& g) override { log.push_back(std::string("draw ") + Describe(g)); }
    void DoFillComplexGeometry(CDC*, const FOPComplexGeometry& g, COLORREF, COLORREF, UINT, CBrush*) override
    {
        log.push_back(std::string("fill ") + Describe(g));
        boxes.push_back(g.GetReservedRect());
    }
    void XDrawPolygon(CDC*, const FOPointsArray& p) override { log.push_back(std::string("face ") + Points(p)); }
    void XFillPolygon(CDC*, const FOPointsArray& p, COLORREF, COLORREF, UINT, CBrush*) override
    {
        log.push_back(std::string("fillface ") + Points(p));
    }
    void DoDrawArcNew3(CDC*, const FOPPoint& a, const FOPPoint& b, FOPSize r, int f1, int f2) override
    {
        std::string s = "rim";
        Put(s, " ", a.x, a.y);
        Put(s, " ", b.x, b.y);
        Put(s, " r", r.cx, r.cy);
        s += f1 ? " 1" : " 0";
        s += f2 ? "1" : "0";
        log.push_back(s);
    }
    int Count(const std::string& prefix) const
    {
        int n = 0;
        for (const std::string& s : log)
            n += s.compare(0, prefix.size(), prefix) == 0;
        return n;
    }
    std::string Joined() const
    {
        std::string s;
        for (const std::string& l : log)
            s += l + "\n";
        return s;
    }

private:
    static std::string Points(const FOPointsArray& p)
    {
        std::string s;
        for (INT_PTR i = 0; i < p.GetSize(); ++i)
            Put(s, i ? " " : "", p[i].x, p[i].y);
        return s;
    }
};

const FOPEllipse kEllipse(FOPFloat(50, 50), 40, 20);

TEST(Pies, FullTurns)
{
    DibCanvas dib(8, 8);
    PieSpy spy;
    // A full turn is one platform ellipse with the DC's pen and brush.
    spy.DoDrawPie(dib.dc(), kEllipse, 10, 370, 0);
    spy.DoDrawPie(dib.dc(), kEllipse, 0, 0, 0);
    spy.DoFillPie(dib.dc(), kEllipse, 0, 0, kRed, kRed, 1, nullptr, 0);
    spy.DoDrawPie(dib.dc(), kEllipse, 0, 0.05, 0);
    EXPECT_TRUE(spy.log.empty()) << spy.Joined();
    spy.DoDrawPie(dib.dc(), kEllipse, 0, 0.2, 0);
    EXPECT_EQ(spy.Count("draw"), 1);

    DibCanvas full(100, 100);
    HBRUSH blue = ::CreateSolidBrush(kBlue);
    HGDIOBJ old = ::SelectObject(full.dc()->m_hDC, blue);
    VxDraw()->DoFillPie(full.dc(), kEllipse, 45, 405, kRed, kRed, 1, nullptr, 0);
    ::SelectObject(full.dc()->m_hDC, old);
    ::DeleteObject(blue);
    EXPECT_EQ(full.At(50, 50), kBlue);
    EXPECT_EQ(full.Count(kRed), 0);
}

TEST(Pies, FlatSectorGeometries)
{
    DibCanvas dib(8, 8);
    struct Case {
        const char* what;
        std::string expected;
        std::function<void(PieSpy&)> run;
    };
    const FOPEllipse small(FOPFloat(10, 10), 3, 3);
    std::vector<Case> cases = {
        {"outline quarter", "draw M50,50 L90,50 A50,30 r40,20 s0 l0",
         [&](PieSpy& s) { s.DoDrawPie(dib.dc(), kEllipse, 0, 90, 0); }},
        // The fill runs clockwise from the start edge: 0 becomes 360.
        {"filled quarter", "fill M50,50 L90,50 A50,30 r40,20 s1 l1",
         [&](PieSpy& s) { s.DoFillPie(dib.dc(), kEllipse, 0, 90, kRed, kRed, 1, nullptr, 0); }},
        {"exploded", "draw M57,42 L97,42 A57,22 r40,20 s0 l0",
         [&](PieSpy& s) { s.DoDrawPie(dib.dc(), kEllipse, 0, 90, 10); }},
        {"ring", "draw M11,10 L13,10 A10,7 r3,3 s0 l0 L10,9 A11,10 r1,1 s1 l0",
         [&](PieSpy& s) { s.DoDrawDoughnut(dib.dc(), small, 0.5, 0, 90, 0); }},
        {"hole truncated away", "draw M10,10 L13,10 A10,7 r3,3 s0 l0",
         [&](PieSpy& s) { s.DoDrawDoughnut(dib.dc(), small, 0.2, 0, 90, 0); }},
        {"backwards and large", "draw M50,50 L49,70 A90,50 r40,20 s1 l1",
         [&](PieSpy& s) { s.DoDrawPie(dib.dc(), kEllipse, 270, 0, 0); }},
    };
    for (Case& c : cases) {
        PieSpy spy;
        c.run(spy);
        ASSERT_EQ(spy.log.size(), 1u) << c.what << "\n" << spy.Joined();
        EXPECT_EQ(spy.log[0], c.expected) << c.what;
    }
    // The fill keeps the ellipse's box from before the explode move.
    PieSpy spy;
    spy.DoFillPie(dib.dc(), kEllipse, 0, 90, kRed, kRed, 1, nullptr, 25);
    ASSERT_EQ(spy.boxes.size(), 1u);
    EXPECT_EQ(spy.boxes[0], FOPRect(10, 30, 90, 70));
}

TEST(Pies, TooSmallDrawsNothingInEveryForm)
{
    DibCanvas dib(20, 20);
    const FOPEllipse tiny(FOPFloat(10, 10), 0.9, 5);
    PieSpy spy;
    spy.DoDrawPie(dib.dc(), tiny, 0, 90, 0);
    spy.DoDrawDoughnut(dib.dc(), tiny, 0.5, 0, 360, 0);
    spy.DoFillPie(dib.dc(), tiny, 0, 0, kRed, kRed, 1, nullptr, 0);
    spy.DoFillDoughnut(dib.dc(), tiny, 0.5, 0, 90, kRed, kRed, 1, nullptr, 0);
    spy.DoDraw3DPie(dib.dc(), tiny, 10, 0, 90, 0, 63);
    spy.DoDraw3DDoughnut(dib.dc(), tiny, 0.5, 10, 0, 0, 0, 63);
    spy.DoFill3DPie(dib.dc(), tiny, 10, 0, 90, kRed, kRed, 1, nullptr, 0, 63);
    spy.DoFill3DDoughnut(dib.dc(), tiny, 0.5, 10, 0, 360, kRed, kRed, 1, nullptr, 0, 63);
    EXPECT_TRUE(spy.log.empty()) << spy.Joined();
    EXPECT_EQ(dib.Count(kWhite), 400);
}

TEST(Pies, FilledSectorsOnTheDevice)
{
    DibCanvas dib(100, 100);
    ::SelectObject(dib.dc()->m_hDC, ::GetStockObject(NULL_PEN));
    const FOPEllipse circle(FOPFloat(50, 50), 40, 40);
    // 0 to 90 filled: clockwise from 3 o'clock round to 12 o'clock.
    VxDraw()->DoFillPie(dib.dc(), circle, 0, 90, kRed, kRed, 1, nullptr, 0);
    EXPECT_EQ(dib.At(70, 30), kWhite);
    EXPECT_EQ(dib.At(30, 30), kRed);
    EXPECT_EQ(dib.At(30, 70), kRed);
    EXPECT_EQ(dib.At(70, 70), kRed);

    DibCanvas ring(100, 100);
    ::SelectObject(ring.dc()->m_hDC, ::GetStockObject(NULL_PEN));
    VxDraw()->DoFillDoughnut(ring.dc(), circle, 0.5, 180, 0, kBlue, kBlue, 1, nullptr, 0);
    EXPECT_EQ(ring.At(50, 15), kBlue);  // upper band
    EXPECT_EQ(ring.At(50, 40), kWhite); // hole
    EXPECT_EQ(ring.At(50, 85), kWhite); // lower half
}

TEST(Pies, SolidDepthAndFaceMasks)
{
    DibCanvas dib(8, 8);
    struct Case {
        const char* what;
        double depth, start, end;
        int faces;
        int draws, faceCount;
    } cases[] = {
        {"depth 1.5 is flat", 1.5, 200, 340, 63, 1, 0},
        {"mask 0", 10, 200, 340, 0, 0, 0},
        {"top only", 10, 200, 340, 1, 1, 0},
        {"top of a full turn", 10, 0, 360, 1, 0, 0},
        {"front band", 10, 200, 340, 2, 1, 0},
        {"bit 4 alone on a front sector", 10, 200, 340, 4, 0, 0},
        {"both behind, small", 10, 30, 150, 6, 0, 0},
        {"both behind, backwards", 10, 150, 30, 6, 0, 0},
        {"start behind: end band with bit 4", 10, 30, 300, 4, 1, 0},
        {"start behind: nothing with bit 2", 10, 30, 300, 2, 0, 0},
        {"cut faces", 10, 200, 340, 24, 0, 2},
        {"full turn band", 10, 0, 360, 2, 1, 0},
    };
    for (const Case& c : cases) {
        PieSpy spy;
        spy.DoDraw3DPie(dib.dc(), kEllipse, c.depth, c.start, c.end, 0, c.faces);
        EXPECT_EQ(spy.Count("draw"), c.draws) << c.what << "\n" << spy.Joined();
        EXPECT_EQ(spy.Count("face"), c.faceCount) << c.what << "\n" << spy.Joined();
    }
    // Depth 1.6 is a solid: the front band hangs 2 units below the top.
    PieSpy solid;
    solid.DoDraw3DPie(dib.dc(), kEllipse, 1.6, 200, 340, 0, 2);
    ASSERT_EQ(solid.log.size(), 1u);
    EXPECT_EQ(solid.log[0], "draw M12,58 A87,58 r40,20 s0 l0 L87,56 A12,56 r40,20 s1 l0");
}

TEST(Pies, SolidCutFacesAndInnerWall)
{
    DibCanvas dib(8, 8);
    // Start edge pointing left: the outline draws its cut face, the fill
    // leaves it out; the end edge at 300 degrees points right.
    PieSpy outline, filled;
    outline.DoDraw3DPie(dib.dc(), kEllipse, 10, 180, 300, 0, 8 | 16);
    filled.DoFill3DPie(dib.dc(), kEllipse, 10, 180, 300, kRed, kRed, 1, nullptr, 0, 8 | 16);
    EXPECT_EQ(outline.Count("face"), 2) << outline.Joined();
    EXPECT_EQ(filled.Count("fillface"), 1) << filled.Joined();
    EXPECT_EQ(filled.log[0], "fillface 50,50 70,67 70,77 50,60");
    // The face whose rim point is higher goes first: 180 (y 50) before 300.
    EXPECT_EQ(outline.log[0], "face 50,50 10,50 10,60 50,60");

    // A doughnut seen from the front: the back of the hole's wall shows,
    // with its lower rim stroked once more.
    PieSpy ring;
    ring.DoDraw3DDoughnut(dib.dc(), kEllipse, 0.5, 10, 0, 360, 0, 32);
    ASSERT_EQ(ring.log.size(), 2u) << ring.Joined();
    EXPECT_EQ(ring.log[0], "draw M70,50 A30,50 r20,10 s0 l1 L30,60 A70,60 r20,10 s1 l1");
    EXPECT_EQ(ring.log[1], "rim 30,60 70,60 r20,10 11");
    PieSpy ringFill;
    ringFill.DoFill3DDoughnut(dib.dc(), kEllipse, 0.5, 10, 0, 360, kRed, kRed, 1, nullptr, 0, 63);
    EXPECT_EQ(ringFill.Count("fill "), 2) << ringFill.Joined(); // inner wall and front band
    EXPECT_EQ(ringFill.Count("rim"), 1);
    for (const FOPRect& b : ringFill.boxes)
        EXPECT_EQ(b, FOPRect(10, 30, 90, 70));
}

} // namespace
