/*
 * Keeps a binary setting as two movable global memory blocks, the default and the current data,
 * and moves the current data to and from a REG_BINARY registry value. CopyMemObject is the only
 * way blocks enter or leave the item, so callers always give and get copies. Load falls back to a
 * copy of the default. SetData saves and GetData loads by themselves when the item is immediate.
 * Keys come from the base item's OpenRegistryPath and are closed here.
 */
#include "profile/CVxProfileBin.h"

#include <cstring>
#include <vector>

#include "platform/sys/Registry.h"
#include "platform/ui/ClipboardApi.h"

IMPLEMENT_DYNCREATE(CVxProfileBin, CVxProfileItem)

namespace
{
HGLOBAL Block(void* handle)
{
    return static_cast<HGLOBAL>(handle);
}

void FreeBlock(void*& handle)
{
    if (handle != nullptr)
        GlobalFree(Block(handle));
    // Nulling the caller's handle keeps a later FreeBlock on the same variable from freeing the
    // block twice.
    handle = nullptr;
}

// A new movable block holding the bytes; null when it cannot be had.
void* NewBlock(const void* bytes, SIZE_T size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (block == nullptr)
        return nullptr;
    // A zero-size request is still allocated, so an empty value gives a non-null handle whose
    // GetDataSize is 0; no lock is needed since nothing is copied.
    if (size > 0) {
        void* target = GlobalLock(block);
        if (target == nullptr) {
            GlobalFree(block);
            return nullptr;
        }
        std::memcpy(target, bytes, size);
        GlobalUnlock(block);
    }
    return block;
}
}

CVxProfileBin::CVxProfileBin(const char* path, void* defaultBlock, int immediate)
    : CVxProfileItem(path, immediate)
{
    // The default is copied first and the data is copied from it, so both start equal but own
    // separate blocks.
    CopyMemObject(m_hDefault, defaultBlock);
    CopyMemObject(m_hData, m_hDefault);
}

CVxProfileBin::~CVxProfileBin()
{
    FreeBlock(m_hDefault);
    FreeBlock(m_hData);
}

int CVxProfileBin::CopyMemObject(void*& target, void* source)
{
    if (source == nullptr) {
        FreeBlock(target);
        return 0;
    }
    const SIZE_T size = GlobalSize(Block(source));
    const void* bytes = GlobalLock(Block(source));
    // Only a block of size 0 may lock to null; any other null lock fails before the target is
    // touched.
    if (bytes == nullptr && size > 0)
        return 0;
    void* copy = NewBlock(bytes, size);
    if (bytes != nullptr)
        GlobalUnlock(Block(source));
    if (copy == nullptr)
        return 0;
    // The old target is freed only once the copy exists, so a failed allocation leaves the target
    // as it was.
    FreeBlock(target);
    target = copy;
    return 1;
}

int CVxProfileBin::Load()
{
    if (m_nLocation != VX_PROFILE_HKLM && m_nLocation != VX_PROFILE_HKCU)
        return 0;
    int loaded = 0;
    if (HKEY key = OpenRegistryPath(KEY_READ)) {
        DWORD largest = 0;
        if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &largest,
                             nullptr, nullptr) == ERROR_SUCCESS) {
            // At least one byte, so data() is a usable buffer even when every value of the key is
            // empty.
            std::vector<BYTE> data(largest > 0 ? largest : 1);
            DWORD size = largest;
            DWORD type = 0;
            if (RegQueryValueExA(key, m_strValueName, nullptr, &type, data.data(), &size) == ERROR_SUCCESS) {
                // The block takes the size of this value, not that of the
                // largest value of the key: GetDataSize must tell the truth.
                if (void* block = NewBlock(data.data(), size)) {
                    FreeBlock(m_hData);
                    m_hData = block;
                    loaded = 1;
                }
            }
        }
        RegCloseKey(key);
    }
    // Any failure (key, value or allocation) resets the data to the default; with a null default
    // the data is freed and nulled.
    if (!loaded)
        CopyMemObject(m_hData, m_hDefault);
    return loaded;
}

int CVxProfileBin::Save()
{
    if (m_hData == nullptr || (m_nLocation != VX_PROFILE_HKLM && m_nLocation != VX_PROFILE_HKCU))
        return 0;
    const SIZE_T size = GlobalSize(Block(m_hData));
    const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(Block(m_hData)));
    if (bytes == nullptr && size > 0)
        return 0;
    int saved = 0;
    if (HKEY key = OpenRegistryPath(KEY_WRITE)) {
        saved = RegSetValueExA(key, m_strValueName, 0, REG_BINARY, bytes, static_cast<DWORD>(size)) == ERROR_SUCCESS;
        RegCloseKey(key);
    }
    if (bytes != nullptr)
        GlobalUnlock(Block(m_hData));
    return saved;
}

int CVxProfileBin::SetData(void* block)
{
    const int copied = CopyMemObject(m_hData, block);
    // Save's result is dropped: the return tells only whether the copy was made.
    if (copied && m_bImmediate)
        Save();
    return copied;
}

void* CVxProfileBin::operator=(void* block)
{
    SetData(block);
    return block;
}

int CVxProfileBin::GetData(void*& block)
{
    if (m_bImmediate)
        Load();
    // A non-null block of the caller's is freed and replaced, so copies of its old handle value
    // become invalid.
    return CopyMemObject(block, m_hData);
}

CVxProfileBin::operator void*()
{
    void* copy = nullptr;
    // Without data CopyMemObject leaves copy null, so null is returned.
    GetData(copy);
    return copy;
}

unsigned long CVxProfileBin::GetDataSize() const
{
    return m_hData != nullptr ? static_cast<unsigned long>(GlobalSize(Block(m_hData))) : 0;
}
