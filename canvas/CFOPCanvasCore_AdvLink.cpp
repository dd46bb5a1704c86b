// The advanced link command, which picks the link kind before arming the
// link tool, and the pinning of a link preview's ends to its ports.
#include "canvas/CFOPCanvasCore.h"

#include "framework/CCmdUI.h"
#include "geometry/CFOArea.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "ui/dialogs/CFOAdvLinkDlg.h"

#include <new>

INT_PTR CFOPCanvasCore::RunAdvLinkDialog(CFOAdvLinkDlg& dlg)
{
    return dlg.DoModal();
}

void CFOPCanvasCore::OnFOPFoDrawAdvlink()
{
    CFOAdvLinkDlg dlg(CanvasWnd());
    dlg.m_nSelectIndex = gfxData.m_nAdvLinkIndex;
    if (RunAdvLinkDialog(dlg) != IDOK)
        return;
    gfxData.m_nCurrentLinkType = dlg.m_nLinkType;
    gfxData.m_nAdvLinkIndex = dlg.m_nSelectIndex;
    gfxData.m_nLinkConstrain = 0;
    gfxData.m_nLinkArrowKind = 0;

    CFOLinkShape* pLink = new (std::nothrow) CFOLinkShape;
    if (!pLink)
        return;
    pLink->AddRef();
    ResetToSelectMode();
    CArray<CPoint, CPoint> ar;
    ar.Add(CPoint(0, 0));
    ar.Add(CPoint(0, 0));
    pLink->Create(&ar, nullptr, nullptr);
    if (m_pTrackLinkShape)
        m_pTrackLinkShape->Release();
    pLink->AddRef();
    m_pTrackLinkShape = pLink;
    ActionState = 109;
    HoldPort(TrackStartPort, nullptr);
    HoldPort(TrackLinkPeerPort, nullptr);
    const CFODrawPortsShape* pPorts = dynamic_cast<CFODrawPortsShape*>(static_cast<CFODrawShape*>(pLink));
    TrackLinkPortCount = pPorts ? pPorts->GetPortsCount() : 0;
    ClickPoints.RemoveAll();
    pLink->Release();

    CurrentDrawType = dlg.m_nLinkType;
    ConstrainDrawing = 0;
    LinkArrowKind = 0;
    SetCurrentDrawingCursor(28510);
}

void CFOPCanvasCore::OnFOPUpdateFoDrawAdvlink(CCmdUI* pCmdUI)
{
    if (pCmdUI && !(m_pCurrentModel && m_pCurrentModel->IsDesignMode()))
        pCmdUI->Enable(FALSE);
}

int CFOPCanvasCore::TrackSimpleLayout(CArray<CPoint, CPoint>& points)
{
    CFOLinkShape* pLink = GetTrackLinkShape();
    if (pLink) {
        pLink->SetFromPort(TrackStartPort);
        pLink->SetToPort(TrackEndPort);
        pLink->RelayoutPoints();
        pLink->TrackUpdatePoints();
    }
    const int n = int(points.GetSize());
    if (n < 2)
        return 0;
    CPoint first = points[0], last = points[n - 1];
    CFODrawShape* pStartOwner = nullptr;
    CFODrawShape* pEndOwner = nullptr;
    if (TrackStartPort) {
        TrackStartPort->ValidatePoints();
        first = TrackStartPort->GetFromLinkPoint(pLink);
        pStartOwner = TrackStartPort->GetParentComp();
    }
    if (TrackEndPort) {
        TrackEndPort->ValidatePoints();
        last = TrackEndPort->GetToLinkPoint(pLink);
        pEndOwner = TrackEndPort->GetParentComp();
    }
    points[0] = first;
    points[n - 1] = last;
    if (TrackStartPort && pStartOwner && TrackStartPort->IsCenterPort()) {
        CPoint b = points[1];
        const FOPPoint p = pStartOwner->GetShapeArea()->GetNearestPoint(&first, &b, 10);
        points[0] = CPoint(p.x, p.y);
    }
    if (TrackEndPort && pEndOwner && TrackEndPort->IsCenterPort()) {
        CPoint b = points[n - 2];
        const FOPPoint p = pEndOwner->GetShapeArea()->GetNearestPoint(&last, &b, 10);
        points[n - 1] = CPoint(p.x, p.y);
    }
    return 1;
}
