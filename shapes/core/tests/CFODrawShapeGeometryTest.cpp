// A drawing shape's geometry: its point lists in local doubles and canvas
// integers, the transformations through the matrix and their track
// variants, and the rectangles and areas derived from the points.
#include <gtest/gtest.h>

#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"

namespace {

class GeoShape : public CFODrawShape
{
public:
    FOPFloat Local(int i) const { return m_lpShapeFloatPoints[i]; }
    FOPFloat& LocalRef(int i) { return m_lpShapeFloatPoints[i]; }
    FOPFloat UserLocal(int i) const { return m_lpUserAnchors[i]; }
    CPoint Canvas(int i) const { return m_lpShapePoints[i]; }
    CPoint UserCanvas(int i) const { return m_lpUserPoints[i]; }
    CPoint TrackAt(int i) const { return m_lpTrackPoints[i]; }
    FOPRect& Snap() { return m_rcSnap; }
    FOPRect& ExtBound() { return m_rcExtBound; }
    FOPRect& SimpleDraw() { return m_rcSimpleDraw; }
    FOPRect Position() const { return m_rcPosition; }
    int NameIndex() const { return m_nNameIndex; }
    void ResetNameIndex() { m_nNameIndex = 0; }
    int RotateAngle() const { return m_nRotateAngle; }
};

// A rectangle outline (clockwise on the screen) made through SetPoints.
void MakeRect(GeoShape& s, int l, int t, int r, int b)
{
    POINT pts[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    s.SetPoints(pts, 4);
    s.UpdateComp();
}

bool IsIdentity(const CFOMatrix& m)
{
    CFOMatrix id;
    id.InitMatrix();
    return m == id;
}

} // namespace

TEST(PointsTest, SetPointsMakesLocalsAndAnIdentity)
{
    GeoShape s;
    s.SetMatrixData(new CFOMatrix);
    s.GetMatrixData()->Move(5, 5);
    s.SetPoints(nullptr, 3);
    ASSERT_EQ(s.GetSpotCount(), 3);
    EXPECT_EQ(s.GetTrackPointCount(), 3);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(s.Local(i).x, 0.0);
        EXPECT_EQ(s.Canvas(i), CPoint(0, 0));
    }
    EXPECT_TRUE(IsIdentity(*s.GetMatrixData()));

    CArray<CPoint, CPoint> ar;
    ar.Add(CPoint(1, 2));
    ar.Add(CPoint(-3, 4));
    s.SetPoints(ar);
    EXPECT_EQ(s.GetSpotCount(), 2);
    EXPECT_EQ(s.Local(1).x, -3.0);
    CArray<CPoint, CPoint> back;
    s.GetPoints(back);
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back[1], CPoint(-3, 4));
}

TEST(PointsTest, PointAccessOutsideAndThroughTheMatrix)
{
    GeoShape s;
    MakeRect(s, 0, 0, 100, 50);
    EXPECT_EQ(s.GetPointAt(-1), CPoint(0, 0));
    EXPECT_EQ(s.GetPointAt(4), CPoint(0, 0));
    EXPECT_EQ(s.GetPointAt2(2, FALSE), CPoint(100, 0));
    s.SetPointAt(9, CPoint(1, 1)); // ignored
    s.RotateShape(300, 0, 0);
    const CPoint p(40, 30);
    s.SetPointAt(1, p);
    EXPECT_EQ(s.GetPointAt(1), p);
    CPoint q = p;
    s.GetValidateMatrix()->ChangeValueBack(q);
    s.GetValidateMatrix()->ChangeValue(q);
    FOEnableLinkOnLink(TRUE);
    EXPECT_EQ(s.GetPointAt(1), q);
    FOEnableLinkOnLink(FALSE);
}

TEST(PointsTest, InsertingAndDeletingPoints)
{
    GeoShape s;
    MakeRect(s, 0, 0, 100, 50);
    s.LocalRef(0) = FOPFloat(10.4, 3.6);
    EXPECT_FALSE(s.InsertPoint(5, CPoint(1, 1)));
    EXPECT_FALSE(s.DeletePoint(4));
    EXPECT_FALSE(s.DeletePoint(-1));
    ASSERT_TRUE(s.InsertPoint(4, CPoint(-5, 25)));
    ASSERT_EQ(s.GetSpotCount(), 5);
    EXPECT_EQ(s.Canvas(4), CPoint(-5, 25));
    EXPECT_EQ(s.Local(0).x, 10.4); // single insertion keeps fractions
    EXPECT_EQ(s.Snap(), FOPRect(-5, 0, 100, 50));
    ASSERT_TRUE(s.DeletePoint(4));
    EXPECT_EQ(s.GetSpotCount(), 4);

    POINT more[2] = {{7, 7}, {8, 8}};
    EXPECT_FALSE(s.InsertPoints(1, more, 0));
    ASSERT_TRUE(s.InsertPoints(1, more, 2));
    ASSERT_EQ(s.GetSpotCount(), 6);
    EXPECT_EQ(s.Local(0).x, 10.0); // several go through integers
    EXPECT_EQ(s.Local(0).y, 4.0);
    EXPECT_EQ(s.Canvas(1), CPoint(7, 7));
    EXPECT_EQ(s.Canvas(3), CPoint(100, 0));

    EXPECT_FALSE(s.DeleteUserPoint(0));
    ASSERT_TRUE(s.AddUserPoint(CPoint(3, 4)));
    EXPECT_EQ(s.GetUserPointCount(), 1);
    EXPECT_EQ(s.GetUserPointAt(0), CPoint(3, 4));
    EXPECT_EQ(s.GetUserPointAt(1), CPoint(0, 0));
    EXPECT_TRUE(s.DeleteUserPoint(0));
    EXPECT_EQ(s.GetUserPointCount(), 0);

    const int n = s.GetSpotCount();
    EXPECT_TRUE(s.InsertTrackPoint(0, CPoint(1, 1)));
    EXPECT_EQ(s.GetTrackPointCount(), n + 1);
    EXPECT_EQ(s.GetSpotCount(), n);
    EXPECT_FALSE(s.InsertTrackPoint(n + 5, CPoint(1, 1)));
    EXPECT_TRUE(s.DeleteTrackPoint(0));
    EXPECT_FALSE(s.DeleteTrackPoint(n));
}

TEST(PointsTest, NeighbourIndices)
{
    struct Case
    {
        bool bNext;
        int i, n, bClosed, want;
    };
    const Case cases[] = {
        {true, 2, 3, TRUE, 0}, {true, 2, 3, FALSE, 3}, {true, 0, 3, TRUE, 1}, {true, 3, 3, FALSE, 0},
        {false, 0, 3, FALSE, 3}, {false, 0, 3, TRUE, 2}, {false, 2, 3, TRUE, 1},
    };
    for (const Case& c : cases) {
        const int got = c.bNext ? CFODrawShape::GetNextPnt(c.i, c.n, c.bClosed)
                                : CFODrawShape::GetPrevPnt(c.i, c.n, c.bClosed);
        EXPECT_EQ(got, c.want) << c.bNext << " " << c.i << " " << c.bClosed;
    }
}

TEST(TransformTest, RotationsByQuarterTurnsAreExact)
{
    GeoShape s;
    MakeRect(s, 0, 0, 100, 50);
    s.RotateShape(900, 50, 25);
    EXPECT_EQ(s.Canvas(0), CPoint(75, -25));
    EXPECT_EQ(s.GetSimpleRotateAngle(), 900.0);
    EXPECT_EQ(s.GetRotateAngle(), 900);
    s.RotateShape(-900, 50, 25);
    EXPECT_TRUE(IsIdentity(*s.GetMatrixData()));
    EXPECT_EQ(s.Snap(), FOPRect(0, 0, 100, 50));
    EXPECT_EQ(s.Position(), FOPRect(0, 0, 101, 51));
}

TEST(TransformTest, MovesAndProtections)
{
    GeoShape s;
    MakeRect(s, 0, 0, 100, 50);
    s.OffsetAllPoints(10, 5);
    EXPECT_EQ(s.Snap(), FOPRect(10, 5, 110, 55));
    s.MoveTo(0, 0);
    EXPECT_EQ(s.Canvas(2), CPoint(100, 50));
    s.SetXPosProtect(TRUE);
    s.OffsetAllPoints(10, 0);
    EXPECT_EQ(s.Snap(), FOPRect(0, 0, 100, 50));
    s.OffsetAllPoints(10, 7);
    EXPECT_EQ(s.Snap(), FOPRect(0, 7, 100, 57));
    s.SetXPosProtect(FALSE);
    s.SetMoveProtect(TRUE);
    s.OffsetAllPoints(3, 3);
    EXPECT_EQ(s.Snap(), FOPRect(0, 7, 100, 57));
    // The point form does not look at the move protection.
    s.OffsetAllPoints(CPoint(3, 3));
    EXPECT_EQ(s.Snap(), FOPRect(3, 10, 103, 60));
}

TEST(TransformTest, ScalingAndPositioning)
{
    GeoShape s;
    MakeRect(s, 0, 0, 100, 50);
    s.ScaleShape(2.0, 2.0, 0, 0);
    EXPECT_EQ(s.Snap(), FOPRect(0, 0, 200, 100));
    s.SetWidthProtect(TRUE);
    s.ScaleShape(0.5, 0.5, 0, 0);
    EXPECT_EQ(s.Snap(), FOPRect(0, 0, 200, 50));
    s.SetWidthProtect(FALSE);
    s.PositionShape(CRect(10, 10, 60, 35));
    EXPECT_EQ(s.Snap(), FOPRect(10, 10, 60, 35));
    s.PositionShape(CRect(0, 0, 0, 0)); // empty: ignored
    EXPECT_EQ(s.Snap(), FOPRect(10, 10, 60, 35));
    CSize size(100, 50);
    s.ScaleShape(size, FO_CONTROL_HANDLE(4)); // the bottom-right stays
    EXPECT_EQ(s.Snap(), FOPRect(-40, -15, 60, 35));

    // A zero-wide outline only scales vertically.
    GeoShape line;
    POINT pts[2] = {{5, 0}, {5, 20}};
    line.SetPoints(pts, 2);
    line.UpdateComp();
    line.SetDimensions(30, 40);
    EXPECT_EQ(line.Canvas(0), CPoint(5, 0));
    EXPECT_EQ(line.Canvas(1), CPoint(5, 40));
}

TEST(TransformTest, AbsoluteRotationAndAngleNormalising)
{
    GeoShape s;
    MakeRect(s, 0, 0, 100, 100);
    s.RotateAbsAngle(900.2, 50, 50);
    EXPECT_EQ(s.RotateAngle(), 900);
    const CPoint p = s.Canvas(0);
    s.RotateAbsAngle(900.7, 50, 50);
    EXPECT_EQ(s.Canvas(0), p);
    EXPECT_EQ(CFODrawShape::XNormAngle180(1800), -1800);
    EXPECT_EQ(CFODrawShape::XNormAngle180(-1800), -1800);
    EXPECT_EQ(CFODrawShape::XNormAngle180(2700), -900);
    EXPECT_EQ(CFODrawShape::XNormAngle3602(-1), 3599);
    EXPECT_EQ(CFODrawShape::XNormAngle3602(7200), 0);
    EXPECT_EQ(CFODrawShape::XNormAngle3602(3601), 1);
}

TEST(TransformTest, MirrorAndTrackCopies)
{
    GeoShape s;
    POINT pts[3] = {{0, 0}, {100, 0}, {0, 50}};
    s.SetPoints(pts, 3);
    s.UpdateComp();
    s.Mirror(CPoint(50, 7), CPoint(50, 7)); // a vertical line through the centre
    EXPECT_EQ(s.Canvas(0), CPoint(100, 0));
    EXPECT_EQ(s.Canvas(1), CPoint(0, 0));
    EXPECT_EQ(s.Canvas(2), CPoint(100, 50));

    // Track variants leave the shape alone and fill the track copy.
    const FOPRect rcSnap = s.Snap();
    s.TrackOffsetAllPoints(CPoint(10, 20), CPoint(0, 0));
    EXPECT_EQ(s.TrackAt(0), CPoint(110, 20));
    EXPECT_EQ(s.Canvas(0), CPoint(100, 0));
    EXPECT_EQ(s.Snap(), rcSnap);
    s.SetXPosProtect(TRUE);
    s.SetYPosProtect(TRUE);
    s.TrackOffsetAllPoints(CPoint(10, 20), CPoint(0, 0)); // reduced to nothing, still refreshed
    EXPECT_EQ(s.TrackAt(0), CPoint(100, 0));
    s.RotateTrackShape(1800, 50, 25);
    EXPECT_EQ(s.TrackAt(0), CPoint(0, 50));
    EXPECT_EQ(s.TrackGetPointAt(5), CPoint(0, 0));
}

TEST(BoundsTest, RectanglesFromThePoints)
{
    GeoShape s;
    POINT pts[3] = {{10, 10}, {12, 10}, {14, 10}};
    s.SetPoints(pts, 3);
    s.Snap() = FOPRect(0, 0, 0, 0);
    EXPECT_EQ(s.GetSimpleDrawRect(), FOPRect(10, 10, 15, 15));
    EXPECT_EQ(s.GetSnapRect(), FOPRect(10, 10, 15, 15));

    GeoShape empty;
    empty.Snap() = FOPRect(0, 0, 0, 0);
    EXPECT_EQ(empty.GetVisibleSnapRect(), FOPRect(0, 0, 5, 5));
    GeoShape bare;
    bare.SimpleDraw() = FOPRect(0, 0, 0, 0);
    bare.Snap() = FOPRect(0, 0, 0, 0);
    bare.ExtBound() = FOPRect(20, 20, 30, 30);
    EXPECT_EQ(bare.GetVisibleSnapRect(), FOPRect(0, 0, 30, 30));

    GeoShape r;
    MakeRect(r, 0, 0, 10, 10);
    EXPECT_EQ(r.GetSignedArea(), 200.0);
    POINT rev[4] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    r.SetPoints(rev, 4);
    EXPECT_EQ(r.GetSignedArea(), -200.0);
    EXPECT_EQ(r.GetLinkDrawRect(), FOPRect(0, 0, 10, 10));
    r.UpdatePosition();
    EXPECT_EQ(r.Position(), FOPRect(0, 0, 10, 10));

    r.SetLineWidth(1);
    r.SetShadowOffsetX(-6);
    r.SetShadowOffsetY(3);
    EXPECT_EQ(r.CalcExtraBorder(), 6);
}

TEST(BoundsTest, GluePoints)
{
    GeoShape s;
    MakeRect(s, 0, 0, 10, 20);
    const CPoint vertex[5] = {{5, 0}, {10, 10}, {5, 20}, {0, 10}, {5, 10}};
    const CPoint corner[5] = {{0, 0}, {10, 0}, {10, 20}, {0, 20}, {0, 0}};
    for (UINT i = 0; i < 5; i++) {
        EXPECT_EQ(s.GetVertexGluePoint(i), vertex[i]) << i;
        EXPECT_EQ(s.GetCornerGluePoint(i), corner[i]) << i;
    }
}

TEST(BoundsTest, NameIndexFromTheObjectName)
{
    const UINT nType = 60001;
    gfxDefBaseName.SetAt(nType, "Box");
    FOPUpdateShapeIndex(nType, 3);
    struct Case
    {
        const char* name;
        int index;
        int max;
    };
    const Case cases[] = {
        {"Box12", 12, 12}, {"Other30", 30, 12}, {"Box40013", 40013, 12}, {"Box40012", 40012, 40012}, {"Plain", 0, 40012},
    };
    for (const Case& c : cases) {
        GeoShape s;
        s.SetType(nType);
        s.SetObjectName(c.name);
        s.ResetNameIndex();
        s.UpdateShapeIndex();
        EXPECT_EQ(s.NameIndex(), c.index) << c.name;
        EXPECT_EQ(FOPGetShapeMaxIndex(nType), c.max) << c.name;
    }
    gfxShapeData.m_bShapeLoading = TRUE;
    GeoShape s;
    s.ResetNameIndex();
    s.UpdateShapeIndex();
    EXPECT_EQ(s.NameIndex(), 1);
    gfxShapeData.m_bShapeLoading = FALSE;
    gfxDefBaseName.RemoveKey(nType);
    gfxMaxShapeIndex.RemoveKey(nType);
}
