// Anchored sizing, spot moves, list moves, the moving-together list and
// the check that keeps a move on the page.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include <string>

#include "EditingTestSupport.h"
#include "shapes/composite/CFOCompositeShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

using namespace editing_test;

namespace {

// Widens itself by the offset's x whichever anchor is moved, and says which.
class AnchorShape : public CFORectShape
{
public:
    std::string strMoved;
    BOOL Widen(const char* psz, CPoint d)
    {
        strMoved = psz;
        OffsetPoint(1, CPoint(d.x, 0));
        OffsetPoint(2, CPoint(d.x, 0));
        return TRUE;
    }
    BOOL OffsetAnchorPoint(CPoint d) override { return Widen("anchor", d); }
    BOOL OffsetExtAnchorPoint(CPoint d) override { return Widen("ext", d); }
    BOOL OffsetThirdAnchorPoint(CPoint d) override { return Widen("third", d); }
    BOOL OffsetFourAnchorPoint(CPoint d) override { return Widen("four", d); }
    BOOL OffsetFiveAnchorPoint(CPoint d) override { return Widen("five", d); }
    BOOL OffsetTextAnchorPoint(CPoint d) override { return Widen("text", d); }
    BOOL OffsetUserAnchorPoint(const int& n, const CPoint& d) override
    {
        return Widen(n == 2 ? "user 2" : "user ?", d);
    }
    BOOL OffsetCenterAnchorPoint(CPoint d) override
    {
        strMoved = "centre";
        return CFORectShape::OffsetCenterAnchorPoint(d);
    }
};

AnchorShape* AddAnchorShape(CFODataModel& model, long l, long t, long r, long b)
{
    AnchorShape* p = new AnchorShape;
    p->AddRef();
    p->Create(FOPRect(l, t, r, b));
    p->SetPolyObject(TRUE);
    model.AddShape(p);
    p->Release();
    return p;
}

// Records the old-layout switch at the moment a spot moves.
class SpyLink : public CFOLinkShape
{
public:
    int nSeen = -1;
    BOOL OffsetPoint(int nIndex, CPoint d) override
    {
        nSeen = IsOldLayoutStyle();
        return CFOLinkShape::OffsetPoint(nIndex, d);
    }
};

template <class T = CFOLinkShape> T* AddLink(CFODataModel& model, std::initializer_list<CPoint> pts)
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

CFOPortShape* FirstPort(CFODrawShape* p)
{
    CFOShapeList ports;
    static_cast<CFODrawPortsShape*>(p)->GetAllPorts(ports);
    return ports.IsEmpty() ? nullptr : dynamic_cast<CFOPortShape*>(ports.GetHead());
}

CFOLinkShape* Join(CFODataModel& model, CFODrawShape* a, CFODrawShape* b)
{
    CFOPortShape* pa = FirstPort(a);
    CFOPortShape* pb = FirstPort(b);
    CFOLinkShape* pLink = AddLink(model, {pa->GetLinkPoint(), pb->GetLinkPoint()});
    pLink->SetFromPort(pa);
    pLink->SetToPort(pb);
    pa->AddLinkShape(pLink);
    pb->AddLinkShape(pLink);
    return pLink;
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

TEST(CFODataModelAnchorTest, EachAnchorOperationMovesItsOwnAnchorAndKeepsTheCentreCentred)
{
    typedef int (CFODataModel::*Op)(CFODrawShape*, CPoint);
    struct Case
    {
        Op op;
        const char* pszMoved;
    } cases[] = {
        {&CFODataModel::SizeShapeAnchor, "anchor"},     {&CFODataModel::SizeShapeExtAnchor, "ext"},
        {&CFODataModel::SizeShapeThirdAnchor, "third"}, {&CFODataModel::SizeShapeFourAnchor, "four"},
        {&CFODataModel::SizeShapeFiveAnchor, "five"},   {&CFODataModel::SizeShapeTextAnchor, "text"},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        AnchorShape* p = AddAnchorShape(model, 0, 0, 100, 40);
        p->MoveRotateAnchorToCenter();
        ASSERT_TRUE(p->IsRotateInCenter());
        model.SetModifiedFlag(FALSE);
        p->m_bChangeMark = FALSE;
        EXPECT_EQ(1, (model.*c.op)(p, CPoint(100, 0)));
        EXPECT_EQ(c.pszMoved, p->strMoved);
        EXPECT_EQ(Box(0, 0, 200, 40), BoxOf(p->GetSnapRect()));
        double cx, cy;
        p->GetRotateCenter(cx, cy);
        EXPECT_NEAR(100.0, cx, 1.0) << c.pszMoved << ": the rotation centre follows the new centre";
        EXPECT_NEAR(20.0, cy, 1.0);
        EXPECT_TRUE(p->m_bChangeMark);
        EXPECT_TRUE(model.IsModified());
    }
    CFODataModel model;
    AnchorShape* p = AddAnchorShape(model, 0, 0, 100, 40);
    EXPECT_EQ(1, model.SizeShapeUserAnchor(p, 2, CPoint(50, 0)));
    EXPECT_EQ("user 2", p->strMoved);
    EXPECT_EQ(Box(0, 0, 150, 40), BoxOf(p->GetSnapRect()));
}

TEST(CFODataModelAnchorTest, AnOffCentreRotationCentreKeepsItsRelativePlace)
{
    CFODataModel model;
    AnchorShape* p = AddAnchorShape(model, 0, 0, 100, 40);
    p->SetCenterAnchorPos(CPoint(25, 10));
    ASSERT_FALSE(p->IsRotateInCenter());
    model.SizeShapeAnchor(p, CPoint(100, 0));
    const CPoint c = p->GetCenterAnchorPos();
    EXPECT_NEAR(50, c.x, 1) << "a quarter of the new width";
    EXPECT_NEAR(10, c.y, 1);
}

TEST(CFODataModelAnchorTest, TheCentreAnchorMovesAloneLeavingTheTextAnchor)
{
    CFODataModel model;
    AnchorShape* p = AddAnchorShape(model, 0, 0, 100, 40);
    p->MoveRotateAnchorToCenter();
    p->SetTextAnchorPos(CPoint(30, 30));
    const CPoint ptCentre = p->GetCenterAnchorPos();
    EXPECT_EQ(1, model.SizeShapeCenterAnchor(p, CPoint(7, -3)));
    EXPECT_EQ("centre", p->strMoved);
    EXPECT_EQ(ptCentre + CPoint(7, -3), p->GetCenterAnchorPos());
    EXPECT_EQ(CPoint(30, 30), p->GetTextAnchorPos());
    EXPECT_EQ(Box(0, 0, 100, 40), BoxOf(p->GetSnapRect()));
}

TEST(CFODataModelAnchorTest, InnerSpotsOfALinkMoveWithoutTheOldLayoutAndTheSwitchComesBack)
{
    struct Case
    {
        int nIndex;
        int nSeen;
    } cases[] = {{0, TRUE}, {1, FALSE}, {2, TRUE}, {3, TRUE}};
    for (int nOp = 0; nOp < 2; ++nOp)
        for (const Case& c : cases) {
            CFODataModel model;
            SpyLink* pLink = AddLink<SpyLink>(model, {CPoint(0, 0), CPoint(50, 0), CPoint(50, 50), CPoint(100, 50)});
            pLink->EnableOldLayoutStyle(TRUE);
            if (nOp == 0)
                model.SizeShapeSpot(pLink, c.nIndex, CPoint(0, 5));
            else
                model.SizeShapeSpot2(pLink, c.nIndex, CPoint(0, 5));
            EXPECT_EQ(c.nSeen, pLink->nSeen) << "spot " << c.nIndex << (nOp ? " (second form)" : "");
            EXPECT_TRUE(pLink->IsOldLayoutStyle());
            EXPECT_EQ(CPoint(c.nIndex < 2 ? (c.nIndex == 0 ? 0 : 50) : (c.nIndex == 2 ? 50 : 100),
                             (c.nIndex < 2 ? 0 : 50) + 5),
                      pLink->GetPointAt(c.nIndex));
        }
}

TEST(CFODataModelAnchorTest, SpotZeroDroppedOnALinkWithBothEndsBecomesABranchOfIt)
{
    LinkOnLinkModel model;
    CFORectShape* a = AddRect(model, 0, 0, 40, 40);
    CFORectShape* b = AddRect(model, 300, 0, 340, 40);
    CFOLinkShape* pMain = Join(model, a, b);
    ASSERT_EQ(CPoint(20, 20), pMain->GetPointAt(0));
    CFOLinkShape* pBranch = AddLink(model, {CPoint(150, 200), CPoint(150, 300)});
    pBranch->EnableOldLayoutStyle(TRUE);

    model.pOn = pMain;
    EXPECT_EQ(1, model.SizeShapeSpot(pBranch, 0, CPoint(0, -180)));
    EXPECT_EQ(CPoint(150, 20), pBranch->GetPointAt(0));
    EXPECT_EQ(pMain->GetFromPort(), pBranch->GetFromPort());
    EXPECT_EQ(pMain->GetToPort(), pBranch->GetThirdPort());
    EXPECT_EQ(pMain, pBranch->GetThirdLink());
    EXPECT_NEAR(130.0 / 300.0, pBranch->GetLayPercent(), 0.01);
    EXPECT_TRUE(pMain->GetFromPort()->GetLinksList()->Find(pBranch));
    EXPECT_TRUE(pBranch->IsOldLayoutStyle());

    // The second form never lays a link on another.
    CFOLinkShape* pFree = AddLink(model, {CPoint(200, 200), CPoint(200, 300)});
    EXPECT_EQ(1, model.SizeShapeSpot2(pFree, 0, CPoint(0, -180)));
    EXPECT_EQ(CPoint(200, 20), pFree->GetPointAt(0));
    EXPECT_EQ(nullptr, pFree->GetFromPort());
    EXPECT_EQ(nullptr, pFree->GetThirdPort());
}

TEST(CFODataModelAnchorTest, SpotZeroDroppedOnEmptySpaceOrAFreeLinkSimplyMoves)
{
    LinkOnLinkModel model;
    model.pOn = AddLink(model, {CPoint(0, 20), CPoint(300, 20)}); // no ports
    CFOLinkShape* pLink = AddLink(model, {CPoint(150, 200), CPoint(150, 300)});
    model.SizeShapeSpot(pLink, 0, CPoint(0, -180));
    EXPECT_EQ(CPoint(150, 20), pLink->GetPointAt(0));
    EXPECT_EQ(nullptr, pLink->GetFromPort());
    model.SizeShapeSpot(pLink, 0, CPoint(500, 0));
    EXPECT_EQ(CPoint(650, 20), pLink->GetPointAt(0));
}

TEST(CFODataModelAnchorTest, TheCentreHandleOfATurnCornerLinkMovesItsSegment)
{
    CFODataModel model;
    CFOTurnCornerLinkShape* pLink =
        AddLink<CFOTurnCornerLinkShape>(model, {CPoint(0, 0), CPoint(100, 0), CPoint(100, 100)});
    pLink->EnableOldLayoutStyle(TRUE);
    model.SetModifiedFlag(FALSE);
    EXPECT_EQ(1, model.SizeShapeCenterSpot(pLink, 0, CPoint(0, 10)));
    EXPECT_EQ(CPoint(0, 10), pLink->GetPointAt(0));
    EXPECT_EQ(CPoint(100, 10), pLink->GetPointAt(1));
    EXPECT_EQ(CPoint(100, 100), pLink->GetPointAt(2));
    EXPECT_TRUE(pLink->IsOldLayoutStyle());
    EXPECT_TRUE(model.IsModified());
    // Any other shape is left alone.
    CFORectShape* pRect = AddRect(model, 0, 0, 10, 10);
    model.SizeShapeCenterSpot(pRect, 0, CPoint(5, 5));
    EXPECT_EQ(Box(0, 0, 10, 10), BoxOf(pRect->GetSnapRect()));
}

TEST(CFODataModelAnchorTest, ValidMoveShapeCorrectsTheOffsetToStayOnThePage)
{
    struct Case
    {
        const char* pszName;
        std::vector<Box> shapes;
        int dx, dy;
        int nResult, dxAfter, dyAfter;
        CRect rcLimit;
    } cases[] = {
        {"pulled back from the right", {Box(900, 100, 980, 200)}, 50, 0, TRUE, 20, 0, CRect(0, 0, 0, 0)},
        {"pushed in at the top left", {Box(10, 10, 50, 50)}, -30, -40, TRUE, -10, -10, CRect(0, 0, 0, 0)},
        {"fits, no correction", {Box(10, 10, 50, 50)}, 5, 5, TRUE, 5, 5, CRect(0, 0, 0, 0)},
        {"wider than the page at its left", {Box(0, 0, 600, 100), Box(600, 0, 1200, 100)}, 0, 0, FALSE, 0, 0,
         CRect(0, 0, 0, 0)},
        {"wider, brought back to the left", {Box(0, 0, 1200, 100)}, 30, 900, TRUE, 0, 700, CRect(0, 0, 0, 0)},
        {"larger and at the corner", {Box(0, 0, 1200, 900)}, 0, 0, FALSE, 0, 0, CRect(0, 0, 0, 0)},
        {"larger, moved off the corner", {Box(0, 0, 1200, 900)}, 5, 5, TRUE, 0, 0, CRect(0, 0, 0, 0)},
        {"larger, only the top differs", {Box(0, 0, 1200, 900)}, 0, 5, TRUE, 0, 0, CRect(0, 0, 0, 0)},
        {"higher, at the top", {Box(100, 0, 200, 900)}, 0, 0, FALSE, 0, 0, CRect(0, 0, 0, 0)},
        {"higher, off the top and right", {Box(100, 0, 200, 900)}, 850, 10, TRUE, 800, 0, CRect(0, 0, 0, 0)},
        {"within the drag limit", {Box(400, 400, 480, 480)}, 50, 50, TRUE, 20, 20, CRect(100, 100, 500, 500)},
        {"a limit beside the page", {Box(900, 100, 980, 200)}, 50, 0, TRUE, 20, 0, CRect(2000, 0, 2100, 100)},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        model.SetPagePositionNew(CRect(0, 0, 1000, 800));
        model.SetPointLimitWithPage(TRUE);
        model.SetDragLimitRect(FOPRect(c.rcLimit));
        ShapeList list;
        for (const Box& b : c.shapes)
            list.AddTail(AddRect(model, std::get<0>(b), std::get<1>(b), std::get<2>(b), std::get<3>(b)));
        int dx = c.dx, dy = c.dy;
        EXPECT_EQ(c.nResult, model.ValidMoveShape(&list, dx, dy)) << c.pszName;
        EXPECT_EQ(c.dxAfter, dx) << c.pszName;
        EXPECT_EQ(c.dyAfter, dy) << c.pszName;
    }
}

TEST(CFODataModelAnchorTest, ValidMoveShapeLeavesTheOffsetInFormModeWithoutTheLimitOrShapes)
{
    for (int nCase = 0; nCase < 3; ++nCase) {
        CFODataModel model;
        model.SetPagePositionNew(CRect(0, 0, 1000, 800));
        model.SetPointLimitWithPage(nCase != 1);
        model.SetFormMode(nCase == 0);
        ShapeList list;
        if (nCase != 2)
            list.AddTail(AddRect(model, 900, 100, 980, 200));
        int dx = 500, dy = -500;
        EXPECT_TRUE(model.ValidMoveShape(&list, dx, dy)) << nCase;
        EXPECT_EQ(500, dx);
        EXPECT_EQ(-500, dy);
    }
}

TEST(CFODataModelAnchorTest, MoveShapesMovesEachAndEmptiesTheTempList)
{
    CFODataModel model;
    CFODrawShape* a = AddRect(model, 0, 0, 10, 10);
    CFODrawShape* b = AddRect(model, 50, 0, 60, 10);
    model.SetModifiedFlag(FALSE);
    EXPECT_EQ(0, model.MoveShapes(Shapes({a, b}), CSize(0, 0)));
    EXPECT_FALSE(model.IsModified());
    EXPECT_EQ(2, model.MoveShapes(Shapes({a, b}), CSize(5, 7)));
    EXPECT_EQ(Box(5, 7, 15, 17), BoxOf(a->GetSnapRect()));
    EXPECT_EQ(Box(55, 7, 65, 17), BoxOf(b->GetSnapRect()));
    EXPECT_EQ(Box(55, 7, 65, 17), BoxOf(b->GetPrevRect()));
    EXPECT_EQ(0, model.GetTempList()->GetCount());
    EXPECT_TRUE(model.IsModified());
    CFODrawShapeSet hit;
    model.ShapesAtPt(&hit, CPoint(12, 15), 0);
    EXPECT_EQ(1, hit.GetCount()) << "the index follows";
}

TEST(CFODataModelAnchorTest, ALinkMovesWholeOnlyWhenItAndAllItsEndsMove)
{
    CFODataModel model;
    CFORectShape* a = AddRect(model, 0, 0, 40, 40);
    CFORectShape* b = AddRect(model, 300, 0, 340, 40);
    CFOLinkShape* pLink = Join(model, a, b);
    EXPECT_FALSE(model.FindWithInTempList(pLink)) << "empty list";
    EXPECT_FALSE(model.FindWithInTempList(nullptr));
    struct Case
    {
        std::vector<CFODrawShape*> moving;
        BOOL bWhole;
    } cases[] = {
        {{a, pLink}, FALSE},
        {{a, b}, FALSE},
        {{a, b, pLink}, TRUE},
        {{pLink}, FALSE},
    };
    for (const Case& c : cases) {
        ShapeList list;
        for (CFODrawShape* p : c.moving)
            list.AddTail(p);
        model.DoAddTempLink(&list);
        EXPECT_EQ(c.bWhole, model.FindWithInTempList(pLink)) << c.moving.size() << " moving";
    }
    // Moving both ends without the link re-routes its ends to the moved ports.
    model.MoveShapes(Shapes({a, b}), CSize(0, 100));
    EXPECT_EQ(CPoint(20, 120), pLink->GetPointAt(0));
    EXPECT_EQ(CPoint(320, 120), pLink->GetPointAt(pLink->GetPointCount() - 1));
}

TEST(CFODataModelAnchorTest, LayingABranchDetachesItFromItsFormerPorts)
{
    LinkOnLinkModel model;
    CFORectShape* a = AddRect(model, 0, 0, 40, 40);
    CFORectShape* b = AddRect(model, 300, 0, 340, 40);
    CFORectShape* c = AddRect(model, 140, 400, 180, 440);
    CFORectShape* d = AddRect(model, 500, 400, 540, 440);
    CFOLinkShape* pMain = Join(model, a, b);
    CFOLinkShape* pOther = Join(model, c, d);
    // The branch starts on c's port and lies on the link from c to d.
    CFOLinkShape* pBranch = AddLink(model, {CPoint(160, 200), CPoint(160, 300)});
    CFOPortShape* pOld = FirstPort(c);
    pBranch->SetFromPort(pOld);
    pOld->AddLinkShape(pBranch);
    pBranch->SetThirdPort(FirstPort(d), pOther);
    FirstPort(d)->AddLayLinkShape(pBranch);
    model.pOn = pMain;
    model.SizeShapeSpot(pBranch, 0, CPoint(0, -180));
    EXPECT_EQ(pMain->GetFromPort(), pBranch->GetFromPort());
    EXPECT_FALSE(pOld->GetLinksList()->Find(pBranch)) << "detached from the old start";
    EXPECT_EQ(pMain->GetToPort(), pBranch->GetThirdPort());
    EXPECT_EQ(pMain, pBranch->GetThirdLink());
}

TEST(CFODataModelAnchorTest, ACompositeBringsItsChildrenAndInnerLinksIntoTheTempList)
{
    CFODataModel model;
    CFOCompositeShape* pComp = new CFOCompositeShape;
    pComp->AddRef();
    CFORectShape* a = new CFORectShape;
    a->Create(FOPRect(0, 0, 40, 40));
    CFORectShape* b = new CFORectShape;
    b->Create(FOPRect(100, 0, 140, 40));
    pComp->AddShape(a);
    pComp->AddShape(b);
    CFOLinkShape* pInner = new CFOLinkShape;
    pInner->Create(FOPRect(20, 20, 120, 20));
    pInner->SetFromPort(FirstPort(a));
    pInner->SetToPort(FirstPort(b));
    FirstPort(a)->AddLinkShape(pInner);
    FirstPort(b)->AddLinkShape(pInner);
    pComp->AddShape(pInner);
    model.AddShape(pComp);
    pComp->Release();
    CFORectShape* pOutside = AddRect(model, 300, 0, 340, 40);
    CFOLinkShape* pOuter = Join(model, a, pOutside);

    ShapeList moving;
    moving.AddTail(pComp);
    model.DoAddTempLink(&moving);
    EXPECT_EQ(4, model.GetTempList()->GetCount())
        << "the composite, its two shapes and its link, kept until the next move";
    EXPECT_TRUE(model.FindWithInTempList(pInner)) << "the inner link moves whole";
    EXPECT_FALSE(model.FindWithInTempList(pOuter)) << "the outer link is not brought in";

    // Plain shapes bring nothing else.
    ShapeList plain;
    plain.AddTail(pOutside);
    model.DoAddTempLink(&plain);
    EXPECT_EQ(1, model.GetTempList()->GetCount());
    model.MoveShapes(plain, CSize(0, 10));
    EXPECT_EQ(0, model.GetTempList()->GetCount());
    EXPECT_EQ(CPoint(320, 30), pOuter->GetPointAt(pOuter->GetPointCount() - 1)) << "the end follows its port";
}
