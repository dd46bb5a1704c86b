#include "ui/dialogs/CFOPInsertControlDlg.h"

CFOPInsertControlDlg::CFOPInsertControlDlg(CWnd* pParent) : CDialog(29348, pParent), m_clsid(CLSID_NULL) {}

INT_PTR CFOPInsertControlDlg::DoModal()
{
    return IDCANCEL;
}
