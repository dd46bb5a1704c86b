// Least form of the dialog: no window; OK is answered at once with the
// values the caller set.
#include "ui/dialogs/CFOPropLineDlg.h"

CFOPropLineDlg::CFOPropLineDlg(CWnd* pParent)
{
    m_pParentWnd = pParent;
}

INT_PTR CFOPropLineDlg::DoModal()
{
    OnOK();
    return IDOK;
}

void CFOPropLineDlg::OnOK()
{
    if (m_crLine != m_crLoadLine ||
        m_nLineWidth != m_nLoadLineWidth ||
        m_nPenStyle != m_nLoadPenStyle ||
        m_nStartArrow != m_nLoadStartArrow ||
        m_nStartArrowWidth != m_nLoadStartArrowWidth ||
        m_nStartArrowLength != m_nLoadStartArrowLength ||
        m_nEndArrow != m_nLoadEndArrow ||
        m_nEndArrowWidth != m_nLoadEndArrowWidth ||
        m_nEndArrowLength != m_nLoadEndArrowLength ||
        m_bNoFill != m_bLoadNoFill)
        m_bModified = TRUE;
    if (m_hWnd)
        EndDialog(IDOK);
}
