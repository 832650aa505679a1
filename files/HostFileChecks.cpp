#include "files/HostFileChecks.h"

#include <sys/stat.h>

#include <cstring>

#include "platform/core/Cp1252.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/WinError.h"

namespace vx::files
{
bool IsSymbolicLink(const char* windowsPath)
{
    std::string host;
    if (windowsPath == nullptr || !vx::TryToHostPath(windowsPath, host))
        return false;
    while (host.size() > 1 && host.back() == '/')
        host.pop_back();
    struct stat info {};
    return ::lstat(host.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool IsJoinableEntryName(const char* name)
{
    return name != nullptr && *name != '\0' && !IsDotEntry(name) && std::strpbrk(name, "\\/") == nullptr;
}

bool IsDotEntry(const char* name)
{
    return name != nullptr && (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0);
}

CString SystemErrorText(DWORD error)
{
    const char* text = nullptr;
    switch (error) {
    case ERROR_SUCCESS: text = "Der Vorgang wurde erfolgreich beendet."; break;
    case ERROR_FILE_NOT_FOUND: text = "Das System kann die angegebene Datei nicht finden."; break;
    case ERROR_PATH_NOT_FOUND: text = "Das System kann den angegebenen Pfad nicht finden."; break;
    case ERROR_ACCESS_DENIED: text = "Zugriff verweigert"; break;
    case ERROR_CURRENT_DIRECTORY: text = "Das Verzeichnis kann nicht entfernt werden."; break;
    case ERROR_WRITE_PROTECT: text = "Der Datenträger ist schreibgeschützt."; break;
    case ERROR_SHARING_VIOLATION:
        text = "Der Prozess kann nicht auf die Datei zugreifen, da sie von einem anderen Prozess verwendet wird.";
        break;
    case ERROR_DIR_NOT_EMPTY: text = "Das Verzeichnis ist nicht leer."; break;
    case ERROR_DIRECTORY: text = "Der Verzeichnisname ist ungültig."; break;
    case ERROR_INVALID_NAME: text = "Die Syntax für den Dateinamen, Verzeichnisnamen oder die Datenträgerbezeichnung ist falsch."; break;
    default: break;
    }
    if (text != nullptr)
        return Text(text);
    CString unknown;
    unknown.Format("Unbekannter Fehler (%lu).", static_cast<unsigned long>(error));
    return unknown;
}

CString Text(const char* utf8)
{
    return CString(vx::cp1252::FromUtf8(utf8 ? utf8 : ""));
}
}
