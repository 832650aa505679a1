/*
 * Gets a workbook's worksheets collection as a dispatch pointer for a Worksheets wrapper.
 */
#include "sheet/ExcelWorkbook.h"

namespace Excel
{
LPDISPATCH _Workbook::GetWorksheets()
{
    LPDISPATCH result = nullptr;
    InvokeHelper(494, DISPATCH_PROPERTYGET, VT_DISPATCH, &result, nullptr);
    return result;
}
}
