#pragma once
// The shadow dialog: shadow colour, pattern colour, brush type (0 no
// shadow) and the x and y offsets.
// Every value has a working copy the controls edit and the copy the caller
// loaded; OK sets the changed flag when one differs. Least form until the
// dialog is built (CFOPropShadowDlg_Least.cpp): it shows no window and answers OK.

#include "framework/CDialog.h"
#include "framework/CString.h"

class MVX_API CFOPropShadowDlg : public CDialog
{
public:
    explicit CFOPropShadowDlg(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;
    void OnOK() override;

    COLORREF m_crShadow = 0xC0C0C0;
    COLORREF m_crLoadShadow = 0xC0C0C0;
    COLORREF m_crPattern = 0;
    COLORREF m_crLoadPattern = 0;
    int m_nBrushType = 1;
    int m_nLoadBrushType = 1;
    int m_nOffsetX = 4;
    int m_nLoadOffsetX = 4;
    int m_nOffsetY = 4;
    int m_nLoadOffsetY = 4;
    // The canvas's axis runs upward; passed on to the sample.
    BOOL m_bReverseAxis = FALSE;
    // Set by OK when a value differs from its loaded copy; never cleared.
    BOOL m_bModified = FALSE;
};
