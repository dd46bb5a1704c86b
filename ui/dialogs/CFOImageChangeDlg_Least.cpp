// Least form of the dialog: no window; OK is answered at once with the
// values the caller set.
#include "ui/dialogs/CFOImageChangeDlg.h"

CFOImageChangeDlg::CFOImageChangeDlg(CWnd* pParent)
{
    m_pParentWnd = pParent;
}

INT_PTR CFOImageChangeDlg::DoModal()
{
    OnOK();
    return IDOK;
}

void CFOImageChangeDlg::OnOK()
{
    if (m_nRed != m_nLoadRed ||
        m_nGreen != m_nLoadGreen ||
        m_nBlue != m_nLoadBlue ||
        m_nBright != m_nLoadBright ||
        m_nCont != m_nLoadCont ||
        m_fGamma != m_fLoadGamma)
        m_bModified = TRUE;
    if (m_hWnd)
        EndDialog(IDOK);
}
