#pragma once

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"

// The shell's special folders on the host: the roaming application data are
// $XDG_DATA_HOME (~/.local/share), the local ones $XDG_STATE_HOME
// (~/.local/state), the documents $XDG_DOCUMENTS_DIR (~/Documents), the
// Windows and system directories those of the settings home.

#define CSIDL_PERSONAL        0x0005
#define CSIDL_APPDATA         0x001A
#define CSIDL_LOCAL_APPDATA   0x001C
#define CSIDL_COMMON_APPDATA  0x0023
#define CSIDL_WINDOWS         0x0024
#define CSIDL_SYSTEM          0x0025
#define CSIDL_FLAG_CREATE     0x8000
#define CSIDL_FLAG_MASK       0xFF00

#define SHGFP_TYPE_CURRENT 0
#define SHGFP_TYPE_DEFAULT 1

// S_OK with the folder in `path` (MAX_PATH characters); E_FAIL when the folder
// does not exist (and was not to be created), E_INVALIDARG for an unknown one.
VXHOST_API HRESULT SHGetFolderPathA(HWND owner, int folder, HANDLE token, DWORD flags, LPSTR path);
VXHOST_API BOOL SHGetSpecialFolderPathA(HWND owner, LPSTR path, int folder, BOOL create);
