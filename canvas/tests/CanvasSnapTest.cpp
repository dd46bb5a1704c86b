// Snapping of dragged points: the aid lines through one and two reference
// points, their switches, and the snap chains of dragged anchors and spots
// with the snap mark, the grid and Shift.
#include <gtest/gtest.h>

#include <climits>

#include "CanvasCursorSupport.h"
#include "model/CFOFormProperties.h"
#include "render/FOGlobalData.h"

namespace {

class SnapModel : public PagedModel
{
public:
    CPoint snapTo = CPoint(LONG_MIN, 0);
    int nLastFlag = -1;
    BOOL bGrid = FALSE;
    int PickNearestPoint(const CFOTypedShapeObList<CFODrawShape*>&, CPoint& out, const CPoint& pt, int bFlag) override
    {
        nLastFlag = bFlag;
        out = snapTo.x == LONG_MIN ? pt : snapTo;
        return snapTo.x != LONG_MIN;
    }
};

class GridCanvas : public CursorCanvas
{
public:
    CPoint FindCloseGridPoint(CPoint pt) override { return CPoint((pt.x + 5) / 10 * 10, (pt.y + 5) / 10 * 10); }
};

struct SnapGuard
{
    int bSnap = gfxData.m_bSnap;
    ~SnapGuard() { gfxData.m_bSnap = bSnap; }
};

struct Fixture
{
    SnapModel model;
    GridCanvas c;
    Fixture()
    {
        c.SetCurrentModel(&model);
        model.m_nPickDistance = 8; // aid lines pull within 16
    }
};

} // namespace

TEST(CanvasSnap, AidLinesThroughOneReference)
{
    SnapGuard g;
    gfxData.m_bSnap = TRUE;
    struct Case
    {
        const char* name;
        CPoint pt;
        int result;
        CPoint out;
    };
    const CPoint ref(100, 100);
    const Case cases[] = {
        {"exactly twice the tolerance off x does not snap", {116, 150}, 0, {116, 150}},
        {"one unit closer snaps onto the vertical", {115, 150}, 1, {100, 150}},
        {"close to the horizontal", {150, 91}, 1, {150, 100}},
        {"both axes: the reference itself", {110, 112}, 1, {100, 100}},
        {"near the rising diagonal", {140, 144}, 1, {142, 142}},
        {"near the falling diagonal", {144, 58}, 1, {143, 57}},
        {"near the diagonal, dy leading and of the other sign", {60, 144}, 1, {58, 142}},
        {"far from every line", {140, 200}, 0, {140, 200}},
    };
    for (const Case& k : cases) {
        Fixture f;
        CPoint out(-1, -1);
        EXPECT_EQ(k.result, f.c.PickNearestPointNew(ref, out, k.pt)) << k.name;
        EXPECT_EQ(k.out, out) << k.name;
    }
}

TEST(CanvasSnap, AidLinesNeedBothSwitches)
{
    SnapGuard g;
    for (int nCase = 0; nCase < 2; nCase++) {
        Fixture f;
        gfxData.m_bSnap = nCase == 0;
        f.model.EnableSnapAidLine(nCase != 0);
        CPoint out;
        EXPECT_EQ(0, f.c.PickNearestPointNew(CPoint(0, 0), out, CPoint(3, 40))) << nCase;
        EXPECT_EQ(CPoint(3, 40), out);
        EXPECT_EQ(0, f.c.PickNearestPointNew2(CPoint(0, 0), CPoint(5, 5), out, CPoint(3, 40))) << nCase;
        EXPECT_EQ(CPoint(3, 40), out);
    }
}

TEST(CanvasSnap, AidLinesThroughTwoReferences)
{
    SnapGuard g;
    gfxData.m_bSnap = TRUE;
    struct Case
    {
        const char* name;
        CPoint ref1, ref2, pt;
        int result;
        CPoint out;
    };
    const Case cases[] = {
        {"both reach x: the second wins", {0, 0}, {5, 100}, {10, 50}, 1, {5, 50}},
        {"x from the first, y from the second", {0, 0}, {200, 60}, {10, 55}, 1, {0, 60}},
        // 8 and 9 off the diagonal: 17 by the axes, 12 in a straight line.
        {"first diagonal measures by the axes", {0, 0}, {1000, 2000}, {108, 91}, 0, {108, 91}},
        {"second diagonal measures in a straight line", {1000, 2000}, {0, 0}, {108, 91}, 1, {100, 100}},
        {"nothing near", {0, 0}, {1000, 2000}, {100, 300}, 0, {100, 300}},
    };
    for (const Case& k : cases) {
        Fixture f;
        CPoint out(-1, -1);
        EXPECT_EQ(k.result, f.c.PickNearestPointNew2(k.ref1, k.ref2, out, k.pt)) << k.name;
        EXPECT_EQ(k.out, out) << k.name;
    }
}

TEST(CanvasSnap, DraggedPointChainWithMarkCursorGridAndShift)
{
    struct Step
    {
        const char* name;
        CPoint snapTo;
        BOOL grid;
        UINT nFlags;
        CPoint pt, result;
        UINT cursor;
        int shown;
    };
    const CPoint ref(0, 0);
    const Step steps[] = {
        {"special point found", {50, 52}, TRUE, 0, {47, 49}, {50, 52}, 29005, 1},
        {"another one: the mark moves", {80, 52}, TRUE, 0, {79, 53}, {80, 52}, 29005, 1},
        {"off every point: mark gone, grid applies", {LONG_MIN, 0}, TRUE, 0, {83, 57}, {80, 60}, 28251, 0},
        {"without the grid the point stays", {LONG_MIN, 0}, FALSE, 0, {83, 57}, {83, 57}, 28251, 0},
        {"shift: onto the horizontal of the reference", {LONG_MIN, 0}, FALSE, MK_SHIFT, {90, 20}, {90, 0}, 28251, 0},
        {"shift: onto the diagonal", {LONG_MIN, 0}, FALSE, MK_SHIFT, {90, 60}, {60, 60}, 28251, 0},
        {"shift applies to a special point too", {90, 20}, TRUE, MK_SHIFT, {91, 21}, {90, 0}, 29005, 1},
    };
    Fixture f;
    for (const Step& k : steps) {
        f.model.snapTo = k.snapTo;
        f.model.GetDefaultProperty()->ShowGrid(k.grid);
        CPoint lp = k.pt;
        f.c.SnapDraggedPoint(lp, k.nFlags, ref, TRUE, 29005, TRUE);
        EXPECT_EQ(k.result, lp) << k.name;
        EXPECT_EQ(k.cursor, f.c.Last()) << k.name;
        EXPECT_EQ(k.shown, f.c.GlueSpotShown) << k.name;
        EXPECT_EQ(1, f.model.nLastFlag) << k.name;
        if (k.shown) {
            EXPECT_EQ(k.snapTo, f.c.GlueSpotMark) << k.name;
        }
    }
    // Each mark is erased where it was drawn before the next is drawn.
    ASSERT_GE(f.c.marks.size(), 4u);
    EXPECT_EQ(CPoint(50, 52), f.c.marks[0]);
    EXPECT_EQ(CPoint(50, 52), f.c.marks[1]);
    EXPECT_EQ(CPoint(80, 52), f.c.marks[2]);
    EXPECT_EQ(CPoint(80, 52), f.c.marks[3]);
    // Without pick-nearest only the cursor is set; the selection's own
    // points can be left out.
    f.c.EnablePickNearest(FALSE);
    f.model.snapTo = CPoint(5, 5);
    f.c.marks.clear();
    CPoint lp(7, 7);
    EXPECT_FALSE(f.c.SnapDraggedPoint(lp, 0, ref, FALSE, 29005, TRUE));
    EXPECT_TRUE(f.c.marks.empty());
    EXPECT_EQ(UINT(28251), f.c.Last());
    f.c.EnablePickNearest(TRUE);
    f.c.shown.clear();
    EXPECT_TRUE(f.c.SnapDraggedPoint(lp, 0, ref, FALSE, 29005, FALSE));
    EXPECT_EQ(0, f.model.nLastFlag);
    EXPECT_TRUE(f.c.shown.empty());
}

TEST(CanvasSnap, DraggedSpotTriesTheNeighboursAidLinesFirst)
{
    SnapGuard g;
    gfxData.m_bSnap = TRUE;
    Fixture f;
    f.model.GetDefaultProperty()->ShowGrid(FALSE);
    const CPoint prev(0, 0), next(200, 100);
    // Near the vertical through prev and the horizontal through next.
    CPoint lp(6, 95);
    f.model.snapTo = CPoint(500, 500);
    EXPECT_TRUE(f.c.SnapDraggedSpot(lp, 0, &prev, &next));
    EXPECT_EQ(CPoint(0, 100), lp);
    EXPECT_EQ(UINT(29002), f.c.Last());
    EXPECT_EQ(1, f.c.GlueSpotShown);
    // Off the aid lines the model's special point is next.
    lp = CPoint(60, 40);
    EXPECT_TRUE(f.c.SnapDraggedSpot(lp, 0, &prev, &next));
    EXPECT_EQ(CPoint(500, 500), lp);
    // Nothing at all: the mark goes; Shift works against the previous
    // spot, or the next one for the first point.
    f.model.snapTo = CPoint(LONG_MIN, 0);
    lp = CPoint(90, 20);
    EXPECT_FALSE(f.c.SnapDraggedSpot(lp, MK_SHIFT, &prev, &next));
    EXPECT_EQ(CPoint(90, 0), lp);
    EXPECT_EQ(0, f.c.GlueSpotShown);
    EXPECT_EQ(UINT(28251), f.c.Last());
    lp = CPoint(120, 60);
    EXPECT_FALSE(f.c.SnapDraggedSpot(lp, MK_SHIFT, nullptr, &next));
    EXPECT_EQ(CPoint(120, 100), lp);
}
