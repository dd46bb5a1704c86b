#include "framework/CArchive.h"
#include "framework/CArchiveMaking.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/COleDateTime.h"
#include "framework/CString.h"

#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const WORD wNullTag = 0;
const WORD wNewClassTag = 0xFFFF;
const WORD wClassTag = 0x8000;
const WORD wBigObjectTag = 0x7FFF;
const DWORD dwBigClassTag = 0x80000000;
const DWORD nMaxMapCount = 0x3FFFFFFE;
const UINT nMinBufSize = 128;

// The class ReadObject is constructing, until a constructor takes it.
thread_local const CRuntimeClass* s_pClassMadeToLoad = NULL;

struct MakingToLoad
{
    const CRuntimeClass* pSaved;
    explicit MakingToLoad(const CRuntimeClass* pClass) : pSaved(s_pClassMadeToLoad) { s_pClassMadeToLoad = pClass; }
    ~MakingToLoad() { s_pClassMadeToLoad = pSaved; }
    MakingToLoad(const MakingToLoad&) = delete;
    MakingToLoad& operator=(const MakingToLoad&) = delete;
};

}

BOOL AfxIsMakingObjectToLoad(const CRuntimeClass* pBaseClass)
{
    if (s_pClassMadeToLoad == NULL || pBaseClass == NULL || !s_pClassMadeToLoad->IsDerivedFrom(pBaseClass))
        return FALSE;
    s_pClassMadeToLoad = NULL;
    return TRUE;
}

// Store side: pointer (class or object) to index. Load side: index to
// entry; entry 0 is the null object.
struct CArchive::Maps
{
    struct Entry
    {
        void* p;
        UINT nSchema;   // classes: the schema stored with the class record
        bool bClass;
    };
    std::unordered_map<const void*, DWORD> store;
    std::vector<Entry> load;
};

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(NULL), m_bForceFlat(TRUE), m_lpBufCur(NULL), m_lpBufMax(NULL),
      m_pFile(pFile), m_nMode(nMode), m_nObjectSchema((UINT)-1), m_nBufSize(0),
      m_lpBufStart(NULL), m_bUserBuf(lpBuf != NULL), m_nMapCount(1), m_pMaps(NULL)
{
    ASSERT(pFile != NULL);
    m_nBufSize = nBufSize < (int)nMinBufSize ? nMinBufSize : (UINT)nBufSize;
    if (lpBuf != NULL) {
        m_lpBufStart = (BYTE*)lpBuf;
    } else {
        m_lpBufStart = (BYTE*)malloc(m_nBufSize);
        if (m_lpBufStart == NULL)
            AfxThrowMemoryException();
    }
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

CArchive::~CArchive()
{
    if (m_pFile != NULL && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Close();
        } catch (CException* e) {
            e->Delete();
        } catch (...) {
        }
    }
    if (!m_bUserBuf)
        free(m_lpBufStart);
    delete m_pMaps;
}

void CArchive::ThrowWrongMode() const
{
    Throw(IsLoading() ? CArchiveException::readOnly : CArchiveException::writeOnly);
}

void CArchive::Throw(int cause) const
{
    CString name;
    if (m_pFile != NULL)
        name = m_pFile->GetFilePath();
    AfxThrowArchiveException(cause, name);
}

UINT CArchive::GetObjectSchema()
{
    UINT n = m_nObjectSchema;
    m_nObjectSchema = (UINT)-1;
    return n;
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (!IsLoading())
        ThrowWrongMode();
    BYTE* p = (BYTE*)lpBuf;
    UINT nTotal = 0;
    while (nMax > 0) {
        UINT nAvail = (UINT)(m_lpBufMax - m_lpBufCur);
        if (nAvail == 0) {
            if (nMax >= m_nBufSize) {
                // Large reads bypass the buffer.
                UINT n = m_pFile->Read(p, nMax);
                if (n == 0)
                    break;
                p += n;
                nTotal += n;
                nMax -= n;
                continue;
            }
            UINT n = m_pFile->Read(m_lpBufStart, m_nBufSize);
            if (n == 0)
                break;
            m_lpBufCur = m_lpBufStart;
            m_lpBufMax = m_lpBufStart + n;
            nAvail = n;
        }
        UINT n = nAvail < nMax ? nAvail : nMax;
        memcpy(p, m_lpBufCur, n);
        m_lpBufCur += n;
        p += n;
        nTotal += n;
        nMax -= n;
    }
    return nTotal;
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (!IsStoring())
        ThrowWrongMode();
    if (nMax <= (UINT)(m_lpBufMax - m_lpBufCur)) {
        memcpy(m_lpBufCur, lpBuf, nMax);
        m_lpBufCur += nMax;
        return;
    }
    Flush();
    if (nMax >= m_nBufSize) {
        m_pFile->Write(lpBuf, nMax);
    } else {
        memcpy(m_lpBufCur, lpBuf, nMax);
        m_lpBufCur += nMax;
    }
}

void CArchive::FillBuffer(UINT nBytesNeeded)
{
    if (!IsLoading())
        ThrowWrongMode();
    UINT nUnread = (UINT)(m_lpBufMax - m_lpBufCur);
    if (nBytesNeeded > m_nBufSize - nUnread)
        Throw(CArchiveException::generic);
    if (m_lpBufCur != m_lpBufStart && nUnread > 0)
        memmove(m_lpBufStart, m_lpBufCur, nUnread);
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = m_lpBufStart + nUnread;
    UINT nTarget = nUnread + nBytesNeeded;
    while ((UINT)(m_lpBufMax - m_lpBufStart) < nTarget) {
        UINT n = m_pFile->Read(m_lpBufMax, m_nBufSize - (UINT)(m_lpBufMax - m_lpBufStart));
        if (n == 0)
            Throw(CArchiveException::endOfFile);
        m_lpBufMax += n;
    }
}

void CArchive::Flush()
{
    if (m_pFile == NULL)
        return;
    if (IsLoading()) {
        // Give unread bytes back so the file stands where the archive does.
        if (m_lpBufMax != m_lpBufCur) {
            m_pFile->Seek(-(LONG)(m_lpBufMax - m_lpBufCur), CFile::current);
            m_lpBufCur = m_lpBufMax;
        }
    } else if (m_lpBufCur != m_lpBufStart) {
        m_pFile->Write(m_lpBufStart, (UINT)(m_lpBufCur - m_lpBufStart));
        m_lpBufCur = m_lpBufStart;
    }
}

void CArchive::Close()
{
    if (m_pFile == NULL)
        return;
    Flush();
    m_pFile = NULL;
}

void CArchive::Abort()
{
    m_pFile = NULL;
    m_lpBufCur = m_lpBufStart;
    m_lpBufMax = IsLoading() ? m_lpBufStart : m_lpBufStart + m_nBufSize;
}

void CArchive::WriteCount(DWORD dwCount)
{
    if (dwCount < 0xFFFF) {
        *this << (WORD)dwCount;
    } else {
        *this << (WORD)0xFFFF;
        *this << dwCount;
    }
}

DWORD CArchive::ReadCount()
{
    WORD w;
    *this >> w;
    if (w != 0xFFFF)
        return w;
    DWORD dw;
    *this >> dw;
    return dw;
}

DWORD CArchive::NextIndex()
{
    if (m_nMapCount >= nMaxMapCount)
        Throw(CArchiveException::badIndex);
    return m_nMapCount++;
}

DWORD CArchive::MapIndex(DWORD nIndex, bool bClass) const
{
    if (nIndex == 0 || nIndex >= m_pMaps->load.size() || m_pMaps->load[nIndex].bClass != bClass)
        Throw(CArchiveException::badIndex);
    return nIndex;
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    if (!IsStoring())
        ThrowWrongMode();
    ASSERT(pClassRef != NULL);
    ASSERT(pClassRef->m_wSchema != 0xFFFF);
    if (m_pMaps == NULL)
        m_pMaps = new Maps;
    auto it = m_pMaps->store.find(pClassRef);
    if (it != m_pMaps->store.end()) {
        DWORD nIndex = it->second;
        if (nIndex < wBigObjectTag) {
            *this << (WORD)(wClassTag | nIndex);
        } else {
            *this << wBigObjectTag;
            *this << (DWORD)(dwBigClassTag | nIndex);
        }
        return;
    }
    *this << wNewClassTag;
    pClassRef->Store(*this);
    m_pMaps->store[pClassRef] = NextIndex();
}

void CArchive::WriteObject(const CObject* pOb)
{
    if (!IsStoring())
        ThrowWrongMode();
    if (pOb == NULL) {
        *this << wNullTag;
        return;
    }
    if (m_pMaps == NULL)
        m_pMaps = new Maps;
    auto it = m_pMaps->store.find(pOb);
    if (it != m_pMaps->store.end()) {
        DWORD nIndex = it->second;
        if (nIndex < wBigObjectTag) {
            *this << (WORD)nIndex;
        } else {
            *this << wBigObjectTag;
            *this << nIndex;
        }
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    // Mapped before its data so references back to it from inside are tags.
    m_pMaps->store[pOb] = NextIndex();
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema,
                                   DWORD* pObTag)
{
    if (!IsLoading())
        ThrowWrongMode();
    if (m_pMaps == NULL) {
        m_pMaps = new Maps;
        m_pMaps->load.reserve(64);
        m_pMaps->load.push_back(Maps::Entry{NULL, 0, false});
    }

    WORD wTag;
    *this >> wTag;
    DWORD obTag;
    if (wTag == wBigObjectTag)
        *this >> obTag;
    else
        obTag = ((DWORD)(wTag & wClassTag) << 16) | (wTag & ~wClassTag);

    CRuntimeClass* pClassRef;
    UINT nSchema;
    if (wTag == wNewClassTag) {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (pClassRef == NULL)
            Throw(CArchiveException::badClass);
        UINT nDeclared = pClassRef->m_wSchema;
        if ((nDeclared & ~VERSIONABLE_SCHEMA) != nSchema && !(nDeclared & VERSIONABLE_SCHEMA))
            Throw(CArchiveException::badSchema);
        if (m_nMapCount >= nMaxMapCount)
            Throw(CArchiveException::badIndex);
        m_pMaps->load.push_back(Maps::Entry{pClassRef, nSchema, true});
        m_nMapCount = (DWORD)m_pMaps->load.size();
    } else if (wTag == wNullTag || !(obTag & dwBigClassTag)) {
        // An object tag: only ReadObject may take it.
        if (pObTag == NULL)
            Throw(CArchiveException::badIndex);
        *pObTag = obTag;
        return NULL;
    } else {
        const Maps::Entry& e = m_pMaps->load[MapIndex(obTag & ~dwBigClassTag, true)];
        pClassRef = (CRuntimeClass*)e.p;
        nSchema = e.nSchema;
    }

    if (pClassRefRequested != NULL && !pClassRef->IsDerivedFrom(pClassRefRequested))
        Throw(CArchiveException::badClass);
    if (pSchema != NULL)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    if (pObTag != NULL)
        *pObTag = obTag;
    return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema;
    DWORD obTag;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);

    if (pClassRef == NULL) {
        if (obTag == 0)
            return NULL;
        CObject* pOb = (CObject*)m_pMaps->load[MapIndex(obTag, false)].p;
        if (pClassRefRequested != NULL && !pOb->IsKindOf(pClassRefRequested))
            Throw(CArchiveException::badClass);
        return pOb;
    }

    if (pClassRef->m_pfnCreateObject == NULL)
        Throw(CArchiveException::badClass);
    if (m_nMapCount >= nMaxMapCount)
        Throw(CArchiveException::badIndex);
    CObject* pOb;
    {
        const MakingToLoad making(pClassRef);
        pOb = pClassRef->CreateObject();
    }
    if (pOb == NULL)
        AfxThrowMemoryException();
    // Mapped before its data so references back to it from inside resolve.
    const size_t nAt = m_pMaps->load.size();
    m_pMaps->load.push_back(Maps::Entry{pOb, 0, false});
    m_nMapCount = (DWORD)m_pMaps->load.size();

    UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    try {
        pOb->Serialize(*this);
    } catch (...) {
        // Nothing holds the half-read object: free it, and unmap it and all
        // mapped while reading it, so that no later reference reaches them.
        m_nObjectSchema = nSchemaSave;
        m_pMaps->load.resize(nAt);
        m_nMapCount = (DWORD)nAt;
        delete pOb;
        throw;
    }
    m_nObjectSchema = nSchemaSave;
    return pOb;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    WORD nLen = (WORD)strlen(m_lpszClassName);
    ar << (WORD)m_wSchema;
    ar << nLen;
    ar.Write(m_lpszClassName, nLen);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wSchema, nLen;
    ar >> wSchema;
    ar >> nLen;
    *pwSchemaNum = wSchema;
    char local[128];
    std::string heap;
    char* name = local;
    if (nLen >= sizeof(local)) {
        heap.resize(nLen + 1);
        name = &heap[0];
    }
    if (ar.Read(name, nLen) != nLen) {
        CFile* pFile = ar.GetFile();
        AfxThrowArchiveException(CArchiveException::endOfFile,
                                 pFile ? (LPCTSTR)pFile->GetFilePath() : NULL);
    }
    name[nLen] = 0;
    // A name with a zero inside would match a shorter class.
    if (strlen(name) != nLen)
        return NULL;
    return FromName(name);
}

// Strings

namespace {

// Reads into a string the archive grows only as the data actually arrive,
// so a damaged length meets the end of the file before a huge allocation.
void ReadExact(CArchive& ar, std::string& out, size_t nBytes)
{
    const size_t nChunk = 1 << 20;
    out.clear();
    while (out.size() < nBytes) {
        size_t nOld = out.size();
        size_t n = nBytes - nOld < nChunk ? nBytes - nOld : nChunk;
        out.resize(nOld + n);
        if (ar.Read(&out[nOld], (UINT)n) != n) {
            CFile* pFile = ar.GetFile();
            AfxThrowArchiveException(CArchiveException::endOfFile,
                                     pFile ? (LPCTSTR)pFile->GetFilePath() : NULL);
        }
    }
}

DWORD ReadStringLength(CArchive& ar, bool& bWide)
{
    bWide = false;
    BYTE b;
    ar >> b;
    if (b < 0xFF)
        return b;
    WORD w;
    ar >> w;
    if (w == 0xFFFE) {
        bWide = true;
        ar >> b;
        if (b < 0xFF)
            return b;
        ar >> w;
    }
    if (w < 0xFFFF)
        return w;
    DWORD dw;
    ar >> dw;
    return dw;
}

void AssignBytes(CString& s, const char* p, size_t n)
{
    if (n == 0) {
        s.Empty();
        return;
    }
    char* dst = s.GetBuffer((int)n);
    memcpy(dst, p, n);
    s.ReleaseBuffer((int)n);
}

}

CArchive& operator<<(CArchive& ar, const CString& s)
{
    DWORD n = (DWORD)s.GetLength();
    if (n < 0xFF) {
        ar << (BYTE)n;
    } else if (n < 0xFFFE) {
        ar << (BYTE)0xFF;
        ar << (WORD)n;
    } else {
        ar << (BYTE)0xFF;
        ar << (WORD)0xFFFF;
        ar << n;
    }
    ar.Write((LPCTSTR)s, n);
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& s)
{
    bool bWide;
    DWORD n = ReadStringLength(ar, bWide);
    size_t nBytes = bWide ? (size_t)n * 2 : n;
    // No string that long can follow: a damaged length.
    if (nBytes > 0x7FFFFFFE) {
        CFile* pFile = ar.GetFile();
        AfxThrowArchiveException(CArchiveException::endOfFile,
                                 pFile ? (LPCTSTR)pFile->GetFilePath() : NULL);
    }
    if (!bWide && nBytes <= 256) {
        char local[256];
        if (ar.Read(local, n) != n) {
            CFile* pFile = ar.GetFile();
            AfxThrowArchiveException(CArchiveException::endOfFile,
                                     pFile ? (LPCTSTR)pFile->GetFilePath() : NULL);
        }
        AssignBytes(s, local, n);
        return ar;
    }
    std::string bytes;
    ReadExact(ar, bytes, nBytes);
    if (!bWide) {
        AssignBytes(s, bytes.data(), n);
        return ar;
    }
    const wchar_t* w = (const wchar_t*)bytes.data();
    int nAnsi = n ? WideCharToMultiByte(CP_ACP, 0, w, (int)n, NULL, 0, NULL, NULL) : 0;
    if (nAnsi <= 0) {
        s.Empty();
        return ar;
    }
    char* dst = s.GetBuffer(nAnsi);
    WideCharToMultiByte(CP_ACP, 0, w, (int)n, dst, nAnsi, NULL, NULL);
    s.ReleaseBuffer(nAnsi);
    return ar;
}

// Dates

CArchive& operator<<(CArchive& ar, const COleDateTime& dt)
{
    ar << (LONG)dt.m_status;
    ar << (double)dt.m_dt;
    return ar;
}

CArchive& operator>>(CArchive& ar, COleDateTime& dt)
{
    LONG nStatus;
    double d;
    ar >> nStatus;
    ar >> d;
    dt.m_dt = d;
    switch (nStatus) {
    case COleDateTime::valid:
    case COleDateTime::null:
        dt.m_status = (COleDateTime::DateTimeStatus)nStatus;
        break;
    default:
        dt.m_status = COleDateTime::invalid;
        break;
    }
    return ar;
}
