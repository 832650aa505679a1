// Typed setters and getters of cell values, and marking cells empty.
#include "sheet/CVelSheet.h"

#include <cstring>
#include <utility>

#include "sheet/VelSheetInternal.h"

namespace
{
bool IsString(const VSS_CELLDATA& cell)
{
    return cell.nType == VSS_TYPE_STRING;
}

// A visitor that writes `write` into the value cells of a range; string
// cells keep what they hold.
template <class Write>
auto OnValueCells(Write write)
{
    return [write](VSS_CELLDATA& cell, long col, long row) {
        if (!IsString(cell))
            write(cell, col, row);
    };
}

// Reads a value cell into `value`: 1. An empty or string cell (or none)
// gives `none` and 0.
template <class T, class Read>
short ReadValue(const VSS_CELLDATA* cell, T& value, T none, Read read)
{
    if (cell == nullptr || cell->bMissing || IsString(*cell)) {
        value = none;
        return 0;
    }
    value = read(*cell);
    return 1;
}
}

// ---- Setters ---------------------------------------------------------------------

void CVelSheet::vSetStringData(long col, long row, CString text)
{
    // Only string cells take the text; value cells inside the range keep what they hold. The row
    // height is recalculated once after the whole range is written, before the repaint.
    const Range range = GetRange(col, row);
    const std::size_t length = static_cast<std::size_t>(text.GetLength());
    vForEachCell(range, [&](VSS_CELLDATA& cell, long, long) {
        if (!IsString(cell))
            return;
        vStoreString(cell, text.GetString(), length);
        cell.bMissing = 0;
    });
    vRecalcAutoHeight(row);
    vInvalidateCell(col, row);
}

// The resource text goes through vSetStringData, so the same rules apply: only string cells
// change.
void CVelSheet::vSetResStringData(long col, long row, unsigned short id)
{
    CString text;
    text.LoadString(id);
    vSetStringData(col, row, text);
}

void CVelSheet::vSetLongData(long col, long row, long value)
{
    // The value is converted once before the loop. Each cell reports it to the sums footer before
    // storing it, so the footer sees the old and new values together.
    const std::int32_t stored = VelSheetInt32(value);
    vForEachCell(GetRange(col, row), OnValueCells([&](VSS_CELLDATA& cell, long c, long r) {
        vAdjustSumForValue(c, lLoadedToTableRow(r), stored);
        cell.uValue.lValue = stored;
        cell.bMissing = 0;
    }));
    vInvalidateCell(col, row);
}

void CVelSheet::vSetDoubleData(long col, long row, double value)
{
    // Like vSetLongData, the sums footer is told about each value cell before the value is stored.
    vForEachCell(GetRange(col, row), OnValueCells([&](VSS_CELLDATA& cell, long c, long r) {
        vAdjustSumForValue(c, lLoadedToTableRow(r), value);
        cell.uValue.dValue = value;
        cell.bMissing = 0;
    }));
    vInvalidateCell(col, row);
}

void CVelSheet::vSetKtoNrData(long col, long row, long value)
{
    // A stored zero marks the cell empty, so setting 0 has the same effect as vSetMissing. Unlike
    // the long and double setters, this one does not adjust the sums footer.
    const std::int32_t stored = VelSheetInt32(value);
    vForEachCell(GetRange(col, row), OnValueCells([&](VSS_CELLDATA& cell, long, long) {
        cell.uValue.lValue = stored;
        cell.bMissing = stored == 0;
    }));
    vInvalidateCell(col, row);
}

void CVelSheet::vSetCDateData(long col, long row, CDate date)
{
    // A packed date of zero marks the cell empty rather than storing a date.
    const std::uint32_t packed = date.GetPacked();
    vForEachCell(GetRange(col, row), OnValueCells([&](VSS_CELLDATA& cell, long, long) {
        cell.uValue.ulDate = packed;
        cell.bMissing = packed == 0;
    }));
    vInvalidateCell(col, row);
}

void CVelSheet::vSetDateTimeData(long col, long row, CTime time)
{
    // Cells store the seconds count from CTime::GetTime, and bGetDateTimeData turns it back into a
    // CTime.
    const std::int64_t seconds = static_cast<std::int64_t>(time.GetTime());
    vForEachCell(GetRange(col, row), OnValueCells([&](VSS_CELLDATA& cell, long, long) {
        cell.uValue.llTime = seconds;
        cell.bMissing = 0;
    }));
    vInvalidateCell(col, row);
}

void CVelSheet::vSetTimeData(long col, long row, VX_TIME time)
{
    vForEachCell(GetRange(col, row), OnValueCells([&](VSS_CELLDATA& cell, long, long) {
        cell.uValue.ulTime = time.ulZeit;
        cell.bMissing = 0;
    }));
    vInvalidateCell(col, row);
}

void CVelSheet::vSetCheckData(long col, long row, short value)
{
    vForEachCell(GetRange(col, row), OnValueCells([&](VSS_CELLDATA& cell, long, long) {
        // The whole value union is cleared first, so bytes that nCheck does not cover hold zero
        // rather than an earlier value of another kind.
        cell.uValue = VSS_CELLVALUE{};
        cell.uValue.nCheck = value;
        cell.bMissing = 0;
    }));
    vInvalidateCell(col, row);
}

void CVelSheet::vSetListData(long col, long row, long value)
{
    // Stores the raw list value, not an item position. No check is made that the list contains it.
    const std::int32_t stored = VelSheetInt32(value);
    vForEachCell(GetRange(col, row), OnValueCells([&](VSS_CELLDATA& cell, long, long) {
        cell.uValue.lValue = stored;
        cell.bMissing = 0;
    }));
    vRecalcAutoHeight(row);
    vInvalidateCell(col, row);
}

void CVelSheet::vSetListDataIndex(long col, long row, int index)
{
    // Two passes over the same range: the first throws on any value cell whose list is too short
    // for `index`, and the second writes. A bad index therefore leaves every cell as it was. For
    // example, index 3 against a list of three items throws before any cell changes.
    const Range range = GetRange(col, row);
    // Every cell's list is checked before any cell changes.
    vForEachCell(range, [&](VSS_CELLDATA& cell, long, long) {
        if (!IsString(cell) && (index < 0 || index >= static_cast<int>(List(static_cast<short>(cell.nLen)).size())))
            AfxThrowInvalidArgException();
    });
    vForEachCell(range, [&](VSS_CELLDATA& cell, long, long) {
        if (IsString(cell))
            return;
        cell.uValue.lValue = List(static_cast<short>(cell.nLen))[static_cast<std::size_t>(index)].lValue;
        cell.bMissing = 0;
    });
    vInvalidateCell(col, row);
}

void CVelSheet::vSetListDataString(long col, long row, CString text)
{
    const Range range = GetRange(col, row);
    // Each value cell's list is fetched before any cell is written, so any exception List raises
    // comes before a change.
    vForEachCell(range, [&](VSS_CELLDATA& cell, long, long) {
        if (!IsString(cell))
            List(static_cast<short>(cell.nLen));
    });
    // Once a value cell with an empty list is met, it and the cells after it are left unchanged,
    // and no repaint is requested.
    bool listEmpty = false;
    vForEachCell(range, [&](VSS_CELLDATA& cell, long, long) {
        if (listEmpty || IsString(cell))
            return;
        const std::vector<VSS_LABELITEM>& items = List(static_cast<short>(cell.nLen));
        if (items.empty()) {
            listEmpty = true;
            return;
        }
        std::int32_t value = items.front().lValue;
        // The search runs from the last item back, so with duplicate texts the last match wins. If
        // no item matches, the first item's value is stored. For example, with items A=1, B=2,
        // B=5, text "B" gives 5 and "C" gives 1.
        for (std::size_t i = items.size(); i-- > 0;) {
            if (items[i].strText.Compare(text.GetString()) == 0) {
                value = items[i].lValue;
                break;
            }
        }
        cell.uValue.lValue = value;
        cell.bMissing = 0;
    });
    if (!listEmpty)
        vInvalidateCell(col, row);
}

// ---- Marking cells empty -----------------------------------------------------------

void CVelSheet::vSetMissing(long col, long row)
{
    const Range range = GetRange(col, row);

    // 1. Full ranges reclaim the pool; the header texts outside the range stay.
    const bool keepRowHeaders = col == -2 && (row == -1 || row == -2);
    // The header cells kept here are those of row 0 (indices 0..m_lMaxCol) and column 0 (indices
    // stride*r).
    const bool keepColHeaders = row == -2 && (col == -1 || col == -2);
    // Only these col/row combinations rebuild the string pool. Any other range only marks cells
    // empty and keeps their slots.
    const bool resetPool = keepRowHeaders || keepColHeaders || (col == -1 && row == -1);

    // 2. The header cells that keep their text, and what a fresh pool must hold.
    const long stride = m_lMaxCol + 1;
    // Only header cells that hold text are remembered with that text. Empty header cells get a
    // fresh slot but stay empty.
    std::vector<std::pair<std::size_t, CString>> headerTexts;
    std::vector<std::size_t> headerCells;  // string cells outside the range, each once
    std::uint64_t poolBytes = 0;
    if (resetPool) {
        auto keepHeader = [&](std::size_t index) {
            const VSS_CELLDATA& cell = m_cellData[index];
            if (!IsString(cell))
                return;
            headerCells.push_back(index);
            // The fresh pool must hold every header slot plus every string slot in the range, at
            // each cell's nLen.
            poolBytes += cell.nLen;
            if (!cell.bMissing)
                headerTexts.emplace_back(index, ReadString(cell));
        };
        if (keepColHeaders) {
            for (long c = 0; c <= m_lMaxCol; ++c)
                keepHeader(static_cast<std::size_t>(c));
        }
        if (keepRowHeaders) {
            // Row 0 of column 0 is skipped here when the row-0 pass already listed it, so no cell
            // gets two slots.
            for (long r = keepColHeaders ? 1 : 0; r <= m_lMaxRow; ++r)
                keepHeader(static_cast<std::size_t>(stride * r));
        }
        vForEachCell(range, [&](VSS_CELLDATA& cell, long, long) {
            if (IsString(cell))
                poolBytes += cell.nLen;
        });
    }

    // 3. A fresh pool, made before the old one goes so that a failure changes
    //    nothing. A pool that already has the fresh size is wiped in place.
    if (resetPool) {
        // The size is rounded up to the next whole step, always adding at least one step. For
        // example, with a step of 100, 250 bytes gives 300 and 300 gives 400.
        const auto freshSize = static_cast<std::size_t>((poolBytes / kVelSheetPoolStep + 1) * kVelSheetPoolStep);
        // The pool is reused when its size already matches, which avoids an allocation. Otherwise
        // the new block is allocated first and only then swapped in, so a failed allocation leaves
        // the old pool in place.
        if (m_stringPool.Count() == freshSize && m_stringPool.Data() != nullptr) {
            std::memset(m_stringPool.Data(), 0, freshSize);
        } else {
            CVelSheetBlock<char> freshPool;
            freshPool.Allocate(freshSize);
            m_stringPool.Swap(freshPool);
        }
        // The fill mark starts again at zero, so every slot is handed out anew from the start of
        // the pool.
        m_lStringFill = 0;
    }

    // 4. Empty the range; with a fresh pool every string cell gets a fresh slot.
    vForEachCell(range, [&](VSS_CELLDATA& cell, long c, long r) {
        // The sums footer is told before the cell is marked empty, the same order the setters use.
        vAdjustSumForMissing(c, lLoadedToTableRow(r));
        cell.bMissing = 1;
        if (resetPool && IsString(cell))
            vAssignFreshSlot(cell, cell.nLen);
    });
    vSetNewStringArraySize();

    // 5. The header cells get fresh slots and their texts back.
    if (resetPool && !headerCells.empty()) {
        // Redraw stays off while the header texts are rewritten. vRedrawOn restores it only if
        // bRedrawOff was the call that turned it off.
        const BOOL redraw = bRedrawOff();
        for (std::size_t index : headerCells)
            vAssignFreshSlot(m_cellData[index], m_cellData[index].nLen);
        vSetNewStringArraySize();
        for (const auto& [index, text] : headerTexts)
            vStoreString(m_cellData[index], text.GetString(), static_cast<std::size_t>(text.GetLength()));
        vRedrawOn(redraw);
    }

    // 6.
    vInvalidateCell(col, row);
}

// ---- Getters -------------------------------------------------------------------------

short CVelSheet::bGetStringData(long col, long row, CString& text)
{
    const VSS_CELLDATA* cell = pGetCellData(col, row);
    if (cell == nullptr || cell->bMissing || !IsString(*cell)) {
        text.Empty();
        return 0;
    }
    text = ReadString(*cell);
    return 1;
}

short CVelSheet::bGetStringData(long col, long row, char* buffer)
{
    const VSS_CELLDATA* cell = pGetCellData(col, row);
    if (cell == nullptr || cell->bMissing || !IsString(*cell)) {
        if (buffer != nullptr)
            buffer[0] = 0;
        return 0;
    }
    if (buffer != nullptr) {
        const CString text = ReadString(*cell);
        // Copies the text together with its terminator, so the caller's buffer must hold the text
        // length plus one. A null buffer only reports whether there is text.
        std::memcpy(buffer, text.GetString(), static_cast<std::size_t>(text.GetLength()) + 1);
    }
    return 1;
}

short CVelSheet::bGetLongData(long col, long row, long& value)
{
    return ReadValue(pGetCellData(col, row), value, 0L, [](const VSS_CELLDATA& cell) { return long{cell.uValue.lValue}; });
}

short CVelSheet::bGetLongData(long col, long row, short& value)
{
    long full = 0;
    const short has = bGetLongData(col, row, full);
    // Keeps the low 16 bits of the stored value. For example, 70000 & 0xFFFF gives 4464.
    value = static_cast<short>(full & 0xFFFF);
    return has;
}

short CVelSheet::bGetLongData(long col, long row, unsigned short& value)
{
    long full = 0;
    const short has = bGetLongData(col, row, full);
    value = static_cast<unsigned short>(full & 0xFFFF);
    return has;
}

short CVelSheet::bGetKtoNrData(long col, long row, long& value)
{
    // Account-number cells store their value in lValue, so the long getter reads it. A negative
    // value comes back as is, not as the text vDataToString shows for it.
    return bGetLongData(col, row, value);
}

short CVelSheet::bGetListData(long col, long row, long& value)
{
    // Returns the stored item value, not its position; bGetListDataIndex gives the position.
    return bGetLongData(col, row, value);
}

short CVelSheet::bGetDoubleData(long col, long row, double& value)
{
    return ReadValue(pGetCellData(col, row), value, 0.0, [](const VSS_CELLDATA& cell) { return cell.uValue.dValue; });
}

short CVelSheet::bGetCDateData(long col, long row, CDate& date)
{
    return ReadValue(pGetCellData(col, row), date, CDate(0, 0, 0),
                     [](const VSS_CELLDATA& cell) { return CDate(static_cast<long>(cell.uValue.ulDate)); });
}

short CVelSheet::bGetCDateData(long col, long row, VX_DATE* date)
{
    // Even with a null pointer, the return value still tells whether the cell holds a date.
    CDate value;
    const short has = bGetCDateData(col, row, value);
    if (date != nullptr)
        *date = value;
    return has;
}

short CVelSheet::bGetDateTimeData(long col, long row, CTime& time)
{
    return ReadValue(pGetCellData(col, row), time, CTime(0), [](const VSS_CELLDATA& cell) { return CTime(cell.uValue.llTime); });
}

short CVelSheet::bGetTimeData(long col, long row, VX_TIME* time)
{
    // A null pointer returns 0 without reading the cell.
    if (time == nullptr)
        return 0;
    return ReadValue(pGetCellData(col, row), time->ulZeit, decltype(time->ulZeit){0},
                     [](const VSS_CELLDATA& cell) { return cell.uValue.ulTime; });
}

short CVelSheet::bGetCheckData(long col, long row, short& value)
{
    return ReadValue(pGetCellData(col, row), value, short{0}, [](const VSS_CELLDATA& cell) { return cell.uValue.nCheck; });
}

short CVelSheet::bGetListDataIndex(long col, long row, int& index)
{
    // The return value is 1 for any filled value cell, even when no item carries the stored value.
    // In that case `index` stays -1.
    index = -1;
    const VSS_CELLDATA* cell = pGetCellData(col, row);
    if (cell == nullptr || cell->bMissing || IsString(*cell))
        return 0;
    const std::vector<VSS_LABELITEM>& items = List(static_cast<short>(cell->nLen));
    // Searches from the end, so when several items share the value, the position of the last one
    // is returned.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (items[i].lValue == cell->uValue.lValue) {
            index = static_cast<int>(i);
            break;
        }
    }
    return 1;
}

short CVelSheet::bGetCellText(long col, long row, CString& text)
{
    // The index is computed once and used both for the empty check and by vDataToString. A filled
    // cell of a kind without a text form, such as date-time, returns 1 with empty text.
    const long index = lCalcIndex(col, row);
    const VSS_CELLDATA* cell = pGetCellData(index);
    if (cell == nullptr || cell->bMissing) {
        text.Empty();
        return 0;
    }
    vDataToString(index, text);
    return 1;
}

short CVelSheet::bGetListDataString(long col, long row, CString& text)
{
    // Returns the cell's text form, which for a list cell is the text of its item.
    return bGetCellText(col, row, text);
}
