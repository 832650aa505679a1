// Table size: the row and column counts, inserting and deleting rows and
// columns, and clearing the rows.
#include "sheet/CVelSheet.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gfx/SysColors.h"
#include "sheet/VelSheetInternal.h"

namespace
{
constexpr long kMaxCount = std::numeric_limits<std::int32_t>::max() - 3;

void MoveCells(VSS_CELLDATA* target, const VSS_CELLDATA* source, long count)
{
    if (count > 0)
        std::memmove(static_cast<void*>(target), source, sizeof(VSS_CELLDATA) * static_cast<std::size_t>(count));
}

// Asks the processor for the cache lines of a row of cells.
void PrefetchCells(const VSS_CELLDATA* cells, std::size_t count)
{
    const char* bytes = reinterpret_cast<const char*>(cells);
    for (std::size_t offset = 0; offset < count * sizeof(VSS_CELLDATA); offset += 64)
        __builtin_prefetch(bytes + offset);
}

template <class TRecord>
void MoveRecords(TRecord* target, const TRecord* source, long count)
{
    if (count > 0)
        std::memmove(static_cast<void*>(target), source, sizeof(TRecord) * static_cast<std::size_t>(count));
}
}

VSS_CELLDATA CVelSheet::MakeDefaultCell() const
{
    VSS_CELLDATA cell;
    cell.hFont = m_hDefaultFont;
    cell.crText = 0;
    cell.crBack = GetSysColor(COLOR_WINDOW);
    cell.nAlign = 3;
    cell.nType = VSS_TYPE_LONG;
    cell.nBmpAlign = 2;
    cell.nBmpVAlign = 2;
    cell.bAllowNegative = 1;
    cell.bMissing = 1;
    return cell;
}

// A copy of a template cell for a new row or column: empty, not merged, and
// without the template's push button. A new row keeps a cycle cell's list and
// bitmap; a new column starts without a cycle.
void CVelSheet::vPrepareInsertedCell(VSS_CELLDATA& cell, bool keepCycle)
{
    cell.bMissing = 1;
    cell.lMerge = 0;
    cell.uValue = VSS_CELLVALUE{};
    if (!keepCycle)
        cell.nCycleList = 0;
    if (cell.nCycleList == 0) {
        cell.nButtonId = 0;
        cell.bButtonFrame = 0;
        cell.hBitmap.m_nId = 0;
    }
}

// ---- Rows ----------------------------------------------------------------------------

void CVelSheet::vInsertRows(long before, long count)
{
    if (count < 0 || before < 1 || before > m_lMaxRow + 1 || count > kMaxCount - m_lMaxRow)
        AfxThrowInvalidArgException();
    if (count == 0)
        return;
    const bool appendsOne = before == m_lMaxRow + 1 && count == 1;
    vInsertRowsAt(before, count);
    if (m_lAnchorRow >= before)
        m_lAnchorRow += count;
    m_bLayoutValid = FALSE;
    // The stripes below change phase unless an even number of rows came in.
    vRedrawZebra(before, count % 2 == 0 ? count : 0);
    m_lBaseRow = std::max(1L, std::min(m_lBaseRow, m_lMaxRow));
    vInvalidateCell(-1, appendsOne ? before : -1);
}

void CVelSheet::vInsertRowsAt(long before, long count)
{
    const long stride = m_lMaxCol + 1;
    const long oldRows = m_lMaxRow;

    // 1. The template: the row above, or the first row when inserting in front
    // of it; a table without data rows uses the construction defaults.
    const long templateRow = before > 1 ? before - 1 : 1;
    std::vector<VSS_CELLDATA> templateCells(static_cast<std::size_t>(stride), MakeDefaultCell());
    VSS_ROWDATA templateRecord;
    templateRecord.nHeightTenths = 20;
    templateRecord.nHeightPixels = -1;
    if (templateRow <= oldRows) {
        std::copy_n(m_cellData.Data() + stride * templateRow, stride, templateCells.begin());
        templateRecord = GetRowData(templateRow);
    }
    std::uint64_t slotBytes = 0;
    for (VSS_CELLDATA& cell : templateCells) {
        vPrepareInsertedCell(cell, true);
        if (cell.nType == VSS_TYPE_STRING)
            slotBytes += cell.nLen;
    }
    templateRecord.lUserData = 0;
    templateRecord.bHidden = 0;
    templateRecord.bDeactivated = 0;
    templateRecord.lAutoHeight = 0;
    templateRecord.bSelected = 0;  // nobody selected the new rows

    // 2. Room first (pool and table), so that running out of memory changes nothing.
    vReserveStringSpace(slotBytes * static_cast<std::uint64_t>(count));
    vResize(m_lMaxCol, oldRows + count);

    // 3. Rows from `before` on move down.
    const long moved = oldRows - before + 1;
    MoveCells(m_cellData.Data() + stride * (before + count), m_cellData.Data() + stride * before, stride * moved);
    MoveRecords(m_rowData.Data() + before + count, m_rowData.Data() + before, moved);

    // 4. The new rows.
    for (long r = before; r < before + count; ++r) {
        GetRowData(r) = templateRecord;
        VSS_CELLDATA* cells = m_cellData.Data() + stride * r;
        for (long c = 0; c < stride; ++c) {
            cells[c] = templateCells[static_cast<std::size_t>(c)];
            if (cells[c].nType == VSS_TYPE_STRING)
                vAssignFreshSlot(cells[c], cells[c].nLen);
        }
    }
    vSetNewStringArraySize();
}

void CVelSheet::vDeleteRows(long first, long count)
{
    if (count < 0 || first < 1 || count > m_lMaxRow - first + 1)
        AfxThrowInvalidArgException();
    if (count == 0)
        return;
    vCloseEdit();

    // The sums let go of the values of the rows that go.
    const long stride = m_lMaxCol + 1;
    if (m_pSumTable != nullptr) {
        for (long r = first; r < first + count; ++r) {
            for (long c = 1; c < stride; ++c)
                vAdjustSumForMissing(c, lLoadedToTableRow(r));
        }
    }

    // The records close the gap before the blocks shrink: a block that gets
    // smaller never fails (it keeps its place when it cannot move), so
    // nothing after this point can leave the table half moved.
    const long behind = m_lMaxRow - (first + count) + 1;
    MoveCells(m_cellData.Data() + stride * first, m_cellData.Data() + stride * (first + count), stride * behind);
    MoveRecords(m_rowData.Data() + first, m_rowData.Data() + first + count, behind);

    const long rows = m_lMaxRow - count;
    if (m_lCursorRow > rows)
        m_lCursorRow = std::max(1L, rows);
    else if (m_lCursorRow > first)
        m_lCursorRow = std::max(1L, m_lCursorRow - count);
    if (m_lAnchorRow >= first + count)
        m_lAnchorRow -= count;
    else if (m_lAnchorRow >= first)
        m_lAnchorRow = -1;
    vResize(m_lMaxCol, rows);
    m_lBaseRow = std::max(1L, std::min(m_lBaseRow, rows));
    vRedrawZebra(first, 0);
    vInvalidateCell(-1, -1);
}

// ---- Columns -------------------------------------------------------------------------

void CVelSheet::vInsertCols(long before, long count)
{
    if (count < 0 || before < 1 || before > m_lMaxCol + 1 || count > kMaxCount - m_lMaxCol)
        AfxThrowInvalidArgException();
    if (count == 0)
        return;
    const bool appendsOne = before == m_lMaxCol + 1 && count == 1;
    vInsertColsAt(before, count);
    m_bLayoutValid = FALSE;
    vInvalidateCell(appendsOne ? before : -1, -1);
}

void CVelSheet::vInsertColsAt(long before, long count)
{
    const long oldStride = m_lMaxCol + 1;
    const long newStride = oldStride + count;
    const long rows = m_lMaxRow;
    const bool haveTemplate = m_lMaxCol >= 1;

    // 1. Pool bytes the template column's string cells need per new column.
    const long templateCol = before > 1 ? before - 1 : 1;
    std::uint64_t slotBytes = 0;
    if (haveTemplate) {
        for (long r = 0; r <= rows; ++r) {
            const VSS_CELLDATA& cell = m_cellData[static_cast<std::size_t>(oldStride * r + templateCol)];
            if (cell.nType == VSS_TYPE_STRING)
                slotBytes += cell.nLen;
        }
    }
    VSS_COLDATA templateRecord;
    templateRecord.nWidthTenths = 100;
    templateRecord.nWidthPixels = -1;
    if (haveTemplate)
        templateRecord = GetColData(templateCol);
    templateRecord.lUserData = 0;
    templateRecord.bHidden = 0;
    templateRecord.bSelected = 0;

    // 2. Room first.
    vReserveStringSpace(slotBytes * static_cast<std::uint64_t>(count));
    vResize(m_lMaxCol + count, rows);

    // 3. Each row is spread to the new row length, the last row first so that
    // nothing is overwritten before it moved.
    VSS_CELLDATA* cells = m_cellData.Data();
    for (long r = rows; r >= 0; --r) {
        MoveCells(cells + newStride * r + before + count, cells + oldStride * r + before, oldStride - before);
        MoveCells(cells + newStride * r, cells + oldStride * r, before);
    }
    MoveRecords(m_colData.Data() + before + count, m_colData.Data() + before, oldStride - before);

    // 4. The new columns, copied from the template column at its new place.
    const long templateNow = before > 1 ? before - 1 : before + count;
    const VSS_CELLDATA defaultCell = MakeDefaultCell();
    for (long r = 0; r <= rows; ++r) {
        VSS_CELLDATA* row = cells + newStride * r;
        VSS_CELLDATA model = haveTemplate ? row[templateNow] : defaultCell;
        vPrepareInsertedCell(model, false);
        for (long c = before; c < before + count; ++c) {
            row[c] = model;
            if (model.nType == VSS_TYPE_STRING)
                vAssignFreshSlot(row[c], model.nLen);
        }
    }
    for (long c = before; c < before + count; ++c)
        GetColData(c) = templateRecord;
    vSetNewStringArraySize();
}

void CVelSheet::vDeleteCols(long first, long count)
{
    if (count < 0 || first < 1 || count > m_lMaxCol - first + 1)
        AfxThrowInvalidArgException();
    if (count == 0)
        return;
    vCloseEdit();

    // As with rows: the cells close up first, the blocks only shrink after.
    const long oldStride = m_lMaxCol + 1;
    const long newStride = oldStride - count;
    VSS_CELLDATA* cells = m_cellData.Data();
    for (long r = 0; r <= m_lMaxRow; ++r) {
        MoveCells(cells + newStride * r, cells + oldStride * r, first);
        MoveCells(cells + newStride * r + first, cells + oldStride * r + first + count, oldStride - first - count);
    }
    MoveRecords(m_colData.Data() + first, m_colData.Data() + first + count, oldStride - first - count);

    const long cols = m_lMaxCol - count;
    if (m_lCursorCol > cols)
        m_lCursorCol = std::max(1L, cols);
    else if (m_lCursorCol > first)
        m_lCursorCol = std::max(1L, m_lCursorCol - count);
    vResize(cols, m_lMaxRow);
    m_lBaseCol = std::max(1L, std::min(m_lBaseCol, cols));
    vInvalidateCell(-1, -1);
}

// ---- Swapping and copying -------------------------------------------------------------

long CVelSheet::lLoadedRowArg(long row) const
{
    const long loaded = lTableToLoadedRow(row);
    if (loaded < 0)
        AfxThrowInvalidArgException();
    return loaded;
}

long CVelSheet::lColArg(long col) const
{
    if (col < 0 || col > m_lMaxCol)
        AfxThrowInvalidArgException();
    return col;
}

void CVelSheet::vExchangeRows(long a, long b)
{
    const long stride = m_lMaxCol + 1;
    VSS_CELLDATA* cells = m_cellData.Data();
    std::swap_ranges(cells + stride * a, cells + stride * (a + 1), cells + stride * b);
    std::swap(GetRowData(a), GetRowData(b));
}

void CVelSheet::vExchangeCols(long a, long b)
{
    const long stride = m_lMaxCol + 1;
    VSS_CELLDATA* cells = m_cellData.Data();
    for (long r = 0; r <= m_lMaxRow; ++r)
        std::swap(cells[stride * r + a], cells[stride * r + b]);
    std::swap(GetColData(a), GetColData(b));
}

void CVelSheet::vSwapRows(long a, long b)
{
    const long rowA = lLoadedRowArg(a);
    const long rowB = lLoadedRowArg(b);
    if (rowA == rowB)
        return;
    vCloseEdit();
    vExchangeRows(rowA, rowB);
    for (long* row : {&m_lCursorRow, &m_lAnchorRow}) {
        if (*row == rowA)
            *row = rowB;
        else if (*row == rowB)
            *row = rowA;
    }
    m_bLayoutValid = FALSE;
    // The rows took their stripe colours along.
    vRedrawZebra(std::min(a, b), std::abs(a - b) + 1);
    vInvalidateCell(-1, a);
    vInvalidateCell(-1, b);
}

void CVelSheet::vSwapCols(long, long)
{
    // Columns keep their places; vConfigureColsPerString reorders them.
}

void CVelSheet::vCopyRowData(long src, long dst)
{
    const long from = lLoadedRowArg(src);
    const long to = lLoadedRowArg(dst);
    GetRowData(to) = GetRowData(from);
    if (m_lAnchorRow == from)
        m_lAnchorRow = to;
    m_bLayoutValid = FALSE;
}

void CVelSheet::vCopyColData(long src, long dst)
{
    GetColData(lColArg(dst)) = GetColData(lColArg(src));
    m_bLayoutValid = FALSE;
}

// Follows each cycle of the permutation once, lifting one row into a buffer,
// so that every row is copied once and no second table is needed.
void CVelSheet::vPermuteRows(long first, const std::vector<std::uint32_t>& source)
{
    const std::size_t count = source.size();
    const std::size_t stride = static_cast<std::size_t>(m_lMaxCol) + 1;
    VSS_CELLDATA* cells = m_cellData.Data() + stride * static_cast<std::size_t>(first);
    VSS_ROWDATA* records = m_rowData.Data() + first;
    std::vector<VSS_CELLDATA> liftedCells(stride);
    std::vector<bool> placed(count);
    for (std::size_t start = 0; start < count; ++start) {
        if (placed[start] || source[start] == start)
            continue;
        std::copy_n(cells + stride * start, stride, liftedCells.data());
        const VSS_ROWDATA liftedRecord = records[start];
        std::size_t to = start;
        for (;;) {
            placed[to] = true;
            const std::size_t from = source[to];
            if (from == start || from >= count || placed[from]) {
                std::copy_n(liftedCells.data(), stride, cells + stride * to);
                records[to] = liftedRecord;
                break;
            }
            // The row after this one is known already: fetch it while this one is copied.
            if (const std::size_t after = source[from]; after < count) {
                PrefetchCells(cells + stride * after, stride);
                __builtin_prefetch(records + after);
            }
            std::copy_n(cells + stride * from, stride, cells + stride * to);
            records[to] = records[from];
            to = from;
        }
    }

    long* followers[] = {&m_lCursorRow, &m_lAnchorRow};
    for (long* row : followers) {
        if (*row < first || *row >= first + static_cast<long>(count))
            continue;
        const auto found = std::find(source.begin(), source.end(), static_cast<std::uint32_t>(*row - first));
        *row = first + static_cast<long>(found - source.begin());
    }
}

void CVelSheet::vPermuteCols(long first, const std::vector<std::uint32_t>& source)
{
    const std::size_t count = source.size();
    const std::size_t stride = static_cast<std::size_t>(m_lMaxCol) + 1;
    std::vector<VSS_CELLDATA> rowCells(count);
    std::vector<VSS_COLDATA> records(m_colData.Data() + first, m_colData.Data() + first + count);
    for (long r = 0; r <= m_lMaxRow; ++r) {
        VSS_CELLDATA* cells = m_cellData.Data() + stride * static_cast<std::size_t>(r) + first;
        std::copy_n(cells, count, rowCells.data());
        for (std::size_t k = 0; k < count; ++k)
            cells[k] = rowCells[source[k]];
    }
    for (std::size_t k = 0; k < count; ++k)
        GetColData(first + static_cast<long>(k)) = records[source[k]];
    if (m_lCursorCol >= first && m_lCursorCol < first + static_cast<long>(count)) {
        const auto found = std::find(source.begin(), source.end(), static_cast<std::uint32_t>(m_lCursorCol - first));
        m_lCursorCol = first + static_cast<long>(found - source.begin());
    }
}

void CVelSheet::vAutoLineNumbers(short on)
{
    m_bAutoLineNumbers = on;
    vInvalidateCell(0, -1);
}

// ---- Counts --------------------------------------------------------------------------

void CVelSheet::vSetMaxColRow(long cols, long rows)
{
    if (cols < 0 || rows < 0 || cols > kMaxCount || rows > kMaxCount)
        AfxThrowInvalidArgException();
    const bool hadNone = m_lMaxCol == 0 || m_lMaxRow == 0;
    if (cols > m_lMaxCol)
        vInsertCols(m_lMaxCol + 1, cols - m_lMaxCol);
    else if (cols < m_lMaxCol)
        vDeleteCols(cols + 1, m_lMaxCol - cols);
    if (rows > m_lMaxRow)
        vInsertRows(m_lMaxRow + 1, rows - m_lMaxRow);
    else if (rows < m_lMaxRow)
        vDeleteRows(rows + 1, m_lMaxRow - rows);
    m_lLastSetRows = rows;
    if (hadNone && m_lMaxCol > 0 && m_lMaxRow > 0) {
        m_bLayoutValid = FALSE;
        if (GetSafeHwnd() != nullptr) {
            Invalidate(TRUE);
            UpdateWindow();
        }
    }
}

void CVelSheet::vSetMaxCol(long cols)
{
    vSetMaxColRow(cols, m_lMaxRow);
}

void CVelSheet::vSetMaxRow(long rows)
{
    vSetMaxColRow(m_lMaxCol, rows);
}

void CVelSheet::vClear()
{
    vCloseEdit();
    const long count = std::min(m_lLastSetRows, m_lMaxRow);
    if (count > 0)
        vDeleteRows(1, count);
    m_bLayoutValid = FALSE;
    vInvalidateCell(-1, -1);
}

void CVelSheet::vRedrawZebra(long, long) {}  // placeholder until the look lands
