#pragma once
// Late-bound calls on an automation object through its IDispatch.
//
// Parameters are described by a string of VTS_ codes, one byte per
// argument, the arguments following in that order. Strings go out as the
// caller's ANSI text (VTS_BSTR) and come back as CString (VT_BSTR); BOOL
// arguments and results are the caller's BOOL. A failed call raises
// COleException; an error the object raises in the call raises
// COleDispatchException with the object's description.

#include "framework/AfxOle.h"

#include <cstdarg>

class COleException;

#include "framework/AfxVts.h"

class MVX_API COleDispatchDriver
{
public:
    COleDispatchDriver();
    explicit COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease = TRUE);
    // Shares the object: the copy holds a reference of its own.
    COleDispatchDriver(const COleDispatchDriver& dispatchSrc);
    const COleDispatchDriver& operator=(const COleDispatchDriver& dispatchSrc);
    ~COleDispatchDriver();

    // Creates the object in any server context; FALSE (with the status in
    // pError when given) when the class is unknown or cannot be created
    // or has no IDispatch. Any earlier object is released first.
    BOOL CreateDispatch(REFCLSID clsid, COleException* pError = nullptr);
    BOOL CreateDispatch(LPCSTR lpszProgID, COleException* pError = nullptr);

    void AttachDispatch(LPDISPATCH lpDispatch, BOOL bAutoRelease = TRUE);
    LPDISPATCH DetachDispatch();
    void ReleaseDispatch();

    // wFlags: DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT...
    // pvRet points to a value of type vtRet (CString for VT_BSTR, BOOL for
    // VT_BOOL, VARIANT for VT_VARIANT; an interface result is the caller's
    // reference); VT_EMPTY takes no result.
    void InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo, ...);
    void InvokeHelperV(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const BYTE* pbParamInfo,
                       va_list argList);
    void GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const;
    // One value of type vtProp follows (LPCSTR for VT_BSTR, BOOL for VT_BOOL).
    void SetProperty(DISPID dwDispID, VARTYPE vtProp, ...);

    operator LPDISPATCH() { return m_lpDispatch; }

    LPDISPATCH m_lpDispatch;
    BOOL m_bAutoRelease;
};
