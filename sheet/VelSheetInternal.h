#pragma once

// Helpers shared by the source files of CVelSheet; not part of its interface.

#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/core/AfxExceptions.h"
#include "sheet/CVelSheet.h"

// Cell values, item values and user data are 32-bit; a `long` that does not
// fit is refused rather than cut.
inline std::int32_t VelSheetInt32(long value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        AfxThrowInvalidArgException();
    return static_cast<std::int32_t>(value);
}

// Decimal text of an integer, without printf: the documents write millions.
inline CString VelSheetDecimal(long value)
{
    char buffer[24];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return CString(buffer, static_cast<int>(end - buffer));
}

// Appends a number of at least `width` digits, zero-padded (dates, times).
inline void VelSheetAppendPadded(CString& text, long value, int width)
{
    const CString digits = VelSheetDecimal(value);
    for (int i = digits.GetLength(); i < width; ++i)
        text += '0';
    text += digits;
}

// The element names of the two fields of the filter document behind the
// columns: the row's position (and user data), and its colours.
constexpr const char* kVelSheetIndexField = "Index";
constexpr const char* kVelSheetColourField = "TextColor";

// The order of two cells of which at least one has no value: 0 when neither
// has one, else +1 when a has none and -1 when b has none (cells without a
// value last), turned round by the placement code: 1 when descending, 2
// always, 3 when ascending.
inline int VelSheetEmptyOrder(bool noneA, bool noneB, short placement, int ascending)
{
    if (noneA == noneB)
        return 0;
    const int result = noneA ? 1 : -1;
    const bool turn = placement == 2 || (placement == 1 && !ascending) || (placement == 3 && ascending);
    return turn ? -result : result;
}

// The pool grows in steps of this many bytes.
constexpr long kVelSheetPoolStep = 8092;

// Visits the cells of a range column by column, each column top to bottom.
// The visitor gets the record, its column and its loaded row.
template <class TVisit>
void CVelSheet::vForEachCell(const Range& range, TVisit&& visit)
{
    const long stride = m_lMaxCol + 1;
    for (long c = range.firstCol; c <= range.lastCol; ++c) {
        for (long r = range.firstRow; r <= range.lastRow; ++r)
            visit(m_cellData[static_cast<std::size_t>(stride * r + c)], c, r);
    }
}
