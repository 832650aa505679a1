/*
 * An MFC-style binary file over a POSIX descriptor. Open turns a Windows path into a host path and
 * refuses access the way Windows would. It then keeps the descriptor and the full Windows name,
 * which Read, Write, Seek and the rest use, throwing CFileException on failure. The static helpers
 * work by name without an open file, some through the Win32 file layer, whose codes
 * CauseFromWin32Error maps to causes.
 */
#include "platform/sys/CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/sys/HostPath.h"
#include "platform/sys/WinError.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace
{
// Fills Open's optional error object instead of throwing. A null fileName is stored as empty.
void Report(CFileException* error, int errorNumber, LPCSTR fileName)
{
    if (error == nullptr)
        return;
    error->m_cause = CFileException::ErrnoToException(errorNumber);
    error->m_lOsError = errorNumber;
    error->m_strFileName = fileName ? fileName : "";
}

// Read-only means the owner write bit is clear, the same test Open uses.
BYTE AttributeOf(const struct stat& info)
{
    BYTE attribute = CFile::normal;
    if (S_ISDIR(info.st_mode))
        attribute |= CFile::directory;
    if (!(info.st_mode & S_IWUSR))
        attribute |= CFile::readOnly;
    return attribute;
}
}

CFile::CFile(LPCSTR fileName, UINT openFlags)
{
    CFileException error;
    // A constructor cannot return failure, so the cause and OS error that Open reported are
    // rethrown as an exception.
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, fileName);
}

CFile::~CFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

BOOL CFile::Open(LPCSTR fileName, UINT openFlags, CFileException* error)
{
    // Opening again while open fails with EBUSY, so the current descriptor is kept; call Close
    // first.
    if (m_descriptor >= 0) {
        Report(error, EBUSY, fileName);
        return FALSE;
    }
    std::string host;
    if (fileName == nullptr || !vx::TryToHostPath(fileName, host)) {
        Report(error, ENOTDIR, fileName);
        // This overrides the cause that Report derived from errno, so an untranslatable path reads
        // as badPath.
        if (error)
            error->m_cause = CFileException::badPath;
        return FALSE;
    }

    // The low two bits select access: 1 is write, 2 is read-write, and 0 or 3 give read-only. For
    // example, modeCreate|modeWrite (0x1001) opens with O_WRONLY|O_CREAT|O_TRUNC, and adding
    // modeNoTruncate keeps the contents.
    UINT access = openFlags & 0x3;
    int flags = O_CLOEXEC | (access == modeWrite ? O_WRONLY : access == modeReadWrite ? O_RDWR : O_RDONLY);
    if (openFlags & modeCreate)
        flags |= O_CREAT | ((openFlags & modeNoTruncate) ? 0 : O_TRUNC);

    struct stat info {};
    bool exists = ::stat(host.c_str(), &info) == 0;
    bool writing = access == modeWrite || access == modeReadWrite;
    // A read-only file (owner write bit clear) refuses writers, and a read-only
    // directory refuses new files, whoever the process runs as.
    if (exists && (S_ISDIR(info.st_mode) || (writing && !(info.st_mode & S_IWUSR)))) {
        Report(error, EACCES, fileName);
        return FALSE;
    }
    // A missing file without modeCreate is left for open, which reports ENOENT.
    if (!exists && (openFlags & modeCreate) && !vx::MayCreateIn(host)) {
        Report(error, EACCES, fileName);
        return FALSE;
    }

    // For new files, 0666 is reduced by the umask; existing files keep their mode.
    int descriptor = ::open(host.c_str(), flags, 0666);
    if (descriptor < 0) {
        int errorNumber = errno;
        // A missing directory on the way is a bad path, not a missing file.
        if (errorNumber == ENOENT) {
            // For example, for /data/x/a.txt with /data/x missing, the parent stat fails and the
            // error becomes ENOTDIR.
            std::size_t slash = host.rfind('/');
            struct stat parent {};
            std::string directory = slash == 0 ? "/" : host.substr(0, slash);
            if (::stat(directory.c_str(), &parent) != 0)
                errorNumber = ENOTDIR;
        }
        Report(error, errorNumber, fileName);
        return FALSE;
    }
    // State is set only after every check has passed, so a failed Open leaves the object closed.
    m_descriptor = descriptor;
    m_writable = writing;
    CString full;
    // Keeps the full Windows path when one can be formed, else the name as given. GetFileName and
    // GetFileTitle split this name on backslashes.
    m_strFileName = vx::FullWindowsPath(fileName, full) ? full : CString(fileName);
    return TRUE;
}

void CFile::ThrowLastError() const
{
    // Falls back to EIO so that a failure with errno cleared still throws a non-zero error.
    CFileException::ThrowErrno(errno != 0 ? errno : EIO, m_strFileName);
}

UINT CFile::Read(void* buffer, UINT count)
{
    // A zero count returns before the buffer is checked, so a null buffer with a count of 0 is
    // accepted.
    if (m_descriptor < 0)
        AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    if (count == 0)
        return 0;
    if (buffer == nullptr)
        AfxThrowFileException(CFileException::genericException, EINVAL, m_strFileName);
    auto* bytes = static_cast<char*>(buffer);
    UINT done = 0;
    // Loops over short reads. It returns fewer bytes than asked only at end of file, and 0 when
    // already there.
    while (done < count) {
        ssize_t got = ::read(m_descriptor, bytes + done, count - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError();
        }
        if (got == 0)
            break;
        done += static_cast<UINT>(got);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (m_descriptor < 0)
        AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    if (count == 0)
        return;
    if (buffer == nullptr)
        AfxThrowFileException(CFileException::genericException, EINVAL, m_strFileName);
    // Writing through a read-only handle is refused as accessDenied before any system call.
    if (!m_writable)
        AfxThrowFileException(CFileException::accessDenied, EBADF, m_strFileName);
    const auto* bytes = static_cast<const char*>(buffer);
    UINT done = 0;
    // Loops over partial writes until every byte is written or an error throws.
    while (done < count) {
        ssize_t written = ::write(m_descriptor, bytes + done, count - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowLastError();
        }
        done += static_cast<UINT>(written);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    if (m_descriptor < 0)
        AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    // Any from value other than current or end seeks from the beginning.
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    off_t position = ::lseek(m_descriptor, static_cast<off_t>(offset), whence);
    // A negative target, such as -10 from begin, makes lseek fail, and this throws badSeek with
    // its errno.
    if (position < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetPosition() const
{
    if (m_descriptor < 0)
        AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    // A zero-length relative seek reports the position without moving it.
    off_t position = ::lseek(m_descriptor, 0, SEEK_CUR);
    if (position < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const
{
    struct stat info {};
    if (m_descriptor < 0)
        AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    if (::fstat(m_descriptor, &info) != 0)
        ThrowLastError();
    return static_cast<ULONGLONG>(info.st_size);
}

void CFile::SetLength(ULONGLONG length)
{
    if (m_descriptor < 0)
        AfxThrowFileException(CFileException::invalidFile, EBADF, m_strFileName);
    if (!m_writable)
        AfxThrowFileException(CFileException::accessDenied, EBADF, m_strFileName);
    // ftruncate leaves the file position where it was, even past the new end.
    if (::ftruncate(m_descriptor, static_cast<off_t>(length)) != 0)
        ThrowLastError();
}

void CFile::Flush()
{
    if (m_descriptor < 0)
        return;
    // Read-only handles are not synced. EINVAL, which fsync returns for descriptors that cannot be
    // synced, is ignored.
    if (m_writable && ::fsync(m_descriptor) != 0 && errno != EINVAL)
        ThrowLastError();
}

void CFile::Close()
{
    if (m_descriptor < 0)
        return;
    int descriptor = m_descriptor;
    // The descriptor is cleared before close, so even if close throws, the object counts as closed
    // and a second Close or the destructor does nothing.
    m_descriptor = -1;
    m_writable = false;
    if (::close(descriptor) != 0 && errno != EINTR)
        ThrowLastError();
}

void CFile::Abort()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_writable = false;
}

CString CFile::GetFileName() const
{
    // m_strFileName is a Windows path, so only a backslash separates parts. For example,
    // C:\dir\a.b.txt gives a.b.txt.
    int slash = m_strFileName.ReverseFind('\\');
    return slash < 0 ? m_strFileName : m_strFileName.Mid(slash + 1);
}

CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    // Cuts at the last dot, so a.b.txt gives a.b, and a name with no dot comes back whole.
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

BOOL CFile::GetStatus(CFileStatus& status) const
{
    if (m_descriptor < 0)
        return FALSE;
    struct stat info {};
    if (::fstat(m_descriptor, &info) != 0)
        return FALSE;
    // Only whole seconds are kept.
    status.m_ctime = CTime(info.st_ctim.tv_sec);
    status.m_mtime = CTime(info.st_mtim.tv_sec);
    status.m_atime = CTime(info.st_atim.tv_sec);
    status.m_size = static_cast<ULONGLONG>(info.st_size);
    status.m_attribute = AttributeOf(info);
    // Truncated to _MAX_PATH - 1 characters so that the copy with its terminator fits
    // m_szFullName.
    std::string name = m_strFileName.Std().substr(0, _MAX_PATH - 1);
    std::memcpy(status.m_szFullName, name.c_str(), name.size() + 1);
    return TRUE;
}

BOOL CFile::GetStatus(LPCSTR fileName, CFileStatus& status)
{
    // Empty names and names with wildcards return FALSE before any path translation.
    if (fileName == nullptr || *fileName == '\0' || std::strpbrk(fileName, "*?") != nullptr)
        return FALSE;
    std::string host;
    CString full;
    if (!vx::FullWindowsPath(fileName, full) || !vx::TryToHostPath(fileName, host))
        return FALSE;
    struct stat info {};
    if (::stat(host.c_str(), &info) != 0)
        return FALSE;
    status.m_ctime = CTime(info.st_ctim.tv_sec);
    status.m_mtime = CTime(info.st_mtim.tv_sec);
    status.m_atime = CTime(info.st_atim.tv_sec);
    // Directories report a size of 0, not the host's size for the directory entry.
    status.m_size = S_ISDIR(info.st_mode) ? 0 : static_cast<ULONGLONG>(info.st_size);
    status.m_attribute = AttributeOf(info);
    std::string name = full.Std().substr(0, _MAX_PATH - 1);
    std::memcpy(status.m_szFullName, name.c_str(), name.size() + 1);
    return TRUE;
}

void CFile::SetStatus(LPCSTR fileName, const CFileStatus& status)
{
    std::string host;
    if (fileName == nullptr || !vx::TryToHostPath(fileName, host))
        AfxThrowFileException(CFileException::badPath, ENOTDIR, fileName);
    struct stat info {};
    if (::stat(host.c_str(), &info) != 0)
        CFileException::ThrowErrno(errno, fileName);

    // Times before the attribute: once read-only, the file should not change.
    struct timespec times[2] = {info.st_atim, info.st_mtim};
    // A zero time keeps the current value taken from stat above. Other times are applied in whole
    // seconds.
    if (status.m_atime.GetTime() != 0)
        times[0] = {static_cast<time_t>(status.m_atime.GetTime()), 0};
    if (status.m_mtime.GetTime() != 0)
        times[1] = {static_cast<time_t>(status.m_mtime.GetTime()), 0};
    if (::utimensat(AT_FDCWD, host.c_str(), times, 0) != 0)
        CFileException::ThrowErrno(errno, fileName);

    // Only the read-only bit is carried over; any other attribute combination gives
    // FILE_ATTRIBUTE_NORMAL.
    if (!SetFileAttributesA(fileName, (status.m_attribute & readOnly) ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL))
        AfxThrowFileException(CauseFromWin32Error(GetLastError()), static_cast<LONG>(GetLastError()), fileName);
}

void CFile::Rename(LPCSTR oldName, LPCSTR newName)
{
    // The exception names the old file.
    if (!MoveFileA(oldName, newName))
        AfxThrowFileException(CauseFromWin32Error(GetLastError()), static_cast<LONG>(GetLastError()), oldName);
}

void CFile::Remove(LPCSTR fileName)
{
    if (!DeleteFileA(fileName))
        AfxThrowFileException(CauseFromWin32Error(GetLastError()), static_cast<LONG>(GetLastError()), fileName);
}

// Groups Win32 codes into causes. For example, ERROR_ALREADY_EXISTS becomes accessDenied and
// ERROR_HANDLE_DISK_FULL becomes diskFull; any code not listed becomes genericException.
int CFile::CauseFromWin32Error(DWORD error)
{
    switch (error) {
    case ERROR_SUCCESS: return CFileException::none;
    case ERROR_FILE_NOT_FOUND: return CFileException::fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_FILENAME_EXCED_RANGE: return CFileException::badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return CFileException::tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
    case ERROR_WRITE_PROTECT: return CFileException::accessDenied;
    case ERROR_INVALID_HANDLE: return CFileException::invalidFile;
    case ERROR_CURRENT_DIRECTORY: return CFileException::removeCurrentDir;
    case ERROR_NO_MORE_FILES: return CFileException::directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK: return CFileException::badSeek;
    case ERROR_GEN_FAILURE:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT: return CFileException::hardIO;
    case ERROR_SHARING_VIOLATION: return CFileException::sharingViolation;
    case ERROR_LOCK_VIOLATION: return CFileException::lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return CFileException::diskFull;
    case ERROR_HANDLE_EOF: return CFileException::endOfFile;
    default: return CFileException::genericException;
    }
}
