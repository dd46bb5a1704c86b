// Dragging the selection by a shape that is already selected: the move as
// one undoable step, moved copies with Ctrl, the minimum move, disabled
// drags, labels that move their owner, and the click without a drag.
#include <gtest/gtest.h>

#include "DragHost.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/special/CFOStaticShape.h"

namespace {

struct TwoRects : DragHost
{
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    TwoRects()
    {
        a = AddCanvasRect(model, 100, 100, 160, 140);
        b = AddCanvasRect(model, 250, 100, 310, 140);
        c.AddToSelection(a);
        c.AddToSelection(b);
    }
};

} // namespace

TEST(CanvasShapeDrag, DraggingASelectedShapeMovesTheSelectionAsOneStep)
{
    TwoRects s;
    s.Press(CPoint(130, 120));
    ASSERT_EQ(114, s.c.ActionState);
    s.Move(CPoint(135, 125));
    EXPECT_EQ(115, s.c.ActionState);
    EXPECT_EQ(2, s.c.GetShapeActorManager()->GetActorCount());
    s.Move(CPoint(160, 140));
    EXPECT_EQ(CSize(30, 20), s.c.DragOffset);
    s.Release(CPoint(160, 140));
    EXPECT_EQ(0, s.c.ActionState);
    EXPECT_EQ(1, s.c.nMoveStart);
    EXPECT_EQ(1, s.c.nMoveEnd);
    EXPECT_EQ(CRect(130, 120, 190, 160), SnapOf(s.a));
    EXPECT_EQ(CRect(280, 120, 340, 160), SnapOf(s.b));
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    EXPECT_TRUE(s.c.m_listTrackShapes.IsEmpty());
    s.model.Undo();
    EXPECT_EQ(CRect(100, 100, 160, 140), SnapOf(s.a));
    EXPECT_EQ(CRect(250, 100, 310, 140), SnapOf(s.b));
}

TEST(CanvasShapeDrag, CtrlLeavesTheSourcesAndAddsMovedCopies)
{
    TwoRects s;
    const int nBefore = s.model.GetCompsCount();
    s.Drag(CPoint(130, 120), CPoint(160, 140), MK_CONTROL);
    EXPECT_EQ(CRect(100, 100, 160, 140), SnapOf(s.a));
    EXPECT_EQ(CRect(250, 100, 310, 140), SnapOf(s.b));
    EXPECT_EQ(nBefore + 2, s.model.GetCompsCount());
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_EQ(nBefore, s.model.GetCompsCount());
}

TEST(CanvasShapeDrag, MovesBelowTheMinimumAndDisabledDragsChangeNothing)
{
    {
        TwoRects s;
        s.Press(CPoint(130, 120));
        s.Move(CPoint(131, 121));
        s.Release(CPoint(131, 121));
        EXPECT_EQ(0, s.c.ActionState);
        EXPECT_EQ(0, s.model.GetUndoActionCount());
        EXPECT_EQ(CRect(100, 100, 160, 140), SnapOf(s.a));
    }
    {
        TwoRects s;
        s.model.DisableDrag(TRUE);
        s.c.ActionState = 114;
        s.c.PressLogPoint = CPoint(130, 120);
        s.c.PressPoint = s.Dev(CPoint(130, 120));
        s.Move(CPoint(135, 125));
        EXPECT_EQ(115, s.c.ActionState) << "the move starts";
        s.Move(CPoint(200, 200));
        EXPECT_EQ(CSize(0, 0), s.c.DragOffset) << "but no feedback follows the mouse";
        s.Release(CPoint(200, 200));
        EXPECT_EQ(0, s.model.GetUndoActionCount());
        EXPECT_EQ(CRect(100, 100, 160, 140), SnapOf(s.a));
    }
}

TEST(CanvasShapeDrag, LockedAndMoveProtectedShapesStayBehind)
{
    TwoRects s;
    s.b->SetMoveProtect(TRUE);
    s.Drag(CPoint(130, 120), CPoint(160, 140));
    EXPECT_EQ(CRect(130, 120, 190, 160), SnapOf(s.a));
    EXPECT_EQ(CRect(250, 100, 310, 140), SnapOf(s.b));
}

namespace {

// A label attached to a rectangle: its main shape is the owner.
struct LabelScene : DragHost
{
    CFORectShape* owner = nullptr;
    CFOStaticShape* label = nullptr;
    LabelScene()
    {
        owner = AddCanvasRect(model, 100, 100, 160, 140);
        label = new CFOStaticShape;
        label->AddRef();
        label->Create(FOPRect(100, 150, 160, 170));
        model.AddShape(label);
        label->Release();
        label->SetMainShape(owner);
        Select(label);
    }
};

} // namespace

TEST(CanvasShapeDrag, ALabelMovesItsOwnerUnlessCtrlIsHeld)
{
    {
        LabelScene s;
        s.c.ActionState = 114;
        s.c.PressLogPoint = CPoint(130, 160);
        s.c.PressPoint = s.Dev(CPoint(130, 160));
        s.Move(CPoint(131, 161));
        ASSERT_EQ(1, s.c.m_listTrackShapes.GetCount());
        EXPECT_EQ(s.owner, s.c.m_listTrackShapes.GetHead());
        s.Move(CPoint(150, 170));
        s.Release(CPoint(150, 170));
        EXPECT_EQ(CRect(120, 110, 180, 150), SnapOf(s.owner));
    }
    {
        LabelScene s;
        s.c.ActionState = 114;
        s.c.PressLogPoint = CPoint(130, 160);
        s.c.PressPoint = s.Dev(CPoint(130, 160));
        s.Move(CPoint(131, 161), MK_CONTROL);
        ASSERT_EQ(1, s.c.m_listTrackShapes.GetCount());
        EXPECT_EQ(s.label, s.c.m_listTrackShapes.GetHead()) << "with Ctrl the label alone";
    }
}

TEST(CanvasShapeDrag, AClickWithoutADragAfterADoubleClickSelectsTheMainShape)
{
    LabelScene s;
    s.c.ChildHitFlag = 1;
    s.c.ActionState = 114;
    s.Release(CPoint(130, 160));
    EXPECT_EQ(0, s.c.ActionState);
    EXPECT_EQ(0, s.c.ChildHitFlag);
    ASSERT_EQ(1, s.c.m_listSelectShapes.GetCount());
    EXPECT_EQ(s.owner, s.c.m_listSelectShapes.GetHead());
}

TEST(CanvasShapeDrag, TheMoveOutlineIsGoneAfterTheRelease)
{
    TwoRects s;
    s.ShowHandles();
    const std::vector<DWORD> before = WindowPixels(s.hChild, 600, 600);
    s.Press(CPoint(130, 120));
    s.Move(CPoint(135, 125));
    s.Move(CPoint(180, 160));
    EXPECT_NE(before, WindowPixels(s.hChild, 600, 600));
    s.Release(CPoint(180, 160));
    EXPECT_EQ(before, WindowPixels(s.hChild, 600, 600));
}
