/*
 * Keeps a process-wide registry of modules whose records double as HINSTANCE handles, and searches
 * their compiled resource tables. Each public method takes the registry's mutex before it touches
 * the registry. FindRecord accepts a handle only by comparing it with the owned records.
 * EnsureApplication creates the main-program record at the head of the chain on first need.
 * SearchOrder builds the list, without duplicates, that FindString and FindBinary walk. A record's
 * string index is rebuilt whenever its table changes; binary tables are scanned entry by entry.
 */
#include "platform/core/ModuleRegistry.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/core/CString.h"

namespace vx
{
namespace
{
// A registered module; its address is the module's HINSTANCE.
struct ModuleRecord : HINSTANCE__
{
    std::string name;
    std::string path;
    const VxResourceTable* resources = nullptr;
    // The pointers lead into the caller's table, which the record does not own. The table must
    // outlive the record or be replaced through SetResources.
    std::unordered_map<unsigned, const VxStringResource*> stringsById;   // built from `resources`

    // Entries without text are skipped. For a duplicate id, emplace keeps the first entry in table
    // order.
    void IndexStrings()
    {
        stringsById.clear();
        if (resources == nullptr || resources->strings == nullptr)
            return;
        for (std::size_t i = 0; i < resources->stringCount; ++i) {
            const VxStringResource& entry = resources->strings[i];
            if (entry.text != nullptr)
                stringsById.emplace(entry.id, &entry);
        }
    }
};

struct Registry
{
    std::mutex lock;
    // Owns every record. `chain`, `application` and `resourceHandle` point into it, so a record
    // must leave all three before it is erased here.
    std::vector<std::unique_ptr<ModuleRecord>> modules;
    std::vector<ModuleRecord*> chain;          // application first
    ModuleRecord* application = nullptr;
    ModuleRecord* resourceHandle = nullptr;   // null: the application
};

// Never destroyed: libraries and static destructors may look up resources
// until the very end of the process.
Registry& TheRegistry()
{
    static Registry* registry = new Registry;
    return *registry;
}

// Compares through CString::CompareNoCase.
bool EqualNoCase(const std::string& left, const std::string& right)
{
    return CString(left).CompareNoCase(right.c_str()) == 0;
}

std::string StripModuleExtension(std::string name)
{
    for (const char* extension : {".dll", ".so", ".exe"}) {
        const std::size_t length = std::strlen(extension);
        // The name must be longer than the extension, so ".so" alone stays as it is. "Tool.DLL"
        // becomes "Tool".
        if (name.size() > length && EqualNoCase(name.substr(name.size() - length), extension))
            return name.substr(0, name.size() - length);
    }
    return name;
}

// "libVxTool250.so.2.50.1" -> "VxTool250"
std::string FileBaseName(const std::string& path)
{
    // Without a '/', find_last_of returns npos, npos + 1 wraps to 0, and the whole string is kept.
    std::string base = path.substr(path.find_last_of('/') + 1);
    // "lib" is dropped only from names that contain ".so".
    if (base.rfind("lib", 0) == 0 && base.find(".so") != std::string::npos)
        base = base.substr(3);
    const std::size_t so = base.find(".so");
    if (so != std::string::npos)
        base.resize(so);
    return base;
}

std::string CanonicalPath(const char* path)
{
    if (path == nullptr || *path == '\0')
        return std::string();
    char resolved[PATH_MAX];
    // When realpath fails, for example for a missing file, the path is returned as it was given.
    if (realpath(path, resolved) != nullptr)
        return resolved;
    return path;
}

std::string PathOfAddress(const void* address)
{
    if (address == nullptr)
        return std::string();
    Dl_info info{};
    // dladdr names the file of the loaded object that contains the address.
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr)
        return std::string();
    return CanonicalPath(info.dli_fname);
}

ModuleRecord* FindRecord(Registry& registry, HINSTANCE module)
{
    if (module == nullptr)
        return nullptr;
    for (auto& record : registry.modules) {
        if (static_cast<HINSTANCE>(record.get()) == module)
            return record.get();
    }
    return nullptr;
}

// Callers must already hold the registry lock, because this function does not lock.
ModuleRecord* EnsureApplication(Registry& registry)
{
    if (registry.application != nullptr)
        return registry.application;
    auto record = std::make_unique<ModuleRecord>();
    record->path = CanonicalPath("/proc/self/exe");
    record->name = StripModuleExtension(FileBaseName(record->path));
    if (record->name.empty())
        record->name = "application";
    registry.application = record.get();
    // Inserted at the front, so the application heads the chain even when libraries appended
    // themselves first.
    registry.chain.insert(registry.chain.begin(), record.get());
    registry.modules.push_back(std::move(record));
    return registry.application;
}

// The modules in search order: the given one, the resource handle, the chain.
std::vector<ModuleRecord*> SearchOrder(Registry& registry, HINSTANCE module)
{
    EnsureApplication(registry);
    std::vector<ModuleRecord*> order;
    // Skips nulls and records already listed. With resource handle unset, chain [App, A, B] and
    // module B, the order is [B, App, A].
    auto add = [&order](ModuleRecord* record) {
        if (record != nullptr && std::find(order.begin(), order.end(), record) == order.end())
            order.push_back(record);
    };
    add(FindRecord(registry, module));
    add(registry.resourceHandle != nullptr ? registry.resourceHandle : registry.application);
    for (ModuleRecord* record : registry.chain)
        add(record);
    return order;
}

const char* TypeName(const char* type)
{
    if (!IS_INTRESOURCE(type))
        return type;
    // An integer type without an entry below gives null, and FindBinary then finds nothing.
    switch (static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(type))) {
    case 1: return "CURSOR";
    case 2: return "BITMAP";
    case 3: return "ICON";
    case 4: return "MENU";
    case 5: return "DIALOG";
    case 6: return "STRING";
    case 8: return "FONT";
    case 9: return "ACCELERATOR";
    case 10: return "RCDATA";
    case 12: return "GROUP_CURSOR";
    case 14: return "GROUP_ICON";
    case 16: return "VERSION";
    case 23: return "HTML";
    case 24: return "MANIFEST";
    default: return nullptr;
    }
}

// Resource names "#123" stand for the id 123.
bool ParseNumericName(const char* name, unsigned& id)
{
    if (name[0] != '#' || name[1] == '\0')
        return false;
    unsigned value = 0;
    for (const char* p = name + 1; *p != '\0'; ++p) {
        // The check runs before each multiplication, so value stays below 0xFFFF * 10 + 10 and
        // cannot overflow. "#70000" still fails the final test.
        if (*p < '0' || *p > '9' || value > 0xFFFF)
            return false;
        value = value * 10 + static_cast<unsigned>(*p - '0');
    }
    id = value;
    return value <= 0xFFFF;
}

bool Matches(const VxBinaryResource& entry, const char* typeName, const char* nameOrId)
{
    if (entry.type == nullptr || CString(entry.type).CompareNoCase(typeName) != 0)
        return false;
    unsigned id = 0;
    // A MAKEINTRESOURCE id and a "#" name lead to the same id, so "#5" and id 5 match the same
    // entry. Only unnamed entries carry an id.
    if (IS_INTRESOURCE(nameOrId))
        id = static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(nameOrId));
    else if (!ParseNumericName(nameOrId, id))
        return entry.name != nullptr && CString(entry.name).CompareNoCase(nameOrId) == 0;
    return entry.name == nullptr && entry.id == id;
}

const VxBinaryResource* FindBinaryIn(const ModuleRecord& record, const char* typeName, const char* nameOrId)
{
    if (record.resources == nullptr || record.resources->binaries == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < record.resources->binaryCount; ++i) {
        const VxBinaryResource& entry = record.resources->binaries[i];
        if (Matches(entry, typeName, nameOrId))
            return &entry;
    }
    return nullptr;
}

bool HasBlock(const ModuleRecord& record, UINT blockId)
{
    // Block 0 is rejected because (0 - 1) * 16 would wrap around the unsigned range.
    if (blockId == 0)
        return false;
    // Block n covers ids (n - 1) * 16 up to that plus 15: block 7 covers 96..111.
    const unsigned first = (blockId - 1) * 16;
    for (unsigned id = first; id < first + 16; ++id) {
        if (record.stringsById.count(id) != 0)
            return true;
    }
    return false;
}
} // namespace

HINSTANCE ModuleRegistry::Register(const char* name, const VxResourceTable* resources, const void* addressInside)
{
    // An empty or null name registers nothing and gives a null handle.
    if (name == nullptr || *name == '\0')
        return nullptr;
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    EnsureApplication(registry);
    for (auto& record : registry.modules) {
        // The application record is left out of this match, so a library that registers under the
        // program's name gets a record of its own.
        if (record.get() != registry.application && EqualNoCase(record->name, name)) {
            // Resources are only attached to a record that has none; a second table passed under
            // the same name is ignored.
            if (record->resources == nullptr && resources != nullptr) {
                record->resources = resources;
                record->IndexStrings();
            }
            return record.get();
        }
    }
    auto record = std::make_unique<ModuleRecord>();
    record->name = name;
    record->path = PathOfAddress(addressInside);
    record->resources = resources;
    record->IndexStrings();
    HINSTANCE handle = record.get();
    // The new record is not put in the chain; AppendToChain must be called for it to be searched
    // without an explicit module.
    registry.modules.push_back(std::move(record));
    return handle;
}

bool ModuleRegistry::Unregister(HINSTANCE module)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    ModuleRecord* record = FindRecord(registry, module);
    // The application record cannot be unregistered, so the chain always keeps its head.
    if (record == nullptr || record == registry.application)
        return false;
    // The record leaves the chain and the resource handle before its owner erases it, so no
    // dangling pointer remains.
    std::erase(registry.chain, record);
    if (registry.resourceHandle == record)
        registry.resourceHandle = nullptr;
    std::erase_if(registry.modules, [record](const auto& owned) { return owned.get() == record; });
    return true;
}

HINSTANCE ModuleRegistry::Application()
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    return EnsureApplication(registry);
}

void ModuleRegistry::SetApplicationResources(const VxResourceTable* resources)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    ModuleRecord* application = EnsureApplication(registry);
    application->resources = resources;
    // A null table empties the string index, and the application then has no resources.
    application->IndexStrings();
}

bool ModuleRegistry::SetResources(HINSTANCE module, const VxResourceTable* resources)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    ModuleRecord* record = FindRecord(registry, module);
    if (record == nullptr)
        return false;
    record->resources = resources;
    record->IndexStrings();
    return true;
}

bool ModuleRegistry::IsModule(HINSTANCE module)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    return FindRecord(registry, module) != nullptr;
}

HINSTANCE ModuleRegistry::FindByName(const char* name)
{
    if (name == nullptr || *name == '\0')
        return nullptr;
    // Both forms are tried: "libVxTool250.so" is reduced to "VxTool250" and also compared as
    // given.
    const std::string wanted = StripModuleExtension(FileBaseName(name));
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    // The application is created first, so it can be found by name.
    EnsureApplication(registry);
    for (auto& record : registry.modules) {
        if (EqualNoCase(record->name, wanted) || EqualNoCase(record->name, name))
            return record.get();
    }
    // The second pass compares the base names of the files, for modules registered under a
    // different name.
    for (auto& record : registry.modules) {
        if (!record->path.empty() && EqualNoCase(StripModuleExtension(FileBaseName(record->path)), wanted))
            return record.get();
    }
    return nullptr;
}

std::string ModuleRegistry::Name(HINSTANCE module)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    const ModuleRecord* record = FindRecord(registry, module);
    return record != nullptr ? record->name : std::string();
}

std::string ModuleRegistry::Path(HINSTANCE module)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    const ModuleRecord* record = FindRecord(registry, module);
    return record != nullptr ? record->path : std::string();
}

const VxResourceTable* ModuleRegistry::Resources(HINSTANCE module)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    const ModuleRecord* record = FindRecord(registry, module);
    return record != nullptr ? record->resources : nullptr;
}

bool ModuleRegistry::AppendToChain(HINSTANCE module)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    // The application is created first, so a library appended to an empty registry does not end up
    // ahead of it.
    EnsureApplication(registry);
    ModuleRecord* record = FindRecord(registry, module);
    if (record == nullptr)
        return false;
    if (std::find(registry.chain.begin(), registry.chain.end(), record) == registry.chain.end())
        registry.chain.push_back(record);
    return true;
}

bool ModuleRegistry::RemoveFromChain(HINSTANCE module)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    ModuleRecord* record = FindRecord(registry, module);
    if (record == nullptr || record == registry.application)
        return false;
    // Gives false when the module was not in the chain.
    return std::erase(registry.chain, record) > 0;
}

std::vector<HINSTANCE> ModuleRegistry::Chain()
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    EnsureApplication(registry);
    // A copy, so the result does not change when the chain changes later.
    return std::vector<HINSTANCE>(registry.chain.begin(), registry.chain.end());
}

HINSTANCE ModuleRegistry::ResourceHandle()
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    // An unset resource handle reads as the application.
    return registry.resourceHandle != nullptr ? registry.resourceHandle : EnsureApplication(registry);
}

void ModuleRegistry::SetResourceHandle(HINSTANCE module)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    // An unknown handle would make every later search start nowhere; keep the
    // application instead.
    registry.resourceHandle = FindRecord(registry, module);
}

const VxStringResource* ModuleRegistry::FindString(UINT id, HINSTANCE module, HINSTANCE* foundIn)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    // The returned pointer leads into the module's table and stays valid only while that table
    // does; the lock guards only the search itself.
    for (ModuleRecord* record : SearchOrder(registry, module)) {
        const auto found = record->stringsById.find(id);
        if (found != record->stringsById.end()) {
            if (foundIn != nullptr)
                *foundIn = record;
            return found->second;
        }
    }
    if (foundIn != nullptr)
        *foundIn = nullptr;
    return nullptr;
}

const VxBinaryResource* ModuleRegistry::FindBinary(const char* type, const char* nameOrId, HINSTANCE module,
                                                   HINSTANCE* foundIn)
{
    // Cleared first, so that each early return below leaves `foundIn` null.
    if (foundIn != nullptr)
        *foundIn = nullptr;
    const char* typeName = type != nullptr ? TypeName(type) : nullptr;
    if (typeName == nullptr || nameOrId == nullptr)
        return nullptr;
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    for (ModuleRecord* record : SearchOrder(registry, module)) {
        if (const VxBinaryResource* entry = FindBinaryIn(*record, typeName, nameOrId)) {
            if (foundIn != nullptr)
                *foundIn = record;
            return entry;
        }
    }
    return nullptr;
}

bool ModuleRegistry::HasStringBlock(HINSTANCE module, UINT blockId)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    const ModuleRecord* record = FindRecord(registry, module);
    // Looks only at the given module, not along the chain.
    return record != nullptr && HasBlock(*record, blockId);
}

bool ModuleRegistry::IsBinaryEntry(const VxBinaryResource* entry)
{
    if (entry == nullptr)
        return false;
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    // Compares addresses with every entry of every registered table, so an entry of an
    // unregistered module or an unlisted pointer gives false.
    for (const auto& record : registry.modules) {
        const VxResourceTable* table = record->resources;
        if (table == nullptr || table->binaries == nullptr)
            continue;
        for (std::size_t i = 0; i < table->binaryCount; ++i) {
            if (&table->binaries[i] == entry)
                return true;
        }
    }
    return false;
}
}
