#include "framework/CPrintingDialog.h"

#include "framework/CWinApp.h"
#include "resources/FrameworkRes.h"

namespace {

// Set by the dialog's Cancel; read by the abort procedure of the same thread.
thread_local BOOL t_userAbort = FALSE;
thread_local HWND t_printStatus = nullptr;

} // namespace

CPrintingDialog::CPrintingDialog(CWnd* pParent)
{
    t_userAbort = FALSE;
    Create(AFX_IDD_PRINTDLG, pParent);
    if (m_hWnd)
        t_printStatus = m_hWnd;
}

CPrintingDialog::~CPrintingDialog()
{
    if (t_printStatus == m_hWnd)
        t_printStatus = nullptr;
    if (m_hWnd)
        DestroyWindow();
}

BOOL CPrintingDialog::OnInitDialog()
{
    if (LPCTSTR pszName = AfxGetAppName())
        SetWindowText(pszName);
    CenterWindow();
    return CDialog::OnInitDialog();
}

void CPrintingDialog::OnCancel()
{
    t_userAbort = TRUE;
    EnableWindow(FALSE);
}

void CPrintingDialog::ShowJob(LPCTSTR pszDocName, LPCTSTR pszPrinter, LPCTSTR pszPort)
{
    if (!m_hWnd)
        return;
    SetDlgItemText(AFX_IDC_PRINT_DOCNAME, pszDocName);
    SetDlgItemText(AFX_IDC_PRINT_PRINTERNAME, pszPrinter);
    SetDlgItemText(AFX_IDC_PRINT_PORTNAME, pszPort);
    ShowWindow(SW_SHOW);
    UpdateWindow();
}

void CPrintingDialog::ShowPage(UINT nPage)
{
    if (!m_hWnd)
        return;
    CString strPage;
    strPage.Format(AFX_IDS_PRINTPAGENUM, nPage);
    SetDlgItemText(AFX_IDC_PRINT_PAGENUM, strPage);
}

BOOL CALLBACK AfxPrintAbortProc(HDC, int)
{
    MSG msg;
    while (!t_userAbort && ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            break;
        if (msg.message == WM_QUIT) {
            // Left for the message loop.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!t_printStatus || !::IsDialogMessageA(t_printStatus, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    return !t_userAbort;
}
