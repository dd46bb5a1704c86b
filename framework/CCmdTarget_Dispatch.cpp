// Automation of command targets: the IDispatch part and the dispatch maps.

#include "framework/CCmdTarget.h"

#include "framework/AfxModuleState.h"
#include "framework/DispatchFailure.h"
#include "framework/COleDispatchException.h"

#include <olectl.h>

// The object's IDispatch, made by EnableAutomation; its IUnknown members are
// the object's.
class CCmdTargetDispatchPart : public IDispatch
{
public:
    explicit CCmdTargetDispatchPart(CCmdTarget* pOwner) : m_pOwner(pOwner) {}
    virtual ~CCmdTargetDispatchPart() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        return m_pOwner->ExternalQueryInterface(&riid, ppv);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return m_pOwner->ExternalAddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return m_pOwner->ExternalRelease(); }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override
    {
        if (!pctinfo)
            return E_POINTER;
        IID iid;
        LPTYPEINFO info = nullptr;
        *pctinfo = 0;
        if (m_pOwner->GetDispatchIID(&iid) && SUCCEEDED(m_pOwner->GetTypeInfoOfGuid(0, iid, &info)) && info) {
            info->Release();
            *pctinfo = 1;
        }
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override
    {
        if (!ppTInfo)
            return E_POINTER;
        *ppTInfo = nullptr;
        if (iTInfo != 0)
            return DISP_E_BADINDEX;
        IID iid;
        if (!m_pOwner->GetDispatchIID(&iid))
            return E_NOTIMPL;
        return m_pOwner->GetTypeInfoOfGuid(lcid, iid, ppTInfo);
    }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID,
                                            DISPID* rgDispId) override
    {
        if (!IsEqualIID(riid, IID_NULL))
            return DISP_E_UNKNOWNINTERFACE;
        if (!rgszNames || !rgDispId || cNames == 0)
            return E_INVALIDARG;
        HRESULT hr = S_OK;
        rgDispId[0] = m_pOwner->GetDispIDOfName(rgszNames[0]);
        if (rgDispId[0] == DISPID_UNKNOWN)
            hr = DISP_E_UNKNOWNNAME;
        // Named parameters are not kept by the maps.
        for (UINT i = 1; i < cNames; ++i) {
            rgDispId[i] = DISPID_UNKNOWN;
            hr = DISP_E_UNKNOWNNAME;
        }
        return hr;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID riid, LCID, WORD wFlags, DISPPARAMS* pParams,
                                     VARIANT* pResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override
    {
        if (!IsEqualIID(riid, IID_NULL))
            return DISP_E_UNKNOWNINTERFACE;
        // The call runs in the state of the module that defines the object's
        // class (where its virtual table lives), unless that is the program.
        HINSTANCE module = mvx::ModuleOfAddress(*reinterpret_cast<void* const*>(m_pOwner));
        AFX_MODULE_STATE* state =
            module && module != ::GetModuleHandleA(nullptr) ? AfxGetModuleStateOf(module) : AfxGetModuleState();
        AFX_MANAGE_STATE(state)
        return m_pOwner->InvokeDispatch(dispid, wFlags, pParams, pResult, pExcepInfo, puArgErr);
    }

    CCmdTarget* const m_pOwner;
};

void CCmdTarget::EnableAutomation()
{
    if (!m_pDispatchPart)
        m_pDispatchPart = new CCmdTargetDispatchPart(this);
}

void CCmdTarget::ReleaseDispatchPart()
{
    delete m_pDispatchPart;
    m_pDispatchPart = nullptr;
}

LPUNKNOWN CCmdTarget::GetDispatchInterface(const IID& iid)
{
    if (!m_pDispatchPart)
        return nullptr;
    if (iid == IID_IDispatch || iid == IID_IUnknown)
        return m_pDispatchPart;
    IID primary;
    if (GetDispatchIID(&primary) && iid == primary)
        return m_pDispatchPart;
    return nullptr;
}

LPDISPATCH CCmdTarget::GetIDispatch(BOOL bAddRef)
{
    if (!m_pDispatchPart)
        return nullptr;
    if (bAddRef)
        ExternalAddRef();
    return m_pDispatchPart;
}

HRESULT CCmdTarget::GetTypeLib(LCID, LPTYPELIB* ppTypeLib)
{
    if (ppTypeLib)
        *ppTypeLib = nullptr;
    return TYPE_E_CANTLOADLIBRARY;
}

BOOL CCmdTarget::GetDispatchIID(IID*)
{
    return FALSE;
}

HRESULT CCmdTarget::GetTypeInfoOfGuid(LCID lcid, REFGUID guid, LPTYPEINFO* ppTypeInfo)
{
    if (!ppTypeInfo)
        return E_POINTER;
    *ppTypeInfo = nullptr;
    LPTYPELIB lib = nullptr;
    HRESULT hr = GetTypeLib(lcid, &lib);
    if (FAILED(hr) || !lib)
        return FAILED(hr) ? hr : TYPE_E_CANTLOADLIBRARY;
    hr = lib->GetTypeInfoOfGuid(guid, ppTypeInfo);
    lib->Release();
    return hr;
}

HRESULT AfxLoadModuleTypeLib(HINSTANCE hModule, REFGUID tlid, WORD wVerMajor, WORD wVerMinor, LCID lcid,
                             LPTYPELIB* ppTypeLib)
{
    if (!ppTypeLib)
        return E_POINTER;
    *ppTypeLib = nullptr;
    if (SUCCEEDED(::LoadRegTypeLib(tlid, wVerMajor, wVerMinor, lcid, ppTypeLib)) && *ppTypeLib)
        return S_OK;
    WCHAR path[MAX_PATH] = {};
    DWORD n = ::GetModuleFileNameW(hModule, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return TYPE_E_CANTLOADLIBRARY;
    HRESULT hr = ::LoadTypeLibEx(path, REGKIND_NONE, ppTypeLib);
    if (FAILED(hr))
        return hr;
    // Only the library that was asked for.
    TLIBATTR* attr = nullptr;
    bool right = SUCCEEDED((*ppTypeLib)->GetLibAttr(&attr)) && attr && IsEqualGUID(attr->guid, tlid);
    if (attr)
        (*ppTypeLib)->ReleaseTLibAttr(attr);
    if (!right) {
        (*ppTypeLib)->Release();
        *ppTypeLib = nullptr;
        return TYPE_E_LIBNOTREGISTERED;
    }
    return S_OK;
}

void CCmdTarget::SetNotSupported()
{
    COleDispatchException* e = new COleDispatchException("Can't set property", 0, 0);
    e->m_scError = CTL_E_SETNOTSUPPORTED;
    AfxThrow(e);
}

const AFX_DISPMAP* PASCAL CCmdTarget::GetThisDispatchMap()
{
    static const AFX_DISPMAP_ENTRY entries[] = {{nullptr, DISPID_UNKNOWN, nullptr, VT_EMPTY, nullptr, nullptr, FALSE}};
    static const AFX_DISPMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_DISPMAP* CCmdTarget::GetDispatchMap() const
{
    return GetThisDispatchMap();
}

namespace {

// The failure noted by the member of the running Invoke on this thread.
thread_local HRESULT t_hrDispatchFailure = S_OK;

} // namespace

void AfxDispatchFailure(HRESULT hr)
{
    if (FAILED(hr) && SUCCEEDED(t_hrDispatchFailure))
        t_hrDispatchFailure = hr;
}

namespace {

// Walks every entry with its id: fixed, or the place in its map plus the
// map's level (0 for the object's own class) in the high word.
template <class F> const AFX_DISPMAP_ENTRY* FindEntry(const AFX_DISPMAP* map, F match)
{
    for (LONG level = 0; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr, ++level) {
        LONG place = 1;
        for (const AFX_DISPMAP_ENTRY* e = map->lpEntries; e && e->lpszName; ++e, ++place) {
            LONG id = e->lDispID != DISPID_UNKNOWN ? e->lDispID : MAKELONG(place, level);
            if (match(*e, id))
                return e;
        }
        if (!map->pfnGetBaseMap)
            break;
    }
    return nullptr;
}

} // namespace

const AFX_DISPMAP_ENTRY* CCmdTarget::GetDispEntry(LONG dispid) const
{
    return FindEntry(GetDispatchMap(), [dispid](const AFX_DISPMAP_ENTRY&, LONG id) { return id == dispid; });
}

LONG CCmdTarget::GetDispIDOfName(LPCOLESTR name) const
{
    if (!name)
        return DISPID_UNKNOWN;
    char text[256] = {};
    if (!::WideCharToMultiByte(CP_ACP, 0, name, -1, text, sizeof text, nullptr, nullptr))
        return DISPID_UNKNOWN;
    LONG found = DISPID_UNKNOWN;
    FindEntry(GetDispatchMap(), [&](const AFX_DISPMAP_ENTRY& e, LONG id) {
        if (lstrcmpiA(e.lpszName, text) != 0)
            return false;
        found = id;
        return true;
    });
    return found;
}

HRESULT CCmdTarget::InvokeDispatch(DISPID dispid, WORD wFlags, DISPPARAMS* pParams, VARIANT* pResult,
                                   EXCEPINFO* pExcepInfo, UINT* puArgErr)
{
    if (!pParams)
        return E_INVALIDARG;
    const AFX_DISPMAP_ENTRY* e = GetDispEntry(dispid);
    if (!e)
        return DISP_E_MEMBERNOTFOUND;
    const bool put = (wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    if (put && !e->bProperty)
        return DISP_E_MEMBERNOTFOUND;
    if (!put && !(wFlags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)))
        return DISP_E_MEMBERNOTFOUND;
    if (put && (pParams->cNamedArgs != 1 || !pParams->rgdispidNamedArgs ||
                pParams->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT))
        return DISP_E_PARAMNOTOPTIONAL;
    if (!put && pParams->cNamedArgs != 0)
        return DISP_E_NONAMEDARGS;

    VARIANT local;
    VariantInit(&local);
    VARIANT* result = pResult ? pResult : &local;
    if (pResult)
        VariantInit(pResult);

    // The object stays alive for the call even when the member releases the
    // last outside reference.
    InternalAddRef();
    HRESULT hr = S_OK;
    // A call made from inside another member's call keeps its own note.
    const HRESULT hrOuter = t_hrDispatchFailure;
    t_hrDispatchFailure = S_OK;
    try {
        hr = put ? e->pfnSet(this, pParams, nullptr, puArgErr) : e->pfnCall(this, pParams, result, puArgErr);
    } catch (COleDispatchException* x) {
        if (pExcepInfo) {
            ZeroMemory(pExcepInfo, sizeof *pExcepInfo);
            pExcepInfo->wCode = x->m_wCode;
            pExcepInfo->scode = x->m_wCode ? 0 : (x->m_scError ? x->m_scError : E_FAIL);
            pExcepInfo->dwHelpContext = x->m_dwHelpContext;
            auto wide = [](const CString& s) -> BSTR {
                if (s.IsEmpty())
                    return nullptr;
                int n = ::MultiByteToWideChar(CP_ACP, 0, s, -1, nullptr, 0);
                BSTR b = ::SysAllocStringLen(nullptr, n > 0 ? n - 1 : 0);
                if (b)
                    ::MultiByteToWideChar(CP_ACP, 0, s, -1, b, n);
                return b;
            };
            pExcepInfo->bstrDescription = wide(x->m_strDescription);
            pExcepInfo->bstrSource = wide(x->m_strSource);
            pExcepInfo->bstrHelpFile = wide(x->m_strHelpFile);
        }
        x->Delete();
        hr = DISP_E_EXCEPTION;
    } catch (CException* x) {
        hr = COleException::Process(x);
        x->Delete();
    }
    if (SUCCEEDED(hr) && FAILED(t_hrDispatchFailure)) {
        hr = t_hrDispatchFailure;
        VariantClear(result);
    }
    t_hrDispatchFailure = hrOuter;
    VariantClear(&local);
    InternalRelease();
    return hr;
}
