// Operations that rearrange the whole table: exchanging rows and columns
// (vTranspose), ordering and hiding rows or columns by their user data
// (vConfigureRowsPerString, vConfigureColsPerString) and copying rows into
// another grid (vCopyRowsTo).
#include "sheet/CVelSheet.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "sheet/VelSheetInternal.h"
#include "sheet/VelSheetStableSort.h"

namespace
{
// A column record made from a row record and back: the sizes, flags and user
// data change places, and the settings only the other kind uses ride along so
// that transposing twice gives the table back as it was.
VSS_COLDATA ColumnFromRow(const VSS_ROWDATA& row)
{
    VSS_COLDATA col;
    col.nWidthTenths = row.nHeightTenths;
    col.nWidthPixels = row.nHeightPixels;
    col.bSelected = row.bSelected;
    col.bHidden = row.bHidden;
    col.bRightJustifySort = row.bRightJustifySort;
    col.lBegin = row.lBegin;
    col.lScreenBegin = row.lScreenBegin;
    col.lUserData = row.lUserData;
    col.pfnSort = row.pfnSort;
    col.bDeactivated = row.bDeactivated;
    col.nGroup = row.nGroup;
    col.lAutoHeight = row.lAutoHeight;
    return col;
}

VSS_ROWDATA RowFromColumn(const VSS_COLDATA& col)
{
    VSS_ROWDATA row;
    row.nHeightTenths = col.nWidthTenths;
    row.nHeightPixels = col.nWidthPixels;
    row.bSelected = col.bSelected;
    row.bHidden = col.bHidden;
    row.bDeactivated = col.bDeactivated;
    row.nGroup = col.nGroup;
    row.lBegin = col.lBegin;
    row.lScreenBegin = col.lScreenBegin;
    row.lUserData = col.lUserData;
    row.lAutoHeight = col.lAutoHeight;
    row.bRightJustifySort = col.bRightJustifySort;
    row.pfnSort = col.pfnSort;
    return row;
}

// Transposes a rows x cols matrix stored row after row into cols x rows in
// place by following the cycles of the index map k -> k * rows mod (n - 1).
void TransposeInPlace(VSS_CELLDATA* cells, std::uint64_t rows, std::uint64_t cols, std::vector<bool>& moved)
{
    const std::uint64_t total = rows * cols;
    if (rows == 1 || cols == 1)
        return;  // one row or one column reads the same both ways
    for (std::uint64_t start = 1; start + 1 < total; ++start) {
        if (moved[start])
            continue;
        VSS_CELLDATA carried = cells[start];
        std::uint64_t at = start;
        do {
            const std::uint64_t to = at * rows % (total - 1);
            std::swap(carried, cells[to]);
            moved[to] = true;
            at = to;
        } while (at != start);
    }
}

bool ContainsDigit(const CString& token)
{
    return std::any_of(token.View().begin(), token.View().end(),
                       [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The number a token starts with, read as the classic atol reads it: blanks,
// a sign, digits up to the first other character. A token without leading
// digits is 0; a number beyond the 32-bit range matches no user data.
std::int64_t LeadingNumber(const CString& token)
{
    std::string_view text = token.View();
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    std::int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), std::int64_t{1} << 40);
    return negative ? -value : value;
}

// The tokens of a configuration string, separated by ";" or ",".
std::vector<CString> Tokens(const CString& ids)
{
    std::vector<CString> tokens;
    std::string_view text = ids.View();
    std::size_t start = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text[at] == ';' || text[at] == ',') {
            tokens.emplace_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    return tokens;
}
}

// ---- Transposing ---------------------------------------------------------------------

void CVelSheet::vTranspose()
{
    // The loaded rows of callback mode are a window onto the owner's table,
    // which has no columns to turn into rows.
    if (m_bCallbackMode)
        return;
    vCloseEdit();
    const long oldCols = m_lMaxCol;
    const long oldRows = m_lMaxRow;

    // Everything that needs memory comes first, so that running out of it changes nothing.
    std::vector<VSS_COLDATA> cols(static_cast<std::size_t>(oldRows) + 1);
    std::vector<VSS_ROWDATA> rows(static_cast<std::size_t>(oldCols) + 1);
    for (long r = 0; r <= oldRows; ++r)
        cols[static_cast<std::size_t>(r)] = ColumnFromRow(GetRowData(r));
    for (long c = 0; c <= oldCols; ++c)
        rows[static_cast<std::size_t>(c)] = RowFromColumn(GetColData(c));
    std::vector<bool> moved(CellCount());

    const BOOL redraw = bRedrawOff();
    try {
        vResize(oldRows, oldCols);  // the cell count stays; only the record blocks change
    } catch (CException*) {
        vRedrawOn(redraw);
        throw;
    }
    TransposeInPlace(m_cellData.Data(), static_cast<std::uint64_t>(oldRows) + 1,
                     static_cast<std::uint64_t>(oldCols) + 1, moved);
    std::copy(cols.begin(), cols.end(), m_colData.Data());
    std::copy(rows.begin(), rows.end(), m_rowData.Data());

    m_lLastSetRows = m_lMaxRow;
    std::swap(m_lCursorCol, m_lCursorRow);
    m_lAnchorRow = -1;
    m_lBaseCol = 1;
    m_lBaseRow = 1;
    m_bLayoutValid = FALSE;
    vRedrawOn(redraw);
    vInvalidateCell(-1, -1);
}

// ---- Configuration strings -----------------------------------------------------------

// Rows (or columns) named in `ids` by their user data come first, in the order
// named, and are shown; the others follow in ascending order of their user
// data and are hidden. When no token names one, all are shown.
template <class TAxis>
void CVelSheet::vConfigurePerString(TAxis& axis, const CString& ids)
{
    vCloseEdit();
    const long last = axis.Last();
    if (ids.IsEmpty()) {
        for (long i = 1; i <= last; ++i)
            axis.SetHidden(i, false);
        return;
    }

    long next = 1;
    for (const CString& token : Tokens(ids)) {
        if (!ContainsDigit(token))
            continue;
        const std::int64_t value = LeadingNumber(token);
        long found = last;
        while (found >= 0 && axis.UserData(found) != value)
            --found;
        if (found < next)
            continue;  // not there, or already placed
        if (found != next)
            axis.Exchange(found, next);
        axis.SetHidden(next, false);
        ++next;
    }

    const bool matched = next > 1;
    for (long i = next; i <= last; ++i)
        axis.SetHidden(i, matched);
    if (!matched || next >= last)
        return;
    std::vector<std::uint32_t> order(static_cast<std::size_t>(last - next + 1));
    std::iota(order.begin(), order.end(), 0u);
    velsheet::StableSort(order, [&](std::uint32_t a, std::uint32_t b) {
        return axis.UserData(next + static_cast<long>(a)) < axis.UserData(next + static_cast<long>(b));
    });
    axis.Permute(next, order);
}

void CVelSheet::vConfigureRowsPerString(CString ids)
{
    struct RowAxis
    {
        CVelSheet& sheet;
        long Last() const { return sheet.m_lMaxRow; }
        std::int64_t UserData(long row) const { return sheet.GetRowData(row).lUserData; }
        void SetHidden(long row, bool hidden) const { sheet.GetRowData(row).bHidden = hidden ? 1 : 0; }
        void Exchange(long a, long b) const { sheet.vExchangeRows(a, b); }
        void Permute(long first, const std::vector<std::uint32_t>& source) const { sheet.vPermuteRows(first, source); }
    } axis{*this};
    vConfigurePerString(axis, ids);

    m_bLayoutValid = FALSE;
    if (m_lMaxRow >= 1)
        m_lCursorRow = 1;
    m_lBaseRow = 1;
    vRedrawZebra(1, 0);
    vInvalidateCell(-1, -1);
    if (GetSafeHwnd() != nullptr)
        UpdateWindow();
}

void CVelSheet::vConfigureColsPerString(CString ids)
{
    struct ColAxis
    {
        CVelSheet& sheet;
        long Last() const { return sheet.m_lMaxCol; }
        std::int64_t UserData(long col) const { return sheet.GetColData(col).lUserData; }
        void SetHidden(long col, bool hidden) const { sheet.GetColData(col).bHidden = hidden ? 1 : 0; }
        void Exchange(long a, long b) const { sheet.vExchangeCols(a, b); }
        void Permute(long first, const std::vector<std::uint32_t>& source) const { sheet.vPermuteCols(first, source); }
    } axis{*this};
    const BOOL redraw = bRedrawOff();
    vConfigurePerString(axis, ids);

    m_bLayoutValid = FALSE;
    if (m_lMaxCol >= 1)
        m_lCursorCol = 1;
    m_lBaseCol = 1;
    vRedrawOn(redraw);
    vInvalidateCell(-1, -1);
}

// ---- Copying rows into another grid ---------------------------------------------------

void CVelSheet::vCopyRowsTo(CVelSheet* dest, long row, long lastRow)
{
    if (dest == nullptr)
        return;
    if (dest == this)
        AfxThrowInvalidArgException();  // the reset would wipe out the rows to copy
    long first = 0;
    long last = -1;
    if (row == -1 || row == -2)
        vCalcFirstLastRow(row, first, last);
    else
        first = last = lLoadedRowArg(row);
    if (lastRow != -1)
        last = lLoadedRowArg(lastRow);
    if (last < first)
        AfxThrowInvalidArgException();

    const std::size_t stride = static_cast<std::size_t>(m_lMaxCol) + 1;
    const VSS_CELLDATA* source = m_cellData.Data() + stride * static_cast<std::size_t>(first);
    const std::size_t cellCount = stride * static_cast<std::size_t>(last - first + 1);
    std::uint64_t poolBytes = 0;
    for (std::size_t i = 0; i < cellCount; ++i) {
        if (source[i].nType == VSS_TYPE_STRING)
            poolBytes += source[i].nLen;
    }

    // The destination starts over with this grid's shape. Its label lists
    // become copies of these, so that list and cycle cells find their items.
    dest->vResetAll();
    dest->vReserveStringSpace(poolBytes);
    dest->vResize(m_lMaxCol, last - first);
    dest->m_lLastSetRows = last - first;
    dest->m_labelLists = m_labelLists;
    dest->m_labelListAttributes = m_labelListAttributes;
    std::copy_n(m_colData.Data(), stride, dest->m_colData.Data());
    std::copy_n(m_rowData.Data() + first, last - first + 1, dest->m_rowData.Data());

    for (std::size_t i = 0; i < cellCount; ++i) {
        VSS_CELLDATA cell = source[i];
        // This grid's own font goes with this grid; the copy uses its own.
        if (cell.hFont.m_nId != 0 && static_cast<HFONT>(cell.hFont) == m_hDefaultFont)
            cell.hFont = dest->m_hDefaultFont;
        if (cell.hCycleFont.m_nId != 0 && static_cast<HFONT>(cell.hCycleFont) == m_hDefaultFont)
            cell.hCycleFont = dest->m_hDefaultFont;
        if (cell.nType == VSS_TYPE_STRING) {
            dest->vAssignFreshSlot(cell, cell.nLen);
            cell.bMissing = 1;
            if (!source[i].bMissing) {
                const CString text = ReadString(source[i]);
                dest->vStoreString(cell, text.GetString(), static_cast<std::size_t>(text.GetLength()));
                cell.bMissing = 0;
            }
        }
        dest->m_cellData[i] = cell;
    }
    dest->vSetNewStringArraySize();
    dest->m_bLayoutValid = FALSE;
    if (dest->GetSafeHwnd() != nullptr) {
        dest->Invalidate(TRUE);
        dest->UpdateWindow();
    }
}
