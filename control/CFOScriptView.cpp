// The script view: construction, its mouse handlers and context menu.
#include "control/CFOScriptView.h"

#include "control/FOPViewSupport.h"
#include "model/CFODataModel.h"
#include "shapes/links/CFOLinkShape.h"

IMPLEMENT_DYNCREATE(CFOScriptView, CFODrawView)

BEGIN_MESSAGE_MAP(CFOScriptView, CFODrawView)
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONUP()
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CFOScriptView::CFOScriptView() : m_shapeCache(1024, 64, 64), m_nNewLinkType(int(FO_COMP_LINK)), m_nNewLinkArrow(1)
{
}

CFOScriptView::~CFOScriptView()
{
    ClearCacheShapes();
}

void CFOScriptView::OnLButtonUp(UINT nFlags, CPoint point)
{
    SetFocus();
    CFODrawView::OnLButtonUp(nFlags, point);
}

void CFOScriptView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    SetFocus();
    CFODrawView::OnLButtonDblClk(nFlags, point);
}

void CFOScriptView::OnRButtonUp(UINT nFlags, CPoint point)
{
    SetFocus();
    CFODrawView::OnRButtonUp(nFlags, point);
}

void CFOScriptView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CFODataModel* pModel = GetCurrentModel();
    if (!pModel || !pModel->IsDesignMode())
        return;
    FOPShowViewContextMenu(this, pWnd ? pWnd : this, point);
}
