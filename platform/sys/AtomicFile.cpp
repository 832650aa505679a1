/*
 * Host-side file helpers that report errno values instead of throwing. ReplaceFileAtomically
 * writes a whole file through a temporary in the same directory and renames it into place.
 * DirectoryLock uses flock so that read-modify-replace cycles in different processes take turns.
 * ReadWholeFile loads a file into a string.
 */
#include "platform/sys/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace vx
{
namespace
{
// For example, "a.txt" gives ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x". The temporary must
// sit in this directory so that rename stays on one file system.
std::string DirectoryOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Loops because write may accept fewer bytes than asked. On failure, errno is left for the caller
// to read.
bool WriteAll(int descriptor, std::string_view content)
{
    while (!content.empty()) {
        ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Flushes the directory entry so that the rename itself is on disk. Failures are ignored because
// the new file is already in place.
void SyncDirectory(const std::string& directory)
{
    int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}
}

int ReplaceFileAtomically(const std::string& hostPath, std::string_view content, unsigned newFileMode)
{
    // Shared by all calls, so two calls in one process never build the same temporary name.
    static std::atomic<unsigned> counter{0};
    const std::string directory = DirectoryOf(hostPath);
    struct stat existing {};
    const bool exists = ::stat(hostPath.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return EISDIR;

    // The hidden temporary name carries the process id, so writers never share one.
    int descriptor = -1;
    std::string temporary;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary = directory + "/." + NameOf(hostPath) + ".tmp-" + std::to_string(::getpid()) + "-" +
                    std::to_string(counter++);
        // O_EXCL makes the name ours alone, and a leftover file (EEXIST) just moves on to the next
        // counter value. When replacing a file, the temporary starts owner-only so that nobody can
        // open it with wider rights before fchmod copies the old mode.
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            exists ? 0600 : static_cast<mode_t>(newFileMode));
        if (descriptor < 0 && errno != EEXIST)
            return errno;
    }
    if (descriptor < 0)
        return EEXIST;

    int error = 0;
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits.
    if (exists && ::fchmod(descriptor, existing.st_mode & 07777) != 0)
        error = errno;
    if (!error && !WriteAll(descriptor, content))
        error = errno;
    if (!error && ::fsync(descriptor) != 0)
        error = errno;
    // close runs even after an earlier error, so the descriptor is always released. Its own error
    // counts only if nothing failed before it.
    if (::close(descriptor) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.c_str(), hostPath.c_str()) != 0)
        error = errno;
    // On any failure the old file is untouched and the temporary is removed.
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncDirectory(directory);
    return 0;
}

DirectoryLock::DirectoryLock(const std::string& directory)
{
    m_descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor >= 0) {
        // Retries only on EINTR. If the open or the lock fails, the object holds no lock, and
        // construction still succeeds.
        while (::flock(m_descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

DirectoryLock::~DirectoryLock()
{
    // Closing the descriptor releases the flock.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool ReadWholeFile(const std::string& hostPath, std::string& content)
{
    int descriptor = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || S_ISDIR(info.st_mode)) {
        // If fstat itself failed, info is still zeroed, so S_ISDIR is false and fstat's errno is
        // passed on.
        int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(descriptor);
        errno = error;
        return false;
    }
    // The content is cleared only after open and the directory check pass, so an early failure
    // leaves it as it was.
    content.clear();
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            int error = errno;
            ::close(descriptor);
            errno = error;
            return false;
        }
        if (count == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return true;
}
}
