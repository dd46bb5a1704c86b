// Child windows, layout, styles, fonts, menus, scroll bars, tooltips and
// data exchange of CWnd.
#include "framework/CWnd.h"

#include "framework/CCmdUI.h"
#include "framework/CDataExchange.h"
#include "framework/CException.h"
#include "framework/CFrameWnd.h"
#include "framework/CGdiObject.h"
#include "framework/CMenu.h"
#include "framework/CScrollBar.h"
#include "framework/CWinThread.h"
#include "framework/ThreadState.h"

#include <cstdlib>
#include <vector>

namespace {

HWND ParentOwnerOf(HWND h)
{
    return (::GetWindowLongPtrA(h, GWL_STYLE) & WS_CHILD) ? ::GetParent(h) : ::GetWindow(h, GW_OWNER);
}

CWnd* DescendantOf(HWND hWnd, int nID, BOOL bOnlyPerm)
{
    if (HWND child = ::GetDlgItem(hWnd, nID)) {
        // A child's own child with the same id wins over it.
        if (::GetTopWindow(child))
            if (CWnd* deeper = DescendantOf(child, nID, bOnlyPerm))
                return deeper;
        if (!bOnlyPerm)
            return CWnd::FromHandle(child);
        if (CWnd* p = CWnd::FromHandlePermanent(child))
            return p;
    }
    for (HWND child = ::GetTopWindow(hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (::GetTopWindow(child))
            if (CWnd* p = DescendantOf(child, nID, bOnlyPerm))
                return p;
    return nullptr;
}

void SendToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    for (HWND child = ::GetTopWindow(hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (bOnlyPerm) {
            if (CWnd* p = CWnd::FromHandlePermanent(child))
                AfxCallWndProc(p, child, message, wParam, lParam);
        } else {
            ::SendMessageA(child, message, wParam, lParam);
        }
        if (bDeep && ::GetTopWindow(child))
            SendToDescendants(child, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}

} // namespace

// Moves a child through the layout's deferred positions (or at once); the
// rectangle is in the parent's client coordinates.
void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect)
{
    HWND parent = ::GetParent(hWnd);
    RECT old;
    ::GetWindowRect(hWnd, &old);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&old), 2);
    if (::EqualRect(&old, lpRect))
        return;
    const UINT flags = SWP_NOACTIVATE | SWP_NOZORDER;
    const int w = lpRect->right - lpRect->left, h = lpRect->bottom - lpRect->top;
    if (lpLayout && lpLayout->hDWP)
        lpLayout->hDWP = ::DeferWindowPos(lpLayout->hDWP, hWnd, nullptr, lpRect->left, lpRect->top, w, h, flags);
    else
        ::SetWindowPos(hWnd, nullptr, lpRect->left, lpRect->top, w, h, flags);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    SendToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    return DescendantOf(m_hWnd, nID, bOnlyPerm);
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        state.m_nID = static_cast<UINT>(::GetDlgCtrlID(child));
        state.m_pOther = FromHandle(child);
        // Only push buttons go grey for lack of a handler: check boxes,
        // radio buttons and group boxes keep their own state, other
        // controls are not commands.
        BOOL disable = bDisableIfNoHndler;
        if (disable) {
            if (!(::SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)) {
                disable = FALSE;
            } else {
                UINT kind = static_cast<UINT>(::GetWindowLongPtrA(child, GWL_STYLE) & 0x0F);
                if (kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE || kind == BS_GROUPBOX ||
                    kind == BS_AUTORADIOBUTTON)
                    disable = FALSE;
            }
        }
        state.DoUpdate(pTarget, disable);
    }
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlags, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch)
{
    AFX_SIZEPARENTPARAMS layout = {};
    layout.bStretch = bStretch;
    if (lpRectClient)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);
    const UINT mode = nFlags & ~static_cast<UINT>(reposNoPosLeftOver);
    layout.hDWP = mode == reposQuery ? nullptr : ::BeginDeferWindowPos(8);

    HWND leftOver = nullptr;
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        UINT id = static_cast<UINT>(::GetDlgCtrlID(child));
        if (id == nIDLeftOver)
            leftOver = child;
        else if (id >= nIDFirst && id <= nIDLast && FromHandlePermanent(child))
            ::SendMessageA(child, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }

    if (mode == reposQuery) {
        if (lpRectParam) {
            if (bStretch) {
                *lpRectParam = layout.rect;
            } else {
                lpRectParam->left = lpRectParam->top = 0;
                lpRectParam->right = layout.sizeTotal.cx;
                lpRectParam->bottom = layout.sizeTotal.cy;
            }
        }
        return;
    }
    if ((mode & reposExtra) && lpRectParam) {
        layout.rect.left += lpRectParam->left;
        layout.rect.top += lpRectParam->top;
        layout.rect.right -= lpRectParam->right;
        layout.rect.bottom -= lpRectParam->bottom;
    }
    if (nIDLeftOver != 0 && leftOver && !(nFlags & reposNoPosLeftOver)) {
        FromHandle(leftOver)->CalcWindowRect(&layout.rect);
        AfxRepositionWindow(&layout, leftOver, &layout.rect);
    }
    if (layout.hDWP)
        ::EndDeferWindowPos(layout.hDWP);
}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    DWORD exStyle = GetExStyle();
    if (nAdjustType == adjustBorder)
        exStyle &= ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, exStyle);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    if (!m_hWnd)
        return nullptr;
    for (HWND h = ::GetParent(m_hWnd); h; h = ::GetParent(h)) {
        CWnd* p = FromHandlePermanent(h);
        if (p && p->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(p);
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    if (!m_hWnd)
        return nullptr;
    CFrameWnd* frame = const_cast<CWnd*>(this)->IsKindOf(RUNTIME_CLASS(CFrameWnd))
                           ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this))
                           : GetParentFrame();
    while (frame)
        if (CFrameWnd* up = frame->GetParentFrame())
            frame = up;
        else
            break;
    return frame;
}

CWnd* CWnd::GetParentOwner() const
{
    if (!m_hWnd)
        return nullptr;
    HWND h = m_hWnd;
    while (::GetWindowLongPtrA(h, GWL_STYLE) & WS_CHILD) {
        HWND parent = ::GetParent(h);
        if (!parent)
            break;
        h = parent;
    }
    return FromHandle(h);
}

CWnd* CWnd::GetTopLevelParent() const
{
    CWnd* owner = GetParentOwner();
    if (!owner)
        return nullptr;
    HWND h = owner->m_hWnd;
    while (HWND up = ParentOwnerOf(h))
        h = up;
    return FromHandle(h);
}

CWnd* CWnd::GetTopLevelOwner() const
{
    if (!m_hWnd)
        return nullptr;
    HWND h = m_hWnd;
    while (HWND owner = ::GetWindow(h, GW_OWNER))
        h = owner;
    return FromHandle(h);
}

CWnd* CWnd::GetOwner() const
{
    return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent();
}

CWnd* PASCAL CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop)
{
    HWND h = pParent ? pParent->m_hWnd : nullptr;
    if (!h) {
        CWnd* main = AfxGetMainWnd();
        h = main ? main->m_hWnd : nullptr;
    }
    while (h && (::GetWindowLongPtrA(h, GWL_STYLE) & WS_CHILD))
        h = ::GetParent(h);
    if (pWndTop)
        *pWndTop = h;
    if (h && !pParent)
        h = ::GetLastActivePopup(h);
    return FromHandle(h);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    RECT self, area;
    ::GetWindowRect(m_hWnd, &self);
    const bool child = (GetStyle() & WS_CHILD) != 0;
    HWND center = pAlternateOwner ? pAlternateOwner->m_hWnd : (child ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER));

    MONITORINFO mi = {sizeof mi, {}, {}, 0};
    ::GetMonitorInfoA(::MonitorFromWindow(center ? center : m_hWnd, MONITOR_DEFAULTTONEAREST), &mi);
    RECT around;
    if (child) {
        HWND parent = ::GetParent(m_hWnd);
        ::GetClientRect(parent, &area);
        if (center && center != parent) {
            ::GetWindowRect(center, &around);
            ::MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&around), 2);
        } else {
            around = area;
        }
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&self), 2);
    } else {
        area = mi.rcWork;
        if (center && ::IsWindowVisible(center) && !::IsIconic(center))
            ::GetWindowRect(center, &around);
        else
            around = area;
    }
    const int w = self.right - self.left, h = self.bottom - self.top;
    int x = (around.left + around.right) / 2 - w / 2;
    int y = (around.top + around.bottom) / 2 - h / 2;
    // Keep the window inside the area it may occupy.
    if (x + w > area.right)
        x = area.right - w;
    if (x < area.left)
        x = area.left;
    if (y + h > area.bottom)
        y = area.bottom - h;
    if (y < area.top)
        y = area.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

BOOL ModifyLong(HWND hWnd, int index, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD style = static_cast<DWORD>(::GetWindowLongPtrA(hWnd, index));
    DWORD changed = (style & ~dwRemove) | dwAdd;
    if (style == changed)
        return FALSE;
    ::SetWindowLongPtrA(hWnd, index, static_cast<LONG_PTR>(changed));
    if (nFlags)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

} // namespace

BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont->GetSafeHandle()), bRedraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    return ::SetMenu(m_hWnd, pMenu->GetSafeHmenu());
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

// Scroll bars.

CScrollBar* CWnd::GetScrollBarCtrl(int) const
{
    return nullptr;
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    if (CScrollBar* bar = GetScrollBarCtrl(nBar))
        return ::SetScrollPos(bar->m_hWnd, SB_CTL, nPos, bRedraw);
    return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
}

int CWnd::GetScrollPos(int nBar) const
{
    if (CScrollBar* bar = GetScrollBarCtrl(nBar))
        return ::GetScrollPos(bar->m_hWnd, SB_CTL);
    return ::GetScrollPos(m_hWnd, nBar);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    if (CScrollBar* bar = GetScrollBarCtrl(nBar))
        ::SetScrollRange(bar->m_hWnd, SB_CTL, nMinPos, nMaxPos, bRedraw);
    else
        ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    if (CScrollBar* bar = GetScrollBarCtrl(nBar))
        ::GetScrollRange(bar->m_hWnd, SB_CTL, lpMinPos, lpMaxPos);
    else
        ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    if (CScrollBar* bar = GetScrollBarCtrl(nBar))
        ::SetScrollInfo(bar->m_hWnd, SB_CTL, lpScrollInfo, bRedraw);
    else
        ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) const
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    if (CScrollBar* bar = GetScrollBarCtrl(nBar))
        return ::GetScrollInfo(bar->m_hWnd, SB_CTL, lpScrollInfo);
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

int CWnd::GetScrollLimit(int nBar) const
{
    int lo = 0, hi = 0;
    GetScrollRange(nBar, &lo, &hi);
    SCROLLINFO info = {};
    if (GetScrollInfo(nBar, &info, SIF_PAGE) && info.nPage > 1)
        hi -= static_cast<int>(info.nPage) - 1;
    return hi;
}

void CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable)
{
    if (nBar == SB_BOTH) {
        EnableScrollBarCtrl(SB_HORZ, bEnable);
        EnableScrollBarCtrl(SB_VERT, bEnable);
        return;
    }
    if (CScrollBar* bar = GetScrollBarCtrl(nBar))
        ::EnableWindow(bar->m_hWnd, bEnable);
    else
        ::ShowScrollBar(m_hWnd, nBar, bEnable);
}

int CWnd::ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* prgnUpdate,
                         LPRECT lpRectUpdate, UINT flags)
{
    return ::ScrollWindowEx(m_hWnd, dx, dy, lpRectScroll, lpRectClip,
                            static_cast<HRGN>(prgnUpdate->GetSafeHandle()), lpRectUpdate, flags);
}

// The shell's header would rename members of other classes (ExtractIcon)
// in the unity build; this one function is declared here.
extern "C" DECLSPEC_IMPORT void WINAPI DragAcceptFiles(HWND hWnd, BOOL fAccept);

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    ::DragAcceptFiles(m_hWnd, bAccept);
}

// Tooltips.

BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    if (bEnable) {
        m_nFlags |= WF_TOOLTIPS;
        mvx::GetThreadState().bToolTips = TRUE;
    } else {
        m_nFlags &= ~WF_TOOLTIPS;
        if (mvx::GetThreadState().hWndToolOwner == m_hWnd)
            CancelToolTips();
    }
    return TRUE;
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    POINT pt = {point.x, point.y};
    HWND child = ::ChildWindowFromPointEx(m_hWnd, pt, CWP_SKIPINVISIBLE);
    if (!child || child == m_hWnd)
        return -1;
    int id = ::GetDlgCtrlID(child);
    if (id == 0 || id == 0xFFFF || id == -1)
        return -1;
    if (pTI) {
        pTI->hwnd = m_hWnd;
        pTI->uId = reinterpret_cast<UINT_PTR>(child);
        pTI->uFlags |= TTF_IDISHWND;
        pTI->lpszText = LPSTR_TEXTCALLBACKA;
    }
    return id;
}

void PASCAL CWnd::CancelToolTips(BOOL)
{
    mvx::ThreadState& st = mvx::GetThreadState();
    if (st.hWndToolTip && st.nLastHit != -1) {
        ::SendMessageA(st.hWndToolTip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&st.lastInfo));
        ::SendMessageA(st.hWndToolTip, TTM_ACTIVATE, FALSE, 0);
    }
    st.nLastHit = -1;
    st.hWndToolOwner = nullptr;
}

void CWnd::FilterToolTipMessage(MSG* pMsg)
{
    const UINT message = pMsg->message;
    mvx::ThreadState& st = mvx::GetThreadState();
    if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_LBUTTONDOWN ||
        message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) {
        CancelToolTips(TRUE);
        return;
    }
    if (message != WM_MOUSEMOVE && message != WM_NCMOUSEMOVE && message != WM_LBUTTONUP &&
        message != WM_RBUTTONUP && message != WM_MBUTTONUP)
        return;

    // The tips belong to the nearest window up the tree that enabled them.
    CWnd* owner = nullptr;
    for (HWND h = pMsg->hwnd ? pMsg->hwnd : m_hWnd; h; h = ::GetParent(h)) {
        CWnd* p = FromHandlePermanent(h);
        if (p && (p->m_nFlags & WF_TOOLTIPS)) {
            owner = p;
            break;
        }
    }
    if (!owner) {
        CancelToolTips();
        return;
    }
    POINT pt = pMsg->pt;
    ::ScreenToClient(owner->m_hWnd, &pt);
    TOOLINFOA ti = {};
    ti.cbSize = sizeof ti;
    INT_PTR hit = owner->OnToolHitTest(CPoint(pt.x, pt.y), &ti);
    if (hit != st.nLastHit || owner->m_hWnd != st.hWndToolOwner) {
        CancelToolTips();
        if (hit != -1) {
            if (!st.hWndToolTip || !::IsWindow(st.hWndToolTip)) {
                HWND top = ::GetAncestor(owner->m_hWnd, GA_ROOT);
                st.hWndToolTip = ::CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP | WS_POPUP, 0, 0, 0, 0,
                                                   top, nullptr, AfxGetInstanceHandle(), nullptr);
            }
            if (!ti.hwnd)
                ti.hwnd = owner->m_hWnd;
            if (!(ti.uFlags & TTF_IDISHWND) && ::IsRectEmpty(&ti.rect))
                ::GetClientRect(owner->m_hWnd, &ti.rect);
            if (st.hWndToolTip) {
                ::SendMessageA(st.hWndToolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
                ::SendMessageA(st.hWndToolTip, TTM_ACTIVATE, TRUE, 0);
            }
            // The control copied the text; a hit test hands over a heap copy.
            if (ti.lpszText && ti.lpszText != LPSTR_TEXTCALLBACKA)
                std::free(ti.lpszText);
            ti.lpszText = nullptr;
            st.lastInfo = ti;
            st.nLastHit = hit;
            st.hWndToolOwner = owner->m_hWnd;
        }
    }
    if (st.nLastHit != -1 && st.hWndToolTip)
        ::SendMessageA(st.hWndToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(pMsg));
}

// Data exchange and dialog-init data.

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::ExecuteDlgInit(LPCTSTR lpszResourceName)
{
    if (!lpszResourceName)
        return TRUE;
    HINSTANCE inst = AfxFindResourceHandle(lpszResourceName, MAKEINTRESOURCEA(240));
    HRSRC res = ::FindResourceA(inst, lpszResourceName, MAKEINTRESOURCEA(240));
    if (!res)
        return TRUE;  // a template without init data
    HGLOBAL data = ::LoadResource(inst, res);
    LPVOID p = data ? ::LockResource(data) : nullptr;
    return p ? ExecuteDlgInit(p) : FALSE;
}

BOOL CWnd::ExecuteDlgInit(LPVOID lpResource)
{
    if (!lpResource)
        return TRUE;
    // Records of {control id, message, data length, data}, ended by id 0.
    // The strings are the old list and combo box messages' numbers.
    const BYTE* p = static_cast<const BYTE*>(lpResource);
    BOOL ok = TRUE;
    for (;;) {
        WORD id, msg;
        DWORD len;
        memcpy(&id, p, sizeof id);
        if (id == 0)
            break;
        memcpy(&msg, p + 2, sizeof msg);
        memcpy(&len, p + 4, sizeof len);
        const char* data = reinterpret_cast<const char*>(p + 8);
        UINT message = msg == 0x0401 ? LB_ADDSTRING : msg == 0x0403 ? CB_ADDSTRING : 0;
        if (message) {
            CString text(data, static_cast<int>(strnlen(data, len)));
            LRESULT r = ::SendDlgItemMessageA(m_hWnd, id, message, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
            if (r == LB_ERR || r == LB_ERRSPACE)
                ok = FALSE;
        }
        p += 8 + len;
    }
    if (ok)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, FALSE, FALSE);
    return ok;
}
