// The extended view's printing: the page grid over the virtual area, the
// device context of a page, the printing steps, the preview, and the
// context menu.
#include "canvas/CFOExtView.h"

#include "canvas/FOPOwnScrollBars.h"
#include "canvas/FOPPreviewSupport.h"
#include "framework/CDC.h"
#include "framework/CFrameWnd.h"
#include "framework/CWinThread.h"
#include "framework/CPrintInfo.h"
#include "model/CFODataModel.h"
#include "resources/FrameworkRes.h"

CRect CFOExtView::GetCurrentPrintPosition(const int& nPage)
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel || nPage < 1)
        return CRect(0, 0, 0, 0);
    const CRect rcPage = pModel->GetPrintPosition();
    const long pw = rcPage.Width(), ph = rcPage.Height();
    if (pw <= 0 || ph <= 0)
        return CRect(0, 0, 0, 0);
    const long cx = pModel->GetCanvasSize().cx;
    const long nColumns = cx > 0 ? (cx + pw - 1) / pw : 0;
    const long nRow = nColumns ? (nPage - 1) / nColumns : 0;
    const long nCol = nColumns ? (nPage - 1) % nColumns : 0;
    CPoint vo = GetVirtualOrigin();
    const long d = GetCanvasAxisDirection();
    if (d == -1)
        vo.y += GetVirtualSize().cy;
    return CRect(vo.x + nCol * pw, vo.y + d * nRow * ph, vo.x + (nCol + 1) * pw, vo.y + d * (nRow + 1) * ph);
}

void CFOExtView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (!pInfo) {
        PrepareDrawDC(pDC, TRUE);
        CView::OnPrepareDC(pDC, pInfo);
        return;
    }
    FOPOwnScrollBars<CFOExtView>::PreparePrintDC(*this, pDC, pInfo);
    CView::OnPrepareDC(pDC, pInfo);
}

BOOL CFOExtView::OnPreparePrinting(CPrintInfo* pInfo)
{
    OnFOPPreparePrinting(pInfo);
    if (pInfo->GetMinPage() > pInfo->GetMaxPage())
        pInfo->SetMaxPage(pInfo->GetMinPage());
    return DoPreparePrinting(pInfo);
}

void CFOExtView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    OnFOPBeginPrinting(pDC, pInfo);
}

void CFOExtView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    OnFOPEndPrinting(pDC, pInfo);
}

void CFOExtView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    m_rcPrintDraw = pInfo->m_rectDraw;
    OnFOPPrint(pDC, pInfo);
}

// The framework's preview sequence with the canvas's own preview bar.
int CFOExtView::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                               CPrintPreviewState* pState)
{
    return FOPDoPrintPreview(this, this, nIDResource, pPrintView, pPreviewViewClass, pState, TRUE);
}

void CFOExtView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (!IsHostDesignMode())
        return;
    ShowCanvasContextMenu(pWnd ? pWnd : this, point);
}
