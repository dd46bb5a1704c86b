// Anchors and the rotation centre: moves with and without a matrix and
// along a guide path, tracked positions, setters and their hooks, and the
// centre's reset, re-centring and carrying between rectangles.
#include <gtest/gtest.h>

#include "GeometryShapeSupport.h"

namespace
{
CFOMatrix Shifted(double dx, double dy)
{
    CFOMatrix m;
    m.Move(dx, dy);
    return m;
}

// A shape whose default anchor slides on a horizontal guide from (0, 50)
// to (100, 50); the line flag lets it leave the segment's ends.
class GuidedShape : public GeoShape
{
public:
    int bLine = FALSE;
    std::vector<int> trackFlags;
    std::vector<CPoint> changes;
    void GenAnchorPathPoints(CArray<CPoint, CPoint>& path, int& bLineOut, const int& bTrack) override
    {
        trackFlags.push_back(bTrack);
        path.RemoveAll();
        path.Add(CPoint(0, 50));
        path.Add(CPoint(100, 50));
        bLineOut = bLine;
    }
    void DoExtAnchorChange(const CPoint& pt) override { changes.push_back(pt); }
};
} // namespace

TEST(DrawShapeAnchors, OffsetWithAndWithoutMatrix)
{
    GeoShape s;
    s.SetMatrixData(nullptr);
    s.LocalAnchor() = FOPFloat(10.25, 20.5);
    EXPECT_TRUE(s.OffsetAnchorPoint(CPoint(3, -4)));
    EXPECT_DOUBLE_EQ(s.LocalAnchor().x, 13.25);
    EXPECT_DOUBLE_EQ(s.LocalAnchor().y, 16.5);

    // Through a matrix the new local position is a whole-unit point.
    GeoShape m;
    m.Turn(Shifted(100, 0));
    m.LocalAnchor() = FOPFloat(10.25, 20.5);
    EXPECT_TRUE(m.OffsetAnchorPoint(CPoint(3, -4)));
    EXPECT_DOUBLE_EQ(m.LocalAnchor().x, 13.0);
    EXPECT_DOUBLE_EQ(m.LocalAnchor().y, 17.0);
    EXPECT_EQ(m.GetAnchorPos(), CPoint(113, 17));
}

TEST(DrawShapeAnchors, GuidePathHoldsTheAnchor)
{
    struct Case
    {
        int bLine;
        CPoint d;
        FOPFloat expected;
    } cases[] = {
        {FALSE, CPoint(10, 300), FOPFloat(20, 50)},
        {FALSE, CPoint(500, 0), FOPFloat(100, 50)},
        {TRUE, CPoint(500, 0), FOPFloat(510, 50)},
    };
    for (const Case& c : cases) {
        GuidedShape s;
        s.bLine = c.bLine;
        s.LocalAnchor() = FOPFloat(10, 50);
        s.OffsetAnchorPoint(c.d);
        EXPECT_DOUBLE_EQ(s.LocalAnchor().x, c.expected.x) << (&c - cases);
        EXPECT_DOUBLE_EQ(s.LocalAnchor().y, c.expected.y) << (&c - cases);
        EXPECT_EQ(s.trackFlags, std::vector<int>{FALSE});
    }
}

TEST(DrawShapeAnchors, TrackingMovesOnlyTheTrackPosition)
{
    GuidedShape s;
    s.Turn(Shifted(5, 0));
    s.LocalAnchor() = FOPFloat(10, 50);
    s.CanvasAnchor() = CPoint(15, 50);
    EXPECT_TRUE(s.TrackOffsetAnchorPoint(CPoint(20, 30)));
    EXPECT_EQ(s.TrackAnchor(), CPoint(35, 50));
    EXPECT_EQ(s.trackFlags, std::vector<int>{TRUE});
    EXPECT_DOUBLE_EQ(s.LocalAnchor().x, 10.0);
    EXPECT_EQ(s.CanvasAnchor(), CPoint(15, 50));
    EXPECT_EQ(s.TrackMatrix(), *s.GetValidateMatrix());

    // The centre has no guide path: it follows the offset freely.
    s.LocalCentre() = FOPFloat(50, 50);
    s.TrackOffsetCenterAnchorPoint(CPoint(0, 30));
    EXPECT_EQ(s.TrackCentre(), CPoint(55, 80));
    s.OffsetCenterAnchorPoint(CPoint(0, 30));
    EXPECT_DOUBLE_EQ(s.LocalCentre().y, 80.0);
}

TEST(DrawShapeAnchors, SettersStoreLocalAndCallTheirHook)
{
    GuidedShape s;
    s.Turn(Shifted(100, 10));
    s.SetExtAnchorPos(CPoint(130, 50));
    EXPECT_EQ(s.changes, std::vector<CPoint>{CPoint(130, 50)});
    EXPECT_EQ(s.GetExtAnchorPos(), CPoint(130, 50));
    s.SetTextAnchorPos(CPoint(101, 11));
    EXPECT_EQ(s.CanvasText(), CPoint(1, 1));   // the local point, until the points are validated
    EXPECT_DOUBLE_EQ(s.LocalText().x, 1.0);
    EXPECT_EQ(s.GetTextAnchorPos(), CPoint(101, 11));

    s.SnapRect() = FOPRect(100, 10, 200, 110);
    EXPECT_EQ(CPoint(s.GetTextRelativePos()), CPoint(99, 9));
}

TEST(DrawShapeAnchors, UserAnchors)
{
    GeoShape s;
    s.SetUserPoints({{10, 10}, {20, 20}});
    s.Turn(Shifted(0, 100));
    EXPECT_EQ(s.GetUserAnchorPos(1), CPoint(20, 120));
    s.OffsetUserAnchorPoint(1, CPoint(5, 5));
    EXPECT_EQ(s.CanvasUser(1), CPoint(25, 125));
    EXPECT_DOUBLE_EQ(s.LocalUser(1).y, 25.0);
    s.TrackOffsetUserAnchorPoint(0, CPoint(1, 1));
    EXPECT_EQ(s.CanvasUser(0), CPoint(11, 111));
    EXPECT_DOUBLE_EQ(s.LocalUser(0).x, 10.0);

    GeoShape plain;
    plain.SetUserPoints({{10, 10}});
    plain.SetMatrixData(nullptr);
    plain.OffsetUserAnchorPoint(0, CPoint(-3, 2));
    EXPECT_EQ(plain.CanvasUser(0), CPoint(7, 12));
}

TEST(DrawShapeAnchors, RotationCentreResetAndCentring)
{
    GeoShape s;
    s.SnapRect() = FOPRect(0, 0, 101, 51);
    s.ResetRotateCenter();
    EXPECT_EQ(s.CentreAnchor(), CPoint(50, 25));
    EXPECT_EQ(s.TrackCentre(), CPoint(50, 25));
    double cx, cy;
    s.GetRotateCenter(cx, cy);
    EXPECT_EQ(cx, 50.0);
    EXPECT_EQ(s.GetRotateCenter2(), CPoint(50, 25));

    // A snap rectangle without width is first filled from the outline
    // (0, 0, 100, 100): the centre goes to its middle.
    s.SnapRect() = FOPRect(10, 0, 10, 50);
    s.ResetRotateCenter();
    EXPECT_EQ(s.CentreAnchor(), CPoint(50, 50));

    // Within 4 units in both axes counts as centred, 5 in either does not.
    const struct
    {
        FOPFloat c;
        BOOL bCentred;
    } cases[] = {{{54, 46}, TRUE}, {{55, 50}, FALSE}, {{50, 45}, FALSE}, {{50, 50}, TRUE}};
    for (const auto& c : cases) {
        s.LocalCentre() = c.c;
        EXPECT_EQ(s.IsRotateInCenter(), c.bCentred) << c.c.x << "," << c.c.y;
    }

    s.Turn(Shifted(10, 0));
    s.MoveRotateAnchorToCenter();
    EXPECT_DOUBLE_EQ(s.LocalCentre().x, 50.0);
    EXPECT_EQ(s.CentreAnchor(), CPoint(60, 50));
    EXPECT_EQ(s.GetRotateAround(0), CPoint(60, 50));

    s.SetRotateProtect(TRUE);
    s.LocalCentre() = FOPFloat(1, 1);
    s.MoveRotateAnchorToCenter();
    EXPECT_DOUBLE_EQ(s.LocalCentre().x, 1.0);
}

TEST(DrawShapeAnchors, CentreAndTextFollowTheirRectangle)
{
    const CRect rcOld(0, 0, 100, 100), rcNew(0, 0, 200, 100);
    struct Case
    {
        BOOL bPoly, bProtect;
        CRect rcTo;
        CPoint centre, text;
    } cases[] = {
        {TRUE, FALSE, rcNew, CPoint(100, 50), CPoint(20, 10)},
        {TRUE, FALSE, rcOld, CPoint(50, 50), CPoint(10, 10)},
        {FALSE, FALSE, rcNew, CPoint(50, 50), CPoint(20, 10)},
        {TRUE, TRUE, rcNew, CPoint(50, 50), CPoint(20, 10)},
    };
    for (const Case& c : cases) {
        GeoShape s;
        s.SetPolyObject(c.bPoly);
        s.SetRotateProtect(c.bProtect);
        s.CentreAnchor() = CPoint(50, 50);
        s.CanvasText() = CPoint(10, 10);
        s.RepositionCenter(rcOld, c.rcTo);
        s.RepositionTextAnchor(rcOld, c.rcTo);
        EXPECT_EQ(s.CentreAnchor(), c.centre) << (&c - cases);
        EXPECT_EQ(s.CanvasText(), c.text) << (&c - cases);
    }
}

TEST(DrawShapeAnchors, OrientationOfTheOutline)
{
    EXPECT_TRUE(GeoShape({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).IsRightOrientated());
    EXPECT_FALSE(GeoShape({{0, 10}, {10, 10}, {10, 0}, {0, 0}}).IsRightOrientated());
    EXPECT_TRUE(GeoShape({{0, 0}, {10, 0}}).IsRightOrientated());
}
