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

class CString;

// Exchange between a dialog's controls and its members, one control a call;
// a value that fails shows its message and Fails the exchange.
// A member window bound to the control (subclassed on first use).
MVX_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// Signed numbers; saving a text that is none fails.
MVX_API void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
MVX_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Decimal numbers: written with "%g"; saving a text that is none fails.
MVX_API void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// A check box: 0, 1 or 2 (indeterminate).
MVX_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The radio group starting at nIDC (to the next WS_GROUP): the index of the
// checked button, -1 for none.
MVX_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// The selected entry of a combo box, -1 for none.
MVX_API void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& value);
// Checked when saving only.
MVX_API void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
MVX_API void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
