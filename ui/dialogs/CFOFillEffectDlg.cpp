#include "ui/dialogs/CFOFillEffectDlg.h"

#include "framework/CDataExchange.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "resources/CellDialogsRes.h"

IMPLEMENT_DYNAMIC(CFOFillEffectDlg, CDialog)

BEGIN_MESSAGE_MAP(CFOFillEffectDlg, CDialog)
    ON_WM_NCACTIVATE()
    ON_WM_HSCROLL()
    ON_BN_CLICKED(IDC_FO_DLG_HELP, &CFOFillEffectDlg::OnButtonHelp)
    ON_BN_CLICKED(IDC_FO_FILL_GRADIENT, &CFOFillEffectDlg::OnFoBrowseFile)
END_MESSAGE_MAP()

CFOFillEffectDlg::~CFOFillEffectDlg() {}

void CFOFillEffectDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FO_DLG_HELP, m_btnHelp);
    DDX_Text(pDX, IDC_FO_FILL_TRANSEDIT, m_nTransparent);
    DDX_Control(pDX, IDC_FO_FILL_TRANSSLIDER, m_wndTransparent);
}

void CFOFillEffectDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    TakeChoosers();
    if (m_crPattern != m_crLoadPattern || m_crFill != m_crLoadFill || m_nTransparent != m_nLoadTransparent ||
        m_nBrushType != m_nLoadBrushType)
        m_bModified = TRUE;
    EndDialog(IDOK);
}

void CFOFillEffectDlg::OnEndDialog()
{
    OnOK();
}

void CFOFillEffectDlg::OnHScroll(UINT, UINT, CScrollBar*)
{
    OnHScrollSlider();
}

void CFOFillEffectDlg::OnHScrollSlider()
{
    if (!m_wndTransparent.m_hWnd)
        return;
    m_nTransparent = m_wndTransparent.GetPos();
    ::SetDlgItemInt(m_hWnd, IDC_FO_FILL_TRANSEDIT, UINT(m_nTransparent), TRUE);
}

void CFOFillEffectDlg::OnButtonHelp()
{
    VxDraw()->DoExeBtnHelp(IDD_FO_FILL_EFFECTS);
}

BOOL CFOFillEffectDlg::OnNcActivate(BOOL bActive)
{
    // A picker's pop-up keeps the caption active.
    if (FODiscardNcActivate())
        return TRUE;
    return CDialog::OnNcActivate(bActive);
}
