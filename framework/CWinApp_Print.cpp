// The application object's printer selection and its last word on
// exceptions that escape message handlers.
#include "framework/CWinApp.h"

#include "framework/CDC.h"
#include "framework/CException.h"
#include "framework/CPrintDialog.h"
#include "framework/PrintSpooler.h"
#include "resources/FrameworkRes.h"

void CWinApp::SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld)
{
    if (bFreeOld) {
        if (m_hDevNames && m_hDevNames != hDevNames)
            ::GlobalFree(m_hDevNames);
        if (m_hDevMode && m_hDevMode != hDevMode)
            ::GlobalFree(m_hDevMode);
    }
    m_hDevNames = static_cast<HGLOBAL>(hDevNames);
    m_hDevMode = static_cast<HGLOBAL>(hDevMode);
}

void CWinApp::UpdatePrinterSelection(BOOL bForceDefaults)
{
    if (!bForceDefaults && m_hDevNames)
        return;
    CPrintDialog pd(TRUE, PD_RETURNDEFAULT);
    if (pd.GetDefaults())
        SelectPrinter(pd.m_pd.hDevNames, pd.m_pd.hDevMode);
    // A default request hands back a context too, which nobody asked for.
    if (pd.m_pd.hDC) {
        mvx::Spooler().DeleteDC(pd.m_pd.hDC);
        pd.m_pd.hDC = nullptr;
    }
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGA* pPrintDlg)
{
    UpdatePrinterSelection(m_hDevNames == nullptr);
    if (!m_hDevNames)
        return FALSE;
    pPrintDlg->hDevNames = m_hDevNames;
    pPrintDlg->hDevMode = m_hDevMode;
    return TRUE;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc)
{
    UpdatePrinterSelection(FALSE);
    if (!m_hDevNames)
        return FALSE;
    return dc.Attach(AfxCreateDC(m_hDevNames, m_hDevMode));
}

INT_PTR CWinApp::DoPrintDialog(CPrintDialog* pPD)
{
    UpdatePrinterSelection(FALSE);
    pPD->m_pd.hDevMode = m_hDevMode;
    pPD->m_pd.hDevNames = m_hDevNames;
    INT_PTR result = pPD->DoModal();
    // The dialog may have put new handles in place of ours (freeing ours).
    SelectPrinter(pPD->m_pd.hDevNames, pPD->m_pd.hDevMode, FALSE);
    return result;
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog pd(TRUE);
    DoPrintDialog(&pd);
}

LRESULT CWinApp::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    if (pMsg->message == WM_CREATE)
        return -1;
    if (pMsg->message == WM_PAINT) {
        // Else the window is asked to paint again at once, and fails again.
        ::ValidateRect(pMsg->hwnd, nullptr);
        return 0;
    }
    UINT nIDP = AFX_IDP_INTERNAL_FAILURE;
    LRESULT result = 0;
    if (pMsg->message == WM_COMMAND) {
        if (pMsg->lParam == 0)
            nIDP = AFX_IDP_COMMAND_FAILURE;
        result = TRUE;
    }
    if (e->IsKindOf(RUNTIME_CLASS(CMemoryException)))
        e->ReportError(MB_ICONEXCLAMATION | MB_SYSTEMMODAL, nIDP);
    else if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
        e->ReportError(MB_ICONSTOP, nIDP);
    return result;
}
