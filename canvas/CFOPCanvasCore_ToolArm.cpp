// Arming the box tool for any shape type, the plain return to select mode,
// and inserting a toolbox item's shape at the centre of the view.
#include "canvas/CFOPCanvasCore.h"

#include "geometry/FOPRect.h"
#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/core/CFODrawShape.h"

void CFOPCanvasCore::SwitchToSelect()
{
    if (CFODrawShape* pTrack = DropFeedbackShape) {
        DropFeedbackShape = nullptr;
        pTrack->Release();
    }
    GlueSpotMark = CPoint(-3421, -3421);
    ActionState = 0;
    m_bMultiSelectionMode = FALSE;
    m_bDragDropAllow = FALSE;
    CurrentDrawType = 0;
    FOSetSystemCursor(MAKEINTRESOURCEA(32512));
    ConstrainDrawing = 0;
    HoldShape(RunTimeHitShape, nullptr);
    HoldShape(LastHitLink, nullptr);
    HoldPort(TrackEndPort, nullptr);
    HoldPort(HoverPort, nullptr);
    m_pLastTipShape = nullptr;
    RunTimeMoveShape = nullptr;
}

void CFOPCanvasCore::DoInertToolBoxShape(CFOToolBoxItem* pItem)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pItem || !pModel)
        return;
    CFODrawShape* pShape = pModel->CreateShapeFromToolboxItem(pItem);
    if (!pShape)
        return;
    CRect rcClient;
    GetTrueClientRectangle(rcClient);
    CPoint c = rcClient.CenterPoint();
    FODPtoLP(&c, 1);
    const FOPRect rcSnap = pShape->GetSnapRect();
    const FOPRect rc =
        FOPRect::CreateFromCenter(FOPPoint(c.x, c.y), FOPSize(rcSnap.right - rcSnap.left, rcSnap.bottom - rcSnap.top));
    pShape->PositionShape(CRect(rc));
    pModel->DoInitCreateShape(pShape);
    const UINT nType = pShape->GetType();
    pShape->SetObjectCaption(pModel->GetUniqueCaption(nType));
    pShape->SetObjectName(pModel->GetUniqueName(nType));
    pModel->DoGenNameOfGroup(pShape);
    pModel->InsertShape(pShape);
    pShape->Release();
    pModel->SetModifiedFlag(1);
}
