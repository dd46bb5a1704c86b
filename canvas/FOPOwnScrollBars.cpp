// The own scroll bars of the extended view and the drawing window: made
// once for both hosts and instantiated for each at the end of this file.
#include "canvas/FOPOwnScrollBars.h"

#include "canvas/CFOExtView.h"
#include "canvas/CFOPDrawWnd.h"
#include "canvas/CFOPRulerBar.h"
#include "framework/CDC.h"
#include "framework/CPrintInfo.h"
#include "framework/CScrollBar.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"

#include <cstdlib>
#include <type_traits>

namespace {

// Range, page and positions of a bar control; FALSE when it has no window.
BOOL BarInfo(CScrollBar* pBar, SCROLLINFO& si)
{
    si = {};
    return pBar && pBar->GetSafeHwnd() && pBar->GetScrollInfo(&si, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS);
}

void SetBarRange(CScrollBar* pBar, int nMin, int nMax)
{
    if (!pBar || !pBar->GetSafeHwnd())
        return;
    SCROLLINFO si = {};
    si.fMask = SIF_RANGE;
    si.nMin = nMin;
    si.nMax = nMax;
    pBar->SetScrollInfo(&si, TRUE);
}

void SetBarPage(CScrollBar* pBar, int nPage)
{
    if (!pBar || !pBar->GetSafeHwnd())
        return;
    SCROLLINFO si = {};
    si.fMask = SIF_PAGE;
    si.nPage = UINT(nPage < 0 ? 0 : nPage);
    pBar->SetScrollInfo(&si, TRUE);
}

void PlaceBar(CScrollBar* pBar, const CRect& rc)
{
    if (pBar && pBar->GetSafeHwnd())
        ::SetWindowPos(pBar->GetSafeHwnd(), nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
}

void RedrawBar(CScrollBar* pBar)
{
    if (pBar && pBar->GetSafeHwnd())
        ::RedrawWindow(pBar->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The constant margin past the virtual area, in logical units.
template <class Host> CSize LogOffset(Host& h)
{
    CSize off = h.GetCanvasOriginOffset();
    h.FODPtoLP(&off);
    return off;
}

template <class Host> constexpr bool kPlainWnd = std::is_same_v<Host, CFOPDrawWnd>;

} // namespace

// ---- Creation and the refresh sequence

template <class Host> BOOL FOPOwnScrollBars<Host>::CreateScrollBars(Host& h)
{
    CWnd* pWnd = h.CanvasWnd();
    if (!h.m_bUseScrollBars || !pWnd || !pWnd->GetSafeHwnd())
        return FALSE;
    const CRect rcEmpty(0, 0, 0, 0);
    const BOOL bBoth = h.m_bShowHScroll && h.m_bShowVScroll;
    struct Spec
    {
        CScrollBar** ppBar;
        DWORD dwStyle;
        BOOL bVisible;
    } const specs[] = {
        {&h.m_pSizeBox, WS_CHILD | WS_DISABLED | SBS_SIZEBOX | SBS_SIZEBOXBOTTOMRIGHTALIGN, bBoth},
        {&h.m_pHScrollBar, WS_CHILD | SBS_HORZ | SBS_BOTTOMALIGN, h.m_bShowHScroll},
        {&h.m_pVScrollBar, WS_CHILD | SBS_VERT | SBS_RIGHTALIGN, h.m_bShowVScroll},
    };
    for (const Spec& s : specs) {
        CScrollBar* pBar = h.AllocScrollBar();
        const UINT nID = UINT(h.GetNextScrollBarID());
        if (pBar && !pBar->Create(s.dwStyle | (s.bVisible ? WS_VISIBLE : 0), rcEmpty, pWnd, nID)) {
            delete pBar;
            pBar = nullptr;
        }
        delete *s.ppBar;
        *s.ppBar = pBar;
    }
    return TRUE;
}

template <class Host> void FOPOwnScrollBars<Host>::DoUpdateScrollBars(Host& h)
{
    h.SetScrollBarRanges();
    h.HideScrollBarsWithFullPageSize();
    h.SetScrollBarPageSizes();
    h.ReCalcScrollBars(CPoint(0, 0));
}

template <class Host> void FOPOwnScrollBars<Host>::InitialBars(Host& h)
{
    if (!h.m_bShowHScroll || !h.m_bShowVScroll)
        return;
    if (!h.IsShareScroll())
        h.CreateScrollBars();
    DoUpdateScrollBars(h);
}

template <class Host> void FOPOwnScrollBars<Host>::UpdateScrollBarSize(Host& h)
{
    CFODataModel* pModel = h.GetCurrentModel();
    if (!h.m_bUseScrollBars || !pModel || !h.m_pHScrollBar || !h.m_pVScrollBar)
        return;
    DoUpdateScrollBars(h);
    if (h.HideScrollBarsWithFullPageSize())
        h.ReCalcScrollBars(CPoint(0, 0));
    h.DoUpdateView();
    pModel->EnableUpdate(TRUE);
}

// ---- Ranges, pages and visibility

template <class Host> void FOPOwnScrollBars<Host>::SetScrollBarRanges(Host& h)
{
    if (!h.m_bUseScrollBars || (!h.m_pHScrollBar && !h.m_pVScrollBar))
        return;
    const CPoint vo = h.GetVirtualOrigin();
    const CSize vs = h.GetVirtualSize();
    const CSize off = LogOffset(h);
    SetBarRange(h.m_pHScrollBar, vo.x, vo.x + vs.cx + off.cx);
    SetBarRange(h.m_pVScrollBar, vo.y, vo.y + vs.cy + off.cy);
}

template <class Host> void FOPOwnScrollBars<Host>::SetScrollBarPageSizes(Host& h, CSize szPage)
{
    if (!h.m_bUseScrollBars || (!h.m_pHScrollBar && !h.m_pVScrollBar))
        return;
    SetBarPage(h.m_pHScrollBar, szPage.cx);
    SetBarPage(h.m_pVScrollBar, std::abs(int(szPage.cy)));
}

template <class Host> BOOL FOPOwnScrollBars<Host>::HideScrollBarsWithFullPageSize(Host& h)
{
    if (!h.m_bUseScrollBars || (!h.m_pHScrollBar && !h.m_pVScrollBar))
        return FALSE;
    auto wanted = [](CScrollBar* pBar) {
        SCROLLINFO si;
        if (!BarInfo(pBar, si))
            return FALSE;
        return si.nPage < UINT(si.nMax - si.nMin) ? TRUE : FALSE;
    };
    return h.ShowScrollBars(wanted(h.m_pHScrollBar), wanted(h.m_pVScrollBar));
}

template <class Host> BOOL FOPOwnScrollBars<Host>::ShowScrollBars(Host& h, BOOL bShowH, BOOL bShowV)
{
    if (!h.m_bUseScrollBars || h.IsShareScroll())
        return FALSE;
    const BOOL bOldH = h.m_bShowHScroll, bOldV = h.m_bShowVScroll;
    h.m_bShowHScroll = bShowH;
    h.m_bShowVScroll = bShowV;
    if (h.m_pHScrollBar && h.m_pHScrollBar->GetSafeHwnd() && bShowH)
        h.m_pHScrollBar->ShowWindow(SW_SHOWNOACTIVATE);
    if (h.m_pVScrollBar && h.m_pVScrollBar->GetSafeHwnd() && bShowV)
        h.m_pVScrollBar->ShowWindow(SW_SHOWNOACTIVATE);
    if (h.m_pSizeBox && h.m_pSizeBox->GetSafeHwnd() && bShowH && bShowV)
        h.m_pSizeBox->ShowWindow(SW_SHOWNOACTIVATE);
    const int nRuler = h.IsRulerVisible() ? h.GetFixRulerSize() : 0;
    h.SetMargins(CRect(nRuler, nRuler, h.GetSBVisible(FALSE) ? h.m_nVScrollWidth : 0,
                       h.GetSBVisible(TRUE) ? h.m_nHScrollHeight : 0));
    return (bOldH != h.m_bShowHScroll) || (bOldV != h.m_bShowVScroll);
}

template <class Host> BOOL FOPOwnScrollBars<Host>::GetSBVisible(Host& h, BOOL bHorz)
{
    if (!h.m_bUseScrollBars)
        return FALSE;
    CScrollBar* pBar = bHorz ? h.m_pHScrollBar : h.m_pVScrollBar;
    if (!pBar || !pBar->GetSafeHwnd())
        return FALSE;
    return (::GetWindowLongA(pBar->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) ? TRUE : FALSE;
}

template <class Host> void FOPOwnScrollBars<Host>::DeleteBars(Host& h)
{
    delete h.GetHScrollBar();
    delete h.GetVScrollBar();
    delete h.m_pSizeBox;
    h.m_pHScrollBar = h.m_pVScrollBar = h.m_pSizeBox = nullptr;
}

template <class Host> void FOPOwnScrollBars<Host>::HideAllScrollBars(Host& h)
{
    DeleteBars(h);
    h.m_bUseScrollBars = FALSE;
    h.FOPInvalidate(FALSE, FALSE, TRUE);
}

// ---- Layout

template <class Host> void FOPOwnScrollBars<Host>::ReCalcScrollBars(Host& h, CPoint ptOffset)
{
    if (!h.m_bUseScrollBars || !h.m_pHScrollBar || !h.m_pVScrollBar || h.IsShareScroll())
        return;
    const BOOL bBoth = h.GetSBVisible(TRUE) && h.GetSBVisible(FALSE);
    const int nRuler = h.IsRulerVisible() ? h.GetFixRulerSize() : 0;
    CRect outer = h.GetContainerBounds();
    outer.left -= nRuler;
    outer.top -= nRuler;
    outer.right += h.m_nVScrollWidth;
    outer.bottom += h.m_nHScrollHeight;
    outer.OffsetRect(-ptOffset.x, -ptOffset.y);
    CRect margins;
    h.GetMargins(margins);
    CRect inner = outer;
    inner.DeflateRect(margins);
    PlaceBar(h.m_pHScrollBar, CRect(0, inner.bottom, inner.right, outer.bottom));
    PlaceBar(h.m_pVScrollBar, CRect(inner.right, 0, outer.right, inner.bottom));
    const CRect rcBox = bBoth ? CRect(inner.right, inner.bottom, inner.right + h.m_nVScrollWidth,
                                      inner.bottom + h.m_nHScrollHeight)
                              : CRect(0, 0, 0, 0);
    PlaceBar(h.m_pSizeBox, rcBox);
}

// ---- Notifications

template <class Host> BOOL FOPOwnScrollBars<Host>::OnScroll(Host& h, BOOL bVert, int nSBCode, HWND hBar)
{
    CScrollBar* pBar = bVert ? h.m_pVScrollBar : h.m_pHScrollBar;
    if (!h.m_bUseScrollBars || !pBar || !hBar || pBar->GetSafeHwnd() != hBar)
        return FALSE;
    SCROLLINFO si;
    BarInfo(pBar, si);
    const int nPos = pBar->GetScrollPos();
    int nDelta = 0;
    BOOL bRedraw = FALSE;
    switch (nSBCode) {
    case SB_LINEUP:
        nDelta = -h.m_nScrollLine;
        break;
    case SB_LINEDOWN:
        nDelta = h.m_nScrollLine;
        break;
    case SB_PAGEUP:
        nDelta = -int(si.nPage);
        break;
    case SB_PAGEDOWN:
        nDelta = int(si.nPage);
        break;
    case SB_THUMBPOSITION: {
        nDelta = si.nTrackPos - nPos;
        const BOOL bWas = h.ThumbTracking;
        h.ThumbTracking = FALSE;
        h.EndDragNew(TRUE);
        bRedraw = bWas && VxDraw()->IsGDIPlus();
        break;
    }
    case SB_THUMBTRACK:
        nDelta = si.nTrackPos - nPos;
        h.ThumbTracking = TRUE;
        h.BegDrag();
        h.BegDragNew();
        break;
    default:
        break;
    }
    if (bVert)
        nDelta *= h.GetCanvasAxisDirection();
    if (nDelta) {
        const CRect rcBefore = h.GetLogBounds();
        if (bVert)
            h.MoveView(0, nDelta);
        else
            h.MoveView(nDelta, 0);
        if (h.GetLogBounds() != rcBefore) {
            h.InvlidateScrollMoving(TRUE);
            return TRUE;
        }
    }
    if (bRedraw)
        h.FOPInvalidate(FALSE, FALSE, TRUE);
    return TRUE;
}

template <class Host> void FOPOwnScrollBars<Host>::UpdateScrollBarPos(Host& h)
{
    if (!h.m_bUseScrollBars)
        return;
    const CPoint lo = h.GetLogOrigin();
    if (h.m_pHScrollBar && h.m_pHScrollBar->GetSafeHwnd())
        h.m_pHScrollBar->SetScrollPos(lo.x, TRUE);
    if (h.m_pVScrollBar && h.m_pVScrollBar->GetSafeHwnd()) {
        int y = lo.y;
        if (h.GetCanvasAxisDirection() == -1) {
            const CPoint vo = h.GetVirtualOrigin();
            const CSize vs = h.GetVirtualSize();
            const CSize off = LogOffset(h);
            y = vo.y + std::abs(int(vs.cy + off.cy + vo.y - lo.y));
        }
        h.m_pVScrollBar->SetScrollPos(y, TRUE);
    }
}

template <class Host> CSize FOPOwnScrollBars<Host>::GetFOPScrollPosition(Host& h)
{
    auto pos = [](CScrollBar* p) { return p && p->GetSafeHwnd() ? p->GetScrollPos() : 100; };
    return CSize(pos(h.m_pHScrollBar), pos(h.m_pVScrollBar));
}

template <class Host> void FOPOwnScrollBars<Host>::GetScrollRangeExt(Host& h, int nBar, LPINT pMin, LPINT pMax)
{
    if (!h.m_bUseScrollBars || (!h.m_pHScrollBar && !h.m_pVScrollBar) || !pMin || !pMax)
        return;
    if (h.m_pHScrollBar && h.m_pVScrollBar) {
        (nBar == SB_HORZ ? h.m_pHScrollBar : h.m_pVScrollBar)->GetScrollRange(pMin, pMax);
        return;
    }
    if (h.GetSafeHwnd())
        ::GetScrollRange(h.GetSafeHwnd(), nBar, pMin, pMax);
}

template <class Host> void FOPOwnScrollBars<Host>::DoWhenBeyondBounds(Host& h)
{
    const CPoint lo = h.GetLogOrigin();
    const CSize ls = h.GetLogSize();
    const CPoint vo = h.GetVirtualOrigin();
    const CSize vs = h.GetVirtualSize();
    const CSize off = LogOffset(h);
    const CSize pos = h.GetFOPScrollPosition();
    auto back = [](long nOver, long nPos, long nOrigin) -> int {
        return nOver > 0 && nPos > nOrigin ? int(nPos < nOver ? nPos : nOver) : 0;
    };
    const int dx = back((lo.x + ls.cx) - (vo.x + vs.cx + off.cx), pos.cx, vo.x);
    const int dy = back((lo.y + ls.cy) - (vo.y + vs.cy + off.cy), pos.cy, vo.y);
    h.MoveView(-dx, -dy);
}

// ---- The wheel

template <class Host>
int FOPOwnScrollBars<Host>::OnMouseWheel(Host& h, UINT nFlags, short zDelta, short x, short y,
                                         BOOL bCtrlZoomsAlways)
{
    CPoint pt(x, y);
    if (h.GetSafeHwnd())
        ::ScreenToClient(h.GetSafeHwnd(), &pt);
    const int nNotches = zDelta / 120;
    if (nNotches == 0)
        return TRUE;
    const int nStep = h.m_nScrollLine * nNotches;
    if ((nFlags & MK_CONTROL) && (bCtrlZoomsAlways || !h.GetSBVisible(TRUE))) {
        h.BegDrag();
        if (zDelta > 0)
            h.ZoomIn2(pt);
        else
            h.ZoomOut2(pt);
        return TRUE;
    }
    BOOL bHorz;
    if (nFlags & MK_CONTROL)
        bHorz = TRUE;
    else if (h.GetSBVisible(FALSE))
        bHorz = FALSE;
    else
        bHorz = h.GetSBVisible(TRUE) || ::GetKeyState(VK_SHIFT) < 0;
    const int dx = bHorz ? nStep : 0;
    const int dy = bHorz ? 0 : nStep * h.GetCanvasAxisDirection();
    if (!dx && !dy)
        return TRUE;
    h.BegDrag();
    const CRect rcBefore = h.GetLogBounds();
    h.MoveView(-dx, -dy);
    if (h.GetLogBounds() != rcBefore)
        h.InvlidateScrollMoving(TRUE);
    return TRUE;
}

// ---- Logical sizing

template <class Host> void FOPOwnScrollBars<Host>::AfterLogSize(Host& h)
{
    if (!h.m_pHScrollBar || !h.m_pVScrollBar)
        return;
    h.DoWhenBeyondBounds();
    h.SetScrollBarPageSizes();
    h.ReCalcScrollBars(CPoint(0, 0));
    if (h.HideScrollBarsWithFullPageSize())
        h.ReCalcScrollBars(CPoint(0, 0));
    h.MappingChanged = 1;
}

template <class Host> void FOPOwnScrollBars<Host>::AfterLogZoom(Host& h, CSize szPage)
{
    if (!h.m_pHScrollBar || !h.m_pVScrollBar)
        return;
    h.DoWhenBeyondBounds();
    h.SetScrollBarPageSizes(szPage);
    if (h.HideScrollBarsWithFullPageSize())
        h.ReCalcScrollBars(CPoint(0, 0));
    h.InvlidateScrollMoving(FALSE);
}

template <class Host> void FOPOwnScrollBars<Host>::AfterLogExtents(Host& h)
{
    if (!h.m_pHScrollBar || !h.m_pVScrollBar)
        return;
    h.DoWhenBeyondBounds();
    h.SetScrollBarPageSizes();
    if (h.HideScrollBarsWithFullPageSize())
        h.ReCalcScrollBars(CPoint(0, 0));
}

template <class Host> void FOPOwnScrollBars<Host>::AfterViewExtents(Host& h)
{
    h.ReCalcScrollBars(CPoint(0, 0));
    if (!h.m_pHScrollBar || !h.m_pVScrollBar)
        return;
    h.DoWhenBeyondBounds();
    h.SetScrollBarPageSizes();
    h.HideScrollBarsWithFullPageSize();
}

template <class Host> void FOPOwnScrollBars<Host>::AfterContainerSize(Host& h)
{
    h.ReCalcScrollBars(CPoint(0, 0));
    AfterLogExtents(h);
}

template <class Host> void FOPOwnScrollBars<Host>::AfterVirtualChange(Host& h)
{
    if (!h.m_pHScrollBar || !h.m_pVScrollBar)
        return;
    h.SetScrollBarRanges();
    h.DoWhenBeyondBounds();
    h.SetScrollBarPageSizes();
    h.MappingChanged = 1;
    if (h.HideScrollBarsWithFullPageSize())
        h.ReCalcScrollBars(CPoint(0, 0));
}

template <class Host> CPoint FOPOwnScrollBars<Host>::SetLogOrigin(Host& h, int x, int y)
{
    const CPoint old = h.m_ptLogOrigin;
    h.m_ptLogOrigin = CPoint(x, y);
    h.ReCalcScrollBars(CPoint(0, 0));
    if (h.m_pHScrollBar && h.m_pVScrollBar) {
        h.DoWhenBeyondBounds();
        h.MappingChanged = 1;
    }
    return old;
}

// ---- Sizes

template <class Host> CSize FOPOwnScrollBars<Host>::GetDevSize(Host& h)
{
    CFODataModel* pModel = h.GetCurrentModel();
    if (!pModel)
        return CSize(100, 100);
    CSize sz = pModel->GetCanvasSize();
    if (h.GetCurMapMode() != MM_TEXT) {
        CClientDC dc(nullptr);
        dc.SetMapMode(h.GetCurMapMode());
        dc.LPtoDP(&sz);
        sz.cy = std::abs(int(sz.cy));
    }
    const double lx = h.m_dZoomXScale, ly = h.m_dZoomYScale;
    if (lx != 0.2 && lx != 0.0)
        sz.cx = long(CFODrawHelper::RoundValue(sz.cx / lx));
    if (ly != 0.2 && ly != 0.0)
        sz.cy = long(CFODrawHelper::RoundValue(sz.cy / ly));
    if (h.IsRulerVisible()) {
        sz.cx += h.GetFixRulerSize();
        sz.cy += h.GetFixRulerSize();
    }
    return sz;
}

template <class Host> void FOPOwnScrollBars<Host>::GetTrueClientRectangle(Host& h, CRect& rc)
{
    if (!h.GetSafeHwnd()) {
        rc.SetRect(0, 0, 100, 100);
        return;
    }
    ::GetClientRect(h.GetSafeHwnd(), &rc);
    if (h.IsShareScroll())
        return;
    if (h.m_pHScrollBar && h.GetSBVisible(TRUE))
        rc.bottom -= h.m_nHScrollHeight;
    if (h.m_pVScrollBar && h.GetSBVisible(FALSE))
        rc.right -= h.m_nVScrollWidth;
}

// ---- Rulers

template <class Host> void FOPOwnScrollBars<Host>::ShowRulers(Host& h, int bShow)
{
    if ((bShow != 0) == (h.IsRulerVisible() != 0))
        return;
    const BOOL bLock = h.LockUpdate(TRUE);
    const int n = h.GetFixRulerSize();
    for (CFOPRulerBar* pRuler : {h.GetHorzRuler(), h.GetVertRuler()}) {
        if (!pRuler)
            continue;
        pRuler->SetVisible(bShow);
        h.SetRulerBorder(CRect(n, n, 0, 0));
    }
    h.SetMargins(h.CalcAddiMargins());
    DoUpdateScrollBars(h);
    h.DoUpdateView();
    if (CFODataModel* pModel = h.GetCurrentModel())
        pModel->EnableUpdate(TRUE);
    h.LockUpdate(bLock);
    h.FOPInvalidate(FALSE, FALSE, TRUE);
}

template <class Host> void FOPOwnScrollBars<Host>::MoveToCenter(Host& h)
{
    const CSize off = LogOffset(h);
    const CSize vs = h.GetVirtualSize();
    const CSize ls = h.GetLogSize();
    CSize d(vs.cx + off.cx - ls.cx, vs.cy + off.cy - ls.cy);
    if (d.cx == 0 && d.cy == 0)
        return;
    h.FOLPtoDP(&d);
    h.DoMoveView(CPoint(int(0.5 * d.cx), int(0.5 * d.cy)));
}

template <class Host> void FOPOwnScrollBars<Host>::PreparePrintDC(Host& h, CDC* pDC, CPrintInfo* pInfo)
{
    const CPoint saved = h.GetLogOrigin();
    const CRect r = h.GetCurrentPrintPosition(int(pInfo->m_nCurPage));
    const CRect m = h.GetPrinterMargin();
    h.m_ptLogOrigin = CPoint(r.left - m.left, r.top - h.GetCanvasAxisDirection() * m.top);
    h.PrepareDrawDC(pDC, FALSE);
    h.m_ptLogOrigin = saved;
}

// ---- The window's standard bars

template <class Host> CScrollBar* FOPOwnScrollBars<Host>::GetScrollBarCtrl(const Host& h, int nBar)
{
    const HWND hWnd = h.GetSafeHwnd();
    if (!hWnd || (nBar != SB_HORZ && nBar != SB_VERT))
        return nullptr;
    const HWND hBar = ::GetDlgItem(hWnd, nBar == SB_HORZ ? 0xEA00 : 0xEA10);
    return hBar ? dynamic_cast<CScrollBar*>(CWnd::FromHandlePermanent(hBar)) : nullptr;
}

template <class Host> BOOL FOPOwnScrollBars<Host>::OnScrollBy(Host& h, CSize sizeScroll, BOOL bDoScroll)
{
    const HWND hWnd = h.GetSafeHwnd();
    if (!hWnd)
        return FALSE;
    const DWORD dwStyle = DWORD(::GetWindowLongA(hWnd, GWL_STYLE));
    auto axis = [&](int nBar, DWORD dwFlag, long nOffset, int& nNew) {
        CScrollBar* pBar = h.GetScrollBarCtrl(nBar);
        const BOOL bCounts = pBar ? ::IsWindowEnabled(pBar->GetSafeHwnd()) : (dwStyle & dwFlag) != 0;
        if (!bCounts || !nOffset)
            return FALSE;
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_ALL;
        const HWND hTarget = pBar ? pBar->GetSafeHwnd() : hWnd;
        const int nKind = pBar ? SB_CTL : nBar;
        ::GetScrollInfo(hTarget, nKind, &si);
        const int nLimit = si.nMax - (si.nPage > 1 ? int(si.nPage) - 1 : 0);
        const int nOld = ::GetScrollPos(hTarget, nKind);
        nNew = nOld + int(nOffset);
        if (nNew > nLimit)
            nNew = nLimit;
        if (nNew < 0)
            nNew = 0;
        if (nNew == nOld)
            return FALSE;
        if (bDoScroll)
            ::SetScrollPos(hTarget, nKind, nNew, TRUE);
        return TRUE;
    };
    int nX = 0, nY = 0;
    const BOOL bX = axis(SB_HORZ, WS_HSCROLL, sizeScroll.cx, nX);
    const BOOL bY = axis(SB_VERT, WS_VSCROLL, sizeScroll.cy, nY);
    return bX || bY;
}

// ---- The pointer leaving the window

template <class Host> void FOPOwnScrollBars<Host>::OnMouseMove(Host& h, UINT nFlags, CPoint point)
{
    if (!h.OnFOPMouseMove(nFlags, point))
        h.Default();
    if (!h.MouseLeaveTracking && h.GetSafeHwnd()) {
        TRACKMOUSEEVENT tme = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, h.GetSafeHwnd(), HOVER_DEFAULT};
        if (::TrackMouseEvent(&tme))
            h.MouseLeaveTracking = TRUE;
    }
}

template <class Host> void FOPOwnScrollBars<Host>::OnMouseLeave(Host& h)
{
    h.OnFOPHostMouseLeave();
}

// ---- The hook in front of the message map

template <class Host> void FOPOwnScrollBars<Host>::ClearHover(Host& h)
{
    Host::HoldPort(h.HoverPort, nullptr);
    Host::HoldShape(h.HoverLinkShape, nullptr);
}

template <class Host>
BOOL FOPOwnScrollBars<Host>::HookMessage(Host& h, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL: {
        const BOOL bHorz = message == WM_HSCROLL;
        if (bHorz)
            h.DoBeforeScroll();
        ClearHover(h);
        h.FinishBoxesLocked();
        const HWND hBar = reinterpret_cast<HWND>(lParam);
        const BOOL bDone = bHorz ? h.OnHScroll(LOWORD(wParam), short(HIWORD(wParam)), hBar)
                                 : h.OnVScroll(LOWORD(wParam), short(HIWORD(wParam)), hBar);
        if (!bDone)
            return FALSE;
        RedrawBar(bHorz ? h.m_pVScrollBar : h.m_pHScrollBar);
        break;
    }
    case WM_SIZE: {
        h.LockUpdate(TRUE);
        h.FinishAllBox(0, CPoint(0, 0));
        h.LockUpdate(FALSE);
        const int cx = LOWORD(lParam), cy = HIWORD(lParam);
        h.SetContainerSize(cx, cy);
        if (!h.m_pHScrollBar || !h.m_pVScrollBar) {
            h.FOPInvalidate(FALSE, FALSE, TRUE);
            break;
        }
        if (h.GetCurrentModel()) {
            const DWORD dwStyle = DWORD(::GetWindowLongA(h.GetSafeHwnd(), GWL_STYLE));
            CPoint pt(0, 0);
            if (dwStyle & (WS_HSCROLL | WS_VSCROLL)) {
                SCROLLINFO sh = {}, sv = {};
                sh.cbSize = sv.cbSize = sizeof(SCROLLINFO);
                sh.fMask = sv.fMask = SIF_ALL;
                ::GetScrollInfo(h.GetSafeHwnd(), SB_HORZ, &sh);
                ::GetScrollInfo(h.GetSafeHwnd(), SB_VERT, &sv);
                pt = CPoint(sh.nPos, sv.nPos);
            }
            h.DoMoveView(pt);
            if (h.GetCurrentZoomMode() == 2) {
                h.ZoomToFitPage();
                if constexpr (!kPlainWnd<Host>)
                    h.UpdateScrollBarSize();
            }
        }
        // The message map's OnSize follows.
        return FALSE;
    }
    case WM_MOUSEWHEEL:
        ClearHover(h);
        if constexpr (!kPlainWnd<Host>)
            h.SetFocus();
        h.FinishBoxesLocked();
        h.OnMouseWheel(GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam), short(LOWORD(lParam)),
                       short(HIWORD(lParam)));
        RedrawBar(h.m_pHScrollBar);
        RedrawBar(h.m_pVScrollBar);
        break;
    case WM_MOUSELEAVE:
        if constexpr (!kPlainWnd<Host>)
            Host::HoldPort(h.HoverPort, nullptr);
        return FALSE;
    default:
        return FALSE;
    }
    if (pResult)
        *pResult = 0;
    return TRUE;
}

template struct FOPOwnScrollBars<CFOExtView>;
template struct FOPOwnScrollBars<CFOPDrawWnd>;
