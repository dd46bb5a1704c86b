#include "framework/CStdioFile.h"
#include "framework/CException.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile()
    : m_pStream(NULL)
{
}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags)
    : m_pStream(NULL)
{
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    if (m_pStream != NULL && m_bCloseOnDelete)
        CStdioFile::Abort();
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    ASSERT(m_pStream == NULL);
    m_pStream = NULL;
    // The handle is opened first so that the sharing flags apply.
    if (!CFile::Open(lpszFileName, nOpenFlags & ~(typeText | typeBinary), pError))
        return FALSE;

    char mode[4];
    int n = 0;
    int oflag = 0;
    if (nOpenFlags & modeCreate)
        mode[n++] = (nOpenFlags & modeNoTruncate) ? 'a' : 'w';
    else if (nOpenFlags & modeWrite)
        mode[n++] = 'a';
    else
        mode[n++] = 'r';
    if ((mode[0] == 'r' && (nOpenFlags & modeReadWrite)) ||
        (mode[0] != 'r' && !(nOpenFlags & modeWrite)))
        mode[n++] = '+';
    mode[n++] = (nOpenFlags & typeBinary) ? 'b' : 't';
    mode[n] = 0;
    if (mode[0] == 'a')
        oflag |= _O_APPEND;
    if ((nOpenFlags & 3) == modeRead)
        oflag |= _O_RDONLY;

    int fd = _open_osfhandle((intptr_t)m_hFile, oflag);
    if (fd != -1) {
        _setmode(fd, (nOpenFlags & typeBinary) ? _O_BINARY : _O_TEXT);
        m_pStream = _fdopen(fd, mode);
        if (m_pStream == NULL)
            _close(fd);   // closes the handle too
    } else {
        CloseHandle(m_hFile);
    }
    if (m_pStream == NULL) {
        if (pError) {
            pError->m_cause = CFileException::generic;
            pError->m_lOsError = errno;
            pError->m_strFileName = lpszFileName;
        }
        m_hFile = INVALID_HANDLE_VALUE;
        m_bCloseOnDelete = FALSE;
        m_strFileName.Empty();
        return FALSE;
    }
    return TRUE;
}

void CStdioFile::ThrowStreamError(int cause) const
{
    AfxThrowFileException(cause, errno, m_strFileName);
}

void CStdioFile::WriteString(LPCTSTR lpsz)
{
    ASSERT(m_pStream != NULL);
    if (fputs(lpsz, m_pStream) == EOF)
        ThrowStreamError(CFileException::diskFull);
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    ASSERT(m_pStream != NULL);
    if (nMax == 0)
        return NULL;
    LPTSTR p = fgets(lpsz, (int)nMax, m_pStream);
    if (p == NULL) {
        if (ferror(m_pStream)) {
            clearerr(m_pStream);
            ThrowStreamError(CFileException::generic);
        }
        *lpsz = 0;
    }
    return p;
}

BOOL CStdioFile::ReadString(CString& rString)
{
    ASSERT(m_pStream != NULL);
    std::string line;
    bool bAny = false;
    char chunk[256];
    while (fgets(chunk, sizeof(chunk), m_pStream) != NULL) {
        bAny = true;
        size_t n = strlen(chunk);
        line.append(chunk, n);
        if (n > 0 && chunk[n - 1] == '\n')
            break;
    }
    if (!bAny && ferror(m_pStream)) {
        clearerr(m_pStream);
        ThrowStreamError(CFileException::generic);
    }
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    rString = line.c_str();
    return bAny;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    ASSERT(m_pStream != NULL);
    if (nCount == 0)
        return 0;
    size_t n = fread(lpBuf, 1, nCount, m_pStream);
    if (n == 0 && ferror(m_pStream)) {
        clearerr(m_pStream);
        ThrowStreamError(CFileException::generic);
    }
    return (UINT)n;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    ASSERT(m_pStream != NULL);
    if (nCount == 0)
        return;
    if (fwrite(lpBuf, 1, nCount, m_pStream) != nCount)
        ThrowStreamError(CFileException::diskFull);
}

LONG CStdioFile::Seek(LONG lOff, UINT nFrom)
{
    ASSERT(m_pStream != NULL);
    if (fseek(m_pStream, lOff, (int)nFrom) != 0)
        ThrowStreamError(CFileException::badSeek);
    return ftell(m_pStream);
}

DWORD CStdioFile::GetLength() const
{
    ASSERT(m_pStream != NULL);
    long pos = ftell(m_pStream);
    if (pos < 0 || fseek(m_pStream, 0, SEEK_END) != 0)
        ThrowStreamError(CFileException::badSeek);
    long len = ftell(m_pStream);
    if (fseek(m_pStream, pos, SEEK_SET) != 0 || len < 0)
        ThrowStreamError(CFileException::badSeek);
    return (DWORD)len;
}

DWORD CStdioFile::GetPosition() const
{
    ASSERT(m_pStream != NULL);
    long pos = ftell(m_pStream);
    if (pos < 0)
        ThrowStreamError(CFileException::invalidFile);
    return (DWORD)pos;
}

void CStdioFile::Flush()
{
    if (m_pStream != NULL && fflush(m_pStream) != 0)
        ThrowStreamError(CFileException::diskFull);
}

void CStdioFile::Close()
{
    int err = 0;
    if (m_pStream != NULL)
        err = fclose(m_pStream);
    m_pStream = NULL;
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    CString name = m_strFileName;
    m_strFileName.Empty();
    if (err != 0)
        AfxThrowFileException(CFileException::diskFull, errno, name);
}

void CStdioFile::Abort()
{
    if (m_pStream != NULL && m_bCloseOnDelete)
        fclose(m_pStream);
    m_pStream = NULL;
    m_hFile = INVALID_HANDLE_VALUE;
    m_bCloseOnDelete = FALSE;
    m_strFileName.Empty();
}
