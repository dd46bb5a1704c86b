#pragma once
// The receiving side of drag and drop for one window. The platform calls
// the IDropTarget of this object; it wraps the dragged data in a
// COleDataObject, turns screen points into the window's client points and
// calls the virtual handlers below.

#include "framework/AfxOle.h"
#include "framework/CCmdTarget.h"
#include "framework/CRect.h"

class CWnd;
class COleDataObject;

class MVX_API COleDropTarget : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDropTarget)
public:
    COleDropTarget();
    // Revokes the registration while the window still exists.
    ~COleDropTarget() override;

    // Makes pWnd accept drops through this object; FALSE when the window is
    // missing or OLE refuses (not initialised on this thread, or the window
    // has a drop target already). A target registered elsewhere moves. The
    // window's object revokes the registration when its window goes
    // (WM_NCDESTROY).
    BOOL Register(CWnd* pWnd);
    virtual void Revoke();

    // Points are in the window's client coordinates. Each answers the
    // effect it would perform; the defaults refuse everything.
    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    // The drop with the effect OnDragOver chose and the effects the source
    // allows; the default answers (DROPEFFECT)-1, which asks for OnDrop.
    virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                DROPEFFECT dropList, CPoint point);
    // Asked before enter and over; an answer with DROPEFFECT_SCROLL means
    // the window scrolled and stands for the enter or over handler.
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

    // References count, but the object's lifetime stays its owner's: the
    // last release does not delete it.
    void OnFinalRelease() override;

    HWND m_hWnd;   // the registered window, null when none

protected:
    BEGIN_INTERFACE_PART(DropTarget, IDropTarget)
        HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
        HRESULT STDMETHODCALLTYPE DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
        HRESULT STDMETHODCALLTYPE DragLeave() override;
        HRESULT STDMETHODCALLTYPE Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    END_INTERFACE_PART(DropTarget)
    DECLARE_INTERFACE_MAP()

    LPDATAOBJECT m_lpDataObject;   // the data of the drag in progress

private:
    CPoint ClientPoint(POINTL pt) const;
    void ReleaseDataObject();

    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;
};
