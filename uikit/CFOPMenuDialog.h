#pragma once
// A dialog whose own popup menus are themed, with toolbar images as menu
// images.

#include "framework/CDialog.h"

class CFOPMenuTheme;

class MVX_API CFOPMenuDialog : public CDialog
{
    DECLARE_DYNCREATE(CFOPMenuDialog)
public:
    CFOPMenuDialog();
    CFOPMenuDialog(UINT nIDTemplate, CWnd* pParentWnd, UINT nUnused = 0);
    CFOPMenuDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd, UINT nUnused = 0);
    ~CFOPMenuDialog() override;

    BOOL OnInitDialog() override;
    // FALSE outside the dialog's life (no theme yet or any more), and when
    // the toolbar resource is missing or was taken before.
    BOOL SetMenuImageRes(UINT nID);
    CFOPMenuTheme* GetMenuTheme() const { return m_pMenuTheme; }

    afx_msg void OnDestroy();

    CFOPMenuTheme* m_pMenuTheme;
    UINT m_nTemplateID;

    DECLARE_MESSAGE_MAP()
};
