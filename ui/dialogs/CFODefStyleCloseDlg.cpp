#include "ui/dialogs/CFODefStyleCloseDlg.h"

#include "model/CFOPShapeDefaultStyle.h"
#include "ui/dialogs/CFODefStyleDlg.h"
#include "ui/dialogs/FODefStyleTemplates.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CFODefStyleCloseDlg, CDialog)

BEGIN_MESSAGE_MAP(CFODefStyleCloseDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_FO_DEFSTYLE_FONTNAME, &CFODefStyleCloseDlg::OnSelchangeFontNameCombo)
    ON_CBN_SELCHANGE(IDC_FO_DEFSTYLE_FONTSIZE, &CFODefStyleCloseDlg::OnSelchangeFontsizeCombo)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_DEFSTYLE_TEXTCOLOR, &CFODefStyleCloseDlg::OnStartColourChange)
    ON_BN_CLICKED(IDC_FO_DEFSTYLE_BOLD, &CFODefStyleCloseDlg::OnFoFontStyleBold)
    ON_BN_CLICKED(IDC_FO_DEFSTYLE_ITALIC, &CFODefStyleCloseDlg::OnFoFontStyleItalic)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_DEFSTYLE_LINECOLOR, &CFODefStyleCloseDlg::OnLineColourChange)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_DEFSTYLE_LINEWIDTH, &CFODefStyleCloseDlg::OnLineWidthChange)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_DEFSTYLE_FILLCOLOR1, &CFODefStyleCloseDlg::OnBkColourChange)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_DEFSTYLE_FILLCOLOR2, &CFODefStyleCloseDlg::OnPatternColourChange)
    ON_EN_CHANGE(IDC_FO_DEFSTYLE_BRUSHTYPE, &CFODefStyleCloseDlg::OnChangeFoBrushtypeEdit)
    ON_BN_CLICKED(IDC_FO_DEFSTYLE_SHADOW, &CFODefStyleCloseDlg::OnFoShadowCheck1)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_DEFSTYLE_SHADOWCOLOR, &CFODefStyleCloseDlg::OnShadowColourChange)
END_MESSAGE_MAP()

namespace {

const int kSizes[] = {8,  9,  10, 11, 12,  14,  16,  18,  20,  22,  24,  26, 28,
                      36, 48, 72, 80, 88, 96, 128, 168, 272, 405, 524, 624};

// The entry of that exact text selected; none selected when it is missing.
void SelectExact(CComboBox& combo, const CString& strText)
{
    combo.SetCurSel(combo.FindStringExact(-1, strText));
}

} // namespace

BOOL FOParsePointSize(const CString& strText, int& nSize)
{
    const int n = strText.GetLength();
    if (n == 0 || n > 4)
        return FALSE;
    for (int i = 0; i < n; i++)
        if (strText[i] < '0' || strText[i] > '9')
            return FALSE;
    const int nValue = atoi(strText);
    if (nValue > 1000)
        return FALSE;
    nSize = nValue;
    return TRUE;
}

CFODefStyleCloseDlg::CFODefStyleCloseDlg(CFODefStyleDlg* pParent)
    : m_crText(0), m_crLine(0x0099FF), m_nLineWidth(3), m_crFill1(0xA0CEFF), m_crFill2(0),
      m_crShadow(::GetSysColor(COLOR_BTNSHADOW)), m_nBrushType(1), m_bShadow(TRUE), m_bBold(FALSE),
      m_bItalic(FALSE), m_pParent(pParent), m_bInit(FALSE), m_bModify(FALSE), m_template(FOBuildDefStyleCloseTemplate())
{
}

BOOL CFODefStyleCloseDlg::CreatePage(CWnd* pParentWnd)
{
    return CreateIndirect(m_template.GetTemplate(), pParentWnd);
}

BOOL CFODefStyleCloseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndFontName.SubclassDlgItem(IDC_FO_DEFSTYLE_FONTNAME, this);
    m_wndFontSize.SubclassDlgItem(IDC_FO_DEFSTYLE_FONTSIZE, this);
    m_btnTextColor.SubclassDlgItem(IDC_FO_DEFSTYLE_TEXTCOLOR, this);
    m_btnLineColor.SubclassDlgItem(IDC_FO_DEFSTYLE_LINECOLOR, this);
    m_btnLineWidth.SubclassDlgItem(IDC_FO_DEFSTYLE_LINEWIDTH, this);
    m_btnFillColor1.SubclassDlgItem(IDC_FO_DEFSTYLE_FILLCOLOR1, this);
    m_btnFillColor2.SubclassDlgItem(IDC_FO_DEFSTYLE_FILLCOLOR2, this);
    m_btnShadowColor.SubclassDlgItem(IDC_FO_DEFSTYLE_SHADOWCOLOR, this);
    m_btnBold.SubclassDlgItem(IDC_FO_DEFSTYLE_BOLD, this);
    m_btnItalic.SubclassDlgItem(IDC_FO_DEFSTYLE_ITALIC, this);
    m_btnShadow.SubclassDlgItem(IDC_FO_DEFSTYLE_SHADOW, this);
    m_editBrushType.SubclassDlgItem(IDC_FO_DEFSTYLE_BRUSHTYPE, this);
    m_spinBrushType.SubclassDlgItem(IDC_FO_DEFSTYLE_BRUSHSPIN, this);

    m_wndFontName.SelectString(-1, "Arial");
    for (int nSize : kSizes) {
        CString str;
        str.Format("%d", nSize);
        m_wndFontSize.AddString(str);
    }
    m_wndFontSize.SetCurSel(4);

    m_btnTextColor.SetColor(m_crText);
    m_btnLineColor.SetColor(m_crLine);
    m_btnLineWidth.SetLineWidth(m_nLineWidth);
    m_btnFillColor1.SetColor(m_crFill1);
    m_btnFillColor2.SetColor(m_crFill2);
    m_btnShadowColor.SetColor(m_crShadow);
    m_btnBold.SetCheck(m_bBold ? BST_CHECKED : BST_UNCHECKED);
    m_btnItalic.SetCheck(m_bItalic ? BST_CHECKED : BST_UNCHECKED);
    m_btnShadow.SetCheck(m_bShadow ? BST_CHECKED : BST_UNCHECKED);

    m_spinBrushType.SetBuddy(&m_editBrushType);
    m_spinBrushType.SetBase(10);
    m_spinBrushType.SetRange(0, 100);
    m_spinBrushType.SetPos(m_nBrushType);
    m_editBrushType.LimitText(3);
    m_bInit = TRUE;
    return TRUE;
}

void CFODefStyleCloseDlg::ShowStyle(const CFOPShapeDefaultStyle& style)
{
    m_crText = style.m_crFontColor;
    m_crLine = style.m_crLineColor;
    m_nLineWidth = style.m_nLineWidth;
    m_crFill1 = style.m_crFillColor;
    m_crFill2 = style.m_crPatternColor;
    m_nBrushType = style.m_nBrushType;
    m_bShadow = style.m_bShadow;
    m_crShadow = style.m_crShadowColor;
    m_bBold = style.m_nWeight == 700;
    m_bItalic = style.m_bItalic;
    if (!m_hWnd)
        return;
    SelectExact(m_wndFontName, style.m_strFaceName);
    CString strSize;
    strSize.Format("%u", UINT(style.m_nPointSize));
    SelectExact(m_wndFontSize, strSize);
    if (m_wndFontSize.GetCurSel() < 0)
        m_wndFontSize.SetWindowText(strSize);
    m_btnTextColor.SetColor(m_crText);
    m_btnLineColor.SetColor(m_crLine);
    m_btnLineWidth.SetLineWidth(m_nLineWidth);
    m_btnFillColor1.SetColor(m_crFill1);
    m_btnFillColor2.SetColor(m_crFill2);
    m_btnShadowColor.SetColor(m_crShadow);
    m_btnBold.SetCheck(m_bBold ? BST_CHECKED : BST_UNCHECKED);
    m_btnItalic.SetCheck(m_bItalic ? BST_CHECKED : BST_UNCHECKED);
    m_btnShadow.SetCheck(m_bShadow ? BST_CHECKED : BST_UNCHECKED);
    // The spin writes the number into its edit, which stores it back into
    // the selected style: the same value.
    m_spinBrushType.SetPos(m_nBrushType);
}

void CFODefStyleCloseDlg::FillStyle(CFOPShapeDefaultStyle* pStyle)
{
    if (!pStyle)
        return;
    if (m_hWnd) {
        const int nFace = m_wndFontName.GetCurSel();
        if (nFace >= 0) {
            CString strFace;
            m_wndFontName.GetLBText(nFace, strFace);
            pStyle->SetFaceName(strFace);
        }
        CString strSize;
        m_wndFontSize.GetWindowText(strSize);
        int nSize = 0;
        if (FOParsePointSize(strSize, nSize))
            pStyle->SetPointSize(nSize);
    }
    pStyle->SetLineColor(m_crLine);
    pStyle->SetLineWidth(m_nLineWidth);
    pStyle->SetBkColor(m_crFill1);
    pStyle->SetPatternColor(m_crFill2);
    pStyle->SetFontColor(m_crText);
    pStyle->SetShadowColor(m_crShadow);
    pStyle->SetShadow(m_bShadow);
    pStyle->SetBrushType(m_nBrushType);
    pStyle->SetWeight(m_bBold ? 700 : 400);
    pStyle->SetItalic(m_bItalic);
}

CFOPShapeDefaultStyle* CFODefStyleCloseDlg::SelectedStyle() const
{
    return m_pParent ? m_pParent->GetSelectedStyle() : nullptr;
}

void CFODefStyleCloseDlg::StyleChanged(CFOPShapeDefaultStyle* pStyle)
{
    gfxDefStyleData.InitDef(pStyle);
    if (m_pParent)
        m_pParent->UpdateSample(gfxDefStyleData.GetTempDefStyle());
    m_bModify = TRUE;
}

void CFODefStyleCloseDlg::OnSelchangeFontNameCombo()
{
    const int n = m_wndFontName.GetCurSel();
    CFOPShapeDefaultStyle* pStyle = SelectedStyle();
    if (n < 0 || !pStyle)
        return;
    CString strFace;
    m_wndFontName.GetLBText(n, strFace);
    pStyle->SetFaceName(strFace);
    StyleChanged(pStyle);
}

void CFODefStyleCloseDlg::OnSelchangeFontsizeCombo()
{
    // The chosen entry: the edit shows it only after this notification.
    const int n = m_wndFontSize.GetCurSel();
    CFOPShapeDefaultStyle* pStyle = SelectedStyle();
    if (n < 0 || !pStyle)
        return;
    CString strSize;
    m_wndFontSize.GetLBText(n, strSize);
    int nSize = 0;
    if (!FOParsePointSize(strSize, nSize))
        return;
    pStyle->SetPointSize(nSize);
    StyleChanged(pStyle);
}

void CFODefStyleCloseDlg::OnStartColourChange()
{
    m_crText = m_btnTextColor.GetColor();
    if (CFOPShapeDefaultStyle* pStyle = SelectedStyle()) {
        pStyle->SetFontColor(m_crText);
        StyleChanged(pStyle);
    }
}

void CFODefStyleCloseDlg::OnFoFontStyleBold()
{
    m_bBold = m_btnBold.GetCheck() == BST_CHECKED;
    if (CFOPShapeDefaultStyle* pStyle = SelectedStyle()) {
        pStyle->SetWeight(m_bBold ? 700 : 400);
        StyleChanged(pStyle);
    }
}

void CFODefStyleCloseDlg::OnFoFontStyleItalic()
{
    m_bItalic = m_btnItalic.GetCheck() == BST_CHECKED;
    if (CFOPShapeDefaultStyle* pStyle = SelectedStyle()) {
        pStyle->SetItalic(m_bItalic);
        StyleChanged(pStyle);
    }
}

void CFODefStyleCloseDlg::OnLineColourChange()
{
    m_crLine = m_btnLineColor.GetColor();
    if (CFOPShapeDefaultStyle* pStyle = SelectedStyle()) {
        pStyle->SetLineColor(m_crLine);
        StyleChanged(pStyle);
    }
}

void CFODefStyleCloseDlg::OnLineWidthChange()
{
    m_nLineWidth = m_btnLineWidth.GetLineWidth();
    if (CFOPShapeDefaultStyle* pStyle = SelectedStyle()) {
        pStyle->SetLineWidth(m_nLineWidth);
        StyleChanged(pStyle);
    }
}

void CFODefStyleCloseDlg::OnBkColourChange()
{
    m_crFill1 = m_btnFillColor1.GetColor();
    if (CFOPShapeDefaultStyle* pStyle = SelectedStyle()) {
        pStyle->SetBkColor(m_crFill1);
        StyleChanged(pStyle);
    }
}

void CFODefStyleCloseDlg::OnPatternColourChange()
{
    m_crFill2 = m_btnFillColor2.GetColor();
    if (CFOPShapeDefaultStyle* pStyle = SelectedStyle()) {
        pStyle->SetPatternColor(m_crFill2);
        StyleChanged(pStyle);
    }
}

void CFODefStyleCloseDlg::OnChangeFoBrushtypeEdit()
{
    if (!m_bInit)
        return;
    CString strType;
    m_editBrushType.GetWindowText(strType);
    int nType = 0;
    // The type edit takes 0 to 100.
    if (!FOParsePointSize(strType, nType) || nType > 100)
        return;
    m_nBrushType = nType;
    if (CFOPShapeDefaultStyle* pStyle = SelectedStyle()) {
        pStyle->SetBrushType(m_nBrushType);
        StyleChanged(pStyle);
    }
}

void CFODefStyleCloseDlg::OnFoShadowCheck1()
{
    m_bShadow = m_btnShadow.GetCheck() == BST_CHECKED;
    if (CFOPShapeDefaultStyle* pStyle = SelectedStyle()) {
        pStyle->SetShadow(m_bShadow);
        StyleChanged(pStyle);
    }
}

void CFODefStyleCloseDlg::OnShadowColourChange()
{
    m_crShadow = m_btnShadowColor.GetColor();
    if (CFOPShapeDefaultStyle* pStyle = SelectedStyle()) {
        pStyle->SetShadowColor(m_crShadow);
        StyleChanged(pStyle);
    }
}
