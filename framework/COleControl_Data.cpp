// The control's drawing as data for its container (IDataObject): an
// enhanced metafile or a metafile picture of the extent, drawn by OnDraw
// into a frame of the extent in HIMETRIC.

#include "framework/COleControl.h"

#include "framework/CDC.h"

#include <shlobj.h>

namespace {

bool IsContent(const FORMATETC* fe)
{
    return fe->dwAspect == DVASPECT_CONTENT && (fe->lindex == -1 || fe->lindex == 0);
}

// The medium a format is given in; TYMED_NULL for a format the control
// does not give.
DWORD MediumOf(const FORMATETC* fe)
{
    if (fe->cfFormat == CF_ENHMETAFILE)
        return TYMED_ENHMF;
    if (fe->cfFormat == CF_METAFILEPICT)
        return TYMED_MFPICT;
    return TYMED_NULL;
}

HRESULT CheckFormat(const FORMATETC* fe)
{
    if (!fe)
        return E_INVALIDARG;
    DWORD medium = MediumOf(fe);
    if (medium == TYMED_NULL)
        return DV_E_FORMATETC;
    if (!IsContent(fe))
        return DV_E_DVASPECT;
    if (!(fe->tymed & medium))
        return DV_E_TYMED;
    return S_OK;
}

} // namespace

HENHMETAFILE COleControl::DrawToEnhMetaFile()
{
    AFX_MANAGE_STATE(m_pModuleState)
    int cx = 0, cy = 0;
    GetControlSize(&cx, &cy);
    if (cx <= 0 || cy <= 0)
        return nullptr;
    RECT frame = {0, 0, m_sizeExtent.cx, m_sizeExtent.cy};
    HDC mf = ::CreateEnhMetaFileA(nullptr, nullptr, &frame, nullptr);
    if (!mf)
        return nullptr;
    CRect bounds(0, 0, cx, cy);
    int saved = ::SaveDC(mf);
    OnDraw(CDC::FromHandle(mf), bounds, bounds);
    ::RestoreDC(mf, saved);
    return ::CloseEnhMetaFile(mf);
}

HRESULT COleControl::XDataObject::GetData(FORMATETC* pFormat, STGMEDIUM* pMedium)
{
    METHOD_PROLOGUE(COleControl, DataObject)
    if (!pMedium)
        return E_POINTER;
    HRESULT hr = CheckFormat(pFormat);
    if (FAILED(hr))
        return hr;
    pMedium->tymed = TYMED_NULL;
    pMedium->hGlobal = nullptr;
    pMedium->pUnkForRelease = nullptr;
    HENHMETAFILE emf = pThis->DrawToEnhMetaFile();
    if (!emf)
        return E_OUTOFMEMORY;
    if (pFormat->cfFormat == CF_ENHMETAFILE) {
        pMedium->tymed = TYMED_ENHMF;
        pMedium->hEnhMetaFile = emf;
        return S_OK;
    }
    // A metafile picture: the same drawing as a Windows metafile, sized by
    // the extent.
    HDC screen = ::GetDC(nullptr);
    UINT size = ::GetWinMetaFileBits(emf, 0, nullptr, MM_ANISOTROPIC, screen);
    std::vector<BYTE> bits(size);
    if (size)
        size = ::GetWinMetaFileBits(emf, size, bits.data(), MM_ANISOTROPIC, screen);
    ::ReleaseDC(nullptr, screen);
    ::DeleteEnhMetaFile(emf);
    HMETAFILE wmf = size ? ::SetMetaFileBitsEx(size, bits.data()) : nullptr;
    if (!wmf)
        return E_OUTOFMEMORY;
    HGLOBAL mem = ::GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
    auto* pict = mem ? static_cast<METAFILEPICT*>(::GlobalLock(mem)) : nullptr;
    if (!pict) {
        if (mem)
            ::GlobalFree(mem);
        ::DeleteMetaFile(wmf);
        return E_OUTOFMEMORY;
    }
    pict->mm = MM_ANISOTROPIC;
    pict->xExt = pThis->m_sizeExtent.cx;
    pict->yExt = pThis->m_sizeExtent.cy;
    pict->hMF = wmf;
    ::GlobalUnlock(mem);
    pMedium->tymed = TYMED_MFPICT;
    pMedium->hMetaFilePict = mem;
    return S_OK;
}

HRESULT COleControl::XDataObject::GetDataHere(FORMATETC*, STGMEDIUM*)
{
    // Both formats are handles the control makes; none goes into a
    // caller's medium.
    return DATA_E_FORMATETC;
}

HRESULT COleControl::XDataObject::QueryGetData(FORMATETC* pFormat)
{
    return CheckFormat(pFormat);
}

HRESULT COleControl::XDataObject::GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pOut)
{
    if (pOut)
        pOut->ptd = nullptr;
    return DATA_S_SAMEFORMATETC;
}

HRESULT COleControl::XDataObject::SetData(FORMATETC*, STGMEDIUM*, BOOL)
{
    return E_NOTIMPL;
}

HRESULT COleControl::XDataObject::EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum)
{
    if (!ppEnum)
        return E_POINTER;
    *ppEnum = nullptr;
    if (dwDirection != DATADIR_GET)
        return E_NOTIMPL;
    FORMATETC formats[] = {{CF_ENHMETAFILE, nullptr, DVASPECT_CONTENT, -1, TYMED_ENHMF},
                           {CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT}};
    return ::SHCreateStdEnumFmtEtc(2, formats, ppEnum);
}

HRESULT COleControl::XDataObject::DAdvise(FORMATETC* pFormat, DWORD advf, IAdviseSink* pSink, DWORD* pdwConnection)
{
    METHOD_PROLOGUE(COleControl, DataObject)
    if (!pFormat || !pSink || !pdwConnection)
        return E_INVALIDARG;
    HRESULT hr = CheckFormat(pFormat);
    if (FAILED(hr))
        return hr;
    if (!pThis->m_pDataAdviseHolder && FAILED(::CreateDataAdviseHolder(&pThis->m_pDataAdviseHolder)))
        return E_OUTOFMEMORY;
    return pThis->m_pDataAdviseHolder->Advise(this, pFormat, advf, pSink, pdwConnection);
}

HRESULT COleControl::XDataObject::DUnadvise(DWORD dwConnection)
{
    METHOD_PROLOGUE(COleControl, DataObject)
    if (!pThis->m_pDataAdviseHolder)
        return OLE_E_NOCONNECTION;
    return pThis->m_pDataAdviseHolder->Unadvise(dwConnection);
}

HRESULT COleControl::XDataObject::EnumDAdvise(IEnumSTATDATA** ppEnum)
{
    METHOD_PROLOGUE(COleControl, DataObject)
    if (!ppEnum)
        return E_POINTER;
    *ppEnum = nullptr;
    if (!pThis->m_pDataAdviseHolder)
        return OLE_E_ADVISENOTSUPPORTED;
    return pThis->m_pDataAdviseHolder->EnumAdvise(ppEnum);
}
