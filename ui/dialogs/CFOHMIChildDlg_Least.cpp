// Least form of the child screen: no window; OK is answered at once.
#include "ui/dialogs/CFOHMIChildDlg.h"

CFOHMIChildDlg::CFOHMIChildDlg(CWnd* pParent)
{
    m_pParentWnd = pParent;
}

INT_PTR CFOHMIChildDlg::DoModal()
{
    return IDOK;
}
