#pragma once
// Root of the library's shared and persistent objects: a serialisable
// object with a reference count. A new object counts 0; Release deletes it
// when the count comes back to 0.
//
// Least form for the drawing layer; the shape base completes it.

#include "framework/CObject.h"

class CFile;
class CFileException;

class MVX_API FOIUnknown : public CObject
{
    DECLARE_SERIAL(FOIUnknown)

public:
    FOIUnknown() {}
    virtual ~FOIUnknown() {}

    // The object alone in a file of its own; FALSE when the file or the
    // archive fails.
    virtual BOOL SaveDocument(LPCSTR lpszPathName);
    virtual BOOL OpenDocument(LPCSTR lpszPathName);
    // Aborts (bAbort) or closes the file, then deletes it.
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);
    // An open mirror file the caller owns, or null with pError filled.
    CFile* GetFile(LPCSTR lpszPath, UINT nOpenFlags, CFileException* pError);

    virtual DWORD AddRef() { return ++m_dwRefCount; }
    virtual DWORD Release();
    DWORD GetRefCount() const { return m_dwRefCount; }

protected:
    DWORD m_dwRefCount = 0;
};
