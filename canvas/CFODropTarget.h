#pragma once
// The OLE drop target of a canvas: the whole drag goes to the canvas's
// drag handlers, and a drag near the edge of the window runs the canvas's
// drag auto-scroll.

#include "framework/COleDropTarget.h"

class CFOPCanvasCore;

class MVX_API CFODropTarget : public COleDropTarget
{
    DECLARE_DYNAMIC(CFODropTarget)
public:
    CFODropTarget() {}
    ~CFODropTarget() override {}

    // Registers the canvas's window; FALSE without a canvas or window, or
    // when OLE refuses.
    using COleDropTarget::Register;
    int Register(CFOPCanvasCore* pCanvas);
    CFOPCanvasCore* GetCanvas() const { return m_pCanvas; }

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;

    // The drag auto-scroll timer was started by this target.
    BOOL m_bAutoScrolling = FALSE;
    // While auto-scrolling the mouse went more than 10 pixels outside.
    BOOL m_bLeftWindow = FALSE;

protected:
    void ClearCanvasTracking();

    CFOPCanvasCore* m_pCanvas = nullptr;
};

class CFOToolBoxPageWnd;

// A drop target that hands everything to a toolbox page window.
class MVX_API CFOToolBoxDropTarget : public COleDropTarget
{
    DECLARE_DYNAMIC(CFOToolBoxDropTarget)
public:
    CFOToolBoxDropTarget() {}
    ~CFOToolBoxDropTarget() override {}

    using COleDropTarget::Register;
    BOOL Register(CFOToolBoxPageWnd* pPageWnd);

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;

protected:
    CFOToolBoxPageWnd* m_pPageWnd = nullptr;
};
