// The mirror axis: its hit area following the points, offsets, equality,
// snap rectangle and the drawing of the centre markers.
#include <gtest/gtest.h>

#include "canvas/CFOPLineHandle.h"
#include "framework/CArchive.h"
#include "framework/CGdiObject.h"
#include "render/FOGlobalData.h"
#include "tests/ArchiveTestBytes.h"
#include "tests/DibSurface.h"

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

} // namespace

TEST(CFOPLineHandle, AreaFollowsThePoints)
{
    CFOPLineHandle two(FOPPoint(0, 0), FOPPoint(100, 0));
    // Not rebuilt by the two-point constructor.
    EXPECT_FALSE(two.IsHit(FOPPoint(50, 0), 2));
    two.UpdateComp();
    EXPECT_TRUE(two.IsHit(FOPPoint(50, 1), 2));
    EXPECT_FALSE(two.IsHit(FOPPoint(50, 30), 2));

    CFOPLineHandle line;
    line.Create(FOPPoint(0, 0), FOPPoint(0, 100));
    EXPECT_TRUE(line.IsVisible());
    EXPECT_TRUE(line.IsHit(FOPPoint(0, 50), 2));
    line.SetRef2Pos(FOPPoint(100, 0));
    EXPECT_TRUE(line.IsHit(FOPPoint(60, 0), 2));
    EXPECT_FALSE(line.IsHit(FOPPoint(0, 60), 2));

    // The same value does not rebuild: an area cleared behind the handle's
    // back stays empty.
    line.GetShapeArea()->Clear();
    line.SetRef2Pos(FOPPoint(100, 0));
    EXPECT_FALSE(line.IsHit(FOPPoint(60, 0), 2));
    line.SetRef1Pos(FOPPoint(0, 10));
    EXPECT_TRUE(line.IsHit(FOPPoint(50, 5), 2));
}

TEST(CFOPLineHandle, OffsetsTranslateAndEquality)
{
    struct Case
    {
        int bStart;
        FOPPoint p1, p2;
    };
    const Case cases[] = {{1, {15, 25}, {100, 100}}, {0, {10, 20}, {105, 105}}, {7, {15, 25}, {100, 100}}};
    for (const Case& k : cases) {
        CFOPLineHandle h;
        h.Create(FOPPoint(10, 20), FOPPoint(100, 100));
        h.OffsetPoint(CPoint(5, k.bStart ? 5 : 5), k.bStart);
        EXPECT_EQ(k.p1, h.GetRef1Pos()) << k.bStart;
        EXPECT_EQ(k.p2, h.GetRef2Pos()) << k.bStart;
    }
    CFOPLineHandle h;
    h.Create(FOPPoint(0, 0), FOPPoint(10, 0));
    h.Translate(CPoint(3, 4));
    EXPECT_EQ(FOPPoint(3, 4), h.GetRef1Pos());
    EXPECT_EQ(FOPPoint(13, 4), h.GetRef2Pos());
    EXPECT_TRUE(h.IsHit(FOPPoint(8, 4), 1));

    CFOPLineHandle a(FOPPoint(1, 2), FOPPoint(3, 4)), b(FOPPoint(1, 2), FOPPoint(3, 4));
    b.SetVisible(FALSE);
    EXPECT_TRUE(a == b);
    b.SetRef2Pos(FOPPoint(3, 5));
    EXPECT_TRUE(a != b);
    // Copies carry points and visibility, not the area.
    CFOPLineHandle built;
    built.Create(FOPPoint(0, 0), FOPPoint(50, 0));
    built.SetVisible(FALSE);
    CFOPLineHandle copy(built);
    EXPECT_FALSE(copy.IsVisible());
    EXPECT_FALSE(copy.IsHit(FOPPoint(25, 0), 2));
    copy.UpdateComp();
    EXPECT_TRUE(copy.IsHit(FOPPoint(25, 0), 2));
}

TEST(CFOPLineHandle, SnapRectGrowsByTheHandleTolerance)
{
    const int nOld = gfxData.m_nPointTolerance;
    CFOPLineHandle h;
    h.Create(FOPPoint(10, 20), FOPPoint(110, 70));
    const FOPRect rcArea = h.GetShapeArea()->GetBoundingRect();
    for (int t : {0, 6}) {
        gfxData.m_nPointTolerance = t;
        const FOPRect rc = h.GetSnapRect();
        EXPECT_EQ(FOPRect(rcArea.left - t, rcArea.top - t, rcArea.right + t, rcArea.bottom + t), rc) << t;
    }
    gfxData.m_nPointTolerance = nOld;
}

TEST(CFOPLineHandle, StoresNothing)
{
    CFOPLineHandle h;
    h.Create(FOPPoint(1, 2), FOPPoint(3, 4));
    EXPECT_TRUE(StoredBytes([&](CArchive& ar) { h.Serialize(ar); }).empty());
}

TEST(CFOPLineHandle, RotatingCentreIsACircleWithACrossHair)
{
    DibSurface s;
    CFOPLineHandle h;
    h.DrawRotatingCenter(&s.dc, CRect(10, 10, 20, 20));
    // The cross through (15, 15) reaches from 10 to 20 (the end pixel of
    // 21 is not drawn).
    for (int v : {10, 12, 18, 20}) {
        EXPECT_EQ(kBlack, s.At(v, 15)) << v;
        EXPECT_EQ(kBlack, s.At(15, v)) << v;
    }
    EXPECT_EQ(kWhite, s.At(21, 15));
    EXPECT_EQ(kWhite, s.At(9, 15));
    EXPECT_EQ(kWhite, s.At(15, 21));
    // Off the cross hair, the circle's pixels lie in its box (13, 13, 18,
    // 18) and nowhere else.
    int nInside = 0, nOutside = 0;
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 30; x++) {
            if (x == 15 || y == 15 || s.At(x, y) != kBlack)
                continue;
            (x >= 13 && x < 18 && y >= 13 && y < 18 ? nInside : nOutside)++;
        }
    EXPECT_GT(nInside, 0);
    EXPECT_EQ(0, nOutside);
}

TEST(CFOPLineHandle, DrawsTheLineAndBothMarkersMoved)
{
    struct Case
    {
        int nWhich; // 0 at rest, 1 whole, 2 start, 3 end
        CPoint p1, p2;
    };
    const Case cases[] = {{0, {10, 10}, {50, 10}},
                          {1, {15, 20}, {55, 20}},
                          {2, {15, 20}, {50, 10}},
                          {3, {10, 10}, {55, 20}}};
    for (const Case& k : cases) {
        DibSurface s;
        CFOPLineHandle h;
        h.Create(FOPPoint(10, 10), FOPPoint(50, 10));
        const FOPSize half(4, 4);
        const CPoint off(5, 10);
        switch (k.nWhich) {
        case 0: h.Draw(&s.dc, half); break;
        case 1: h.DrawTrack(&s.dc, off, half); break;
        case 2: h.DrawTrackStart(&s.dc, off, half); break;
        default: h.DrawTrackEnd(&s.dc, off, half); break;
        }
        // Each end carries a cross hair 4 pixels to each side.
        for (const CPoint& p : {k.p1, k.p2}) {
            EXPECT_EQ(kBlack, s.At(p.x, p.y - 4)) << k.nWhich;
            EXPECT_EQ(kBlack, s.At(p.x - 4, p.y)) << k.nWhich;
            EXPECT_EQ(kWhite, s.At(p.x, p.y - 6)) << k.nWhich;
        }
        // The segment between them.
        const CPoint mid((k.p1.x + k.p2.x) / 2, (k.p1.y + k.p2.y) / 2);
        EXPECT_EQ(kBlack, s.At(mid.x, mid.y)) << k.nWhich;
    }
}
