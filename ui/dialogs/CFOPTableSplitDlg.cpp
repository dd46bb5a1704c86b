#include "ui/dialogs/CFOPTableSplitDlg.h"

#include "framework/CDataExchange.h"
#include "render/FOGlobalData.h"
#include "resources/CellDialogsRes.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CFOPTableSplitDlg, CDialog)

BEGIN_MESSAGE_MAP(CFOPTableSplitDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

CDlgTemplateBuilder BuildSplitTemplate()
{
    CDlgTemplateBuilder b("Table", 234, 107, DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    const DWORD kLabel = WS_VISIBLE | SS_LEFT;
    b.AddControl(0xFFFF, "BUTTON", "Split", WS_VISIBLE | BS_GROUPBOX, 7, 7, 220, 64);
    b.AddControl(0xFFFF, "STATIC", "Split number:", kLabel, 17, 24, 60, 9);
    b.AddControl(IDC_FO_SPLIT_NUMBER, "EDIT", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_NUMBER | ES_AUTOHSCROLL,
                 82, 21, 50, 13);
    b.AddControl(IDC_FO_SPLIT_SPIN, UPDOWN_CLASSA, "",
                 WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 132, 21, 10, 13);
    b.AddControl(0xFFFF, "STATIC", "Direction:", kLabel, 17, 46, 60, 9);
    b.AddControl(IDC_FO_SPLIT_HORZ, "BUTTON", "Horizontal",
                 WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 82, 45, 60, 10);
    b.AddControl(IDC_FO_SPLIT_VERT, "BUTTON", "vertical", WS_VISIBLE | BS_AUTORADIOBUTTON, 150, 45, 60, 10);
    b.AddControl(0xFFFF, "STATIC", "", WS_VISIBLE | SS_ETCHEDHORZ, 7, 78, 220, 1);
    b.AddControl(IDOK, "BUTTON", "&OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 123, 86, 50, 14);
    b.AddControl(IDCANCEL, "BUTTON", "&Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 177, 86, 50, 14);
    // The shared help button, unused here.
    b.AddControl(IDC_FO_DLG_HELP, "BUTTON", "", BS_OWNERDRAW, 7, 86, 14, 14);
    return b;
}

} // namespace

CFOPTableSplitDlg::CFOPTableSplitDlg(CWnd* pParent)
    : m_nSplitNumber(2), m_nDirection(1), m_template(BuildSplitTemplate())
{
    InitModalIndirect(m_template.GetTemplate(), pParent);
}

void CFOPTableSplitDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FO_SPLIT_SPIN, m_wndSpin);
    DDX_Text(pDX, IDC_FO_SPLIT_NUMBER, m_nSplitNumber);
    DDV_MinMaxInt(pDX, m_nSplitNumber, 1, 20);
    DDX_Radio(pDX, IDC_FO_SPLIT_HORZ, m_nDirection);
}

BOOL CFOPTableSplitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ::SendDlgItemMessageA(m_hWnd, IDC_FO_SPLIT_NUMBER, WM_SETFONT,
                          reinterpret_cast<WPARAM>(gfxData.m_fontBold.GetSafeHandle()), TRUE);
    // The spinner allows more than the check accepts.
    m_wndSpin.SetBase(10);
    m_wndSpin.SetRange(0, 100);
    m_wndSpin.SetPos(m_nSplitNumber);
    SetTimer(FO_DLG_FOCUS_TIMER, 100);
    return TRUE;
}

void CFOPTableSplitDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == FO_DLG_FOCUS_TIMER) {
        KillTimer(FO_DLG_FOCUS_TIMER);
        HWND hEdit = ::GetDlgItem(m_hWnd, IDC_FO_SPLIT_NUMBER);
        ::SetFocus(hEdit);
        ::SendMessageA(hEdit, EM_SETSEL, 0, 65535);
        ::SendMessageA(hEdit, EM_SCROLLCARET, 0, 0);
        return;
    }
    CDialog::OnTimer(nIDEvent);
}
