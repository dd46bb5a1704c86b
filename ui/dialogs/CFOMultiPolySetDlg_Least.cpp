#include "ui/dialogs/CFOMultiPolySetDlg.h"

#include <algorithm>

INT_PTR CFOMultiPolySetDlg::DoModal()
{
    // The edits' ranges hold as the dialog's validation would keep them.
    m_nSides = std::clamp(m_nSides, 3, 20);
    m_nRatio = std::clamp(m_nRatio, -100, 100);
    return IDOK;
}
