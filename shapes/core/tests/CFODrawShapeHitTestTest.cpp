// What one shape answers about points and rectangles: hits, ends, rubber
// bands, nearness, the gap to another shape, joining open ends, and the
// points a hosted meter reads.
#include <gtest/gtest.h>

#include "GeometryShapeSupport.h"
#include "geometry/FOPContainer.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "model/CFODataModel.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/core/CFOSmartPtr.h"
#include "shapes/core/CFOTypedShapeObList.h"

namespace
{
// An open path whose outline area follows its points and whose curve
// outline is one sub-path of them (reversed when asked).
class PathShape : public GeoShape
{
public:
    BOOL bClosed = FALSE;
    BOOL bReversed = FALSE;
    int nSubPaths = 1;
    explicit PathShape(const std::vector<CPoint>& pts) : GeoShape(pts) { SetPolyObject(TRUE); }
    BOOL IsShapeClosed() const override { return bClosed; }
    void GeometryUpdated(CFOArea* pArea) override
    {
        pArea->Clear();
        pArea->AddLines(m_lpShapePoints, m_nPointCount);
    }
    void GetPathSimplePolygon(FOPSimpleCompositePolygon& comp) const override
    {
        for (int k = 0; k < nSubPaths; k++) {
            FOPSimplePolygon poly;
            poly.SetPointCount(m_nPointCount);
            for (int i = 0; i < m_nPointCount; i++)
                poly[i] = m_lpShapePoints[bReversed ? m_nPointCount - 1 - i : i];
            comp.Insert(poly, 0xFFFF);
        }
    }
};

GeoShape* Box(long l, long t, long r, long b)
{
    return new GeoShape({{l, t}, {r, t}, {r, b}, {l, b}});
}
} // namespace

TEST(DrawShapeHitTest, ClosedShapeIsHitInsideItsSnapRect)
{
    const struct
    {
        CPoint pt;
        int nTolerance;
        BOOL bHit;
    } cases[] = {{{0, 0}, 0, TRUE}, {{99, 99}, 0, TRUE}, {{50, 50}, 100, TRUE}, {{100, 50}, 0, FALSE},
                 {{50, -1}, 0, FALSE}};
    for (const auto& c : cases) {
        GeoShape s;
        s.SetPolyObject(FALSE);
        EXPECT_EQ(s.HitOnIt(c.pt, c.nTolerance), c.bHit) << c.pt.x << "," << c.pt.y;
    }
}

TEST(DrawShapeHitTest, OpenShapeIsHitOnlyNearItsOutline)
{
    const struct
    {
        CPoint pt;
        int nTolerance;
        BOOL bHit;
    } cases[] = {{{50, 3}, 5, TRUE}, {{50, 3}, 0, FALSE}, {{50, 10}, 5, FALSE}, {{150, 0}, 5, FALSE}};
    for (const auto& c : cases) {
        PathShape s({{0, 0}, {100, 0}});
        EXPECT_EQ(s.HitOnIt(c.pt, c.nTolerance), c.bHit) << c.pt.x << "," << c.pt.y << " t" << c.nTolerance;
    }
}

TEST(DrawShapeHitTest, EndsAndHitSquare)
{
    PathShape s({{0, 0}, {50, 50}, {100, 0}});
    const struct
    {
        CPoint pt;
        BOOL bHit;
    } cases[] = {{{7, 7}, TRUE}, {{8, 0}, FALSE}, {{-8, 0}, TRUE}, {{100, 7}, TRUE}, {{50, 50}, FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(s.HitOnEnd(c.pt), c.bHit) << c.pt.x << "," << c.pt.y;

    EXPECT_EQ(s.FOPGenHitRectXX(CPoint(10, 10), 0), CRect(6, 6, 14, 14));
    CFODataModel model;
    s.SetModel(&model);
    EXPECT_EQ(s.FOPGenHitRectXX(CPoint(10, 10), 0), CRect(9, 9, 11, 11));
}

TEST(DrawShapeHitTest, RubberBandByRectangleAndEllipse)
{
    CFOSmartPtr<GeoShape> s(Box(0, 0, 100, 100));
    const struct
    {
        CRect rcBand;
        int a, b;
        int nCount;
    } rects[] = {
        {{100, 0, 200, 100}, 1, 0, 2},  {{100, 0, 200, 100}, 1, 1, 1}, {{100, 0, 200, 100}, 0, 0, 1},
        {{100, 0, 200, 100}, 0, 1, 2},  {{-10, -10, 110, 110}, 1, 1, 2}, {{110, 110, -10, -10}, 2, 1, 2},
        {{101, 0, 200, 100}, 1, 0, 1},
    };
    for (const auto& c : rects) {
        CFOTypedShapeObList<CFODrawShape*> list;
        list.AddTail(static_cast<CFODrawShape*>(nullptr));   // the count covers what the list held before
        EXPECT_EQ(s->GetShapesWithinRect(&list, c.rcBand, c.a, c.b), c.nCount) << (&c - rects);
    }
    const struct
    {
        CRect rcBand;
        int a, b;
        int nCount;
    } ellipses[] = {
        {{-50, -50, 150, 150}, 1, 1, 1}, {{0, 0, 100, 100}, 1, 1, 0}, {{0, 0, 100, 100}, 1, 0, 1},
        {{150, 150, -50, -50}, 0, 0, 1}, {{200, 200, 300, 300}, 1, 0, 0},
    };
    for (const auto& c : ellipses) {
        CFOTypedShapeObList<CFODrawShape*> list;
        EXPECT_EQ(s->GetShapesWithinEllipse(&list, c.rcBand, c.a, c.b), c.nCount) << (&c - ellipses);
    }
}

TEST(DrawShapeHitTest, NodeDistance)
{
    CFOSmartPtr<GeoShape> a(Box(0, 0, 10, 10));
    const struct
    {
        CRect rcOther;
        float fDistance;
    } cases[] = {{{5, 5, 20, 20}, 0.1f}, {{20, 0, 30, 10}, 10.0f}, {{13, 14, 23, 24}, 5.0f},
                 {{0, -30, 10, -20}, 20.0f}, {{10, 10, 20, 20}, 0.1f}};
    for (const auto& c : cases) {
        CFOSmartPtr<GeoShape> b(Box(c.rcOther.left, c.rcOther.top, c.rcOther.right, c.rcOther.bottom));
        EXPECT_FLOAT_EQ(a->GetNodeDistance(a.GetPointer(), b.GetPointer()), c.fDistance) << (&c - cases);
    }
    // A missing shape is a zero box at the origin.
    CFOSmartPtr<GeoShape> distant(Box(30, 40, 50, 60));
    EXPECT_FLOAT_EQ(a->GetNodeDistance(nullptr, distant.GetPointer()), 50.0f);
}

TEST(DrawShapeHitTest, CollectingAndPicking)
{
    CFOSmartPtr<GeoShape> s(Box(0, 0, 100, 100));
    FOPContainer prepared(16, 16, 16);
    s->AddToPrepare(&prepared);
    s->AddToPrepare(&prepared);
    EXPECT_EQ(prepared.Count(), 2);
    EXPECT_EQ(prepared.GetAt(1), static_cast<void*>(s.GetPointer()));

    CFOTypedShapeObList<CFODrawShape*> layers;
    s->FindShapesWithLayerID(&layers, 0);
    s->FindShapesWithLayerID(&layers, 3);
    EXPECT_EQ(layers.GetCount(), 1);

    CFODrawShapeSet set;
    s->PickNearestPoint(set, CPoint(105, 50), 5);
    s->PickNearestPoint(set, CPoint(106, 50), 5);
    EXPECT_EQ(set.GetCount(), 1);

    // Hit square of half-size 4 against the snap rectangle grown by 8.
    set.RemoveAll();
    s->GetNearestPtShape(set, CPoint(112, 50), nullptr);
    s->GetNearestPtShape(set, CPoint(113, 50), nullptr);
    s->GetNearestPtShape(set, CPoint(50, 50), s.GetPointer());
    int nIndex = 77;
    s->GetNearestPtShapeExt(set, CPoint(50, 50), nIndex, nullptr);
    EXPECT_EQ(nIndex, 77);
    s->SetVisible(FALSE);
    s->GetNearestPtShape(set, CPoint(50, 50), nullptr);
    EXPECT_EQ(set.GetCount(), 2);
}

TEST(DrawShapeHitTest, JoiningOpenEnds)
{
    PathShape s({{0, 0}, {50, 0}, {50, 50}});
    CPoint ptF, ptL;
    FOPSimplePolygon poly;
    ASSERT_TRUE(s.IsConnectPossible(0, CPoint(), ptF, ptL, poly));
    EXPECT_EQ(ptF, CPoint(0, 0));
    EXPECT_EQ(ptL, CPoint(50, 50));
    EXPECT_EQ(poly.GetPointCount(), 3);
    EXPECT_FALSE(s.IsConnectPossible(1, CPoint(), ptF, ptL, poly));
    // The outline runs the other way: the end point nearest F is the one set.
    s.bReversed = TRUE;
    ASSERT_TRUE(s.IsConnectPossible(2, CPoint(), ptF, ptL, poly));
    EXPECT_EQ(CPoint(poly[0].x, poly[0].y), CPoint(50, 50));

    s.bReversed = FALSE;
    int nIndex = -5;
    EXPECT_TRUE(s.IsConnectPossibleExt(CPoint(0, 0), nIndex));
    EXPECT_EQ(nIndex, 0);
    s.IsConnectPossibleExt(CPoint(1, 0), nIndex);
    EXPECT_EQ(nIndex, 2);
    EXPECT_FALSE(s.IsConnectPossible(CPoint(25, 25)));

    CPoint ptOut(-1, -1);
    EXPECT_FALSE(s.IsClosePossible(0, CPoint(50, 49), ptOut));
    EXPECT_EQ(ptOut, CPoint(-1, -1));
    EXPECT_TRUE(s.IsClosePossible(0, CPoint(50, 50), ptOut));
    EXPECT_EQ(ptOut, CPoint(50, 50));
    EXPECT_TRUE(s.IsClosePossible(2, CPoint(-50, -50), ptOut));
    EXPECT_EQ(ptOut, CPoint(0, 0));

    s.nSubPaths = 2;
    EXPECT_FALSE(s.IsClosePossible(0, CPoint(50, 50), ptOut));
    EXPECT_FALSE(s.IsConnectPossible(0, CPoint(), ptF, ptL, poly));
    s.nSubPaths = 1;
    s.bClosed = TRUE;
    nIndex = 9;
    EXPECT_FALSE(s.IsConnectPossibleExt(CPoint(0, 0), nIndex));
    EXPECT_EQ(nIndex, 0);
}

TEST(DrawShapeHitTest, MeterPointsAndSmallOperations)
{
    PathShape s({{0, 0}, {40, 0}, {40, 30}, {0, 30}});
    s.bClosed = TRUE;
    s.SnapRect() = FOPRect(0, 0, 41, 31);
    EXPECT_EQ(s.GetMeterStartPoint(nullptr), CPoint(0, 0));
    EXPECT_EQ(s.GetMeterEndPoint(nullptr), CPoint(0, 30));
    const struct
    {
        BOOL bSet;
        int k;
        CPoint pt;
    } cases[] = {{FALSE, 0, {20, 15}}, {TRUE, 0, {0, 0}}, {TRUE, 4, {41, 31}}, {TRUE, 12, {20, 15}}, {TRUE, -1, {20, 15}}};
    for (const auto& c : cases) {
        if (c.bSet) {
            FO_VALUE v;
            v.m_nValueType = FO_VALUE::FO_TYPE_INT;
            v.m_nValue = c.k;
            s.PutPropValue(1935, v);
        }
        EXPECT_EQ(s.GetMeterMainPoint(nullptr), c.pt) << c.k;
    }

    EXPECT_DOUBLE_EQ(s.CalcDistance(0, 2), 50.0);
    EXPECT_DOUBLE_EQ(s.CalcDistance(0, 4), 0.0);
    EXPECT_DOUBLE_EQ(s.CalcDistance(-1, 0), 0.0);
    EXPECT_TRUE(s.IsRect());
    EXPECT_FALSE(PathShape({{0, 0}, {40, 0}, {40, 30}, {1, 30}}).IsRect());
    EXPECT_FALSE(PathShape({{0, 0}, {40, 0}, {40, 30}}).IsRect());
    EXPECT_EQ(s.MoreNear(2.5), 3);
    EXPECT_EQ(s.MoreNear(-2.5), -3);
    EXPECT_EQ(s.MoreNear(2.49), 2);
}
