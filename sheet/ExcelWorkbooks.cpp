/*
 * Wraps the open workbooks: adding one from a template, counting them, and fetching one by index.
 * Object results are dispatch pointers for a _Workbook wrapper.
 */
#include "sheet/ExcelWorkbooks.h"

namespace Excel
{
LPDISPATCH Workbooks::Add(const VARIANT& Template)
{
    static const BYTE parameters[] = VTS_VARIANT;
    LPDISPATCH result = nullptr;
    // The template VARIANT is passed by address; a null result means no workbook was returned.
    InvokeHelper(181, DISPATCH_METHOD, VT_DISPATCH, &result, parameters, &Template);
    return result;
}

long Workbooks::GetCount()
{
    long result = 0;
    InvokeHelper(118, DISPATCH_PROPERTYGET, VT_I4, &result, nullptr);
    return result;
}

LPDISPATCH Workbooks::GetItem(const VARIANT& Index)
{
    static const BYTE parameters[] = VTS_VARIANT;
    LPDISPATCH result = nullptr;
    // The index goes as a VARIANT, so it may hold any value type the server accepts.
    InvokeHelper(170, DISPATCH_PROPERTYGET, VT_DISPATCH, &result, parameters, &Index);
    return result;
}
}
