#pragma once
// The receiving side of drag and drop for one window. The platform calls
// the IDropTarget of this object; it wraps the dragged data in a
// COleDataObject, turns screen points into the window's client points and
// calls the virtual handlers below.

#include "framework/AfxOle.h"
#include "framework/CObject.h"
#include "framework/CRect.h"

class CWnd;
class COleDataObject;

class MVX_API COleDropTarget : public CObject
{
    DECLARE_DYNAMIC(COleDropTarget)
public:
    COleDropTarget();
    // Revokes the registration while the window still exists.
    ~COleDropTarget() override;

    // Makes pWnd accept drops through this object; FALSE when the window is
    // missing or OLE refuses (not initialised on this thread, or the window
    // has a drop target already). A target registered elsewhere moves.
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

    // The COM side: the interfaces the object answers (IUnknown,
    // IDropTarget; no reference added) and their reference count. The
    // object's lifetime stays its owner's.
    LPUNKNOWN GetInterface(const void* iid);
    DWORD ExternalAddRef();
    DWORD ExternalRelease();
    HRESULT ExternalQueryInterface(const void* iid, LPVOID* ppvObj);

    HWND m_hWnd;   // the registered window, null when none

protected:
    struct MVX_API XDropTarget : public IDropTarget
    {
        COleDropTarget* m_pThis;
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
        ULONG STDMETHODCALLTYPE AddRef() override;
        ULONG STDMETHODCALLTYPE Release() override;
        HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
        HRESULT STDMETHODCALLTYPE DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
        HRESULT STDMETHODCALLTYPE DragLeave() override;
        HRESULT STDMETHODCALLTYPE Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override;
    } m_xDropTarget;

    LONG m_dwRef;
    LPDATAOBJECT m_lpDataObject;   // the data of the drag in progress

private:
    CPoint ClientPoint(POINTL pt) const;
    void ReleaseDataObject();

    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;
};
