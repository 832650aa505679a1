#pragma once

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"

// The Win32 file-system calls over the host file system. Paths are Windows
// text in code page 1252 (see HostPath.h for how they map). Failures return
// the documented failure value and set the last error (GetLastError).

#ifndef INVALID_HANDLE_VALUE
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)
#endif

#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define FILE_ATTRIBUTE_READONLY  0x00000001u
#define FILE_ATTRIBUTE_HIDDEN    0x00000002u
#define FILE_ATTRIBUTE_SYSTEM    0x00000004u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE   0x00000020u
#define FILE_ATTRIBUTE_NORMAL    0x00000080u
#define FILE_ATTRIBUTE_TEMPORARY 0x00000100u

#define MOVEFILE_REPLACE_EXISTING   0x00000001u
#define MOVEFILE_COPY_ALLOWED       0x00000002u
#define MOVEFILE_DELAY_UNTIL_REBOOT 0x00000004u
#define MOVEFILE_WRITE_THROUGH      0x00000008u

#define DRIVE_UNKNOWN     0u
#define DRIVE_NO_ROOT_DIR 1u
#define DRIVE_REMOVABLE   2u
#define DRIVE_FIXED       3u
#define DRIVE_REMOTE      4u
#define DRIVE_CDROM       5u
#define DRIVE_RAMDISK     6u

#ifndef _MAX_PATH
#define _MAX_PATH  260
#define _MAX_DRIVE 3
#define _MAX_DIR   256
#define _MAX_FNAME 256
#define _MAX_EXT   256
#endif

union ULARGE_INTEGER
{
    struct
    {
        DWORD LowPart;
        DWORD HighPart;
    };
    ULONGLONG QuadPart;
};
typedef ULARGE_INTEGER* PULARGE_INTEGER;

struct WIN32_FIND_DATAA
{
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
typedef WIN32_FIND_DATAA* LPWIN32_FIND_DATAA;
typedef WIN32_FIND_DATAA* PWIN32_FIND_DATAA;

VXHOST_API DWORD GetFileAttributesA(LPCSTR path);
// FILE_ATTRIBUTE_READONLY clears the write bits, anything else gives the
// owner the write bit back; the other attributes have no host meaning.
VXHOST_API BOOL SetFileAttributesA(LPCSTR path, DWORD attributes);
VXHOST_API BOOL CreateDirectoryA(LPCSTR path, void* securityAttributes);
VXHOST_API BOOL RemoveDirectoryA(LPCSTR path);
// A read-only file is not deleted (ERROR_ACCESS_DENIED), as on Windows.
VXHOST_API BOOL DeleteFileA(LPCSTR path);
// The copy replaces the target atomically and keeps the source's modification
// time and read-only state.
VXHOST_API BOOL CopyFileA(LPCSTR source, LPCSTR target, BOOL failIfExists);
VXHOST_API BOOL MoveFileA(LPCSTR source, LPCSTR target);
VXHOST_API BOOL MoveFileExA(LPCSTR source, LPCSTR target, DWORD flags);

// Wildcards "*" and "?" in the last component, matched without regard to case
// ("*.*" matches every name). "." and ".." come first in a directory other
// than a drive root, as on Windows.
VXHOST_API HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
VXHOST_API BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data);
VXHOST_API BOOL FindClose(HANDLE find);

// The temporary directory with a trailing backslash ($TMP, $TEMP, $TMPDIR, /tmp).
VXHOST_API DWORD GetTempPathA(DWORD size, LPSTR buffer);
// "<path>\<up to 3 prefix characters><hex>.TMP"; with unique 0 a new name is
// found and the empty file created, else the name is only formed.
VXHOST_API UINT GetTempFileNameA(LPCSTR path, LPCSTR prefix, UINT unique, LPSTR tempFileName);
VXHOST_API DWORD GetFullPathNameA(LPCSTR path, DWORD size, LPSTR buffer, LPSTR* filePart);
VXHOST_API char* _fullpath(char* absolute, const char* relative, std::size_t maxLength);
// Parts of at most _MAX_DRIVE, _MAX_DIR, _MAX_FNAME and _MAX_EXT characters
// (longer parts are cut); null outputs are skipped.
VXHOST_API void _splitpath(const char* path, char* drive, char* directory, char* name, char* extension);
// `path` must hold _MAX_PATH characters; a longer result is cut.
VXHOST_API void _makepath(char* path, const char* drive, const char* directory, const char* name,
                          const char* extension);
VXHOST_API DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);
VXHOST_API BOOL SetCurrentDirectoryA(LPCSTR path);
// 1 = A:, 2 = B:, 3 = C:, ...
VXHOST_API int _getdrive();
// 0 on success, -1 when the drive has no root or cannot be entered.
VXHOST_API int _chdrive(int drive);
VXHOST_API UINT GetDriveTypeA(LPCSTR root);
VXHOST_API BOOL GetDiskFreeSpaceA(LPCSTR root, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector,
                                  LPDWORD freeClusters, LPDWORD totalClusters);
VXHOST_API BOOL GetDiskFreeSpaceExA(LPCSTR directory, PULARGE_INTEGER freeBytesAvailable,
                                    PULARGE_INTEGER totalBytes, PULARGE_INTEGER totalFreeBytes);
VXHOST_API BOOL GetVolumeInformationA(LPCSTR root, LPSTR volumeName, DWORD volumeNameSize,
                                      LPDWORD serialNumber, LPDWORD maximumComponentLength,
                                      LPDWORD fileSystemFlags, LPSTR fileSystemName, DWORD fileSystemNameSize);
VXHOST_API UINT GetWindowsDirectoryA(LPSTR buffer, UINT size);
VXHOST_API UINT GetSystemDirectoryA(LPSTR buffer, UINT size);
// Host variables in code page 1252; PATH comes in the Windows form
// ("C:\usr\bin;C:\bin").
VXHOST_API DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size);

namespace vx
{
// Host time (seconds, nanoseconds since 1970) as a FILETIME and back.
VXHOST_API FILETIME FileTimeFromUnix(std::int64_t seconds, long nanoseconds);
VXHOST_API std::int64_t UnixFromFileTime(const FILETIME& time);
// Does `name` (code page 1252) match the pattern with "*" and "?", without
// regard to case?
VXHOST_API bool MatchesWildcard(const char* pattern, const char* name);
}
