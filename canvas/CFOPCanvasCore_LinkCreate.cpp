// Finishing or abandoning a link drawn with the mouse, the link of the armed
// kind, and the programmatic road: a link built between two ports (laid on a
// link its end lies on) and added, with ports made for it on the fly, as one
// undo step.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"
#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOModelPropIds.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FO_VALUE.h"
#include "shapes/links/FOLinkKinds.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

template <class T> CFOLinkShape* NewLinkOf()
{
    return new T;
}

struct HoleLinkKind
{
    int nType;
    CFOLinkShape* (*pfnMake)();
};

// The link class each link tool draws; any other id draws a plain link.
const HoleLinkKind kHoleLinkKinds[] = {
    {91, NewLinkOf<CFOLinkShape>},
    {92, NewLinkOf<CFOUpRightLinkShape>},
    {93, NewLinkOf<CFOCornerLinkShape>},
    {94, NewLinkOf<CFOBezierLinkShape>},
    {208, NewLinkOf<CFOTurnCornerLinkShape>},
    {209, NewLinkOf<CFOPBreakCenterLinkShape>},
    {225, NewLinkOf<CFOPNewSingleArrowLinkShape>},
    {226, NewLinkOf<CFOPNewReverseSingleArrowLinkShape>},
    {227, NewLinkOf<CFOPNewDoubleArrowLinkShape>},
    {228, NewLinkOf<CFOPCommLinkShape>},
    {230, NewLinkOf<CFOPExtLinkShape>},
    {231, NewLinkOf<CFOPExtCornerLinkShape>},
    {233, NewLinkOf<CFOPNewCurveLinkShape>},
    {234, NewLinkOf<CFOPNewLinearLinkShape>},
    {235, NewLinkOf<CFOPNewSimpleLinkShape>},
    {236, NewLinkOf<CFOPRoundUpRightLinkShape>},
    {237, NewLinkOf<CFORoundTurnCornerLinkShape>},
    {243, NewLinkOf<CFOPExtBezierLinkShape>},
    {250, NewLinkOf<CFOPArcLinkShape>},
    {254, NewLinkOf<CFOPExtTwoAnchorBezierLinkShape>},
    {255, NewLinkOf<CFOPCenterArrowLink>},
    {259, NewLinkOf<CFOPVertDynamicLinkShape>},
    {260, NewLinkOf<CFOPHorzDynamicLinkShape>},
    {261, NewLinkOf<CFOPSideLinkShape>},
    {262, NewLinkOf<CFOPNewLinkShape>},
    {263, NewLinkOf<CFOSignLinkShape>},
    {268, NewLinkOf<CFOPipeLinkShape>},
    {270, NewLinkOf<CFOPCurvedLinkShape>},
    {271, NewLinkOf<CFOPLiquidLinkShape>},
    {288, NewLinkOf<CFOAnimatedLinkShape>},
    {332, NewLinkOf<CFOArrowFlowLinkShape>},
    {343, NewLinkOf<CFONewUpRightLinkShape>},
    {368, NewLinkOf<CFOTurnCornerLinkShape>},
    {369, NewLinkOf<CFORoundTurnCornerLinkShape>},
};

// The arrow value goes into the property first; the line end follows only
// when the shape took it.
void PutArrow(CFOLinkShape* pLink, int nPropId, int nArrow, BOOL bEnd)
{
    FO_VALUE value;
    value.m_nValueType = 2;
    value.m_nValue = nArrow;
    if (pLink->PutPropValue(nPropId, value) != 1)
        return;
    if (bEnd)
        pLink->BuildLineEndObject(nArrow);
    else
        pLink->BuildLineStartObject(nArrow);
}

} // namespace

CFOLinkShape* CFOPCanvasCore::DoGenHoleLinkShape()
{
    CurrentDrawType = gfxData.m_nCurrentLinkType;
    CFOLinkShape* pLink = nullptr;
    for (const HoleLinkKind& k : kHoleLinkKinds)
        if (k.nType == gfxData.m_nCurrentLinkType) {
            pLink = k.pfnMake();
            break;
        }
    if (!pLink)
        pLink = new CFOLinkShape;
    const int nArrow = gfxData.m_nDefArrowType;
    if (gfxData.m_nLinkArrowKind == 1 || gfxData.m_nLinkArrowKind == 2)
        PutArrow(pLink, P_ID_ENDARROW, nArrow, TRUE);
    if (gfxData.m_nLinkArrowKind == 2)
        PutArrow(pLink, P_ID_STARTARROW, nArrow, FALSE);
    pLink->SetModel(m_pCurrentModel);
    return pLink;
}

CFOPortShape* CFOPCanvasCore::MakePortFromMarker(CFOPortShape* pMarker)
{
    if (!pMarker || !pMarker->GetMainShape())
        return nullptr;
    CFODrawShape* pOwner = pMarker->GetMainShape();
    const CPoint p = pMarker->GetLinkPoint();
    const FOPRect r = pOwner->GetSimpleDrawRect();
    const double w = double(r.right - r.left), h = double(r.bottom - r.top);
    // A flat side puts the port at its middle.
    const double x = w != 0.0 ? double(p.x - r.left) / w : 0.5;
    const double y = h != 0.0 ? double(p.y - r.top) / h : 0.5;
    CFOPortShape* pPort = new CFOPortShape;
    pPort->SetModel(m_pCurrentModel);
    pPort->Create(p, pOwner);
    pPort->SetScale(x, y);
    pPort->SetMainShape(pOwner);
    pPort->SetParentComp(pOwner);
    pPort->SetPickingExcluded(TRUE);
    return pPort;
}

void CFOPCanvasCore::DoLinkShape(UINT nFlags, CPoint point)
{
    CFODataModel* pModel = m_pCurrentModel;
    StopMouseCapture();
    CFOLinkShape* pTrack = GetTrackLinkShape();
    if (pTrack && pModel)
        pModel->SetNewLinkOldLayout(pTrack->IsOldLayoutStyle());
    auto detachMarkers = [this]() {
        for (CFOPortShape* pMarker : {LinkStartPort, LinkEndPort})
            if (pMarker) {
                pMarker->SetMainShape(nullptr);
                pMarker->SetParentComp(nullptr);
            }
    };
    if (ClickPoints.GetSize() < 2 || !pModel) {
        // Giving up erases the preview itself.
        if (HasCanvasWindow()) {
            CFOWndDC dc(this, 1);
            DoClearTracking(&dc);
        }
        DoEndLinkShape();
        detachMarkers();
        return;
    }
    // The callers leave the preview drawn at LastMousePoint for this call
    // to take away, with the glue spot and the port highlight.
    OnDrawTrackLinkLine(LastMousePoint, UINT(CurrentDrawType));
    HighlitPort(nullptr);
    EraseGlueSpot();
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        DoClearTracking(&dc);
    }

    DoEndTracking();
    const BOOL bPortStart = TrackStartPort != nullptr;
    DoEndLinkEvent(pTrack, TrackEndPort);

    const int n = ClickPoints.GetSize();
    BOOL bRefused = FALSE;
    if (n == 2) {
        CSize szMin(20, 20);
        FOLPtoDP(&szMin);
        if (!CFODrawHelper::CheckMinMoved(FOPPoint(ClickPoints[0]), FOPPoint(ClickPoints[1]), int(szMin.cx)))
            bRefused = TRUE;
    }
    if (!bRefused && (!DoBeforeLinkCreated(TrackStartPort, TrackEndPort) ||
                      !pModel->ToBeLinked(TrackStartPort, TrackEndPort)))
        bRefused = TRUE;
    if (!bRefused) {
        if (pModel->NeedExchange(TrackStartPort, TrackEndPort)) {
            CFOPortShape* p = TrackStartPort;
            TrackStartPort = TrackEndPort;
            TrackEndPort = p;
        }
        pModel->SetLinkingHitMode(pTrack && !pTrack->IsOldLayoutStyle() ? 0 : 1);

        BOOL bDone = FALSE;
        if (bPortStart && gfxData.m_bFreeEndLink && !m_bEditSpotMode) {
            const BOOL bStartAuto = TrackStartPort && TrackStartPort->IsPickingExcluded();
            const BOOL bEndAuto = TrackEndPort && TrackEndPort->IsPickingExcluded();
            if (n == 2 && (!TrackStartPort || !TrackEndPort)) {
                bRefused = TRUE;
                bDone = TRUE;
            } else if (bStartAuto || bEndAuto) {
                // Ports made from the markers stand in for the auto ends;
                // they are kept only when a link is made with them.
                CFOPortShape* pFrom = bStartAuto ? MakePortFromMarker(LinkStartPort) : TrackStartPort;
                CFOPortShape* pTo = bEndAuto ? MakePortFromMarker(LinkEndPort) : TrackEndPort;
                if (bStartAuto && !bEndAuto && !TrackEndPort) {
                    delete pFrom;
                } else {
                    CFOLinkShape* pLink = CreateAutoLink(ClickPoints, pFrom, pTo);
                    if (!pLink) {
                        if (bStartAuto)
                            delete pFrom;
                        if (bEndAuto)
                            delete pTo;
                    } else if (bStartAuto && bEndAuto) {
                        DoCreateLink(pFrom, pTo, pLink);
                    } else if (bEndAuto) {
                        DoCreateLink2(pFrom, pTo, pLink);
                    } else {
                        DoCreateLink3(pFrom, pTo, pLink);
                    }
                    bDone = TRUE;
                }
            }
        }
        if (!bDone)
            pModel->AddLinkShape(UINT(CurrentDrawType), &ClickPoints, TrackStartPort, TrackEndPort, LinkArrowKind);
    }
    if (!bRefused) {
        HoldPort(TrackStartPort, nullptr);
        HoldPort(TrackEndPort, nullptr);
        HoldPort(LinkEndTarget, nullptr);
        HoldPort(HoverPort, nullptr);
    }
    ClickPoints.RemoveAll();
    HoldShape(m_pTrackLinkShape, nullptr);
    m_pHighlightPort = nullptr;

    if (gfxData.m_bContinueDraw && !pModel->IsAllowHoleLink()) {
        CFOLinkShape* pNew = DoGenHoleLinkShape();
        if (pNew) {
            pNew->AddRef();
            CArray<CPoint, CPoint> arZero;
            arZero.Add(CPoint(0, 0));
            arZero.Add(CPoint(0, 0));
            pNew->Create(&arZero, nullptr, nullptr);
            HoldShape(m_pTrackLinkShape, pNew);
            pNew->Release();
            ActionState = 109;
            HoldPort(TrackStartPort, nullptr);
            HoldPort(TrackEndPort, nullptr);
            HoldPort(TrackLinkPeerPort, pNew->GetToPort());
            ClickPoints.RemoveAll();
        }
    } else {
        ActionState = 0;
        EndToolToSelect();
    }
    detachMarkers();
}

void CFOPCanvasCore::DoEndLinkShape()
{
    StopMouseCapture();
    if (ClickPoints.GetSize() > 0) {
        OnDrawTrackLinkLine(LastMousePoint, UINT(CurrentDrawType));
        EraseGlueSpot();
        ClickPoints.RemoveAll();
    }
    HighlitPort(nullptr);
    HoldShape(PickedShape, nullptr);
    HoldShape(m_pTrackLinkShape, nullptr);
    m_pHighlightPort = nullptr;
    m_pHighlightLink = nullptr;
    HoldPort(LinkTargetPort, nullptr);
    HoldPort(TrackStartPort, nullptr);
    HoldPort(TrackEndPort, nullptr);
    // Constraint and type cleared, select mode, arrow cursor, the press
    // references let go.
    EndToolToSelect();
}

CFOLinkShape* CFOPCanvasCore::CreateAutoLink(CArray<CPoint, CPoint>& arPoints, CFOPortShape* pFrom,
                                             CFOPortShape* pTo)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (pFrom == pTo || !pModel || arPoints.GetSize() == 0)
        return nullptr;
    pModel->LimitMovePoint(&arPoints);
    CArray<CPoint, CPoint> work;
    for (int i = arPoints.GetSize() - 1; i >= 0; i--)
        work.Add(arPoints[i]);
    const CPoint E = work[0];
    CFOLinkShape* pTrack = GetTrackLinkShape();
    const int bOldLayout = pTrack ? pTrack->IsOldLayoutStyle() : FALSE;

    CFOLinkShape* pOn = dynamic_cast<CFOLinkShape*>(pModel->HitTestOnLink(E, nullptr));
    CPoint X;
    CFOLinkShape* pLink = nullptr;
    if (pOn && pOn->GetFromPort() && pOn->GetToPort() && work.GetSize() > 1 &&
        pOn->GetNearestIntersectionPoint(work[1], E, X)) {
        work[0] = X;
        CArray<CPoint, CPoint> onPoints;
        pOn->GetPoints(onPoints);
        CFODrawHelper::ShortestLine(FOPPoint(X), work, &onPoints);
        pLink = DoGenHoleLinkShape();
        pLink->AddRef();
        pLink->SetModel(pModel);
        pLink->EnableOldLayoutStyle(bOldLayout);
        pLink->SetThirdPort(pOn->GetToPort(), pOn);
        pOn->GetToPort()->AddLayLinkShape(pLink);
        pLink->Create(&work, pOn->GetFromPort(), pFrom);
        pLink->DoUpdateLayPercent(pOn, work[0]);
    } else {
        pLink = DoGenHoleLinkShape();
        pLink->AddRef();
        pLink->SetModel(pModel);
        pLink->EnableOldLayoutStyle(bOldLayout);
        pLink->Create(&arPoints, pFrom, pTo);
    }
    pLink->UpdatePosition();
    pLink->SetObjectCaption(CString());
    pLink->SetObjectName(pModel->GetUniqueName(UINT(CurrentDrawType)));
    pModel->DoInitCreateShape(pLink);
    return pLink;
}

namespace {

// One undo step: the listed new ports, then the link with its ends.
void AddLinkWithPorts(CFODataModel* pModel, CFOPortShape* pFrom, CFOPortShape* pTo, CFOLinkShape* pLink,
                      BOOL bFromPort, BOOL bToPort)
{
    CFODirectActionMacro* pMacro = new CFODirectActionMacro(pModel);
    pMacro->SetActionDescription("Create Link");
    pMacro->SetActionType(4024);
    for (CFOPortShape* pPort : {bFromPort ? pFrom : nullptr, bToPort ? pTo : nullptr}) {
        if (!pPort)
            continue;
        CFOAddPortAction* pAdd = new CFOAddPortAction(pModel, pPort);
        pAdd->SetCompShape(dynamic_cast<CFODrawPortsShape*>(pPort->GetMainShape()));
        pMacro->AddAction(pAdd);
    }
    CFOAddLinkAction* pAction = new CFOAddLinkAction(pModel, pLink);
    pAction->SetFromPort(pFrom);
    pAction->SetToPort(pTo);
    pAction->SetThirdPort(pLink->GetThirdPort());
    pAction->SetLayLink(pLink->GetThirdLink());
    pMacro->AddAction(pAction);
    if (!pModel->Do(pMacro, TRUE))
        delete pMacro;
    pModel->SetModifiedFlag(TRUE);
    pLink->Release();
}

} // namespace

void CFOPCanvasCore::DoCreateLink(CFOPortShape* pFrom, CFOPortShape* pTo, CFOLinkShape* pLink)
{
    if (pLink && m_pCurrentModel)
        AddLinkWithPorts(m_pCurrentModel, pFrom, pTo, pLink, TRUE, TRUE);
}

void CFOPCanvasCore::DoCreateLink2(CFOPortShape* pFrom, CFOPortShape* pTo, CFOLinkShape* pLink)
{
    if (pLink && m_pCurrentModel)
        AddLinkWithPorts(m_pCurrentModel, pFrom, pTo, pLink, FALSE, TRUE);
}

void CFOPCanvasCore::DoCreateLink3(CFOPortShape* pFrom, CFOPortShape* pTo, CFOLinkShape* pLink)
{
    if (pLink && m_pCurrentModel)
        AddLinkWithPorts(m_pCurrentModel, pFrom, pTo, pLink, TRUE, FALSE);
}

// ---- Dragging an end of an existing link (113)

void CFOPCanvasCore::DoMoveShapePort(UINT nFlags, CPoint point)
{
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(EditSpotShape);
    CFODataModel* pModel = m_pCurrentModel;
    if (!pLink || !pModel)
        return;
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    CFOPortShape* c = pModel->HitTestPort(lp, 1, 30);
    CFOPortShape* o = pLink->GetOtherPort(TrackLinkPeerPort);
    if (c && IsOnlyOneLink(o, c)) {
        if (o == pLink->GetFromPort() ? o->IsLinked(c) : c->IsLinked(o))
            c = nullptr;
    }
    if (c && (!c->CanAddMoreLink() || (SpotDragIndex == 0 && c->GetPortConnectType() == 1) ||
              (SpotDragIndex > 0 && c->GetPortConnectType() == 2)))
        c = nullptr;
    HoldPort(HoverPort, c);

    const BOOL bFromEnd = SpotDragIndex == 0;
    CFOPortShape* pOld = bFromEnd ? pLink->GetFromPort() : pLink->GetToPort();
    // The link stays alive while its ends change hands.
    pLink->AddRef();
    auto setEnd = [&](CFOPortShape* pNew) {
        CFOPortShape* pCur = bFromEnd ? pLink->GetFromPort() : pLink->GetToPort();
        if (pCur == pNew)
            return;
        if (pCur)
            pCur->RemoveLinkShape(pLink);
        if (bFromEnd)
            pLink->SetFromPort(pNew);
        else
            pLink->SetToPort(pNew);
        if (pNew)
            pNew->AddLinkShape(pLink);
    };
    if (c) {
        setEnd(c);
        HighlitPort(c);
        HoldPort(LinkTargetPort, c);
        lp = c == pLink->GetFromPort() ? c->GetFromLinkPoint(pLink) : c->GetToLinkPoint(pLink);
        FOSetCursor(29191);
    } else {
        setEnd(nullptr);
        CFODrawShape* pUnder = nullptr;
        if (LastHitLink && CRect(LastHitLink->GetSnapRect()).PtInRect(lp) &&
            LastHitLink->HitOnIt(lp, pModel->m_nPickDistance))
            pUnder = LastHitLink;
        else {
            HoldShape(LastHitLink, pModel->HitTestOnLink(lp, pLink));
            pUnder = LastHitLink;
        }
        HighlitLink(dynamic_cast<CFOLinkShape*>(pUnder) ? pUnder : nullptr, lp);
        HighlitPort(nullptr);
        HoldPort(LinkTargetPort, nullptr);
        FOSetCursor(28251);
    }
    if (nFlags & MK_SHIFT)
        CFODrawHelper::MakeLargeUpRight(PressLogPoint, lp, FALSE);
    const CSize offset(lp.x - PressLogPoint.x, lp.y - PressLogPoint.y);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        DoClearTracking(&dc);
        m_ShapeActorManager.When_TrackLinkPoint(&dc, CPoint(0, 0), SpotDragIndex, CPoint(offset.cx, offset.cy),
                                                CPoint(0, 0));
    }
    // Only the feedback follows the candidate; the release makes the change.
    setEnd(pOld);
    pLink->Release();
    DragOffset = offset;
    ShowShapeDragStatus();
}

// ---- Small services

void CFOPCanvasCore::AdjustScrollPoint(CPoint& ptScroll)
{
    CRect rc;
    GetTrueClientRectangle(rc);
    if ((m_pCurrentModel && m_pCurrentModel->IsFormMode()) || !IsCenterMode())
        return;
    const CSize sz = GetDevSize2();
    if (sz.cx <= rc.Width() + 2)
        ptScroll.x = 0;
    if (sz.cy <= rc.Height() + 2)
        ptScroll.y = 0;
}

void CFOPCanvasCore::OnFOPUpdateFoCmdAutoPan(CCmdUI* pCmdUI)
{
    if (pCmdUI)
        pCmdUI->SetCheck(ActionState == 106 || ActionState == 107 || ActionState == 108);
}
