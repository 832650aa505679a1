/*
 * Keeps an error code for each thread, which GetLastError and SetLastError read and write. It also
 * maps errno values onto these codes.
 */
#include "platform/sys/WinError.h"

#include <cerrno>

namespace
{
// thread_local gives each thread its own code, starting at ERROR_SUCCESS.
thread_local DWORD lastError = ERROR_SUCCESS;
}

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD error)
{
    lastError = error;
}

namespace vx
{
// Several errno values share one code, so EACCES, EPERM and EISDIR all give ERROR_ACCESS_DENIED;
// any unlisted value gives ERROR_GEN_FAILURE.
DWORD Win32ErrorFromErrno(int error)
{
    switch (error) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EBUSY:
    case ETXTBSY: return ERROR_SHARING_VIOLATION;
    case EAGAIN: return ERROR_LOCK_VIOLATION;
    case EIO: return ERROR_GEN_FAILURE;
    case ESPIPE: return ERROR_SEEK;
    case ELOOP: return ERROR_BAD_PATHNAME;
    default: return ERROR_GEN_FAILURE;
    }
}

// Stores the mapped code for the calling thread and returns it, so callers can test or replace it.
DWORD SetLastErrorFromErrno(int error)
{
    DWORD code = Win32ErrorFromErrno(error);
    SetLastError(code);
    return code;
}
}
