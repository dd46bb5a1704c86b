// The handles of a drawing shape: which sizing and frame handles it offers
// under each protection and switch, where they lie when it is turned or
// mirrored, and the rotation handle with its cache and its tracked place.
#include <gtest/gtest.h>

#include "GeometryShapeSupport.h"
#include "model/CFODataModel.h"

namespace
{
CFOMatrix TurnAbout(int nAngle, double cx, double cy)
{
    CFOMatrix m;
    m.Move(-cx, -cy);
    m.Rotate(nAngle);
    m.Move(cx, cy);
    return m;
}
} // namespace

TEST(DrawShapeHandles, SizingHandlesByProtectionAndSwitches)
{
    struct Case
    {
        BOOL bPoly, bFrame, bCorners, bResize, bWidth, bHeight;
        FOPRect rcSnap;
        std::vector<int> kinds;
    } cases[] = {
        {FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, FOPRect(0, 0, 100, 100), {1, 2, 3, 5, 8, 7, 6, 4}},
        {FALSE, TRUE, FALSE, TRUE, FALSE, FALSE, FOPRect(0, 0, 100, 100), {}},
        {FALSE, TRUE, FALSE, FALSE, TRUE, TRUE, FOPRect(0, 0, 100, 100), {}},
        {FALSE, TRUE, FALSE, FALSE, TRUE, FALSE, FOPRect(0, 0, 100, 100), {2, 7}},
        {FALSE, TRUE, FALSE, FALSE, FALSE, TRUE, FOPRect(0, 0, 100, 100), {5, 4}},
        {FALSE, TRUE, TRUE, FALSE, FALSE, FALSE, FOPRect(0, 0, 100, 100), {1, 3, 8, 6}},
        // Poly objects show frame handles instead, unless they are flat or
        // the canvas has turned frame handles off.
        {TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, FOPRect(0, 0, 100, 100), {}},
        // A flat snap rectangle is first filled from the outline (at least
        // 5 x 5), so the shape is no longer flat and shows frame handles.
        {TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, FOPRect(0, 50, 100, 50), {}},
        {TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FOPRect(0, 0, 100, 100), {1, 2, 3, 5, 8, 7, 6, 4}},
    };
    for (const Case& c : cases) {
        HandleSwitches sw(c.bFrame, c.bCorners);
        GeoShape s;
        s.SetPolyObject(c.bPoly);
        s.SetResizeProtect(c.bResize);
        s.SetWidthProtect(c.bWidth);
        s.SetHeightProtect(c.bHeight);
        s.SnapRect() = c.rcSnap;
        CFOPHandleList list;
        s.GetNormalSpotLocation(list);
        EXPECT_EQ(HandleKinds(list), c.kinds) << "case " << (&c - cases);
    }
    // Handles sit on the snap rectangle; edge centres truncate.
    HandleSwitches sw(TRUE, FALSE);
    GeoShape s;
    s.SetPolyObject(FALSE);
    s.SnapRect() = FOPRect(1, 0, 6, 9);
    CFOPHandleList list;
    s.GetNormalSpotLocation(list);
    ASSERT_EQ(list.GetHandleCount(), 8);
    EXPECT_EQ(CPoint(list.GetHandle(1)->GetPos()), CPoint(3, 0));
    EXPECT_EQ(CPoint(list.GetHandle(4)->GetPos()), CPoint(6, 9));
    EXPECT_EQ(s.GetNormalSpotCount(), 8);
}

TEST(DrawShapeHandles, FrameHandlesFollowTheTurn)
{
    HandleSwitches sw(TRUE, FALSE);
    struct Case
    {
        CFOMatrix m;
        int nDirTopLeft;
        CPoint ptTopLeft;
    } cases[] = {
        {CFOMatrix(), 0, CPoint(0, 0)},
        {TurnAbout(450, 50, 50), 1, CPoint(50, -21)},
        {TurnAbout(900, 50, 50), 2, CPoint(100, 0)},
        {[] { CFOMatrix m; m.Resize(-1, 1); m.Move(100, 0); return m; }(), 2, CPoint(100, 0)},
    };
    for (const Case& c : cases) {
        GeoShape s;
        s.Turn(c.m);
        CFOPHandleList list;
        s.GetVisioNormalSpotLocation(list);
        ASSERT_EQ(HandleKinds(list), (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28})) << (&c - cases);
        EXPECT_EQ(list.GetHandle(0)->m_nDirIndex, c.nDirTopLeft) << (&c - cases);
        EXPECT_EQ(CPoint(list.GetHandle(0)->GetPos()), c.ptTopLeft) << (&c - cases);
        // No sizing handles for the same shape.
        CFOPHandleList sizing;
        s.GetNormalSpotLocation(sizing);
        EXPECT_EQ(sizing.GetHandleCount(), 0);
    }
}

TEST(DrawShapeHandles, FrameHandlesOfNarrowAndUnsuitableShapes)
{
    HandleSwitches sw(TRUE, FALSE);
    // 31 units across is at most 30 without a model: edge centres only.
    GeoShape narrow({{0, 0}, {30, 0}, {30, 100}, {0, 100}});
    CFOPHandleList list;
    narrow.GetVisioNormalSpotLocation(list);
    EXPECT_EQ(HandleKinds(list), (std::vector<int>{22, 24, 26, 28}));

    // With a model the span is four handle sizes.
    CFODataModel model;
    model.m_nHandleSize = 5;
    narrow.SetModel(&model);
    list.Clear();
    narrow.GetVisioNormalSpotLocation(list);
    EXPECT_EQ(list.GetHandleCount(), 8);

    GeoShape plain;
    plain.SetPolyObject(FALSE);
    list.Clear();
    plain.GetVisioNormalSpotLocation(list);
    EXPECT_EQ(list.GetHandleCount(), 0);

    // A line's empty snap rectangle is filled from its points, at least
    // 5 high: it has frame handles.
    GeoShape flat({{0, 10}, {100, 10}});
    list.Clear();
    flat.GetVisioNormalSpotLocation(list);
    EXPECT_EQ(list.GetHandleCount(), 4);

    GeoShape widthOnly;
    widthOnly.SetWidthProtect(TRUE);
    list.Clear();
    widthOnly.GetVisioNormalSpotLocation(list);
    EXPECT_EQ(HandleKinds(list), (std::vector<int>{22, 26}));
}

TEST(DrawShapeHandles, PointUserAndCentreHandles)
{
    GeoShape s({{0, 0}, {40, 0}, {40, 30}});
    s.Turn([] { CFOMatrix m; m.Move(10, 5); return m; }());
    s.SetUserPoints({{7, 8}, {9, 10}});
    CFOPHandleList list;
    s.GetPointSpotLocation(list);
    s.GetPlusSpotLocation(list);
    s.GetRotateCenterSpotLocation(list);
    ASSERT_EQ(HandleKinds(list), (std::vector<int>{9, 9, 9, 29, 29, 20}));
    EXPECT_EQ(CPoint(list.GetHandle(1)->GetPos()), CPoint(50, 5));
    EXPECT_EQ(list.GetHandle(1)->GetPointNum(), 0);
    EXPECT_EQ(CPoint(list.GetHandle(4)->GetPos()), CPoint(9, 10));
    EXPECT_EQ(list.GetHandle(4)->GetPointNum(), 1);
    EXPECT_EQ(CPoint(list.GetHandle(5)->GetPos()), s.CentreAnchor());

    list.Clear();
    s.SetRotateProtect(TRUE);
    s.GetRotateCenterSpotLocation(list);
    EXPECT_EQ(list.GetHandleCount(), 0);
}

TEST(DrawShapeHandles, RotationHandleAndItsCache)
{
    HandleSwitches sw(TRUE, FALSE);
    CFODataModel model;
    GeoShape s;
    CPoint pt(7, 7);
    // Not drawn without a model, though it can still be computed.
    EXPECT_FALSE(s.GetNewRotateSpotLocation(pt));
    EXPECT_EQ(pt, CPoint(7, 7));
    ASSERT_TRUE(s.GetRotateSpotLocation(pt));
    EXPECT_EQ(pt, CPoint(50, -14));

    s.SetModel(&model);
    ASSERT_TRUE(s.GetNewRotateSpotLocation(pt));
    EXPECT_EQ(pt, CPoint(50, -20));
    ASSERT_TRUE(s.GetRotateUpdate(pt));
    EXPECT_EQ(pt, CPoint(50, -10));

    // The cache follows the pick distance.
    model.m_nPickDistance = 30;
    ASSERT_TRUE(s.GetNewRotateSpotLocation(pt));
    EXPECT_EQ(pt, CPoint(50, -30));
    model.SetDesignMode(FALSE);
    EXPECT_FALSE(s.GetNewRotateSpotLocation(pt));
    model.SetDesignMode(TRUE);
    model.m_nPickDistance = 20;

    // Turned by 90 degrees the handle sits beyond the old left edge.
    GeoShape turned;
    turned.SetModel(&model);
    turned.Turn(TurnAbout(900, 50, 50));
    ASSERT_TRUE(turned.GetRotateSpotLocation(pt));
    EXPECT_EQ(pt, CPoint(120, 50));
    ASSERT_TRUE(turned.GetRotateUpdate(pt));
    EXPECT_EQ(pt, CPoint(120, 50));

    // A centre above the top edge: the reference point is 4 units above it.
    s.LocalCentre() = FOPFloat(50, -30);
    ASSERT_TRUE(s.GetRotateSpotLocation(pt));
    EXPECT_EQ(pt, CPoint(50, -54));

    // A centre never placed gives no handle.
    s.CentreAnchor() = CPoint(0, 0);
    pt = CPoint(7, 7);
    EXPECT_FALSE(s.GetRotateSpotLocation(pt));
    EXPECT_EQ(pt, CPoint(7, 7));
    EXPECT_FALSE(s.TrackRotateSpotLocation(pt, 900, 50, 50));
    EXPECT_EQ(pt, CPoint(-1, -1));

    GeoShape guarded;
    guarded.SetRotateProtect(TRUE);
    EXPECT_FALSE(guarded.GetRotateSpotLocation(pt));
    EXPECT_FALSE(guarded.GetRotateUpdate(pt));
    HandleSwitches corners(TRUE, TRUE);
    EXPECT_FALSE(turned.GetRotateUpdate(pt));
}

TEST(DrawShapeHandles, TrackedRotationHandle)
{
    CFODataModel model;
    GeoShape s;
    s.SetModel(&model);
    CPoint pt;
    ASSERT_TRUE(s.TrackRotateSpotLocation(pt, 900, 50, 50));
    EXPECT_EQ(pt, CPoint(120, 50));
    // The shape itself is not turned.
    EXPECT_TRUE(s.GetValidateMatrix()->HasNoChange());
    CPoint p(50, 0);
    s.TrackMatrix().ChangeValue(p);
    EXPECT_EQ(p, CPoint(100, 50));
}

TEST(DrawShapeHandles, FramePointsOfTheLocalBounds)
{
    GeoShape s;
    s.Turn(TurnAbout(900, 50, 50));
    const FOPRect r = s.GetVisioHandleRect();
    const struct
    {
        int nId;
        CPoint pt;
    } cases[] = {{21, {100, 0}}, {22, {100, 50}}, {25, {0, 100}}, {28, {50, 0}}, {99, {100, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(CPoint(s.GetVisioHandle(r, c.nId)), c.pt) << c.nId;

    GeoShape diamond;
    diamond.Turn(TurnAbout(450, 50, 50));
    const CRect rc = diamond.GetMoveHanleRect();
    EXPECT_EQ(rc, CRect(-21, -21, 121, 121));

    EXPECT_EQ(s.GetSaveControlPoint(0), CPoint(100, 0));
    EXPECT_EQ(s.GetSaveControlPoint(8), CPoint(50, 50));
    CPoint p1, p2, p3, p4;
    EXPECT_EQ(s.GetSaveRect(p1, p2, p3, p4), CRect(0, 0, 100, 100));
    EXPECT_EQ(p1, CPoint(100, 0));
    EXPECT_EQ(p2, CPoint(100, 100));
    EXPECT_EQ(p3, CPoint(0, 100));
    EXPECT_EQ(p4, CPoint(0, 0));
}
