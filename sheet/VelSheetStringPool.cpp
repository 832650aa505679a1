// The string pool: one byte block holding the text of every string cell. Each
// string cell owns a slot of exactly its capacity; slots are handed out by
// bumping the fill offset and are only reclaimed all at once (vSetMissing over
// a full range, vResetAll, destruction). Bytes behind the fill offset are
// always zero, so a fresh slot is an empty text without being cleared.
#include "sheet/CVelSheet.h"

#include <cstring>

#include "sheet/VelSheetInternal.h"

namespace
{
long PoolCapacityFor(std::uint64_t fill)
{
    return static_cast<long>((fill / kVelSheetPoolStep + 1) * kVelSheetPoolStep);
}
}

long CVelSheet::lGetNewStringIndex(long bytes)
{
    const long index = m_lStringFill;
    if (bytes < 0 || static_cast<std::uint64_t>(m_lStringFill) + static_cast<std::uint64_t>(bytes)
                         > std::numeric_limits<std::uint32_t>::max() - kVelSheetPoolStep)
        AfxThrowMemoryException();
    m_lStringFill += bytes;
    return index;
}

short CVelSheet::vSetNewStringArraySize()
{
    if (m_lStringFill < lGetStringArraySize())
        return 0;
    try {
        m_stringPool.Resize(static_cast<std::size_t>(PoolCapacityFor(static_cast<std::uint64_t>(m_lStringFill))));
    } catch (CMemoryException* e) {
        e->Delete();
        return 1;
    }
    return 0;
}

void CVelSheet::vReserveStringSpace(std::uint64_t bytes)
{
    const std::uint64_t fill = static_cast<std::uint64_t>(m_lStringFill) + bytes;
    if (fill > std::numeric_limits<std::uint32_t>::max() - kVelSheetPoolStep)
        AfxThrowMemoryException();
    if (fill >= static_cast<std::uint64_t>(lGetStringArraySize()))
        m_stringPool.Resize(static_cast<std::size_t>(PoolCapacityFor(fill)));
}

void CVelSheet::vAssignFreshSlot(VSS_CELLDATA& cell, unsigned short capacity)
{
    cell.uValue = VSS_CELLVALUE{};
    cell.uValue.ulStringIndex = static_cast<std::uint32_t>(lGetNewStringIndex(capacity));
    cell.nLen = capacity;
}

void CVelSheet::vStoreString(VSS_CELLDATA& cell, const char* text, std::size_t length)
{
    const std::size_t slot = cell.uValue.ulStringIndex;
    const std::size_t capacity = cell.nLen;
    if (slot + capacity > m_stringPool.Count()) {
        // A slot handed out by lGetNewStringIndex whose batch has not been
        // backed yet: back it now rather than write past the pool.
        if (vSetNewStringArraySize() != 0 || slot + capacity > m_stringPool.Count())
            AfxThrowMemoryException();
    }
    // Like strncpy: the text ends at its first zero byte, the rest of the slot
    // is zero, and a longer text is cut to the capacity.
    const std::size_t used = text == nullptr ? 0 : strnlen(text, length < capacity ? length : capacity);
    char* target = m_stringPool.Data() + slot;
    if (used > 0)
        std::memcpy(target, text, used);
    if (capacity > used)
        std::memset(target + used, 0, capacity - used);
}

CString CVelSheet::ReadString(const VSS_CELLDATA& cell) const
{
    const std::size_t slot = cell.uValue.ulStringIndex;
    if (slot + cell.nLen > m_stringPool.Count())
        return CString();
    const char* text = m_stringPool.Data() + slot;
    return CString(text, static_cast<int>(strnlen(text, cell.nLen)));
}
