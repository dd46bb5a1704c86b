// Drawing a link with the mouse: the armed link tool shows the port a link
// would start from (109); while the link is drawn (111) the preview follows
// the mouse or ends on the port under it, and the release either makes the
// link, keeps drawing, or gives the gesture up. The presses of both states
// are in CFOPCanvasCore_PressLinkTool.cpp.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

const UINT kPortCursor = 29191;
// Ports are searched this far while the first segment is drawn; the model
// caps it at 15.
const int kStartPortRadius = 30;
// The release point becomes a corner only this far from the first point.
const double kCornerDistance = 20.0;
// A first segment shorter than this does not make a link.
const int kMinLinkLength = 30;

BOOL IsLinkConstrained(UINT nFlags, int nConstrain)
{
    return (nFlags & MK_SHIFT) || nConstrain;
}

void CopyPoints(const CArray<CPoint, CPoint>& from, CArray<CPoint, CPoint>& to)
{
    to.RemoveAll();
    for (int i = 0; i < from.GetSize(); i++)
        to.Add(from[i]);
}

} // namespace

int CFOPCanvasCore::LinkPortRadius()
{
    CSize szHit(2 * gfxData.m_nPortHitSize, 0);
    FODPtoLP(&szHit);
    return int(szHit.cx);
}

// ---- Mouse move (109 and 111)

void CFOPCanvasCore::MoveStepLinkDraw(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOLinkShape* pLink = GetTrackLinkShape();
    if ((ActionState != 109 && ActionState != 111) || !pLink || !pModel)
        return;

    CPoint P = ptLogical;
    CPoint D = ptDevice;
    const int nPoints = ClickPoints.GetSize();
    HighlitPort(nullptr);
    OnDrawTrackLinkLine(LastMousePoint, UINT(CurrentDrawType));

    CFOPortShape* pPort = pModel->HitTestPort(P, 1, nPoints >= 2 ? LinkPortRadius() : kStartPortRadius);
    if (pPort && !pPort->CanAddMoreLink())
        pPort = nullptr;
    if (pPort && !gfxShapeData.m_bLinkOnLink) {
        // An input-only port cannot start a link, an output-only one cannot
        // end it.
        const int nConnect = pPort->GetPortConnectType();
        if ((nPoints == 0 && nConnect == 1) || (nPoints > 0 && nConnect == 2))
            pPort = nullptr;
    }
    if (pPort && IsOnlyOneLink(TrackStartPort, pPort) && TrackStartPort->IsLinked(pPort) && !gfxShapeData.m_bLinkOnLink)
        pPort = nullptr;
    HoldPort(LinkTargetPort, pPort);

    if (pPort) {
        pLink->SetFromPort(TrackStartPort);
        pLink->SetToPort(pPort);
        D = pPort->GetToLinkPoint(pLink);
        FOLPtoDP(&D, 1);
        HoldPort(HoverPort, pPort);
        FOSetCursor(kPortCursor);
    } else {
        CFODrawShape* pOnLink = nullptr;
        if (LastHitLink && CRect(LastHitLink->GetSnapRect()).PtInRect(P) &&
            LastHitLink->HitOnIt(P, pModel->m_nPickDistance))
            pOnLink = LastHitLink;
        else {
            HoldShape(LastHitLink, pModel->HitTestOnLink(P, pLink));
            pOnLink = LastHitLink;
        }
        HighlitLink(dynamic_cast<CFOLinkShape*>(pOnLink) ? pOnLink : nullptr, P);
        HighlitPort(nullptr);
        HoldPort(HoverPort, nullptr);

        BOOL bSnapped = FALSE;
        if (m_bPickNearest) {
            CPoint R;
            if (pModel->PickNearestPoint(m_listSelectShapes, R, P, TRUE)) {
                P = R;
                D = R;
                FOLPtoDP(&D, 1);
                FOSetCursor(CFOPCanvasCore::SnapCursorId);
                MoveGlueMark(R, TRUE);
                bSnapped = TRUE;
            } else {
                EraseGlueSpot();
                FOSetCursor(m_nDrawingCursorId);
            }
        } else {
            FOSetCursor(m_nDrawingCursorId);
        }
        if (!bSnapped && pModel->IsGrid() && (nFlags & MK_CONTROL)) {
            P = FindCloseGridPoint(P);
            D = P;
            FOLPtoDP(&D, 1);
        }
    }

    if (nPoints > 0) {
        CPoint& ptLast = ClickPoints[nPoints - 1];
        if (const int nDir = DoDetermineHoiz(FOPPoint(ptLast), FOPPoint(P)))
            TurnCornerMode = nDir;
        if (IsLinkConstrained(nFlags, ConstrainDrawing)) {
            if (pPort && nPoints > 1) {
                // The corner before the port moves so that the last
                // segment meets the port straight.
                CPoint ptEnd = D;
                FODPtoLP(&ptEnd, 1);
                MakeUpRight(&ptEnd, &ptLast);
            } else {
                CPoint ptFrom = ptLast;
                FOLPtoDP(&ptFrom, 1);
                MakeUpRight(&ptFrom, &D);
            }
        }
        HoldPort(LinkEndTarget, pPort);
    }

    HighlitPort(pPort);
    OnDrawTrackLinkLine(D, UINT(CurrentDrawType));
    LastMousePoint = D;
    ChangeMousePosString(ptLogical.x, ptLogical.y);
    MoveAutoScroll = TRUE;
}

// ---- Release (111)

namespace {

// The points' bounds in client units, with room for arrows and marks.
CRect LinkRepaintRect(CFOPCanvasCore& c, const CArray<CPoint, CPoint>& pts)
{
    CRect rc(0, 0, 0, 0);
    for (int i = 0; i < pts.GetSize(); i++) {
        const CRect rcPoint(pts[i], pts[i]);
        rc = i == 0 ? rcPoint : CFODrawHelper::GetMaxRectExt(rc, rcPoint);
    }
    rc.NormalizeRect();
    c.DocToClient(rc);
    rc.NormalizeRect();
    rc.InflateRect(50, 50);
    return rc;
}

} // namespace

void CFOPCanvasCore::UpStepLinkDraw(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    CFODataModel* pModel = m_pCurrentModel;
    CFOLinkShape* pLink = GetTrackLinkShape();
    if (ActionState != 111 || !pLink || !pModel)
        return;

    const CPoint P = ptLogical;
    const int n = ClickPoints.GetSize();
    HoldPort(HoverPort, nullptr);
    // The release may change the points; the preview goes now and comes
    // back over the new points wherever it is to stay or to be erased by
    // the link's creation.
    const UINT nType = UINT(CurrentDrawType);
    OnDrawTrackLinkLine(LastMousePoint, nType);
    auto redrawPreview = [&]() { OnDrawTrackLinkLine(LastMousePoint, nType); };

    CFOPortShape* T = pModel->HitTestPort(P, 1, LinkPortRadius());
    if (!T)
        T = LinkTargetPort;
    if (LinkTargetPort && !LinkTargetPort->IsPickingExcluded())
        T = LinkTargetPort;
    if (T && IsOnlyOneLink(TrackStartPort, T) && TrackStartPort->IsLinked(T))
        T = nullptr;
    if (T && !T->CanAddMoreLink())
        T = nullptr;
    if (T && T->GetPortConnectType() == 2 && !gfxShapeData.m_bLinkOnLink)
        T = nullptr;

    const double dFromFirst = n > 0 ? CFODrawHelper::Distance(ClickPoints[0], P) : 0.0;
    CArray<CPoint, CPoint> arCopy;
    // The release point as the link's last point, in the list and the copy.
    auto appendRelease = [&](const CPoint& pt) {
        arCopy.Add(pt);
        ClickPoints.Add(pt);
    };
    auto finish = [&](const CPoint& ptArg, BOOL bLayout) {
        HoldPort(LinkEndTarget, T);
        if (bLayout)
            TrackMakeUpRight(arCopy);
        const CRect rcRepaint = LinkRepaintRect(*this, arCopy);
        redrawPreview();
        DoLinkShape(nFlags, ptArg);
        FOPInvalidateRect(rcRepaint, TRUE, FALSE);
    };

    // On another port: the link ends there.
    if (T && T != TrackStartPort) {
        HoldPort(TrackEndPort, T);
        CPoint E = T->GetToLinkPoint(pLink);
        if (ConstrainDrawing && n > 1)
            MakeUpRight(&E, &ClickPoints[n - 1]);
        CopyPoints(ClickPoints, arCopy);
        if (n > 0 && dFromFirst > kCornerDistance)
            appendRelease(P);
        finish(E, TRUE);
        return;
    }

    // Kinds that may end on empty canvas, once a corner was placed.
    if (IsLinkEndDraw() && n > 1) {
        CopyPoints(ClickPoints, arCopy);
        if (!T || dFromFirst > kCornerDistance)
            appendRelease(P);
        finish(ptDevice, TRUE);
        return;
    }
    if (n != 1) {
        redrawPreview();
        return;
    }

    const CPoint ptStart = ClickPoints[0];
    CPoint ptEnd = P;
    if (CFODrawHelper::CheckMinMoved(FOPPoint(ptStart), FOPPoint(P), kMinLinkLength) && T != TrackStartPort) {
        if (IsLinkConstrained(nFlags, ConstrainDrawing)) {
            CPoint a = ptStart;
            MakeUpRight(&a, &ptEnd);
        }
        CopyPoints(ClickPoints, arCopy);
        if (!T || dFromFirst > kCornerDistance)
            appendRelease(ptEnd);
        finish(ptDevice, FALSE);
        return;
    }

    // A short first segment.
    auto giveUp = [&]() {
        StopMouseCapture();
        const CRect rcRepaint = LinkRepaintRect(*this, ClickPoints);
        // The port mark goes with the preview, so that no inverted trace
        // outlives the gesture.
        HighlitPort(nullptr);
        EraseGlueSpot();
        ClickPoints.RemoveAll();
        FOPInvalidateRect(rcRepaint, TRUE, FALSE);
        HoldPort(LinkEndTarget, nullptr);
        EndToolToSelect();
    };
    if (TrackStartPort && TrackStartPort->IsPickingExcluded() && dFromFirst < kCornerDistance) {
        giveUp();
        return;
    }
    if (IsLinkConstrained(nFlags, ConstrainDrawing)) {
        CPoint a = ptStart;
        MakeUpRight(&a, &ptEnd);
    }
    CopyPoints(ClickPoints, arCopy);
    if (!T || dFromFirst > kCornerDistance)
        appendRelease(ptEnd);
    HoldPort(LinkEndTarget, T);
    if (TrackStartPort) {
        // The link follows the mouse until a press finishes it.
        redrawPreview();
        return;
    }
    if (ClickPoints.GetSize() > 1 && dFromFirst < kMinLinkLength) {
        giveUp();
        return;
    }
    redrawPreview();
    DoLinkShape(nFlags, ptDevice);
}
