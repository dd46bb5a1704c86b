// The control view's mouse handlers, context menu and canvas notifications:
// each fires the control's event, then the drawing view does its work.
#include "control/CMapvexView.h"

#include "control/CMapvexViewEvents.h"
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

using mvxview::Fire;
using mvxview::Handle;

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

long CMapvexView::AskControl(LPCTSTR lpszEvent, CFODrawShape* pShape)
{
    long nEnable = 1;
    Fire(m_pControl, lpszEvent, Handle(pShape), &nEnable);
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
    Fire(m_pControl, "DoLButtonDown", long(nFlags), long(point.x), long(point.y));
    CFODrawView::OnLButtonDown(nFlags, point);
}

void CMapvexView::OnMouseMove(UINT nFlags, CPoint point)
{
    Fire(m_pControl, "DoMouseMove", long(nFlags), long(point.x), long(point.y));
    if (m_bRepaintBars) {
        RepaintHostFrame();
        m_bRepaintBars = 0;
    }
    CFODrawView::OnMouseMove(nFlags, point);
}

void CMapvexView::OnRButtonDblClk(UINT nFlags, CPoint point)
{
    Fire(m_pControl, "DoRButtonDblClk", long(nFlags), long(point.x), long(point.y));
    CFODrawView::OnRButtonDblClk(nFlags, point);
}

void CMapvexView::OnRButtonDown(UINT nFlags, CPoint point)
{
    Fire(m_pControl, "DoRButtonDown", long(nFlags), long(point.x), long(point.y));
    CFODrawView::OnRButtonDown(nFlags, point);
}

void CMapvexView::OnLButtonUp(UINT nFlags, CPoint point)
{
    SetFocus();
    if (IsDesign(GetCurrentModel()))
        Fire(m_pControl, "OnClickOnShape", Handle(HitShapeAt(point)), long(point.x), long(point.y));
    Fire(m_pControl, "DoLButtonUp", long(nFlags), long(point.x), long(point.y));
    CFODrawView::OnLButtonUp(nFlags, point);
}

void CMapvexView::OnRButtonUp(UINT nFlags, CPoint point)
{
    SetFocus();
    CFODrawShape* pShape = IsDesign(GetCurrentModel()) ? HitShapeAt(point) : nullptr;
    if (dynamic_cast<CFOLinkShape*>(pShape))
        Fire(m_pControl, "OnContextClickLink", Handle(pShape), long(point.x), long(point.y));
    else if (pShape)
        Fire(m_pControl, "OnContextClickShape", Handle(pShape), long(point.x), long(point.y));
    else
        Fire(m_pControl, "OnContextClickBackground", long(point.x), long(point.y));
    CFODrawView::OnRButtonUp(nFlags, point);
}

void CMapvexView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    SetFocus();
    CFODrawShape* pShape = HitShapeAt(point);
    if (!AskControl("BeforeDoubleClickOnShape", pShape))
        return;
    if (IsDesign(GetCurrentModel()))
        Fire(m_pControl, "OnDblClickOnShape", Handle(pShape), long(point.x), long(point.y));
    else if (pShape)
        Fire(m_pControl, "DoubleClickOnShape", Handle(pShape), long(point.x), long(point.y));
    Fire(m_pControl, "DoLButtonDblClk", long(nFlags), long(point.x), long(point.y));
    CFODrawView::OnLButtonDblClk(nFlags, point);
}

void CMapvexView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!IsDesign(GetCurrentModel()))
        return;
    FOPShowViewContextMenu(this, pWnd ? pWnd : this, point);
}

// ---- Canvas notifications

int CMapvexView::DoBeforeEditing(CFODrawShape* pShape)
{
    return AskControl("AllowEditing", pShape) ? 1 : 0;
}

void CMapvexView::DoAfterTextEnter(CFODrawShape* pShape, const CString& strText)
{
    Fire(m_pControl, "AfterTextEnter", Handle(pShape), static_cast<LPCSTR>(strText));
}

void CMapvexView::DoButtonClickEvent(CFODrawShape* pShape, const int& nCurSel)
{
    Fire(m_pControl, "ButtonClicked", Handle(pShape), int(short(nCurSel)));
}

void CMapvexView::DoInitShowLabel(CFODrawShape* pShape)
{
    Fire(m_pControl, "DoInitShowLabel", Handle(pShape));
}

void CMapvexView::DoSelectionChanged()
{
    Fire(m_pControl, "DoSelectionChanged");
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
        if (pShape && pEdit && m_pEditShape != pShape)
            Fire(m_pControl, "DoAfterEditText", Handle(pShape));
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
    Fire(m_pControl, "DoAfterEditText", Handle(pShape));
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
        Fire(m_pControl, "DoAfterComboBoxChanged", Handle(pShape));
        InvalidateShape(pShape);
    }
    if (pShape)
        pShape->Release();
}
