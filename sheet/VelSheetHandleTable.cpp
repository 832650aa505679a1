/*
 * Turns handles into small 32-bit ids and back, using one process-wide table. For a handle it has
 * not seen, Intern takes the mutex, writes the handle into slot id & 4095 of chunk id >> 12, and
 * only then hands out the id. Resolve reads the chunk array without taking the lock. Ids count up
 * from 1, a handle keeps the first id it got, and nothing is ever removed.
 */
#include "sheet/CVelSheetHandleTable.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/core/AfxExceptions.h"

namespace
{
constexpr std::uint32_t kChunkBits = 12;
constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
// The table holds at most 4096 chunks of 4096 slots each; for example, id 5000 lies in chunk 1,
// slot 904.
constexpr std::uint32_t kChunkCount = 4096;

// Chunks are never moved or freed, so a reader needs no lock: an id is
// published only after its slot is written.
struct HandleTable
{
    std::mutex lock;
    std::unordered_map<const void*, std::uint32_t> ids;
    std::array<std::atomic<const void**>, kChunkCount> chunks{};
    std::uint32_t next = 1;  // 0 stands for the null handle
};

HandleTable& Table()
{
    static HandleTable table;
    return table;
}
}

std::uint32_t CVelSheetHandleTable::Intern(const void* handle)
{
    if (handle == nullptr)
        return 0;
    HandleTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    if (auto found = table.ids.find(handle); found != table.ids.end())
        return found->second;
    const std::uint32_t id = table.next;
    const std::uint32_t chunk = id >> kChunkBits;
    // Once the ids run past the last chunk, Intern throws a memory exception instead of handing
    // out an id.
    if (chunk >= kChunkCount)
        AfxThrowMemoryException();
    const void** slots = table.chunks[chunk].load(std::memory_order_acquire);
    if (slots == nullptr) {
        slots = new const void*[kChunkSize]();
        table.chunks[chunk].store(slots, std::memory_order_release);
    }
    slots[id & (kChunkSize - 1)] = handle;
    table.ids.emplace(handle, id);
    ++table.next;
    return id;
}

const void* CVelSheetHandleTable::Resolve(std::uint32_t id) noexcept
{
    const std::uint32_t chunk = id >> kChunkBits;
    if (id == 0 || chunk >= kChunkCount)
        return nullptr;
    const void** slots = Table().chunks[chunk].load(std::memory_order_acquire);
    return slots == nullptr ? nullptr : slots[id & (kChunkSize - 1)];
}
