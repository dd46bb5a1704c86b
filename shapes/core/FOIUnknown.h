#pragma once
// Root of the library's shared and persistent objects: a serialisable
// object with a reference count, and single-object files.
//
// A new FOIUnknown counts 0 (property objects start at 1: their creator
// holds the first reference). Release deletes the object when the count
// comes back to 0; CFOSmartPtr holds one reference for the span of a scope.

#include "framework/CObject.h"

class CFile;
class CFileException;

class MVX_API FOIUnknown : public CObject
{
    DECLARE_SERIAL(FOIUnknown)

public:
    FOIUnknown() {}
    virtual ~FOIUnknown() {}

    // Empty here; every persistent subclass writes its own record.
    void Serialize(CArchive& ar) override;

    // The object alone in a file of its own: no header, only what Serialize
    // writes. FALSE when the file cannot be opened or the archive fails;
    // a failed open keeps what was read before the failure. An empty file
    // leaves the object as it was and answers TRUE.
    virtual BOOL SaveDocument(LPCSTR lpszPathName);
    virtual BOOL OpenDocument(LPCSTR lpszPathName);
    // Aborts (bAbort) or closes the file, then deletes it. The close may
    // raise a file exception.
    virtual void ReleaseFile(CFile* pFile, BOOL bAbort);

    virtual DWORD AddRef() { return ++m_dwRefCount; }
    // Deletes the object when the count reaches 0. A count already at 0
    // (an object nobody took) also deletes instead of wrapping around.
    virtual DWORD Release();

    DWORD GetRefCount() const { return m_dwRefCount; }
    // Overwrites the count; destroys nothing.
    void SetRefCount(DWORD dwCount) { m_dwRefCount = dwCount; }
    // Destroys the object whatever its count (nothing for a null object).
    void JustDeleteMe();

    // An open mirror file the caller owns, or null with pError filled.
    CFile* GetFile(LPCSTR lpszPath, UINT nOpenFlags, CFileException* pError);

protected:
    DWORD m_dwRefCount = 0;
};

// Runs Serialize of obj over the file at the path; the body that
// SaveDocument and OpenDocument of every persistent class share.
MVX_API BOOL FOSerializeDocument(FOIUnknown& obj, LPCSTR lpszPathName, BOOL bLoading);
