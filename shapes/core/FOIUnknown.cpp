#include "shapes/core/FOIUnknown.h"

#include "framework/CArchive.h"
#include "framework/CException.h"
#include "framework/CFile.h"
#include "framework/CMirrorFile.h"
#include "framework/CWaitCursor.h"
#include "framework/CWinApp.h"
#include "shapes/core/FOSerializeFile.h"

IMPLEMENT_SERIAL(FOIUnknown, CObject, VERSIONABLE_SCHEMA | 1)

BOOL FOSerializeDocument(FOIUnknown& obj, LPCSTR lpszPathName, BOOL bLoading)
{
    return FOSerializeFile(obj, lpszPathName, bLoading);
}

void FOIUnknown::Serialize(CArchive&) {}

DWORD FOIUnknown::Release()
{
    const DWORD n = m_dwRefCount ? --m_dwRefCount : 0;
    if (n == 0)
        delete this;
    return n;
}

void FOIUnknown::JustDeleteMe()
{
    delete this;
}

CFile* FOIUnknown::GetFile(LPCSTR lpszPath, UINT nOpenFlags, CFileException* pError)
{
    CMirrorFile* pFile = new CMirrorFile;
    if (!pFile->Open(lpszPath, nOpenFlags, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

void FOIUnknown::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (!pFile)
        return;
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();   // may raise; the file object is then the caller's to abort
    delete pFile;
}

BOOL FOIUnknown::SaveDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, FALSE);
}

BOOL FOIUnknown::OpenDocument(LPCSTR lpszPathName)
{
    return FOSerializeDocument(*this, lpszPathName, TRUE);
}
