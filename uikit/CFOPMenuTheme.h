#pragma once
// Themed popup menus of a window. The theme is hooked on the window whose
// menus it serves; a thread hook (Plugin) attaches a CFOPPopupMenu to every
// popup menu window while it lives. This form handles none of the owner's
// menu messages yet: they pass on to the window.

#include "framework/CList.h"
#include "framework/CRect.h"
#include "uikit/CFOPMenuBaseWnd.h"

class CWnd;
class CFOPPopupMenu;

class MVX_API CFOPMenuTheme : public CFOPMenuBaseWnd
{
public:
    explicit CFOPMenuTheme(int nType = 0);
    ~CFOPMenuTheme() override;

    using CFOPMenuBaseWnd::InstallWnd;
    // FALSE for a window that does not exist.
    int InstallWnd(CWnd* pWnd) override;
    // Takes the toolbar resource's images as menu images of its commands;
    // FALSE when the resource is missing or was taken before.
    BOOL InsertToolBarRes(UINT nID, BOOL bKeep);

    // The computer-based-training hook procedure an application installs
    // (m_hPlugin) to theme popup menu windows.
    static LRESULT CALLBACK Plugin(int nCode, WPARAM wParam, LPARAM lParam);
    // Under the XP look: a popup window with a static edge only.
    static void DetachWnd(HWND hWnd);
    static void AttachNow() {}
    static void UnAttachNow() {}

    int m_nType;

    static HHOOK m_hPlugin;
    static CList<CFOPPopupMenu*, CFOPPopupMenu*> m_lstMenu1;
    static CFOPPopupMenu* m_pDataNew1;
    static HMENU m_Handle1;
    static CRect m_rcRect;
    static int m_number4;
    static BOOL m_bWithProp1;
    static BOOL m_bWithProp3;
    static CSize m_szSize1;
};
