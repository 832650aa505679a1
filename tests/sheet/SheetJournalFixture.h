/*
 * Builds a journal grid whose nine columns each hold a different cell kind, with German titles in
 * header row 0, plus helpers to fill and read one row. The constructor fixes each column's format
 * once; SetRow then writes every cell of a row from one date, time and set of numbers, and
 * RowTexts reads them back as the grid displays them, so tests can compare whole rows as text.
 */
#pragma once

// A journal grid with one column of every cell kind, for the XML documents
// and the search over them.

#include <vector>

#include "platform/core/CTime.h"
#include "tests/sheet/SheetTestSupport.h"

namespace sheettest
{
// Columns: 1 text, 2 long, 3 amount, 4 date-time, 5 date, 6 account, 7 list,
// 8 check, 9 time.
inline constexpr long kJournalColumns = 9;

class JournalSheet : public TestSheet
{
public:
    using CVelSheet::GetColData;
    using CVelSheet::GetRowData;
    using CVelSheet::ShowFilterResult;

    explicit JournalSheet(long rows = 3)
    {
        vSetMaxColRow(kJournalColumns, rows);
        const char* titles[] = {"Name", "Nr", "Betrag", "Zeitpunkt", "Datum", "Konto", "Art", "Erledigt", "Dauer"};
        for (long col = 1; col <= kJournalColumns; ++col)
            vSetStringData(col, 0, titles[col - 1]);
        vSetStringFormat(1, -2, 40, 1);
        vSetLongFormat(2, -2, 3);
        vSetDoubleFormat(3, -2, 2, 3);
        // Columns 4 and 6 get their kind through SetKind alone.
        SetKind(4, VSS_TYPE_DATETIME);
        vSetCDateFormat(5, -2, 0, 2);
        SetKind(6, VSS_TYPE_KTONR);
        // The two labels go into list 1, the list column 7 is formatted with.
        iNewLabelList(0);
        vAddLabelToList(1, "Bar", 10);
        vAddLabelToList(1, "\xDC" "berweisung", 20);
        vSetListFormat(7, -2, 1, 1);
        vSetCheckFormat(8, -2, 2);
        vSetTimeFormat(9, -2, 0, 3);
        vSetKtoText("<Sammelkonto>");
    }

    void SetKind(long col, unsigned short kind)
    {
        // Only nType and nLen carry new values; every other field is set to its unchanged marker.
        VSS_CELLFORMAT format;
        format.hFont = VSS_UNCHANGED_FONT;
        format.crText = VSS_UNCHANGED_COLOR;
        format.crBack = VSS_UNCHANGED_COLOR;
        format.nAlign = VSS_UNCHANGED_WORD;
        format.nType = kind;
        format.nLen = 0;
        vSetFormat(col, -2, &format);
    }

    // One row of values; a null text leaves the row's cells empty.
    void SetRow(long row, const char* name, long nr, double amount, CDate date, long account, long listValue,
                short check, int hours, int minutes)
    {
        // Only the name cell depends on name; all other cells of the row are written either way.
        if (name != nullptr)
            vSetStringData(1, row, name);
        vSetLongData(2, row, nr);
        vSetDoubleData(3, row, amount);
        // The date-time takes its date from date, and its seconds are always 30.
        vSetDateTimeData(4, row, CTime(date.m_uiJahr, date.m_bMonat, date.m_bTag, hours, minutes, 30));
        vSetCDateData(5, row, date);
        vSetKtoNrData(6, row, account);
        vSetListData(7, row, listValue);
        vSetCheckData(8, row, check);
        VX_TIME time;
        time.bStunde = static_cast<unsigned char>(hours);
        time.bMinute = static_cast<unsigned char>(minutes);
        vSetTimeData(9, row, time);
    }

    // The text of every cell of a row, as the grid shows them.
    std::vector<CString> RowTexts(long row)
    {
        std::vector<CString> texts;
        for (long col = 1; col <= kJournalColumns; ++col) {
            CString text;
            // Column 4 is formatted here, with seconds, as day.month.year hours:minutes:seconds,
            // not through bGetCellText; a cell without a date-time stays empty.
            if (col == 4) {
                CTime time;
                if (bGetDateTimeData(4, row, time))
                    text = time.Format("%d.%m.%Y %H:%M:%S");
            } else {
                bGetCellText(col, row, text);
            }
            texts.push_back(text);
        }
        return texts;
    }
};
}
