#include "framework/CSharedFile.h"
#include "framework/CException.h"

IMPLEMENT_DYNAMIC(CSharedFile, CMemFile)

CSharedFile::CSharedFile(UINT nAllocFlags, UINT nGrowBytes)
    : CMemFile(nGrowBytes), m_nAllocFlags(nAllocFlags), m_hGlobalMemory(NULL),
      m_bAllowGrow(TRUE)
{
}

CSharedFile::~CSharedFile()
{
    CSharedFile::Close();
}

BYTE* CSharedFile::Alloc(DWORD nBytes)
{
    HGLOBAL h = GlobalAlloc(m_nAllocFlags, nBytes);
    if (h == NULL)
        return NULL;
    m_hGlobalMemory = h;
    return (BYTE*)GlobalLock(h);
}

BYTE* CSharedFile::Realloc(BYTE* lpMem, DWORD nBytes)
{
    if (!m_bAllowGrow)
        return NULL;
    GlobalUnlock(m_hGlobalMemory);
    HGLOBAL h = GlobalReAlloc(m_hGlobalMemory, nBytes, GMEM_MOVEABLE);
    if (h == NULL) {
        // The old block stays the file's; relock it where it now lies.
        m_lpBuffer = (BYTE*)GlobalLock(m_hGlobalMemory);
        return NULL;
    }
    m_hGlobalMemory = h;
    return (BYTE*)GlobalLock(h);
}

void CSharedFile::Free(BYTE* lpMem)
{
    if (m_hGlobalMemory != NULL) {
        GlobalUnlock(m_hGlobalMemory);
        GlobalFree(m_hGlobalMemory);
        m_hGlobalMemory = NULL;
    }
}

void CSharedFile::Close()
{
    if (m_lpBuffer != NULL)
        Free(m_lpBuffer);
    m_lpBuffer = NULL;
    m_nPosition = m_nBufferSize = m_nFileSize = 0;
    m_bAllowGrow = TRUE;
}

HGLOBAL CSharedFile::Detach()
{
    HGLOBAL h = m_hGlobalMemory;
    if (h != NULL)
        GlobalUnlock(h);
    m_hGlobalMemory = NULL;
    m_lpBuffer = NULL;
    m_nPosition = m_nBufferSize = m_nFileSize = 0;
    m_bAllowGrow = TRUE;
    return h;
}

void CSharedFile::SetHandle(HGLOBAL hGlobalMemory, BOOL bAllowGrow)
{
    Close();
    m_hGlobalMemory = hGlobalMemory;
    m_lpBuffer = (BYTE*)GlobalLock(hGlobalMemory);
    m_nBufferSize = m_nFileSize = (DWORD)GlobalSize(hGlobalMemory);
    m_nPosition = 0;
    m_bAllowGrow = bAllowGrow;
    m_bAutoDelete = TRUE;
}
