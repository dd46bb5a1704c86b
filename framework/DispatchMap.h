#pragma once
// Dispatch maps: the automation methods and properties of a command target,
// called through its IDispatch. Included through CCmdTarget.h.
//
//   BEGIN_DISPATCH_MAP(CMyObject, CCmdTarget)
//       DISP_PROPERTY_EX(CMyObject, "Value", GetValue, SetValue, VT_I4)
//       DISP_FUNCTION(CMyObject, "Add", Add, VT_I4, VTS_I4 VTS_I4)
//       DISP_FUNCTION_ID(CMyObject, "Reset", 100, Reset, VT_EMPTY, VTS_NONE)
//   END_DISPATCH_MAP()
//
// An entry without an id gets its place in its class's map as id (1 for
// the first); entries of a base class's map get their place plus the map's
// level above the object's own class shifted into the high word. The call
// of each entry is a small function made from the member's own type, which
// converts the arguments the client passes (VARIANTs, in reverse order) to
// the member's parameter types: long, short, BOOL, double, float, LPCTSTR,
// BSTR, VARIANT_BOOL, LPDISPATCH, const VARIANT&, and by reference long*,
// short*, BSTR*, VARIANT*; and its result back.

#include "framework/COleDateTime.h"

#include <oleauto.h>

#include <tuple>
#include <type_traits>
#include <utility>

class CCmdTarget;

#include "framework/AfxVts.h"

// A member call: the arguments from pParams, the result into pResult (may
// be null); a failure code and, for a bad argument, its place in puArgErr.
typedef HRESULT (*AFX_DISPCALL)(CCmdTarget* pTarget, DISPPARAMS* pParams, VARIANT* pResult, UINT* puArgErr);

struct AFX_DISPMAP_ENTRY
{
    LPCTSTR lpszName;      // null ends the table
    LONG lDispID;          // DISPID_UNKNOWN: the entry's place
    LPCSTR lpszParams;     // VTS_ string of the method's parameters
    VARTYPE vt;            // result or property type
    AFX_DISPCALL pfnCall;  // the method, or the property's get
    AFX_DISPCALL pfnSet;   // the property's put; null for a method
    BOOL bProperty;
};

struct AFX_DISPMAP
{
    const AFX_DISPMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_DISPMAP_ENTRY* lpEntries;
};

namespace mvx::disp {

// One argument: taken from the client's VARIANT, handed to the member, and
// for a reference written back afterwards.
template <class T> struct Arg;

// The value behind a by-reference VARIANT.
inline VARIANT* Deref(VARIANT* v)
{
    while (V_VT(v) == (VT_VARIANT | VT_BYREF) && V_VARIANTREF(v))
        v = V_VARIANTREF(v);
    return v;
}

template <class T, VARTYPE VT> struct ValueArg
{
    T value{};
    HRESULT Take(VARIANT* src)
    {
        VARIANT tmp;
        VariantInit(&tmp);
        HRESULT hr = VariantChangeType(&tmp, Deref(src), 0, VT);
        if (FAILED(hr))
            return DISP_E_TYPEMISMATCH;
        value = Pick(tmp);
        VariantClear(&tmp);
        return S_OK;
    }
    static T Pick(const VARIANT& v);
    T Get() { return value; }
    void Done() {}
};

template <> inline long ValueArg<long, VT_I4>::Pick(const VARIANT& v) { return V_I4(&v); }
template <> inline short ValueArg<short, VT_I2>::Pick(const VARIANT& v) { return V_I2(&v); }
template <> inline int ValueArg<int, VT_BOOL>::Pick(const VARIANT& v) { return V_BOOL(&v) ? TRUE : FALSE; }
template <> inline double ValueArg<double, VT_R8>::Pick(const VARIANT& v) { return V_R8(&v); }
template <> inline float ValueArg<float, VT_R4>::Pick(const VARIANT& v) { return V_R4(&v); }

template <> struct Arg<long> : ValueArg<long, VT_I4> {};
template <> struct Arg<short> : ValueArg<short, VT_I2> {};
template <> struct Arg<int> : ValueArg<int, VT_BOOL> {};  // BOOL
template <> struct Arg<double> : ValueArg<double, VT_R8> {};
template <> struct Arg<float> : ValueArg<float, VT_R4> {};

// A string the member reads: BSTR (valid for the call) or ANSI text.
struct BstrValue
{
    BSTR value = nullptr;
    HRESULT Take(VARIANT* src)
    {
        VARIANT tmp;
        VariantInit(&tmp);
        if (FAILED(VariantChangeType(&tmp, Deref(src), 0, VT_BSTR)))
            return DISP_E_TYPEMISMATCH;
        value = V_BSTR(&tmp);  // owned here now
        return S_OK;
    }
    ~BstrValue() { SysFreeString(value); }
};

template <> struct Arg<BSTR> : BstrValue
{
    BSTR Get() { return value; }
    void Done() {}
};

template <> struct Arg<LPCSTR> : BstrValue
{
    char* text = nullptr;
    LPCSTR Get()
    {
        int n = WideCharToMultiByte(CP_ACP, 0, value ? value : L"", -1, nullptr, 0, nullptr, nullptr);
        text = new char[n > 0 ? n : 1]();
        WideCharToMultiByte(CP_ACP, 0, value ? value : L"", -1, text, n, nullptr, nullptr);
        return text;
    }
    void Done() {}
    ~Arg() { delete[] text; }
};

template <> struct Arg<LPDISPATCH>
{
    LPDISPATCH value = nullptr;
    HRESULT Take(VARIANT* src)
    {
        VARIANT tmp;
        VariantInit(&tmp);
        if (FAILED(VariantChangeType(&tmp, Deref(src), 0, VT_DISPATCH)))
            return DISP_E_TYPEMISMATCH;
        value = V_DISPATCH(&tmp);
        return S_OK;
    }
    LPDISPATCH Get() { return value; }
    void Done() {}
    ~Arg() { if (value) value->Release(); }
};

template <> struct Arg<const VARIANT&>
{
    VARIANT* value = nullptr;
    HRESULT Take(VARIANT* src)
    {
        value = Deref(src);
        return S_OK;
    }
    const VARIANT& Get() { return *value; }
    void Done() {}
};

template <> struct Arg<VARIANT*>
{
    VARIANT* value = nullptr;
    HRESULT Take(VARIANT* src)
    {
        value = Deref(src);
        return S_OK;
    }
    VARIANT* Get() { return value; }
    void Done() {}
};

// A number by reference: the client's own slot when it passes one of the
// member's type, else a copy written back into the client's variable.
template <class T, VARTYPE VT> struct RefArg
{
    T local{};
    T* slot = nullptr;
    VARIANT* back = nullptr;
    HRESULT Take(VARIANT* src)
    {
        if (V_VT(src) == (VT | VT_BYREF)) {
            slot = reinterpret_cast<T*>(V_BYREF(src));
            return slot ? S_OK : E_POINTER;
        }
        VARIANT* target = Deref(src);
        if (V_VT(target) & VT_BYREF)
            return DISP_E_TYPEMISMATCH;
        VARIANT tmp;
        VariantInit(&tmp);
        if (FAILED(VariantChangeType(&tmp, target, 0, VT)))
            return DISP_E_TYPEMISMATCH;
        local = *reinterpret_cast<T*>(&tmp.lVal);
        slot = &local;
        back = target;  // a value variable of the client (VARIANT by reference)
        return S_OK;
    }
    T* Get() { return slot; }
    void Done()
    {
        if (back) {
            VariantClear(back);
            V_VT(back) = VT;
            *reinterpret_cast<T*>(&back->lVal) = local;
        }
    }
};

template <> struct Arg<long*> : RefArg<long, VT_I4> {};
template <> struct Arg<short*> : RefArg<short, VT_I2> {};

template <> struct Arg<BSTR*>
{
    BSTR local = nullptr;
    BSTR* slot = nullptr;
    VARIANT* back = nullptr;
    HRESULT Take(VARIANT* src)
    {
        if (V_VT(src) == (VT_BSTR | VT_BYREF)) {
            slot = V_BSTRREF(src);
            return slot ? S_OK : E_POINTER;
        }
        VARIANT* target = Deref(src);
        if (V_VT(target) & VT_BYREF)
            return DISP_E_TYPEMISMATCH;
        VARIANT tmp;
        VariantInit(&tmp);
        if (FAILED(VariantChangeType(&tmp, target, 0, VT_BSTR)))
            return DISP_E_TYPEMISMATCH;
        local = V_BSTR(&tmp);
        slot = &local;
        back = target;
        return S_OK;
    }
    BSTR* Get() { return slot; }
    void Done()
    {
        if (back) {
            VariantClear(back);
            V_VT(back) = VT_BSTR;
            V_BSTR(back) = local;
            local = nullptr;
        }
    }
    ~Arg() { SysFreeString(local); }
};

// The member's result into the client's VARIANT.
inline void Put(VARIANT* r, long v) { V_VT(r) = VT_I4; V_I4(r) = v; }
inline void Put(VARIANT* r, short v) { V_VT(r) = VT_I2; V_I2(r) = v; }
inline void Put(VARIANT* r, int v) { V_VT(r) = VT_BOOL; V_BOOL(r) = v ? VARIANT_TRUE : VARIANT_FALSE; }
inline void Put(VARIANT* r, double v) { V_VT(r) = VT_R8; V_R8(r) = v; }
inline void Put(VARIANT* r, float v) { V_VT(r) = VT_R4; V_R4(r) = v; }
inline void Put(VARIANT* r, BSTR v) { V_VT(r) = VT_BSTR; V_BSTR(r) = v; }
inline void Put(VARIANT* r, LPDISPATCH v) { V_VT(r) = VT_DISPATCH; V_DISPATCH(r) = v; }
inline void Put(VARIANT* r, const VARIANT& v) { *r = v; }
inline void Put(VARIANT* r, const COleDateTime& v) { V_VT(r) = VT_DATE; V_DATE(r) = v.m_dt; }

template <class R> inline void Drop(R&) {}
inline void Drop(BSTR& v) { SysFreeString(v); }
inline void Drop(LPDISPATCH& v) { if (v) v->Release(); }
inline void Drop(VARIANT& v) { VariantClear(&v); }

// Runs pmf with the converted arguments; exceptions are left to Invoke.
template <class C, class R, class... A, std::size_t... I>
HRESULT CallWith(C* obj, R (C::*pmf)(A...), DISPPARAMS* p, VARIANT* result, UINT* argErr, std::index_sequence<I...>)
{
    constexpr UINT n = sizeof...(A);
    if (p->cArgs != n)
        return DISP_E_BADPARAMCOUNT;
    std::tuple<Arg<A>...> args;
    HRESULT hr = S_OK;
    // Argument i is rgvarg[n - 1 - i].
    ((SUCCEEDED(hr) ? (hr = std::get<I>(args).Take(&p->rgvarg[n - 1 - I]),
                       (FAILED(hr) && argErr ? (*argErr = n - 1 - I, 0) : 0))
                    : 0),
     ...);
    if (FAILED(hr))
        return hr;
    if constexpr (std::is_void_v<R>) {
        (obj->*pmf)(std::get<I>(args).Get()...);
        if (result)
            VariantInit(result);
    } else {
        R r = (obj->*pmf)(std::get<I>(args).Get()...);
        if (result)
            Put(result, r);
        else
            Drop(r);
    }
    (std::get<I>(args).Done(), ...);
    return S_OK;
}

template <auto pmf> struct Method;

template <class C, class R, class... A, R (C::*pmf)(A...)> struct Method<pmf>
{
    static HRESULT Call(CCmdTarget* target, DISPPARAMS* p, VARIANT* result, UINT* argErr)
    {
        return CallWith(static_cast<C*>(target), pmf, p, result, argErr, std::index_sequence_for<A...>{});
    }
};

// A put: the setter with the value; a setter without parameters (the
// not-supported one) is called alone and decides.
template <auto pmf> struct Setter;

template <class C, class A, void (C::*pmf)(A)> struct Setter<pmf>
{
    static HRESULT Call(CCmdTarget* target, DISPPARAMS* p, VARIANT*, UINT* argErr)
    {
        return CallWith(static_cast<C*>(target), pmf, p, nullptr, argErr, std::index_sequence_for<A>{});
    }
};

template <class C, void (C::*pmf)()> struct Setter<pmf>
{
    static HRESULT Call(CCmdTarget* target, DISPPARAMS*, VARIANT*, UINT*)
    {
        (static_cast<C*>(target)->*pmf)();
        return S_OK;
    }
};

} // namespace mvx::disp

#define DECLARE_DISPATCH_MAP() \
protected: \
    static const AFX_DISPMAP* PASCAL GetThisDispatchMap(); \
    const AFX_DISPMAP* GetDispatchMap() const override;

#define BEGIN_DISPATCH_MAP(theClass, baseClass) \
    const AFX_DISPMAP* theClass::GetDispatchMap() const { return GetThisDispatchMap(); } \
    const AFX_DISPMAP* PASCAL theClass::GetThisDispatchMap() \
    { \
        typedef baseClass TheBaseClass; \
        static const AFX_DISPMAP_ENTRY _dispatchEntries[] = {

#define END_DISPATCH_MAP() \
            {nullptr, DISPID_UNKNOWN, nullptr, VT_EMPTY, nullptr, nullptr, FALSE} \
        }; \
        static const AFX_DISPMAP dispatchMap = {&TheBaseClass::GetThisDispatchMap, &_dispatchEntries[0]}; \
        return &dispatchMap; \
    }

#define DISP_FUNCTION_ID(theClass, szExternalName, dispid, pfnMember, vtRetVal, vtsParams) \
    {_T(szExternalName), dispid, vtsParams, static_cast<VARTYPE>(vtRetVal), \
     &mvx::disp::Method<&theClass::pfnMember>::Call, nullptr, FALSE},
#define DISP_FUNCTION(theClass, szExternalName, pfnMember, vtRetVal, vtsParams) \
    DISP_FUNCTION_ID(theClass, szExternalName, DISPID_UNKNOWN, pfnMember, vtRetVal, vtsParams)

#define DISP_PROPERTY_EX_ID(theClass, szExternalName, dispid, pfnGet, pfnSet, vtPropType) \
    {_T(szExternalName), dispid, nullptr, static_cast<VARTYPE>(vtPropType), &mvx::disp::Method<&theClass::pfnGet>::Call, \
     &mvx::disp::Setter<&theClass::pfnSet>::Call, TRUE},
#define DISP_PROPERTY_EX(theClass, szExternalName, pfnGet, pfnSet, vtPropType) \
    DISP_PROPERTY_EX_ID(theClass, szExternalName, DISPID_UNKNOWN, pfnGet, pfnSet, vtPropType)

// The type library of a class: registered under tlid and the version, else
// the one embedded in the module (hModule) itself.
MVX_API HRESULT AfxLoadModuleTypeLib(HINSTANCE hModule, REFGUID tlid, WORD wVerMajor, WORD wVerMinor, LCID lcid,
                                     LPTYPELIB* ppTypeLib);

extern "C" IMAGE_DOS_HEADER __ImageBase;

#define DECLARE_OLETYPELIB(class_name) \
public: \
    HRESULT GetTypeLib(LCID lcid, LPTYPELIB* ppTypeLib) override;

#define IMPLEMENT_OLETYPELIB(class_name, tlid, wVerMajor, wVerMinor) \
    HRESULT class_name::GetTypeLib(LCID lcid, LPTYPELIB* ppTypeLib) \
    { \
        return AfxLoadModuleTypeLib(reinterpret_cast<HINSTANCE>(&__ImageBase), tlid, wVerMajor, wVerMinor, lcid, \
                                    ppTypeLib); \
    }
