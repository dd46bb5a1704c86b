// The geometry of the dimension, callout, arc-line and ellipse bands, read
// back from the window's pixels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DragHost.h"

namespace {

struct BandHost : DragHost
{
    std::vector<DWORD> white;
    std::vector<DWORD> shown;
    BOOL bReadable = FALSE;
    BandHost()
    {
        Whiten();
        white = WindowPixels(hChild, 600, 600);
        bReadable = white[5 * 600 + 5] == 0xFFFFFF;
    }
    void Whiten()
    {
        HDC hdc = ::GetDC(hChild);
        ::PatBlt(hdc, 0, 0, 600, 600, WHITENESS);
        ::ReleaseDC(hChild, hdc);
        ::GdiFlush();
    }
    CPoint Log(CPoint dp)
    {
        c.FODPtoLP(&dp, 1);
        return dp;
    }
    // The band from the device start point to the pointer, kept in shown;
    // drawn a second time it must leave the window white.
    void Band(void (CFOPCanvasCore::*draw)(CPoint), CPoint ptStart, CPoint ptPointer)
    {
        c.PressPoint = ptStart;
        c.PressLogPoint = Log(ptStart);
        Whiten();
        (c.*draw)(ptPointer);
        shown = WindowPixels(hChild, 600, 600);
        (c.*draw)(ptPointer);
        EXPECT_EQ(white, WindowPixels(hChild, 600, 600)) << "not erased";
    }
    BOOL Dark(int x, int y) const { return shown[size_t(y) * 600 + x] != 0xFFFFFF; }
    // Something drawn within two pixels of the point.
    BOOL Near(int x, int y) const
    {
        for (int dy = -2; dy <= 2; dy++)
            for (int dx = -2; dx <= 2; dx++)
                if (Dark(x + dx, y + dy))
                    return TRUE;
        return FALSE;
    }
    BOOL Nothing() const { return shown == white; }
    // The bounds of what was drawn.
    CRect Bounds() const
    {
        CRect rc(600, 600, 0, 0);
        for (int y = 0; y < 600; y++)
            for (int x = 0; x < 600; x++)
                if (Dark(x, y)) {
                    rc.left = std::min(rc.left, long(x));
                    rc.top = std::min(rc.top, long(y));
                    rc.right = std::max(rc.right, long(x + 1));
                    rc.bottom = std::max(rc.bottom, long(y + 1));
                }
        return rc;
    }
    void SetPoints(std::initializer_list<CPoint> pts)
    {
        c.ClickPoints.RemoveAll();
        for (const CPoint& p : pts)
            c.ClickPoints.Add(Log(p));
    }
};

struct Probe
{
    int x, y;
    BOOL bDark;
};

} // namespace

TEST(CanvasShapeBands, DimensionLinesStandOffTheMeasuredPoints)
{
    BandHost h;
    if (!h.bReadable)
        GTEST_SKIP() << "the window's pixels cannot be read here";
    CSize e(30, 70);
    h.c.FOLPtoDP(&e);
    ASSERT_EQ(CSize(30, 70), e) << "the view is expected at 100 %";
    h.c.DimLineExtent = CSize(30, 70);
    struct Case
    {
        const char* name;
        int nType;
        CPoint s, p;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // Extension lines up to y 30, the dimension line at y 70; the
        // measured line itself is not drawn.
        {"along", 41, {100, 100}, {200, 100}, {{100, 50, 1}, {200, 50, 1}, {150, 70, 1}, {150, 100, 0}, {100, 25, 0}}},
        // Downward the lines stand off to the right.
        {"down", 41, {100, 100}, {100, 200},
            {{150, 100, 1}, {150, 200, 1}, {130, 150, 1}, {100, 150, 0}, {50, 100, 0}}},
        // The dimension line at y 170, the extension lines 10 beyond it.
        {"horizontal", 201, {100, 200}, {200, 100},
            {{100, 165, 1}, {100, 155, 0}, {200, 175, 1}, {200, 185, 0}, {150, 170, 1}}},
        {"vertical", 202, {200, 100}, {100, 200},
            {{165, 100, 1}, {155, 100, 0}, {175, 200, 1}, {185, 200, 0}, {170, 150, 1}}},
        // From the pointer through the centre and 30 on, and a leader of 20
        // to the left of a pointer left of the centre.
        {"radius", 203, {200, 200}, {100, 200}, {{90, 200, 1}, {75, 200, 0}, {220, 200, 1}, {235, 200, 0}}},
        {"radius right", 203, {200, 200}, {300, 200}, {{310, 200, 1}, {325, 200, 0}, {180, 200, 1}, {165, 200, 0}}},
    };
    for (const Case& k : cases) {
        h.c.CurrentDrawType = k.nType;
        h.Band(&CFOPCanvasCore::OnDrawTrackDimLine, k.s, k.p);
        for (const Probe& q : k.probes)
            EXPECT_EQ(q.bDark, h.Near(q.x, q.y)) << k.name << " at " << q.x << "," << q.y;
    }
    // A radius of nothing and a type that is no dimension draw nothing.
    for (int nType : {203, 24}) {
        h.c.CurrentDrawType = nType;
        const CPoint ptPointer = nType == 203 ? CPoint(200, 200) : CPoint(300, 250);
        h.Band(&CFOPCanvasCore::OnDrawTrackDimLine, CPoint(200, 200), ptPointer);
        EXPECT_TRUE(h.Nothing()) << nType;
    }
}

TEST(CanvasShapeBands, TheArcLineBulgesLeftOfItsDirectionByAQuarterOfTheChord)
{
    BandHost h;
    if (!h.bReadable)
        GTEST_SKIP() << "the window's pixels cannot be read here";
    struct Case
    {
        CPoint s, p;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // Centre (150, 137.5), radius 62.5: the top of the circle at y 75.
        {{100, 100}, {200, 100}, {{150, 75, 1}, {150, 200, 0}, {150, 100, 0}}},
        // Downward it bulges to larger x.
        {{100, 100}, {100, 200}, {{125, 150, 1}, {75, 150, 0}}},
    };
    for (const Case& k : cases) {
        h.Band(&CFOPCanvasCore::OnDrawTrackArcLine, k.s, k.p);
        for (const Probe& q : k.probes)
            EXPECT_EQ(q.bDark, h.Near(q.x, q.y)) << k.s.x << "," << k.s.y << " at " << q.x << "," << q.y;
    }
}

TEST(CanvasShapeBands, CalloutsSurroundThePointerAndPointAtTheStart)
{
    BandHost h;
    if (!h.bReadable)
        GTEST_SKIP() << "the window's pixels cannot be read here";
    CSize half(50, 25);
    h.c.FOLPtoDP(&half);
    ASSERT_EQ(CSize(50, 25), half);
    for (int nType : {84, 85, 86, 87}) {
        h.c.CurrentDrawType = nType;
        h.Band(&CFOPCanvasCore::OnDrawTrackCapLine, CPoint(100, 100), CPoint(300, 200));
        const CRect rc = h.Bounds();
        // The box of 100 x 50 about the pointer, and the start reached.
        EXPECT_GE(rc.right, 349) << nType;
        EXPECT_LE(rc.right, 352) << nType;
        EXPECT_GE(rc.bottom, 224) << nType;
        EXPECT_LE(rc.bottom, 227) << nType;
        EXPECT_LE(rc.left, 101) << nType;
        EXPECT_LE(rc.top, 101) << nType;
        if (nType == 86) {
            EXPECT_TRUE(h.Dark(300, 175));
            EXPECT_TRUE(h.Dark(350, 200) || h.Dark(349, 200));
        }
    }
    // The three bubbles of the cloud lie on the way to the start.
    h.c.CurrentDrawType = 87;
    h.Band(&CFOPCanvasCore::OnDrawTrackCapLine, CPoint(100, 100), CPoint(300, 200));
    EXPECT_FALSE(h.Dark(200, 150));
    EXPECT_TRUE(h.Dark(192, 150) || h.Dark(193, 150) || h.Dark(200, 146) || h.Dark(200, 147));
    // The pointer on the start, or another type: nothing.
    for (int nType : {84, 87, 90}) {
        h.c.CurrentDrawType = nType;
        const CPoint ptPointer = nType == 90 ? CPoint(300, 200) : CPoint(100, 100);
        h.Band(&CFOPCanvasCore::OnDrawTrackCapLine, CPoint(100, 100), ptPointer);
        EXPECT_TRUE(h.Nothing()) << nType;
    }
}

TEST(CanvasShapeBands, TheEllipseBoxAndItsCentre)
{
    BandHost h;
    if (!h.bReadable)
        GTEST_SKIP() << "the window's pixels cannot be read here";
    struct Case
    {
        const char* name;
        BOOL bCentre;
        CRect bounds;
    };
    const Case cases[] = {
        {"corner", FALSE, CRect(100, 50, 151, 101)},
        // About the first point: the box (49, 50, 151, 152); the radius line
        // from (100, 101) to the pointer stays inside it.
        {"centre", TRUE, CRect(49, 50, 151, 152)},
    };
    for (const Case& k : cases) {
        h.c.m_bCreate1stPointAsCenter = k.bCentre;
        h.SetPoints({CPoint(100, 100)});
        h.Band(&CFOPCanvasCore::OnDrawTrackPie, CPoint(100, 100), CPoint(150, 50));
        EXPECT_EQ(k.bounds, h.Bounds()) << k.name;
    }
    h.c.m_bCreate1stPointAsCenter = FALSE;
    // Phase 2: a pointer inside the circle draws the radius out to it.
    h.SetPoints({CPoint(100, 100), CPoint(300, 300)});
    h.Band(&CFOPCanvasCore::OnDrawTrackArc2, CPoint(100, 100), CPoint(220, 200));
    EXPECT_TRUE(h.Dark(260, 200));
    EXPECT_TRUE(h.Dark(295, 200));
    // No point or too many: nothing.
    h.SetPoints({});
    h.Band(&CFOPCanvasCore::OnDrawTrackChord, CPoint(100, 100), CPoint(220, 200));
    EXPECT_TRUE(h.Nothing());
    h.SetPoints({CPoint(100, 100), CPoint(300, 300), CPoint(300, 190), CPoint(10, 10)});
    h.Band(&CFOPCanvasCore::OnDrawTrackChord, CPoint(100, 100), CPoint(220, 200));
    EXPECT_TRUE(h.Nothing());
}

TEST(CanvasShapeBands, ChordEndsSnapToTheSnapAngle)
{
    BandHost h;
    if (!h.bReadable)
        GTEST_SKIP() << "the window's pixels cannot be read here";
    // The circle about (200, 200) of radius about 100; the start at about 6
    // degrees, the end at 90.
    h.SetPoints({CPoint(100, 100), CPoint(300, 300), CPoint(300, 190)});
    h.c.SetSnapAngle(150);
    h.c.EnableAngleSnap(TRUE);
    h.Band(&CFOPCanvasCore::OnDrawTrackChord, CPoint(100, 100), CPoint(200, 95));
    // From (301, 200) to (200, 99): through (250, 150).
    EXPECT_TRUE(h.Near(250, 150));
    const std::vector<DWORD> snapped = h.shown;
    h.c.EnableAngleSnap(FALSE);
    h.Band(&CFOPCanvasCore::OnDrawTrackChord, CPoint(100, 100), CPoint(200, 95));
    EXPECT_FALSE(h.Near(250, 150));
    EXPECT_NE(snapped, h.shown);
    // The arc itself runs from the start's radial, snapped or not.
    EXPECT_TRUE(h.Near(271, 129));
    h.c.EnableAngleSnap(TRUE);
    h.c.SetSnapAngle(15);
}

TEST(CanvasShapeBands, InCadModeTheBandsStartAtTheFirstFixedPoint)
{
    BandHost h;
    if (!h.bReadable)
        GTEST_SKIP() << "the window's pixels cannot be read here";
    gfxData.m_bCADDrawing = TRUE;
    h.c.CurrentDrawType = 41;
    h.c.DimLineExtent = CSize(30, 70);
    struct Band
    {
        const char* name;
        void (CFOPCanvasCore::*draw)(CPoint);
    };
    const Band bands[] = {{"dimension", &CFOPCanvasCore::OnDrawTrackDimLine},
                          {"callout", &CFOPCanvasCore::OnDrawTrackCapLine},
                          {"arc", &CFOPCanvasCore::OnDrawTrackArcLine}};
    for (const Band& b : bands) {
        h.c.CurrentDrawType = b.draw == &CFOPCanvasCore::OnDrawTrackCapLine ? 86 : 41;
        // Nothing before the first click.
        h.SetPoints({});
        h.Band(b.draw, CPoint(400, 400), CPoint(300, 200));
        EXPECT_TRUE(h.Nothing()) << b.name;
        // The press point gives way to the fixed point.
        h.SetPoints({CPoint(100, 100)});
        h.Band(b.draw, CPoint(400, 400), CPoint(300, 200));
        EXPECT_EQ(CPoint(100, 100), h.c.PressPoint) << b.name;
        const CRect rc = h.Bounds();
        EXPECT_LE(rc.left, 102) << b.name;
        EXPECT_LE(rc.top, 102) << b.name;
        EXPECT_LT(rc.right, 390) << b.name;
        EXPECT_LT(rc.bottom, 390) << b.name;
    }
}
