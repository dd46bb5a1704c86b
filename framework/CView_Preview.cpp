// Print preview of a view: its start in the main frame and its end.
#include "framework/CView.h"

#include "framework/CCreateContext.h"
#include "framework/CDialogBar.h"
#include "framework/CFrameWnd.h"
#include "framework/CPreviewView.h"
#include "framework/CWinApp.h"
#include "resources/FrameworkRes.h"

void CView::OnFilePrintPreview()
{
    CPrintPreviewState* state = new CPrintPreviewState;
    if (!DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, RUNTIME_CLASS(CPreviewView), state)) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        delete state;
    }
}

BOOL CView::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                           CPrintPreviewState* pState)
{
    CWinThread* thread = AfxGetThread();
    CWnd* main = thread ? thread->m_pMainWnd : nullptr;
    if (!main || !main->IsKindOf(RUNTIME_CLASS(CFrameWnd)) || !pPreviewViewClass || !pState || !pPrintView)
        return FALSE;
    CFrameWnd* parent = static_cast<CFrameWnd*>(main);

    CCreateContext context;
    context.m_pCurrentFrame = parent;
    context.m_pCurrentDoc = GetDocument();
    context.m_pLastView = this;

    CObject* obj = pPreviewViewClass->CreateObject();
    if (!obj)
        return FALSE;
    if (!obj->IsKindOf(RUNTIME_CLASS(CPreviewView))) {
        delete obj;
        return FALSE;
    }
    CPreviewView* view = static_cast<CPreviewView*>(obj);
    view->m_pOrigView = this;
    parent->OnSetPreviewMode(TRUE, pState);

    CDialogBar* bar = new CDialogBar;
    view->m_pToolBar = bar;
    if (!bar->Create(parent, MAKEINTRESOURCEA(LOWORD(nIDResource)), CBRS_TOP, AFX_IDW_PREVIEW_BAR)) {
        parent->OnSetPreviewMode(FALSE, pState);
        delete bar;
        view->m_pToolBar = nullptr;
        delete view;
        return FALSE;
    }
    bar->m_bAutoDelete = TRUE;

    // The view takes the main pane's id: the frame's pane was moved aside.
    if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), parent, AFX_IDW_PANE_FIRST,
                      &context)) {
        // A failed view has deleted itself.
        parent->OnSetPreviewMode(FALSE, pState);
        bar->DestroyWindow();
        return FALSE;
    }
    // The state is the preview's from here on.
    view->m_pPreviewState = pState;

    pState->pViewActiveOld = parent->GetActiveView();
    CFrameWnd* activeFrame = parent->GetActiveFrame();
    CView* activeView = activeFrame ? activeFrame->GetActiveView() : nullptr;
    if (activeView)
        activeView->OnActivateView(FALSE, activeView, activeView);

    if (!view->SetPrintView(pPrintView)) {
        // Closing tells the user nothing: the caller's state is gone with
        // the preview, so TRUE.
        view->OnPreviewClose();
        return TRUE;
    }
    parent->SetActiveView(view);
    bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    parent->RecalcLayout();
    parent->UpdateWindow();
    return TRUE;
}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CPreviewView* pView)
{
    OnEndPrinting(pDC, pInfo);
    CFrameWnd* parent = pView->GetParentFrame();
    CPrintPreviewState* state = pView->m_pPreviewState;
    pView->m_pPreviewState = nullptr;
    if (pView->m_pToolBar) {
        CDialogBar* bar = pView->m_pToolBar;
        pView->m_pToolBar = nullptr;
        BOOL selfDeleting = bar->m_bAutoDelete && bar->m_hWnd;
        bar->DestroyWindow();
        if (!selfDeleting)
            delete bar;
    }
    // The preview leaves the main pane's id before the pane gets it back.
    pView->DestroyWindow();
    if (!parent) {
        delete state;
        return;
    }
    if (state) {
        parent->OnSetPreviewMode(FALSE, state);
        CView* old = state->pViewActiveOld;
        if (old && old->m_hWnd) {
            parent->SetActiveView(old);
            if (parent != GetParentFrame())
                OnActivateView(TRUE, this, this);
        }
        delete state;
    }
    parent->RecalcLayout();
    parent->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    parent->UpdateWindow();
}
