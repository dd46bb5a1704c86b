// The selection operations: bulk replacement and addition, select all,
// the frame of a multiple selection, selecting one shape, clearing,
// deleting with and without undo, the queries, drawing the shapes into an
// image and the Select All command.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "framework/CCmdUI.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "tests/DibSurface.h"

namespace {

class EnableUI : public CCmdUI
{
public:
    int nEnabled = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
};

} // namespace

TEST(CanvasSelectionOps, SelectAllTakesOnlyVisibleSelectableShapes)
{
    CanvasHost h(300, 200);
    CFORectShape* a = AddCanvasRect(h.model, 10, 10, 50, 50);
    CFORectShape* b = AddCanvasRect(h.model, 60, 10, 100, 50);
    CFORectShape* hidden = AddCanvasRect(h.model, 110, 10, 150, 50);
    hidden->SetVisible(FALSE);
    h.c.SelectAll();
    EXPECT_EQ(2, h.c.GetSelectShapes()->GetCount());
    EXPECT_TRUE(h.c.GetSelectShapes()->Find(a) && h.c.GetSelectShapes()->Find(b));
    EXPECT_TRUE(a->IsShapeSelected());
    // The hidden shape counts as selectable but is not selected.
    EXPECT_EQ(3, h.c.GetSelectableShapeCount());
    EXPECT_FALSE(h.c.IsAllSelected());
    hidden->SetVisible(TRUE);
    h.c.SelectAll();
    EXPECT_TRUE(h.c.IsAllSelected());

    for (CFORectShape* p : {a, b, hidden})
        p->SetSelectProtect(TRUE);
    h.c.SelectAll();
    EXPECT_EQ(0, h.c.GetSelectShapes()->GetCount());
    EXPECT_EQ(0, h.c.GetSelectableShapeCount());
    EXPECT_FALSE(h.c.IsAllSelected());
}

TEST(CanvasSelectionOps, BulkSelectionReturnsToSelectModeOnlyForTheSet)
{
    CanvasHost h(300, 200);
    CFORectShape* a = AddCanvasRect(h.model, 10, 10, 50, 50);
    h.c.ActionState = 23;
    h.c.CurrentDrawType = 3;
    h.c.ConstrainDrawing = 1;
    CFOCanvasShapeList list;
    list.AddTail(a);
    h.c.invalidated.clear();
    h.c.SelectMultiShpaes2(list, FALSE);
    EXPECT_EQ(23, h.c.ActionState);
    EXPECT_TRUE(h.c.invalidated.empty());
    h.c.SelectMultiShpaes2(list, TRUE);
    EXPECT_FALSE(h.c.invalidated.empty());
    EXPECT_EQ(23, h.c.ActionState);
    h.c.SelectMultiShpaes(h.model.GetShapes());
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(0u, h.c.GetDrawType());
    EXPECT_EQ(0, h.c.ConstrainDrawing);
}

TEST(CanvasSelectionOps, AddingAListKeepsTheSelectionAndDuplicatesNothing)
{
    CanvasHost h(300, 200);
    CFORectShape* a = AddCanvasRect(h.model, 10, 10, 50, 50);
    CFORectShape* b = AddCanvasRect(h.model, 60, 10, 100, 50);
    CFORectShape* c = AddCanvasRect(h.model, 110, 10, 150, 50);
    CFOCanvasShapeList first;
    first.AddTail(a);
    h.c.SelectMultiShpaes2(first, TRUE);
    CFOCanvasShapeList more;
    more.AddTail(a);
    more.AddTail(b);
    h.c.SelectMultiShpaes3(more, TRUE);
    EXPECT_EQ(2, h.c.GetSelectShapes()->GetCount());
    // Without Ctrl the list replaces the selection.
    CFOCanvasShapeList other;
    other.AddTail(c);
    h.c.SelectMultiShpaes2(other, TRUE);
    EXPECT_EQ(1, h.c.GetSelectShapes()->GetCount());
    EXPECT_EQ(c, h.c.GetSelectShapes()->GetHead());
    EXPECT_FALSE(a->IsShapeSelected());
}

TEST(CanvasSelectionOps, TwoShapesShareOneFrameWithEightHandlesAndARotationHandle)
{
    CanvasHost h(300, 200);
    CFORectShape* a = AddCanvasRect(h.model, 10, 20, 50, 60);
    CFORectShape* b = AddCanvasRect(h.model, 70, 30, 130, 90);
    CFOCanvasShapeList one;
    one.AddTail(a);
    h.c.SelectMultiShpaes2(one, TRUE);
    EXPECT_EQ(CPoint(-1, -1), h.c.m_ptRotateCenter);
    CFOCanvasShapeList two;
    two.AddTail(a);
    two.AddTail(b);
    h.c.SelectMultiShpaes2(two, TRUE);
    const CRect S(CRect(a->GetSnapRect()) | CRect(b->GetSnapRect()));
    const long cx = (S.left + S.right) / 2, cy = (S.top + S.bottom) / 2;
    ASSERT_EQ(8, h.c.m_arMultiSelPoints.GetSize());
    const CPoint expected[8] = {{S.left, S.top},     {cx, S.top},     {S.right, S.top}, {S.right, cy},
                                {S.right, S.bottom}, {cx, S.bottom}, {S.left, S.bottom}, {S.left, cy}};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(expected[i], h.c.m_arMultiSelPoints[i]) << i;
    EXPECT_EQ(CPoint(cx, S.top - h.c.GetOutLength()), h.c.m_ptRotateCenter);
    // The frame follows a recomputation of the whole selection.
    b->MoveCenterTo(200, 150);
    h.c.UpdateAllSelection();
    const CRect S2(CRect(a->GetSnapRect()) | CRect(b->GetSnapRect()));
    EXPECT_EQ(CPoint(S2.right, S2.bottom), h.c.m_arMultiSelPoints[4]);
    EXPECT_TRUE(h.c.m_bHandlesDirty);
}

TEST(CanvasSelectionOps, SelectShapeMakesTheOnlyMainShapeAndIgnoresHiddenOnes)
{
    CanvasHost h(300, 200);
    CFORectShape* a = AddCanvasRect(h.model, 10, 10, 50, 50);
    CFORectShape* b = AddCanvasRect(h.model, 60, 10, 100, 50);
    h.c.SelectAll();
    h.c.SelectShape(nullptr);
    EXPECT_EQ(2, h.c.GetSelectShapes()->GetCount());
    b->SetVisible(FALSE);
    h.c.SelectShape(b);
    EXPECT_EQ(2, h.c.GetSelectShapes()->GetCount());
    const int nMessages = CanvasHost::SelChangeMessages();
    h.c.SelectShape(a);
    ASSERT_EQ(1, h.c.GetSelectShapes()->GetCount());
    EXPECT_EQ(a, h.c.GetSelectShapes()->GetHead());
    EXPECT_TRUE(a->IsMainObj());
    EXPECT_EQ(nMessages + 1, CanvasHost::SelChangeMessages());
}

TEST(CanvasSelectionOps, ClearSelectionEndsTheToolAndEmptiesTheSelection)
{
    CanvasHost h(300, 200);
    AddCanvasRect(h.model, 10, 10, 50, 50);
    h.c.SelectAll();
    h.c.ActionState = 23;
    h.c.CurrentDrawType = 3;
    h.c.invalidated.clear();
    h.c.ClearSelection();
    EXPECT_TRUE(h.c.GetSelectShapes()->IsEmpty());
    EXPECT_EQ(0, h.c.ActionState);
    EXPECT_EQ(0u, h.c.GetDrawType());
    EXPECT_FALSE(h.c.invalidated.empty());
}

TEST(CanvasSelectionOps, DeletingTheSelectionCanBeUndoneDeletingOneShapeCannot)
{
    CanvasHost h(300, 200);
    CFORectShape* a = AddCanvasRect(h.model, 10, 10, 50, 50);
    CFORectShape* b = AddCanvasRect(h.model, 60, 10, 100, 50);
    CFORectShape* keep = AddCanvasRect(h.model, 110, 10, 150, 50);
    keep->SetDeleteProtect(TRUE);
    h.c.SelectAll();
    h.c.DeleteSelectShapes();
    EXPECT_EQ(1, h.model.GetCompsCount());
    ASSERT_TRUE(h.model.CanUndo());
    h.model.Undo();
    EXPECT_EQ(3, h.model.GetCompsCount());

    h.model.ClearUndoBuffer();
    h.c.SelectAll();
    h.c.DeleteShape(nullptr);
    EXPECT_EQ(3, h.model.GetCompsCount());
    h.c.DeleteShape(a);
    EXPECT_EQ(2, h.model.GetCompsCount());
    EXPECT_TRUE(h.c.GetSelectShapes()->IsEmpty());
    EXPECT_FALSE(h.model.CanUndo());
    (void)b;
}

TEST(CanvasSelectionOps, QueriesOfTheWholeSelectionHoldForAnEmptyOne)
{
    CanvasHost h(300, 200);
    EXPECT_TRUE(h.c.IsAllSelectShapeVisible());
    EXPECT_TRUE(h.c.IsAllSelectShapeTabOrderProtect());
    EXPECT_TRUE(h.c.IsAllSelectShapeFlat());
    CFORectShape* a = AddCanvasRect(h.model, 10, 10, 50, 50);
    CFORectShape* b = AddCanvasRect(h.model, 60, 10, 100, 50);
    a->SetTabOrderProtect(TRUE);
    b->SetTabOrderProtect(TRUE);
    a->SetFlat(TRUE);
    h.c.SelectAll();
    EXPECT_TRUE(h.c.IsAllSelectShapeVisible());
    EXPECT_TRUE(h.c.IsAllSelectShapeTabOrderProtect());
    EXPECT_FALSE(h.c.IsAllSelectShapeFlat());
}

TEST(CanvasSelectionOps, ShapesGoIntoAnImageButNotOntoAPrinter)
{
    CanvasHost h(300, 200);
    AddCanvasRect(h.model, 5, 5, 40, 40);
    h.model.ShowGrid(TRUE);
    h.model.ShowMargin(TRUE);
    DibSurface printer;
    printer.dc.m_bPrinting = TRUE;
    h.c.DoDrawShapesToImage(&printer.dc);
    EXPECT_EQ(RGB(255, 255, 255), printer.dc.GetPixel(5, 5));
    EXPECT_EQ(RGB(255, 255, 255), printer.dc.GetPixel(20, 5));
    DibSurface image;
    h.c.DoDrawShapesToImage(&image.dc);
    int nInk = 0;
    for (int y = 0; y < DibSurface::kSide; y++)
        for (int x = 0; x < DibSurface::kSide; x++)
            nInk += image.dc.GetPixel(x, y) != RGB(255, 255, 255);
    EXPECT_GT(nInk, 0);
    // The grid and the margins come back.
    EXPECT_TRUE(h.model.IsGrid());
    EXPECT_TRUE(h.model.HasMargin());
    EXPECT_FALSE(gfxData.m_bMirroredAxis);
}

TEST(CanvasSelectionOps, TheSelectAllCommandAndItsUpdate)
{
    CanvasHost h(300, 200);
    EnableUI ui;
    h.c.OnFOPUpdateEditSelectAll(&ui);
    EXPECT_EQ(0, ui.nEnabled);
    AddCanvasRect(h.model, 10, 10, 50, 50);
    AddCanvasRect(h.model, 60, 10, 100, 50);
    h.c.OnFOPUpdateEditSelectAll(&ui);
    EXPECT_EQ(1, ui.nEnabled);
    h.c.OnFOPEditSelectAll();
    EXPECT_EQ(2, h.c.GetSelectShapes()->GetCount());

    // An open editor gets all its text selected instead.
    h.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    HWND hEdit = ::CreateWindowA("EDIT", "some text", WS_CHILD, 0, 0, 80, 20, h.hChild, nullptr,
                                 ::GetModuleHandleA(nullptr), nullptr);
    CFODrawShape* pEditShape = h.model.GetShapes()->GetCount() ? static_cast<CFODrawShape*>(h.model.GetShapes()->GetAt(0)) : nullptr;
    h.c.m_pEditShape = pEditShape;
    h.c.m_hEditWnd = hEdit;
    h.c.OnFOPEditSelectAll();
    DWORD nStart = 1, nEnd = 0;
    ::SendMessageA(hEdit, EM_GETSEL, WPARAM(&nStart), LPARAM(&nEnd));
    EXPECT_EQ(0u, nStart);
    EXPECT_EQ(9u, nEnd);
    EXPECT_TRUE(h.c.GetSelectShapes()->IsEmpty());
    h.c.m_pEditShape = nullptr;
    h.c.m_hEditWnd = nullptr;
    ::DestroyWindow(hEdit);

    h.model.SetDesignMode(FALSE);
    h.c.OnFOPUpdateEditSelectAll(&ui);
    EXPECT_EQ(0, ui.nEnabled);
    h.c.OnFOPEditSelectAll();
    EXPECT_TRUE(h.c.GetSelectShapes()->IsEmpty());
}
