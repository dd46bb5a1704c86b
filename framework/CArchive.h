#pragma once
// Buffered binary archive over a CFile: little-endian values without
// padding, length-prefixed strings, and objects stored by reference with
// their class.
//
// Object tags (WORDs): 0 null; 0xFFFF new class (schema WORD, name length
// WORD, name bytes) followed by the object; 0x8000 | class index for a
// class already written; an index below 0x7FFF for an object already
// written; 0x7FFF followed by a DWORD (object index, or 0x80000000 | class
// index) for larger indices. Classes and objects share one index space that
// starts at 1 in every archive.
//
// Damaged input raises CArchiveException (endOfFile, badClass, badIndex,
// badSchema); nothing is read past the end of the file.

#include "framework/CObject.h"

#include <cstring>

class CFile;
class CString;
class COleDateTime;
class CDocument;

class MVX_API CArchive
{
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = NULL);
    ~CArchive();   // closes unless bNoFlushOnDelete; never throws

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // The schema stored for the object being read; answers (UINT)-1 once taken.
    UINT GetObjectSchema();

    UINT Read(void* lpBuf, UINT nMax);   // fewer bytes only at the end of the file
    void Write(const void* lpBuf, UINT nMax);
    void Flush();
    void Close();   // flushes, then detaches from the file
    void Abort();   // detaches without writing what is buffered

    // Makes nBytesNeeded more bytes than are now unread available in the
    // buffer, or raises endOfFile.
    void FillBuffer(UINT nBytesNeeded);

    void WriteCount(DWORD dwCount);
    DWORD ReadCount();

    void WriteObject(const CObject* pOb);
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    void WriteClass(const CRuntimeClass* pClassRef);
    // Reads a class record (new or known); raises badClass when the class
    // is unknown or not derived from pClassRefRequested. With pObTag, an
    // object tag answers NULL and is handed back instead of raising badIndex.
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = NULL,
                             UINT* pSchema = NULL, DWORD* pObTag = NULL);
    void SerializeClass(const CRuntimeClass* pClassRef);

    CArchive& operator<<(BYTE v) { return Put(v); }
    CArchive& operator<<(char v) { return Put(v); }
    CArchive& operator<<(short v) { return Put(v); }
    CArchive& operator<<(WORD v) { return Put(v); }
    CArchive& operator<<(int v) { return Put(v); }
    CArchive& operator<<(unsigned v) { return Put(v); }
    CArchive& operator<<(LONG v) { return Put(v); }
    CArchive& operator<<(DWORD v) { return Put(v); }
    CArchive& operator<<(float v) { return Put(v); }
    CArchive& operator<<(double v) { return Put(v); }
    CArchive& operator<<(const CObject* pOb) { WriteObject(pOb); return *this; }

    CArchive& operator>>(BYTE& v) { return Get(v); }
    CArchive& operator>>(char& v) { return Get(v); }
    CArchive& operator>>(short& v) { return Get(v); }
    CArchive& operator>>(WORD& v) { return Get(v); }
    CArchive& operator>>(int& v) { return Get(v); }
    CArchive& operator>>(unsigned& v) { return Get(v); }
    CArchive& operator>>(LONG& v) { return Get(v); }
    CArchive& operator>>(DWORD& v) { return Get(v); }
    CArchive& operator>>(float& v) { return Get(v); }
    CArchive& operator>>(double& v) { return Get(v); }
    CArchive& operator>>(CObject*& pOb) { pOb = ReadObject(NULL); return *this; }
    CArchive& operator>>(const CObject*& pOb) { pOb = ReadObject(NULL); return *this; }

    CDocument* m_pDocument;   // the document being stored or loaded, for the objects
    BOOL m_bForceFlat;        // embedded items store flat rather than in storages

    // Public so that inline readers can take values straight from the buffer.
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;

protected:
    template <class T> CArchive& Put(T v)
    {
        if (!IsStoring())
            ThrowWrongMode();
        if ((size_t)(m_lpBufMax - m_lpBufCur) < sizeof(T))
            Flush();
        memcpy(m_lpBufCur, &v, sizeof(T));
        m_lpBufCur += sizeof(T);
        return *this;
    }
    template <class T> CArchive& Get(T& v)
    {
        if (!IsLoading())
            ThrowWrongMode();
        if ((size_t)(m_lpBufMax - m_lpBufCur) < sizeof(T))
            FillBuffer((UINT)(sizeof(T) - (m_lpBufMax - m_lpBufCur)));
        memcpy(&v, m_lpBufCur, sizeof(T));
        m_lpBufCur += sizeof(T);
        return *this;
    }
    void ThrowWrongMode() const;
    void Throw(int cause) const;
    // Index of a class or object in the load map, checked.
    DWORD MapIndex(DWORD nIndex, bool bClass) const;
    DWORD NextIndex();

    CFile* m_pFile;
    UINT m_nMode;
    UINT m_nObjectSchema;
    UINT m_nBufSize;
    BYTE* m_lpBufStart;
    BOOL m_bUserBuf;
    DWORD m_nMapCount;   // next index to give out
    struct Maps;
    Maps* m_pMaps;       // made on the first object or class

private:
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
};

// Strings: length below 255 in a BYTE; else 0xFF and a WORD below 0xFFFE;
// else 0xFF, 0xFFFF and a DWORD; then the bytes without terminator. Reading
// also takes 0xFF 0xFFFE, a length in the same form and UTF-16 text.
MVX_API CArchive& operator<<(CArchive& ar, const CString& s);
MVX_API CArchive& operator>>(CArchive& ar, CString& s);

// Dates: the status as a 4-byte LONG, then the 8-byte DATE.
MVX_API CArchive& operator<<(CArchive& ar, const COleDateTime& dt);
MVX_API CArchive& operator>>(CArchive& ar, COleDateTime& dt);
