#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx::workbook
{
inline constexpr std::uint32_t kMaxRows = 1048576;
inline constexpr std::uint32_t kMaxColumns = 16384;

// A rectangle of a worksheet, 0-based and inclusive. Whole columns reach
// from the first to the last row of the sheet.
struct Area
{
    std::uint32_t firstRow = 0;
    std::uint32_t firstColumn = 0;
    std::uint32_t lastRow = 0;
    std::uint32_t lastColumn = 0;
    bool entireColumns = false;

    std::uint64_t Rows() const { return std::uint64_t {lastRow} - firstRow + 1; }
    std::uint64_t Columns() const { return std::uint64_t {lastColumn} - firstColumn + 1; }
    // The smallest area holding both.
    Area Union(const Area& other) const;
};

// "A1", "$B$2", "A1:C3", "A:C" (whole columns), without case; false for
// anything else or a cell outside the sheet.
bool ParseArea(std::string_view text, Area& area);
// "A".."XFD" of a 0-based column.
std::string ColumnLetters(std::uint32_t column);
// The A1 reference of an area ("A1", "A1:C3", "$A:$C" for whole columns).
std::string AreaText(const Area& area);
// Print title rows: "$1:$2", "1:2", "$3" (0-based first and last row); an
// empty text clears them (false, no rows).
bool ParseRowSpan(std::string_view text, std::uint32_t& firstRow, std::uint32_t& lastRow);
}
