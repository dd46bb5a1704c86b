#include "framework/CMirrorFile.h"
#include "framework/CException.h"

CMirrorFile::~CMirrorFile()
{
    // Never completed by Close: the target stays as it was.
    if (!m_strMirrorName.IsEmpty())
        CMirrorFile::Abort();
}

BOOL CMirrorFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    ASSERT(m_strMirrorName.IsEmpty());
    m_strMirrorName.Empty();
    DWORD attr = GetFileAttributesA(lpszFileName);
    bool bReplace = (nOpenFlags & modeCreate) && !(nOpenFlags & modeNoTruncate) &&
                    attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
    if (!bReplace)
        return CFile::Open(lpszFileName, nOpenFlags, pError);

    // A read-only target refuses the save as a direct open would.
    if (attr & FILE_ATTRIBUTE_READONLY) {
        if (pError) {
            pError->m_cause = CFileException::accessDenied;
            pError->m_lOsError = ERROR_ACCESS_DENIED;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }

    char full[MAX_PATH];
    DWORD n = GetFullPathNameA(lpszFileName, MAX_PATH, full, NULL);
    if (n == 0 || n >= MAX_PATH)
        return CFile::Open(lpszFileName, nOpenFlags, pError);
    char folder[MAX_PATH];
    lstrcpynA(folder, full, MAX_PATH);
    char* slash = NULL;
    for (char* p = folder; *p; p = CharNextA(p))
        if (*p == '\\' || *p == '/')
            slash = p;
    if (slash == NULL)
        return CFile::Open(lpszFileName, nOpenFlags, pError);
    slash[1] = 0;

    // Where no temporary can be made beside the target, write it directly.
    char temp[MAX_PATH];
    if (!GetTempFileNameA(folder, "MVX", 0, temp))
        return CFile::Open(lpszFileName, nOpenFlags, pError);
    if (!CFile::Open(temp, nOpenFlags, NULL)) {
        DeleteFileA(temp);
        return CFile::Open(lpszFileName, nOpenFlags, pError);
    }
    m_strMirrorName = temp;
    m_strFileName = full;
    return TRUE;
}

void CMirrorFile::Close()
{
    CString target = m_strFileName;
    CString mirror = m_strMirrorName;
    m_strMirrorName.Empty();
    try {
        CFile::Close();
    } catch (CException*) {
        if (!mirror.IsEmpty())
            DeleteFileA(mirror);
        throw;
    }
    if (mirror.IsEmpty())
        return;
    if (!MoveFileExA(mirror, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        DWORD err = GetLastError();
        DeleteFileA(mirror);
        AfxThrowFileException(CFileException::OsErrorToException((LONG)err), (LONG)err, target);
    }
}

void CMirrorFile::Abort()
{
    CFile::Abort();
    if (!m_strMirrorName.IsEmpty()) {
        DeleteFileA(m_strMirrorName);
        m_strMirrorName.Empty();
    }
}
