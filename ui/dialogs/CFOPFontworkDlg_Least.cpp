// Least form of the dialog: no window; OK is answered at once with the
// values the caller set.
#include "ui/dialogs/CFOPFontworkDlg.h"

CFOPFontworkDlg::CFOPFontworkDlg(CWnd* pParent)
{
    m_pParentWnd = pParent;
}

INT_PTR CFOPFontworkDlg::DoModal()
{
    OnOK();
    return IDOK;
}

void CFOPFontworkDlg::OnOK()
{
    if (m_strLabel != m_strLoadLabel ||
        m_strFaceName != m_strLoadFaceName ||
        m_nFontSize != m_nLoadFontSize ||
        m_bBold != m_bLoadBold ||
        m_bItalic != m_bLoadItalic)
        m_bModified = TRUE;
    if (m_hWnd)
        EndDialog(IDOK);
}
