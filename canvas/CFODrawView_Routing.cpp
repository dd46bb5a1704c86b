// The road of a message through the drawing view: the canvas shell, the
// view's map, then the view's own steps after scrolling, sizing and the
// wheel; commands and notifications; the keyboard shortcuts.
#include "canvas/CFODrawView.h"

#include "canvas/CFOPCanvasShell.h"
#include "framework/COleClientItem.h"
#include "model/CFODataModel.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"

namespace {

BOOL IsDesign(CFODataModel* pModel)
{
    return pModel && pModel->IsDesignMode();
}

} // namespace

BOOL CFODrawView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    BOOL bResult = FALSE;
    if (m_pCanvasShell && m_pCanvasShell->OnWndMsg(message, wParam, lParam, pResult))
        bResult = TRUE;
    else
        bResult = CScrollView::OnWndMsg(message, wParam, lParam, pResult);

    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
        AfterScrollMessage(wParam);
        if (LOWORD(wParam) != SB_ENDSCROLL)
            bResult = TRUE;
        break;
    case WM_SIZE:
        AfterSizeMessage(lParam);
        break;
    case WM_MOUSEWHEEL:
        AfterWheelMessage(wParam, lParam);
        break;
    case WM_MOUSELEAVE:
        ShapeTrackingInWnd = FALSE;
        break;
    default:
        break;
    }
    return bResult;
}

void CFODrawView::QuietActiveXForScroll()
{
    if (!IsDesign(GetCurrentModel()))
        return;
    ShapeTrackingInWnd = FALSE;
    OleDragInside = 0;
    HideSelectedActiveXItem();
}

void CFODrawView::AfterScrollMessage(WPARAM wParam)
{
    DoBeforeScroll();
    FinishBoxesLocked();
    QuietActiveXForScroll();
    const CPoint ptOrigin = GetLogOrigin();
    if (LOWORD(wParam) == SB_ENDSCROLL)
        return;
    SCROLLINFO h = {}, v = {};
    GetScrollInfo(SB_HORZ, &h, SIF_ALL);
    GetScrollInfo(SB_VERT, &v, SIF_ALL);
    CPoint ptTarget;
    BOOL bFullRedraw = FALSE;
    if (LOWORD(wParam) == SB_THUMBTRACK) {
        ThumbTracking = TRUE;
        BegDrag();
        BegDragNew();
        ptTarget = CPoint(h.nTrackPos, v.nTrackPos);
    } else {
        const BOOL bWasTracking = ThumbTracking;
        ThumbTracking = FALSE;
        EndDragNew(TRUE);
        if (bWasTracking && VxDraw() && VxDraw()->IsGDIPlus())
            bFullRedraw = TRUE;
        ptTarget = CPoint(h.nPos, v.nPos);
    }
    if (ptTarget.x != ptOrigin.x || ptTarget.y != ptOrigin.y) {
        PaintBufferStale = FALSE;
        DoMoveView(ptTarget);
    }
    if (bFullRedraw)
        FOPInvalidate(FALSE, FALSE, TRUE);
}

void CFODrawView::AfterSizeMessage(LPARAM lParam)
{
    LockUpdate(TRUE);
    FinishAllBox(0, CPoint(0, 0));
    LockUpdate(FALSE);
    SetContainerSize(LOWORD(lParam), HIWORD(lParam));
    if (CScrollView::m_nMapMode > 0 && GetCurrentModel() && RedrawOnNextMove)
        RedrawOnNextMove = FALSE;
    if (GetCurrentZoomMode() == 2)
        ZoomToFitPage();
    else
        PaintBufferStale = TRUE;
    if (COleClientItem* pItem = GetInPlaceOleItem())
        pItem->SetItemRects();
    if (m_bHideScrollBars)
        EnableScrollBarCtrl(SB_BOTH, FALSE);
}

void CFODrawView::AfterWheelMessage(WPARAM wParam, LPARAM lParam)
{
    FinishBoxesLocked();
    QuietActiveXForScroll();
    if (LOWORD(wParam) & MK_CONTROL) {
        CPoint pt(short(LOWORD(lParam)), short(HIWORD(lParam)));
        ScreenToClient(&pt);
        const short zDelta = short(HIWORD(wParam));
        if (zDelta > 0) {
            BegDrag();
            ZoomIn2(pt);
        } else if (zDelta < 0) {
            BegDrag();
            ZoomOut2(pt);
        }
        return;
    }
    if (!HasUsableScrollBar(SB_VERT) && !HasUsableScrollBar(SB_HORZ))
        return;
    SCROLLINFO h = {}, v = {};
    GetScrollInfo(SB_HORZ, &h, SIF_ALL);
    GetScrollInfo(SB_VERT, &v, SIF_ALL);
    const CPoint ptOrigin = GetLogOrigin();
    if (h.nTrackPos != ptOrigin.x || v.nTrackPos != ptOrigin.y) {
        BegDrag();
        DoMoveView(CPoint(h.nTrackPos, v.nTrackPos));
        UpdateTrackOnNextMove = TRUE;
    }
}

BOOL CFODrawView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pCanvasShell && m_pCanvasShell->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CScrollView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return RouteHostCommand(FOPHostDrawView, nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFODrawView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    OnFOPCommand(wParam, lParam);
    return CScrollView::OnCommand(wParam, lParam);
}

BOOL CFODrawView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The canvas always answers that it saw the notification; the map
    // (the editors' notifications among them) still gets it.
    OnFOPNotify(wParam, lParam, pResult);
    return CScrollView::OnNotify(wParam, lParam, pResult);
}

BOOL CFODrawView::PreTranslateMessage(MSG* pMsg)
{
    if (PreTranslateHostMessage(pMsg))
        return TRUE;
    return CScrollView::PreTranslateMessage(pMsg);
}
