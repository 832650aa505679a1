// Callback mode: the owner keeps the rows; the grid holds a window of loaded
// rows and asks the owner's callback to fill table rows as they are needed.
// Memory stays bounded by the window whatever the total.
#include "sheet/CVelSheet.h"

#include <algorithm>

#include "sheet/VelSheetInternal.h"

namespace
{
// The total assumed while the owner has not said how many rows there are.
constexpr long kUnknownTotal = 1000000000;

// Keeps the window where it is while the owner fills rows: a row outside the
// window is then refused instead of moving the window under the callback.
class CallbackScope
{
public:
    explicit CallbackScope(BOOL& flag) : m_flag(flag), m_previous(flag) { m_flag = TRUE; }
    ~CallbackScope() { m_flag = m_previous; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

private:
    BOOL& m_flag;
    BOOL m_previous;
};
}

long CVelSheet::lGetTotalRows() const
{
    return m_bCallbackMode ? m_lTotalRows : m_lMaxRow;
}

void CVelSheet::vSetCallbackMode(VELSHEET_CALLBACK callback, long totalRows, long windowRows)
{
    if (windowRows < 0)
        AfxThrowInvalidArgException();

    // 1. Leave a mode that is on.
    if (m_bCallbackMode) {
        m_bCallbackMode = FALSE;
        m_bTotalKnown = FALSE;
        m_lWindowOffset = 0;
        if (m_lMaxRow > 1) {
            m_lBaseRow = 1;
            m_lBaseCol = 1;
            m_lCursorCol = 1;
            m_lCursorRow = 1;
        }
        vSetMaxRow(1);
    }

    // 2. Size the window.
    const BOOL known = totalRows >= 0;
    if (known && totalRows < windowRows)
        windowRows = totalRows;
    vSetMaxRow(windowRows);
    m_lTotalRows = known ? totalRows : kUnknownTotal;
    m_bTotalKnown = known;
    m_bLayoutValid = FALSE;
    m_lWindowOffset = 0;
    m_pfnCallback = callback;

    // 3. Load the first rows.
    if (callback != nullptr) {
        m_bCallbackMode = TRUE;
        const long loaded = known ? std::min(m_lMaxRow, m_lTotalRows) : m_lMaxRow;
        if (loaded > 0) {
            long filled = 0;
            {
                CallbackScope scope(m_bInCallback);
                filled = callback(this, 1, loaded);
            }
            // "None filled" is 0 or less: the table is empty.
            if (filled <= 0) {
                m_lTotalRows = 0;
                m_bTotalKnown = TRUE;
            } else if (filled < loaded) {
                m_lTotalRows = filled;
                m_bTotalKnown = TRUE;
            }
        }
    }
    vInvalidateCell(-1, -1);
}

long CVelSheet::lMapCallbackRow(long row)
{
    if (row < 0)
        return -1;
    if (row <= m_lFrozenRows)
        return row <= m_lMaxRow ? row : -1;
    // A row behind a known end is no table row, loaded or not.
    if (m_bTotalKnown && row > m_lTotalRows)
        return -1;
    const long windowRows = m_lMaxRow;
    long local = row - m_lWindowOffset;
    if (local >= 1 && local <= windowRows)
        return local;
    if (m_bInCallback || windowRows <= 0 || m_pfnCallback == nullptr)
        return -1;
    if (local <= 0)
        vMoveWindowBackward(local);
    else
        vMoveWindowForward(local);
    // The owner may have reported an end in front of the row.
    if (m_bTotalKnown && row > m_lTotalRows)
        return -1;
    local = row - m_lWindowOffset;
    return local >= 1 && local <= windowRows ? local : -1;
}

// Rows exposed by a move hold the records of other table rows until the owner
// fills them; they start empty so that nothing of another row shows through
// where the owner leaves a cell or the row's user data unset.
void CVelSheet::vEmptyLoadedRows(long first, long last)
{
    const long stride = m_lMaxCol + 1;
    for (long r = first; r <= last; ++r) {
        VSS_CELLDATA* cells = m_cellData.Data() + stride * r;
        for (long c = 0; c < stride; ++c)
            cells[c].bMissing = 1;
        GetRowData(r).lUserData = 0;
    }
}

void CVelSheet::vMoveWindowBackward(long local)
{
    const long windowRows = m_lMaxRow;
    const long oldOffset = m_lWindowOffset;
    long shift = windowRows / 2 - local;
    long newOffset = oldOffset - shift;
    if (newOffset < 0) {
        newOffset = 0;
        shift = oldOffset;
    }
    if (shift <= 0)
        return;

    // The loaded rows move down by `shift`, their user data with them; row
    // heights and flags stay with the positions.
    const long stride = m_lMaxCol + 1;
    if (shift < windowRows) {
        VSS_CELLDATA* first = m_cellData.Data() + stride;
        VSS_CELLDATA* last = m_cellData.Data() + stride * (windowRows + 1);
        std::rotate(first, last - stride * shift, last);
        for (long i = windowRows - shift; i >= 1; --i)
            GetRowData(i + shift).lUserData = GetRowData(i).lUserData;
    }
    const long exposed = std::min(shift, windowRows);
    vEmptyLoadedRows(1, exposed);
    m_lWindowOffset = newOffset;
    if (m_lCursorRow != 1)
        m_lCursorRow = std::min(m_lCursorRow + shift, windowRows);

    CallbackScope scope(m_bInCallback);
    m_pfnCallback(this, newOffset + 1, newOffset + exposed);
}

void CVelSheet::vMoveWindowForward(long local)
{
    const long windowRows = m_lMaxRow;
    const long oldOffset = m_lWindowOffset;
    long shift = windowRows / 2 - local;
    long newOffset = oldOffset - shift;
    if (m_bTotalKnown && newOffset + windowRows > m_lTotalRows) {
        newOffset = std::max(0L, m_lTotalRows - windowRows);
        shift = oldOffset - newOffset;
    }
    if (shift >= 0)
        return;
    const long moved = -shift;

    const long stride = m_lMaxCol + 1;
    if (moved < windowRows) {
        VSS_CELLDATA* first = m_cellData.Data() + stride;
        VSS_CELLDATA* last = m_cellData.Data() + stride * (windowRows + 1);
        std::rotate(first, first + stride * moved, last);
        for (long i = 1 + moved; i <= windowRows; ++i)
            GetRowData(i - moved).lUserData = GetRowData(i).lUserData;
    }
    const long last = newOffset + windowRows;
    const long first = moved >= windowRows ? newOffset + 1 : last - moved + 1;
    vEmptyLoadedRows(first - newOffset, windowRows);
    m_lWindowOffset = newOffset;
    if (m_lCursorRow != 1)
        m_lCursorRow = std::max(1L, m_lCursorRow - moved);

    long filled = 0;
    {
        CallbackScope scope(m_bInCallback);
        filled = m_pfnCallback(this, first, last);
    }
    if (filled > 0) {
        if (filled > m_lTotalRows)
            m_lTotalRows = filled;
        if (filled < last) {
            m_lTotalRows = filled;
            m_bTotalKnown = TRUE;
        }
    } else {
        // Nothing from `first` on: the table ends before it for now. The end
        // stays open (the owner may have more rows later); only a short load
        // fixes it.
        m_lTotalRows = first - 1;
    }
}
