// Printing and print preview of the drawing view: the framework's steps
// handed to the canvas, the direct print to the default printer and the
// preview with the library's bar.
#include "canvas/CFODrawView.h"

#include "canvas/FOPPreviewSupport.h"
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
    const BOOL bLock = LockUpdate(TRUE);
    FinishAllBox(0, CPoint(0, 0));
    LockUpdate(bLock);
    SetPrinting(TRUE);

    CFODataModel* pModel = GetCurrentModel();
    CPrintDialog* pDlg =
        new CPrintDialog(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE);
    HDC hDC = nullptr;
    if (pModel && pDlg->GetDefaults()) {
        // The defaults may come with a context of their own: one is made here.
        if (pDlg->m_pd.hDC) {
            mvx::Spooler().DeleteDC(pDlg->m_pd.hDC);
            pDlg->m_pd.hDC = nullptr;
        }
        hDC = pDlg->CreatePrinterDC();
    }
    // The device names and mode of the defaults are this job's alone.
    const HGLOBAL hDevNames = pDlg->m_pd.hDevNames, hDevMode = pDlg->m_pd.hDevMode;
    if (!hDC) {
        delete pDlg;
        if (hDevNames)
            ::GlobalFree(hDevNames);
        if (hDevMode)
            ::GlobalFree(hDevMode);
        SetPrinting(FALSE);
        return;
    }
    CDC dcPrint;
    dcPrint.Attach(hDC);
    pDlg->m_pd.hDC = nullptr;
    dcPrint.m_bPrinting = TRUE;

    CString strTitle;
    strTitle.LoadString(AFX_IDS_APP_TITLE);
    DOCINFOA di = {};
    di.cbSize = sizeof di;
    di.lpszDocName = strTitle;

    CPrintInfo info;
    delete info.m_pPD;
    info.m_pPD = pDlg;
    info.m_bDirect = TRUE;

    BOOL bGood = dcPrint.StartDoc(&di) > 0;
    const int nLast = GetDirectPrintPages();
    info.SetMinPage(1);
    info.SetMaxPage(UINT(nLast));
    pDlg->m_pd.nFromPage = 1;
    pDlg->m_pd.nToPage = WORD(nLast);
    UpdatePrinterMeasure();
    pModel->UpdatePrinter();
    if (pModel->ValidatePrinter() != 1)
        pModel->SetModifiedFlag(TRUE);

    for (int nPage = 1; nPage <= nLast && bGood; nPage++) {
        dcPrint.StartPage();
        info.m_nCurPage = UINT(nPage);
        OnPrepareDC(&dcPrint, &info);
        // The page's printable area in logical units, as the framework's
        // print command gives it.
        info.m_rectDraw.SetRect(0, 0, dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
        dcPrint.DPtoLP(&info.m_rectDraw);
        OnPrint(&dcPrint, &info);
        bGood = dcPrint.EndPage() > 0;
    }
    if (bGood)
        dcPrint.EndDoc();
    else
        dcPrint.AbortDoc();
    mvx::Spooler().DeleteDC(dcPrint.Detach());
    // The framework's print flow ends printing in its last step; so does
    // this one.
    SetPrinting(FALSE);
    pDlg->m_pd.hDevNames = nullptr;
    pDlg->m_pd.hDevMode = nullptr;
    if (hDevNames)
        ::GlobalFree(hDevNames);
    if (hDevMode)
        ::GlobalFree(hDevMode);
}

int CFODrawView::GetDirectPrintPages()
{
    ComputePrintPosition();
    const int nLast = GetLastPrintPage();
    if (CFODataModel* pModel = GetCurrentModel())
        pModel->SetTotalPrintPages(nLast);
    return nLast;
}

BOOL CFODrawView::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                                 CPrintPreviewState* pState)
{
    return FOPDoPrintPreview(this, this, nIDResource, pPrintView, pPreviewViewClass, pState, FALSE);
}
