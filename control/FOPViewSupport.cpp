#include "control/FOPViewSupport.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CWnd.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "shapes/controls/CFOPEFormBaseShape.h"

BOOL FOPShowViewContextMenu(CFOPCanvasCore* pCanvas, CWnd* pWnd, CPoint ptScreen)
{
    if (!pCanvas || !pCanvas->ShowCanvasContextMenu(pWnd, ptScreen))
        return FALSE;
    if (CWnd* pCanvasWnd = pCanvas->CanvasWnd()) {
        MSG msg;
        ::PeekMessageA(&msg, pCanvasWnd->GetSafeHwnd(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE);
    }
    return TRUE;
}

void FOPStartFormShapeEdit(CFOPCanvasCore* pCanvas, CFOPEFormBaseShape* pShape, BOOL bAlwaysReselect)
{
    if (!pCanvas || !pShape || pCanvas->GetFocusShape() == pShape)
        return;
    pCanvas->FinishAllBox(0, CPoint(0, 0));
    pCanvas->SetFocusShape(pShape);
    pCanvas->ClearSelectionHandles();
    pShape->DoStartEdit(pCanvas, CPoint(0, 0));
    pShape->SetParentWnd(pCanvas);
    const CRect rcOld = pCanvas->GetTotalSelectBoundRect();
    CFOCanvasShapeList* pSelected = pCanvas->GetSelectShapes();
    if (bAlwaysReselect || pSelected->GetCount() != 1 || pSelected->GetHead() != pShape) {
        pCanvas->RemoveAllFromSelection(FALSE, TRUE, TRUE);
        pCanvas->AddToSelection(pShape);
    }
    pCanvas->InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcOld, CRect(pShape->GetBoundRect())));
}
