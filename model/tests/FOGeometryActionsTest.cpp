// Mirror, skew, geometry snapshot, path sub-path and link layout actions:
// what each executes, what its undo and redo carry, the areas they report,
// and the start point of a link that joins another link.
#include "model/FOGeometryActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EditingTestSupport.h"
#include "ModelLinkFixtures.h"
#include "geometry/CFOSubPath.h"
#include "geometry/FOPathPoint.h"
#include "model/CFODataModel.h"
#include "model/FOMoveActions.h"
#include "shapes/core/FOPObjGeoData.h"
#include "shapes/lines/CFOPNewPathShape.h"

using namespace editing_test;

namespace {

BOOL DoOrDelete(CFODataModel& model, CFOBaseAction* pAction)
{
    if (model.Do(pAction, TRUE))
        return TRUE;
    delete pAction;
    return FALSE;
}

std::vector<CPoint> PointsOf(CFODrawShape* p)
{
    std::vector<CPoint> v;
    for (int i = 0; i < p->GetSpotCount(); ++i)
        v.push_back(p->GetPointAt(i));
    return v;
}

template <class T = CFOLinkShape> T* AddLinkThrough(CFODataModel& model, std::initializer_list<CPoint> pts)
{
    T* p = new T;
    p->AddRef();
    std::vector<CPoint> v(pts);
    p->Create(FOPRect(v.front().x, v.front().y, v.back().x, v.back().y));
    p->SetPoints(v.data(), int(v.size()));
    p->UpdateComp();
    model.AddShape(p);
    p->Release();
    return p;
}

// The library's renderer accepts no link-on-link pair; this model answers
// with the link the test names whenever the point lies on it.
class LinkOnLinkModel : public CFODataModel
{
public:
    CFOLinkShape* pOn = nullptr;
    CFODrawShape* HitTestOnLink(const CPoint& pt, CFOLinkShape* pExclude) override
    {
        CPoint ptOn;
        if (pOn && pOn != pExclude && pOn->GetNearestIntersectionPoint(pt + CPoint(0, 1), pt - CPoint(0, 1), ptOn))
            return pOn;
        return nullptr;
    }
};

} // namespace

// ---- Mirror

TEST(FOGeometryActionsTest, MirroringAboutAVerticalLineAndUndoingReturnsTheShapes)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 40, 20);
    CFODrawShape* b = AddRect(model, 120, 30, 150, 60);
    CFOMirrorShapesAction* pAction =
        new CFOMirrorShapesAction(&model, Shapes({a, b}), Shapes({b}), CPoint(100, 0), CPoint(100, 50));
    EXPECT_EQ(CRect(120, 30, 150, 60), pAction->GetTotalSnapRect()) << "over the reference shapes";
    ASSERT_TRUE(DoOrDelete(model, pAction));
    EXPECT_EQ(FOPRect(160, 0, 200, 20), a->GetSnapRect());
    EXPECT_EQ(FOPRect(50, 30, 80, 60), b->GetSnapRect());
    EXPECT_FALSE(pAction->GetSaveUpdateRect().IsRectEmpty());
    model.Undo();
    EXPECT_EQ(FOPRect(0, 0, 40, 20), a->GetSnapRect());
    EXPECT_EQ(FOPRect(120, 30, 150, 60), b->GetSnapRect());
    model.Redo();
    EXPECT_EQ(FOPRect(160, 0, 200, 20), a->GetSnapRect()) << "mirrored twice more: mirrored";
}

TEST(FOGeometryActionsTest, AMirrorWithoutShapesOrAboutOnePointIsNotLogged)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 40, 20);
    EXPECT_FALSE(DoOrDelete(model, new CFOMirrorShapesAction(&model, Shapes({a}), Shapes({a}), CPoint(5, 5), CPoint(5, 5))));
    EXPECT_FALSE(DoOrDelete(model, new CFOMirrorShapesAction(&model, Shapes({}), Shapes({a}), CPoint(0, 0), CPoint(0, 9))));
    EXPECT_EQ(0, model.GetUndoActionCount());
    EXPECT_EQ(FOPRect(0, 0, 40, 20), a->GetSnapRect());
    CFOMirrorShapesAction none(&model, Shapes({}), Shapes({}), CPoint(0, 0), CPoint(1, 1));
    EXPECT_EQ(CRect(0, 0, 0, 0), none.GetTotalSnapRect());
}

// ---- Skew

TEST(FOGeometryActionsTest, TheUndoOfASkewNegatesTheValueAboutTheSameOrigin)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 100, 50);
    a->SetPolyObject(TRUE);
    for (bool bX : {true, false}) {
        std::unique_ptr<CFOPSkewActionBase> pAction;
        if (bX)
            pAction.reset(new CFOPSkewXAction(&model, Shapes({a}), Shapes({a}), 100.0, 200.0, 30));
        else
            pAction.reset(new CFOPSkewYAction(&model, Shapes({a}), Shapes({a}), 100.0, 200.0, 30));
        std::unique_ptr<CFOBaseAction> pUndo(pAction->GetUndoAction());
        std::unique_ptr<CFOBaseAction> pRedo(pAction->GetRedoAction());
        CFOPSkewActionBase* pU = static_cast<CFOPSkewActionBase*>(pUndo.get());
        CFOPSkewActionBase* pR = static_cast<CFOPSkewActionBase*>(pRedo.get());
        EXPECT_EQ(pAction->GetID(), pU->GetID());
        EXPECT_EQ(-30, pU->GetAngle());
        EXPECT_EQ(30, pR->GetAngle());
        EXPECT_DOUBLE_EQ(100.0, pU->GetOriginX());
        EXPECT_DOUBLE_EQ(200.0, pU->GetOriginY());
        EXPECT_EQ(a, pU->GetShapeList()->GetHead());
        CString strText;
        pAction->Sprint(strText);
        EXPECT_STREQ(bX ? "Skew with X" : "Skew with Y", strText);
    }
}

TEST(FOGeometryActionsTest, TheSkewAreaCoversTheUpdateShapesNotTheSkewedOnes)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 100, 50);
    CFODrawShape* b = AddRect(model, 500, 500, 520, 530);
    a->SetPolyObject(TRUE);
    CFOPSkewXAction* pAction = new CFOPSkewXAction(&model, Shapes({a}), Shapes({b}), 0.0, 0.0, 10);
    const CRect rcB = pAction->GetMaxPosition();
    EXPECT_GE(rcB.left, 490);
    EXPECT_EQ(CRect(500, 500, 520, 530), pAction->GetTotalSnapRect());
    ASSERT_TRUE(DoOrDelete(model, pAction));
    EXPECT_EQ(rcB, pAction->GetSaveUpdateRect());
    // Nothing to skew, or a value of 0: not logged.
    EXPECT_FALSE(DoOrDelete(model, new CFOPSkewXAction(&model, Shapes({}), Shapes({b}), 0.0, 0.0, 10)));
    EXPECT_FALSE(DoOrDelete(model, new CFOPSkewYAction(&model, Shapes({a}), Shapes({a}), 0.0, 0.0, 0)));
    EXPECT_EQ(1, model.GetUndoActionCount());
}

// ---- Whole-geometry snapshots

TEST(FOGeometryActionsTest, AGeometrySnapshotIsRestoredExactlyWhateverMovedSince)
{
    for (bool bVisio : {false, true}) {
        SCOPED_TRACE(bVisio ? "handle frame" : "geometry");
        CFODataModel model;
        CFODrawShape* a = AddRect(model, 0, 0, 40, 20);
        const std::vector<CPoint> before = PointsOf(a);
        CFOAction* pAction = bVisio ? static_cast<CFOAction*>(new CFOMoveVisioGeoAction(&model, a))
                                    : static_cast<CFOAction*>(new CFOGeoAction(&model, a));
        EXPECT_FALSE(pAction->GetSaveUpdateRect().IsRectEmpty()) << "the area before, at construction";
        a->SetPointAt(1, a->GetPointAt(1) + CPoint(30, 0));
        a->SetPointAt(2, a->GetPointAt(2) + CPoint(30, 40));
        a->UpdateHardWay();
        const std::vector<CPoint> after = PointsOf(a);
        if (bVisio)
            static_cast<CFOMoveVisioGeoAction*>(pAction)->m_pNewGeoData = a->GetGeoData();
        else
            static_cast<CFOGeoAction*>(pAction)->m_pNewGeoData = a->GetGeoData();
        ASSERT_TRUE(DoOrDelete(model, pAction));
        EXPECT_EQ(after, PointsOf(a)) << "the shape keeps the state it has";
        // A later move, undone at once.
        ASSERT_TRUE(DoOrDelete(model, new CFOMoveCompAction(&model, a, CSize(100, 100))));
        model.Undo();
        model.Undo();
        EXPECT_EQ(before, PointsOf(a));
        model.Redo();
        EXPECT_EQ(after, PointsOf(a));
    }
}

TEST(FOGeometryActionsTest, ASnapshotActionWithoutANewSnapshotChangesNothing)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 10, 10, 50, 30);
    const std::vector<CPoint> before = PointsOf(a);
    CFOGeoAction action(&model, a);
    EXPECT_EQ(-1, action.GetVectorHandle());
    EXPECT_TRUE(action.Execute());
    EXPECT_EQ(before, PointsOf(a));
    std::unique_ptr<CFOBaseAction> pRedo(action.GetRedoAction());
    EXPECT_EQ(nullptr, static_cast<CFOGeoAction*>(pRedo.get())->m_pNewGeoData);
    std::unique_ptr<CFOBaseAction> pUndo(action.GetUndoAction());
    EXPECT_NE(nullptr, static_cast<CFOGeoAction*>(pUndo.get())->m_pNewGeoData);
}

TEST(FOGeometryActionsTest, ALinkWhoseFirstPointLandsOnAnotherLinkJoinsItAndLetsGoElsewhere)
{
    LinkOnLinkModel model;
    CFORectShape* a = AddRect(model, 0, 0, 40, 40);
    CFORectShape* b = AddRect(model, 300, 0, 340, 40);
    CFOPortShape* pa = a->GetPortAt(0);
    CFOPortShape* pb = b->GetPortAt(0);
    CFOLinkShape* pMain = AddLinkThrough(model, {pa->GetLinkPoint(), pb->GetLinkPoint()});
    pMain->SetFromPort(pa);
    pMain->SetToPort(pb);
    pa->AddLinkShape(pMain);
    pb->AddLinkShape(pMain);
    model.pOn = pMain;
    CFORectShape* c = AddRect(model, 130, 300, 170, 340);
    CFOPortShape* pc = c->GetPortAt(0);
    CFOLinkShape* pBranch = AddLinkThrough(model, {CPoint(150, 200), pc->GetLinkPoint()});
    pBranch->SetToPort(pc);
    pc->AddLinkShape(pBranch);
    pBranch->EnableOldLayoutStyle(TRUE);

    // The first point dragged onto the main link.
    CFOGeoAction* pJoin = new CFOGeoAction(&model, pBranch);
    pJoin->SetVectorHandle(0);
    pBranch->SetPointAt(0, CPoint(150, pa->GetLinkPoint().y));
    pJoin->m_pNewGeoData = pBranch->GetGeoData();
    ASSERT_TRUE(DoOrDelete(model, pJoin));
    EXPECT_EQ(pa, pBranch->GetFromPort());
    EXPECT_EQ(pb, pBranch->GetThirdPort());
    EXPECT_EQ(pMain, pBranch->GetThirdLink());
    EXPECT_EQ(1, CountLayLinkAt(pb, pBranch));
    EXPECT_EQ(1, CountLinkAt(pa, pBranch));

    // Dragged away from every link: start and third port let go.
    CFOGeoAction* pAway = new CFOGeoAction(&model, pBranch);
    pAway->SetVectorHandle(0);
    pBranch->SetPointAt(0, CPoint(150, 150));
    pAway->m_pNewGeoData = pBranch->GetGeoData();
    ASSERT_TRUE(DoOrDelete(model, pAway));
    EXPECT_EQ(nullptr, pBranch->GetFromPort());
    EXPECT_EQ(nullptr, pBranch->GetThirdPort());
    EXPECT_EQ(0, CountLayLinkAt(pb, pBranch));
    EXPECT_EQ(0, CountLinkAt(pa, pBranch));
    EXPECT_EQ(pc, pBranch->GetToPort());
}

TEST(FOGeometryActionsTest, WithAnotherVectorHandleALinkIsOnlyLaidOutAgain)
{
    LinkOnLinkModel model;
    CFORectShape* a = AddRect(model, 0, 0, 40, 40);
    CFORectShape* b = AddRect(model, 300, 0, 340, 40);
    CFOLinkShape* pMain = AddLinkThrough(model, {a->GetPortAt(0)->GetLinkPoint(), b->GetPortAt(0)->GetLinkPoint()});
    model.pOn = pMain;
    pMain->SetFromPort(a->GetPortAt(0));
    pMain->SetToPort(b->GetPortAt(0));
    CFOLinkShape* pOther = AddLinkThrough(model, {CPoint(150, 200), CPoint(150, 300)});
    CFOGeoAction* pAction = new CFOGeoAction(&model, pOther);
    pAction->SetVectorHandle(1);
    pOther->SetPointAt(0, CPoint(150, a->GetPortAt(0)->GetLinkPoint().y));
    pAction->m_pNewGeoData = pOther->GetGeoData();
    ASSERT_TRUE(DoOrDelete(model, pAction));
    EXPECT_EQ(nullptr, pOther->GetFromPort());
    EXPECT_EQ(nullptr, pOther->GetThirdPort());
}

// ---- Link layout style

TEST(FOGeometryActionsTest, UndoingALayoutStateSetsTheFlagBackAndOtherShapesAreLeftAlone)
{
    CFODataModel model;
    CFOLinkShape* pLink = AddLinkThrough(model, {CPoint(0, 0), CPoint(100, 0)});
    pLink->EnableOldLayoutStyle(FALSE);
    CFOPLinkAutoLayoutStateAction* pAction = new CFOPLinkAutoLayoutStateAction(&model, pLink);
    pAction->SetNewState(1);
    ASSERT_TRUE(DoOrDelete(model, pAction));
    EXPECT_TRUE(pLink->IsOldLayoutStyle());
    EXPECT_EQ(0, pAction->GetOldState());
    model.Undo();
    EXPECT_FALSE(pLink->IsOldLayoutStyle());
    model.Redo();
    EXPECT_TRUE(pLink->IsOldLayoutStyle());
    CFODrawShape* r = AddRect(model, 0, 0, 10, 10);
    CFOPLinkAutoLayoutStateAction* pPlain = new CFOPLinkAutoLayoutStateAction(&model, r);
    pPlain->SetNewState(1);
    EXPECT_TRUE(DoOrDelete(model, pPlain)) << "logged all the same";
    EXPECT_EQ(0, pPlain->GetOldState());
}

// ---- One sub-path

TEST(FOGeometryActionsTest, ASubPathActionAppliesItsCopyAndItsUndoTheOneFromConstruction)
{
    CFODataModel model;
    CFOPNewPathShape* p = new CFOPNewPathShape;
    p->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(0, 0));
    pts.Add(CPoint(100, 0));
    pts.Add(CPoint(100, 60));
    p->Create(pts, FALSE, CString());
    model.AddShape(p);
    p->Release();
    ASSERT_EQ(1, p->GetSubPathCount());
    ASSERT_EQ(3, p->SubPath(0)->GetPointCount());

    // Without a sub-path to apply nothing changes.
    CFONewGeoAction* pIdle = new CFONewGeoAction(&model, p, 0);
    ASSERT_TRUE(DoOrDelete(model, pIdle));
    EXPECT_EQ(3, p->SubPath(0)->GetPointCount());
    EXPECT_FALSE(pIdle->GetSaveUpdateRect().IsRectEmpty()) << "the area of the shape";

    CFONewGeoAction* pAction = new CFONewGeoAction(&model, p, 0);
    FOPathPointIndex at;
    at.first = 0;
    at.second = 2;
    p->InsertPointNew2(new FOPathPoint(CPoint(50, 80), 0), at);
    pAction->m_pNewSubPath = p->SubPath(0)->Copy();
    ASSERT_TRUE(DoOrDelete(model, pAction));
    ASSERT_EQ(4, p->SubPath(0)->GetPointCount());
    EXPECT_EQ(CPoint(50, 80), p->SubPath(0)->GetPointAt(2)->GetPoint());
    EXPECT_EQ(80, p->GetSnapRect().bottom);
    CString strText;
    pAction->Sprint(strText);
    EXPECT_STREQ("Shape change", strText);
    model.Undo();
    ASSERT_EQ(3, p->SubPath(0)->GetPointCount());
    EXPECT_EQ(CPoint(100, 60), p->SubPath(0)->GetPointAt(2)->GetPoint());
    EXPECT_EQ(60, p->GetSnapRect().bottom);
    model.Redo();
    EXPECT_EQ(4, p->SubPath(0)->GetPointCount());
    // The idle action's undo applies the sub-path copied when it was built.
    model.Undo();
    model.Undo();
    EXPECT_EQ(3, p->SubPath(0)->GetPointCount());
}
