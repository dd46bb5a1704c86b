// The port tool: every click asks the port dialog for the look of a new
// port and adds it at the click to the shape under it, or to the shape
// that took the previous port. A press on an existing port drags it
// instead (the press dispatch). The tool stays armed until another command.
#include "canvas/CFOPCanvasCore.h"

#include "model/CFODataModel.h"
#include "render/FOGlobalData.h"
#include "shapes/ports/CFODrawPortsShape.h"
#include "shapes/ports/CFOPortShape.h"
#include "ui/dialogs/CFOPortDlg.h"

namespace {

const UINT kCursorPortTool = 29001;
const UINT kCursorOnPort = 28230;

// Port properties the dialog sets.
const int kPropPortWidth = 1200;
const int kPropPortHeight = 1201;
const int kPropPortType = 1202;
const int kPropPortConnectType = 1928;

} // namespace

void CFOPCanvasCore::HoldPortTarget(CFODrawPortsShape* pShape)
{
    if (pShape == PortTargetShape)
        return;
    if (pShape)
        pShape->AddRef();
    if (PortTargetShape)
        PortTargetShape->Release();
    PortTargetShape = pShape;
}

void CFOPCanvasCore::OnFOPFoDrawPort()
{
    ResetToSelectMode();
    CurrentDrawType = 90;
    SetCurrentDrawingCursor(kCursorPortTool);
    ActionState = 46;
    ConstrainDrawing = 0;
    PortToolActive = TRUE;
    m_bMultiSelectionMode = FALSE;
    // The selection empties and its former bounds are redrawn.
    const CRect rc = GetTotalSelectBoundRect();
    RemoveAllFromSelection(0, 1, 1);
    InvalidateRectExtend(rc);
    // A shape of an earlier run of the tool may have left the page since.
    HoldPortTarget(nullptr);
}

INT_PTR CFOPCanvasCore::DoModalPortDialog(CFOPortDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

void CFOPCanvasCore::MoveStepPortTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    if (ActionState != 46 && ActionState != 47)
        return;
    if (PickAddiCursor(nFlags, ptLogical))
        return;
    CFODataModel* pModel = m_pCurrentModel;
    CFOCanvasShapeList listNone;
    HoldPort(HoverPort, pModel ? pModel->HitTestPortExt(ptLogical, listNone, 0) : nullptr);
    if (HoverPort)
        FOSetCursor(kCursorOnPort);
    else
        ToolArmedHover(ptLogical);
}

void CFOPCanvasCore::UpStepPortTool(UINT nFlags, const CPoint& ptDevice, const CPoint& ptLogical)
{
    if (ActionState != 47)
        return;
    CFODataModel* pModel = m_pCurrentModel;
    const int nType = CurrentDrawType;
    CPoint lp = ptLogical;
    // The quick action runs (or its menu shows) inside the pick.
    if (PickAddiEvent(nFlags, lp)) {
        CurrentDrawType = nType;
    } else {
        CPoint out;
        if (m_bPickNearest && pModel && pModel->PickNearestPoint(m_listSelectShapes, out, lp, TRUE))
            lp = out;
        StopMouseCapture();
        CFOPortDlg dlg(CanvasWnd());
        if (pModel && DoModalPortDialog(&dlg) == IDOK) {
            HoldPortTarget(pModel->AddPortShape(UINT(nType), lp, PortTargetShape));
            for (POSITION pos = m_listSelectShapes.GetHeadPosition(); pos;) {
                CFOPortShape* pPort = dynamic_cast<CFOPortShape*>(m_listSelectShapes.GetNext(pos));
                if (!pPort)
                    continue;
                pPort->PutPropIntValue(kPropPortType, dlg.m_nPortType - 1);
                pPort->PutPropIntValue(kPropPortHeight, dlg.m_nHeight);
                pPort->PutPropIntValue(kPropPortWidth, dlg.m_nWidth);
                pPort->PutPropIntValue(kPropPortConnectType, dlg.m_nConnectType);
                pPort->SetCenterAtSide(dlg.m_nLinkSide);
                break;
            }
            if (PortTargetShape)
                InvalidateRectExtend(PortTargetShape->GetBoundRect());
        }
    }
    SetCurrentDrawingCursor(kCursorPortTool);
    ActionState = 47;
    ConstrainDrawing = 0;
}
