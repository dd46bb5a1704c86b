#pragma once
// A VARIANT that owns its value: copies copy it, the destructor clears it.

#include "framework/Framework.h"

#include <oleauto.h>

class CString;
class COleDateTime;

class MVX_API COleVariant : public tagVARIANT
{
public:
    COleVariant();
    COleVariant(const VARIANT& varSrc);
    COleVariant(const VARIANT* pSrc);
    COleVariant(const COleVariant& varSrc);
    // Text becomes a BSTR (VT_BSTR), converted from the ANSI code page.
    COleVariant(LPCSTR lpszSrc);
    COleVariant(const CString& strSrc);
    COleVariant(BYTE nSrc);
    // vtSrc VT_I2 or VT_BOOL (nonzero becomes VARIANT_TRUE).
    COleVariant(short nSrc, VARTYPE vtSrc = VT_I2);
    // vtSrc VT_I4, VT_ERROR or VT_BOOL.
    COleVariant(long lSrc, VARTYPE vtSrc = VT_I4);
    COleVariant(int nSrc);
    COleVariant(float fltSrc);
    COleVariant(double dblSrc);
    COleVariant(const COleDateTime& dateSrc);
    ~COleVariant();

    COleVariant& operator=(const VARIANT& varSrc);
    COleVariant& operator=(const VARIANT* pSrc);
    COleVariant& operator=(const COleVariant& varSrc);
    COleVariant& operator=(LPCSTR lpszSrc);
    COleVariant& operator=(const CString& strSrc);
    COleVariant& operator=(BYTE nSrc);
    COleVariant& operator=(short nSrc);
    COleVariant& operator=(long lSrc);
    COleVariant& operator=(int nSrc);
    COleVariant& operator=(float fltSrc);
    COleVariant& operator=(double dblSrc);
    COleVariant& operator=(const COleDateTime& dateSrc);

    // Releases the value; the variant is VT_EMPTY afterwards.
    void Clear();
    // Converts pSrc (this variant when null) to vartype into this variant;
    // a conversion the system refuses throws COleException.
    void ChangeType(VARTYPE vartype, LPVARIANT pSrc = nullptr);
    // Takes the value of varSrc over without copying; varSrc becomes empty.
    void Attach(VARIANT& varSrc);
    // Hands the value to the caller, who clears it; this variant is empty.
    VARIANT Detach();

    operator LPVARIANT() { return this; }
    operator const VARIANT*() const { return this; }
};
