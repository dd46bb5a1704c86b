#pragma once
// The single-object file transfer that persistent classes share: Serialize
// of the object over a mirror file from the object's GetFile, through a
// 4096-byte archive, under the wait cursor; an empty file loads nothing and
// succeeds. FALSE when the file does not open or a framework exception
// leaves the archive or the close (the file is then aborted).
//
// T has GetFile (path, flags, CFileException*), Serialize (CArchive&) and
// ReleaseFile (CFile*, BOOL bAbort), whose close may raise and then leaves
// the file to the caller.

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CWaitCursor.h"

template <class T> BOOL FOSerializeFile(T& obj, LPCSTR lpszPathName, BOOL bLoading)
{
    CFileException fe;
    const UINT nFlags = bLoading ? CFile::modeRead | CFile::shareDenyWrite
                                 : CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive;
    CFile* pFile = obj.GetFile(lpszPathName, nFlags, &fe);
    if (!pFile)
        return FALSE;
    try {
        // The archive goes before the file is released.
        {
            CArchive ar(pFile, (bLoading ? CArchive::load : CArchive::store) | CArchive::bNoFlushOnDelete, 4096);
            CWaitCursor wait;
            if (!bLoading || pFile->GetLength() != 0)
                obj.Serialize(ar);
            ar.Close();
        }
        obj.ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        obj.ReleaseFile(pFile, TRUE);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}
