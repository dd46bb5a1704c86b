#include "canvas/FOPrintingDialog.h"

#include "framework/CWinApp.h"
#include "resources/FrameworkRes.h"

FOPrintingDialog::FOPrintingDialog(CWnd* pParent)
{
    Create(AFX_IDD_PRINTDLG, pParent);
}

FOPrintingDialog::~FOPrintingDialog() {}

BOOL FOPrintingDialog::OnInitDialog()
{
    if (LPCTSTR pszName = AfxGetAppName())
        SetWindowText(pszName);
    CenterWindow();
    return CDialog::OnInitDialog();
}
