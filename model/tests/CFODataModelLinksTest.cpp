// Link creation by type under the port rules, branches laid on links, move
// limits, shapes in areas and the line-jump queries.
#include "model/CFODataModel.h"

#include <gtest/gtest.h>

#include "EditingTestSupport.h"
#include "geometry/CFOLineBridge.h"
#include "geometry/CFOLineConnect.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFOObserver.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/ports/CFOPortShape.h"

using namespace editing_test;

namespace {

// A point list written in place: Points pts({a, b}).
struct Points : CArray<CPoint, CPoint>
{
    Points() {}
    Points(std::initializer_list<CPoint> pts)
    {
        for (const CPoint& p : pts)
            Add(p);
    }
};

// Counts the hints an observer receives.
struct HintCounter : CFOObserver
{
    int nClear = 0;
    BOOL UpdateObserver(CObject*, LONG lHint, CObject*) override
    {
        if (lHint == FOP_HINT_CLEAR_SELECTION)
            ++nClear;
        return TRUE;
    }
};

// Refuses every pair.
class RefusingModel : public CFODataModel
{
public:
    BOOL ToBeLinked(CFOPortShape*, CFOPortShape*) override { return FALSE; }
};

// The library's renderers hit no link under a point; this model hits its
// chosen link there.
class BranchModel : public CFODataModel
{
public:
    CFOLinkShape* pUnder = nullptr;
    CFODrawShape* HitTestOnLink(const CPoint&, CFOLinkShape*) override { return pUnder; }
};

// A rectangle with its one centre port.
CFOPortShape* PortOn(CFODataModel& model, long l, long t, long r, long b)
{
    CFORectShape* p = AddRect(model, l, t, r, b);
    p->RemoveAllPorts();
    return p->CreateDefaultPort(0.5, 0.5);
}

// Restores the link options the tests switch.
struct LinkOptions
{
    int bSingle = gfxData.m_bSingleLink, bRoute = gfxData.m_bLinkRoute, bTop = gfxData.m_bRouteTop;
    int nArrow = gfxData.m_nDefArrowType;
    BOOL bOnLink = gfxShapeData.m_bLinkOnLink;
    ~LinkOptions()
    {
        gfxData.m_bSingleLink = bSingle;
        gfxData.m_bLinkRoute = bRoute;
        gfxData.m_bRouteTop = bTop;
        gfxData.m_nDefArrowType = nArrow;
        gfxShapeData.m_bLinkOnLink = bOnLink;
    }
};

// The arrow types; 0 stands for the unset type a new link has.
int EndArrow(CFODrawShape* p)
{
    const int n = p->GetEndArrowType();
    return n == CFOLinkShape().GetEndArrowType() ? 0 : n;
}
int StartArrow(CFODrawShape* p)
{
    const int n = p->GetStartArrowType();
    return n == CFOLinkShape().GetStartArrowType() ? 0 : n;
}

// Connect types 0 in and out, 1 in only, 2 out only.
void SetConnect(CFOPortShape* p, int nType)
{
    if (nType == 1)
        p->SetInputMode();
    else if (nType == 2)
        p->SetOutputMode();
    else
        p->SetInOutMode();
}

} // namespace

TEST(CFODataModelLinksTest, TypeTableGivesTheClassAndTypeId)
{
    struct Case
    {
        UINT nType;
        UINT nExpectType;
        bool (*pfnIs)(CFODrawShape*);
    } cases[] = {
        {91, 91, [](CFODrawShape* p) { return typeid(*p) == typeid(CFOLinkShape); }},
        {92, 92, [](CFODrawShape* p) { return dynamic_cast<CFOUpRightLinkShape*>(p) != nullptr; }},
        {94, 94, [](CFODrawShape* p) { return dynamic_cast<CFOBezierLinkShape*>(p) != nullptr; }},
        {208, 208, [](CFODrawShape* p) { return typeid(*p) == typeid(CFOTurnCornerLinkShape); }},
        {368, 368, [](CFODrawShape* p) { return typeid(*p) == typeid(CFOTurnCornerLinkShape); }},
        {369, 369, [](CFODrawShape* p) { return typeid(*p) == typeid(CFORoundTurnCornerLinkShape); }},
        {263, 263, [](CFODrawShape* p) { return dynamic_cast<CFOSignLinkShape*>(p) != nullptr; }},
        {343, 343, [](CFODrawShape* p) { return dynamic_cast<CFONewUpRightLinkShape*>(p) != nullptr; }},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        Points pts({CPoint(10, 10), CPoint(100, 10)});
        CFODrawShape* p = model.AddLinkShape2(c.nType, &pts, nullptr, nullptr, 0);
        ASSERT_NE(p, nullptr) << c.nType;
        EXPECT_TRUE(c.pfnIs(p)) << c.nType;
        EXPECT_EQ(p->GetType(), c.nExpectType);
        EXPECT_EQ(model.FindShape(p) >= 0, true);
        EXPECT_EQ(p->GetObjectCaption(), CString());
        EXPECT_FALSE(p->GetObjectName().IsEmpty());
    }
}

TEST(CFODataModelLinksTest, UnlistedTypeMakesNothingButStillClamps)
{
    for (UINT nType : {0u, 1000u, 288u}) {
        CFODataModel model;
        model.SetPointLimitWithPage(TRUE);
        const FOPRect page = model.GetPagePosition();
        Points pts({CPoint(page.left - 50, page.top + 10), CPoint(page.right + 70, page.bottom + 90)});
        EXPECT_EQ(model.AddLinkShape2(nType, &pts, nullptr, nullptr, 1), nullptr);
        EXPECT_EQ(model.GetShapes()->GetCount(), 0);
        EXPECT_EQ(pts[0].x, page.left);
        EXPECT_EQ(pts[1], CPoint(page.right, page.bottom));
    }
}

TEST(CFODataModelLinksTest, ArrowModesOnPlainLinks)
{
    LinkOptions keep;
    gfxData.m_nDefArrowType = 7;
    struct Case
    {
        UINT nType;
        int nMode;
        int nEnd, nStart;
    } cases[] = {{91, 0, 0, 0}, {91, 1, 7, 0}, {91, 2, 7, 7}, {91, 3, 0, 0}, {225, 1, 0, 0}, {233, 2, 0, 0},
                 {94, 2, 7, 7}};
    for (const Case& c : cases) {
        CFODataModel model;
        Points pts({CPoint(0, 0), CPoint(50, 0)});
        CFODrawShape* p = model.AddLinkShape2(c.nType, &pts, nullptr, nullptr, c.nMode);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(EndArrow(p), c.nEnd) << c.nType << " mode " << c.nMode;
        EXPECT_EQ(StartArrow(p), c.nStart) << c.nType << " mode " << c.nMode;
    }
}

TEST(CFODataModelLinksTest, PlainLinkAttachesBothEnds)
{
    CFODataModel model;
    CFOPortShape* a = PortOn(model, 0, 0, 20, 20);
    CFOPortShape* b = PortOn(model, 200, 0, 220, 20);
    Points pts({a->GetLinkPoint(), b->GetLinkPoint()});
    CFOLinkShape* p = dynamic_cast<CFOLinkShape*>(model.AddLinkShape2(91, &pts, a, b, 0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetFromPort(), a);
    EXPECT_EQ(p->GetToPort(), b);
    EXPECT_TRUE(a->ContainsLink(p));
    EXPECT_TRUE(b->ContainsLink(p));
    EXPECT_TRUE(model.IsModified());
}

namespace {

// A horizontal link from a to b between two ports, and the third shape's
// port from which a branch is drawn.
struct BranchFixture
{
    BranchModel model;
    CFOPortShape *a, *b, *c;
    CFOLinkShape* pOn;
    BranchFixture()
    {
        a = PortOn(model, 0, 90, 20, 110);
        b = PortOn(model, 400, 90, 420, 110);
        c = PortOn(model, 190, 290, 210, 310);
        Points pts({CPoint(10, 100), CPoint(410, 100)});
        pOn = dynamic_cast<CFOLinkShape*>(model.AddLinkShape2(91, &pts, a, b, 0));
        model.pUnder = pOn;
    }
};

} // namespace

TEST(CFODataModelLinksTest, LineEndingOnALinkBecomesABranch)
{
    LinkOptions keep;
    gfxData.m_nDefArrowType = 5;
    BranchFixture f;
    ASSERT_NE(f.pOn, nullptr);
    // The previous point 5 off the junction in x: the junction takes its x.
    Points pts({CPoint(200, 300), CPoint(205, 200), CPoint(205, 100)});
    CFOLinkShape* n = dynamic_cast<CFOLinkShape*>(f.model.AddLinkShape2(92, &pts, f.c, nullptr, 2));
    ASSERT_NE(n, nullptr);
    EXPECT_NE(n, f.pOn);
    EXPECT_EQ(n->GetFromPort(), f.a);
    EXPECT_EQ(n->GetToPort(), f.c);
    EXPECT_EQ(n->GetThirdPort(), f.b);
    EXPECT_EQ(n->GetThirdLink(), f.pOn);
    EXPECT_TRUE(f.b->GetLayLinks()->Find(n) != nullptr);
    // Reversed: it starts at the junction and ends at the drawn start, on
    // its port there once in the document.
    // The link under it runs between its ports' link points.
    const CPoint on0 = f.pOn->GetPointAt(0), on1 = f.pOn->GetPointAt(f.pOn->GetPointCount() - 1);
    EXPECT_EQ(n->GetPointAt(0), CPoint(205, on0.y));
    EXPECT_EQ(n->GetPointAt(n->GetPointCount() - 1), f.c->GetLinkPoint());
    EXPECT_NEAR(n->GetLayPercent(), double(205 - on0.x) / double(on1.x - on0.x), 1e-9);
    // A branch gets only the end arrow.
    EXPECT_EQ(EndArrow(n), 5);
    EXPECT_EQ(StartArrow(n), 0);
}

TEST(CFODataModelLinksTest, JunctionSquaresOnlyWithinEightUnits)
{
    struct Case
    {
        long dx;
        long xExpect;
    } cases[] = {{5, 205}, {7, 207}, {8, 200}, {-3, 197}};
    for (const Case& c : cases) {
        BranchFixture f;
        // The last segment runs slanted onto the link at x 200.
        Points pts({CPoint(200, 300), CPoint(200 + c.dx, 200), CPoint(200, 100)});
        CFOLinkShape* n = dynamic_cast<CFOLinkShape*>(f.model.AddLinkShape2(91, &pts, f.c, nullptr, 0));
        ASSERT_NE(n, nullptr);
        ASSERT_EQ(n->GetThirdLink(), f.pOn) << c.dx;
        EXPECT_EQ(n->GetPointAt(0).x, c.xExpect) << c.dx;
        // On the link, which runs between its ports' link points.
        EXPECT_EQ(n->GetPointAt(0).y, f.pOn->GetPointAt(0).y) << c.dx;
    }
}

TEST(CFODataModelLinksTest, PlainKindsAndFreeLinksMakeNoBranch)
{
    {
        BranchFixture f;
        Points pts({CPoint(200, 300), CPoint(200, 100)});
        CFOLinkShape* n = dynamic_cast<CFOLinkShape*>(f.model.AddLinkShape2(94, &pts, f.c, nullptr, 0));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->GetThirdLink(), nullptr);
        EXPECT_EQ(n->GetFromPort(), f.c);
        EXPECT_EQ(n->GetPointAt(0), f.c->GetLinkPoint());
        EXPECT_EQ(n->GetPointAt(1), CPoint(200, 100));
    }
    {
        // The link under the end has a free end: plain creation.
        BranchModel model;
        CFOPortShape* a = PortOn(model, 0, 90, 20, 110);
        Points on({CPoint(10, 100), CPoint(410, 100)});
        model.pUnder = dynamic_cast<CFOLinkShape*>(model.AddLinkShape2(91, &on, a, nullptr, 0));
        Points pts({CPoint(200, 300), CPoint(200, 100)});
        CFOLinkShape* n = dynamic_cast<CFOLinkShape*>(model.AddLinkShape2(91, &pts, nullptr, nullptr, 0));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->GetThirdLink(), nullptr);
    }
    {
        // One point only: no branch test, a link all the same.
        BranchFixture f;
        Points pts({CPoint(200, 100)});
        EXPECT_NE(f.model.AddLinkShape2(91, &pts, nullptr, nullptr, 0), nullptr);
    }
}

TEST(CFODataModelLinksTest, PortRulesDropPorts)
{
    LinkOptions keep;
    struct Case
    {
        int nFromConnect, nToConnect;
        bool bSingle, bLinked;
        bool bFromKept, bToKept;
    } cases[] = {
        {0, 0, false, false, true, true}, {1, 0, false, false, false, true}, {0, 2, false, false, true, false},
        {2, 1, false, false, true, true}, {0, 0, true, true, true, false},  {0, 0, false, true, true, true},
    };
    for (const Case& c : cases) {
        CFODataModel model;
        CFOPortShape* a = PortOn(model, 0, 0, 20, 20);
        CFOPortShape* b = PortOn(model, 200, 0, 220, 20);
        gfxData.m_bSingleLink = c.bSingle;
        if (c.bLinked) {
            Points first({a->GetLinkPoint(), b->GetLinkPoint()});
            ASSERT_NE(model.AddLinkShape2(91, &first, a, b, 0), nullptr);
        }
        SetConnect(a, c.nFromConnect);
        SetConnect(b, c.nToConnect);
        const BOOL bCorrect = model.HMICorrectTwoPort(a, b);
        Points pts({CPoint(10, 50), CPoint(210, 50)});
        ASSERT_TRUE(model.AddLinkShape(91, &pts, a, b, 0));
        CFOLinkShape* p = dynamic_cast<CFOLinkShape*>(model.GetShapeAt(model.GetShapes()->GetCount() - 1));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetFromPort() == a, c.bFromKept);
        EXPECT_EQ(p->GetToPort() == b, c.bToKept);
        EXPECT_EQ(bool(bCorrect), c.bFromKept && c.bToKept);
    }
}

TEST(CFODataModelLinksTest, RefusedPairNotifiesAndMakesNothing)
{
    RefusingModel model;
    HintCounter obs;
    model.AttachObserver(&obs);
    CFOPortShape* a = PortOn(model, 0, 0, 20, 20);
    CFOPortShape* b = PortOn(model, 200, 0, 220, 20);
    const long nBefore = model.GetShapes()->GetCount();
    Points pts({CPoint(10, 10), CPoint(210, 10)});
    EXPECT_FALSE(model.AddLinkShape(91, &pts, a, b, 0));
    EXPECT_EQ(model.CreateLink(91, a, b), nullptr);
    EXPECT_FALSE(model.HMICorrectTwoPort(a, b));
    EXPECT_EQ(obs.nClear, 3);
    EXPECT_EQ(model.GetShapes()->GetCount(), nBefore);
    model.DetachObserver(&obs);
}

TEST(CFODataModelLinksTest, CreateLinkJoinsTwoPorts)
{
    CFODataModel model;
    HintCounter obs;
    model.AttachObserver(&obs);
    CFOPortShape* a = PortOn(model, 0, 0, 20, 20);
    CFOPortShape* b = PortOn(model, 200, 0, 220, 20);
    EXPECT_EQ(model.CreateLink(91, a, a), nullptr);
    EXPECT_EQ(model.CreateLink(91, a, nullptr), nullptr);
    EXPECT_EQ(model.CreateLink(91, nullptr, b), nullptr);
    EXPECT_EQ(obs.nClear, 0);
    EXPECT_EQ(model.CreateLink(99, a, b), nullptr);
    CFOLinkShape* p = dynamic_cast<CFOLinkShape*>(model.CreateLink(368, a, b));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetType(), 368u);
    EXPECT_EQ(p->GetFromPort(), a);
    EXPECT_EQ(p->GetToPort(), b);
    EXPECT_EQ(p->GetPointAt(0), a->GetLinkPoint());
    EXPECT_EQ(p->GetPointAt(p->GetPointCount() - 1), b->GetLinkPoint());
    EXPECT_EQ(EndArrow(p), 0);
    model.DetachObserver(&obs);
}

TEST(CFODataModelLinksTest, CheckNearPointsUsesASixthOfThePortRange)
{
    CFODataModel model;
    EXPECT_TRUE(model.CheckNearPoints(FOPPoint(0, 0), FOPPoint(2, 0)));
    EXPECT_FALSE(model.CheckNearPoints(FOPPoint(0, 0), FOPPoint(3, 0)));
    model.m_nPortRange = 40;
    EXPECT_TRUE(model.CheckNearPoints(FOPPoint(0, 0), FOPPoint(0, 5)));
    EXPECT_FALSE(model.CheckNearPoints(FOPPoint(0, 0), FOPPoint(0, 6)));
}

TEST(CFODataModelLinksTest, LimitMovePointClampsToPageAndDragLimit)
{
    CFODataModel model;
    model.SetPageOrigin(0, 0);
    model.SetPageSize(1000, 800);
    model.SetPagePosition(1000.0, 800.0);
    ASSERT_EQ(BoxOf(model.GetPagePosition()), Box(0, 0, 1000, 800));
    struct Case
    {
        BOOL bLimit;
        FOPRect rcDrag;
        CPoint pt, expect;
    } cases[] = {
        {TRUE, FOPRect(100, 100, 2000, 2000), CPoint(50, 900), CPoint(100, 800)},
        {TRUE, FOPRect(0, 0, 0, 0), CPoint(50, 900), CPoint(50, 800)},
        {TRUE, FOPRect(2000, 2000, 3000, 3000), CPoint(-5, -5), CPoint(0, 0)},
        {TRUE, FOPRect(0, 0, 0, 0), CPoint(1000, 800), CPoint(1000, 800)},
        {FALSE, FOPRect(0, 0, 0, 0), CPoint(-50, 1900), CPoint(-50, 1900)},
    };
    for (const Case& c : cases) {
        model.SetPointLimitWithPage(c.bLimit);
        model.SetDragLimitRect(c.rcDrag);
        Points pts({c.pt});
        EXPECT_TRUE(model.LimitMovePoint(&pts));
        EXPECT_EQ(pts[0], c.expect);
        POINT raw = {c.pt.x, c.pt.y};
        EXPECT_TRUE(model.LimitMovePoint(&raw, 1));
        EXPECT_EQ(CPoint(raw), c.expect);
    }
}

TEST(CFODataModelLinksTest, LimitShapesAreaKeepsTheLayout)
{
    CFODataModel model;
    CFORectShape* a = AddRect(model, 0, 0, 10, 10);
    CFORectShape* b = AddRect(model, 20, 0, 30, 10);
    Shapes both({a, b});
    model.LimitShapesArea(&both, CRect(100, 100, 160, 120));
    EXPECT_EQ(BoxOf(a->GetSnapRect()), Box(100, 100, 120, 120));
    EXPECT_EQ(BoxOf(b->GetSnapRect()), Box(140, 100, 160, 120));
    Shapes one({a});
    model.LimitShapesArea(&one, CRect(5, 6, 50, 70));
    EXPECT_EQ(BoxOf(a->GetSnapRect()), Box(5, 6, 50, 70));
    // An empty target moves nothing.
    model.LimitShapesArea(&one, CRect(5, 6, 5, 70));
    EXPECT_EQ(BoxOf(a->GetSnapRect()), Box(5, 6, 50, 70));
}

TEST(CFODataModelLinksTest, ShapesWithinAnAreaAndTheViewRect)
{
    CFODataModel model;
    EXPECT_EQ(BoxOf(model.GetViewShapesRect()), Box(0, 0, 0, 0));
    ShapeList none;
    EXPECT_EQ(model.GetShapesWithinBoundRect(&none, CRect(0, 0, 100, 100)), 0);
    CFORectShape* a = AddRect(model, 10, 10, 40, 40);
    CFORectShape* b = AddRect(model, 60, 10, 90, 40);
    model.RebuildStore(FOPRect(0, 0, 1000, 1000));
    ShapeList inside;
    EXPECT_EQ(model.GetShapesWithinBoundRect(&inside, CRect(70, 0, 0, 50)), 1);
    EXPECT_EQ(inside.GetHead(), a);
    ShapeList away;
    EXPECT_EQ(model.GetShapesWithinBoundRect(&away, CRect(500, 500, 600, 600)), 0);
    EXPECT_EQ(BoxOf(model.GetViewShapesRect()), BoxOf(model.GetAllVisibleObjBoundRect()));
    (void)b;
}

TEST(CFODataModelLinksTest, LineJumpQueries)
{
    LinkOptions keep;
    CFODataModel model;
    Points p1({CPoint(0, 50), CPoint(200, 50)});
    Points p2({CPoint(100, 0), CPoint(100, 200)});
    CFOLinkShape* l1 = dynamic_cast<CFOLinkShape*>(model.AddLinkShape2(91, &p1, nullptr, nullptr, 0));
    CFOLinkShape* l2 = dynamic_cast<CFOLinkShape*>(model.AddLinkShape2(91, &p2, nullptr, nullptr, 0));
    model.RebuildStore(FOPRect(0, 0, 1000, 1000));

    CFODrawShapeSet set;
    int nIndex = -1;
    gfxData.m_bLinkRoute = FALSE;
    model.DoGetIntersectLinks(set, nIndex, l1);
    EXPECT_EQ(set.GetCount(), 0);
    EXPECT_EQ(nIndex, -1);

    gfxData.m_bLinkRoute = TRUE;
    model.DoGetIntersectLinks(set, nIndex, l1);
    ASSERT_EQ(set.GetCount(), 2);
    EXPECT_EQ(nIndex, 0);

    CFOLineConnect seg(FOPPoint(0, 50), FOPPoint(200, 50));
    gfxData.m_bRouteTop = FALSE;
    EXPECT_EQ(model.DoIntersectTestLine(set, nIndex, &seg, l1), 1);
    EXPECT_EQ(seg.GetBridgeCount(), 0);
    gfxData.m_bRouteTop = TRUE;
    EXPECT_EQ(model.DoIntersectTestLine(set, nIndex, &seg, l1), 1);
    ASSERT_EQ(seg.GetBridgeCount(), 1);
    EXPECT_FLOAT_EQ(seg.GetBridge(0)->m_fPos, 100.0f);
    CFODrawShapeSet empty;
    EXPECT_EQ(model.DoIntersectTestLine(empty, nIndex, &seg, l1), -1);

    // Only the asking link near: the set stays empty.
    CFODataModel lonely;
    Points p3({CPoint(0, 50), CPoint(200, 50)});
    CFOLinkShape* l3 = dynamic_cast<CFOLinkShape*>(lonely.AddLinkShape2(91, &p3, nullptr, nullptr, 0));
    lonely.RebuildStore(FOPRect(0, 0, 1000, 1000));
    int nLonely = -1;
    lonely.DoGetIntersectLinks(set, nLonely, l3);
    EXPECT_EQ(set.GetCount(), 0);
    EXPECT_EQ(nLonely, -1);
    (void)l2;
}

TEST(CFODataModelLinksTest, UpRightCrossings)
{
    LinkOptions keep;
    gfxData.m_bLinkRoute = TRUE;
    gfxData.m_bRouteTop = TRUE;
    CFODataModel model;
    Points p1({CPoint(0, 50), CPoint(200, 50)});
    Points p2({CPoint(100, 0), CPoint(100, 200)});
    CFOUpRightLinkShape* u1 = dynamic_cast<CFOUpRightLinkShape*>(model.AddLinkShape2(92, &p1, nullptr, nullptr, 0));
    CFOUpRightLinkShape* u2 = dynamic_cast<CFOUpRightLinkShape*>(model.AddLinkShape2(92, &p2, nullptr, nullptr, 0));
    ASSERT_TRUE(u1 && u2);
    model.GetInViewLinks()->AddTail(u1);
    model.GetInViewLinks()->AddTail(u2);
    CArray<float, float> hits;
    EXPECT_EQ(model.DoIntersectUpright_New(CPoint(0, 50), CPoint(200, 50), hits, CRect(), u1), 1);
    ASSERT_EQ(hits.GetSize(), 1);
    EXPECT_FLOAT_EQ(hits[0], 100.0f);
    // The topmost link consults none after it.
    hits.RemoveAll();
    EXPECT_EQ(model.DoIntersectUpright_New(CPoint(100, 0), CPoint(100, 200), hits, CRect(), u2), 0);

    EXPECT_EQ(model.DoIntersectUpright(u2, CRect(0, 0, 300, 300)), 1);
    ASSERT_EQ(u2->GetCrossPoints()->GetSize(), 1);
    EXPECT_EQ(u2->GetCrossPoints()->GetAt(0), CPoint(100, 50));
    EXPECT_EQ(model.DoIntersectUpright(u1, CRect(0, 0, 300, 300)), 1);
    EXPECT_EQ(u1->GetCrossPoints()->GetSize(), 0);
    EXPECT_EQ(model.DoIntersectUpright(nullptr, CRect()), 0);

    gfxData.m_bLinkRoute = FALSE;
    EXPECT_EQ(model.DoIntersectUpright_New(CPoint(0, 50), CPoint(200, 50), hits, CRect(), u1), 0);
    model.GetInViewLinks()->RemoveAll();
}

TEST(CFODataModelLinksTest, RebuildFullLinkxReconnectsFromIndexIds)
{
    BranchModel model;
    CFOPortShape* a = PortOn(model, 0, 0, 20, 20);
    CFOPortShape* b = PortOn(model, 200, 0, 220, 20);
    CFOPortShape* c = PortOn(model, 100, 200, 120, 220);
    Points pts({a->GetLinkPoint(), b->GetLinkPoint()});
    CFOLinkShape* l = dynamic_cast<CFOLinkShape*>(model.AddLinkShape2(91, &pts, a, b, 0));
    model.pUnder = l;
    Points br({CPoint(110, 210), CPoint(110, 10)});
    CFOLinkShape* n = dynamic_cast<CFOLinkShape*>(model.AddLinkShape2(91, &br, c, nullptr, 0));
    ASSERT_EQ(n->GetThirdLink(), l);
    CFODrawShapeSet shapes;
    for (long i = 0; i < model.GetShapes()->GetCount(); i++)
        shapes.AddTail(model.GetShapeAt(i));
    model.ResetLinkNames(shapes, TRUE);
    // Detach everything, then rebuild from the stored numbers.
    for (CFOLinkShape* p : {l, n}) {
        if (p->GetFromPort())
            p->GetFromPort()->RemoveLinkShape(p);
        if (p->GetToPort())
            p->GetToPort()->RemoveLinkShape(p);
        p->SetFromPort(nullptr);
        p->SetToPort(nullptr);
        p->SetThirdPort(nullptr, nullptr);
    }
    b->RemoveLayLinkShape(n);
    model.RebuildFullLinkx(shapes);
    EXPECT_EQ(l->GetFromPort(), a);
    EXPECT_EQ(l->GetToPort(), b);
    EXPECT_TRUE(a->ContainsLink(l));
    EXPECT_EQ(n->GetThirdLink(), l);
    EXPECT_EQ(n->GetThirdPort(), b);
    EXPECT_TRUE(b->GetLayLinks()->Find(n) != nullptr);
}
