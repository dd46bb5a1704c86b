#pragma once
// The window object (IVxWindow): the control's drawing view. The control
// keeps one and hands out references to it.

#include "control/TVxComObject.h"

class MVX_API TVxComWindow : public TVxComObject
{
    DECLARE_DYNCREATE(TVxComWindow)
public:
    TVxComWindow();

    // A new window object for pCtrl over the holder and the view's window;
    // one reference for the caller.
    static TVxComWindow* Make(CMapvexCtrl* pCtrl, TVxCanvasRef* pRef, HWND hWndView);

    CMapvexCtrl* GetWindowControl() const { return m_pWindowCtrl; }
    HWND GetViewWindow() const { return m_hWndView; }
    // The control is going away: the window object forgets it.
    void DetachWindowControl();

    HRESULT GetClassGuid(GUID* pGuid) override;
    BOOL GetDispatchIID(IID* pIID) override;

    LPDISPATCH GetRoot() override;
    LPDISPATCH GetParent() override;

protected:
    CMapvexCtrl* m_pWindowCtrl;
    HWND m_hWndView;

    DECLARE_DISPATCH_MAP()
};
