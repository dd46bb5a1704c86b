#include "ui/dialogs/CFOTableSetDlg.h"

#include <algorithm>

INT_PTR CFOTableSetDlg::DoModal()
{
    // The edits' ranges hold as the dialog's validation would keep them.
    m_nRows = std::clamp(m_nRows, 1, 20);
    m_nCols = std::clamp(m_nCols, 1, 40);
    return IDOK;
}
