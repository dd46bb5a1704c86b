#pragma once
// The port dialog: the look and behaviour of ports. Every value has a
// working copy and the copy the caller loaded; OK sets the changed flag
// when one differs. Least form until the dialog is built: it shows no
// window and answers OK with the values it holds, so that a caller fills
// them before and reads them after.

#include "framework/CWnd.h"

class MVX_API CFOPortDlg
{
public:
    explicit CFOPortDlg(CWnd* pParent = nullptr) : m_pParent(pParent) {}
    virtual ~CFOPortDlg() {}
    virtual INT_PTR DoModal();
    // Sets the changed flag when a value differs from its loaded copy.
    virtual void OnOK();

    // Index in the type picker: port type + 1 (0 = port not shown).
    int m_nPortType = 2;
    // 4 to 200.
    int m_nWidth = 4;
    int m_nHeight = 4;
    // 0 in and out, 1 only in, 2 only out.
    int m_nConnectType = 0;
    // Side a link leaves from: 1 centre, 2 top, 3 right, 4 bottom, 5 left.
    int m_nLinkSide = 1;
    int m_nLoadPortType = 2;
    int m_nLoadWidth = 4;
    int m_nLoadHeight = 4;
    int m_nLoadConnectType = 0;
    int m_nLoadLinkSide = 1;
    // Set by OK when a value differs from its loaded copy; never cleared.
    BOOL m_bModified = FALSE;

protected:
    CWnd* m_pParent;
};
