#include "framework/CCmdUI.h"

#include "framework/CCmdTarget.h"
#include "framework/CMenu.h"
#include "framework/CWnd.h"

CCmdUI::CCmdUI()
    : m_nID(0), m_nIndex(0), m_nIndexMax(0), m_pMenu(nullptr), m_pSubMenu(nullptr), m_pParentMenu(nullptr),
      m_pOther(nullptr), m_bEnableChanged(FALSE), m_bContinueRouting(FALSE)
{
}

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu) {
        // A pop-up item follows its sub-menu; it is never greyed from here.
        if (!m_pSubMenu)
            ::EnableMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther) {
        HWND h = m_pOther->m_hWnd;
        // A control losing its enabled state must not keep the focus.
        if (!bOn && ::GetFocus() == h) {
            HWND parent = ::GetParent(h);
            if (parent)
                ::SendMessageA(parent, WM_NEXTDLGCTL, 0, FALSE);
        }
        ::EnableWindow(h, bOn);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu) {
        if (!m_pSubMenu)
            ::CheckMenuItem(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther) {
        HWND h = m_pOther->m_hWnd;
        if (::SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)
            ::SendMessageA(h, BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
    }
}

void CCmdUI::SetRadio(BOOL bOn)
{
    if (m_pMenu && !m_pSubMenu && bOn) {
        ::CheckMenuRadioItem(m_pMenu->m_hMenu, m_nIndex, m_nIndex, m_nIndex, MF_BYPOSITION);
        return;
    }
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (!lpszText)
        lpszText = "";
    if (m_pMenu) {
        if (m_pSubMenu)
            return;
        // Keep the item's state; only its text changes.
        UINT state = ::GetMenuState(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION);
        state &= ~(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_POPUP | 0xFF00);
        ::ModifyMenuA(m_pMenu->m_hMenu, m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
    } else if (m_pOther) {
        char current[256];
        int n = ::GetWindowTextA(m_pOther->m_hWnd, current, sizeof current);
        // Setting the same text again would only make the control flicker.
        if (n >= static_cast<int>(sizeof current) - 1 || lstrcmpA(current, lpszText) != 0)
            ::SetWindowTextA(m_pOther->m_hWnd, lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF || !pTarget)
        return TRUE;
    m_bEnableChanged = FALSE;
    BOOL handled = pTarget->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = {nullptr, nullptr};
        BOOL hasHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(hasHandler);
    }
    return handled;
}

namespace mvx {

void UpdateMenuCmdUI(CCmdTarget* pTarget, CMenu* pPopup, BOOL bAutoMenuEnable)
{
    if (!pTarget || !pPopup || !pPopup->m_hMenu)
        return;
    HMENU hMenu = pPopup->m_hMenu;
    CCmdUI state;
    state.m_pMenu = pPopup;
    state.m_nIndexMax = static_cast<UINT>(::GetMenuItemCount(hMenu));
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = ::GetMenuItemID(hMenu, static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0)
            continue;  // separator
        if (state.m_nID == static_cast<UINT>(-1)) {
            HMENU sub = ::GetSubMenu(hMenu, static_cast<int>(state.m_nIndex));
            state.m_pSubMenu = sub ? CMenu::FromHandle(sub) : nullptr;
            if (!sub || (state.m_nID = ::GetMenuItemID(sub, 0)) == 0 || state.m_nID == static_cast<UINT>(-1)) {
                state.m_pSubMenu = nullptr;
                continue;
            }
            state.DoUpdate(pTarget, FALSE);
        } else {
            state.m_pSubMenu = nullptr;
            state.DoUpdate(pTarget, bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // A handler may have removed items: step back by the number removed
        // and then over the items at that place that carry the same id.
        UINT count = static_cast<UINT>(::GetMenuItemCount(hMenu));
        if (count < state.m_nIndexMax) {
            int index = static_cast<int>(state.m_nIndex) - static_cast<int>(state.m_nIndexMax - count);
            while (index >= 0 && index < static_cast<int>(count) && ::GetMenuItemID(hMenu, index) == state.m_nID)
                ++index;
            // The loop's step then moves past the current position.
            state.m_nIndex = static_cast<UINT>(index);
        }
        state.m_nIndexMax = count;
    }
}

} // namespace mvx
