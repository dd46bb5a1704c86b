// The exchange routines of the common controls.
#include "framework/CDataExchange.h"

#include "framework/CString.h"
#include "framework/CWinApp.h"
#include "framework/CWnd.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// Null for a missing control: the exchange leaves the value alone.
HWND DDXControlOf(CDataExchange* pDX, int nIDC)
{
    return pDX->PrepareCtrl(nIDC);
}

BOOL DDXParseInt(const CString& strText, int& value)
{
    const char* p = strText;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (!*p)
        return FALSE;
    char* pEnd = nullptr;
    errno = 0;
    const long n = std::strtol(p, &pEnd, 10);
    while (*pEnd == ' ' || *pEnd == '\t')
        ++pEnd;
    if (*pEnd || errno == ERANGE || n < INT_MIN || n > INT_MAX)
        return FALSE;
    value = int(n);
    return TRUE;
}

BOOL DDXParseDouble(const CString& strText, double& value)
{
    const char* p = strText;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (!*p)
        return FALSE;
    char* pEnd = nullptr;
    errno = 0;
    const double d = std::strtod(p, &pEnd);
    while (*pEnd == ' ' || *pEnd == '\t')
        ++pEnd;
    if (*pEnd || errno == ERANGE || d != d)
        return FALSE;
    value = d;
    return TRUE;
}

} // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd)
        return;
    if (!DDXControlOf(pDX, nIDC) || !rControl.SubclassDlgItem(nIDC, pDX->m_pDlgWnd))
        pDX->Fail();
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!h)
        return;
    if (pDX->m_bSaveAndValidate) {
        char buf[64] = {};
        ::GetWindowTextA(h, buf, sizeof buf);
        if (!DDXParseInt(buf, value)) {
            AfxMessageBox("Please enter an integer.", MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
        }
    } else {
        CString str;
        str.Format("%d", value);
        ::SetWindowTextA(h, str);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!h)
        return;
    if (pDX->m_bSaveAndValidate) {
        const int n = ::GetWindowTextLengthA(h);
        char* p = value.GetBuffer(n + 1);
        ::GetWindowTextA(h, p, n + 1);
        value.ReleaseBuffer();
    } else
        ::SetWindowTextA(h, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!h)
        return;
    if (pDX->m_bSaveAndValidate) {
        char buf[64] = {};
        ::GetWindowTextA(h, buf, sizeof buf);
        if (!DDXParseDouble(buf, value)) {
            AfxMessageBox("Please enter a number.", MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
        }
    } else {
        CString str;
        str.Format("%g", value);
        ::SetWindowTextA(h, str);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND h = DDXControlOf(pDX, nIDC);
    if (!h)
        return;
    if (pDX->m_bSaveAndValidate)
        value = int(::SendMessageA(h, BM_GETCHECK, 0, 0));
    else
        ::SendMessageA(h, BM_SETCHECK, value < 0 || value > 2 ? 0 : value, 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND h = DDXControlOf(pDX, nIDC);
    if (!h)
        return;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int nIndex = 0;
    do {
        if (::SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED)
                    value = nIndex;
            } else
                ::SendMessageA(h, BM_SETCHECK, nIndex == value, 0);
            ++nIndex;
        }
        h = ::GetWindow(h, GW_HWNDNEXT);
    } while (h && !(::GetWindowLongA(h, GWL_STYLE) & WS_GROUP));
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& value)
{
    HWND h = DDXControlOf(pDX, nIDC);
    if (!h)
        return;
    if (pDX->m_bSaveAndValidate)
        value = int(::SendMessageA(h, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(h, CB_SETCURSEL, value, 0);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString str;
    str.Format("Please enter an integer between %d and %d.", minVal, maxVal);
    AfxMessageBox(str, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString str;
    str.Format("Please enter a number between %g and %g.", minVal, maxVal);
    AfxMessageBox(str, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}
