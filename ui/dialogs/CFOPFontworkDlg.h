#pragma once
// The fontwork dialog: the text of a text-effect shape, its face name,
// point size and the bold and italic flags.
// Every value has a working copy the controls edit and the copy the caller
// loaded; OK sets the changed flag when one differs. Least form until the
// dialog is built (CFOPFontworkDlg_Least.cpp): it shows no window and answers OK.

#include "framework/CDialog.h"
#include "framework/CString.h"

class CFOPCanvasCore;

class MVX_API CFOPFontworkDlg : public CDialog
{
public:
    explicit CFOPFontworkDlg(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;
    void OnOK() override;

    CString m_strLabel;
    CString m_strLoadLabel;
    CString m_strFaceName;
    CString m_strLoadFaceName;
    int m_nFontSize = 20;
    int m_nLoadFontSize = 20;
    BOOL m_bBold = FALSE;
    BOOL m_bLoadBold = FALSE;
    BOOL m_bItalic = FALSE;
    BOOL m_bLoadItalic = FALSE;
    // For the preview; not owned.
    CFOPCanvasCore* m_pCanvas = nullptr;
    // Set by OK when a value differs from its loaded copy; never cleared.
    BOOL m_bModified = FALSE;
};
