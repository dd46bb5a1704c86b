#include "gis/CGeovoDictionaryDlg.h"

IMPLEMENT_DYNAMIC(CGeovoDictionaryDlg, CDialog)

namespace {

CDlgTemplateBuilder BuildDictionaryTemplate()
{
    CDlgTemplateBuilder b("Data Dictionary", 220, 62, DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    b.AddControl(0xFFFF, "STATIC", "No dictionary entries.", WS_VISIBLE | SS_LEFT, 7, 9, 206, 9);
    b.AddControl(IDOK, "BUTTON", "&OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 163, 41, 50, 14);
    return b;
}

} // namespace

CGeovoDictionaryDlg::CGeovoDictionaryDlg(CWnd* pParent) : m_template(BuildDictionaryTemplate())
{
    InitModalIndirect(m_template.GetTemplate(), pParent);
}
