#pragma once
// The dotted and dashed line dialog: dot count and length, dash count and
// length, the distance between them, and the line width.
// Every value has a working copy the controls edit and the copy the caller
// loaded; OK sets the changed flag when one differs. Least form until the
// dialog is built (CFOExtLinePropDlg_Least.cpp): it shows no window and answers OK.

#include "framework/CDialog.h"
#include "framework/CString.h"

class CFOPCanvasCore;

class MVX_API CFOExtLinePropDlg : public CDialog
{
public:
    explicit CFOExtLinePropDlg(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;
    void OnOK() override;

    int m_nDots = 0;
    int m_nLoadDots = 0;
    int m_nDotLength = 0;
    int m_nLoadDotLength = 0;
    int m_nDashes = 0;
    int m_nLoadDashes = 0;
    int m_nDashLength = 0;
    int m_nLoadDashLength = 0;
    int m_nDashDistance = 0;
    int m_nLoadDashDistance = 0;
    int m_nLineWidth = 1;
    int m_nLoadLineWidth = 1;
    // For the preview; not owned.
    CFOPCanvasCore* m_pCanvas = nullptr;
    // Set by OK when a value differs from its loaded copy; never cleared.
    BOOL m_bModified = FALSE;
};
