#include "init/FOUtilities.h"

#include "framework/CCmdTarget.h"
#include "framework/CCmdUI.h"
#include "framework/CDialog.h"
#include "framework/CMenu.h"
#include "framework/CWnd.h"

void FOUpdatePopupMenu(CCmdTarget* pTarget, CMenu* pMenu)
{
    if (!pTarget || !pMenu)
        return;
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = pMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = pMenu->GetMenuItemID(int(state.m_nIndex));
        if (state.m_nID == 0)
            continue;   // a separator
        if (state.m_nID == UINT(-1)) {
            FOUpdatePopupMenu(pTarget, pMenu->GetSubMenu(int(state.m_nIndex)));
        } else {
            state.m_pSubMenu = nullptr;
            state.DoUpdate(pTarget, state.m_nID < 0xF000);
        }
        // A handler may have removed items: step back over them and on over
        // the following items of the same command.
        const UINT nCount = pMenu->GetMenuItemCount();
        if (nCount < state.m_nIndexMax) {
            // Before the first item at most: the next step is position 0.
            const UINT nRemoved = state.m_nIndexMax - nCount;
            state.m_nIndex = state.m_nIndex >= nRemoved ? state.m_nIndex - nRemoved : UINT(-1);
            while (state.m_nIndex != UINT(-1) && state.m_nIndex < nCount &&
                   pMenu->GetMenuItemID(int(state.m_nIndex)) == state.m_nID)
                state.m_nIndex++;
        }
        state.m_nIndexMax = nCount;
    }
}

void FOAdjustDialogPosition(const CPoint& point, CWnd* pWnd, CDialog* pDlg)
{
    if (!pWnd || !pDlg || !pWnd->m_hWnd || !pDlg->m_hWnd)
        return;
    POINT p = point;
    pWnd->ClientToScreen(&p);
    CRect rect;
    pDlg->GetWindowRect(&rect);
    const int h = rect.Height();
    if (rect.PtInRect(p)) {
        if (p.y <= h && h + p.y < ::GetSystemMetrics(SM_CYSCREEN))
            rect.OffsetRect(0, p.y + 40 - rect.top);
        else if (p.y > h)
            rect.OffsetRect(0, p.y - 20 - rect.bottom);
    }
    pDlg->MoveWindow(&rect);
}

namespace {
int CALLBACK AddTrueTypeFamily(const LOGFONTA* lf, const TEXTMETRICA*, DWORD type, LPARAM param)
{
    if (type & TRUETYPE_FONTTYPE)
        reinterpret_cast<CStringArray*>(param)->Add(CString(lf->lfFaceName));
    return 1;
}

BOOL CALLBACK SendToWindow(HWND hWnd, LPARAM param)
{
    const MSG* msg = reinterpret_cast<const MSG*>(param);
    ::SendMessageA(hWnd, msg->message, msg->wParam, msg->lParam);
    return TRUE;
}

// Asks once with a small buffer, then with the length the first call gave.
template <class Query> CString AskName(Query query, DWORD nFirst)
{
    CString str;
    DWORD n = nFirst;
    char* buf = str.GetBuffer(int(n));
    if (query(buf, &n)) {
        str.ReleaseBuffer();
        return str;
    }
    str.ReleaseBuffer(0);
    DWORD nSecond = n + 1;
    buf = str.GetBuffer(int(nSecond));
    if (!query(buf, &nSecond))
        buf[0] = 0;
    str.ReleaseBuffer();
    return str;
}
} // namespace

BOOL FOGetFonts(CStringArray* pNames)
{
    if (!pNames)
        return FALSE;
    HDC screen = ::GetDC(nullptr);
    ::EnumFontFamiliesA(screen, nullptr, AddTrueTypeFamily, reinterpret_cast<LPARAM>(pNames));
    ::ReleaseDC(nullptr, screen);
    return TRUE;
}

CString FOGetComputerName()
{
    return AskName([](char* buf, DWORD* n) { return ::GetComputerNameA(buf, n) != 0; }, 16);
}

CString FOGetUserName()
{
    return AskName([](char* buf, DWORD* n) { return ::GetUserNameA(buf, n) != 0; }, 2);
}

void FOPDeleteAllListObjects(CObList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        delete list.GetNext(pos);
    list.RemoveAll();
}

void FOPDeleteAllAryObjects(CObArray& array)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        delete array[i];
    array.SetSize(0);
}

BOOL FOPMessageSend(UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg = {};
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    return ::EnumThreadWindows(::GetCurrentThreadId(), SendToWindow, reinterpret_cast<LPARAM>(&msg));
}

void CALLBACK FOPMouseLeaveTimerProc(HWND hWnd, UINT, UINT_PTR nIDEvent, DWORD)
{
    POINT pt;
    ::GetCursorPos(&pt);
    POINT client = pt;
    ::ScreenToClient(hWnd, &client);
    RECT rect;
    ::GetClientRect(hWnd, &rect);
    if (::PtInRect(&rect, client) && ::WindowFromPoint(pt) == hWnd)
        return;
    ::KillTimer(hWnd, nIDEvent);
    ::PostMessageA(hWnd, 0x2A3 /* WM_MOUSELEAVE */, 0, 0);
}
