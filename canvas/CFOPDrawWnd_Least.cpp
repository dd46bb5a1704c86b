#include "canvas/CFOPDrawWnd.h"

#include "canvas/CFOPPrintPreview.h"
#include "framework/CCreateContext.h"
#include "framework/CFrameWnd.h"
#include "framework/CWinThread.h"
#include "resources/FrameworkRes.h"

IMPLEMENT_DYNAMIC(CFOPDrawWnd, CWnd)

CFOPDrawWnd::CFOPDrawWnd() : m_bPreviewing(FALSE)
{
    SetCanvasWnd(this);
}

CFOPDrawWnd::~CFOPDrawWnd()
{
    SetCanvasWnd(nullptr);
}

BOOL CFOPDrawWnd::OnPreparePrinting(CPrintInfo* pInfo)
{
    return OnFOPPreparePrinting(pInfo);
}

void CFOPDrawWnd::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    OnFOPBeginPrinting(pDC, pInfo);
}

void CFOPDrawWnd::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    OnFOPEndPrinting(pDC, pInfo);
}

void CFOPDrawWnd::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    PrepareDrawDC(pDC, TRUE);
}

void CFOPDrawWnd::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    OnFOPPrint(pDC, pInfo);
}

BOOL CFOPDrawWnd::PrintPreview()
{
    CWinThread* pThread = AfxGetThread();
    if (!pThread)
        return FALSE;
    CFrameWnd* pFrame = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CFOPPrintPreview);
    if (!pFrame->Create(nullptr, "Print Preview", WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, nullptr, nullptr, 0,
                        &context)) {
        // A frame that never got its window does not delete itself.
        if (!pFrame->GetSafeHwnd())
            delete pFrame;
        return FALSE;
    }
    CFOPPrintPreview* pView = static_cast<CFOPPrintPreview*>(pFrame->GetActiveView());
    if (!pView)
        pView = dynamic_cast<CFOPPrintPreview*>(pFrame->GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE));
    if (!pView) {
        pFrame->DestroyWindow();
        return FALSE;
    }
    pView->m_pDrawWnd = this;
    pView->m_pOldWnd = pThread->m_pMainWnd;
    pThread->m_pMainWnd = pFrame;
    m_bPreviewing = TRUE;
    pFrame->ShowWindow(SW_SHOW);
    pView->OnFilePrintPreview();
    return TRUE;
}
