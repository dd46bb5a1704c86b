#include "ui/dialogs/CFOPPropEditDlg.h"

#include "shapes/core/CFODrawShape.h"

namespace {

const WORD kNameId = 1001;

} // namespace

CFOPPropEditDlg::CFOPPropEditDlg(CWnd* pParentWnd)
    : m_template("Edit Data", 200, 64, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU)
{
    m_template.AddControl(kNameId, "STATIC", "", WS_VISIBLE | SS_LEFT, 7, 7, 186, 12);
    m_template.AddControl(IDOK, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 86, 43, 50, 14);
    m_template.AddControl(IDCANCEL, "BUTTON", "Cancel", WS_VISIBLE | WS_TABSTOP, 143, 43, 50, 14);
    InitModalIndirect(m_template.GetTemplate(), pParentWnd);
}

BOOL CFOPPropEditDlg::OnInitDialog()
{
    const BOOL b = CDialog::OnInitDialog();
    if (m_pShape)
        ::SetDlgItemTextA(m_hWnd, kNameId, m_pShape->GetObjectName());
    return b;
}
