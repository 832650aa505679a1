#pragma once

#include <string>

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"

// Module version records. Each module carries a record embedded at build time
// (see vx_add_version_record in cmake/VxHelpers.cmake): file and product
// version as four numbers, and string values such as "CompanyName" under the
// language blocks "040704b0" and "040904E4". These calls read it back from a
// module file on disk, in the layout of the Windows version functions.

struct VS_FIXEDFILEINFO
{
    DWORD dwSignature;          // 0xFEEF04BD
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;      // major << 16 | minor
    DWORD dwFileVersionLS;      // build << 16 | revision
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};

#define VS_FFI_SIGNATURE 0xFEEF04BDu
#define VFT_UNKNOWN 0x0u
#define VFT_APP     0x1u
#define VFT_DLL     0x2u

// The size of the buffer GetFileVersionInfoA needs; 0 when the file is missing
// (ERROR_FILE_NOT_FOUND) or has no record (ERROR_RESOURCE_TYPE_NOT_FOUND).
VXHOST_API DWORD GetFileVersionInfoSizeA(LPCSTR fileName, LPDWORD handle);
// Fills `data` (at least the size above) with the record.
VXHOST_API BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD handle, DWORD size, LPVOID data);
// "\" gives the VS_FIXEDFILEINFO, "\VarFileInfo\Translation" the language and
// code page pairs, "\StringFileInfo\<block>\<name>" a string (code page
// 1252, length with its NUL). Pointers point into `block`.
VXHOST_API BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* length);

namespace vx
{
// The host file that a version query for `fileName` reads: a path as it
// stands, a bare name as a loaded module or a library of the search path.
VXHOST_API bool VersionFileHostPath(const char* fileName, std::string& hostPath);
}
