/*
 * Implements the ANSI registry calls over two stores, one for HKEY_CURRENT_USER and one for
 * HKEY_LOCAL_MACHINE. Every call takes the lock in TheRegistry and uses Resolve to turn its HKEY
 * into an OpenKey, which holds the root, the key id in the store and the normalised access. The
 * call then checks the access it needs and hands the work to that root's RegistryStore, which
 * Store replaces if the settings home has changed. Handles are plain numbers from AddHandle, kept
 * in a map until RegCloseKey erases them; the two predefined roots are never in the map and always
 * resolve with full access. SplitPath splits path strings before they reach the store, and
 * CopyName and CopyData copy results back to caller buffers.
 */
#include "platform/sys/Registry.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sys/FileApi.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/RegistryStore.h"

namespace
{
// Longest single path component SplitPath accepts, in bytes; a 256-byte component fails the whole
// call with ERROR_INVALID_PARAMETER.
constexpr std::size_t kMaxKeyName = 255;
// Longest value name RegSetValueExA accepts, in bytes.
constexpr std::size_t kMaxValueName = 16383;
constexpr REGSAM kDeleteRight = 0x00010000u;   // the standard right to delete the key

enum Root { CurrentUser = 0, LocalMachine = 1 };

// What a handle stands for: which store, which key row in it, and the rights granted when it was
// opened. Resolve copies it out of the map, so an action never holds a reference into keys.
struct OpenKey
{
    Root root = CurrentUser;
    // Default only; Resolve overwrites all three fields.
    std::int64_t id = vx::RegistryStore::RootKey;
    REGSAM access = 0;
};

// Open keys and the two stores, behind one lock: the stores are not
// thread-safe and handles may be used from any thread.
struct Registry
{
    std::mutex lock;
    // Handle value to key; an entry lives from AddHandle until RegCloseKey.
    std::map<std::uintptr_t, OpenKey> keys;
    // AddHandle steps this by 4, so handles go 0x2000, 0x2004, 0x2008 and no value is handed out
    // twice.
    std::uintptr_t nextHandle = 0x2000;
    // Indexed by Root, so CurrentUser is slot 0 and LocalMachine slot 1; both start empty and
    // Store fills them on first use.
    std::unique_ptr<vx::RegistryStore> stores[2];
};

Registry& TheRegistry()
{
    // Constructed on first call and shared by every thread; all access to its members goes through
    // its lock.
    static Registry registry;
    return registry;
}

std::string StorePath(Root root)
{
    // Example: for LocalMachine the file is the settings home followed by
    // "/registry/local_machine.db".
    return vx::SettingsHome() + "/registry/" + (root == CurrentUser ? "current_user.db" : "local_machine.db");
}

// The store of a root, reopened when the settings home moved.
vx::RegistryStore& Store(Registry& registry, Root root)
{
    // Recomputed on each call, so a changed settings home gives a new store object and the old one
    // is destroyed when replaced.
    std::string path = StorePath(root);
    auto& store = registry.stores[root];
    if (!store || store->Path() != path)
        store = std::make_unique<vx::RegistryStore>(path);
    return *store;
}

// Widens generic and maximum requests to key rights while keeping the original bits. Example:
// GENERIC_READ becomes GENERIC_READ | KEY_READ, which passes the checks for KEY_QUERY_VALUE and
// KEY_ENUMERATE_SUB_KEYS.
REGSAM Normalise(REGSAM access)
{
    if (access & (MAXIMUM_ALLOWED | GENERIC_ALL))
        access |= KEY_ALL_ACCESS;
    if (access & GENERIC_READ)
        access |= KEY_READ;
    if (access & GENERIC_WRITE)
        access |= KEY_WRITE;
    return access;
}

// The caller must hold registry.lock. Any handle other than the two roots must be in keys,
// otherwise the result is ERROR_INVALID_HANDLE.
LSTATUS Resolve(Registry& registry, HKEY key, OpenKey& open)
{
    if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) {
        open.root = key == HKEY_CURRENT_USER ? CurrentUser : LocalMachine;
        open.id = vx::RegistryStore::RootKey;
        open.access = KEY_ALL_ACCESS;
        return ERROR_SUCCESS;
    }
    auto it = registry.keys.find(reinterpret_cast<std::uintptr_t>(key));
    if (it == registry.keys.end())
        return ERROR_INVALID_HANDLE;
    open = it->second;
    return ERROR_SUCCESS;
}

// Key path components; empty ones (doubled, leading or trailing backslashes)
// do not count. Over-long names are refused.
LSTATUS SplitPath(LPCSTR subKey, std::vector<std::string>& parts)
{
    // A null subKey leaves parts empty, which makes callers act on the given key itself. Example:
    // "\\Software\\\\Vx\\" yields {"Software", "Vx"}.
    parts.clear();
    if (subKey == nullptr)
        return ERROR_SUCCESS;
    std::string current;
    for (const char* p = subKey;; ++p) {
        // The terminator counts as a separator, so the last component is length-checked and stored
        // before the loop ends.
        if (*p == '\\' || *p == '\0') {
            if (current.size() > kMaxKeyName)
                return ERROR_INVALID_PARAMETER;
            if (!current.empty())
                parts.push_back(current);
            current.clear();
            if (*p == '\0')
                break;
        } else {
            current += *p;
        }
    }
    return ERROR_SUCCESS;
}

// The caller must hold registry.lock.
HKEY AddHandle(Registry& registry, const OpenKey& open)
{
    std::uintptr_t handle = registry.nextHandle;
    registry.nextHandle += 4;
    registry.keys.emplace(handle, open);
    return reinterpret_cast<HKEY>(handle);
}

std::string ValueName(LPCSTR name)
{
    // A null name and "" reach the store as the same name.
    return name ? std::string(name) : std::string();
}

// On entry *size is the buffer length including the terminator; on success it becomes the length
// without it. Example: "Vx" needs *size of at least 3 and leaves 2. With *size 2 the call returns
// ERROR_MORE_DATA, writes nothing and keeps *size.
LSTATUS CopyName(const std::string& name, LPSTR buffer, LPDWORD size)
{
    if (buffer == nullptr || size == nullptr)
        return ERROR_INVALID_PARAMETER;
    if (name.size() + 1 > *size)
        return ERROR_MORE_DATA;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *size = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// Copies value data as RegQueryValueEx does: the size alone without a
// buffer, ERROR_MORE_DATA (with the size needed) when it does not fit.
LSTATUS CopyData(const vx::RegistryStore::Value& value, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    if (data != nullptr && dataSize == nullptr)
        return ERROR_INVALID_PARAMETER;
    // The type is reported even when the data then fails with ERROR_MORE_DATA.
    if (type)
        *type = value.type;
    if (dataSize == nullptr)
        return ERROR_SUCCESS;
    DWORD needed = static_cast<DWORD>(value.data.size());
    if (data == nullptr) {
        *dataSize = needed;
        return ERROR_SUCCESS;
    }
    // Example: a 4-byte value with *dataSize 2 returns ERROR_MORE_DATA, sets *dataSize to 4 and
    // leaves data untouched.
    if (*dataSize < needed) {
        *dataSize = needed;
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, value.data.data(), needed);
    *dataSize = needed;
    return ERROR_SUCCESS;
}

LSTATUS OpenOrCreate(HKEY key, LPCSTR subKey, REGSAM access, PHKEY result, LPDWORD disposition, bool create)
{
    // The result is cleared before any later check, so every failure past this point leaves a null
    // handle.
    if (result == nullptr)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    auto& registry = TheRegistry();
    // Held to the end, across the store calls, so opening or creating and registering the handle
    // form one step for other threads.
    std::lock_guard guard(registry.lock);
    OpenKey parent;
    if (LSTATUS error = Resolve(registry, key, parent))
        return error;
    std::vector<std::string> parts;
    if (LSTATUS error = SplitPath(subKey, parts))
        return error;

    // The new handle keeps the parent's root and takes the rights asked for, not the parent's
    // rights.
    OpenKey opened = parent;
    opened.access = Normalise(access);
    auto& store = Store(registry, parent.root);
    // Tried first even when creating, so creating a key that exists needs no KEY_CREATE_SUB_KEY on
    // the parent and reports REG_OPENED_EXISTING_KEY.
    LSTATUS error = store.Open(parent.id, parts, opened.id);
    bool created = false;
    // Any other failure, such as ERROR_KEY_DELETED for a parent deleted under its handle, is
    // returned without trying to create.
    if (error == ERROR_FILE_NOT_FOUND && create) {
        // Creating below a key needs the right to do so on that key.
        if (!(parent.access & KEY_CREATE_SUB_KEY))
            return ERROR_ACCESS_DENIED;
        // created becomes true if at least one component was inserted; components that already
        // exist are reused.
        error = store.Create(parent.id, parts, opened.id, created);
    }
    if (error != ERROR_SUCCESS)
        return error;
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = AddHandle(registry, opened);
    return ERROR_SUCCESS;
}

// Runs action under the lock with the resolved key and its store. The check passes when the handle
// holds any one bit of needed; zero skips the check.
template <typename Action>
LSTATUS WithKey(HKEY key, REGSAM needed, Action action)
{
    auto& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    OpenKey open;
    if (LSTATUS error = Resolve(registry, key, open))
        return error;
    if (needed != 0 && !(open.access & needed))
        return ERROR_ACCESS_DENIED;
    return action(Store(registry, open.root), open);
}
}

LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access, void*, PHKEY result,
                        LPDWORD disposition)
{
    // A null subKey is refused here, while RegCreateKeyA passes it on and so opens the given key
    // itself.
    if (subKey == nullptr)
        return ERROR_INVALID_PARAMETER;
    return OpenOrCreate(key, subKey, access, result, disposition, true);
}

LSTATUS RegCreateKeyA(HKEY key, LPCSTR subKey, PHKEY result)
{
    // Asks for KEY_ALL_ACCESS whatever the parent's rights are; creating still needs
    // KEY_CREATE_SUB_KEY on the parent.
    return OpenOrCreate(key, subKey, KEY_ALL_ACCESS, result, nullptr, true);
}

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result)
{
    return OpenOrCreate(key, subKey, access, result, nullptr, false);
}

LSTATUS RegOpenKeyA(HKEY key, LPCSTR subKey, PHKEY result)
{
    return OpenOrCreate(key, subKey, KEY_ALL_ACCESS, result, nullptr, false);
}

LSTATUS RegCloseKey(HKEY key)
{
    // Closing a root does nothing; closing any other handle twice gives ERROR_INVALID_HANDLE the
    // second time.
    if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE)
        return ERROR_SUCCESS;
    auto& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    return registry.keys.erase(reinterpret_cast<std::uintptr_t>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    return WithKey(key, KEY_QUERY_VALUE, [&](vx::RegistryStore& store, const OpenKey& open) -> LSTATUS {
        // Checked before the lookup so a bad argument reports ERROR_INVALID_PARAMETER rather than
        // ERROR_FILE_NOT_FOUND for a missing value.
        if (data != nullptr && dataSize == nullptr)
            return ERROR_INVALID_PARAMETER;
        vx::RegistryStore::Value value;
        if (LSTATUS error = store.GetValue(open.id, ValueName(valueName), value))
            return error;
        return CopyData(value, type, data, dataSize);
    });
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize)
{
    return WithKey(key, KEY_SET_VALUE, [&](vx::RegistryStore& store, const OpenKey& open) -> LSTATUS {
        std::string name = ValueName(valueName);
        // data may be null only with a size of zero, which stores an empty value.
        if (name.size() > kMaxValueName || (data == nullptr && dataSize != 0))
            return ERROR_INVALID_PARAMETER;
        // Bytes are stored exactly as given; for string types any terminator is kept only if the
        // caller counted it in dataSize.
        std::string bytes = data ? std::string(reinterpret_cast<const char*>(data), dataSize) : std::string();
        return store.SetValue(open.id, name, type, bytes);
    });
}

LSTATUS RegDeleteValueA(HKEY key, LPCSTR valueName)
{
    return WithKey(key, KEY_SET_VALUE, [&](vx::RegistryStore& store, const OpenKey& open) -> LSTATUS {
        // A null name deletes the value stored under the empty name.
        return store.DeleteValue(open.id, ValueName(valueName));
    });
}

LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey)
{
    if (subKey == nullptr)
        return ERROR_INVALID_PARAMETER;
    // Any one of these rights on the handle is enough (see WithKey). A subKey of "" or only
    // backslashes names the key itself, which the store refuses when it is the root or has
    // subkeys.
    return WithKey(key, KEY_SET_VALUE | KEY_CREATE_SUB_KEY | kDeleteRight,
                   [&](vx::RegistryStore& store, const OpenKey& open) -> LSTATUS {
                       std::vector<std::string> parts;
                       if (LSTATUS error = SplitPath(subKey, parts))
                           return error;
                       return store.DeleteKey(open.id, parts);
                   });
}

LSTATUS RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPSTR keyClass,
                      LPDWORD classSize, FILETIME* lastWriteTime)
{
    return WithKey(key, KEY_ENUMERATE_SUB_KEYS, [&](vx::RegistryStore& store, const OpenKey& open) -> LSTATUS {
        if (name == nullptr || nameSize == nullptr)
            return ERROR_INVALID_PARAMETER;
        std::string found;
        std::int64_t written = 0;
        if (LSTATUS error = store.EnumKey(open.id, index, found, written))
            return error;
        if (LSTATUS error = CopyName(found, name, nameSize))
            return error;
        // No key classes are kept, so the class is reported as empty with a size of zero.
        if (keyClass && classSize && *classSize > 0)
            keyClass[0] = '\0';
        if (classSize)
            *classSize = 0;
        // written is in Unix seconds and is converted with a zero fraction.
        if (lastWriteTime)
            *lastWriteTime = vx::FileTimeFromUnix(written, 0);
        return ERROR_SUCCESS;
    });
}

LSTATUS RegEnumKeyA(HKEY key, DWORD index, LPSTR name, DWORD nameSize)
{
    // A local copy, so the length found is not reported back through this call.
    DWORD size = nameSize;
    return RegEnumKeyExA(key, index, name, &size, nullptr, nullptr, nullptr, nullptr);
}

LSTATUS RegEnumValueA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPDWORD type, LPBYTE data,
                      LPDWORD dataSize)
{
    return WithKey(key, KEY_QUERY_VALUE, [&](vx::RegistryStore& store, const OpenKey& open) -> LSTATUS {
        // CopyName runs before CopyData, so a short name buffer fails with ERROR_MORE_DATA before
        // any data size is reported.
        if (name == nullptr || nameSize == nullptr || (data != nullptr && dataSize == nullptr))
            return ERROR_INVALID_PARAMETER;
        vx::RegistryStore::Value value;
        if (LSTATUS error = store.EnumValue(open.id, index, value))
            return error;
        if (LSTATUS error = CopyName(value.name, name, nameSize))
            return error;
        return CopyData(value, type, data, dataSize);
    });
}

LSTATUS RegQueryInfoKeyA(HKEY key, LPSTR keyClass, LPDWORD classSize, LPDWORD, LPDWORD subKeys,
                         LPDWORD maxSubKeyLength, LPDWORD maxClassLength, LPDWORD values, LPDWORD maxValueNameLength,
                         LPDWORD maxValueLength, LPDWORD securityDescriptorSize, FILETIME* lastWriteTime)
{
    // Needs KEY_QUERY_VALUE even though it also counts subkeys. Lengths come from the store in
    // bytes; the class length and security descriptor size are always reported as zero.
    return WithKey(key, KEY_QUERY_VALUE, [&](vx::RegistryStore& store, const OpenKey& open) -> LSTATUS {
        vx::RegistryStore::KeyInfo info;
        if (LSTATUS error = store.QueryInfo(open.id, info))
            return error;
        if (keyClass && classSize && *classSize > 0)
            keyClass[0] = '\0';
        if (classSize)
            *classSize = 0;
        if (subKeys)
            *subKeys = info.subKeys;
        if (maxSubKeyLength)
            *maxSubKeyLength = info.maxSubKeyLength;
        if (maxClassLength)
            *maxClassLength = 0;
        if (values)
            *values = info.values;
        if (maxValueNameLength)
            *maxValueNameLength = info.maxValueNameLength;
        if (maxValueLength)
            *maxValueLength = info.maxValueLength;
        if (securityDescriptorSize)
            *securityDescriptorSize = 0;
        if (lastWriteTime)
            *lastWriteTime = vx::FileTimeFromUnix(info.written, 0);
        return ERROR_SUCCESS;
    });
}

namespace vx
{
void CloseRegistryStores()
{
    // The store objects stay allocated and only their connections close; the next call on a store
    // reconnects.
    auto& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    for (auto& store : registry.stores) {
        if (store)
            store->Close();
    }
}

std::string RegistryStorePath(HKEY root)
{
    // Builds the path from the current settings home without opening or creating the file.
    if (root == HKEY_CURRENT_USER)
        return StorePath(CurrentUser);
    if (root == HKEY_LOCAL_MACHINE)
        return StorePath(LocalMachine);
    return {};
}
}
