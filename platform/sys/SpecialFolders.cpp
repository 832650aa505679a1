/*
 * Maps a shell folder number to a host directory taken from XDG variables, the home directory or
 * the settings home. Creates the directory and its parents on request, then converts the host path
 * to a Windows path for the caller's buffer. SHGetSpecialFolderPathA is a thin wrapper that turns
 * its create flag into CSIDL_FLAG_CREATE.
 */
#include "platform/sys/SpecialFolders.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sys/HostPath.h"
#include "platform/sys/WinError.h"

namespace
{
std::string FromEnvironment(const char* variable, const char* fallbackBelowHome)
{
    // Only an absolute value is used; an unset, empty or relative one falls back below HOME, or
    // below /tmp without HOME. With XDG_DATA_HOME unset and HOME=/home/u this gives
    // /home/u/.local/share.
    const char* value = std::getenv(variable);
    if (value && *value == '/')
        return value;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/" + fallbackBelowHome;
}

bool FolderHost(int folder, std::string& host)
{
    switch (folder) {
    case CSIDL_APPDATA: host = FromEnvironment("XDG_DATA_HOME", ".local/share"); return true;
    case CSIDL_LOCAL_APPDATA: host = FromEnvironment("XDG_STATE_HOME", ".local/state"); return true;
    case CSIDL_PERSONAL: host = FromEnvironment("XDG_DOCUMENTS_DIR", "Documents"); return true;
    case CSIDL_COMMON_APPDATA: host = vx::SettingsHome() + "/common"; return true;
    case CSIDL_WINDOWS: host = vx::WindowsDirectoryHost(); return true;
    case CSIDL_SYSTEM: host = vx::WindowsDirectoryHost() + "/system"; return true;
    default: return false;
    }
}

bool MakeAll(const std::string& path)
{
    // The search starts at index 1 so a leading slash does not make an empty first prefix. "/a/b"
    // creates "/a" and then "/a/b", the last pass using substr(0, npos). Existing directories pass
    // through EEXIST.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}
}

HRESULT SHGetFolderPathA(HWND, int folder, HANDLE, DWORD, LPSTR path)
{
    if (path == nullptr)
        return E_INVALIDARG;
    path[0] = '\0';
    std::string host;
    // Flag bits are masked off before the lookup, so CSIDL_APPDATA | CSIDL_FLAG_CREATE (0x801A)
    // still finds the folder.
    if (!FolderHost(folder & ~CSIDL_FLAG_MASK, host))
        return E_INVALIDARG;
    struct stat info {};
    bool exists = ::stat(host.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    if (!exists && (folder & CSIDL_FLAG_CREATE))
        exists = MakeAll(host);
    // The path is converted and copied even when the folder is missing, so on E_FAIL the caller
    // still gets the path. MAX_PATH must leave room for the terminating zero.
    CString windows = vx::FromHostPath(host);
    if (windows.IsEmpty() || windows.GetLength() >= MAX_PATH)
        return E_FAIL;
    std::memcpy(path, windows.GetString(), static_cast<std::size_t>(windows.GetLength()) + 1);
    return exists ? S_OK : E_FAIL;
}

BOOL SHGetSpecialFolderPathA(HWND owner, LPSTR path, int folder, BOOL create)
{
    // TRUE only for S_OK; a missing folder or an unknown number both give FALSE.
    return SHGetFolderPathA(owner, folder | (create ? CSIDL_FLAG_CREATE : 0), nullptr, 0, path) == S_OK;
}
