#include "ui/dialogs/CFOPortDlg.h"

INT_PTR CFOPortDlg::DoModal()
{
    OnOK();
    return IDOK;
}

void CFOPortDlg::OnOK()
{
    if (m_nPortType != m_nLoadPortType || m_nWidth != m_nLoadWidth || m_nHeight != m_nLoadHeight ||
        m_nConnectType != m_nLoadConnectType || m_nLinkSide != m_nLoadLinkSide)
        m_bModified = TRUE;
}
