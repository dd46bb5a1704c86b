// Least form of the fill effects dialog's choosers: in place of the pattern,
// gradient and texture pages and the sample, two colour pickers and the
// fill type code; the gradient dialog is not built yet.
#include "ui/dialogs/CFOFillEffectDlg.h"

#include "render/CFOPVisualProxy.h"
#include "resources/CellDialogsRes.h"

#include <commctrl.h>

namespace {

const WORD kFillBackColor = 28310;
const WORD kFillPatternColor = 28311;
const WORD kFillTypeEdit = 29294;
const WORD kFillTypeSpin = 29295;

CDlgTemplateBuilder BuildFillTemplate()
{
    CDlgTemplateBuilder b("Fill Effects", 290, 150, DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    const DWORD kLabel = WS_VISIBLE | SS_LEFT;
    const DWORD kPicker = WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
    b.AddControl(IDC_FO_FILL_SHEETFRAME, "STATIC", "", SS_BLACKFRAME, 7, 7, 200, 110);
    b.AddControl(0xFFFF, "STATIC", "&Background:", kLabel, 14, 16, 50, 9);
    b.AddControl(kFillBackColor, "BUTTON", "Back", kPicker, 70, 14, 70, 14);
    b.AddControl(0xFFFF, "STATIC", "&Pattern:", kLabel, 14, 36, 50, 9);
    b.AddControl(kFillPatternColor, "BUTTON", "Pattern", kPicker, 70, 34, 70, 14);
    b.AddControl(0xFFFF, "STATIC", "T&ype:", kLabel, 14, 56, 50, 9);
    b.AddControl(kFillTypeEdit, "EDIT", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_NUMBER | ES_AUTOHSCROLL, 70, 54,
                 40, 13);
    b.AddControl(kFillTypeSpin, UPDOWN_CLASSA, "",
                 WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 110, 54, 10, 13);
    b.AddControl(IDC_FO_FILL_TRANSLABEL, "STATIC", "&Transparent:", kLabel, 14, 124, 50, 9);
    b.AddControl(IDC_FO_FILL_TRANSSLIDER, TRACKBAR_CLASSA, "", WS_VISIBLE | WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS,
                 66, 121, 100, 15);
    b.AddControl(IDC_FO_FILL_TRANSEDIT, "EDIT", "", WS_VISIBLE | WS_BORDER | ES_READONLY, 170, 122, 37, 13);
    b.AddControl(0xFFFF, "STATIC", "&Preview:", kLabel, 214, 7, 69, 9);
    b.AddControl(IDC_FO_FILL_SAMPLE, "BUTTON", "", WS_VISIBLE | BS_OWNERDRAW | WS_DISABLED, 214, 18, 69, 50);
    b.AddControl(IDC_FO_FILL_GRADIENT, "BUTTON", "Gradient...", WS_VISIBLE | WS_TABSTOP | WS_DISABLED, 214, 74, 69,
                 14);
    b.AddControl(IDC_FO_DLG_HELP, "BUTTON", "", WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 214, 94, 14, 14);
    b.AddControl(IDOK, "BUTTON", "&OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 233, 103, 50, 14);
    b.AddControl(IDCANCEL, "BUTTON", "&Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 233, 122, 50, 14);
    return b;
}

} // namespace

CFOFillEffectDlg::CFOFillEffectDlg(CWnd* pParent)
    : m_nTransparent(255), m_nLoadTransparent(255), m_bHideTransparent(FALSE), m_bHideColorButtons(FALSE),
      m_crPattern(0), m_crFill(0xFFFFFF), m_nBrushType(0), m_crLoadPattern(0), m_crLoadFill(0xFFFFFF),
      m_nLoadBrushType(0), m_bModified(FALSE), m_bGradientPrintMode(FALSE), m_template(BuildFillTemplate())
{
    InitModalIndirect(m_template.GetTemplate(), pParent);
}

BOOL CFOFillEffectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnHelp.SetBitmap(IDB_FO_DLG_HELP);
    m_btnHelp.SetBtnCursor(IDC_FO_DLG_HELPCURSOR);
    if (m_bHideTransparent || !VxDraw()->IsGDIPlus()) {
        for (int nId : {IDC_FO_FILL_TRANSLABEL, IDC_FO_FILL_TRANSSLIDER, IDC_FO_FILL_TRANSEDIT})
            ::ShowWindow(::GetDlgItem(m_hWnd, nId), SW_HIDE);
    }
    m_btnBack.SubclassDlgItem(kFillBackColor, this);
    m_btnPattern.SubclassDlgItem(kFillPatternColor, this);
    m_btnBack.SetColor(m_crFill);
    m_btnPattern.SetColor(m_crPattern);
    if (m_bHideColorButtons) {
        m_btnBack.ShowWindow(SW_HIDE);
        m_btnPattern.ShowWindow(SW_HIDE);
    }
    ::SendDlgItemMessageA(m_hWnd, kFillTypeSpin, UDM_SETRANGE32, 0, 110);
    ::SendDlgItemMessageA(m_hWnd, kFillTypeSpin, UDM_SETPOS32, 0, m_nBrushType);
    m_wndTransparent.SetRange(0, 255);
    m_wndTransparent.SetTicFreq(10);
    m_wndTransparent.SetPos(m_nTransparent);
    return TRUE;
}

void CFOFillEffectDlg::TakeChoosers()
{
    if (m_btnBack.m_hWnd)
        m_crFill = m_btnBack.GetColor();
    if (m_btnPattern.m_hWnd)
        m_crPattern = m_btnPattern.GetColor();
    BOOL bOk = FALSE;
    const UINT nType = ::GetDlgItemInt(m_hWnd, kFillTypeEdit, &bOk, FALSE);
    if (bOk && nType <= 110)
        m_nBrushType = int(nType);
}

void CFOFillEffectDlg::OnFoBrowseFile() {}
