// The layer commands of the canvas: adding, renaming, moving and removing
// layers, putting shapes on a layer with the layer's state, redrawing one
// layer, and the two layer dialogs answered without a window. Every change
// is an undo step of the model.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CanvasTestSupport.h"
#include "model/CFOPLayer.h"
#include "model/FOActionMacros.h"
#include "model/tests/ModelLinkFixtures.h"
#include "ui/dialogs/CFOLayerChooseDlg.h"
#include "ui/dialogs/CFOPLayerDlg.h"

namespace {

class LayerModel : public PagedModel
{
public:
    BOOL bRefuse = FALSE;
    int Do(CFOBaseAction* pAction, int nFlag) override
    {
        if (bRefuse)
            return 0;
        return PagedModel::Do(pAction, nFlag);
    }
};

class LayerCanvas : public RecordingCanvas
{
public:
    std::function<INT_PTR(CFOLayerChooseDlg&)> chooseAnswer;
    std::function<INT_PTR(CFOPLayerDlg&)> tableAnswer;
    using CFOPCanvasCore::UpdateShapes;
    int nChoose = 0, nTable = 0, nEndDrag = 0;
    std::vector<std::vector<CFODrawShape*>> visibleUpdates, updates;
    INT_PTR DoModalLayerChooseDialog(CFOLayerChooseDlg* p) override
    {
        ++nChoose;
        return chooseAnswer ? chooseAnswer(*p) : CFOPCanvasCore::DoModalLayerChooseDialog(p);
    }
    INT_PTR DoModalLayerDialog(CFOPLayerDlg* p) override
    {
        ++nTable;
        return tableAnswer ? tableAnswer(*p) : CFOPCanvasCore::DoModalLayerDialog(p);
    }
    void EndDrag(const int& bRedraw) override
    {
        ++nEndDrag;
        CFOPCanvasCore::EndDrag(bRedraw);
    }
    static std::vector<CFODrawShape*> Items(CFOCanvasShapeList* pList)
    {
        std::vector<CFODrawShape*> v;
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            v.push_back(pList->GetNext(pos));
        return v;
    }
    void UpdateVisibleShapes(CFOCanvasShapeList* pList, CPoint ptOffset) override
    {
        visibleUpdates.push_back(Items(pList));
        CFOPCanvasCore::UpdateVisibleShapes(pList, ptOffset);
    }
    void UpdateShapes(CFOCanvasShapeList* pList, CPoint ptOffset) override
    {
        updates.push_back(Items(pList));
        CFOPCanvasCore::UpdateShapes(pList, ptOffset);
    }
};

struct LayerScene
{
    LayerModel model;
    LayerCanvas c;
    LayerScene() { c.SetCurrentModel(&model); }
    ~LayerScene() { c.RemoveAllFromSelection(FALSE, FALSE, FALSE); }
    LayerScene(const LayerScene&) = delete;
    LayerScene& operator=(const LayerScene&) = delete;

    CFOPLayer* Layer(const char* name) { return model.NewLayer(name, 0xFFFF); }
    CFORectShape* Rect(long x, UINT nLayer = 0)
    {
        CFORectShape* p = AddCanvasRect(model, x, 100, x + 50, 150);
        p->SetLayer(nLayer);
        return p;
    }
    void Select(std::initializer_list<CFODrawShape*> shapes)
    {
        c.RemoveAllFromSelection(FALSE, FALSE, FALSE);
        for (CFODrawShape* p : shapes)
            c.AddToSelection(p);
    }
    BOOL Has(CFODrawShape* p) { return model.GetShapes()->FindIndex(p) >= 0; }
    CString LastText()
    {
        CString s;
        if (CFOBaseAction* p = model.PeekUndo())
            p->Sprint(s);
        return s;
    }
    std::vector<CString> LayerNames()
    {
        std::vector<CString> v;
        for (unsigned short i = 0; i < model.GetLayerCount(); i++)
            v.push_back(model.GetLayer(i)->GetObjectName());
        return v;
    }
};

} // namespace

// ---- Adding, renaming and moving layers

TEST(CanvasLayerCommands, AddingADuplicateOrEmptyNameGivesAGeneratedOne)
{
    struct Case
    {
        const char* asked;
        const char* used;
    };
    // "Pipes" is there already.
    const Case cases[] = {
        {"Valves", "Valves"},
        {"", "Layer1"},
        {" pipes ", "Layer1"},
        {"PIPES", "Layer1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.asked);
        LayerScene s;
        s.Layer("Pipes");
        const CString strUsed = s.c.DoAddNewLayer(k.asked);
        EXPECT_EQ(CString(k.used), strUsed);
        ASSERT_EQ(2, s.model.GetLayerCount());
        CFOPLayer* pNew = s.model.GetLayer((unsigned short)1);
        EXPECT_EQ(strUsed, pNew->GetObjectName());
        EXPECT_TRUE(pNew->IsVisible());
        EXPECT_FALSE(pNew->IsLock());
        EXPECT_FALSE(pNew->IsPrintProtect());
        EXPECT_EQ(1001u, pNew->GetID());
        EXPECT_EQ(1, s.model.GetUndoActionCount());
        s.model.Undo();
        EXPECT_EQ(1, s.model.GetLayerCount());
    }
}

TEST(CanvasLayerCommands, TheNewLayerTakesTheSmallestFreeIdAndARefusedAddStillAnswersTheName)
{
    LayerScene s;
    s.Layer("A")->SetID(1000);
    s.Layer("B")->SetID(1002);
    s.c.DoAddNewLayer("C");
    ASSERT_NE(nullptr, s.model.GetLayer(CString("C")));
    EXPECT_EQ(1001u, s.model.GetLayer(CString("C"))->GetID());

    s.model.bRefuse = TRUE;
    EXPECT_EQ(CString("D"), s.c.DoAddNewLayer("D"));
    EXPECT_EQ(nullptr, s.model.GetLayer(CString("D")));
    EXPECT_EQ(1, s.model.GetUndoActionCount());
}

TEST(CanvasLayerCommands, RenameAndMoveAreUndoSteps)
{
    LayerScene s;
    const UINT a = s.Layer("A")->GetID();
    s.Layer("B");
    const UINT c = s.Layer("C")->GetID();
    s.c.DoRenameLayer(a, "Pumps");
    EXPECT_EQ((std::vector<CString>{"Pumps", "B", "C"}), s.LayerNames());
    s.c.DoMoveLayer(c, 0);
    EXPECT_EQ((std::vector<CString>{"C", "Pumps", "B"}), s.LayerNames());
    EXPECT_EQ(2, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_EQ((std::vector<CString>{"Pumps", "B", "C"}), s.LayerNames());
    s.model.Undo();
    EXPECT_EQ((std::vector<CString>{"A", "B", "C"}), s.LayerNames());
}

// ---- Putting shapes on a layer

TEST(CanvasLayerCommands, ShapesTakeTheLayersIdAndStateInOneStep)
{
    LayerScene s;
    CFOPLayer* pLayer = s.Layer("Hidden");
    pLayer->SetVisible(FALSE);
    pLayer->LockComp(TRUE);
    pLayer->SetPrintProtect(TRUE);
    CFORectShape* r1 = s.Rect(100);
    CFORectShape* r2 = s.Rect(200);
    CFORectShape* r3 = s.Rect(300);
    s.Select({r1, r2});
    CFOCanvasShapeList list;
    list.AddTail(r1);
    list.AddTail(r2);
    s.c.ChangeShapesLayer(&list, " hidden");
    for (CFODrawShape* p : {r1, r2}) {
        EXPECT_EQ(pLayer->GetID(), p->GetLayer());
        EXPECT_FALSE(p->IsVisible());
        EXPECT_TRUE(p->IsLock());
        EXPECT_TRUE(p->IsPrintProtect());
    }
    EXPECT_EQ(0u, r3->GetLayer());
    EXPECT_TRUE(r3->IsVisible());
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    EXPECT_EQ(CString("Change shape's layer"), s.LastText());
    EXPECT_EQ(0, s.c.m_listSelectShapes.GetCount()) << "the refresh empties the selection";
    s.model.Undo();
    for (CFODrawShape* p : {r1, r2}) {
        EXPECT_EQ(0u, p->GetLayer());
        EXPECT_TRUE(p->IsVisible());
        EXPECT_FALSE(p->IsLock());
        EXPECT_FALSE(p->IsPrintProtect());
    }
}

TEST(CanvasLayerCommands, NoLayerOfThatNameOrNoShapesChangesNothing)
{
    LayerScene s;
    s.Layer("A");
    CFORectShape* r = s.Rect(100);
    CFOCanvasShapeList list, empty;
    list.AddTail(r);
    s.c.ChangeShapesLayer(&list, "B");
    s.c.ChangeShapesLayer(&empty, "A");
    s.c.ChangeShapesLayer(nullptr, "A");
    s.c.DoRemoveLayer("B");
    EXPECT_EQ(0, s.model.GetUndoActionCount());
    EXPECT_EQ(0u, r->GetLayer());
    EXPECT_EQ(1, s.model.GetLayerCount());
}

// ---- Redrawing one layer

TEST(CanvasLayerCommands, UpdateOneLayerRedrawsItsShapesOnly)
{
    LayerScene s;
    const UINT a = s.Layer("A")->GetID();
    const UINT b = s.Layer("B")->GetID();
    CFORectShape* r1 = s.Rect(100, a);
    s.Rect(200, 0);
    CFORectShape* r3 = s.Rect(300, a);
    s.c.UpdateOneLayer(a);
    ASSERT_EQ(1u, s.c.visibleUpdates.size());
    EXPECT_EQ((std::vector<CFODrawShape*>{r1, r3}), s.c.visibleUpdates[0]);
    s.c.UpdateOneLayer(b);
    s.c.UpdateOneLayer(4711);
    EXPECT_EQ(1u, s.c.visibleUpdates.size()) << "no shapes, or no such layer: nothing";
    EXPECT_EQ(0, s.model.GetUndoActionCount());
}

// ---- Removing a layer

TEST(CanvasLayerCommands, RemovingALayerRemovesItsShapesButNotProtectedOnes)
{
    LayerScene s;
    CFOPLayer* pLayer = s.Layer("Doomed");
    const UINT id = pLayer->GetID();
    s.Layer("Kept");
    CFORectShape* r1 = s.Rect(100, id);
    CFORectShape* r2 = s.Rect(200, id);
    CFORectShape* other = s.Rect(300, 0);
    r2->SetDeleteProtect(TRUE);
    s.Select({r1, other});
    s.c.DoRemoveLayer(" DOOMED ");
    EXPECT_FALSE(s.Has(r1));
    EXPECT_TRUE(s.Has(r2)) << "delete-protected";
    EXPECT_EQ(id, r2->GetLayer()) << "still carrying the removed layer's id";
    EXPECT_TRUE(s.Has(other));
    EXPECT_EQ(nullptr, s.model.FindLayer(id));
    EXPECT_EQ((std::vector<CString>{"Kept"}), s.LayerNames());
    EXPECT_EQ(0, s.c.m_listSelectShapes.GetCount());
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    EXPECT_EQ(CString("Remove Layer"), s.LastText());

    // The id is free again: a new layer gets it, and the kept shape is on it.
    s.model.Undo();
    EXPECT_TRUE(s.Has(r1));
    ASSERT_NE(nullptr, s.model.FindLayer(id));
    EXPECT_EQ(CString("Doomed"), s.model.FindLayer(id)->GetObjectName());
    s.model.Redo();
    s.c.DoAddNewLayer("Fresh");
    EXPECT_EQ(id, s.model.GetLayer(CString("Fresh"))->GetID());
}

TEST(CanvasLayerCommands, AShapeInsideACompositeLeavesItAndTheCompositeStays)
{
    LayerScene s;
    const UINT id = s.Layer("Inner")->GetID();
    CFODrawPortsShape* c1 = NewPortsNode(CRect(0, 0, 50, 50));
    CFODrawPortsShape* c2 = NewPortsNode(CRect(60, 0, 110, 50));
    c1->SetLayer(id);
    CFOCompositeShape* pComp = NewCompositeOf({c1, c2}, CRect(0, 0, 110, 50));
    PutShapes(s.model, {pComp});
    s.c.DoRemoveLayer("Inner");
    EXPECT_TRUE(s.Has(pComp));
    EXPECT_EQ(nullptr, c1->GetMainShape());
    EXPECT_EQ(pComp, c2->GetMainShape());
    EXPECT_EQ(1, s.model.GetUndoActionCount());
    s.model.Undo();
    EXPECT_EQ(pComp, c1->GetMainShape());
}

TEST(CanvasLayerCommands, LinksToOtherLayersAreBrokenFirstEachAsItsOwnStep)
{
    LayerScene s;
    const UINT id = s.Layer("Pumps")->GetID();
    CFODrawPortsShape* pump = NewPortsNode(CRect(0, 0, 40, 40), {CPoint(40, 20), CPoint(20, 40)});
    CFODrawPortsShape* tank = NewPortsNode(CRect(200, 0, 240, 40), {CPoint(200, 20)});
    CFODrawPortsShape* valve = NewPortsNode(CRect(0, 200, 40, 240), {CPoint(20, 200)});
    pump->SetLayer(id);
    CFOLinkShape* toTank = NewLinkBetween(pump->GetPortAt(0), tank->GetPortAt(0));
    CFOLinkShape* fromValve = NewLinkBetween(valve->GetPortAt(0), pump->GetPortAt(1));
    CFOLinkShape* locked = NewLinkBetween(tank->GetPortAt(0), pump->GetPortAt(1));
    locked->SetEndLinkLocked(TRUE);
    PutShapes(s.model, {pump, tank, valve, toTank, fromValve, locked});
    s.c.DoRemoveLayer("Pumps");
    EXPECT_FALSE(s.Has(pump));
    EXPECT_EQ(nullptr, toTank->GetFromPort()) << "the start left the pump";
    EXPECT_EQ(tank->GetPortAt(0), toTank->GetToPort());
    EXPECT_EQ(valve->GetPortAt(0), fromValve->GetFromPort());
    EXPECT_EQ(nullptr, fromValve->GetToPort()) << "the end left the pump";
    EXPECT_EQ(pump->GetPortAt(1), locked->GetToPort()) << "a locked link is not broken";
    ASSERT_EQ(3, s.model.GetUndoActionCount()) << "two breaks, then the removal";
    EXPECT_EQ(CString("Remove Layer"), s.LastText());
    s.model.Undo();
    EXPECT_TRUE(s.Has(pump));
    EXPECT_NE(nullptr, s.model.FindLayer(id));
    EXPECT_EQ(nullptr, toTank->GetFromPort()) << "undoing the removal leaves the links broken";
    s.model.Undo();
    s.model.Undo();
    EXPECT_EQ(pump->GetPortAt(0), toTank->GetFromPort());
    EXPECT_EQ(pump->GetPortAt(1), fromValve->GetToPort());
}

TEST(CanvasLayerCommands, ALinkOnTheLayerLetsGoOfBothPorts)
{
    LayerScene s;
    const UINT id = s.Layer("Wires")->GetID();
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 0, 40, 40), {CPoint(40, 20)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(200, 0, 240, 40), {CPoint(200, 20)});
    CFOLinkShape* pLink = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
    pLink->SetLayer(id);
    pLink->SetStartLinkLocked(TRUE);
    PutShapes(s.model, {n1, n2, pLink});
    s.c.DoRemoveLayer("Wires");
    EXPECT_FALSE(s.Has(pLink));
    EXPECT_EQ(0, CountLinkAt(n1->GetPortAt(0), pLink)) << "locked ends do not count for a removed link";
    EXPECT_EQ(0, CountLinkAt(n2->GetPortAt(0), pLink));
    EXPECT_EQ(3, s.model.GetUndoActionCount());
}

TEST(CanvasLayerCommands, ARefusedRemovalLeavesTheLayerAndItsShapes)
{
    LayerScene s;
    const UINT id = s.Layer("A")->GetID();
    CFORectShape* r = s.Rect(100, id);
    s.model.bRefuse = TRUE;
    s.c.DoRemoveLayer("A");
    EXPECT_TRUE(s.Has(r));
    EXPECT_NE(nullptr, s.model.FindLayer(id));
}

// ---- The layer of the selection

TEST(CanvasLayerCommands, LayerPropertiesWithNothingSelectedShowsNoDialog)
{
    LayerScene s;
    s.Layer("A");
    s.c.OnFOPFoLayerProp();
    EXPECT_EQ(0, s.c.nChoose);
    EXPECT_TRUE(s.c.updates.empty());
}

TEST(CanvasLayerCommands, LayerPropertiesMovesTheSelectionToTheChosenLayer)
{
    struct Case
    {
        const char* name;
        const char* chosen; // null: cancelled
        BOOL bMoved;
        UINT nLayerAfter;   // 0 none, 1 "A", 2 "B"
        int nSteps;
    };
    const Case cases[] = {
        {"another layer", "B", TRUE, 2, 1},
        {"the same layer", "A", FALSE, 1, 0},
        {"the same layer in other case", "a", TRUE, 1, 1},
        {"no layer", "", TRUE, 0, 1},
        {"cancelled", nullptr, FALSE, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LayerScene s;
        CFOPLayer* a = s.Layer("A");
        CFOPLayer* b = s.Layer("B");
        b->LockComp(TRUE);
        const UINT ids[] = {0, a->GetID(), b->GetID()};
        CFORectShape* r1 = s.Rect(100, a->GetID());
        CFORectShape* r2 = s.Rect(200, a->GetID());
        s.Select({r1, r2});
        s.c.chooseAnswer = [&](CFOLayerChooseDlg& d) {
            EXPECT_EQ(CString("A"), d.m_strChosenLayer);
            EXPECT_EQ(CString("A"), d.m_strStartLayer);
            if (!k.chosen)
                return INT_PTR(IDCANCEL);
            d.m_strChosenLayer = k.chosen;
            return INT_PTR(IDOK);
        };
        s.c.OnFOPFoLayerProp();
        EXPECT_EQ(1, s.c.nChoose);
        EXPECT_EQ(k.chosen ? 1 : 0, s.c.nEndDrag);
        EXPECT_EQ(ids[k.nLayerAfter], r1->GetLayer());
        EXPECT_EQ(ids[k.nLayerAfter], r2->GetLayer());
        EXPECT_EQ(k.nSteps, s.model.GetUndoActionCount());
        ASSERT_FALSE(s.c.updates.empty()) << "the shapes are redrawn in every case";
        EXPECT_EQ((std::vector<CFODrawShape*>{r1, r2}), s.c.updates.back());
        if (k.nLayerAfter == 2) {
            EXPECT_EQ(CString("Change shape's layer"), s.LastText());
            EXPECT_TRUE(r1->IsLock()) << "the lock of the layer comes along";
            EXPECT_EQ(b, s.model.GetActiveLayer());
            EXPECT_TRUE(b->IsActive());
        }
        if (k.chosen && !*k.chosen) {
            EXPECT_EQ(CString("Properties of Layer"), s.LastText());
            EXPECT_FALSE(a->IsActive());
            EXPECT_FALSE(b->IsActive());
            s.model.Undo();
            EXPECT_EQ(ids[1], r1->GetLayer());
        }
    }
}

// ---- The layer table

TEST(CanvasLayerCommands, TheLayerTableTurnsChangedSwitchesIntoOneStep)
{
    LayerScene s;
    CFOPLayer* a = s.Layer("A");
    CFOPLayer* b = s.Layer("B");
    s.Layer("Empty");
    CFORectShape* r1 = s.Rect(100, a->GetID());
    CFORectShape* r2 = s.Rect(200, a->GetID());
    CFORectShape* r3 = s.Rect(300, a->GetID());
    CFORectShape* rb = s.Rect(400, b->GetID());
    s.c.tableAnswer = [&](CFOPLayerDlg& d) {
        EXPECT_EQ(&s.model, d.GetModel());
        EXPECT_EQ(&s.c, d.GetCanvas());
        d.GetModel()->GetLayer(CString("A"))->LockComp(TRUE);
        d.GetModel()->GetLayer(CString("Empty"))->SetVisible(FALSE);
        return INT_PTR(IDOK);
    };
    s.c.OnFOPFoLayerSetting();
    EXPECT_EQ(1, s.c.nEndDrag);
    for (CFODrawShape* p : {r1, r2, r3}) {
        EXPECT_TRUE(p->IsLock());
        EXPECT_TRUE(p->IsVisible());
    }
    EXPECT_FALSE(rb->IsLock());
    ASSERT_EQ(1, s.model.GetUndoActionCount());
    EXPECT_EQ(CString("Properties of Layer"), s.LastText());
    CFODirectActionMacro* pMacro = dynamic_cast<CFODirectActionMacro*>(s.model.PeekUndo());
    ASSERT_NE(nullptr, pMacro);
    EXPECT_EQ(1, pMacro->GetActionCount()) << "one property action, for layer A";
    s.model.Undo();
    for (CFODrawShape* p : {r1, r2, r3})
        EXPECT_FALSE(p->IsLock());
}

TEST(CanvasLayerCommands, TheLayerTableCarriesEachSwitchAndSkipsRemovedLayers)
{
    LayerScene s;
    CFOPLayer* a = s.Layer("A");
    CFOPLayer* b = s.Layer("B");
    const UINT idB = b->GetID();
    CFORectShape* ra = s.Rect(100, a->GetID());
    s.Rect(200, idB);
    s.c.tableAnswer = [&](CFOPLayerDlg& d) {
        CFOPLayer* p = d.GetModel()->GetLayer(CString("A"));
        p->SetVisible(FALSE);
        p->LockComp(TRUE);
        p->SetPrintProtect(TRUE);
        // Removed in the dialog: its snapshot finds no live layer.
        d.GetModel()->GetLayer(CString("B"))->SetVisible(FALSE);
        d.GetCanvas()->DoRemoveLayer("B");
        return INT_PTR(IDOK);
    };
    s.c.OnFOPFoLayerSetting();
    EXPECT_FALSE(ra->IsVisible());
    EXPECT_TRUE(ra->IsLock());
    EXPECT_TRUE(ra->IsPrintProtect());
    EXPECT_EQ(nullptr, s.model.FindLayer(idB));
    ASSERT_EQ(2, s.model.GetUndoActionCount()) << "the removal, then the properties";
    EXPECT_EQ(CString("Properties of Layer"), s.LastText());
}

TEST(CanvasLayerCommands, ACancelledOrUnchangedLayerTableChangesNoShape)
{
    for (BOOL bCancel : {TRUE, FALSE}) {
        SCOPED_TRACE(bCancel ? "cancelled" : "unchanged");
        LayerScene s;
        CFOPLayer* a = s.Layer("A");
        CFORectShape* r = s.Rect(100, a->GetID());
        s.c.tableAnswer = [&](CFOPLayerDlg& d) {
            if (bCancel)
                d.GetModel()->GetLayer(CString("A"))->LockComp(TRUE);
            return INT_PTR(bCancel ? IDCANCEL : IDOK);
        };
        s.c.OnFOPFoLayerSetting();
        EXPECT_EQ(1, s.c.nTable);
        EXPECT_FALSE(r->IsLock());
        EXPECT_EQ(0, s.model.GetUndoActionCount());
    }
}

TEST(CanvasLayerCommands, UndoTextsAreInTheStringTable)
{
    struct Case
    {
        UINT nId;
        const char* text;
    };
    const Case cases[] = {
        {28476, "Properties of Layer"},
        {28452, "Remove Layer"},
        {28453, "Change shape's layer"},
        {28474, "Shear Shape"},
        {28473, "Distort shape"},
        {29237, "Free Mirror Shape"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.nId);
        CString str;
        ASSERT_TRUE(str.LoadString(k.nId));
        EXPECT_EQ(CString(k.text), str);
    }
}
