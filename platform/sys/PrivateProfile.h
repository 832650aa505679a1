#pragma once

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"

// INI-file settings with the semantics of the Windows profile functions. A
// file name without a directory lives in the Windows directory, and the
// "profile" functions use WIN.INI there. Every write replaces the file
// atomically, so a reader or a crash never sees half a file.
//
// Lists (a null section: the section names; a null key: the keys of a
// section) are NUL-separated and end in a second NUL; when the buffer is too
// small they are cut, still end in two NULs, and the result is size - 2.

VXHOST_API DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                          DWORD size, LPCSTR fileName);
VXHOST_API UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
// A null key deletes the section, a null value the key. Names holding line
// breaks (or a key holding "=", a section holding "]") and values holding
// line breaks are refused with ERROR_INVALID_PARAMETER: they would change
// the structure of the file.
VXHOST_API BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
// "key=value" lines of a section, NUL-separated, double NUL at the end.
VXHOST_API DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName);
VXHOST_API DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR fileName);

// The same on WIN.INI.
VXHOST_API DWORD GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size);
VXHOST_API UINT GetProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue);
VXHOST_API BOOL WriteProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value);
