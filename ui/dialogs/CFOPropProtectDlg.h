#pragma once
// The protection dialog: the fifteen protection flags of a shape and the
// label-editing protection.
// Every value has a working copy the controls edit and the copy the caller
// loaded; OK sets the changed flag when one differs. Least form until the
// dialog is built (CFOPropProtectDlg_Least.cpp): it shows no window and answers OK.

#include "framework/CDialog.h"
#include "framework/CString.h"

class MVX_API CFOPropProtectDlg : public CDialog
{
public:
    explicit CFOPropProtectDlg(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;
    void OnOK() override;

    BOOL m_bCopy = FALSE;
    BOOL m_bLoadCopy = FALSE;
    BOOL m_bDelete = FALSE;
    BOOL m_bLoadDelete = FALSE;
    BOOL m_bMove = FALSE;
    BOOL m_bLoadMove = FALSE;
    BOOL m_bPrint = FALSE;
    BOOL m_bLoadPrint = FALSE;
    BOOL m_bResize = FALSE;
    BOOL m_bLoadResize = FALSE;
    BOOL m_bRotate = FALSE;
    BOOL m_bLoadRotate = FALSE;
    BOOL m_bSelect = FALSE;
    BOOL m_bLoadSelect = FALSE;
    BOOL m_bAspectRatio = FALSE;
    BOOL m_bLoadAspectRatio = FALSE;
    BOOL m_bTabOrder = TRUE;
    BOOL m_bLoadTabOrder = TRUE;
    BOOL m_bExpandCenter = FALSE;
    BOOL m_bLoadExpandCenter = FALSE;
    BOOL m_bXPos = FALSE;
    BOOL m_bLoadXPos = FALSE;
    BOOL m_bYPos = FALSE;
    BOOL m_bLoadYPos = FALSE;
    BOOL m_bWidth = FALSE;
    BOOL m_bLoadWidth = FALSE;
    BOOL m_bHeight = FALSE;
    BOOL m_bLoadHeight = FALSE;
    BOOL m_bLabelEdit = FALSE;
    BOOL m_bLoadLabelEdit = FALSE;
    // Set by OK when a value differs from its loaded copy; never cleared.
    BOOL m_bModified = FALSE;
};
