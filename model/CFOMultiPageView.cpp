// The multi-page view: its binding to the page manager and the manager's
// hints. Printing is in CFOMultiPageView_Print.cpp.
#include "model/CFOMultiPageView.h"

#include "model/CFOMultiPageModel.h"
#include "model/CFOMultiPageModelManager.h"
#include "model/FOModelHints.h"

IMPLEMENT_DYNCREATE(CFOMultiPageView, CFODrawView)

CFOMultiPageView::CFOMultiPageView()
{
}

CFOMultiPageView::~CFOMultiPageView()
{
    if (m_pManager)
        m_pManager->DetachObserver(this);
}

void CFOMultiPageView::SetMultiPageManager(CFOMultiPageModelManager* pManager)
{
    if (!pManager)
        return;
    if (m_pManager)
        m_pManager->DetachObserver(this);
    m_pManager = pManager;
    pManager->AttachObserver(this);
    if (CFOMultiPageModel* pPage = pManager->GetCurrentModel())
        SetCurrentModel(pPage);
    DoChangeModelMgr(pManager);
}

void CFOMultiPageView::DoUpdateModelChange(CView* pSender, long lHint, CObject* pHint)
{
    OnUpdate(pSender, lHint, pHint);
}

void CFOMultiPageView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (lHint == FOP_HINT_PAGES_CLOSING) {
        // The manager deletes its pages next: nothing of it is kept.
        if (CFODataModel* pModel = GetCurrentModel()) {
            pModel->DetachObserver(this);
            SetOnlyModel(nullptr);
        }
        m_pManager = nullptr;
        DoUpdateModelListBox();
        return;
    }
    if (m_pManager && pHint && pHint->IsKindOf(RUNTIME_CLASS(CFODataModel))) {
        if (CFOMultiPageModel* pPage = m_pManager->GetCurrentModel())
            if (pPage != GetCurrentModel())
                SetCurrentModel(pPage);
        OnTextEditFinish(0, CPoint(0, 0));
        ClearSelection();
    }
    CFODrawView::OnUpdate(pSender, lHint, pHint);
    DoUpdateModelListBox();
}

void CFOMultiPageView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    const BOOL bWasActive = m_bActive;
    CFODrawView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate && !bWasActive)
        DoUpdateModelListBox();
}
