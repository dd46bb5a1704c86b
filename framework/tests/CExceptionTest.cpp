// Framework exceptions: what each AfxThrow function throws across the module
// boundary, who deletes the exception under the TRY macros, the texts, and
// the mapping of system errors to causes.
#include "framework/CException.h"

#include "framework/CWinApp.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Counts its deletions, so a test sees a leak or a second delete.
class CCountedException : public CException
{
public:
    ~CCountedException() override { ++deleted; }
    static int deleted;
};
int CCountedException::deleted = 0;

class ExceptionMacros : public testing::Test
{
protected:
    void SetUp() override { CCountedException::deleted = 0; }
};

CString MessageOf(CException* e, UINT size = 256)
{
    char buf[256];
    memset(buf, 'x', sizeof buf);
    UINT help = 99;
    BOOL ok = e->GetErrorMessage(buf, size, &help);
    EXPECT_EQ(help, 0u);
    if (size < sizeof buf) {
        EXPECT_EQ(buf[size], 'x') << "wrote past the buffer";
    }
    return ok ? CString(buf) : CString("<none>");
}

} // namespace

TEST(AfxThrow, ThrowsTheExceptionClassWithItsFields)
{
    const struct
    {
        const char* name;
        std::function<void()> thrower;
        CRuntimeClass* expected;
    } cases[] = {
        {"file", [] { AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, "a.vxg"); },
         RUNTIME_CLASS(CFileException)},
        {"archive", [] { AfxThrowArchiveException(CArchiveException::badSchema, "b.vxg"); },
         RUNTIME_CLASS(CArchiveException)},
        {"memory", [] { AfxThrowMemoryException(); }, RUNTIME_CLASS(CMemoryException)},
        {"not supported", [] { AfxThrowNotSupportedException(); }, RUNTIME_CLASS(CNotSupportedException)},
        {"resource", [] { AfxThrowResourceException(); }, RUNTIME_CLASS(CResourceException)},
        {"user", [] { AfxThrowUserException(); }, RUNTIME_CLASS(CUserException)},
        {"ole", [] { AfxThrowOleException(E_NOINTERFACE); }, RUNTIME_CLASS(COleException)},
        {"os error", [] { CFileException::ThrowOsError(ERROR_FILE_NOT_FOUND, "c.sid"); }, RUNTIME_CLASS(CFileException)},
        {"errno", [] { CFileException::ThrowErrno(EACCES, "d.sid"); }, RUNTIME_CLASS(CFileException)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CException* caught = nullptr;
        try {
            c.thrower();
        } catch (CException* e) {
            caught = e;
        }
        ASSERT_NE(caught, nullptr);
        EXPECT_EQ(caught->GetRuntimeClass(), c.expected);
        EXPECT_TRUE(caught->IsKindOf(RUNTIME_CLASS(CException)));
        caught->Delete();
    }

    try {
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, "a.vxg");
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::diskFull);
        EXPECT_EQ(e->m_lOsError, static_cast<LONG>(ERROR_DISK_FULL));
        EXPECT_STREQ(e->m_strFileName, "a.vxg");
        e->Delete();
    }
    try {
        CFileException::ThrowErrno(EACCES, "d.sid");
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::accessDenied);
        EXPECT_EQ(e->m_lOsError, EACCES);
        e->Delete();
    }
    try {
        AfxThrowArchiveException(CArchiveException::badSchema, "b.vxg");
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::badSchema);
        EXPECT_STREQ(e->m_strFileName, "b.vxg");
        e->Delete();
    }
    try {
        AfxThrowOleException(E_NOINTERFACE);
    } catch (COleException* e) {
        EXPECT_EQ(e->m_sc, E_NOINTERFACE);
        e->Delete();
    }
    // The file exception's defaults: no cause, no system error (-1), no name.
    CFileException plain;
    EXPECT_EQ(plain.m_cause, CFileException::none);
    EXPECT_EQ(plain.m_lOsError, -1);
    EXPECT_TRUE(plain.m_strFileName.IsEmpty());
}

TEST(AfxThrow, MemoryExceptionIsOneSharedObjectThatDeleteKeeps)
{
    CException* first = nullptr;
    CException* second = nullptr;
    try {
        AfxThrowMemoryException();
    } catch (CException* e) {
        first = e;
        e->Delete();
    }
    try {
        AfxThrowMemoryException();
    } catch (CMemoryException* e) {
        second = e;
        e->Delete();
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(MessageOf(second), "Out of memory.");
}

TEST_F(ExceptionMacros, HandlerIsChosenByClassAndDeletesTheException)
{
    int handler = 0;
    TRY {
        THROW(new CCountedException);
    }
    CATCH(CFileException, e)
    {
        handler = 1;
    }
    AND_CATCH(CCountedException, e)
    {
        handler = 2;
        EXPECT_EQ(CCountedException::deleted, 0);
    }
    AND_CATCH(CException, e)
    {
        handler = 3;
    }
    END_CATCH
    EXPECT_EQ(handler, 2);
    EXPECT_EQ(CCountedException::deleted, 1);

    // A handler that deletes the exception itself does not delete it twice.
    TRY {
        THROW(new CCountedException);
    }
    CATCH_ALL(e)
    {
        e->Delete();
    }
    END_CATCH_ALL
    EXPECT_EQ(CCountedException::deleted, 2);

    // No exception: no handler runs, nothing is deleted.
    handler = 0;
    TRY {
        handler = 5;
    }
    CATCH_ALL(e)
    {
        handler = 6;
    }
    END_CATCH_ALL
    EXPECT_EQ(handler, 5);
    EXPECT_EQ(CCountedException::deleted, 2);
}

TEST_F(ExceptionMacros, RethrownExceptionLivesUntilTheOuterHandlerEnds)
{
    const struct
    {
        const char* name;
        bool throwLast;
    } cases[] = {{"THROW_LAST", true}, {"THROW(e)", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCountedException::deleted = 0;
        CException* inner = nullptr;
        CException* outer = nullptr;
        TRY {
            TRY {
                THROW(new CCountedException);
            }
            CATCH(CCountedException, e)
            {
                inner = e;
                if (c.throwLast)
                    THROW_LAST();
                else
                    THROW(e);
            }
            END_CATCH
        }
        CATCH(CException, e)
        {
            outer = e;
            EXPECT_EQ(CCountedException::deleted, 0);
        }
        END_CATCH
        EXPECT_EQ(inner, outer);
        EXPECT_EQ(CCountedException::deleted, 1);
    }
}

TEST_F(ExceptionMacros, UnhandledClassPassesOnUndeleted)
{
    CException* escaped = nullptr;
    try {
        TRY {
            THROW(new CCountedException);
        }
        CATCH(CFileException, e)
        {
            ADD_FAILURE() << "wrong handler";
        }
        END_CATCH
    } catch (CException* e) {
        escaped = e;
    }
    ASSERT_NE(escaped, nullptr);
    EXPECT_EQ(CCountedException::deleted, 0);
    escaped->Delete();
    EXPECT_EQ(CCountedException::deleted, 1);

    // A new exception from a handler replaces the caught one, which goes.
    escaped = nullptr;
    try {
        TRY {
            THROW(new CCountedException);
        }
        CATCH_ALL(e)
        {
            AfxThrowNotSupportedException();
        }
        END_CATCH_ALL
    } catch (CNotSupportedException* e) {
        escaped = e;
    }
    ASSERT_NE(escaped, nullptr);
    EXPECT_EQ(CCountedException::deleted, 2);
    escaped->Delete();
}

TEST(CException, DeleteKeepsAnExceptionThatIsNotAutoDelete)
{
    CCountedException::deleted = 0;
    auto* kept = new CCountedException;
    kept->m_bAutoDelete = FALSE;
    kept->Delete();
    EXPECT_EQ(CCountedException::deleted, 0);
    kept->m_bAutoDelete = TRUE;
    kept->Delete();
    EXPECT_EQ(CCountedException::deleted, 1);
}

TEST(CException, MessagesNameTheFileAndFitTheBuffer)
{
    CFileException notFound(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, "C:\\maps\\plant.vxg");
    EXPECT_STREQ(MessageOf(&notFound), "C:\\maps\\plant.vxg was not found.");
    CFileException unnamed(CFileException::accessDenied);
    EXPECT_STREQ(MessageOf(&unnamed), "Access to an unnamed file was denied.");
    CArchiveException badClass(CArchiveException::badClass, "plant.vxg");
    EXPECT_STREQ(MessageOf(&badClass), "plant.vxg has an unexpected format: it holds an unknown or unexpected class.");
    // A cause outside the list reads as the generic one.
    CFileException odd(77, 0, "x");
    EXPECT_STREQ(MessageOf(&odd), "An unexpected error occurred while accessing x.");

    // Every cause has a text of its own that names the file.
    std::set<std::string> texts;
    for (int cause = CFileException::none; cause <= CFileException::endOfFile; ++cause) {
        CFileException e(cause, 0, "F.sid");
        CString text = MessageOf(&e);
        EXPECT_NE(strstr(text, "F.sid"), nullptr) << cause;
        texts.insert(static_cast<LPCSTR>(text));
    }
    for (int cause = CArchiveException::none; cause <= CArchiveException::badSchema; ++cause) {
        CArchiveException e(cause, "F.sid");
        CString text = MessageOf(&e);
        EXPECT_NE(strstr(text, "F.sid"), nullptr) << cause;
        texts.insert(static_cast<LPCSTR>(text));
    }
    EXPECT_EQ(texts.size(), 15u + 8u);

    // At most size - 1 characters and the terminator.
    EXPECT_STREQ(MessageOf(&notFound, 8), "C:\\maps");
    EXPECT_STREQ(MessageOf(&notFound, 1), "");
    CMemoryException memory;
    EXPECT_STREQ(MessageOf(&memory, 4), "Out");

    // Exceptions without a text.
    CException base;
    EXPECT_STREQ(MessageOf(&base), "<none>");
    CUserException user;
    EXPECT_STREQ(MessageOf(&user), "<none>");

    COleException ole(static_cast<SCODE>(0xA0BC1DEF));
    EXPECT_STREQ(MessageOf(&ole), "OLE error 0xA0BC1DEF.");
    COleException oom(E_OUTOFMEMORY);
    EXPECT_STRNE(MessageOf(&oom), "<none>");
}

TEST(CException, ReportErrorShowsTheTextThroughTheApplication)
{
    // Takes the boxes instead of showing them.
    class BoxApp : public CWinApp
    {
    public:
        int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT) override
        {
            prompts.push_back(lpszPrompt);
            types.push_back(nType);
            return IDRETRY;
        }
        std::vector<std::string> prompts;
        std::vector<UINT> types;
    } app;

    CFileException file(CFileException::diskFull, ERROR_DISK_FULL, "out.vxg");
    EXPECT_EQ(file.ReportError(MB_RETRYCANCEL | MB_ICONSTOP), IDRETRY);
    CUserException silent;
    silent.ReportError();
    ASSERT_EQ(app.prompts.size(), 2u);
    EXPECT_EQ(app.prompts[0], "The disk is full; out.vxg could not be written.");
    EXPECT_EQ(app.types[0], static_cast<UINT>(MB_RETRYCANCEL | MB_ICONSTOP));
    EXPECT_EQ(app.prompts[1], "No error message is available.");
    EXPECT_EQ(app.types[1], static_cast<UINT>(MB_OK));
}

TEST(CFileException, SystemErrorsMapToCauses)
{
    const struct
    {
        LONG error;
        int cause;
    } os[] = {
        {NO_ERROR, CFileException::none},
        {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
        {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_INVALID_NAME, CFileException::badPath},
        {ERROR_INVALID_DRIVE, CFileException::badPath},
        {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},
        {ERROR_WRITE_PROTECT, CFileException::accessDenied},
        {ERROR_FILE_EXISTS, CFileException::accessDenied},
        {ERROR_INVALID_HANDLE, CFileException::invalidFile},
        {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
        {ERROR_CANNOT_MAKE, CFileException::directoryFull},
        {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
        {ERROR_CRC, CFileException::hardIO},
        {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
        {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
        {ERROR_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_EOF, CFileException::endOfFile},
        {ERROR_INVALID_PARAMETER, CFileException::generic},
        {-1, CFileException::generic},
    };
    for (const auto& c : os)
        EXPECT_EQ(CFileException::OsErrorToException(c.error), c.cause) << c.error;

    const struct
    {
        int error;
        int cause;
    } crt[] = {
        {0, CFileException::none},
        {ENOENT, CFileException::fileNotFound},
        {EACCES, CFileException::accessDenied},
        {EMFILE, CFileException::tooManyOpenFiles},
        {ENOSPC, CFileException::diskFull},
        {EBADF, CFileException::invalidFile},
        {EINVAL, CFileException::generic},
    };
    for (const auto& c : crt)
        EXPECT_EQ(CFileException::ErrnoToException(c.error), c.cause) << c.error;
}

TEST(COleException, ProcessGivesTheStatusOfAnyException)
{
    COleException ole(E_NOINTERFACE);
    CMemoryException memory;
    CNotSupportedException notSupported;
    CFileException file;
    const struct
    {
        const CException* e;
        SCODE sc;
    } cases[] = {
        {&ole, E_NOINTERFACE},
        {&memory, E_OUTOFMEMORY},
        {&notSupported, E_NOTIMPL},
        {&file, E_UNEXPECTED},
        {nullptr, E_UNEXPECTED},
    };
    for (const auto& c : cases)
        EXPECT_EQ(COleException::Process(c.e), c.sc);
}
