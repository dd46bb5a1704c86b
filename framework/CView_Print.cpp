// Printing of a view: the printer, the pages, the status dialog and the
// abort procedure.
#include "framework/CView.h"

#include "framework/CDC.h"
#include "framework/CDialog.h"
#include "framework/CDocument.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "framework/CWinApp.h"
#include "framework/PrintSpooler.h"
#include "resources/FrameworkRes.h"

namespace {

// Set by the status dialog's Cancel; read by the abort procedure and the
// page loop of the same thread.
thread_local BOOL t_userAbort = FALSE;
thread_local HWND t_printStatus = nullptr;

// The modeless printing-status dialog: document, printer, port and page.
class PrintingDialog : public CDialog
{
public:
    explicit PrintingDialog(CWnd* pParent)
    {
        Create(AFX_IDD_PRINTDLG, pParent);
        if (m_hWnd)
            t_printStatus = m_hWnd;
    }
    ~PrintingDialog() override
    {
        if (t_printStatus == m_hWnd)
            t_printStatus = nullptr;
        if (m_hWnd)
            DestroyWindow();
    }
    BOOL OnInitDialog() override
    {
        SetWindowText(AfxGetAppName());
        CenterWindow();
        return CDialog::OnInitDialog();
    }
    void OnCancel() override
    {
        t_userAbort = TRUE;
        // The dialog stays until the job has ended.
        EnableWindow(FALSE);
    }
};

// Keeps the status dialog working while the spooler is busy; FALSE stops
// the job.
BOOL CALLBACK PrintAbortProc(HDC, int)
{
    MSG msg;
    while (!t_userAbort && ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            break;
        if (msg.message == WM_QUIT) {
            // Left for the message loop.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!t_printStatus || !::IsDialogMessageA(t_printStatus, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    return !t_userAbort;
}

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

    t_userAbort = FALSE;
    CWnd* owner = GetTopLevelParent();
    if (owner)
        owner->EnableWindow(FALSE);
    PrintingDialog* status = new PrintingDialog(owner);
    if (status->m_hWnd) {
        status->SetDlgItemText(AFX_IDC_PRINT_DOCNAME, docName);
        status->SetDlgItemText(AFX_IDC_PRINT_PRINTERNAME, info.m_pPD->GetDeviceName());
        status->SetDlgItemText(AFX_IDC_PRINT_PORTNAME, info.m_pPD->GetPortName());
        status->ShowWindow(SW_SHOW);
        status->UpdateWindow();
    }
    dcPrint.SetAbortProc(PrintAbortProc);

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
        if (status && status->m_hWnd) {
            CString page;
            page.Format(AFX_IDS_PRINTPAGENUM, info.m_nCurPage);
            status->SetDlgItemText(AFX_IDC_PRINT_PAGENUM, page);
        }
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
        if (dcPrint.EndPage() < 0 || !PrintAbortProc(dcPrint.m_hDC, 0))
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
