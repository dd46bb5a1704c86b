// The control view's mouse handlers, context menu and canvas notifications:
// each fires the control's event, then the drawing view does its work.
#include "control/CMapvexView.h"

#include "control/CMapvexCtrl.h"
#include "control/FOPViewSupport.h"
#include "framework/CDC.h"
#include "model/CFODataModel.h"
#include "model/FOPropActions.h"
#include "render/CFODrawHelper.h"
#include "shapes/controls/CFOControlBase.h"
#include "shapes/controls/CFOListCtrlShape.h"
#include "shapes/controls/CFONewDrawEdit.h"
#include "shapes/controls/CFOPNewGridShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"
#include "shapes/table/FOTableKinds.h"

namespace {

const int kCaptionProp = 1001;

BOOL IsDesign(CFODataModel* pModel)
{
    return pModel && pModel->IsDesignMode();
}

// A shape that puts edited text into its current cell or item.
BOOL IsCellEditShape(CFODrawShape* pShape)
{
    return dynamic_cast<CFOPNewGridShape*>(pShape) || dynamic_cast<CFOPTableShape*>(pShape) ||
           dynamic_cast<CFOListCtrlShape*>(pShape);
}

} // namespace

long CMapvexView::AskControl(void (CMapvexCtrl::*pfnFire)(CFODrawShape*, long*), CFODrawShape* pShape)
{
    long nEnable = 1;
    if (m_pControl)
        (m_pControl->*pfnFire)(pShape, &nEnable);
    return nEnable;
}

CFODrawShape* CMapvexView::HitShapeAt(CPoint point)
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel)
        return nullptr;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CPoint ptLogical(point);
    FODPtoLP(&ptLogical, 1);
    return pModel->HitTest(ptLogical);
}

// ---- Mouse

void CMapvexView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_pControl)
        m_pControl->FireDoLButtonDown(long(nFlags), long(point.x), long(point.y));
    CFODrawView::OnLButtonDown(nFlags, point);
}

void CMapvexView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_pControl)
        m_pControl->FireDoMouseMove(long(nFlags), long(point.x), long(point.y));
    if (m_bRepaintBars) {
        RepaintHostFrame();
        m_bRepaintBars = 0;
    }
    CFODrawView::OnMouseMove(nFlags, point);
}

void CMapvexView::OnRButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_pControl)
        m_pControl->FireDoRButtonDblClk(long(nFlags), long(point.x), long(point.y));
    CFODrawView::OnRButtonDblClk(nFlags, point);
}

void CMapvexView::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_pControl)
        m_pControl->FireDoRButtonDown(long(nFlags), long(point.x), long(point.y));
    CFODrawView::OnRButtonDown(nFlags, point);
}

void CMapvexView::OnLButtonUp(UINT nFlags, CPoint point)
{
    SetFocus();
    if (CMapvexCtrl* pCtrl = m_pControl) {
        if (IsDesign(GetCurrentModel()))
            pCtrl->FireOnClickOnShape(HitShapeAt(point), long(point.x), long(point.y));
        pCtrl->FireDoLButtonUp(long(nFlags), long(point.x), long(point.y));
    }
    CFODrawView::OnLButtonUp(nFlags, point);
}

void CMapvexView::OnRButtonUp(UINT nFlags, CPoint point)
{
    SetFocus();
    if (CMapvexCtrl* pCtrl = m_pControl) {
        CFODrawShape* pShape = IsDesign(GetCurrentModel()) ? HitShapeAt(point) : nullptr;
        if (dynamic_cast<CFOLinkShape*>(pShape))
            pCtrl->FireOnContextClickLink(pShape, long(point.x), long(point.y));
        else if (pShape)
            pCtrl->FireOnContextClickShape(pShape, long(point.x), long(point.y));
        else
            pCtrl->FireOnContextClickBackground(long(point.x), long(point.y));
        pCtrl->FireDoRButtonUp(long(nFlags), long(point.x), long(point.y));
    }
    CFODrawView::OnRButtonUp(nFlags, point);
}

void CMapvexView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    SetFocus();
    CFODrawShape* pShape = HitShapeAt(point);
    if (!AskControl(&CMapvexCtrl::FireBeforeDoubleClickOnShape, pShape))
        return;
    if (CMapvexCtrl* pCtrl = m_pControl) {
        if (IsDesign(GetCurrentModel()))
            pCtrl->FireOnDblClickOnShape(pShape, long(point.x), long(point.y));
        else if (pShape)
            pCtrl->FireDoubleClickOnShape(pShape, long(point.x), long(point.y));
        pCtrl->FireDoLButtonDblClk(long(nFlags), long(point.x), long(point.y));
    }
    CFODrawView::OnLButtonDblClk(nFlags, point);
}

void CMapvexView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (m_pControl)
        m_pControl->FireDoContextMenu(long(point.x), long(point.y));
    if (!IsDesign(GetCurrentModel()))
        return;
    FOPShowViewContextMenu(this, pWnd ? pWnd : this, point);
}

// ---- Canvas notifications

int CMapvexView::DoBeforeEditing(CFODrawShape* pShape)
{
    return AskControl(&CMapvexCtrl::FireAllowEditing, pShape) ? 1 : 0;
}

void CMapvexView::DoAfterTextEnter(CFODrawShape* pShape, const CString& strText)
{
    if (m_pControl)
        m_pControl->FireAfterTextEnter(pShape, static_cast<LPCSTR>(strText));
}

void CMapvexView::DoButtonClickEvent(CFODrawShape* pShape, const int& nCurSel)
{
    if (m_pControl)
        m_pControl->FireButtonClicked(pShape, short(nCurSel));
}

void CMapvexView::DoInitShowLabel(CFODrawShape* pShape)
{
    if (m_pControl)
        m_pControl->FireDoInitShowLabel(pShape);
}

void CMapvexView::DoSelectionChanged()
{
    if (m_pControl)
        m_pControl->FireDoSelectionChanged();
}

// ---- Ends of in-place edits

void CMapvexView::OnTextEditFinish(UINT nFlags, CPoint pt)
{
    CFODrawShape* pShape = m_pEditShape;
    CFONewDrawEdit* pEdit = pShape ? pShape->GetCurrentControl() : nullptr;
    if (!pEdit || !::IsWindow(pEdit->GetSafeHwnd()) || IsCellEditShape(pShape)) {
        // Cells and items take the text as the canvas puts it; the event
        // follows once the edit has ended. Held, as the end lets it go.
        if (pShape)
            pShape->AddRef();
        CFODrawView::OnTextEditFinish(nFlags, pt);
        if (m_pControl && pShape && pEdit && m_pEditShape != pShape)
            m_pControl->FireDoAfterEditText(pShape);
        if (pShape)
            pShape->Release();
        return;
    }

    if (pShape->GetMatrixData())
        pShape->GetValidateMatrix();
    const CRect rcBefore(pShape->GetBoundRect());
    CString strText;
    pEdit->GetWindowText(strText);
    CFODataModel* pModel = GetCurrentModel();
    if (strText != pShape->GetObjectCaption()) {
        if (pModel) {
            if (CFOMultiShapePropAction* pAction = pModel->GetShapesPropAction()) {
                pAction->AddShapeString(pShape, strText, kCaptionProp);
                if (!pModel->Do(pAction, TRUE))
                    delete pAction;
            }
            pModel->SetModifiedFlag(TRUE);
        } else {
            pShape->SetObjectCaption(strText);
        }
        DoAfterTextEnter(pShape, strText);
    }
    if (::IsWindow(GetSafeHwnd())) {
        CClientDC dc(this);
        pShape->AdjustTextBoxSize(&dc);
    }
    pShape->WhenEndEdit(nullptr);
    if (m_pControl)
        m_pControl->FireDoAfterEditText(pShape);
    const CRect rcAfter(pShape->GetBoundRect());
    m_hEditWnd = nullptr;
    m_pEditShape = nullptr;
    pShape->Release();
    ConstrainDrawing = 0;
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
    InvalidateRectExtend(CFODrawHelper::GetMaxRectExt(rcBefore, rcAfter));
}

void CMapvexView::OnFinishComboBox(UINT nFlags, CPoint pt)
{
    CFODrawShape* pShape = GetFocusShape();
    const BOOL bEditing = pShape && GetFocusControl();
    if (pShape)
        pShape->AddRef();
    CFODrawView::OnFinishComboBox(nFlags, pt);
    if (bEditing) {
        if (m_pControl)
        m_pControl->FireDoAfterComboBoxChanged(pShape);
        InvalidateShape(pShape);
    }
    if (pShape)
        pShape->Release();
}
