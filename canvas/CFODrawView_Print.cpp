// Printing and print preview of the drawing view: the framework's steps
// handed to the canvas, the direct print to the default printer and the
// preview with the library's bar.
#include "canvas/CFODrawView.h"

#include "canvas/FOPPreviewSupport.h"
#include "canvas/FOPrintSupport.h"
#include "framework/CDC.h"
#include "framework/CFrameWnd.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "framework/CWinApp.h"
#include "framework/CWinThread.h"
#include "framework/FrameworkMessages.h"
#include "framework/PrintSpooler.h"
#include "model/CFODataModel.h"
#include "resources/FrameworkRes.h"

BOOL CFODrawView::OnPreparePrinting(CPrintInfo* pInfo)
{
    OnFOPPreparePrinting(pInfo);
    return DoPreparePrinting(pInfo);
}

void CFODrawView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    OnFOPBeginPrinting(pDC, pInfo);
}

void CFODrawView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (pInfo && GetCurrentModel()) {
        // The page's corner less the printer margins becomes the origin of
        // the context; the view keeps its own.
        const CPoint ptOld = GetLogOrigin();
        const CRect rcPage = GetCurrentPrintPosition(int(pInfo->m_nCurPage));
        const CRect rcMargin = GetPrinterMargin();
        SetLogOrigin(rcPage.left - rcMargin.left, rcPage.top - GetCanvasAxisDirection() * rcMargin.top);
        PrepareDrawDC(pDC, FALSE);
        SetLogOrigin(ptOld);
        CView::OnPrepareDC(pDC, pInfo);
        return;
    }
    PrepareDrawDC(pDC, TRUE);
    CView::OnPrepareDC(pDC, nullptr);
}

void CFODrawView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (pInfo)
        m_rcPrintDraw = pInfo->m_rectDraw;
    OnFOPPrint(pDC, pInfo);
}

void CFODrawView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    OnFOPEndPrinting(pDC, pInfo);
    if (GetCurrentZoomMode() != 2 || !m_hWnd)
        return;
    // Fitted to the page: back to where the scroll bars stand.
    CPoint pt = GetDeviceScrollPosition();
    FODPtoLP(&pt, 1);
    SetLogOrigin(pt);
    if (HasUsableScrollBar(SB_VERT) || HasUsableScrollBar(SB_HORZ)) {
        SCROLLINFO h = {}, v = {};
        h.cbSize = v.cbSize = sizeof(SCROLLINFO);
        h.fMask = v.fMask = SIF_ALL;
        GetScrollInfo(SB_HORZ, &h, SIF_ALL);
        GetScrollInfo(SB_VERT, &v, SIF_ALL);
        DoMoveView(CPoint(h.nTrackPos, v.nTrackPos));
    } else {
        DoMoveView(CPoint(0, 0));
    }
}

void CFODrawView::PrintDirect()
{
    FOPrintDirect(
        *this,
        [this] {
            ComputePrintPosition();
            const int nLast = GetLastPrintPage();
            GetCurrentModel()->SetTotalPrintPages(nLast);
            return nLast;
        },
        [this](CDC* pDC, CPrintInfo* pInfo) { OnPrepareDC(pDC, pInfo); },
        [this](CDC* pDC, CPrintInfo* pInfo) { OnPrint(pDC, pInfo); });
}

BOOL CFODrawView::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                                 CPrintPreviewState* pState)
{
    return FOPDoPrintPreview(this, this, nIDResource, pPrintView, pPreviewViewClass, pState, FALSE);
}
