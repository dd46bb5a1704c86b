#include "render/CFODataRead.h"

#include <cstring>

BYTE CFODataReadBase::ReadData()
{
    BYTE b = 0;
    if (!ReadDatas(&b, 1))
        return 0;
    return b;
}

BOOL CFODataReadBase::ExtRead(long& value)
{
    BYTE b[4];
    if (!ReadDatas(b, 4))
        return FALSE;
    value = long((DWORD(b[0]) << 24) | (DWORD(b[1]) << 16) | (DWORD(b[2]) << 8) | DWORD(b[3]));
    return TRUE;
}

CFODataBufferRead::~CFODataBufferRead()
{
    // Resource memory belongs to the module; nothing to free.
    m_hResData = nullptr;
    m_hRes = nullptr;
}

BOOL CFODataBufferRead::Open(BYTE* pBuffer, UINT nSize)
{
    m_pStart = m_pPos = pBuffer;
    m_nSize = pBuffer ? nSize : 0;
    return TRUE;
}

BOOL CFODataBufferRead::Open(HINSTANCE hInst, LPCSTR lpszName, LPCSTR lpszType)
{
    HRSRC hRes = ::FindResourceA(hInst, lpszName, lpszType);
    if (!hRes)
        return FALSE;
    HGLOBAL hData = ::LoadResource(hInst, hRes);
    if (!hData)
        return FALSE;
    BYTE* p = static_cast<BYTE*>(::LockResource(hData));
    if (!p)
        return FALSE;
    m_hInst = hInst;
    m_hRes = hRes;
    m_hResData = hData;
    return Open(p, UINT(::SizeofResource(hInst, hRes)));
}

BOOL CFODataBufferRead::ReadDatas(void* pDst, UINT nCount)
{
    if (!m_pStart || UINT(m_pStart + m_nSize - m_pPos) < nCount)
        return FALSE;
    memcpy(pDst, m_pPos, nCount);
    m_pPos += nCount;
    return TRUE;
}

BOOL CFODataBufferRead::SetCurPos(int nDelta)
{
    if (!m_pStart)
        return FALSE;
    const long long at = (long long)(m_pPos - m_pStart) + nDelta;
    if (at > (long long)m_nSize || at <= 0)
        return FALSE;
    m_pPos = m_pStart + at;
    return TRUE;
}

long CFODataBufferRead::GetCurrentPos() const { return long(m_pPos - m_pStart); }

BOOL CFODataBufferRead::Reset()
{
    if (!m_pStart)
        return FALSE;
    m_pPos = m_pStart;
    return TRUE;
}

long CFODataBufferRead::GetSize() const { return long(m_nSize); }

BOOL CFODataBufferRead::Seek(long lOffset, int nOrigin)
{
    if (!m_pStart)
        return FALSE;
    long long at;
    switch (nOrigin)
    {
    case 0: at = lOffset; break;
    case 1: at = (long long)(m_pPos - m_pStart) + lOffset; break;
    case 2: at = (long long)m_nSize + lOffset; break;
    default: return FALSE;
    }
    // Past the end is refused as well: reads would leave the buffer.
    if (at < 0 || at > (long long)m_nSize)
        return FALSE;
    m_pPos = m_pStart + at;
    return TRUE;
}

BOOL CFODataBufferRead::Eof() { return !m_pStart || m_pPos >= m_pStart + m_nSize; }

CFODataFileRead::~CFODataFileRead()
{
    if (m_pFile)
        fclose(m_pFile);
}

BOOL CFODataFileRead::Open(LPCSTR lpszPath)
{
    if (m_pFile)
    {
        fclose(m_pFile);
        m_pFile = nullptr;
    }
    if (!lpszPath)
        return FALSE;
    m_pFile = fopen(lpszPath, "rb");
    return m_pFile != nullptr;
}

BOOL CFODataFileRead::ReadDatas(void* pDst, UINT nCount)
{
    return m_pFile && fread(pDst, nCount, 1, m_pFile) == 1;
}

BOOL CFODataFileRead::SetCurPos(int nDelta) { return m_pFile && fseek(m_pFile, nDelta, SEEK_CUR) == 0; }

long CFODataFileRead::GetCurrentPos() const { return m_pFile ? ftell(m_pFile) : -1; }

BOOL CFODataFileRead::Reset() { return m_pFile && fseek(m_pFile, 0, SEEK_SET) == 0; }

long CFODataFileRead::GetSize() const
{
    if (!m_pFile)
        return 0;
    const long at = ftell(m_pFile);
    if (at < 0 || fseek(m_pFile, 0, SEEK_END) != 0)
        return 0;
    const long size = ftell(m_pFile);
    if (fseek(m_pFile, at, SEEK_SET) != 0 || size < 0)
        return 0;
    return size;
}

BOOL CFODataFileRead::Seek(long lOffset, int nOrigin)
{
    if (!m_pFile || nOrigin < 0 || nOrigin > 2)
        return FALSE;
    return fseek(m_pFile, lOffset, nOrigin) == 0;
}

BOOL CFODataFileRead::Eof() { return !m_pFile || feof(m_pFile); }
