/*
 * Setup shared by the grid benchmarks. BenchSheet makes three CVelSheet members public so
 * benchmarks can call them, Format sizes the grid and sets column formats plus a label list, Fill
 * writes each row through FillRow, and MaxResidentKilobytes reads peak memory. Callers run Format
 * before Fill.
 */
#pragma once

// The table the grid benchmarks work on: 100,000 rows of 10 mixed columns as
// the applications' journals have them.

#include <sys/resource.h>

#include "sheet/Sheet.h"

namespace sheetbench
{
constexpr long kRows = 100000;
constexpr long kCols = 10;

class BenchSheet : public CVelSheet
{
public:
    using CVelSheet::iCellCompare;
    using CVelSheet::pGetCellData;
    using CVelSheet::lCalcIndex;
};

// ru_maxrss is the process's peak resident size, which Linux reports in kilobytes. It never goes
// down, so differences only show growth beyond the earlier peak.
inline long MaxResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Columns: text, long, amount, date, time, check, list, account, text, long.
inline void Format(BenchSheet& sheet)
{
    sheet.vSetMaxColRow(kCols, kRows);
    // The list gets 8 labels with values 0..7, named with letters 'A' + i, i.e. A to H.
    const int list = sheet.iNewLabelList(0);
    for (long i = 0; i < 8; ++i)
        sheet.vAddLabelToList(static_cast<short>(list), CString("Eintrag ") + CString('A' + static_cast<char>(i)), i);
    sheet.vSetStringFormat(1, -2, 20, 1);
    sheet.vSetDoubleFormat(3, -2, 2, 3);
    sheet.vSetCDateFormat(4, -2, 4, 3);
    sheet.vSetTimeFormat(5, -2, 0, 3);
    sheet.vSetCheckFormat(6, -2, 2);
    sheet.vSetListFormat(7, -2, static_cast<short>(list), 1);
    VSS_CELLFORMAT account;
    // The unchanged markers leave the column's font and colours as they are; only alignment 3 and
    // the account-number type are set.
    account.hFont = VSS_UNCHANGED_FONT;
    account.crText = VSS_UNCHANGED_COLOR;
    account.crBack = VSS_UNCHANGED_COLOR;
    account.nAlign = 3;
    account.nType = VSS_TYPE_KTONR;
    sheet.vSetFormat(8, -2, &account);
    sheet.vSetStringFormat(9, -2, 40, 1);
}

inline void FillRow(CVelSheet& sheet, long row)
{
    static const CString texts[] = {"Miete", "Gehalt Januar", "Bueromaterial", "Umsatzsteuer 19 %"};
    VX_TIME time;
    time.bStunde = static_cast<unsigned char>(row % 24);
    time.bMinute = static_cast<unsigned char>(row % 60);
    sheet.vSetStringData(1, row, texts[row % 4]);
    // Values are negative until row 50,000, which gives 0; row 100,000 gives 350,000.
    sheet.vSetLongData(2, row, row * 7 - 350000);
    sheet.vSetDoubleData(3, row, static_cast<double>(row) * 12.34 - 5000.0);
    sheet.vSetCDateData(4, row, CDate(static_cast<short>(row % 28 + 1), static_cast<short>(row % 12 + 1), 2025));
    sheet.vSetTimeData(5, row, time);
    sheet.vSetCheckData(6, row, static_cast<short>(row % 3));
    sheet.vSetListData(7, row, row % 9);
    // Every fifth row gets -1; the others get row + 10000.
    sheet.vSetKtoNrData(8, row, row % 5 == 0 ? -1 : row + 10000);
    sheet.vSetStringData(9, row, texts[(row + 1) % 4]);
    sheet.vSetLongData(10, row, row);
}

inline void Fill(CVelSheet& sheet)
{
    for (long row = 1; row <= kRows; ++row)
        FillRow(sheet, row);
}
}
