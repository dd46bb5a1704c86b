#include "ui/dialogs/CFOPRegExp.h"

#include "framework/COleDispatchDriver.h"

#include <new>

namespace {

// Members of the script object and of its match collection and matches.
// The collection's Item is its default member (DISPID_VALUE); the object
// refuses 10001 there.
constexpr DISPID kRePattern = 10001, kReIgnoreCase = 10002, kReGlobal = 10003, kReExecute = 10004, kReReplace = 10006;
constexpr DISPID kReCount = 1, kReItem = DISPID_VALUE;
constexpr DISPID kReValue = 0, kReFirstIndex = 10001, kReLength = 10002;

// Releases the interface on every way out, exceptions included.
struct RegExpDispatchHolder
{
    LPDISPATCH p = nullptr;
    ~RegExpDispatchHolder()
    {
        if (p)
            p->Release();
    }
};

} // namespace

CFOPRegExp::CFOPRegExp() = default;

CFOPRegExp::~CFOPRegExp()
{
    if (m_pDriver) {
        m_pDriver->ReleaseDispatch();
        delete m_pDriver;
    }
}

BOOL CFOPRegExp::DoInit()
{
    if (m_pDriver)
        return TRUE;
    COleDispatchDriver* pDriver = new (std::nothrow) COleDispatchDriver;
    if (!pDriver)
        return FALSE;
    if (!pDriver->CreateDispatch("VBScript.RegExp")) {
        delete pDriver;
        return FALSE;
    }
    m_pDriver = pDriver;
    m_pDriver->SetProperty(kReGlobal, VT_BOOL, FALSE);
    m_pDriver->SetProperty(kReIgnoreCase, VT_BOOL, FALSE);
    return TRUE;
}

CString CFOPRegExp::GetData()
{
    CString str;
    m_pDriver->GetProperty(kRePattern, VT_BSTR, &str);
    return str;
}

void CFOPRegExp::SetData(const char* lpszPattern)
{
    m_pDriver->SetProperty(kRePattern, VT_BSTR, lpszPattern ? lpszPattern : "");
}

BOOL CFOPRegExp::GetNoCase()
{
    BOOL b = FALSE;
    m_pDriver->GetProperty(kReIgnoreCase, VT_BOOL, &b);
    return b;
}

void CFOPRegExp::SetNoCase(BOOL bNoCase)
{
    m_pDriver->SetProperty(kReIgnoreCase, VT_BOOL, bNoCase ? TRUE : FALSE);
}

BOOL CFOPRegExp::GetMatch(const char* lpszText, int& nStart, int& nLength, CString& strMatch)
{
    if (GetData().IsEmpty())
        return FALSE;
    RegExpDispatchHolder matches;
    static const BYTE executeParams[] = VTS_BSTR;
    m_pDriver->InvokeHelper(kReExecute, DISPATCH_METHOD, VT_DISPATCH, &matches.p, executeParams,
                            lpszText ? lpszText : "");
    if (!matches.p)
        return FALSE;
    COleDispatchDriver collection(matches.p, FALSE);
    long nCount = 0;
    collection.GetProperty(kReCount, VT_I4, &nCount);
    if (nCount == 0)
        return FALSE;
    RegExpDispatchHolder item;
    static const BYTE itemParams[] = VTS_I4;
    collection.InvokeHelper(kReItem, DISPATCH_PROPERTYGET, VT_DISPATCH, &item.p, itemParams, 0L);
    if (!item.p)
        return FALSE;
    COleDispatchDriver match(item.p, FALSE);
    long nFirst = 0, nLen = 0;
    match.GetProperty(kReValue, VT_BSTR, &strMatch);
    match.GetProperty(kReFirstIndex, VT_I4, &nFirst);
    match.GetProperty(kReLength, VT_I4, &nLen);
    nStart = int(nFirst);
    nLength = int(nLen);
    return TRUE;
}

BOOL CFOPRegExp::GetMatch(const char* lpszText, int& nStart, int& nLength)
{
    CString strScratch;
    return GetMatch(lpszText, nStart, nLength, strScratch);
}

BOOL CFOPRegExp::Replace(CString& strText, const char* lpszReplace, BOOL bAll)
{
    m_pDriver->SetProperty(kReGlobal, VT_BOOL, bAll ? TRUE : FALSE);
    const CString strOld = strText;
    CString strNew;
    static const BYTE params[] = VTS_BSTR VTS_BSTR;
    try {
        m_pDriver->InvokeHelper(kReReplace, DISPATCH_METHOD, VT_BSTR, &strNew, params, static_cast<LPCSTR>(strOld),
                                lpszReplace ? lpszReplace : "");
    } catch (...) {
        // Global must not stay on for the next match; the error goes on.
        m_pDriver->SetProperty(kReGlobal, VT_BOOL, FALSE);
        throw;
    }
    m_pDriver->SetProperty(kReGlobal, VT_BOOL, FALSE);
    strText = strNew;
    return strNew != strOld;
}
