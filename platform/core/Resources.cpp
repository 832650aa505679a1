/*
 * Implements the Win32 and MFC resource calls over the tables that ModuleRegistry keeps, looking
 * entries up through FindString and FindBinary. A binary resource handle is simply the address of
 * its VxBinaryResource entry. FindResourceA hands that address out as an HRSRC, and LoadResource
 * returns it unchanged as an HGLOBAL. LockResource and SizeofResource read the entry back only
 * after EntryOf has checked it with the registry.
 */
#include "platform/core/Resources.h"

#include <algorithm>
#include <cstring>

#include "platform/core/CString.h"
#include "platform/core/ModuleRegistry.h"

using vx::ModuleRegistry;

namespace
{
const VxBinaryResource* EntryOf(const void* handle)
{
    const auto* entry = static_cast<const VxBinaryResource*>(handle);
    // A pointer the registry does not recognise becomes null, so SizeofResource gives 0 and
    // LockResource nullptr for it.
    return ModuleRegistry::IsBinaryEntry(entry) ? entry : nullptr;
}

bool IsStringType(LPCSTR type)
{
    if (type == nullptr)
        return false;
    if (IS_INTRESOURCE(type))
        return type == RT_STRING;
    return CString(type).CompareNoCase("STRING") == 0;
}
} // namespace

HINSTANCE AfxGetResourceHandle()
{
    return ModuleRegistry::ResourceHandle();
}

void AfxSetResourceHandle(HINSTANCE module)
{
    ModuleRegistry::SetResourceHandle(module);
}

HINSTANCE AfxGetInstanceHandle()
{
    return ModuleRegistry::Application();
}

HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type)
{
    // String resources are found by block: an integer name is the block number. The current
    // resource handle is checked first, then each module of the chain, which may list that module
    // again.
    if (name != nullptr && IsStringType(type) && IS_INTRESOURCE(name)) {
        const auto blockId = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
        std::vector<HINSTANCE> order{ModuleRegistry::ResourceHandle()};
        for (HINSTANCE module : ModuleRegistry::Chain())
            order.push_back(module);
        for (HINSTANCE module : order) {
            if (ModuleRegistry::HasStringBlock(module, blockId))
                return module;
        }
        return ModuleRegistry::ResourceHandle();
    }
    HINSTANCE found = nullptr;
    // FindBinary reports through its last argument the module that held the entry.
    if (ModuleRegistry::FindBinary(type, name, nullptr, &found) != nullptr)
        return found;
    return ModuleRegistry::ResourceHandle();
}

int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int bufferSize)
{
    if (buffer == nullptr || bufferSize <= 0)
        return 0;
    const VxStringResource* entry = ModuleRegistry::FindString(id, module);
    if (entry == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    // There is room for bufferSize - 1 bytes plus the NUL. A 10-byte string into bufferSize 4
    // copies 3 bytes and returns 3, and bufferSize 1 returns 0 even for a string that was found.
    const std::size_t length = std::min(entry->length, static_cast<std::size_t>(bufferSize - 1));
    std::memcpy(buffer, entry->text, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type)
{
    const VxBinaryResource* entry = ModuleRegistry::FindBinary(type, name, module);
    return reinterpret_cast<HRSRC>(const_cast<VxBinaryResource*>(entry));
}

DWORD SizeofResource(HMODULE, HRSRC resource)
{
    const VxBinaryResource* entry = EntryOf(resource);
    return entry != nullptr ? static_cast<DWORD>(entry->size) : 0;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource)
{
    const VxBinaryResource* entry = EntryOf(resource);
    return reinterpret_cast<HGLOBAL>(const_cast<VxBinaryResource*>(entry));
}

LPVOID LockResource(HGLOBAL data)
{
    const VxBinaryResource* entry = EntryOf(data);
    return entry != nullptr ? const_cast<unsigned char*>(entry->data) : nullptr;
}

BOOL FreeResource(HGLOBAL)
{
    // Nothing was allocated for an entry, so there is nothing to release.
    return FALSE;
}

const unsigned char* VxFindResourceData(HMODULE module, LPCSTR name, LPCSTR type, std::size_t* size)
{
    const VxBinaryResource* entry = ModuleRegistry::FindBinary(type, name, module);
    if (size != nullptr)
        *size = entry != nullptr ? entry->size : 0;
    return entry != nullptr ? entry->data : nullptr;
}

// --- String loading ----------------------------------------------------------

BOOL CString::LoadString(UINT id)
{
    // A null module leaves the choice of module entirely to ModuleRegistry::FindString.
    return LoadString(nullptr, id);
}

BOOL CString::LoadString(HINSTANCE module, UINT id)
{
    const VxStringResource* entry = ModuleRegistry::FindString(id, module);
    if (entry == nullptr)
        return FALSE;
    SetString(entry->text, static_cast<int>(entry->length));
    return TRUE;
}

BOOL AfxLoadString(UINT id, LPSTR buffer, UINT bufferSize)
{
    // Sizes are capped at INT_MAX so the cast to int cannot turn negative, which LoadStringA would
    // take as an unusable buffer. TRUE needs at least one copied byte, so an empty string resource
    // gives FALSE.
    if (bufferSize > 0x7FFFFFFFu)
        bufferSize = 0x7FFFFFFFu;
    return LoadStringA(nullptr, id, buffer, static_cast<int>(bufferSize)) > 0 ? TRUE : FALSE;
}

BOOL AfxLoadString(UINT id, CString& text)
{
    return text.LoadString(id);
}
