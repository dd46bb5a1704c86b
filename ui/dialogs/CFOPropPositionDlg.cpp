#include "ui/dialogs/CFOPropPositionDlg.h"

#include "framework/CDataExchange.h"
#include "model/CFODataModel.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "resources/CellDialogsRes.h"
#include "resources/PositionDlgRes.h"

IMPLEMENT_DYNAMIC(CFOPropPositionDlg, CDialog)

BEGIN_MESSAGE_MAP(CFOPropPositionDlg, CDialog)
    ON_BN_CLICKED(IDC_FO_POS_RATIO, &CFOPropPositionDlg::OnRatio)
    ON_BN_CLICKED(IDC_FO_DLG_HELP, &CFOPropPositionDlg::OnButtonHelp)
END_MESSAGE_MAP()

namespace {

CDlgTemplateBuilder BuildPositionTemplate()
{
    CDlgTemplateBuilder b("Position and Size", 275, 233,
                          DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    const DWORD kLabel = WS_VISIBLE | SS_LEFT;
    const DWORD kEdit = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    const DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;
    b.AddControl(0xFFFF, "BUTTON", "Position", kGroup, 7, 7, 261, 54);
    b.AddControl(0xFFFF, "STATIC", "Position &X:", kLabel, 17, 23, 60, 9);
    b.AddControl(IDC_FO_POS_X, "EDIT", "", kEdit | WS_GROUP, 82, 21, 80, 13);
    b.AddControl(IDC_FO_POS_XUNIT, "STATIC", "Static", kLabel, 168, 23, 60, 9);
    b.AddControl(0xFFFF, "STATIC", "Position &Y:", kLabel, 17, 41, 60, 9);
    b.AddControl(IDC_FO_POS_Y, "EDIT", "", kEdit, 82, 39, 80, 13);
    b.AddControl(IDC_FO_POS_YUNIT, "STATIC", "Static", kLabel, 168, 41, 60, 9);
    b.AddControl(0xFFFF, "BUTTON", "Size", kGroup, 7, 66, 261, 54);
    b.AddControl(0xFFFF, "STATIC", "Wi&dth:", kLabel, 17, 82, 60, 9);
    b.AddControl(IDC_FO_POS_WIDTH, "EDIT", "", kEdit, 82, 80, 80, 13);
    b.AddControl(IDC_FO_POS_WIDTHUNIT, "STATIC", "Static", kLabel, 168, 82, 60, 9);
    b.AddControl(0xFFFF, "STATIC", "H&eight:", kLabel, 17, 100, 60, 9);
    b.AddControl(IDC_FO_POS_HEIGHT, "EDIT", "", kEdit, 82, 98, 80, 13);
    b.AddControl(IDC_FO_POS_HEIGHTUNIT, "STATIC", "Static", kLabel, 168, 100, 60, 9);
    // Present but never shown.
    b.AddControl(IDC_FO_POS_RATIO, "BUTTON", "&Ratio", WS_TABSTOP | BS_AUTOCHECKBOX, 230, 90, 34, 10);
    b.AddControl(0xFFFF, "BUTTON", "Rotation", kGroup, 7, 125, 261, 80);
    b.AddControl(0xFFFF, "STATIC", "&Angle:", kLabel, 17, 141, 60, 9);
    b.AddControl(IDC_FO_POS_ANGLE, "EDIT", "", kEdit | ES_NUMBER, 82, 139, 40, 13);
    b.AddControl(IDC_FO_POS_WHEEL, "STATIC", "", WS_VISIBLE | SS_ETCHEDFRAME, 168, 129, 73, 73);
    b.AddControl(IDOK, "BUTTON", "&OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 164, 212, 50, 14);
    b.AddControl(IDCANCEL, "BUTTON", "&Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 218, 212, 50, 14);
    b.AddControl(IDC_FO_DLG_HELP, "BUTTON", "", WS_VISIBLE | BS_OWNERDRAW, 7, 212, 14, 14);
    return b;
}

} // namespace

CFOPropPositionDlg::CFOPropPositionDlg(CFODataModel* pModel, CWnd* pParent)
    : m_dXPos(0.0), m_dYPos(0.0), m_dHeight(0.0), m_dWidth(0.0), m_nAngle(0), m_bKeepRatio(FALSE),
      m_pModel(pModel), m_dMinSize(0.0), m_template(BuildPositionTemplate())
{
    InitModalIndirect(m_template.GetTemplate(), pParent);
}

void CFOPropPositionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FO_DLG_HELP, m_btnHelp);
    DDX_Text(pDX, IDC_FO_POS_X, m_dXPos);
    DDX_Text(pDX, IDC_FO_POS_Y, m_dYPos);
    DDX_Text(pDX, IDC_FO_POS_HEIGHT, m_dHeight);
    DDV_MinMaxDouble(pDX, m_dHeight, 0.1, 10000.0);
    DDX_Text(pDX, IDC_FO_POS_WIDTH, m_dWidth);
    DDV_MinMaxDouble(pDX, m_dWidth, 0.1, 10000.0);
    DDX_Text(pDX, IDC_FO_POS_ANGLE, m_nAngle);
    DDV_MinMaxInt(pDX, m_nAngle, 0, 360);
}

BOOL CFOPropPositionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnHelp.SetBitmap(IDB_FO_DLG_HELP);
    m_btnHelp.SetBtnCursor(IDC_FO_DLG_HELPCURSOR);
    for (int nID : {IDC_FO_POS_X, IDC_FO_POS_Y, IDC_FO_POS_WIDTH, IDC_FO_POS_HEIGHT})
        ::SendDlgItemMessageA(m_hWnd, nID, WM_SETFONT, reinterpret_cast<WPARAM>(gfxData.m_fontBold.GetSafeHandle()),
                              TRUE);
    ::SetDlgItemTextA(m_hWnd, IDC_FO_POS_ANGLE, "0");
    if (m_pModel) {
        CString strUnit;
        if (CFOPVisualProxy* pProxy = VxDraw())
            pProxy->TakeUnitStr(m_pModel->GetUIUnit(), strUnit);
        for (int nID : {IDC_FO_POS_XUNIT, IDC_FO_POS_YUNIT, IDC_FO_POS_WIDTHUNIT, IDC_FO_POS_HEIGHTUNIT})
            ::SetDlgItemTextA(m_hWnd, nID, strUnit);
    }
    const struct
    {
        int nID;
        double dValue;
    } values[] = {{IDC_FO_POS_X, m_dXPos}, {IDC_FO_POS_Y, m_dYPos}, {IDC_FO_POS_WIDTH, m_dWidth},
                  {IDC_FO_POS_HEIGHT, m_dHeight}};
    for (const auto& v : values) {
        CString str;
        str.Format("%f", v.dValue);
        ::SetDlgItemTextA(m_hWnd, v.nID, str);
    }
    return TRUE;
}

void CFOPropPositionDlg::ApplyMinimumSize()
{
    for (double* p : {&m_dHeight, &m_dWidth}) {
        if (*p > -m_dMinSize && *p < m_dMinSize)
            *p = *p < 0.0 ? -m_dMinSize : m_dMinSize;
    }
}

void CFOPropPositionDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    ApplyMinimumSize();
    EndDialog(IDOK);
}

void CFOPropPositionDlg::OnRatio()
{
    m_bKeepRatio = !m_bKeepRatio;
}

void CFOPropPositionDlg::OnButtonHelp()
{
    VxDraw()->DoExeBtnHelp(IDD_FO_POSITION);
}
