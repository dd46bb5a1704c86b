// Add and remove actions through the model's history: each kind done,
// undone and redone, the positions a removal records, the references that
// keep removed shapes alive, the areas the actions report, and the failures
// that leave no trace.
#include "model/FOAddRemoveActions.h"

#include <gtest/gtest.h>

#include <vector>

#include "ActionTestSupport.h"
#include "EditingTestSupport.h"
#include "geometry/FOPSimplePolygon.h"
#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

using namespace action_test;
using namespace editing_test;

namespace {

class AddRemoveTest : public ::testing::Test
{
protected:
    void SetUp() override { model.AttachObserver(&observer); }
    void TearDown() override { model.DetachObserver(&observer); }

    // Hands the action to the history, deleting it when refused.
    BOOL Run(CFOBaseAction* pAction)
    {
        if (model.Do(pAction, TRUE))
            return TRUE;
        delete pAction;
        return FALSE;
    }

    CFODataModel model;
    IdObserver observer;
};

// A four-point outline shape, not in any model; the caller holds one
// reference.
CFODrawShape* NewOutline(long l, long t, long r, long b)
{
    CFODrawShape* p = new CFODrawShape;
    p->AddRef();
    FOPSimplePolygon poly;
    poly.SetPointCount(4);
    poly[0] = FOPPoint(l, t);
    poly[1] = FOPPoint(r, t);
    poly[2] = FOPPoint(r, b);
    poly[3] = FOPPoint(l, b);
    p->Create(poly);
    return p;
}

std::vector<CFODrawShape*> Children(CFOCompositeShape* pComp)
{
    std::vector<CFODrawShape*> v;
    for (int i = 0; i < pComp->GetCompCount(); ++i)
        v.push_back(pComp->GetShapeAt(i));
    return v;
}

std::vector<CPoint> PointsOf(CFODrawShape* p)
{
    std::vector<CPoint> v;
    for (int i = 0; i < p->GetSpotCount(); ++i)
        v.push_back(p->GetPointAt(i));
    return v;
}

// A composite over the children; the caller holds one reference.
CFOCompositeShape* NewComposite(std::initializer_list<CFODrawShape*> children)
{
    CFOCompositeShape* pComp = new CFOCompositeShape;
    pComp->AddRef();
    for (CFODrawShape* p : children)
        pComp->AddShape(p);
    return pComp;
}

} // namespace

// ---- One shape

TEST_F(AddRemoveTest, RemovingTheThirdOfFiveShapesAndUndoingPutsItBackThird)
{
    std::vector<CFODrawShape*> v;
    for (int i = 0; i < 5; ++i)
        v.push_back(AddRect(model, i * 20, 0, i * 20 + 10, 10));
    CFODrawShape* pThird = v[2];

    ASSERT_TRUE(Run(new CFORemoveCompAction(&model, pThird)));
    EXPECT_EQ(4, model.GetCompsCount());
    EXPECT_EQ(-1, model.GetShapes()->FindIndex(pThird));

    ASSERT_NE(nullptr, model.Undo());
    EXPECT_EQ(v, Order(model));
    EXPECT_EQ(2, pThird->m_nOrderIndex);

    ASSERT_NE(nullptr, model.Redo());
    EXPECT_EQ(4, model.GetCompsCount());
    // The redo recorded the position again: a second undo restores it too.
    model.Undo();
    EXPECT_EQ(v, Order(model));
    // Removal, then the addition that undid it, the removal of the redo and
    // the addition of the second undo.
    EXPECT_EQ((std::vector<UINT>{3, 1, 3, 1}), observer.ids);
    EXPECT_EQ("Remove Shape", observer.texts[0]);
    EXPECT_EQ("Add Shape", observer.texts[1]);
}

TEST_F(AddRemoveTest, AnAdditionAppendsOrGoesToItsIndexAndItsUndoTakesItOut)
{
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 20, 0, 30, 10);
    struct Case
    {
        int nIndex;
        std::vector<int> order; // 0 a, 1 b, 2 the new shape
    } cases[] = {{-1, {0, 1, 2}}, {0, {2, 0, 1}}, {1, {0, 2, 1}}, {9, {0, 1, 2}}};
    for (const Case& c : cases) {
        CFORectShape* pNew = new CFORectShape;
        pNew->Create(FOPRect(40, 0, 50, 10));
        CFOAddCompAction* pAdd = new CFOAddCompAction(&model, pNew);
        pAdd->SetIndex(c.nIndex);
        ASSERT_TRUE(Run(pAdd)) << c.nIndex;
        CFODrawShape* all[] = {a, b, pNew};
        std::vector<CFODrawShape*> want;
        for (int i : c.order)
            want.push_back(all[i]);
        EXPECT_EQ(want, Order(model)) << c.nIndex;
        model.Undo();
        EXPECT_EQ((std::vector<CFODrawShape*>{a, b}), Order(model)) << c.nIndex;
        model.Redo();
        EXPECT_EQ(want, Order(model)) << c.nIndex;
        model.Undo();
    }
}

TEST_F(AddRemoveTest, ARemovedShapeLivesInTheHistoryUntilTheHistoryLetsItGo)
{
    CountedRect::nLive = 0;
    CountedRect* p = new CountedRect;
    p->AddRef();
    p->Create(FOPRect(0, 0, 10, 10));
    model.AddShape(p);
    p->Release();
    ASSERT_EQ(1, CountedRect::nLive);

    ASSERT_TRUE(Run(new CFORemoveCompAction(&model, p)));
    EXPECT_EQ(0, model.GetCompsCount());
    EXPECT_EQ(1, CountedRect::nLive);
    model.Undo();
    model.Redo();
    EXPECT_EQ(1, CountedRect::nLive);
    model.ResetHistory();
    EXPECT_EQ(0, CountedRect::nLive);
}

TEST_F(AddRemoveTest, SetShapeSwapsTheCountedReference)
{
    CountedRect::nLive = 0;
    CountedRect* a = new CountedRect;
    CountedRect* b = new CountedRect;
    a->AddRef();
    b->AddRef();
    {
        CFOAddCompAction action(&model, a);
        action.SetShape(a);
        action.SetShape(b);
        a->Release();
        EXPECT_EQ(1, CountedRect::nLive) << "the action let go of the old shape";
        EXPECT_EQ(b, action.GetShape());
        action.SetShape(nullptr);
        EXPECT_EQ(nullptr, action.GetShape());
        action.SetShape(b);
    }
    EXPECT_EQ(1, CountedRect::nLive);
    b->Release();
    EXPECT_EQ(0, CountedRect::nLive);
}

TEST_F(AddRemoveTest, RemovingAShapeTheModelDoesNotHoldFailsWithoutATrace)
{
    CFODrawShape* pStray = NewOutline(0, 0, 10, 10);
    EXPECT_FALSE(Run(new CFORemoveCompAction(&model, pStray)));
    EXPECT_EQ(0, model.GetUndoActionCount());
    EXPECT_TRUE(observer.ids.empty());
    EXPECT_FALSE(Run(new CFOAddCompAction(&model, nullptr)));
    EXPECT_FALSE(Run(new CFORemoveCompAction(nullptr, pStray)));
    pStray->Release();
}

TEST_F(AddRemoveTest, ARemovalRecordsTheAreaTheShapeAndItsLinksCoveredBefore)
{
    CFORectShape* a = AddRect(model, 0, 0, 40, 40);
    CFORectShape* b = AddRect(model, 200, 100, 240, 140);
    CFOPortShape* pa = a->CreateDefaultPort(1.0, 0.5);
    CFOPortShape* pb = b->CreateDefaultPort(0.0, 0.5);
    ASSERT_TRUE(pa && pb);
    CFOLinkShape* pLink = new CFOLinkShape;
    pLink->Create(FOPRect(40, 20, 200, 120));
    CFOAddLinkAction* pAdd = new CFOAddLinkAction(&model, pLink);
    pAdd->SetFromPort(pa);
    pAdd->SetToPort(pb);
    ASSERT_TRUE(Run(pAdd));

    CFOTypedShapeObList<CFODrawShape*> list;
    list.AddTail(a);
    list.AddTail(pLink);
    CRect rcWant = a->GetBoundRect();
    rcWant.InflateRect(a->CalcExtraBorder(), a->CalcExtraBorder());
    CRect rcLink = pLink->GetBoundRect();
    rcLink.InflateRect(pLink->CalcExtraBorder(), pLink->CalcExtraBorder());
    rcWant.UnionRect(&rcWant, &rcLink);

    CFORemoveCompAction* pRemove = new CFORemoveCompAction(&model, a);
    EXPECT_EQ(BoxOf(rcWant), BoxOf(pRemove->GetMaxPosition()));
    ASSERT_TRUE(Run(pRemove));
    EXPECT_EQ(BoxOf(rcWant), BoxOf(static_cast<CFOBaseAction*>(model.PeekUndo())->GetSaveUpdateRect()));
}

// ---- Children of a composite shape

TEST_F(AddRemoveTest, AChildRemovedFromItsCompositeReturnsToItsPosition)
{
    CFODrawShape* c0 = NewOutline(0, 0, 10, 10);
    CFODrawShape* c1 = NewOutline(20, 0, 30, 10);
    CFODrawShape* c2 = NewOutline(40, 0, 50, 10);
    CFOCompositeShape* pComp = NewComposite({c0, c1, c2});
    model.AddShape(pComp);

    CFORemoveCompAction* pRemove = new CFORemoveCompAction(&model, c1);
    pRemove->SetCompShape(pComp);
    ASSERT_TRUE(Run(pRemove));
    EXPECT_EQ((std::vector<CFODrawShape*>{c0, c2}), Children(pComp));
    EXPECT_EQ(nullptr, c1->GetMainShape());
    model.Undo();
    EXPECT_EQ((std::vector<CFODrawShape*>{c0, c1, c2}), Children(pComp));
    EXPECT_EQ(pComp, c1->GetMainShape());
    model.Redo();
    EXPECT_EQ((std::vector<CFODrawShape*>{c0, c2}), Children(pComp));

    // An addition into the composite without an index appends.
    CFODrawShape* c3 = NewOutline(60, 0, 70, 10);
    CFOAddCompAction* pAdd = new CFOAddCompAction(&model, c3);
    pAdd->SetCompShape(pComp);
    ASSERT_TRUE(Run(pAdd));
    EXPECT_EQ((std::vector<CFODrawShape*>{c0, c2, c3}), Children(pComp));
    model.Undo();
    EXPECT_EQ((std::vector<CFODrawShape*>{c0, c2}), Children(pComp));
    EXPECT_EQ((std::vector<UINT>{3, 1, 3, 1, 3}), observer.ids);
    for (CFODrawShape* p : {c0, c1, c2, c3, static_cast<CFODrawShape*>(pComp)})
        p->Release();
}

// A composite built around a child of another composite and a free port,
// then added in the same step that takes them from their old places, owns
// them after the step, its undo and its redo.
TEST_F(AddRemoveTest, AnAddedCompositeOwnsThePartsTakenInTheSameStep)
{
    for (BOOL bIntoComposite : {TRUE, FALSE}) {
        SCOPED_TRACE(bIntoComposite ? "into the old composite" : "onto the page");
        CFODataModel m;
        CFODrawShape* c0 = NewOutline(0, 0, 10, 10);
        CFODrawShape* c1 = NewOutline(20, 0, 30, 10);
        CFOCompositeShape* pOld = NewComposite({c0, c1});
        m.AddShape(pOld);
        CFOPortShape* pPort = new CFOPortShape;
        pPort->AddRef();
        pPort->Create(FOPRect(40, 40, 48, 48));
        m.AddShape(pPort);

        CFOCompositeShape* pNew = NewComposite({c1});
        pNew->AddNewPort(pPort);
        CFODirectActionMacro* pMacro = new CFODirectActionMacro(&m);
        CFORemoveCompAction* pTake = new CFORemoveCompAction(&m, c1);
        pTake->SetCompShape(pOld);
        pMacro->AddAction(pTake);
        CFOTypedShapeObList<CFODrawShape*> ports;
        ports.AddTail(pPort);
        pMacro->AddAction(new CFORemoveCompsAction(&m, ports));
        CFOAddCompAction* pAdd = new CFOAddCompAction(&m, pNew);
        if (bIntoComposite)
            pAdd->SetCompShape(pOld);
        pMacro->AddAction(pAdd);
        ASSERT_TRUE(m.Do(pMacro, TRUE));
        EXPECT_EQ(pNew, c1->GetMainShape());
        EXPECT_EQ(pNew, pPort->GetMainShape());
        EXPECT_EQ(bIntoComposite ? static_cast<CFODrawShape*>(pOld) : nullptr, pNew->GetMainShape());
        m.Undo();
        EXPECT_EQ(pOld, c1->GetMainShape());
        EXPECT_EQ(nullptr, pPort->GetMainShape());
        m.Redo();
        EXPECT_EQ(pNew, c1->GetMainShape());
        EXPECT_EQ(pNew, pPort->GetMainShape());
        for (CFODrawShape* p : {c0, c1, static_cast<CFODrawShape*>(pPort), static_cast<CFODrawShape*>(pOld),
                                static_cast<CFODrawShape*>(pNew)})
            p->Release();
    }
}

TEST_F(AddRemoveTest, ChildrenRemovedAsAListComeBackAtTheirPositions)
{
    std::vector<CFODrawShape*> kids;
    CFOCompositeShape* pComp = NewComposite({});
    for (int i = 0; i < 6; ++i) {
        kids.push_back(NewOutline(i * 20, 0, i * 20 + 10, 10));
        pComp->AddShape(kids.back());
    }
    model.AddShape(pComp);
    CFODrawShape* pStranger = NewOutline(0, 50, 10, 60);

    Shapes list({kids[1], kids[4], pStranger});
    CFORemoveShapesFromCompositeAction* pRemove = new CFORemoveShapesFromCompositeAction(&model, list);
    pRemove->SetCompShape(pComp);
    ASSERT_TRUE(Run(pRemove));
    EXPECT_EQ(2, pRemove->GetIndexCount()) << "a shape that is no child gets no position";
    EXPECT_EQ((std::vector<CFODrawShape*>{kids[0], kids[2], kids[3], kids[5]}), Children(pComp));

    model.Undo();
    EXPECT_EQ((std::vector<CFODrawShape*>{kids[0], kids[1], kids[2], kids[3], kids[4], kids[5], pStranger}),
              Children(pComp));
    model.Redo();
    EXPECT_EQ((std::vector<CFODrawShape*>{kids[0], kids[2], kids[3], kids[5]}), Children(pComp));
    EXPECT_EQ((std::vector<UINT>{98, 97, 98}), observer.ids);
    EXPECT_EQ("Remove Shapes", observer.texts[0]);
    EXPECT_EQ("Add Shapes", observer.texts[1]);

    // Without positions an addition appends the whole list; without a
    // composite it fails.
    Shapes more({pStranger});
    CFOAddShapesToCompositeAction* pAdd = new CFOAddShapesToCompositeAction(&model, more);
    pAdd->SetCompShape(pComp);
    ASSERT_TRUE(Run(pAdd));
    EXPECT_EQ(pStranger, Children(pComp).back());
    EXPECT_FALSE(Run(new CFOAddShapesToCompositeAction(&model, more)));
    EXPECT_FALSE(Run(new CFORemoveShapesFromCompositeAction(&model, more)));

    for (CFODrawShape* p : kids)
        p->Release();
    pStranger->Release();
    pComp->Release();
}

// ---- Lists of top-level shapes

TEST_F(AddRemoveTest, ShapesRemovedAtOneFourAndSixComeBackThere)
{
    std::vector<CFODrawShape*> v;
    for (int i = 0; i < 8; ++i)
        v.push_back(AddRect(model, i * 20, 0, i * 20 + 10, 10));
    Shapes list({v[1], v[4], v[6]});
    CFORemoveCompsAction* pRemove = new CFORemoveCompsAction(&model, list);
    ASSERT_TRUE(Run(pRemove));
    int n = -1;
    EXPECT_TRUE(pRemove->GetIndex(v[4], n));
    EXPECT_EQ(4, n);
    EXPECT_EQ(5, model.GetCompsCount());

    model.Undo();
    EXPECT_EQ(v, Order(model));
    model.Redo();
    EXPECT_EQ((std::vector<CFODrawShape*>{v[0], v[2], v[3], v[5], v[7]}), Order(model));
    model.Undo();
    EXPECT_EQ(v, Order(model));
    EXPECT_EQ((std::vector<UINT>{4, 2, 4, 2}), observer.ids);
}

TEST_F(AddRemoveTest, ShapesOutsideTheModelGetNoPositionAndComeBackAtTheEnd)
{
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 20, 0, 30, 10);
    CFODrawShape* c = AddRect(model, 40, 0, 50, 10);
    CFODrawShape* pOutside = NewOutline(0, 40, 10, 50);
    Shapes list({pOutside, a});
    CFORemoveCompsAction* pRemove = new CFORemoveCompsAction(&model, list);
    ASSERT_TRUE(Run(pRemove));
    int n = 0;
    EXPECT_FALSE(pRemove->GetIndex(pOutside, n));
    model.Undo();
    EXPECT_EQ((std::vector<CFODrawShape*>{a, b, c, pOutside}), Order(model));
    pOutside->Release();

    // A list none of whose shapes are in the model removes nothing: refused.
    CFODrawShape* pStray = NewOutline(0, 0, 5, 5);
    Shapes strays({pStray});
    EXPECT_FALSE(Run(new CFORemoveCompsAction(&model, strays)));
    pStray->Release();
}

TEST_F(AddRemoveTest, AListAdditionAppendsAndItsUndoRemovesTheList)
{
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* p1 = NewOutline(20, 0, 30, 10);
    CFODrawShape* p2 = NewOutline(40, 0, 50, 10);
    Shapes list({p1, p2});
    CFOAddCompsAction* pAdd = new CFOAddCompsAction(&model, list);
    // The action keeps its own copy of the list.
    list.RemoveAll();
    ASSERT_TRUE(Run(pAdd));
    EXPECT_EQ((std::vector<CFODrawShape*>{a, p1, p2}), Order(model));
    model.Undo();
    EXPECT_EQ((std::vector<CFODrawShape*>{a}), Order(model));
    model.Redo();
    EXPECT_EQ((std::vector<CFODrawShape*>{a, p1, p2}), Order(model));
    EXPECT_EQ((std::vector<UINT>{2, 4, 2}), observer.ids);
    p1->Release();
    p2->Release();
}

TEST_F(AddRemoveTest, TheListAccessorsKeepEachShapeOnce)
{
    CFODrawShape* a = NewOutline(0, 0, 10, 10);
    CFODrawShape* b = NewOutline(20, 0, 30, 10);
    Shapes list({a});
    CFOAddCompsAction action(&model, list);
    action.AddShape(a);
    action.AddShape(nullptr);
    action.AddShape(b);
    EXPECT_EQ(2, action.GetShapeList()->GetCount());
    action.RemoveShape(a);
    action.RemoveShape(a);
    EXPECT_EQ(1, action.GetShapeList()->GetCount());
    Shapes more({a, b});
    action.RemoveAllShapes();
    action.AddShapes(&more);
    EXPECT_EQ(2, action.GetShapeList()->GetCount());
    action.SetIndex(a, 3);
    int n = 0;
    EXPECT_TRUE(action.GetIndex(a, n));
    EXPECT_EQ(3, n);
    action.ClearAllIndex();
    EXPECT_FALSE(action.GetIndex(a, n));
    a->Release();
    b->Release();
}

// ---- Page background

TEST_F(AddRemoveTest, BackgroundShapesGoInAndOutOfThePageBackground)
{
    CFOBackShape* pBack = model.GetBackDrawComp();
    ASSERT_NE(nullptr, pBack);
    const int nBefore = pBack->GetCompCount();
    CFODrawShape* p1 = NewOutline(0, 0, 10, 10);
    CFODrawShape* p2 = NewOutline(20, 0, 30, 10);
    Shapes list({p1, p2});
    ASSERT_TRUE(Run(new CFOAddShapesToBackAction(&model, list)));
    EXPECT_EQ(nBefore + 2, pBack->GetCompCount());
    EXPECT_EQ(0, model.GetCompsCount()) << "the document's own list stays as it was";
    model.Undo();
    EXPECT_EQ(nBefore, pBack->GetCompCount());
    model.Redo();
    EXPECT_EQ(nBefore + 2, pBack->GetCompCount());

    Shapes one({p1});
    ASSERT_TRUE(Run(new CFORemoveShapesFromBackAction(&model, one)));
    EXPECT_EQ(nBefore + 1, pBack->GetCompCount());
    model.Undo();
    EXPECT_EQ(nBefore + 2, pBack->GetCompCount());
    EXPECT_EQ((std::vector<UINT>{88, 89, 88, 89, 88}), observer.ids);
    p1->Release();
    p2->Release();
}

// ---- Ports

TEST_F(AddRemoveTest, APortAddedToAShapeAndUndoneLeavesExactlyTheOtherPorts)
{
    CFORectShape* pHolder = AddRect(model, 0, 0, 100, 100);
    const int nBefore = pHolder->GetPortsCount();
    CFOPortShape* pPort = new CFOPortShape;
    pPort->AddRef();
    pPort->Create(CPoint(50, 0), pHolder);
    CFOAddPortAction* pAdd = new CFOAddPortAction(&model, pPort);
    pAdd->SetCompShape(pHolder);
    ASSERT_TRUE(Run(pAdd));
    EXPECT_EQ(nBefore + 1, pHolder->GetPortsCount());
    EXPECT_EQ(pPort, pHolder->GetPortAt(nBefore));

    model.Undo();
    EXPECT_EQ(nBefore, pHolder->GetPortsCount());
    for (int i = 0; i < pHolder->GetPortsCount(); ++i)
        EXPECT_NE(pPort, pHolder->GetPortAt(i));
    pPort->Release();
    // Only the action waiting in the redo ring keeps the port now.
    model.Redo();
    EXPECT_EQ(pPort, pHolder->GetPortAt(nBefore));

    CFORemovePortAction* pRemove = new CFORemovePortAction(&model, pPort);
    pRemove->SetCompShape(pHolder);
    ASSERT_TRUE(Run(pRemove));
    EXPECT_EQ(nBefore, pHolder->GetPortsCount());
    model.Undo();
    EXPECT_EQ(nBefore + 1, pHolder->GetPortsCount());
    EXPECT_EQ((std::vector<UINT>{95, 96, 95, 96, 95}), observer.ids);
    EXPECT_EQ("Add Shape", observer.texts[0]);
    EXPECT_EQ("Delete port", observer.texts[1]);
}

TEST_F(AddRemoveTest, APortOfACompositeGoesThroughTheShapeActions)
{
    CFOCompositeShape* pComp = NewComposite({NewOutline(0, 0, 10, 10)});
    pComp->GetShapeAt(0)->Release();
    model.AddShape(pComp);
    const int nBefore = pComp->GetPortsCount();
    CFOPortShape* pPort = new CFOPortShape;
    pPort->Create(CPoint(5, 0), pComp);
    CFOAddCompAction* pAdd = new CFOAddCompAction(&model, pPort);
    pAdd->SetCompShape(pComp);
    ASSERT_TRUE(Run(pAdd));
    EXPECT_EQ(nBefore + 1, pComp->GetPortsCount());
    EXPECT_EQ(1, pComp->GetCompCount()) << "a port is no child";
    model.Undo();
    EXPECT_EQ(nBefore, pComp->GetPortsCount());
    model.Redo();
    EXPECT_EQ(nBefore + 1, pComp->GetPortsCount());
    pComp->Release();
}

// ---- Links

TEST_F(AddRemoveTest, ALinkIsConnectedAddedAndTakenOffItsPortsAgain)
{
    CFORectShape* a = AddRect(model, 0, 0, 40, 40);
    CFORectShape* b = AddRect(model, 200, 0, 240, 40);
    CFOPortShape* pa = a->CreateDefaultPort(1.0, 0.5);
    CFOPortShape* pb = b->CreateDefaultPort(0.0, 0.5);
    CFOLinkShape* pLink = new CFOLinkShape;
    pLink->Create(FOPRect(0, 0, 10, 10));
    CFOAddLinkAction* pAdd = new CFOAddLinkAction(&model, pLink);
    pAdd->SetFromPort(pa);
    pAdd->SetToPort(pb);
    ASSERT_TRUE(Run(pAdd));
    EXPECT_EQ(pa, pLink->GetFromPort());
    EXPECT_EQ(pb, pLink->GetToPort());
    EXPECT_TRUE(pa->GetLinksList()->Find(pLink));
    EXPECT_TRUE(pb->GetLinksList()->Find(pLink));
    EXPECT_EQ(2, model.GetShapes()->FindIndex(pLink));
    // The ends were laid onto the ports.
    EXPECT_EQ(pa->GetLinkPoint(), pLink->GetPointAt(0));
    EXPECT_EQ(pb->GetLinkPoint(), pLink->GetPointAt(pLink->GetSpotCount() - 1));

    model.Undo();
    EXPECT_EQ(nullptr, pLink->GetFromPort());
    EXPECT_EQ(nullptr, pLink->GetToPort());
    EXPECT_FALSE(pa->GetLinksList()->Find(pLink));
    EXPECT_FALSE(pb->GetLinksList()->Find(pLink));
    EXPECT_EQ(-1, model.GetShapes()->FindIndex(pLink));

    model.Redo();
    EXPECT_EQ(pa, pLink->GetFromPort());
    EXPECT_TRUE(pb->GetLinksList()->Find(pLink));
    EXPECT_EQ(2, model.GetShapes()->FindIndex(pLink));

    CFORemoveLinkAction* pRemove = new CFORemoveLinkAction(&model, pLink);
    pRemove->SetFromPort(pa);
    pRemove->SetToPort(pb);
    ASSERT_TRUE(Run(pRemove));
    EXPECT_FALSE(pa->GetLinksList()->Find(pLink));
    model.Undo();
    EXPECT_TRUE(pa->GetLinksList()->Find(pLink));
    EXPECT_EQ((std::vector<UINT>{24, 25, 24, 25, 24}), observer.ids);
    EXPECT_EQ("Add Link Shape", observer.texts[0]);
    EXPECT_EQ("Remove Link Shape", observer.texts[1]);
}

TEST_F(AddRemoveTest, ALinkBetweenChildrenOfOneCompositeBelongsToThatComposite)
{
    CFORectShape* a = new CFORectShape;
    CFORectShape* b = new CFORectShape;
    a->Create(FOPRect(0, 0, 40, 40));
    b->Create(FOPRect(100, 0, 140, 40));
    CFOCompositeShape* pComp = NewComposite({a, b});
    model.AddShape(pComp);
    CFOPortShape* pa = a->CreateDefaultPort(1.0, 0.5);
    CFOPortShape* pb = b->CreateDefaultPort(0.0, 0.5);
    ASSERT_EQ(pComp, a->GetMainShape());

    CFOLinkShape* pLink = new CFOLinkShape;
    pLink->Create(FOPRect(40, 20, 100, 20));
    CFOAddLinkAction* pAdd = new CFOAddLinkAction(&model, pLink);
    pAdd->SetFromPort(pa);
    pAdd->SetToPort(pb);
    ASSERT_TRUE(Run(pAdd));
    EXPECT_EQ(pComp, pAdd->GetCompShape());
    EXPECT_EQ(2, pComp->GetShapeIndex(pLink));
    EXPECT_EQ(-1, model.GetShapes()->FindIndex(pLink));

    model.Undo();
    EXPECT_EQ(-1, pComp->GetShapeIndex(pLink));
    EXPECT_EQ(-1, model.GetShapes()->FindIndex(pLink));
    model.Redo();
    EXPECT_EQ(2, pComp->GetShapeIndex(pLink));
    EXPECT_EQ(1, model.GetCompsCount());
    pComp->Release();
}

TEST_F(AddRemoveTest, AFullPortLeavesThatEndOpenButTheLinkIsAddedAllTheSame)
{
    CFORectShape* a = AddRect(model, 0, 0, 40, 40);
    CFOPortShape* pa = a->CreateDefaultPort(1.0, 0.5);
    pa->PutPropIntValue(1930, 0); // no more links
    ASSERT_FALSE(pa->CanAddMoreLink());
    CFOLinkShape* pLink = new CFOLinkShape;
    pLink->Create(FOPRect(40, 20, 100, 20));
    CFOAddLinkAction* pAdd = new CFOAddLinkAction(&model, pLink);
    pAdd->SetFromPort(pa);
    ASSERT_TRUE(Run(pAdd));
    EXPECT_EQ(nullptr, pLink->GetFromPort());
    EXPECT_EQ(1, model.GetShapes()->FindIndex(pLink));
    EXPECT_FALSE(Run(new CFOAddLinkAction(&model, a))) << "only a link can be added as one";
}

// ---- Points

TEST_F(AddRemoveTest, UndoingAPointRemovalInsertsTheSameCoordinatesAtTheSameIndex)
{
    CFODrawShape* p = NewOutline(0, 0, 100, 50);
    model.AddShape(p);
    const std::vector<CPoint> before = PointsOf(p);

    CFORemoveSpotAction* pRemove = new CFORemoveSpotAction(&model, p);
    pRemove->SetSpotIndex(2);
    ASSERT_TRUE(Run(pRemove));
    EXPECT_EQ(CPoint(100, 50), pRemove->GetSpotPoint());
    EXPECT_EQ(3, p->GetSpotCount());
    model.Undo();
    EXPECT_EQ(before, PointsOf(p));
    model.Redo();
    EXPECT_EQ(3, p->GetSpotCount());
    model.Undo();

    CFOAddSpotAction* pAdd = new CFOAddSpotAction(&model, p);
    pAdd->SetSpotIndex(1);
    pAdd->SetSpotPoint(CPoint(50, -20));
    ASSERT_TRUE(Run(pAdd));
    EXPECT_EQ(CPoint(50, -20), p->GetPointAt(1));
    model.Undo();
    EXPECT_EQ(before, PointsOf(p));
    model.Redo();
    EXPECT_EQ(5, p->GetSpotCount());
    EXPECT_EQ((std::vector<UINT>{30, 29, 30, 29, 29, 30, 29}), observer.ids);
    EXPECT_EQ("Remove Vector", observer.texts[0]);
    EXPECT_EQ("Add New Vector", observer.texts[1]);
    p->Release();
}

TEST_F(AddRemoveTest, APointIndexOutsideTheListIsRefusedSoItsUndoCannotHarmOtherPoints)
{
    CFODrawShape* p = NewOutline(0, 0, 100, 50);
    model.AddShape(p);
    const std::vector<CPoint> before = PointsOf(p);
    struct Case
    {
        int nIndex;
    } cases[] = {{-1}, {4}, {99}};
    for (const Case& c : cases) {
        CFORemoveSpotAction* pRemove = new CFORemoveSpotAction(&model, p);
        pRemove->SetSpotIndex(c.nIndex);
        EXPECT_FALSE(Run(pRemove)) << c.nIndex;
        CFORemoveUserPointAction* pRemoveUser = new CFORemoveUserPointAction(&model, p);
        pRemoveUser->SetSpotIndex(c.nIndex);
        EXPECT_FALSE(Run(pRemoveUser)) << c.nIndex;
    }
    CFOAddSpotAction* pAdd = new CFOAddSpotAction(&model, p);
    pAdd->SetSpotIndex(9);
    EXPECT_FALSE(Run(pAdd));
    EXPECT_EQ(before, PointsOf(p));
    EXPECT_EQ(0, model.GetUndoActionCount());
    p->Release();
}

TEST_F(AddRemoveTest, UserAnchorPointsAreInsertedAndRemovedUndoably)
{
    CFODrawShape* p = NewOutline(0, 0, 100, 50);
    model.AddShape(p);
    ASSERT_EQ(0, p->GetUserPointCount());
    CFOAddUserPointAction* pAdd = new CFOAddUserPointAction(&model, p);
    pAdd->SetSpotIndex(0);
    pAdd->SetSpotPoint(CPoint(30, 20));
    ASSERT_TRUE(Run(pAdd));
    ASSERT_EQ(1, p->GetUserPointCount());
    EXPECT_EQ(CPoint(30, 20), p->GetUserPointAt(0));
    model.Undo();
    EXPECT_EQ(0, p->GetUserPointCount());
    model.Redo();

    CFORemoveUserPointAction* pRemove = new CFORemoveUserPointAction(&model, p);
    pRemove->SetSpotIndex(0);
    ASSERT_TRUE(Run(pRemove));
    EXPECT_EQ(0, p->GetUserPointCount());
    model.Undo();
    ASSERT_EQ(1, p->GetUserPointCount());
    EXPECT_EQ(CPoint(30, 20), p->GetUserPointAt(0));
    EXPECT_EQ((std::vector<UINT>{107, 108, 107, 108, 107}), observer.ids);
    EXPECT_EQ("Add anchor", observer.texts[0]);
    EXPECT_EQ("Delete user anchor", observer.texts[1]);
    p->Release();
}

// ---- The shape array

TEST(CFODrawShapeArrayTest, KeepsShapePointersInOrder)
{
    CFODrawShape a, b, c;
    CFODrawShapeArray arr;
    EXPECT_EQ(0, arr.Add(&a));
    EXPECT_EQ(1, arr.Add(&c));
    arr.InsertAt(1, &b);
    arr.SetAtGrow(4, &a);
    EXPECT_EQ(5, arr.GetSize());
    EXPECT_EQ(&b, arr.GetAt(1));
    EXPECT_EQ(&c, arr.GetAt(2));
    EXPECT_EQ(nullptr, arr.GetAt(3));
    arr.SetAt(3, &c);
    CFODrawShapeArray copy;
    copy.Copy(arr);
    copy.Append(arr);
    EXPECT_EQ(10, copy.GetSize());
    EXPECT_EQ(&c, copy.GetAt(8));
}
