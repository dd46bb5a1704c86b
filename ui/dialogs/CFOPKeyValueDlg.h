#pragma once
// The key value dialog: a shape's name, its two key ids and its shape id.
// Every value has a working copy the controls edit and the copy the caller
// loaded; OK sets the changed flag when one differs. Least form until the
// dialog is built (CFOPKeyValueDlg_Least.cpp): it shows no window and answers OK.

#include "framework/CDialog.h"
#include "framework/CString.h"

class MVX_API CFOPKeyValueDlg : public CDialog
{
public:
    explicit CFOPKeyValueDlg(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;
    void OnOK() override;

    CString m_strName;
    CString m_strLoadName;
    CString m_strKeyId1;
    CString m_strLoadKeyId1;
    CString m_strKeyId2;
    CString m_strLoadKeyId2;
    long m_nShapeID = 0;
    long m_nLoadShapeID = 0;
    // Set by OK when a value differs from its loaded copy; never cleared.
    BOOL m_bModified = FALSE;
};
