#include "canvas/FOPPreviewSupport.h"

#include "canvas/CFOPPreviewDialogBar.h"
#include "canvas/CFOPreviewView.h"
#include "framework/CCreateContext.h"
#include "framework/CFrameWnd.h"
#include "framework/CPreviewView.h"
#include "framework/CWinThread.h"
#include "framework/FrameworkMessages.h"
#include "resources/FrameworkRes.h"

BOOL FOPDoPrintPreview(CView* pOrigView, CFOPCanvasCore* pCanvas, UINT nIDResource, CView* pPrintView,
                       CRuntimeClass* pPreviewViewClass, CPrintPreviewState* pState, BOOL bLayoutFirst)
{
    CWinThread* pThread = AfxGetThread();
    CFrameWnd* pParent = pThread ? dynamic_cast<CFrameWnd*>(pThread->m_pMainWnd) : nullptr;
    if (!pParent || !pPreviewViewClass || !pState || !pPrintView)
        return FALSE;

    CCreateContext context;
    context.m_pCurrentDoc = pOrigView->GetDocument();
    context.m_pLastView = pOrigView;
    context.m_pCurrentFrame = pParent;

    CObject* pObject = pPreviewViewClass->CreateObject();
    CPreviewView* pView = dynamic_cast<CPreviewView*>(pObject);
    if (!pView) {
        delete pObject;
        return FALSE;
    }
    pView->m_pOrigView = pOrigView;
    pParent->OnSetPreviewMode(TRUE, pState);

    CFOPPreviewDialogBar* pBar = new CFOPPreviewDialogBar;
    pBar->m_pCanvas = pCanvas;
    pBar->m_pPreviewView = dynamic_cast<CFOPreviewView*>(pView);
    pView->m_pToolBar = pBar;
    if (!pBar->Create(pParent, MAKEINTRESOURCEA(LOWORD(nIDResource)), CBRS_TOP, AFX_IDW_PREVIEW_BAR)) {
        pParent->OnSetPreviewMode(FALSE, pState);
        delete pBar;
        pView->m_pToolBar = nullptr;
        delete pView;
        return FALSE;
    }
    pBar->UpdateBar();
    pBar->m_bAutoDelete = TRUE;

    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), pParent, AFX_IDW_PANE_FIRST,
                       &context)) {
        // A view whose window failed has deleted itself; the bar goes too,
        // so that the frame is left as it was.
        pParent->OnSetPreviewMode(FALSE, pState);
        pBar->DestroyWindow();
        return FALSE;
    }
    // The state is the preview's from here on.
    pView->m_pPreviewState = pState;

    pState->pViewActiveOld = pParent->GetActiveView();
    if (bLayoutFirst)
        pParent->RecalcLayout();
    CFrameWnd* pActiveFrame = pParent->GetActiveFrame();
    if (CView* pActive = pActiveFrame ? pActiveFrame->GetActiveView() : nullptr)
        pActive->OnActivateView(FALSE, pActive, pActive);

    if (!pView->SetPrintView(pPrintView)) {
        pView->OnPreviewClose();
        return TRUE;
    }
    pParent->SetActiveView(pView);
    pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    pParent->RecalcLayout();
    pParent->UpdateWindow();
    return TRUE;
}
