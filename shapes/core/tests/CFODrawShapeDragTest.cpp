// Dragging outline points with the path anchors following along their
// guide paths, the corner setting of sizing drags, and the snapping of a
// dragged point to a shape's points, edges and port centres.
#include <gtest/gtest.h>

#include "GeometryShapeSupport.h"
#include "model/CFODataModel.h"

#include <vector>

namespace
{
// A square (0, 0)-(100, 100) whose default anchor slides along the guide
// from outline point 0 to outline point 1 (the top edge), built from the
// canvas or the track points as the flag asks. Other guides can be given.
class DragShape : public GeoShape
{
public:
    using GeoShape::GeoShape;
    int bLine = FALSE;
    std::vector<int> trackFlags;
    // Outline point indexes of the Ext anchor's guide; empty for none.
    std::vector<int> extGuide;
    int bExtLine = FALSE;
    std::vector<CPoint> portCentres;
    std::vector<CRect> changes;

    void GenAnchorPathPoints(CArray<CPoint, CPoint>& path, int& bLineOut, const int& bTrack) override
    {
        trackFlags.push_back(bTrack);
        path.RemoveAll();
        const POINT* pts = bTrack ? m_lpTrackPoints : m_lpShapePoints;
        path.Add(CPoint(pts[0]));
        path.Add(CPoint(pts[1]));
        bLineOut = bLine;
    }
    void GenTextAnchorPathPoints(CArray<CPoint, CPoint>& path, int& bLineOut, const int& bTrack) override
    {
        GenAnchorPathPoints(path, bLineOut, bTrack);
        trackFlags.pop_back();
    }
    void GenExtAnchorPathPoints(CArray<CPoint, CPoint>& path, int& bLineOut, const int& bTrack) override
    {
        const POINT* pts = bTrack ? m_lpTrackPoints : m_lpShapePoints;
        for (int i : extGuide)
            path.Add(CPoint(pts[i]));
        bLineOut = bExtLine;
    }
    BOOL GetAllPortsCenters(CArray<CPoint, CPoint>& centres) override
    {
        for (const CPoint& p : portCentres)
            centres.Add(p);
        return TRUE;
    }
    void OnChange(CRect& rcOld, CRect& rcNew, CPoint) override
    {
        changes.push_back(rcOld);
        changes.push_back(rcNew);
    }

    FOPFloat& Local(int i) { return m_lpShapeFloatPoints[i]; }
    CPoint Canvas(int i) const { return m_lpShapePoints[i]; }
    CPoint Track(int i) const { return m_lpTrackPoints[i]; }
    CPoint& ExtCanvas() { return m_ptExtAnchor; }
    FOPFloat& ExtLocal() { return m_dptExtAnchor; }
    CPoint& TrackText() { return m_ptTrackTextAnchor; }
    void PlaceAnchor(const CPoint& p)
    {
        LocalAnchor() = FOPFloat(p.x, p.y);
        LocalText() = FOPFloat(p.x, p.y);
        ValidatePoints();
        TrackUpdatePoints();
    }
};

CFOMatrix Shifted(double dx, double dy)
{
    CFOMatrix m;
    m.Move(dx, dy);
    return m;
}
} // namespace

TEST(DrawShapeDrag, OffsetPointMovesOneLocalPoint)
{
    // Without a matrix the offset is added exactly; through one the local
    // point becomes a whole-unit point.
    DragShape plain;
    plain.SetMatrixData(nullptr);
    plain.Local(2) = FOPFloat(100.25, 100.5);
    EXPECT_TRUE(plain.OffsetPoint(2, CPoint(5, -3)));
    EXPECT_DOUBLE_EQ(plain.Local(2).x, 105.25);
    EXPECT_DOUBLE_EQ(plain.Local(2).y, 97.5);

    DragShape moved;
    moved.Turn(Shifted(10, 20));
    moved.Local(2) = FOPFloat(100.25, 100.5);
    EXPECT_TRUE(moved.OffsetPoint(2, CPoint(5, -3)));
    EXPECT_DOUBLE_EQ(moved.Local(2).x, 105.0);
    EXPECT_DOUBLE_EQ(moved.Local(2).y, 98.0);
    EXPECT_EQ(moved.Canvas(2), CPoint(115, 118));
    EXPECT_EQ(moved.Canvas(1), CPoint(110, 20));
}

TEST(DrawShapeDrag, OffsetPointOutsideTheOutline)
{
    for (int i : {-1, 4, 100}) {
        DragShape s;
        s.PlaceAnchor(CPoint(50, 0));
        s.trackFlags.clear();
        EXPECT_FALSE(s.OffsetPoint(i, CPoint(7, 7))) << i;
        EXPECT_FALSE(s.TrackOffsetPoint(i, CPoint(7, 7))) << i;
        EXPECT_EQ(s.Canvas(3), CPoint(0, 100));
        EXPECT_EQ(s.Track(3), CPoint(0, 100));
        EXPECT_TRUE(s.trackFlags.empty()) << i;
    }
}

TEST(DrawShapeDrag, PathAnchorsKeepTheirPlace)
{
    struct Case
    {
        const char* what;
        int bLine;
        CPoint anchor;
        CPoint move;
        CPoint expected;
    } cases[] = {
        // The middle of the top edge stays the middle as the edge shortens.
        {"middle", FALSE, {50, 0}, {-20, 0}, {40, 0}},
        {"quarter, edge turns", FALSE, {25, 0}, {0, 40}, {25, 10}},
        // On the line before the edge's first point it stays before it.
        {"reversed", TRUE, {-20, 0}, {-20, 0}, {-16, 0}},
        {"beyond the end", TRUE, {150, 0}, {-50, 0}, {75, 0}},
        // Off the guide without the line flag: it lies on no segment.
        {"off the guide", FALSE, {50, 30}, {-20, 0}, {50, 30}},
    };
    for (const Case& c : cases) {
        DragShape s;
        s.bLine = c.bLine;
        s.PlaceAnchor(c.anchor);
        s.trackFlags.clear();
        EXPECT_TRUE(s.OffsetPoint(1, c.move)) << c.what;
        EXPECT_EQ(s.CanvasAnchor(), c.expected) << c.what;
        EXPECT_DOUBLE_EQ(s.LocalAnchor().x, c.expected.x) << c.what;
        EXPECT_DOUBLE_EQ(s.LocalAnchor().y, c.expected.y) << c.what;
        // The Text anchor follows its own guide the same way.
        EXPECT_EQ(s.CanvasText(), c.expected) << c.what;
        ASSERT_FALSE(s.trackFlags.empty()) << c.what;
        for (int bTrack : s.trackFlags)
            EXPECT_FALSE(bTrack) << c.what;
    }
}

TEST(DrawShapeDrag, AnchorOnAZeroLengthSegment)
{
    // Points 0 and 1 meet: the Ext anchor's guide segment has no length,
    // and its ratio is its distance from the segment's first point.
    DragShape s({{0, 0}, {0, 0}, {100, 100}, {0, 100}});
    s.extGuide = {0, 1};
    s.bExtLine = TRUE;
    s.ExtLocal() = FOPFloat(0, 5);
    s.LocalCentre() = FOPFloat(50, 50);
    s.ValidatePoints();
    EXPECT_TRUE(s.OffsetPoint(1, CPoint(10, 0)));
    EXPECT_EQ(s.ExtCanvas(), CPoint(50, 0));
    EXPECT_DOUBLE_EQ(s.ExtLocal().x, 50.0);
    // The rotation centre does not follow.
    EXPECT_EQ(s.CentreAnchor(), CPoint(50, 50));
}

TEST(DrawShapeDrag, TrackOffsetMovesOnlyTheTrackCopy)
{
    DragShape s;
    s.Turn(Shifted(10, 0));
    s.PlaceAnchor(CPoint(50, 0));
    s.trackFlags.clear();
    // Each call measures from the stored point, not from the last track.
    for (int k = 0; k < 2; k++) {
        EXPECT_TRUE(s.TrackOffsetPoint(1, CPoint(-20, 0)));
        EXPECT_EQ(s.Track(1), CPoint(90, 0));
    }
    EXPECT_EQ(s.TrackAnchor(), CPoint(50, 0));
    EXPECT_EQ(s.TrackText(), CPoint(50, 0));
    EXPECT_EQ(s.trackFlags, (std::vector<int>{TRUE, TRUE, TRUE, TRUE}));
    // Nothing stored moved.
    EXPECT_EQ(s.Canvas(1), CPoint(110, 0));
    EXPECT_DOUBLE_EQ(s.Local(1).x, 100.0);
    EXPECT_EQ(s.CanvasAnchor(), CPoint(60, 0));
    EXPECT_DOUBLE_EQ(s.LocalAnchor().x, 50.0);
}

TEST(DrawShapeDrag, TrackPointWithoutALocalPoint)
{
    // A track point added during a drag has no stored point to start from.
    DragShape s;
    ASSERT_TRUE(s.InsertTrackPoint(4, CPoint(5, 5)));
    ASSERT_EQ(s.GetTrackPointCount(), 5);
    EXPECT_FALSE(s.TrackOffsetPoint(4, CPoint(1, 1)));
    EXPECT_EQ(s.Track(4), CPoint(5, 5));
    EXPECT_TRUE(s.TrackOffsetPoint(3, CPoint(1, 1)));
}

TEST(DrawShapeDrag, StandardPositionSetsTheCorners)
{
    struct Case
    {
        int nHandle;
        CRect expected;
    } cases[] = {
        {0, {10, 20, 300, 400}}, {1, {10, 20, 110, 400}}, {2, {300, 20, 110, 400}}, {3, {300, 20, 110, 220}},
        {4, {300, 400, 110, 220}}, {5, {10, 400, 110, 220}}, {6, {10, 400, 300, 220}}, {7, {10, 20, 300, 220}},
        {8, {10, 20, 110, 220}}, {-3, {10, 20, 110, 220}},
    };
    for (const Case& c : cases) {
        DragShape s;
        s.StandardPosition(CRect(10, 20, 110, 220), FO_CONTROL_HANDLE(c.nHandle), 300, 400, CPoint(1, 2));
        const CRect& e = c.expected;
        const CPoint corners[4] = {{e.left, e.top}, {e.right, e.top}, {e.right, e.bottom}, {e.left, e.bottom}};
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(s.Canvas(i), corners[i]) << c.nHandle << " " << i;
            EXPECT_EQ(s.Track(i), corners[i]) << c.nHandle << " " << i;
        }
        // The stored points are the caller's to bring in line.
        EXPECT_DOUBLE_EQ(s.Local(2).x, 100.0);
        ASSERT_EQ(s.changes.size(), 2u);
        EXPECT_EQ(s.changes[0], CRect(0, 0, 100, 100));
        EXPECT_EQ(s.changes[1], c.expected);
    }
}

TEST(DrawShapeDrag, StandardPositionNeedsFourCorners)
{
    DragShape triangle({{0, 0}, {100, 0}, {50, 80}});
    triangle.StandardPosition(CRect(10, 20, 110, 220), FO_CONTROL_HANDLE(8), 0, 0, CPoint());
    EXPECT_EQ(triangle.Canvas(2), CPoint(50, 80));
    EXPECT_TRUE(triangle.changes.empty());
}

TEST(DrawShapeDrag, SnapToSpots)
{
    CFODataModel model;
    ASSERT_EQ(model.m_nPickDistance, 20);
    struct Case
    {
        CPoint pt;
        BOOL bSnap;
        CPoint result;
    } cases[] = {
        {{101, 1}, TRUE, {100, 0}},
        {{102, 0}, FALSE, {102, 0}},
        {{-1, 99}, TRUE, {0, 100}},
        {{51, 49}, TRUE, {50, 50}}, // the snap rectangle's centre
        {{50, 2}, FALSE, {50, 2}},
    };
    for (const Case& c : cases) {
        DragShape s;
        s.SetModel(&model);
        CPoint result(-7, -7);
        EXPECT_EQ(s.SnapToSpots(result, c.pt), c.bSnap) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(result, c.result) << c.pt.x << "," << c.pt.y;
    }
    // Without a model the snap length is 8: within 4 units.
    DragShape alone;
    CPoint result;
    EXPECT_TRUE(alone.SnapToSpots(result, CPoint(104, 4)));
    EXPECT_EQ(result, CPoint(100, 0));
    EXPECT_FALSE(alone.SnapToSpots(result, CPoint(105, 0)));
    EXPECT_EQ(result, CPoint(105, 0));
}

TEST(DrawShapeDrag, SnapToSpotsPrefersTheFirstOfEquals)
{
    // Two points equally near in x, the second nearer in y only: the
    // first in point order stays the best.
    DragShape s({{0, 0}, {4, 2}, {4, 1}, {0, 40}});
    CPoint result;
    EXPECT_TRUE(s.SnapToSpots(result, CPoint(2, 2)));
    EXPECT_EQ(result, CPoint(0, 0));
    // Strictly nearer on both axes replaces it.
    EXPECT_TRUE(s.SnapToSpots(result, CPoint(3, 1)));
    EXPECT_EQ(result, CPoint(4, 1));
}

TEST(DrawShapeDrag, SnapToControlHandle)
{
    CFODataModel model;
    struct Case
    {
        const char* what;
        CPoint pt;
        BOOL bSnap;
        CPoint result;
    } cases[] = {
        {"top centre at 5", {53, 2}, TRUE, {50, 0}},
        {"top centre at 6", {53, -3}, TRUE, {53, 0}}, // then the top edge
        {"top centre at 6, off the edge", {56, -2}, TRUE, {56, 0}},
        {"right centre at 5", {102, 47}, TRUE, {100, 50}},
        // The centres catch beyond the rectangle grown by the snap length.
        {"bottom centre at 5", {50, 105}, TRUE, {50, 100}},
        {"bottom centre at 6", {50, 106}, FALSE, {50, 106}},
        {"left centre at 2", {-1, 51}, TRUE, {0, 50}},
        {"left centre at 3", {-1, 52}, TRUE, {0, 52}}, // the left edge only
        {"3 outside the left edge", {-3, 50}, TRUE, {0, 50}},
        {"corner", {102, 103}, TRUE, {100, 100}},
        {"inside", {30, 40}, FALSE, {30, 40}},
        {"far", {300, 300}, FALSE, {300, 300}},
    };
    for (const Case& c : cases) {
        DragShape s;
        s.SetModel(&model);
        CPoint result(-7, -7);
        EXPECT_EQ(s.SnapToControlHandle(result, c.pt), c.bSnap) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
    }
}

TEST(DrawShapeDrag, SnapToControlHandleNearerEdge)
{
    // A narrow shape: both edges within the snap length, the nearer wins.
    CFODataModel model;
    DragShape s({{0, 0}, {4, 0}, {4, 100}, {0, 100}});
    s.SetModel(&model);
    CPoint result;
    EXPECT_TRUE(s.SnapToControlHandle(result, CPoint(3, 20)));
    EXPECT_EQ(result, CPoint(4, 20));
    EXPECT_TRUE(s.SnapToControlHandle(result, CPoint(2, 20)));
    EXPECT_EQ(result, CPoint(0, 20));
}

TEST(DrawShapeDrag, SnapToPortCenter)
{
    DragShape none;
    CPoint result(-7, -7);
    EXPECT_FALSE(none.SnapToPortCenter(result, CPoint(50, 50)));
    EXPECT_EQ(result, CPoint(50, 50));
    CArray<CPoint, CPoint> centres;
    EXPECT_TRUE(none.CFODrawShape::GetAllPortsCenters(centres));
    EXPECT_EQ(centres.GetSize(), 0);

    DragShape ports;
    ports.portCentres = {CPoint(10, 10), CPoint(13, 13), CPoint(60, 60)};
    EXPECT_TRUE(ports.SnapToPortCenter(result, CPoint(12, 12)));
    EXPECT_EQ(result, CPoint(13, 13));
    EXPECT_TRUE(ports.SnapToPortCenter(result, CPoint(56, 64)));
    EXPECT_EQ(result, CPoint(60, 60));
    EXPECT_FALSE(ports.SnapToPortCenter(result, CPoint(55, 60)));
    EXPECT_EQ(result, CPoint(55, 60));
}
