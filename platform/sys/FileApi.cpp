/*
 * Implements Windows-style ANSI file, directory, search, drive and volume calls on top of POSIX
 * calls, and reports failures through SetLastError. Most calls first map the caller's path to a
 * host path with HostOf, then work on that path and turn errno into a Win32 code, with
 * FailFromErrno telling a missing file apart from a missing directory. FindFirstFileA takes a
 * sorted snapshot of the matches and stores it in a mutex-guarded table under a made-up handle
 * value; FindNextFileA reads from it and FindClose removes it. _chdrive remembers the directory of
 * the drive it leaves in a map guarded by driveLock. Text results follow the size convention of
 * CopyPathText.
 */
#include "platform/sys/FileApi.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/sys/HostClock.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/WinError.h"

namespace
{
// The host path of a caller's path; a null or unmappable path fails the call.
bool HostOf(LPCSTR path, std::string& host)
{
    // A null path reports ERROR_INVALID_PARAMETER and an empty one ERROR_PATH_NOT_FOUND; neither
    // is passed on to TryToHostPath.
    if (path == nullptr || *path == '\0') {
        SetLastError(path == nullptr ? ERROR_INVALID_PARAMETER : ERROR_PATH_NOT_FOUND);
        return false;
    }
    if (!vx::TryToHostPath(path, host)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    return true;
}

// Cuts off the last component: "/a/b" gives "/a". "/a", and any text without a slash, gives "/".
std::string ParentOf(const std::string& host)
{
    std::size_t slash = host.rfind('/');
    return slash == std::string::npos || slash == 0 ? "/" : host.substr(0, slash);
}

// A missing file whose directory is missing too is a missing path.
DWORD FailFromErrno(int error, const std::string& host)
{
    // Only ENOENT is refined: when the parent is missing or is not a directory, the code becomes
    // ERROR_PATH_NOT_FOUND. Every other errno keeps the code from Win32ErrorFromErrno. The code is
    // also returned so callers can test it.
    DWORD code = vx::Win32ErrorFromErrno(error);
    if (error == ENOENT) {
        struct stat parent {};
        if (::stat(ParentOf(host).c_str(), &parent) != 0 || !S_ISDIR(parent.st_mode))
            code = ERROR_PATH_NOT_FOUND;
    }
    SetLastError(code);
    return code;
}

bool OwnerCanWrite(const struct stat& info)
{
    return (info.st_mode & S_IWUSR) != 0;
}

// Read-only is judged by the owner write bit alone, so a 0444 file reads as
// FILE_ATTRIBUTE_READONLY and a 0644 file does not. FILE_ATTRIBUTE_NORMAL is returned only when no
// other bit applies.
DWORD AttributesOf(const struct stat& info)
{
    DWORD attributes = 0;
    if (S_ISDIR(info.st_mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (!OwnerCanWrite(info))
        attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
}

// Text results: the length without NUL, or the size needed (with NUL) when
// the buffer is too small; nothing is written then.
DWORD CopyPathText(const std::string& text, LPSTR buffer, DWORD size)
{
    // For the 8-character text "C:\TEMP\", a size of 8 returns 9 and leaves the buffer untouched,
    // while a size of 9 copies the NUL as well and returns 8. A null buffer always gets the needed
    // size.
    if (buffer == nullptr || text.size() >= size)
        return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

// Truncates to size - 1 bytes and always ends in NUL. A null buffer or a zero size writes nothing,
// so optional outputs can be passed as null.
void CopyCut(const std::string& text, char* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0)
        return;
    std::size_t count = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
}

// Drive numbers count from 1: "c:\" gives 3 and null or "" gives the current drive. Text without a
// colon in its second place, or with a non-letter before it, gives 0. For a one-character root,
// root[1] is the NUL, so the check stays inside the string.
int DriveOfRoot(LPCSTR root)
{
    if (root == nullptr || *root == '\0')
        return vx::CurrentDrive();
    if (root[1] != ':')
        return 0;
    char letter = CString::ToUpper(root[0]);
    return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 1 : 0;
}

bool FillFindData(const std::string& host, const std::string& name, WIN32_FIND_DATAA& data)
{
    struct stat info {};
    // stat reports on the target of a link. If that fails, as for a link whose target is gone,
    // lstat still lets the link itself be listed.
    if (::stat(host.c_str(), &info) != 0 && ::lstat(host.c_str(), &info) != 0)
        return false;
    std::string windowsName = vx::cp1252::FromUtf8(name);
    // A name that does not fit cFileName after conversion to code page 1252 is skipped instead of
    // being cut.
    if (windowsName.size() >= MAX_PATH)
        return false;
    std::memset(&data, 0, sizeof data);
    data.dwFileAttributes = AttributesOf(info);
    // st_ctim is the time of the last status change, and it stands in for the creation time.
    data.ftCreationTime = vx::FileTimeFromUnix(info.st_ctim.tv_sec, info.st_ctim.tv_nsec);
    data.ftLastAccessTime = vx::FileTimeFromUnix(info.st_atim.tv_sec, info.st_atim.tv_nsec);
    data.ftLastWriteTime = vx::FileTimeFromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
    // Directories report size 0. A 5 GiB file (0x140000000 bytes) splits into a high part of 1 and
    // a low part of 0x40000000.
    auto size = S_ISDIR(info.st_mode) ? 0ull : static_cast<unsigned long long>(info.st_size);
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
    std::memcpy(data.cFileName, windowsName.c_str(), windowsName.size() + 1);
    return true;
}

// Open searches: a snapshot of the matching entries taken at FindFirstFileA.
struct FindSearch
{
    // Filled once and sorted by FindFirstFileA, so files created or removed afterwards do not show
    // up in the search.
    std::vector<WIN32_FIND_DATAA> entries;
    // Index of the entry FindNextFileA hands out next; FindFirstFileA has already returned entry
    // 0.
    std::size_t next = 0;
};

struct FindTable
{
    // Guards both the map and nextHandle; all three find calls hold it while they touch the table.
    std::mutex lock;
    std::map<std::uintptr_t, FindSearch> searches;
    // Each new search takes this value and advances it by 4, so handles stay distinct for the
    // whole run and a closed handle is never reused.
    std::uintptr_t nextHandle = 0x1000;
};

FindTable& Finds()
{
    static FindTable table;
    return table;
}

// "." sorts first, ".." second, and then the other names in case-folded order.
bool CaseFoldLess(const WIN32_FIND_DATAA& left, const WIN32_FIND_DATAA& right)
{
    auto rank = [](const char* name) { return std::strcmp(name, ".") == 0 ? 0 : std::strcmp(name, "..") == 0 ? 1 : 2; };
    int leftRank = rank(left.cFileName);
    int rightRank = rank(right.cFileName);
    if (leftRank != rightRank)
        return leftRank < rightRank;
    std::string a = vx::FoldCase(left.cFileName);
    std::string b = vx::FoldCase(right.cFileName);
    // When two names fold to the same text, such as "A.txt" and "a.txt", a byte comparison
    // decides, so the order does not depend on readdir.
    return a != b ? a < b : std::strcmp(left.cFileName, right.cFileName) < 0;
}

// "?" matches any one character, "*" matches any run including an empty one, and letters compare
// without regard to case through ToUpper.
bool GlobMatch(const char* pattern, const char* name)
{
    // Iterative match with one back-tracking point for the last "*".
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name != '\0') {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || (*pattern != '\0' && CString::ToUpper(*pattern) == CString::ToUpper(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            // On a mismatch the last "*" takes one more character and matching restarts after it.
            // For "*.txt" against "a.b.txt", the star takes "a", then "a.b", and then the rest
            // matches.
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over after the name is used up match nothing, so "abc*" matches "abc".
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

// Translates the statfs f_type magic numbers listed here into names; any other value gives
// "unknown".
std::string FileSystemName(long type)
{
    switch (static_cast<unsigned long>(type)) {
    case 0xEF53: return "ext4";
    case 0x01021994: return "tmpfs";
    case 0x9123683E: return "btrfs";
    case 0x58465342: return "xfs";
    case 0x794C7630: return "overlay";
    case 0x6969: return "nfs";
    case 0xFF534D42: return "cifs";
    case 0x4D44: return "FAT";
    case 0x5346544E: return "NTFS";
    default: return "unknown";
    }
}

// A root in drive form, or null or empty, uses the host root of that drive. Anything else is
// mapped as an ordinary path, and an empty result means it could not be mapped.
std::string RootHostOf(LPCSTR root)
{
    int drive = DriveOfRoot(root);
    if (root != nullptr && *root != '\0' && root[1] != ':') {
        std::string host;
        return vx::TryToHostPath(root, host) ? host : std::string();
    }
    return vx::DriveRoot(drive);
}

// The current directory of each drive that is not current, as _chdrive left it.
std::map<int, std::string>& DriveDirectories()
{
    static std::map<int, std::string> directories;
    return directories;
}
// Held by _chdrive across the whole switch, so the remembered directory and the chdir calls stay
// consistent.
std::mutex driveLock;
}

namespace vx
{
// FILETIME counts 100-nanosecond ticks. Unix time 0 with 0 ns gives 11644473600 * 10^7 =
// 116444736000000000 ticks; nanoseconds below 100 are dropped.
FILETIME FileTimeFromUnix(std::int64_t seconds, long nanoseconds)
{
    constexpr std::int64_t epochDifference = 11644473600ll;
    std::int64_t ticks = (seconds + epochDifference) * 10000000ll + nanoseconds / 100;
    // Times before the FILETIME epoch are clamped to 0, because FILETIME is unsigned.
    if (ticks < 0)
        ticks = 0;
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFu);
    time.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(ticks) >> 32);
    return time;
}

// Works in whole seconds; the sub-second ticks are lost, so a round trip through FileTimeFromUnix
// keeps only the seconds.
std::int64_t UnixFromFileTime(const FILETIME& time)
{
    std::uint64_t ticks = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return static_cast<std::int64_t>(ticks / 10000000ull) - 11644473600ll;
}

// Tries the plain glob first and then the two dot rules. "readme.*" matches "readme" once the ".*"
// is stripped, and "readme." matches "readme" but not "readme.txt", since that name has a dot.
bool MatchesWildcard(const char* pattern, const char* name)
{
    if (pattern == nullptr || name == nullptr)
        return false;
    if (GlobMatch(pattern, name))
        return true;
    // "name.*" also finds "name", and "name." only finds names without a dot.
    std::string text = pattern;
    bool dotless = std::strchr(name, '.') == nullptr;
    if (dotless && text.size() >= 2 && text.compare(text.size() - 2, 2, ".*") == 0)
        return GlobMatch(text.substr(0, text.size() - 2).c_str(), name);
    if (dotless && !text.empty() && text.back() == '.')
        return GlobMatch(text.substr(0, text.size() - 1).c_str(), name);
    return false;
}
}

// stat follows links, so a link reports the attributes of its target, and a link whose target is
// gone fails.
DWORD GetFileAttributesA(LPCSTR path)
{
    std::string host;
    if (!HostOf(path, host))
        return INVALID_FILE_ATTRIBUTES;
    struct stat info {};
    if (::stat(host.c_str(), &info) != 0) {
        FailFromErrno(errno, host);
        return INVALID_FILE_ATTRIBUTES;
    }
    return AttributesOf(info);
}

BOOL SetFileAttributesA(LPCSTR path, DWORD attributes)
{
    std::string host;
    if (!HostOf(path, host))
        return FALSE;
    struct stat info {};
    if (::stat(host.c_str(), &info) != 0) {
        FailFromErrno(errno, host);
        return FALSE;
    }
    // Only FILE_ATTRIBUTE_READONLY is acted on. Setting it clears every write bit, so 0664 becomes
    // 0444; clearing it adds only the owner write bit, so 0444 becomes 0644. The setuid, setgid
    // and sticky bits are kept.
    mode_t mode = info.st_mode & 07777;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    else
        mode |= S_IWUSR;
    if (::chmod(host.c_str(), mode) != 0) {
        FailFromErrno(errno, host);
        return FALSE;
    }
    return TRUE;
}

BOOL CreateDirectoryA(LPCSTR path, void*)
{
    std::string host;
    if (!HostOf(path, host))
        return FALSE;
    // MayCreateIn is checked before mkdir, so a refused location reports ERROR_ACCESS_DENIED even
    // when the directory already exists.
    if (!vx::MayCreateIn(host)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // The 0777 mode is reduced by the process umask. ENOENT here always means a missing parent, so
    // the parent check in FailFromErrno is not needed.
    if (::mkdir(host.c_str(), 0777) != 0) {
        if (errno == ENOENT)
            SetLastError(ERROR_PATH_NOT_FOUND);
        else
            FailFromErrno(errno, host);
        return FALSE;
    }
    return TRUE;
}

BOOL RemoveDirectoryA(LPCSTR path)
{
    std::string host;
    if (!HostOf(path, host))
        return FALSE;
    struct stat info {};
    // The MayCreateIn check applies only to an existing directory. A file reaches rmdir and comes
    // back as ENOTDIR, which becomes ERROR_DIRECTORY below.
    if (::stat(host.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && !vx::MayCreateIn(host)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (::rmdir(host.c_str()) != 0) {
        // POSIX lets rmdir report a non-empty directory with either ENOTEMPTY or EEXIST, so both
        // are mapped to ERROR_DIR_NOT_EMPTY.
        if (errno == ENOTEMPTY || errno == EEXIST)
            SetLastError(ERROR_DIR_NOT_EMPTY);
        else if (errno == ENOTDIR)
            SetLastError(ERROR_DIRECTORY);
        else
            FailFromErrno(errno, host);
        return FALSE;
    }
    return TRUE;
}

BOOL DeleteFileA(LPCSTR path)
{
    std::string host;
    if (!HostOf(path, host))
        return FALSE;
    struct stat info {};
    // lstat, so deleting a link removes the link and not its target.
    if (::lstat(host.c_str(), &info) != 0) {
        FailFromErrno(errno, host);
        return FALSE;
    }
    // Directories are refused, and so is a regular file without the owner write bit, which matches
    // the read-only attribute that AttributesOf reports.
    if (S_ISDIR(info.st_mode) || (S_ISREG(info.st_mode) && !OwnerCanWrite(info)) || !vx::MayCreateIn(host)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (::unlink(host.c_str()) != 0) {
        FailFromErrno(errno, host);
        return FALSE;
    }
    return TRUE;
}

namespace
{
// Streams source into a new file beside the target and renames it over the
// target: a reader never sees half a copy.
bool CopyHostFile(const std::string& source, const std::string& target)
{
    int input = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0) {
        FailFromErrno(errno, source);
        return false;
    }
    struct stat info {};
    ::fstat(input, &info);
    if (S_ISDIR(info.st_mode) || !vx::MayCreateIn(target)) {
        ::close(input);
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    static std::atomic<unsigned> counter{0};
    // The temporary file sits in the target's directory, so the final rename stays on one file
    // system and replaces the target atomically. The process id and a counter keep concurrent
    // copies from choosing the same name.
    std::string temporary = ParentOf(target) + "/.copy-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // O_EXCL refuses an existing file of that name instead of writing into it.
    int output = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (output < 0) {
        int error = errno;
        ::close(input);
        FailFromErrno(error, target);
        return false;
    }
    int error = 0;
    char buffer[65536];
    // Reads are retried on EINTR. The inner loop writes until each chunk is fully written, since
    // write may take fewer bytes than asked.
    for (;;) {
        ssize_t count = ::read(input, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            error = errno;
            break;
        }
        if (count == 0)
            break;
        for (ssize_t done = 0; done < count && !error;) {
            ssize_t written = ::write(output, buffer + done, static_cast<std::size_t>(count - done));
            if (written < 0 && errno != EINTR)
                error = errno;
            else if (written > 0)
                done += written;
        }
        if (error)
            break;
    }
    ::close(input);
    // The source's permission bits and access and modification times are applied to the copy
    // before it becomes visible.
    if (!error && ::fchmod(output, info.st_mode & 07777) != 0)
        error = errno;
    struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (!error)
        ::futimens(output, times);
    // fsync runs before the rename, so the target name never points at data that has not reached
    // the disk.
    if (!error && ::fsync(output) != 0)
        error = errno;
    if (::close(output) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    // On any failure the temporary file is removed and the target is left as it was.
    if (error) {
        ::unlink(temporary.c_str());
        SetLastError(vx::Win32ErrorFromErrno(error));
        return false;
    }
    return true;
}
}

BOOL CopyFileA(LPCSTR source, LPCSTR target, BOOL failIfExists)
{
    std::string from;
    std::string to;
    if (!HostOf(source, from) || !HostOf(target, to))
        return FALSE;
    struct stat sourceInfo {};
    // stat follows links, so a link as source copies its target's contents.
    if (::stat(from.c_str(), &sourceInfo) != 0) {
        FailFromErrno(errno, from);
        return FALSE;
    }
    struct stat targetInfo {};
    if (::stat(to.c_str(), &targetInfo) == 0) {
        // Source and target are the same file, seen through the same device and inode. This is
        // refused before failIfExists is checked, so a copy onto itself cannot truncate the file.
        if (sourceInfo.st_dev == targetInfo.st_dev && sourceInfo.st_ino == targetInfo.st_ino) {
            SetLastError(ERROR_SHARING_VIOLATION);
            return FALSE;
        }
        if (failIfExists) {
            SetLastError(ERROR_FILE_EXISTS);
            return FALSE;
        }
        // An existing target that is a directory, or that lacks the owner write bit (read-only),
        // is refused instead of being replaced by the rename.
        if (S_ISDIR(targetInfo.st_mode) || !OwnerCanWrite(targetInfo)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
    }
    return CopyHostFile(from, to) ? TRUE : FALSE;
}

BOOL MoveFileExA(LPCSTR source, LPCSTR target, DWORD flags)
{
    // A move delayed until reboot cannot be carried out here, so the flag is rejected before any
    // path work.
    if (flags & MOVEFILE_DELAY_UNTIL_REBOOT) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string from;
    std::string to;
    if (!HostOf(source, from) || !HostOf(target, to))
        return FALSE;
    struct stat sourceInfo {};
    // lstat, so a link is moved as a link and not followed.
    if (::lstat(from.c_str(), &sourceInfo) != 0) {
        FailFromErrno(errno, from);
        return FALSE;
    }
    if (!vx::MayCreateIn(from) || !vx::MayCreateIn(to)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    struct stat targetInfo {};
    bool targetExists = ::lstat(to.c_str(), &targetInfo) == 0;
    bool sameFile = targetExists && sourceInfo.st_dev == targetInfo.st_dev && sourceInfo.st_ino == targetInfo.st_ino;
    if (sameFile) {
        // Only the case of the name changes: "to" found the source itself.
        std::string name = target;
        // The last component of the caller's target keeps its spelling. For "C:\Data\report.txt"
        // moved to "C:\Data\Report.TXT", the file is renamed to "Report.TXT" in the same host
        // directory.
        std::replace(name.begin(), name.end(), '\\', '/');
        std::size_t slash = name.rfind('/');
        name = vx::cp1252::ToUtf8(slash == std::string::npos ? name : name.substr(slash + 1));
        to = ParentOf(to) + "/" + name;
        if (::rename(from.c_str(), to.c_str()) != 0) {
            FailFromErrno(errno, to);
            return FALSE;
        }
        return TRUE;
    }
    // Without MOVEFILE_REPLACE_EXISTING an existing target fails. With it, a directory can neither
    // be replaced nor used to replace a file.
    if (targetExists) {
        if (!(flags & MOVEFILE_REPLACE_EXISTING)) {
            SetLastError(ERROR_ALREADY_EXISTS);
            return FALSE;
        }
        if (S_ISDIR(targetInfo.st_mode) || S_ISDIR(sourceInfo.st_mode)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
    }
    if (::rename(from.c_str(), to.c_str()) == 0) {
        // sync flushes every file system and not only this one, and it returns only after the
        // rename has succeeded.
        if (flags & MOVEFILE_WRITE_THROUGH)
            ::sync();
        return TRUE;
    }
    // rename cannot cross file systems (EXDEV). With MOVEFILE_COPY_ALLOWED a regular file is
    // copied and its source then unlinked; directories and other file types still fail.
    if (errno == EXDEV && (flags & MOVEFILE_COPY_ALLOWED) && S_ISREG(sourceInfo.st_mode)) {
        if (!CopyHostFile(from, to))
            return FALSE;
        // If the unlink fails, the copy stays at the target and the call still returns FALSE.
        if (::unlink(from.c_str()) != 0) {
            FailFromErrno(errno, from);
            return FALSE;
        }
        return TRUE;
    }
    FailFromErrno(errno, to);
    return FALSE;
}

BOOL MoveFileA(LPCSTR source, LPCSTR target)
{
    // Only MOVEFILE_COPY_ALLOWED is passed, so an existing target fails with ERROR_ALREADY_EXISTS.
    return MoveFileExA(source, target, MOVEFILE_COPY_ALLOWED);
}

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data)
{
    if (pattern == nullptr || data == nullptr || *pattern == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // "C:\dir\*.txt" splits into the directory "C:\dir\" and the pattern "*.txt". "C:*.txt" splits
    // into "C:." and "*.txt", the current directory of drive C. "*.txt" searches ".".
    std::string text = pattern;
    std::size_t split = text.find_last_of("\\/");
    if (split == std::string::npos && text.size() >= 2 && text[1] == ':')
        split = 1;
    std::string directory = split == std::string::npos ? "." : text.substr(0, split + 1);
    if (split != std::string::npos && text[split] == ':')
        directory = text.substr(0, 2) + ".";
    std::string namePattern = split == std::string::npos ? text : text.substr(split + 1);
    // A pattern ending in a separator, such as "C:\dir\", names no file, so it reports
    // ERROR_FILE_NOT_FOUND.
    if (namePattern.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }

    std::string directoryHost;
    if (!HostOf(directory.c_str(), directoryHost))
        return INVALID_HANDLE_VALUE;
    CString full;
    // A full path of at most three characters, like "C:\", is a drive root, and "." and ".." are
    // hidden there.
    bool driveRoot = vx::FullWindowsPath(directory.c_str(), full) && full.GetLength() <= 3;

    FindSearch search;
    // Without wildcards, the whole pattern is looked up directly and gives at most one entry. Its
    // name comes from the host file name.
    if (namePattern.find_first_of("*?") == std::string::npos) {
        std::string host;
        if (!HostOf(pattern, host))
            return INVALID_HANDLE_VALUE;
        WIN32_FIND_DATAA entry;
        std::size_t slash = host.rfind('/');
        if (FillFindData(host, host.substr(slash + 1), entry))
            search.entries.push_back(entry);
    } else {
        DIR* handle = ::opendir(directoryHost.c_str());
        if (!handle) {
            FailFromErrno(errno, directoryHost);
            // A directory that cannot be opened because it is missing, or because it is not a
            // directory, is reported as ERROR_PATH_NOT_FOUND.
            if (GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_DIRECTORY)
                SetLastError(ERROR_PATH_NOT_FOUND);
            return INVALID_HANDLE_VALUE;
        }
        while (dirent* entry = ::readdir(handle)) {
            std::string name = entry->d_name;
            if (driveRoot && (name == "." || name == ".."))
                continue;
            // Patterns are matched against the code page 1252 form of each name, the same form the
            // caller sees in cFileName. Entries that FillFindData rejects are dropped without
            // notice.
            if (!vx::MatchesWildcard(namePattern.c_str(), vx::cp1252::FromUtf8(name).c_str()))
                continue;
            WIN32_FIND_DATAA found;
            std::string host = (directoryHost == "/" ? "" : directoryHost) + "/" + name;
            if (FillFindData(host, name, found))
                search.entries.push_back(found);
        }
        ::closedir(handle);
        std::sort(search.entries.begin(), search.entries.end(), CaseFoldLess);
    }
    if (search.entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *data = search.entries.front();
    // The first entry has already gone out through data, so FindNextFileA starts at index 1.
    search.next = 1;

    auto& table = Finds();
    std::lock_guard guard(table.lock);
    // The search is stored only after a match was found, so a failed FindFirstFileA leaves nothing
    // to close.
    std::uintptr_t handle = table.nextHandle;
    table.nextHandle += 4;
    table.searches.emplace(handle, std::move(search));
    return reinterpret_cast<HANDLE>(handle);
}

BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data)
{
    auto& table = Finds();
    std::lock_guard guard(table.lock);
    auto it = table.searches.find(reinterpret_cast<std::uintptr_t>(find));
    // A null data pointer reports ERROR_INVALID_PARAMETER even for an unknown handle. An exhausted
    // search keeps its handle until FindClose.
    if (it == table.searches.end() || data == nullptr) {
        SetLastError(data == nullptr ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    FindSearch& search = it->second;
    if (search.next >= search.entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = search.entries[search.next++];
    return TRUE;
}

BOOL FindClose(HANDLE find)
{
    auto& table = Finds();
    std::lock_guard guard(table.lock);
    // Erasing frees the snapshot. A second close, or an unknown handle, erases nothing and reports
    // ERROR_INVALID_HANDLE.
    if (table.searches.erase(reinterpret_cast<std::uintptr_t>(find)) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

DWORD GetTempPathA(DWORD size, LPSTR buffer)
{
    std::string host;
    // Takes the first of TMP, TEMP and TMPDIR that holds an absolute host path and falls back to
    // "/tmp". Relative values are ignored.
    for (const char* name : {"TMP", "TEMP", "TMPDIR"}) {
        const char* value = std::getenv(name);
        if (value && *value == '/') {
            host = value;
            break;
        }
    }
    if (host.empty())
        host = "/tmp";
    CString windows = vx::FromHostPath(host);
    if (windows.IsEmpty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return 0;
    }
    std::string text = windows.GetString();
    // The Windows form always ends in a backslash, so callers can append a file name directly.
    if (text.back() != '\\')
        text += '\\';
    return CopyPathText(text, buffer, size);
}

UINT GetTempFileNameA(LPCSTR path, LPCSTR prefix, UINT unique, LPSTR tempFileName)
{
    if (path == nullptr || tempFileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string directory = path;
    if (!directory.empty() && directory.back() != '\\' && directory.back() != '/')
        directory += '\\';
    // At most three characters of the prefix are used.
    std::string lead = prefix ? std::string(prefix).substr(0, 3) : std::string();

    // The name is the prefix, the low 16 bits in uppercase hex without leading zeros, and ".TMP":
    // prefix "abcdef" with 0x1A2B gives "abc1A2B.TMP".
    auto nameOf = [&](unsigned number) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", number & 0xFFFFu);
        return directory + lead + hex + ".TMP";
    };
    auto store = [&](const std::string& name) {
        if (name.size() >= MAX_PATH) {
            SetLastError(ERROR_FILENAME_EXCED_RANGE);
            return false;
        }
        std::memcpy(tempFileName, name.c_str(), name.size() + 1);
        return true;
    };

    // A nonzero unique only builds the name; no file is created and the directory is not checked.
    // 0x12345 gives "2345.TMP" and returns 0x2345.
    if (unique != 0)
        return store(nameOf(unique)) ? (unique & 0xFFFFu) : 0;

    std::string directoryHost;
    struct stat info {};
    if (!HostOf(directory.empty() ? "." : directory.c_str(), directoryHost) ||
        ::stat(directoryHost.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        SetLastError(ERROR_DIRECTORY);
        return 0;
    }
    // The starting point mixes the process id with the clock, so processes that start together
    // probe different numbers first.
    unsigned start = static_cast<unsigned>((::getpid() * 7919u + vx::HostClock::Ticks()) & 0xFFFFu);
    for (unsigned step = 0; step < 0xFFFFu; ++step) {
        // Numbers run from 1 to 0xFFFF and wrap: start 0xFFFE gives 0xFFFF at step 0 and 1 at step
        // 1, and 0 never comes up.
        unsigned number = (start + step) % 0xFFFFu + 1;
        std::string name = nameOf(number);
        if (name.size() >= MAX_PATH) {
            SetLastError(ERROR_FILENAME_EXCED_RANGE);
            return 0;
        }
        std::string host;
        if (!HostOf(name.c_str(), host))
            return 0;
        if (!vx::MayCreateIn(host)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return 0;
        }
        // O_EXCL claims the name atomically; EEXIST moves on to the next number, and any other
        // error ends the search.
        int descriptor = ::open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            ::close(descriptor);
            // The length was checked above, so store always succeeds here.
            store(name);
            return number;
        }
        if (errno != EEXIST) {
            FailFromErrno(errno, host);
            return 0;
        }
    }
    SetLastError(ERROR_FILE_EXISTS);
    return 0;
}

DWORD GetFullPathNameA(LPCSTR path, DWORD size, LPSTR buffer, LPSTR* filePart)
{
    CString full;
    if (!vx::FullWindowsPath(path, full)) {
        SetLastError(path == nullptr ? ERROR_INVALID_PARAMETER : ERROR_INVALID_NAME);
        return 0;
    }
    DWORD result = CopyPathText(full.GetString(), buffer, size);
    if (filePart != nullptr) {
        *filePart = nullptr;
        // filePart points into buffer just after the last backslash, and only when the path fit
        // and does not end in a backslash. "C:\dir\a.txt" gives "a.txt", while "C:\" gives null.
        if (result < size && buffer != nullptr) {
            char* slash = std::strrchr(buffer, '\\');
            if (slash != nullptr && slash[1] != '\0')
                *filePart = slash + 1;
        }
    }
    return result;
}

char* _fullpath(char* absolute, const char* relative, std::size_t maxLength)
{
    CString full;
    // A null or empty relative path resolves to the current directory.
    if (!vx::FullWindowsPath(relative && *relative ? relative : ".", full)) {
        errno = EINVAL;
        return nullptr;
    }
    if (absolute == nullptr) {
        // When no buffer is given, one of at least _MAX_PATH bytes is taken from malloc and the
        // caller must release it with free. It always holds the path, so ERANGE cannot follow.
        std::size_t size = std::max<std::size_t>(static_cast<std::size_t>(full.GetLength()) + 1, _MAX_PATH);
        absolute = static_cast<char*>(std::malloc(size));
        if (!absolute) {
            errno = ENOMEM;
            return nullptr;
        }
        maxLength = size;
    }
    if (static_cast<std::size_t>(full.GetLength()) >= maxLength) {
        errno = ERANGE;
        return nullptr;
    }
    std::memcpy(absolute, full.GetString(), static_cast<std::size_t>(full.GetLength()) + 1);
    return absolute;
}

void _splitpath(const char* path, char* drive, char* directory, char* name, char* extension)
{
    // "C:\dir\file.tar.gz" gives "C:", "\dir\", "file.tar" and ".gz"; only the last dot starts the
    // extension. Each part is cut to its _MAX_ size, and null outputs are skipped.
    std::string text = path ? path : "";
    std::string drivePart;
    if (text.size() >= 2 && text[1] == ':') {
        drivePart = text.substr(0, 2);
        text = text.substr(2);
    }
    std::size_t slash = text.find_last_of("\\/");
    std::string directoryPart = slash == std::string::npos ? std::string() : text.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? text : text.substr(slash + 1);
    std::size_t dot = file.rfind('.');
    std::string namePart = dot == std::string::npos ? file : file.substr(0, dot);
    std::string extensionPart = dot == std::string::npos ? std::string() : file.substr(dot);
    CopyCut(drivePart, drive, _MAX_DRIVE);
    CopyCut(directoryPart, directory, _MAX_DIR);
    CopyCut(namePart, name, _MAX_FNAME);
    CopyCut(extensionPart, extension, _MAX_EXT);
}

void _makepath(char* path, const char* drive, const char* directory, const char* name, const char* extension)
{
    if (path == nullptr)
        return;
    std::string text;
    // Only the first character of drive is used. For "C", "dir", "a", "txt" the result is
    // "C:dir\a.txt": a missing separator and a missing dot are added.
    if (drive && *drive) {
        text += drive[0];
        text += ':';
    }
    if (directory && *directory) {
        text += directory;
        if (text.back() != '\\' && text.back() != '/')
            text += '\\';
    }
    if (name)
        text += name;
    if (extension && *extension) {
        if (*extension != '.')
            text += '.';
        text += extension;
    }
    CopyCut(text, path, _MAX_PATH);
}

DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer)
{
    // Paths longer than 4096 bytes make getcwd fail, and the call then reports the errno through
    // SetLastErrorFromErrno.
    char host[4096];
    if (::getcwd(host, sizeof host) == nullptr) {
        vx::SetLastErrorFromErrno(errno);
        return 0;
    }
    CString windows = vx::FromHostPath(host);
    if (windows.IsEmpty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return 0;
    }
    return CopyPathText(windows.GetString(), buffer, size);
}

BOOL SetCurrentDirectoryA(LPCSTR path)
{
    std::string host;
    if (!HostOf(path, host))
        return FALSE;
    if (::chdir(host.c_str()) != 0) {
        FailFromErrno(errno, host);
        // chdir's ENOENT means the directory itself is gone, so a missing file is reported as a
        // missing path.
        if (GetLastError() == ERROR_FILE_NOT_FOUND)
            SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

int _getdrive()
{
    return vx::CurrentDrive();
}

int _chdrive(int drive)
{
    // A drive without a host root fails with -1 before the lock is taken.
    std::string root = vx::DriveRoot(drive);
    if (root.empty())
        return -1;
    std::lock_guard guard(driveLock);
    int current = vx::CurrentDrive();
    // Switching to the drive already current keeps the present directory and records nothing.
    if (drive == current)
        return 0;
    char here[4096];
    // The directory being left is saved under the current drive only when getcwd succeeded and a
    // drive is current.
    std::string leaving = ::getcwd(here, sizeof here) ? here : std::string();
    auto& directories = DriveDirectories();
    // The directory the drive had is taken only while it still lies on the
    // drive: a drive mapped elsewhere since starts at its root.
    std::string target = root;
    if (auto kept = directories.find(drive); kept != directories.end()) {
        const std::string& directory = kept->second;
        const std::string prefix = root.back() == '/' ? root : root + "/";
        // The prefix gets a trailing slash, so with root "/mnt/d" the directory "/mnt/d/work" is
        // kept while "/mnt/dx" falls back to the root.
        if (directory == root || directory.rfind(prefix, 0) == 0)
            target = directory;
    }
    // If the remembered directory no longer exists, the drive root is tried; -1 means both failed,
    // and the directory left behind is then not recorded.
    if (::chdir(target.c_str()) != 0 && (target == root || ::chdir(root.c_str()) != 0))
        return -1;
    if (current != 0 && !leaving.empty())
        directories[current] = leaving;
    return 0;
}

UINT GetDriveTypeA(LPCSTR root)
{
    // A root that cannot be mapped, or a failing statfs, gives DRIVE_NO_ROOT_DIR without setting a
    // last error. Unlisted file system types count as fixed.
    std::string host = RootHostOf(root);
    struct statfs info {};
    if (host.empty() || ::statfs(host.c_str(), &info) != 0)
        return DRIVE_NO_ROOT_DIR;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969:        // nfs
    case 0x517B:        // smb
    case 0xFF534D42:    // cifs
    case 0xFE534D42:    // smb2
        return DRIVE_REMOTE;
    case 0x01021994:    // tmpfs
    case 0x858458F6:    // ramfs
        return DRIVE_RAMDISK;
    case 0x9660:        // iso9660
        return DRIVE_CDROM;
    default:
        return DRIVE_FIXED;
    }
}

BOOL GetDiskFreeSpaceA(LPCSTR root, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector, LPDWORD freeClusters,
                       LPDWORD totalClusters)
{
    std::string host = RootHostOf(root);
    struct statvfs info {};
    if (host.empty() || ::statvfs(host.c_str(), &info) != 0) {
        SetLastError(host.empty() ? ERROR_PATH_NOT_FOUND : vx::Win32ErrorFromErrno(errno));
        return FALSE;
    }
    // Sectors are fixed at 512 bytes and a cluster is one block. A 4096-byte block gives 8 sectors
    // per cluster, so 1000 available blocks give 1000 free clusters. A block under 512 bytes still
    // counts as one sector.
    constexpr unsigned long long sector = 512;
    unsigned long long block = info.f_frsize ? info.f_frsize : info.f_bsize;
    unsigned long long sectors = std::max(1ull, block / sector);
    unsigned long long cluster = sectors * sector;
    auto clusters = [&](unsigned long long blocks) {
        // Counts above what a DWORD holds are capped at 0xFFFFFFFF.
        unsigned long long count = blocks * block / cluster;
        return static_cast<DWORD>(std::min<unsigned long long>(count, 0xFFFFFFFFull));
    };
    if (sectorsPerCluster)
        *sectorsPerCluster = static_cast<DWORD>(sectors);
    if (bytesPerSector)
        *bytesPerSector = static_cast<DWORD>(sector);
    if (freeClusters)
        *freeClusters = clusters(info.f_bavail);
    if (totalClusters)
        *totalClusters = clusters(info.f_blocks);
    return TRUE;
}

BOOL GetDiskFreeSpaceExA(LPCSTR directory, PULARGE_INTEGER freeBytesAvailable, PULARGE_INTEGER totalBytes,
                         PULARGE_INTEGER totalFreeBytes)
{
    // A path in drive form measures that drive's root and not the directory itself, because
    // RootHostOf maps it through DriveRoot.
    std::string host = RootHostOf(directory);
    struct statvfs info {};
    if (host.empty() || ::statvfs(host.c_str(), &info) != 0) {
        SetLastError(host.empty() ? ERROR_PATH_NOT_FOUND : vx::Win32ErrorFromErrno(errno));
        return FALSE;
    }
    unsigned long long block = info.f_frsize ? info.f_frsize : info.f_bsize;
    // f_bavail counts the blocks open to unprivileged users, while f_bfree also includes blocks
    // reserved for the superuser.
    if (freeBytesAvailable)
        freeBytesAvailable->QuadPart = info.f_bavail * block;
    if (totalBytes)
        totalBytes->QuadPart = info.f_blocks * block;
    if (totalFreeBytes)
        totalFreeBytes->QuadPart = info.f_bfree * block;
    return TRUE;
}

BOOL GetVolumeInformationA(LPCSTR root, LPSTR volumeName, DWORD volumeNameSize, LPDWORD serialNumber,
                           LPDWORD maximumComponentLength, LPDWORD fileSystemFlags, LPSTR fileSystemName,
                           DWORD fileSystemNameSize)
{
    int drive = DriveOfRoot(root);
    // Unlike the free-space calls, only the drive number of root is used; any directory part is
    // ignored.
    std::string host = vx::DriveRoot(drive);
    struct statfs info {};
    if (host.empty() || ::statfs(host.c_str(), &info) != 0) {
        SetLastError(host.empty() ? ERROR_PATH_NOT_FOUND : vx::Win32ErrorFromErrno(errno));
        return FALSE;
    }
    // The label of a mapped drive is the name of its root directory.
    std::string label = host == "/" ? std::string() : vx::cp1252::FromUtf8(host.substr(host.rfind('/') + 1));
    CopyCut(label, volumeName, volumeNameSize);
    CopyCut(FileSystemName(info.f_type), fileSystemName, fileSystemNameSize);
    if (serialNumber) {
        unsigned long long id = 0;
        // The bytes of f_fsid are folded into 32 bits by XORing the high half into the low half.
        std::memcpy(&id, &info.f_fsid, std::min(sizeof id, sizeof info.f_fsid));
        *serialNumber = static_cast<DWORD>(id ^ (id >> 32));
    }
    if (maximumComponentLength)
        *maximumComponentLength = static_cast<DWORD>(info.f_namelen);
    if (fileSystemFlags)
        *fileSystemFlags = 0x1u | 0x2u | 0x4u;   // case-sensitive search, case kept, Unicode names
    return TRUE;
}

UINT GetWindowsDirectoryA(LPSTR buffer, UINT size)
{
    // An empty conversion means the host directory has no Windows form, and that is reported as
    // ERROR_PATH_NOT_FOUND.
    CString windows = vx::FromHostPath(vx::WindowsDirectoryHost());
    if (windows.IsEmpty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return 0;
    }
    return CopyPathText(windows.GetString(), buffer, size);
}

UINT GetSystemDirectoryA(LPSTR buffer, UINT size)
{
    // The system directory is created on demand with mode 0700. The mkdir result is not checked,
    // so an existing directory is kept as it is.
    std::string host = vx::WindowsDirectoryHost() + "/system";
    ::mkdir(host.c_str(), 0700);
    CString windows = vx::FromHostPath(host);
    if (windows.IsEmpty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return 0;
    }
    return CopyPathText(windows.GetString(), buffer, size);
}

DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size)
{
    // The getenv lookup is case-sensitive, even though the PATH test below ignores case.
    const char* value = name ? std::getenv(name) : nullptr;
    if (value == nullptr) {
        SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    std::string text;
    // "/usr/bin::/opt/x" becomes the Windows forms of both directories joined by ";". Empty
    // entries and entries without a Windows form are dropped.
    if (vx::EqualNoCase(name, "PATH")) {
        // Host directories joined by ":" become Windows directories joined by ";".
        std::string list = value;
        std::size_t start = 0;
        while (start <= list.size()) {
            std::size_t end = list.find(':', start);
            std::string entry = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
            CString windows = entry.empty() ? CString() : vx::FromHostPath(entry);
            if (!windows.IsEmpty()) {
                if (!text.empty())
                    text += ';';
                text += windows.GetString();
            }
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    } else {
        // Other values are converted from UTF-8 to code page 1252 and not treated as paths.
        text = vx::cp1252::FromUtf8(value);
    }
    return CopyPathText(text, buffer, size);
}
