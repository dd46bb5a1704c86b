// The selection: z-order, membership rules, the common frame, the main
// object mark, the change notice and its window message, the frame grips,
// hiding grips in a drag, the repaint of shape lists and the end of a press.
#include <gtest/gtest.h>

#include "CanvasHostSupport.h"
#include "shapes/composite/CFOCompositeShape.h"

#include <vector>

namespace {

// The selected look of a shape.
struct SelectedFlag : CFODrawShape
{
    static BOOL Of(CFODrawShape* p)
    {
        BOOL CFODrawShape::*pm = &SelectedFlag::m_bSelected;
        return p->*pm;
    }
};

// Rectangles 0 .. n-1 at (i * 40, 0, i * 40 + 30, 20) with z-order i.
std::vector<CFODrawShape*> AddRow(CFODataModel& model, int n)
{
    std::vector<CFODrawShape*> v;
    for (int i = 0; i < n; i++) {
        CFODrawShape* p = AddCanvasRect(model, i * 40, 0, i * 40 + 30, 20);
        p->SetOrdNum(i);
        v.push_back(p);
    }
    return v;
}

std::vector<CFODrawShape*> Selected(CFOPCanvasCore& c)
{
    std::vector<CFODrawShape*> v;
    CFOCanvasShapeList* pList = c.GetSelectShapes();
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        v.push_back(pList->GetNext(pos));
    return v;
}

} // namespace

TEST(CanvasSelection, AscendingZOrderWithoutDuplicates)
{
    CanvasHost h(300, 200);
    auto s = AddRow(h.model, 4);
    h.c.AddToSelection(s[3]);
    h.c.AddToSelection(s[0]);
    h.c.AddToSelection(s[2]);
    h.c.AddToSelection(s[0]);
    h.c.AddToSelection(nullptr);
    EXPECT_EQ((std::vector<CFODrawShape*>{s[0], s[2], s[3]}), Selected(h.c));
    for (CFODrawShape* p : s)
        EXPECT_EQ(p != s[1], SelectedFlag::Of(p) != 0);
    EXPECT_EQ(s[0], h.c.GetCurrentSelectShape());
    EXPECT_EQ(s[2], h.c.GetSecondSelectShape());
    EXPECT_EQ(h.c.GetSelectShapes()->GetHeadPosition(), h.c.GetFirstSelectedPos());

    // A z-order change shows at the next sort.
    s[0]->SetOrdNum(10);
    h.c.DoSortSelected(h.c.GetSelectShapes());
    EXPECT_EQ((std::vector<CFODrawShape*>{s[2], s[3], s[0]}), Selected(h.c));

    h.c.RemoveFromSelection(s[2]);
    EXPECT_EQ((std::vector<CFODrawShape*>{s[3], s[0]}), Selected(h.c));
    EXPECT_FALSE(SelectedFlag::Of(s[2]));
    h.c.RemoveFromSelection(s[1]);
    h.c.RemoveFromSelection(nullptr);
    EXPECT_EQ(2, h.c.GetSelectShapes()->GetCount());
}

TEST(CanvasSelection, InvisibleAndProtectedShapesStayOut)
{
    CanvasHost h(300, 200);
    auto s = AddRow(h.model, 3);
    s[0]->SetVisible(FALSE);
    s[1]->SetSelectProtect(TRUE);
    h.c.AddToSelection(s[0]);
    h.c.AddToSelection(s[1]);
    EXPECT_TRUE(h.c.GetSelectShapes()->IsEmpty());
    CFOCanvasShapeList list;
    for (CFODrawShape* p : s)
        list.AddTail(p);
    h.c.AddToSelection(&list, TRUE);
    EXPECT_EQ((std::vector<CFODrawShape*>{s[2]}), Selected(h.c));
}

TEST(CanvasSelection, CompositeReplacesItsSelectedChildren)
{
    CanvasHost h(300, 200);
    auto s = AddRow(h.model, 1);
    CFOCompositeShape* pComp = new CFOCompositeShape;
    pComp->AddRef();
    pComp->Create(FOPRect(100, 100, 200, 200));
    h.model.AddShape(pComp);
    pComp->Release();
    pComp->SetOrdNum(5);
    CFORectShape* pChild = new CFORectShape;
    pChild->Create(FOPRect(110, 110, 120, 120));
    pComp->AddShape(pChild);
    h.c.AddToSelection(s[0]);
    h.c.AddToSelection(pChild);
    ASSERT_EQ(2, h.c.GetSelectShapes()->GetCount());
    pComp->SetSelectProtect(TRUE);
    h.c.AddToSelection(pComp);
    EXPECT_EQ((std::vector<CFODrawShape*>{s[0], pComp}), Selected(h.c));
}

TEST(CanvasSelection, CommonFrameOfTwoOrMore)
{
    CanvasHost h(300, 200);
    auto s = AddRow(h.model, 3);
    h.c.AddToSelection(s[0]);
    EXPECT_EQ(CPoint(-1, -1), h.c.m_ptRotateCenter);
    EXPECT_EQ(0, h.c.m_arMultiSelPoints.GetSize());
    h.c.AddToSelection(s[1]);
    const CRect rc = h.c.GetTotalSelectSnapRect();
    ASSERT_EQ(CRect(0, 0, 70, 20), rc);
    const CPoint want[8] = {{0, 0}, {35, 0}, {70, 0}, {70, 10}, {70, 20}, {35, 20}, {0, 20}, {0, 10}};
    ASSERT_EQ(8, h.c.m_arMultiSelPoints.GetSize());
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(want[i], h.c.m_arMultiSelPoints[i]) << i;
    EXPECT_EQ(CPoint(35, -h.c.GetOutLength()), h.c.m_ptRotateCenter);

    // The list form frames only what it added.
    CFOCanvasShapeList list;
    list.AddTail(s[2]);
    h.c.AddToSelection(&list, FALSE);
    EXPECT_EQ(3, h.c.GetSelectShapes()->GetCount());
    EXPECT_EQ(CPoint(80, 0), h.c.m_arMultiSelPoints[0]);
    EXPECT_EQ(CPoint(110, 20), h.c.m_arMultiSelPoints[4]);

    // Without the frame option no frame is made.
    h.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    EXPECT_EQ(0, h.c.m_arMultiSelPoints.GetSize());
    h.c.m_bMultiSelFrame = FALSE;
    h.c.AddToSelection(s[0]);
    h.c.AddToSelection(s[1]);
    EXPECT_EQ(CPoint(-1, -1), h.c.m_ptRotateCenter);
}

TEST(CanvasSelection, RemovingTheLastEndsMirrorAndShear)
{
    CanvasHost h(300, 200);
    auto s = AddRow(h.model, 2);
    h.c.AddToSelection(s[0]);
    h.c.AddToSelection(s[1]);
    h.c.RemoveFromSelection(s[0]);
    EXPECT_EQ(0, h.c.nMirrorHidden);
    EXPECT_EQ(CPoint(-1, -1), h.c.m_ptRotateCenter);
    h.c.RemoveFromSelection(s[1]);
    EXPECT_EQ(1, h.c.nMirrorHidden);
    EXPECT_EQ(1, h.c.nShearStopped);
    h.c.AddToSelection(s[0]);
    h.c.m_listPathMarks.InsertEntry(CFOPMark(0, 1, nullptr));
    h.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
    EXPECT_EQ(1, h.c.nMirrorHidden) << "removing all leaves the mirror line";
    EXPECT_FALSE(SelectedFlag::Of(s[0]));
    EXPECT_EQ(1, h.c.m_listPathMarks.GetCount());
    h.c.RemoveAllFromSelection(FALSE, TRUE, FALSE);
    EXPECT_EQ(0, h.c.m_listPathMarks.GetCount());
}

TEST(CanvasSelection, MainObjectMark)
{
    CanvasHost h(300, 200);
    EXPECT_EQ(nullptr, h.c.DoGetAnchorShape());
    EXPECT_EQ(nullptr, h.c.DoCorrectTabOrder());
    auto s = AddRow(h.model, 4);
    for (CFODrawShape* p : s)
        h.c.AddToSelection(p);
    EXPECT_EQ(s[0], h.c.DoGetAnchorShape());
    EXPECT_TRUE(s[0]->IsMainObj());
    s[0]->SetMainObj(FALSE);
    s[1]->SetMainObj(TRUE);
    s[2]->SetMainObj(TRUE);
    s[3]->SetMainObj(TRUE);
    EXPECT_EQ(nullptr, h.c.DoCorrectTabOrder());
    EXPECT_EQ((std::vector<bool>{false, true, false, false}),
              (std::vector<bool>{!!s[0]->IsMainObj(), !!s[1]->IsMainObj(), !!s[2]->IsMainObj(), !!s[3]->IsMainObj()}));
    EXPECT_EQ(s[1], h.c.DoGetAnchorShape());
    s[1]->SetMainObj(FALSE);
    EXPECT_EQ(s[0], h.c.DoCorrectTabOrder());
    EXPECT_TRUE(s[0]->IsMainObj());
}

TEST(CanvasSelection, ChangeNoticeAndItsWindowMessage)
{
    CanvasHost h(300, 200);
    auto s = AddRow(h.model, 3);
    int& nMsg = CanvasHost::SelChangeMessages();
    nMsg = 0;
    struct Step
    {
        const char* name;
        std::vector<int> select;
        int notices;
    };
    const Step steps[] = {
        {"nothing to nothing", {}, 0},
        {"first shape", {0}, 1},
        {"no change", {0}, 1},
        {"second shape added", {0, 1}, 2},
        {"one replaced, same count", {0, 2}, 3},
        {"same members", {2, 0}, 3},
        {"emptied", {}, 4},
        {"still empty", {}, 4},
    };
    for (const Step& k : steps) {
        h.c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (int i : k.select)
            h.c.AddToSelection(s[size_t(i)]);
        h.c.CheckSelectionChange(7);
        EXPECT_EQ(k.notices, h.c.nSelChanged) << k.name;
        EXPECT_EQ(k.notices, nMsg) << k.name;
    }
    EXPECT_EQ(LPARAM(static_cast<CFOPCanvasCore*>(&h.c)), CanvasHost::LastSelChangeCanvas());
    EXPECT_NE(0u, FOPGetSelChangeMessage());
    EXPECT_EQ(::RegisterWindowMessageA("FOP_WM_SELCHANGE"), FOPGetSelChangeMessage());
}

TEST(CanvasSelection, FrameGrips)
{
    CanvasHost h(300, 200);
    auto s = AddRow(h.model, 2);
    h.c.AddToSelection(s[0]);
    h.c.AddToSelection(s[1]);
    struct Case
    {
        int index;
        CPoint pos;
        int kind;
    };
    const Case cases[] = {{0, {0, 0}, 1},   {1, {35, 0}, 2},   {2, {70, 0}, 3},  {3, {70, 10}, 5},
                          {4, {70, 20}, 8}, {5, {35, 20}, 7}, {6, {0, 20}, 6}, {7, {0, 10}, 4}};
    for (const Case& k : cases) {
        CFOPHandle* p = h.c.GetHandle(k.index);
        ASSERT_TRUE(p) << k.index;
        EXPECT_EQ(k.pos.x, p->GetPos().x) << k.index;
        EXPECT_EQ(k.pos.y, p->GetPos().y) << k.index;
        EXPECT_EQ(k.kind, int(p->GetKind())) << k.index;
        delete p;
    }
    EXPECT_EQ(nullptr, h.c.GetHandle(8));
    EXPECT_EQ(nullptr, h.c.GetHandle(-1));
}

TEST(CanvasSelection, GripsHideDuringADragOnlyWhenAsked)
{
    CanvasHost h(300, 200);
    auto s = AddRow(h.model, 1);
    h.c.AddToSelection(s[0]);
    h.c.invalidated.clear();
    h.c.ClearSelectionHandles();
    EXPECT_TRUE(h.c.m_bShowSelectHandles);
    EXPECT_TRUE(h.c.invalidated.empty());
    h.c.EnableDisappearHandle(TRUE);
    h.c.ClearSelectionHandles();
    EXPECT_FALSE(h.c.m_bShowSelectHandles);
    ASSERT_EQ(1u, h.c.invalidated.size());
    EXPECT_EQ(CRect(s[0]->GetBoundRect()), h.c.invalidated[0]);
    h.c.RestoreSelectionHandles();
    EXPECT_TRUE(h.c.m_bShowSelectHandles);
    EXPECT_EQ(2u, h.c.invalidated.size());
}

TEST(CanvasSelection, SelectedChildren)
{
    CanvasHost h(300, 200);
    auto s = AddRow(h.model, 1);
    CFOCompositeShape* pComp = new CFOCompositeShape;
    pComp->AddRef();
    pComp->Create(FOPRect(100, 100, 200, 200));
    h.model.AddShape(pComp);
    pComp->Release();
    pComp->SetOrdNum(3);
    CFORectShape* pChild = new CFORectShape;
    pChild->Create(FOPRect(110, 110, 120, 120));
    pComp->AddShape(pChild);
    pChild->SetSelectedMode(TRUE);
    h.c.AddToSelection(s[0]);
    h.c.AddToSelection(pComp);
    pChild->SetSelectedMode(TRUE);
    CFOCanvasShapeList list;
    h.c.GetAllChildSelectedShapes(&list);
    ASSERT_EQ(3, list.GetCount());
    EXPECT_EQ(s[0], list.GetHead());
    EXPECT_EQ(pChild, list.GetTail());
}

TEST(CanvasRepaint, OneRectangleForAList)
{
    CanvasHost h(300, 200);
    auto s = AddRow(h.model, 2);
    CFOCanvasShapeList list;
    list.AddTail(s[0]);
    list.AddTail(s[1]);
    const CRect bounds = CRect(s[0]->GetBoundRect()) | CRect(s[1]->GetBoundRect());
    struct Case
    {
        const char* name;
        BOOL design;
        CPoint pt;
        CRect want;
    };
    const Case cases[] = {
        {"origin point", TRUE, CPoint(0, 0), bounds},
        {"no point", TRUE, CPoint(-1, -1), bounds},
        {"a point enlarges", TRUE, CPoint(200, 100), CRect(bounds.left, bounds.top, 200, 100)},
        {"run mode: snap rectangles, no point", FALSE, CPoint(200, 100), CRect(0, 0, 70, 20)},
    };
    for (const Case& k : cases) {
        h.model.SetDesignMode(k.design);
        h.c.invalidated.clear();
        h.c.UpdateShapes(&list, k.pt);
        ASSERT_EQ(1u, h.c.invalidated.size()) << k.name;
        EXPECT_EQ(k.want, h.c.invalidated[0]) << k.name;
    }
    h.model.SetDesignMode(TRUE);
    // One rectangle per shape.
    h.c.invalidated.clear();
    h.c.UpdateShapes2(&list, CPoint(0, 0));
    ASSERT_EQ(2u, h.c.invalidated.size());
    EXPECT_EQ(CRect(s[1]->GetBoundRect()), h.c.invalidated[1]);
    // The visible form reaches the rotate grip of the common frame.
    h.c.invalidated.clear();
    h.c.UpdateVisibleShapes(&list, CPoint(0, 0));
    ASSERT_EQ(1u, h.c.invalidated.size());
    EXPECT_EQ(bounds.top - h.c.GetOutLength(), h.c.invalidated[0].top);
    EXPECT_EQ(bounds.bottom, h.c.invalidated[0].bottom);
    // A set repaints like a list.
    CFODrawShapeSet set;
    set.AddTail(s[0]);
    set.AddTail(s[1]);
    h.c.invalidated.clear();
    h.c.UpdateShapes(&set, CPoint(0, 0));
    ASSERT_EQ(1u, h.c.invalidated.size());
    EXPECT_EQ(bounds, h.c.invalidated[0]);
}

TEST(CanvasRepaint, NothingWhenLockedEmptyOrWithoutModel)
{
    CanvasHost h(300, 200);
    auto s = AddRow(h.model, 1);
    CFOCanvasShapeList list;
    list.AddTail(s[0]);
    CFOCanvasShapeList empty;
    h.c.invalidated.clear();
    h.c.LockUpdate(TRUE);
    h.c.UpdateShapes(&list, CPoint(5, 5));
    h.c.UpdateShapes2(&list, CPoint(0, 0));
    h.c.UpdateVisibleShapes(&list, CPoint(0, 0));
    h.c.UpdateShapeWithLink(s[0]);
    h.c.UpdateAllData();
    h.c.LockUpdate(FALSE);
    h.c.UpdateShapes(&empty, CPoint(5, 5));
    h.c.UpdateShapes(static_cast<CFOCanvasShapeList*>(nullptr), CPoint(5, 5));
    EXPECT_TRUE(h.c.invalidated.empty());
    PaintCanvas none;
    none.UpdateShapes(&list, CPoint(0, 0));
    EXPECT_TRUE(none.invalidated.empty());
    h.c.UpdateShapeWithLink(s[0]);
    ASSERT_EQ(1u, h.c.invalidated.size());
    EXPECT_EQ(CRect(s[0]->GetBoundRect()), h.c.invalidated[0]);
}

TEST(CanvasRepaint, FinishedPressSettlesTheSelection)
{
    struct Case
    {
        const char* name;
        BOOL multiMode;
        int count;
    };
    const Case cases[] = {{"click on one of three", FALSE, 1}, {"multiple-selection mode keeps all", TRUE, 3}};
    for (const Case& k : cases) {
        CanvasHost h(300, 200);
        auto s = AddRow(h.model, 3);
        for (CFODrawShape* p : s)
            h.c.AddToSelection(p);
        h.c.m_bMultiSelectionMode = k.multiMode;
        h.c.PressOnSelected = TRUE;
        h.c.EditSpotShape = s[1];
        h.c.PressSelection.AddTail(s[2]);
        h.c.m_nAddiCmdId = 801;
        h.c.ActionState = 0;
        h.c.invalidated.clear();
        h.c.DoFinishAction();
        EXPECT_EQ(k.count, h.c.GetSelectShapes()->GetCount()) << k.name;
        EXPECT_TRUE(h.c.GetSelectShapes()->Find(s[1])) << k.name;
        EXPECT_TRUE(h.c.PressSelection.IsEmpty()) << k.name;
        EXPECT_FALSE(h.c.invalidated.empty()) << k.name;
        EXPECT_EQ(6000u, h.c.m_nAddiCmdId) << k.name;
        EXPECT_EQ(1, h.c.nSelectMode) << k.name;
        EXPECT_EQ(0, h.c.ActionState) << k.name;
        EXPECT_TRUE(h.c.DoGetAnchorShape()) << k.name;
    }
    // A press that was not on the selection still returns to select mode.
    CanvasHost h(300, 200);
    h.c.m_nAddiCmdId = 805;
    h.c.TextEditStarted = 1;
    h.c.DoFinishAction();
    EXPECT_EQ(6000u, h.c.m_nAddiCmdId);
    EXPECT_EQ(0, h.c.TextEditStarted);
    EXPECT_EQ(1, h.c.nSelectMode);
}
