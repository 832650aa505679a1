#include "sheet/CVelSheetMemory.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/core/AfxExceptions.h"

namespace
{
std::atomic<std::size_t> g_ceiling{0};

std::size_t BytesOf(std::size_t count, std::size_t size)
{
    if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size)
        AfxThrowMemoryException();
    return count * size;
}

// The test ceiling stands for memory running out, which only asking for more
// can meet: a block that stays as large or shrinks never fails by it.
void CheckCeiling(std::size_t newBytes, std::size_t oldBytes)
{
    const std::size_t ceiling = g_ceiling.load(std::memory_order_relaxed);
    if (ceiling != 0 && newBytes > oldBytes && newBytes > ceiling)
        AfxThrowMemoryException();
}
}

void* CVelSheetMemory::Allocate(std::size_t count, std::size_t size)
{
    const std::size_t bytes = BytesOf(count, size);
    CheckCeiling(bytes, 0);
    // Never a null block, even for no records: a null block means "released".
    void* block = std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (block == nullptr)
        AfxThrowMemoryException();
    return block;
}

void* CVelSheetMemory::Reallocate(void* block, std::size_t oldCount, std::size_t newCount, std::size_t size)
{
    if (block == nullptr)
        return Allocate(newCount, size);
    const std::size_t newBytes = BytesOf(newCount, size);
    const std::size_t oldBytes = oldCount * size;
    CheckCeiling(newBytes, oldBytes);
    void* grown = std::realloc(block, newBytes == 0 ? 1 : newBytes);
    if (grown == nullptr) {
        // A block that only shrinks may stay as big as it was.
        if (newBytes <= oldBytes)
            return block;
        AfxThrowMemoryException();
    }
    if (newBytes > oldBytes)
        std::memset(static_cast<char*>(grown) + oldBytes, 0, newBytes - oldBytes);
    return grown;
}

void CVelSheetMemory::Free(void* block) noexcept
{
    std::free(block);
}

void CVelSheetMemory::SetCeilingForTests(std::size_t bytes) noexcept
{
    g_ceiling.store(bytes, std::memory_order_relaxed);
}
