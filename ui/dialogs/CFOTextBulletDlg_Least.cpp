// Least form of the dialog: no window; OK is answered at once with the
// values the caller set.
#include "ui/dialogs/CFOTextBulletDlg.h"

CFOTextBulletDlg::CFOTextBulletDlg(CWnd* pParent)
{
    m_pParentWnd = pParent;
}

INT_PTR CFOTextBulletDlg::DoModal()
{
    OnOK();
    return IDOK;
}

void CFOTextBulletDlg::OnOK()
{
    if (m_nBulletType != m_nLoadBulletType ||
        m_crBullet != m_crLoadBullet)
        m_bModified = TRUE;
    if (m_hWnd)
        EndDialog(IDOK);
}
