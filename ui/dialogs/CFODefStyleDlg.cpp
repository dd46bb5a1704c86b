#include "ui/dialogs/CFODefStyleDlg.h"

#include "framework/CWinApp.h"
#include "render/CFODrawHelper.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "ui/dialogs/FODefStyleTemplates.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFODefStyleDlg, CDialog)

BEGIN_MESSAGE_MAP(CFODefStyleDlg, CDialog)
    ON_BN_CLICKED(IDC_FO_DEFSTYLE_ADD, &CFODefStyleDlg::OnButtonAdd)
    ON_BN_CLICKED(IDC_FO_DEFSTYLE_DELETE, &CFODefStyleDlg::OnFoCompDelete)
    ON_LBN_SELCHANGE(IDC_FO_DEFSTYLE_LIST, &CFODefStyleDlg::OnSelchangeListStyle)
    ON_LBN_DBLCLK(IDC_FO_DEFSTYLE_LIST, &CFODefStyleDlg::OnDblclkListStyle)
    ON_EN_KILLFOCUS(IDC_FO_DEFSTYLE_NAME, &CFODefStyleDlg::OnKillfocusFoEditNew)
    ON_CONTROL(FOP_PICKER_CHANGED, IDC_FO_DEFSTYLE_CANVAS, &CFODefStyleDlg::OnCanvasColourChange)
    ON_BN_CLICKED(IDC_FO_DEFSTYLE_HELP, &CFODefStyleDlg::OnButtonHelp)
END_MESSAGE_MAP()

namespace {

// A placeholder's rectangle in the dialog's client coordinates; the
// placeholder itself goes, so that its id is free for the window made there.
CRect TakePlaceholder(CWnd* pDlg, UINT nID)
{
    CRect rc(0, 0, 0, 0);
    if (CWnd* p = pDlg->GetDlgItem(nID)) {
        p->GetWindowRect(&rc);
        pDlg->ScreenToClient(&rc);
        p->DestroyWindow();
    }
    return rc;
}

} // namespace

CFODefStyleDlg::CFODefStyleDlg(CWnd* pParent)
    : m_crCanvas(RGB(255, 255, 255)), m_bModify(FALSE), m_bInit(FALSE), m_pageClose(this), m_pageLine(this),
      m_template(FOBuildDefStyleTemplate())
{
    InitModalIndirect(m_template.GetTemplate(), pParent);
    m_nIDHelp = IDD;
}

BOOL CFODefStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_listStyle.SubclassDlgItem(IDC_FO_DEFSTYLE_LIST, this);
    m_editName.SubclassDlgItem(IDC_FO_DEFSTYLE_NAME, this);
    m_btnCanvas.SubclassDlgItem(IDC_FO_DEFSTYLE_CANVAS, this);
    m_btnHelp.SubclassDlgItem(IDC_FO_DEFSTYLE_HELP, this);
    m_btnCanvas.SetColor(m_crCanvas);

    m_btnHelp.SetBitmap(IDB_FO_DEFSTYLE_HELP);
    m_btnHelp.SetBtnCursor(IDC_FO_DEFSTYLE_HELPCURSOR);
    if (gfxData.m_fontRegular.GetSafeHandle()) {
        m_editName.SetFont(&gfxData.m_fontRegular);
        m_listStyle.SetFont(&gfxData.m_fontRegular);
    }

    const CRect rcSample = TakePlaceholder(this, IDC_FO_DEFSTYLE_SAMPLE);
    m_wndSample.Create(m_ResultStyle, rcSample, this, IDC_FO_DEFSTYLE_SAMPLE);

    const CRect rcTabs = TakePlaceholder(this, IDC_FO_DEFSTYLE_TABS);
    if (m_wndTab.Create(WS_VISIBLE | WS_TABSTOP, rcTabs, this, IDC_FO_DEFSTYLE_TABCTRL)) {
        m_wndTab.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        CString strGeneral, strLine;
        strGeneral.LoadString(IDS_FO_DEFSTYLE_GENERAL);
        strLine.LoadString(IDS_FO_DEFSTYLE_LINE);
        if (m_pageClose.CreatePage(&m_wndTab))
            m_wndTab.AddPage(&m_pageClose, strGeneral);
        if (m_pageLine.CreatePage(&m_wndTab))
            m_wndTab.AddPage(&m_pageLine, strLine);
        m_wndTab.SetDrawFlatBorder(TRUE, FALSE);
        m_wndTab.SetDrawMoneyMode(TRUE, FALSE);
        m_wndTab.GetTabWnd()->SetTabPageIconSize(16);
        m_wndTab.SetTabTotalHeightOrWidth(150, FALSE);
        m_wndTab.GetTabWnd()->SetActiveTabBkColor(gfxData.m_clrBtnFace, FALSE);
        m_wndTab.GetTabWnd()->SetInActiveTabBkColor(0xF8FEFF, FALSE);
        m_wndTab.ActivatePage(0);
    }

    InitStyleComboBox();
    m_wndSample.UpdateShapes(m_ResultStyle);
    m_bInit = TRUE;
    return TRUE;
}

void CFODefStyleDlg::InitStyleComboBox()
{
    m_listStyle.ResetContent();
    m_arNames.RemoveAll();
    CFOPShapeDefaultStyleList* pList = gfxDefStyleData.GetDefStyleList();
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CFOPShapeDefaultStyle* pStyle = pList->GetNext(pos);
        const int n = m_listStyle.AddString(pStyle->GetItemCaption());
        if (n >= 0)
            m_listStyle.SetItemDataPtr(n, pStyle);
        m_arNames.Add(pStyle->GetItemCaption());
    }
    if (m_listStyle.GetCount() == 0)
        return;
    int nSel = m_listStyle.FindString(-1, m_ResultStyle.GetItemCaption());
    if (nSel < 0)
        nSel = 0;
    m_listStyle.SetCurSel(nSel);
    if (CFOPShapeDefaultStyle* pStyle = GetSelectedStyle())
        ShowStyle(*pStyle);
}

CFOPShapeDefaultStyle* CFODefStyleDlg::GetSelectedStyle() const
{
    if (!m_listStyle.m_hWnd)
        return nullptr;
    const int n = m_listStyle.GetCurSel();
    if (n < 0)
        return nullptr;
    return static_cast<CFOPShapeDefaultStyle*>(m_listStyle.GetItemDataPtr(n));
}

void CFODefStyleDlg::ShowStyle(const CFOPShapeDefaultStyle& style)
{
    m_strName = style.GetItemCaption();
    if (m_editName.m_hWnd)
        m_editName.SetWindowText(m_strName);
    m_crCanvas = style.m_crCanvasColor;
    if (m_btnCanvas.m_hWnd)
        m_btnCanvas.SetColor(m_crCanvas);
    m_pageClose.ShowStyle(style);
    m_pageLine.ShowStyle(style);
}

void CFODefStyleDlg::UpdateSample(const CFOPShapeDefaultStyle& style)
{
    m_wndSample.UpdateShapes(style);
    if (m_wndSample.m_hWnd)
        m_wndSample.Invalidate();
}

void CFODefStyleDlg::ShowSelected()
{
    CFOPShapeDefaultStyle* pStyle = GetSelectedStyle();
    if (!pStyle)
        return;
    ShowStyle(*pStyle);
    gfxDefStyleData.InitDef(pStyle);
    UpdateSample(gfxDefStyleData.GetTempDefStyle());
    m_bModify = TRUE;
}

void CFODefStyleDlg::SelectStyle(const CString& strName)
{
    int nSel = m_listStyle.FindStringExact(-1, strName);
    if (nSel < 0)
        nSel = m_listStyle.FindString(-1, strName);
    if (nSel >= 0)
        m_listStyle.SetCurSel(nSel);
    ShowSelected();
    if (CFOPShapeDefaultStyle* pStyle = GetSelectedStyle())
        m_ResultStyle = *pStyle;
}

void CFODefStyleDlg::OnSelchangeListStyle()
{
    ShowSelected();
}

BOOL CFODefStyleDlg::FindStyle(const CString& strName) const
{
    for (int i = 0; i < m_arNames.GetSize(); i++)
        if (CFODrawHelper::IsTwoStringEq(m_arNames[i], strName))
            return TRUE;
    return FALSE;
}

CString CFODefStyleDlg::GetUniqueStyleName(const CString& strBase) const
{
    CString strName;
    for (UINT n = 1;; n++) {
        strName.Format("%s%u", static_cast<LPCTSTR>(strBase), n);
        if (!FindStyle(strName))
            return strName;
    }
}

CFOPShapeDefaultStyle* CFODefStyleDlg::AddStyleFromControls(const CString& strName)
{
    CFOPShapeDefaultStyle* pStyle = gfxDefStyleData.AddNewDefStyle(strName);
    if (!pStyle) {
        ::MessageBeep(MB_OK);
        if (m_editName.m_hWnd)
            m_editName.SetFocus();
        return nullptr;
    }
    m_pageClose.FillStyle(pStyle);
    pStyle->SetCanvasColor(m_crCanvas);
    m_pageLine.FillStyle(pStyle);
    const int n = m_listStyle.AddString(pStyle->GetItemCaption());
    if (n >= 0)
        m_listStyle.SetItemDataPtr(n, pStyle);
    SelectStyle(pStyle->GetItemCaption());
    m_arNames.Add(pStyle->GetItemCaption());
    return pStyle;
}

void CFODefStyleDlg::OnButtonAdd()
{
    AddStyleFromControls(GetUniqueStyleName("New Style"));
}

void CFODefStyleDlg::OnKillfocusFoEditNew()
{
    CString strText;
    m_editName.GetWindowText(strText);
    m_strName = strText;
    CFOPShapeDefaultStyle* pStyle = GetSelectedStyle();
    CString strTrimmed(strText);
    strTrimmed.TrimLeft();
    strTrimmed.TrimRight();
    if (!pStyle || strTrimmed.IsEmpty() || FindStyle(strText))
        return;
    pStyle->SetItemCaption(strText);
    gfxDefStyleData.InitDef(pStyle);
    UpdateSample(gfxDefStyleData.GetTempDefStyle());
    InitStyleComboBox();
    SelectStyle(strText);
    m_bModify = TRUE;
}

void CFODefStyleDlg::OnFoCompDelete()
{
    const int nSel = m_listStyle.GetCurSel();
    CFOPShapeDefaultStyle* pStyle = GetSelectedStyle();
    if (!pStyle)
        return;
    if (AfxMessageBox(IDS_FO_DEFSTYLE_DELETE, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    gfxDefStyleData.RemoveStyle(pStyle);
    // Out of the set, the style is no one's.
    delete pStyle;
    InitStyleComboBox();
    const int nCount = m_listStyle.GetCount();
    if (nCount == 0) {
        m_listStyle.SetCurSel(-1);
        return;
    }
    m_listStyle.SetCurSel(nSel > 0 ? std::min(nSel - 1, nCount - 1) : 0);
    ShowSelected();
}

void CFODefStyleDlg::OnCanvasColourChange()
{
    m_crCanvas = m_btnCanvas.GetColor();
    CFOPShapeDefaultStyle* pStyle = GetSelectedStyle();
    if (!pStyle)
        return;
    pStyle->SetCanvasColor(m_crCanvas);
    gfxDefStyleData.InitDef(pStyle);
    UpdateSample(gfxDefStyleData.GetTempDefStyle());
    m_bModify = TRUE;
}

void CFODefStyleDlg::OnButtonHelp()
{
    VxDraw()->DoExeBtnHelp(IDD);
}

void CFODefStyleDlg::OnDblclkListStyle()
{
    OnOK();
}

void CFODefStyleDlg::OnOK()
{
    CString strText;
    m_editName.GetWindowText(strText);
    m_strName = strText;
    if (!strText.IsEmpty() && !FindStyle(strText))
        AddStyleFromControls(strText);
    CFOPShapeDefaultStyle* pStyle = GetSelectedStyle();
    if (!pStyle) {
        m_listStyle.SetFocus();
        return;
    }
    m_ResultStyle = *pStyle;
    EndDialog(IDOK);
}
