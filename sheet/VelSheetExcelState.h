#pragma once

#include "platform/core/CString.h"
#include "sheet/ExcelApplication.h"
#include "sheet/ExcelWorksheet.h"

// What the grid keeps for a workbook export: the settings made before
// ExportToExcel and the server it is talking to while an export runs.
struct VelSheetExcelState
{
    Excel::_Application application;   // the running server (InitExcel .. ExitExcel)
    Excel::_Worksheet worksheet;       // sheet 1 of the new workbook
    long headerRow = 1;                // worksheet row of the column headers; 2 or more under a title
    int autoFit = 0;                   // 1: fit the columns at the end instead of the grid's widths
    int selectedOnly = 0;              // 1: export only the selected rows
    CString pageHeader;                // left page header, when not empty
    unsigned short options = 0;        // 1 fit to one page wide, 2 footer date/user, 4 page numbers
    short orientation = 1;             // 1 portrait, 2 landscape
    long columns = 0;                  // columns SetExcelCols wrote
    long rows = 0;                     // rows SetExcelRows wrote
};
