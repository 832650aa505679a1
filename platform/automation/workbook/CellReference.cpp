/*
 * Parses and prints A1-style references for the workbook server. ParseEnd reads one end of a
 * reference into a 0-based column and row, flagging which parts were given; ParseArea and
 * ParseRowSpan combine two such ends around a colon, accept only the shapes they need and order
 * the ends so first is not after last. ColumnLetters and AreaText turn an Area back into text, and
 * Union widens areas while keeping whole columns whole.
 */
#include "platform/automation/workbook/CellReference.h"

#include <algorithm>

namespace vx::workbook
{
namespace
{
bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// One end of a reference: column letters and/or a row number, each may carry
// a "$". Missing parts are flagged.
struct End
{
    std::uint32_t column = 0;
    std::uint32_t row = 0;
    bool hasColumn = false;
    bool hasRow = false;
};

bool ParseEnd(std::string_view text, End& end)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '$')
        ++i;
    std::uint64_t column = 0;
    const std::size_t lettersStart = i;
    while (i < text.size() && IsLetter(text[i])) {
        // Letters count in bijective base 26, A=1 to Z=26: "AB" gives 1×26+2=28, stored as column
        // 27. Checking after each letter rejects "XFE" and stops long runs before they overflow.
        column = column * 26 + static_cast<std::uint64_t>((text[i] | 0x20) - 'a' + 1);
        if (column > kMaxColumns)
            return false;
        ++i;
    }
    end.hasColumn = i > lettersStart;
    if (end.hasColumn)
        end.column = static_cast<std::uint32_t>(column - 1);
    bool rowDollar = false;
    // A "$" before the row counts only after letters; a leading "$" was consumed above, so "$1" is
    // a row-only end.
    if (end.hasColumn && i < text.size() && text[i] == '$') {
        rowDollar = true;
        ++i;
    }
    std::uint64_t row = 0;
    const std::size_t digitsStart = i;
    while (i < text.size() && IsDigit(text[i])) {
        row = row * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (row > kMaxRows)
            return false;
        ++i;
    }
    end.hasRow = i > digitsStart;
    if (end.hasRow) {
        // Rows are 1-based in the text, so "A0" is rejected; "A1048577" fails the limit check.
        if (row == 0)
            return false;
        end.row = static_cast<std::uint32_t>(row - 1);
    }
    // "A$" with no row after the dollar is rejected.
    if (rowDollar && !end.hasRow)
        return false;
    // Every character must be used and at least one part present, so "" and "A1B" fail.
    return i == text.size() && (end.hasColumn || end.hasRow);
}
}

Area Area::Union(const Area& other) const
{
    Area area;
    area.firstRow = std::min(firstRow, other.firstRow);
    area.firstColumn = std::min(firstColumn, other.firstColumn);
    area.lastRow = std::max(lastRow, other.lastRow);
    area.lastColumn = std::max(lastColumn, other.lastColumn);
    area.entireColumns = entireColumns || other.entireColumns;
    // Once either side spans whole columns, the union covers every row as well.
    if (area.entireColumns) {
        area.firstRow = 0;
        area.lastRow = kMaxRows - 1;
    }
    return area;
}

bool ParseArea(std::string_view text, Area& area)
{
    const std::size_t colon = text.find(':');
    End first;
    End last;
    // Without a colon, substr takes the whole text and both ends are the same cell.
    if (!ParseEnd(text.substr(0, colon), first))
        return false;
    if (colon == std::string_view::npos)
        last = first;
    else if (!ParseEnd(text.substr(colon + 1), last))
        return false;
    // Either two cells, or two whole columns.
    const bool cells = first.hasColumn && first.hasRow && last.hasColumn && last.hasRow;
    const bool columns = colon != std::string_view::npos && first.hasColumn && !first.hasRow
                      && last.hasColumn && !last.hasRow;
    // A lone column "A", row spans like "1:2" and mixed ends like "A1:C" all fail here. Ends in
    // either order are put in place below: "C3:A1" yields A1:C3.
    if (!cells && !columns)
        return false;
    area.firstColumn = std::min(first.column, last.column);
    area.lastColumn = std::max(first.column, last.column);
    area.entireColumns = columns;
    area.firstRow = columns ? 0 : std::min(first.row, last.row);
    area.lastRow = columns ? kMaxRows - 1 : std::max(first.row, last.row);
    return true;
}

std::string ColumnLetters(std::uint32_t column)
{
    std::string letters;
    // Bijective base 26 again: column 27 gives n=28, whose last letter is 'A'+1='B'; then n=1
    // gives 'A', so "AB".
    for (std::uint64_t n = std::uint64_t {column} + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

std::string AreaText(const Area& area)
{
    if (area.entireColumns)
        return "$" + ColumnLetters(area.firstColumn) + ":$" + ColumnLetters(area.lastColumn);
    std::string text = ColumnLetters(area.firstColumn) + std::to_string(area.firstRow + 1);
    // A single cell prints without a colon: "B2", not "B2:B2".
    if (area.Rows() > 1 || area.Columns() > 1)
        text += ":" + ColumnLetters(area.lastColumn) + std::to_string(area.lastRow + 1);
    return text;
}

bool ParseRowSpan(std::string_view text, std::uint32_t& firstRow, std::uint32_t& lastRow)
{
    const std::size_t colon = text.find(':');
    End first;
    End last;
    // Any column letters are rejected, so "A1" fails.
    if (!ParseEnd(text.substr(0, colon), first) || first.hasColumn || !first.hasRow)
        return false;
    last = first;
    if (colon != std::string_view::npos && (!ParseEnd(text.substr(colon + 1), last) || last.hasColumn || !last.hasRow))
        return false;
    // "$3:$1" yields rows 0 to 2.
    firstRow = std::min(first.row, last.row);
    lastRow = std::max(first.row, last.row);
    return true;
}
}
