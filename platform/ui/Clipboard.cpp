/*
 * Emulates global memory handles as integer ids mapped to byte blocks, and keeps one process-wide
 * clipboard that stores such handles per format. Callers must OpenClipboard before EmptyClipboard,
 * SetClipboardData or GetClipboardData. Once set, a block belongs to the clipboard, which frees it
 * when its format is replaced or the contents are emptied. GlobalFree clears any clipboard entry
 * that still names the freed block, and each change of contents bumps the sequence number.
 * ClipboardText and SetClipboardText serve internal callers without the open/close protocol.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/sys/WinError.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/internal/WindowSystem.h"

// Global memory: handles are ids of blocks in a table (a bad handle fails);
// a block stays where it is, so a locked pointer is stable until the block
// is freed or resized.

namespace
{
struct Block
{
    std::vector<unsigned char> bytes;
    UINT flags = 0;
    // Lock count; GlobalUnlock never lets it go below zero.
    int locks = 0;
};

struct MemoryTable
{
    std::map<std::uintptr_t, std::unique_ptr<Block>> blocks;
    // Next handle id. Ids step by 8 and are not handed out again, so a freed handle stays invalid.
    std::uintptr_t next = 0x40000;
};

MemoryTable& Memory()
{
    static MemoryTable table;
    return table;
}

Block* FindBlock(HGLOBAL memory)
{
    auto& table = Memory();
    // A miss also sets ERROR_INVALID_HANDLE, so callers that just return failure leave that as the
    // last error.
    auto it = table.blocks.find(reinterpret_cast<std::uintptr_t>(memory));
    if (it == table.blocks.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return it->second.get();
}

struct Clipboard
{
    bool open = false;
    HWND openedBy = nullptr;
    HWND owner = nullptr;
    std::map<UINT, HGLOBAL> data;   // format -> block owned by the clipboard
    // Each new name gets the next id from nextFormat; registering a name again returns its first
    // id.
    std::map<std::string, UINT> formats;
    UINT nextFormat = 0xC000;
    DWORD sequence = 1;   // counts every change of the contents
};

Clipboard& TheClipboard()
{
    static Clipboard clipboard;
    return clipboard;
}

void ReleaseData()
{
    auto& clipboard = TheClipboard();
    for (auto& entry : clipboard.data)
        GlobalFree(entry.second);
    clipboard.data.clear();
}

// Text without its terminating zero (or up to the block's end).
bool BlockText(HGLOBAL memory, std::string& text)
{
    Block* block = FindBlock(memory);
    if (block == nullptr)
        return false;
    const auto* bytes = reinterpret_cast<const char*>(block->bytes.data());
    // strnlen stops at the block's end when there is no zero byte, so unterminated text is not
    // overread.
    const std::size_t length = strnlen(bytes, block->bytes.size());
    text.assign(bytes, length);
    return true;
}
}

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes)
{
    auto& table = Memory();
    auto block = std::make_unique<Block>();
    try {
        block->bytes.assign(static_cast<std::size_t>(bytes), 0);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    block->flags = flags;
    const std::uintptr_t id = table.next;
    table.next += 8;
    table.blocks.emplace(id, std::move(block));
    return reinterpret_cast<HGLOBAL>(id);
}

HGLOBAL GlobalReAlloc(HGLOBAL memory, SIZE_T bytes, UINT flags)
{
    Block* block = FindBlock(memory);
    if (block == nullptr)
        return nullptr;
    // A locked block is resized only if it was allocated with GMEM_MOVEABLE.
    if (block->locks > 0 && !(block->flags & GMEM_MOVEABLE)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    try {
        block->bytes.resize(static_cast<std::size_t>(bytes), 0);
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    (void)flags;
    return memory;
}

LPVOID GlobalLock(HGLOBAL memory)
{
    Block* block = FindBlock(memory);
    if (block == nullptr)
        return nullptr;
    // The lock count rises even when no pointer is returned, so a zero-byte block still needs its
    // unlock.
    ++block->locks;
    // A zero-byte block has no memory to hand out.
    return block->bytes.empty() ? nullptr : block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL memory)
{
    Block* block = FindBlock(memory);
    if (block == nullptr)
        return FALSE;
    if (block->locks > 0)
        --block->locks;
    // Clearing the last error lets a caller tell a FALSE meaning fully unlocked from a FALSE for a
    // bad handle, which FindBlock marks with ERROR_INVALID_HANDLE.
    SetLastError(0);
    return block->locks > 0 ? TRUE : FALSE;
}

SIZE_T GlobalSize(HGLOBAL memory)
{
    Block* block = FindBlock(memory);
    return block ? static_cast<SIZE_T>(block->bytes.size()) : 0;
}

UINT GlobalFlags(HGLOBAL memory)
{
    Block* block = FindBlock(memory);
    // Reports the lock count in the low byte; an unknown handle gets a fixed flag value instead of
    // zero.
    return block ? static_cast<UINT>(block->locks & 0xFF) : 0x8000u;
}

HGLOBAL GlobalFree(HGLOBAL memory)
{
    if (memory == nullptr)
        return nullptr;
    auto& table = Memory();
    auto it = table.blocks.find(reinterpret_cast<std::uintptr_t>(memory));
    if (it == table.blocks.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        // A bad handle is returned as is to signal failure; success returns null.
        return memory;
    }
    // A block the clipboard holds is the clipboard's to free.
    for (auto& entry : TheClipboard().data) {
        if (entry.second == memory)
            entry.second = nullptr;
    }
    table.blocks.erase(it);
    return nullptr;
}

BOOL OpenClipboard(HWND owner)
{
    auto& clipboard = TheClipboard();
    // A null owner is allowed; only a non-null handle must name a live window.
    if (owner != nullptr && !IsWindow(owner))
        return FALSE;
    // Reopening by the same window succeeds, so opens do not nest and one CloseClipboard closes
    // it.
    if (clipboard.open && clipboard.openedBy != owner)
        return FALSE;
    clipboard.open = true;
    clipboard.openedBy = owner;
    return TRUE;
}

BOOL CloseClipboard()
{
    auto& clipboard = TheClipboard();
    if (!clipboard.open) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return FALSE;
    }
    clipboard.open = false;
    clipboard.openedBy = nullptr;
    return TRUE;
}

BOOL EmptyClipboard()
{
    auto& clipboard = TheClipboard();
    if (!clipboard.open) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return FALSE;
    }
    ReleaseData();
    // Ownership passes to the window that opened the clipboard, or to null if it was opened
    // without one.
    clipboard.owner = clipboard.openedBy;
    ++clipboard.sequence;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    auto& clipboard = TheClipboard();
    if (!clipboard.open) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    auto memory = reinterpret_cast<HGLOBAL>(data);
    if (memory != nullptr && FindBlock(memory) == nullptr)
        return nullptr;
    auto it = clipboard.data.find(format);
    // Giving the same handle again keeps it rather than freeing it.
    if (it != clipboard.data.end() && it->second != memory)
        GlobalFree(it->second);
    // A null handle is stored as an entry that IsClipboardFormatAvailable and
    // CountClipboardFormats treat as absent.
    clipboard.data[format] = memory;
    ++clipboard.sequence;
    // Text given once is there in the other text forms as well.
    if (format == CF_TEXT)
        clipboard.data.erase(CF_OEMTEXT);
    return data;
}

HANDLE GetClipboardData(UINT format)
{
    auto& clipboard = TheClipboard();
    if (!clipboard.open) {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    auto it = clipboard.data.find(format);
    if (it == clipboard.data.end() && format == CF_OEMTEXT)
        it = clipboard.data.find(CF_TEXT);
    if (it == clipboard.data.end())
        return nullptr;
    return reinterpret_cast<HANDLE>(it->second);
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    auto& clipboard = TheClipboard();
    // Answers whether or not the clipboard is open.
    if (format == CF_OEMTEXT)
        format = CF_TEXT;
    auto it = clipboard.data.find(format);
    return it != clipboard.data.end() && it->second != nullptr ? TRUE : FALSE;
}

DWORD GetClipboardSequenceNumber()
{
    return TheClipboard().sequence;
}

HWND GetClipboardOwner()
{
    return TheClipboard().owner;
}

HWND GetOpenClipboardWindow()
{
    return TheClipboard().open ? TheClipboard().openedBy : nullptr;
}

int CountClipboardFormats()
{
    int count = 0;
    for (const auto& entry : TheClipboard().data)
        count += entry.second != nullptr ? 1 : 0;
    return count;
}

UINT RegisterClipboardFormatA(LPCSTR name)
{
    if (name == nullptr || *name == '\0')
        return 0;
    auto& clipboard = TheClipboard();
    auto it = clipboard.formats.find(name);
    if (it != clipboard.formats.end())
        return it->second;
    const UINT format = clipboard.nextFormat++;
    clipboard.formats.emplace(name, format);
    return format;
}

namespace vx::ui
{
bool ClipboardText(std::string& text)
{
    auto& clipboard = TheClipboard();
    auto it = clipboard.data.find(CF_TEXT);
    if (it == clipboard.data.end() || it->second == nullptr)
        return false;
    // Reads the clipboard without it being opened.
    return BlockText(it->second, text);
}

void SetClipboardText(const std::string& text)
{
    auto& clipboard = TheClipboard();
    // Replaces every format and leaves no owner, whether or not the clipboard is open.
    ReleaseData();
    clipboard.owner = nullptr;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    // On allocation failure the clipboard is left empty, since the old data is already released.
    if (memory == nullptr)
        return;
    auto* bytes = static_cast<char*>(GlobalLock(memory));
    // Copies the terminating zero too, filling the size+1 allocation, so BlockText finds the end.
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    clipboard.data[CF_TEXT] = memory;
    ++clipboard.sequence;
}
}
