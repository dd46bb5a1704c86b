// Same-size macro factors, spot actions and their inverse offsets, and the
// link-end actions with the links that follow the changed end.
#include "model/FOSizeActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EditingTestSupport.h"
#include "ModelLinkFixtures.h"
#include "model/CFODataModel.h"
#include "model/FORotateScaleActions.h"

using namespace editing_test;

namespace {

// A model that records the factors and handle of each resize it is asked
// for, and then resizes.
class ScaleSpyModel : public CFODataModel
{
public:
    struct Call
    {
        CFODrawShape* pShape;
        double dx, dy;
        FO_CONTROL_HANDLE nHandle;
    };
    std::vector<Call> calls;
    int ScaleShape(CFODrawShape* pShape, double dx, double dy, FO_CONTROL_HANDLE nHandle) override
    {
        calls.push_back(Call{pShape, dx, dy, nHandle});
        return CFODataModel::ScaleShape(pShape, dx, dy, nHandle);
    }
    const Call* CallFor(CFODrawShape* p) const
    {
        for (const Call& c : calls)
            if (c.pShape == p)
                return &c;
        return nullptr;
    }
};

} // namespace

TEST(FOSizeActionsTest, TheFactorsComeFromTheMainShapesSideOverTheShapes)
{
    struct Case
    {
        CFOSizeAction::SizementFlag nType;
        long nWidth, nHeight;
        double dx, dy;
        const char* pszText;
    } cases[] = {
        {CFOSizeAction::SizeWidth, 50, 25, 2.0, 1.0, "Make Shapes Same Width"},
        {CFOSizeAction::SizeHeight, 50, 25, 1.0, 2.0, "Make Shapes Same Height"},
        {CFOSizeAction::SizeBoth, 50, 25, 2.0, 2.0, "Make Shapes Same Size"},
        {CFOSizeAction::SizeNone, 50, 25, 1.0, 1.0, "*Unknown Action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        ScaleSpyModel model;
        CFODrawShape* m = AddRect(model, 0, 0, 100, 50);
        CFODrawShape* s = AddRect(model, 200, 0, 200 + c.nWidth, c.nHeight);
        CFOSizeAction action(&model);
        action.SetMainShape(m);
        action.SetSizeType(c.nType);
        Shapes list({m, s});
        action.AddShapes(list);
        ASSERT_NE(nullptr, action.FindScaleAction(s));
        ASSERT_NE(nullptr, action.FindScaleAction(m));
        EXPECT_TRUE(action.Execute());
        const ScaleSpyModel::Call* pCall = model.CallFor(s);
        ASSERT_NE(nullptr, pCall);
        EXPECT_DOUBLE_EQ(c.dx, pCall->dx);
        EXPECT_DOUBLE_EQ(c.dy, pCall->dy);
        EXPECT_EQ(TopLeft, pCall->nHandle);
        ASSERT_NE(nullptr, model.CallFor(m));
        EXPECT_DOUBLE_EQ(1.0, model.CallFor(m)->dx) << "the main shape in the list";
        EXPECT_DOUBLE_EQ(1.0, model.CallFor(m)->dy);
        CString strText;
        action.Sprint(strText);
        EXPECT_STREQ(c.pszText, strText);
    }
}

namespace {

// A shape whose snap rectangle has no width, as no stock shape keeps one.
class FlatShape : public CFORectShape
{
public:
    FOPRect GetSnapRect() const override { return FOPRect(200, 0, 200, 25); }
};

} // namespace

TEST(FOSizeActionsTest, AZeroSideCountsAsOneUnit)
{
    ScaleSpyModel model;
    CFODrawShape* m = AddRect(model, 0, 0, 100, 50);
    FlatShape* p = new FlatShape;
    p->Create(FOPRect(200, 0, 210, 25));
    PutShapes(model, {p});
    CFOSizeAction action(&model);
    action.SetMainShape(m);
    action.SetSizeType(CFOSizeAction::SizeBoth);
    Shapes list({p});
    action.AddShapes(list);
    EXPECT_TRUE(action.Execute());
    ASSERT_NE(nullptr, model.CallFor(p));
    EXPECT_DOUBLE_EQ(100.0, model.CallFor(p)->dx);
    EXPECT_DOUBLE_EQ(2.0, model.CallFor(p)->dy);
}

TEST(FOSizeActionsTest, LinksGetNoResizeButCountForTheArea)
{
    CFODataModel model;
    CFODrawShape* m = AddRect(model, 0, 0, 100, 50);
    CFODrawPortsShape* n1 = NewPortsNode(CRect(0, 200, 20, 220), {CPoint(20, 210)});
    CFODrawPortsShape* n2 = NewPortsNode(CRect(300, 400, 320, 420), {CPoint(300, 410)});
    CFOLinkShape* pLink = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
    PutShapes(model, {n1, n2, pLink});
    pLink->UpdateHardWay();
    CFOSizeAction* pAction = new CFOSizeAction(&model);
    pAction->SetMainShape(m);
    pAction->SetSizeType(CFOSizeAction::SizeWidth);
    Shapes list({m, pLink});
    pAction->AddShapes(list);
    EXPECT_EQ(1, pAction->GetActionList()->GetCount());
    EXPECT_EQ(nullptr, pAction->FindScaleAction(pLink));
    EXPECT_EQ(2, pAction->GetShapeList()->GetCount());
    const CRect rc = pAction->GetMaxPosition();
    EXPECT_GE(rc.bottom, 410) << "the link's area counts";
    ASSERT_TRUE(model.Do(pAction, TRUE));
    // The undo copy gets as many shapes as there are resize actions: the
    // last ones.
    std::unique_ptr<CFOBaseAction> pUndo(pAction->GetUndoAction());
    CFOSizeAction* pCopy = static_cast<CFOSizeAction*>(pUndo.get());
    ASSERT_EQ(1, pCopy->GetShapeList()->GetCount());
    EXPECT_EQ(pLink, pCopy->GetShapeList()->GetHead());
    EXPECT_EQ(m, pCopy->GetMainShape());
    CString strText;
    pCopy->Sprint(strText);
    EXPECT_STREQ("*Unknown Action", strText);
    CFOSizeAction empty(&model);
    EXPECT_TRUE(empty.Execute());
}

TEST(FOSizeActionsTest, UndoingASpotMoveMovesTheSameSpotBackByTheNegatedOffset)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 40, 20);
    CFOSizeSpotAction* pAction = new CFOSizeSpotAction(&model, a, 2, CPoint(10, 30));
    ASSERT_TRUE(model.Do(pAction, TRUE));
    EXPECT_EQ(FOPRect(0, 0, 50, 50), a->GetSnapRect());
    std::unique_ptr<CFOBaseAction> pUndo(pAction->GetUndoAction());
    CFOSizeSpotAction* pBack = static_cast<CFOSizeSpotAction*>(pUndo.get());
    EXPECT_EQ(2, pBack->GetNewIndex());
    EXPECT_EQ(CPoint(-10, -30), pBack->GetNewPoint());
    model.Undo();
    EXPECT_EQ(FOPRect(0, 0, 40, 20), a->GetSnapRect());
    std::unique_ptr<CFOBaseAction> pCentre(
        (new CFOSizeCenterSpotAction(&model, a, 1, CPoint(4, 5)))->GetUndoAction());
    EXPECT_EQ(CPoint(-4, -5), static_cast<CFOSizeCenterSpotAction*>(pCentre.get())->GetNewPoint());
}

namespace {

// Two nodes joined by a main link, and a follower link from a third node
// that starts at the same port as the main link.
struct LinkScene
{
    CFODataModel model;
    CFODrawPortsShape* n1;
    CFODrawPortsShape* n2;
    CFODrawPortsShape* n3;
    CFOLinkShape* pMain;
    CFOLinkShape* pFollow;
    LinkScene()
    {
        n1 = NewPortsNode(CRect(0, 0, 40, 40), {CPoint(40, 20), CPoint(20, 40)});
        n2 = NewPortsNode(CRect(200, 0, 240, 40), {CPoint(200, 20), CPoint(220, 40)});
        n3 = NewPortsNode(CRect(100, 200, 140, 240), {CPoint(120, 200)});
        pMain = NewLinkBetween(n1->GetPortAt(0), n2->GetPortAt(0));
        pFollow = NewLinkBetween(n1->GetPortAt(0), n3->GetPortAt(0));
        PutShapes(model, {n1, n2, n3, pMain, pFollow});
    }
};

} // namespace

TEST(FOSizeActionsTest, APortActionWithoutANewPortDetachesTheStartOfTheLinkAndItsFollowers)
{
    LinkScene s;
    CFOPortShape* pOld = s.n1->GetPortAt(0);
    CFOSizePortAction* pAction = new CFOSizePortAction(&s.model, s.pMain, 0, CPoint(-10, 0));
    pAction->SetOldPort(pOld);
    pAction->SetNewPort(nullptr);
    pAction->m_listLinks.AddTail(s.pFollow);
    ASSERT_TRUE(s.model.Do(pAction, TRUE));
    EXPECT_EQ(nullptr, s.pMain->GetFromPort());
    EXPECT_EQ(nullptr, s.pFollow->GetFromPort());
    EXPECT_EQ(0, CountLinkAt(pOld, s.pMain));
    EXPECT_EQ(0, CountLinkAt(pOld, s.pFollow));
    EXPECT_EQ(pOld, pAction->GetOldPort());
    s.model.Undo();
    EXPECT_EQ(pOld, s.pMain->GetFromPort()) << "the port recorded at execution";
    EXPECT_EQ(pOld, s.pFollow->GetFromPort());
    EXPECT_EQ(1, CountLinkAt(pOld, s.pMain));
    EXPECT_EQ(1, CountLinkAt(pOld, s.pFollow));
}

TEST(FOSizeActionsTest, APortActionOnTheLastPointMovesTheToEndOntoTheNewPort)
{
    LinkScene s;
    CFOPortShape* pOld = s.n2->GetPortAt(0);
    CFOPortShape* pNew = s.n2->GetPortAt(1);
    const CPoint ptEnd = s.pMain->GetPointAt(s.pMain->GetSpotCount() - 1);
    CFOSizePortAction* pAction = new CFOSizePortAction(&s.model, s.pMain, 1, CPoint(20, 20));
    pAction->SetNewPort(pNew);
    ASSERT_TRUE(s.model.Do(pAction, TRUE));
    EXPECT_EQ(pNew, s.pMain->GetToPort());
    EXPECT_EQ(0, CountLinkAt(pOld, s.pMain));
    EXPECT_EQ(1, CountLinkAt(pNew, s.pMain));
    EXPECT_EQ(ptEnd + CPoint(20, 20), s.pMain->GetPointAt(s.pMain->GetSpotCount() - 1));
    s.model.Undo();
    EXPECT_EQ(pOld, s.pMain->GetToPort());
    EXPECT_EQ(0, CountLinkAt(pNew, s.pMain));
    EXPECT_EQ(ptEnd, s.pMain->GetPointAt(s.pMain->GetSpotCount() - 1));
}

TEST(FOSizeActionsTest, BreakingTheToEndClearsTheFollowersThirdPortAndUndoLaysThemBack)
{
    LinkScene s;
    CFOPortShape* pTo = s.n2->GetPortAt(0);
    // The follower lies on the main link's "to" port.
    s.pFollow->SetThirdPort(pTo, s.pMain);
    pTo->AddLayLinkShape(s.pFollow);
    CFOBreakLinkAction* pAction = new CFOBreakLinkAction(&s.model, s.pMain, FALSE);
    pAction->m_listLinks.AddTail(s.pFollow);
    pAction->m_listLinks.AddTail(static_cast<CFODrawShape*>(nullptr));
    ASSERT_TRUE(s.model.Do(pAction, TRUE));
    EXPECT_EQ(nullptr, s.pMain->GetToPort());
    EXPECT_EQ(nullptr, s.pFollow->GetThirdPort());
    EXPECT_EQ(0, CountLayLinkAt(pTo, s.pFollow));
    EXPECT_EQ(0, CountLinkAt(pTo, s.pMain));
    EXPECT_FALSE(pAction->GetSaveUpdateRect().IsRectEmpty()) << "the area after the change";
    s.model.Undo();
    EXPECT_EQ(pTo, s.pMain->GetToPort());
    EXPECT_EQ(pTo, s.pFollow->GetThirdPort());
    EXPECT_EQ(1, CountLayLinkAt(pTo, s.pFollow));
    EXPECT_EQ(1, CountLinkAt(pTo, s.pMain));
}

TEST(FOSizeActionsTest, TheThirdPortIsSetFirstAndSwappedByUndo)
{
    LinkScene s;
    CFOPortShape* pThird = s.n3->GetPortAt(0);
    CFOBreakLinkAction* pAction = new CFOBreakLinkAction(&s.model, s.pFollow, TRUE);
    pAction->SetNewPort(s.n1->GetPortAt(1));
    pAction->m_pNewThirdPort = pThird;
    pAction->m_pNewLayOnLink = s.pMain;
    ASSERT_TRUE(s.model.Do(pAction, TRUE));
    EXPECT_EQ(pThird, s.pFollow->GetThirdPort());
    EXPECT_EQ(s.pMain, s.pFollow->GetThirdLink());
    EXPECT_EQ(1, CountLayLinkAt(pThird, s.pFollow));
    EXPECT_EQ(s.n1->GetPortAt(1), s.pFollow->GetFromPort());
    s.model.Undo();
    EXPECT_EQ(nullptr, s.pFollow->GetThirdPort());
    EXPECT_EQ(0, CountLayLinkAt(pThird, s.pFollow));
    EXPECT_EQ(s.n1->GetPortAt(0), s.pFollow->GetFromPort());
    s.model.Redo();
    EXPECT_EQ(pThird, s.pFollow->GetThirdPort());
}
