// The selection queries and page tests of a move, the OLE drag's move
// feedback, the page sizing and mirror steps, and placing shapes into a
// rectangle as one undo step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DragHost.h"
#include "render/CFODrawHelper.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/links/CFOLinkShape.h"

namespace {

std::string R(const CRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

CString TopUndoText(CFODataModel& m)
{
    CString s;
    if (CFOBaseAction* p = m.PeekUndo())
        p->Sprint(s);
    return s;
}

CFOLinkShape* AddLink(CFODataModel& model, CPoint a, CPoint b)
{
    CFOLinkShape* p = new CFOLinkShape;
    p->AddRef();
    CArray<CPoint, CPoint> ar;
    ar.Add(a);
    ar.Add(b);
    p->Create(&ar, nullptr, nullptr);
    model.AddShape(p);
    p->Release();
    return p;
}

} // namespace

TEST(CanvasMoveQueries, SelectionQueries)
{
    DragHost h;
    EXPECT_EQ(0, h.c.IsSelectPossible());
    CFORectShape* a = AddCanvasRect(h.model, 10, 10, 50, 50);
    CFORectShape* b = AddCanvasRect(h.model, 60, 10, 90, 50);
    CFOLinkShape* l = AddLink(h.model, CPoint(50, 30), CPoint(60, 30));
    EXPECT_EQ(1, h.c.IsSelectPossible());
    h.c.AddToSelection(a);
    h.c.AddToSelection(l);
    h.c.AddToSelection(b);
    EXPECT_EQ(2, h.c.GetSelectLinkCount());

    // The walk hands out every selected shape in order, then stops.
    POSITION pos = h.c.GetFirstSelectedPos();
    std::vector<CFODrawShape*> walked;
    while (pos)
        walked.push_back(h.c.GetNextSelected(pos));
    EXPECT_EQ((std::vector<CFODrawShape*>{a, l, b}), walked);
    EXPECT_EQ(nullptr, h.c.GetNextSelected(pos));

    CFOCanvasShapeList in, out;
    in.AddTail(l);
    in.AddTail(b);
    in.AddTail(a);
    out.AddTail(a);
    EXPECT_EQ(2, CFOPCanvasCore::GetShapesWithoutLink(in, out));
    ASSERT_EQ(3, out.GetCount());
    POSITION p2 = out.GetHeadPosition();
    EXPECT_EQ(a, out.GetNext(p2));
    EXPECT_EQ(b, out.GetNext(p2));
    EXPECT_EQ(a, out.GetNext(p2)) << "appended in order after what was there";

    // Select-protected shapes cannot be selected.
    a->SetSelectProtect(TRUE);
    b->SetSelectProtect(TRUE);
    l->SetSelectProtect(TRUE);
    EXPECT_EQ(0, h.c.IsSelectPossible());
}

TEST(CanvasMoveQueries, ThePageTests)
{
    DragHost h;
    h.model.SetCanvasSize(CSize(300, 200));
    const CRect page(h.model.GetPagePosition());
    CFORectShape* a = AddCanvasRect(h.model, page.left + 10, page.top + 10, page.left + 50, page.top + 40);
    struct Case
    {
        CPoint topLeft;
        int expect;
    };
    const Case cases[] = {
        {{0, 0}, 1},      {{260, 170}, 1}, {{261, 170}, 0}, {{260, 171}, 0},
        {{-1, 0}, 0},     {{0, -1}, 0},    {{100, 100}, 1},
    };
    for (const Case& k : cases) {
        CPoint pt = k.topLeft + page.TopLeft();
        EXPECT_EQ(k.expect, h.c.PointValidate(pt, a)) << k.topLeft.x << "," << k.topLeft.y;
    }
    CFOCanvasShapeList list;
    EXPECT_EQ(1, h.c.IsPointValidate(list, CPoint(5000, 5000))) << "an empty list passes";
    list.AddTail(a);
    CFORectShape* b = AddCanvasRect(h.model, page.left + 200, page.top + 100, page.left + 280, page.top + 150);
    list.AddTail(b);
    EXPECT_EQ(1, h.c.IsPointValidate(list, CPoint(10, 10)));
    EXPECT_EQ(1, h.c.IsPointValidate(list, CPoint(20, 50)));
    EXPECT_EQ(0, h.c.IsPointValidate(list, CPoint(21, 0))) << "the second shape leaves the page";
    EXPECT_EQ(0, h.c.IsPointValidate(list, CPoint(-11, 0))) << "the first shape leaves the page";
}

TEST(CanvasMoveQueries, TheTrackingRangeCoversTheViewAndItsMargin)
{
    DragHost h;
    EXPECT_EQ(CSize(100, 100), h.c.GetFOPScrollPosition());
    for (double zoom : {1.0, 2.0}) {
        h.c.SetLogZoomValue(zoom, zoom);
        CSize szX, szY;
        h.c.GetMinMaxValue(szX, szY);
        CRect view = h.c.GetLogBounds();
        view.NormalizeRect();
        CSize s(100, 100);
        h.c.FODPtoLP(&s);
        const long m = long(400 * zoom);
        EXPECT_EQ(view.left - m - std::labs(s.cx), szX.cx) << zoom;
        EXPECT_EQ(view.right + m + std::labs(s.cx), szX.cy) << zoom;
        EXPECT_EQ(view.top - m - std::labs(s.cy), szY.cx) << zoom;
        EXPECT_EQ(view.bottom + m + std::labs(s.cy), szY.cy) << zoom;
    }
}

TEST(CanvasMoveQueries, TheDropFeedbackIgnoresShiftAndKeepsTheOffset)
{
    for (BOOL bDrop : {FALSE, TRUE}) {
        DragHost h;
        CFORectShape* a = AddCanvasRect(h.model, 100, 100, 160, 140);
        h.Select(a);
        h.c.m_listTrackShapes.AddTail(a);
        // A sub-graph cached by an earlier, cancelled drag is forgotten.
        h.c.DropSubGraph = a;
        h.c.DoTrackingShapes(h.c.m_listTrackShapes);
        EXPECT_EQ(nullptr, h.c.DropSubGraph);
        h.c.PressLogPoint = CPoint(130, 120);
        h.c.DragOffset = CSize(0, 0);
        const CPoint to = h.Dev(CPoint(140, 123));
        if (bDrop)
            h.c.DoShapeDropMoving(to);
        else
            h.c.DoShapeMoving(MK_SHIFT, to);
        // Shift constrains the selection drag, never the OLE drag.
        EXPECT_EQ(bDrop ? CSize(10, 3) : CSize(10, 0), h.c.DragOffset) << bDrop;
        EXPECT_EQ(CRect(110, bDrop ? 103 : 100, 170, bDrop ? 143 : 140), h.c.GetShapeActorManager()->GetMaxRect())
            << bDrop;
        // The guides span the range of the view the step saw.
        CSize szHorz, szVert;
        h.c.GetMinMaxValue(szHorz, szVert);
        const CFOShapeActorManager* m = h.c.GetShapeActorManager();
        EXPECT_EQ(szHorz, CSize(m->m_nGuideMinX, m->m_nGuideMaxX)) << bDrop;
        EXPECT_EQ(szVert, CSize(m->m_nGuideMinY, m->m_nGuideMaxY)) << bDrop;
        EXPECT_EQ(bDrop ? 0 : 1, m->m_bMoveShown) << bDrop;
        h.c.DoEndTracking();
        EXPECT_EQ(0, m->m_bMoveShown) << "a new drag has nothing to erase";
        EXPECT_TRUE(h.c.m_listTrackingShapes.IsEmpty());
        EXPECT_EQ(0, h.model.GetUndoActionCount()) << "feedback changes nothing";
    }
}

TEST(CanvasSizingSteps, TheFactorsFollowTheHandleAndTheKeys)
{
    struct Case
    {
        const char* name;
        int handle;
        CPoint to;
        UINT flags;
        double sx, sy;
        int fixed;
    };
    // The box starts at (100, 100, 300, 200): 200 wide, 100 high.
    const Case cases[] = {
        {"bottom-right", 4, {340, 250}, 0, 1.2, 1.5, 0},
        {"top-left", 0, {80, 90}, 0, 1.1, 1.1, 4},
        {"right side", 3, {320, 260}, 0, 1.1, 1.0, 7},
        {"bottom side", 5, {360, 220}, 0, 1.0, 1.2, 1},
        {"Ctrl about the centre", 4, {320, 210}, MK_CONTROL, 1.2, 1.2, 8},
        {"Shift keeps the larger magnitude", 4, {340, 210}, MK_SHIFT, 1.2, 1.2, 0},
        {"Shift on a side", 3, {340, 210}, MK_SHIFT, 1.2, 1.2, 7},
        {"past the fixed side flips", 4, {-100, 150}, 0, -1.0, 0.5, 0},
        {"back to the start", 4, {300, 200}, 0, 1.0, 1.0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DragHost h;
        h.c.SpotDragIndex = k.handle;
        h.c.DragStartSize = CSize(200, 100);
        h.c.PressLogPoint = CFODrawHelper::GetControlPoint(CRect(100, 100, 300, 200), k.handle);
        h.c.DoXFormSizing(h.Dev(k.to), k.flags);
        EXPECT_NEAR(k.sx, h.c.SizeScaleX, 1e-9);
        EXPECT_NEAR(k.sy, h.c.SizeScaleY, 1e-9);
        EXPECT_EQ(k.fixed, int(h.c.SizeHandle));
        EXPECT_EQ(k.to, h.c.LastDragPoint);
    }
}

TEST(CanvasSizingSteps, TheSizingStepsLeaveThePointUnsnapped)
{
    // The page step neither snaps to the grid nor to shapes' points.
    DragHost h;
    h.model.GetDefaultProperty()->SetSnapToGrid(TRUE);
    h.model.GetDefaultProperty()->ShowGrid(TRUE);
    h.c.m_bPickNearest = TRUE;
    AddCanvasRect(h.model, 330, 230, 360, 260);
    h.c.SpotDragIndex = 4;
    h.c.DragStartSize = CSize(200, 100);
    h.c.PressLogPoint = CPoint(300, 200);
    h.c.DoXFormSizing(h.Dev(CPoint(333, 227)), 0);
    EXPECT_EQ(CPoint(333, 227), h.c.LastDragPoint);
    EXPECT_NEAR(1.165, h.c.SizeScaleX, 1e-9);
    EXPECT_NEAR(1.27, h.c.SizeScaleY, 1e-9);
}

TEST(CanvasSizingSteps, StartingAPageDragTracksTheFormShape)
{
    DragHost h;
    h.model.SetFormMode(TRUE);
    h.model.SetFormFreeSize(TRUE);
    h.model.SetCanvasSize(CSize(400, 300));
    CFODrawShape* pForm = h.model.GetSizeFormShape();
    ASSERT_NE(nullptr, pForm);
    h.c.EditSpotShape = pForm;
    h.c.SpotDragIndex = 4;
    CRect rc(pForm->GetSnapRect());
    rc.NormalizeRect();
    h.c.DoFormSizing(0, h.Dev(rc.BottomRight() + CPoint(40, 30)));
    EXPECT_EQ(22, h.c.ActionState);
    EXPECT_EQ(rc.BottomRight(), h.c.PressLogPoint);
    EXPECT_EQ(rc.Size(), h.c.DragStartSize);
    ASSERT_EQ(1, h.c.m_listTrackingShapes.GetCount());
    EXPECT_EQ(pForm, h.c.m_listTrackingShapes.GetHead());
    EXPECT_EQ(pForm, h.c.m_listTrackingBackupShapes.GetHead());
    EXPECT_NEAR(1.0 + 40.0 / rc.Width(), h.c.SizeScaleX, 1e-9);
    EXPECT_NEAR(1.0 + 30.0 / rc.Height(), h.c.SizeScaleY, 1e-9);
    EXPECT_EQ(0, int(h.c.SizeHandle));
    h.c.DoEndTracking();
    h.c.StopMouseCapture();
    h.c.EditSpotShape = nullptr;
    h.c.ActionState = 0;
}

TEST(CanvasSizingSteps, TheMirrorOutlineFlipsWhenThePointerCrossesTheAxis)
{
    DragHost h;
    CFORectShape* a = AddCanvasRect(h.model, 100, 100, 160, 140);
    h.Select(a);
    h.c.OnFOPFoMirrorFree();
    CPoint p1, p2;
    ASSERT_TRUE(h.c.GetRefPoints(p1, p2));
    const int x = p1.x;
    h.c.m_listTrackShapes.AddTail(a);
    h.c.DoTrackingShapes(h.c.m_listTrackShapes);
    h.c.LastAngle = CFODrawHelper::NormAngle360(CFODrawHelper::GetAngle(CPoint(p2.x - p1.x, p2.y - p1.y)));
    h.c.MirrorSide = h.c.CheckMirrorSide(CPoint(x - 20, 120), p1);
    h.c.MirrorFlipped = FALSE;
    h.c.DoShapeMirror(h.Dev(CPoint(x - 10, 120)), 0);
    EXPECT_FALSE(h.c.MirrorFlipped) << "still on the start side";
    h.c.DoShapeMirror(h.Dev(CPoint(x + 10, 120)), 0);
    EXPECT_TRUE(h.c.MirrorFlipped);
    EXPECT_EQ(0, h.model.GetUndoActionCount());
    h.c.DoEndTracking();
    h.c.HideMirrorLine();
}

TEST(CanvasPositionShapes, MovedScaledOrBothInOneStep)
{
    struct Case
    {
        const char* name;
        CRect target;
        CString undo;
    };
    // The two shapes span (100, 100, 200, 150).
    const Case cases[] = {
        {"same size moves", {300, 250, 400, 300}, "Move Shapes"},
        {"same corner scales", {100, 100, 300, 250}, ""},
        {"both at once", {10, 20, 60, 45}, "Position Shape"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DragHost h;
        CFORectShape* a = AddCanvasRect(h.model, 100, 100, 140, 150);
        CFORectShape* b = AddCanvasRect(h.model, 160, 100, 200, 130);
        h.c.AddToSelection(a);
        h.c.AddToSelection(b);
        CFOCanvasShapeList list;
        list.AddTail(a);
        list.AddTail(b);
        h.c.DoPositionShapes(&list, k.target);
        ASSERT_EQ(1, h.model.GetUndoActionCount());
        if (!k.undo.IsEmpty()) {
            EXPECT_STREQ(LPCSTR(k.undo), LPCSTR(TopUndoText(h.model)));
        }
        CRect all = CFODrawHelper::GetMaxRectExt(SnapOf(a), SnapOf(b));
        EXPECT_EQ(k.target, all) << all.left << "," << all.top << "," << all.right << "," << all.bottom;
        h.model.Undo();
        EXPECT_EQ(CRect(100, 100, 140, 150), SnapOf(a));
        EXPECT_EQ(CRect(160, 100, 200, 130), SnapOf(b));
    }
    // The union box already there, or an empty list: nothing.
    DragHost h;
    CFORectShape* a = AddCanvasRect(h.model, 100, 100, 140, 150);
    CFOCanvasShapeList list;
    h.c.DoPositionShapes(&list, CRect(0, 0, 10, 10));
    list.AddTail(a);
    h.c.DoPositionShapes(&list, CRect(100, 100, 140, 150));
    EXPECT_EQ(0, h.model.GetUndoActionCount());
}

TEST(CanvasPositionShapes, ProportionalPlacementMapsEachBox)
{
    DragHost h;
    CFORectShape* a = AddCanvasRect(h.model, 100, 100, 140, 150);
    CFORectShape* b = AddCanvasRect(h.model, 160, 100, 200, 130);
    CFOCanvasShapeList list;
    list.AddTail(a);
    list.AddTail(b);
    // The union (100, 100, 200, 150) onto (0, 0, 200, 25): x doubles, y
    // halves.
    h.c.DoPositionShapes2(&list, CRect(0, 0, 200, 25));
    ASSERT_EQ(1, h.model.GetUndoActionCount());
    EXPECT_STREQ("Position Shape", LPCSTR(TopUndoText(h.model)));
    EXPECT_EQ("0,0,80,25", R(SnapOf(a)));
    EXPECT_EQ("120,0,200,15", R(SnapOf(b)));
    h.model.Undo();
    EXPECT_EQ(CRect(100, 100, 140, 150), SnapOf(a));
    EXPECT_EQ(CRect(160, 100, 200, 130), SnapOf(b));

    // Large coordinates do not overflow the products.
    DragHost big;
    CFORectShape* c1 = AddCanvasRect(big.model, 0, 0, 100000, 100000);
    CFORectShape* c2 = AddCanvasRect(big.model, 100000, 100000, 200000, 200000);
    CFOCanvasShapeList list2;
    list2.AddTail(c1);
    list2.AddTail(c2);
    big.c.DoPositionShapes2(&list2, CRect(0, 0, 400000, 400000));
    EXPECT_EQ("200000,200000,400000,400000", R(SnapOf(c2)));

    // An empty target does nothing.
    h.c.DoPositionShapes2(&list, CRect(10, 10, 10, 40));
    EXPECT_EQ(0, h.model.GetUndoActionCount());
}

TEST(CanvasMoveQueries, TheGridPointIsTheNearestFromThePageOrigin)
{
    DragHost h;
    h.model.SetPagePositionNew(CRect(7, 5, 607, 405));
    const CPoint o = h.c.GetVirtualOrigin();
    const long g = h.model.GetGridX();
    ASSERT_EQ(g, long(h.model.GetGridY()));
    ASSERT_GT(g, 3);
    struct Case
    {
        const char* name;
        CPoint offset; // from the page origin
        CPoint expect; // grid steps from the page origin
    };
    const long half = g / 2;
    const Case cases[] = {
        {"on the grid", {0, 0}, {0, 0}},
        {"just past a line", {3 * g + 1, 2 * g + 1}, {3, 2}},
        {"just before a line", {3 * g - 1, -2 * g + 1}, {3, -2}},
        {"left of and above the origin", {-3 * g - 1, -1}, {-3, 0}},
    };
    h.model.GetDefaultProperty()->SetSnapToGrid(TRUE);
    for (const Case& k : cases) {
        const CPoint got = h.c.FindCloseGridPoint(o + k.offset);
        EXPECT_EQ(o + CPoint(k.expect.x * g, k.expect.y * g), got) << k.name;
    }
    if (g % 2 == 0) {
        // Halves go away from the origin on both sides.
        EXPECT_EQ(o + CPoint(g, -g), h.c.FindCloseGridPoint(o + CPoint(half, -half)));
    }
    h.model.GetDefaultProperty()->SetSnapToGrid(FALSE);
    EXPECT_EQ(o + CPoint(3 * g + 1, 1), h.c.FindCloseGridPoint(o + CPoint(3 * g + 1, 1))) << "snap off";
}

TEST(CanvasSizingSteps, TheHandlePointsOfABox)
{
    DragHost h;
    // Odd sums show the middle truncated toward zero on both sides of 0.
    const CRect box(-7, -5, 10, 20);
    const CPoint expect[] = {{-7, -5}, {1, -5}, {10, -5}, {10, 7}, {10, 20}, {1, 20}, {-7, 20}, {-7, 7}, {1, 7}};
    for (int n = 0; n < 9; n++)
        EXPECT_EQ(expect[n], h.c.GetHitCursorPoint(box, n)) << n;
    EXPECT_EQ(CPoint(1, 7), h.c.GetHitCursorPoint(box, 9)) << "outside 0 to 7 is the centre";
    EXPECT_EQ(CPoint(1, 7), h.c.GetHitCursorPoint(box, -1)) << "outside 0 to 7 is the centre";
    EXPECT_EQ(CPoint(-1, -2), h.c.GetHitCursorPoint(CRect(-3, -5, 0, 0), 8)) << "truncated, not floored";
}
