// Mouse, keys, focus and the context menu of the drawing view, its view
// modes, the core message and the host messages of the editors.
#include "canvas/CFODrawView.h"

#include "canvas/CFOPRulerBar.h"
#include "framework/CCmdUI.h"
#include "framework/CDocument.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFOWndDC.h"
#include "render/FOGlobalData.h"
#include "shapes/back/CFOBackShape.h"
#include "shapes/core/CFODrawShape.h"
#include "shapes/links/CFOLinkShape.h"

// ---- Mouse

void CFODrawView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!OnFOPLButtonUp(nFlags, point))
        Default();
}

void CFODrawView::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!OnFOPRButtonDown(nFlags, point))
        Default();
}

void CFODrawView::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (!OnFOPRButtonUp(nFlags, point))
        Default();
}

void CFODrawView::OnRButtonDblClk(UINT nFlags, CPoint point)
{
    if (!OnFOPRButtonDblClk(nFlags, point))
        Default();
}

void CFODrawView::OnMButtonDown(UINT nFlags, CPoint point)
{
    if (!OnFOPMButtonDown(nFlags, point))
        Default();
}

void CFODrawView::OnMButtonUp(UINT nFlags, CPoint point)
{
    if (!OnFOPMButtonUp(nFlags, point))
        Default();
}

void CFODrawView::OnMButtonDblClk(UINT nFlags, CPoint point)
{
    if (!OnFOPMButtonDblClk(nFlags, point))
        Default();
}

void CFODrawView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!OnFOPMouseMove(nFlags, point))
        Default();
    if (::GetCapture() != m_hWnd)
        DoBeforeScroll();
    if (!MouseLeaveTracking && m_hWnd) {
        TRACKMOUSEEVENT tme = {};
        tme.cbSize = sizeof(tme);
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = m_hWnd;
        tme.dwHoverTime = HOVER_DEFAULT;
        if (::TrackMouseEvent(&tme))
            MouseLeaveTracking = TRUE;
    }
}

LRESULT CFODrawView::OnMouseLeave(WPARAM, LPARAM)
{
    OnFOPHostMouseLeave();
    return 0;
}

// ---- Keys

void CFODrawView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (OnFOPKeyDown(nChar, nRepCnt, nFlags))
        return;
    switch (nChar) {
    case VK_TAB:
        return;
    case VK_LEFT:
        OnDoMouseHScroll(SB_LINELEFT, 1);
        break;
    case VK_RIGHT:
        OnDoMouseHScroll(SB_LINERIGHT, 1);
        break;
    case VK_UP:
        OnDoMouseVScroll(SB_LINEUP, 1);
        break;
    case VK_DOWN:
        OnDoMouseVScroll(SB_LINEDOWN, 1);
        break;
    default:
        break;
    }
    Default();
}

void CFODrawView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!OnFOPKeyUp(nChar, nRepCnt, nFlags))
        Default();
}

void CFODrawView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!OnFOPChar(nChar, nRepCnt, nFlags))
        Default();
}

void CFODrawView::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!DoProcessCtrlKeys(this, WM_SYSKEYDOWN, nChar, nRepCnt, nFlags))
        Default();
}

void CFODrawView::OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!DoProcessCtrlKeys(this, WM_SYSCHAR, nChar, nRepCnt, nFlags))
        Default();
}

void CFODrawView::OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!DoProcessCtrlKeys(this, WM_SYSKEYUP, nChar, nRepCnt, nFlags))
        Default();
}

// ---- Focus, palette, colours, timers

void CFODrawView::OnSetFocus(CWnd* pOldWnd)
{
    if (FocusInPlaceItemWindow())
        return;
    OnFOPSetFocus(pOldWnd);
    Default();
}

void CFODrawView::OnKillFocus(CWnd* pNewWnd)
{
    OnFOPKillFocus(pNewWnd);
    Default();
}

BOOL CFODrawView::OnQueryNewPalette()
{
    if (OnFOPQueryNewPalette())
        return 0;
    return BOOL(Default());
}

void CFODrawView::OnPaletteChanged(CWnd* pFocusWnd)
{
    OnFOPPaletteChanged(pFocusWnd);
}

void CFODrawView::OnSysColorChange()
{
    OnFOPSysColorChange();
    Default();
}

HBRUSH CFODrawView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    return OnFOPCtlColor(pDC, pWnd, nCtlColor);
}

void CFODrawView::OnTimer(UINT_PTR nIDEvent)
{
    OnFOPTimer(nIDEvent);
    Default();
}

BOOL CFODrawView::OnNcActivate(BOOL bActive)
{
    if (FODiscardNcActivate())
        return TRUE;
    return BOOL(Default());
}

void CFODrawView::OnCancelMode() {}

// ---- Context menu

void CFODrawView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel || !pModel->IsDesignMode())
        return;
    ShowCanvasContextMenu(pWnd ? pWnd : this, point);
}

// ---- Editors and the host messages

void CFODrawView::OnTextEditNotify(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    OnFOPTextEditNotify(pNotifyStruct, pResult);
}

void CFODrawView::OnEditBoxTextNotify(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    OnFOPEditBoxTextNotify(pNotifyStruct, pResult);
}

void CFODrawView::OnTextEditChange()
{
    OnFOPTextEditChange();
}

LRESULT CFODrawView::OnDestroyCalendar(WPARAM wParam, LPARAM lParam)
{
    return OnFOPDestroyCalendar(wParam, lParam);
}

LRESULT CFODrawView::OnResetSelect(WPARAM wParam, LPARAM lParam)
{
    return OnFOPResetSelect(wParam, lParam);
}

LRESULT CFODrawView::OnColorChange(WPARAM wParam, LPARAM lParam)
{
    return OnFOPColorChange(wParam, lParam);
}

// ---- View modes

void CFODrawView::ResetForViewMode()
{
    const BOOL bLock = LockUpdate(TRUE);
    FinishAllBox(0, CPoint(0, 0));
    RemoveAllFromSelection(0, TRUE, TRUE);
    m_listLastSelectShapes.RemoveAll();
    LockUpdate(bLock);
    RestoreActionState(0);
    DoChangeHitShape(nullptr);
    m_pHitShape = nullptr;
    FOPInvalidate(FALSE, FALSE, FALSE);
    CurrentDrawType = 0;
    ResetToSelectMode();
    FOSetSystemCursor(IDC_ARROW);
}

void CFODrawView::OnFoViewNormal()
{
    if (CFODataModel* pModel = GetCurrentModel())
        pModel->EndEditingBack(TRUE);
    ResetForViewMode();
}

void CFODrawView::OnFoViewEditback()
{
    if (CFODataModel* pModel = GetCurrentModel())
        pModel->EnterEditingBack();
    ResetForViewMode();
}

void CFODrawView::OnUpdateFoViewNormal(CCmdUI* pCmdUI)
{
    CFODataModel* pModel = GetCurrentModel();
    CFOBackShape* pBack = pModel ? pModel->GetBackDrawComp() : nullptr;
    pCmdUI->SetCheck(pBack && !pBack->IsEditing());
}

void CFODrawView::OnUpdateFoViewEditback(CCmdUI* pCmdUI)
{
    CFODataModel* pModel = GetCurrentModel();
    CFOBackShape* pBack = pModel ? pModel->GetBackDrawComp() : nullptr;
    pCmdUI->SetCheck(pBack && pBack->IsEditing());
}

// ---- The core message: one step of the point-editing feedback at the
// client origin.

LRESULT CFODrawView::OnViewCoreMsg(WPARAM wParam, LPARAM lParam)
{
    return OnFOPViewCoreMsg(wParam, lParam);
}
