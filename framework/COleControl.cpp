#include "framework/COleControl.h"

#include "framework/CDC.h"

#include <olectl.h>

#include <cstdarg>

IMPLEMENT_DYNAMIC(COleControl, CWnd)

BEGIN_INTERFACE_MAP(COleControl, CWnd)
    INTERFACE_PART(COleControl, IID_IOleObject, OleObject)
    INTERFACE_PART(COleControl, IID_IOleInPlaceObject, OleInPlaceObject)
    INTERFACE_PART(COleControl, IID_IOleWindow, OleInPlaceObject)
    INTERFACE_PART(COleControl, IID_IOleInPlaceActiveObject, OleInPlaceActiveObject)
    INTERFACE_PART(COleControl, IID_IOleControl, OleControl)
    INTERFACE_PART(COleControl, IID_IViewObject, ViewObject)
    INTERFACE_PART(COleControl, IID_IViewObject2, ViewObject)
    INTERFACE_PART(COleControl, IID_IDataObject, DataObject)
    INTERFACE_PART(COleControl, IID_IPersistStreamInit, PersistStreamInit)
    INTERFACE_PART(COleControl, IID_IPersistStream, PersistStreamInit)
    INTERFACE_PART(COleControl, IID_IPersist, PersistStreamInit)
    INTERFACE_PART(COleControl, IID_IPersistPropertyBag, PersistPropertyBag)
    INTERFACE_PART(COleControl, IID_IPersistStorage, PersistStorage)
    INTERFACE_PART(COleControl, IID_IObjectSafety, ObjectSafety)
    INTERFACE_PART(COleControl, IID_IConnectionPointContainer, ConnPtContainer)
    INTERFACE_PART(COleControl, IID_IProvideClassInfo, ProvideClassInfo)
    INTERFACE_PART(COleControl, IID_IProvideClassInfo2, ProvideClassInfo)
    INTERFACE_PART(COleControl, IID_ISpecifyPropertyPages, SpecifyPropertyPages)
END_INTERFACE_MAP()

BEGIN_MESSAGE_MAP(COleControl, CWnd)
    ON_WM_PAINT()
    ON_WM_GETDLGCODE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

// Every part's IUnknown is the control's.
#define MVX_CONTROL_PART_UNKNOWN(localClass) \
    HRESULT COleControl::X##localClass::QueryInterface(REFIID riid, void** ppv) \
    { \
        return m_pOwner->ExternalQueryInterface(&riid, ppv); \
    } \
    ULONG COleControl::X##localClass::AddRef() { return m_pOwner->ExternalAddRef(); } \
    ULONG COleControl::X##localClass::Release() { return m_pOwner->ExternalRelease(); }

MVX_CONTROL_PART_UNKNOWN(OleObject)
MVX_CONTROL_PART_UNKNOWN(OleInPlaceObject)
MVX_CONTROL_PART_UNKNOWN(OleInPlaceActiveObject)
MVX_CONTROL_PART_UNKNOWN(OleControl)
MVX_CONTROL_PART_UNKNOWN(ViewObject)
MVX_CONTROL_PART_UNKNOWN(DataObject)
MVX_CONTROL_PART_UNKNOWN(PersistStreamInit)
MVX_CONTROL_PART_UNKNOWN(PersistPropertyBag)
MVX_CONTROL_PART_UNKNOWN(PersistStorage)
MVX_CONTROL_PART_UNKNOWN(ObjectSafety)
MVX_CONTROL_PART_UNKNOWN(ConnPtContainer)
MVX_CONTROL_PART_UNKNOWN(EventConnPt)
MVX_CONTROL_PART_UNKNOWN(NotifyConnPt)
MVX_CONTROL_PART_UNKNOWN(ProvideClassInfo)
MVX_CONTROL_PART_UNKNOWN(SpecifyPropertyPages)

namespace {

template <class T> void SafeRelease(T*& p)
{
    if (p) {
        T* q = p;
        p = nullptr;
        q->Release();
    }
}

// The connected sinks, each with a reference of its own: a sink may
// disconnect while it is called. The caller releases them.
std::vector<LPUNKNOWN> HeldSinks(const std::vector<LPUNKNOWN>& slots)
{
    std::vector<LPUNKNOWN> held;
    for (LPUNKNOWN s : slots)
        if (s) {
            s->AddRef();
            held.push_back(s);
        }
    return held;
}

LPOLESTR CoTaskText(LPCSTR text)
{
    int n = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    auto* w = static_cast<LPOLESTR>(::CoTaskMemAlloc(sizeof(OLECHAR) * (n > 0 ? n : 1)));
    if (w) {
        w[0] = 0;
        ::MultiByteToWideChar(CP_ACP, 0, text, -1, w, n);
    }
    return w;
}

} // namespace

COleControl::COleControl()
    : m_piidPrimary(IID_NULL), m_piidEvents(IID_NULL), m_pClientSite(nullptr), m_pInPlaceSite(nullptr),
      m_pInPlaceFrame(nullptr), m_pOleAdviseHolder(nullptr), m_pDataAdviseHolder(nullptr), m_pAdviseSink(nullptr), m_dwAdviseAspects(0),
      m_bModified(FALSE), m_bInPlaceActive(FALSE), m_bUIActive(FALSE), m_bInitialized(FALSE), m_nFreezeEvents(0),
      m_sizeExtent{2540, 2540}, m_dwSafety(0), m_dwVersionLoaded(0), m_sBorderStyle(0), m_pModuleState(AfxGetModuleState())
{
    EnableAutomation();
    AfxOleLockApp();
}

COleControl::~COleControl()
{
    for (LPUNKNOWN& p : m_eventSinks)
        SafeRelease(p);
    for (LPUNKNOWN& p : m_notifySinks)
        SafeRelease(p);
    ReleaseSites();
    SafeRelease(m_pOleAdviseHolder);
    SafeRelease(m_pDataAdviseHolder);
    SafeRelease(m_pAdviseSink);
    AFX_MANAGE_STATE(m_pModuleState)
    AfxOleUnlockApp();
}

void COleControl::InitializeIIDs(const IID* piidPrimary, const IID* piidEvents)
{
    m_piidPrimary = piidPrimary ? *piidPrimary : IID_NULL;
    m_piidEvents = piidEvents ? *piidEvents : IID_NULL;
}

BOOL COleControl::GetDispatchIID(IID* pIID)
{
    if (!pIID || m_piidPrimary == IID_NULL)
        return FALSE;
    *pIID = m_piidPrimary;
    return TRUE;
}

void COleControl::OnFinalRelease()
{
    AFX_MANAGE_STATE(m_pModuleState)
    if (m_hWnd) {
        // The window's last messages hold and drop a reference of their
        // own; without one held here they would end the object twice.
        m_dwRef = 1;
        DestroyWindow();
    }
    delete this;
}

void COleControl::PostNcDestroy()
{
    // The object belongs to its container, not to its window.
}

void COleControl::ReleaseSites()
{
    SafeRelease(m_pInPlaceFrame);
    SafeRelease(m_pInPlaceSite);
    SafeRelease(m_pClientSite);
}

DWORD COleControl::GetMiscStatus()
{
    return 0;
}

void COleControl::GetUserType(CString& name)
{
    name = GetRuntimeClass()->m_lpszClassName;
}

LPCLSID COleControl::GetPropPageIDs(ULONG& cPropPages)
{
    cPropPages = 0;
    return nullptr;
}

DWORD COleControl::GetSupportedSafety(REFIID)
{
    return 0;
}

void COleControl::OnDraw(CDC*, const CRect&, const CRect&) {}

void COleControl::InvalidateControl(LPCRECT lpRect, BOOL bErase)
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, lpRect, bErase);
    SendAdvise(0);
}

void COleControl::SendAdvise(UINT)
{
    if (m_pAdviseSink && (m_dwAdviseAspects & DVASPECT_CONTENT))
        m_pAdviseSink->OnViewChange(DVASPECT_CONTENT, -1);
    if (m_pDataAdviseHolder)
        m_pDataAdviseHolder->SendOnDataChange(&m_xDataObject, 0, 0);
}

void COleControl::GetControlSize(int* pcx, int* pcy)
{
    HDC dc = ::GetDC(nullptr);
    int dpiX = ::GetDeviceCaps(dc, LOGPIXELSX);
    int dpiY = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(nullptr, dc);
    if (pcx)
        *pcx = MulDiv(m_sizeExtent.cx, dpiX, 2540);
    if (pcy)
        *pcy = MulDiv(m_sizeExtent.cy, dpiY, 2540);
}

BOOL COleControl::SetControlSize(int cx, int cy)
{
    if (cx < 0 || cy < 0)
        return FALSE;
    HDC dc = ::GetDC(nullptr);
    int dpiX = ::GetDeviceCaps(dc, LOGPIXELSX);
    int dpiY = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(nullptr, dc);
    m_sizeExtent.cx = MulDiv(cx, 2540, dpiX);
    m_sizeExtent.cy = MulDiv(cy, 2540, dpiY);
    SetModifiedFlag();
    if (m_hWnd)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

// Events --------------------------------------------------------------------

void COleControl::FireEvent(DISPID dispid, const BYTE* pbParams, ...)
{
    va_list ap;
    va_start(ap, pbParams);
    FireEventV(dispid, pbParams, ap);
    va_end(ap);
}

BOOL COleControl::FireEventByName(LPCTSTR pszName, ...)
{
    DISPID dispid = DISPID_UNKNOWN;
    const AFX_EVENTMAP_ENTRY* entry = FindEvent(pszName, &dispid);
    if (!entry)
        return FALSE;
    va_list ap;
    va_start(ap, pszName);
    FireEventV(dispid, reinterpret_cast<const BYTE*>(entry->lpszParams ? entry->lpszParams : ""), ap);
    va_end(ap);
    return TRUE;
}

const AFX_EVENTMAP* PASCAL COleControl::GetThisEventMap()
{
    static const AFX_EVENTMAP_ENTRY entries[] = {{nullptr, DISPID_UNKNOWN, nullptr}};
    static const AFX_EVENTMAP eventMap = {nullptr, &entries[0]};
    return &eventMap;
}

const AFX_EVENTMAP* COleControl::GetEventMap() const
{
    return GetThisEventMap();
}

namespace {

// Walks the event maps from the object's class down; stops at the first
// entry the test accepts.
template <class Test>
const AFX_EVENTMAP_ENTRY* FindInEventMaps(const AFX_EVENTMAP* map, DISPID* pDispID, Test test)
{
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        DISPID place = 1;
        for (const AFX_EVENTMAP_ENTRY* e = map->lpEntries; e && e->lpszName; ++e, ++place) {
            DISPID id = e->dispid == DISPID_UNKNOWN ? place : e->dispid;
            if (test(e, id)) {
                if (pDispID)
                    *pDispID = id;
                return e;
            }
        }
    }
    return nullptr;
}

} // namespace

const AFX_EVENTMAP_ENTRY* COleControl::FindEvent(LPCTSTR pszName, DISPID* pDispID) const
{
    if (!pszName)
        return nullptr;
    return FindInEventMaps(GetEventMap(), pDispID,
                           [&](const AFX_EVENTMAP_ENTRY* e, DISPID) { return lstrcmpiA(e->lpszName, pszName) == 0; });
}

const AFX_EVENTMAP_ENTRY* COleControl::FindEvent(DISPID dispid) const
{
    return FindInEventMaps(GetEventMap(), nullptr, [&](const AFX_EVENTMAP_ENTRY*, DISPID id) { return id == dispid; });
}

void COleControl::FireEventV(DISPID dispid, const BYTE* pbParams, va_list ap)
{
    if (AreEventsFrozen())
        return;
    const char* types = reinterpret_cast<const char*>(pbParams ? pbParams : reinterpret_cast<const BYTE*>(""));
    size_t n = strlen(types);
    std::vector<VARIANT> args(n);
    std::vector<BSTR> owned;
    for (size_t i = 0; i < n; ++i) {
        VARIANT& v = args[n - 1 - i];  // the last argument sits first
        VariantInit(&v);
        BYTE code = static_cast<BYTE>(types[i]);
        switch (code) {
        case VT_I2: V_VT(&v) = VT_I2; V_I2(&v) = static_cast<SHORT>(va_arg(ap, int)); break;
        case VT_I4: V_VT(&v) = VT_I4; V_I4(&v) = va_arg(ap, long); break;
        case VT_R4: V_VT(&v) = VT_R4; V_R4(&v) = static_cast<float>(va_arg(ap, double)); break;
        case VT_R8: V_VT(&v) = VT_R8; V_R8(&v) = va_arg(ap, double); break;
        case VT_BOOL: V_VT(&v) = VT_BOOL; V_BOOL(&v) = va_arg(ap, int) ? VARIANT_TRUE : VARIANT_FALSE; break;
        case VT_BSTRA: {
            LPCSTR text = va_arg(ap, LPCSTR);
            CString s(text ? text : "");
            V_VT(&v) = VT_BSTR;
            V_BSTR(&v) = s.AllocSysString();
            owned.push_back(V_BSTR(&v));
            break;
        }
        case VT_BSTR: V_VT(&v) = VT_BSTR; V_BSTR(&v) = va_arg(ap, BSTR); break;
        case VT_DISPATCH: V_VT(&v) = VT_DISPATCH; V_DISPATCH(&v) = va_arg(ap, LPDISPATCH); break;
        case VT_VARIANT: v = *va_arg(ap, const VARIANT*); break;
        case VT_I2 | 0x40: V_VT(&v) = VT_I2 | VT_BYREF; V_I2REF(&v) = va_arg(ap, short*); break;
        case VT_I4 | 0x40: V_VT(&v) = VT_I4 | VT_BYREF; V_I4REF(&v) = va_arg(ap, long*); break;
        case VT_BSTR | 0x40: V_VT(&v) = VT_BSTR | VT_BYREF; V_BSTRREF(&v) = va_arg(ap, BSTR*); break;
        case VT_VARIANT | 0x40: V_VT(&v) = VT_VARIANT | VT_BYREF; V_VARIANTREF(&v) = va_arg(ap, VARIANT*); break;
        default:
            // A type this firing does not know: nothing is sent rather than
            // the wrong arguments.
            for (BSTR b : owned)
                SysFreeString(b);
            return;
        }
    }

    DISPPARAMS params = {args.empty() ? nullptr : args.data(), nullptr, static_cast<UINT>(n), 0};
    InternalAddRef();
    for (LPUNKNOWN s : HeldSinks(m_eventSinks)) {
        VARIANT result;
        VariantInit(&result);
        static_cast<IDispatch*>(s)->Invoke(dispid, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
        VariantClear(&result);
        s->Release();
    }
    for (BSTR b : owned)
        SysFreeString(b);
    InternalRelease();
}

// Stock properties and property notices --------------------------------------

void COleControl::SetBorderStyle(short sBorderStyle)
{
    if (sBorderStyle != 0 && sBorderStyle != 1)
        return;
    if (sBorderStyle == m_sBorderStyle)
        return;
    m_sBorderStyle = sBorderStyle;
    SetModifiedFlag();
    if (m_hWnd) {
        LONG_PTR style = ::GetWindowLongPtrA(m_hWnd, GWL_STYLE);
        style = m_sBorderStyle ? (style | WS_BORDER) : (style & ~static_cast<LONG_PTR>(WS_BORDER));
        ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, style);
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    OnBorderStyleChanged();
    BoundPropertyChanged(DISPID_BORDERSTYLE);
}

void COleControl::OnBorderStyleChanged()
{
    InvalidateControl();
}

DWORD COleControl::GetStockPropMask() const
{
    DWORD mask = 0;
    for (const AFX_DISPMAP* map = GetDispatchMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_DISPMAP_ENTRY* e = map->lpEntries; e && e->lpszName; ++e)
            if (e->bProperty && e->lDispID == DISPID_BORDERSTYLE)
                mask |= STOCKPROP_BORDERSTYLE;
    return mask;
}

void COleControl::BoundPropertyChanged(DISPID dispid)
{
    for (LPUNKNOWN s : HeldSinks(m_notifySinks)) {
        static_cast<IPropertyNotifySink*>(s)->OnChanged(dispid);
        s->Release();
    }
}

// Window ------------------------------------------------------------------

BOOL COleControl::CreateControlWindow(HWND hWndParent, const CRect& rcPos, LPCRECT)
{
    AFX_MANAGE_STATE(m_pModuleState)
    if (m_hWnd) {
        ::SetParent(m_hWnd, hWndParent);
        ::MoveWindow(m_hWnd, rcPos.left, rcPos.top, rcPos.Width(), rcPos.Height(), TRUE);
        return TRUE;
    }
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW));
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (m_sBorderStyle ? WS_BORDER : 0);
    return CreateEx(0, cls, nullptr, style, rcPos.left, rcPos.top,
                    rcPos.Width(), rcPos.Height(), hWndParent, nullptr);
}

LRESULT COleControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The object outlives any message that releases it.
    InternalAddRef();
    LRESULT r = 0;
    if (!ReflectToChild(message, wParam, lParam, &r))
        r = CWnd::WindowProc(message, wParam, lParam);
    InternalRelease();
    return r;
}

BOOL COleControl::ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    HWND child = nullptr;
    switch (message) {
    case WM_COMMAND:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        child = reinterpret_cast<HWND>(lParam);
        break;
    case WM_NOTIFY:
        if (lParam)
            child = reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
        break;
    case WM_DRAWITEM:
        if (lParam && reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->CtlType != ODT_MENU)
            child = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
        break;
    case WM_MEASUREITEM:
        if (lParam && reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam)->CtlType != ODT_MENU)
            child = ::GetDlgItem(m_hWnd, static_cast<int>(reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam)->CtlID));
        break;
    case WM_DELETEITEM:
        if (lParam)
            child = reinterpret_cast<const DELETEITEMSTRUCT*>(lParam)->hwndItem;
        break;
    case WM_COMPAREITEM:
        if (lParam)
            child = reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem;
        break;
    case WM_PARENTNOTIFY:
        // Only creation and destruction name the child.
        if (LOWORD(wParam) == WM_CREATE || LOWORD(wParam) == WM_DESTROY)
            child = reinterpret_cast<HWND>(lParam);
        break;
    default:
        return FALSE;
    }
    // The framework's own windows hear their notifications through their
    // message maps' reflection.
    if (!child || !m_hWnd || !::IsChild(m_hWnd, child) || CWnd::FromHandlePermanent(child))
        return FALSE;
    *pResult = ::SendMessageA(child, OCM__BASE + message, wParam, lParam);
    return TRUE;
}

void COleControl::OnPaint()
{
    PAINTSTRUCT ps;
    HDC hdc = ::BeginPaint(m_hWnd, &ps);
    CDC* dc = CDC::FromHandle(hdc);
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    OnDraw(dc, client, CRect(ps.rcPaint));
    ::EndPaint(m_hWnd, &ps);
}

UINT COleControl::OnGetDlgCode()
{
    return AdjustDlgCode(static_cast<UINT>(Default()));
}

int COleControl::OnMouseActivate(CWnd*, UINT, UINT)
{
    if (m_bInPlaceActive && !m_bUIActive)
        OnActivateInPlace(TRUE, nullptr);
    return MA_ACTIVATE;
}

void COleControl::OnLButtonDown(UINT, CPoint)
{
    if (m_hWnd && ::GetFocus() != m_hWnd)
        ::SetFocus(m_hWnd);
    Default();
}

void COleControl::OnSetFocus(CWnd*)
{
    Default();
    if (!m_bUIActive && m_bInPlaceActive)
        OnActivateInPlace(TRUE, nullptr);
}

BOOL COleControl::PreTranslateMessage(MSG* pMsg)
{
    return CWnd::PreTranslateMessage(pMsg);
}

// Activation ----------------------------------------------------------------

HRESULT COleControl::OnActivateInPlace(BOOL bUIActivate, LPMSG)
{
    if (!m_pClientSite)
        return E_UNEXPECTED;
    if (!m_bInPlaceActive) {
        LPOLEINPLACESITE site = nullptr;
        if (FAILED(m_pClientSite->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&site))) || !site)
            return E_NOINTERFACE;
        if (site->CanInPlaceActivate() != S_OK) {
            site->Release();
            return E_FAIL;
        }
        site->OnInPlaceActivate();
        HWND parent = nullptr;
        LPOLEINPLACEFRAME frame = nullptr;
        LPOLEINPLACEUIWINDOW doc = nullptr;
        RECT pos = {}, clip = {};
        OLEINPLACEFRAMEINFO info = {};
        info.cb = sizeof info;
        site->GetWindow(&parent);
        site->GetWindowContext(&frame, &doc, &pos, &clip, &info);
        SafeRelease(doc);
        m_rcPos = pos;
        if (!CreateControlWindow(parent, m_rcPos, &clip)) {
            SafeRelease(frame);
            site->OnInPlaceDeactivate();
            site->Release();
            return E_FAIL;
        }
        m_pInPlaceSite = site;
        m_pInPlaceFrame = frame;
        m_bInPlaceActive = TRUE;
        ::ShowWindow(m_hWnd, SW_SHOWNA);
    }
    if (bUIActivate && !m_bUIActive) {
        m_bUIActive = TRUE;
        m_pInPlaceSite->OnUIActivate();
        if (m_pInPlaceFrame) {
            m_pInPlaceFrame->SetActiveObject(&m_xOleInPlaceActiveObject, nullptr);
            m_pInPlaceFrame->SetBorderSpace(nullptr);
        }
        if (::GetFocus() != m_hWnd)
            ::SetFocus(m_hWnd);
    }
    return S_OK;
}

BOOL COleControl::OnDoVerb(LONG iVerb, LPMSG lpMsg, HWND hWndParent, LPCRECT lpRect)
{
    switch (iVerb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_UIACTIVATE:
        return SUCCEEDED(OnActivateInPlace(TRUE, lpMsg));
    case OLEIVERB_INPLACEACTIVATE:
        return SUCCEEDED(OnActivateInPlace(FALSE, lpMsg));
    case OLEIVERB_HIDE:
        m_xOleInPlaceObject.UIDeactivate();
        if (m_hWnd)
            ::ShowWindow(m_hWnd, SW_HIDE);
        return TRUE;
    case OLEIVERB_PROPERTIES:
        return OnProperties(lpMsg, hWndParent, lpRect);
    default:
        return FALSE;
    }
}

BOOL COleControl::OnProperties(LPMSG, HWND hWndParent, LPCRECT)
{
    ULONG count = 0;
    LPCLSID pages = GetPropPageIDs(count);
    if (!pages || count == 0)
        return FALSE;
    LPUNKNOWN self = GetInterface(&IID_IUnknown);
    CString name;
    GetUserType(name);
    LPOLESTR wide = CoTaskText(name);
    HRESULT hr = ::OleCreatePropertyFrame(hWndParent, 0, 0, wide, 1, &self, count, pages, 0, 0, nullptr);
    ::CoTaskMemFree(wide);
    return SUCCEEDED(hr);
}

// IOleObject ----------------------------------------------------------------

HRESULT COleControl::XOleObject::SetClientSite(IOleClientSite* pSite)
{
    METHOD_PROLOGUE(COleControl, OleObject)
    if (pSite)
        pSite->AddRef();
    SafeRelease(pThis->m_pClientSite);
    pThis->m_pClientSite = pSite;
    return S_OK;
}

HRESULT COleControl::XOleObject::GetClientSite(IOleClientSite** ppSite)
{
    METHOD_PROLOGUE(COleControl, OleObject)
    if (!ppSite)
        return E_POINTER;
    *ppSite = pThis->m_pClientSite;
    if (*ppSite)
        (*ppSite)->AddRef();
    return S_OK;
}

HRESULT COleControl::XOleObject::SetHostNames(LPCOLESTR, LPCOLESTR)
{
    return S_OK;
}

HRESULT COleControl::XOleObject::Close(DWORD dwSaveOption)
{
    METHOD_PROLOGUE(COleControl, OleObject)
    if (dwSaveOption != OLECLOSE_NOSAVE && pThis->m_bModified && pThis->m_pClientSite)
        pThis->m_pClientSite->SaveObject();
    pThis->m_xOleInPlaceObject.InPlaceDeactivate();
    if (pThis->m_pOleAdviseHolder)
        pThis->m_pOleAdviseHolder->SendOnClose();
    return S_OK;
}

HRESULT COleControl::XOleObject::SetMoniker(DWORD, IMoniker*)
{
    return E_NOTIMPL;
}

HRESULT COleControl::XOleObject::GetMoniker(DWORD, DWORD, IMoniker** ppmk)
{
    if (ppmk)
        *ppmk = nullptr;
    return E_NOTIMPL;
}

HRESULT COleControl::XOleObject::InitFromData(IDataObject*, BOOL, DWORD)
{
    return E_NOTIMPL;
}

HRESULT COleControl::XOleObject::GetClipboardData(DWORD, IDataObject** ppData)
{
    if (ppData)
        *ppData = nullptr;
    return E_NOTIMPL;
}

HRESULT COleControl::XOleObject::DoVerb(LONG iVerb, LPMSG lpmsg, IOleClientSite* pSite, LONG, HWND hwndParent,
                                        LPCRECT lprcPosRect)
{
    METHOD_PROLOGUE(COleControl, OleObject)
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    if (pSite && !pThis->m_pClientSite)
        SetClientSite(pSite);
    if (iVerb > 0)
        return OLEOBJ_S_INVALIDVERB;
    if (iVerb < OLEIVERB_PROPERTIES)
        return E_NOTIMPL;
    return pThis->OnDoVerb(iVerb, lpmsg, hwndParent, lprcPosRect) ? S_OK : E_FAIL;
}

HRESULT COleControl::XOleObject::EnumVerbs(IEnumOLEVERB** ppEnum)
{
    METHOD_PROLOGUE(COleControl, OleObject)
    CLSID clsid;
    pThis->GetClassID(&clsid);
    return ::OleRegEnumVerbs(clsid, ppEnum);
}

HRESULT COleControl::XOleObject::Update()
{
    return S_OK;
}

HRESULT COleControl::XOleObject::IsUpToDate()
{
    return S_OK;
}

HRESULT COleControl::XOleObject::GetUserClassID(CLSID* pClsid)
{
    METHOD_PROLOGUE(COleControl, OleObject)
    if (!pClsid)
        return E_POINTER;
    pThis->GetClassID(pClsid);
    return S_OK;
}

HRESULT COleControl::XOleObject::GetUserType(DWORD, LPOLESTR* pszUserType)
{
    METHOD_PROLOGUE(COleControl, OleObject)
    if (!pszUserType)
        return E_POINTER;
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    CString name;
    pThis->GetUserType(name);
    *pszUserType = CoTaskText(name);
    return *pszUserType ? S_OK : E_OUTOFMEMORY;
}

HRESULT COleControl::XOleObject::SetExtent(DWORD dwDrawAspect, SIZEL* psizel)
{
    METHOD_PROLOGUE(COleControl, OleObject)
    if (!psizel)
        return E_POINTER;
    if (dwDrawAspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    if (psizel->cx < 0 || psizel->cy < 0)
        return E_INVALIDARG;
    if (psizel->cx != pThis->m_sizeExtent.cx || psizel->cy != pThis->m_sizeExtent.cy) {
        pThis->m_sizeExtent = *psizel;
        pThis->SetModifiedFlag();
    }
    return S_OK;
}

HRESULT COleControl::XOleObject::GetExtent(DWORD dwDrawAspect, SIZEL* psizel)
{
    METHOD_PROLOGUE(COleControl, OleObject)
    if (!psizel)
        return E_POINTER;
    if (dwDrawAspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    *psizel = pThis->m_sizeExtent;
    return S_OK;
}

HRESULT COleControl::XOleObject::Advise(IAdviseSink* pSink, DWORD* pdwConnection)
{
    METHOD_PROLOGUE(COleControl, OleObject)
    if (!pThis->m_pOleAdviseHolder && FAILED(::CreateOleAdviseHolder(&pThis->m_pOleAdviseHolder)))
        return E_OUTOFMEMORY;
    return pThis->m_pOleAdviseHolder->Advise(pSink, pdwConnection);
}

HRESULT COleControl::XOleObject::Unadvise(DWORD dwConnection)
{
    METHOD_PROLOGUE(COleControl, OleObject)
    if (!pThis->m_pOleAdviseHolder)
        return OLE_E_NOCONNECTION;
    return pThis->m_pOleAdviseHolder->Unadvise(dwConnection);
}

HRESULT COleControl::XOleObject::EnumAdvise(IEnumSTATDATA** ppEnum)
{
    METHOD_PROLOGUE(COleControl, OleObject)
    if (!ppEnum)
        return E_POINTER;
    *ppEnum = nullptr;
    if (!pThis->m_pOleAdviseHolder)
        return S_OK;
    return pThis->m_pOleAdviseHolder->EnumAdvise(ppEnum);
}

HRESULT COleControl::XOleObject::GetMiscStatus(DWORD dwAspect, DWORD* pdwStatus)
{
    METHOD_PROLOGUE(COleControl, OleObject)
    if (!pdwStatus)
        return E_POINTER;
    *pdwStatus = dwAspect == DVASPECT_CONTENT ? pThis->GetMiscStatus() : 0;
    return S_OK;
}

HRESULT COleControl::XOleObject::SetColorScheme(LOGPALETTE*)
{
    return E_NOTIMPL;
}

// IOleInPlaceObject ---------------------------------------------------------

HRESULT COleControl::XOleInPlaceObject::GetWindow(HWND* phwnd)
{
    METHOD_PROLOGUE(COleControl, OleInPlaceObject)
    if (!phwnd)
        return E_POINTER;
    *phwnd = pThis->m_hWnd;
    return pThis->m_hWnd ? S_OK : E_FAIL;
}

HRESULT COleControl::XOleInPlaceObject::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

HRESULT COleControl::XOleInPlaceObject::InPlaceDeactivate()
{
    METHOD_PROLOGUE(COleControl, OleInPlaceObject)
    if (!pThis->m_bInPlaceActive)
        return S_OK;
    UIDeactivate();
    pThis->m_bInPlaceActive = FALSE;
    if (pThis->m_hWnd) {
        AFX_MANAGE_STATE(pThis->m_pModuleState)
        pThis->DestroyWindow();
    }
    SafeRelease(pThis->m_pInPlaceFrame);
    if (LPOLEINPLACESITE site = pThis->m_pInPlaceSite) {
        pThis->m_pInPlaceSite = nullptr;
        site->OnInPlaceDeactivate();
        site->Release();
    }
    return S_OK;
}

HRESULT COleControl::XOleInPlaceObject::UIDeactivate()
{
    METHOD_PROLOGUE(COleControl, OleInPlaceObject)
    if (!pThis->m_bUIActive)
        return S_OK;
    pThis->m_bUIActive = FALSE;
    if (pThis->m_pInPlaceFrame)
        pThis->m_pInPlaceFrame->SetActiveObject(nullptr, nullptr);
    if (pThis->m_pInPlaceSite)
        pThis->m_pInPlaceSite->OnUIDeactivate(FALSE);
    return S_OK;
}

HRESULT COleControl::XOleInPlaceObject::SetObjectRects(LPCRECT lprcPosRect, LPCRECT)
{
    METHOD_PROLOGUE(COleControl, OleInPlaceObject)
    if (!lprcPosRect)
        return E_POINTER;
    pThis->m_rcPos = *lprcPosRect;
    if (pThis->m_hWnd)
        ::MoveWindow(pThis->m_hWnd, lprcPosRect->left, lprcPosRect->top, lprcPosRect->right - lprcPosRect->left,
                     lprcPosRect->bottom - lprcPosRect->top, TRUE);
    return S_OK;
}

HRESULT COleControl::XOleInPlaceObject::ReactivateAndUndo()
{
    return INPLACE_E_NOTUNDOABLE;
}

// IOleInPlaceActiveObject ---------------------------------------------------

HRESULT COleControl::XOleInPlaceActiveObject::GetWindow(HWND* phwnd)
{
    METHOD_PROLOGUE(COleControl, OleInPlaceActiveObject)
    return pThis->m_xOleInPlaceObject.GetWindow(phwnd);
}

HRESULT COleControl::XOleInPlaceActiveObject::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

HRESULT COleControl::XOleInPlaceActiveObject::TranslateAccelerator(LPMSG lpmsg)
{
    METHOD_PROLOGUE(COleControl, OleInPlaceActiveObject)
    if (!lpmsg)
        return E_POINTER;
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    return pThis->PreTranslateMessage(lpmsg) ? S_OK : S_FALSE;
}

HRESULT COleControl::XOleInPlaceActiveObject::OnFrameWindowActivate(BOOL)
{
    return S_OK;
}

HRESULT COleControl::XOleInPlaceActiveObject::OnDocWindowActivate(BOOL)
{
    return S_OK;
}

HRESULT COleControl::XOleInPlaceActiveObject::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL)
{
    return S_OK;
}

HRESULT COleControl::XOleInPlaceActiveObject::EnableModeless(BOOL)
{
    return S_OK;
}

// IOleControl ---------------------------------------------------------------

HRESULT COleControl::XOleControl::GetControlInfo(CONTROLINFO* pCI)
{
    if (!pCI)
        return E_POINTER;
    if (pCI->cb < sizeof(CONTROLINFO))
        return E_INVALIDARG;
    pCI->hAccel = nullptr;
    pCI->cAccel = 0;
    pCI->dwFlags = 0;
    return S_OK;
}

HRESULT COleControl::XOleControl::OnMnemonic(MSG*)
{
    return S_OK;
}

HRESULT COleControl::XOleControl::OnAmbientPropertyChange(DISPID)
{
    return S_OK;
}

HRESULT COleControl::XOleControl::FreezeEvents(BOOL bFreeze)
{
    METHOD_PROLOGUE(COleControl, OleControl)
    if (bFreeze)
        ++pThis->m_nFreezeEvents;
    else if (pThis->m_nFreezeEvents > 0)
        --pThis->m_nFreezeEvents;
    return S_OK;
}

// IViewObject2 --------------------------------------------------------------

HRESULT COleControl::XViewObject::Draw(DWORD dwDrawAspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC hdcDraw,
                                       LPCRECTL lprcBounds, LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR)
{
    METHOD_PROLOGUE(COleControl, ViewObject)
    if (dwDrawAspect != DVASPECT_CONTENT)
        return DV_E_DVASPECT;
    if (!hdcDraw || !lprcBounds)
        return E_INVALIDARG;
    AFX_MANAGE_STATE(pThis->m_pModuleState)
    CRect bounds(static_cast<int>(lprcBounds->left), static_cast<int>(lprcBounds->top),
                 static_cast<int>(lprcBounds->right), static_cast<int>(lprcBounds->bottom));
    int saved = ::SaveDC(hdcDraw);
    pThis->OnDraw(CDC::FromHandle(hdcDraw), bounds, bounds);
    ::RestoreDC(hdcDraw, saved);
    return S_OK;
}

HRESULT COleControl::XViewObject::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE** ppColorSet)
{
    if (ppColorSet)
        *ppColorSet = nullptr;
    return S_FALSE;
}

HRESULT COleControl::XViewObject::Freeze(DWORD, LONG, void*, DWORD*)
{
    return E_NOTIMPL;
}

HRESULT COleControl::XViewObject::Unfreeze(DWORD)
{
    return E_NOTIMPL;
}

HRESULT COleControl::XViewObject::SetAdvise(DWORD aspects, DWORD, IAdviseSink* pAdvSink)
{
    METHOD_PROLOGUE(COleControl, ViewObject)
    if (pAdvSink)
        pAdvSink->AddRef();
    SafeRelease(pThis->m_pAdviseSink);
    pThis->m_pAdviseSink = pAdvSink;
    pThis->m_dwAdviseAspects = aspects;
    return S_OK;
}

HRESULT COleControl::XViewObject::GetAdvise(DWORD* pAspects, DWORD* pAdvf, IAdviseSink** ppAdvSink)
{
    METHOD_PROLOGUE(COleControl, ViewObject)
    if (pAspects)
        *pAspects = pThis->m_dwAdviseAspects;
    if (pAdvf)
        *pAdvf = 0;
    if (ppAdvSink) {
        *ppAdvSink = pThis->m_pAdviseSink;
        if (*ppAdvSink)
            (*ppAdvSink)->AddRef();
    }
    return S_OK;
}

HRESULT COleControl::XViewObject::GetExtent(DWORD dwDrawAspect, LONG, DVTARGETDEVICE*, LPSIZEL lpsizel)
{
    METHOD_PROLOGUE(COleControl, ViewObject)
    return pThis->m_xOleObject.GetExtent(dwDrawAspect, lpsizel);
}

// IObjectSafety -------------------------------------------------------------

namespace {

// The safety an interface can have: scripting for the dispatch
// interfaces, initialisation for the persistence ones.
DWORD SafetyKind(COleControl* c, REFIID riid, const IID& primary)
{
    if (riid == IID_IDispatch || riid == primary)
        return INTERFACESAFE_FOR_UNTRUSTED_CALLER;
    if (riid == IID_IPersistStreamInit || riid == IID_IPersistStream || riid == IID_IPersistPropertyBag ||
        riid == IID_IPersistStorage)
        return INTERFACESAFE_FOR_UNTRUSTED_DATA;
    (void)c;
    return 0;
}

} // namespace

HRESULT COleControl::XObjectSafety::GetInterfaceSafetyOptions(REFIID riid, DWORD* pdwSupportedOptions,
                                                              DWORD* pdwEnabledOptions)
{
    METHOD_PROLOGUE(COleControl, ObjectSafety)
    if (!pdwSupportedOptions || !pdwEnabledOptions)
        return E_POINTER;
    *pdwSupportedOptions = 0;
    *pdwEnabledOptions = 0;
    if (!pThis->GetInterface(&riid))
        return E_NOINTERFACE;
    DWORD kind = SafetyKind(pThis, riid, pThis->m_piidPrimary);
    *pdwSupportedOptions = kind & pThis->GetSupportedSafety(riid);
    *pdwEnabledOptions = pThis->m_dwSafety & *pdwSupportedOptions;
    return S_OK;
}

HRESULT COleControl::XObjectSafety::SetInterfaceSafetyOptions(REFIID riid, DWORD dwOptionSetMask,
                                                              DWORD dwEnabledOptions)
{
    METHOD_PROLOGUE(COleControl, ObjectSafety)
    if (!pThis->GetInterface(&riid))
        return E_NOINTERFACE;
    DWORD supported = SafetyKind(pThis, riid, pThis->m_piidPrimary) & pThis->GetSupportedSafety(riid);
    // Asking to be safe for something the control is not is refused.
    if (dwOptionSetMask & dwEnabledOptions & ~supported)
        return E_FAIL;
    pThis->m_dwSafety = (pThis->m_dwSafety & ~dwOptionSetMask) | (dwEnabledOptions & dwOptionSetMask & supported);
    return S_OK;
}

// Connection points ---------------------------------------------------------

HRESULT COleControl::XConnPtContainer::EnumConnectionPoints(IEnumConnectionPoints** ppEnum)
{
    if (ppEnum)
        *ppEnum = nullptr;
    return E_NOTIMPL;
}

HRESULT COleControl::XConnPtContainer::FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP)
{
    METHOD_PROLOGUE(COleControl, ConnPtContainer)
    if (!ppCP)
        return E_POINTER;
    *ppCP = nullptr;
    if (riid == pThis->m_piidEvents && riid != IID_NULL)
        *ppCP = &pThis->m_xEventConnPt;
    else if (riid == IID_IPropertyNotifySink)
        *ppCP = &pThis->m_xNotifyConnPt;
    else
        return CONNECT_E_NOCONNECTION;
    (*ppCP)->AddRef();
    return S_OK;
}

namespace {

HRESULT AdviseInto(std::vector<LPUNKNOWN>& sinks, IUnknown* pSink, const IID& iid, DWORD* pdwCookie)
{
    if (!pSink || !pdwCookie)
        return E_POINTER;
    *pdwCookie = 0;
    LPUNKNOWN held = nullptr;
    if (FAILED(pSink->QueryInterface(iid, reinterpret_cast<void**>(&held))) || !held) {
        // An event sink may answer only IDispatch.
        if (iid == IID_IPropertyNotifySink ||
            FAILED(pSink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&held))) || !held)
            return CONNECT_E_CANNOTCONNECT;
    }
    for (size_t i = 0; i < sinks.size(); ++i) {
        if (!sinks[i]) {
            sinks[i] = held;
            *pdwCookie = static_cast<DWORD>(i + 1);
            return S_OK;
        }
    }
    sinks.push_back(held);
    *pdwCookie = static_cast<DWORD>(sinks.size());
    return S_OK;
}

HRESULT UnadviseFrom(std::vector<LPUNKNOWN>& sinks, DWORD dwCookie)
{
    if (dwCookie == 0 || dwCookie > sinks.size() || !sinks[dwCookie - 1])
        return CONNECT_E_NOCONNECTION;
    LPUNKNOWN p = sinks[dwCookie - 1];
    sinks[dwCookie - 1] = nullptr;
    p->Release();
    return S_OK;
}

} // namespace

HRESULT COleControl::XEventConnPt::GetConnectionInterface(IID* pIID)
{
    METHOD_PROLOGUE(COleControl, EventConnPt)
    if (!pIID)
        return E_POINTER;
    *pIID = pThis->m_piidEvents;
    return S_OK;
}

HRESULT COleControl::XEventConnPt::GetConnectionPointContainer(IConnectionPointContainer** ppCPC)
{
    METHOD_PROLOGUE(COleControl, EventConnPt)
    if (!ppCPC)
        return E_POINTER;
    *ppCPC = &pThis->m_xConnPtContainer;
    (*ppCPC)->AddRef();
    return S_OK;
}

HRESULT COleControl::XEventConnPt::Advise(IUnknown* pSink, DWORD* pdwCookie)
{
    METHOD_PROLOGUE(COleControl, EventConnPt)
    return AdviseInto(pThis->m_eventSinks, pSink, pThis->m_piidEvents, pdwCookie);
}

HRESULT COleControl::XEventConnPt::Unadvise(DWORD dwCookie)
{
    METHOD_PROLOGUE(COleControl, EventConnPt)
    return UnadviseFrom(pThis->m_eventSinks, dwCookie);
}

HRESULT COleControl::XEventConnPt::EnumConnections(IEnumConnections** ppEnum)
{
    if (ppEnum)
        *ppEnum = nullptr;
    return E_NOTIMPL;
}

HRESULT COleControl::XNotifyConnPt::GetConnectionInterface(IID* pIID)
{
    if (!pIID)
        return E_POINTER;
    *pIID = IID_IPropertyNotifySink;
    return S_OK;
}

HRESULT COleControl::XNotifyConnPt::GetConnectionPointContainer(IConnectionPointContainer** ppCPC)
{
    METHOD_PROLOGUE(COleControl, NotifyConnPt)
    if (!ppCPC)
        return E_POINTER;
    *ppCPC = &pThis->m_xConnPtContainer;
    (*ppCPC)->AddRef();
    return S_OK;
}

HRESULT COleControl::XNotifyConnPt::Advise(IUnknown* pSink, DWORD* pdwCookie)
{
    METHOD_PROLOGUE(COleControl, NotifyConnPt)
    return AdviseInto(pThis->m_notifySinks, pSink, IID_IPropertyNotifySink, pdwCookie);
}

HRESULT COleControl::XNotifyConnPt::Unadvise(DWORD dwCookie)
{
    METHOD_PROLOGUE(COleControl, NotifyConnPt)
    return UnadviseFrom(pThis->m_notifySinks, dwCookie);
}

HRESULT COleControl::XNotifyConnPt::EnumConnections(IEnumConnections** ppEnum)
{
    if (ppEnum)
        *ppEnum = nullptr;
    return E_NOTIMPL;
}

// Class information and pages -------------------------------------------------

HRESULT COleControl::XProvideClassInfo::GetClassInfo(ITypeInfo** ppTI)
{
    METHOD_PROLOGUE(COleControl, ProvideClassInfo)
    if (!ppTI)
        return E_POINTER;
    CLSID clsid;
    pThis->GetClassID(&clsid);
    return pThis->GetTypeInfoOfGuid(0, clsid, ppTI);
}

HRESULT COleControl::XProvideClassInfo::GetGUID(DWORD dwGuidKind, GUID* pGUID)
{
    METHOD_PROLOGUE(COleControl, ProvideClassInfo)
    if (!pGUID)
        return E_POINTER;
    if (dwGuidKind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) {
        *pGUID = GUID_NULL;
        return E_INVALIDARG;
    }
    *pGUID = pThis->m_piidEvents;
    return S_OK;
}

HRESULT COleControl::XSpecifyPropertyPages::GetPages(CAUUID* pPages)
{
    METHOD_PROLOGUE(COleControl, SpecifyPropertyPages)
    if (!pPages)
        return E_POINTER;
    ULONG count = 0;
    LPCLSID ids = pThis->GetPropPageIDs(count);
    pPages->cElems = 0;
    pPages->pElems = nullptr;
    if (!ids || count == 0)
        return S_OK;
    pPages->pElems = static_cast<GUID*>(::CoTaskMemAlloc(sizeof(GUID) * count));
    if (!pPages->pElems)
        return E_OUTOFMEMORY;
    for (ULONG i = 0; i < count; ++i)
        pPages->pElems[i] = ids[i];
    pPages->cElems = count;
    return S_OK;
}
