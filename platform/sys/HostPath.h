#pragma once

#include <string>

#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// Windows-style path text on the host file system. The system stores and
// passes paths as Windows text in code page 1252 ("C:\DATEN\bericht.txt");
// these functions map them to host paths in UTF-8 and back:
// - "\" and "/" both separate components;
// - a drive letter maps through the drive table: C: is "/" unless
//   $VX_DRIVE_C says otherwise, any other letter X exists only when
//   $VX_DRIVE_X names a host directory;
// - each component that does not exist as written is looked up without
//   regard to case, so upper-case stored directories find lower-case files.
namespace vx
{
// The settings home: $VX_HOME, else $XDG_CONFIG_HOME/velmora, else
// ~/.config/velmora (created with mode 0700 on first use).
VXHOST_API std::string SettingsHome();

// The host directory of drive 1 (A:) .. 26 (Z:), empty when the drive has none.
VXHOST_API std::string DriveRoot(int drive);

// The drive (1..26) whose root holds the current directory, 0 when none does.
VXHOST_API int CurrentDrive();

// The full Windows form of a path, resolved against the current directory
// without touching the disk: "C:\A\B" (a trailing backslash stays). False for
// a null, empty or UNC path.
VXHOST_API bool FullWindowsPath(const char* path, CString& full);

// The host path of a Windows path, each component matched without regard to
// case where the exact name is missing. False when the drive has no root.
VXHOST_API bool TryToHostPath(const char* windowsPath, std::string& hostPath);
// The same, empty on failure.
VXHOST_API std::string ToHostPath(const char* windowsPath);

// The Windows form (code page 1252) of a host path in UTF-8; relative paths
// are taken from the current directory. Empty when no drive holds it.
VXHOST_API CString FromHostPath(const std::string& hostPath);

// The Windows directory ($VX_HOME/windows), created on first use.
VXHOST_API std::string WindowsDirectoryHost();

// Compares two code page 1252 names as the file system of Windows does.
VXHOST_API bool EqualNoCase(const std::string& left, const std::string& right);
// The upper-case form used for comparisons without regard to case.
VXHOST_API std::string FoldCase(const std::string& text);
}

namespace vx
{
// May a file be created, renamed or removed in the directory that holds
// `hostPath`? A directory without the owner's write bit is read-only for
// everybody, the superuser included, as a read-only folder is on Windows.
// True when the directory is missing (the call itself then fails).
VXHOST_API bool MayCreateIn(const std::string& hostPath);
}
