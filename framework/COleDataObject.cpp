#include "framework/COleDataObject.h"
#include "framework/CSharedFile.h"

#include <cstring>
#include <vector>

namespace {

// A movable block holding a copy of n bytes; null when out of memory.
HGLOBAL BlockFrom(const void* bytes, SIZE_T n)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, n ? n : 1);
    if (!h)
        return nullptr;
    if (n) {
        void* p = ::GlobalLock(h);
        if (!p) {
            ::GlobalFree(h);
            return nullptr;
        }
        memcpy(p, bytes, n);
        ::GlobalUnlock(h);
    }
    return h;
}

HGLOBAL CopyGlobalBlock(HGLOBAL hSource)
{
    SIZE_T n = ::GlobalSize(hSource);
    const void* p = ::GlobalLock(hSource);
    if (!p)
        return nullptr;
    HGLOBAL h = BlockFrom(p, n);
    ::GlobalUnlock(hSource);
    return h;
}

HGLOBAL BlockFromStream(IStream* pstm)
{
    STATSTG st = {};
    if (FAILED(pstm->Stat(&st, STATFLAG_NONAME)) || st.cbSize.QuadPart > 0x7FFFFFFF)
        return nullptr;
    LARGE_INTEGER zero = {};
    if (FAILED(pstm->Seek(zero, STREAM_SEEK_SET, nullptr)))
        return nullptr;
    std::vector<BYTE> bytes(static_cast<size_t>(st.cbSize.QuadPart));
    ULONG got = 0;
    if (!bytes.empty() && (FAILED(pstm->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &got)) || got != bytes.size()))
        return nullptr;
    return BlockFrom(bytes.data(), bytes.size());
}

HGLOBAL BlockFromFile(LPCOLESTR lpszFileName)
{
    if (!lpszFileName)
        return nullptr;
    HANDLE f = ::CreateFileW(lpszFileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return nullptr;
    HGLOBAL h = nullptr;
    LARGE_INTEGER size;
    if (::GetFileSizeEx(f, &size) && size.QuadPart <= 0x7FFFFFFF) {
        std::vector<BYTE> bytes(static_cast<size_t>(size.QuadPart));
        DWORD got = 0;
        if (bytes.empty() || (::ReadFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) && got == bytes.size()))
            h = BlockFrom(bytes.data(), bytes.size());
    }
    ::CloseHandle(f);
    return h;
}

} // namespace

COleDataObject::COleDataObject() : m_lpDataObject(nullptr), m_bAutoRelease(TRUE)
{
}

COleDataObject::~COleDataObject()
{
    Release();
}

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease)
{
    Release();
    m_lpDataObject = lpDataObject;
    m_bAutoRelease = bAutoRelease;
}

LPDATAOBJECT COleDataObject::Detach()
{
    LPDATAOBJECT p = m_lpDataObject;
    m_lpDataObject = nullptr;
    return p;
}

void COleDataObject::Release()
{
    if (m_lpDataObject && m_bAutoRelease)
        m_lpDataObject->Release();
    m_lpDataObject = nullptr;
}

BOOL COleDataObject::AttachClipboard()
{
    LPDATAOBJECT p = nullptr;
    if (FAILED(::OleGetClipboard(&p)) || !p)
        return FALSE;
    Attach(p, TRUE);
    return TRUE;
}

LPDATAOBJECT COleDataObject::GetIDataObject(BOOL bAddRef)
{
    if (m_lpDataObject && bAddRef)
        m_lpDataObject->AddRef();
    return m_lpDataObject;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (!m_lpDataObject)
        return FALSE;
    FORMATETC f = AfxFormatEtc(cfFormat, lpFormatEtc, TYMED_HGLOBAL | TYMED_FILE | TYMED_ISTREAM | TYMED_ISTORAGE |
                                                        TYMED_GDI | TYMED_MFPICT | TYMED_ENHMF);
    return m_lpDataObject->QueryGetData(&f) == S_OK;
}

BOOL COleDataObject::GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc)
{
    if (!m_lpDataObject || !lpStgMedium)
        return FALSE;
    FORMATETC f = AfxFormatEtc(cfFormat, lpFormatEtc, TYMED_HGLOBAL | TYMED_FILE | TYMED_ISTREAM | TYMED_ISTORAGE |
                                                        TYMED_GDI | TYMED_MFPICT | TYMED_ENHMF);
    *lpStgMedium = STGMEDIUM{};
    if (m_lpDataObject->GetData(&f, lpStgMedium) != S_OK) {
        *lpStgMedium = STGMEDIUM{};
        return FALSE;
    }
    return TRUE;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (lpFormatEtc && !(lpFormatEtc->tymed & TYMED_HGLOBAL))
        return nullptr;
    FORMATETC f = AfxFormatEtc(cfFormat, lpFormatEtc, TYMED_HGLOBAL);
    f.tymed = TYMED_HGLOBAL;
    STGMEDIUM m;
    if (!GetData(cfFormat, &m, &f))
        return nullptr;
    if (m.tymed != TYMED_HGLOBAL) {
        ::ReleaseStgMedium(&m);
        return nullptr;
    }
    // A block that stays the source's is copied, so the caller owns the
    // answer in every case.
    if (!m.pUnkForRelease)
        return m.hGlobal;
    HGLOBAL h = CopyGlobalBlock(m.hGlobal);
    ::ReleaseStgMedium(&m);
    return h;
}

CFile* COleDataObject::GetFileData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    FORMATETC f = AfxFormatEtc(cfFormat, lpFormatEtc, TYMED_HGLOBAL | TYMED_FILE | TYMED_ISTREAM);
    f.tymed &= TYMED_HGLOBAL | TYMED_FILE | TYMED_ISTREAM;
    if (!f.tymed)
        return nullptr;
    STGMEDIUM m;
    if (!GetData(cfFormat, &m, &f))
        return nullptr;
    HGLOBAL h = nullptr;
    switch (m.tymed) {
    case TYMED_HGLOBAL:
        if (!m.pUnkForRelease) {
            h = m.hGlobal;   // the block passes to the file
            m.tymed = TYMED_NULL;
        } else {
            h = CopyGlobalBlock(m.hGlobal);
        }
        break;
    case TYMED_ISTREAM:
        h = BlockFromStream(m.pstm);
        break;
    case TYMED_FILE:
        h = BlockFromFile(m.lpszFileName);
        break;
    default:
        break;
    }
    if (m.tymed != TYMED_NULL)
        ::ReleaseStgMedium(&m);
    if (!h)
        return nullptr;
    CSharedFile* pFile = new CSharedFile();
    pFile->SetHandle(h, FALSE);
    return pFile;
}
