#pragma once

// The wrapper classes of the spreadsheet object model (namespace Excel), one
// per interface; each member is one call of the server by dispatch id.
#include "sheet/ExcelApplication.h"
#include "sheet/ExcelFont.h"
#include "sheet/ExcelInterior.h"
#include "sheet/ExcelPageSetup.h"
#include "sheet/ExcelRange.h"
#include "sheet/ExcelWindow.h"
#include "sheet/ExcelWorkbook.h"
#include "sheet/ExcelWorkbooks.h"
#include "sheet/ExcelWorksheet.h"
#include "sheet/ExcelWorksheets.h"
