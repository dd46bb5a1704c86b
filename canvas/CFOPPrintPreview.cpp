#include "canvas/CFOPPrintPreview.h"

#include "canvas/CFOPDrawWnd.h"
#include "framework/CFrameWnd.h"
#include "framework/CWinThread.h"

IMPLEMENT_DYNCREATE(CFOPPrintPreview, CView)

BEGIN_MESSAGE_MAP(CFOPPrintPreview, CView)
END_MESSAGE_MAP()

CFOPPrintPreview::CFOPPrintPreview() : m_pDrawWnd(nullptr), m_pOldWnd(nullptr) {}

CFOPPrintPreview::~CFOPPrintPreview() {}

BOOL CFOPPrintPreview::OnPreparePrinting(CPrintInfo* pInfo)
{
    return m_pDrawWnd ? m_pDrawWnd->OnPreparePrinting(pInfo) : FALSE;
}

void CFOPPrintPreview::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pDrawWnd)
        m_pDrawWnd->OnBeginPrinting(pDC, pInfo);
}

void CFOPPrintPreview::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_pDrawWnd)
        m_pDrawWnd->OnEndPrinting(pDC, pInfo);
}

void CFOPPrintPreview::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (!m_pDrawWnd)
        return;
    m_pDrawWnd->OnPrepareDC(pDC, pInfo);
    m_pDrawWnd->OnPrint(pDC, pInfo);
}

void CFOPPrintPreview::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView)
{
    CFrameWnd* pFrame = GetParentFrame();
    CView::OnEndPrintPreview(pDC, pInfo, point, pView);
    if (m_pOldWnd && m_pOldWnd->GetSafeHwnd()) {
        m_pOldWnd->ShowWindow(SW_SHOWNORMAL);
        if (CWinThread* pThread = AfxGetThread())
            pThread->m_pMainWnd = m_pOldWnd;
    }
    if (m_pDrawWnd)
        m_pDrawWnd->m_bPreviewShown = FALSE;
    if (pFrame && pFrame->GetSafeHwnd())
        pFrame->DestroyWindow();
}
