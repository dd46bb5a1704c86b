// Printing of the multi-page view: every page of the manager in one job,
// each cut into sheets of the current page's print rectangle, or, with
// print-all off, the drawing view's printing of the current page.
#include "model/CFOMultiPageView.h"

#include "canvas/FOPrintSupport.h"
#include "framework/CDC.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "model/CFOMultiPageModel.h"
#include "model/CFOMultiPageModelManager.h"

// ---- Sheets

void CFOMultiPageView::SheetGrid(CFOMultiPageModel* pPage, long w, long h, int& nCols, int& nRows)
{
    const CSize size = pPage ? pPage->GetCanvasSize() : CSize(0, 0);
    nCols = w > 0 && size.cx > 0 ? int((size.cx + w - 1) / w) : 0;
    nRows = h > 0 && size.cy > 0 ? int((size.cy + h - 1) / h) : 0;
}

CFOMultiPageModelManager* CFOMultiPageView::PrintManager() const
{
    CFODataModel* pModel = GetCurrentModel();
    if (pModel && pModel->IsKindOf(RUNTIME_CLASS(CFOMultiPageModel)))
        if (CFOMultiPageModelManager* pManager = static_cast<CFOMultiPageModel*>(pModel)->GetManager())
            return pManager;
    return m_pManager;
}

int CFOMultiPageView::CalcTotalPrintPages()
{
    CFOMultiPageModelManager* pManager = PrintManager();
    CFODataModel* pCurrent = GetCurrentModel();
    if (!pManager || !pCurrent)
        return 1;
    int nTotal = 0;
    CFOMultiPageModelSet* pPages = pManager->GetModelList();
    for (long i = 0; i < pPages->GetCount(); i++) {
        CFOMultiPageModel* pPage = static_cast<CFOMultiPageModel*>(pPages->GetAt(i));
        if (!pPage)
            continue;
        ComputePrintPosition();
        const CRect rcSheet = pCurrent->GetPrintPosition();
        int nCols, nRows;
        SheetGrid(pPage, rcSheet.Width(), rcSheet.Height(), nCols, nRows);
        pPage->SetTotalPrintPages(nCols * nRows);
        nTotal += nCols * nRows;
    }
    if (nTotal == 0)
        nTotal = 1;
    pManager->SetTotalPrintPages(nTotal);
    return nTotal;
}

CFOMultiPageModel* CFOMultiPageView::FindPageModel(const int& nSheet, int& nSheetInPage)
{
    nSheetInPage = 0;
    CFOMultiPageModelManager* pManager = PrintManager();
    if (!pManager)
        return nullptr;
    CFOMultiPageModelSet* pPages = pManager->GetModelList();
    int nBefore = 0;
    for (long i = 0; i < pPages->GetCount(); i++) {
        CFOMultiPageModel* pPage = static_cast<CFOMultiPageModel*>(pPages->GetAt(i));
        if (!pPage)
            continue;
        const int nCount = pPage->GetTotalPrintPages();
        if (nSheet > nBefore && nSheet <= nBefore + nCount) {
            nSheetInPage = nSheet - nBefore;
            return pPage;
        }
        nBefore += nCount;
    }
    return nullptr;
}

CRect CFOMultiPageView::GetCurrentSingleModelPrintPosition(CFOMultiPageModel* pPage, const int& nSheet)
{
    if (nSheet < 1)
        return pPage ? pPage->GetPrintPosition() : CRect(0, 0, 200, 200);
    CFODataModel* pCurrent = GetCurrentModel();
    const CRect rcSheet = pCurrent ? pCurrent->GetPrintPosition() : CRect(0, 0, 0, 0);
    return GetModelPrintPosition(pPage, nSheet, rcSheet.Width(), rcSheet.Height());
}

// ---- Print preparation

void CFOMultiPageView::PreparePrinter(CPrintInfo* pInfo)
{
    CFODataModel* pModel = GetCurrentModel();
    UpdatePrinterMeasure();
    pModel->UpdatePrinter();
    if (pModel->ValidatePrinter() != 1)
        pModel->SetModifiedFlag(TRUE);
    if (pInfo && pInfo->m_pPD) {
        pModel->GetPrintDlg(pInfo->m_pPD->m_pd);
        if (!pInfo->m_pPD->m_pd.hDC)
            pInfo->m_pPD->m_pd.hDC = pModel->CreatePrinterDC();
    }
}

BOOL CFOMultiPageView::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (!m_bPrintAllPages || !GetCurrentModel() || !pInfo)
        return CFODrawView::OnPreparePrinting(pInfo);
    pInfo->SetMaxPage(UINT(CalcTotalPrintPages()));
    PreparePrinter(pInfo);
    return DoPreparePrinting(pInfo);
}

void CFOMultiPageView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (!m_bPrintAllPages || !GetCurrentModel()) {
        CFODrawView::OnPrepareDC(pDC, pInfo);
        return;
    }
    if (!pInfo) {
        PrepareDrawDC(pDC, TRUE);
        CView::OnPrepareDC(pDC, nullptr);
        return;
    }
    int nSheet = 0;
    CFOMultiPageModel* pPage = FindPageModel(int(pInfo->m_nCurPage), nSheet);
    // The sheet's corner less the printer margins becomes the context's
    // origin; the view keeps its own.
    const CPoint ptOld = GetLogOrigin();
    const CRect rcSheet = GetCurrentSingleModelPrintPosition(pPage, nSheet);
    const CRect rcMargin = GetPrinterMargin();
    SetLogOrigin(rcSheet.left - rcMargin.left, rcSheet.top - GetCanvasAxisDirection() * rcMargin.top);
    PrepareDrawDC(pDC, FALSE);
    SetLogOrigin(ptOld);
    CView::OnPrepareDC(pDC, pInfo);
}

// ---- Printing a sheet

void CFOMultiPageView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (!m_bPrintAllPages || !GetCurrentModel() || !pInfo) {
        CFODrawView::OnPrint(pDC, pInfo);
        return;
    }
    m_rcPrintDraw = pInfo->m_rectDraw;
    int nSheet = 0;
    CFOMultiPageModel* pPage = FindPageModel(int(pInfo->m_nCurPage), nSheet);
    int bPreview = pInfo->m_bPreview;
    DoPrintOnePage(pDC, pPage, nSheet, bPreview, pInfo);
}

void CFOMultiPageView::DoPrintOnePage(CDC* pDC, CFOMultiPageModel* pPage, const int& nSheet, int& bPreview,
                                      CPrintInfo* pInfo)
{
    if (!pDC)
        return;
    if (bPreview) {
        const int nSaved = pDC->SaveDC();
        pDC->SetViewportOrg(0, 0);
        pDC->SetWindowOrg(0, 0);
        DrawPrinterPaperMargins(pDC);
        pDC->RestoreDC(nSaved);
    }
    // A sheet no page holds prints nothing.
    if (!pPage)
        return;
    CRect rcSheet = GetCurrentSingleModelPrintPosition(pPage, nSheet);
    rcSheet.NormalizeRect();
    DoDrawSingleModelPrintObjects(pDC, pPage, rcSheet);
    SingleModelDoDrawPrintHeaderAndFooter(pDC, pPage, nSheet, pInfo);
}

void CFOMultiPageView::DoDrawSingleModelPrintObjects(CDC* pDC, CFOMultiPageModel* pPage, const CRect& rcSheet)
{
    DoDrawModelPrintObjects(pDC, pPage, rcSheet);
}

// ---- Header and footer

void CFOMultiPageView::SingleModelPreparePrintHeaderFooterDC(CDC* pDC, CFOMultiPageModel* pPage)
{
    if (!pDC)
        return;
    pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    if (pPage) {
        if (CFont* pFont = pPage->GetPrintFont(pDC))
            pDC->SelectObject(pFont);
        pDC->SetTextColor(pPage->GetPrintFontColor());
    }
}

void CFOMultiPageView::SingleModelClearPrintHeaderFooterDC(CDC* pDC, CFOMultiPageModel* pPage)
{
    if (pDC)
        pDC->RestoreDC(-1);
    if (pPage)
        pPage->ReleasePrintFontObject();
}

void CFOMultiPageView::SingleModelDoDrawPrintHeaderAndFooter(CDC* pDC, CFOMultiPageModel* pPage, const int& nSheet,
                                                              CPrintInfo* pInfo)
{
    if (!pDC || !pPage)
        return;
    // Page numbers in the bands count the page's own sheets.
    pPage->SetCurrentPrintPages(nSheet);
    SingleModelPreparePrintHeaderFooterDC(pDC, pPage);
    FODrawPrintBands(*pPage, pDC, pInfo);
    SingleModelClearPrintHeaderFooterDC(pDC, pPage);
}

// ---- Printing without a dialog

void CFOMultiPageView::PrintDirect()
{
    if (!m_bPrintAllPages) {
        CFODrawView::PrintDirect();
        return;
    }
    FOPrintDirect(
        *this, [this] { return CalcTotalPrintPages(); },
        [this](CDC* pDC, CPrintInfo* pInfo) { OnPrepareDC(pDC, pInfo); },
        [this](CDC* pDC, CPrintInfo* pInfo) { OnPrint(pDC, pInfo); });
}
