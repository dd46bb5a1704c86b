#pragma once
// Exceptions of the framework. They are thrown as pointers to heap objects
// (AfxThrow...) and caught as pointers; the handler calls Delete, or the
// TRY/CATCH macros delete the exception when the handler ends.

#include "framework/CObject.h"
#include "framework/CString.h"

#include <objbase.h>

class MVX_API CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    CException();
    explicit CException(BOOL bAutoDelete);
    ~CException() override;

    // Frees a heap exception; an exception made with bAutoDelete FALSE (on
    // the stack, or shared) stays.
    void Delete();

    // Copies the text into the buffer, at most nMaxError - 1 characters and
    // a terminator; FALSE (and an empty buffer) when there is no text.
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr);
    // Shows the text in a message box; nMessageID names a string resource
    // to show when the exception has no text. Answers the box's result.
    virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

    BOOL m_bAutoDelete;
};

class MVX_API CMemoryException : public CException
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException();
    explicit CMemoryException(BOOL bAutoDelete);
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
};

class MVX_API CNotSupportedException : public CException
{
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException();
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
};

class MVX_API CResourceException : public CException
{
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException();
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;
};

// The user has been told already (or cancelled); there is no text to show.
class MVX_API CUserException : public CException
{
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException();
};

class MVX_API CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, LPCSTR lpszFileName = nullptr);

    // The cause for a Win32 error code (GetLastError) or a C runtime errno.
    static int OsErrorToException(LONG lOsError);
    static int ErrnoToException(int nErrno);
    [[noreturn]] static void ThrowOsError(LONG lOsError, LPCSTR lpszFileName = nullptr);
    [[noreturn]] static void ThrowErrno(int nErrno, LPCSTR lpszFileName = nullptr);

    // Names the file; TRUE also for cause none.
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class MVX_API CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

    explicit CArchiveException(int cause = none, LPCSTR lpszArchiveName = nullptr);

    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;

    int m_cause;
    CString m_strFileName;
};

class MVX_API COleException : public CException
{
    DECLARE_DYNAMIC(COleException)
public:
    explicit COleException(SCODE sc = S_OK);

    // The status code that stands for any framework exception: its own for
    // an OLE exception, E_OUTOFMEMORY, E_NOTIMPL, else E_UNEXPECTED.
    static SCODE Process(const CException* pAnyException);

    // The system's text for the status code.
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) override;

    SCODE m_sc;
};

// Throwing. AfxThrowMemoryException throws one shared object that Delete
// leaves alone, since there may be no memory for a new one.
[[noreturn]] MVX_API void AfxThrowFileException(int cause, LONG lOsError = -1, LPCSTR lpszFileName = nullptr);
[[noreturn]] MVX_API void AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName = nullptr);
[[noreturn]] MVX_API void AfxThrowMemoryException();
[[noreturn]] MVX_API void AfxThrowNotSupportedException();
[[noreturn]] MVX_API void AfxThrowResourceException();
[[noreturn]] MVX_API void AfxThrowUserException();
[[noreturn]] MVX_API void AfxThrowOleException(SCODE sc);

// The handler state of the TRY macros: the caught exception is deleted when
// its handler ends, unless THROW_LAST passed it on or the handler deleted it.
struct MVX_API AFX_EXCEPTION_LINK
{
    AFX_EXCEPTION_LINK();
    ~AFX_EXCEPTION_LINK();
    AFX_EXCEPTION_LINK(const AFX_EXCEPTION_LINK&) = delete;
    AFX_EXCEPTION_LINK& operator=(const AFX_EXCEPTION_LINK&) = delete;

    AFX_EXCEPTION_LINK* m_pLinkPrev;
    CException* m_pException;
};

// Forgets the exception of the innermost handler before it is thrown again.
MVX_API void AfxThrowLastCleanup();
// Forgets the exception in every handler that holds it.
MVX_API void AfxThrowCleanup(const CException* pException);

// Throws with the static type of the argument, which the handlers match;
// an exception thrown again from its own handler stays alive.
template <class E> [[noreturn]] inline void AfxThrow(E* pException)
{
    AfxThrowCleanup(pException);
    throw pException;
}

#define TRY \
    { \
        AFX_EXCEPTION_LINK afxExceptionLink_; \
        try {

#define CATCH(class_name, e) \
        } catch (class_name* e) { \
            afxExceptionLink_.m_pException = e;

#define AND_CATCH(class_name, e) CATCH(class_name, e)

#define END_CATCH \
        } \
    }

#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) CATCH(CException, e)
#define END_CATCH_ALL END_CATCH

#define THROW(e) AfxThrow(e)
#define THROW_LAST() (AfxThrowLastCleanup(), throw)
