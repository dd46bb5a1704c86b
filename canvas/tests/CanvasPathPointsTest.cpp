// Path point insertion and removal from the canvas: the point in the
// middle of a segment, the arc, the removal, each one undoable step, and
// the offset points of a segment turned into a curve.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "geometry/CFOSubPath.h"
#include "geometry/FOPathPoint.h"
#include "geometry/FOPathSegment.h"
#include "shapes/lines/CFOPNewPathShape.h"

namespace {

class PathCanvas : public RecordingCanvas
{
public:
    using CFOPCanvasCore::CalcOtherTwoPoints;
};

struct PathScene
{
    CFODataModel model;
    PathCanvas canvas;
    CFOPNewPathShape* pPath;
    PathScene()
    {
        pPath = new CFOPNewPathShape;
        pPath->AddRef();
        CArray<CPoint, CPoint> pts;
        pts.Add(CPoint(0, 0));
        pts.Add(CPoint(10, 0));
        pts.Add(CPoint(10, 40));
        pPath->Create(pts, FALSE, CString());
        model.AddShape(pPath);
        pPath->Release();
        canvas.SetCurrentModel(&model);
    }
    std::vector<CPoint> Points() const
    {
        std::vector<CPoint> v;
        CFOSubPath* pSub = pPath->SubPath(0);
        for (int i = 0; pSub && i < pSub->GetPointCount(); ++i)
            v.push_back(pSub->GetPointAt(i)->GetPoint());
        return v;
    }
};

} // namespace

TEST(CanvasPathPoints, APointGoesIntoTheMiddleOfTheSegmentAsOneUndoableStep)
{
    PathScene s;
    s.canvas.DoAddPathShapeSpotAction(s.pPath, 0, TRUE);
    EXPECT_EQ((std::vector<CPoint>{CPoint(0, 0), CPoint(5, 0), CPoint(10, 0), CPoint(10, 40)}), s.Points());
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    EXPECT_EQ(111u, s.model.GetUndoActionId(0));
    EXPECT_EQ(4, s.canvas.m_listSpotHandles.GetHandleCount()) << "the point handles refilled";
    // A segment with odd length: the half is rounded.
    s.canvas.DoAddPathShapeSpotAction(s.pPath, 2, TRUE);
    ASSERT_EQ(5u, s.Points().size());
    EXPECT_EQ(CPoint(10, 20), s.Points()[3]);
    s.model.Undo();
    s.model.Undo();
    EXPECT_EQ((std::vector<CPoint>{CPoint(0, 0), CPoint(10, 0), CPoint(10, 40)}), s.Points());
    s.model.Redo();
    EXPECT_EQ(CPoint(5, 0), s.Points()[1]);
}

TEST(CanvasPathPoints, ASegmentBecomesANearlyStraightArcOnceOnly)
{
    PathScene s;
    s.canvas.DoAddPathShapeSpotAction(s.pPath, 1, FALSE);
    FOPathPoint* pEnd = s.pPath->SubPath(0)->GetPointAt(2);
    ASSERT_TRUE(pEnd->GetArcState());
    EXPECT_EQ(CPoint(11, 21), pEnd->GetControlPoint1());
    ASSERT_NE(nullptr, s.canvas.m_pArcSegment);
    EXPECT_EQ(pEnd, s.canvas.m_pArcSegment->GetSecond()) << "the kept segment points at the path";
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    // The segment is a curve now: nothing happens and nothing is recorded.
    FOPathSegment* pKept = s.canvas.m_pArcSegment;
    s.canvas.DoAddPathShapeSpotAction(s.pPath, 1, FALSE);
    s.canvas.DoAddPathShapeSpotAction(s.pPath, 1, TRUE);
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    EXPECT_EQ(pKept, s.canvas.m_pArcSegment);
    // A second conversion keeps only the second segment.
    s.canvas.DoAddPathShapeSpotAction(s.pPath, 0, FALSE);
    EXPECT_EQ(2, s.model.GetUndoActionCount());
    EXPECT_EQ(s.pPath->SubPath(0)->GetPointAt(1), s.canvas.m_pArcSegment->GetSecond());
    s.model.Undo();
    s.model.Undo();
    EXPECT_FALSE(s.pPath->SubPath(0)->GetPointAt(2)->GetArcState());
    EXPECT_FALSE(s.pPath->SubPath(0)->GetPointAt(1)->GetArcState());
}

TEST(CanvasPathPoints, RemovingAPointIsUndoneByPuttingItBack)
{
    PathScene s;
    s.canvas.DoRemovePathShapeSpotAction(s.pPath, 1);
    EXPECT_EQ((std::vector<CPoint>{CPoint(0, 0), CPoint(10, 40)}), s.Points());
    s.model.Undo();
    EXPECT_EQ((std::vector<CPoint>{CPoint(0, 0), CPoint(10, 0), CPoint(10, 40)}), s.Points());
}

TEST(CanvasPathPoints, NoShapeNoSegmentOrNoPointChangesNothing)
{
    PathScene s;
    s.canvas.DoAddPathShapeSpotAction(nullptr, 0, TRUE);
    s.canvas.DoAddPathShapeSpotAction(s.pPath, 7, TRUE);
    s.canvas.DoAddPathShapeSpotAction(s.pPath, -1, FALSE);
    s.canvas.DoRemovePathShapeSpotAction(nullptr, 0);
    s.canvas.DoRemovePathShapeSpotAction(s.pPath, 3);
    EXPECT_EQ(0, s.model.GetUndoActionCount());
    EXPECT_EQ(3u, s.Points().size());
    EXPECT_EQ(nullptr, s.canvas.m_pArcSegment);
}

TEST(CanvasPathPoints, TheOffsetPointsLieAtTheThirdsTenUnitsToTheSide)
{
    struct Case
    {
        CPoint p1, p2, q1, q2;
    } cases[] = {
        {CPoint(0, 0), CPoint(30, 0), CPoint(10, -10), CPoint(20, -10)},
        {CPoint(30, 0), CPoint(0, 0), CPoint(20, 10), CPoint(10, 10)},
        {CPoint(0, 0), CPoint(0, 30), CPoint(10, 10), CPoint(10, 20)},
        {CPoint(0, 30), CPoint(0, 0), CPoint(-10, 20), CPoint(-10, 10)},
        // Diagonal: 10 units along (dy, -dx) normalised, cut toward zero.
        {CPoint(0, 0), CPoint(30, 30), CPoint(17, 2), CPoint(27, 12)},
    };
    PathScene s;
    for (const Case& c : cases) {
        CPoint q1, q2;
        s.canvas.CalcOtherTwoPoints(c.p1, c.p2, q1, q2);
        EXPECT_EQ(c.q1, q1) << c.p2.x << "," << c.p2.y;
        EXPECT_EQ(c.q2, q2) << c.p2.x << "," << c.p2.y;
    }
}
