// Least form of the dialog: no window; OK is answered at once with the
// values the caller set.
#include "ui/dialogs/CFOExtLinePropDlg.h"

CFOExtLinePropDlg::CFOExtLinePropDlg(CWnd* pParent)
{
    m_pParentWnd = pParent;
}

INT_PTR CFOExtLinePropDlg::DoModal()
{
    OnOK();
    return IDOK;
}

void CFOExtLinePropDlg::OnOK()
{
    if (m_nDots != m_nLoadDots ||
        m_nDotLength != m_nLoadDotLength ||
        m_nDashes != m_nLoadDashes ||
        m_nDashLength != m_nLoadDashLength ||
        m_nDashDistance != m_nLoadDashDistance ||
        m_nLineWidth != m_nLoadLineWidth)
        m_bModified = TRUE;
    if (m_hWnd)
        EndDialog(IDOK);
}
