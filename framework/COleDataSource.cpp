#include "framework/COleDataSource.h"
#include "framework/CException.h"
#include "framework/COleDropSource.h"
#include "framework/CWnd.h"

#include <shlobj.h>

#include <cstring>
#include <cwchar>

IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

BEGIN_INTERFACE_MAP(COleDataSource, CCmdTarget)
    INTERFACE_PART(COleDataSource, IID_IDataObject, DataObject)
END_INTERFACE_MAP()

namespace {

FORMATETC FillFormatEtc(LPFORMATETC lpFormatEtc, CLIPFORMAT cfFormat, DWORD tymed)
{
    FORMATETC f = AfxFormatEtc(cfFormat, lpFormatEtc, tymed);
    // Target devices are not kept: the cache answers by format and aspect.
    f.ptd = nullptr;
    return f;
}

} // namespace

COleDataSource::COleDataSource() = default;

COleDataSource::~COleDataSource()
{
    Empty();
}

COleDataSource::CacheEntry* COleDataSource::Lookup(const FORMATETC* f)
{
    for (CacheEntry& e : m_cache) {
        if (e.formatEtc.cfFormat == f->cfFormat && e.formatEtc.dwAspect == f->dwAspect &&
            e.formatEtc.lindex == f->lindex && (e.formatEtc.tymed & f->tymed))
            return &e;
    }
    return nullptr;
}

void COleDataSource::AddEntry(const FORMATETC& formatEtc, const STGMEDIUM& stgMedium)
{
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if (it->formatEtc.cfFormat == formatEtc.cfFormat && it->formatEtc.dwAspect == formatEtc.dwAspect &&
            it->formatEtc.lindex == formatEtc.lindex && it->formatEtc.tymed == formatEtc.tymed) {
            ::ReleaseStgMedium(&it->stgMedium);
            m_cache.erase(it);
            break;
        }
    }
    m_cache.push_back({formatEtc, stgMedium});
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc)
{
    STGMEDIUM m = {};
    m.tymed = TYMED_HGLOBAL;
    m.hGlobal = hGlobal;
    AddEntry(FillFormatEtc(lpFormatEtc, cfFormat, TYMED_HGLOBAL), m);
}

void COleDataSource::CacheData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc)
{
    FORMATETC f = FillFormatEtc(lpFormatEtc, cfFormat, lpStgMedium->tymed);
    f.tymed = lpStgMedium->tymed;
    AddEntry(f, *lpStgMedium);
}

void COleDataSource::DelayRenderData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    STGMEDIUM m = {};
    m.tymed = TYMED_NULL;
    AddEntry(FillFormatEtc(lpFormatEtc, cfFormat, TYMED_HGLOBAL), m);
}

void COleDataSource::Empty()
{
    for (CacheEntry& e : m_cache)
        ::ReleaseStgMedium(&e.stgMedium);
    m_cache.clear();
}

void COleDataSource::SetClipboard()
{
    // The map decides which part serves the data: a derived class may
    // answer IDataObject with its own.
    HRESULT hr = ::OleSetClipboard(static_cast<LPDATAOBJECT>(GetInterface(&IID_IDataObject)));
    if (FAILED(hr))
        AfxThrowOleException(hr);
    InternalRelease();
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT lpRectStartDrag, COleDropSource* pDropSource)
{
    COleDropSource dropSource;
    if (!pDropSource)
        pDropSource = &dropSource;

    POINT pt;
    ::GetCursorPos(&pt);
    if (lpRectStartDrag)
        pDropSource->m_rectStartDrag = *lpRectStartDrag;
    else
        pDropSource->m_rectStartDrag.SetRect(pt.x, pt.y, pt.x, pt.y);
    if (pDropSource->m_rectStartDrag.IsRectEmpty() && !pDropSource->m_rectStartDrag.IsRectNull()) {
        int dist = static_cast<int>(::GetProfileIntA("windows", "DragMinDist", DD_DEFDRAGMINDIST));
        pDropSource->m_rectStartDrag.InflateRect(dist, dist);
    }

    // The button held now drops; the other one cancels.
    pDropSource->m_dwButtonDrop = 0;
    pDropSource->m_dwButtonCancel = 0;
    if (::GetKeyState(VK_LBUTTON) < 0) {
        pDropSource->m_dwButtonDrop = MK_LBUTTON;
        pDropSource->m_dwButtonCancel = MK_RBUTTON;
    } else if (::GetKeyState(VK_RBUTTON) < 0) {
        pDropSource->m_dwButtonDrop = MK_RBUTTON;
        pDropSource->m_dwButtonCancel = MK_LBUTTON;
    }

    if (pDropSource->m_rectStartDrag.IsRectNull()) {
        pDropSource->m_bDragStarted = TRUE;
    } else {
        // The press belongs to the window that holds the mouse, else to the
        // active one.
        HWND hWnd = ::GetCapture();
        if (!hWnd)
            hWnd = ::GetActiveWindow();
        if (!pDropSource->OnBeginDrag(hWnd ? CWnd::FromHandle(hWnd) : nullptr))
            return DROPEFFECT_NONE;
    }

    DWORD effect = DROPEFFECT_NONE;
    HRESULT hr = ::DoDragDrop(static_cast<LPDATAOBJECT>(GetInterface(&IID_IDataObject)), pDropSource->GetDropSource(), dwEffects, &effect);
    return hr == DRAGDROP_S_DROP ? effect : DROPEFFECT_NONE;
}

BOOL COleDataSource::OnRenderData(LPFORMATETC lpFormatEtc, LPSTGMEDIUM lpStgMedium)
{
    if (!(lpFormatEtc->tymed & TYMED_HGLOBAL))
        return FALSE;
    if (lpStgMedium->tymed != TYMED_NULL && lpStgMedium->tymed != TYMED_HGLOBAL)
        return FALSE;
    HGLOBAL h = lpStgMedium->tymed == TYMED_HGLOBAL ? lpStgMedium->hGlobal : nullptr;
    if (!OnRenderGlobalData(lpFormatEtc, &h) || !h)
        return FALSE;
    if (lpStgMedium->tymed == TYMED_NULL) {
        lpStgMedium->tymed = TYMED_HGLOBAL;
        lpStgMedium->hGlobal = h;
        lpStgMedium->pUnkForRelease = nullptr;
    }
    return TRUE;
}

BOOL COleDataSource::OnRenderGlobalData(LPFORMATETC, HGLOBAL*)
{
    return FALSE;
}

BOOL COleDataSource::OnSetData(LPFORMATETC, LPSTGMEDIUM, BOOL)
{
    return FALSE;
}

// The nested interface.

HRESULT COleDataSource::XDataObject::QueryInterface(REFIID riid, void** ppv)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    return pThis->ExternalQueryInterface(&riid, ppv);
}

ULONG COleDataSource::XDataObject::AddRef()
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    return pThis->ExternalAddRef();
}

ULONG COleDataSource::XDataObject::Release()
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    return pThis->ExternalRelease();
}

HRESULT COleDataSource::XDataObject::GetData(FORMATETC* f, STGMEDIUM* pmedium)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    if (!f || !pmedium)
        return E_POINTER;
    CacheEntry* e = pThis->Lookup(f);
    if (!e)
        return DV_E_FORMATETC;
    *pmedium = STGMEDIUM{};
    const STGMEDIUM& held = e->stgMedium;
    if (held.tymed == TYMED_NULL) {
        FORMATETC request = *f;
        request.tymed &= e->formatEtc.tymed;
        STGMEDIUM m = {};
        if (!pThis->OnRenderData(&request, &m))
            return DV_E_FORMATETC;
        *pmedium = m;
        return S_OK;
    }
    if (held.tymed == TYMED_HGLOBAL) {
        // Every reader gets a copy it may keep or free.
        HANDLE h = ::OleDuplicateData(held.hGlobal, f->cfFormat, GMEM_MOVEABLE);
        if (!h)
            return E_OUTOFMEMORY;
        pmedium->tymed = TYMED_HGLOBAL;
        pmedium->hGlobal = h;
        return S_OK;
    }
    if (held.tymed == TYMED_ISTREAM) {
        // A clone, so each reader starts at the beginning.
        IStream* clone = nullptr;
        if (SUCCEEDED(held.pstm->Clone(&clone))) {
            LARGE_INTEGER zero = {};
            clone->Seek(zero, STREAM_SEEK_SET, nullptr);
            pmedium->tymed = TYMED_ISTREAM;
            pmedium->pstm = clone;
            return S_OK;
        }
    }
    // Other media stay the source's: the reader releases this object. A
    // file's name is the reader's own, as releasing the medium frees it.
    *pmedium = held;
    if (held.tymed == TYMED_FILE) {
        size_t n = held.lpszFileName ? wcslen(held.lpszFileName) + 1 : 0;
        pmedium->lpszFileName = n ? static_cast<LPOLESTR>(::CoTaskMemAlloc(n * sizeof(OLECHAR))) : nullptr;
        if (n && !pmedium->lpszFileName)
            return E_OUTOFMEMORY;
        if (n)
            memcpy(pmedium->lpszFileName, held.lpszFileName, n * sizeof(OLECHAR));
    }
    pmedium->pUnkForRelease = &pThis->m_xDataObject;
    AddRef();
    return S_OK;
}

HRESULT COleDataSource::XDataObject::GetDataHere(FORMATETC* f, STGMEDIUM* pmedium)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    if (!f || !pmedium)
        return E_POINTER;
    CacheEntry* e = pThis->Lookup(f);
    if (!e)
        return DV_E_FORMATETC;
    if (!(e->formatEtc.tymed & pmedium->tymed))
        return DV_E_TYMED;
    const STGMEDIUM& held = e->stgMedium;
    if (held.tymed == TYMED_NULL) {
        FORMATETC request = *f;
        request.tymed = pmedium->tymed;
        return pThis->OnRenderData(&request, pmedium) ? S_OK : DV_E_FORMATETC;
    }
    if (held.tymed != TYMED_HGLOBAL || pmedium->tymed != TYMED_HGLOBAL)
        return DV_E_TYMED;
    SIZE_T n = ::GlobalSize(held.hGlobal);
    if (::GlobalSize(pmedium->hGlobal) < n)
        return STG_E_MEDIUMFULL;
    const void* src = ::GlobalLock(held.hGlobal);
    void* dst = ::GlobalLock(pmedium->hGlobal);
    if (src && dst)
        memcpy(dst, src, n);
    if (dst)
        ::GlobalUnlock(pmedium->hGlobal);
    if (src)
        ::GlobalUnlock(held.hGlobal);
    return src && dst ? S_OK : E_OUTOFMEMORY;
}

HRESULT COleDataSource::XDataObject::QueryGetData(FORMATETC* f)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    if (!f)
        return E_POINTER;
    return pThis->Lookup(f) ? S_OK : DV_E_FORMATETC;
}

HRESULT COleDataSource::XDataObject::GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out)
{
    if (!out)
        return E_POINTER;
    if (!in)
        return E_INVALIDARG;
    *out = *in;
    out->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

HRESULT COleDataSource::XDataObject::SetData(FORMATETC* f, STGMEDIUM* pmedium, BOOL fRelease)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    if (!f || !pmedium)
        return E_POINTER;
    return pThis->OnSetData(f, pmedium, fRelease) ? S_OK : DV_E_FORMATETC;
}

HRESULT COleDataSource::XDataObject::EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** pp)
{
    METHOD_PROLOGUE(COleDataSource, DataObject)
    if (!pp)
        return E_POINTER;
    *pp = nullptr;
    if (dwDirection != DATADIR_GET)
        return E_NOTIMPL;
    std::vector<FORMATETC> formats;
    formats.reserve(pThis->m_cache.size());
    for (const CacheEntry& e : pThis->m_cache)
        formats.push_back(e.formatEtc);
    return ::SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()), formats.data(), pp);
}

HRESULT COleDataSource::XDataObject::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT COleDataSource::XDataObject::DUnadvise(DWORD)
{
    return OLE_E_ADVISENOTSUPPORTED;
}

HRESULT COleDataSource::XDataObject::EnumDAdvise(IEnumSTATDATA**)
{
    return OLE_E_ADVISENOTSUPPORTED;
}
