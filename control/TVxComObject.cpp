#include "control/TVxComObject.h"

#include "control/CMapvexCtrl.h"
#include "control/MapvexIds.h"
#include "control/TVxCanvasRef.h"

#include <olectl.h>

IMPLEMENT_DYNCREATE(TVxComObject, CCmdTarget)
IMPLEMENT_OLETYPELIB(TVxComObject, LIBID_MAPVEXLib, MAPVEX_TLB_MAJOR, MAPVEX_TLB_MINOR)

BEGIN_INTERFACE_MAP(TVxComObject, CCmdTarget)
    INTERFACE_PART(TVxComObject, IID_IConnectionPointContainer, ConnPtContainer)
    INTERFACE_PART(TVxComObject, IID_IProvideClassInfo, ProvideClassInfo)
    INTERFACE_PART(TVxComObject, IID_IProvideClassInfo2, ProvideClassInfo)
END_INTERFACE_MAP()

BEGIN_DISPATCH_MAP(TVxComObject, CCmdTarget)
    DISP_PROPERTY_EX_ID(TVxComObject, "Root", 1981, GetRoot, SetNotSupportedProp, VT_DISPATCH)
    DISP_PROPERTY_EX_ID(TVxComObject, "Parent", 1982, GetParent, SetNotSupportedProp, VT_DISPATCH)
    DISP_PROPERTY_EX_ID(TVxComObject, "ObjType", 1983, GetObjType, SetNotSupportedProp, VT_I4)
END_DISPATCH_MAP()

TVxComObject::TVxComObject() : m_pParent(nullptr), m_pRootCtrl(nullptr), m_pCanvasRef(nullptr), m_piidEvents(nullptr)
{
    EnableAutomation();
}

TVxComObject::~TVxComObject()
{
    SetParentObject(nullptr);
    SetRootControl(nullptr);
}

void TVxComObject::SetParentObject(TVxComObject* pParent)
{
    if (pParent == m_pParent)
        return;
    if (pParent)
        pParent->ExternalAddRef();
    TVxComObject* old = m_pParent;
    m_pParent = pParent;
    if (old)
        old->ExternalRelease();
}

void TVxComObject::SetRootControl(CMapvexCtrl* pCtrl)
{
    if (pCtrl == m_pRootCtrl)
        return;
    if (pCtrl)
        pCtrl->ExternalAddRef();
    CMapvexCtrl* old = m_pRootCtrl;
    m_pRootCtrl = pCtrl;
    if (old)
        old->ExternalRelease();
}

void TVxComObject::DetachControl()
{
    // The control calls this from its destructor: no reference to give up.
    m_pRootCtrl = nullptr;
    m_pCanvasRef = nullptr;
}

CFOPCanvasCore* TVxComObject::GetCanvas() const
{
    return m_pCanvasRef ? m_pCanvasRef->GetCanvas() : nullptr;
}

CFODataModel* TVxComObject::GetModel() const
{
    return m_pCanvasRef ? m_pCanvasRef->GetModel() : nullptr;
}

void TVxComObject::InitChild(TVxComObject* pChild, TVxComObject* pParent) const
{
    pChild->SetParentObject(pParent);
    pChild->SetCanvasRef(m_pCanvasRef);
    pChild->SetRootControl(m_pRootCtrl);
}

HRESULT TVxComObject::GetClassGuid(GUID* pGuid)
{
    if (pGuid)
        *pGuid = GUID_NULL;
    return E_UNEXPECTED;
}

BOOL TVxComObject::GetDispatchIID(IID*)
{
    return FALSE;
}

void TVxComObject::OnFinalRelease()
{
    // Keep the object counted while the parent lets go of it.
    ++m_dwRef;
    if (m_pParent)
        m_pParent->OnChildReleased(this);
    SetParentObject(nullptr);
    SetRootControl(nullptr);
    --m_dwRef;
    CCmdTarget::OnFinalRelease();
}

void TVxComObject::OnChildReleased(TVxComObject*) {}

LPDISPATCH TVxComObject::GetControlDispatch() const
{
    return m_pRootCtrl ? m_pRootCtrl->GetIDispatch(TRUE) : nullptr;
}

LPDISPATCH TVxComObject::GetRoot()
{
    return m_pParent ? m_pParent->GetRoot() : GetControlDispatch();
}

LPDISPATCH TVxComObject::GetParent()
{
    return m_pParent ? m_pParent->GetIDispatch(TRUE) : GetControlDispatch();
}

LPDISPATCH TVxComObject::GetOwnedRoot(CMapvexCtrl* pOwner)
{
    if (pOwner && !m_pParent)
        return pOwner->GetIDispatch(TRUE);
    if (m_pParent && !pOwner)
        return m_pParent->GetRoot();
    return nullptr;
}

LPDISPATCH TVxComObject::GetOwnedParent(CMapvexCtrl* pOwner)
{
    if (pOwner && !m_pParent)
        return pOwner->GetIDispatch(TRUE);
    if (m_pParent && !pOwner)
        return m_pParent->GetIDispatch(TRUE);
    return nullptr;
}

long TVxComObject::GetObjType()
{
    return 0;
}

namespace {

// Element i of a one-dimensional array as a long; FALSE for element types
// that carry no coordinates.
BOOL ElementAsLong(SAFEARRAY* psa, VARTYPE vt, LONG i, long& n)
{
    switch (vt) {
    case VT_I2: {
        SHORT v = 0;
        if (FAILED(SafeArrayGetElement(psa, &i, &v)))
            return FALSE;
        n = v;
        return TRUE;
    }
    case VT_I4: {
        LONG v = 0;
        if (FAILED(SafeArrayGetElement(psa, &i, &v)))
            return FALSE;
        n = v;
        return TRUE;
    }
    case VT_VARIANT: {
        VARIANT v;
        VariantInit(&v);
        if (FAILED(SafeArrayGetElement(psa, &i, &v)))
            return FALSE;
        VARIANT l;
        VariantInit(&l);
        const HRESULT hr = VariantChangeType(&l, &v, 0, VT_I4);
        VariantClear(&v);
        if (FAILED(hr))
            return FALSE;
        n = V_I4(&l);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

SAFEARRAY* ArrayOf(const VARIANT& v)
{
    if (V_VT(&v) & VT_BYREF)
        return V_ARRAYREF(&v) ? *V_ARRAYREF(&v) : nullptr;
    return V_ARRAY(&v);
}

} // namespace

BOOL TVxComObject::VariantsToPoints(const VARIANT& xArray, const VARIANT& yArray, CArray<CPoint, CPoint>& arPoints)
{
    if (!(V_VT(&xArray) & VT_ARRAY) || !(V_VT(&yArray) & VT_ARRAY) || V_VT(&xArray) != V_VT(&yArray))
        return FALSE;
    SAFEARRAY* xs = ArrayOf(xArray);
    SAFEARRAY* ys = ArrayOf(yArray);
    if (!xs || !ys || SafeArrayGetDim(xs) < 1 || SafeArrayGetDim(ys) < 1)
        return FALSE;
    LONG xLower = 0, xUpper = -1, yLower = 0, yUpper = -1;
    if (FAILED(SafeArrayGetLBound(xs, 1, &xLower)) || FAILED(SafeArrayGetUBound(xs, 1, &xUpper)) ||
        FAILED(SafeArrayGetLBound(ys, 1, &yLower)) || FAILED(SafeArrayGetUBound(ys, 1, &yUpper)))
        return FALSE;
    // Indexes run from 0: arrays that start elsewhere do not convert.
    if (xLower != 0 || yLower != 0 || xUpper < 1 || xUpper != yUpper)
        return FALSE;
    const VARTYPE vt = static_cast<VARTYPE>(V_VT(&xArray) & VT_TYPEMASK);
    const int nFirst = arPoints.GetSize();
    for (LONG i = 0; i <= xUpper; ++i) {
        long x = 0, y = 0;
        if (!ElementAsLong(xs, vt, i, x) || !ElementAsLong(ys, vt, i, y))
            break;
        arPoints.Add(CPoint(x, y));
    }
    if (arPoints.GetSize() - nFirst == 2 && arPoints[nFirst] == arPoints[nFirst + 1])
        return FALSE;
    return TRUE;
}

// ---- COM parts -----------------------------------------------------------

#define VX_PART_UNKNOWN(localClass) \
    HRESULT TVxComObject::X##localClass::QueryInterface(REFIID riid, void** ppv) \
    { \
        return m_pOwner->ExternalQueryInterface(&riid, ppv); \
    } \
    ULONG TVxComObject::X##localClass::AddRef() { return m_pOwner->ExternalAddRef(); } \
    ULONG TVxComObject::X##localClass::Release() { return m_pOwner->ExternalRelease(); }

VX_PART_UNKNOWN(ConnPtContainer)
VX_PART_UNKNOWN(EventConnPt)
VX_PART_UNKNOWN(ProvideClassInfo)

HRESULT TVxComObject::XConnPtContainer::EnumConnectionPoints(IEnumConnectionPoints** ppEnum)
{
    if (ppEnum)
        *ppEnum = nullptr;
    return E_NOTIMPL;
}

HRESULT TVxComObject::XConnPtContainer::FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP)
{
    METHOD_PROLOGUE(TVxComObject, ConnPtContainer)
    if (!ppCP)
        return E_POINTER;
    *ppCP = nullptr;
    if (!pThis->m_piidEvents || riid != *pThis->m_piidEvents)
        return CONNECT_E_NOCONNECTION;
    *ppCP = &pThis->m_xEventConnPt;
    (*ppCP)->AddRef();
    return S_OK;
}

HRESULT TVxComObject::XEventConnPt::GetConnectionInterface(IID* pIID)
{
    METHOD_PROLOGUE(TVxComObject, EventConnPt)
    if (!pIID)
        return E_POINTER;
    *pIID = pThis->m_piidEvents ? *pThis->m_piidEvents : IID_NULL;
    return S_OK;
}

HRESULT TVxComObject::XEventConnPt::GetConnectionPointContainer(IConnectionPointContainer** ppCPC)
{
    METHOD_PROLOGUE(TVxComObject, EventConnPt)
    if (!ppCPC)
        return E_POINTER;
    *ppCPC = &pThis->m_xConnPtContainer;
    (*ppCPC)->AddRef();
    return S_OK;
}

// Nothing of the model fires events: a sink is refused.
HRESULT TVxComObject::XEventConnPt::Advise(IUnknown* pSink, DWORD* pdwCookie)
{
    if (!pSink || !pdwCookie)
        return E_POINTER;
    *pdwCookie = 0;
    return CONNECT_E_CANNOTCONNECT;
}

HRESULT TVxComObject::XEventConnPt::Unadvise(DWORD)
{
    return CONNECT_E_NOCONNECTION;
}

HRESULT TVxComObject::XEventConnPt::EnumConnections(IEnumConnections** ppEnum)
{
    if (ppEnum)
        *ppEnum = nullptr;
    return E_NOTIMPL;
}

HRESULT TVxComObject::XProvideClassInfo::GetClassInfo(ITypeInfo** ppTI)
{
    METHOD_PROLOGUE(TVxComObject, ProvideClassInfo)
    if (!ppTI)
        return E_POINTER;
    *ppTI = nullptr;
    GUID clsid;
    const HRESULT hr = pThis->GetClassGuid(&clsid);
    if (FAILED(hr))
        return hr;
    return pThis->GetTypeInfoOfGuid(GetUserDefaultLCID(), clsid, ppTI);
}

HRESULT TVxComObject::XProvideClassInfo::GetGUID(DWORD dwGuidKind, GUID* pGUID)
{
    METHOD_PROLOGUE(TVxComObject, ProvideClassInfo)
    if (!pGUID)
        return E_POINTER;
    *pGUID = GUID_NULL;
    if (dwGuidKind != GUIDKIND_DEFAULT_SOURCE_DISP_IID)
        return E_INVALIDARG;
    // No event interface: the zero identity, and no such interface.
    if (!pThis->m_piidEvents)
        return E_NOINTERFACE;
    *pGUID = *pThis->m_piidEvents;
    return S_OK;
}
