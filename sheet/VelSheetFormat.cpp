// Cell formats and flags: kinds and their parameters, fonts, colours,
// alignment, editability, cycle cells, push buttons and merged cells.
#include "sheet/CVelSheet.h"

#include "sheet/VelSheetInternal.h"

namespace
{
// A format that changes only the given fields.
VSS_CELLFORMAT KindFormat(unsigned short type, unsigned short len, short align)
{
    VSS_CELLFORMAT format;
    format.hFont = VSS_UNCHANGED_FONT;
    format.crText = VSS_UNCHANGED_COLOR;
    format.crBack = VSS_UNCHANGED_COLOR;
    // A negative short alignment wraps when it is converted to the 16-bit field, so -1 becomes
    // 0xFFFF.
    format.nAlign = static_cast<unsigned short>(align);
    format.nType = type;
    format.nLen = len;
    return format;
}

VSS_CELLFORMAT UnchangedFormat()
{
    // Type, length and alignment carry VSS_UNCHANGED_WORD, and the font and colours carry their
    // unchanged markers, so callers such as vSetColor set only the fields they change.
    VSS_CELLFORMAT format = KindFormat(VSS_UNCHANGED_WORD, VSS_UNCHANGED_WORD, -1);
    format.nAlign = VSS_UNCHANGED_WORD;
    return format;
}

// Kind parameters travel as 16-bit values where 0xFFFF means "unchanged"; a
// negative parameter would silently turn into that.
unsigned short KindParameter(short value)
{
    // Zero passes this check, so vSetStringFormat accepts a length of 0 and vSetListFormat accepts
    // a list number of 0.
    if (value < 0)
        AfxThrowInvalidArgException();
    return static_cast<unsigned short>(value);
}
}

// Pool bytes a format takes from the pool for one cell: a new slot when the
// cell becomes a string cell or a string cell grows.
std::uint64_t CVelSheet::SlotBytesForFormat(const VSS_CELLDATA& cell, const VSS_CELLFORMAT& format)
{
    // A change of kind costs a slot only when it turns the cell into a string cell: a long cell
    // formatted as a 40-character string costs 40, and a string cell turned into a long costs 0.
    if (format.nType != VSS_UNCHANGED_WORD && format.nType != cell.nType)
        return format.nType == VSS_TYPE_STRING ? format.nLen : 0;
    // A string cell that grows costs its whole new length, not the difference: growing from 20 to
    // 50 costs 50, because vApplyFormat gives the cell a fresh slot. Shrinking costs 0.
    if (cell.nType == VSS_TYPE_STRING && format.nLen != VSS_UNCHANGED_WORD && format.nLen > cell.nLen)
        return format.nLen;
    return 0;
}

// Each field that does not carry its unchanged marker is copied. The font goes in as fontId, which
// vSetFormat interns once for the whole range.
void CVelSheet::vApplyFormat(VSS_CELLDATA& cell, const VSS_CELLFORMAT& format, std::uint32_t fontId)
{
    if (format.hFont != VSS_UNCHANGED_FONT)
        cell.hFont.m_nId = fontId;
    if (format.crText != VSS_UNCHANGED_COLOR)
        cell.crText = format.crText;
    if (format.crBack != VSS_UNCHANGED_COLOR)
        cell.crBack = format.crBack;
    if (format.nAlign != VSS_UNCHANGED_WORD)
        cell.nAlign = format.nAlign;

    const unsigned short len = format.nLen;
    // The kind is checked before the length, so on a kind change the length is taken as given, and
    // the old value is dropped through bMissing and a zeroed value.
    if (format.nType != VSS_UNCHANGED_WORD && format.nType != cell.nType) {
        // A new kind starts empty; a string cell gets a slot of its own.
        cell.nType = format.nType;
        cell.nLen = len;
        cell.bMissing = 1;
        cell.uValue = VSS_CELLVALUE{};
        if (format.nType == VSS_TYPE_STRING)
            vAssignFreshSlot(cell, len);
        return;
    }
    // Same kind and no new length: the value and any string slot stay as they are.
    if (len == VSS_UNCHANGED_WORD)
        return;
    if (cell.nType == VSS_TYPE_STRING && len > cell.nLen) {
        // A wider slot elsewhere in the pool; the text moves along with the cell.
        const CString text = ReadString(cell);
        vAssignFreshSlot(cell, len);
        vStoreString(cell, text.GetString(), static_cast<std::size_t>(text.GetLength()));
        return;
    }
    // For the same kind otherwise, a shrinking string keeps its slot, and the parameter of any
    // other kind (decimals, date or time format, list number) is simply replaced.
    cell.nLen = len;
}

void CVelSheet::vSetFormat(long col, long row, VSS_CELLFORMAT* format)
{
    if (format == nullptr)
        return;
    const VSS_CELLFORMAT wanted = *format;
    // GetRange turns col and row, which may be range codes, into the block of cells that both
    // loops below visit.
    const Range range = GetRange(col, row);

    // The pool is made big enough before any cell changes: when memory runs out
    // the cells keep their old formats instead of pointing behind the pool.
    if (wanted.nType == VSS_TYPE_STRING || wanted.nLen != VSS_UNCHANGED_WORD) {
        // Only a string kind or a new length can take pool space. For any other format the sum
        // would be 0, so the reservation is skipped.
        std::uint64_t bytes = 0;
        vForEachCell(range, [&](VSS_CELLDATA& cell, long, long) { bytes += SlotBytesForFormat(cell, wanted); });
        vReserveStringSpace(bytes);
    }
    // The font is interned once, so every cell of the range stores the same id; a null font
    // interns to 0.
    const std::uint32_t fontId = wanted.hFont == VSS_UNCHANGED_FONT
        ? 0
        : CVelSheetHandleTable::Intern(wanted.hFont);
    vForEachCell(range, [&](VSS_CELLDATA& cell, long, long) { vApplyFormat(cell, wanted, fontId); });
    vSetNewStringArraySize();
    m_bLayoutValid = FALSE;
    vInvalidateCell(col, row);
}

void CVelSheet::vSetLongFormat(long col, long row, short align)
{
    VSS_CELLFORMAT format = KindFormat(VSS_TYPE_LONG, 0, align);
    vSetFormat(col, row, &format);
}

void CVelSheet::vSetDoubleFormat(long col, long row, short decimals, short align)
{
    // Decimals outside 0 to 9 are refused. The count is kept in nLen, where the filter document
    // checks it: a count above 2 makes it store the exact value.
    if (decimals < 0 || decimals > 9)
        AfxThrowInvalidArgException();
    VSS_CELLFORMAT format = KindFormat(VSS_TYPE_DOUBLE, static_cast<unsigned short>(decimals), align);
    vSetFormat(col, row, &format);
}

void CVelSheet::vSetStringFormat(long col, long row, short maxLen, short align)
{
    VSS_CELLFORMAT format = KindFormat(VSS_TYPE_STRING, KindParameter(maxLen), align);
    vSetFormat(col, row, &format);
}

void CVelSheet::vSetCDateFormat(long col, long row, short dateFormat, short align)
{
    VSS_CELLFORMAT format = KindFormat(VSS_TYPE_DATE, KindParameter(dateFormat), align);
    vSetFormat(col, row, &format);
}

void CVelSheet::vSetTimeFormat(long col, long row, short timeFormat, short align)
{
    VSS_CELLFORMAT format = KindFormat(VSS_TYPE_TIME, KindParameter(timeFormat), align);
    vSetFormat(col, row, &format);
}

void CVelSheet::vSetCheckFormat(long col, long row, short align)
{
    VSS_CELLFORMAT format = KindFormat(VSS_TYPE_CHECK, 0, align);
    vSetFormat(col, row, &format);
}

void CVelSheet::vSetListFormat(long col, long row, short listNo, short align)
{
    VSS_CELLFORMAT format = KindFormat(VSS_TYPE_LIST, KindParameter(listNo), align);
    vSetFormat(col, row, &format);
}

void CVelSheet::vSetColor(long col, long row, COLORREF back, COLORREF text)
{
    // Both colours are always written. Passing VSS_UNCHANGED_COLOR for one of them leaves that
    // colour as it is, because vApplyFormat skips the marker.
    VSS_CELLFORMAT format = UnchangedFormat();
    format.crBack = back;
    format.crText = text;
    vSetFormat(col, row, &format);
}

void CVelSheet::vSetFont(long col, long row, HFONT font)
{
    VSS_CELLFORMAT format = UnchangedFormat();
    format.hFont = font;
    vSetFormat(col, row, &format);
}

// A cell that pGetCellData does not return leaves the value-initialised format. SetFilterXMLCols
// reads each column's kind through this method.
void CVelSheet::vGetFormat(long col, long row, VSS_CELLFORMAT* format)
{
    if (format == nullptr)
        return;
    *format = VSS_CELLFORMAT{};
    const VSS_CELLDATA* cell = pGetCellData(col, row);
    if (cell == nullptr)
        return;
    format->hFont = cell->hFont;
    format->crText = cell->crText;
    format->crBack = cell->crBack;
    format->nAlign = cell->nAlign;
    format->nType = cell->nType;
    format->nLen = cell->nLen;
    format->lMerge = cell->lMerge;
}

void CVelSheet::vGetColor(long col, long row, COLORREF* back, COLORREF* text)
{
    if (back == nullptr || text == nullptr)
        return;
    // A missing cell reports 0 for both colours, and the filter document writes those zeros.
    const VSS_CELLDATA* cell = pGetCellData(col, row);
    *back = cell == nullptr ? 0 : cell->crBack;
    *text = cell == nullptr ? 0 : cell->crText;
}

void CVelSheet::vAllowEdit(long col, long row, short allow)
{
    vForEachCell(GetRange(col, row), [&](VSS_CELLDATA& cell, long, long) { cell.bEdit = allow; });
    vInvalidateCell(col, row);
}

void CVelSheet::vAllowNegative(long col, long row, short allow)
{
    vForEachCell(GetRange(col, row), [&](VSS_CELLDATA& cell, long, long) { cell.bAllowNegative = allow; });
    vInvalidateCell(col, row);
}

short CVelSheet::bGetAllowEdit(long col, long row)
{
    const VSS_CELLDATA* cell = pGetCellData(col, row);
    return cell == nullptr ? 0 : cell->bEdit;
}

void CVelSheet::vSetOwnerDraw(long col, long row, short ownerDraw)
{
    vForEachCell(GetRange(col, row), [&](VSS_CELLDATA& cell, long, long) { cell.bOwnerDraw = ownerDraw; });
    // Owner drawing marks the layout stale, unlike the edit and negative flags above.
    m_bLayoutValid = FALSE;
    vInvalidateCell(col, row);
}

void CVelSheet::vBoxIn(long col, long row, short dx, short dy)
{
    vForEachCell(GetRange(col, row), [&](VSS_CELLDATA& cell, long, long) {
        cell.nBoxInX = dx;
        cell.nBoxInY = dy;
    });
}

void CVelSheet::vMergeCells(long row, long firstCol, long count, int on)
{
    // The merged columns must lie within 0..m_lMaxCol: starting from column 3 with m_lMaxCol 5,
    // count may be at most 3.
    if (count < 0 || firstCol < 0 || firstCol > m_lMaxCol || count > m_lMaxCol - firstCol + 1)
        AfxThrowInvalidArgException();
    if (count == 0)
        return;
    Range range = GetRange(firstCol, row);
    range.lastCol = firstCol + count - 1;
    // The first column holds the count, and each following column holds its negative distance back
    // to the first: count 3 from column 2 gives 3, -1, -2. Turning merging off sets all of them to
    // 0.
    vForEachCell(range, [&](VSS_CELLDATA& cell, long c, long) {
        const long i = c - firstCol;
        cell.lMerge = on == 0 ? 0 : static_cast<std::int32_t>(i == 0 ? count : -i);
    });
}

void CVelSheet::vSetCycle(long col, long row, short listNo, short align, HFONT font, short width,
                          short hideIfMissing)
{
    // List 0 only clears nCycleList; the font, width, data and alignment fields stay as they were.
    if (listNo == 0) {
        vForEachCell(GetRange(col, row), [](VSS_CELLDATA& cell, long, long) { cell.nCycleList = 0; });
        return;
    }
    const std::vector<VSS_LABELITEM>& items = List(listNo);
    if (items.empty())
        AfxThrowInvalidArgException();
    // A new cycle starts at the value of the list's first item. An empty list is refused before
    // any cell changes.
    const std::int32_t firstValue = items.front().lValue;
    const Range range = GetRange(col, row);
    VssHandle<HFONT> cycleFont;
    cycleFont = font;
    vForEachCell(range, [&](VSS_CELLDATA& cell, long, long) {
        // A cycle cell loses any push button id and frame, and its vertical alignment is fixed at
        // 2.
        cell.nButtonId = 0;
        cell.bButtonFrame = 0;
        cell.nCycleList = listNo;
        cell.hCycleFont = cycleFont;
        cell.nCycleWidth = width;
        cell.lCycleData = firstValue;
        cell.nBmpAlign = align;
        cell.nBmpVAlign = 2;
        cell.bBmpHideIfMissing = hideIfMissing;
    });
    vInvalidateCell(col, row);
}

void CVelSheet::vSetCycleData(long col, long row, long value)
{
    // A value outside 32 bits throws here, before any cell changes.
    const std::int32_t stored = VelSheetInt32(value);
    vForEachCell(GetRange(col, row), [&](VSS_CELLDATA& cell, long, long) { cell.lCycleData = stored; });
    vInvalidateCell(col, row);
}

long CVelSheet::lGetCycleData(long col, long row)
{
    const VSS_CELLDATA* cell = pGetCellData(col, row);
    return cell == nullptr ? 0 : cell->lCycleData;
}

void CVelSheet::vSetPushButton(long col, long row, unsigned short id, short frame, HBITMAP bitmap,
                               short align, short valign, short hideIfMissing)
{
    const Range range = GetRange(col, row);
    VssHandle<HBITMAP> bitmapHandle;
    bitmapHandle = bitmap;
    // The sign of nButtonId marks whether the button is enabled, and vEnablePushButton flips that
    // sign.
    vForEachCell(range, [&](VSS_CELLDATA& cell, long, long) {
        cell.nButtonId = static_cast<short>(id);
        cell.bButtonFrame = frame;
        cell.hBitmap = bitmapHandle;
        cell.nBmpAlign = align;
        cell.nBmpVAlign = valign;
        cell.bBmpHideIfMissing = hideIfMissing;
    });
    vInvalidateCell(col, row);
}

void CVelSheet::vEnablePushButton(long col, long row, short enable)
{
    vForEachCell(GetRange(col, row), [&](VSS_CELLDATA& cell, long, long) {
        // Enabling makes a negative id positive, and disabling makes a positive id negative: id 5
        // disabled becomes -5. Id 0, and any other value of enable, change nothing.
        if ((enable == 1 && cell.nButtonId < 0) || (enable == 0 && cell.nButtonId > 0))
            cell.nButtonId = static_cast<short>(-cell.nButtonId);
    });
    vInvalidateCell(col, row);
}

short CVelSheet::bGetCellBitmap(long col, long row, HBITMAP& bitmap)
{
    bitmap = nullptr;
    const VSS_CELLDATA* cell = pGetCellData(col, row);
    // There is no bitmap for a cell without one, or for a cell without a value whose bitmap is set
    // to hide when the value is missing.
    if (cell == nullptr || cell->hBitmap.m_nId == 0 || (cell->bMissing && cell->bBmpHideIfMissing))
        return 0;
    bitmap = cell->hBitmap;
    return 1;
}
