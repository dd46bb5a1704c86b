#include "gis/CGeovoDataSourceDlg.h"

#include "framework/CDataExchange.h"

IMPLEMENT_DYNAMIC(CGeovoDataSourceDlg, CDialog)

namespace {

const WORD kSourceEdit = 1001;

CDlgTemplateBuilder BuildSourceTemplate()
{
    CDlgTemplateBuilder b("Data Source", 220, 62, DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    b.AddControl(0xFFFF, "STATIC", "Data source name:", WS_VISIBLE | SS_LEFT, 7, 9, 70, 9);
    b.AddControl(kSourceEdit, "EDIT", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 80, 7, 133, 13);
    b.AddControl(IDOK, "BUTTON", "&OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 109, 41, 50, 14);
    b.AddControl(IDCANCEL, "BUTTON", "&Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 163, 41, 50, 14);
    return b;
}

} // namespace

CGeovoDataSourceDlg::CGeovoDataSourceDlg(const CString& strConnect, CWnd* pParent)
    : m_strDataSource(strConnect), m_template(BuildSourceTemplate())
{
    InitModalIndirect(m_template.GetTemplate(), pParent);
}

void CGeovoDataSourceDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kSourceEdit, m_strDataSource);
}
