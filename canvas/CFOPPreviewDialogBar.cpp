#include "canvas/CFOPPreviewDialogBar.h"

#include "canvas/CFOPCanvasCore.h"
#include "canvas/CFOPreviewView.h"
#include "model/CFODataModel.h"
#include "resources/CanvasPrintRes.h"

BEGIN_MESSAGE_MAP(CFOPPreviewDialogBar, CDialogBar)
    ON_WM_GETDLGCODE()
    ON_CBN_SELCHANGE(ID_FO_PREVIEW_PRINTERS, OnSelchangeFopPrintersCombobox)
    ON_BN_CLICKED(ID_FO_PREVIEW_SETUP, OnFoPagesetupButton)
    ON_BN_CLICKED(ID_FO_PREVIEW_LANDSCAPE, OnFoCheckLandscape)
END_MESSAGE_MAP()

CFOPPreviewDialogBar::CFOPPreviewDialogBar() : m_pCanvas(nullptr), m_pPreviewView(nullptr), m_bLandscape(0) {}

CFOPPreviewDialogBar::~CFOPPreviewDialogBar() {}

void CFOPPreviewDialogBar::UpdateBar()
{
    if (!m_pCanvas || !m_pCanvas->GetCurrentModel())
        return;
    m_bLandscape = m_pCanvas->GetCurrentModel()->GetPrintOrientation() == 2 ? 1 : 0;
    if (GetSafeHwnd())
        CheckDlgButton(ID_FO_PREVIEW_LANDSCAPE, m_bLandscape);
}

void CFOPPreviewDialogBar::OnFoPagesetupButton()
{
    if (!m_pCanvas || !m_pCanvas->OnFOPPageSetup())
        return;
    UpdateBar();
    if (m_pPreviewView)
        m_pPreviewView->RefreshView();
}

void CFOPPreviewDialogBar::OnFoCheckLandscape()
{
    m_bLandscape = !m_bLandscape;
    if (!m_pCanvas)
        return;
    m_pCanvas->ChangePrinterOrientation(m_bLandscape ? 2 : 1);
    if (m_pPreviewView)
        m_pPreviewView->RefreshView();
}

void CFOPPreviewDialogBar::OnSelchangeFopPrintersCombobox()
{
    // The choice does not reach the preview or the printer used.
    if (GetSafeHwnd())
        SendDlgItemMessage(ID_FO_PREVIEW_PRINTERS, CB_GETCURSEL, 0, 0);
}

UINT CFOPPreviewDialogBar::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
}
