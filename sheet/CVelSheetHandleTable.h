#pragma once

#include <cstdint>

#include "frame/VxToolExport.h"

// Fonts and bitmaps that callers put into cells are kept in the cell records as
// 32-bit numbers instead of pointer-sized handles, so that a table of a million
// cells stays small. This table hands out those numbers: the same handle value
// always gets the same number, number 0 is the null handle, and a number turns
// back into exactly the handle value it was made from. It grows only with the
// number of distinct handles ever stored, never with the number of cells.
//
// Reading a number back takes no lock (painting does it for every cell);
// handing out a new one does.
class VXTOOL_API CVelSheetHandleTable
{
public:
    static std::uint32_t Intern(const void* handle);
    static const void* Resolve(std::uint32_t id) noexcept;
};
