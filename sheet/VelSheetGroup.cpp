// Grouping rows under a head row and deactivating rows. A grouped row moves
// with its head when sorting, takes the head's zebra colours and leaves the
// sums footer while it is grouped.
#include "sheet/CVelSheet.h"

#include "sheet/VelSheetInternal.h"

void CVelSheet::vGroupRows(long first, long count)
{
    if (count < 0)
        AfxThrowInvalidArgException();
    if (count == 0)
        return;
    if (first < 0)
        AfxThrowInvalidArgException();
    // In callback mode the window of loaded rows moves to the head row.
    const long head = GetRange(0, first).firstRow;
    if (count - 1 > m_lMaxRow - head)
        AfxThrowInvalidArgException();

    for (long row = head; row < head + count; ++row) {
        if (row == 0)
            continue;  // the header row never joins a group
        VSS_ROWDATA& record = GetRowData(row);
        const short relation = row == head ? 1 : 2;
        if (m_pSumTable != nullptr) {
            const long tableRow = lLoadedToTableRow(row);
            for (long col = 1; col <= m_lMaxCol; ++col) {
                if (relation == 1 && record.nGroup == 2)
                    vAdjustSumForEndedChildRelation(col, tableRow);
                else if (relation == 2 && record.nGroup != 2)
                    vAdjustSumForMissing(col, tableRow);
            }
        }
        record.nGroup = relation;
    }
    vRedrawZebra(first, 0);
    vInvalidateCell(-1, -1);
}

void CVelSheet::vDeactivateRow(long row, int on)
{
    long first = 0;
    long last = -1;
    if (!bRowRecordRange(row, first, last))
        return;
    for (long r = first; r <= last; ++r)
        GetRowData(r).bDeactivated = on != 0 ? 1 : 0;
    vRedrawZebra(row >= 1 ? row : 1, 0);
    vInvalidateCell(-1, row);
}
