#pragma once
// The child screen: a modal window that shows another screen file in a
// model and drawing window of its own, under a caption, over a rectangle
// in screen coordinates. Least form until the window is built
// (CFOHMIChildDlg_Least.cpp): it shows nothing and answers OK with the
// values the caller set.

#include "framework/CDialog.h"
#include "framework/CString.h"

class MVX_API CFOHMIChildDlg : public CDialog
{
public:
    explicit CFOHMIChildDlg(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;

    // The screen file shown; empty shows an empty screen.
    CString m_strPath;
    CString m_strCaption;
    CRect m_rcWindow = CRect(0, 0, 0, 0);
};
