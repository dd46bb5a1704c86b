#include "framework/CMemFile.h"
#include "framework/CException.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0),
      m_lpBuffer(NULL), m_bAutoDelete(TRUE)
{
}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
    : m_nGrowBytes(0), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0),
      m_lpBuffer(NULL), m_bAutoDelete(TRUE)
{
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile()
{
    // Free is virtual: a derived file releases its memory in its own destructor.
    if (m_lpBuffer != NULL && m_bAutoDelete)
        CMemFile::Free(m_lpBuffer);
    m_lpBuffer = NULL;
}

BYTE* CMemFile::Alloc(DWORD nBytes)
{
    return (BYTE*)malloc(nBytes);
}

BYTE* CMemFile::Realloc(BYTE* lpMem, DWORD nBytes)
{
    return (BYTE*)realloc(lpMem, nBytes);
}

void CMemFile::Free(BYTE* lpMem)
{
    free(lpMem);
}

void CMemFile::FreeBuffer()
{
    if (m_lpBuffer != NULL && m_bAutoDelete)
        Free(m_lpBuffer);
    m_lpBuffer = NULL;
    m_nPosition = m_nBufferSize = m_nFileSize = 0;
}

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    FreeBuffer();
    m_lpBuffer = lpBuffer;
    m_nBufferSize = nBufferSize;
    m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
    m_nGrowBytes = nGrowBytes;
    m_nPosition = 0;
    m_bAutoDelete = FALSE;
}

BYTE* CMemFile::Detach()
{
    BYTE* p = m_lpBuffer;
    m_lpBuffer = NULL;
    m_nPosition = m_nBufferSize = m_nFileSize = 0;
    m_bAutoDelete = TRUE;
    return p;
}

void CMemFile::GrowFile(DWORD dwNewLen)
{
    if (dwNewLen <= m_nBufferSize)
        return;
    if (m_nGrowBytes == 0)
        AfxThrowMemoryException();
    // Whole grow steps, at least half the buffer again, so that a file
    // written a little at a time is copied a bounded number of times per
    // byte. When that much cannot be had, the least size that holds the
    // bytes is tried before giving up.
    const ULONGLONG nStep = m_nGrowBytes;
    const ULONGLONG nNeed = ((ULONGLONG)dwNewLen - m_nBufferSize + nStep - 1) / nStep;
    const ULONGLONG nHalf = ((ULONGLONG)m_nBufferSize / 2 + nStep - 1) / nStep;
    const ULONGLONG nLeast = m_nBufferSize + nNeed * nStep;
    if (nLeast > 0xFFFFFFFFULL)
        AfxThrowMemoryException();
    ULONGLONG nWanted = m_nBufferSize + (nHalf > nNeed ? nHalf : nNeed) * nStep;
    if (nWanted > 0xFFFFFFFFULL)
        nWanted = nLeast;
    BYTE* p = NULL;
    DWORD nNew = 0;
    for (ULONGLONG nTry : {nWanted, nLeast}) {
        nNew = (DWORD)nTry;
        if (m_lpBuffer == NULL) {
            p = Alloc(nNew);
        } else if (m_bAutoDelete) {
            p = Realloc(m_lpBuffer, nNew);
        } else {
            // Outgrowing borrowed bytes: move to memory of our own.
            p = Alloc(nNew);
            if (p != NULL)
                memcpy(p, m_lpBuffer, m_nFileSize);
        }
        if (p != NULL || nTry == nLeast)
            break;
    }
    if (p == NULL)
        AfxThrowMemoryException();
    m_lpBuffer = p;
    m_nBufferSize = nNew;
    m_bAutoDelete = TRUE;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    if (nCount == 0 || m_nPosition >= m_nFileSize)
        return 0;
    UINT n = m_nFileSize - m_nPosition;
    if (n > nCount)
        n = nCount;
    memcpy(lpBuf, m_lpBuffer + m_nPosition, n);
    m_nPosition += n;
    return n;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    ULONGLONG nEnd = (ULONGLONG)m_nPosition + nCount;
    if (nEnd > 0xFFFFFFFFULL)
        AfxThrowFileException(CFileException::diskFull);
    if (nEnd > m_nBufferSize)
        GrowFile((DWORD)nEnd);
    // A write after a seek past the end leaves zeros in the gap.
    if (m_nPosition > m_nFileSize)
        memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition = (DWORD)nEnd;
    if (m_nPosition > m_nFileSize)
        m_nFileSize = m_nPosition;
}

LONG CMemFile::Seek(LONG lOff, UINT nFrom)
{
    LONGLONG base;
    switch (nFrom) {
    case begin: base = 0; break;
    case current: base = m_nPosition; break;
    case end: base = m_nFileSize; break;
    default: AfxThrowFileException(CFileException::badSeek); return -1;
    }
    LONGLONG pos = base + lOff;
    if (pos < 0 || pos > 0x7FFFFFFF)
        AfxThrowFileException(CFileException::badSeek);
    m_nPosition = (DWORD)pos;
    return (LONG)pos;
}

DWORD CMemFile::GetLength() const
{
    return m_nFileSize;
}

void CMemFile::SetLength(DWORD dwNewLen)
{
    if (dwNewLen > m_nBufferSize)
        GrowFile(dwNewLen);
    if (dwNewLen > m_nFileSize)
        memset(m_lpBuffer + m_nFileSize, 0, dwNewLen - m_nFileSize);
    m_nFileSize = dwNewLen;
    if (m_nPosition > dwNewLen)
        m_nPosition = dwNewLen;
}

DWORD CMemFile::GetPosition() const
{
    return m_nPosition;
}

void CMemFile::Flush()
{
}

void CMemFile::Close()
{
    FreeBuffer();
    m_bAutoDelete = TRUE;
}

void CMemFile::Abort()
{
    Close();
}
