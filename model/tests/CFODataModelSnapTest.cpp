// Snapping points and moving rectangles onto nearby geometry, and the
// rectangle line comparisons and nearest-first picks behind it.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include "EditingTestSupport.h"
#include "render/FOGlobalData.h"
#include "shapes/links/CFOLinkShape.h"

using namespace editing_test;

namespace {

// Snaps to its top-left corner as a spot, and to its bottom-right corner as
// a control handle, within 5 units.
class SnapShape : public CFORectShape
{
public:
    static BOOL Near(CPoint& ptResult, const CPoint& pt, const CPoint& target)
    {
        if (std::abs(pt.x - target.x) > 5 || std::abs(pt.y - target.y) > 5)
            return FALSE;
        ptResult = target;
        return TRUE;
    }
    BOOL SnapToSpots(CPoint& ptResult, const CPoint& pt) override
    {
        const FOPRect rc = GetSnapRect();
        return Near(ptResult, pt, CPoint(rc.left, rc.top));
    }
    BOOL SnapToControlHandle(CPoint& ptResult, const CPoint& pt) override
    {
        const FOPRect rc = GetSnapRect();
        return Near(ptResult, pt, CPoint(rc.right, rc.bottom));
    }
};

// Any point of its outline may take a link end.
class ConnectShape : public CFORectShape
{
public:
    int IsConnectPossible(const CPoint&) override { return TRUE; }
};

SnapShape* AddSnapShape(CFODataModel& model, long l, long t, long r, long b)
{
    SnapShape* p = new SnapShape;
    p->AddRef();
    p->Create(FOPRect(l, t, r, b));
    model.AddShape(p);
    p->Release();
    return p;
}

// Only the switches named stay on.
void OnlySwitches(CFODataModel& m, bool bHandle, bool bSpot, bool bIntersect, bool bDynGrid)
{
    m.EnableSnapToControlHandle(bHandle);
    m.EnableSnapToSpot(bSpot);
    m.EnableSnapToIntersectPoint(bIntersect);
    m.EnableSnapDynGrid(bDynGrid);
    m.EnableSnapToHelpLine(FALSE);
    m.EnableSnapToPageBoder(FALSE);
    m.EnableSnapToPort(FALSE);
}

class OpenModel : public CFODataModel
{
public:
    using CFODataModel::FOPSortNearestPoints;
    using CFODataModel::FOPSortNearestShapes;
    using CFODataModel::FOPTakeNearestPoint;
    using CFODataModel::FOPTakeNearestShape;
};

} // namespace

TEST(CFODataModelSnapTest, CompareTwoRectPicksTheNearestLines)
{
    CFODataModel model;
    struct Case
    {
        FOPRect a, b;
        int x, y;
        CPoint pa, pb;
    } cases[] = {
        {FOPRect(0, 0, 100, 50), FOPRect(98, 0, 200, 50), 98, 0, CPoint(100, 0), CPoint(98, 0)},
        {FOPRect(0, 0, 100, 50), FOPRect(40, 10, 60, 44), 50, 27, CPoint(50, 25), CPoint(50, 27)},
        {FOPRect(0, 0, 10, 10), FOPRect(0, 0, 10, 10), 0, 0, CPoint(0, 0), CPoint(0, 0)},
        {FOPRect(0, 0, 10, 10), FOPRect(-300, 200, -290, 230), -290, 200, CPoint(0, 10), CPoint(-290, 200)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.x, model.FOPCompareTwoRectX(c.a, c.b));
        EXPECT_EQ(c.y, model.FOPCompareTwoRectY(c.a, c.b));
        CPoint pa(7, 7), pb(7, 7);
        model.FOPCompareTwoRect(c.a, c.b, pa, pb);
        EXPECT_EQ(c.pa, pa);
        EXPECT_EQ(c.pb, pb);
    }
}

TEST(CFODataModelSnapTest, SnapInterestPointTakesTheNearestCrossingWithinReach)
{
    CFODataModel model;
    CArray<FOP_LineObject, FOP_LineObject> lines;
    const FOP_LineObject vertical(FOPPoint(50, 0), FOPPoint(50, 100));
    lines.Add(vertical); // the given line itself is skipped
    lines.Add(FOP_LineObject(FOPPoint(0, 10), FOPPoint(100, 10)));
    lines.Add(FOP_LineObject(FOPPoint(0, 14), FOPPoint(100, 14)));
    lines.Add(FOP_LineObject(FOPPoint(60, 0), FOPPoint(60, 100))); // parallel
    struct Case
    {
        CPoint pt;
        int nDist;
        int nResult;
        CPoint out;
    } cases[] = {
        {CPoint(52, 11), 5, 1, CPoint(50, 10)},
        {CPoint(52, 13), 5, 1, CPoint(50, 10)}, // a later crossing must be nearer on both axes
        {CPoint(52, 12), 1, 0, CPoint(52, 12)},
        {CPoint(58, 12), 5, 0, CPoint(58, 12)},
    };
    for (const Case& c : cases) {
        CPoint out(-1, -1);
        EXPECT_EQ(c.nResult, model.FOSnapInterestPoint(lines, vertical, c.pt, out, c.nDist));
        EXPECT_EQ(c.out, out);
    }
    // Against a slanted line the crossings differ on both axes: the later,
    // nearer on both, replaces the first.
    const FOP_LineObject slant(FOPPoint(40, 0), FOPPoint(60, 20));
    CPoint out;
    EXPECT_EQ(1, model.FOSnapInterestPoint(lines, slant, CPoint(53, 13), out, 5));
    EXPECT_EQ(CPoint(54, 14), out);
}

TEST(CFODataModelSnapTest, IntersectLinesSnapsWithinTenUnitsOfAnOutline)
{
    CFODataModel model;
    model.m_nPortRange = 60; // a square of half size 20 around the point
    CFODrawShape* p = AddRect(model, 0, 0, 100, 100);
    CFODrawShapeSet set;
    set.AddTail(p);
    struct Case
    {
        CPoint q;
        int nResult;
        CPoint out;
    } cases[] = {
        {CPoint(50, 110), 1, CPoint(50, 100)},
        {CPoint(50, 111), 0, CPoint(50, 111)},
        {CPoint(-8, 40), 1, CPoint(0, 40)},
        {CPoint(50, 50), 0, CPoint(50, 50)},
    };
    for (const Case& c : cases) {
        CPoint out(-1, -1);
        EXPECT_EQ(c.nResult, model.SnapToIntersectLines(set, out, c.q)) << c.q.x << "," << c.q.y;
        EXPECT_EQ(c.out, out);
    }
    model.EnableSnapToIntersectPoint(FALSE);
    CPoint out(-1, -1);
    EXPECT_EQ(0, model.SnapToIntersectLines(set, out, CPoint(50, 101)));
    EXPECT_EQ(CPoint(50, 101), out) << "the point starts as the reference";
}

TEST(CFODataModelSnapTest, DoSnapTriesSpotsThenHandlesByTheSwitches)
{
    struct Case
    {
        bool bHandle, bSpot, bIntersect;
        CPoint pt;
        int nResult;
        CPoint out;
    } cases[] = {
        {true, true, true, CPoint(12, 12), 1, CPoint(10, 10)},
        {true, false, false, CPoint(12, 12), 0, CPoint(12, 12)},
        {false, true, false, CPoint(12, 12), 1, CPoint(10, 10)},
        {true, false, false, CPoint(48, 47), 1, CPoint(50, 50)},
        {false, false, true, CPoint(12, 12), 1, CPoint(12, 10)},
        {false, false, false, CPoint(30, 30), 0, CPoint(30, 30)},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        OnlySwitches(model, c.bHandle, c.bSpot, c.bIntersect, false);
        CFODrawShapeSet set;
        set.AddTail(AddSnapShape(model, 10, 10, 50, 50));
        CPoint pt = c.pt;
        EXPECT_EQ(c.nResult, model.DoSnap(set, pt, c.pt));
        EXPECT_EQ(c.out, pt) << c.bHandle << c.bSpot << c.bIntersect;
        long dx = 99, dy = 99;
        EXPECT_EQ(c.nResult, model.CheckSnap(set, FOPPoint(c.pt.x, c.pt.y), dx, dy));
        EXPECT_EQ(c.nResult ? c.out.x - c.pt.x : 99, dx) << "a failure leaves the offset untouched";
        EXPECT_EQ(c.nResult ? c.out.y - c.pt.y : 99, dy);
    }
}

TEST(CFODataModelSnapTest, DoSnapAsksTheTopShapeFirst)
{
    CFODataModel model;
    OnlySwitches(model, false, true, false, false);
    CFODrawShapeSet set;
    set.AddTail(AddSnapShape(model, 10, 10, 50, 50));
    set.AddTail(AddSnapShape(model, 14, 14, 60, 60)); // on top
    CPoint pt(12, 12);
    EXPECT_EQ(1, model.DoSnap(set, pt, CPoint(12, 12)));
    EXPECT_EQ(CPoint(14, 14), pt);
}

TEST(CFODataModelSnapTest, PickNearestPointAlignsCentresWithinAThirdOfThePortRange)
{
    struct Case
    {
        CPoint pt;
        int nResult;
        CPoint out;
    } cases[] = {
        {CPoint(4, 40), 1, CPoint(10, 40)},
        {CPoint(3, 40), 0, CPoint(3, 40)},
        {CPoint(16, 16), 1, CPoint(10, 10)},
        {CPoint(10, 10), 0, CPoint(10, 10)},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        OnlySwitches(model, false, false, false, true);
        AddRect(model, 0, 0, 20, 20);
        CPoint out(-1, -1);
        EXPECT_EQ(c.nResult, model.PickNearestPoint(ShapeList(), out, c.pt, FALSE)) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(c.out, out);
    }
}

TEST(CFODataModelSnapTest, PickNearestPointPrefersTheTopShapeAmongEqualsAndSkipsMovingOnes)
{
    CFODataModel model;
    OnlySwitches(model, false, false, false, true);
    CFODrawShape* a = AddRect(model, 0, 0, 20, 20);   // centre x 10
    CFODrawShape* b = AddRect(model, 6, 30, 26, 50);  // centre x 16, on top
    CPoint out;
    EXPECT_EQ(1, model.PickNearestPoint(ShapeList(), out, CPoint(13, 70), FALSE));
    EXPECT_EQ(CPoint(16, 70), out);
    EXPECT_EQ(1, model.PickNearestPoint(Shapes({b}), out, CPoint(13, 70), FALSE));
    EXPECT_EQ(CPoint(10, 70), out) << "the moving shape is no target";
    EXPECT_EQ(0, model.PickNearestPoint(Shapes({a, b}), out, CPoint(13, 70), FALSE));
    EXPECT_EQ(1, model.PickNearestPoint(Shapes({a, b}), out, CPoint(13, 70), TRUE));
    EXPECT_EQ(CPoint(16, 70), out) << "with the flag the moving shapes are targets too";

    const int bSnap = gfxData.m_bSnap;
    gfxData.m_bSnap = FALSE;
    EXPECT_EQ(0, model.PickNearestPoint(ShapeList(), out, CPoint(13, 70), FALSE));
    gfxData.m_bSnap = bSnap;
    OnlySwitches(model, false, false, false, false);
    EXPECT_EQ(0, model.PickNearestPoint(ShapeList(), out, CPoint(13, 70), FALSE));
}

TEST(CFODataModelSnapTest, PickNearestPointGivesUpAboveTwoHundredCandidates)
{
    for (int n : {200, 201}) {
        CFODataModel model;
        OnlySwitches(model, false, false, false, true);
        for (int i = 0; i < n; ++i)
            AddRect(model, 0, 0, 20, 20);
        CPoint out;
        EXPECT_EQ(n == 200 ? 1 : 0, model.PickNearestPoint(ShapeList(), out, CPoint(4, 40), FALSE)) << n;
    }
}

TEST(CFODataModelSnapTest, PickNearestRectSnapsTheLastCornerThatSnaps)
{
    CFODataModel model;
    OnlySwitches(model, false, true, false, false);
    AddSnapShape(model, 100, 100, 140, 140);
    long dx = 99, dy = 99;
    EXPECT_EQ(1, model.PickNearestRect(ShapeList(), FOPRect(98, 97, 300, 300), dx, dy, FALSE));
    EXPECT_EQ(2, dx);
    EXPECT_EQ(3, dy);
    dx = dy = 99;
    EXPECT_EQ(0, model.PickNearestRect(ShapeList(), FOPRect(500, 500, 600, 600), dx, dy, FALSE));
    EXPECT_EQ(0, dx) << "written past the switch test";
    EXPECT_EQ(0, dy);
    OnlySwitches(model, false, false, false, true);
    dx = dy = 99;
    EXPECT_EQ(0, model.PickNearestRect(ShapeList(), FOPRect(98, 97, 300, 300), dx, dy, FALSE));
    EXPECT_EQ(99, dx) << "all switches off leave the outputs";
}

TEST(CFODataModelSnapTest, MoveSnappingAlignsCentresAndReportsGuides)
{
    struct Case
    {
        CPoint pt;
        int nResult;
        CPoint offset;
        int bGuideX, bGuideY;
    } cases[] = {
        {CPoint(214, 50), 1, CPoint(6, 0), TRUE, FALSE},
        {CPoint(226, 316), 1, CPoint(-6, 4), TRUE, TRUE},
        {CPoint(213, 50), 0, CPoint(-1, -1), FALSE, FALSE},
        {CPoint(220, 320), 0, CPoint(-1, -1), TRUE, TRUE},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        model.SetPagePositionNew(CRect(0, 0, 1000, 1000));
        OnlySwitches(model, false, false, false, true);
        CFODrawShape* pMoving = AddRect(model, 100, 300, 140, 340);
        AddRect(model, 200, 290, 240, 350);
        CPoint offset(-1, -1), snap(-1, -1), gx(-1, -1), gy(-1, -1);
        int fx = FALSE, fy = FALSE;
        EXPECT_EQ(c.nResult, model.PickNearestPointOnlyForMove(Shapes({pMoving}), FOPPoint(c.pt.x, c.pt.y),
                                                               FOPPoint(0, 0), FOPRect(100, 300, 140, 340), offset,
                                                               snap, gx, gy, fx, fy, FALSE))
            << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(c.offset, offset);
        EXPECT_EQ(c.bGuideX, fx);
        EXPECT_EQ(c.bGuideY, fy);
        if (fx) {
            EXPECT_EQ(CPoint(220, 320), gx);
        }
        if (c.nResult) {
            EXPECT_EQ(c.pt + c.offset, snap);
        }
    }
}

TEST(CFODataModelSnapTest, MoveSnappingPullsTheNearestCornerOfTheMovedRectangleOntoASpot)
{
    for (bool bSpot : {true, false}) {
        CFODataModel model;
        model.SetPagePositionNew(CRect(0, 0, 1000, 1000));
        OnlySwitches(model, true, bSpot, false, false);
        CFODrawShape* pMoving = AddRect(model, 600, 600, 620, 620);
        AddSnapShape(model, 200, 100, 240, 140);
        CPoint offset(-1, -1), snap(-1, -1), gx, gy;
        int fx = FALSE, fy = FALSE;
        // The moving shape lands at (195, 95)-(215, 115): its top-left corner
        // lies 5 from the spot at (200, 100).
        EXPECT_EQ(bSpot ? 1 : 0,
                  model.PickNearestPointOnlyForMove(Shapes({pMoving}), FOPPoint(0, 0), FOPPoint(-405, -505),
                                                    FOPRect(600, 600, 620, 620), offset, snap, gx, gy, fx, fy, FALSE));
        if (bSpot) {
            EXPECT_EQ(CPoint(200, 100), snap);
            EXPECT_EQ(CPoint(5, 5), offset);
        }
    }
}

TEST(CFODataModelSnapTest, MoveSnappingFallsBackOnCornersOfPortHolders)
{
    CFODataModel model;
    model.SetPagePositionNew(CRect(0, 0, 1000, 1000));
    OnlySwitches(model, false, false, false, true);
    CFODrawShape* pMoving = AddRect(model, 100, 300, 140, 340);
    AddRect(model, 200, 296, 240, 350); // top corners 4 above the moving top
    CPoint offset, snap, gx, gy;
    int fx = FALSE, fy = FALSE;
    EXPECT_EQ(1, model.PickNearestPointOnlyForMove(Shapes({pMoving}), FOPPoint(0, 0), FOPPoint(0, 0),
                                                   FOPRect(100, 300, 140, 340), offset, snap, gx, gy, fx, fy, FALSE));
    EXPECT_EQ(CPoint(0, -4), offset);
    EXPECT_EQ(CPoint(100, 296), snap);
    EXPECT_EQ(CPoint(200, 296), gy);
    EXPECT_TRUE(fy);
    EXPECT_FALSE(fx);
}

TEST(CFODataModelSnapTest, NearestPtShapeFindsTheShapeUnderTheLinkEnd)
{
    CFODataModel model;
    ConnectShape* p = new ConnectShape;
    p->AddRef();
    p->Create(FOPRect(0, 0, 100, 100));
    model.AddShape(p);
    p->Release();
    CFOLinkShape* pLink = new CFOLinkShape;
    pLink->AddRef();
    pLink->Create(FOPRect(98, 0, 98, 100));
    model.AddShape(pLink);
    pLink->Release();
    EXPECT_EQ(p, model.GetNearestPtShape(CPoint(99, 50), nullptr)) << "links are skipped";
    EXPECT_EQ(nullptr, model.GetNearestPtShape(CPoint(99, 50), p));
    EXPECT_EQ(nullptr, model.GetNearestPtShape(CPoint(500, 500), nullptr));
    int nIndex = -1;
    EXPECT_EQ(nullptr, model.GetNearestPtShapeExt(CPoint(500, 500), nIndex, nullptr));
}

TEST(CFODataModelSnapTest, NearestFirstPicksKeepThirty)
{
    OpenModel model;
    CFODrawShapeSet set;
    std::vector<CFODrawShape*> shapes;
    for (int i = 40; i > 0; --i)
        shapes.push_back(AddRect(model, 10 * i, 0, 10 * i + 2, 2));
    for (CFODrawShape* p : shapes)
        set.AddTail(p);
    model.FOPSortNearestShapes(CPoint(0, 0), set);
    ASSERT_EQ(30, set.GetCount());
    EXPECT_EQ(static_cast<FOIUnknown*>(shapes.back()), set.GetAt(0));
    EXPECT_EQ(static_cast<FOIUnknown*>(shapes[10]), set.GetAt(29));
    EXPECT_EQ(shapes.back(), model.FOPTakeNearestShape(CPoint(0, 0), set));
    EXPECT_EQ(29, set.GetCount());
    CFODrawShapeSet empty;
    EXPECT_EQ(nullptr, model.FOPTakeNearestShape(CPoint(0, 0), empty));

    CArray<CPoint, CPoint> pts;
    for (int i = 0; i < 35; ++i)
        pts.Add(CPoint(100 - i, 0));
    model.FOPSortNearestPoints(CPoint(0, 0), pts);
    ASSERT_EQ(30, pts.GetSize());
    EXPECT_EQ(CPoint(66, 0), pts[0]);
    EXPECT_EQ(CPoint(95, 0), pts[29]);
    CPoint q;
    EXPECT_EQ(1, model.FOPTakeNearestPoint(CPoint(0, 0), pts, q));
    EXPECT_EQ(CPoint(66, 0), q);
    CArray<CPoint, CPoint> none;
    EXPECT_EQ(0, model.FOPTakeNearestPoint(CPoint(0, 0), none, q));
}
