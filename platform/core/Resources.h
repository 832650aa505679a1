#pragma once

#include <cstddef>

#include "platform/core/BasicTypes.h"
#include "platform/core/VxHostExport.h"

class CString;

// Predefined resource types.
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_VERSION MAKEINTRESOURCE(16)
#define RT_HTML MAKEINTRESOURCE(23)
#define RT_MANIFEST MAKEINTRESOURCE(24)

// The module searched first for resources (the application unless changed)
// and the application's own module.
VXHOST_API HINSTANCE AfxGetResourceHandle();
VXHOST_API void AfxSetResourceHandle(HINSTANCE module);
VXHOST_API HINSTANCE AfxGetInstanceHandle();
// The first module of the chain that has the resource; the resource handle
// when none has it.
VXHOST_API HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);

// Copies string `id` (truncated to bufferSize - 1 bytes, NUL-terminated) and
// returns its length; 0 when absent or the buffer is unusable. The given
// module is searched first, then the resource chain.
VXHOST_API int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int bufferSize);
inline int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int bufferSize)
{
    return LoadStringA(module, id, buffer, bufferSize);
}

// Binary resources, searched like strings. The HRSRC and HGLOBAL handles stay
// valid as long as their module is registered; nothing needs freeing.
VXHOST_API HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
inline HRSRC FindResource(HMODULE module, LPCSTR name, LPCSTR type)
{
    return FindResourceA(module, name, type);
}
VXHOST_API DWORD SizeofResource(HMODULE module, HRSRC resource);
VXHOST_API HGLOBAL LoadResource(HMODULE module, HRSRC resource);
VXHOST_API LPVOID LockResource(HGLOBAL data);
VXHOST_API BOOL FreeResource(HGLOBAL data);

// The resource data as the table holds it (no handle juggling).
VXHOST_API const unsigned char* VxFindResourceData(HMODULE module, LPCSTR name, LPCSTR type, std::size_t* size);
