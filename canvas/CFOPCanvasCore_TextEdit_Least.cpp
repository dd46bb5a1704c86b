// The canvas's side of in-place label editing in its plainest sound form,
// until the canvas's text-editing commands are built: opening a shape's
// editor, and ending it with the typed text stored as one undoable caption
// change (tables, grids and form fitting are not handled yet).
#include "canvas/CFOPCanvasCore.h"

#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/FOPropActions.h"
#include "render/CFODrawHelper.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/core/CFODrawShape.h"

namespace {

const int kTextEditCaptionProp = 1001;

} // namespace

void CFOPCanvasCore::DoEditingText(const CPoint& pt, CFODrawShape* pShape)
{
    if (!pShape)
        return;
    if (m_pEditShape != pShape) {
        pShape->AddRef();
        if (m_pEditShape)
            m_pEditShape->Release();
        m_pEditShape = pShape;
    }
    pShape->SetParentWnd(this);
    ClearSelectionHandles();
    const CRect rcOld(pShape->GetBoundRect());
    const int bOpened = pShape->DoStartShowEdit(this, pt);
    CFONewDrawEdit* pEdit = pShape->GetCurrentControl();
    m_hEditWnd = pEdit ? pEdit->GetSafeHwnd() : nullptr;
    InvalidateRectExtend(bOpened ? CFODrawHelper::GetMaxRectExt(rcOld, CRect(pShape->GetBoundRect())) : rcOld);
}

void CFOPCanvasCore::OnTextEditFinish(UINT, CPoint)
{
    CFODrawShape* pShape = m_pEditShape;
    CFONewDrawEdit* pEdit = pShape ? pShape->GetCurrentControl() : nullptr;
    if (!pEdit || !::IsWindow(pEdit->GetSafeHwnd())) {
        // A window opened by other means closes as before.
        if (m_hEditWnd && ::IsWindow(m_hEditWnd) && !pEdit)
            ::DestroyWindow(m_hEditWnd);
        m_hEditWnd = nullptr;
        return;
    }
    if (pShape->GetMatrixData())
        pShape->GetValidateMatrix();
    const CRect rcBefore(pShape->GetBoundRect());
    CString strText;
    pEdit->GetWindowText(strText);
    const BOOL bLocked = LockUpdate(TRUE);
    if (strText != pShape->GenEditingLabel()) {
        if (!pShape->UpdateShapeCaption(strText)) {
            if (m_pCurrentModel) {
                CFOMultiShapePropAction* pAction = m_pCurrentModel->GetShapesPropAction();
                pAction->AddShapeString(pShape, strText, kTextEditCaptionProp);
                if (!m_pCurrentModel->Do(pAction, TRUE))
                    delete pAction;
            } else {
                pShape->SetObjectCaption(strText);
            }
        }
        if (m_pCurrentModel)
            m_pCurrentModel->SetModifiedFlag(TRUE);
        if (m_pCanvasWnd && ::IsWindow(m_pCanvasWnd->GetSafeHwnd())) {
            CClientDC dc(m_pCanvasWnd);
            pShape->AdjustTextBoxSize(&dc);
        }
    }
    pShape->WhenEndEdit(nullptr);
    m_hEditWnd = nullptr;
    const CRect rcAfter(pShape->GetBoundRect());
    m_pEditShape = nullptr;
    pShape->Release();
    CurrentDrawType = 0;
    ResetToSelectMode();
    LockUpdate(bLocked);
    InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcBefore, rcAfter));
}
