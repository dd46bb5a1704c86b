#pragma once
// Calls through IDispatch as a script host makes them: arguments in the
// natural order (passed reversed), ids from names, results as VARIANTs.

#include <oleauto.h>

#include <initializer_list>
#include <vector>

inline VARIANT VarI2(short n)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I2;
    V_I2(&v) = n;
    return v;
}

inline VARIANT VarI4(long n)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = n;
    return v;
}

inline VARIANT VarBool(bool b)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_BOOL;
    V_BOOL(&v) = b ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

inline VARIANT VarR8(double d)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_R8;
    V_R8(&v) = d;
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
        std::vector<VARIANT> rev(args.begin(), args.end());
        for (size_t i = 0, j = rev.size(); i + 1 < j; ++i, --j)
            std::swap(rev[i], rev[j - 1]);
        DISPPARAMS params = {rev.empty() ? nullptr : rev.data(), nullptr, UINT(rev.size()), 0};
        VARIANT result;
        VariantInit(&result);
        const HRESULT hr =
            m_pDisp->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, nullptr, nullptr);
        for (VARIANT& v : rev)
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

    double Double(DISPID id, std::initializer_list<VARIANT> args) const
    {
        VARIANT r;
        if (FAILED(Call(id, args, &r)))
            return -1.0;
        const double d = V_VT(&r) == VT_R8 ? V_R8(&r) : -1.0;
        VariantClear(&r);
        return d;
    }

private:
    IDispatch* m_pDisp;
};
