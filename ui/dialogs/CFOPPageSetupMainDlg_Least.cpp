#include "ui/dialogs/CFOPPageSetupMainDlg.h"

#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"

INT_PTR CFOPPageSetupMainDlg::DoModal()
{
    OnInitDialog();
    return IDOK;
}

BOOL CFOPPageSetupMainDlg::OnInitDialog()
{
    CFODataModel* pModel = m_pModel;
    m_page0.m_pModel = m_page1.m_pModel = m_page2.m_pModel = pModel;
    if (!pModel)
        return TRUE;
    m_page0.m_bPrintGrid = pModel->IsGridPrintable();
    if (CFOFormProperties* fp = pModel->GetDefaultProperty()) {
        m_page0.m_dScale = m_page0.m_dPrevScaleX = fp->GetPrintXScale();
        m_page0.m_dPrevScaleY = fp->GetPrintYScale();
    }
    m_page0.m_nLandscape = pModel->GetPrintOrientation() == 2 ? 1 : 0;
    m_bLandscape = m_page0.m_nLandscape;
    // Without a list the paper chosen is the one the model has.
    m_page0.m_strCurrentPaper = m_page0.m_strChosenPaper = pModel->GetPaperName();

    m_page1.m_bFitToPages = pModel->IsLockWithPages();
    const int nAcross = pModel->GetPageWidthWithPrintPages();
    const int nDown = pModel->GetPageHeightWithPrintPages();
    m_page1.m_nPagesAcross = nAcross < 1 ? 1 : nAcross;
    m_page1.m_nPagesDown = nDown < 1 ? 1 : nDown;
    m_page1.m_nUnitSel = int(pModel->GetUIUnit());
    double w = 0.0, h = 0.0;
    pModel->GetPagePositionNew(w, h);
    pModel->ConvertMapLogTo(pModel->GetUIUnit(), w, FALSE);
    pModel->ConvertMapLogTo(pModel->GetUIUnit(), h, TRUE);
    m_page1.m_dWidth = w;
    m_page1.m_dHeight = h;
    if (h > 0.0)
        m_dAspectRatio = w / h;

    const FOPFraction* pScale = pModel->GetUIScale();
    m_page2.m_nNumerator = int(pScale->GetNumerator());
    m_page2.m_nDenominator = int(pScale->GetDenominator());
    return TRUE;
}
