#include "canvas/CFODragDropHelper.h"

#include <cstdlib>
#include <cstring>
#include <new>

unsigned CFODragDropHelper::PopCount(DWORD dw)
{
    unsigned n = 0;
    for (; dw; dw &= dw - 1)
        ++n;
    return n;
}

CLIPFORMAT CFODragDropHelper::RegisterFormat(LPCSTR lpszFormat)
{
    return lpszFormat && *lpszFormat ? static_cast<CLIPFORMAT>(::RegisterClipboardFormatA(lpszFormat)) : 0;
}

BOOL CFODragDropHelper::IsRegisteredFormat(CLIPFORMAT cfFormat, LPCSTR lpszFormat, BOOL bRegister)
{
    if (cfFormat < 0xC000 || !lpszFormat)
        return FALSE;
    if (bRegister)
        return cfFormat == RegisterFormat(lpszFormat);
    char szName[128];
    if (::GetClipboardFormatNameA(cfFormat, szName, sizeof(szName)) <= 0)
        return FALSE;
    return ::lstrcmpiA(szName, lpszFormat) == 0;
}

HGLOBAL CFODragDropHelper::CopyGlobalMemory(HGLOBAL hDst, HGLOBAL hSrc, SIZE_T nSize)
{
    if (!hSrc)
        return nullptr;
    if (!nSize)
        nSize = ::GlobalSize(hSrc);
    if (!nSize)
        return hDst;
    if (!hDst) {
        hDst = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
        if (!hDst)
            return nullptr;
    } else if (nSize > ::GlobalSize(hDst)) {
        return nullptr;
    }
    // Never read past the source's own block.
    const SIZE_T nSrc = ::GlobalSize(hSrc);
    const void* pSrc = ::GlobalLock(hSrc);
    void* pDst = ::GlobalLock(hDst);
    if (pSrc && pDst)
        memcpy(pDst, pSrc, nSize < nSrc ? nSize : nSrc);
    if (pDst)
        ::GlobalUnlock(hDst);
    if (pSrc)
        ::GlobalUnlock(hSrc);
    return pSrc && pDst ? hDst : nullptr;
}

BOOL CFODragDropHelper::GetGlobalData(LPDATAOBJECT pIDataObj, LPCSTR lpszFormat, FORMATETC& FormatEtc,
                                      STGMEDIUM& StgMedium)
{
    StgMedium = STGMEDIUM{};
    if (!pIDataObj)
        return FALSE;
    FormatEtc = {RegisterFormat(lpszFormat), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    if (!FormatEtc.cfFormat || pIDataObj->QueryGetData(&FormatEtc) != S_OK)
        return FALSE;
    if (pIDataObj->GetData(&FormatEtc, &StgMedium) != S_OK) {
        StgMedium = STGMEDIUM{};
        return FALSE;
    }
    if (StgMedium.tymed != TYMED_HGLOBAL || !StgMedium.hGlobal) {
        ::ReleaseStgMedium(&StgMedium);
        StgMedium = STGMEDIUM{};
        return FALSE;
    }
    return TRUE;
}

DWORD CFODragDropHelper::GetGlobalDataDWord(LPDATAOBJECT pIDataObj, LPCSTR lpszFormat)
{
    FORMATETC f;
    STGMEDIUM m;
    if (!GetGlobalData(pIDataObj, lpszFormat, f, m))
        return 0;
    DWORD dw = 0;
    // A block from another program may be shorter than one value.
    if (::GlobalSize(m.hGlobal) >= sizeof(DWORD)) {
        if (const DWORD* p = static_cast<const DWORD*>(::GlobalLock(m.hGlobal))) {
            dw = *p;
            ::GlobalUnlock(m.hGlobal);
        }
    }
    ::ReleaseStgMedium(&m);
    return dw;
}

BOOL CFODragDropHelper::SetGlobalDataDWord(LPDATAOBJECT pIDataObj, LPCSTR lpszFormat, DWORD dwData, BOOL bForce)
{
    if (!pIDataObj)
        return FALSE;
    FORMATETC f;
    STGMEDIUM m;
    if (GetGlobalData(pIDataObj, lpszFormat, f, m)) {
        BOOL bChanged = FALSE;
        if (::GlobalSize(m.hGlobal) >= sizeof(DWORD)) {
            if (DWORD* p = static_cast<DWORD*>(::GlobalLock(m.hGlobal))) {
                bChanged = *p != dwData;
                *p = dwData;
                ::GlobalUnlock(m.hGlobal);
            }
        }
        if (!bChanged) {
            ::ReleaseStgMedium(&m);
            return FALSE;
        }
        // The block goes back; the data object owns it on success.
        if (pIDataObj->SetData(&f, &m, TRUE) == S_OK)
            return TRUE;
        ::ReleaseStgMedium(&m);
        return FALSE;
    }
    if (!dwData && !bForce)
        return FALSE;
    f = {RegisterFormat(lpszFormat), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    if (!f.cfFormat)
        return FALSE;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(DWORD));
    if (!h)
        return FALSE;
    if (DWORD* p = static_cast<DWORD*>(::GlobalLock(h))) {
        *p = dwData;
        ::GlobalUnlock(h);
    }
    STGMEDIUM mNew = {};
    mNew.tymed = TYMED_HGLOBAL;
    mNew.hGlobal = h;
    if (pIDataObj->SetData(&f, &mNew, TRUE) == S_OK)
        return TRUE;
    ::GlobalFree(h);
    return FALSE;
}

size_t CFODragDropHelper::GetWideLength(LPCWSTR lpszText, size_t nSize)
{
    const size_t nMax = nSize / sizeof(WCHAR);
    size_t n = 0;
    while (lpszText && n < nMax && lpszText[n])
        ++n;
    return n;
}

size_t CFODragDropHelper::GetMultiByteLength(LPCSTR lpszText, size_t nSize)
{
    size_t n = 0;
    while (lpszText && n < nSize && lpszText[n])
        ++n;
    return n;
}

LPWSTR CFODragDropHelper::MultiByteToWideChar(LPCSTR lpszAnsi, int nLen, UINT nCP)
{
    if (!lpszAnsi)
        return nullptr;
    if (nLen < 0)
        nLen = static_cast<int>(strlen(lpszAnsi));
    if (!nLen)
        return nullptr;
    const int nWide = ::MultiByteToWideChar(nCP, 0, lpszAnsi, nLen, nullptr, 0);
    if (nWide <= 0)
        return nullptr;
    LPWSTR p = new (std::nothrow) WCHAR[size_t(nWide) + 1];
    if (!p)
        return nullptr;
    ::MultiByteToWideChar(nCP, 0, lpszAnsi, nLen, p, nWide);
    p[nWide] = 0;
    return p;
}

LPSTR CFODragDropHelper::WideCharToMultiByte(LPCWSTR lpszWide, int nLen, UINT nCP)
{
    if (!lpszWide)
        return nullptr;
    if (nLen < 0)
        nLen = static_cast<int>(wcslen(lpszWide));
    if (!nLen)
        return nullptr;
    const int nBytes = ::WideCharToMultiByte(nCP, 0, lpszWide, nLen, nullptr, 0, nullptr, nullptr);
    if (nBytes <= 0)
        return nullptr;
    LPSTR p = new (std::nothrow) char[size_t(nBytes) + 1];
    if (!p)
        return nullptr;
    ::WideCharToMultiByte(nCP, 0, lpszWide, nLen, p, nBytes, nullptr, nullptr);
    p[nBytes] = 0;
    return p;
}

LPSTR CFODragDropHelper::MultiByteToMultiByte(LPCSTR lpszAnsi, int nLen, UINT nCP, UINT nOutCP)
{
    if (!lpszAnsi)
        return nullptr;
    if (nLen < 0)
        nLen = static_cast<int>(strlen(lpszAnsi));
    if (CompareCodePages(nCP, nOutCP)) {
        LPSTR p = new (std::nothrow) char[size_t(nLen) + 1];
        if (!p)
            return nullptr;
        memcpy(p, lpszAnsi, size_t(nLen));
        p[nLen] = 0;
        return p;
    }
    LPWSTR pWide = MultiByteToWideChar(lpszAnsi, nLen, nCP);
    if (!pWide)
        return nullptr;
    LPSTR p = WideCharToMultiByte(pWide, -1, nOutCP);
    delete[] pWide;
    return p;
}

UINT CFODragDropHelper::GetCodePage(LCID nLCID, BOOL bOEM)
{
    if (!LANGIDFROMLCID(nLCID))
        nLCID = ::GetThreadLocale();
    char sz[8] = {};
    if (::GetLocaleInfoA(nLCID, bOEM ? LOCALE_IDEFAULTCODEPAGE : LOCALE_IDEFAULTANSICODEPAGE, sz, sizeof(sz)) <= 0)
        return 0;
    return static_cast<UINT>(strtoul(sz, nullptr, 10));
}

BOOL CFODragDropHelper::CompareCodePages(UINT nCP1, UINT nCP2)
{
    if (nCP1 == nCP2)
        return TRUE;
    CPINFOEXA a = {}, b = {};
    if (!::GetCPInfoExA(nCP1, 0, &a) || !::GetCPInfoExA(nCP2, 0, &b))
        return FALSE;
    return a.CodePage == b.CodePage;
}
