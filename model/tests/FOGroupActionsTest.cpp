// Group and ungroup actions: where children and groups go in the stacking
// order, that undo and redo keep the very same shape objects, groups
// nested in a composite, the macros, and the recorded positions.
#include "model/FOGroupActions.h"

#include <gtest/gtest.h>

#include "ActionTestSupport.h"
#include "EditingTestSupport.h"
#include "ModelLinkFixtures.h"
#include "model/CFODataModel.h"
#include "shapes/composite/CFOGroupShape.h"

using namespace action_test;
using namespace editing_test;

namespace {

std::vector<CFODrawShape*> ChildrenOf(CFOCompositeShape* p)
{
    std::vector<CFODrawShape*> v;
    for (int i = 0; i < p->GetCompCount(); ++i)
        v.push_back(p->GetShapeAt(i));
    return v;
}

std::vector<CFODrawShape*> VecOf(CFOTypedShapeObList<CFODrawShape*>* pList)
{
    std::vector<CFODrawShape*> v;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        v.push_back(pList->GetNext(pos));
    return v;
}

CFORectShape* NewRect(long l, long t, long r, long b)
{
    CFORectShape* p = new CFORectShape;
    p->Create(FOPRect(l, t, r, b));
    return p;
}

} // namespace

TEST(FOGroupActionsTest, UngroupingPutsTheChildrenOnTopAndUndoRegroupsTheSameObjects)
{
    CFODataModel model;
    CFODrawShape* x = AddRect(model, 0, 0, 10, 10);
    CFORectShape* c1 = NewRect(100, 0, 110, 10);
    CFORectShape* c2 = NewRect(120, 0, 130, 10);
    CFORectShape* c3 = NewRect(140, 0, 150, 10);
    CFOCompositeShape* g = NewCompositeOf({c1, c2, c3}, CRect(100, 0, 150, 10));
    PutShapes(model, {g});
    CFODrawShape* y = AddRect(model, 200, 0, 210, 10);
    g->SetObjectCaption("Old caption");
    ASSERT_EQ((std::vector<CFODrawShape*>{x, g, y}), Order(model));

    CFOUnGroupAction* pAction = new CFOUnGroupAction(&model);
    pAction->SetGroupShape(g);
    ASSERT_TRUE(model.Do(pAction, TRUE));
    EXPECT_EQ((std::vector<CFODrawShape*>{x, y, c1, c2, c3}), Order(model)) << "children on top, child order";
    EXPECT_EQ(0, g->GetCompCount());
    EXPECT_EQ((std::vector<CFODrawShape*>{c1, c2, c3}), VecOf(pAction->GetBackCompList()));
    model.Undo();
    EXPECT_EQ((std::vector<CFODrawShape*>{x, y, g}), Order(model)) << "the same group, now on top";
    EXPECT_EQ((std::vector<CFODrawShape*>{c1, c2, c3}), ChildrenOf(g)) << "sorted by their stacking";
    EXPECT_NE(CString("Old caption"), g->GetObjectCaption()) << "a newly asked caption";
    EXPECT_FALSE(g->GetObjectName().IsEmpty());
    model.Redo();
    EXPECT_EQ((std::vector<CFODrawShape*>{x, y, c1, c2, c3}), Order(model));
    model.Undo();
    EXPECT_EQ((std::vector<CFODrawShape*>{x, y, g}), Order(model));
}

TEST(FOGroupActionsTest, GroupingMakesAGroupOnTopAndRecordsTheFormerPositions)
{
    CFODataModel model;
    IdObserver observer;
    model.AttachObserver(&observer);
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 20, 0, 30, 10);
    CFODrawShape* c = AddRect(model, 40, 0, 50, 10);
    CFODrawShape* d = AddRect(model, 60, 0, 70, 10);
    CFOGroupAction* pAction = new CFOGroupAction(&model);
    // Listed out of stacking order: they enter the group as they are stacked.
    pAction->AddShape(d);
    pAction->AddShape(b);
    pAction->AddShape(b);
    ASSERT_TRUE(model.Do(pAction, TRUE));
    CFOCompositeShape* g = pAction->GetGroupShape();
    ASSERT_NE(nullptr, dynamic_cast<CFOGroupShape*>(g));
    EXPECT_EQ((std::vector<CFODrawShape*>{a, c, g}), Order(model));
    EXPECT_EQ((std::vector<CFODrawShape*>{b, d}), ChildrenOf(g));
    int nOrder = -1;
    EXPECT_TRUE(pAction->GetOrder(b, nOrder));
    EXPECT_EQ(1, nOrder);
    EXPECT_TRUE(pAction->GetOrder(d, nOrder));
    EXPECT_EQ(3, nOrder);
    EXPECT_FALSE(pAction->GetOrder(a, nOrder));
    EXPECT_TRUE(model.IsModified());
    model.Undo();
    EXPECT_EQ((std::vector<CFODrawShape*>{a, c, b, d}), Order(model));
    model.Redo();
    EXPECT_EQ((std::vector<CFODrawShape*>{a, c, g}), Order(model)) << "the same group object again";
    EXPECT_EQ((std::vector<UINT>{21, 22, 21}), observer.ids);
    model.DetachObserver(&observer);
}

TEST(FOGroupActionsTest, GroupingNothingStillMakesAnEmptyGroupAndSucceeds)
{
    CFODataModel model;
    CFOGroupAction action(&model);
    Shapes none({});
    CFOGroupShape* pGroup = new CFOGroupShape;
    pGroup->AddRef();
    EXPECT_FALSE(action.Group(none, pGroup));
    pGroup->Release();
    EXPECT_TRUE(action.Execute());
    EXPECT_NE(nullptr, action.GetGroupShape());
    EXPECT_EQ(0, model.GetCompsCount());
}

TEST(FOGroupActionsTest, AGroupInsideACompositeIsUngroupedThere)
{
    CFODataModel model;
    CFORectShape* c1 = NewRect(10, 10, 20, 20);
    CFORectShape* c2 = NewRect(30, 10, 40, 20);
    CFOCompositeShape* g = NewCompositeOf({c1, c2}, CRect(10, 10, 40, 20));
    CFORectShape* other = NewRect(50, 10, 60, 20);
    CFOCompositeShape* outer = NewCompositeOf({g, other}, CRect(0, 0, 100, 100));
    PutShapes(model, {outer});
    CFOUnGroupAction* pAction = new CFOUnGroupAction(&model);
    pAction->SetGroupShape(g);
    pAction->SetCompShape(outer);
    ASSERT_TRUE(model.Do(pAction, TRUE));
    EXPECT_EQ((std::vector<CFODrawShape*>{other, c1, c2}), ChildrenOf(outer));
    EXPECT_EQ((std::vector<CFODrawShape*>{outer}), Order(model)) << "the model's own list is not touched";
    model.Undo();
    EXPECT_EQ((std::vector<CFODrawShape*>{other, g}), ChildrenOf(outer));
    EXPECT_EQ((std::vector<CFODrawShape*>{c1, c2}), ChildrenOf(g));
    EXPECT_EQ((std::vector<CFODrawShape*>{outer}), Order(model));
}

TEST(FOGroupActionsTest, UngroupingSeveralGroupsAndUndoingRegroupsEachWithItsOwnChildren)
{
    CFODataModel model;
    CFORectShape* a1 = NewRect(0, 0, 10, 10);
    CFORectShape* a2 = NewRect(20, 0, 30, 10);
    CFORectShape* b1 = NewRect(100, 0, 110, 10);
    CFORectShape* b2 = NewRect(120, 0, 130, 10);
    CFOCompositeShape* ga = NewCompositeOf({a1, a2}, CRect(0, 0, 30, 10));
    CFOCompositeShape* gb = NewCompositeOf({b1, b2}, CRect(100, 0, 130, 10));
    PutShapes(model, {ga, gb});
    CFOMultiUnGroupAction* pMacro = new CFOMultiUnGroupAction(&model);
    for (CFOCompositeShape* g : {ga, gb}) {
        CFOUnGroupAction* u = new CFOUnGroupAction(&model);
        u->SetGroupShape(g);
        pMacro->AddAction(u);
    }
    pMacro->AddAction(nullptr);
    ASSERT_TRUE(model.Do(pMacro, TRUE));
    EXPECT_EQ((std::vector<CFODrawShape*>{a1, a2, b1, b2}), Order(model));
    Shapes freed({});
    pMacro->GetShapesList(&freed);
    ASSERT_EQ(4, freed.GetCount());
    EXPECT_EQ(b1, freed.GetHead()) << "last action first";
    EXPECT_EQ(a2, freed.GetTail());
    model.Undo();
    EXPECT_EQ((std::vector<CFODrawShape*>{ga, gb}), Order(model));
    EXPECT_EQ((std::vector<CFODrawShape*>{a1, a2}), ChildrenOf(ga));
    EXPECT_EQ((std::vector<CFODrawShape*>{b1, b2}), ChildrenOf(gb));
    CString strText;
    pMacro->Sprint(strText);
    EXPECT_STREQ("Ungroup", strText);
}

TEST(FOGroupActionsTest, TheGroupMacroListsItsGroupsLastFirstAndAnEmptyMacroSucceeds)
{
    CFODataModel model;
    CFOMultiGroupAction* pEmpty = new CFOMultiGroupAction(&model);
    EXPECT_TRUE(model.Do(pEmpty, TRUE));
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 20, 0, 30, 10);
    CFOMultiGroupAction* pMacro = new CFOMultiGroupAction(&model);
    CFOGroupAction* g1 = new CFOGroupAction(&model);
    g1->AddShape(a);
    CFOGroupAction* g2 = new CFOGroupAction(&model);
    g2->AddShape(b);
    pMacro->AddAction(g1);
    pMacro->AddAction(g2);
    ASSERT_TRUE(model.Do(pMacro, TRUE));
    Shapes groups({});
    pMacro->GetShapesList(&groups);
    ASSERT_EQ(2, groups.GetCount());
    EXPECT_EQ(g2->GetGroupShape(), groups.GetHead());
    EXPECT_EQ(g1->GetGroupShape(), groups.GetTail());
    EXPECT_EQ((std::vector<CFODrawShape*>{g1->GetGroupShape(), g2->GetGroupShape()}), Order(model));
}
