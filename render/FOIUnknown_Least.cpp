// Bodies of the least form of FOIUnknown (shapes/core/FOIUnknown.h) until
// the shape base builds its own.
#include "shapes/core/FOIUnknown.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CFile.h"

IMPLEMENT_SERIAL(FOIUnknown, CObject, VERSIONABLE_SCHEMA | 1)

DWORD FOIUnknown::Release()
{
    const DWORD n = m_dwRefCount ? --m_dwRefCount : 0;
    if (n == 0)
        delete this;
    return n;
}

void FOIUnknown::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (!pFile)
        return;
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();
    delete pFile;
}

BOOL FOIUnknown::SaveDocument(LPCSTR lpszPathName)
{
    CFile* pFile = new CFile;
    if (!pFile->Open(lpszPathName, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive)) {
        delete pFile;
        return FALSE;
    }
    try {
        CArchive ar(pFile, CArchive::store | CArchive::bNoFlushOnDelete, 4096);
        Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        ReleaseFile(pFile, TRUE);
        return FALSE;
    }
    ReleaseFile(pFile, FALSE);
    return TRUE;
}

BOOL FOIUnknown::OpenDocument(LPCSTR lpszPathName)
{
    CFile* pFile = new CFile;
    if (!pFile->Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite)) {
        delete pFile;
        return FALSE;
    }
    try {
        CArchive ar(pFile, CArchive::load | CArchive::bNoFlushOnDelete, 4096);
        Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        ReleaseFile(pFile, TRUE);
        return FALSE;
    }
    ReleaseFile(pFile, FALSE);
    return TRUE;
}
