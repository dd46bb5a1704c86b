// The end of an in-place edit: the edit box's text goes into the shape as
// one undoable caption change (or the shape takes it itself; a table, grid
// or list puts it into its current cell), the editor closes, the canvas
// returns to the select tool and, when it fits its form to its content, the
// form grows to the shapes and the view. A form control's in-place control
// ends the same way, its text taken without an undo step.
#include "canvas/CFOPCanvasCore.h"

#include <algorithm>

#include "framework/CDC.h"
#include "init/FOUtilities.h"
#include "model/CFODataModel.h"
#include "model/FOPropActions.h"
#include "render/CFODrawHelper.h"
#include "render/FOGlobalData.h"
#include "shapes/controls/CFOControlBase.h"
#include "shapes/controls/CFOEditBoxShape.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/CFOPEFormBaseShape.h"
#include "shapes/controls/CFOPNewGridShape.h"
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
// property action through the undo history (deleted when refused). While
// the shapes show their second caption the text goes straight there.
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
    if (gfxData.m_bWithStateMode)
        pShape->SetObjectCaption(strText);
    else
        pAction->AddShapeString(pShape, strText, kCaptionProp);
    if (!pModel->Do(pAction, TRUE))
        delete pAction;
}

// The older table only: the newer one derives from it here and is edited
// as a plain shape.
CFOPTableShape* OldTableOf(CFODrawShape* pShape)
{
    if (dynamic_cast<FOXNewTableShape*>(pShape))
        return nullptr;
    return dynamic_cast<CFOPTableShape*>(pShape);
}

} // namespace

void CFOPCanvasCore::CloseTextEditBox(const CRect& rcBefore)
{
    CFODrawShape* pShape = m_pEditShape;
    FitTextBox(*this, pShape);
    pShape->WhenEndEdit(nullptr);
    m_hEditWnd = nullptr;
    const CRect rcAfter(pShape->GetSnapRect());
    m_pEditShape = nullptr;
    pShape->Release();
    ConstrainDrawing = 0;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
    InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcBefore, rcAfter));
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

    if (CFOPTableShape* pTable = OldTableOf(pShape)) {
        // A table whose current cell is gone keeps its editor.
        CFOPTableCell* pCell = pTable->GetCurrentCell();
        if (!pCell)
            return;
        if (strText != pCell->GetObjectCaption()) {
            pTable->ChangeCellText(strText);
            DoAfterTextEnter(pShape, strText);
        }
        CloseTextEditBox(rcBefore);
        return;
    }
    if (CFOListCtrlShape* pList = dynamic_cast<CFOListCtrlShape*>(pShape)) {
        pList->ChangeCellText(strText);
        DoAfterTextEnter(pShape, strText);
        CloseTextEditBox(rcBefore);
        return;
    }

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
    CFONewDrawEdit* pEdit = pShape->GetCurrentControl();
    CString strText;
    if (pEdit)
        pEdit->GetWindowText(strText);
    if (CFOPNewGridShape* pGrid = dynamic_cast<CFOPNewGridShape*>(pShape)) {
        DoAfterTextEnter(pShape, strText);
        pGrid->ChangeCellText(strText);
    } else if (CFOListCtrlShape* pList = dynamic_cast<CFOListCtrlShape*>(pShape)) {
        pList->ChangeCellText(strText);
        DoAfterTextEnter(pShape, strText);
    } else if (CFOPTableShape* pTable = OldTableOf(pShape)) {
        // Without a current cell the editor stays as it is.
        CFOPTableCell* pCell = pTable->GetCurrentCell();
        if (!pCell)
            return;
        if (strText != pCell->GetObjectCaption()) {
            pTable->ChangeCellText(strText);
            DoAfterTextEnter(pShape, strText);
        }
    } else if (pEdit && strText != pShape->GenEditingLabel()) {
        CommitCaption(m_pCurrentModel, pShape, strText);
        DoAfterTextEnter(pShape, strText);
        if (m_pCurrentModel)
            m_pCurrentModel->SetModifiedFlag(TRUE);
    }
    FitTextBox(*this, pShape);
    pShape->WhenEndEdit(nullptr);
    m_hEditWnd = nullptr;
    m_pEditShape = nullptr;
    pShape->Release();
}

void CFOPCanvasCore::OnFinishComboBox(UINT, CPoint)
{
    CFODrawShape* pShape = m_pFocusShape;
    CFOControlBase* pControl = GetFocusControl();
    if (!pControl) {
        // A window opened by other means closes as before.
        if (m_hComboWnd && ::IsWindow(m_hComboWnd))
            ::DestroyWindow(m_hComboWnd);
        m_hComboWnd = nullptr;
        return;
    }
    CFOPEFormBaseShape* pForm = dynamic_cast<CFOPEFormBaseShape*>(pShape);
    if (pForm && pControl->GetWndPtr()) {
        CString strText;
        pControl->GetCurrentText(strText);
        if (pForm->GetCurrentText() != strText) {
            // Not an undo step: the control's text is the form's input.
            pForm->SetCurrentText(strText);
            if (m_pCurrentModel)
                m_pCurrentModel->SetModifiedFlag(TRUE);
            DoAfterTextEnter(pShape, strText);
        }
    }
    if (pForm)
        pForm->DoEndEdit(nullptr);
    else if (CFOEditBoxShape* pBox = dynamic_cast<CFOEditBoxShape*>(pShape))
        pBox->DoEndEdit(nullptr);
    m_hComboWnd = nullptr;
    SetFocusShape(nullptr);
    ConstrainDrawing = 0;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
}

void CFOPCanvasCore::OnFOPTextEditNotify(NMHDR*, LRESULT*)
{
    OnTextEditFinish(0, CPoint(0, 0));
    RestoreSelectionHandles();
}
