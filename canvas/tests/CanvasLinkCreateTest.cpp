// Links made by finishing a drawn link and by the link builders: the class
// of each link tool, the ports and points of the link, refusals, the
// continue-or-reset step, undo; and the point and anchor actions.
#include <gtest/gtest.h>

#include <cstring>

#include "CanvasTestSupport.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOGeometryActions.h"
#include "model/FOSizeActions.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasRes.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/lines/CFOLineShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

class LinkCanvas : public RecordingCanvas
{
public:
    BOOL bAllow = TRUE;
    int nEndEvents = 0;
    BOOL DoBeforeLinkCreated(CFOPortShape*, CFOPortShape*) override { return bAllow; }
    void DoEndLinkEvent(CFODrawShape*, CFOPortShape*) override { ++nEndEvents; }
};

// The link under a point can be named by the test.
class LinkModel : public PagedModel
{
public:
    CFODrawShape* pLinkUnder = nullptr;
    CFODrawShape* HitTestOnLink(const CPoint& pt, CFOLinkShape* pLink) override
    {
        return pLinkUnder ? pLinkUnder : PagedModel::HitTestOnLink(pt, pLink);
    }
};

struct OptionsGuard
{
    int nType = gfxData.m_nCurrentLinkType, nArrows = gfxData.m_nLinkArrowKind, nDef = gfxData.m_nDefArrowType;
    int bContinue = gfxData.m_bContinueDraw;
    BOOL bFree = gfxData.m_bFreeEndLink;
    ~OptionsGuard()
    {
        gfxData.m_nCurrentLinkType = nType;
        gfxData.m_nLinkArrowKind = nArrows;
        gfxData.m_nDefArrowType = nDef;
        gfxData.m_bContinueDraw = bContinue;
        gfxData.m_bFreeEndLink = bFree;
    }
};

struct LinkFixture
{
    OptionsGuard g;
    LinkModel model;
    LinkCanvas c;
    CFORectShape* a = nullptr;
    CFORectShape* b = nullptr;
    CFOPortShape* pa = nullptr;
    CFOPortShape* pb = nullptr;

    LinkFixture()
    {
        gfxData.m_bContinueDraw = FALSE;
        gfxData.m_bFreeEndLink = FALSE;
        c.SetCurrentModel(&model);
        a = AddCanvasRect(model, 100, 100, 200, 200);
        b = AddCanvasRect(model, 400, 300, 500, 400);
        pa = a->CreateDefaultPort(1.0, 0.5);
        pb = b->CreateDefaultPort(0.0, 0.5);
        model.ClearUndoBuffer();
    }
    ~LinkFixture()
    {
        c.ReleasePressShapes();
        c.ClickPoints.RemoveAll();
    }
    // The canvas as the link tool leaves it before the release.
    void Drawn(int nType, CFOPortShape* from, CFOPortShape* to, std::initializer_list<CPoint> pts)
    {
        gfxData.m_nCurrentLinkType = nType;
        CFOLinkShape* t = c.DoGenHoleLinkShape();
        t->AddRef();
        CArray<CPoint, CPoint> zero;
        zero.Add(CPoint(0, 0));
        zero.Add(CPoint(0, 0));
        t->Create(&zero, nullptr, nullptr);
        c.ReleasePressShapes();
        c.m_pTrackLinkShape = t;
        if (from)
            from->AddRef();
        if (to)
            to->AddRef();
        c.TrackStartPort = from;
        c.TrackEndPort = to;
        c.ActionState = 111;
        c.ClickPoints.RemoveAll();
        for (const CPoint& p : pts)
            c.ClickPoints.Add(p);
    }
    int Links()
    {
        int n = 0;
        CFODrawShapeSet* pSet = model.GetShapes();
        for (long i = 0; i < pSet->GetCount(); i++)
            n += dynamic_cast<CFOLinkShape*>(static_cast<CFODrawShape*>(pSet->GetAt(i))) != nullptr;
        return n;
    }
    CFOLinkShape* LastLink()
    {
        CFODrawShapeSet* pSet = model.GetShapes();
        for (long i = pSet->GetCount() - 1; i >= 0; i--)
            if (CFOLinkShape* p = dynamic_cast<CFOLinkShape*>(static_cast<CFODrawShape*>(pSet->GetAt(i))))
                return p;
        return nullptr;
    }
};

const char* ClassOf(CFODrawShape* p)
{
    return p->GetRuntimeClass()->m_lpszClassName;
}

} // namespace

TEST(CanvasLinkCreate, EachLinkToolMakesItsClass)
{
    struct Case
    {
        int type;
        const char* cls;
    };
    const Case cases[] = {
        {91, "CFOLinkShape"},
        {92, "CFOUpRightLinkShape"},
        {93, "CFOCornerLinkShape"},
        {94, "CFOBezierLinkShape"},
        {208, "CFOTurnCornerLinkShape"},
        {209, "CFOPBreakCenterLinkShape"},
        {225, "CFOPNewSingleArrowLinkShape"},
        {226, "CFOPNewReverseSingleArrowLinkShape"},
        {227, "CFOPNewDoubleArrowLinkShape"},
        {228, "CFOPCommLinkShape"},
        {230, "CFOPExtLinkShape"},
        {231, "CFOPExtCornerLinkShape"},
        {233, "CFOPNewCurveLinkShape"},
        {234, "CFOPNewLinearLinkShape"},
        {235, "CFOPNewSimpleLinkShape"},
        {236, "CFOPRoundUpRightLinkShape"},
        {237, "CFORoundTurnCornerLinkShape"},
        {243, "CFOPExtBezierLinkShape"},
        {250, "CFOPArcLinkShape"},
        {254, "CFOPExtTwoAnchorBezierLinkShape"},
        {255, "CFOPCenterArrowLink"},
        {259, "CFOPVertDynamicLinkShape"},
        {260, "CFOPHorzDynamicLinkShape"},
        {261, "CFOPSideLinkShape"},
        {262, "CFOPNewLinkShape"},
        {263, "CFOSignLinkShape"},
        {268, "CFOPipeLinkShape"},
        {270, "CFOPCurvedLinkShape"},
        {271, "CFOPLiquidLinkShape"},
        {288, "CFOAnimatedLinkShape"},
        {332, "CFOArrowFlowLinkShape"},
        {343, "CFONewUpRightLinkShape"},
        {368, "CFOTurnCornerLinkShape"},
        {369, "CFORoundTurnCornerLinkShape"},
        {12345, "CFOLinkShape"},
    };
    LinkFixture f;
    for (const Case& k : cases) {
        gfxData.m_nCurrentLinkType = k.type;
        f.c.CurrentDrawType = 0;
        CFOLinkShape* p = f.c.DoGenHoleLinkShape();
        ASSERT_NE(nullptr, p) << k.type;
        EXPECT_STREQ(k.cls, ClassOf(p)) << k.type;
        EXPECT_EQ(k.type, f.c.CurrentDrawType);
        EXPECT_EQ(&f.model, p->GetModel()) << k.type;
        p->AddRef();
        p->Release();
    }
}

TEST(CanvasLinkCreate, ArrowsByTheArrowNumber)
{
    LinkFixture f;
    gfxData.m_nCurrentLinkType = 91;
    gfxData.m_nDefArrowType = 7;
    CFOLinkShape plain;
    const int n = plain.GetEndArrowType(), m = plain.GetStartArrowType();
    const struct
    {
        int number, end, start;
    } cases[] = {{0, n, m}, {1, 7, m}, {2, 7, 7}, {3, n, m}};
    for (const auto& k : cases) {
        gfxData.m_nLinkArrowKind = k.number;
        CFOLinkShape* p = f.c.DoGenHoleLinkShape();
        p->AddRef();
        EXPECT_EQ(k.end, p->GetEndArrowType()) << k.number;
        EXPECT_EQ(k.start, p->GetStartArrowType()) << k.number;
        p->Release();
    }
}

TEST(CanvasLinkCreate, FinishedLinkBetweenPortsIsOneUndoStep)
{
    // 288 is drawn (see above) but not a link kind the model makes.
    for (int nType : {91, 92, 94, 208, 243, 262}) {
        LinkFixture f;
        const CPoint s = f.pa->GetFromLinkPoint(nullptr), e = f.pb->GetToLinkPoint(nullptr);
        f.Drawn(nType, f.pa, f.pb, {s, CPoint(300, 250), e});
        f.c.DoLinkShape(0, CPoint(0, 0));
        ASSERT_EQ(1, f.Links()) << nType;
        CFOLinkShape* pLink = f.LastLink();
        EXPECT_EQ(f.pa, pLink->GetFromPort()) << nType;
        EXPECT_EQ(f.pb, pLink->GetToPort()) << nType;
        EXPECT_EQ(UINT(nType), pLink->GetType()) << nType;
        EXPECT_EQ(s, pLink->GetPointAt(0)) << nType;
        EXPECT_EQ(e, pLink->GetPointAt(pLink->GetPointCount() - 1)) << nType;
        EXPECT_EQ(1, f.model.GetUndoActionCount()) << nType;
        EXPECT_EQ(1, f.c.nEndEvents);
        // Select mode, nothing of the gesture kept.
        EXPECT_EQ(0, f.c.ActionState);
        EXPECT_EQ(0, f.c.CurrentDrawType);
        EXPECT_EQ(nullptr, f.c.GetTrackLinkShape());
        EXPECT_EQ(nullptr, f.c.TrackStartPort);
        EXPECT_EQ(nullptr, f.c.TrackEndPort);
        EXPECT_EQ(0, f.c.ClickPoints.GetSize());
        f.model.Undo();
        EXPECT_EQ(0, f.Links()) << nType;
        EXPECT_FALSE(f.pa->IsLinked(f.pb)) << nType;
    }
}

TEST(CanvasLinkCreate, RefusedLinksAddNothing)
{
    struct Case
    {
        const char* name;
        std::initializer_list<CPoint> pts;
        BOOL allow;
    };
    const Case cases[] = {
        {"one point", {CPoint(200, 150)}, TRUE},
        {"two points on one spot", {CPoint(200, 150), CPoint(205, 152)}, TRUE},
        {"vetoed by the hook", {CPoint(200, 150), CPoint(400, 350)}, FALSE},
    };
    for (const Case& k : cases) {
        LinkFixture f;
        f.c.bAllow = k.allow;
        f.Drawn(91, f.pa, f.pb, k.pts);
        f.c.DoLinkShape(0, CPoint(0, 0));
        EXPECT_EQ(0, f.Links()) << k.name;
        EXPECT_EQ(0, f.model.GetUndoActionCount()) << k.name;
        EXPECT_EQ(0, f.c.ActionState) << k.name;
        EXPECT_EQ(nullptr, f.c.GetTrackLinkShape()) << k.name;
        EXPECT_EQ(0, f.c.ClickPoints.GetSize()) << k.name;
    }
    // Three points are never too short.
    LinkFixture f;
    f.Drawn(91, nullptr, nullptr, {CPoint(200, 150), CPoint(202, 151), CPoint(203, 150)});
    f.c.DoLinkShape(0, CPoint(0, 0));
    EXPECT_EQ(1, f.Links());
}

TEST(CanvasLinkCreate, ContinueDrawingKeepsAFreshTool)
{
    for (BOOL bHoles : {FALSE, TRUE}) {
        LinkFixture f;
        gfxData.m_bContinueDraw = TRUE;
        f.model.SetAllowHoleLink(bHoles);
        f.Drawn(94, f.pa, f.pb, {f.pa->GetFromLinkPoint(nullptr), f.pb->GetToLinkPoint(nullptr)});
        f.c.DoLinkShape(0, CPoint(0, 0));
        EXPECT_EQ(1, f.Links()) << bHoles;
        EXPECT_EQ(bHoles ? 0 : 109, f.c.ActionState) << bHoles;
        EXPECT_EQ(bHoles ? 0 : 94, f.c.CurrentDrawType) << bHoles;
        EXPECT_EQ(!bHoles, f.c.GetTrackLinkShape() != nullptr) << bHoles;
        EXPECT_EQ(nullptr, f.c.TrackStartPort) << bHoles;
        EXPECT_EQ(0, f.c.ClickPoints.GetSize()) << bHoles;
    }
}

TEST(CanvasLinkCreate, AbandoningTheLinkResetsTheTool)
{
    LinkFixture f;
    f.Drawn(94, f.pa, nullptr, {CPoint(200, 150), CPoint(300, 200)});
    f.c.DoEndLinkShape();
    EXPECT_EQ(0, f.Links());
    EXPECT_EQ(0, f.c.ActionState);
    EXPECT_EQ(0, f.c.CurrentDrawType);
    EXPECT_EQ(nullptr, f.c.GetTrackLinkShape());
    EXPECT_EQ(nullptr, f.c.TrackStartPort);
    EXPECT_EQ(0, f.c.ClickPoints.GetSize());
}

TEST(CanvasLinkCreate, BuiltLinksAddTheirPortsInOneStep)
{
    struct Case
    {
        const char* name;
        int variant;
        bool newFrom, newTo;
    };
    const Case cases[] = {
        {"both ports new", 1, true, true},
        {"end port new", 2, false, true},
        {"start port new", 3, true, false},
    };
    for (const Case& k : cases) {
        LinkFixture f;
        gfxData.m_nCurrentLinkType = 91;
        f.c.CurrentDrawType = 91;
        CFOPortShape* from = f.pa;
        CFOPortShape* to = f.pb;
        if (k.newFrom) {
            from = new CFOPortShape;
            from->Create(CPoint(100, 150), f.a);
            from->SetMainShape(f.a);
            from->SetParentComp(f.a);
        }
        if (k.newTo) {
            to = new CFOPortShape;
            to->Create(CPoint(450, 300), f.b);
            to->SetMainShape(f.b);
            to->SetParentComp(f.b);
        }
        const int nPortsA = f.a->GetPortCount(), nPortsB = f.b->GetPortCount();
        CArray<CPoint, CPoint> pts;
        pts.Add(CPoint(100, 150));
        pts.Add(CPoint(450, 300));
        CFOLinkShape* pLink = f.c.CreateAutoLink(pts, from, to);
        ASSERT_NE(nullptr, pLink) << k.name;
        EXPECT_EQ(from, pLink->GetFromPort()) << k.name;
        EXPECT_EQ(to, pLink->GetToPort()) << k.name;
        EXPECT_EQ(0, f.Links()) << k.name;
        if (k.variant == 1)
            f.c.DoCreateLink(from, to, pLink);
        else if (k.variant == 2)
            f.c.DoCreateLink2(from, to, pLink);
        else
            f.c.DoCreateLink3(from, to, pLink);
        EXPECT_EQ(1, f.Links()) << k.name;
        EXPECT_EQ(1, f.model.GetUndoActionCount()) << k.name;
        EXPECT_EQ(nPortsA + (k.newFrom ? 1 : 0), f.a->GetPortCount()) << k.name;
        EXPECT_EQ(nPortsB + (k.newTo ? 1 : 0), f.b->GetPortCount()) << k.name;
        EXPECT_TRUE(f.model.IsModified()) << k.name;
        // One undo takes the link and the ports made for it.
        f.model.Undo();
        EXPECT_EQ(0, f.Links()) << k.name;
        EXPECT_EQ(nPortsA, f.a->GetPortCount()) << k.name;
        EXPECT_EQ(nPortsB, f.b->GetPortCount()) << k.name;
    }
}

TEST(CanvasLinkCreate, NoLinkFromAPortToItself)
{
    LinkFixture f;
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(200, 150));
    pts.Add(CPoint(300, 150));
    EXPECT_EQ(nullptr, f.c.CreateAutoLink(pts, f.pa, f.pa));
    EXPECT_EQ(nullptr, f.c.CreateAutoLink(pts, nullptr, nullptr));
    f.c.DoCreateLink(f.pa, f.pa, nullptr);
    EXPECT_EQ(0, f.model.GetUndoActionCount());
}

TEST(CanvasLinkCreate, ALinkEndingOnALinkIsLaidOnIt)
{
    LinkFixture f;
    gfxData.m_nCurrentLinkType = 91;
    f.c.CurrentDrawType = 91;
    // The target runs from a's port to b's port.
    ASSERT_NE(nullptr, f.model.CreateLink(91, f.pa, f.pb));
    CFOLinkShape* pTarget = f.LastLink();
    CFORectShape* d = AddCanvasRect(f.model, 100, 400, 160, 460);
    CFOPortShape* pd = d->CreateDefaultPort(0.5, 0.0);
    const CPoint s = pTarget->GetPointAt(0), e = pTarget->GetPointAt(pTarget->GetPointCount() - 1);
    // Just across the target, so that the last segment meets it.
    const CPoint mid((s.x + e.x) / 2 + 2, (s.y + e.y) / 2 - 2);
    f.model.pLinkUnder = pTarget;
    CPoint x;
    ASSERT_TRUE(pTarget->GetNearestIntersectionPoint(pd->GetFromLinkPoint(nullptr), mid, x));
    CArray<CPoint, CPoint> pts;
    pts.Add(pd->GetFromLinkPoint(nullptr));
    pts.Add(mid);
    CFOLinkShape* pLink = f.c.CreateAutoLink(pts, pd, nullptr);
    ASSERT_NE(nullptr, pLink);
    EXPECT_EQ(pTarget->GetToPort(), pLink->GetThirdPort());
    EXPECT_EQ(pTarget, pLink->GetThirdLink());
    EXPECT_EQ(pTarget->GetFromPort(), pLink->GetFromPort());
    EXPECT_EQ(pd, pLink->GetToPort());
    f.c.DoCreateLink(nullptr, nullptr, pLink);
    EXPECT_EQ(2, f.Links());
    // The target's end port lists the new link as laid on it.
    EXPECT_TRUE(pTarget->GetToPort()->GetLayLinks()->Find(pLink) != nullptr);
}

// ---- Point and anchor actions

TEST(CanvasPointActions, AnchorsWithoutACurrentShapeDoNothing)
{
    LinkFixture f;
    f.c.EditSpotShape = nullptr;
    const CPoint d(5, 5);
    EXPECT_EQ(nullptr, f.c.DoSizeAnchorAction(d));
    EXPECT_EQ(nullptr, f.c.DoSizeExtAnchorAction(d));
    EXPECT_EQ(nullptr, f.c.DoSizeThirdAnchorAction(d));
    EXPECT_EQ(nullptr, f.c.DoSizeFourAnchorAction(d));
    EXPECT_EQ(nullptr, f.c.DoSizeFiveAnchorAction(d));
    EXPECT_EQ(nullptr, f.c.DoSizeTextAnchorAction(d));
    EXPECT_EQ(nullptr, f.c.DoSizeCenterAnchorAction(d));
    EXPECT_EQ(nullptr, f.c.DoSizeUserAnchorAction(0, d));
    EXPECT_EQ(nullptr, f.c.DoSizeVisioHandleAction(d));
    EXPECT_EQ(0, f.model.GetUndoActionCount());
}

TEST(CanvasPointActions, FrameHandlesOnlyFrom21To28)
{
    for (int nSpot : {20, 21, 28, 29}) {
        LinkFixture f;
        f.c.EditSpotShape = f.a;
        f.c.SpotDragIndex = nSpot;
        CFOAction* p = f.c.DoSizeVisioHandleAction(CPoint(4, 4));
        if (nSpot < 21 || nSpot > 28) {
            EXPECT_EQ(nullptr, p) << nSpot;
            EXPECT_EQ(0, f.model.GetUndoActionCount()) << nSpot;
        } else {
            // Either the history took it, or it was refused and is gone.
            EXPECT_EQ(p != nullptr, f.model.GetUndoActionCount() == 1) << nSpot;
        }
        f.c.EditSpotShape = nullptr;
    }
}

TEST(CanvasPointActions, AddAndRemoveAPointWithUndo)
{
    LinkFixture f;
    CFOLineShape* pLine = new CFOLineShape;
    pLine->AddRef();
    CArray<CPoint, CPoint> pts;
    pts.Add(CPoint(50, 500));
    pts.Add(CPoint(150, 500));
    pts.Add(CPoint(250, 560));
    pLine->Create(&pts);
    f.model.AddShape(pLine);
    pLine->Release();
    f.model.ClearUndoBuffer();
    f.c.EditSpotShape = pLine;

    CFOAction* pAdd = f.c.DoAddSpotAction(pLine, 1, CPoint(100, 480));
    ASSERT_NE(nullptr, pAdd);
    EXPECT_EQ(4, pLine->GetPointCount());
    EXPECT_EQ(CPoint(100, 480), pLine->GetPointAt(1));
    EXPECT_EQ(4, f.c.m_listSpotHandles.GetHandleCount());
    CFOAction* pRemove = f.c.DoRemoveSpotAction(pLine, 2);
    ASSERT_NE(nullptr, pRemove);
    EXPECT_EQ(3, pLine->GetPointCount());
    EXPECT_EQ(2, f.model.GetUndoActionCount());
    f.model.Undo();
    EXPECT_EQ(4, pLine->GetPointCount());
    f.model.Undo();
    EXPECT_EQ(3, pLine->GetPointCount());
    EXPECT_EQ(CPoint(150, 500), pLine->GetPointAt(1));

    // Without a current shape nothing changes.
    f.c.EditSpotShape = nullptr;
    EXPECT_EQ(nullptr, f.c.DoAddSpotAction(pLine, 1, CPoint(100, 480)));
    EXPECT_EQ(nullptr, f.c.DoRemoveSpotAction(pLine, 1));
    EXPECT_EQ(3, pLine->GetPointCount());
}

TEST(CanvasPointActions, OnlyOneLinkFollowsTheOptions)
{
    LinkFixture f;
    const BOOL bSingle = gfxData.m_bSingleLink, bOn = gfxShapeData.m_bLinkOnLink;
    for (BOOL s : {FALSE, TRUE}) {
        gfxData.m_bSingleLink = s;
        gfxShapeData.m_bLinkOnLink = FALSE;
        EXPECT_EQ(s ? 1 : 0, f.c.IsOnlyOneLink(f.pa, f.pb)) << s;
        EXPECT_EQ(0, f.c.IsOnlyOneLink(f.pa, nullptr)) << s;
        EXPECT_EQ(0, f.c.IsOnlyOneLink(nullptr, f.pb)) << s;
    }
    gfxData.m_bSingleLink = bSingle;
    gfxShapeData.m_bLinkOnLink = bOn;
}

TEST(CanvasPointActions, MovingALinkEndOntoAPort)
{
    struct Case
    {
        const char* name;
        BOOL single;
        bool alreadyLinked, ontoOtherEnd, moved;
    };
    const Case cases[] = {
        {"onto a new port", FALSE, false, false, true},
        {"onto the port at its other end", FALSE, false, true, false},
        {"single link, the two already linked", TRUE, true, false, false},
        {"both options off, a second link is fine", FALSE, true, false, true},
    };
    for (const Case& k : cases) {
        LinkFixture f;
        const BOOL bSingle = gfxData.m_bSingleLink;
        gfxData.m_bSingleLink = k.single;
        CFORectShape* r = AddCanvasRect(f.model, 400, 100, 500, 200);
        CFOPortShape* pc = r->CreateDefaultPort(0.0, 0.5);
        ASSERT_NE(nullptr, f.model.CreateLink(91, f.pa, f.pb));
        CFOLinkShape* pLink = f.LastLink();
        if (k.alreadyLinked) {
            ASSERT_NE(nullptr, f.model.CreateLink(91, f.pa, pc));
        }
        f.model.ClearUndoBuffer();
        // The end at pb is dragged.
        f.c.EditSpotShape = pLink;
        f.c.SpotDragIndex = pLink->GetSpotCount() - 1;
        f.pb->AddRef();
        f.c.TrackLinkPeerPort = f.pb;
        CFOPortShape* target = k.ontoOtherEnd ? f.pa : pc;
        f.c.DragOffset = CSize(target->GetLinkPoint().x - pLink->GetPointAt(f.c.SpotDragIndex).x,
                               target->GetLinkPoint().y - pLink->GetPointAt(f.c.SpotDragIndex).y);
        CFOSizePortAction* pDone = f.c.DoSizePortAction(target);
        EXPECT_EQ(k.moved ? 1 : 0, f.model.GetUndoActionCount()) << k.name;
        EXPECT_EQ(k.moved ? static_cast<CFOBaseAction*>(pDone) : nullptr, pDone ? f.model.PeekUndo() : nullptr)
            << k.name;
        EXPECT_EQ(k.moved, pDone != nullptr) << k.name;
        EXPECT_EQ(k.moved ? target : f.pb, pLink->GetToPort()) << k.name;
        EXPECT_EQ(f.pa, pLink->GetFromPort()) << k.name;
        if (k.moved) {
            EXPECT_EQ(target->GetLinkPoint(), pLink->GetPointAt(pLink->GetSpotCount() - 1)) << k.name;
            f.model.Undo();
            EXPECT_EQ(f.pb, pLink->GetToPort()) << k.name;
        }
        f.c.EditSpotShape = nullptr;
        gfxData.m_bSingleLink = bSingle;
    }
}

TEST(CanvasLinkCreate, DraggingALinkEndNeverChangesItsConnections)
{
    LinkFixture f;
    CFORectShape* r = AddCanvasRect(f.model, 400, 100, 500, 200);
    CFOPortShape* pc = r->CreateDefaultPort(0.0, 0.5);
    ASSERT_NE(nullptr, f.model.CreateLink(91, f.pa, f.pb));
    CFOLinkShape* pLink = f.LastLink();
    f.c.EditSpotShape = pLink;
    f.c.SpotDragIndex = pLink->GetSpotCount() - 1;
    f.pb->AddRef();
    f.c.TrackLinkPeerPort = f.pb;
    f.c.PressLogPoint = pLink->GetPointAt(f.c.SpotDragIndex);
    const int nLinksB = f.pb->GetLinkCount();
    for (const CPoint& lp : {pc->GetLinkPoint(), CPoint(300, 450), f.pb->GetLinkPoint()}) {
        CPoint dp = lp;
        f.c.FOLPtoDP(&dp, 1);
        f.c.DoMoveShapePort(0, dp);
        EXPECT_EQ(f.pb, pLink->GetToPort());
        EXPECT_EQ(f.pa, pLink->GetFromPort());
        EXPECT_EQ(nLinksB, f.pb->GetLinkCount());
        EXPECT_EQ(0, pc->GetLinkCount());
    }
    // The candidate is kept for the release: over pc it was the target.
    CPoint dp = pc->GetLinkPoint();
    f.c.FOLPtoDP(&dp, 1);
    f.c.DoMoveShapePort(0, dp);
    EXPECT_EQ(pc, f.c.HoverPort);
    EXPECT_EQ(pc, f.c.LinkTargetPort);
    EXPECT_EQ(CSize(pc->GetToLinkPoint(pLink) - f.c.PressLogPoint), f.c.DragOffset);
    f.c.EditSpotShape = nullptr;
}

TEST(CanvasPointActions, MovingALinkPointIsOneAutoLinkStep)
{
    struct Case
    {
        const char* name;
        int nIndex;
        int bLayoutAfter;
    };
    const Case cases[] = {
        {"a middle point turns the automatic layout off", 1, FALSE},
        {"the first point keeps it", 0, TRUE},
    };
    for (const Case& k : cases) {
        LinkFixture f;
        auto addLink = [&](std::initializer_list<CPoint> pts, CFOPortShape* pTo) {
            CFOLinkShape* p = new CFOLinkShape;
            p->AddRef();
            CArray<CPoint, CPoint> ar;
            for (const CPoint& pt : pts)
                ar.Add(pt);
            p->Create(&ar, nullptr, pTo);
            f.model.AddShape(p);
            p->Release();
            return p;
        };
        CFOLinkShape* pLink = addLink({{250, 150}, {300, 150}, f.pb->GetLinkPoint()}, f.pb);
        // A link laid on the end port is repainted with the step.
        CFOLinkShape* pLaid = addLink({{600, 600}, {700, 650}}, nullptr);
        f.pb->GetLayLinks()->AddTail(pLaid);
        const CRect rcLaid = f.model.GetMaxBoundsRect(*f.pb->GetLayLinks(), TRUE);
        pLink->EnableOldLayoutStyle(TRUE);
        f.model.ClearUndoBuffer();
        f.c.EditSpotShape = pLink;
        const CPoint before = pLink->GetPointAt(k.nIndex);

        EXPECT_EQ(nullptr, f.c.DoSizeSpotAction(k.nIndex, CPoint(0, 20))) << "a link's step is a bracket";
        ASSERT_EQ(1, f.model.GetUndoActionCount()) << k.name;
        EXPECT_EQ(before + CPoint(0, 20), pLink->GetPointAt(k.nIndex)) << k.name;
        EXPECT_EQ(k.bLayoutAfter, pLink->IsOldLayoutStyle()) << k.name;
        CFODirectActionMacro* pMacro = dynamic_cast<CFODirectActionMacro*>(f.model.PeekUndo());
        ASSERT_NE(nullptr, pMacro) << k.name;
        CString strText;
        pMacro->Sprint(strText);
        EXPECT_STREQ("Create Auto-Link", strText) << k.name;
        CFOGeoAction* pGeo = nullptr;
        for (POSITION pos = pMacro->GetActionList()->GetHeadPosition(); pos;)
            if (CFOGeoAction* p = dynamic_cast<CFOGeoAction*>(pMacro->GetActionList()->GetNext(pos)))
                pGeo = p;
        ASSERT_NE(nullptr, pGeo) << k.name;
        EXPECT_EQ(rcLaid, pGeo->CFOBaseAction::GetSaveUpdateRect()) << k.name;

        f.model.Undo();
        EXPECT_EQ(before, pLink->GetPointAt(k.nIndex)) << k.name;
        EXPECT_EQ(TRUE, pLink->IsOldLayoutStyle()) << k.name;
        f.pb->GetLayLinks()->RemoveAll();
        f.c.EditSpotShape = nullptr;
    }
}

TEST(CanvasPointActions, MovingATurnCornerSegmentIsOneAutoLinkStep)
{
    LinkFixture f;
    CFOTurnCornerLinkShape* pLink = new CFOTurnCornerLinkShape;
    pLink->AddRef();
    CArray<CPoint, CPoint> ar;
    for (const CPoint& p : {CPoint(40, 20), CPoint(170, 20), CPoint(170, 320), CPoint(300, 320)})
        ar.Add(p);
    pLink->Create(&ar, nullptr, nullptr);
    f.model.AddShape(pLink);
    pLink->Release();
    pLink->EnableOldLayoutStyle(TRUE);
    f.model.ClearUndoBuffer();

    f.c.EditSpotShape = nullptr;
    f.c.DoSizeCenterSpotAction(1, CPoint(30, 0));
    EXPECT_EQ(0, f.model.GetUndoActionCount()) << "no current shape, no step";

    f.c.EditSpotShape = pLink;
    f.c.DoSizeCenterSpotAction(1, CPoint(30, 0));
    ASSERT_EQ(1, f.model.GetUndoActionCount());
    EXPECT_EQ(CPoint(200, 20), pLink->GetPointAt(1));
    EXPECT_EQ(CPoint(200, 320), pLink->GetPointAt(2));
    EXPECT_EQ(CPoint(40, 20), pLink->GetPointAt(0)) << "the ends stay";
    EXPECT_FALSE(pLink->IsOldLayoutStyle()) << "a segment moved by hand stops the automatic layout";
    CString strText;
    f.model.PeekUndo()->Sprint(strText);
    EXPECT_STREQ("Create Auto-Link", strText);
    f.model.Undo();
    EXPECT_EQ(CPoint(170, 20), pLink->GetPointAt(1));
    EXPECT_EQ(CPoint(170, 320), pLink->GetPointAt(2));
    EXPECT_TRUE(pLink->IsOldLayoutStyle());
    f.c.EditSpotShape = nullptr;
}

TEST(CanvasPointActions, LinkPointStepsJoinABracketAlreadyOpen)
{
    LinkFixture f;
    CFOTurnCornerLinkShape* pLink = new CFOTurnCornerLinkShape;
    pLink->AddRef();
    CArray<CPoint, CPoint> ar;
    for (const CPoint& p : {CPoint(40, 20), CPoint(170, 20), CPoint(170, 320), CPoint(300, 320)})
        ar.Add(p);
    pLink->Create(&ar, nullptr, nullptr);
    f.model.AddShape(pLink);
    pLink->Release();
    f.model.ClearUndoBuffer();
    f.c.EditSpotShape = pLink;
    f.c.BegActionExt(IDS_FO_MOVE_SHAPES, 4018, 0, 0, 0);
    f.c.DoSizeCenterSpotAction(1, CPoint(30, 0));
    f.c.DoSizeSpotAction(3, CPoint(0, 10));
    EXPECT_EQ(0, f.model.GetUndoActionCount()) << "nothing runs before the bracket closes";
    f.c.EndAction();
    ASSERT_EQ(1, f.model.GetUndoActionCount());
    EXPECT_EQ(CPoint(200, 20), pLink->GetPointAt(1));
    EXPECT_EQ(CPoint(300, 330), pLink->GetPointAt(3));
    f.model.Undo();
    EXPECT_EQ(CPoint(170, 20), pLink->GetPointAt(1));
    EXPECT_EQ(CPoint(300, 320), pLink->GetPointAt(3));
    f.c.EditSpotShape = nullptr;
}
