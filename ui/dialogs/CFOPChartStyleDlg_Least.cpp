// Least form of the dialog: no window; OK is answered at once.
#include "ui/dialogs/CFOPChartStyleDlg.h"

CFOPChartStyleDlg::CFOPChartStyleDlg(CWnd* pParent)
{
    m_pParentWnd = pParent;
}

INT_PTR CFOPChartStyleDlg::DoModal()
{
    return IDOK;
}
