#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/WinTypes.h"

class CListCtrl;

// Hands the texts of a report-view list control to the spreadsheet server,
// which saves them as a workbook: the title (when given) bold in A1, the
// column headers centred in the row below it (or in row 1), every item in a
// row of its own below the headers, all as texts; the columns are fitted,
// the headers stay in view and repeat on every printed page. 0 on success;
// 1 when the server could not be started ("Cannot start Excel.") or a call
// failed.
VXTOOL_API short ListCtrlToExcel(CListCtrl* list, const char* title);

// The same for the window of a list control, through its messages
// (LVM_GETCOLUMN, LVM_GETITEMCOUNT, LVM_GETITEMTEXT).
VXTOOL_API short ListViewToExcel(HWND list, const char* title);
