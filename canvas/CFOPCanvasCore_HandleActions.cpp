// The undoable commits of the handle drags: a spot, the marked points of a
// path, a corner-link segment, a link end onto a port, and resizes of one
// shape or of a list. Each runs through the model's undo history, which
// owns the action only when it was executed; a refused one is deleted here.
#include "canvas/CFOPCanvasCore.h"

#include "canvas/CFOPMarkList.h"
#include "geometry/FOPSimpleCompositePolygon.h"
#include "model/CFODataModel.h"
#include "model/FOActionMacros.h"
#include "model/FOAddRemoveActions.h"
#include "model/FOGeometryActions.h"
#include "model/FORotateScaleActions.h"
#include "model/FOSizeActions.h"
#include "render/FOGlobalData.h"
#include "resources/CanvasRes.h"
#include "shapes/area/FOAreaKinds.h"
#include "shapes/core/CFOCompList.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/lines/CFOPathShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/links/CFOTurnCornerLinkShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

// The model keeps an executed action; a refused one is ours to delete.
template <class T> T* HaRunAction(CFODataModel* pModel, T* pAction)
{
    if (!pModel->Do(pAction, TRUE)) {
        delete pAction;
        return nullptr;
    }
    return pAction;
}

} // namespace

namespace {

// "Create Auto-Link": one undo step, or a part of the bracket already open.
void HaBeginAutoLink(CFOPCanvasCore& c)
{
    c.BegActionExt(IDS_FO_CREATE_AUTOLINK, 4022, FALSE, FALSE, FALSE);
}

} // namespace

namespace {

// Joins the line whose end n is dragged by d onto the end of the nearest
// other line, in free-form drawing: one undo step "Connect lines" that
// appends the line's outline to the other path and removes the line.
// FALSE when nothing was joined; the trial move is taken back either way.
BOOL HaJoinLines(CFOPCanvasCore& c, CFODataModel* pModel, CFODrawShape* S, int n, const CPoint& d)
{
    CPoint A, B;
    FOPSimplePolygon poly;
    // Anchor shapes never join.
    if (!c.IsFreeFormDrawing() || FOIsKindOfClassName(S, "CFOPAdvAnchorShape") ||
        !S->IsConnectPossible(n, d, A, B, poly))
        return FALSE;
    // On trial the end is where it was dropped, so the outline and the end
    // points are the joined ones.
    pModel->SizeShapeSpot(S, n, d);
    S->IsConnectPossible(n, d, A, B, poly);
    CFODrawShape* pOther = pModel->GetNearestPtShape(A, S);
    if (!pOther)
        pOther = pModel->GetNearestPtShape(B, S);
    pModel->SizeShapeSpot(S, n, CPoint(-d.x, -d.y));
    if (!pOther)
        return FALSE;
    CFOPathShape* pTarget = dynamic_cast<CFOPathShape*>(pOther);
    if (!pTarget) {
        CFOCanvasShapeList one;
        one.AddTail(pOther);
        c.ConvertShapesForConnect(one);
        pTarget = dynamic_cast<CFOPathShape*>(c.GetCurrentSelectShape());
    }
    if (!pTarget || pTarget == S)
        return FALSE;
    c.BegActionExt(IDS_FO_CONNECT_LINES, 4022, TRUE, TRUE, FALSE);
    CFOGeoAction* pGeo = new CFOGeoAction(pModel, pTarget);
    pTarget->ConnectPolygon(poly);
    pGeo->m_pNewGeoData = pTarget->GetGeoData();
    c.AddAction(pGeo);
    CFOCanvasShapeList listS;
    listS.AddTail(S);
    c.AddAction(new CFORemoveCompsAction(pModel, listS));
    if (!c.m_bEditSpotMode)
        c.m_bEditSpotMode = TRUE;
    c.EndAction();
    return TRUE;
}

} // namespace

CFOSizeSpotAction* CFOPCanvasCore::DoSizeSpotAction(int nIndex, CPoint ptOffset)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!EditSpotShape || !pModel)
        return nullptr;
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(EditSpotShape);
    if (!pLink) {
        CFODrawShape* S = EditSpotShape;
        S->AddRef();
        CFOSizeSpotAction* pDone = nullptr;
        CPoint ptMeet;
        if (HaJoinLines(*this, pModel, S, nIndex, ptOffset)) {
            // Joined in a bracket of its own.
        } else if (S->IsClosePossible(nIndex, ptOffset, ptMeet)) {
            // The moved end meets the other end: in free-form drawing a lone
            // selected outline closes.
            HaRunAction(pModel, new CFOSizeSpotAction(pModel, S, nIndex, ptOffset));
            if (IsFreeFormDrawing() && !dynamic_cast<CFOPArcShape*>(S) && m_listSelectShapes.GetCount() == 1)
                CloseShape(m_listSelectShapes.GetHead());
        } else {
            pDone = HaRunAction(pModel, new CFOSizeSpotAction(pModel, S, nIndex, ptOffset));
        }
        S->Release();
        return pDone;
    }
    // A link: a middle point moved by hand stops the automatic layout.
    HaBeginAutoLink(*this);
    const int nLast = pLink->GetSpotCount() - 1;
    if (nIndex != 0 && nIndex != nLast) {
        CFOPLinkAutoLayoutStateAction* pState = new CFOPLinkAutoLayoutStateAction(pModel, pLink);
        pState->SetNewState(0);
        AddAction(pState);
    }
    CFOGeoAction* pGeo = new CFOGeoAction(pModel, pLink);
    const int bOld = pLink->IsOldLayoutStyle();
    pLink->EnableOldLayoutStyle(FALSE);
    CFOPortShape* pTo = pLink->GetToPort();
    // The links laid on the end port are repainted with the step.
    if (pTo && pTo->GetLayLinks()->GetCount() > 0)
        pGeo->SetSaveUpdateRect(pModel->GetMaxBoundsRect(*pTo->GetLayLinks(), TRUE));
    pLink->OffsetPoint(nIndex, ptOffset);
    pGeo->SetVectorHandle(nIndex);
    pLink->EnableOldLayoutStyle(bOld);
    pLink->UpdateMainArea();
    pGeo->m_pNewGeoData = pLink->GetGeoData();
    AddAction(pGeo);
    EndAction();
    return nullptr;
}

void CFOPCanvasCore::DoSizeCenterSpotAction(int nIndex, CPoint ptOffset)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!EditSpotShape || !pModel)
        return;
    CFOTurnCornerLinkShape* pTurn = dynamic_cast<CFOTurnCornerLinkShape*>(EditSpotShape);
    if (!pTurn) {
        // Other kinds move the segment through their own centre action.
        HaRunAction(pModel, new CFOSizeCenterSpotAction(pModel, EditSpotShape, nIndex, ptOffset));
        return;
    }
    HaBeginAutoLink(*this);
    CFOPLinkAutoLayoutStateAction* pState = new CFOPLinkAutoLayoutStateAction(pModel, pTurn);
    pState->SetNewState(0);
    AddAction(pState);
    CFOGeoAction* pGeo = new CFOGeoAction(pModel, pTurn);
    const int bOld = pTurn->IsOldLayoutStyle();
    pTurn->EnableOldLayoutStyle(FALSE);
    pTurn->OffsetCenterPoint(nIndex, ptOffset);
    pTurn->EnableOldLayoutStyle(bOld);
    pTurn->UpdateMainArea();
    pGeo->m_pNewGeoData = pTurn->GetGeoData();
    AddAction(pGeo);
    EndAction();
}

void CFOPCanvasCore::DoSizePathAction(CPoint ptOffset)
{
    CFOPathShape* pPath = dynamic_cast<CFOPathShape*>(EditSpotShape);
    if (!pPath || !m_pCurrentModel || m_listPathMarks.GetCount() == 0 || ptOffset == CPoint(0, 0))
        return;
    // The feedback's track points go back onto the points (the path's
    // track offset is taken from the points, not added up), then the
    // snapshot before, the marked points moved, and the snapshot after.
    pPath->TrackOffsetPath(m_listPathMarks, CPoint(0, 0));
    CFOGeoAction* pAction = new CFOGeoAction(m_pCurrentModel, pPath);
    if (!pPath->OffsetPath(m_listPathMarks, ptOffset)) {
        delete pAction;
        return;
    }
    pAction->m_pNewGeoData = pPath->GetGeoData();
    HaRunAction(m_pCurrentModel, pAction);
}

CFOSizePortAction* CFOPCanvasCore::DoSizePortAction(CFOPortShape* pPort)
{
    CFOLinkShape* pLink = dynamic_cast<CFOLinkShape*>(EditSpotShape);
    CFODataModel* pModel = m_pCurrentModel;
    if (!pLink || !pModel || pLink->GetSpotCount() < 2)
        return nullptr;
    if (!DoEventBeforeRelink(pLink, pPort))
        return nullptr;
    const int nLast = pLink->GetSpotCount() - 1;
    const int nIndex = SpotDragIndex <= 0 ? 0 : nLast;
    CPoint ptOffset(DragOffset.cx, DragOffset.cy);

    // A dragged start that lands on a link with both ends lies on it.
    CFOLinkShape* pOn = nullptr;
    if (nIndex == 0) {
        const CPoint q = pLink->GetPointAt(0) + ptOffset;
        CFODrawShape* pHit = nullptr;
        if (LastHitLink && CRect(LastHitLink->GetBoundRect()).PtInRect(q) &&
            LastHitLink->HitOnIt(q, pModel->m_nPickDistance))
            pHit = LastHitLink;
        else {
            HoldShape(LastHitLink, pModel->HitTestOnLink(q, pLink));
            pHit = LastHitLink;
        }
        CFOLinkShape* pHitLink = dynamic_cast<CFOLinkShape*>(pHit);
        CPoint x;
        if (pHitLink && pHitLink->GetFromPort() && pHitLink->GetToPort() &&
            pHitLink->GetNearestIntersectionPoint(pLink->GetPointAt(1), q, x))
            pOn = pHitLink;
    }

    CFOPortShape* pOther = pLink->GetOtherPort(TrackLinkPeerPort);
    if (pOther && pPort) {
        const BOOL bLinked = pOther == pLink->GetFromPort() ? pOther->IsLinked(pPort) : pPort->IsLinked(pOther);
        if (bLinked && (gfxData.m_bSingleLink || gfxShapeData.m_bLinkOnLink || gfxShapeData.m_bLinkOnLink))
            return nullptr;
    }
    if (pOther && pOther == pPort)
        return nullptr;

    // Onto a port the end lands on its link point; cut loose it stays where
    // it was dropped.
    CFOPortShape* pNew = pOn ? pOn->GetFromPort() : pPort;
    if (pNew)
        ptOffset = pNew->GetLinkPoint() - pLink->GetPointAt(nIndex);
    CFOSizePortAction* pAction = new CFOSizePortAction(pModel, pLink, nIndex, ptOffset);
    pAction->SetOldPort(nIndex == 0 ? pLink->GetFromPort() : pLink->GetToPort());
    pAction->SetNewPort(pNew);
    CFOPortShape* F = pLink->GetFromPort();
    CFOPortShape* T = pLink->GetToPort();
    if (nIndex == 0) {
        pAction->m_pOldThirdPort = pLink->GetThirdPort();
        pAction->m_pNewThirdPort = pOn ? pOn->GetToPort() : nullptr;
        pAction->m_pOldLayOnLink = pLink->GetThirdLink();
        pAction->m_pNewLayOnLink = pOn;
        if (F)
            F->GetAllFromLayOnLinks(pLink, &pAction->m_listLinks, T);
    } else {
        pAction->m_pOldThirdPort = pLink->GetThirdPort();
        pAction->m_pNewThirdPort = nullptr;
        if (T && F)
            T->GetAllToLayOnLinks(pLink, &pAction->m_listLinks, F);
    }
    // A link may not lie on a link that lies on it.
    if (pOn && pAction->m_listLinks.Find(pOn)) {
        delete pAction;
        return nullptr;
    }
    return HaRunAction(pModel, pAction);
}

CFOScaleExtendAction* CFOPCanvasCore::DoResizeCurrentShapeAction(double dScaleX, double dScaleY,
                                                                 FO_CONTROL_HANDLE nHandle)
{
    if (dScaleX == 1.0 && dScaleY == 1.0)
        return nullptr;
    NormalScaleValue(dScaleX, dScaleY);
    if (!EditSpotShape || !m_pCurrentModel)
        return nullptr;
    return HaRunAction(m_pCurrentModel,
                       new CFOScaleExtendAction(m_pCurrentModel, EditSpotShape, dScaleX, dScaleY, nHandle));
}

CFONewScaleAction* CFOPCanvasCore::DoResizeShapesActionEx(CFOCanvasShapeList* pList, double dScaleX, double dScaleY,
                                                          FO_CONTROL_HANDLE nHandle)
{
    if (dScaleX == 1.0 && dScaleY == 1.0)
        return nullptr;
    m_pAddiShape = nullptr;
    if (!pList || pList->IsEmpty() || !m_pCurrentModel)
        return nullptr;
    // The list scales as one body about the selection's box.
    CRect rcBox = GetTotalSelectSnapRect();
    rcBox.NormalizeRect();
    return HaRunAction(m_pCurrentModel,
                       new CFONewScaleAction(m_pCurrentModel, *pList, dScaleX, dScaleY, rcBox, nHandle));
}
