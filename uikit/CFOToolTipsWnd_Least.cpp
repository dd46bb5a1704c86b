// The tooltip window in its least form: tool lookup, show and hide delays,
// the state machine and a plain box with the text. The balloon region,
// tail, shadow, gradients and transparency come with the tooltip's own
// issue.
#include "uikit/CFOToolTipsWnd.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CException.h"

namespace {

const char kClassName[] = "CFOToolTipsWnd";
const DWORD kBalloonSizes[9] = {16, 16, 12, 12, 12, 16, 16, 0, 0};
const DWORD kPlainSizes[9] = {0, 0, 3, 1, 0, 0, 0, 0, 0};

BOOL IsStopMessage(UINT m)
{
    switch (m) {
    case 0x201: case 0x203: case 0x204: case 0x206: case 0x207: case 0x209:
    case 0xA1: case 0xA3: case 0xA4: case 0xA6: case 0xA7: case 0xA9:
    case 0x20A: case WM_KEYDOWN: case WM_SYSKEYDOWN:
        return TRUE;
    default:
        return FALSE;
    }
}

// Title and paragraphs one per line.
CString DisplayText(const CString& strText)
{
    CString s = strText;
    s.Replace("@", "\r\n");
    return s;
}

} // namespace

CFOToolTipsWnd::CFOToolTipsWnd()
{
    WNDCLASSA wc = {};
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
    SetDefaultSizes(TRUE);
}

CFOToolTipsWnd::~CFOToolTipsWnd()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CFOToolTipsWnd::Create(CWnd* pParentWnd, BOOL bBalloon)
{
    m_hParentWnd = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kClassName, "", WS_POPUP, 0, 0, 0, 0, m_hParentWnd, nullptr))
        return FALSE;
    SetDefaultSizes(bBalloon);
    m_pParentWnd = pParentWnd;
    return TRUE;
}

BOOL CFOToolTipsWnd::DestroyWindow()
{
    StopAll();
    return CWnd::DestroyWindow();
}

void CFOToolTipsWnd::SetSize(UINT nIndex, DWORD dwValue)
{
    if (nIndex < 9)
        m_arSizes[nIndex] = dwValue;
}

DWORD CFOToolTipsWnd::GetSize(UINT nIndex) const
{
    return nIndex < 9 ? m_arSizes[nIndex] : 0;
}

void CFOToolTipsWnd::SetDefaultSizes(BOOL bBalloon)
{
    for (int i = 0; i < 9; i++)
        m_arSizes[i] = bBalloon ? kBalloonSizes[i] : kPlainSizes[i];
}

void CFOToolTipsWnd::SetDelayTime(DWORD dwType, DWORD dwTime)
{
    switch (dwType) {
    case 2: m_dwHideDelay = dwTime; break;
    case 3: m_dwShowDelay = dwTime; break;
    case 4: m_dwDelay4 = dwTime; break;
    case 5: m_dwDelay5 = dwTime; break;
    default: break;
    }
}

DWORD CFOToolTipsWnd::GetDelayTime(DWORD dwType) const
{
    switch (dwType) {
    case 2: return m_dwHideDelay;
    case 3: return m_dwShowDelay;
    case 4: return m_dwDelay4;
    case 5: return m_dwDelay5;
    default: return 0;
    }
}

BOOL CFOToolTipsWnd::PreTranslateMessage(MSG* pMsg)
{
    RelayEvent(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CFOToolTipsWnd::RelayEvent(MSG* pMsg)
{
    if (!pMsg || !m_hWnd)
        return FALSE;
    if (IsStopMessage(pMsg->message)) {
        StopAll();
        return FALSE;
    }
    if (pMsg->message != WM_MOUSEMOVE || m_bShownHelp || m_bNextHelp)
        return FALSE;
    POINT pt = {short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam))};
    if (pMsg->hwnd)
        ::ClientToScreen(pMsg->hwnd, &pt);
    if (pt.x == m_ptLastMouse.x && pt.y == m_ptLastMouse.y)
        return FALSE;
    m_ptLastMouse = pt;
    if (IsCursorOverTooltip() && !(m_infoShown.nBehaviour & 2)) {
        if (m_infoShown.nBehaviour & 8)
            SetAutoPopTimer();
        else
            HideTooltip();
        return FALSE;
    }
    FOP_TIP_INFO info;
    POINT ptQuery = pt;
    HWND hTool = GenToolTipShowing(&ptQuery, info);
    if (!hTool) {
        m_hShownTool = nullptr;
        ::SetRectEmpty(&m_infoShown.rectBounds);
        KillTimers(TimerShow);
        HideTooltip();
        return FALSE;
    }
    if (hTool == m_hShownTool && ::EqualRect(&info.rectBounds, &m_infoShown.rectBounds)) {
        if (m_infoShown.nBehaviour & 2) {
            SetAutoPopTimer();
        } else if (m_infoShown.nBehaviour & 4) {
            SetAutoPopTimer();
        } else if (m_infoShown.nBehaviour & 1) {
            SetNewTooltip(hTool, info, TRUE, FALSE);
        } else {
            HideTooltip();
        }
        return FALSE;
    }
    SetNewTooltip(hTool, info, TRUE, FALSE);
    return FALSE;
}

HWND CFOToolTipsWnd::GetWndFromPoint(POINT* pt, BOOL bDisabled)
{
    HWND hParent = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    if (!hParent || !pt)
        return nullptr;
    for (HWND h = ::GetWindow(hParent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (h == m_hWnd || !::IsWindowVisible(h) || (!bDisabled && !::IsWindowEnabled(h)))
            continue;
        char cls[16] = {};
        ::GetClassNameA(h, cls, sizeof cls);
        if (lstrcmpiA(cls, "Button") == 0 && (::GetWindowLongA(h, GWL_STYLE) & 0xF) == BS_GROUPBOX)
            continue;
        RECT rc;
        ::GetWindowRect(h, &rc);
        if (::PtInRect(&rc, *pt))
            return h;
    }
    return hParent;
}

HWND CFOToolTipsWnd::GenToolTipShowing(POINT* pt, FOP_TIP_INFO& info)
{
    HWND hParent = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    for (HWND h = GetWndFromPoint(pt, FALSE); h; h = ::GetParent(h)) {
        if (GenToolTipShowing(h, pt, info))
            return h;
        if (h == hParent)
            break;
    }
    return nullptr;
}

BOOL CFOToolTipsWnd::GenToolTipShowing(HWND hWnd, POINT* pt, FOP_TIP_INFO& info)
{
    if (!m_pParentWnd || hWnd != m_pParentWnd->GetSafeHwnd() || !pt)
        return FALSE;
    CFOPCanvasCore* pCanvas = dynamic_cast<CFOPCanvasCore*>(m_pParentWnd);
    if (!pCanvas)
        return FALSE;
    m_dwHideDelay = 7000;
    POINT ptClient = *pt;
    ::ScreenToClient(hWnd, &ptClient);
    return pCanvas->GenToolTip(CPoint(ptClient), info) != 0;
}

BOOL CFOToolTipsWnd::IsCursorOverTooltip() const
{
    if (!m_hWnd || !IsVisible())
        return FALSE;
    POINT pt;
    ::GetCursorPos(&pt);
    RECT rc;
    ::GetWindowRect(m_hWnd, &rc);
    return ::PtInRect(&rc, pt);
}

void CFOToolTipsWnd::SetNewTooltip(HWND hTool, const FOP_TIP_INFO& info, BOOL bDelayed, BOOL bHelp)
{
    m_bNextPending = FALSE;
    if (m_nState == StateAppearing || m_nState == StateShown)
        HideTooltip();
    m_hNextTool = hTool;
    m_bNextHelp = bHelp;
    m_infoNext = info;
    if (m_nState == StateHidden) {
        if (bDelayed && m_dwShowDelay)
            SetTimer(TimerShow, m_dwShowDelay);
        else
            OnTimerTick(TimerShow);
    } else {
        m_bNextPending = TRUE;
        m_bNextDelayed = bDelayed;
    }
}

void CFOToolTipsWnd::SetAutoPopTimer()
{
    if (m_dwHideDelay && !(m_infoShown.nBehaviour & 16))
        SetTimer(TimerHide, m_dwHideDelay);
}

void CFOToolTipsWnd::KillTimers(DWORD dwTimerId)
{
    if (!m_hWnd)
        return;
    if (dwTimerId) {
        KillTimer(dwTimerId);
        return;
    }
    for (UINT_PTR id = TimerShow; id <= TimerHiding; id++)
        KillTimer(id);
}

void CFOToolTipsWnd::HideTooltip()
{
    if (m_nState == StateAppearing) {
        KillTimers(TimerAppear);
        OnTimerTick(TimerHide);
    } else if (m_nState == StateShown) {
        OnTimerTick(TimerHide);
    }
}

void CFOToolTipsWnd::StopAll()
{
    m_nState = StateHidden;
    m_bShownHelp = m_bNextHelp = FALSE;
    KillTimers(0);
    if (IsVisible()) {
        ::ShowWindow(m_hWnd, SW_HIDE);
        if (m_infoShown.nBehaviour & 1) {
            m_hShownTool = nullptr;
            ::SetRectEmpty(&m_infoShown.rectBounds);
        }
    }
}

void CFOToolTipsWnd::DoHide()
{
    ::ShowWindow(m_hWnd, SW_HIDE);
    m_nState = StateHidden;
    if (m_bNextPending) {
        m_bNextPending = FALSE;
        if (m_bNextDelayed && m_dwShowDelay)
            SetTimer(TimerShow, m_dwShowDelay);
        else
            OnTimerTick(TimerShow);
    } else {
        m_bShownHelp = m_bNextHelp = FALSE;
    }
}

void CFOToolTipsWnd::OnTimerTick(UINT_PTR nIDEvent)
{
    switch (nIDEvent) {
    case TimerShow: {
        KillTimers(TimerShow);
        POINT pt;
        ::GetCursorPos(&pt);
        if (pt.x != m_ptLastMouse.x || pt.y != m_ptLastMouse.y) {
            HideTooltip();
            return;
        }
        if (m_nState == StateHidden) {
            m_nState = StateAppearing;
            PreDisplay(&m_ptLastMouse);
            if (m_nState != StateAppearing)
                return;
            m_nState = StateShown;
            if (m_dwHideDelay && !(m_infoShown.nBehaviour & 16))
                SetTimer(TimerHide, m_dwHideDelay);
        }
        break;
    }
    case TimerHide:
        KillTimers(TimerShow);
        KillTimers(TimerAppear);
        KillTimers(TimerHide);
        if (m_nState != StateHiding) {
            m_nState = StateHiding;
            // Hiding completes in one step: there is no fading.
            DoHide();
        }
        break;
    default:
        break;
    }
}

void CFOToolTipsWnd::PreDisplay(POINT* pt)
{
    if (m_infoNext.strText.IsEmpty()) {
        m_nState = StateHidden;
        return;
    }
    m_infoShown = m_infoNext;
    m_hShownTool = m_hNextTool;
    m_bShownHelp = m_bNextHelp;
    const CString strText = DisplayText(m_infoShown.strText);
    ::SetWindowTextA(m_hWnd, strText);
    HDC hdc = ::GetDC(m_hWnd);
    HGDIOBJ hOld = ::SelectObject(hdc, ::GetStockObject(DEFAULT_GUI_FONT));
    RECT rc = {0, 0, 200, 0};
    ::DrawTextA(hdc, strText, -1, &rc, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(m_hWnd, hdc);
    const int cx = rc.right + 2 * int(m_arSizes[2]) + 2, cy = rc.bottom + 2 * int(m_arSizes[3]) + 2;
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, pt->x, pt->y + 20, cx, cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CFOToolTipsWnd::Paint(HDC hdc)
{
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    HBRUSH hBack = ::CreateSolidBrush(m_infoShown.crBegin);
    ::FillRect(hdc, &rc, hBack);
    ::DeleteObject(hBack);
    ::FrameRect(hdc, &rc, ::GetSysColorBrush(COLOR_INFOTEXT));
    ::InflateRect(&rc, -int(m_arSizes[2]) - 1, -int(m_arSizes[3]) - 1);
    HGDIOBJ hOld = ::SelectObject(hdc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(hdc, TRANSPARENT);
    ::SetTextColor(hdc, RGB(0, 0, 0));
    ::DrawTextA(hdc, DisplayText(m_infoShown.strText), -1, &rc, DT_WORDBREAK | DT_NOPREFIX);
    ::SelectObject(hdc, hOld);
}

LRESULT CFOToolTipsWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam >= TimerShow && wParam <= TimerHiding) {
            OnTimerTick(wParam);
            return 0;
        }
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = ::BeginPaint(m_hWnd, &ps);
        Paint(hdc);
        ::EndPaint(m_hWnd, &ps);
        return 0;
    }
    case WM_SETCURSOR:
        ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
        return TRUE;
    case WM_ACTIVATEAPP: {
        const LRESULT r = CWnd::WindowProc(message, wParam, lParam);
        if (!wParam)
            StopAll();
        return r;
    }
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
