#pragma once

#include <cstddef>

#include "frame/VxToolExport.h"

// The allocator behind the grid's record blocks and string pool: zero-filled
// blocks that grow in place where possible. Every failure raises the
// framework's memory exception and leaves the block it was asked to change as
// it was.
class VXTOOL_API CVelSheetMemory
{
public:
    // A zero-filled block of `count` elements of `size` bytes.
    static void* Allocate(std::size_t count, std::size_t size);
    // Grows or shrinks a block; bytes added at the end are zero.
    static void* Reallocate(void* block, std::size_t oldCount, std::size_t newCount, std::size_t size);
    static void Free(void* block) noexcept;

    // Tests make the grid run out of memory: any block that grows beyond
    // `bytes` fails from now on (0 lifts the ceiling); shrinking never fails.
    static void SetCeilingForTests(std::size_t bytes) noexcept;
};
