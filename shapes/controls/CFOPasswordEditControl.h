#pragma once
// An edit for passwords: its window always has the password style, and
// nothing of its text reaches the clipboard, whether by the keys, the
// control's own operations or the edit messages of the platform.

#include "shapes/controls/CFOEditControl.h"

class MVX_API CFOPasswordEditControl : public CFOEditControl
{
    DECLARE_DYNAMIC(CFOPasswordEditControl)

public:
    explicit CFOPasswordEditControl(CFODrawShape* pShape);

    BOOL CreateControl(CWnd* pParent, int nID, DWORD dwStyle, RECT* pRect = nullptr) override;
    // Do nothing and succeed: the hidden text is never copied.
    BOOL Copy() override;
    BOOL Cut() override;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnCopyOrCut(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
