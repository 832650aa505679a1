/*
 * Checks the exception classes. Each Afx throw helper throws a pointer to its own class with a
 * German message. The memory exception is one shared object. File exceptions map errno values to
 * causes, and message copying truncates into small buffers. OLE processing maps exceptions to
 * status codes, ReportError goes through a recorded message box, and the TRY/CATCH macros either
 * delete or rethrow. CaughtMessage catches any CException pointer, checks its runtime class,
 * copies its text and deletes it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/core/AfxExceptions.h"
#include "platform/core/CArchiveException.h"
#include "platform/core/CFileException.h"
#include "platform/core/CInvalidArgException.h"
#include "platform/core/CMemoryException.h"
#include "platform/core/CNotSupportedException.h"
#include "platform/core/COleDispatchException.h"
#include "platform/core/COleException.h"
#include "platform/core/CString.h"
#include "platform/core/CUserException.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"

namespace
{
// Throws through `thrower` and returns what the handler saw.
template <typename Thrower>
CString CaughtMessage(Thrower thrower, const CRuntimeClass* expected)
{
    try {
        thrower();
    } catch (CException* e) {
        // IsKindOf also accepts subclasses. On failure the class name actually thrown is printed.
        EXPECT_TRUE(e->IsKindOf(expected)) << e->GetRuntimeClass()->m_lpszClassName;
        // The text is copied before Delete, since the object must not be used afterwards.
        CString text = e->GetErrorMessageText();
        e->Delete();
        return text;
    }
    ADD_FAILURE() << "nothing thrown";
    return CString();
}

TEST(Exceptions, EachThrowFunctionThrowsItsClassWithAGermanMessage)
{
    EXPECT_EQ(CaughtMessage([] { AfxThrowMemoryException(); }, RUNTIME_CLASS(CMemoryException)),
              "Nicht gen\xFCgend Arbeitsspeicher.");
    EXPECT_EQ(CaughtMessage([] { AfxThrowInvalidArgException(); }, RUNTIME_CLASS(CInvalidArgException)),
              "Ung\xFCltiges Argument.");
    EXPECT_FALSE(CaughtMessage([] { AfxThrowNotSupportedException(); }, RUNTIME_CLASS(CNotSupportedException)).IsEmpty());
    // A user exception carries no text of its own, so the message is empty.
    EXPECT_TRUE(CaughtMessage([] { AfxThrowUserException(); }, RUNTIME_CLASS(CUserException)).IsEmpty());
    EXPECT_EQ(CaughtMessage([] { AfxThrowFileException(CFileException::fileNotFound, ENOENT, "C:\\a.txt"); },
                            RUNTIME_CLASS(CFileException)),
              "Die Datei C:\\a.txt wurde nicht gefunden.");
    EXPECT_FALSE(CaughtMessage([] { AfxThrowArchiveException(CArchiveException::badSchema); },
                               RUNTIME_CLASS(CArchiveException)).IsEmpty());
    EXPECT_FALSE(CaughtMessage([] { AfxThrowOleException(E_FAIL); }, RUNTIME_CLASS(COleException)).IsEmpty());
    // A dispatch exception's message is exactly the description passed to the throw helper.
    EXPECT_EQ(CaughtMessage([] { AfxThrowOleDispatchException(5, "Excel fehlt"); }, RUNTIME_CLASS(COleDispatchException)),
              "Excel fehlt");
}

TEST(Exceptions, TheSharedMemoryExceptionSurvivesDelete)
{
    CException* first = nullptr;
    CException* second = nullptr;
    try { AfxThrowMemoryException(); } catch (CException* e) { first = e; e->Delete(); }
    try { AfxThrowMemoryException(); } catch (CException* e) { second = e; e->Delete(); }
    // Both throws hand out the same pointer, and after Delete it still answers IsKindOf, so Delete
    // leaves this shared object alive.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->IsKindOf(RUNTIME_CLASS(CMemoryException)));
}

TEST(Exceptions, FileExceptionCarriesCauseErrorAndName)
{
    try {
        CFileException::ThrowErrno(EACCES, "/tmp/x");
        FAIL();
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::accessDenied);
        EXPECT_EQ(e->m_lOsError, EACCES);
        EXPECT_EQ(e->m_strFileName, "/tmp/x");
        e->Delete();
    }
    // If this threw, the uncaught exception would fail the test.
    CFileException::ThrowErrno(0);   // no error, no throw

    struct Case { int error; int cause; };
    const Case cases[] = {
        {ENOENT, CFileException::fileNotFound}, {ENOTDIR, CFileException::badPath},
        {EMFILE, CFileException::tooManyOpenFiles}, {EPERM, CFileException::accessDenied},
        {EBADF, CFileException::invalidFile}, {ENOTEMPTY, CFileException::removeCurrentDir},
        {ESPIPE, CFileException::badSeek}, {EIO, CFileException::hardIO},
        {EBUSY, CFileException::sharingViolation}, {ENOLCK, CFileException::lockViolation},
        {ENOSPC, CFileException::diskFull}, {EPIPE, CFileException::genericException},
        {0, CFileException::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileException::ErrnoToException(c.error), c.cause) << c.error;
    // Pins the numeric value of endOfFile, so reordering the cause values fails here.
    EXPECT_EQ(CFileException::endOfFile, 14);
}

TEST(Exceptions, MessagesAreTruncatedSafely)
{
    CInvalidArgException e;
    char small[6];
    UINT help = 99;
    // A 6-byte buffer takes five characters plus the terminator. The help context is overwritten
    // with 0.
    EXPECT_TRUE(e.GetErrorMessage(small, sizeof small, &help));
    EXPECT_STREQ(small, "Ung\xFCl");
    EXPECT_EQ(help, 0u);
    // A null buffer or a size of 0 returns false without copying.
    EXPECT_FALSE(e.GetErrorMessage(nullptr, 10));
    EXPECT_FALSE(e.GetErrorMessage(small, 0));
}

TEST(Exceptions, OleProcessMapsExceptionsToStatusCodes)
{
    COleException ole(static_cast<SCODE>(0x80020009L));
    CMemoryException memory(FALSE);
    CUserException user(FALSE);
    // A COleException keeps its own code, a memory exception becomes E_OUTOFMEMORY, and a user
    // exception becomes E_UNEXPECTED.
    EXPECT_EQ(COleException::Process(&ole), static_cast<SCODE>(0x80020009L));
    EXPECT_EQ(COleException::Process(&memory), E_OUTOFMEMORY);
    EXPECT_EQ(COleException::Process(&user), E_UNEXPECTED);
}

TEST(Exceptions, ReportErrorShowsTheMessageInTheFrameworkBox)
{
    // The recorder captures each message box and answers it with IDCANCEL, which ReportError then
    // returns.
    vx::ScopedMessageBoxRecorder boxes(IDCANCEL);
    CFileException e(CFileException::diskFull, ENOSPC, "daten.xml");
    EXPECT_EQ(e.ReportError(MB_OKCANCEL | MB_ICONHAND), IDCANCEL);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(std::string(boxes.Last().text.GetString()).find("daten.xml"), std::string::npos);
    // MB_TYPEMASK strips the icon flag and leaves only the button set.
    EXPECT_EQ(boxes.Last().style & MB_TYPEMASK, MB_OKCANCEL);
    // Without a message of its own the exception still says something.
    CUserException silent(FALSE);
    silent.ReportError();
    EXPECT_EQ(boxes.Last().text, "Ein unbekannter Fehler ist aufgetreten.");
}

TEST(Exceptions, CatchMacrosDeleteUnlessRethrown)
{
    // Under the address sanitizer a leak or a double delete here fails the run.
    bool handled = false;
    // CATCH matches only its listed class, so the not-supported exception passes to AND_CATCH.
    // END_CATCH then deletes it.
    TRY {
        AfxThrowNotSupportedException();
    }
    CATCH(CInvalidArgException, e) {
        ADD_FAILURE() << "wrong handler";
    }
    AND_CATCH(CNotSupportedException, e) {
        handled = e != nullptr;
    }
    END_CATCH
    EXPECT_TRUE(handled);

    bool outer = false;
    try {
        TRY {
            AfxThrowUserException();
        }
        CATCH_ALL(e) {
            // THROW_LAST hands the caught object onward instead of deleting it, so the outer catch
            // receives it and must call Delete.
            THROW_LAST();
        }
        END_CATCH_ALL
    } catch (CUserException* e) {
        outer = true;
        e->Delete();
    }
    EXPECT_TRUE(outer);
}
}
