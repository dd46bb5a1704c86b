#include "control/FOPAutoPrint.h"

#include "canvas/CFODrawView.h"
#include "canvas/CFOPCanvasCore.h"
#include "canvas/CFOPreviewView.h"
#include "canvas/FOPrintingDialog.h"
#include "control/CMapvexCtrl.h"
#include "framework/CDC.h"
#include "framework/CDocument.h"
#include "framework/CFileDialog.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "framework/CWinApp.h"
#include "framework/PrintSpooler.h"
#include "resources/FrameworkRes.h"

namespace {

// The pages of the job in the order they print: the dialog's range, which
// may run backwards, or the whole document.
void PrintDrawRange(const CPrintInfo& info, UINT& first, UINT& last)
{
    first = info.GetMinPage();
    last = info.GetMaxPage();
    if (info.m_pPD->PrintRange()) {
        first = info.GetFromPage();
        last = info.GetToPage();
    }
}

} // namespace

void FOPAutoPrint::Dialog(const FOPAutoTarget& t, void (CFOPCanvasCore::*pfnCommand)(), LPCTSTR pszEvent)
{
    if (!t.HasView())
        return;
    (t.pCanvas->*pfnCommand)();
    if (pszEvent)
        t.Echo(pszEvent);
}

void FOPAutoPrint::PageSetup(const FOPAutoTarget& t)
{
    if (t.HasView())
        t.pCanvas->OnFOPPageSetup();
}

void FOPAutoPrint::PrintPreview(const FOPAutoTarget& t)
{
    if (t.HasView())
        FOPrintPreview(t.pView);
}

void FOPAutoPrint::AboutBox(const FOPAutoTarget&)
{
    AfxMessageBox("Mapvex drawing control\nVersion 10.0", MB_OK | MB_ICONINFORMATION);
}

void FOPAutoPrint::PrintDraw(const FOPAutoTarget& t)
{
    CMapvexCtrl* pCtrl = t.pCtrl;
    CFODrawView* pView = t.pView;
    if (!pCtrl || !t.HasView())
        return;

    CPrintInfo info;
    if (!pView->OnPreparePrinting(&info) || !info.m_pPD->m_pd.hDC)
        return;

    // Printing to a file asks for the file.
    CString strOutput;
    if (info.m_pPD->m_pd.Flags & PD_PRINTTOFILE) {
        CString strTitle;
        strTitle.LoadString(AFX_IDS_PRINTTOFILE_TITLE);
        CFileDialog dlg(FALSE, "prn", "Output.prn", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "Printer Files (*.prn)|*.prn|All Files (*.*)|*.*||", pView);
        dlg.m_ofn.lpstrTitle = strTitle;
        if (dlg.DoModal() != IDOK) {
            mvx::Spooler().DeleteDC(info.m_pPD->m_pd.hDC);
            info.m_pPD->m_pd.hDC = nullptr;
            return;
        }
        strOutput = dlg.GetPathName();
    }

    CString strDocName;
    if (CDocument* pDoc = pView->GetDocument())
        strDocName = pDoc->GetTitle();
    if (strDocName.GetLength() > 31)
        strDocName = strDocName.Left(31);
    DOCINFOA di = {};
    di.cbSize = sizeof di;
    di.lpszDocName = strDocName;
    di.lpszOutput = strOutput.IsEmpty() ? nullptr : LPCSTR(strOutput);

    CDC dcPrint;
    dcPrint.Attach(info.m_pPD->m_pd.hDC);
    info.m_pPD->m_pd.hDC = nullptr;
    dcPrint.m_bPrinting = TRUE;

    pView->OnBeginPrinting(&dcPrint, &info);

    HWND hContainer = pCtrl->GetContainerWindow();
    if (hContainer)
        ::EnableWindow(hContainer, FALSE);
    FOPrintingDialog* pStatus = new FOPrintingDialog(hContainer ? CWnd::FromHandle(hContainer) : nullptr);
    dcPrint.SetAbortProc(AfxPrintAbortProc);
    CString strPort;
    if (strOutput.IsEmpty())
        strPort = info.m_pPD->GetPortName();
    else
        strPort.LoadString(AFX_IDS_PRINTTOFILE_TITLE);
    pStatus->ShowJob(strDocName, info.m_pPD->GetDeviceName(), strPort);

    if (dcPrint.StartDoc(&di) <= 0) {
        if (hContainer)
            ::EnableWindow(hContainer, TRUE);
        pView->OnEndPrinting(&dcPrint, &info);
        delete pStatus;
        mvx::Spooler().DeleteDC(dcPrint.Detach());
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
        return;
    }

    UINT first = 1, last = 1;
    PrintDrawRange(info, first, last);
    const int nStep = first <= last ? 1 : -1;
    BOOL bError = FALSE;
    for (info.m_nCurPage = first;; info.m_nCurPage += nStep) {
        pView->OnPrepareDC(&dcPrint, &info);
        if (!info.m_bContinuePrinting)
            break;
        pStatus->ShowPage(info.m_nCurPage);
        info.m_rectDraw.SetRect(0, 0, dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
        dcPrint.DPtoLP(&info.m_rectDraw);
        if (dcPrint.StartPage() < 0) {
            bError = TRUE;
            break;
        }
        // Starting a page may reset the context: the control prepares it
        // again and tells the container.
        pCtrl->OnPrepareDC(&dcPrint, &info);
        pView->OnPrint(&dcPrint, &info);
        if (dcPrint.EndPage() < 0 || !AfxPrintAbortProc(dcPrint.m_hDC, 0)) {
            bError = TRUE;
            break;
        }
        if (info.m_nCurPage == last)
            break;
    }

    if (bError)
        dcPrint.AbortDoc();
    else
        dcPrint.EndDoc();

    if (hContainer)
        ::EnableWindow(hContainer, TRUE);
    // The view leaves its printing state before the control's end.
    pView->OnEndPrinting(&dcPrint, &info);
    pCtrl->OnEndPrinting(&dcPrint, &info);
    delete pStatus;
    mvx::Spooler().DeleteDC(dcPrint.Detach());
}
