#include "framework/CCmdTarget.h"

#include "framework/CCmdUI.h"
#include "framework/CWinApp.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() : m_dwRef(1) {}
CCmdTarget::~CCmdTarget()
{
    ReleaseDispatchPart();
}

void CCmdTarget::OnFinalRelease()
{
    delete this;
}

const AFX_INTERFACEMAP* PASCAL CCmdTarget::GetThisInterfaceMap()
{
    static const AFX_INTERFACEMAP_ENTRY entries[] = {{nullptr, nullptr}};
    static const AFX_INTERFACEMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_INTERFACEMAP* CCmdTarget::GetInterfaceMap() const
{
    return GetThisInterfaceMap();
}

LPUNKNOWN CCmdTarget::GetInterface(const void* iid)
{
    if (!iid)
        return nullptr;
    const IID& wanted = *static_cast<const IID*>(iid);
    const bool unknown = wanted == IID_IUnknown;
    for (const AFX_INTERFACEMAP* map = GetInterfaceMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_INTERFACEMAP_ENTRY* e = map->pEntry; e->piid; ++e) {
            // Every part is an IUnknown; the object's identity is one of
            // them, the same for every query.
            if (unknown || *static_cast<const IID*>(e->piid) == wanted)
                return e->pfnGetPart(this);
        }
    }
    return GetDispatchInterface(wanted);
}

DWORD CCmdTarget::InternalAddRef()
{
    return static_cast<DWORD>(::InterlockedIncrement(&m_dwRef));
}

DWORD CCmdTarget::InternalRelease()
{
    LONG n = ::InterlockedDecrement(&m_dwRef);
    if (n == 0)
        OnFinalRelease();
    return static_cast<DWORD>(n);
}

HRESULT CCmdTarget::InternalQueryInterface(const void* iid, LPVOID* ppvObj)
{
    if (!ppvObj)
        return E_POINTER;
    LPUNKNOWN p = GetInterface(iid);
    *ppvObj = p;
    if (!p)
        return E_NOINTERFACE;
    InternalAddRef();
    return S_OK;
}

DWORD CCmdTarget::ExternalAddRef()
{
    return InternalAddRef();
}

DWORD CCmdTarget::ExternalRelease()
{
    return InternalRelease();
}

HRESULT CCmdTarget::ExternalQueryInterface(const void* iid, LPVOID* ppvObj)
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

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, {nullptr}}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* PASCAL CCmdTarget::FindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage)
{
    const bool registered = nMessage >= 0xC000 && nMessage <= 0xFFFF;
    for (; pMap; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->nSig != AfxSig_end; ++e) {
            if (registered && e->nMessage == 0xC000) {
                if (*reinterpret_cast<const UINT*>(e->nSig) == nMessage)
                    return e;
            } else if (e->nMessage == nMessage && e->nCode == 0 && e->nID == 0 && e->nLastID == 0) {
                return e;
            }
        }
    }
    return nullptr;
}

BOOL PASCAL AfxDispatchCmdMsg(CCmdTarget* pTarget, UINT nID, int nCode, const AFX_MSGMAP_ENTRY* pEntry,
                              void* pExtra)
{
    const AFX_PMSG_ANY& f = pEntry->pfn;
    AFX_NOTIFY* notify = static_cast<AFX_NOTIFY*>(pExtra);
    // An update without its CCmdUI or a notification without its header
    // cannot be delivered.
    if (!pExtra && (pEntry->nSig == AfxSigCmdUI || (pEntry->nSig >= AfxSigNotify_v && pEntry->nSig <= AfxSigNotify_EX)))
        return FALSE;
    switch (pEntry->nSig) {
    case AfxSigCmd_v:
        (pTarget->*f.pfnCmd_v)();
        return TRUE;
    case AfxSigCmd_b:
        return (pTarget->*f.pfnCmd_b)();
    case AfxSigCmd_RANGE:
        (pTarget->*f.pfnCmd_RANGE)(nID);
        return TRUE;
    case AfxSigCmd_EX:
        return (pTarget->*f.pfnCmd_EX)(nID);
    case AfxSigCmdUI: {
        CCmdUI* ui = static_cast<CCmdUI*>(pExtra);
        // The handler decides; routing goes on only when it asks to.
        ui->m_bContinueRouting = FALSE;
        (pTarget->*f.pfnCmdUI)(ui);
        return !ui->m_bContinueRouting;
    }
    case AfxSigNotify_v:
        (pTarget->*f.pfnNotify_v)(notify->pNMHDR, notify->pResult);
        return TRUE;
    case AfxSigNotify_b:
        return (pTarget->*f.pfnNotify_b)(notify->pNMHDR, notify->pResult);
    case AfxSigNotify_RANGE:
        (pTarget->*f.pfnNotify_RANGE)(nID, notify->pNMHDR, notify->pResult);
        return TRUE;
    case AfxSigNotify_EX:
        return (pTarget->*f.pfnNotify_EX)(nID, notify->pNMHDR, notify->pResult);
    default:
        return FALSE;
    }
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // CN_ codes are small negative numbers or 0 and go with WM_COMMAND; the
    // others carry the message in the high word.
    UINT message = WM_COMMAND;
    UINT code = static_cast<UINT>(nCode);
    if (HIWORD(code) != 0xFFFF && HIWORD(code) != 0) {
        message = HIWORD(code);
        code = LOWORD(code);
    } else if (HIWORD(code) == 0) {
        code = LOWORD(code);
    }
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
            if (e->nMessage != message || e->nCode != code || nID < e->nID || nID > e->nLastID)
                continue;
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pmf = e->pfn.pfn;
                return TRUE;
            }
            return AfxDispatchCmdMsg(this, nID, nCode, e, pExtra);
        }
    }
    return FALSE;
}

void CCmdTarget::BeginWaitCursor()
{
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(1);
    else
        ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
}

void CCmdTarget::EndWaitCursor()
{
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(-1);
    else
        ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
}

void CCmdTarget::RestoreWaitCursor()
{
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(0);
}
