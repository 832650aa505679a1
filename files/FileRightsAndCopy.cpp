/*
 * Tests whether a directory allows creating, reading, writing and deleting a file, and turns a
 * failed test into a German message box. CheckRights builds the test path from the directory,
 * converts it to a host path and hands both paths to a RightsProbe. Its Run works through create,
 * read, reopen for writing, write and delete in that order, clearing one bit of the rights mask
 * per step that succeeds. The first failing step stops the run and keeps its cause, which
 * CheckRights passes out. RightsErrorMsg picks the text of the earliest step still set through
 * ProblemText and appends the cause text from VxFileErrorText.
 */
#include "files/FileRightsAndCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "files/HostFileChecks.h"
#include "frame/LibraryStrings.h"
#include "platform/core/CFileException.h"
#include "platform/sys/CFile.h"
#include "platform/sys/FileApi.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/MessageBox.h"
#include "platform/sys/WinError.h"

namespace
{
// Resource id of cause 0's text; the text of cause n is this id plus n.
constexpr UINT kFirstFileErrorString = 11250;
constexpr short kLastCause = 14;
// Limit on the whole test path, including the added backslash and the test file name.
constexpr int kMaxTestPathLength = 256;
constexpr int kMaxMessageLength = 1500;
constexpr const char* kTestFileName = "~veltest.tmp";

// One run of the rights test on the host file. Each step clears its bit;
// the first failure leaves the mask as it is and records the cause.
class RightsProbe
{
public:
    // The host path serves every POSIX call; the Windows path is used only by the final
    // DeleteFileA.
    explicit RightsProbe(std::string hostPath, CString windowsPath)
        : m_hostPath(std::move(hostPath)), m_windowsPath(std::move(windowsPath))
    {
    }

    // Returns 0 only when all five steps succeed; otherwise the bits of the failed step and of
    // every later step stay set. For example, a failed write leaves 0x7E & ~0x02 & ~0x04 & ~0x08 =
    // 0x70.
    short Run()
    {
        if (!Create())
            return m_rights;
        m_rights &= ~VX_RIGHTS_CREATE;
        if (!ReadBack())
            return m_rights;
        m_rights &= ~VX_RIGHTS_READ;
        // The write open goes through the identity check, so a different file put under the name
        // after Create is refused instead of written.
        int descriptor = OpenOurFile(O_WRONLY);
        if (descriptor < 0)
            return m_rights;
        m_rights &= ~VX_RIGHTS_OPEN_WRITE;
        if (!WriteAndClose(descriptor))
            return m_rights;
        m_rights &= ~VX_RIGHTS_CHANGE;
        // Deletion goes through the Windows path and the host layer, so its Win32 error is mapped
        // to a cause instead of an errno.
        if (!DeleteFileA(m_windowsPath)) {
            m_cause = static_cast<short>(CFile::CauseFromWin32Error(GetLastError()));
            return m_rights;
        }
        // Returning 0 also drops VX_RIGHTS_DELETE and VX_RIGHTS_INCOMPLETE, which no single step
        // clears.
        return 0;
    }

    short Cause() const { return m_cause; }

private:
    // Maps an errno value to the CFileException cause kept for the caller.
    void Fail(int errorNumber) { m_cause = static_cast<short>(CFileException::ErrnoToException(errorNumber)); }

    // Only a new file will do: an entry of that name (perhaps a link put
    // there by someone else) is never opened.
    bool Create()
    {
        // When vx::MayCreateIn refuses the path, the step fails as access denied and nothing is
        // opened.
        if (!vx::MayCreateIn(m_hostPath)) {
            m_cause = CFileException::accessDenied;
            return false;
        }
        // O_EXCL with O_NOFOLLOW fails with EEXIST for any existing entry, a link included, so
        // only a newly created file is ever opened.
        int descriptor = ::open(m_hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only one retry, after a stale test file is removed. When the removal is refused, errno
        // is set back to EEXIST so the reported cause is the existing entry and not an error from
        // lstat or unlink.
        if (descriptor < 0 && errno == EEXIST) {
            if (RemoveStaleTestFile())
                descriptor = ::open(m_hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            else
                errno = EEXIST;
        }
        if (descriptor < 0) {
            // A directory that is not there makes the path wrong, not the file.
            Fail(errno == ENOENT ? ENOTDIR : errno);
            return false;
        }
        // Device and inode of the new file let OpenOurFile tell later whether the name still leads
        // to it.
        struct stat info {};
        ::fstat(descriptor, &info);
        m_device = info.st_dev;
        m_inode = info.st_ino;
        // A failed close fails the create step as well.
        if (::close(descriptor) != 0) {
            Fail(errno);
            return false;
        }
        return true;
    }

    // A test file left behind by an earlier run that stopped between creating
    // and deleting it: a plain file of ours is removed (the name itself, never
    // what a link points to); anything else stays and the check fails.
    bool RemoveStaleTestFile()
    {
        struct stat info {};
        // lstat examines the entry itself. Only a regular file owned by the effective user counts
        // as stale.
        if (::lstat(m_hostPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            return false;
        return ::unlink(m_hostPath.c_str()) == 0;
    }

    // Reopens the file created above and nothing else.
    int OpenOurFile(int access)
    {
        // O_NOFOLLOW refuses a link at the last component.
        int descriptor = ::open(m_hostPath.c_str(), access | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) {
            Fail(errno);
            return -1;
        }
        struct stat info {};
        // A different device or inode means another file now has the name; it is closed again and
        // the step fails as access denied.
        if (::fstat(descriptor, &info) != 0 || info.st_dev != m_device || info.st_ino != m_inode) {
            ::close(descriptor);
            m_cause = CFileException::accessDenied;
            return -1;
        }
        return descriptor;
    }

    // Only opens the still empty file read-only and closes it; no data is read.
    bool ReadBack()
    {
        int descriptor = OpenOurFile(O_RDONLY);
        if (descriptor < 0)
            return false;
        if (::close(descriptor) != 0) {
            Fail(errno);
            return false;
        }
        return true;
    }

    bool WriteAndClose(int descriptor)
    {
        static const char kText[] = "Hallo";
        ssize_t written = ::write(descriptor, kText, sizeof kText - 1);
        // A short write is reported as ENOSPC: for example, 3 of the 5 bytes written gives ENOSPC.
        int error = written < 0 ? errno : written != static_cast<ssize_t>(sizeof kText - 1) ? ENOSPC : 0;
        // fsync catches write errors that only appear when the data is flushed.
        if (error == 0 && ::fsync(descriptor) != 0)
            error = errno;
        // close always runs, but its error is kept only when nothing failed earlier, so the first
        // cause wins.
        if (::close(descriptor) != 0 && error == 0)
            error = errno;
        if (error != 0) {
            Fail(error);
            return false;
        }
        return true;
    }

    std::string m_hostPath;
    CString m_windowsPath;
    // 0x7E is CREATE, READ, OPEN_WRITE, CHANGE, DELETE and INCOMPLETE; PATH_TOO_LONG is never part
    // of it.
    short m_rights = 0x7E;     // every step still outstanding
    short m_cause = CFileException::none;
    dev_t m_device = 0;        // identity of the file we created
    ino_t m_inode = 0;
};

// Tests the bits in step order, so the first failed step decides the text: 0x70 gives the change
// text. A mask with none of these bits, such as 0x40 alone, gets the last text.
const char* ProblemText(short rights)
{
    if (rights & VX_RIGHTS_PATH_TOO_LONG)
        return "Der Pfad darf höchstens 240 Zeichen lang sein.\n";
    if (rights & VX_RIGHTS_CREATE)
        return "Keine Erstell-Rechte.\n";
    if (rights & VX_RIGHTS_READ)
        return "Keine Lese-Rechte.\n";
    if (rights & VX_RIGHTS_OPEN_WRITE)
        return "Keine Schreib-Rechte.\n ";
    if (rights & VX_RIGHTS_CHANGE)
        return "Keine Ändern-Rechte.\n";
    if (rights & VX_RIGHTS_DELETE)
        return "Keine Lösch-Rechte. Fehler: ";
    return "Das Zeichen '-' ist nicht erlaubt.\n";
}
}

// Cause 3 loads string kFirstFileErrorString + 3; -1 or 15 load the genericException string
// instead.
CString VxFileErrorText(short cause)
{
    if (cause < 0 || cause > kLastCause)
        cause = CFileException::genericException;
    return LoadLibraryString(kFirstFileErrorString + static_cast<UINT>(cause));
}

// *fileError is cleared first, so the path-too-long return leaves it at 0.
short CheckRights(const char* directory, short* fileError)
{
    if (fileError != nullptr)
        *fileError = 0;
    CString testPath = directory ? directory : "";
    // A backslash is added only to a non-empty directory that lacks one; an empty directory gives
    // the bare test file name.
    if (!testPath.IsEmpty() && testPath[testPath.GetLength() - 1] != '\\')
        testPath += "\\";
    testPath += kTestFileName;
    // Only this bit comes back and no test runs: a 250-character directory plus the backslash and
    // the 12-character name gives 263 > 256.
    if (testPath.GetLength() > kMaxTestPathLength)
        return VX_RIGHTS_PATH_TOO_LONG;

    std::string hostPath;
    // A path the host layer cannot convert reports all step bits with the cause badPath.
    if (!vx::TryToHostPath(testPath, hostPath)) {
        if (fileError != nullptr)
            *fileError = CFileException::badPath;
        return 0x7E;
    }
    RightsProbe probe(hostPath, testPath);
    short rights = probe.Run();
    if (fileError != nullptr)
        *fileError = probe.Cause();
    return rights;
}

void RightsErrorMsg(short rights, const char* path, short fileError)
{
    if (rights == 0)
        return;
    // The UTF-8 literal is converted to code page 1252 before it is shown.
    CString problem = vx::files::Text(ProblemText(rights));
    if (fileError != 0) {
        // Disk full gets its own text in place of the resource text.
        if (fileError == CFileException::diskFull) {
            problem += vx::files::Text("Der Datenträger ist voll oder schreibgeschützt.");
        } else {
            CString cause = VxFileErrorText(fileError);
            // Leading line breaks of the resource text are removed so the cause follows the
            // problem text on the same line.
            cause.TrimLeft("\r\n");
            problem += cause;
        }
        // The cause number follows in parentheses, for example "(5)" and a line break.
        problem.AppendFormat("(%d)\n", fileError);
    }
    CString message;
    // The parts, in order: the introduction, the required operations, the checked path and the
    // problem.
    message.Format("%s%s%s%s%s%s",
                   vx::files::Text("Im u. g. Verzeichnis sollen Datenbankoperationen abgewickelt werden.\n"
                                   "Sie brauchen in diesem Verzeichnis Rechte für folgende Dateioperationen:\n")
                       .GetString(),
                   vx::files::Text("- Erstellen - Lesen - Schreiben - Verändern").GetString(),
                   vx::files::Text("\nBei der Überprüfung des Pfades:\n ").GetString(), path ? path : "",
                   "\ntrat folgendes Problem auf:\n", problem.GetString());
    if (message.GetLength() > kMaxMessageLength)
        message.Truncate(kMaxMessageLength);
    MessageBoxA(nullptr, message, "Dateifehler", MB_ICONHAND);
}

// FALSE for fail-if-exists lets CopyFileA overwrite an existing target; its BOOL is returned as it
// is.
int VXFileCopy(char*, short, const char* source, const char* target)
{
    return CopyFileA(source, target, FALSE);
}

// A null file name shows as an empty first line above the cause text.
void VxFileErrorMsg(const char* fileName, short cause)
{
    CString text = fileName ? fileName : "";
    text += "\n";
    text += VxFileErrorText(cause);
    AfxMessageBox(text, MB_OK);
}
