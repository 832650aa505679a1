#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "sheet/CVelSheetMemory.h"

// A contiguous block of fixed-size records (columns, rows, cells, pool bytes),
// zero-filled when it is made or grows. A failed resize raises the memory
// exception and keeps the block as it was.
template <class TRecord>
class CVelSheetBlock
{
    static_assert(std::is_trivially_copyable_v<TRecord>, "records are moved as raw memory");

public:
    CVelSheetBlock() = default;
    CVelSheetBlock(const CVelSheetBlock&) = delete;
    CVelSheetBlock& operator=(const CVelSheetBlock&) = delete;
    ~CVelSheetBlock() { Free(); }

    void Allocate(std::size_t count)
    {
        TRecord* fresh = static_cast<TRecord*>(CVelSheetMemory::Allocate(count, sizeof(TRecord)));
        Free();
        m_pData = fresh;
        m_nCount = count;
    }

    void Resize(std::size_t count)
    {
        if (count == m_nCount && m_pData != nullptr)
            return;
        m_pData = static_cast<TRecord*>(
            CVelSheetMemory::Reallocate(m_pData, m_nCount, count, sizeof(TRecord)));
        m_nCount = count;
    }

    void Free() noexcept
    {
        CVelSheetMemory::Free(m_pData);
        m_pData = nullptr;
        m_nCount = 0;
    }

    // Exchanges the contents with another block (a fresh pool replaces the old one
    // only once it exists).
    void Swap(CVelSheetBlock& other) noexcept
    {
        std::swap(m_pData, other.m_pData);
        std::swap(m_nCount, other.m_nCount);
    }

    TRecord* Data() noexcept { return m_pData; }
    const TRecord* Data() const noexcept { return m_pData; }
    std::size_t Count() const noexcept { return m_nCount; }
    TRecord& operator[](std::size_t index) noexcept { return m_pData[index]; }
    const TRecord& operator[](std::size_t index) const noexcept { return m_pData[index]; }

private:
    TRecord* m_pData = nullptr;
    std::size_t m_nCount = 0;
};
