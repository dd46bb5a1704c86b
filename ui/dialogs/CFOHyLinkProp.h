#pragma once
// The event dialog: what a click on the shape does (event type 0 to 5 and
// its text), the cursor over it and its tooltip.
// Every value has a working copy the controls edit and the copy the caller
// loaded; OK sets the changed flag when one differs. Least form until the
// dialog is built (CFOHyLinkProp_Least.cpp): it shows no window and answers OK.

#include "framework/CDialog.h"
#include "framework/CString.h"

class MVX_API CFOHyLinkProp : public CDialog
{
public:
    explicit CFOHyLinkProp(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;
    void OnOK() override;

    int m_nEventType = 0;
    int m_nLoadEventType = 0;
    CString m_strEvent;
    CString m_strLoadEvent;
    int m_nCursorType = 0;
    int m_nLoadCursorType = 0;
    CString m_strToolTip;
    CString m_strLoadToolTip;
    // Set by OK when a value differs from its loaded copy; never cleared.
    BOOL m_bModified = FALSE;
};
