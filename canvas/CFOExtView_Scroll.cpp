// The extended view's own scroll bars: creation, ranges and pages in
// logical units, which bars show, their layout around the rulers, their
// notifications and the wheel; the logical sizing setters that keep the
// bars in step; invalidation inside the bars.
#include "canvas/CFOExtView.h"

#include "framework/CDC.h"
#include "framework/CScrollBar.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "canvas/CFOPRulerBar.h"

#include <cstdlib>

int CFOExtView::m_nWndCtrlID = 2561;

namespace {

// Range and page of a bar control; FALSE when it has no window.
BOOL ExtViewBarInfo(CScrollBar* pBar, SCROLLINFO& si)
{
    si = {};
    return pBar && pBar->GetSafeHwnd() && pBar->GetScrollInfo(&si, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS);
}

// Bars in step after the virtual size or origin changed.
void ExtViewVirtualChanged(CFOExtView& view)
{
    if (!view.m_pHScrollBar || !view.m_pVScrollBar)
        return;
    view.SetScrollBarRanges();
    view.DoWhenBeyondBounds();
    view.SetScrollBarPageSizes();
    view.MappingChanged = 1;
    if (view.HideScrollBarsWithFullPageSize())
        view.ReCalcScrollBars(CPoint(0, 0));
}

void ExtViewSetRange(CScrollBar* pBar, int nMin, int nMax)
{
    if (!pBar || !pBar->GetSafeHwnd())
        return;
    SCROLLINFO si = {};
    si.fMask = SIF_RANGE;
    si.nMin = nMin;
    si.nMax = nMax;
    pBar->SetScrollInfo(&si, TRUE);
}

void ExtViewSetPage(CScrollBar* pBar, int nPage)
{
    if (!pBar || !pBar->GetSafeHwnd())
        return;
    SCROLLINFO si = {};
    si.fMask = SIF_PAGE;
    si.nPage = UINT(nPage < 0 ? 0 : nPage);
    pBar->SetScrollInfo(&si, TRUE);
}

void ExtViewPlace(CScrollBar* pBar, const CRect& rc)
{
    if (pBar && pBar->GetSafeHwnd())
        ::SetWindowPos(pBar->GetSafeHwnd(), nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

// ---- Creation and the refresh sequence

int CFOExtView::GetNextScrollBarID()
{
    return m_nWndCtrlID++;
}

CScrollBar* CFOExtView::AllocScrollBar()
{
    return new CScrollBar;
}

BOOL CFOExtView::CreateScrollBars()
{
    if (!m_bUseScrollBars || !CanvasWnd() || !CanvasWnd()->GetSafeHwnd())
        return FALSE;
    const CRect rcEmpty(0, 0, 0, 0);
    const BOOL bBoth = m_bShowHScroll && m_bShowVScroll;
    struct Spec
    {
        CScrollBar** ppBar;
        DWORD dwStyle;
        BOOL bVisible;
    } const specs[] = {
        {&m_pSizeBox, WS_CHILD | WS_DISABLED | SBS_SIZEBOX | SBS_SIZEBOXBOTTOMRIGHTALIGN, bBoth},
        {&m_pHScrollBar, WS_CHILD | SBS_HORZ | SBS_BOTTOMALIGN, m_bShowHScroll},
        {&m_pVScrollBar, WS_CHILD | SBS_VERT | SBS_RIGHTALIGN, m_bShowVScroll},
    };
    for (const Spec& s : specs) {
        CScrollBar* pBar = AllocScrollBar();
        const UINT nID = UINT(GetNextScrollBarID());
        if (!pBar->Create(s.dwStyle | (s.bVisible ? WS_VISIBLE : 0), rcEmpty, CanvasWnd(), nID)) {
            delete pBar;
            pBar = nullptr;
        }
        delete *s.ppBar;
        *s.ppBar = pBar;
    }
    return TRUE;
}

void CFOExtView::DoUpdateScrollBars()
{
    SetScrollBarRanges();
    HideScrollBarsWithFullPageSize();
    SetScrollBarPageSizes();
    ReCalcScrollBars(CPoint(0, 0));
}

void CFOExtView::UpdateScrollBarSize()
{
    if (!m_bUseScrollBars || !GetCurrentModel() || !m_pHScrollBar || !m_pVScrollBar)
        return;
    SetScrollBarRanges();
    HideScrollBarsWithFullPageSize();
    SetScrollBarPageSizes();
    ReCalcScrollBars(CPoint(0, 0));
    if (HideScrollBarsWithFullPageSize())
        ReCalcScrollBars(CPoint(0, 0));
    DoUpdateView();
    GetCurrentModel()->EnableUpdate(TRUE);
}

// ---- Ranges, pages and visibility

void CFOExtView::SetScrollBarRanges()
{
    if (!m_bUseScrollBars || (!m_pHScrollBar && !m_pVScrollBar))
        return;
    const CPoint vo = GetVirtualOrigin();
    const CSize vs = GetVirtualSize();
    CSize off = GetCanvasOriginOffset();
    FODPtoLP(&off);
    ExtViewSetRange(m_pHScrollBar, vo.x, vo.x + vs.cx + off.cx);
    ExtViewSetRange(m_pVScrollBar, vo.y, vo.y + vs.cy + off.cy);
}

void CFOExtView::SetScrollBarPageSizes()
{
    SetScrollBarPageSizes(GetLogSize());
}

void CFOExtView::SetScrollBarPageSizes(CSize szPage)
{
    if (!m_bUseScrollBars || (!m_pHScrollBar && !m_pVScrollBar))
        return;
    ExtViewSetPage(m_pHScrollBar, szPage.cx);
    ExtViewSetPage(m_pVScrollBar, std::abs(int(szPage.cy)));
}

BOOL CFOExtView::HideScrollBarsWithFullPageSize()
{
    if (!m_bUseScrollBars || (!m_pHScrollBar && !m_pVScrollBar))
        return FALSE;
    auto wanted = [](CScrollBar* pBar) {
        SCROLLINFO si;
        if (!ExtViewBarInfo(pBar, si))
            return FALSE;
        return si.nPage < UINT(si.nMax - si.nMin) ? TRUE : FALSE;
    };
    return ShowScrollBars(wanted(m_pHScrollBar), wanted(m_pVScrollBar));
}

BOOL CFOExtView::ShowScrollBars(BOOL bShowH, BOOL bShowV)
{
    if (!m_bUseScrollBars || IsShareScroll())
        return FALSE;
    const BOOL bOldH = m_bShowHScroll, bOldV = m_bShowVScroll;
    m_bShowHScroll = bShowH;
    m_bShowVScroll = bShowV;
    if (m_pHScrollBar && m_pHScrollBar->GetSafeHwnd() && bShowH)
        m_pHScrollBar->ShowWindow(SW_SHOWNOACTIVATE);
    if (m_pVScrollBar && m_pVScrollBar->GetSafeHwnd() && bShowV)
        m_pVScrollBar->ShowWindow(SW_SHOWNOACTIVATE);
    if (m_pSizeBox && m_pSizeBox->GetSafeHwnd() && bShowH && bShowV)
        m_pSizeBox->ShowWindow(SW_SHOWNOACTIVATE);
    const int nRuler = IsRulerVisible() ? GetFixRulerSize() : 0;
    SetMargins(CRect(nRuler, nRuler, GetSBVisible(FALSE) ? m_nVScrollWidth : 0,
                     GetSBVisible(TRUE) ? m_nHScrollHeight : 0));
    return (bOldH != m_bShowHScroll) || (bOldV != m_bShowVScroll);
}

BOOL CFOExtView::GetSBVisible(BOOL bHorz)
{
    if (!m_bUseScrollBars)
        return FALSE;
    CScrollBar* pBar = bHorz ? m_pHScrollBar : m_pVScrollBar;
    if (!pBar || !pBar->GetSafeHwnd())
        return FALSE;
    return (::GetWindowLongA(pBar->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) ? TRUE : FALSE;
}

void CFOExtView::HideAllScrollBars()
{
    delete m_pHScrollBar;
    delete m_pVScrollBar;
    delete m_pSizeBox;
    m_pHScrollBar = m_pVScrollBar = m_pSizeBox = nullptr;
    m_bUseScrollBars = FALSE;
    FOPInvalidate(FALSE, FALSE, TRUE);
}

// ---- Layout

void CFOExtView::ReCalcScrollBars(CPoint ptOffset)
{
    if (!m_bUseScrollBars || !m_pHScrollBar || !m_pVScrollBar || IsShareScroll())
        return;
    const BOOL bBoth = GetSBVisible(TRUE) && GetSBVisible(FALSE);
    const int nRuler = IsRulerVisible() ? GetFixRulerSize() : 0;
    CRect outer = GetContainerBounds();
    outer.left -= nRuler;
    outer.top -= nRuler;
    outer.right += m_nVScrollWidth;
    outer.bottom += m_nHScrollHeight;
    outer.OffsetRect(-ptOffset.x, -ptOffset.y);
    CRect margins;
    GetMargins(margins);
    CRect inner = outer;
    inner.DeflateRect(margins);
    ExtViewPlace(m_pHScrollBar, CRect(0, inner.bottom, inner.right, outer.bottom));
    ExtViewPlace(m_pVScrollBar, CRect(inner.right, 0, outer.right, inner.bottom));
    const CRect rcBox = bBoth ? CRect(inner.right, inner.bottom, inner.right + m_nVScrollWidth,
                                      inner.bottom + m_nHScrollHeight)
                              : CRect(0, 0, 0, 0);
    ExtViewPlace(m_pSizeBox, rcBox);
}

// ---- Notifications

namespace {

BOOL ExtViewScroll(CFOExtView& v, CScrollBar* pBar, int nSBCode, HWND hBar, BOOL bVert)
{
    if (!v.m_bUseScrollBars || !pBar || !hBar || pBar->GetSafeHwnd() != hBar)
        return FALSE;
    SCROLLINFO si;
    ExtViewBarInfo(pBar, si);
    const int nPos = pBar->GetScrollPos();
    int nDelta = 0;
    BOOL bRedraw = FALSE;
    switch (nSBCode) {
    case SB_LINEUP:
        nDelta = -v.m_nScrollLine;
        break;
    case SB_LINEDOWN:
        nDelta = v.m_nScrollLine;
        break;
    case SB_PAGEUP:
        nDelta = -int(si.nPage);
        break;
    case SB_PAGEDOWN:
        nDelta = int(si.nPage);
        break;
    case SB_THUMBPOSITION: {
        nDelta = si.nTrackPos - nPos;
        const BOOL bWas = v.m_bThumbTracking;
        v.m_bThumbTracking = FALSE;
        v.EndDragNew(TRUE);
        bRedraw = bWas && VxDraw()->IsGDIPlus();
        break;
    }
    case SB_THUMBTRACK:
        nDelta = si.nTrackPos - nPos;
        v.m_bThumbTracking = TRUE;
        v.BegDrag();
        v.BegDragNew();
        break;
    default:
        break;
    }
    if (bVert)
        nDelta *= v.GetCanvasAxisDirection();
    if (nDelta) {
        const CRect rcBefore = v.GetLogBounds();
        if (bVert)
            v.MoveView(0, nDelta);
        else
            v.MoveView(nDelta, 0);
        if (v.GetLogBounds() != rcBefore) {
            v.InvlidateScrollMoving(TRUE);
            return TRUE;
        }
    }
    if (bRedraw)
        v.FOPInvalidate(FALSE, FALSE, TRUE);
    return TRUE;
}

} // namespace

BOOL CFOExtView::OnHScroll(int nSBCode, short nPos, HWND hBar)
{
    return ExtViewScroll(*this, m_pHScrollBar, nSBCode, hBar, FALSE);
}

BOOL CFOExtView::OnVScroll(int nSBCode, short nPos, HWND hBar)
{
    return ExtViewScroll(*this, m_pVScrollBar, nSBCode, hBar, TRUE);
}

void CFOExtView::UpdateScrollBarPos()
{
    if (!m_bUseScrollBars)
        return;
    const CPoint lo = GetLogOrigin();
    if (m_pHScrollBar && m_pHScrollBar->GetSafeHwnd())
        m_pHScrollBar->SetScrollPos(lo.x, TRUE);
    if (m_pVScrollBar && m_pVScrollBar->GetSafeHwnd()) {
        int y = lo.y;
        if (GetCanvasAxisDirection() == -1) {
            const CPoint vo = GetVirtualOrigin();
            const CSize vs = GetVirtualSize();
            CSize off = GetCanvasOriginOffset();
            FODPtoLP(&off);
            y = vo.y + std::abs(int(vs.cy + off.cy + vo.y - lo.y));
        }
        m_pVScrollBar->SetScrollPos(y, TRUE);
    }
}

CSize CFOExtView::GetFOPScrollPosition()
{
    auto pos = [](CScrollBar* p) { return p && p->GetSafeHwnd() ? p->GetScrollPos() : 100; };
    return CSize(pos(m_pHScrollBar), pos(m_pVScrollBar));
}

void CFOExtView::GetScrollRangeExt(int nBar, LPINT pMin, LPINT pMax)
{
    if (!m_bUseScrollBars || (!m_pHScrollBar && !m_pVScrollBar) || !pMin || !pMax)
        return;
    if (m_pHScrollBar && m_pVScrollBar) {
        (nBar == SB_HORZ ? m_pHScrollBar : m_pVScrollBar)->GetScrollRange(pMin, pMax);
        return;
    }
    if (GetSafeHwnd())
        ::GetScrollRange(GetSafeHwnd(), nBar, pMin, pMax);
}

void CFOExtView::DoWhenBeyondBounds()
{
    const CPoint lo = GetLogOrigin();
    const CSize ls = GetLogSize();
    const CPoint vo = GetVirtualOrigin();
    const CSize vs = GetVirtualSize();
    CSize off = GetCanvasOriginOffset();
    FODPtoLP(&off);
    const CSize pos = GetFOPScrollPosition();
    auto back = [](long nOver, long nPos, long nOrigin) -> int {
        return nOver > 0 && nPos > nOrigin ? int(nPos < nOver ? nPos : nOver) : 0;
    };
    const int dx = back((lo.x + ls.cx) - (vo.x + vs.cx + off.cx), pos.cx, vo.x);
    const int dy = back((lo.y + ls.cy) - (vo.y + vs.cy + off.cy), pos.cy, vo.y);
    MoveView(-dx, -dy);
}

// ---- The wheel

void CFOExtView::WheelMove(int dx, int dy)
{
    if (!dx && !dy)
        return;
    BegDrag();
    const CRect rcBefore = GetLogBounds();
    MoveView(-dx, -dy);
    if (GetLogBounds() != rcBefore)
        InvlidateScrollMoving(TRUE);
}

int CFOExtView::OnMouseWheel(UINT nFlags, short zDelta, short x, short y)
{
    CPoint pt(x, y);
    if (GetSafeHwnd())
        ::ScreenToClient(GetSafeHwnd(), &pt);
    const int nNotches = zDelta / 120;
    if (nNotches == 0)
        return TRUE;
    const int nStep = m_nScrollLine * nNotches;
    if ((nFlags & MK_CONTROL) && !GetSBVisible(TRUE)) {
        BegDrag();
        if (zDelta > 0)
            ZoomIn2(pt);
        else
            ZoomOut2(pt);
        return TRUE;
    }
    BOOL bHorz;
    if (nFlags & MK_CONTROL)
        bHorz = TRUE;
    else if (GetSBVisible(FALSE))
        bHorz = FALSE;
    else
        bHorz = GetSBVisible(TRUE) || ::GetKeyState(VK_SHIFT) < 0;
    if (bHorz)
        WheelMove(nStep, 0);
    else
        WheelMove(0, nStep * GetCanvasAxisDirection());
    return TRUE;
}

// ---- Logical sizing

CSize CFOExtView::SetLogSize(int cx, int cy)
{
    const CSize old = CFOPCanvasCore::SetLogSize(cx, cy);
    if (m_pHScrollBar && m_pVScrollBar) {
        DoWhenBeyondBounds();
        SetScrollBarPageSizes();
        ReCalcScrollBars(CPoint(0, 0));
        if (HideScrollBarsWithFullPageSize())
            ReCalcScrollBars(CPoint(0, 0));
        MappingChanged = 1;
    }
    return old;
}

CSize CFOExtView::SetLogZoomValue(double dx, double dy)
{
    const CSize sz = CFOPCanvasCore::SetLogZoomValue(dx, dy);
    if (m_pHScrollBar && m_pVScrollBar) {
        DoWhenBeyondBounds();
        SetScrollBarPageSizes(sz);
        if (HideScrollBarsWithFullPageSize())
            ReCalcScrollBars(CPoint(0, 0));
        InvlidateScrollMoving(FALSE);
    }
    return sz;
}

CSize CFOExtView::SetLogExtents(int cx, int cy)
{
    const CSize old = CFOPCanvasCore::SetLogExtents(cx, cy);
    if (m_pHScrollBar && m_pVScrollBar) {
        DoWhenBeyondBounds();
        SetScrollBarPageSizes();
        if (HideScrollBarsWithFullPageSize())
            ReCalcScrollBars(CPoint(0, 0));
    }
    return old;
}

CSize CFOExtView::SetViewExtents(int cx, int cy)
{
    const CSize old = CFOPCanvasCore::SetViewExtents(cx, cy);
    ReCalcScrollBars(CPoint(0, 0));
    if (m_pHScrollBar && m_pVScrollBar) {
        DoWhenBeyondBounds();
        SetScrollBarPageSizes();
        HideScrollBarsWithFullPageSize();
    }
    return old;
}

CSize CFOExtView::SetContainerSize(int cx, int cy)
{
    const CSize old = CFOPCanvasCore::SetContainerSize(cx, cy);
    ReCalcScrollBars(CPoint(0, 0));
    if (m_pHScrollBar && m_pVScrollBar) {
        DoWhenBeyondBounds();
        SetScrollBarPageSizes();
        if (HideScrollBarsWithFullPageSize())
            ReCalcScrollBars(CPoint(0, 0));
    }
    return old;
}

void CFOExtView::SetVirtualSize(int cx, int cy)
{
    CFOPCanvasCore::SetVirtualSize(cx, cy);
    ExtViewVirtualChanged(*this);
}

void CFOExtView::SetVirtualOrigin(int x, int y)
{
    CFOPCanvasCore::SetVirtualOrigin(x, y);
    ExtViewVirtualChanged(*this);
}

CPoint CFOExtView::SetContainerOrigin(int x, int y)
{
    const CPoint old = CFOPCanvasCore::SetContainerOrigin(x, y);
    MappingChanged = 1;
    return old;
}

CPoint CFOExtView::SetLogOrigin(int x, int y)
{
    const CPoint old = m_ptLogOrigin;
    m_ptLogOrigin = CPoint(x, y);
    ReCalcScrollBars(CPoint(0, 0));
    if (m_pHScrollBar && m_pVScrollBar) {
        DoWhenBeyondBounds();
        MappingChanged = 1;
    }
    return old;
}

void CFOExtView::SetViewMode(const int& nMode)
{
    m_bCenterMode = nMode;
    ZoomToFitPageWidth();
}

// ---- Sizes

CSize CFOExtView::GetDevSize()
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel)
        return CSize(100, 100);
    CSize sz = pModel->GetCanvasSize();
    if (GetCurMapMode() != MM_TEXT) {
        CClientDC dc(nullptr);
        dc.SetMapMode(GetCurMapMode());
        dc.LPtoDP(&sz);
        sz.cy = std::abs(int(sz.cy));
    }
    const double lx = m_dZoomXScale, ly = m_dZoomYScale;
    if (lx != 0.2 && lx != 0.0)
        sz.cx = long(CFODrawHelper::RoundValue(sz.cx / lx));
    if (ly != 0.2 && ly != 0.0)
        sz.cy = long(CFODrawHelper::RoundValue(sz.cy / ly));
    if (IsRulerVisible()) {
        sz.cx += GetFixRulerSize();
        sz.cy += GetFixRulerSize();
    }
    return sz;
}

// ---- Invalidation

void CFOExtView::Invalidate(BOOL bErase, BOOL bUpdate)
{
    if (IsLockUpdate() || !GetCurrentModel() || !HasCanvasWindow())
        return;
    CRect rc;
    ::GetClientRect(CanvasWnd()->GetSafeHwnd(), &rc);
    FOPInvalidateRect(rc, bErase, bUpdate);
}

void CFOExtView::InvalidateRect(const CRect& rect, BOOL bErase, BOOL bUpdate)
{
    FOPInvalidateRect(rect, bErase, bUpdate);
}

void CFOExtView::InvlidateScrollMoving(BOOL bUpdate)
{
    FOPInvalidate(!m_bNoEraseOnScroll, bUpdate, TRUE);
}

void CFOExtView::GetTrueClientRectangle(CRect& rc)
{
    if (!GetSafeHwnd()) {
        rc.SetRect(0, 0, 100, 100);
        return;
    }
    ::GetClientRect(GetSafeHwnd(), &rc);
    if (IsShareScroll())
        return;
    if (m_pHScrollBar && GetSBVisible(TRUE))
        rc.bottom -= m_nHScrollHeight;
    if (m_pVScrollBar && GetSBVisible(FALSE))
        rc.right -= m_nVScrollWidth;
}

void CFOExtView::FOPInvalidate(const BOOL& bErase, const BOOL& bUpdateNow, const BOOL& bMark)
{
    CFODataModel* pModel = GetCurrentModel();
    if (IsLockUpdate() || !pModel || !CanvasWnd())
        return;
    CRect rc;
    GetTrueClientRectangle(rc);
    rc.right -= 2;
    if (bMark) {
        CRect rcLog = rc;
        FODPtoLP(static_cast<RECT*>(&rcLog));
        rcLog.NormalizeRect();
        pModel->m_rcVisibleBound = FOPRect(rcLog);
    }
    FOPInvalidateRect(rc, bErase, bUpdateNow);
}

// ---- Rulers

void CFOExtView::ShowRulers(const int& bShow)
{
    if ((bShow != 0) == (IsRulerVisible() != 0))
        return;
    const BOOL bLock = LockUpdate(TRUE);
    const int n = GetFixRulerSize();
    for (CFOPRulerBar* pRuler : {GetHorzRuler(), GetVertRuler()}) {
        if (!pRuler)
            continue;
        pRuler->SetVisible(bShow);
        SetRulerBorder(CRect(n, n, 0, 0));
    }
    SetMargins(CalcAddiMargins());
    SetScrollBarRanges();
    HideScrollBarsWithFullPageSize();
    SetScrollBarPageSizes();
    ReCalcScrollBars(CPoint(0, 0));
    DoUpdateView();
    if (GetCurrentModel())
        GetCurrentModel()->EnableUpdate(TRUE);
    LockUpdate(bLock);
    FOPInvalidate(FALSE, FALSE, TRUE);
}

// ---- The window's standard bars

CScrollBar* CFOExtView::GetScrollBarCtrl(int nBar) const
{
    const HWND hWnd = GetSafeHwnd();
    if (!hWnd)
        return nullptr;
    const HWND hBar = ::GetDlgItem(hWnd, nBar == SB_HORZ ? 0xEA00 : 0xEA10);
    return hBar ? static_cast<CScrollBar*>(CWnd::FromHandle(hBar)) : nullptr;
}

BOOL CFOExtView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    const HWND hWnd = GetSafeHwnd();
    if (!hWnd)
        return FALSE;
    const DWORD dwStyle = DWORD(::GetWindowLongA(hWnd, GWL_STYLE));
    auto axis = [&](int nBar, DWORD dwFlag, long nOffset, int& nNew) {
        CScrollBar* pBar = GetScrollBarCtrl(nBar);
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

void CFOExtView::XGenLPtoDP(CDC* pDC, SIZE* pSize)
{
    if (!pDC || !pSize)
        return;
    SIZE ve = {}, we = {};
    ::GetViewportExtEx(pDC->GetSafeHdc(), &ve);
    ::GetWindowExtEx(pDC->GetSafeHdc(), &we);
    if (we.cx)
        pSize->cx = ::MulDiv(pSize->cx, std::abs(int(ve.cx)), std::abs(int(we.cx)));
    if (we.cy)
        pSize->cy = ::MulDiv(pSize->cy, std::abs(int(ve.cy)), std::abs(int(we.cy)));
}
