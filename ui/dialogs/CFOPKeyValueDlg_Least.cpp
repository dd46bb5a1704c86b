// Least form of the dialog: no window; OK is answered at once with the
// values the caller set.
#include "ui/dialogs/CFOPKeyValueDlg.h"

CFOPKeyValueDlg::CFOPKeyValueDlg(CWnd* pParent)
{
    m_pParentWnd = pParent;
}

INT_PTR CFOPKeyValueDlg::DoModal()
{
    OnOK();
    return IDOK;
}

void CFOPKeyValueDlg::OnOK()
{
    if (m_strName != m_strLoadName ||
        m_strKeyId1 != m_strLoadKeyId1 ||
        m_strKeyId2 != m_strLoadKeyId2 ||
        m_nShapeID != m_nLoadShapeID)
        m_bModified = TRUE;
    if (m_hWnd)
        EndDialog(IDOK);
}
