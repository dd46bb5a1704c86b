#include "framework/COleDropTarget.h"
#include "framework/COleDataObject.h"
#include "framework/CWnd.h"

IMPLEMENT_DYNAMIC(COleDropTarget, CObject)

namespace {

// The effect to report when the window asked for one the source does not
// allow: copy and move stand in for each other, then link; a link nobody
// allows is refused. The scroll bit stays.
DROPEFFECT AllowedDropEffect(DROPEFFECT dropEffect, DROPEFFECT dwEffects)
{
    DROPEFFECT scroll = dropEffect & DROPEFFECT_SCROLL;
    if ((dropEffect & ~DROPEFFECT_SCROLL & dwEffects) == (dropEffect & ~DROPEFFECT_SCROLL))
        return dropEffect;
    switch (dropEffect & ~DROPEFFECT_SCROLL) {
    case DROPEFFECT_COPY:
        if (dwEffects & DROPEFFECT_MOVE)
            return DROPEFFECT_MOVE | scroll;
        if (dwEffects & DROPEFFECT_LINK)
            return DROPEFFECT_LINK | scroll;
        break;
    case DROPEFFECT_MOVE:
        if (dwEffects & DROPEFFECT_COPY)
            return DROPEFFECT_COPY | scroll;
        if (dwEffects & DROPEFFECT_LINK)
            return DROPEFFECT_LINK | scroll;
        break;
    default:
        break;
    }
    return DROPEFFECT_NONE;
}

} // namespace

COleDropTarget::COleDropTarget() : m_hWnd(nullptr), m_dwRef(1), m_lpDataObject(nullptr)
{
    m_xDropTarget.m_pThis = this;
}

COleDropTarget::~COleDropTarget()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        Revoke();
    ReleaseDataObject();
}

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    HWND hWnd = pWnd->GetSafeHwnd();
    if (!hWnd || !::IsWindow(hWnd))
        return FALSE;
    if (m_hWnd)
        Revoke();
    // The lock keeps OLE from dropping the object while it is registered.
    if (FAILED(::CoLockObjectExternal(&m_xDropTarget, TRUE, FALSE)))
        return FALSE;
    if (FAILED(::RegisterDragDrop(hWnd, &m_xDropTarget))) {
        ::CoLockObjectExternal(&m_xDropTarget, FALSE, FALSE);
        return FALSE;
    }
    m_hWnd = hWnd;
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (!m_hWnd)
        return;
    ::RevokeDragDrop(m_hWnd);
    ::CoLockObjectExternal(&m_xDropTarget, FALSE, TRUE);
    m_hWnd = nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

void COleDropTarget::OnDragLeave(CWnd*)
{
}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint)
{
    return static_cast<DROPEFFECT>(-1);
}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

LPUNKNOWN COleDropTarget::GetInterface(const void* iid)
{
    const IID& r = *static_cast<const IID*>(iid);
    if (r == IID_IUnknown || r == IID_IDropTarget)
        return &m_xDropTarget;
    return nullptr;
}

DWORD COleDropTarget::ExternalAddRef()
{
    return static_cast<DWORD>(::InterlockedIncrement(&m_dwRef));
}

DWORD COleDropTarget::ExternalRelease()
{
    return static_cast<DWORD>(::InterlockedDecrement(&m_dwRef));
}

HRESULT COleDropTarget::ExternalQueryInterface(const void* iid, LPVOID* ppvObj)
{
    if (!ppvObj)
        return E_POINTER;
    LPUNKNOWN p = GetInterface(iid);
    *ppvObj = p;
    if (!p)
        return E_NOINTERFACE;
    ExternalAddRef();
    return S_OK;
}

CPoint COleDropTarget::ClientPoint(POINTL pt) const
{
    POINT p = {pt.x, pt.y};
    ::ScreenToClient(m_hWnd, &p);
    return CPoint(p.x, p.y);
}

void COleDropTarget::ReleaseDataObject()
{
    if (m_lpDataObject) {
        m_lpDataObject->Release();
        m_lpDataObject = nullptr;
    }
}

// The nested interface.

HRESULT COleDropTarget::XDropTarget::QueryInterface(REFIID riid, void** ppv)
{
    return m_pThis->ExternalQueryInterface(&riid, ppv);
}

ULONG COleDropTarget::XDropTarget::AddRef()
{
    return m_pThis->ExternalAddRef();
}

ULONG COleDropTarget::XDropTarget::Release()
{
    return m_pThis->ExternalRelease();
}

HRESULT COleDropTarget::XDropTarget::DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    if (!pdwEffect)
        return E_INVALIDARG;
    COleDropTarget* t = m_pThis;
    t->ReleaseDataObject();
    if (!t->m_hWnd || !pDataObj) {
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    // Over does not get the data again: keep it for the whole drag.
    t->m_lpDataObject = pDataObj;
    pDataObj->AddRef();

    CWnd* pWnd = CWnd::FromHandle(t->m_hWnd);
    CPoint point = t->ClientPoint(pt);
    COleDataObject dataObject;
    dataObject.Attach(pDataObj, FALSE);
    DROPEFFECT effect = t->OnDragScroll(pWnd, grfKeyState, point);
    if (!(effect & DROPEFFECT_SCROLL))
        effect = t->OnDragEnter(pWnd, &dataObject, grfKeyState, point);
    *pdwEffect = AllowedDropEffect(effect, *pdwEffect);
    return S_OK;
}

HRESULT COleDropTarget::XDropTarget::DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    if (!pdwEffect)
        return E_INVALIDARG;
    COleDropTarget* t = m_pThis;
    if (!t->m_hWnd || !t->m_lpDataObject) {
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    CWnd* pWnd = CWnd::FromHandle(t->m_hWnd);
    CPoint point = t->ClientPoint(pt);
    COleDataObject dataObject;
    dataObject.Attach(t->m_lpDataObject, FALSE);
    DROPEFFECT effect = t->OnDragScroll(pWnd, grfKeyState, point);
    if (!(effect & DROPEFFECT_SCROLL))
        effect = t->OnDragOver(pWnd, &dataObject, grfKeyState, point);
    *pdwEffect = AllowedDropEffect(effect, *pdwEffect);
    return S_OK;
}

HRESULT COleDropTarget::XDropTarget::DragLeave()
{
    COleDropTarget* t = m_pThis;
    if (t->m_hWnd)
        t->OnDragLeave(CWnd::FromHandle(t->m_hWnd));
    t->ReleaseDataObject();
    return S_OK;
}

HRESULT COleDropTarget::XDropTarget::Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    if (!pdwEffect)
        return E_INVALIDARG;
    COleDropTarget* t = m_pThis;
    if (!t->m_hWnd || !pDataObj) {
        t->ReleaseDataObject();
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    CWnd* pWnd = CWnd::FromHandle(t->m_hWnd);
    CPoint point = t->ClientPoint(pt);
    COleDataObject dataObject;
    dataObject.Attach(pDataObj, FALSE);

    // The effect the window would take where the data lands decides the
    // drop; OnDropEx may answer for it, else OnDrop performs it.
    DROPEFFECT allowed = *pdwEffect;
    DROPEFFECT effect = AllowedDropEffect(t->OnDragOver(pWnd, &dataObject, grfKeyState, point), allowed);
    DROPEFFECT ex = t->OnDropEx(pWnd, &dataObject, effect, allowed, point);
    if (ex != static_cast<DROPEFFECT>(-1)) {
        effect = ex;
    } else if (effect != DROPEFFECT_NONE) {
        if (!t->OnDrop(pWnd, &dataObject, effect, point))
            effect = DROPEFFECT_NONE;
    } else {
        // Nothing is dropped: the window still hears that the drag is over.
        t->OnDragLeave(pWnd);
    }
    t->ReleaseDataObject();
    *pdwEffect = effect;
    return S_OK;
}
