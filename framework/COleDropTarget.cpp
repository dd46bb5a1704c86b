#include "framework/COleDropTarget.h"
#include "framework/COleDataObject.h"
#include "framework/CWnd.h"

IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

BEGIN_INTERFACE_MAP(COleDropTarget, CCmdTarget)
    INTERFACE_PART(COleDropTarget, IID_IDropTarget, DropTarget)
END_INTERFACE_MAP()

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

COleDropTarget::COleDropTarget() : m_hWnd(nullptr), m_lpDataObject(nullptr) {}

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
    auto* target = static_cast<LPDROPTARGET>(GetInterface(&IID_IDropTarget));
    // The lock keeps OLE from dropping the object while it is registered.
    if (FAILED(::CoLockObjectExternal(target, TRUE, FALSE)))
        return FALSE;
    if (FAILED(::RegisterDragDrop(hWnd, target))) {
        ::CoLockObjectExternal(target, FALSE, FALSE);
        return FALSE;
    }
    m_hWnd = hWnd;
    pWnd->m_pDropTarget = this;
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (!m_hWnd)
        return;
    if (CWnd* pWnd = CWnd::FromHandlePermanent(m_hWnd)) {
        if (pWnd->m_pDropTarget == this)
            pWnd->m_pDropTarget = nullptr;
    }
    ::RevokeDragDrop(m_hWnd);
    ::CoLockObjectExternal(GetInterface(&IID_IDropTarget), FALSE, TRUE);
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

void COleDropTarget::OnFinalRelease() {}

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
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    return pThis->ExternalQueryInterface(&riid, ppv);
}

ULONG COleDropTarget::XDropTarget::AddRef()
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    return pThis->ExternalAddRef();
}

ULONG COleDropTarget::XDropTarget::Release()
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    return pThis->ExternalRelease();
}

HRESULT COleDropTarget::XDropTarget::DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    if (!pdwEffect)
        return E_INVALIDARG;
    pThis->ReleaseDataObject();
    if (!pThis->m_hWnd || !pDataObj) {
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    // Over does not get the data again: keep it for the whole drag.
    pThis->m_lpDataObject = pDataObj;
    pDataObj->AddRef();

    CWnd* pWnd = CWnd::FromHandle(pThis->m_hWnd);
    CPoint point = pThis->ClientPoint(pt);
    COleDataObject dataObject;
    dataObject.Attach(pDataObj, FALSE);
    DROPEFFECT effect = pThis->OnDragScroll(pWnd, grfKeyState, point);
    if (!(effect & DROPEFFECT_SCROLL))
        effect = pThis->OnDragEnter(pWnd, &dataObject, grfKeyState, point);
    *pdwEffect = AllowedDropEffect(effect, *pdwEffect);
    return S_OK;
}

HRESULT COleDropTarget::XDropTarget::DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    if (!pdwEffect)
        return E_INVALIDARG;
    if (!pThis->m_hWnd || !pThis->m_lpDataObject) {
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    CWnd* pWnd = CWnd::FromHandle(pThis->m_hWnd);
    CPoint point = pThis->ClientPoint(pt);
    COleDataObject dataObject;
    dataObject.Attach(pThis->m_lpDataObject, FALSE);
    DROPEFFECT effect = pThis->OnDragScroll(pWnd, grfKeyState, point);
    if (!(effect & DROPEFFECT_SCROLL))
        effect = pThis->OnDragOver(pWnd, &dataObject, grfKeyState, point);
    *pdwEffect = AllowedDropEffect(effect, *pdwEffect);
    return S_OK;
}

HRESULT COleDropTarget::XDropTarget::DragLeave()
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    if (pThis->m_hWnd)
        pThis->OnDragLeave(CWnd::FromHandle(pThis->m_hWnd));
    pThis->ReleaseDataObject();
    return S_OK;
}

HRESULT COleDropTarget::XDropTarget::Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect)
{
    METHOD_PROLOGUE(COleDropTarget, DropTarget)
    if (!pdwEffect)
        return E_INVALIDARG;
    if (!pThis->m_hWnd || !pDataObj) {
        pThis->ReleaseDataObject();
        *pdwEffect = DROPEFFECT_NONE;
        return S_OK;
    }
    CWnd* pWnd = CWnd::FromHandle(pThis->m_hWnd);
    CPoint point = pThis->ClientPoint(pt);
    COleDataObject dataObject;
    dataObject.Attach(pDataObj, FALSE);

    // The effect the window would take where the data lands decides the
    // drop; OnDropEx may answer for it, else OnDrop performs it.
    DROPEFFECT allowed = *pdwEffect;
    DROPEFFECT effect = AllowedDropEffect(pThis->OnDragOver(pWnd, &dataObject, grfKeyState, point), allowed);
    DROPEFFECT ex = pThis->OnDropEx(pWnd, &dataObject, effect, allowed, point);
    if (ex != static_cast<DROPEFFECT>(-1)) {
        effect = ex;
    } else if (effect != DROPEFFECT_NONE) {
        if (!pThis->OnDrop(pWnd, &dataObject, effect, point))
            effect = DROPEFFECT_NONE;
    } else {
        // Nothing is dropped: the window still hears that the drag is over.
        pThis->OnDragLeave(pWnd);
    }
    pThis->ReleaseDataObject();
    *pdwEffect = effect;
    return S_OK;
}
