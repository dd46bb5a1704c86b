#pragma once
// Calls through IDispatch as a script host makes them: arguments in the
// natural order (passed reversed), ids from names, results as VARIANTs.
// Numbers are made with VShort, VLong and VDouble of ScriptHostSupport.h;
// VarStr takes the text in the ANSI code page.

#include "ScriptHostSupport.h"

#include <oleauto.h>

#include <initializer_list>
#include <vector>

inline VARIANT VarBool(bool b)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_BOOL;
    V_BOOL(&v) = b ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

// Owned by the argument list of the call that takes it.
inline VARIANT VarStr(const char* psz)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_BSTR;
    const int n = MultiByteToWideChar(CP_ACP, 0, psz, -1, nullptr, 0);
    std::vector<wchar_t> w(size_t(n > 0 ? n : 1));
    MultiByteToWideChar(CP_ACP, 0, psz, -1, w.data(), n);
    V_BSTR(&v) = SysAllocString(w.data());
    return v;
}

class DispCaller
{
public:
    explicit DispCaller(IDispatch* pDisp) : m_pDisp(pDisp) {}

    DISPID IdOf(const wchar_t* pszName) const
    {
        DISPID id = DISPID_UNKNOWN;
        LPOLESTR name = const_cast<LPOLESTR>(pszName);
        if (FAILED(m_pDisp->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id)))
            return DISPID_UNKNOWN;
        return id;
    }

    // The call's result code; the arguments are cleared afterwards.
    HRESULT Call(DISPID id, std::initializer_list<VARIANT> args, VARIANT* pResult = nullptr) const
    {
        VARIANT result;
        const HRESULT hr = InvokeId(m_pDisp, id, args, &result);
        for (VARIANT v : args)
            VariantClear(&v);
        if (pResult)
            *pResult = result;
        else
            VariantClear(&result);
        return hr;
    }

    // The long result of a call, 0 when it fails.
    long Long(DISPID id, std::initializer_list<VARIANT> args) const
    {
        VARIANT r;
        if (FAILED(Call(id, args, &r)))
            return 0;
        VARIANT out;
        VariantInit(&out);
        long n = SUCCEEDED(VariantChangeType(&out, &r, 0, VT_I4)) ? V_I4(&out) : 0;
        VariantClear(&r);
        return n;
    }

private:
    IDispatch* m_pDisp;
};
