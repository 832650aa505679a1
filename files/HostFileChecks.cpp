/*
 * Host file system helpers for the file classes: link detection through lstat, checks on directory
 * entry names, the system text of a Win32 error and conversion of UTF-8 literals to code page
 * 1252.
 */
#include "files/HostFileChecks.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/core/Cp1252.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/SystemMessages.h"
#include "platform/sys/WinError.h"

namespace vx::files
{
bool IsSymbolicLink(const char* windowsPath)
{
    std::string host;
    if (windowsPath == nullptr || !vx::TryToHostPath(windowsPath, host))
        return false;
    // Trailing slashes go, keeping a lone "/", because lstat would follow a link to a directory
    // when given a trailing slash.
    while (host.size() > 1 && host.back() == '/')
        host.pop_back();
    struct stat info {};
    // A null or unconvertible path, or a missing entry, gives false.
    return ::lstat(host.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool IsJoinableEntryName(const char* name)
{
    // The name must be non-empty, must not be "." or "..", and must hold no separator of either
    // kind.
    return name != nullptr && *name != '\0' && !IsDotEntry(name) && std::strpbrk(name, "\\/") == nullptr;
}

bool IsDotEntry(const char* name)
{
    return name != nullptr && (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0);
}

CString SystemErrorText(DWORD error)
{
    char buffer[512];
    // Language 0 lets the system choose, and the 512-byte buffer bounds the text.
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        buffer, sizeof buffer, nullptr);
    if (length > 0) {
        // The system's texts end in a line break; the messages here go on after them.
        CString text(buffer, static_cast<int>(length));
        text.TrimRight("\r\n");
        return text;
    }
    // Used when the system has no text for the code; the number is kept so the error can still be
    // identified.
    CString unknown;
    unknown.Format("Unbekannter Fehler (%lu).", static_cast<unsigned long>(error));
    return unknown;
}

CString Text(const char* utf8)
{
    return CString(vx::cp1252::FromUtf8(utf8 ? utf8 : ""));
}
}
