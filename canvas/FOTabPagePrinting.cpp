#include "canvas/FOTabPagePrinting.h"

#include "canvas/CFOPCanvasCore.h"
#include "canvas/FOPrintSupport.h"
#include "framework/CDC.h"
#include "framework/CGdiObject.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "framework/PrintSpooler.h"
#include "model/CFOTabModelManager.h"
#include "model/CFOTabPageModel.h"
#include "render/CFOPVisualProxy.h"
#include "render/FOGlobalData.h"
#include "resources/FrameworkRes.h"

namespace FOTabPagePrint {

namespace {

// Pages of size w x h over the canvas size, a quotient raised by one only
// for a positive remainder.
int CeilDiv(long n, long d)
{
    if (d <= 0 || n <= 0)
        return 0;
    return int(n / d + (n % d > 0 ? 1 : 0));
}

CSize BoundPageSize(const CFOPCanvasCore& canvas)
{
    CFOTabPageModel* pBound = BoundModel(canvas);
    if (!pBound)
        return CSize(0, 0);
    const CRect rc = pBound->GetPrintPosition();
    return CSize(rc.Width(), rc.Height());
}

} // namespace

CFOTabPageModel* BoundModel(const CFOPCanvasCore& canvas)
{
    return dynamic_cast<CFOTabPageModel*>(canvas.GetCurrentModel());
}

CFOTabModelManager* Manager(const CFOPCanvasCore& canvas)
{
    CFOTabPageModel* pBound = BoundModel(canvas);
    return pBound ? pBound->GetManager() : nullptr;
}

int CalcTotalPages(CFOPCanvasCore& canvas)
{
    CFOTabModelManager* pManager = Manager(canvas);
    int nTotal = 0;
    if (pManager) {
        for (int i = 0; i < pManager->GetTabCount(); i++) {
            CFOTabPageModel* pModel = pManager->GetTabPtr(i);
            if (!pModel)
                continue;
            canvas.ComputePrintPosition();
            const CSize canvasSize = pModel->GetCanvasSize();
            const CSize page = BoundPageSize(canvas);
            const int nPages = CeilDiv(canvasSize.cx, page.cx) * CeilDiv(canvasSize.cy, page.cy);
            pModel->SetTotalPrintPages(nPages);
            nTotal += nPages;
        }
    }
    if (nTotal == 0)
        nTotal = 1;
    if (pManager)
        pManager->SetTotalPrintPages(nTotal);
    return nTotal;
}

CFOTabPageModel* FindPageModel(const CFOPCanvasCore& canvas, int nPage, int& nLocal)
{
    nLocal = 0;
    CFOTabModelManager* pManager = Manager(canvas);
    if (!pManager)
        return nullptr;
    int nBefore = 0;
    for (int i = 0; i < pManager->GetTabCount(); i++) {
        CFOTabPageModel* pModel = pManager->GetTabPtr(i);
        if (!pModel)
            continue;
        const int nCount = pModel->GetTotalPrintPages();
        if (nPage > nBefore && nPage <= nBefore + nCount) {
            nLocal = nPage - nBefore;
            return pModel;
        }
        nBefore += nCount;
    }
    return nullptr;
}

CRect PagePosition(CFOPCanvasCore& canvas, CFOTabPageModel* pModel, int nLocal)
{
    if (nLocal < 1)
        return pModel ? CRect(pModel->GetPrintPosition()) : CRect(0, 0, 200, 200);
    const CSize page = BoundPageSize(canvas);
    const long w = page.cx, h = page.cy;
    if (w < 1 || h < 1)
        return CRect(0, 0, 0, 0);
    const int nCols = pModel ? CeilDiv(pModel->GetCanvasSize().cx, w) : 0;
    const int nIndex = nLocal - 1;
    const int nRow = nCols ? nIndex / nCols : 0, nCol = nCols ? nIndex % nCols : 0;
    CPoint o = canvas.GetVirtualOrigin();
    const int d = canvas.GetCanvasAxisDirection();
    if (d == -1)
        o.y += canvas.GetVirtualSize().cy;
    return CRect(o.x + nCol * w, o.y + d * nRow * h, o.x + (nCol + 1) * w, o.y + d * (nRow + 1) * h);
}

BOOL PreparePrinting(CFOPCanvasCore& canvas, CPrintInfo* pInfo, int nTotal)
{
    CFOTabPageModel* pBound = BoundModel(canvas);
    if (!pInfo || !pBound)
        return FALSE;
    pInfo->SetMaxPage(UINT(nTotal));
    canvas.UpdatePrinterMeasure();
    pBound->UpdatePrinter();
    if (pBound->ValidatePrinter() != 1)
        pBound->SetModifiedFlag(TRUE);
    if (pInfo->m_pPD) {
        pBound->GetPrintDlg(pInfo->m_pPD->m_pd);
        if (!pInfo->m_pPD->m_pd.hDC)
            pInfo->m_pPD->m_pd.hDC = pBound->CreatePrinterDC();
    }
    return TRUE;
}

void PreparePrintDC(CFOPCanvasCore& canvas, CDC* pDC, CPrintInfo* pInfo)
{
    int nLocal = 0;
    CFOTabPageModel* pModel = FindPageModel(canvas, int(pInfo->m_nCurPage), nLocal);
    const CPoint ptOld = canvas.GetLogOrigin();
    const CRect rcPage = PagePosition(canvas, pModel, nLocal);
    const CRect rcMargin = canvas.GetPrinterMargin();
    canvas.SetLogOrigin(rcPage.left - rcMargin.left, rcPage.top - canvas.GetCanvasAxisDirection() * rcMargin.top);
    canvas.PrepareDrawDC(pDC, FALSE);
    canvas.SetLogOrigin(ptOld);
}

void DrawObjects(CFOPCanvasCore& canvas, CDC* pDC, CFOTabPageModel* pModel, const CRect& rcPage)
{
    // The in-view bookkeeping stays with the bound model, as the canvas's
    // own print drawing keeps it; the printed model draws every visible
    // shape whatever that list holds.
    CFODataModel* pBound = canvas.GetCurrentModel();
    if (!pDC || !pModel || !pBound)
        return;
    const BOOL bUpward = canvas.GetCanvasAxisDirection() == -1;
    if (bUpward)
        gfxData.m_bMirroredAxis = TRUE;
    CRect rcDev = rcPage;
    pDC->LPtoDP(&rcDev);
    rcDev.NormalizeRect();
    CRgn rgn;
    rgn.CreateRectRgnIndirect(&rcDev);
    pDC->SelectClipRgn(&rgn);
    {
        CBrush brush;
        brush.CreateSolidBrush(0xFFFFFF);
        RECT r = rcPage;
        VxDraw()->GDIFillRect(pDC, &r, &brush);
    }
    pBound->m_rcInvalid = FOPRect(rcPage);
    pBound->EnableUpdate(FALSE);
    pBound->DoGenInViewLinks(FOPRect(rcPage));
    pModel->SelectForm(canvas.GetSelectShapes()->IsEmpty());
    pModel->OnDrawBack(pDC, rcPage);
    VxDraw()->Create(1);
    pModel->OnPrintShape(pDC, rcPage);
    if (canvas.m_bTabOrderMode)
        pModel->OnDrawTabOrder(pDC, rcPage);
    pBound->DoClearInViewLinks();
    pDC->SelectClipRgn(nullptr);
    if (bUpward)
        gfxData.m_bMirroredAxis = FALSE;
}

void PrepareHeaderFooterDC(CDC* pDC, CFOTabPageModel* pModel)
{
    if (!pDC)
        return;
    pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    if (pModel) {
        if (CFont* pFont = pModel->GetPrintFont(pDC))
            pDC->SelectObject(pFont);
        pDC->SetTextColor(pModel->GetPrintFontColor());
    }
}

void ClearHeaderFooterDC(CDC* pDC, CFOTabPageModel* pModel)
{
    if (pDC)
        pDC->RestoreDC(-1);
    if (pModel)
        pModel->ReleasePrintFontObject();
}

void DrawHeaderFooterBands(CDC* pDC, CFOTabPageModel* pModel, CPrintInfo* pInfo)
{
    if (pDC && pModel)
        FODrawPrintBands(*pModel, pDC, pInfo);
}

} // namespace FOTabPagePrint
