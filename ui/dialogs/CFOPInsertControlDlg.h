#pragma once
// The insert-control dialog ("Insert Object"): the ActiveX controls of the
// machine by name; answers the class id of the one chosen. Least form until
// the dialog is built (CFOPInsertControlDlg_Least.cpp): it lists nothing,
// shows no window and answers Cancel.

#include "framework/CDialog.h"

class MVX_API CFOPInsertControlDlg : public CDialog
{
public:
    explicit CFOPInsertControlDlg(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;

    // The class of the chosen row; all zero when none was chosen.
    CLSID m_clsid;
};
