// Scroll sizes and positions of the drawing view's own scroll bars, the
// scroll steps of the keys and the mouse wheel.
#include "canvas/CFODrawView.h"

#include "framework/CDC.h"
#include "framework/CScrollBar.h"
#include "model/CFODataModel.h"
#include "render/CFODrawHelper.h"
#include "render/CFOWndDC.h"

#include <cstdlib>
#include <cstring>

BOOL CFODrawView::HasUsableScrollBar(int nBar) const
{
    if (CScrollBar* pBar = GetScrollBarCtrl(nBar))
        if (pBar->GetSafeHwnd() && pBar->IsWindowEnabled())
            return TRUE;
    return (GetStyle() & (nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
}

void CFODrawView::UpdateScrollBarSize()
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel)
        return;
    CSize szTotal = GetVirtualSize();
    FOLPtoDP(&szTotal);
    if (IsRulerVisible()) {
        szTotal.cx += GetFixRulerSize();
        szTotal.cy += GetFixRulerSize();
    }
    szTotal += GetCanvasOriginOffset();
    if (pModel->IsFormMode() && pModel->IsFormFreeSize()) {
        szTotal.cx += 30;
        szTotal.cy += 30;
    }
    if (szTotal.cx < 0)
        szTotal.cx = 0;
    if (szTotal.cy < 0)
        szTotal.cy = 0;
    CSize szClient, szBars;
    if (GetSafeHwnd() && GetTrueClientSize(szClient, szBars)) {
        const int nExtra = IsShareScroll() ? 2 : 1;
        if (szTotal.cx < szClient.cx + nExtra)
            szTotal.cx = szClient.cx + nExtra;
        if (szTotal.cy < szClient.cy + nExtra)
            szTotal.cy = szClient.cy + nExtra;
    }
    if (m_bHideScrollBars) {
        SetScrollSizes(MM_TEXT, CSize(0, 0), sizeDefault, sizeDefault);
    } else {
        const CRect rcBounds = GetContainerBounds();
        const int nLine = int(GetScrollLine());
        SetScrollSizes(MM_TEXT, szTotal + CSize(2, 2), CSize(rcBounds.Width(), rcBounds.Height()),
                       CSize(nLine, nLine));
        if (GetCurrentZoomMode() != 2 && GetSafeHwnd())
            EnableScrollBarCtrl(SB_BOTH, TRUE);
    }
    DoUpdateView();
    pModel->EnableUpdate(TRUE);
}

void CFODrawView::DoLayoutScrolls()
{
    if (m_bHideScrollBars) {
        if (GetSafeHwnd())
            EnableScrollBarCtrl(SB_BOTH, FALSE);
        return;
    }
    if (!GetCurrentModel() || !HasCanvasWindow())
        return;
    CRect rcClient;
    GetTrueClientRectangle(rcClient);
    int cx = rcClient.Width(), cy = rcClient.Height();
    if (IsRulerVisible()) {
        cx -= GetRulerSize();
        cy -= GetRulerSize();
    }
    CSize szContent;
    {
        CFOWndDC dc(this, 0);
        const CSize szVirtual = GetVirtualSize();
        szContent.cx = CFODrawHelper::RoundValue(szVirtual.cx / m_dZoomXScale);
        szContent.cy = CFODrawHelper::RoundValue(szVirtual.cy / m_dZoomYScale);
        szContent += GetCanvasOriginOffset();
    }
    if (szContent.cx < cx || szContent.cy < cy) {
        const BOOL bLock = LockUpdate(TRUE);
        DoMoveView(CPoint(0, 0));
        LockUpdate(bLock);
    }
}

void CFODrawView::UpdateScrollBarPos()
{
    if (!GetSafeHwnd())
        return;
    // As DoMoveView reads the positions back: a size, without the origin.
    const CPoint ptOrigin = GetLogOrigin();
    SIZE sz = {ptOrigin.x, ptOrigin.y};
    FOLPtoDP(&sz);
    SetScrollPos(SB_HORZ, sz.cx, TRUE);
    SetScrollPos(SB_VERT, sz.cy, TRUE);
}

BOOL CFODrawView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    if (!HasUsableScrollBar(SB_HORZ))
        sizeScroll.cx = 0;
    if (!HasUsableScrollBar(SB_VERT))
        sizeScroll.cy = 0;
    const int xOrig = GetScrollPos(SB_HORZ), yOrig = GetScrollPos(SB_VERT);
    int x = xOrig + sizeScroll.cx, y = yOrig + sizeScroll.cy;
    const int xMax = GetScrollLimit(SB_HORZ), yMax = GetScrollLimit(SB_VERT);
    x = x < 0 ? 0 : (x > xMax ? xMax : x);
    y = y < 0 ? 0 : (y > yMax ? yMax : y);
    if (x == xOrig && y == yOrig)
        return FALSE;
    if (bDoScroll) {
        if (x != xOrig)
            SetScrollPos(SB_HORZ, x, TRUE);
        if (y != yOrig)
            SetScrollPos(SB_VERT, y, TRUE);
        UpdateActiveItem();
    }
    return TRUE;
}

void CFODrawView::ScrollWindow(int dx, int dy)
{
    SCROLLINFO h = {}, v = {};
    GetScrollInfo(SB_HORZ, &h, SIF_ALL);
    GetScrollInfo(SB_VERT, &v, SIF_ALL);
    // The position stays within [nMin, nMax - nPage].
    auto limit = [](int d, const SCROLLINFO& si) {
        if (!d)
            return 0;
        const int nNew = si.nPos - d;
        const int nTop = si.nMax - int(si.nPage) < si.nMin ? si.nMin : si.nMax - int(si.nPage);
        const int nClamped = nNew < si.nMin ? si.nMin : (nNew > nTop ? nTop : nNew);
        return si.nPos - nClamped;
    };
    dx = limit(dx, h);
    dy = limit(dy, v);
    if (!dx && !dy)
        return;
    if (dx) {
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_POS;
        si.nPos = h.nPos - dx;
        SetScrollInfo(SB_HORZ, &si, TRUE);
    }
    if (dy) {
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_POS;
        si.nPos = v.nPos - dy;
        SetScrollInfo(SB_VERT, &si, TRUE);
    }
    ::ScrollWindow(m_hWnd, dx, dy, nullptr, nullptr);
    FOPInvalidate(TRUE, FALSE, TRUE);
    UpdateWindow();
}

void CFODrawView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CScrollView::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CFODrawView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CScrollView::OnVScroll(nSBCode, nPos, pScrollBar);
}

namespace {

// A window of a splitter class (by runtime class name: the splitter lives
// in the application's framework, if anywhere).
BOOL IsSplitter(HWND hWnd)
{
    CWnd* pWnd = hWnd ? CWnd::FromHandlePermanent(hWnd) : nullptr;
    for (CRuntimeClass* p = pWnd ? pWnd->GetRuntimeClass() : nullptr; p; p = p->m_pBaseClass)
        if (std::strcmp(p->m_lpszClassName, "CSplitterWnd") == 0)
            return TRUE;
    return FALSE;
}

// A scroll bar of a splitter goes to the splitter, which scrolls its panes.
void SendScrollTimes(CWnd* pView, CScrollBar* pBar, UINT nMsg, UINT nSBCode, UINT nTimes)
{
    HWND hTarget = pView->GetSafeHwnd();
    HWND hBar = pBar ? pBar->GetSafeHwnd() : nullptr;
    if (hBar && IsSplitter(::GetParent(hTarget)))
        hTarget = ::GetParent(hTarget);
    for (UINT i = 0; i < nTimes; i++)
        ::SendMessageA(hTarget, nMsg, MAKEWPARAM(nSBCode, 0), LPARAM(hBar));
    ::SendMessageA(hTarget, nMsg, MAKEWPARAM(SB_ENDSCROLL, 0), LPARAM(hBar));
}

} // namespace

void CFODrawView::OnDoMouseVScroll(UINT nSBCode, UINT nTimes)
{
    SendScrollTimes(this, GetScrollBarCtrl(SB_VERT), WM_VSCROLL, nSBCode, nTimes);
}

void CFODrawView::OnDoMouseHScroll(UINT nSBCode, UINT nTimes)
{
    SendScrollTimes(this, GetScrollBarCtrl(SB_HORZ), WM_HSCROLL, nSBCode, nTimes);
}

UINT CFODrawView::GetMouseScrollLines(BOOL bForceRefresh)
{
    static BOOL bKnown = FALSE;
    static UINT nLines = 3;
    static BOOL bRegisterTried = FALSE;
    static UINT nMsgScrollLines = 0;
    if (bKnown && !bForceRefresh)
        return nLines;
    bKnown = TRUE;
    nLines = 3;
    if (!bRegisterTried) {
        nMsgScrollLines = ::RegisterWindowMessageA("MSH_SCROLL_LINES_MSG");
        bRegisterTried = TRUE;
    }
    if (nMsgScrollLines)
        if (HWND hWheel = ::FindWindowA("MouseZ", "Magellan MSWHEEL")) {
            nLines = UINT(::SendMessageA(hWheel, nMsgScrollLines, 0, 0));
            return nLines;
        }
    OSVERSIONINFOA ver = {};
    ver.dwOSVersionInfoSize = sizeof(ver);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const BOOL bVer = ::GetVersionExA(&ver);
#pragma GCC diagnostic pop
    if (!bVer || ver.dwPlatformId != VER_PLATFORM_WIN32_WINDOWS || ver.dwMajorVersion < 4) {
        if (bVer && ver.dwPlatformId == VER_PLATFORM_WIN32_NT && ver.dwMajorVersion >= 4) {
            UINT n = 3;
            if (::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &n, 0))
                nLines = n;
        } else if (bVer) {
            HKEY hKey = nullptr;
            if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &hKey) ==
                ERROR_SUCCESS) {
                char szData[128] = {};
                DWORD cb = sizeof(szData) - 1;
                DWORD dwType = 0;
                if (::RegQueryValueExA(hKey, "WheelScrollLines", nullptr, &dwType, reinterpret_cast<LPBYTE>(szData),
                                       &cb) == ERROR_SUCCESS && dwType == REG_SZ)
                    nLines = UINT(strtoul(szData, nullptr, 10));
                ::RegCloseKey(hKey);
            }
        }
    }
    return nLines;
}

LRESULT CFODrawView::OnSettingChange(WPARAM, LPARAM)
{
    GetMouseScrollLines(TRUE);
    return 0;
}

BOOL CFODrawView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    ScreenToClient(&pt);
    if (nFlags == MK_CONTROL) {
        if (zDelta > 0) {
            BegDrag();
            ZoomIn2(pt);
        } else if (zDelta < 0) {
            BegDrag();
            ZoomOut2(pt);
        }
        return TRUE;
    }
    if (nFlags && nFlags != MK_SHIFT) {
        ClientToScreen(&pt);
        return CScrollView::OnMouseWheel(nFlags, zDelta, pt);
    }
    if (zDelta == 0)
        return FALSE;
    const UINT nLines = GetMouseScrollLines();
    const BOOL bHorz = HasUsableScrollBar(SB_HORZ) && (nFlags == MK_SHIFT || !HasUsableScrollBar(SB_VERT));
    if (nLines == WHEEL_PAGESCROLL) {
        const UINT nCode = zDelta > 0 ? SB_PAGEUP : SB_PAGEDOWN;
        if (bHorz)
            OnDoMouseHScroll(nCode, 1);
        else
            OnDoMouseVScroll(nCode, 1);
        return TRUE;
    }
    const int nToScroll = ::MulDiv(-zDelta, int(nLines), WHEEL_DELTA);
    const UINT n = UINT(std::abs(nToScroll));
    if (!n)
        return FALSE;
    const UINT nCode = zDelta > 0 ? SB_LINEUP : SB_LINEDOWN;
    if (bHorz)
        OnDoMouseHScroll(nCode, n);
    else
        OnDoMouseVScroll(nCode, n);
    return TRUE;
}
