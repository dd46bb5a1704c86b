#include "framework/CPreviewView.h"

#include "framework/CCmdUI.h"
#include "framework/CDialogBar.h"
#include "framework/CFrameWnd.h"
#include "framework/CPreviewDC.h"
#include "framework/CPrintDialog.h"
#include "framework/CPrintInfo.h"
#include "framework/CWinApp.h"
#include "framework/PrintSpooler.h"
#include "resources/FrameworkRes.h"

IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEACTIVATE()
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, &CPreviewView::OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnNumPageChange)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, &CPreviewView::OnPrevPage)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, &CPreviewView::OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnZoomOut)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, &CPreviewView::OnUpdateNumPageChange)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, &CPreviewView::OnUpdateNextPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, &CPreviewView::OnUpdatePrevPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, &CPreviewView::OnUpdateZoomIn)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, &CPreviewView::OnUpdateZoomOut)
END_MESSAGE_MAP()

namespace {

// Room around and between the pages, in screen pixels.
constexpr int kMargin = 8;

} // namespace

CPrintPreviewState::CPrintPreviewState()
    : nIDMainPane(AFX_IDW_PANE_FIRST), hMenu(nullptr), dwStates(0), pViewActiveOld(nullptr),
      lpfnCloseProc(&CPreviewView::ClosePreview), hAccelTable(nullptr)
{
}

CPreviewView::CPreviewView()
    : m_pPreviewState(nullptr), m_pToolBar(nullptr), m_pOrigView(nullptr), m_pPrintView(nullptr),
      m_pPreviewDC(nullptr), m_pPreviewInfo(nullptr), m_sizePrinter(0, 0), m_sizePrinterPPI(0, 0),
      m_nZoomOutPages(1), m_nZoomState(ZOOM_OUT), m_nMaxPages(1), m_nCurrentPage(1), m_nPages(1),
      m_nScaleNum(1), m_nScaleDen(1), m_ptCenter(0, 0)
{
}

CPreviewView::~CPreviewView()
{
    delete m_pPreviewDC;
    delete m_pPreviewInfo;
    if (m_dcPrint.m_hDC)
        mvx::Spooler().DeleteDC(m_dcPrint.Detach());
    delete m_pPreviewState;
}

void CALLBACK CPreviewView::ClosePreview(CFrameWnd* pFrameWnd)
{
    CView* view = pFrameWnd->GetActiveView();
    if (view && view->IsKindOf(RUNTIME_CLASS(CPreviewView)))
        static_cast<CPreviewView*>(view)->OnPreviewClose();
}

BOOL CPreviewView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CScrollView::PreCreateWindow(cs))
        return FALSE;
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
    return TRUE;
}

BOOL CPreviewView::SetPrintView(CView* pPrintView)
{
    m_pPrintView = pPrintView;
    delete m_pPreviewInfo;
    m_pPreviewInfo = new CPrintInfo;
    m_pPreviewInfo->m_bPreview = TRUE;
    if (!pPrintView || !pPrintView->OnPreparePrinting(m_pPreviewInfo))
        return FALSE;
    CPrintDialog* pd = m_pPreviewInfo->m_pPD;
    if (!pd->m_pd.hDC)
        return FALSE;
    // The context is the preview's from here on.
    if (m_dcPrint.m_hDC)
        mvx::Spooler().DeleteDC(m_dcPrint.Detach());
    m_dcPrint.Attach(pd->m_pd.hDC);
    pd->m_pd.hDC = nullptr;
    m_dcPrint.m_bPrinting = TRUE;

    delete m_pPreviewDC;
    m_pPreviewDC = new CPreviewDC;
    m_pPreviewDC->SetAttribDC(m_dcPrint.m_hDC);
    m_sizePrinter = CSize(m_dcPrint.GetDeviceCaps(HORZRES), m_dcPrint.GetDeviceCaps(VERTRES));
    m_sizePrinterPPI = CSize(m_dcPrint.GetDeviceCaps(LOGPIXELSX), m_dcPrint.GetDeviceCaps(LOGPIXELSY));
    if (m_sizePrinter.cx <= 0 || m_sizePrinter.cy <= 0)
        return FALSE;

    pPrintView->OnBeginPrinting(m_pPreviewDC, m_pPreviewInfo);

    m_nMaxPages = m_pPreviewInfo->GetMaxPage();
    UINT pages = m_pPreviewInfo->m_nNumPreviewPages;
    if (pages == 0) {
        CWinApp* app = AfxGetApp();
        pages = app && app->m_nNumPreviewPages ? static_cast<UINT>(app->m_nNumPreviewPages) : 1;
    }
    if (pages > 2)
        pages = 2;
    // A one-page document shows one page.
    if (m_nMaxPages == m_pPreviewInfo->GetMinPage())
        pages = 1;
    m_nPages = m_nZoomOutPages = pages;
    m_nZoomState = ZOOM_OUT;
    m_nCurrentPage = m_pPreviewInfo->GetMinPage();
    SetCurrentPage(m_pPreviewInfo->m_nCurPage, TRUE);
    return TRUE;
}

void CPreviewView::SetCurrentPage(UINT nPage, BOOL)
{
    UINT minPage = m_pPreviewInfo ? m_pPreviewInfo->GetMinPage() : 1;
    UINT last = m_nMaxPages >= m_nPages ? m_nMaxPages - m_nPages + 1 : minPage;
    if (nPage > last)
        nPage = last;
    if (nPage < minPage)
        nPage = minPage;
    m_nCurrentPage = nPage;
    PositionPages();
    ShowPageText();
    if (m_hWnd)
        Invalidate(TRUE);
}

void CPreviewView::PositionPages()
{
    if (!m_hWnd || m_sizePrinter.cx <= 0 || m_sizePrinter.cy <= 0)
        return;
    CRect client;
    GetClientRect(&client);
    int screenPPI = 96;
    if (HDC dc = ::GetDC(m_hWnd)) {
        screenPPI = ::GetDeviceCaps(dc, LOGPIXELSX);
        ::ReleaseDC(m_hWnd, dc);
    }
    int printerPPI = m_sizePrinterPPI.cx > 0 ? m_sizePrinterPPI.cx : screenPPI;

    // Zoomed out: the pages fit the window; zoomed in: their real size;
    // half way between the two in the middle state.
    int availW = client.Width() - kMargin * static_cast<int>(m_nZoomOutPages + 1);
    int availH = client.Height() - 2 * kMargin;
    if (availW < 1)
        availW = 1;
    if (availH < 1)
        availH = 1;
    int totalW = m_sizePrinter.cx * static_cast<int>(m_nZoomOutPages);
    double fit = static_cast<double>(availW) / totalW;
    if (static_cast<double>(availH) / m_sizePrinter.cy < fit)
        fit = static_cast<double>(availH) / m_sizePrinter.cy;
    double actual = static_cast<double>(screenPPI) / printerPPI;
    double scale = fit;
    if (m_nZoomState == ZOOM_IN)
        scale = actual > fit ? actual : fit;
    else if (m_nZoomState == ZOOM_MIDDLE)
        scale = actual > fit ? (fit + actual) / 2 : fit;
    m_nScaleDen = 4096;
    m_nScaleNum = static_cast<int>(scale * m_nScaleDen + 0.5);
    if (m_nScaleNum < 1)
        m_nScaleNum = 1;

    if (m_nZoomState == ZOOM_OUT) {
        SetScrollSizes(MM_TEXT, CSize(0, 0));
    } else {
        CSize page(MulDiv(m_sizePrinter.cx, m_nScaleNum, m_nScaleDen),
                   MulDiv(m_sizePrinter.cy, m_nScaleNum, m_nScaleDen));
        SetScrollSizes(MM_TEXT, CSize(page.cx + 2 * kMargin, page.cy + 2 * kMargin));
    }
}

CRect CPreviewView::PageRect(UINT nIndex) const
{
    CSize page(MulDiv(m_sizePrinter.cx, m_nScaleNum, m_nScaleDen), MulDiv(m_sizePrinter.cy, m_nScaleNum, m_nScaleDen));
    CRect client;
    GetClientRect(&client);
    int x, y;
    if (m_nZoomState == ZOOM_OUT) {
        // The row of pages sits in the middle of the window.
        int rowW = page.cx * static_cast<int>(m_nPages) + kMargin * static_cast<int>(m_nPages - 1);
        x = (client.Width() - rowW) / 2 + static_cast<int>(nIndex) * (page.cx + kMargin);
        y = (client.Height() - page.cy) / 2;
    } else {
        x = kMargin;
        y = kMargin;
        if (client.Width() > page.cx + 2 * kMargin)
            x = (client.Width() - page.cx) / 2;
        if (client.Height() > page.cy + 2 * kMargin)
            y = (client.Height() - page.cy) / 2;
    }
    return CRect(x, y, x + page.cx, y + page.cy);
}

CRect CPreviewView::GetPageRect(UINT nIndex) const
{
    CRect r = PageRect(nIndex);
    CPoint scroll = GetDeviceScrollPosition();
    r.OffsetRect(-scroll.x, -scroll.y);
    return r;
}

void CPreviewView::ShowPageText()
{
    if (!m_pPreviewInfo || !m_hWnd)
        return;
    CFrameWnd* frame = GetParentFrame();
    if (!frame)
        return;
    // "Page %u" for one page, "Pages %u-%u" for two.
    const CString& desc = m_pPreviewInfo->m_strPageDesc;
    int nl = desc.Find('\n');
    CString one = nl < 0 ? desc : desc.Left(nl);
    CString two;
    if (nl >= 0) {
        int nl2 = desc.Find('\n', nl + 1);
        two = nl2 < 0 ? desc.Mid(nl + 1) : desc.Mid(nl + 1, nl2 - nl - 1);
    }
    CString text;
    if (m_nPages == 2 && m_nCurrentPage + 1 <= m_nMaxPages && !two.IsEmpty())
        text.Format(two, m_nCurrentPage, m_nCurrentPage + 1);
    else if (!one.IsEmpty())
        text.Format(one, m_nCurrentPage);
    frame->SetMessageText(text);
}

void CPreviewView::SetZoomState(UINT nNewState, UINT, CPoint point)
{
    if (nNewState > ZOOM_IN || nNewState == m_nZoomState)
        return;
    if (m_nZoomState == ZOOM_OUT)
        m_nZoomOutPages = m_nPages;
    m_nZoomState = nNewState;
    // Zoomed in, one page is shown; zoomed out, the count chosen before.
    m_nPages = nNewState == ZOOM_OUT ? m_nZoomOutPages : 1;
    m_ptCenter = point;
    PositionPages();
    if (nNewState != ZOOM_OUT && m_hWnd) {
        // The point clicked stays near the middle of the window.
        CRect client;
        GetClientRect(&client);
        CRect page = PageRect(0);
        CPoint target(page.left + MulDiv(point.x, m_nScaleNum, m_nScaleDen),
                      page.top + MulDiv(point.y, m_nScaleNum, m_nScaleDen));
        ScrollToPosition(CPoint(target.x - client.Width() / 2 > 0 ? target.x - client.Width() / 2 : 0,
                                target.y - client.Height() / 2 > 0 ? target.y - client.Height() / 2 : 0));
    }
    ShowPageText();
    if (m_hWnd)
        Invalidate(TRUE);
}

void CPreviewView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // The preview's own drawing scrolls; the pages are mapped separately.
    CScrollView::OnPrepareDC(pDC, pInfo);
}

BOOL CPreviewView::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_APPWORKSPACE));
    return TRUE;
}

void CPreviewView::OnDraw(CDC* pDC)
{
    if (!m_pPrintView || !m_dcPrint.m_hDC || !m_pPreviewDC || !m_pPreviewInfo)
        return;
    HDC out = pDC->m_hDC;
    CPoint scroll = GetDeviceScrollPosition();
    for (UINT i = 0; i < m_nPages; ++i) {
        UINT page = m_nCurrentPage + i;
        if (page > m_nMaxPages)
            break;
        CRect r = PageRect(i);  // logical: the context scrolls
        // The paper: a frame, a shadow and the white page.
        CRect paper = r;
        pDC->FillSolidRect(r.left + 3, r.bottom, r.Width(), 3, ::GetSysColor(COLOR_BTNSHADOW));
        pDC->FillSolidRect(r.right, r.top + 3, 3, r.Height(), ::GetSysColor(COLOR_BTNSHADOW));
        pDC->FillSolidRect(&paper, RGB(0, 0, 0));
        paper.DeflateRect(1, 1);
        pDC->FillSolidRect(&paper, RGB(255, 255, 255));

        POINT topLeft = {r.left - scroll.x, r.top - scroll.y};
        int saved = ::SaveDC(out);
        int savedPrint = ::SaveDC(m_dcPrint.m_hDC);
        m_pPreviewInfo->m_nCurPage = page;
        m_pPreviewDC->SetScaleRatio(m_nScaleNum, m_nScaleDen);
        m_pPreviewDC->SetTopLeftOffset(CSize(topLeft.x, topLeft.y));
        m_pPreviewDC->SetOutputDC(out);
        m_pPrintView->OnPrepareDC(m_pPreviewDC, m_pPreviewInfo);
        BOOL go = m_pPreviewInfo->m_bContinuePrinting;
        if (go) {
            m_pPreviewInfo->m_rectDraw.SetRect(0, 0, m_sizePrinter.cx, m_sizePrinter.cy);
            m_pPreviewDC->DPtoLP(&m_pPreviewInfo->m_rectDraw);
            m_pPreviewDC->ClipToPage();
            m_pPrintView->OnPrint(m_pPreviewDC, m_pPreviewInfo);
        }
        m_pPreviewDC->ReleaseOutputDC();
        ::RestoreDC(m_dcPrint.m_hDC, savedPrint);
        ::RestoreDC(out, saved);
        if (!go) {
            // The document ended before this page: it is the end from now on,
            // and a first page beyond it steps back.
            m_nMaxPages = page > 1 ? page - 1 : 1;
            if (i == 0 && m_nCurrentPage > m_pPreviewInfo->GetMinPage()) {
                SetCurrentPage(m_nCurrentPage - 1, TRUE);
                return;
            }
            break;
        }
    }
}

void CPreviewView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    if (bActivate && pActivateView == this && m_hWnd)
        SetFocus();
}

void CPreviewView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    if (m_pPreviewInfo)
        PositionPages();
}

void CPreviewView::OnLButtonDown(UINT, CPoint point)
{
    // A click zooms in one step on a page, and out again at the end.
    UINT next = m_nZoomState == ZOOM_IN ? static_cast<UINT>(ZOOM_OUT) : m_nZoomState + 1;
    CRect page = GetPageRect(0);
    CPoint onPage(MulDiv(point.x - page.left, m_nScaleDen, m_nScaleNum),
                  MulDiv(point.y - page.top, m_nScaleDen, m_nScaleNum));
    SetZoomState(next, m_nCurrentPage, onPage);
}

int CPreviewView::OnMouseActivate(CWnd*, UINT, UINT)
{
    // The preview stays the active view; no view switching by clicks.
    return MA_ACTIVATE;
}

void CPreviewView::OnPreviewClose()
{
    if (m_pPrintView)
        m_pPrintView->OnEndPrintPreview(m_pPreviewDC, m_pPreviewInfo, CPoint(0, 0), this);
}

void CPreviewView::OnNumPageChange()
{
    if (m_nZoomState != ZOOM_OUT)
        return;
    m_nPages = m_nPages == 1 ? 2 : 1;
    m_nZoomOutPages = m_nPages;
    if (CWinApp* app = AfxGetApp())
        app->m_nNumPreviewPages = static_cast<int>(m_nPages);
    SetCurrentPage(m_nCurrentPage, TRUE);
}

void CPreviewView::OnNextPage()
{
    SetCurrentPage(m_nCurrentPage + 1, TRUE);
}

void CPreviewView::OnPrevPage()
{
    if (m_nCurrentPage > 1)
        SetCurrentPage(m_nCurrentPage - 1, TRUE);
}

void CPreviewView::OnPreviewPrint()
{
    // The preview goes; the original view prints.
    CView* view = m_pOrigView;
    OnPreviewClose();
    CWnd* main = AfxGetMainWnd();
    if (main && main->m_hWnd)
        main->SendMessage(WM_COMMAND, ID_FILE_PRINT);
    else if (view && view->m_hWnd)
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}

void CPreviewView::OnZoomIn()
{
    if (m_nZoomState != ZOOM_IN)
        SetZoomState(m_nZoomState + 1, m_nCurrentPage, CPoint(m_sizePrinter.cx / 2, m_sizePrinter.cy / 2));
}

void CPreviewView::OnZoomOut()
{
    if (m_nZoomState != ZOOM_OUT)
        SetZoomState(m_nZoomState - 1, m_nCurrentPage, CPoint(m_sizePrinter.cx / 2, m_sizePrinter.cy / 2));
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI)
{
    // The button offers the other count.
    UINT pages = m_nZoomState == ZOOM_OUT ? m_nPages : m_nZoomOutPages;
    CString text;
    text.LoadString(pages == 1 ? AFX_IDS_TWOPAGE : AFX_IDS_ONEPAGE);
    pCmdUI->SetText(text);
    pCmdUI->Enable(m_nZoomState == ZOOM_OUT && m_pPreviewInfo &&
                   m_nMaxPages != m_pPreviewInfo->GetMinPage());
}

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nCurrentPage + m_nPages - 1 < m_nMaxPages);
}

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pPreviewInfo && m_nCurrentPage > m_pPreviewInfo->GetMinPage());
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nZoomState != ZOOM_IN);
}

void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nZoomState != ZOOM_OUT);
}
