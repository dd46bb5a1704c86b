// The drawing window's own scroll bars, size box and ruler room (the
// mechanics it shares with the extended view), its message hook, the
// pointer leaving it, its context menu, help, cursors and tables.
#include "canvas/CFOPDrawWnd.h"

#include "canvas/CFOPCanvasShell.h"
#include "canvas/FOPHostWindowSupport.h"
#include "canvas/FOPOwnScrollBars.h"
#include "framework/CCmdUI.h"
#include "framework/CScrollBar.h"
#include "framework/CWinApp.h"

#include <algorithm>

using WndBars = FOPOwnScrollBars<CFOPDrawWnd>;

// ---- The bars

CScrollBar* CFOPDrawWnd::AllocScrollBar()
{
    return new CScrollBar;
}

BOOL CFOPDrawWnd::CreateScrollBars()
{
    return WndBars::CreateScrollBars(*this);
}

void CFOPDrawWnd::DoUpdateScrollBars()
{
    WndBars::DoUpdateScrollBars(*this);
}

void CFOPDrawWnd::UpdateScrollBarSize()
{
    WndBars::UpdateScrollBarSize(*this);
}

void CFOPDrawWnd::SetScrollBarRanges()
{
    WndBars::SetScrollBarRanges(*this);
}

void CFOPDrawWnd::SetScrollBarPageSizes()
{
    SetScrollBarPageSizes(GetLogSize());
}

void CFOPDrawWnd::SetScrollBarPageSizes(CSize szPage)
{
    WndBars::SetScrollBarPageSizes(*this, szPage);
}

BOOL CFOPDrawWnd::HideScrollBarsWithFullPageSize()
{
    return WndBars::HideScrollBarsWithFullPageSize(*this);
}

BOOL CFOPDrawWnd::ShowScrollBars(BOOL bShowH, BOOL bShowV)
{
    return WndBars::ShowScrollBars(*this, bShowH, bShowV);
}

BOOL CFOPDrawWnd::GetSBVisible(BOOL bHorz)
{
    return WndBars::GetSBVisible(*this, bHorz);
}

void CFOPDrawWnd::HideAllScrollBars()
{
    WndBars::HideAllScrollBars(*this);
}

void CFOPDrawWnd::ReCalcScrollBars(CPoint ptOffset)
{
    WndBars::ReCalcScrollBars(*this, ptOffset);
}

BOOL CFOPDrawWnd::OnHScroll(int nSBCode, short, HWND hBar)
{
    return WndBars::OnScroll(*this, FALSE, nSBCode, hBar);
}

BOOL CFOPDrawWnd::OnVScroll(int nSBCode, short, HWND hBar)
{
    return WndBars::OnScroll(*this, TRUE, nSBCode, hBar);
}

void CFOPDrawWnd::UpdateScrollBarPos()
{
    WndBars::UpdateScrollBarPos(*this);
}

CSize CFOPDrawWnd::GetFOPScrollPosition()
{
    return WndBars::GetFOPScrollPosition(*this);
}

void CFOPDrawWnd::GetScrollRangeExt(int nBar, LPINT pMin, LPINT pMax)
{
    WndBars::GetScrollRangeExt(*this, nBar, pMin, pMax);
}

void CFOPDrawWnd::DoWhenBeyondBounds()
{
    WndBars::DoWhenBeyondBounds(*this);
}

void CFOPDrawWnd::InvlidateScrollMoving(BOOL bUpdate)
{
    FOPInvalidate(!m_bNoEraseOnScroll, bUpdate, TRUE);
}

void CFOPDrawWnd::InvalidateRect(const CRect& rect, BOOL bErase, BOOL bUpdate)
{
    FOPInvalidateRect(rect, bErase, bUpdate);
}

void CFOPDrawWnd::GetTrueClientRectangle(CRect& rc)
{
    WndBars::GetTrueClientRectangle(*this, rc);
}

void CFOPDrawWnd::ShowRulers(const int& bShow)
{
    WndBars::ShowRulers(*this, bShow);
}

CSize CFOPDrawWnd::GetDevSize()
{
    return WndBars::GetDevSize(*this);
}

// ---- Logical sizing

CSize CFOPDrawWnd::SetLogSize(int cx, int cy)
{
    const CSize old = CFOPCanvasCore::SetLogSize(cx, cy);
    WndBars::AfterLogSize(*this);
    return old;
}

CSize CFOPDrawWnd::SetLogZoomValue(double dx, double dy)
{
    const CSize sz = CFOPCanvasCore::SetLogZoomValue(dx, dy);
    WndBars::AfterLogZoom(*this, sz);
    return sz;
}

CSize CFOPDrawWnd::SetLogExtents(int cx, int cy)
{
    const CSize old = CFOPCanvasCore::SetLogExtents(cx, cy);
    WndBars::AfterLogExtents(*this);
    return old;
}

CSize CFOPDrawWnd::SetViewExtents(int cx, int cy)
{
    const CSize old = CFOPCanvasCore::SetViewExtents(cx, cy);
    WndBars::AfterViewExtents(*this);
    return old;
}

CSize CFOPDrawWnd::SetContainerSize(int cx, int cy)
{
    const CSize old = CFOPCanvasCore::SetContainerSize(cx, cy);
    WndBars::AfterContainerSize(*this);
    return old;
}

void CFOPDrawWnd::SetVirtualSize(int cx, int cy)
{
    CFOPCanvasCore::SetVirtualSize(cx, cy);
    WndBars::AfterVirtualChange(*this);
}

void CFOPDrawWnd::SetVirtualOrigin(int x, int y)
{
    CFOPCanvasCore::SetVirtualOrigin(x, y);
    WndBars::AfterVirtualChange(*this);
}

CPoint CFOPDrawWnd::SetLogOrigin(int x, int y)
{
    return WndBars::SetLogOrigin(*this, x, y);
}

void CFOPDrawWnd::SetViewMode(const int& nMode)
{
    m_bCenterMode = nMode;
    ZoomToFitPageWidth();
}

// ---- Messages

BOOL CFOPDrawWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The shell watches every message; the window handles it all the same.
    if (m_pCanvasShell) {
        LRESULT lShell = 0;
        m_pCanvasShell->OnWndMsg(message, wParam, lParam, &lShell);
    }
    if (WndBars::HookMessage(*this, message, wParam, lParam, pResult))
        return TRUE;
    if (CWnd::OnWndMsg(message, wParam, lParam, pResult))
        return TRUE;
    return RouteHostMessage(message, wParam, lParam, pResult);
}

void CFOPDrawWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    WndBars::OnMouseMove(*this, nFlags, point);
}

void CFOPDrawWnd::OnMouseLeave()
{
    WndBars::OnMouseLeave(*this);
}

void CFOPDrawWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!IsHostDesignMode())
        return;
    ShowCanvasContextMenu(pWnd ? pWnd : this, point);
}

void CFOPDrawWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    CWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    if (!bSysMenu && pPopupMenu)
        mvx::UpdateMenuCmdUI(this, pPopupMenu, FALSE);
}

// ---- Help

UINT CFOPDrawWnd::OnGetContextHelpID(BOOL)
{
    return 0;
}

BOOL CFOPDrawWnd::OnHelpInfo(HELPINFO* pHelpInfo)
{
    // The context id is only asked for a window help request.
    if (!pHelpInfo || pHelpInfo->iContextType != HELPINFO_WINDOW)
        return FALSE;
    return FOPOpenWindowHelp(pHelpInfo, OnGetContextHelpID(TRUE));
}

LRESULT CFOPDrawWnd::OnHelpHitTest(WPARAM, LPARAM)
{
    return LRESULT(OnGetContextHelpID(TRUE));
}

// ---- Cursors

void CFOPDrawWnd::FOSetCursor(UINT nCursorId)
{
    SetHostCursor(::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nCursorId)));
}

void CFOPDrawWnd::FOSetSystemCursor(LPCSTR lpszCursorName)
{
    SetHostCursor(::LoadCursorA(nullptr, lpszCursorName));
}

// ---- Tables

CRect CFOPDrawWnd::GetHostTableRect(int nCols, int nRows)
{
    CSize cell = GetHostTableCell();
    cell.cx *= 2;
    CPoint ptTop(50, 50);
    FODPtoLP(&ptTop, 1);
    CRect rc(ptTop.x, ptTop.y, ptTop.x + std::min(2L * cell.cx * nCols, 20L * cell.cx),
             ptTop.y + (cell.cy * nRows) / 2);
    rc.OffsetRect(rc.left < 50 ? 50 - rc.left : 0, rc.top < 50 ? 50 - rc.top : 0);
    return rc;
}
