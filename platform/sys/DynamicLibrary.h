#pragma once

#include <string>

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"

// Run-time loading of libraries over the host's loader. Windows module names
// map to shared objects: "VxBasics250" and "VxBasics250.dll" both load
// libVxBasics250.so. A name without a directory is searched only in the
// directory of the host layer and the library, then in the system's library
// directories; never in the current directory.

typedef INT_PTR (*FARPROC)();

VXHOST_API HMODULE LoadLibraryA(LPCSTR name);
VXHOST_API FARPROC GetProcAddress(HMODULE module, LPCSTR procedureName);
VXHOST_API BOOL FreeLibrary(HMODULE module);
// Null: the main program. A name finds a registered module or a loaded library.
VXHOST_API HMODULE GetModuleHandleA(LPCSTR name);
// The module's file as a Windows path; a cut result ends in NUL, returns
// `size` and sets ERROR_INSUFFICIENT_BUFFER.
VXHOST_API DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);

namespace vx
{
// The host file of a library name as LoadLibraryA would find it; false when
// no file matches.
VXHOST_API bool FindLibraryFile(const char* name, std::string& hostPath);
// The host file of a module handle (registered module, loaded library, or the
// main program for null); empty when unknown.
VXHOST_API std::string ModuleHostPath(HMODULE module);
}
