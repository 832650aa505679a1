#pragma once

#include <string>

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

// Checks on the host file system that the Win32 calls of the host layer do
// not offer: they follow symbolic links, which removal and copying must not.
namespace vx::files
{
// Is the last component of the Windows path a symbolic link (dangling or not)?
bool IsSymbolicLink(const char* windowsPath);

// May a directory entry name be joined to its directory? Names holding a
// separator would name another file (".." or one outside the tree).
bool IsJoinableEntryName(const char* name);

// "." and "..".
bool IsDotEntry(const char* name);

// The system's German text for a Win32 error code.
CString SystemErrorText(DWORD error);

// A German text of this unit, written in UTF-8 here, as code page 1252.
CString Text(const char* utf8);
}
