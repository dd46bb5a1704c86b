#pragma once
// File over a block of memory. The block either grows in whole steps of
// the grow size, the step being the least growth and half the block the
// usual one (so that writing a large file piece by piece takes linear time),
// or, when attached with a grow size of 0, is a fixed buffer whose whole
// size is the file.

#include "framework/CFile.h"

class MVX_API CMemFile : public CFile
{
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    virtual ~CMemFile();

    // Lays the file over bytes the caller keeps owning. With nGrowBytes 0 the
    // file is the nBufferSize bytes and cannot grow; otherwise it starts
    // empty and, when it outgrows the buffer, moves to memory of its own.
    void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    // Hands the buffer out (to be freed with free() when the file owned it)
    // and leaves the file empty.
    BYTE* Detach();

    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual LONG Seek(LONG lOff, UINT nFrom);
    virtual DWORD GetLength() const;
    virtual void SetLength(DWORD dwNewLen);
    virtual DWORD GetPosition() const;
    virtual void Flush();
    virtual void Close();
    virtual void Abort();

protected:
    virtual BYTE* Alloc(DWORD nBytes);
    virtual BYTE* Realloc(BYTE* lpMem, DWORD nBytes);
    virtual void Free(BYTE* lpMem);
    // Makes the buffer hold at least dwNewLen bytes; raises CMemoryException
    // when it cannot.
    virtual void GrowFile(DWORD dwNewLen);
    void FreeBuffer();

    UINT m_nGrowBytes;
    DWORD m_nPosition;
    DWORD m_nBufferSize;
    DWORD m_nFileSize;
    BYTE* m_lpBuffer;
    BOOL m_bAutoDelete;   // the buffer is the file's own
};
