// Least form of the dialog: no window; OK is answered at once with the
// values the caller set.
#include "ui/dialogs/CFOHyLinkProp.h"

CFOHyLinkProp::CFOHyLinkProp(CWnd* pParent)
{
    m_pParentWnd = pParent;
}

INT_PTR CFOHyLinkProp::DoModal()
{
    OnOK();
    return IDOK;
}

void CFOHyLinkProp::OnOK()
{
    if (m_nEventType != m_nLoadEventType ||
        m_strEvent != m_strLoadEvent ||
        m_nCursorType != m_nLoadCursorType ||
        m_strToolTip != m_strLoadToolTip)
        m_bModified = TRUE;
    if (m_hWnd)
        EndDialog(IDOK);
}
