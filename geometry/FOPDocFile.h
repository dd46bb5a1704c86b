#pragma once
// The single-object file trio shared by the library's small persistent
// objects: open a file, run the object's Serialize over an archive on it
// under the wait cursor, release the file. Internal to the module.

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CWinApp.h"

namespace FOPDocFile {

// Null when the file cannot be opened; the detail is in pError.
inline CFile* Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    CFile* pFile = new CFile;
    if (!pFile->Open(lpszFileName, nOpenFlags, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

inline void Release(CFile* pFile, BOOL bAbort)
{
    if (!pFile)
        return;
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();
    delete pFile;
}

// T offers GetFile, Serialize and ReleaseFile. With bSkipEmpty an empty
// file loads as nothing; without it, it fails as a cut record does.
template <class T> BOOL Run(T& obj, LPCTSTR lpszPathName, BOOL bLoading, BOOL bSkipEmpty = TRUE)
{
    CFileException fe;
    CFile* pFile = obj.GetFile(lpszPathName,
                               bLoading ? (CFile::modeRead | CFile::shareDenyWrite)
                                        : (CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive),
                               &fe);
    if (!pFile)
        return FALSE;
    CWinApp* pApp = AfxGetApp();
    try {
        CArchive ar(pFile, bLoading ? CArchive::load : CArchive::store, 4096);
        if (pApp)
            pApp->BeginWaitCursor();
        try {
            if (!bLoading || !bSkipEmpty || pFile->GetLength() != 0)
                obj.Serialize(ar);
            ar.Close();
        } catch (...) {
            ar.Abort();
            if (pApp)
                pApp->EndWaitCursor();
            throw;
        }
        if (pApp)
            pApp->EndWaitCursor();
    } catch (CException* e) {
        e->Delete();
        obj.ReleaseFile(pFile, TRUE);
        return FALSE;
    }
    obj.ReleaseFile(pFile, FALSE);
    return TRUE;
}

} // namespace FOPDocFile
