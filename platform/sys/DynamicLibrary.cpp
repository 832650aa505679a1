/*
 * Emulates Win32 module loading on top of dlopen. A Windows module name or path becomes candidate
 * shared-object names, which are searched for on the host. Each library loaded is kept in a locked
 * table under an invented handle with a reference count. GetProcAddress, FreeLibrary,
 * GetModuleHandleA and GetModuleFileNameA resolve handles through that table, or through the
 * module registry for modules it already knows. Errors are reported through SetLastError with
 * Win32 codes.
 */
#include "platform/sys/DynamicLibrary.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/ModuleRegistry.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/WinError.h"

namespace
{
struct LoadedLibrary
{
    void* handle = nullptr;
    std::string path;
    std::string name;       // as the caller asked for it
    // Counts LoadLibraryA calls not yet matched by FreeLibrary.
    int references = 0;
};

// Libraries loaded through LoadLibraryA, by the handle given out.
struct LibraryTable
{
    std::mutex lock;
    std::map<std::uintptr_t, LoadedLibrary> libraries;
    // Handles start away from zero and step by 4: the first two loads get 0x4000 and 0x4004, so no
    // handle is null and freed handles are not handed out again.
    std::uintptr_t nextHandle = 0x4000;
};

LibraryTable& Libraries()
{
    // A function-local static, so the table exists on first use whatever the order of static
    // initialisation.
    static LibraryTable table;
    return table;
}

std::string DirectoryOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    // A name with no slash gives an empty string, which the search list skips.
    return slash == std::string::npos ? std::string() : slash == 0 ? "/" : path.substr(0, slash);
}

std::string OwnDirectory()
{
    Dl_info info {};
    // Finds the shared object holding this code by asking where LoadLibraryA lives. A relative or
    // unknown file name gives nothing.
    if (::dladdr(reinterpret_cast<void*>(&LoadLibraryA), &info) && info.dli_fname && info.dli_fname[0] == '/')
        return DirectoryOf(info.dli_fname);
    return {};
}

// Where bare names are looked for: beside the host layer and the library,
// then the absolute entries of LD_LIBRARY_PATH and the system directories.
std::vector<std::string> SearchDirectories()
{
    std::vector<std::string> directories;
    // Keeps only absolute directories, each once, in order of first appearance.
    auto add = [&](const std::string& directory) {
        if (directory.empty() || directory[0] != '/')
            return;
        for (const auto& known : directories) {
            if (known == directory)
                return;
        }
        directories.push_back(directory);
    };
    add(OwnDirectory());
    // Also searches beside the registered module of that name, when the registry has it.
    if (HINSTANCE library = vx::ModuleRegistry::FindByName("VxTool250"))
        add(DirectoryOf(vx::ModuleRegistry::Path(library)));
    if (const char* list = std::getenv("LD_LIBRARY_PATH")) {
        std::string entries = list;
        std::size_t start = 0;
        // Splits on colons, keeping empty fields: 'a::/b' yields 'a', '' and '/b', and only '/b'
        // is kept by add.
        while (start <= entries.size()) {
            std::size_t end = entries.find(':', start);
            add(entries.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    // The fixed system directories come last, so the host's own and the user's directories are
    // searched first.
    for (const char* system : {"/usr/local/lib", "/usr/lib/x86_64-linux-gnu", "/lib/x86_64-linux-gnu",
                               "/usr/lib/aarch64-linux-gnu", "/usr/lib64", "/usr/lib", "/lib"})
        add(system);
    return directories;
}

bool EndsWithNoCase(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && vx::EqualNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// The file names a Windows module name may have on the host.
std::vector<std::string> Candidates(std::string name)
{
    // Strips .dll regardless of case. 'Foo.dll' tries 'libFoo.so' then 'Foo.so', and 'libbar'
    // tries 'libbar.so' then 'liblibbar.so'. A name ending in .so or containing .so. is used as it
    // is.
    if (EndsWithNoCase(name, ".dll"))
        name.resize(name.size() - 4);
    if (EndsWithNoCase(name, ".so") || name.find(".so.") != std::string::npos)
        return {name};
    if (name.compare(0, 3, "lib") == 0)
        return {name + ".so", "lib" + name + ".so"};
    return {"lib" + name + ".so", name + ".so"};
}

// A file of that name in the directory, the exact name first, else without regard to case.
bool FindInDirectory(const std::string& directory, const std::string& name, std::string& found)
{
    std::string exact = directory + "/" + name;
    struct stat info {};
    // The exact name costs one stat, so it is tried first. The scan then takes the first entry
    // that matches ignoring case and is a regular file.
    if (::stat(exact.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        found = exact;
        return true;
    }
    DIR* handle = ::opendir(directory.c_str());
    if (!handle)
        return false;
    bool matched = false;
    while (dirent* entry = ::readdir(handle)) {
        if (vx::EqualNoCase(entry->d_name, name)) {
            std::string candidate = directory + "/" + entry->d_name;
            if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
                found = candidate;
                matched = true;
                break;
            }
        }
    }
    ::closedir(handle);
    return matched;
}

LoadedLibrary* Lookup(LibraryTable& table, HMODULE module)
{
    auto it = table.libraries.find(reinterpret_cast<std::uintptr_t>(module));
    return it == table.libraries.end() ? nullptr : &it->second;
}
}

namespace vx
{
bool FindLibraryFile(const char* name, std::string& hostPath)
{
    if (name == nullptr || *name == '\0')
        return false;
    std::string text = name;
    // A name with either separator is a path, so only its own directory is searched: the
    // candidates first, then the name as written.
    if (text.find_first_of("\\/") != std::string::npos) {
        // A path: its own directory only.
        std::string host;
        if (!TryToHostPath(name, host))
            return false;
        std::string directory = DirectoryOf(host);
        std::string file = host.substr(host.rfind('/') + 1);
        for (const auto& candidate : Candidates(file)) {
            if (FindInDirectory(directory, candidate, hostPath))
                return true;
        }
        return FindInDirectory(directory, file, hostPath);
    }
    // Bare names are converted from code page 1252 to UTF-8 before the host file system is
    // searched.
    std::string utf8 = cp1252::ToUtf8(text);
    // Directory order outranks name order, so every candidate is tried in one directory before the
    // next directory.
    for (const auto& directory : SearchDirectories()) {
        for (const auto& candidate : Candidates(utf8)) {
            if (FindInDirectory(directory, candidate, hostPath))
                return true;
        }
    }
    return false;
}

std::string ModuleHostPath(HMODULE module)
{
    // A null handle means the application itself.
    if (module == nullptr)
        return ModuleRegistry::Path(ModuleRegistry::Application());
    if (ModuleRegistry::IsModule(module))
        return ModuleRegistry::Path(module);
    auto& table = Libraries();
    std::lock_guard guard(table.lock);
    LoadedLibrary* library = Lookup(table, module);
    return library ? library->path : std::string();
}
}

HMODULE LoadLibraryA(LPCSTR name)
{
    std::string path;
    if (!vx::FindLibraryFile(name, path)) {
        SetLastError(name == nullptr ? ERROR_INVALID_PARAMETER : ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    auto& table = Libraries();
    std::lock_guard guard(table.lock);
    // Loading the same file again returns the existing handle with one more reference, so each
    // LoadLibraryA needs its own FreeLibrary.
    for (auto& [handle, library] : table.libraries) {
        if (library.path == path) {
            ++library.references;
            return reinterpret_cast<HMODULE>(handle);
        }
    }
    // RTLD_NOW resolves every symbol at load time, so missing dependencies fail here. RTLD_LOCAL
    // keeps the library's symbols out of the global namespace.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        SetLastError(ERROR_BAD_EXE_FORMAT);
        return nullptr;
    }
    std::uintptr_t id = table.nextHandle;
    table.nextHandle += 4;
    // The name is stored as the caller gave it, so that GetModuleHandleA can match it later.
    table.libraries.emplace(id, LoadedLibrary{handle, path, name, 1});
    return reinterpret_cast<HMODULE>(id);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procedureName)
{
    // IS_INTRESOURCE is true for pointer values that fit in 16 bits, which is how Win32 passes
    // ordinals.
    if (procedureName == nullptr || IS_INTRESOURCE(procedureName)) {
        // Exports by ordinal do not exist on this platform.
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    void* handle = nullptr;
    bool borrowed = false;
    {
        auto& table = Libraries();
        std::lock_guard guard(table.lock);
        if (LoadedLibrary* library = Lookup(table, module))
            handle = library->handle;
    }
    if (handle == nullptr) {
        // Outside the table, only the application or a registry module is accepted, and it must
        // already be mapped; any other handle fails.
        std::string path = module == nullptr || vx::ModuleRegistry::IsModule(module) ? vx::ModuleHostPath(module)
                                                                                      : std::string();
        if (path.empty()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        // A module that is already mapped: look into it without loading anything.
        handle = module == nullptr ? ::dlopen(nullptr, RTLD_NOW) : ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        // The dlopen above raised the reference count, so dlclose after dlsym drops it again
        // without unmapping the module.
        borrowed = true;
        if (handle == nullptr) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
    }
    void* symbol = ::dlsym(handle, procedureName);
    if (borrowed)
        ::dlclose(handle);
    if (symbol == nullptr) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module)
{
    auto& table = Libraries();
    std::lock_guard guard(table.lock);
    auto it = table.libraries.find(reinterpret_cast<std::uintptr_t>(module));
    if (it == table.libraries.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // The library is closed and its handle retired only when the last reference goes. An unknown
    // or already freed handle fails with ERROR_INVALID_HANDLE.
    if (--it->second.references == 0) {
        ::dlclose(it->second.handle);
        table.libraries.erase(it);
    }
    return TRUE;
}

HMODULE GetModuleHandleA(LPCSTR name)
{
    if (name == nullptr)
        return vx::ModuleRegistry::Application();
    // Registry modules take precedence over libraries loaded through LoadLibraryA.
    if (HINSTANCE module = vx::ModuleRegistry::FindByName(name))
        return module;
    auto& table = Libraries();
    std::lock_guard guard(table.lock);
    std::string wanted = name;
    for (auto& [handle, library] : table.libraries) {
        std::string file = library.path.substr(library.path.rfind('/') + 1);
        for (const auto& candidate : Candidates(vx::cp1252::ToUtf8(wanted))) {
            // Matches the name given to LoadLibraryA or a candidate file name, ignoring case. For
            // example, 'Foo' finds a library loaded from libfoo.so, through the candidate
            // libFoo.so.
            if (vx::EqualNoCase(library.name, wanted) || vx::EqualNoCase(file, candidate))
                return reinterpret_cast<HMODULE>(handle);
        }
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size)
{
    // An unknown module is checked before the buffer, so it reports ERROR_MOD_NOT_FOUND even when
    // no buffer is given.
    std::string host = vx::ModuleHostPath(module);
    if (host.empty()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    std::string text = vx::FromHostPath(host).Std();
    if (fileName == nullptr || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // If the buffer is too small, it is filled and cut. For example, a 20-character path into a
    // size of 10 copies 9 characters and a terminator, and returns 10 with
    // ERROR_INSUFFICIENT_BUFFER.
    if (text.size() >= size) {
        std::memcpy(fileName, text.data(), size - 1);
        fileName[size - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(fileName, text.c_str(), text.size() + 1);
    SetLastError(ERROR_SUCCESS);
    // On success the returned length excludes the terminator.
    return static_cast<DWORD>(text.size());
}
