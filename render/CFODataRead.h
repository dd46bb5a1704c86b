#pragma once
// Byte sources of the image readers: memory or a resource, and a file.
// Every failed read, seek or open answers FALSE; a buffer source never reads
// outside its buffer.

#include "framework/Framework.h"

#include <cstdio>

class MVX_API CFODataReadBase
{
public:
    virtual BOOL ReadDatas(void* pDst, UINT nCount) = 0;
    virtual BOOL SetCurPos(int nDelta) = 0;
    virtual long GetCurrentPos() const = 0;
    virtual BOOL Reset() = 0;
    virtual long GetSize() const = 0;
    // origin 0: from the start, 1: from the position, 2: from the end.
    virtual BOOL Seek(long lOffset, int nOrigin) = 0;
    virtual BOOL Eof() = 0;
    virtual ~CFODataReadBase() {}

    // One byte; 0 when none could be read.
    BYTE ReadData();
    // Four bytes, first most significant; value unchanged on failure.
    BOOL ExtRead(long& value);
};

class MVX_API CFODataBufferRead : public CFODataReadBase
{
public:
    CFODataBufferRead() {}
    virtual ~CFODataBufferRead();

    BOOL Open(BYTE* pBuffer, UINT nSize);
    BOOL Open(HINSTANCE hInst, LPCSTR lpszName, LPCSTR lpszType);

    BOOL ReadDatas(void* pDst, UINT nCount) override;
    BOOL SetCurPos(int nDelta) override;
    long GetCurrentPos() const override;
    BOOL Reset() override;
    long GetSize() const override;
    BOOL Seek(long lOffset, int nOrigin) override;
    BOOL Eof() override;

protected:
    BYTE* m_pStart = nullptr;
    BYTE* m_pPos = nullptr;
    UINT m_nSize = 0;
    HRSRC m_hRes = nullptr;
    HGLOBAL m_hResData = nullptr;
    HINSTANCE m_hInst = nullptr;
};

class MVX_API CFODataFileRead : public CFODataReadBase
{
public:
    CFODataFileRead() {}
    virtual ~CFODataFileRead();

    BOOL Open(LPCSTR lpszPath);

    BOOL ReadDatas(void* pDst, UINT nCount) override;
    BOOL SetCurPos(int nDelta) override;
    long GetCurrentPos() const override;
    BOOL Reset() override;
    long GetSize() const override;
    BOOL Seek(long lOffset, int nOrigin) override;
    BOOL Eof() override;

protected:
    FILE* m_pFile = nullptr;
};
