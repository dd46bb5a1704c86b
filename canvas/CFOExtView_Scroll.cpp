// The extended view's own scroll bars, its logical sizing setters and its
// invalidation inside the bars. The bar mechanics are the ones the drawing
// window shares (FOPOwnScrollBars).
#include "canvas/CFOExtView.h"

#include "canvas/FOPOwnScrollBars.h"
#include "framework/CDC.h"
#include "framework/CScrollBar.h"
#include "model/CFODataModel.h"

#include <cstdlib>

int CFOExtView::m_nWndCtrlID = 2561;

using ExtBars = FOPOwnScrollBars<CFOExtView>;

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
    return ExtBars::CreateScrollBars(*this);
}

void CFOExtView::DoUpdateScrollBars()
{
    ExtBars::DoUpdateScrollBars(*this);
}

void CFOExtView::UpdateScrollBarSize()
{
    ExtBars::UpdateScrollBarSize(*this);
}

// ---- Ranges, pages and visibility

void CFOExtView::SetScrollBarRanges()
{
    ExtBars::SetScrollBarRanges(*this);
}

void CFOExtView::SetScrollBarPageSizes()
{
    SetScrollBarPageSizes(GetLogSize());
}

void CFOExtView::SetScrollBarPageSizes(CSize szPage)
{
    ExtBars::SetScrollBarPageSizes(*this, szPage);
}

BOOL CFOExtView::HideScrollBarsWithFullPageSize()
{
    return ExtBars::HideScrollBarsWithFullPageSize(*this);
}

BOOL CFOExtView::ShowScrollBars(BOOL bShowH, BOOL bShowV)
{
    return ExtBars::ShowScrollBars(*this, bShowH, bShowV);
}

BOOL CFOExtView::GetSBVisible(BOOL bHorz)
{
    return ExtBars::GetSBVisible(*this, bHorz);
}

void CFOExtView::HideAllScrollBars()
{
    ExtBars::HideAllScrollBars(*this);
}

void CFOExtView::ReCalcScrollBars(CPoint ptOffset)
{
    ExtBars::ReCalcScrollBars(*this, ptOffset);
}

// ---- Notifications

BOOL CFOExtView::OnHScroll(int nSBCode, short, HWND hBar)
{
    return ExtBars::OnScroll(*this, FALSE, nSBCode, hBar);
}

BOOL CFOExtView::OnVScroll(int nSBCode, short, HWND hBar)
{
    return ExtBars::OnScroll(*this, TRUE, nSBCode, hBar);
}

void CFOExtView::UpdateScrollBarPos()
{
    ExtBars::UpdateScrollBarPos(*this);
}

CSize CFOExtView::GetFOPScrollPosition()
{
    return ExtBars::GetFOPScrollPosition(*this);
}

void CFOExtView::GetScrollRangeExt(int nBar, LPINT pMin, LPINT pMax)
{
    ExtBars::GetScrollRangeExt(*this, nBar, pMin, pMax);
}

void CFOExtView::DoWhenBeyondBounds()
{
    ExtBars::DoWhenBeyondBounds(*this);
}

// Ctrl+wheel scrolls sideways while the horizontal bar shows.
int CFOExtView::OnMouseWheel(UINT nFlags, short zDelta, short x, short y)
{
    return ExtBars::OnMouseWheel(*this, nFlags, zDelta, x, y, FALSE);
}

// ---- Logical sizing

CSize CFOExtView::SetLogSize(int cx, int cy)
{
    const CSize old = CFOPCanvasCore::SetLogSize(cx, cy);
    ExtBars::AfterLogSize(*this);
    return old;
}

CSize CFOExtView::SetLogZoomValue(double dx, double dy)
{
    const CSize sz = CFOPCanvasCore::SetLogZoomValue(dx, dy);
    ExtBars::AfterLogZoom(*this, sz);
    return sz;
}

CSize CFOExtView::SetLogExtents(int cx, int cy)
{
    const CSize old = CFOPCanvasCore::SetLogExtents(cx, cy);
    ExtBars::AfterLogExtents(*this);
    return old;
}

CSize CFOExtView::SetViewExtents(int cx, int cy)
{
    const CSize old = CFOPCanvasCore::SetViewExtents(cx, cy);
    ExtBars::AfterViewExtents(*this);
    return old;
}

CSize CFOExtView::SetContainerSize(int cx, int cy)
{
    const CSize old = CFOPCanvasCore::SetContainerSize(cx, cy);
    ExtBars::AfterContainerSize(*this);
    return old;
}

void CFOExtView::SetVirtualSize(int cx, int cy)
{
    CFOPCanvasCore::SetVirtualSize(cx, cy);
    ExtBars::AfterVirtualChange(*this);
}

void CFOExtView::SetVirtualOrigin(int x, int y)
{
    CFOPCanvasCore::SetVirtualOrigin(x, y);
    ExtBars::AfterVirtualChange(*this);
}

CPoint CFOExtView::SetContainerOrigin(int x, int y)
{
    const CPoint old = CFOPCanvasCore::SetContainerOrigin(x, y);
    MappingChanged = 1;
    return old;
}

CPoint CFOExtView::SetLogOrigin(int x, int y)
{
    return ExtBars::SetLogOrigin(*this, x, y);
}

void CFOExtView::SetViewMode(const int& nMode)
{
    m_bCenterMode = nMode;
    ZoomToFitPageWidth();
}

// ---- Sizes

CSize CFOExtView::GetDevSize()
{
    return ExtBars::GetDevSize(*this);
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
    ExtBars::GetTrueClientRectangle(*this, rc);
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
    ExtBars::ShowRulers(*this, bShow);
}

// ---- The window's standard bars

CScrollBar* CFOExtView::GetScrollBarCtrl(int nBar) const
{
    return ExtBars::GetScrollBarCtrl(*this, nBar);
}

BOOL CFOExtView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    return ExtBars::OnScrollBy(*this, sizeScroll, bDoScroll);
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
