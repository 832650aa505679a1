#include "platform/sys/PrivateProfile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sys/AtomicFile.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/WinError.h"

namespace
{
constexpr const char* kWinIni = "win.ini";

// The host file of a profile name: a bare name lives in the Windows directory.
bool ProfileHostPath(LPCSTR fileName, std::string& hostPath)
{
    std::string name = fileName && *fileName ? fileName : kWinIni;
    if (name.find_first_of("\\/:") == std::string::npos) {
        CString directory = vx::FromHostPath(vx::WindowsDirectoryHost());
        if (directory.IsEmpty())
            return false;
        name = std::string(directory.GetString()) + "\\" + name;
    }
    return vx::TryToHostPath(name.c_str(), hostPath);
}

// Parsed files by host path. Every write replaces a file by a new one, so
// the identity and time of the file tell whether the parsed copy is current.
struct ParsedFile
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {};
    std::shared_ptr<const vx::IniFile> ini;
};

struct ProfileCache
{
    std::mutex lock;
    std::map<std::string, ParsedFile> files;
};

ProfileCache& Cache()
{
    static ProfileCache cache;
    return cache;
}

bool SameFile(const ParsedFile& parsed, const struct stat& info)
{
    return parsed.device == info.st_dev && parsed.inode == info.st_ino && parsed.size == info.st_size &&
           parsed.modified.tv_sec == info.st_mtim.tv_sec && parsed.modified.tv_nsec == info.st_mtim.tv_nsec;
}

// The file as it is now; a missing or unreadable file reads as empty.
std::shared_ptr<const vx::IniFile> LoadProfile(LPCSTR fileName)
{
    std::string hostPath;
    if (!ProfileHostPath(fileName, hostPath)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return nullptr;
    }
    struct stat info {};
    if (::stat(hostPath.c_str(), &info) != 0) {
        vx::SetLastErrorFromErrno(errno);
        return nullptr;
    }
    auto& cache = Cache();
    {
        std::lock_guard guard(cache.lock);
        auto it = cache.files.find(hostPath);
        if (it != cache.files.end() && SameFile(it->second, info))
            return it->second.ini;
    }
    std::string content;
    if (!vx::ReadWholeFile(hostPath, content)) {
        vx::SetLastErrorFromErrno(errno);
        return nullptr;
    }
    auto ini = std::make_shared<vx::IniFile>();
    ini->Parse(content);
    // File times are coarse and inode numbers come back, so a file changed
    // within the last moments could look unchanged: only settled files are kept.
    struct stat after {};
    bool settled = info.st_mtim.tv_sec + 2 < static_cast<std::int64_t>(std::time(nullptr));
    if (settled && ::stat(hostPath.c_str(), &after) == 0 && after.st_ino == info.st_ino &&
        after.st_size == info.st_size && static_cast<std::size_t>(info.st_size) == content.size()) {
        std::lock_guard guard(cache.lock);
        if (cache.files.size() >= 32)
            cache.files.clear();
        ParsedFile& parsed = cache.files[hostPath];
        parsed.device = info.st_dev;
        parsed.inode = info.st_ino;
        parsed.size = info.st_size;
        parsed.modified = info.st_mtim;
        parsed.ini = ini;
    }
    return ini;
}

DWORD CopyText(const std::string& text, LPSTR buffer, DWORD size)
{
    DWORD count = text.size() < size ? static_cast<DWORD>(text.size()) : size - 1;
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return count;
}

// NUL-separated list with a closing NUL; cut lists end in two NULs and return
// size - 2. `spare` bytes beyond the closing NUL must be free for the list to
// count as whole.
DWORD CopyList(const std::vector<std::string>& items, LPSTR buffer, DWORD size, DWORD spare = 0)
{
    std::string list;
    for (const auto& item : items) {
        list += item;
        list += '\0';
    }
    if (list.size() + 1 + spare <= size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        if (list.empty() && size > 1)
            buffer[1] = '\0';
        return static_cast<DWORD>(list.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

std::string DefaultText(LPCSTR defaultValue)
{
    std::string text = defaultValue ? defaultValue : "";
    // Trailing blanks of a default are not part of it.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

bool HasLineBreak(LPCSTR text)
{
    return text && std::strpbrk(text, "\r\n") != nullptr;
}

bool ValidNames(LPCSTR section, LPCSTR key, LPCSTR value)
{
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
        return false;
    if (std::strchr(section, ']') || *section == '\0')
        return false;
    if (key && (std::strchr(key, '=') || *key == '\0' || *key == '[' || *key == ';'))
        return false;
    return true;
}
}

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName)
{
    if (buffer == nullptr || size == 0)
        return 0;
    auto loaded = LoadProfile(fileName);
    const vx::IniFile& ini = loaded ? *loaded : vx::IniFile::Empty();
    if (section == nullptr)
        return CopyList(ini.SectionNames(), buffer, size);
    if (key == nullptr)
        return CopyList(ini.KeyNames(section), buffer, size);
    std::string value;
    if (!loaded || !ini.GetValue(section, key, value)) {
        value = DefaultText(defaultValue);
        if (loaded)
            SetLastError(ERROR_FILE_NOT_FOUND);
    }
    return CopyText(value, buffer, size);
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName)
{
    if (section == nullptr || key == nullptr)
        return static_cast<UINT>(defaultValue);
    char text[64];
    if (GetPrivateProfileStringA(section, key, "", text, sizeof text, fileName) == 0)
        return static_cast<UINT>(defaultValue);
    // Decimal with an optional sign, or hexadecimal after "0x"; text after the number is ignored.
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    unsigned long long number = 0;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        number = std::strtoull(p + 2, nullptr, 16);
    else
        number = std::strtoull(p, nullptr, 10);
    auto result = static_cast<UINT>(number);
    return negative ? 0u - result : result;
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName)
{
    if (section == nullptr) {
        // All three null only asks to flush a cache that we do not keep.
        SetLastError(key == nullptr && value == nullptr ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER);
        return key == nullptr && value == nullptr ? TRUE : FALSE;
    }
    if (!ValidNames(section, key, value)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string hostPath;
    if (!ProfileHostPath(fileName, hostPath)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    struct stat info {};
    bool readOnlyFile = ::stat(hostPath.c_str(), &info) == 0 && !(info.st_mode & S_IWUSR);
    if (readOnlyFile || !vx::MayCreateIn(hostPath)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    std::size_t slash = hostPath.rfind('/');
    vx::DirectoryLock lock(slash == 0 ? "/" : hostPath.substr(0, slash));

    vx::IniFile ini;
    std::string content;
    bool exists = vx::ReadWholeFile(hostPath, content);
    if (!exists && errno != ENOENT) {
        vx::SetLastErrorFromErrno(errno);
        return FALSE;
    }
    ini.Parse(content);

    bool changed = false;
    if (key == nullptr)
        changed = ini.DeleteSection(section);
    else if (value == nullptr)
        changed = ini.DeleteKey(section, key);
    else
        changed = ini.SetValue(section, key, value);
    if (!changed)
        return TRUE;

    int error = vx::ReplaceFileAtomically(hostPath, ini.Serialise());
    if (error != 0) {
        DWORD code = vx::SetLastErrorFromErrno(error);
        if (code == ERROR_FILE_NOT_FOUND)
            SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName)
{
    if (buffer == nullptr || size == 0)
        return 0;
    auto ini = LoadProfile(fileName);
    return CopyList(section && ini ? ini->SectionLines(section) : std::vector<std::string>(), buffer, size);
}

DWORD GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR fileName)
{
    if (buffer == nullptr || size == 0)
        return 0;
    auto ini = LoadProfile(fileName);
    // This list wants a byte more than it fills: a buffer of exactly its
    // size is reported as too small (size - 2), as callers of it expect.
    return CopyList(ini ? ini->SectionNames() : std::vector<std::string>(), buffer, size, 1);
}

DWORD GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size)
{
    return GetPrivateProfileStringA(section, key, defaultValue, buffer, size, kWinIni);
}

UINT GetProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue)
{
    return GetPrivateProfileIntA(section, key, defaultValue, kWinIni);
}

BOOL WriteProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value)
{
    return WritePrivateProfileStringA(section, key, value, kWinIni);
}
