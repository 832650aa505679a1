// The record blocks of the grid and the arithmetic that addresses them.
#include "sheet/CVelSheet.h"

#include <limits>

#include "sheet/VelSheetInternal.h"

namespace
{
// Coordinates are 32-bit signed; three end records follow the last column and row.
constexpr long kMaxCount = std::numeric_limits<std::int32_t>::max() - 3;
}

std::size_t CVelSheet::CellCount() const
{
    return static_cast<std::size_t>(m_lMaxCol + 1) * static_cast<std::size_t>(m_lMaxRow + 1);
}

long CVelSheet::lCalcIndex(long col, long row)
{
    if (col < 0 || col > m_lMaxCol)
        return -1;
    const long loaded = m_bCallbackMode ? lMapCallbackRow(row) : row;
    if (loaded < 0 || loaded > m_lMaxRow)
        return -1;
    return (m_lMaxCol + 1) * loaded + col;
}

long CVelSheet::lCalcOldIndex(long col, long row) const
{
    return (m_lOldMaxCol + 1) * row + col;
}

void CVelSheet::vCalcFirstLastCol(long col, long& first, long& last) const
{
    first = col == -2 ? 1 : col == -1 ? 0 : col;
    last = col < 0 ? m_lMaxCol : col;
}

void CVelSheet::vCalcFirstLastRow(long row, long& first, long& last) const
{
    first = row == -2 ? 1 : row == -1 ? 0 : row;
    last = row < 0 ? m_lMaxRow : row;
}

CVelSheet::Range CVelSheet::GetRange(long col, long row)
{
    Range range;
    if (col < -2 || col > m_lMaxCol)
        AfxThrowInvalidArgException();
    vCalcFirstLastCol(col, range.firstCol, range.lastCol);
    if (row == -1 || row == -2) {
        // Range codes address the loaded rows as they are, also in callback mode.
        vCalcFirstLastRow(row, range.firstRow, range.lastRow);
        return range;
    }
    const long loaded = m_bCallbackMode ? lMapCallbackRow(row) : row;
    if (loaded < 0 || loaded > m_lMaxRow)
        AfxThrowInvalidArgException();
    range.firstRow = range.lastRow = loaded;
    return range;
}

long CVelSheet::lLoadedToTableRow(long loadedRow) const
{
    return m_bCallbackMode && loadedRow > m_lFrozenRows ? loadedRow + m_lWindowOffset : loadedRow;
}

long CVelSheet::lTableToLoadedRow(long row) const
{
    if (row < 0)
        return -1;
    if (!m_bCallbackMode || row <= m_lFrozenRows)
        return row <= m_lMaxRow ? row : -1;
    const long local = row - m_lWindowOffset;
    return local >= 1 && local <= m_lMaxRow ? local : -1;
}

VSS_CELLDATA* CVelSheet::pGetCellData(long index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= CellCount())
        return nullptr;
    return &m_cellData[static_cast<std::size_t>(index)];
}

VSS_CELLDATA* CVelSheet::pGetCellData(long col, long row)
{
    return pGetCellData(lCalcIndex(col, row));
}

void CVelSheet::vResize(long cols, long rows)
{
    if (cols < 0 || rows < 0 || cols > kMaxCount || rows > kMaxCount)
        AfxThrowMemoryException();
    const std::size_t colRecords = static_cast<std::size_t>(cols) + 3;
    const std::size_t rowRecords = static_cast<std::size_t>(rows) + 3;
    const std::size_t cells = static_cast<std::size_t>(cols + 1) * static_cast<std::size_t>(rows + 1);

    // Every block that grows is grown before any shrinks and before the counts
    // change: when memory runs out the grid keeps its sizes and its records (a
    // block that already grew is merely larger than needed).
    if (colRecords > m_colData.Count())
        m_colData.Resize(colRecords);
    if (rowRecords > m_rowData.Count())
        m_rowData.Resize(rowRecords);
    if (cells > m_cellData.Count())
        m_cellData.Resize(cells);
    m_colData.Resize(colRecords);
    m_rowData.Resize(rowRecords);
    m_cellData.Resize(cells);

    // The column operations move cells by the stride before the last column
    // resize; a change of rows alone leaves that stride as it was.
    if (cols != m_lMaxCol)
        m_lOldMaxCol = m_lMaxCol;
    m_lMaxCol = cols;
    m_lMaxRow = rows;
    m_bLayoutValid = FALSE;
}

void CVelSheet::vReleaseAllMemory()
{
    m_colData.Free();
    m_rowData.Free();
    m_cellData.Free();
    m_stringPool.Free();
    m_lStringFill = 0;
    vReleaseLabelLists();
}

void CVelSheet::vSetColUserData(long col, long data)
{
    const std::int32_t value = VelSheetInt32(data);
    if (col < -2 || col > m_lMaxCol)
        AfxThrowInvalidArgException();
    long first = 0;
    long last = 0;
    vCalcFirstLastCol(col, first, last);
    for (long c = first; c <= last; ++c)
        GetColData(c).lUserData = value;
}

long CVelSheet::lGetColUserData(long col)
{
    return col >= 0 && col <= m_lMaxCol ? GetColData(col).lUserData : 0;
}

void CVelSheet::vSetRowUserData(long row, long data)
{
    const std::int32_t value = VelSheetInt32(data);
    long first = 0;
    long last = -1;
    if (!bRowRecordRange(row, first, last))
        return;
    for (long r = first; r <= last; ++r)
        GetRowData(r).lUserData = value;
}

BOOL CVelSheet::bRowRecordRange(long row, long& first, long& last) const
{
    if (row == -1 || row == -2) {
        vCalcFirstLastRow(row, first, last);
        return TRUE;
    }
    first = last = lTableToLoadedRow(row);
    if (first >= 0)
        return TRUE;
    // A table row outside the loaded window has no record to hold anything.
    if (m_bCallbackMode)
        return FALSE;
    AfxThrowInvalidArgException();
}

long CVelSheet::lGetRowUserData(long row)
{
    const long loaded = lTableToLoadedRow(row);
    return loaded < 0 ? 0 : GetRowData(loaded).lUserData;
}
