// Order actions: the inverse types, the order in which a macro's undo runs,
// duplicates in the macro, and the layout-order changes on the model's
// working list.
#include "model/FOOrderActions.h"

#include <gtest/gtest.h>

#include <memory>

#include "ActionTestSupport.h"
#include "EditingTestSupport.h"
#include "model/CFODataModel.h"

using namespace action_test;
using namespace editing_test;

TEST(FOOrderActionsTest, ASingleOrderActionBecomesItsInverseWhenItRuns)
{
    struct Case
    {
        CFOOrderSingleAction::OrderFlag nType, nInverse;
        const char* pszBefore;
        const char* pszAfter;
    } cases[] = {
        {CFOOrderSingleAction::OrderNone, CFOOrderSingleAction::OrderNone, "None action", "None action"},
        {CFOOrderSingleAction::OrderToFront, CFOOrderSingleAction::OrderToBack, "Bring Shape to Front",
         "Send Shape to Back"},
        {CFOOrderSingleAction::OrderToBack, CFOOrderSingleAction::OrderToFront, "Send Shape to Back",
         "Bring Shape to Front"},
        {CFOOrderSingleAction::OrderForward, CFOOrderSingleAction::OrderBackward, "Bring Shapes Forward",
         "Send Shape Backward"},
        {CFOOrderSingleAction::OrderBackward, CFOOrderSingleAction::OrderForward, "Send Shape Backward",
         "Bring Shapes Forward"},
        {CFOOrderSingleAction::OrderFlag(9), CFOOrderSingleAction::OrderNone, "*Unknown Action", "None action"},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
        AddRect(model, 20, 0, 30, 10);
        CFOOrderSingleAction action(&model, a);
        action.SetOrderType(c.nType);
        CString strText;
        action.Sprint(strText);
        EXPECT_STREQ(c.pszBefore, strText);
        EXPECT_TRUE(action.Execute());
        CFOOrderSingleAction::OrderFlag nNow;
        action.GetOrderType(nNow);
        EXPECT_EQ(c.nInverse, nNow);
        EXPECT_EQ(c.nType, action.GetDoneType());
        action.Sprint(strText);
        EXPECT_STREQ(c.pszAfter, strText);
    }
}

TEST(FOOrderActionsTest, TheModelMovesTheShapeByTheOrderType)
{
    struct Case
    {
        CFOOrderSingleAction::OrderFlag nType;
        int nShape;
        std::vector<int> want;
    } cases[] = {
        {CFOOrderSingleAction::OrderToFront, 0, {1, 2, 3, 0}},
        {CFOOrderSingleAction::OrderToBack, 2, {2, 0, 1, 3}},
        {CFOOrderSingleAction::OrderForward, 1, {0, 2, 1, 3}},
        {CFOOrderSingleAction::OrderBackward, 2, {0, 2, 1, 3}},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        std::vector<CFODrawShape*> v;
        for (int i = 0; i < 4; ++i)
            v.push_back(AddRect(model, i * 20, 0, i * 20 + 10, 10));
        CFOOrderSingleAction* pAction = new CFOOrderSingleAction(&model, v[size_t(c.nShape)]);
        pAction->SetOrderType(c.nType);
        ASSERT_TRUE(model.Do(pAction, TRUE));
        std::vector<CFODrawShape*> want;
        for (int i : c.want)
            want.push_back(v[size_t(i)]);
        EXPECT_EQ(want, Order(model)) << int(c.nType);
    }
}

TEST(FOOrderActionsTest, UndoingToFrontOfTwoShapesSendsTheSecondThenTheFirstToTheBack)
{
    CFODataModel model;
    IdObserver observer;
    model.AttachObserver(&observer);
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 20, 0, 30, 10);
    CFODrawShape* c = AddRect(model, 40, 0, 50, 10);
    CFOOrderAction* pAction = new CFOOrderAction(&model);
    CFOOrderSingleAction::OrderFlag f = CFOOrderSingleAction::OrderToFront;
    pAction->AddShape(a, f);
    pAction->AddShape(b, f);
    ASSERT_TRUE(model.Do(pAction, TRUE));
    EXPECT_EQ((std::vector<CFODrawShape*>{c, a, b}), Order(model)) << "B on top";
    model.Undo();
    EXPECT_EQ((std::vector<CFODrawShape*>{a, b, c}), Order(model)) << "A lowest, B just above";
    model.Redo();
    EXPECT_EQ((std::vector<CFODrawShape*>{c, a, b}), Order(model));
    EXPECT_EQ((std::vector<UINT>{14, 14, 14}), std::vector<UINT>(observer.ids.end() - 3, observer.ids.end()));
    model.DetachObserver(&observer);
}

TEST(FOOrderActionsTest, AddShapeSkipsARepeatedShapeAndAddShapesDoesNot)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFOOrderSingleAction::OrderFlag f = CFOOrderSingleAction::OrderForward;
    CFOOrderAction one(&model);
    one.AddShape(a, f);
    one.AddShape(a, f);
    one.AddShape(nullptr, f);
    EXPECT_EQ(1, one.GetActionList()->GetCount());
    CFOOrderAction two(&model);
    Shapes list({a});
    two.AddShapes(list, f);
    two.AddShapes(list, f);
    EXPECT_EQ(2, two.GetActionList()->GetCount());
    EXPECT_EQ(2, two.GetShapeList()->GetCount());
}

TEST(FOOrderActionsTest, AnEmptyOrderMacroIsNotLogged)
{
    CFODataModel model;
    CFOOrderAction* pAction = new CFOOrderAction(&model);
    EXPECT_FALSE(model.Do(pAction, TRUE));
    delete pAction;
    EXPECT_EQ(0, model.GetUndoActionCount());
}

namespace {

// Runs the layout-order action inside a prepared macro, which opens and
// closes the model's working list around it.
BOOL RunPrepared(CFODataModel& model, CFOAction* pAction)
{
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(&model);
    pMacro->EnablePrepare();
    pMacro->AddAction(pAction);
    if (model.Do(pMacro, TRUE))
        return TRUE;
    delete pMacro;
    return FALSE;
}

} // namespace

TEST(FOOrderActionsTest, AChangeOfOrderNumberMovesWhateverStandsAtTheOldPosition)
{
    CFODataModel model;
    std::vector<CFODrawShape*> v;
    for (int i = 0; i < 7; ++i)
        v.push_back(AddRect(model, i * 20, 0, i * 20 + 10, 10));
    // The shape named is not the one at position 2: the positions decide.
    CFOChangeOrdNum* pAction = new CFOChangeOrdNum(&model, v[6]);
    pAction->SetOldOrderType(2);
    pAction->SetNewOrderType(5);
    std::unique_ptr<CFOBaseAction> pUndo(pAction->GetUndoAction());
    long nNew = 0, nOld = 0;
    static_cast<CFOChangeOrdNum*>(pUndo.get())->GetNewOrderType(nNew);
    static_cast<CFOChangeOrdNum*>(pUndo.get())->GetOldOrderType(nOld);
    EXPECT_EQ(2, nNew);
    EXPECT_EQ(5, nOld);
    ASSERT_TRUE(RunPrepared(model, pAction));
    EXPECT_EQ((std::vector<CFODrawShape*>{v[0], v[1], v[3], v[4], v[5], v[2], v[6]}), Order(model));
    model.Undo();
    EXPECT_EQ(v, Order(model));
    model.Redo();
    EXPECT_EQ(v[2], Order(model)[5]);
}

TEST(FOOrderActionsTest, ExchangingTwoPositionsTwiceRestoresTheOrder)
{
    CFODataModel model;
    std::vector<CFODrawShape*> v;
    for (int i = 0; i < 5; ++i)
        v.push_back(AddRect(model, i * 20, 0, i * 20 + 10, 10));
    for (int nTime = 0; nTime < 2; ++nTime) {
        CFOExChangeOrdNum* pAction = new CFOExChangeOrdNum(&model, v[1]);
        pAction->SetOldOrderType(1);
        pAction->SetNewOrderType(3);
        ASSERT_TRUE(RunPrepared(model, pAction));
        if (nTime == 0) {
            EXPECT_EQ((std::vector<CFODrawShape*>{v[0], v[3], v[2], v[1], v[4]}), Order(model));
        }
    }
    EXPECT_EQ(v, Order(model));
    // Equal positions change nothing.
    CFOExChangeOrdNum* pSame = new CFOExChangeOrdNum(&model, v[1]);
    pSame->SetOldOrderType(2);
    pSame->SetNewOrderType(2);
    ASSERT_TRUE(RunPrepared(model, pSame));
    EXPECT_EQ(v, Order(model));
}
