#include "framework/COleDispatchDriver.h"
#include "framework/COleDispatchException.h"
#include "framework/CString.h"

#include <cstring>
#include <vector>

namespace {

BSTR BstrFromAnsi(LPCSTR psz)
{
    if (!psz)
        return nullptr;
    int n = ::MultiByteToWideChar(CP_ACP, 0, psz, -1, nullptr, 0);
    if (n <= 0)
        return nullptr;
    BSTR b = ::SysAllocStringLen(nullptr, static_cast<UINT>(n - 1));
    if (b)
        ::MultiByteToWideChar(CP_ACP, 0, psz, -1, b, n);
    return b;
}

void ClearArguments(std::vector<VARIANT>& args)
{
    for (VARIANT& v : args)
        ::VariantClear(&v);
}

// One argument of the call from the next value of the list; FALSE for a
// code the driver does not know.
BOOL ArgumentFrom(BYTE code, va_list& argList, VARIANT& v)
{
    VARTYPE vt = code;
    if (vt & 0x40) {
        V_VT(&v) = static_cast<VARTYPE>((vt & ~0x40) | VT_BYREF);
        V_BYREF(&v) = va_arg(argList, void*);
        return TRUE;
    }
    switch (vt) {
    case VT_I2:
        V_VT(&v) = VT_I2;
        V_I2(&v) = static_cast<short>(va_arg(argList, int));
        return TRUE;
    case VT_I4:
        V_VT(&v) = VT_I4;
        V_I4(&v) = va_arg(argList, long);
        return TRUE;
    case VT_R4:
        V_VT(&v) = VT_R4;
        V_R4(&v) = static_cast<float>(va_arg(argList, double));
        return TRUE;
    case VT_R8:
        V_VT(&v) = VT_R8;
        V_R8(&v) = va_arg(argList, double);
        return TRUE;
    case VT_DATE:
        V_VT(&v) = VT_DATE;
        V_DATE(&v) = va_arg(argList, DATE);
        return TRUE;
    case VT_CY:
        V_VT(&v) = VT_CY;
        V_CY(&v) = va_arg(argList, CY);
        return TRUE;
    case VT_BSTR:
        V_VT(&v) = VT_BSTR;
        V_BSTR(&v) = ::SysAllocString(va_arg(argList, LPCOLESTR));
        return TRUE;
    case VT_BSTRA:
        V_VT(&v) = VT_BSTR;
        V_BSTR(&v) = BstrFromAnsi(va_arg(argList, LPCSTR));
        return TRUE;
    case VT_DISPATCH:
        V_VT(&v) = VT_DISPATCH;
        V_DISPATCH(&v) = va_arg(argList, LPDISPATCH);
        if (V_DISPATCH(&v))
            V_DISPATCH(&v)->AddRef();
        return TRUE;
    case VT_UNKNOWN:
        V_VT(&v) = VT_UNKNOWN;
        V_UNKNOWN(&v) = va_arg(argList, LPUNKNOWN);
        if (V_UNKNOWN(&v))
            V_UNKNOWN(&v)->AddRef();
        return TRUE;
    case VT_ERROR:
        V_VT(&v) = VT_ERROR;
        V_ERROR(&v) = va_arg(argList, SCODE);
        return TRUE;
    case VT_BOOL:
        V_VT(&v) = VT_BOOL;
        V_BOOL(&v) = va_arg(argList, BOOL) ? VARIANT_TRUE : VARIANT_FALSE;
        return TRUE;
    case VT_VARIANT: {
        const VARIANT* p = va_arg(argList, const VARIANT*);
        return p && SUCCEEDED(::VariantCopy(&v, const_cast<VARIANT*>(p)));
    }
    case VT_UI1:
        V_VT(&v) = VT_UI1;
        V_UI1(&v) = static_cast<BYTE>(va_arg(argList, int));
        return TRUE;
    default:
        return FALSE;
    }
}

[[noreturn]] void ThrowDispatchError(EXCEPINFO& ei)
{
    if (ei.pfnDeferredFillIn)
        ei.pfnDeferredFillIn(&ei);
    CString description = ei.bstrDescription ? CString(ei.bstrDescription) : CString();
    auto* e = new COleDispatchException(description, ei.dwHelpContext, ei.wCode);
    if (ei.bstrSource)
        e->m_strSource = CString(ei.bstrSource);
    if (ei.bstrHelpFile)
        e->m_strHelpFile = CString(ei.bstrHelpFile);
    e->m_scError = ei.scode;
    ::SysFreeString(ei.bstrDescription);
    ::SysFreeString(ei.bstrSource);
    ::SysFreeString(ei.bstrHelpFile);
    AfxThrow(e);
}

// Stores the result, already of type vtRet, where the caller wants it; the
// variant gives up what it held.
void StoreResult(VARIANT& r, VARTYPE vtRet, void* pvRet)
{
    switch (vtRet) {
    case VT_I2:
        *static_cast<short*>(pvRet) = V_I2(&r);
        break;
    case VT_I4:
        *static_cast<long*>(pvRet) = V_I4(&r);
        break;
    case VT_R4:
        *static_cast<float*>(pvRet) = V_R4(&r);
        break;
    case VT_R8:
        *static_cast<double*>(pvRet) = V_R8(&r);
        break;
    case VT_DATE:
        *static_cast<DATE*>(pvRet) = V_DATE(&r);
        break;
    case VT_CY:
        *static_cast<CY*>(pvRet) = V_CY(&r);
        break;
    case VT_BSTR:
        *static_cast<CString*>(pvRet) = V_BSTR(&r) ? CString(V_BSTR(&r)) : CString();
        ::VariantClear(&r);
        break;
    case VT_DISPATCH:
        *static_cast<LPDISPATCH*>(pvRet) = V_DISPATCH(&r);
        break;
    case VT_UNKNOWN:
        *static_cast<LPUNKNOWN*>(pvRet) = V_UNKNOWN(&r);
        break;
    case VT_ERROR:
        *static_cast<SCODE*>(pvRet) = V_ERROR(&r);
        break;
    case VT_BOOL:
        *static_cast<BOOL*>(pvRet) = V_BOOL(&r) != VARIANT_FALSE;
        break;
    case VT_VARIANT:
        ::VariantClear(static_cast<VARIANT*>(pvRet));
        *static_cast<VARIANT*>(pvRet) = r;
        break;
    case VT_UI1:
        *static_cast<BYTE*>(pvRet) = V_UI1(&r);
        break;
    default:
        ::VariantClear(&r);
        AfxThrowOleException(DISP_E_BADVARTYPE);
    }
}

} // namespace

COleDispatchDriver::COleDispatchDriver() : m_lpDispatch(nullptr), m_bAutoRelease(TRUE)
{
}

COleDispatchDriver::COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease)
    : m_lpDispatch(lpDispatch), m_bAutoRelease(bAutoRelease)
{
}

COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& dispatchSrc)
    : m_lpDispatch(dispatchSrc.m_lpDispatch), m_bAutoRelease(TRUE)
{
    if (m_lpDispatch)
        m_lpDispatch->AddRef();
}

const COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& dispatchSrc)
{
    if (this != &dispatchSrc) {
        LPDISPATCH p = dispatchSrc.m_lpDispatch;
        if (p)
            p->AddRef();
        ReleaseDispatch();
        m_lpDispatch = p;
        m_bAutoRelease = TRUE;
    }
    return *this;
}

COleDispatchDriver::~COleDispatchDriver()
{
    ReleaseDispatch();
}

BOOL COleDispatchDriver::CreateDispatch(REFCLSID clsid, COleException* pError)
{
    ReleaseDispatch();
    LPUNKNOWN pUnk = nullptr;
    HRESULT hr = ::CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IUnknown, reinterpret_cast<void**>(&pUnk));
    if (SUCCEEDED(hr)) {
        hr = ::OleRun(pUnk);
        LPDISPATCH pDisp = nullptr;
        if (SUCCEEDED(hr))
            hr = pUnk->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pDisp));
        pUnk->Release();
        if (SUCCEEDED(hr) && pDisp) {
            m_lpDispatch = pDisp;
            m_bAutoRelease = TRUE;
            return TRUE;
        }
        if (SUCCEEDED(hr))
            hr = E_NOINTERFACE;
    }
    if (pError)
        pError->m_sc = hr;
    return FALSE;
}

BOOL COleDispatchDriver::CreateDispatch(LPCSTR lpszProgID, COleException* pError)
{
    ReleaseDispatch();
    BSTR progId = BstrFromAnsi(lpszProgID);
    CLSID clsid;
    HRESULT hr = progId ? ::CLSIDFromProgID(progId, &clsid) : E_INVALIDARG;
    ::SysFreeString(progId);
    if (FAILED(hr)) {
        if (pError)
            pError->m_sc = hr;
        return FALSE;
    }
    return CreateDispatch(clsid, pError);
}

void COleDispatchDriver::AttachDispatch(LPDISPATCH lpDispatch, BOOL bAutoRelease)
{
    ReleaseDispatch();
    m_lpDispatch = lpDispatch;
    m_bAutoRelease = bAutoRelease;
}

LPDISPATCH COleDispatchDriver::DetachDispatch()
{
    LPDISPATCH p = m_lpDispatch;
    m_lpDispatch = nullptr;
    return p;
}

void COleDispatchDriver::ReleaseDispatch()
{
    if (m_lpDispatch && m_bAutoRelease)
        m_lpDispatch->Release();
    m_lpDispatch = nullptr;
}

void COleDispatchDriver::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                      const BYTE* pbParamInfo, ...)
{
    va_list argList;
    va_start(argList, pbParamInfo);
    try {
        InvokeHelperV(dwDispID, wFlags, vtRet, pvRet, pbParamInfo, argList);
    } catch (...) {
        va_end(argList);
        throw;
    }
    va_end(argList);
}

void COleDispatchDriver::InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                       const BYTE* pbParamInfo, va_list argList)
{
    if (!m_lpDispatch)
        AfxThrowOleException(E_POINTER);
    if (vtRet != VT_EMPTY && !pvRet)
        AfxThrowOleException(E_POINTER);

    // The platform takes the arguments last first.
    size_t count = pbParamInfo ? strlen(reinterpret_cast<const char*>(pbParamInfo)) : 0;
    std::vector<VARIANT> args(count);
    for (VARIANT& v : args)
        ::VariantInit(&v);
    for (size_t i = 0; i < count; ++i) {
        if (!ArgumentFrom(pbParamInfo[i], argList, args[count - 1 - i])) {
            ClearArguments(args);
            AfxThrowOleException(DISP_E_BADVARTYPE);
        }
    }

    DISPPARAMS params = {args.data(), nullptr, static_cast<UINT>(count), 0};
    DISPID named = DISPID_PROPERTYPUT;
    if (wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        params.cNamedArgs = 1;
        params.rgdispidNamedArgs = &named;
    }
    VARIANT result;
    ::VariantInit(&result);
    EXCEPINFO ei = {};
    UINT argErr = 0;
    HRESULT hr = m_lpDispatch->Invoke(dwDispID, IID_NULL, LOCALE_USER_DEFAULT, wFlags, &params,
                                      vtRet == VT_EMPTY ? nullptr : &result, &ei, &argErr);
    ClearArguments(args);
    if (FAILED(hr)) {
        ::VariantClear(&result);
        if (hr == DISP_E_EXCEPTION)
            ThrowDispatchError(ei);
        AfxThrowOleException(hr);
    }
    if (vtRet == VT_EMPTY)
        return;
    if (vtRet != VT_VARIANT && V_VT(&result) != vtRet) {
        hr = ::VariantChangeType(&result, &result, 0, vtRet);
        if (FAILED(hr)) {
            ::VariantClear(&result);
            AfxThrowOleException(hr);
        }
    }
    StoreResult(result, vtRet, pvRet);
}

void COleDispatchDriver::GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const
{
    const_cast<COleDispatchDriver*>(this)->InvokeHelper(dwDispID, DISPATCH_PROPERTYGET, vtProp, pvProp, nullptr);
}

void COleDispatchDriver::SetProperty(DISPID dwDispID, VARTYPE vtProp, ...)
{
    // The value's code in the parameter string: strings are the caller's
    // ANSI text, references carry the by-reference mark of the codes.
    VARTYPE code = vtProp;
    if (code == VT_BSTR)
        code = VT_BSTRA;
    if (code & VT_BYREF)
        code = static_cast<VARTYPE>((code & ~VT_BYREF) | 0x40);
    if (code > 0xFF || code == 0) {
        AfxThrowOleException(DISP_E_BADVARTYPE);
    }
    BYTE params[2] = {static_cast<BYTE>(code), 0};
    va_list argList;
    va_start(argList, vtProp);
    try {
        InvokeHelperV(dwDispID, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, params, argList);
    } catch (...) {
        va_end(argList);
        throw;
    }
    va_end(argList);
}
