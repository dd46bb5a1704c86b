// The page setup command: the dialog's choices applied to the model
// directly (no undo), then the canvas resized and recentred; and the view
// messages it sends to the windows of the library's live canvases.
#include "canvas/CFOPCanvasCore.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/CCriticalSection.h"
#include "framework/CWinApp.h"
#include "model/CFODataModel.h"
#include "model/CFOFormProperties.h"
#include "ui/dialogs/CFOPPageSetupMainDlg.h"
#include "ui/windows/CFOPanWnd.h"

namespace {

// Notified after a print scale changes.
const int kPrintScaleNotice = 2013;

BOOL PageSetupNearlyEqual(double a, double b)
{
    const double d = a - b;
    return d >= -0.001 && d <= 0.001;
}

// The grid spacing and the ruler and UI unit that go with a chosen unit;
// FALSE for a unit without a row.
BOOL PageSetupUnitRow(int nUnit, double& dGrid, FieldUnit& nRuler)
{
    switch (nUnit) {
    case FUNIT_INCH: dGrid = 0.125; nRuler = FUNIT_INCH; return TRUE;
    case FUNIT_FOOT: dGrid = 0.0125; nRuler = FUNIT_FOOT; return TRUE;
    case FUNIT_MM: dGrid = 2.5; nRuler = FUNIT_MM; return TRUE;
    case FUNIT_CM: dGrid = 0.25; nRuler = FUNIT_CM; return TRUE;
    case FUNIT_M: dGrid = 0.0025; nRuler = FUNIT_M; return TRUE;
    // Kilometres fall back to metres: 2.5 mm as the other metric rows.
    case FUNIT_KM: dGrid = 0.0025; nRuler = FUNIT_M; return TRUE;
    case FUNIT_YARD:
    case FUNIT_MILE:
    case FUNIT_TWIP: dGrid = 0.125; nRuler = FUNIT_INCH; return TRUE;
    case FUNIT_POINT: dGrid = 10.0; nRuler = FUNIT_POINT; return TRUE;
    case FUNIT_PIXEL: dGrid = 10.0; nRuler = FUNIT_PIXEL; return TRUE;
    default: return FALSE;
    }
}

// The canvases alive in the process, in creation order. Never destroyed:
// canvases of static lifetime leave the list after them.
CCriticalSection& LiveCanvasLock()
{
    static CCriticalSection* pLock = new CCriticalSection;
    return *pLock;
}

std::vector<CFOPCanvasCore*>& LiveCanvases()
{
    static std::vector<CFOPCanvasCore*>* pList = new std::vector<CFOPCanvasCore*>;
    return *pList;
}

} // namespace

void CFOPCanvasCore::TrackLiveCanvas(CFOPCanvasCore* pCanvas, BOOL bAlive)
{
    CCriticalSection& lock = LiveCanvasLock();
    lock.Lock();
    std::vector<CFOPCanvasCore*>& list = LiveCanvases();
    if (bAlive)
        list.push_back(pCanvas);
    else
        list.erase(std::remove(list.begin(), list.end(), pCanvas), list.end());
    lock.Unlock();
}

void CFOPCanvasCore::SendToCanvasWindows(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // The windows are taken first: a handler may create or destroy canvases.
    std::vector<HWND> targets;
    const DWORD nThread = ::GetCurrentThreadId();
    CCriticalSection& lock = LiveCanvasLock();
    lock.Lock();
    for (CFOPCanvasCore* pCanvas : LiveCanvases()) {
        // The canvas's window and its pan window, which follows the view.
        const CWnd* pWnds[2] = {pCanvas->CanvasWnd(), pCanvas->GetPanWnd()};
        for (const CWnd* pWnd : pWnds) {
            const HWND hWnd = pWnd ? pWnd->GetSafeHwnd() : nullptr;
            if (hWnd && ::IsWindow(hWnd) && ::GetWindowThreadProcessId(hWnd, nullptr) == nThread &&
                std::find(targets.begin(), targets.end(), hWnd) == targets.end())
                targets.push_back(hWnd);
        }
    }
    lock.Unlock();
    for (HWND hWnd : targets)
        if (::IsWindow(hWnd))
            ::SendMessageA(hWnd, nMsg, wParam, lParam);
}

INT_PTR CFOPCanvasCore::DoModalPageSetupDialog(CFOPPageSetupMainDlg* pDlg)
{
    return pDlg ? pDlg->DoModal() : IDCANCEL;
}

int CFOPCanvasCore::OnFOPPageSetup()
{
    CFODataModel* pModel = m_pCurrentModel;
    if (!pModel)
        return FALSE;
    UpdatePrinterMeasure();
    CFOPPageSetupMainDlg dlg(CanvasWnd());
    dlg.m_pModel = pModel;
    const FieldUnit nOldUnit = pModel->GetUIUnit();
    const long nOldNum = pModel->GetUIScale()->GetNumerator();
    const long nOldDen = pModel->GetUIScale()->GetDenominator();
    const INT_PTR nResult = DoModalPageSetupDialog(&dlg);
    if (nResult != IDOK) {
        if (nResult != IDCANCEL)
            AfxMessageBox("There are no printers installed.", MB_OK | MB_ICONINFORMATION);
        return FALSE;
    }
    EndDrag(TRUE);
    if (!dlg.m_bChanged)
        return FALSE;
    const CFOPageDefineDlg0& print = dlg.m_page0;
    const CFOPageDefineDlg1& size = dlg.m_page1;
    const CFOPageDefineDlg2& scale = dlg.m_page2;
    const CPoint ptCenter = GetLogCenter();

    pModel->SetPrintOrientation(print.m_nLandscape == 1 ? 2 : 1);
    if (std::strcmp(print.m_strChosenPaper, pModel->GetPaperName()) != 0) {
        pModel->ValidatePrinter();
        pModel->ReCalPrintPosition();
        pModel->UpdatePrinter();
    }
    const BOOL bUnitChanged = int(nOldUnit) != size.m_nUnitSel;
    pModel->SetUIUnit(FieldUnit(size.m_nUnitSel));
    pModel->SetLockWithPages(size.m_bFitToPages);

    if (CFOFormProperties* fp = pModel->GetDefaultProperty()) {
        const double dCurX = fp->GetPrintXScale(), dCurY = fp->GetPrintYScale();
        if (print.m_nScaleMode == 1) {
            const CRect rcPrint = pModel->GetPrintPosition();
            const FOPRect rcPage = pModel->GetPagePosition();
            const double dPrintW = double(rcPrint.right - rcPrint.left) * print.m_nPagesWide;
            const double dPrintH = double(rcPrint.bottom - rcPrint.top) * print.m_nPagesHigh;
            // Without a printable area there is no scale to fit to.
            if (dPrintW > 0.0 && dPrintH > 0.0) {
                const double dX = double(rcPage.right - rcPage.left) / dPrintW + 0.01f;
                const double dY = double(rcPage.bottom - rcPage.top) / dPrintH + 0.01f;
                if (!PageSetupNearlyEqual(dX, dCurX) || !PageSetupNearlyEqual(dY, dCurY)) {
                    fp->SetPrintXScale(float(dX));
                    pModel->OnModelPropertyChange(kPrintScaleNotice, fp);
                    fp->SetPrintYScale(float(dY));
                    pModel->OnModelPropertyChange(kPrintScaleNotice, fp);
                }
            }
        } else if (!PageSetupNearlyEqual(print.m_dScale, dCurX)) {
            fp->SetPrintXScale(float(print.m_dScale));
            pModel->OnModelPropertyChange(kPrintScaleNotice, fp);
            fp->SetPrintYScale(float(print.m_dScale));
            pModel->OnModelPropertyChange(kPrintScaleNotice, fp);
        }
    }

    if (size.m_bFitToPages)
        pModel->ChangePositionWithPages(size.m_nPagesAcross, size.m_nPagesDown);
    else
        pModel->SetCanvasSize(size.m_dWidth, size.m_dHeight);

    if (scale.m_nScaleKind == 0) {
        if (nOldNum != 1 || nOldDen != 1)
            pModel->SetUIScale(FOPFraction(1, 1), TRUE);
    } else if (scale.m_nScaleKind == 2) {
        if (scale.m_nNumerator != nOldNum || scale.m_nDenominator != nOldDen)
            pModel->SetUIScale(FOPFraction(scale.m_nNumerator, scale.m_nDenominator), TRUE);
    }

    double dGrid = 0.0;
    FieldUnit nRuler = FUNIT_INCH;
    if (bUnitChanged && PageSetupUnitRow(size.m_nUnitSel, dGrid, nRuler)) {
        if (CFOFormProperties* fp = pModel->GetDefaultProperty()) {
            fp->SetGridX(dGrid);
            pModel->OnModelPropertyChange(P_ID_FORM_GRIDX, fp);
            fp->SetGridY(dGrid);
            pModel->OnModelPropertyChange(P_ID_FORM_GRIDY, fp);
        }
        ChangeRulerUnit(nRuler);
        pModel->SetUIUnit(nRuler);
    }

    const FOPRect R = pModel->GetPagePosition();
    SetVirtualSize(int(R.right - R.left), int(R.bottom - R.top));
    SetVirtualOrigin(int(R.left), int(R.top));
    pModel->SetGridPrintable(print.m_bPrintGrid);
    pModel->UpdatePrinter();

    ComputePrintPosition();
    UpdateRulerMap();
    CRect rcPage(R);
    // CenterOnPosition takes device pixels.
    DocToClient(rcPage);
    CenterOnPosition(rcPage);
    SetLogCenter(ptCenter);
    m_bZoomChanged = TRUE;

    if (!IsLockUpdate()) {
        SendToCanvasWindows(FOPGetViewValidMessage(), WPARAM(m_pCanvasWnd), 100);
        SendToCanvasWindows(FOPGetViewUpdateMessage(), WPARAM(m_pCanvasWnd), 100);
    }
    return TRUE;
}
