#pragma once
// The in-place edit box opened over a label to rename it. It keeps no
// result: it tells its parent that editing finished (WM_USER + 305: Enter,
// or the focus lost) or was cancelled (WM_USER + 306: Escape), and the
// parent reads the text and destroys it. Least form (CFOLabelEdit_Least.cpp).

#include "framework/CEdit.h"

class MVX_API CFOLabelEdit : public CEdit
{
    DECLARE_DYNAMIC(CFOLabelEdit)

public:
    // Creates the edit at once, child 23633 of pParent.
    CFOLabelEdit(CWnd* pParent, CRect& rc, DWORD dwStyle);

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()
};
