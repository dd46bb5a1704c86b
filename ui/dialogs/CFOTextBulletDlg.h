#pragma once
// The bullet dialog: the bullet type (0 none to 7) and its colour.
// Every value has a working copy the controls edit and the copy the caller
// loaded; OK sets the changed flag when one differs. Least form until the
// dialog is built (CFOTextBulletDlg_Least.cpp): it shows no window and answers OK.

#include "framework/CDialog.h"
#include "framework/CString.h"

class MVX_API CFOTextBulletDlg : public CDialog
{
public:
    explicit CFOTextBulletDlg(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;
    void OnOK() override;

    int m_nBulletType = 0;
    int m_nLoadBulletType = 0;
    COLORREF m_crBullet = 0;
    COLORREF m_crLoadBullet = 0;
    // Set by OK when a value differs from its loaded copy; never cleared.
    BOOL m_bModified = FALSE;
};
