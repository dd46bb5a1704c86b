#include "canvas/CFOPreviewView.h"

#include "framework/CCmdUI.h"
#include "framework/CDialogBar.h"
#include "framework/CPreviewDC.h"
#include "framework/CPrintInfo.h"
#include "framework/CWinApp.h"
#include "framework/PrintSpooler.h"
#include "render/CFOPVisualProxy.h"
#include "resources/CanvasPrintRes.h"
#include "resources/FrameworkRes.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CFOPreviewView, CPreviewView)

BEGIN_MESSAGE_MAP(CFOPreviewView, CPreviewView)
    ON_COMMAND(0xE304, CPreviewView::OnPreviewPrint)
    ON_UPDATE_COMMAND_UI(0xE301, OnUpdateNumPageChange)
    ON_COMMAND(ID_FO_PREVIEW_SETUP, OnPageSetupNothing)
    ON_UPDATE_COMMAND_UI(ID_FO_PREVIEW_SETUP, OnUpdatePageSetupNothing)
    ON_WM_CREATE()
    ON_MESSAGE(FOP_WM_PREVIEW_CREATE_BAR, OnCreateBar)
END_MESSAGE_MAP()

namespace {

// The bar's buttons and the image each shows.
const struct
{
    UINT nId;
    int nImage;
} kButtons[8] = {{0xE304, 0}, {0xE302, 1}, {0xE303, 2}, {0xE301, 3},
                 {0xE305, 5}, {0xE306, 6}, {0xE300, 7}, {ID_FO_PREVIEW_SETUP, 8}};

// Views whose pages the preview draws, known by their class names: the
// hosts of the canvas.
BOOL IsDrawingView(CView* pView)
{
    for (CRuntimeClass* p = pView ? pView->GetRuntimeClass() : nullptr; p; p = p->m_pBaseClass)
        if (std::strcmp(p->m_lpszClassName, "CFODrawView") == 0 || std::strcmp(p->m_lpszClassName, "CFOExtView") == 0)
            return TRUE;
    return FALSE;
}

} // namespace

CFOPreviewView::CFOPreviewView()
{
    m_imageList.Create(IDB_FO_PREVIEW_BAR, 16, 1, RGB(255, 0, 255));
}

CFOPreviewView::~CFOPreviewView()
{
    m_imageList.DeleteImageList();
}

int CFOPreviewView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    PostMessage(FOP_WM_PREVIEW_CREATE_BAR, 0, 0);
    return 0;
}

CString CFOPreviewView::GetDefaultPrinter1()
{
    CWinApp* pApp = AfxGetApp();
    PRINTDLGA pd = {};
    pd.lStructSize = sizeof(pd);
    if (!pApp || !pApp->GetPrinterDeviceDefaults(&pd) || !pd.hDevMode)
        return "Failed";
    CString strName;
    if (const DEVMODEA* pMode = static_cast<const DEVMODEA*>(::GlobalLock(pd.hDevMode))) {
        char name[CCHDEVICENAME + 1] = {};
        std::memcpy(name, pMode->dmDeviceName, CCHDEVICENAME);
        strName = name;
        ::GlobalUnlock(pd.hDevMode);
    }
    return strName;
}

LRESULT CFOPreviewView::OnCreateBar(WPARAM, LPARAM)
{
    CDialogBar* pBar = m_pToolBar;
    if (!pBar || !pBar->GetSafeHwnd())
        return 0;
    pBar->SetBarStyle(pBar->GetBarStyle() | 0x0F00);
    pBar->EnableToolTips(TRUE);
    for (int i = 0; i < 8; i++) {
        CFOImageButton& btn = m_arButtons[i];
        if (!btn.GetSafeHwnd() && !btn.SubclassDlgItem(kButtons[i].nId, pBar))
            continue;
        btn.SetIcon(CSize(16, 15), m_imageList.ExtractIcon(kButtons[i].nImage), TRUE);
    }
    m_arButtons[7].SetTextHorzAlignment(1);
    if (!m_cbPrinters.GetSafeHwnd())
        m_cbPrinters.SubclassDlgItem(ID_FO_PREVIEW_PRINTERS, pBar);
    if (m_cbPrinters.GetSafeHwnd()) {
        m_cbPrinters.Invalidate();
        m_cbPrinters.ResetContent();
        for (int i = 0; i < m_printers.GetPrinterCount(); i++)
            m_cbPrinters.AddString(m_printers.GetPrinterName(i));
        m_cbPrinters.SelectString(0, GetDefaultPrinter1());
    }
    return 0;
}

void CFOPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI)
{
    const UINT nPages = m_nZoomState == ZOOM_OUT ? m_nPages : m_nZoomOutPages;
    CFOImageButton& btn = m_arButtons[3];
    if (btn.GetSafeHwnd())
        btn.SetIcon(CSize(16, 15), m_imageList.ExtractIcon(nPages == 1 ? 4 : 3), TRUE);
    CPreviewView::OnUpdateNumPageChange(pCmdUI);
}

void CFOPreviewView::OnPageSetupNothing() {}

void CFOPreviewView::OnUpdatePageSetupNothing(CCmdUI*) {}

void CFOPreviewView::OnDraw(CDC* pDC)
{
    if (!pDC || !m_pPrintView || !m_dcPrint.m_hDC || !m_pPreviewDC || !m_pPreviewInfo)
        return;
    const BOOL bDrawPages = IsDrawingView(m_pPrintView);
    HDC out = pDC->m_hDC;
    const CPoint scroll = GetDeviceScrollPosition();
    CPen penFrame, penShadow;
    penFrame.CreatePen(PS_SOLID, 2, ::GetSysColor(COLOR_WINDOWFRAME));
    penShadow.CreatePen(PS_SOLID, 3, ::GetSysColor(COLOR_BTNSHADOW));
    for (UINT i = 0; i < m_nPages; ++i) {
        const UINT page = m_nCurrentPage + i;
        if (page > m_nMaxPages)
            break;
        CRect r = PageRect(i);
        CPen* pOldPen = pDC->SelectObject(&penFrame);
        CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
        VxDraw()->GDIRect(pDC, &r);
        pDC->SelectObject(&penShadow);
        VxDraw()->GDILine(pDC, CPoint(r.right + 1, r.top + 3), CPoint(r.right + 1, r.bottom + 1));
        VxDraw()->GDILine(pDC, CPoint(r.left + 3, r.bottom + 1), CPoint(r.right + 1, r.bottom + 1));
        pDC->SelectObject(pOldPen);
        if (pOldBrush)
            pDC->SelectObject(pOldBrush);
        pDC->FillSolidRect(CRect(r.left + 1, r.top + 1, r.right - 2, r.bottom - 2), RGB(0xF0, 0xF0, 0xF0));

        const POINT topLeft = {r.left - scroll.x, r.top - scroll.y};
        const int saved = ::SaveDC(out);
        const int savedPrint = ::SaveDC(m_dcPrint.m_hDC);
        m_pPreviewInfo->m_nCurPage = page;
        m_pPreviewDC->SetScaleRatio(m_nScaleNum, m_nScaleDen);
        m_pPreviewDC->SetTopLeftOffset(CSize(topLeft.x, topLeft.y));
        m_pPreviewDC->SetOutputDC(out);
        m_pPrintView->OnPrepareDC(m_pPreviewDC, m_pPreviewInfo);
        const BOOL go = m_pPreviewInfo->m_bContinuePrinting;
        if (go) {
            m_pPreviewInfo->m_rectDraw.SetRect(0, 0, m_sizePrinter.cx, m_sizePrinter.cy);
            m_pPreviewDC->DPtoLP(&m_pPreviewInfo->m_rectDraw);
            m_pPreviewDC->ClipToPage();
            if (bDrawPages)
                m_pPrintView->OnPrint(m_pPreviewDC, m_pPreviewInfo);
        }
        m_pPreviewDC->ReleaseOutputDC();
        ::RestoreDC(m_dcPrint.m_hDC, savedPrint);
        ::RestoreDC(out, saved);
        if (!go) {
            m_nMaxPages = page > 1 ? page - 1 : 1;
            if (i == 0 && m_nCurrentPage > m_pPreviewInfo->GetMinPage()) {
                SetCurrentPage(m_nCurrentPage - 1, TRUE);
                return;
            }
            break;
        }
    }
}

void CFOPreviewView::RefreshView()
{
    CView* pView = m_pPrintView;
    if (m_pPreviewDC)
        m_pPreviewDC->ReleaseOutputDC();
    if (m_dcPrint.m_hDC)
        mvx::Spooler().DeleteDC(m_dcPrint.Detach());
    delete m_pPreviewInfo;
    m_pPreviewInfo = nullptr;
    delete m_pPreviewDC;
    m_pPreviewDC = nullptr;
    if (pView)
        SetPrintView(pView);
    if (GetSafeHwnd())
        Invalidate();
}

void FOPrintPreview(CView* pView)
{
    if (!pView)
        return;
    CPrintPreviewState* pState = new CPrintPreviewState;
    if (!pView->CView::DoPrintPreview(IDD_FO_PREVIEW_BAR, pView, RUNTIME_CLASS(CFOPreviewView), pState)) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        delete pState;
    }
}
