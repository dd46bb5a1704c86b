// The drawing window's printing: the printing steps through the canvas, the
// print command (to a printer or a file) and the print preview.
#include "canvas/CFOPDrawWnd.h"

#include "canvas/CFOPPrintPreview.h"
#include "framework/CDC.h"
#include "framework/CDocTemplate.h"
#include "framework/CFileDialog.h"
#include "framework/CFrameWnd.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"
#include "framework/CWinThread.h"
#include "framework/PrintSpooler.h"
#include "resources/CanvasRes.h"
#include "resources/FrameworkRes.h"

#include <algorithm>

namespace {

// No progress dialog: the job only keeps the thread's windows working.
BOOL CALLBACK DrawWndAbortProc(HDC, int)
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            break;
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return TRUE;
}

CWnd* MainWindow()
{
    CWinThread* pThread = AfxGetThread();
    return pThread ? pThread->m_pMainWnd : nullptr;
}

void EnableMain(CWnd* pMain, BOOL bEnable)
{
    if (pMain && pMain->GetSafeHwnd())
        pMain->EnableWindow(bEnable);
}

// A file of its own beside sPath for the job to write; empty when the
// folder takes none.
CString TempFileBeside(const CString& sPath)
{
    CString sDir = sPath;
    const int nSlash = std::max(sDir.ReverseFind('\\'), sDir.ReverseFind('/'));
    sDir = nSlash >= 0 ? sDir.Left(nSlash + 1) : CString(".");
    char buf[MAX_PATH] = {};
    if (!::GetTempFileNameA(sDir, "mvx", 0, buf))
        return CString();
    return CString(buf);
}

} // namespace

BOOL CFOPDrawWnd::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (!pInfo)
        return FALSE;
    OnFOPPreparePrinting(pInfo);
    if (pInfo->GetMinPage() > pInfo->GetMaxPage())
        pInfo->SetMaxPage(pInfo->GetMinPage());
    // The print dialog returns a context of its own for the printer chosen
    // there: the one made for the model's printer would be lost.
    CPrintDialog* pPD = pInfo->m_pPD;
    if (pPD && pPD->m_pd.hDC && !pInfo->m_bPreview && !pInfo->m_bDirect && (pPD->m_pd.Flags & PD_RETURNDC)) {
        mvx::Spooler().DeleteDC(pPD->m_pd.hDC);
        pPD->m_pd.hDC = nullptr;
    }
    return AfxDoPreparePrinting(pInfo);
}

void CFOPDrawWnd::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    OnFOPBeginPrinting(pDC, pInfo);
}

void CFOPDrawWnd::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    OnFOPEndPrinting(pDC, pInfo);
}

void CFOPDrawWnd::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (pInfo)
        m_rcPrintDraw = pInfo->m_rectDraw;
    OnFOPPrint(pDC, pInfo);
}

void CFOPDrawWnd::DoPrint()
{
    CPrintInfo info;
    const MSG* pMsg = GetCurrentMessage();
    if (pMsg && pMsg->message == WM_COMMAND && LOWORD(pMsg->wParam) == ID_FILE_PRINT_DIRECT)
        info.m_bDirect = TRUE;
    if (!OnPreparePrinting(&info))
        return;
    CPrintDialog* pPD = info.m_pPD;
    if (!pPD || !pPD->m_pd.hDC)
        return;

    // Printing to a file: the job writes a file of its own in the chosen
    // folder, which replaces the chosen file only when the job succeeded.
    CString sFile, sTemp;
    if ((pPD->m_pd.Flags & PD_PRINTTOFILE) && !info.m_bDocObject) {
        CString sTitle;
        sTitle.LoadString(AFX_IDS_PRINTTOFILE_TITLE);
        CFileDialog dlg(FALSE, "Output", "Output.eps", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "*.eps|*.eps||",
                        nullptr);
        if (!sTitle.IsEmpty())
            dlg.m_ofn.lpstrTitle = sTitle;
        if (DoModalFileDialog(&dlg) != IDOK)
            return;
        sFile = dlg.GetPathName();
        sTemp = TempFileBeside(sFile);
        if (sFile.IsEmpty() || sTemp.IsEmpty()) {
            AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
            return;
        }
    }

    CString sDocName;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->GetWindowText(sDocName);
    if (sDocName.IsEmpty())
        sDocName = "No name document";
    if (sDocName.GetLength() > 31)
        sDocName = sDocName.Left(31);
    DOCINFOA di = {};
    di.cbSize = sizeof di;
    di.lpszDocName = sDocName;
    di.lpszOutput = sTemp.IsEmpty() ? nullptr : static_cast<LPCSTR>(sTemp);

    CDC dcPrint;
    dcPrint.Attach(pPD->m_pd.hDC);
    pPD->m_pd.hDC = nullptr;
    dcPrint.m_bPrinting = TRUE;
    OnBeginPrinting(&dcPrint, &info);
    dcPrint.SetAbortProc(DrawWndAbortProc);
    CWnd* pMain = MainWindow();
    EnableMain(pMain, FALSE);

    if (dcPrint.StartDoc(&di) <= 0) {
        EnableMain(pMain, TRUE);
        OnEndPrinting(&dcPrint, &info);
        mvx::Spooler().DeleteDC(dcPrint.Detach());
        if (!sTemp.IsEmpty())
            ::DeleteFileA(sTemp);
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
        return;
    }

    UINT nFrom = info.GetMinPage(), nTo = info.GetMaxPage();
    if (pPD->PrintRange()) {
        nFrom = pPD->m_pd.nFromPage;
        nTo = pPD->m_pd.nToPage;
    }
    nFrom = std::min(std::max(nFrom, info.GetMinPage()), info.GetMaxPage());
    nTo = std::min(std::max(nTo, info.GetMinPage()), info.GetMaxPage());
    const int nStep = nFrom <= nTo ? 1 : -1;

    BOOL bError = FALSE;
    if (info.m_bDocObject) {
        info.m_nCurPage = nFrom;
        OnPrepareDC(&dcPrint, &info);
        OnPrint(&dcPrint, &info);
    } else {
        for (info.m_nCurPage = nFrom;; info.m_nCurPage += nStep) {
            if (nTo != 0xFFFF && (nStep > 0 ? info.m_nCurPage > nTo : info.m_nCurPage < nTo))
                break;
            OnPrepareDC(&dcPrint, &info);
            if (!info.m_bContinuePrinting)
                break;
            HDC hDC = dcPrint.GetSafeHdc();
            info.m_rectDraw.SetRect(0, 0, mvx::Spooler().GetDeviceCaps(hDC, HORZRES),
                                    mvx::Spooler().GetDeviceCaps(hDC, VERTRES));
            dcPrint.DPtoLP(&info.m_rectDraw);
            if (dcPrint.StartPage() < 0) {
                bError = TRUE;
                break;
            }
            OnPrepareDC(&dcPrint, &info);
            OnPrint(&dcPrint, &info);
            if (dcPrint.EndPage() < 0) {
                bError = TRUE;
                break;
            }
            if (nTo == 0xFFFF && info.m_nCurPage == 0xFFFF)
                break;
        }
    }

    if (!bError) {
        if (dcPrint.EndDoc() <= 0)
            bError = TRUE;
    } else {
        dcPrint.AbortDoc();
    }
    EnableMain(pMain, TRUE);
    OnEndPrinting(&dcPrint, &info);
    mvx::Spooler().DeleteDC(dcPrint.Detach());

    if (sTemp.IsEmpty())
        return;
    if (bError) {
        ::DeleteFileA(sTemp);
        return;
    }
    if (!::MoveFileExA(sTemp, sFile, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        ::DeleteFileA(sTemp);
        AfxMessageBox(AFX_IDP_FAILED_TO_SAVE_DOC);
    }
}

BOOL CFOPDrawWnd::PrintPreview()
{
    CWinThread* pThread = AfxGetThread();
    if (m_bPreviewShown) {
        if (pThread && pThread->m_pMainWnd && pThread->m_pMainWnd->GetSafeHwnd())
            pThread->m_pMainWnd->SetFocus();
        return TRUE;
    }
    CWinApp* pApp = AfxGetApp();
    if (!pThread || !pApp)
        return FALSE;
    CWnd* pOldMain = pThread->m_pMainWnd;
    if (pOldMain && pOldMain->GetSafeHwnd())
        pOldMain->ShowWindow(SW_HIDE);
    if (!m_pPreviewTemplate) {
        m_pPreviewTemplate = new CSingleDocTemplate(IDR_FO_CANVAS_MENU, nullptr, RUNTIME_CLASS(CFrameWnd),
                                                    RUNTIME_CLASS(CFOPPrintPreview));
        pApp->AddDocTemplate(m_pPreviewTemplate);
    }
    CFrameWnd* pFrame = m_pPreviewTemplate->CreateNewFrame(nullptr, nullptr);
    CFOPPrintPreview* pView =
        pFrame ? dynamic_cast<CFOPPrintPreview*>(pFrame->GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE)) : nullptr;
    if (!pView) {
        if (pFrame)
            pFrame->DestroyWindow();
        if (pOldMain && pOldMain->GetSafeHwnd())
            pOldMain->ShowWindow(SW_SHOW);
        return FALSE;
    }
    m_bPreviewShown = TRUE;
    m_pPreviewTemplate->InitialUpdateFrame(pFrame, nullptr, FALSE);
    pView->m_pDrawWnd = this;
    pView->m_pOldWnd = pOldMain;
    pThread->m_pMainWnd = pFrame;
    pFrame->SetWindowText("Print Preview");
    pFrame->ShowWindow(SW_SHOWMAXIMIZED);
    pView->OnFilePrintPreview();
    return TRUE;
}
