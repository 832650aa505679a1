#pragma once

#include <cstdint>

#include "sheet/CVelSheetHandleTable.h"

// A handle field of a cell record (HFONT, HBITMAP) that takes four bytes. It
// reads and assigns like the handle itself.
template <class THandle>
struct VssHandle
{
    std::uint32_t m_nId = 0;

    VssHandle& operator=(THandle handle)
    {
        m_nId = handle == nullptr ? 0 : CVelSheetHandleTable::Intern(handle);
        return *this;
    }

    operator THandle() const noexcept
    {
        return m_nId == 0
            ? nullptr
            : static_cast<THandle>(const_cast<void*>(CVelSheetHandleTable::Resolve(m_nId)));
    }
};
