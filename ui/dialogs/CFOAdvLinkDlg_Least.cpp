#include "ui/dialogs/CFOAdvLinkDlg.h"

namespace {

struct AdvLinkRow
{
    const char* text;
    int type;
};

const AdvLinkRow kAdvLinkRows[] = {
    {"Big line Link", 228},
    {"Big Mind-map Curve Link", 233},
    {"Big Double Arrow Link", 227},
    {"Big arrow Linear Link", 234},
    {"Big Arrow Reverse Link", 226},
    {"Big Arrow Link", 225},
    {"Extend Corner Link", 231},
    {"Extend Line Link", 230},
    {"Mind-map Simple Link", 235},
    {"Two bezier anchor Link", 254},
    {"Center Arrow Link", 255},
    {"Turn Corner Link", 368},
    {"Round Turn Corner Link", 237},
    {"Simple Link with rotate label", 262},
    {"Signed Mark Link", 263},
    {"Pipe Link", 268},
    {"Curved Link", 270},
    {"Liquid Link", 271},
    {"Animated Link", 288},
    {"Animated Arrow Flow Link", 332},
    {"Arc Link", 250},
    {"Curve Link", 243},
    {"Simple break center Link", 209},
    {"Simple Link", 91},
    {"Coner Link", 93},
};

} // namespace

CFOAdvLinkDlg::CFOAdvLinkDlg(CWnd* pParentWnd)
    : m_template("Advance Link", 217, 210, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU)
{
    m_template.AddControl(IdList, "LISTBOX", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 7, 7,
                          150, 196);
    m_template.AddControl(IDOK, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 162, 7, 48, 14);
    m_template.AddControl(IDCANCEL, "BUTTON", "Cancel", WS_VISIBLE | WS_TABSTOP, 162, 24, 48, 14);
    InitModalIndirect(m_template.GetTemplate(), pParentWnd);
}

int CFOAdvLinkDlg::GetRowCount()
{
    return int(sizeof kAdvLinkRows / sizeof kAdvLinkRows[0]);
}

int CFOAdvLinkDlg::GetRowType(int nRow)
{
    return nRow >= 0 && nRow < GetRowCount() ? kAdvLinkRows[nRow].type : 0;
}

const char* CFOAdvLinkDlg::GetRowText(int nRow)
{
    return nRow >= 0 && nRow < GetRowCount() ? kAdvLinkRows[nRow].text : "";
}

BOOL CFOAdvLinkDlg::OnInitDialog()
{
    const BOOL b = CDialog::OnInitDialog();
    const HWND hList = ::GetDlgItem(m_hWnd, IdList);
    for (int i = 0; i < GetRowCount(); ++i) {
        const LRESULT n = ::SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kAdvLinkRows[i].text));
        ::SendMessageA(hList, LB_SETITEMDATA, WPARAM(n), LPARAM(kAdvLinkRows[i].type));
    }
    ::SendMessageA(hList, LB_SETCURSEL, WPARAM(m_nSelectIndex), 0);
    return b;
}

void CFOAdvLinkDlg::OnOK()
{
    const HWND hList = ::GetDlgItem(m_hWnd, IdList);
    const LRESULT n = ::SendMessageA(hList, LB_GETCURSEL, 0, 0);
    if (n == LB_ERR) {
        ::SetFocus(hList);
        return;
    }
    m_nSelectIndex = int(n);
    m_nLinkType = int(::SendMessageA(hList, LB_GETITEMDATA, WPARAM(n), 0));
    EndDialog(IDOK);
}
