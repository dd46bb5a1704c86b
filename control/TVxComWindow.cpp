#include "control/TVxComWindow.h"

#include "control/MapvexIds.h"

IMPLEMENT_DYNCREATE(TVxComWindow, TVxComObject)

BEGIN_DISPATCH_MAP(TVxComWindow, TVxComObject)
END_DISPATCH_MAP()

TVxComWindow::TVxComWindow() : m_pWindowCtrl(nullptr), m_hWndView(nullptr) {}

TVxComWindow* TVxComWindow::Make(CMapvexCtrl* pCtrl, TVxCanvasRef* pRef, HWND hWndView)
{
    auto* window = new TVxComWindow;
    window->SetCanvasRef(pRef);
    // The control keeps this object: it holds no reference back, or neither
    // would ever go (DetachWindowControl when the control does).
    window->m_pRootCtrl = pCtrl;
    window->m_pWindowCtrl = pCtrl;
    window->m_hWndView = hWndView;
    return window;
}

void TVxComWindow::DetachWindowControl()
{
    DetachControl();
    m_pWindowCtrl = nullptr;
    m_hWndView = nullptr;
}

HRESULT TVxComWindow::GetClassGuid(GUID* pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = CLSID_VxWindow;
    return S_OK;
}

BOOL TVxComWindow::GetDispatchIID(IID* pIID)
{
    *pIID = IID_IVxWindow;
    return TRUE;
}

LPDISPATCH TVxComWindow::GetRoot()
{
    return GetOwnedRoot(m_pWindowCtrl);
}

LPDISPATCH TVxComWindow::GetParent()
{
    return GetOwnedParent(m_pWindowCtrl);
}
