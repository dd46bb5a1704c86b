#include "framework/CException.h"

#include "framework/CWinApp.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(COleException, CException)

namespace {

// Handlers of the TRY macros active on this thread, innermost first.
thread_local AFX_EXCEPTION_LINK* t_linkTop = nullptr;

// Lets go of an exception that a handler would otherwise delete.
void Unlink(const CException* e)
{
    for (AFX_EXCEPTION_LINK* link = t_linkTop; link; link = link->m_pLinkPrev)
        if (link->m_pException == e)
            link->m_pException = nullptr;
}

BOOL CopyMessage(LPCSTR text, LPSTR buffer, UINT size, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (!buffer || size == 0)
        return FALSE;
    size_t n = strlen(text);
    if (n > size - 1)
        n = size - 1;
    memcpy(buffer, text, n);
    buffer[n] = 0;
    return TRUE;
}

// "%s" in the text stands for the file name.
BOOL FormatMessageWithName(LPCSTR format, const CString& name, LPCSTR unnamed, LPSTR buffer, UINT size,
                           PUINT pnHelpContext)
{
    char text[512];
    snprintf(text, sizeof text, format, name.IsEmpty() ? unnamed : static_cast<LPCSTR>(name));
    return CopyMessage(text, buffer, size, pnHelpContext);
}

} // namespace

CException::CException() : m_bAutoDelete(TRUE)
{
}

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete)
{
}

CException::~CException() = default;

void CException::Delete()
{
    if (!m_bAutoDelete)
        return;
    Unlink(this);
    delete this;
}

BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (lpszError && nMaxError > 0)
        *lpszError = 0;
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID)
{
    char text[256];
    if (GetErrorMessage(text, sizeof text))
        return AfxMessageBox(text, nType);
    CString prompt;
    if (nMessageID == 0 || !prompt.LoadString(nMessageID))
        prompt = "No error message is available.";
    return AfxMessageBox(prompt, nType);
}

CMemoryException::CMemoryException() = default;

CMemoryException::CMemoryException(BOOL bAutoDelete) : CException(bAutoDelete)
{
}

BOOL CMemoryException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return CopyMessage("Out of memory.", lpszError, nMaxError, pnHelpContext);
}

CNotSupportedException::CNotSupportedException() = default;

BOOL CNotSupportedException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return CopyMessage("The operation is not supported.", lpszError, nMaxError, pnHelpContext);
}

CResourceException::CResourceException() = default;

BOOL CResourceException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    return CopyMessage("A system resource could not be obtained.", lpszError, nMaxError, pnHelpContext);
}

CUserException::CUserException() = default;

CFileException::CFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName)
{
}

int CFileException::OsErrorToException(LONG lOsError)
{
    switch (static_cast<DWORD>(lOsError)) {
    case NO_ERROR:
        return none;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_NO_MORE_FILES:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_SHARING_BUFFER_EXCEEDED:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_ACCESS:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_DIR_NOT_EMPTY:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK_ON_DEVICE:
        return badSeek;
    case ERROR_BAD_UNIT:
    case ERROR_NOT_READY:
    case ERROR_BAD_COMMAND:
    case ERROR_CRC:
    case ERROR_BAD_LENGTH:
    case ERROR_NOT_DOS_DISK:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
        return hardIO;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
    case ERROR_NOT_LOCKED:
    case ERROR_LOCK_FAILED:
        return lockViolation;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    default:
        return generic;
    }
}

int CFileException::ErrnoToException(int nErrno)
{
    switch (nErrno) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EEXIST:
    case EROFS:
    case EPERM:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case ESPIPE:
        return badSeek;
    case EIO:
        return hardIO;
    case EDEADLOCK:
        return lockViolation;
    case ENOSPC:
        return diskFull;
    default:
        return generic;
    }
}

void CFileException::ThrowOsError(LONG lOsError, LPCSTR lpszFileName)
{
    AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void CFileException::ThrowErrno(int nErrno, LPCSTR lpszFileName)
{
    AfxThrowFileException(ErrnoToException(nErrno), nErrno, lpszFileName);
}

BOOL CFileException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    static const LPCSTR texts[] = {
        "No error occurred while accessing %s.",
        "An unexpected error occurred while accessing %s.",
        "%s was not found.",
        "The path of %s is not valid.",
        "%s could not be opened: too many files are open.",
        "Access to %s was denied.",
        "The file handle of %s is not valid.",
        "%s could not be removed: it is the current directory.",
        "%s could not be created: the directory is full.",
        "Seeking in %s failed.",
        "A hardware error occurred while accessing %s.",
        "%s is in use by another process (sharing violation).",
        "Part of %s is locked by another process.",
        "The disk is full; %s could not be written.",
        "An attempt was made to read past the end of %s.",
    };
    LPCSTR format = m_cause >= 0 && m_cause < static_cast<int>(sizeof texts / sizeof texts[0]) ? texts[m_cause]
                                                                                                : texts[generic];
    return FormatMessageWithName(format, m_strFileName, "an unnamed file", lpszError, nMaxError, pnHelpContext);
}

CArchiveException::CArchiveException(int cause, LPCSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName)
{
}

BOOL CArchiveException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    static const LPCSTR texts[] = {
        "No error occurred while reading or writing %s.",
        "An unexpected error occurred while reading or writing %s.",
        "%s could not be written: it was opened for reading only.",
        "%s ended unexpectedly: data is missing.",
        "%s could not be read: it was opened for writing only.",
        "%s has an unexpected format: an object reference is not valid.",
        "%s has an unexpected format: it holds an unknown or unexpected class.",
        "%s has an unexpected format: it holds a class version that cannot be read.",
    };
    LPCSTR format = m_cause >= 0 && m_cause < static_cast<int>(sizeof texts / sizeof texts[0]) ? texts[m_cause]
                                                                                                : texts[generic];
    return FormatMessageWithName(format, m_strFileName, "the archive", lpszError, nMaxError, pnHelpContext);
}

COleException::COleException(SCODE sc) : m_sc(sc)
{
}

SCODE COleException::Process(const CException* pAnyException)
{
    if (!pAnyException)
        return E_UNEXPECTED;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(COleException)))
        return static_cast<const COleException*>(pAnyException)->m_sc;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CMemoryException)))
        return E_OUTOFMEMORY;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CNotSupportedException)))
        return E_NOTIMPL;
    return E_UNEXPECTED;
}

BOOL COleException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext)
{
    char text[256];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             static_cast<DWORD>(m_sc), 0, text, sizeof text, nullptr);
    // The system's texts end in a line break.
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r' || text[n - 1] == ' '))
        text[--n] = 0;
    if (n == 0)
        snprintf(text, sizeof text, "OLE error 0x%08lX.", static_cast<unsigned long>(m_sc));
    return CopyMessage(text, lpszError, nMaxError, pnHelpContext);
}

void AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}

void AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}

void AfxThrowMemoryException()
{
    static CMemoryException shared(FALSE);
    throw &shared;
}

void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}

void AfxThrowResourceException()
{
    throw new CResourceException;
}

void AfxThrowUserException()
{
    throw new CUserException;
}

void AfxThrowOleException(SCODE sc)
{
    throw new COleException(sc);
}

AFX_EXCEPTION_LINK::AFX_EXCEPTION_LINK() : m_pLinkPrev(t_linkTop), m_pException(nullptr)
{
    t_linkTop = this;
}

AFX_EXCEPTION_LINK::~AFX_EXCEPTION_LINK()
{
    t_linkTop = m_pLinkPrev;
    if (m_pException)
        m_pException->Delete();
}

void AfxThrowCleanup(const CException* pException)
{
    Unlink(pException);
}

void AfxThrowLastCleanup()
{
    // The exception being thrown again is the one of the innermost running
    // handler, the innermost link that holds one.
    for (AFX_EXCEPTION_LINK* link = t_linkTop; link; link = link->m_pLinkPrev)
        if (link->m_pException) {
            link->m_pException = nullptr;
            return;
        }
}
