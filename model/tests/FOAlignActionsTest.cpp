// Align and spacing macros: the offsets they work out from the snap
// rectangles, the order spacing puts shapes in, and what their undo copies
// carry.
#include "model/FOAlignActions.h"

#include <gtest/gtest.h>

#include <memory>

#include "EditingTestSupport.h"
#include "ModelLinkFixtures.h"
#include "model/CFODataModel.h"
#include "model/FOMoveActions.h"

using namespace editing_test;

namespace {

CSize OffsetOf(CFOAlignAction& action, CFODrawShape* p)
{
    CFOMoveCompAction* pMove = action.FindMoveAction(p);
    return pMove ? pMove->GetCurrentSize() : CSize(-999, -999);
}

CSize OffsetOf(CFOSpacingAction& action, CFODrawShape* p)
{
    CFOMoveCompAction* pMove = action.FindMoveAction(p);
    return pMove ? pMove->GetCurrentSize() : CSize(-999, -999);
}

} // namespace

TEST(FOAlignActionsTest, EachAlignTypeMovesTheShapesOntoTheMainShapesEdgeOrCentre)
{
    // Main shape (100, 50, 201, 151): centre (150, 100).
    struct Case
    {
        CFOAlignAction::AlignFlag nType;
        const char* pszText;
        CSize szA, szB;
    } cases[] = {
        {CFOAlignAction::AlignTop, "Align top", CSize(0, 50), CSize(0, -150)},
        {CFOAlignAction::AlignMiddle, "Align middle", CSize(0, 95), CSize(0, -130)},
        {CFOAlignAction::AlignBottom, "Align bottom", CSize(0, 141), CSize(0, -109)},
        {CFOAlignAction::AlignLeft, "Align left", CSize(60, 0), CSize(-30, 0)},
        {CFOAlignAction::AlignCenter, "Align center", CSize(105, 0), CSize(10, 0)},
        {CFOAlignAction::AlignRight, "Align right", CSize(151, 0), CSize(51, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        CFODataModel model;
        CFODrawShape* m = AddRect(model, 100, 50, 201, 151);
        CFODrawShape* a = AddRect(model, 40, 0, 50, 10);
        CFODrawShape* b = AddRect(model, 130, 200, 150, 260);
        CFOAlignAction* pAction = new CFOAlignAction(&model);
        pAction->SetAlignType(c.nType);
        Shapes list({m, a, b});
        pAction->AddShapes(list);
        pAction->SetMainShape(m);
        ASSERT_TRUE(model.Do(pAction, TRUE));
        EXPECT_EQ(c.szA, OffsetOf(*pAction, a));
        EXPECT_EQ(c.szB, OffsetOf(*pAction, b));
        EXPECT_EQ(CSize(0, 0), OffsetOf(*pAction, m)) << "the main shape stays";
        EXPECT_EQ(FOPRect(100, 50, 201, 151), m->GetSnapRect());
        CString strText;
        pAction->Sprint(strText);
        EXPECT_STREQ(c.pszText, strText);
        // The undo copy carries type 0 and moves every shape back.
        std::unique_ptr<CFOBaseAction> pUndo(pAction->GetUndoAction());
        pUndo->Sprint(strText);
        EXPECT_STREQ("*Unknown Action", strText);
        model.Undo();
        EXPECT_EQ(FOPRect(40, 0, 50, 10), a->GetSnapRect());
        EXPECT_EQ(FOPRect(130, 200, 150, 260), b->GetSnapRect());
    }
}

TEST(FOAlignActionsTest, AnAlignedShapeAndALinkKeepTheOffsetsTheirMovesHad)
{
    CFODataModel model;
    CFODrawShape* m = AddRect(model, 100, 0, 150, 50);
    CFODrawShape* a = AddRect(model, 100, 80, 120, 90);
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 200, 20, 220), {CPoint(20, 210)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(300, 200, 320, 220), {CPoint(300, 210)});
    CFOLinkShape* pLink = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
    PutShapes(model, {n1, n2, pLink});
    CFOAlignAction action(&model);
    action.SetAlignType(CFOAlignAction::AlignLeft);
    action.AddShape(m);
    action.AddShape(a);
    action.AddShape(a);
    action.AddShape(nullptr);
    action.AddShape(pLink);
    action.SetMainShape(m);
    EXPECT_EQ(3, action.GetShapeList()->GetCount()) << "null and a repeated shape are ignored";
    action.FindMoveAction(a)->SetCurrentSize(CSize(7, 7));
    action.FindMoveAction(pLink)->SetCurrentSize(CSize(0, 0));
    ASSERT_TRUE(action.Execute());
    EXPECT_EQ(CSize(7, 7), OffsetOf(action, a)) << "already aligned: the offset it had";
    EXPECT_EQ(CSize(0, 0), OffsetOf(action, pLink)) << "links are not aligned";
}

TEST(FOAlignActionsTest, AnEmptyAlignDoesNothingAndSucceeds)
{
    CFODataModel model;
    CFOAlignAction action(&model);
    action.SetAlignType(CFOAlignAction::AlignTop);
    EXPECT_TRUE(action.Execute());
    CFOSpacingAction spacing(&model);
    EXPECT_TRUE(spacing.Execute());
}

TEST(FOAlignActionsTest, SpacingAcrossOrdersByCentreAndMakesTheGapsEqual)
{
    CFODataModel model;
    // Listed C, A, B with centres A < B < C; gaps 4, 3 and 3 to D.
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 14, 0, 24, 10);
    CFODrawShape* c = AddRect(model, 27, 0, 37, 10);
    CFODrawShape* d = AddRect(model, 40, 0, 50, 10);
    CFOSpacingAction* pAction = new CFOSpacingAction(&model);
    pAction->SetSpacingType(CFOSpacingAction::SpacingAcross);
    Shapes list({c, d, a, b});
    pAction->AddShapes(list);
    ASSERT_TRUE(model.Do(pAction, TRUE));
    // Sum 10, gap 3: A stays, the last one ends one unit further left.
    EXPECT_EQ(FOPRect(0, 0, 10, 10), a->GetSnapRect());
    EXPECT_EQ(FOPRect(13, 0, 23, 10), b->GetSnapRect());
    EXPECT_EQ(FOPRect(26, 0, 36, 10), c->GetSnapRect());
    EXPECT_EQ(FOPRect(39, 0, 49, 10), d->GetSnapRect());
    EXPECT_EQ(CSize(0, 0), OffsetOf(*pAction, a));
    CString strText;
    pAction->Sprint(strText);
    EXPECT_STREQ("Spacing Across", strText);
    model.Undo();
    EXPECT_EQ(FOPRect(14, 0, 24, 10), b->GetSnapRect());
    EXPECT_EQ(FOPRect(40, 0, 50, 10), d->GetSnapRect());
}

TEST(FOAlignActionsTest, SpacingDownWorksOnTheVerticalGaps)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 50, 30, 60, 50);
    CFODrawShape* c = AddRect(model, 20, 100, 30, 110);
    CFOSpacingAction action(&model);
    action.SetSpacingType(CFOSpacingAction::SpacingDown);
    Shapes list({b, c, a});
    action.AddShapes(list);
    ASSERT_TRUE(action.Execute());
    // Gaps 20 and 50: gap 35.
    EXPECT_EQ(FOPRect(50, 45, 60, 65), b->GetSnapRect());
    EXPECT_EQ(FOPRect(20, 100, 30, 110), c->GetSnapRect());
    EXPECT_EQ(CSize(0, 15), OffsetOf(action, b));
    EXPECT_EQ(CSize(0, 0), OffsetOf(action, c)) << "already in place: the offset stays";
}

TEST(FOAlignActionsTest, SpacingTwoShapesOrAnUnknownTypeMovesNothing)
{
    struct Case
    {
        int nShapes;
        CFOSpacingAction::SpacingFlag nType;
        const char* pszText;
    } cases[] = {
        {2, CFOSpacingAction::SpacingAcross, "Spacing Across"},
        {3, CFOSpacingAction::SpacingNone, "*Unknown Action"},
        {3, CFOSpacingAction::SpacingFlag(7), "None"},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
        CFODrawShape* b = AddRect(model, 30, 0, 40, 10);
        CFODrawShape* x = AddRect(model, 41, 0, 45, 10);
        CFOSpacingAction action(&model);
        action.SetSpacingType(c.nType);
        action.AddShape(a);
        action.AddShape(b);
        if (c.nShapes == 3)
            action.AddShape(x);
        EXPECT_TRUE(action.Execute());
        EXPECT_EQ(FOPRect(30, 0, 40, 10), b->GetSnapRect());
        EXPECT_EQ(FOPRect(41, 0, 45, 10), x->GetSnapRect());
        CString strText;
        action.Sprint(strText);
        EXPECT_STREQ(c.pszText, strText);
    }
}

TEST(FOAlignActionsTest, TheSpacingMainShapeIsTheFirstMarkedOne)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 30, 0, 40, 10);
    CFOSpacingAction action(&model);
    action.AddShape(a);
    action.AddShape(b);
    EXPECT_EQ(nullptr, action.GetMainShape());
    b->SetMainObj(TRUE);
    EXPECT_EQ(b, action.GetMainShape());
}
