/*
 * Keeps the debug mode in one mutex-guarded cache that the first IsVxDebugMode fills from the
 * registry and SetVxDebugMode overwrites. The version functions turn a module argument into a file
 * with VersionFile and load that file's whole version record with LoadVersionRecord. They then
 * read either the fixed part (the four version numbers) or a string value from a language block.
 * The text overloads and GetLibVersion build on the numeric function, and the item overload of
 * VxGetModuleInformation builds on the key overload.
 */
#include "frame/ModuleServices.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/sys/DynamicLibrary.h"
#include "platform/sys/Registry.h"
#include "platform/sys/VersionInfo.h"

namespace
{
// -1 until the registry has been read.
struct DebugModeCache
{
    std::mutex lock;
    long mode = -1;
};

DebugModeCache& DebugMode()
{
    static DebugModeCache cache;
    return cache;
}

long ReadDebugMode()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Velmora", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    char text[261] = {};
    DWORD type = 0;
    // One byte less than the buffer, so the zero-filled last byte stays a terminator whatever the
    // registry writes.
    DWORD size = sizeof text - 1;
    LSTATUS result = RegQueryValueExA(key, "Debug", nullptr, &type, reinterpret_cast<LPBYTE>(text), &size);
    RegCloseKey(key);
    // A value that does not end in its NUL is not taken: it might run on.
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) || size == 0 || text[size - 1] != '\0')
        return 0;
    // atol gives 0 for text without leading digits. A stored "-1" comes back as -1, which leaves
    // the cache marked unread, so the registry is read again on the next call.
    return std::atol(text);
}

// The file whose record describes `module`, as the version functions see it.
CString VersionFile(const char* module)
{
    char path[4096] = {};
    if (module == nullptr) {
        GetModuleFileNameA(nullptr, path, sizeof path);
        return path;
    }
    // A name with a dot is passed on as it stands. A name without one that is not a loaded module
    // also goes on unchanged.
    if (std::strchr(module, '.') != nullptr)
        return module;
    if (HMODULE loaded = GetModuleHandleA(module); loaded && GetModuleFileNameA(loaded, path, sizeof path) > 0)
        return path;
    return module;
}

bool LoadVersionRecord(const char* module, std::vector<unsigned char>& record)
{
    CString file = VersionFile(module);
    if (file.IsEmpty())
        return false;
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(file, &handle);
    if (size == 0)
        return false;
    record.assign(size, 0);
    return GetFileVersionInfoA(file, handle, size, record.data()) != FALSE;
}
}

long IsVxDebugMode()
{
    auto& cache = DebugMode();
    std::lock_guard guard(cache.lock);
    if (cache.mode == -1) {
        cache.mode = 0;
        cache.mode = ReadDebugMode();
    }
    return cache.mode;
}

void SetVxDebugMode(long mode)
{
    auto& cache = DebugMode();
    std::lock_guard guard(cache.lock);
    cache.mode = mode;
}

int VxGetModuleVersion(unsigned* major, unsigned* minor, unsigned* build, unsigned* revision, int productVersion,
                       const char* module)
{
    // Zeroed first, so every failure path below leaves 0 in each output that was given.
    for (unsigned* output : {major, minor, build, revision}) {
        if (output)
            *output = 0;
    }
    std::vector<unsigned char> record;
    if (!LoadVersionRecord(module, record))
        return 0;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(record.data(), "\\", reinterpret_cast<LPVOID*>(&fixed), &length) || fixed == nullptr ||
        length < sizeof(VS_FIXEDFILEINFO))
        return 0;

    // Example: -1 with module "x.dll" reads the product version, and -1 with a null module reads
    // the file version; 0, or any value other than 1 and -1, also reads the file version.
    bool product = productVersion == 1 || (productVersion == -1 && module != nullptr);
    // Each DWORD holds two 16-bit numbers: dwFileVersionMS 0x00020005 gives major 2 and minor 5.
    DWORD most = product ? fixed->dwProductVersionMS : fixed->dwFileVersionMS;
    DWORD least = product ? fixed->dwProductVersionLS : fixed->dwFileVersionLS;
    if (major)
        *major = most >> 16;
    if (minor)
        *minor = most & 0xFFFF;
    if (build)
        *build = least >> 16;
    if (revision)
        *revision = least & 0xFFFF;
    return 1;
}

int VxGetModuleVersion(CString& text, int shortForm, int productVersion, const char* module)
{
    text.Empty();
    unsigned major = 0, minor = 0, build = 0, revision = 0;
    int result = VxGetModuleVersion(&major, &minor, &build, &revision, productVersion, module);
    if (result == 0)
        return 0;
    // Major 2, minor 5, build 3, revision 10 give "2.05" in the short form or "2.05.03.0010" in
    // the long one.
    if (shortForm)
        text.Format("%u.%02u", major, minor);
    else
        text.Format("%u.%02u.%02u.%04u", major, minor, build, revision);
    return result;
}

CString GetLibVersion()
{
    CString text;
    VxGetModuleVersion(text, 1, -1, nullptr);
    return text;
}

int VxGetModuleInformation(CString& text, int item, const char* module)
{
    static const char* const keys[] = {"CompanyName", "FileDescription", "LegalCopyright", "SpecialBuild"};
    text.Empty();
    if (item < 0 || item > 3)
        return 0;
    return VxGetModuleInformation(text, keys[item], module);
}

int VxGetModuleInformation(CString& text, const char* key, const char* module)
{
    text.Empty();
    if (key == nullptr)
        return 0;
    std::vector<unsigned char> record;
    if (!LoadVersionRecord(module, record))
        return 0;
    for (const char* block : {"\\StringFileInfo\\040704b0\\", "\\StringFileInfo\\040904E4\\"}) {
        CString query = CString(block) + key;
        char* value = nullptr;
        UINT length = 0;
        // The value points into `record`, so it is copied into `text` before the vector goes out
        // of scope.
        if (VerQueryValueA(record.data(), query, reinterpret_cast<LPVOID*>(&value), &length) && value) {
            text = value;
            return 1;
        }
    }
    return 0;
}
