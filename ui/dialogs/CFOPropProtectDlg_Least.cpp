// Least form of the dialog: no window; OK is answered at once with the
// values the caller set.
#include "ui/dialogs/CFOPropProtectDlg.h"

CFOPropProtectDlg::CFOPropProtectDlg(CWnd* pParent)
{
    m_pParentWnd = pParent;
}

INT_PTR CFOPropProtectDlg::DoModal()
{
    OnOK();
    return IDOK;
}

void CFOPropProtectDlg::OnOK()
{
    if (m_bCopy != m_bLoadCopy ||
        m_bDelete != m_bLoadDelete ||
        m_bMove != m_bLoadMove ||
        m_bPrint != m_bLoadPrint ||
        m_bResize != m_bLoadResize ||
        m_bRotate != m_bLoadRotate ||
        m_bSelect != m_bLoadSelect ||
        m_bAspectRatio != m_bLoadAspectRatio ||
        m_bTabOrder != m_bLoadTabOrder ||
        m_bExpandCenter != m_bLoadExpandCenter ||
        m_bXPos != m_bLoadXPos ||
        m_bYPos != m_bLoadYPos ||
        m_bWidth != m_bLoadWidth ||
        m_bHeight != m_bLoadHeight ||
        m_bLabelEdit != m_bLoadLabelEdit)
        m_bModified = TRUE;
    if (m_hWnd)
        EndDialog(IDOK);
}
