#pragma once
// The context of one exchange between a window's controls and its members.

#include "framework/Framework.h"

class CWnd;

class MVX_API CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls to members
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl;
    BOOL m_bEditLastControl;

    // The control with that id, remembered for Fail; null when missing.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Gives the failing control the focus (selecting an edit's text) and
    // throws CUserException, which UpdateData catches.
    [[noreturn]] void Fail();
};
