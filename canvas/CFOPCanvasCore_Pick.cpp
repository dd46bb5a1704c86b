// Picking at a press: the pickers in their fixed order, and what a press
// on empty canvas does to the selection; picking of ports with the port
// tool; the repaint of the form's edges.
#include "canvas/CFOPCanvasCore.h"

#include "geometry/FOPathSegment.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/controls/CFOPNewGridShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/ports/CFOPortShape.h"

void CFOPCanvasCore::ComputeEditBoxInSelectMode()
{
    EditBoxInSelectMode = (m_pEditShape && m_pEditShape->GetCurrentControl() && m_hEditWnd &&
                           ::IsWindow(m_hEditWnd) && ActionState == 0 && CurrentDrawType == 0)
                              ? 1
                              : 0;
}

void CFOPCanvasCore::DoPickShape(UINT nFlags, CPoint ptDevice, UINT nMode)
{
    ComputeEditBoxInSelectMode();
    PressSelection.RemoveAll();
    PressSelection.AddTail(&m_listSelectShapes);
    FinishAllBox(nFlags, ptDevice);
    RestoreSelectionHandles();

    CPoint q = ptDevice;
    FODPtoLP(&q, 1);
    PastePoint = q;
    PasteOffset = CSize(0, 0);

    CFODataModel* pModel = m_pCurrentModel;
    if (PickAddiEvent(nFlags, q) || PickInShapeSpots(nFlags, q, nMode) || PickInShape(nFlags, q, nMode) ||
        PickInHelpLine(nFlags, ptDevice, 1))
        return;
    if (pModel && pModel->IsFormMode() && pModel->IsFormFreeSize() && PickInFormShapeSpots(q, nMode))
        return;

    if (!PressSelection.IsEmpty() && !(nFlags & (MK_SHIFT | MK_CONTROL)) && !IsMultiSelectionMode()) {
        RemoveAllFromSelection(0, 1, 1);
        delete static_cast<FOPathSegment*>(HitPathSegment);
        HitPathSegment = nullptr;
        HideMirrorLine();
        StopShearMode();
    }
    if (pModel && pModel->IsFormMode() && m_listSelectShapes.IsEmpty())
        UpdateFormBorders();
    if (nMode == 1) {
        if (gfxData.m_bAdvancePanMode) {
            ActionState = 107;
            FOSetCursor(28357);
            LastMousePoint = ptDevice;
            PrepareMouseCapture();
        } else {
            ActionState = 1;
        }
    }
}

int CFOPCanvasCore::DoPickPortShape(UINT nFlags, CPoint ptDevice, UINT nMode)
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !pModel->IsDesignMode())
        return 0;
    ComputeEditBoxInSelectMode();
    FinishAllBox(nFlags, ptDevice);
    RestoreSelectionHandles();

    CFOCanvasShapeList listUpdate;
    listUpdate.AddTail(&m_listSelectShapes);
    CPoint q = ptDevice;
    FODPtoLP(&q, 1);
    PastePoint = q;
    PasteOffset = CSize(0, 0);

    if (m_listSelectShapes.GetCount() == 1) {
        CFOPortShape* pOnly = dynamic_cast<CFOPortShape*>(m_listSelectShapes.GetHead());
        if (pOnly && CFODrawHelper::FOPtInRect(q, CRect(pOnly->GetSnapRect())))
            return 1;
    }

    CFOPortShape* pPort = PresetPickPort;
    if (!pPort) {
        CFOCanvasShapeList listExclude;
        pPort = pModel->HitTestPortExt(q, listExclude, 0);
    }
    if (!pPort) {
        ActionState = 47;
        return 0;
    }
    HoldShape(ActiveControlShape, pPort->GetParentComp());
    if (ActiveControlShape)
        listUpdate.AddTail(ActiveControlShape);
    if (m_listSelectShapes.IsEmpty()) {
        AddToSelection(pPort);
        listUpdate.AddTail(pPort);
        pPort->SetMainObj(TRUE);
    } else if (m_listSelectShapes.Find(pPort)) {
        ActionState = 47;
        return 0;
    } else {
        listUpdate.AddTail(pPort);
        RemoveAllFromSelection(0, 1, 1);
        AddToSelection(pPort);
        DoCorrectTabOrder();
    }
    UpdateShapes(&listUpdate, CPoint(0, 0));
    return 1;
}

void CFOPCanvasCore::UpdateFormBorders()
{
    if (!m_pCurrentModel)
        return;
    const CRect r = GetFormRect();
    const CSize szOffset = GetCanvasOriginOffset();
    const int h = 10;
    InvalidateRectExtend(CRect(r.right - h, r.top, r.right + h, r.bottom));
    InvalidateRectExtend(CRect(r.left, r.bottom - h, r.right, r.bottom + h));
    if (szOffset.cx != 0 || szOffset.cy != 0) {
        InvalidateRectExtend(CRect(r.left, r.top - h, r.right, r.top + h));
        InvalidateRectExtend(CRect(r.left - h, r.top, r.left + h, r.bottom));
    }
}
