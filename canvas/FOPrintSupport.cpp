#include "canvas/FOPrintSupport.h"

#include "canvas/CFOPCanvasCore.h"
#include "framework/CDC.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "framework/PrintSpooler.h"
#include "model/CFODataModel.h"
#include "resources/FrameworkRes.h"

void FOPrintDirect(CFOPCanvasCore& canvas, const std::function<int()>& lastPage,
                   const std::function<void(CDC*, CPrintInfo*)>& prepareDC,
                   const std::function<void(CDC*, CPrintInfo*)>& print)
{
    const BOOL bLock = canvas.LockUpdate(TRUE);
    canvas.FinishAllBox(0, CPoint(0, 0));
    canvas.LockUpdate(bLock);
    canvas.SetPrinting(TRUE);

    CFODataModel* pModel = canvas.GetCurrentModel();
    CPrintDialog* pDlg =
        new CPrintDialog(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE);
    HDC hDC = nullptr;
    if (pModel && pDlg->GetDefaults()) {
        if (pDlg->m_pd.hDC) {
            mvx::Spooler().DeleteDC(pDlg->m_pd.hDC);
            pDlg->m_pd.hDC = nullptr;
        }
        hDC = pDlg->CreatePrinterDC();
    }
    const HGLOBAL hDevNames = pDlg->m_pd.hDevNames, hDevMode = pDlg->m_pd.hDevMode;
    auto freeDefaults = [&] {
        pDlg->m_pd.hDevNames = nullptr;
        pDlg->m_pd.hDevMode = nullptr;
        if (hDevNames)
            ::GlobalFree(hDevNames);
        if (hDevMode)
            ::GlobalFree(hDevMode);
    };
    if (!hDC) {
        freeDefaults();
        delete pDlg;
        canvas.SetPrinting(FALSE);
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
    const int nLast = lastPage();
    info.SetMinPage(1);
    info.SetMaxPage(UINT(nLast));
    pDlg->m_pd.nFromPage = 1;
    pDlg->m_pd.nToPage = WORD(nLast);
    canvas.UpdatePrinterMeasure();
    pModel->UpdatePrinter();
    if (pModel->ValidatePrinter() != 1)
        pModel->SetModifiedFlag(TRUE);

    for (int nPage = 1; nPage <= nLast && bGood; nPage++) {
        dcPrint.StartPage();
        info.m_nCurPage = UINT(nPage);
        prepareDC(&dcPrint, &info);
        info.m_rectDraw.SetRect(0, 0, dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
        dcPrint.DPtoLP(&info.m_rectDraw);
        print(&dcPrint, &info);
        bGood = dcPrint.EndPage() > 0;
    }
    if (bGood)
        dcPrint.EndDoc();
    else
        dcPrint.AbortDoc();
    mvx::Spooler().DeleteDC(dcPrint.Detach());
    canvas.SetPrinting(FALSE);
    freeDefaults();
}

