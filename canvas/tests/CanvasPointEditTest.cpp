// Point editing of path shapes from the canvas: smoothness of marked points,
// marked segments and the picked segment of a new path switched between
// line and curve, points added, deleted and ripped open, each one undoable
// step, and the update handlers of the point commands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "CanvasTestSupport.h"
#include "framework/CCmdUI.h"
#include "geometry/CFOSubPath.h"
#include "geometry/FOPPolygon.h"
#include "geometry/FOPathPoint.h"
#include "geometry/FOPathSegment.h"
#include "shapes/lines/CFOPNewPathShape.h"
#include "shapes/lines/CFOPathShape.h"

namespace {

class RecordingCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
};

struct Pt
{
    long x, y;
    int flag;
};

// One polygon of the points with their flags; a closed one repeats its
// first point.
CFOPathShape* NewPath(CFODataModel& model, std::initializer_list<Pt> pts, BOOL bClosed = FALSE)
{
    FOPSimplePolygon poly;
    for (const Pt& p : pts)
        poly.Insert(FOP_POLY_APPEND, FOPPoint(p.x, p.y), FOPSimplePolyFlags(p.flag));
    if (bClosed)
        poly.Insert(FOP_POLY_APPEND, poly[0], poly.GetPolyFlags(0));
    FOPSimpleCompositePolygon comp;
    comp.Insert(poly, FOP_CONTAINER_APPEND);
    CFOPathShape* p = new CFOPathShape;
    p->AddRef();
    p->Create(bClosed ? FOP_KIND_FLAT_CLOSED : FOP_KIND_FLAT_OPEN, comp);
    p->ReSortKind();
    model.AddShape(p);
    p->Release();
    return p;
}

std::vector<CPoint> Points(const CFOPathShape* p)
{
    std::vector<CPoint> v;
    const FOPSimpleCompositePolygon& comp = p->GetCompositePoly();
    for (int k = 0; k < comp.Count(); k++)
        for (int i = 0; i < comp[k].GetPointCount(); i++)
            v.push_back(CPoint(comp[k][i].x, comp[k][i].y));
    return v;
}

std::vector<int> Flags(const CFOPathShape* p)
{
    std::vector<int> v;
    const FOPSimpleCompositePolygon& comp = p->GetCompositePoly();
    for (int i = 0; comp.Count() > 0 && i < comp[0].GetPointCount(); i++)
        v.push_back(comp[0].GetPolyFlags(i));
    return v;
}

struct Fixture
{
    PagedModel model;
    RecordingCanvas c;
    Fixture() { c.SetCurrentModel(&model); }
    ~Fixture() { c.RemoveAllFromSelection(FALSE, TRUE, FALSE); }
    void Select(CFODrawShape* p)
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        c.AddToSelection(p);
    }
    // Marks the points (polygon 0, positions counting every point).
    void Mark(CFOPathShape* p, std::initializer_list<int> points)
    {
        c.m_listPathMarks.Clear();
        for (int i : points)
            c.m_listPathMarks.InsertEntry(CFOPMark(0, i, p));
    }
    template <class F> int Enabled(F update)
    {
        RecordingCmdUI ui;
        (c.*update)(&ui);
        return ui.nEnabled;
    }
};

const CPoint P0(0, 0), P1(100, 0), P2(200, 0), P3(300, 0), P4(400, 0);

} // namespace

TEST(CanvasPointEdit, SmoothnessGoesOnEveryMarkedVertexOfTheSelectedPathAsOneStep)
{
    Fixture f;
    // A corner, a curve to a corner, a line to the end.
    CFOPathShape* p = NewPath(f.model, {{0, 0, 0}, {30, 30, 2}, {60, 30, 2}, {90, 0, 0}, {190, 0, 0}});
    f.Mark(p, {0, 3});
    // Not selected: it is not the edit path, nothing changes.
    f.c.SetSmoothFlag(fopPathSmoothSymmetric);
    EXPECT_EQ(0, f.model.GetUndoActionCount());
    EXPECT_EQ(nullptr, f.c.m_pEditPath);

    f.Select(p);
    EXPECT_EQ(fopPathSmoothAngular, f.c.GetSmoothFlag());
    f.c.SetSmoothFlag(fopPathSmoothNone);
    EXPECT_EQ(0, f.model.GetUndoActionCount()) << "no flag for type 0";
    f.c.SetSmoothFlag(fopPathSmoothSymmetric);
    EXPECT_EQ(p, f.c.m_pEditPath);
    EXPECT_EQ((std::vector<int>{3, 2, 2, 3, 0}), Flags(p));
    EXPECT_EQ(fopPathSmoothSymmetric, f.c.GetSmoothFlag());
    EXPECT_EQ(2, f.c.m_listPathMarks.GetMarkCount()) << "the marks stay";
    ASSERT_EQ(1, f.model.GetUndoActionCount());
    EXPECT_EQ(85, f.model.GetUndoActionId(0));
    f.c.SetSmoothFlag(fopPathSmoothAsymmetric);
    EXPECT_EQ(fopPathSmoothAsymmetric, f.c.GetSmoothFlag());
    f.model.Undo();
    f.model.Undo();
    EXPECT_EQ((std::vector<int>{0, 2, 2, 0, 0}), Flags(p));

    // A control point marked first reports no smoothness; no mark, none.
    f.Mark(p, {1, 0});
    EXPECT_EQ(fopPathSmoothNone, f.c.GetSmoothFlag());
    f.c.m_listPathMarks.Clear();
    EXPECT_EQ(fopPathSmoothNone, f.c.GetSmoothFlag());
    f.c.SetSmoothFlag(fopPathSmoothSymmetric);
    EXPECT_EQ(0, f.model.GetUndoActionCount());

    // By flat index, without an undo step.
    CArray<int, int> arIndexes;
    arIndexes.Add(3);
    arIndexes.Add(4);
    arIndexes.Add(99);
    f.c.ChangeMarkedPointsSmooth(p, arIndexes, FOP_POLY_SMOOTH);
    EXPECT_EQ((std::vector<int>{0, 2, 2, 1, 1}), Flags(p));
    EXPECT_EQ(0, f.model.GetUndoActionCount());
}

TEST(CanvasPointEdit, ToLineAndToCurveSwitchEveryMarkedSegment)
{
    Fixture f;
    // A straight segment, then a curve.
    CFOPathShape* p = NewPath(f.model, {{0, 0, 0}, {90, 0, 0}, {120, 30, 2}, {150, 30, 2}, {180, 0, 0}});
    f.Select(p);
    auto kinds = [&] {
        std::vector<int> v;
        CArray<CPoint, CPoint> starts;
        p->GetSegmentStarts(starts);
        for (int i = 0; i < starts.GetSize(); i++)
            v.push_back(p->GetSegmentType(starts[i].x, starts[i].y));
        return v;
    };
    EXPECT_EQ((std::vector<int>{1, 2}), kinds());

    f.Mark(p, {0});
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyMakeline)) << "no curve marked";
    EXPECT_EQ(-1, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyMakecurve));
    f.Mark(p, {0, 1});
    EXPECT_EQ(-1, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyMakeline));
    EXPECT_EQ(-1, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyMakecurve));

    // Both switch: the curve becomes straight and the line a curve with its
    // control points at the thirds.
    f.c.OnFOPPolyMakeline();
    EXPECT_EQ((std::vector<int>{2, 1}), kinds());
    EXPECT_EQ((std::vector<CPoint>{P0, CPoint(30, 0), CPoint(60, 0), CPoint(90, 0), CPoint(180, 0)}), Points(p));
    EXPECT_EQ(0, f.c.m_listPathMarks.GetMarkCount()) << "the marks are cleared";
    EXPECT_EQ(FOP_KIND_PATH_OPEN, p->GetShapeKind());
    ASSERT_EQ(1, f.model.GetUndoActionCount());
    f.model.Undo();
    EXPECT_EQ((std::vector<int>{1, 2}), kinds());

    f.Mark(p, {1});
    f.c.OnFOPPolyMakecurve();
    EXPECT_EQ((std::vector<int>{1, 1}), kinds()) << "to curve switches too";
    EXPECT_EQ(FOP_KIND_FLAT_OPEN, p->GetShapeKind());

    // An invalid first mark, or run mode, does nothing and disables.
    f.c.m_listPathMarks.InsertEntry(CFOPMark(0, 0, nullptr));
    f.c.m_listPathMarks.InsertEntry(CFOPMark(0, 0, p));
    const int nUndo = f.model.GetUndoActionCount();
    f.c.OnFOPPolyMakecurve();
    f.c.OnFOPPolyMakeline();
    EXPECT_EQ(nUndo, f.model.GetUndoActionCount());
    f.Mark(p, {0});
    f.model.SetDesignMode(FALSE);
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyMakecurve));
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyInsertpoint));
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyDeletepoint));
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyRipuppoint));
}

TEST(CanvasPointEdit, PickedSegmentOfANewPathBecomesACurveAndALineAgain)
{
    Fixture f;
    CFOPNewPathShape* p = new CFOPNewPathShape;
    p->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(0, 0));
    pts.Add(CPoint(90, 0));
    pts.Add(CPoint(90, 90));
    p->Create(pts, FALSE, CString());
    f.model.AddShape(p);
    p->Release();
    f.c.HitPathSegment = p->GetCenterSegment(0);
    ASSERT_NE(nullptr, f.c.HitPathSegment);
    // Not selected: the pick is not the selection's.
    EXPECT_EQ(nullptr, f.c.GetPickedPathSegment());
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyMakecurve));
    f.Select(p);
    EXPECT_EQ(-1, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyMakecurve));
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyMakeline)) << "the segment is straight";
    f.c.OnFOPPolyMakeline();
    EXPECT_EQ(0, f.model.GetUndoActionCount());

    f.c.OnFOPPolyMakecurve();
    ASSERT_EQ(1, f.model.GetUndoActionCount());
    CFOSubPath* pSub = p->SubPath(0);
    ASSERT_NE(nullptr, pSub);
    FOPathPoint* a = pSub->GetPointAt(0);
    FOPathPoint* b = pSub->GetPointAt(1);
    ASSERT_TRUE(a->GetActiveControlState2());
    ASSERT_TRUE(b->GetActiveControlState1());
    // A third and two thirds along, 10 units to the side.
    EXPECT_EQ(CPoint(30, 10), a->GetControlPoint2());
    EXPECT_EQ(CPoint(60, 10), b->GetControlPoint1());
    // The pick follows the shape's new points.
    FOPathSegment* pSeg = f.c.GetPickedPathSegment();
    ASSERT_NE(nullptr, pSeg);
    EXPECT_EQ(a, pSeg->GetFirst());
    EXPECT_EQ(b, pSeg->GetSecond());
    EXPECT_EQ(-1, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyMakeline));
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyMakecurve));

    f.c.OnFOPPolyMakeline();
    ASSERT_EQ(2, f.model.GetUndoActionCount());
    EXPECT_FALSE(p->SubPath(0)->GetPointAt(0)->GetActiveControlState2());
    EXPECT_FALSE(p->SubPath(0)->GetPointAt(1)->GetActiveControlState1());

    // Undo gives the curve back, and then the straight segment; the pick,
    // whose points the path replaced, no longer counts.
    f.model.Undo();
    EXPECT_TRUE(p->SubPath(0)->GetPointAt(0)->GetActiveControlState2());
    EXPECT_EQ(nullptr, f.c.GetPickedPathSegment());
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyMakeline));
    f.model.Undo();
    EXPECT_FALSE(p->SubPath(0)->GetPointAt(0)->GetActiveControlState2());
    EXPECT_FALSE(p->SubPath(0)->GetPointAt(1)->GetActiveControlState1());
}

TEST(CanvasPointEdit, AddPointPutsAVertexOnTheSegmentAfterEachMark)
{
    Fixture f;
    CFOPathShape* p = NewPath(f.model, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}});
    f.Select(p);
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyInsertpoint)) << "no mark";
    f.Mark(p, {1});
    EXPECT_EQ(-1, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyInsertpoint));
    f.c.OnFOPPolyInsertpoint();
    EXPECT_EQ((std::vector<CPoint>{P0, P1, CPoint(150, 0), P2}), Points(p));
    EXPECT_EQ(0, f.c.m_listPathMarks.GetMarkCount());
    EXPECT_EQ(4, f.c.m_listSpotHandles.GetHandleCount()) << "the point grips are refilled";
    ASSERT_EQ(1, f.model.GetUndoActionCount());
    f.model.Undo();
    EXPECT_EQ((std::vector<CPoint>{P0, P1, P2}), Points(p));

    // Two marks: a point after each, one step.
    f.Mark(p, {0, 1});
    EXPECT_EQ(1, f.c.BegInsObjPoint(p, -1, FOPPoint(0, 0)));
    EXPECT_EQ((std::vector<CPoint>{P0, CPoint(50, 0), P1, CPoint(150, 0), P2}), Points(p));
    f.model.Undo();

    // After the last point the point goes on, moved by (25, 10).
    f.Mark(p, {2});
    f.c.OnFOPPolyInsertpoint();
    EXPECT_EQ((std::vector<CPoint>{P0, P1, P2, CPoint(225, 10)}), Points(p));
    f.model.Undo();

    // A given point goes into the segment nearest to it.
    EXPECT_EQ(1, f.c.BegInsObjPoint(p, 2, FOPPoint(40, 5)));
    EXPECT_EQ((std::vector<CPoint>{P0, CPoint(40, 5), P1, P2}), Points(p));

    // A curve is split at the new point, which joins smoothly.
    CFOPathShape* q = NewPath(f.model, {{0, 0, 0}, {0, 90, 2}, {90, 90, 2}, {90, 0, 0}});
    f.Select(q);
    f.Mark(q, {0});
    f.c.OnFOPPolyInsertpoint();
    ASSERT_EQ(7u, Points(q).size());
    EXPECT_EQ((std::vector<int>{0, 2, 2, 1, 2, 2, 0}), Flags(q));
    const std::vector<CPoint> v = Points(q);
    // The new point's control points lie on one line through it.
    const long cross = (v[2].x - v[3].x) * (v[4].y - v[3].y) - (v[2].y - v[3].y) * (v[4].x - v[3].x);
    EXPECT_LE(std::labs(cross), 200L);
}

TEST(CanvasPointEdit, DeletingMarkedPointsKeepsThreeHandlesOrBeepsAndChangesNothing)
{
    Fixture f;
    CFOPathShape* p = NewPath(f.model, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}, {400, 0, 0}});
    f.Select(p);
    EXPECT_EQ(5, p->GetHandleCount());
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyDeletepoint)) << "no mark";

    // Three marks of five handles: refused.
    f.Mark(p, {1, 2, 3});
    EXPECT_EQ(-1, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyDeletepoint));
    EXPECT_EQ(0, f.c.BegDeleteObjPoint(p, -1));
    EXPECT_EQ(5u, Points(p).size());
    EXPECT_EQ(3, f.c.m_listPathMarks.GetMarkCount());
    EXPECT_EQ(0, f.model.GetUndoActionCount());

    // Two marks: both marked points and the point after the last marked go.
    f.Mark(p, {1, 3});
    f.c.OnFOPPolyDeletepoint();
    EXPECT_EQ((std::vector<CPoint>{P0, P2}), Points(p));
    EXPECT_EQ(0, f.c.m_listPathMarks.GetMarkCount());
    EXPECT_EQ(2, f.c.m_listSpotHandles.GetHandleCount());
    ASSERT_EQ(1, f.model.GetUndoActionCount());
    f.model.Undo();
    EXPECT_EQ((std::vector<CPoint>{P0, P1, P2, P3, P4}), Points(p));

    // One point by index.
    EXPECT_EQ(1, f.c.BegDeleteObjPoint(p, 2));
    EXPECT_EQ((std::vector<CPoint>{P0, P1, P3, P4}), Points(p));

    // A two-point line refuses any deletion.
    CFOPathShape* line = NewPath(f.model, {{0, 0, 0}, {50, 50, 0}});
    const int nUndo = f.model.GetUndoActionCount();
    EXPECT_EQ(0, f.c.BegDeleteObjPoint(line, 0));
    EXPECT_EQ(2u, Points(line).size());
    EXPECT_EQ(nUndo, f.model.GetUndoActionCount());
    f.Select(line);
    f.Mark(line, {0});
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyDeletepoint));
}

TEST(CanvasPointEdit, DeletingAVertexBetweenCurvesJoinsThem)
{
    Fixture f;
    CFOPathShape* p = NewPath(f.model, {{0, 0, 0},
                                        {10, 20, 2},
                                        {20, 20, 2},
                                        {30, 0, 0},
                                        {40, -20, 2},
                                        {50, -20, 2},
                                        {60, 0, 0}});
    f.Select(p);
    EXPECT_EQ(1, f.c.BegDeleteObjPoint(p, 3));
    EXPECT_EQ((std::vector<CPoint>{P0, CPoint(10, 20), CPoint(50, -20), CPoint(60, 0)}), Points(p));
    EXPECT_EQ((std::vector<int>{0, 2, 2, 0}), Flags(p));
}

TEST(CanvasPointEdit, RipUpSplitsAnOpenPathAndSelectsThePartCutOff)
{
    Fixture f;
    CFOPathShape* p = NewPath(f.model, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}, {400, 0, 0}});
    f.Select(p);
    f.Mark(p, {0});
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyRipuppoint)) << "an end point";
    f.Mark(p, {2, 3});
    EXPECT_EQ(0, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyRipuppoint)) << "two marks";
    f.c.OnFOPPolyRipuppoint();
    EXPECT_EQ(0, f.model.GetUndoActionCount());
    f.Mark(p, {2});
    EXPECT_EQ(-1, f.Enabled(&CFOPCanvasCore::OnFOPUpdateFoPolyRipuppoint));

    f.c.OnFOPPolyRipuppoint();
    EXPECT_EQ((std::vector<CPoint>{P0, P1, P2}), Points(p));
    ASSERT_EQ(2, f.model.GetShapes()->GetCount());
    CFOPathShape* pCut = dynamic_cast<CFOPathShape*>(f.model.GetShapes()->GetAt(1));
    ASSERT_NE(nullptr, pCut);
    EXPECT_EQ((std::vector<CPoint>{P2, P3, P4}), Points(pCut));
    EXPECT_EQ(83u, pCut->GetType());
    ASSERT_EQ(1, f.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(pCut, f.c.m_listSelectShapes.GetHead());
    EXPECT_EQ(0, f.c.m_listPathMarks.GetMarkCount());
    ASSERT_EQ(1, f.model.GetUndoActionCount());
    EXPECT_EQ(33, f.model.GetUndoActionId(0));

    f.model.Undo();
    EXPECT_EQ(1, f.model.GetShapes()->GetCount());
    EXPECT_EQ((std::vector<CPoint>{P0, P1, P2, P3, P4}), Points(p));

    // A hidden path's part stays out of the selection.
    p->SetVisible(FALSE);
    f.Select(p);
    f.Mark(p, {1});
    f.c.OnFOPPolyRipuppoint();
    ASSERT_EQ(2, f.model.GetShapes()->GetCount());
    EXPECT_EQ(0, f.c.m_listSelectShapes.GetCount());
}

TEST(CanvasPointEdit, RipUpOpensAClosedPathAtThePoint)
{
    Fixture f;
    CFOPathShape* p = NewPath(f.model, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, TRUE);
    EXPECT_EQ(FOP_KIND_FLAT_CLOSED, p->GetShapeKind());
    f.Select(p);
    f.Mark(p, {2});
    f.c.RipUpAtPoints(2);
    EXPECT_EQ(1, f.model.GetShapes()->GetCount()) << "nothing is cut off";
    EXPECT_EQ((std::vector<CPoint>{CPoint(100, 100), CPoint(0, 100), P0, P1, CPoint(100, 100)}), Points(p));
    EXPECT_EQ(FOP_KIND_FLAT_OPEN, p->GetShapeKind());
    f.model.Undo();
    EXPECT_EQ(FOP_KIND_FLAT_CLOSED, p->GetShapeKind());
    EXPECT_EQ(P0, Points(p)[0]);
}

namespace {

class EditBoxShape : public CFORectShape
{
public:
    int nUpdates = 0;
    void DoUpdateEdit(CFOPCanvasCore*) override { ++nUpdates; }
};

} // namespace

TEST(CanvasPointEdit, UpdateEditTextAsksTheEditedShape)
{
    Fixture f;
    f.c.UpdateEditText();
    EditBoxShape* p = new EditBoxShape;
    p->AddRef();
    f.c.m_pEditShape = p;
    f.c.UpdateEditText();
    EXPECT_EQ(1, p->nUpdates);
    f.c.m_pEditShape = nullptr;
    p->Release();
}
