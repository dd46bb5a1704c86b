// Least body of the tab page view and window (canvas/CFOTabPageView.h,
// canvas/CFOTabPageWnd.h).
#include "canvas/CFOTabPageView.h"

#include "canvas/CFOTabPageWnd.h"
#include "framework/CScrollBar.h"
#include "model/CFOTabPageModel.h"

IMPLEMENT_DYNCREATE(CFOTabPageView, CFODrawView)
IMPLEMENT_DYNCREATE(CFOTabPageWnd, CFOPDrawWnd)

namespace {

void BindTabModel(CFOPCanvasCore& canvas, CFOTabPageModel* pModel)
{
    // The canvas lets go of its old model and observes the new one once.
    canvas.SetCurrentModel(pModel);
}

CScrollBar* SharedBar(const CWnd& wnd, int nBar)
{
    if (!wnd.m_hWnd)
        return nullptr;
    if (wnd.GetStyle() & (nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL))
        return nullptr;
    CWnd* pParent = wnd.GetParent();
    if (!pParent)
        return nullptr;
    return static_cast<CScrollBar*>(pParent->GetDlgItem(nBar == SB_HORZ ? 59904 : 59920));
}

} // namespace

CFOTabPageModel* CFOTabPageView::GetTabModel()
{
    return static_cast<CFOTabPageModel*>(GetCurrentModel());
}

void CFOTabPageView::SetTabModel(CFOTabPageModel* pModel)
{
    BindTabModel(*this, pModel);
}

void CFOTabPageView::UpdateTabView()
{
    ClearSelection();
}

CScrollBar* CFOTabPageView::GetScrollBarCtrl(int nBar) const
{
    return SharedBar(*this, nBar);
}

CFOTabPageModel* CFOTabPageWnd::GetTabModel()
{
    return static_cast<CFOTabPageModel*>(GetCurrentModel());
}

void CFOTabPageWnd::SetTabModel(CFOTabPageModel* pModel)
{
    BindTabModel(*this, pModel);
}

void CFOTabPageWnd::UpdateTabView()
{
    ClearSelection();
}

CScrollBar* CFOTabPageWnd::GetScrollBarCtrl(int nBar) const
{
    return SharedBar(*this, nBar);
}
