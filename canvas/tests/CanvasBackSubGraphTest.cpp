// Sending shapes onto the page background, emptying it, gathering shapes
// into a sub-graph and expanding or collecting one, each checked by where
// the shapes end up, their links and the undo history.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "framework/CCmdUI.h"
#include "model/CFOFormProperties.h"
#include "model/FOHitExpandActions.h"
#include "model/tests/ModelLinkFixtures.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/special/CFOPSubGraphShape.h"

namespace {

class EnableCmdUI : public CCmdUI
{
public:
    int nEnabled = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
};

struct BackScene
{
    PagedModel model;
    RecordingCanvas c;
    BackScene()
    {
        model.GetDefaultProperty()->SetSnapToGrid(FALSE);
        c.SetCurrentModel(&model);
    }
    ~BackScene() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    void Select(std::initializer_list<CFODrawShape*> shapes)
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : shapes)
            c.AddToSelection(p);
    }
    CFOBackShape* Back() { return model.GetBackDrawComp(); }
    BOOL OnBack(CFODrawShape* p) { return Back()->GetCompList()->FindIndex(p) >= 0; }
    BOOL OnPage(CFODrawShape* p) { return model.GetShapes()->FindIndex(p) >= 0; }
    CString LastUndoText()
    {
        CString s;
        if (CFOBaseAction* p = model.PeekUndo())
            p->Sprint(s);
        return s;
    }
};

// A free port lying on the page, as the port tool leaves one.
CFOPortShape* NewFreePort(const CPoint& pt)
{
    CFOPortShape* p = new CFOPortShape;
    p->Create(FOPRect(pt.x - 4, pt.y - 4, pt.x + 4, pt.y + 4));
    return p;
}

// "Name12" gives "Name13".
CString NextName(const CString& str)
{
    int n = str.GetLength();
    while (n > 0 && str[n - 1] >= '0' && str[n - 1] <= '9')
        n--;
    CString next;
    next.Format("%s%d", LPCSTR(str.Left(n)), atoi(LPCSTR(str.Mid(n))) + 1);
    return next;
}

CRect SnapOf(CFODrawShape* p)
{
    FOPRect r = p->GetSnapRect();
    r.Justify();
    return CRect(r.left, r.top, r.right, r.bottom);
}

} // namespace

// ---- To the background

TEST(CanvasBackground, ProtectedShapesStayTheOthersMoveInOneStep)
{
    BackScene s;
    CFORectShape* a = AddCanvasRect(s.model, 10, 10, 50, 50);
    CFORectShape* b = AddCanvasRect(s.model, 60, 10, 100, 50);
    CFORectShape* d = AddCanvasRect(s.model, 110, 10, 150, 50);
    b->SetDeleteProtect(TRUE);
    s.Select({d, a, b});
    const int nUndo = s.model.GetUndoActionCount();
    s.c.OnFOPFoSetBackground();
    EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
    EXPECT_STREQ("Move shapes to background", s.LastUndoText());
    EXPECT_EQ(2, s.Back()->GetCompCount());
    EXPECT_TRUE(s.OnBack(a));
    EXPECT_TRUE(s.OnBack(d));
    EXPECT_TRUE(s.OnPage(b));
    EXPECT_FALSE(s.OnPage(a));
    EXPECT_FALSE(s.OnPage(d));
    EXPECT_EQ(0, s.c.GetSelectShapes()->GetCount());

    s.model.Undo();
    EXPECT_EQ(0, s.Back()->GetCompCount());
    EXPECT_EQ(3, s.model.GetShapes()->GetCount());
    s.model.Redo();
    EXPECT_EQ(2, s.Back()->GetCompCount());
    EXPECT_EQ(1, s.model.GetShapes()->GetCount());
}

TEST(CanvasBackground, ALinkComesOffTheMovedShapeInTheSameStep)
{
    BackScene s;
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 50, 50), {CPoint(50, 25)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(200, 0, 250, 50), {CPoint(200, 25)});
    CFOLinkShape* pLink = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
    PutShapes(s.model, {n1, n2, pLink});
    s.Select({n2});
    const int nUndo = s.model.GetUndoActionCount();
    EXPECT_EQ(1, s.c.PutShapesToBackground(*s.c.GetSelectShapes()));
    EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
    EXPECT_TRUE(s.OnBack(n2));
    EXPECT_TRUE(s.OnPage(pLink));
    EXPECT_EQ(n1->GetPortAt(0), pLink->GetFromPort());
    EXPECT_EQ(nullptr, pLink->GetToPort());
    EXPECT_EQ(0, CountLinkAt(n2->GetPortAt(0), pLink));

    // One undo brings back the shape and the link's end.
    s.model.Undo();
    EXPECT_TRUE(s.OnPage(n2));
    EXPECT_FALSE(s.OnBack(n2));
    EXPECT_EQ(n2->GetPortAt(0), pLink->GetToPort());
    EXPECT_EQ(1, CountLinkAt(n2->GetPortAt(0), pLink));
}

TEST(CanvasBackground, AChildLeavesItsCompositeWhichKeepsTheOthers)
{
    BackScene s;
    CFODrawPortsShape* c1 = NewPortsNode(CRect(0, 0, 50, 50));
    CFODrawPortsShape* c2 = NewPortsNode(CRect(60, 0, 110, 50));
    CFOCompositeShape* pComp = NewCompositeOf({c1, c2}, CRect(0, 0, 110, 50));
    PutShapes(s.model, {pComp});
    s.Select({c1});
    s.c.OnFOPFoSetBackground();
    EXPECT_TRUE(s.OnBack(c1));
    EXPECT_TRUE(s.OnPage(pComp));
    ASSERT_EQ(1, pComp->GetCompList()->GetCount());
    EXPECT_EQ(c2, pComp->GetShapeAt(0));
    s.model.Undo();
    EXPECT_FALSE(s.OnBack(c1));
    EXPECT_EQ(2, pComp->GetCompList()->GetCount());
    EXPECT_EQ(pComp, c1->GetMainShape());
}

TEST(CanvasBackground, NothingToMoveLeavesNoStep)
{
    struct Case
    {
        const char* name;
        bool bProtect; // else the selected shape is a port of a plain shape
    };
    const Case cases[] = {{"all protected", true}, {"a port of a shape", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BackScene s;
        CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 50, 50), {CPoint(50, 25)});
        PutShapes(s.model, {n1});
        CFODrawShape* pPicked = n1;
        if (k.bProtect)
            n1->SetDeleteProtect(TRUE);
        else
            pPicked = n1->GetPortAt(0);
        CFOCanvasShapeList list;
        list.AddTail(pPicked);
        const int nUndo = s.model.GetUndoActionCount();
        EXPECT_EQ(1, s.c.PutShapesToBackground(list));
        EXPECT_EQ(nUndo, s.model.GetUndoActionCount());
        EXPECT_EQ(0, s.Back()->GetCompCount());
        EXPECT_EQ(1, n1->GetPortCount());
        EXPECT_TRUE(s.OnPage(n1));
    }
}

TEST(CanvasBackground, AnEmptyListOrBackgroundDoesNothing)
{
    BackScene s;
    CFOCanvasShapeList empty;
    EXPECT_EQ(0, s.c.PutShapesToBackground(empty));
    EXPECT_EQ(0, s.c.ClearAllShapesOfBackground());
    EXPECT_EQ(0, s.model.GetUndoActionCount());
}

TEST(CanvasBackground, ClearingIsAStepOfItsOwn)
{
    BackScene s;
    CFORectShape* a = AddCanvasRect(s.model, 10, 10, 50, 50);
    CFORectShape* b = AddCanvasRect(s.model, 60, 10, 100, 50);
    s.Select({a, b});
    s.c.OnFOPFoSetBackground();
    ASSERT_EQ(2, s.Back()->GetCompCount());
    const int nUndo = s.model.GetUndoActionCount();
    EXPECT_EQ(1, s.c.ClearAllShapesOfBackground());
    EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
    EXPECT_EQ(0, s.Back()->GetCompCount());
    s.model.Undo();
    ASSERT_EQ(2, s.Back()->GetCompCount());
    // Back in their stored order.
    EXPECT_EQ(a, s.Back()->GetCompList()->GetAt(0));
    EXPECT_EQ(b, s.Back()->GetCompList()->GetAt(1));
}

TEST(CanvasBackground, BothCommandsNeedDesignModeAnUneditedBackgroundAndASelection)
{
    struct Case
    {
        const char* name;
        bool bDesign, bEditing, bSelected;
        int nEnabled;
    };
    const Case cases[] = {
        {"all met", true, false, true, 1},
        {"run mode", false, false, true, 0},
        {"background edited", true, true, true, 0},
        {"nothing selected", true, false, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BackScene s;
        CFORectShape* a = AddCanvasRect(s.model, 10, 10, 50, 50);
        CFORectShape* b = AddCanvasRect(s.model, 60, 10, 100, 50);
        if (k.bSelected)
            s.Select({a, b});
        s.model.SetDesignMode(k.bDesign);
        s.Back()->SetEditing(k.bEditing);
        for (auto update : {&CFOPCanvasCore::OnFOPUpdateFoSetBackground, &CFOPCanvasCore::OnFOPUpdateFoMakeSubgraph}) {
            EnableCmdUI ui;
            (s.c.*update)(&ui);
            EXPECT_EQ(k.nEnabled, ui.nEnabled);
        }
        // The commands themselves only look at the background and the
        // selection.
        if (k.bEditing || !k.bSelected) {
            s.c.OnFOPFoSetBackground();
            s.c.OnFOPFoMakeSubgraph();
            EXPECT_EQ(0, s.model.GetUndoActionCount());
            EXPECT_EQ(0, s.Back()->GetCompCount());
            EXPECT_EQ(2, s.model.GetShapes()->GetCount());
        }
        s.Back()->SetEditing(FALSE);
    }
}

// ---- Sub-graphs

TEST(CanvasSubGraph, TwoShapesAndAFreePortBecomeOneSubGraph)
{
    BackScene s;
    CFORectShape* a = AddCanvasRect(s.model, 100, 100, 200, 150);
    CFORectShape* b = AddCanvasRect(s.model, 250, 120, 300, 220);
    CFOPortShape* pPort = NewFreePort(CPoint(150, 300));
    PutShapes(s.model, {pPort});
    ASSERT_EQ(3, s.model.GetShapes()->GetCount());
    s.Select({b, pPort, a});
    // The name the model gives next is the one after this.
    const CString strBefore = s.model.GetUniqueName(FO_COMP_SUBGRAPH);
    const int nUndo = s.model.GetUndoActionCount();
    s.c.OnFOPFoMakeSubgraph();
    EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
    EXPECT_STREQ("Make Sub-Graph", s.LastUndoText());
    ASSERT_EQ(1, s.model.GetShapes()->GetCount());
    CFOPSubGraphShape* g = dynamic_cast<CFOPSubGraphShape*>(ModelShapeAt(s.model, 0));
    ASSERT_NE(nullptr, g);
    ASSERT_EQ(2, g->GetCompList()->GetCount());
    EXPECT_EQ(a, g->GetShapeAt(0));
    EXPECT_EQ(b, g->GetShapeAt(1));
    EXPECT_EQ(g, a->GetMainShape());
    ASSERT_EQ(1, g->GetPortCount());
    EXPECT_EQ(pPort, g->GetPortAt(0));
    EXPECT_EQ(CRect(100, 100, 300, 220), SnapOf(g));
    EXPECT_STREQ(LPCSTR(NextName(strBefore)), LPCSTR(g->GetObjectName()));

    s.model.Undo();
    EXPECT_EQ(3, s.model.GetShapes()->GetCount());
    EXPECT_TRUE(s.OnPage(a));
    EXPECT_TRUE(s.OnPage(pPort));
    s.model.Redo();
    EXPECT_EQ(1, s.model.GetShapes()->GetCount());
    EXPECT_EQ(g, a->GetMainShape());
    EXPECT_EQ(g, pPort->GetMainShape());
}

TEST(CanvasSubGraph, ShapesOfOneCompositeGetASubGraphInsideIt)
{
    BackScene s;
    CFODrawPortsShape* c1 = NewPortsNode(CRect(0, 0, 50, 50));
    CFODrawPortsShape* c2 = NewPortsNode(CRect(60, 0, 110, 50));
    CFODrawPortsShape* c3 = NewPortsNode(CRect(120, 0, 170, 50));
    CFOCompositeShape* pComp = NewCompositeOf({c1, c2, c3}, CRect(0, 0, 170, 50));
    PutShapes(s.model, {pComp});
    s.Select({c1, c2});
    s.c.OnFOPFoMakeSubgraph();
    ASSERT_EQ(1, s.model.GetShapes()->GetCount());
    ASSERT_EQ(2, pComp->GetCompList()->GetCount());
    CFOPSubGraphShape* g = nullptr;
    for (int i = 0; i < 2; i++)
        if (CFOPSubGraphShape* p = dynamic_cast<CFOPSubGraphShape*>(pComp->GetShapeAt(i)))
            g = p;
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(pComp, g->GetMainShape());
    ASSERT_EQ(2, g->GetCompList()->GetCount());
    EXPECT_EQ(c1, g->GetShapeAt(0));
    EXPECT_EQ(c2, g->GetShapeAt(1));
    EXPECT_EQ(g, c1->GetMainShape());
    s.model.Undo();
    EXPECT_EQ(3, pComp->GetCompList()->GetCount());
    EXPECT_EQ(pComp, c1->GetMainShape());
    s.model.Redo();
    EXPECT_EQ(2, pComp->GetCompList()->GetCount());
    EXPECT_EQ(g, c1->GetMainShape());
}

TEST(CanvasSubGraph, LinksBetweenAndToOutsideShapesStay)
{
    BackScene s;
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 50, 50), {CPoint(50, 25)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(200, 0, 250, 50), {CPoint(200, 25), CPoint(250, 25)});
    CFODrawPortsShape* n3 = NewPortsNode(CRect(400, 0, 450, 50), {CPoint(400, 25)});
    CFOLinkShape* pInner = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
    CFOLinkShape* pOuter = NewLinkBetween(n2->GetPortAt(1), n3->GetPortAt(0));
    PutShapes(s.model, {n1, n2, n3, pInner, pOuter});
    s.Select({n1, n2});
    s.c.OnFOPFoMakeSubgraph();
    EXPECT_EQ(n1->GetPortAt(0), pInner->GetFromPort());
    EXPECT_EQ(n2->GetPortAt(0), pInner->GetToPort());
    EXPECT_EQ(n2->GetPortAt(1), pOuter->GetFromPort());
    EXPECT_EQ(n3->GetPortAt(0), pOuter->GetToPort());
    EXPECT_EQ(1, CountLinkAt(n2->GetPortAt(0), pInner));
    EXPECT_FALSE(s.OnPage(n1));
}

TEST(CanvasSubGraph, ProtectedShapesAndOwnedPortsStayOutside)
{
    BackScene s;
    CFORectShape* a = AddCanvasRect(s.model, 100, 100, 200, 150);
    CFORectShape* b = AddCanvasRect(s.model, 250, 120, 300, 220);
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 50, 50), {CPoint(50, 25)});
    PutShapes(s.model, {n1});
    b->SetDeleteProtect(TRUE);
    s.Select({a, b, n1->GetPortAt(0)});
    s.c.OnFOPFoMakeSubgraph();
    CFOPSubGraphShape* g = dynamic_cast<CFOPSubGraphShape*>(ModelShapeAt(s.model, s.model.GetShapes()->GetCount() - 1));
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(1, g->GetCompList()->GetCount());
    EXPECT_EQ(0, g->GetPortCount());
    EXPECT_TRUE(s.OnPage(b));
    EXPECT_EQ(1, n1->GetPortCount());
    EXPECT_EQ(n1, n1->GetPortAt(0)->GetMainShape());
}

TEST(CanvasSubGraph, NoMemberLeavesPortsAndUndoAlone)
{
    BackScene s;
    CFORectShape* a = AddCanvasRect(s.model, 100, 100, 200, 150);
    a->SetDeleteProtect(TRUE);
    CFOPortShape* pPort = NewFreePort(CPoint(150, 300));
    PutShapes(s.model, {pPort});
    CFOCanvasShapeList list;
    list.AddTail(a);
    list.AddTail(pPort);
    EXPECT_EQ(1, s.c.PutShapesToSubGraph(list));
    EXPECT_EQ(0, s.model.GetUndoActionCount());
    EXPECT_TRUE(s.OnPage(pPort));
    EXPECT_TRUE(s.OnPage(a));
    CFOCanvasShapeList empty;
    EXPECT_EQ(0, s.c.PutShapesToSubGraph(empty));
}

TEST(CanvasSubGraph, ExpandingAndCollectingRunTheirActions)
{
    struct Case
    {
        const char* name;
        BOOL bExpanded;
        UINT nFlags;
        UINT nAction;
    };
    const Case cases[] = {
        {"collect", TRUE, 0, FO_ACTION_HITCOLLECT},
        {"collect all", TRUE, MK_CONTROL, FO_ACTION_HITCOLLECTALL},
        {"expand", FALSE, MK_SHIFT, FO_ACTION_HITEXPAND},
        {"expand all", FALSE, MK_CONTROL | MK_LBUTTON, FO_ACTION_HITEXPANDALL},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BackScene s;
        CFORectShape* a = AddCanvasRect(s.model, 100, 100, 200, 150);
        CFORectShape* b = AddCanvasRect(s.model, 250, 120, 300, 220);
        s.Select({a, b});
        s.c.OnFOPFoMakeSubgraph();
        CFOPSubGraphShape* g = dynamic_cast<CFOPSubGraphShape*>(ModelShapeAt(s.model, 0));
        ASSERT_NE(nullptr, g);
        g->SetExpand(k.bExpanded);
        const int nUndo = s.model.GetUndoActionCount();
        s.c.DoExpandOrCollectShape(g, k.nFlags);
        EXPECT_EQ(nUndo + 1, s.model.GetUndoActionCount());
        ASSERT_NE(nullptr, s.model.PeekUndo());
        EXPECT_EQ(k.nAction, s.model.PeekUndo()->GetID());
        EXPECT_EQ(!k.bExpanded, bool(g->GetExpand()));
    }
}

TEST(CanvasSubGraph, IsShapeSelectedAsksTheSelection)
{
    BackScene s;
    CFORectShape* a = AddCanvasRect(s.model, 10, 10, 50, 50);
    CFORectShape* b = AddCanvasRect(s.model, 60, 10, 100, 50);
    s.Select({b});
    EXPECT_FALSE(s.c.IsShapeSelected(a));
    EXPECT_TRUE(s.c.IsShapeSelected(b));
    EXPECT_FALSE(s.c.IsShapeSelected(nullptr));
}
