// The end of an in-place text edit: the edit box's text goes into the shape
// as one undoable caption change (or the shape takes it itself), the
// editor closes, the canvas returns to the select tool and, when it fits
// its form to its content, the form grows to the shapes and the view.
#include "canvas/CFOPCanvasCore.h"

#include <algorithm>

#include "framework/CDC.h"
#include "init/FOUtilities.h"
#include "model/CFODataModel.h"
#include "model/FOPropActions.h"
#include "render/CFODrawHelper.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

const int kCaptionProp = 1001;

void FitTextBox(CFOPCanvasCore& c, CFODrawShape* pShape)
{
    CWnd* pWnd = c.CanvasWnd();
    if (!pWnd || !::IsWindow(pWnd->GetSafeHwnd()))
        return;
    CClientDC dc(pWnd);
    pShape->AdjustTextBoxSize(&dc);
}

// The caption change of a finished edit: by the shape itself, else one
// property action through the undo history (deleted when refused).
void CommitCaption(CFODataModel* pModel, CFODrawShape* pShape, const CString& strText)
{
    if (pShape->UpdateShapeCaption(strText))
        return;
    if (!pModel) {
        pShape->SetObjectCaption(strText);
        return;
    }
    CFOMultiShapePropAction* pAction = pModel->GetShapesPropAction();
    if (!pAction)
        return;
    pAction->AddShapeString(pShape, strText, kCaptionProp);
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

} // namespace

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
    // A table whose current cell is gone keeps its editor.
    if (CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(pShape))
        if (!pTable->GetCurrentCell())
            return;
    if (pShape->GetMatrixData())
        pShape->GetValidateMatrix();
    const CRect rcBefore(pShape->GetBoundRect());
    CString strText;
    pEdit->GetWindowText(strText);
    const BOOL bLocked = IsLockUpdate();
    LockUpdate(TRUE);
    if (strText != pShape->GenEditingLabel()) {
        CommitCaption(m_pCurrentModel, pShape, strText);
        if (m_pCurrentModel)
            m_pCurrentModel->SetModifiedFlag(TRUE);
        DoAfterTextEnter(pShape, strText);
        FitTextBox(*this, pShape);
    }
    pShape->WhenEndEdit(nullptr);
    m_hEditWnd = nullptr;
    const CRect rcAfter(pShape->GetSnapRect());
    m_pEditShape = nullptr;
    pShape->Release();
    ConstrainDrawing = 0;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
    LockUpdate(bLocked);
    InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcBefore, rcAfter));

    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel || !FitFormToView)
        return;
    const int bWasModified = pModel->IsModified();
    const CRect rcPage(pModel->GetPagePosition());
    const CRect rcShapes(pModel->GetAllObjBoundRect());
    const long nNeedW = rcShapes.right + FitFormMargin, nNeedH = rcShapes.bottom + FitFormMargin;
    CRect rcClient;
    GetTrueClientRectangle(rcClient);
    CSize szView(rcClient.Width() + FitFormMargin, rcClient.Height() + FitFormMargin);
    FODPtoLP(&szView);
    CRect rcNew;
    if (rcPage.Width() < std::max(nNeedW, szView.cx) || rcPage.Height() < szView.cy) {
        rcNew = CRect(0, 0, std::max({nNeedW, szView.cx, rcPage.right}), std::max({nNeedH, szView.cy, rcPage.bottom}));
    } else {
        rcNew = CRect(0, 0, std::max(nNeedW, szView.cx), std::max(nNeedH, szView.cy));
        if (rcNew.right == rcPage.right && rcNew.bottom == rcPage.bottom)
            rcNew.SetRectEmpty();
    }
    if (!rcNew.IsRectEmpty() && pModel->FormSizeChange(rcNew)) {
        UpdateScrollBarSize();
        FOPInvalidate(0, 0, TRUE);
        FOPMessageSend(FOPGetViewUpdateMessage(), WPARAM(this), 100);
    }
    if (!bWasModified)
        pModel->SetModifiedFlag(FALSE);
}

void CFOPCanvasCore::EndTextBoxWithoutUpdate(const CPoint&)
{
    if (!ActionState || !CurrentDrawType || !m_pEditShape || !m_hEditWnd || !::IsWindow(m_hEditWnd))
        return;
    CFODrawShape* pShape = m_pEditShape;
    if (CFOPTableShape* pTable = dynamic_cast<CFOPTableShape*>(pShape))
        if (!pTable->GetCurrentCell())
            return;
    if (CFONewDrawEdit* pEdit = pShape->GetCurrentControl()) {
        CString strText;
        pEdit->GetWindowText(strText);
        if (strText != pShape->GenEditingLabel()) {
            CommitCaption(m_pCurrentModel, pShape, strText);
            DoAfterTextEnter(pShape, strText);
            if (m_pCurrentModel)
                m_pCurrentModel->SetModifiedFlag(TRUE);
        }
    }
    FitTextBox(*this, pShape);
    pShape->WhenEndEdit(nullptr);
    m_hEditWnd = nullptr;
    m_pEditShape = nullptr;
    pShape->Release();
}

void CFOPCanvasCore::OnFOPTextEditNotify(NMHDR*, LRESULT*)
{
    OnTextEditFinish(0, CPoint(0, 0));
    RestoreSelectionHandles();
}
