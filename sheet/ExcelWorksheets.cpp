/*
 * Counts a workbook's worksheets and fetches one by a VARIANT index, returning a dispatch pointer
 * for a _Worksheet wrapper; the dispatch ids match those of Workbooks.
 */
#include "sheet/ExcelWorksheets.h"

namespace Excel
{
long Worksheets::GetCount()
{
    long result = 0;
    InvokeHelper(118, DISPATCH_PROPERTYGET, VT_I4, &result, nullptr);
    return result;
}

LPDISPATCH Worksheets::GetItem(const VARIANT& Index)
{
    static const BYTE parameters[] = VTS_VARIANT;
    LPDISPATCH result = nullptr;
    InvokeHelper(170, DISPATCH_PROPERTYGET, VT_DISPATCH, &result, parameters, &Index);
    return result;
}
}
