// Printing of a view: the printer, the page range and the page loop.
#include "framework/CView.h"

#include "framework/CDC.h"
#include "framework/CDocument.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "framework/CPrintingDialog.h"
#include "framework/CWinApp.h"
#include "framework/PrintSpooler.h"
#include "resources/FrameworkRes.h"

namespace {

// The page range the job covers: the dialog's range, or the whole one.
void PageRange(const CPrintInfo& info, UINT& first, UINT& last)
{
    first = info.GetMinPage();
    last = info.GetMaxPage();
    if (info.m_pPD->PrintRange()) {
        first = info.GetFromPage();
        last = info.GetToPage();
    }
    if (first < info.GetMinPage())
        first = info.GetMinPage();
    if (last > info.GetMaxPage())
        last = info.GetMaxPage();
}

} // namespace

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    return AfxDoPreparePrinting(pInfo);
}

BOOL AfxDoPreparePrinting(CPrintInfo* pInfo)
{
    CWinApp* app = AfxGetApp();
    CPrintDialog* pd = pInfo->m_pPD;
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        // The current printer without a dialog.
        PRINTDLGA defaults = {};
        if (!app || !app->GetPrinterDeviceDefaults(&defaults)) {
            if (!pInfo->m_bDirect)
                return FALSE;
            // A direct print with no printer chosen yet asks once.
            if (!app || app->DoPrintDialog(pd) != IDOK)
                return FALSE;
        }
        if (!pd->m_pd.hDC) {
            pd->m_pd.hDevNames = app->m_hDevNames;
            pd->m_pd.hDevMode = app->m_hDevMode;
            if (!pd->CreatePrinterDC())
                return FALSE;
        }
        pd->m_pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
        pd->m_pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
    } else {
        pd->m_pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
        pd->m_pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
        if (!app || app->DoPrintDialog(pd) != IDOK)
            return FALSE;
        if (!pd->m_pd.hDC && !pd->CreatePrinterDC())
            return FALSE;
    }
    pInfo->m_nNumPreviewPages = app ? app->m_nNumPreviewPages : 0;
    CString desc;
    if (desc.LoadString(AFX_IDS_PREVIEWPAGEDESC))
        pInfo->m_strPageDesc = desc;
    return pd->m_pd.hDC != nullptr;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    const MSG* msg = GetCurrentMessage();
    if (msg && msg->message == WM_COMMAND && LOWORD(msg->wParam) == ID_FILE_PRINT_DIRECT)
        info.m_bDirect = TRUE;

    // A view that prepared no printer context has nothing to print on.
    if (!OnPreparePrinting(&info) || !info.m_pPD->m_pd.hDC)
        return;

    CString docName;
    if (m_pDocument)
        docName = m_pDocument->GetTitle();
    if (docName.GetLength() > 31)
        docName = docName.Left(31);
    DOCINFOA di = {};
    di.cbSize = sizeof di;
    di.lpszDocName = docName;

    // The context is the job's from here on.
    CDC dcPrint;
    dcPrint.Attach(info.m_pPD->m_pd.hDC);
    info.m_pPD->m_pd.hDC = nullptr;
    dcPrint.m_bPrinting = TRUE;

    OnBeginPrinting(&dcPrint, &info);

    CWnd* owner = GetTopLevelParent();
    if (owner)
        owner->EnableWindow(FALSE);
    CPrintingDialog* status = new CPrintingDialog(owner);
    status->ShowJob(docName, info.m_pPD->GetDeviceName(), info.m_pPD->GetPortName());
    dcPrint.SetAbortProc(AfxPrintAbortProc);

    BOOL error = FALSE;
    if (dcPrint.StartDoc(&di) <= 0) {
        error = TRUE;
        if (owner)
            owner->EnableWindow(TRUE);
        delete status;
        status = nullptr;
        OnEndPrinting(&dcPrint, &info);
        mvx::Spooler().DeleteDC(dcPrint.Detach());
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
        return;
    }

    UINT first = 1, last = 1;
    PageRange(info, first, last);
    for (info.m_nCurPage = first; info.m_nCurPage <= last && !error; ++info.m_nCurPage) {
        OnPrepareDC(&dcPrint, &info);
        if (!info.m_bContinuePrinting)
            break;
        if (status)
            status->ShowPage(info.m_nCurPage);
        // The page's printable area, in the view's logical units.
        info.m_rectDraw.SetRect(0, 0, dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
        dcPrint.DPtoLP(&info.m_rectDraw);

        if (dcPrint.StartPage() < 0) {
            error = TRUE;
            break;
        }
        // Starting a page may reset the context: prepare it again.
        OnPrepareDC(&dcPrint, &info);
        OnPrint(&dcPrint, &info);
        if (dcPrint.EndPage() < 0 || !AfxPrintAbortProc(dcPrint.m_hDC, 0))
            error = TRUE;
    }

    if (error)
        dcPrint.AbortDoc();
    else
        dcPrint.EndDoc();

    if (owner)
        owner->EnableWindow(TRUE);
    OnEndPrinting(&dcPrint, &info);
    delete status;
    mvx::Spooler().DeleteDC(dcPrint.Detach());
}
