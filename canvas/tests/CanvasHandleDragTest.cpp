// Handle and spot drags driven through the press and the move and release
// steps: a resize by every handle, with Shift and Ctrl, undo, a resize
// that changes nothing, spot and link-end drags, and the CAD click mode.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "DragHost.h"
#include "canvas/CFOPMarkList.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

struct RectScene : DragHost
{
    CFORectShape* r = nullptr;
    RectScene()
    {
        r = AddCanvasRect(model, 100, 100, 200, 160);
        Select(r);
    }
};

CPoint HandleAt(const CRect& rc, int h)
{
    const CPoint pts[8] = {CPoint(rc.left, rc.top),     CPoint((rc.left + rc.right) / 2, rc.top),
                           CPoint(rc.right, rc.top),    CPoint(rc.right, (rc.top + rc.bottom) / 2),
                           CPoint(rc.right, rc.bottom), CPoint((rc.left + rc.right) / 2, rc.bottom),
                           CPoint(rc.left, rc.bottom),  CPoint(rc.left, (rc.top + rc.bottom) / 2)};
    return pts[h];
}

} // namespace

TEST(CanvasHandleDrag, EachHandleResizesItsEdgesAndUndoRestores)
{
    struct Case
    {
        int h;
        CRect after;
    } cases[] = {
        {0, CRect(120, 110, 200, 160)}, {1, CRect(100, 110, 200, 160)}, {2, CRect(100, 110, 220, 160)},
        {3, CRect(100, 100, 220, 160)}, {4, CRect(100, 100, 220, 170)}, {5, CRect(100, 100, 200, 170)},
        {6, CRect(120, 100, 200, 170)}, {7, CRect(120, 100, 200, 160)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.h);
        RectScene s;
        const CRect before(100, 100, 200, 160);
        const CPoint from = HandleAt(before, k.h);
        s.Press(from);
        ASSERT_EQ(8, s.c.ActionState);
        s.Move(from + CPoint(5, 5));
        EXPECT_EQ(9, s.c.ActionState);
        EXPECT_EQ(1, s.c.nSizeStart);
        s.Move(from + CPoint(20, 10));
        s.Release(from + CPoint(20, 10));
        EXPECT_EQ(0, s.c.ActionState);
        EXPECT_EQ(1, s.c.nSizeEnd);
        EXPECT_EQ(k.after, SnapOf(s.r));
        EXPECT_EQ(1, s.model.GetUndoActionCount());
        EXPECT_TRUE(s.c.m_listTrackShapes.IsEmpty());
        EXPECT_EQ(0, s.c.GetShapeActorManager()->GetActorCount());
        s.model.Undo();
        EXPECT_EQ(before, SnapOf(s.r));
    }
}

TEST(CanvasHandleDrag, ShiftKeepsProportionsAndCtrlScalesAboutTheCentre)
{
    struct Case
    {
        const char* what;
        int h;
        CPoint by;
        UINT flags;
        CRect after;
    } cases[] = {
        // A corner takes the larger factor on both axes.
        {"corner shift", 4, CPoint(50, 6), MK_SHIFT, CRect(100, 100, 250, 190)},
        // A side handle gives its factor to the other axis, about the opposite side's middle.
        {"side shift", 3, CPoint(50, 0), MK_SHIFT, CRect(100, 85, 250, 175)},
        {"corner ctrl", 4, CPoint(10, 0), MK_CONTROL, CRect(90, 100, 210, 160)},
        {"corner plain", 4, CPoint(50, 6), 0, CRect(100, 100, 250, 166)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RectScene s;
        const CPoint from = HandleAt(CRect(100, 100, 200, 160), k.h);
        s.Press(from);
        s.Move(from + CPoint(1, 1), k.flags);
        s.Move(from + k.by, k.flags);
        s.Release(from + k.by, k.flags);
        EXPECT_EQ(k.after, SnapOf(s.r));
    }
}

TEST(CanvasHandleDrag, AClickOnAHandleOrAResizeToTheSameSizeChangesNothingAndLeaksNothing)
{
    {
        RectScene s;
        s.Press(CPoint(200, 160));
        ASSERT_EQ(8, s.c.ActionState);
        s.Release(CPoint(200, 160));
        EXPECT_EQ(0, s.c.ActionState);
        EXPECT_EQ(0, s.model.GetUndoActionCount());
        EXPECT_EQ(CRect(100, 100, 200, 160), SnapOf(s.r));
    }
    {
        // The history refuses a scale by (1, 1): the action is deleted and
        // lets its shape go.
        RectScene s;
        s.Press(CPoint(200, 160));
        // The press keeps its own reference until the next press.
        const DWORD nRefs = RefCountOf(s.r);
        s.Move(CPoint(230, 180));
        EXPECT_EQ(9, s.c.ActionState);
        s.Move(CPoint(200, 160));
        s.Release(CPoint(200, 160));
        EXPECT_EQ(0, s.c.ActionState);
        EXPECT_EQ(0, s.model.GetUndoActionCount());
        EXPECT_EQ(nRefs, RefCountOf(s.r));
        EXPECT_EQ(CRect(100, 100, 200, 160), SnapOf(s.r));
    }
}

TEST(CanvasHandleDrag, ALockedOrLinkOnlySelectionDoesNotStartAResize)
{
    RectScene s;
    s.r->LockComp(TRUE);
    s.c.EditSpotShape = s.r;
    s.c.SpotDragIndex = 4;
    s.c.ActionState = 8;
    s.Move(CPoint(230, 180));
    EXPECT_EQ(8, s.c.ActionState) << "nothing to resize: the drag stays armed";
    s.Release(CPoint(230, 180));
    EXPECT_EQ(0, s.c.ActionState);
    EXPECT_EQ(0, s.model.GetUndoActionCount());
}

namespace {

struct LinkScene : DragHost
{
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    CFOPortShape* pa = nullptr;
    CFOPortShape* pb = nullptr;
    CFOLinkShape* link = nullptr;
    LinkScene(BOOL bFrom, BOOL bTo)
    {
        a = AddCanvasRect(model, 40, 40, 80, 80);
        b = AddCanvasRect(model, 400, 400, 440, 440);
        pa = a->CreateDefaultPort(1.0, 0.5);
        pb = b->CreateDefaultPort(0.0, 0.5);
        link = new CFOLinkShape;
        link->AddRef();
        CArray<CPoint, CPoint> ar;
        ar.Add(CPoint(80, 60));
        ar.Add(CPoint(230, 160));
        ar.Add(CPoint(330, 460));
        link->Create(&ar, bFrom ? pa : nullptr, bTo ? pb : nullptr);
        model.AddShape(link);
        link->Release();
        link->SetPolyObject(TRUE);
        Select(link);
    }
};

} // namespace

TEST(CanvasHandleDrag, ASpotDragMovesTheSpotAsOneUndoableStep)
{
    LinkScene s(FALSE, FALSE);
    s.Press(CPoint(230, 160));
    ASSERT_EQ(116, s.c.ActionState);
    ASSERT_EQ(1, s.c.SpotDragIndex);
    s.Move(CPoint(240, 170));
    EXPECT_EQ(117, s.c.ActionState);
    s.Move(CPoint(261, 203));
    EXPECT_EQ(CSize(31, 43), s.c.DragOffset);
    s.Release(CPoint(261, 203));
    EXPECT_EQ(0, s.c.ActionState);
    EXPECT_EQ(CPoint(261, 203), s.link->GetPointAt(1));
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_EQ(CPoint(230, 160), s.link->GetPointAt(1));
}

TEST(CanvasHandleDrag, ShiftConstrainsASpotAgainstItsPreviousNeighbour)
{
    LinkScene s(FALSE, FALSE);
    s.c.m_bPickNearest = FALSE;
    s.Press(CPoint(230, 160));
    s.Move(CPoint(240, 170), MK_SHIFT);
    // From (80, 60): dx 203, dy 7, so the spot goes onto the horizontal.
    s.Move(CPoint(283, 67), MK_SHIFT);
    s.Release(CPoint(283, 67), MK_SHIFT);
    EXPECT_EQ(CPoint(283, 60), s.link->GetPointAt(1));
}

TEST(CanvasHandleDrag, ALinkEndDroppedOnAPortAttachesAndUndoDetaches)
{
    LinkScene s(TRUE, FALSE);
    const CPoint target = s.pb->GetLinkPoint();
    s.Press(CPoint(330, 460));
    ASSERT_EQ(112, s.c.ActionState);
    s.Move(CPoint(340, 450));
    EXPECT_EQ(113, s.c.ActionState);
    s.Move(target + CPoint(2, 1));
    EXPECT_EQ(s.pb, s.c.HoverPort);
    s.Release(target + CPoint(2, 1));
    EXPECT_EQ(0, s.c.ActionState);
    EXPECT_EQ(s.pb, s.link->GetToPort());
    EXPECT_EQ(s.pa, s.link->GetFromPort());
    EXPECT_EQ(target, s.link->GetPointAt(s.link->GetSpotCount() - 1));
    EXPECT_EQ(nullptr, s.c.TrackLinkPeerPort);
    EXPECT_EQ(nullptr, s.c.HoverPort);
    s.model.Undo();
    EXPECT_EQ(nullptr, s.link->GetToPort());
    EXPECT_EQ(CPoint(330, 460), s.link->GetPointAt(s.link->GetSpotCount() - 1));
}

TEST(CanvasHandleDrag, ALinkStartRefusesAnInOnlyPortThatItsEndAccepts)
{
    {
        LinkScene s(FALSE, FALSE);
        s.pb->SetInputMode();
        ASSERT_EQ(1, s.pb->GetPortConnectType());
        const CPoint target = s.pb->GetLinkPoint();
        s.Drag(CPoint(80, 60), target);
        EXPECT_EQ(nullptr, s.link->GetFromPort());
        EXPECT_EQ(target, s.link->GetPointAt(0)) << "a free end only moves";
    }
    {
        LinkScene s(FALSE, FALSE);
        s.pb->SetInputMode();
        const CPoint target = s.pb->GetLinkPoint();
        s.Drag(CPoint(330, 460), target);
        EXPECT_EQ(s.pb, s.link->GetToPort());
    }
}

TEST(CanvasHandleDrag, ALinkEndDroppedBackOnItsPortCommitsNothing)
{
    LinkScene s(TRUE, TRUE);
    const CPoint end = s.link->GetPointAt(s.link->GetSpotCount() - 1);
    s.Drag(end, s.pb->GetLinkPoint() + CPoint(1, 0));
    EXPECT_EQ(0, s.c.ActionState);
    EXPECT_EQ(s.pb, s.link->GetToPort());
    EXPECT_EQ(0, s.model.GetUndoActionCount());
}

TEST(CanvasHandleDrag, InCadModeThePressStartsTheDragAndTheNextPressCommits)
{
    LinkScene s(FALSE, FALSE);
    gfxData.m_bCADDrawing = TRUE;
    s.Press(CPoint(230, 160));
    EXPECT_EQ(117, s.c.ActionState) << "the press starts the drag at once";
    s.Release(CPoint(230, 160));
    EXPECT_EQ(117, s.c.ActionState) << "the release does not end it";
    EXPECT_EQ(CPoint(230, 160), s.link->GetPointAt(1));
    s.Move(CPoint(251, 213));
    s.Press(CPoint(251, 213));
    EXPECT_EQ(0, s.c.ActionState);
    EXPECT_EQ(CPoint(251, 213), s.link->GetPointAt(1));
    EXPECT_EQ(1, s.model.GetUndoActionCount());
}

TEST(CanvasHandleDrag, TheFeedbackShowsDuringADragAndIsGoneAfterIt)
{
    struct Case
    {
        const char* what;
        CPoint from, to;
        BOOL bLink;
    } cases[] = {
        {"resize", CPoint(200, 160), CPoint(260, 220), FALSE},
        {"spot", CPoint(230, 160), CPoint(280, 250), TRUE},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::unique_ptr<DragHost> p(k.bLink ? static_cast<DragHost*>(new LinkScene(FALSE, FALSE))
                                            : static_cast<DragHost*>(new RectScene));
        DragHost& s = *p;
        s.ShowHandles();
        const std::vector<DWORD> before = WindowPixels(s.hChild, 600, 600);
        s.Press(k.from);
        s.Move(k.from + CPoint(3, 3));
        s.Move(k.to - CPoint(20, 10));
        s.Move(k.to);
        EXPECT_NE(before, WindowPixels(s.hChild, 600, 600)) << "an outline follows the mouse";
        s.Release(k.to);
        EXPECT_EQ(before, WindowPixels(s.hChild, 600, 600)) << "no outline stays behind";
    }
}

namespace {

struct CornerScene : DragHost
{
    CFOTurnCornerLinkShape* link = nullptr;
    CornerScene()
    {
        link = new CFOTurnCornerLinkShape;
        link->AddRef();
        CArray<CPoint, CPoint> ar;
        for (const CPoint& p : {CPoint(40, 20), CPoint(170, 20), CPoint(170, 320), CPoint(300, 320)})
            ar.Add(p);
        link->Create(&ar, nullptr, nullptr);
        model.AddShape(link);
        link->Release();
        link->SetPolyObject(TRUE);
        Select(link);
    }
};

} // namespace

TEST(CanvasHandleDrag, ACornerLinkSegmentDragMovesBothItsPointsAsOneStep)
{
    CornerScene s;
    s.c.EditSpotShape = s.link;
    s.c.SpotDragIndex = 1;
    s.c.ActionState = 120;
    s.Move(CPoint(171, 170));
    EXPECT_EQ(121, s.c.ActionState);
    s.Move(CPoint(200, 20));
    EXPECT_EQ(CSize(30, 0), s.c.DragOffset) << "measured from the point, not from the press";
    s.Release(CPoint(200, 20));
    EXPECT_EQ(0, s.c.ActionState);
    EXPECT_EQ(CPoint(200, 20), s.link->GetPointAt(1));
    EXPECT_EQ(CPoint(200, 320), s.link->GetPointAt(2));
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_EQ(CPoint(170, 20), s.link->GetPointAt(1));
    EXPECT_EQ(CPoint(170, 320), s.link->GetPointAt(2));
}

TEST(CanvasHandleDrag, MarkedPathPointsMoveTogetherAsOneStep)
{
    DragHost s;
    CFOPathShape* path = new CFOPathShape;
    path->AddRef();
    CArray<CPoint, CPoint> ar;
    for (const CPoint& p : {CPoint(100, 100), CPoint(200, 100), CPoint(200, 200), CPoint(100, 200)})
        ar.Add(p);
    path->Create(ar, FALSE, CString(), 0);
    s.model.AddShape(path);
    path->Release();
    s.Select(path);
    s.c.m_listPathMarks.InsertEntry(CFOPMark(0, 1, path));
    s.c.m_listPathMarks.InsertEntry(CFOPMark(0, 2, path));
    s.c.EditSpotShape = path;
    s.c.PressLogPoint = CPoint(200, 100);
    s.c.ActionState = 118;
    s.Move(CPoint(201, 101));
    EXPECT_EQ(119, s.c.ActionState);
    s.Move(CPoint(240, 110));
    s.Release(CPoint(240, 110));
    EXPECT_EQ(0, s.c.ActionState);
    EXPECT_EQ(CPoint(100, 100), path->GetPointAt(0));
    EXPECT_EQ(CPoint(240, 110), path->GetPointAt(1));
    EXPECT_EQ(CPoint(240, 210), path->GetPointAt(2));
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_EQ(CPoint(200, 100), path->GetPointAt(1));
    EXPECT_EQ(CPoint(200, 200), path->GetPointAt(2));
}

TEST(CanvasHandleDrag, AResizeOfAMultipleSelectionScalesTheShapesAboutTheOppositeCorner)
{
    DragHost s;
    CFORectShape* a = AddCanvasRect(s.model, 100, 100, 150, 140);
    CFORectShape* b = AddCanvasRect(s.model, 250, 100, 300, 140);
    s.c.AddToSelection(a);
    s.c.AddToSelection(b);
    s.Press(CPoint(300, 140));
    ASSERT_EQ(8, s.c.ActionState);
    EXPECT_EQ(nullptr, s.c.EditSpotShape);
    s.Move(CPoint(305, 145));
    s.Move(CPoint(400, 160));
    s.Release(CPoint(400, 160));
    EXPECT_EQ(CRect(100, 100, 175, 160), SnapOf(a));
    EXPECT_EQ(CRect(325, 100, 400, 160), SnapOf(b));
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_EQ(CRect(100, 100, 150, 140), SnapOf(a));
    EXPECT_EQ(CRect(250, 100, 300, 140), SnapOf(b));
}

TEST(CanvasHandleDrag, ScaleFactorsThatCannotBeUsedFallBack)
{
    DragHost s;
    s.c.SizeScaleX = 1.5;
    s.c.SizeScaleY = 0.5;
    struct Case
    {
        double x, y, wantX, wantY;
    } cases[] = {
        {2.0, 0.25, 2.0, 0.25},
        {0.001, -0.001, 1.5, 0.5},
        {-0.002, 0.002, -0.002, 0.002},
        {std::numeric_limits<double>::infinity(), std::nan(""), 1.0, 1.0},
    };
    for (const Case& k : cases) {
        double x = k.x, y = k.y;
        s.c.NormalScaleValue(x, y);
        EXPECT_EQ(k.wantX, x);
        EXPECT_EQ(k.wantY, y);
    }
}

TEST(CanvasHandleDrag, AFreeControlIdIsTheFirstThatNoChildWindowHas)
{
    DragHost s;
    EXPECT_EQ(100, s.c.GetFreeControlID(100));
    HWND h1 = ::CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 1, 1, s.hChild, HMENU(INT_PTR(100)), nullptr, nullptr);
    HWND h2 = ::CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 1, 1, s.hChild, HMENU(INT_PTR(101)), nullptr, nullptr);
    EXPECT_EQ(102, s.c.GetFreeControlID(100));
    EXPECT_EQ(99, s.c.GetFreeControlID(99));
    ::DestroyWindow(h1);
    ::DestroyWindow(h2);
    DragCanvas alone;
    EXPECT_EQ(7, alone.GetFreeControlID(7)) << "without a window every id is free";
}

TEST(CanvasHandleDrag, ShiftConstrainsTheFirstPointAgainstTheNextAndOthersAgainstThePrevious)
{
    struct Case
    {
        int nIndex;
        CPoint to, want;
    } cases[] = {
        // From (200, 100): dx -80, dy 9, onto the horizontal through it.
        {0, CPoint(120, 109), CPoint(120, 100)},
        // From (200, 100): dx 8, dy 150, onto the vertical through it.
        {2, CPoint(208, 250), CPoint(200, 250)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nIndex);
        DragHost s;
        CFOLineShape* line = new CFOLineShape;
        line->AddRef();
        const POINT pts[3] = {{100, 100}, {200, 100}, {200, 200}};
        line->Create(pts, 3);
        s.model.AddShape(line);
        line->Release();
        s.Select(line);
        const CPoint from = line->GetPointAt(k.nIndex);
        s.Press(from);
        ASSERT_EQ(116, s.c.ActionState);
        ASSERT_EQ(k.nIndex, s.c.SpotDragIndex);
        s.Move(from + CPoint(2, 2), MK_SHIFT);
        s.Move(k.to, MK_SHIFT);
        s.Release(k.to, MK_SHIFT);
        EXPECT_EQ(k.want, line->GetPointAt(k.nIndex));
    }
}
