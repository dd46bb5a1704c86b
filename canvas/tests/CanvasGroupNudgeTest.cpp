// Group and ungroup commands with their update handlers, the nudges (step,
// Shift, map mode, axis direction, protected shapes), and the filters that
// choose the selected shapes an editing command may touch.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "CanvasTestSupport.h"
#include "framework/CCmdUI.h"
#include "model/CFOFormProperties.h"
#include "model/tests/ModelLinkFixtures.h"
#include "shapes/basic/CFORectShape.h"
#include "shapes/composite/CFOGroupShape.h"
#include "shapes/core/CFODrawShapeSet.h"
#include "shapes/special/CFOPSubGraphShape.h"

namespace {

class StateCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    int nChecked = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
    void SetCheck(int nCheck) override { nChecked = nCheck; }
};

struct Scene
{
    PagedModel model;
    RecordingCanvas c;
    Scene()
    {
        model.GetDefaultProperty()->SetSnapToGrid(FALSE);
        c.SetCurrentModel(&model);
    }
    ~Scene()
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        ShiftDown(FALSE);
    }
    int Enabled(void (CFOPCanvasCore::*update)(CCmdUI*))
    {
        StateCmdUI ui;
        (c.*update)(&ui);
        return ui.nEnabled;
    }
    void Select(std::initializer_list<CFODrawShape*> shapes)
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : shapes)
            c.AddToSelection(p);
    }
    static void ShiftDown(BOOL bDown)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_SHIFT] = bDown ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }
};

std::vector<CFODrawShape*> Items(const CFOCanvasShapeList& list)
{
    std::vector<CFODrawShape*> v;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        v.push_back(list.GetNext(pos));
    return v;
}

} // namespace

TEST(CanvasGroupNudge, NudgesMoveTheMovableSelectionByTheStep)
{
    struct Case
    {
        const char* name;
        void (CFOPCanvasCore::*cmd)();
        BOOL bShift;
        int nAxis;
        CSize move;
    };
    const Case cases[] = {
        {"left", &CFOPCanvasCore::OnFOPFoCmdNudgeleft, FALSE, 1, CSize(-1, 0)},
        {"right", &CFOPCanvasCore::OnFOPFoCmdNudgeright, FALSE, 1, CSize(1, 0)},
        {"up", &CFOPCanvasCore::OnFOPFoCmdNudgetop, FALSE, 1, CSize(0, -1)},
        {"down", &CFOPCanvasCore::OnFOPFoCmdNudgebottom, FALSE, 1, CSize(0, 1)},
        {"left with Shift", &CFOPCanvasCore::OnFOPFoCmdNudgeleft, TRUE, 1, CSize(-6, 0)},
        {"down with Shift", &CFOPCanvasCore::OnFOPFoCmdNudgebottom, TRUE, 1, CSize(0, 6)},
        {"up, y growing upwards", &CFOPCanvasCore::OnFOPFoCmdNudgetop, FALSE, -1, CSize(0, 1)},
        {"down with Shift, y growing upwards", &CFOPCanvasCore::OnFOPFoCmdNudgebottom, TRUE, -1, CSize(0, -6)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Scene s;
        s.c.SetCanvasAxisDirection(k.nAxis);
        CFORectShape* pFree = AddCanvasRect(s.model, 100, 100, 150, 150);
        CFORectShape* pFixed = AddCanvasRect(s.model, 300, 100, 350, 150);
        pFixed->SetMoveProtect(TRUE);
        s.Select({pFree, pFixed});
        const CRect rcFree = CRect(pFree->GetSnapRect()), rcFixed = CRect(pFixed->GetSnapRect());
        Scene::ShiftDown(k.bShift);
        (s.c.*k.cmd)();
        CRect want = rcFree;
        want.OffsetRect(k.move);
        EXPECT_EQ(want, CRect(pFree->GetSnapRect()));
        EXPECT_EQ(rcFixed, CRect(pFixed->GetSnapRect())) << "move protected";
        EXPECT_EQ(1, s.model.GetUndoActionCount());
        ASSERT_NE(nullptr, s.model.Undo());
        EXPECT_EQ(rcFree, CRect(pFree->GetSnapRect()));
    }
}

TEST(CanvasGroupNudge, OutsideTheScaledMapModesTheStepIsInPoints)
{
    struct Case
    {
        int nMapMode;
        int nSmall, nLarge;
    };
    // 1 and 6 points: 1/72 and 6/72 inch in the mode's unit, rounded.
    const Case cases[] = {{MM_TEXT, 1, 6},          {MM_ANISOTROPIC, 1, 6}, {MM_ISOTROPIC, 1, 6},
                          {MM_LOMETRIC, 4, 21},     {MM_HIMETRIC, 35, 212}, {MM_LOENGLISH, 1, 8},
                          {MM_HIENGLISH, 14, 83},   {MM_TWIPS, 20, 120}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nMapMode);
        Scene s;
        s.c.SetCurMapMode(k.nMapMode);
        EXPECT_EQ(k.nSmall, s.c.GetNudgeStep(FALSE, FALSE));
        EXPECT_EQ(k.nLarge, s.c.GetNudgeStep(TRUE, FALSE));
        EXPECT_EQ(k.nLarge, s.c.GetNudgeStep(TRUE, TRUE));
    }
}

TEST(CanvasGroupNudge, NudgeUpdateNeedsDesignModeAndAMovableShape)
{
    Scene s;
    CFORectShape* a = AddCanvasRect(s.model, 100, 100, 150, 150);
    EXPECT_EQ(0, s.Enabled(&CFOPCanvasCore::OnFOPUpdateFoCmdNudgetop)) << "nothing selected";
    a->SetMoveProtect(TRUE);
    s.Select({a});
    EXPECT_EQ(0, s.Enabled(&CFOPCanvasCore::OnFOPUpdateFoCmdNudgetop)) << "only a fixed shape";
    const CRect rc = CRect(a->GetSnapRect());
    s.c.OnFOPFoCmdNudgeright();
    EXPECT_EQ(rc, CRect(a->GetSnapRect()));
    EXPECT_EQ(0, s.model.GetUndoActionCount()) << "no shapes, no step";
    a->SetMoveProtect(FALSE);
    EXPECT_EQ(1, s.Enabled(&CFOPCanvasCore::OnFOPUpdateFoCmdNudgetop));
    s.model.GetDefaultProperty()->SetDesignMode(FALSE);
    EXPECT_EQ(0, s.Enabled(&CFOPCanvasCore::OnFOPUpdateFoCmdNudgetop));
}

TEST(CanvasGroupNudge, GroupAndUngroupWithTheirUpdateHandlers)
{
    Scene s;
    CFORectShape* a = AddCanvasRect(s.model, 10, 10, 50, 50);
    CFORectShape* b = AddCanvasRect(s.model, 100, 10, 150, 50);
    s.Select({a});
    EXPECT_EQ(0, s.Enabled(&CFOPCanvasCore::OnFOPUpdateFoActionGroup)) << "one shape";
    EXPECT_EQ(0, s.Enabled(&CFOPCanvasCore::OnFOPUpdateFoActionUnGroup)) << "no composite";
    s.Select({a, b});
    EXPECT_EQ(1, s.Enabled(&CFOPCanvasCore::OnFOPUpdateFoActionGroup));
    s.model.GetDefaultProperty()->SetDesignMode(FALSE);
    EXPECT_EQ(0, s.Enabled(&CFOPCanvasCore::OnFOPUpdateFoActionGroup)) << "run mode";
    s.model.GetDefaultProperty()->SetDesignMode(TRUE);

    // Ungroup without a composite does nothing.
    s.c.OnFOPFoActionUnGroup();
    EXPECT_EQ(0, s.model.GetUndoActionCount());

    s.c.OnFOPFoActionGroup();
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    ASSERT_EQ(1, s.model.GetShapes()->GetCount());
    CFOGroupShape* g = dynamic_cast<CFOGroupShape*>(static_cast<CFODrawShape*>(s.model.GetShapes()->GetAt(0)));
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(g, a->GetMainShape());
    EXPECT_EQ(std::vector<CFODrawShape*>{g}, Items(s.c.m_listSelectShapes)) << "the new group is selected";
    EXPECT_EQ(1, s.Enabled(&CFOPCanvasCore::OnFOPUpdateFoActionUnGroup));
    EXPECT_EQ(0, s.Enabled(&CFOPCanvasCore::OnFOPUpdateFoActionUnGroupSubGraph)) << "not a sub-graph";
    s.c.OnFOPFoActionUnGroupSubGraph();
    EXPECT_EQ(1, s.model.GetUndoActionCount());

    s.c.OnFOPFoActionUnGroup();
    EXPECT_EQ(2, s.model.GetUndoActionCount());
    EXPECT_EQ(2, s.model.GetShapes()->GetCount());
    EXPECT_TRUE(s.model.FindShape(a));
    EXPECT_TRUE(s.model.FindShape(b));
    ASSERT_NE(nullptr, s.model.Undo());
    ASSERT_NE(nullptr, s.model.Undo());
    EXPECT_EQ(2, s.model.GetShapes()->GetCount());
    EXPECT_EQ(nullptr, a->GetMainShape());
}

TEST(CanvasGroupNudge, TheFiltersLeaveOutProtectedAndLockedShapes)
{
    Scene s;
    CFORectShape* pFree = AddCanvasRect(s.model, 0, 0, 10, 10);
    CFORectShape* pLocked = AddCanvasRect(s.model, 20, 0, 30, 10);
    pLocked->LockComp(TRUE);
    CFORectShape* pNoMove = AddCanvasRect(s.model, 40, 0, 50, 10);
    pNoMove->SetMoveProtect(TRUE);
    CFORectShape* pNoSize = AddCanvasRect(s.model, 60, 0, 70, 10);
    pNoSize->SetResizeProtect(TRUE);
    CFORectShape* pNoTurn = AddCanvasRect(s.model, 80, 0, 90, 10);
    pNoTurn->SetRotateProtect(TRUE);
    CFORectShape* pNoCopy = AddCanvasRect(s.model, 100, 0, 110, 10);
    pNoCopy->SetCopyProtect(TRUE);
    CFORectShape* pNoDelete = AddCanvasRect(s.model, 120, 0, 130, 10);
    pNoDelete->SetDeleteProtect(TRUE);
    s.Select({pFree, pLocked, pNoMove, pNoSize, pNoTurn, pNoCopy, pNoDelete});

    CFOCanvasShapeList moving, sizing, turning, deleting;
    moving.AddTail(pFree); // the filters append
    s.c.GetMovingShapes(&moving);
    s.c.GetResizingShapes(&sizing);
    s.c.GetRotatingShapes(&turning);
    s.c.GetDeletingShapes(&deleting);
    EXPECT_EQ((std::vector<CFODrawShape*>{pFree, pFree, pNoSize, pNoTurn, pNoCopy, pNoDelete}), Items(moving));
    EXPECT_EQ((std::vector<CFODrawShape*>{pFree, pNoMove, pNoTurn, pNoCopy, pNoDelete}), Items(sizing));
    EXPECT_EQ((std::vector<CFODrawShape*>{pFree, pNoMove, pNoSize, pNoCopy, pNoDelete}), Items(turning));
    EXPECT_EQ((std::vector<CFODrawShape*>{pFree, pLocked, pNoMove, pNoSize, pNoTurn, pNoCopy}), Items(deleting));
    CFODrawShapeSet copying;
    s.c.GetCopyingShapes(&copying);
    std::vector<CFODrawShape*> copied;
    for (long i = 0; i < copying.GetCount(); ++i)
        copied.push_back(static_cast<CFODrawShape*>(copying.GetAt(i)));
    EXPECT_EQ((std::vector<CFODrawShape*>{pFree, pLocked, pNoMove, pNoSize, pNoTurn, pNoDelete}), copied)
        << "locking does not matter for copying";
    CRect rcAll(pFree->GetBoundRect());
    for (CFODrawShape* p : {pLocked, pNoMove, pNoSize, pNoTurn, pNoCopy, pNoDelete})
        rcAll.UnionRect(rcAll, CRect(p->GetBoundRect()));
    EXPECT_EQ(rcAll, s.c.GetMaxSelectionRect());
    s.Select({});
    EXPECT_TRUE(s.c.GetMaxSelectionRect().IsRectEmpty());
}

TEST(CanvasGroupNudge, PartsOfACompositeMayBeDeletedWhateverTheirProtection)
{
    Scene s;
    CFORectShape* pChild = new CFORectShape;
    pChild->Create(FOPRect(10, 10, 40, 40));
    pChild->SetDeleteProtect(TRUE);
    CFORectShape* pOther = new CFORectShape;
    pOther->Create(FOPRect(50, 10, 80, 40));
    CFOCompositeShape* pComp = NewCompositeOf({pChild, pOther}, CRect(0, 0, 100, 100));
    pComp->SetDeleteProtect(TRUE);
    PutShapes(s.model, {pComp});
    CFORectShape* pTop = AddCanvasRect(s.model, 200, 0, 240, 40);
    pTop->SetDeleteProtect(TRUE);
    // The filter reads the selection as it stands, a part with its whole.
    s.Select({});
    for (CFODrawShape* p : {static_cast<CFODrawShape*>(pChild), static_cast<CFODrawShape*>(pComp),
                            static_cast<CFODrawShape*>(pTop)})
        s.c.m_listSelectShapes.AddTail(p);
    ASSERT_EQ(pComp, pChild->GetMainShape());
    CFOCanvasShapeList deleting;
    s.c.GetDeletingShapes(&deleting);
    EXPECT_EQ(std::vector<CFODrawShape*>{pChild}, Items(deleting));
}

TEST(CanvasGroupNudge, LinksBetweenSelectedShapesOnceEach)
{
    Scene s;
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 100, 100), {CPoint(100, 30), CPoint(100, 70)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(300, 0, 400, 100), {CPoint(300, 30), CPoint(300, 70)});
    CFODrawPortsShape* n3 = NewPortsNode(CRect(0, 300, 100, 400), {CPoint(50, 300)});
    CFOLinkShape* l12a = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
    CFOLinkShape* l12b = NewLinkBetween(n1->GetPortAt(1), n2->GetPortAt(1));
    CFOLinkShape* l13 = NewLinkBetween(n1->GetPortAt(0), n3->GetPortAt(0));
    PutShapes(s.model, {n1, n2, n3, l12a, l12b, l13});
    s.Select({n1, n2});
    CFOCanvasShapeList links;
    s.c.GetAllSelectLinks(&links);
    EXPECT_EQ((std::vector<CFODrawShape*>{l12a, l12b}), Items(links));
    s.Select({n1, n2, n3});
    links.RemoveAll();
    s.c.GetAllSelectLinks(&links);
    EXPECT_EQ(3, links.GetCount());
}

TEST(CanvasGroupNudge, PromptsAndUndoTextsAreInTheStringTable)
{
    struct Case
    {
        UINT nId;
        const char* text;
    };
    const Case cases[] = {
        {41028, "Group a list of shape\nGroup"},
        {41029, "Ungroup a shape\nUngroup"},
        {41089, "Move left the selected shape slightly\nNudge Left"},
        {41090, "Move right the selected shape slightly\nNudge Right"},
        {41091, "Move up the selected shape slightly\n Nudge Top"},
        {41092, "Move down the selected shape  slightly\nNudge Bottom"},
        {41219, "In front of Object\nInfront of Object"},
        {41220, "Behind of Object\nBehind Object"},
        {41224, "Reverse Order\nReverse Order"},
        {28460, "Move to behind of object"},
        {28461, "Move to infront of object"},
        {28468, "Move shapes to bottom of shape"},
        {28469, "Moving shapes to bottom"},
        {28470, "Moving shapes to top"},
        {28471, "Moving shapes to top of shape"},
        {28472, "Reverse Order of shapes"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nId);
        CString s;
        ASSERT_TRUE(s.LoadString(k.nId));
        EXPECT_STREQ(k.text, static_cast<LPCSTR>(s));
    }
}
