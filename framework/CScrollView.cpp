#include "framework/CScrollView.h"

#include "framework/CDC.h"
#include "framework/CPrintInfo.h"
#include "framework/CScrollBar.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

namespace {

// A logical size in device pixels of the mapping mode, both positive.
CSize ToDevice(int nMapMode, SIZE size)
{
    if (nMapMode == MM_TEXT)
        return CSize(size.cx, size.cy);
    HDC dc = ::GetDC(nullptr);
    ::SetMapMode(dc, nMapMode);
    POINT pts[2] = {{0, 0}, {size.cx, size.cy}};
    ::LPtoDP(dc, pts, 2);
    ::ReleaseDC(nullptr, dc);
    return CSize(std::abs(pts[1].x - pts[0].x), std::abs(pts[1].y - pts[0].y));
}

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace

CScrollView::CScrollView()
    : m_nMapMode(0), m_totalLog(0, 0), m_totalDev(0, 0), m_pageDev(0, 0), m_lineDev(0, 0), m_bCenter(FALSE),
      m_bInsideUpdate(FALSE)
{
}

CScrollView::~CScrollView() = default;

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    m_totalDev = ToDevice(nMapMode, sizeTotal);
    m_pageDev = ToDevice(nMapMode, sizePage);
    m_lineDev = ToDevice(nMapMode, sizeLine);
    if (m_totalDev.cy < 0)
        m_totalDev.cy = -m_totalDev.cy;
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    if (m_hWnd) {
        UpdateBars();
        Invalidate(TRUE);
    }
}

void CScrollView::SetScaleToFitSize(SIZE sizeTotal)
{
    m_nMapMode = MM_SCALETOFIT;
    m_totalLog = sizeTotal;
    m_totalDev = CSize(0, 0);
    if (m_hWnd) {
        ShowScrollBar(SB_BOTH, FALSE);
        Invalidate(TRUE);
    }
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const
{
    CPoint pt = GetDeviceScrollPosition();
    if (m_nMapMode != MM_TEXT && m_nMapMode != MM_SCALETOFIT && m_nMapMode != 0) {
        HDC dc = ::GetDC(nullptr);
        ::SetMapMode(dc, m_nMapMode);
        ::DPtoLP(dc, &pt, 1);
        ::ReleaseDC(nullptr, dc);
    }
    return pt;
}

void CScrollView::ScrollToPosition(POINT pt)
{
    if (m_nMapMode != MM_TEXT && m_nMapMode != MM_SCALETOFIT && m_nMapMode != 0) {
        HDC dc = ::GetDC(nullptr);
        ::SetMapMode(dc, m_nMapMode);
        // Upward logical y (negative below the top) comes out downward.
        ::LPtoDP(dc, &pt, 1);
        ::ReleaseDC(nullptr, dc);
    }
    ScrollToDevicePosition(pt);
}

void CScrollView::ScrollToDevicePosition(POINT ptDev)
{
    CPoint now = GetDeviceScrollPosition();
    OnScrollBy(CSize(ptDev.x - now.x, ptDev.y - now.y), TRUE);
}

void CScrollView::CenterOnPoint(CPoint ptCenter)
{
    CRect client;
    GetClientRect(&client);
    OnScrollBy(CSize(ptCenter.x - client.Width() / 2, ptCenter.y - client.Height() / 2), TRUE);
}

CPoint CScrollView::CenterOffset() const
{
    if (!m_bCenter || !m_hWnd)
        return CPoint(0, 0);
    CRect client;
    GetClientRect(&client);
    return CPoint(client.Width() > m_totalDev.cx ? (client.Width() - m_totalDev.cx) / 2 : 0,
                  client.Height() > m_totalDev.cy ? (client.Height() - m_totalDev.cy) / 2 : 0);
}

void CScrollView::FillOutsideRect(CDC* pDC, CBrush* pBrush)
{
    CRect client;
    GetClientRect(&client);
    CPoint off = CenterOffset();
    CPoint scroll = GetDeviceScrollPosition();
    CRect inside(off.x - scroll.x, off.y - scroll.y, off.x - scroll.x + m_totalDev.cx,
                 off.y - scroll.y + m_totalDev.cy);
    // In device units: the context's mapping is left alone.
    int saved = pDC->SaveDC();
    ::SetMapMode(pDC->m_hDC, MM_TEXT);
    ::SetViewportOrgEx(pDC->m_hDC, 0, 0, nullptr);
    ::SetWindowOrgEx(pDC->m_hDC, 0, 0, nullptr);
    CRect r;
    if (inside.right < client.right) {
        r.SetRect(inside.right, client.top, client.right, client.bottom);
        pDC->FillRect(&r, pBrush);
    }
    if (inside.bottom < client.bottom) {
        r.SetRect(client.left, inside.bottom, inside.right < client.right ? inside.right : client.right,
                  client.bottom);
        pDC->FillRect(&r, pBrush);
    }
    if (inside.left > client.left) {
        r.SetRect(client.left, client.top, inside.left, client.bottom);
        pDC->FillRect(&r, pBrush);
    }
    if (inside.top > client.top) {
        r.SetRect(client.left, client.top, client.right, inside.top);
        pDC->FillRect(&r, pBrush);
    }
    pDC->RestoreDC(saved);
}

BOOL CScrollView::GetTrueClientSize(CSize& size, CSize& sizeSb)
{
    CRect client;
    GetClientRect(&client);
    size = CSize(client.Width(), client.Height());
    sizeSb = CSize(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
    DWORD style = GetStyle();
    // The area the bars now take counts as client area.
    if (style & WS_VSCROLL)
        size.cx += sizeSb.cx;
    if (style & WS_HSCROLL)
        size.cy += sizeSb.cy;
    return size.cx > sizeSb.cx && size.cy > sizeSb.cy;
}

void CScrollView::GetScrollBarState(CSize sizeClient, CSize& needSb, CSize& sizeRange, CPoint& ptMove,
                                    BOOL bInsideClient)
{
    CSize sizeSb(::GetSystemMetrics(SM_CXVSCROLL), ::GetSystemMetrics(SM_CYHSCROLL));
    ptMove = GetDeviceScrollPosition();
    needSb = CSize(m_totalDev.cx > sizeClient.cx, m_totalDev.cy > sizeClient.cy);
    // One bar may take enough room to need the other.
    if (needSb.cx && !needSb.cy && m_totalDev.cy > sizeClient.cy - sizeSb.cy)
        needSb.cy = 1;
    if (needSb.cy && !needSb.cx && m_totalDev.cx > sizeClient.cx - sizeSb.cx)
        needSb.cx = 1;
    CSize view = sizeClient;
    if (needSb.cy && bInsideClient)
        view.cx -= sizeSb.cx;
    if (needSb.cx && bInsideClient)
        view.cy -= sizeSb.cy;
    sizeRange = CSize(m_totalDev.cx - view.cx, m_totalDev.cy - view.cy);
    if (sizeRange.cx < 0)
        sizeRange.cx = 0;
    if (sizeRange.cy < 0)
        sizeRange.cy = 0;
    ptMove.x = needSb.cx ? Clamp(ptMove.x, 0, sizeRange.cx) : 0;
    ptMove.y = needSb.cy ? Clamp(ptMove.y, 0, sizeRange.cy) : 0;
}

void CScrollView::UpdateBars()
{
    if (m_bInsideUpdate || !m_hWnd || m_nMapMode == MM_SCALETOFIT || m_nMapMode == 0)
        return;
    m_bInsideUpdate = TRUE;
    CSize client, sizeSb;
    if (!GetTrueClientSize(client, sizeSb)) {
        // Too small for bars: none, and the view unscrolled.
        CPoint now = GetDeviceScrollPosition();
        EnableScrollBarCtrl(SB_BOTH, FALSE);
        if (now.x || now.y)
            ScrollWindow(now.x, now.y);
        m_bInsideUpdate = FALSE;
        return;
    }
    CSize needSb, range;
    CPoint move;
    GetScrollBarState(client, needSb, range, move, TRUE);
    CPoint now = GetDeviceScrollPosition();

    CSize view(client.cx - (needSb.cy ? sizeSb.cx : 0), client.cy - (needSb.cx ? sizeSb.cy : 0));
    // A bar that is not needed goes back to the start and out of sight.
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_PAGE | SIF_RANGE | SIF_POS;
    si.nMax = needSb.cx ? m_totalDev.cx - 1 : 0;
    si.nPage = needSb.cx ? static_cast<UINT>(view.cx) : 0;
    si.nPos = move.x;
    SetScrollInfo(SB_HORZ, &si, TRUE);
    si.nMax = needSb.cy ? m_totalDev.cy - 1 : 0;
    si.nPage = needSb.cy ? static_cast<UINT>(view.cy) : 0;
    si.nPos = move.y;
    SetScrollInfo(SB_VERT, &si, TRUE);
    // A bar control that GetScrollBarCtrl names (a splitter's or a tabbed
    // window's) is enabled in place of the window's own bar.
    EnableScrollBarCtrl(SB_HORZ, needSb.cx != 0);
    EnableScrollBarCtrl(SB_VERT, needSb.cy != 0);
    if (move != now)
        ScrollWindow(now.x - move.x, now.y - move.y);
    m_bInsideUpdate = FALSE;
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    DWORD style = GetStyle();
    // A bar control counts while it is enabled, the window's own bar while
    // it is shown.
    auto usable = [&](int nBar, DWORD dwFlag) {
        if (CScrollBar* pBar = GetScrollBarCtrl(nBar))
            return ::IsWindowEnabled(pBar->m_hWnd) != FALSE;
        return (style & dwFlag) != 0;
    };
    int xOrig = GetScrollPos(SB_HORZ), yOrig = GetScrollPos(SB_VERT);
    int x = xOrig, y = yOrig;
    if (usable(SB_HORZ, WS_HSCROLL)) {
        x = Clamp(xOrig + sizeScroll.cx, 0, GetScrollLimit(SB_HORZ));
    }
    if (usable(SB_VERT, WS_VSCROLL)) {
        y = Clamp(yOrig + sizeScroll.cy, 0, GetScrollLimit(SB_VERT));
    }
    if (x == xOrig && y == yOrig)
        return FALSE;
    if (bDoScroll) {
        ScrollWindow(xOrig - x, yOrig - y);
        if (x != xOrig)
            SetScrollPos(SB_HORZ, x);
        if (y != yOrig)
            SetScrollPos(SB_VERT, y);
    }
    return TRUE;
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    int x = GetScrollPos(SB_HORZ), y = GetScrollPos(SB_VERT);
    int xOrig = x, yOrig = y;
    auto step = [this](UINT code, int& pos, int bar, int page, int line, UINT track) {
        switch (code) {
        case SB_TOP: pos = 0; break;
        case SB_BOTTOM: pos = INT_MAX / 2; break;
        case SB_LINEUP: pos -= line; break;
        case SB_LINEDOWN: pos += line; break;
        case SB_PAGEUP: pos -= page; break;
        case SB_PAGEDOWN: pos += page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            // The 32-bit track position, not the 16 bits of the message.
            SCROLLINFO si = {};
            si.cbSize = sizeof si;
            si.fMask = SIF_TRACKPOS;
            pos = GetScrollInfo(bar, &si, SIF_TRACKPOS) ? si.nTrackPos : static_cast<int>(track);
            break;
        }
        default: break;
        }
    };
    step(LOBYTE(nScrollCode), x, SB_HORZ, m_pageDev.cx, m_lineDev.cx, nPos);
    step(HIBYTE(nScrollCode), y, SB_VERT, m_pageDev.cy, m_lineDev.cy, nPos);
    return OnScrollBy(CSize(x - xOrig, y - yOrig), bDoScroll);
}

BOOL CScrollView::DoMouseWheel(UINT fFlags, short zDelta, CPoint)
{
    if (fFlags & (MK_SHIFT | MK_CONTROL))
        return FALSE;
    DWORD style = GetStyle();
    BOOL vert = (style & WS_VSCROLL) != 0;
    if (!vert && !(style & WS_HSCROLL))
        return FALSE;
    UINT lines = 3;
    ::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    int delta;
    int notches = zDelta / WHEEL_DELTA;
    if (notches == 0)
        notches = zDelta > 0 ? 1 : (zDelta < 0 ? -1 : 0);
    if (lines == WHEEL_PAGESCROLL)
        delta = -notches * (vert ? m_pageDev.cy : m_pageDev.cx);
    else
        delta = -notches * static_cast<int>(lines) * (vert ? m_lineDev.cy : m_lineDev.cx);
    BOOL moved = vert ? OnScrollBy(CSize(0, delta), TRUE) : OnScrollBy(CSize(delta, 0), TRUE);
    if (moved)
        UpdateWindow();
    return moved;
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_nMapMode == MM_SCALETOFIT) {
        pDC->SetMapMode(MM_ANISOTROPIC);
        pDC->SetWindowExt(m_totalLog.cx, m_totalLog.cy);
        CRect client;
        GetClientRect(&client);
        pDC->SetViewportExt(client.Width(), client.Height());
    } else if (m_nMapMode != 0) {
        pDC->SetMapMode(m_nMapMode);
    }
    // Printed pages start at the page's corner, not at the scroll position.
    if (!pDC->IsPrinting() && m_nMapMode != MM_SCALETOFIT) {
        CPoint org = -GetDeviceScrollPosition();
        org += CenterOffset();
        pDC->SetViewportOrg(org.x, org.y);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_bCenter)
        Invalidate(TRUE);
    UpdateBars();
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar && pScrollBar->m_hWnd && pScrollBar != GetScrollBarCtrl(SB_HORZ)) {
        CView::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar && pScrollBar->m_hWnd && pScrollBar != GetScrollBarCtrl(SB_VERT)) {
        CView::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

BOOL CScrollView::OnMouseWheel(UINT fFlags, short zDelta, CPoint point)
{
    if (DoMouseWheel(fFlags, zDelta, point))
        return TRUE;
    return CView::OnMouseWheel(fFlags, zDelta, point);
}
