// Least form of the dialog: no window; OK is answered at once with the
// values the caller set.
#include "ui/dialogs/CFOPropShadowDlg.h"

CFOPropShadowDlg::CFOPropShadowDlg(CWnd* pParent)
{
    m_pParentWnd = pParent;
}

INT_PTR CFOPropShadowDlg::DoModal()
{
    OnOK();
    return IDOK;
}

void CFOPropShadowDlg::OnOK()
{
    if (m_crShadow != m_crLoadShadow ||
        m_crPattern != m_crLoadPattern ||
        m_nBrushType != m_nLoadBrushType ||
        m_nOffsetX != m_nLoadOffsetX ||
        m_nOffsetY != m_nLoadOffsetY)
        m_bModified = TRUE;
    if (m_hWnd)
        EndDialog(IDOK);
}
