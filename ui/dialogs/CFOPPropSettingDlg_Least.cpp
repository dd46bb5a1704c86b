#include "ui/dialogs/CFOPPropSettingDlg.h"

#include "shapes/core/CFODrawShape.h"

namespace {

const WORD kPropSettingNameId = 1001;

} // namespace

CFOPPropSettingDlg::CFOPPropSettingDlg(CWnd* pParentWnd)
    : m_template("Property Manager", 200, 64, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU)
{
    m_template.AddControl(kPropSettingNameId, "STATIC", "", WS_VISIBLE | SS_LEFT, 7, 7, 186, 12);
    m_template.AddControl(IDOK, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 86, 43, 50, 14);
    m_template.AddControl(IDCANCEL, "BUTTON", "Cancel", WS_VISIBLE | WS_TABSTOP, 143, 43, 50, 14);
    InitModalIndirect(m_template.GetTemplate(), pParentWnd);
}

BOOL CFOPPropSettingDlg::OnInitDialog()
{
    const BOOL b = CDialog::OnInitDialog();
    if (m_pShape)
        ::SetDlgItemTextA(m_hWnd, kPropSettingNameId, m_pShape->GetObjectName());
    return b;
}
