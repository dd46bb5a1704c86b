// Link start at a port in select mode, and the limits that keep tracked
// points inside the page.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/FOGlobalData.h"
#include "shapes/core/FOShapeGlobals.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"

namespace {

// A floating port of the free-end link mode: 8 x 8 around the centre, not
// in the model.
CFOPortShape* NewFloatingPort(CFODataModel* pModel, const CPoint& ptCentre, CFODrawShape* pOn)
{
    // The canvas field that keeps it holds its one reference.
    CFOPortShape* pPort = new CFOPortShape;
    pPort->AddRef();
    pPort->SetModel(pModel);
    pPort->Create(FOPRect(ptCentre.x - 4, ptCentre.y - 4, ptCentre.x + 4, ptCentre.y + 4), CString());
    pPort->SetParentComp(pOn);
    pPort->SetMainShape(pOn);
    pPort->SetPickingExcluded(TRUE);
    return pPort;
}

} // namespace

void CFOPCanvasCore::InitLinkShape()
{
    CurrentDrawType = gfxData.m_nCurrentLinkType;
    ConstrainDrawing = gfxData.m_nLinkConstrain;
    SetCurrentDrawingCursor(28510);
    LinkArrowKind = gfxData.m_nLinkArrowKind;
}

int CFOPCanvasCore::DoTrackPort(CPoint point, CFOPortShape* pPort, CFODrawPortsShape* pOwner)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return 0;

    if (gfxData.m_bFreeEndLink) {
        CPoint ptOn;
        CFODrawShape* L = pModel->GetLinkPortPt(ptOn, point, 1);
        if (L && !L->IsShapeSelected()) {
            if (!LinkStartPort)
                LinkStartPort = NewFloatingPort(pModel, CPoint(-100, -100), nullptr);
            if (!LinkEndPort) {
                LinkEndPort = NewFloatingPort(pModel, ptOn, L);
            } else {
                LinkEndPort->SetParentComp(L);
                LinkEndPort->SetMainShape(L);
                const CRect rc = LinkEndPort->GetSnapRect();
                const CPoint c = rc.CenterPoint();
                LinkEndPort->OffsetOrigin(ptOn.x - c.x, ptOn.y - c.y);
            }
        }
    }

    const BOOL bHoleLinks = pModel->IsAllowHoleLink();
    if (!pPort) {
        if (bHoleLinks && gfxData.m_bFreeEndLink && !IsEditSpotMode() && LinkEndPort &&
            LinkEndPort->GetMainShape() && LinkEndPort->GetParentComp())
            pPort = LinkEndPort;
        else
            return 0;
    }
    if (!pPort->CanAddMoreLink())
        return 0;
    if (pPort->GetPortConnectType() == 1 && !gfxShapeData.m_bLinkOnLink)
        return 0;
    if (!bHoleLinks || !DoStartLinkEvent(pPort) || ActionState == 46 || ActionState == 47 || pModel->IsDisableDrag())
        return 0;
    if (!gfxData.m_bCenterPortLinking && pPort->IsCenterPort())
        return 0;

    CFOLinkShape* T = DoGenHoleLinkShape();
    if (!T)
        return 0;
    T->AddRef();
    CArray<CPoint, CPoint> arStart;
    arStart.Add(CPoint(0, 0));
    arStart.Add(CPoint(0, 0));
    T->Create(&arStart, nullptr, nullptr);

    // The canvas now holds the link; the press that replaces it lets go.
    HoldShape(m_pTrackLinkShape, T);
    T->SetToPort(nullptr);
    T->SetFromPort(nullptr);
    HoldPort(TrackEndPort, nullptr);
    HoldPort(TrackLinkPeerPort, T->GetToPort());
    ClickPoints.RemoveAll();
    HoldPort(TrackStartPort, pPort);
    T->Release();
    InitLinkShape();
    HoldPort(TrackEndPort, nullptr);

    EditSpotShape = pPort->GetParentComp();
    ClickPoints.Add(pPort->GetToLinkPoint(T));

    CPoint ptDevice = point;
    FOLPtoDP(&ptDevice, 1);
    OnDrawTrackLinkLine2(ptDevice, UINT(CurrentDrawType));

    T->SetToPort(pPort);
    HoldPort(TrackLinkPeerPort, T->GetFromPort());
    ActionState = 111;
    PrepareMouseCapture();
    return 1;
}

namespace {

void ClampPoints(POINT* pPoints, int nCount, const FOPRect& rc)
{
    for (int i = 0; pPoints && i < nCount; i++) {
        POINT& p = pPoints[i];
        if (p.x < rc.left)
            p.x = rc.left;
        else if (p.x > rc.right)
            p.x = rc.right;
        if (p.y < rc.top)
            p.y = rc.top;
        else if (p.y > rc.bottom)
            p.y = rc.bottom;
    }
}

// The page as wide and high as the canvas, cut to the drag limit when
// the two meet.
FOPRect TrackLimitRect(CFODataModel* pModel)
{
    const FOPRect rcPage = pModel->GetPagePosition();
    const CSize sz = pModel->GetCanvasSize();
    FOPRect rc(rcPage.left, rcPage.top, rcPage.left + sz.cx, rcPage.top + sz.cy);
    const FOPRect rcDrag = *pModel->GetDragLimitRect();
    if (!rcDrag.IsEmpty() && rcDrag.IsIntersection(rc))
        rc.Intersection(rcDrag);
    return rc;
}

} // namespace

int CFOPCanvasCore::LimitDrawShapeTrackPoint(const POINT* pRef, POINT* pPoints, int nCount)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel && pModel->IsPointLimitWithPage())
        ClampPoints(pPoints, nCount, TrackLimitRect(pModel));
    return 1;
}

int CFOPCanvasCore::LimitShapeResizePoint(const POINT* pRef, POINT* pPoints, int nCount)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel && pModel->IsPointLimitWithPage() && !pModel->IsFormMode())
        ClampPoints(pPoints, nCount, TrackLimitRect(pModel));
    return 1;
}

int CFOPCanvasCore::LimitShapeMovePoint(const POINT* pFirst, POINT* pPoints, int nCount)
{
    // Moved points stay within the page rectangle itself.
    CFODataModel* pModel = m_pCurrentModel;
    if (pModel) {
        CRect rc = pModel->GetPagePosition();
        rc.NormalizeRect();
        ClampPoints(pPoints, nCount, FOPRect(rc));
    }
    return 1;
}
