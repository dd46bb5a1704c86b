// The link tool's presses (start, bends, end at a port or on a link), the
// CAD-mode drop of a moved link end and the CAD-mode finishing clicks of
// handle drags.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

void CFOPCanvasCore::AppendLinkPoint(const CPoint& p)
{
    const int nType = CurrentDrawType;
    if (ClickPoints.GetSize() > 0 && (nType == 368 || nType == 369)) {
        const CPoint q = ClickPoints[ClickPoints.GetSize() - 1];
        ClickPoints.Add(TurnCornerMode == 1 ? CPoint(p.x, q.y) : CPoint(q.x, p.y));
    }
    ClickPoints.Add(p);
}

BOOL CFOPCanvasCore::LinkFirstPress(UINT nFlags, CPoint point)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOLinkShape* pLink = GetTrackLinkShape();
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    if (!pLink)
        return FALSE;
    CFOPortShape* pPort = HoverPort ? HoverPort : pModel->HitTestPort(lp, 1, 30);
    if (pPort && (!pPort->CanAddMoreLink() || (pPort->GetPortConnectType() == 1 && !gfxShapeData.m_bLinkOnLink)))
        pPort = nullptr;
    HoldPort(TrackStartPort, pPort);
    HoldPort(TrackEndPort, nullptr);

    if (pPort && DoStartLinkEvent(pPort)) {
        EditSpotShape = pPort->GetParentComp();
        const CPoint s = pPort->GetFromLinkPoint(pLink);
        ClickPoints.RemoveAll();
        ClickPoints.Add(s);
        CPoint ds = s;
        FOLPtoDP(&ds, 1);
        OnDrawTrackLinkLine(ds, UINT(CurrentDrawType));
        LastMousePoint = ds;
        pLink->SetToPort(pPort);
        HoldPort(TrackLinkPeerPort, pLink->GetFromPort());
    } else {
        CPoint dp = point;
        if (SnapClickPoint(lp, 0, FALSE)) {
            dp = lp;
            FOLPtoDP(&dp, 1);
        }
        ClickPoints.RemoveAll();
        ClickPoints.Add(lp);
        OnDrawTrackLinkLine(dp, UINT(CurrentDrawType));
        LastMousePoint = dp;
        pLink->SetToPort(nullptr);
        HoldPort(TrackLinkPeerPort, nullptr);
    }
    ActionState = 111;
    PrepareMouseCapture();
    return TRUE;
}

BOOL CFOPCanvasCore::LinkNextPress(UINT nFlags, CPoint point)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOLinkShape* pLink = GetTrackLinkShape();
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    HoldShape(HoverLinkShape, nullptr);

    CSize szHit(2 * gfxData.m_nPortHitSize, 0);
    FODPtoLP(&szHit);
    CFOPortShape* pPort = pModel->HitTestPort(lp, 1, int(szHit.cx));
    HoldPort(HoverPort, pPort);

    if (!pPort && gfxData.m_bFreeEndLink && LinkEndPort && !IsEditSpotMode()) {
        CPoint ptOn;
        CFODrawShape* pOn = pModel->GetLinkPortPt(ptOn, lp, 1);
        if (pOn && (!LinkStartPort || pOn != LinkStartPort->GetParentComp())) {
            LinkEndPort->SetParentComp(pOn);
            LinkEndPort->SetMainShape(pOn);
            LinkEndPort->SetModel(pModel);
            const CPoint c = CRect(LinkEndPort->GetSnapRect()).CenterPoint();
            LinkEndPort->OffsetOrigin(ptOn.x - c.x, ptOn.y - c.y);
            DrawToolBand(111, LastMousePoint);
            HoldPort(FloatingEndPortUsed, LinkEndPort);
            pPort = LinkEndPort;
        }
    }
    if (!pPort && pLink)
        pLink->EnableOldLayoutStyle(FALSE);

    if (pPort) {
        HoldPort(TrackEndPort, pPort);
        CPoint p = pLink ? pPort->GetToLinkPoint(pLink) : CRect(pPort->GetSnapRect()).CenterPoint();
        if (ConstrainDrawing && ClickPoints.GetSize() > 1) {
            CPoint last = ClickPoints[ClickPoints.GetSize() - 1];
            MakeUpRight(&last, &p);
        }
        // The preview goes with the old points and comes back over the new
        // ones, for DoLinkShape to take away.
        OnDrawTrackLinkLine(LastMousePoint, UINT(CurrentDrawType));
        AppendLinkPoint(p);
        OnDrawTrackLinkLine(LastMousePoint, UINT(CurrentDrawType));
        HighlitPort(pPort);
        HighlitPort(nullptr);
        HighitNull();
        DoLinkShape(nFlags, p);
        return FALSE;
    }
    if (gfxShapeData.m_bLinkOnLink) {
        if (dynamic_cast<CFOLinkShape*>(pModel->HitTestOnLink(lp, nullptr))) {
            OnDrawTrackLinkLine(LastMousePoint, UINT(CurrentDrawType));
            AppendLinkPoint(lp);
            OnDrawTrackLinkLine(LastMousePoint, UINT(CurrentDrawType));
            HoldShape(HoverLinkShape, nullptr);
            DoLinkShape(nFlags, point);
            return FALSE;
        }
    } else if (pLink && !pLink->IsAllowPointEdit()) {
        AppendLinkPoint(lp);
        HoldShape(HoverLinkShape, nullptr);
        return FALSE;
    }

    // A bend.
    DrawToolBand(111, LastMousePoint);
    CPoint dp = point;
    if (SnapClickPoint(lp, 0, FALSE)) {
        dp = lp;
        FOLPtoDP(&dp, 1);
    }
    if (((nFlags & MK_SHIFT) || ConstrainDrawing) && ClickPoints.GetSize() > 0) {
        CPoint last = ClickPoints[ClickPoints.GetSize() - 1];
        FOLPtoDP(&last, 1);
        MakeUpRight(&last, &dp);
        lp = dp;
        FODPtoLP(&lp, 1);
    }
    AppendLinkPoint(lp);
    OnDrawTrackLinkLine(dp, UINT(CurrentDrawType));
    LastMousePoint = dp;
    return TRUE;
}

void CFOPCanvasCore::LinkEndDrop(UINT nFlags, CPoint point)
{
    CFODataModel* pModel = m_pCurrentModel;
    CPoint lp = point;
    FODPtoLP(&lp, 1);
    StopMouseCapture();
    // The target port's mark goes with the drag.
    HighlitPort(nullptr);
    if (HasCanvasWindow()) {
        CFOWndDC dc(this, 1);
        DoClearTracking(&dc);
    }
    DoEndTracking();

    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(EditSpotShape);
    CFOPortShape* pPort = HoverPort ? HoverPort : pModel->HitTestPort(lp, 1, 30);
    CFOPortShape* pPeer = TrackLinkPeerPort;
    if (pPort && pLink) {
        CFOPortShape* pOther = pLink->GetOtherPort(pPeer);
        if (IsOnlyOneLink(pOther, pPort)) {
            if (pOther == pLink->GetFromPort()) {
                if (pOther->IsLinked(pPort) && pPort != pPeer)
                    pPort = nullptr;
            } else if (pPort->IsLinked(pOther)) {
                pPort = nullptr;
            }
        }
    }
    if (pPort && (!pPort->CanAddMoreLink() || (SpotDragIndex == 0 && pPort->GetPortConnectType() == 1) ||
                  (SpotDragIndex > 0 && pPort->GetPortConnectType() == 2)))
        pPort = nullptr;
    // The chosen port stays alive until the clean-up repaints it.
    if (pPort)
        pPort->AddRef();

    BOOL bHandled = FALSE;
    if (gfxShapeData.m_bLinkOnLink && !pPeer && pLink && SpotDragIndex == 0) {
        const CPoint p0 = pLink->GetPointAt(0);
        const CPoint p(p0.x + DragOffset.cx, p0.y + DragOffset.cy);
        CFODrawShape* pTarget = nullptr;
        if (LastHitLink && CRect(LastHitLink->GetBoundRect()).PtInRect(p) &&
            LastHitLink->HitOnIt(p, pModel->m_nPickDistance))
            pTarget = LastHitLink;
        else {
            HoldShape(LastHitLink, pModel->HitTestOnLink(p, pLink));
            pTarget = LastHitLink;
        }
        CFOLinkShape* pOn = dynamic_cast<CFOLinkShape*>(pTarget);
        CPoint ptCross;
        if (pOn && pOn->GetFromPort() && pOn->GetToPort() &&
            pOn->GetNearestIntersectionPoint(pLink->GetPointAt(1), p, ptCross)) {
            DoSizePortAction(pPort);
            DoEventEndRelink(pLink, pPort);
            bHandled = TRUE;
        }
    }
    if (!bHandled) {
        if (pPort != pPeer) {
            DoSizePortAction(pPort);
            DoEventEndRelink(pLink, pPort);
        } else if (!pPort) {
            DoSizeSpotAction(SpotDragIndex, CPoint(DragOffset.cx, DragOffset.cy));
        }
    }

    HoldPort(TrackStartPort, nullptr);
    HoldPort(TrackEndPort, nullptr);
    if (LinkStartPort) {
        LinkStartPort->SetMainShape(nullptr);
        LinkStartPort->SetParentComp(nullptr);
    }
    if (LinkEndPort) {
        LinkEndPort->SetMainShape(nullptr);
        LinkEndPort->SetParentComp(nullptr);
    }
    RestoreSelectionHandles();
    CurrentDrawType = 0;
    ResetToSelectMode();
    ConstrainDrawing = 0;
    FOSetSystemCursor(IDC_ARROW);
    HoldPort(TrackLinkPeerPort, nullptr);
    m_listTrackShapes.RemoveAll();
    HoldShape(HoverLinkShape, nullptr);
    if (pPort) {
        if (CFODrawShape* pParent = pPort->GetParentComp())
            InvalidateShape(pParent);
        pPort->Release();
    }
    ReleasePressShapes();
}

void CFOPCanvasCore::FinishCadHandleDrag(int nState)
{
    const CPoint ptOffset(DragOffset.cx, DragOffset.cy);
    if (nState == 9) {
        if (HasCanvasWindow()) {
            CFOWndDC dc(this, 1);
            DoClearSizeTracking(&dc);
        }
        EraseGlueSpot();
        // Ending the tracking empties the tracked list; the resize needs it.
        CFOCanvasShapeList listSized;
        listSized.AddTail(&m_listTrackShapes);
        DoEndTracking();
        StopMouseCapture();
        DoEndSizeEvent(&listSized);
        if (EditSpotShape)
            DoResizeCurrentShapeAction(SizeScaleX, SizeScaleY, SizeHandle);
        else
            DoResizeShapesActionEx(&listSized, SizeScaleX, SizeScaleY, SizeHandle);
        RestoreSelectionHandles();
        DoUpdateRuler();
    } else {
        StopMouseCapture();
        if (HasCanvasWindow()) {
            CFOWndDC dc(this, 1);
            DoClearTracking(&dc);
        }
        EraseGlueSpot();
        DoEndTracking();
        switch (nState) {
        case 117:
            DoSizeSpotAction(SpotDragIndex, ptOffset);
            break;
        case 119:
            DoSizePathAction(ptOffset);
            break;
        case 121:
            DoSizeCenterSpotAction(SpotDragIndex, ptOffset);
            break;
        case 123:
            DoSizeAnchorAction(ptOffset);
            break;
        case 125:
            DoSizeExtAnchorAction(ptOffset);
            break;
        default:
            break;
        }
        RestoreSelectionHandles();
    }
    ConstrainDrawing = 0;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
    m_listTrackShapes.RemoveAll();
    ReleasePressShapes();
}
