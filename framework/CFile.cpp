#include "framework/CFile.h"
#include "framework/CException.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

__time64_t ToUnixTime(const FILETIME& ft)
{
    ULARGE_INTEGER v;
    v.LowPart = ft.dwLowDateTime;
    v.HighPart = ft.dwHighDateTime;
    if (v.QuadPart == 0)
        return 0;
    const ULONGLONG epoch = 116444736000000000ULL;   // 1970-01-01 in 100 ns steps
    if (v.QuadPart < epoch)
        return 0;
    return (__time64_t)((v.QuadPart - epoch) / 10000000ULL);
}

void FillStatus(CFileStatus& st, const FILETIME& c, const FILETIME& m, const FILETIME& a,
                DWORD sizeHigh, DWORD sizeLow, DWORD attributes)
{
    st.m_ctime = ToUnixTime(c);
    st.m_mtime = ToUnixTime(m);
    st.m_atime = ToUnixTime(a);
    st.m_size = ((ULONGLONG)sizeHigh << 32) | sizeLow;
    // The platform's low attribute bits are the CFile::Attribute bits.
    st.m_attribute = (BYTE)(attributes & 0x3F);
}

void CopyName(char* dst, LPCTSTR src)
{
    lstrcpynA(dst, src ? src : "", MAX_PATH);
}

}

CFile::CFile()
    : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE)
{
}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags)
    : m_hFile(INVALID_HANDLE_VALUE), m_bCloseOnDelete(FALSE)
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile()
{
    if (IsOpen() && m_bCloseOnDelete)
        CFile::Abort();
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    ASSERT(!IsOpen());
    m_bCloseOnDelete = FALSE;
    m_hFile = INVALID_HANDLE_VALUE;

    char full[MAX_PATH];
    DWORD n = GetFullPathNameA(lpszFileName, MAX_PATH, full, NULL);
    m_strFileName = (n > 0 && n < MAX_PATH) ? full : lpszFileName;

    DWORD access;
    switch (nOpenFlags & 3) {
    case modeRead: access = GENERIC_READ; break;
    case modeWrite: access = GENERIC_WRITE; break;
    case modeReadWrite: access = GENERIC_READ | GENERIC_WRITE; break;
    default:
        if (pError) {
            pError->m_cause = CFileException::generic;
            pError->m_lOsError = ERROR_INVALID_PARAMETER;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }

    // The compatibility mode has no 32-bit meaning; it opens exclusively.
    DWORD share;
    switch (nOpenFlags & 0x70) {
    case shareDenyWrite: share = FILE_SHARE_READ; break;
    case shareDenyRead: share = FILE_SHARE_WRITE; break;
    case shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: share = 0; break;
    }

    SECURITY_ATTRIBUTES sa;
    sa.nLength = sizeof(sa);
    sa.lpSecurityDescriptor = NULL;
    sa.bInheritHandle = (nOpenFlags & modeNoInherit) == 0;

    DWORD creation;
    if (nOpenFlags & modeCreate)
        creation = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    else
        creation = OPEN_EXISTING;

    HANDLE h = CreateFileA(lpszFileName, access, share, &sa, creation,
                           FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE) {
        DWORD err = GetLastError();
        if (pError) {
            pError->m_lOsError = (LONG)err;
            pError->m_cause = CFileException::OsErrorToException((LONG)err);
            pError->m_strFileName = lpszFileName;
        }
        m_strFileName.Empty();
        return FALSE;
    }
    m_hFile = h;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

void CFile::ThrowLastError() const
{
    DWORD err = GetLastError();
    AfxThrowFileException(CFileException::OsErrorToException((LONG)err), (LONG)err,
                          m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    ASSERT(IsOpen());
    if (nCount == 0)
        return 0;
    DWORD nRead = 0;
    if (!ReadFile(m_hFile, lpBuf, nCount, &nRead, NULL))
        ThrowLastError();
    return nRead;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    ASSERT(IsOpen());
    if (nCount == 0)
        return;
    DWORD nWritten = 0;
    if (!WriteFile(m_hFile, lpBuf, nCount, &nWritten, NULL))
        ThrowLastError();
    if (nWritten != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

LONG CFile::Seek(LONG lOff, UINT nFrom)
{
    ASSERT(IsOpen());
    ASSERT(nFrom == begin || nFrom == current || nFrom == end);
    LARGE_INTEGER dist, pos;
    dist.QuadPart = lOff;
    if (!SetFilePointerEx(m_hFile, dist, &pos, nFrom))
        ThrowLastError();
    return (LONG)pos.QuadPart;
}

DWORD CFile::GetLength() const
{
    ASSERT(IsOpen());
    LARGE_INTEGER size;
    if (!GetFileSizeEx(m_hFile, &size))
        ThrowLastError();
    return (DWORD)size.QuadPart;
}

void CFile::SetLength(DWORD dwNewLen)
{
    ASSERT(IsOpen());
    Seek((LONG)dwNewLen, begin);
    if (!SetEndOfFile(m_hFile))
        ThrowLastError();
}

DWORD CFile::GetPosition() const
{
    ASSERT(IsOpen());
    LARGE_INTEGER zero, pos;
    zero.QuadPart = 0;
    if (!SetFilePointerEx(m_hFile, zero, &pos, FILE_CURRENT))
        ThrowLastError();
    return (DWORD)pos.QuadPart;
}

void CFile::Flush()
{
    if (IsOpen() && !FlushFileBuffers(m_hFile))
        ThrowLastError();
}

void CFile::Close()
{
    BOOL ok = TRUE;
    DWORD err = 0;
    if (IsOpen()) {
        ok = CloseHandle(m_hFile);
        if (!ok)
            err = GetLastError();
    }
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    CString name = m_strFileName;
    m_strFileName.Empty();
    if (!ok)
        AfxThrowFileException(CFileException::OsErrorToException((LONG)err), (LONG)err, name);
}

void CFile::Abort()
{
    if (IsOpen())
        CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    memset(&rStatus, 0, sizeof(rStatus));
    CopyName(rStatus.m_szFullName, m_strFileName);
    if (!IsOpen())
        return FALSE;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(m_hFile, &info))
        return FALSE;
    FillStatus(rStatus, info.ftCreationTime, info.ftLastWriteTime, info.ftLastAccessTime,
               info.nFileSizeHigh, info.nFileSizeLow, info.dwFileAttributes);
    return TRUE;
}

BOOL PASCAL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    memset(&rStatus, 0, sizeof(rStatus));
    if (lpszFileName == NULL || *lpszFileName == 0)
        return FALSE;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(lpszFileName, GetFileExInfoStandard, &data))
        return FALSE;
    char full[MAX_PATH];
    DWORD n = GetFullPathNameA(lpszFileName, MAX_PATH, full, NULL);
    CopyName(rStatus.m_szFullName, (n > 0 && n < MAX_PATH) ? full : lpszFileName);
    FillStatus(rStatus, data.ftCreationTime, data.ftLastWriteTime, data.ftLastAccessTime,
               data.nFileSizeHigh, data.nFileSizeLow, data.dwFileAttributes);
    return TRUE;
}

void PASCAL CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    if (!MoveFileA(lpszOldName, lpszNewName)) {
        DWORD err = GetLastError();
        AfxThrowFileException(CFileException::OsErrorToException((LONG)err), (LONG)err,
                              lpszOldName);
    }
}

void PASCAL CFile::Remove(LPCTSTR lpszFileName)
{
    if (!DeleteFileA(lpszFileName)) {
        DWORD err = GetLastError();
        AfxThrowFileException(CFileException::OsErrorToException((LONG)err), (LONG)err,
                              lpszFileName);
    }
}

CString CFile::GetFileName() const
{
    LPCTSTR path = m_strFileName;
    LPCTSTR name = path;
    for (LPCTSTR p = path; *p; p = CharNextA(p))
        if (*p == '\\' || *p == '/' || *p == ':')
            name = p + 1;
    return CString(name);
}

CString CFile::GetFilePath() const
{
    return m_strFileName;
}
