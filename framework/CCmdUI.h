#pragma once
// The state of one command's user interface (a menu item, a bar button, a
// dialog control) handed to its update handler.

#include "framework/Framework.h"

class CCmdTarget;
class CMenu;
class CWnd;

class MVX_API CCmdUI
{
public:
    UINT m_nID;
    UINT m_nIndex;     // position in the menu or bar
    UINT m_nIndexMax;  // number of items there

    // A menu item: the menu, and the sub-menu when the item opens one (the
    // item then stands for the sub-menu's first command).
    CMenu* m_pMenu;
    CMenu* m_pSubMenu;
    CMenu* m_pParentMenu;
    // A control or bar.
    CWnd* m_pOther;

    BOOL m_bEnableChanged;
    BOOL m_bContinueRouting;

    CCmdUI();
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 off, 1 on, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);

    // Lets the next command target in the route handle the update as well.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Runs the update handler of pTarget; without one, and with
    // bDisableIfNoHndler, the item is disabled unless the command itself
    // has a handler.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

namespace mvx {

// Updates every item of a pop-up menu through pTarget's update handlers.
// Separators are skipped; an item that opens a sub-menu is updated as the
// sub-menu's first command without being disabled; with bAutoMenuEnable an
// item whose id is below 0xF000 and that nothing handles is disabled.
// Handlers may remove items while the walk runs.
MVX_API void UpdateMenuCmdUI(CCmdTarget* pTarget, CMenu* pPopup, BOOL bAutoMenuEnable);

} // namespace mvx
