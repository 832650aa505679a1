// Column widths and row heights as the records keep them. The layout turns
// them into pixel positions.
#include "sheet/CVelSheet.h"

#include <algorithm>

#include "sheet/VelSheetInternal.h"

void CVelSheet::vSetColWidthInPixels(long col, short pixels)
{
    // Row 0 makes GetRange cover columns only. Each column record keeps a single unit, and the
    // other unit is set to -1.
    const Range range = GetRange(col, 0);
    for (long c = range.firstCol; c <= range.lastCol; ++c) {
        GetColData(c).nWidthPixels = pixels;
        GetColData(c).nWidthTenths = -1;
    }
    m_bLayoutValid = FALSE;
    // Without a window only the records change. With one, the auto heights for range code -1 are
    // recalculated before the repaint.
    if (GetSafeHwnd() != nullptr) {
        vRecalcAutoHeight(-1);
        Invalidate(TRUE);
        UpdateWindow();
    }
}

void CVelSheet::vSetColWidthInTenthChars(long col, short tenths)
{
    const Range range = GetRange(col, 0);
    // Works like the pixel setter, but keeps tenths of a character width instead.
    for (long c = range.firstCol; c <= range.lastCol; ++c) {
        GetColData(c).nWidthTenths = tenths;
        GetColData(c).nWidthPixels = -1;
    }
    m_bLayoutValid = FALSE;
    if (GetSafeHwnd() != nullptr) {
        vRecalcAutoHeight(-1);
        Invalidate(TRUE);
        UpdateWindow();
    }
}

void CVelSheet::vSetRowHeightInPixels(long row, short pixels)
{
    long first = 0;
    long last = -1;
    // A row code that bRowRecordRange rejects changes nothing.
    if (!bRowRecordRange(row, first, last))
        return;
    for (long r = first; r <= last; ++r) {
        GetRowData(r).nHeightPixels = pixels;
        GetRowData(r).nHeightTenths = -1;
    }
    m_bLayoutValid = FALSE;
    if (GetSafeHwnd() != nullptr) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

void CVelSheet::vSetRowHeightInTenthLines(long row, short tenths)
{
    long first = 0;
    long last = -1;
    if (!bRowRecordRange(row, first, last))
        return;
    for (long r = first; r <= last; ++r) {
        GetRowData(r).nHeightTenths = tenths;
        GetRowData(r).nHeightPixels = -1;
    }
    m_bLayoutValid = FALSE;
    if (GetSafeHwnd() != nullptr) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

void CVelSheet::vRecalcAutoHeight(long row)
{
    // A table row counts through the window offset in callback mode (a row
    // that is not loaded has nothing to recalculate); range codes address
    // the loaded rows as they are.
    long first = 0;
    long last = -1;
    // A table row that is not loaded leaves first at 0 and last at -1, so the loop does not run.
    if (row == -1 || row == -2)
        vCalcFirstLastRow(row, first, last);
    else if (const long loaded = lTableToLoadedRow(row); loaded >= 0)
        first = last = loaded;
    // Row 0 is never touched. An auto height is copied into the pixel height, clamped to the short
    // range, so 40000 becomes 32767. Only a record that actually changes marks the layout stale.
    for (long r = std::max(first, 1L); r <= last; ++r) {
        VSS_ROWDATA& record = GetRowData(r);
        if (record.lAutoHeight > 0 && record.nHeightPixels != record.lAutoHeight) {
            record.nHeightPixels = static_cast<short>(std::min<std::int32_t>(record.lAutoHeight, 0x7FFF));
            record.nHeightTenths = -1;
            m_bLayoutValid = FALSE;
        }
    }
}
