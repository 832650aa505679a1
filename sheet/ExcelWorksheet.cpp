/*
 * Wraps one worksheet: its name as a get and put pair on dispatch id 110, a range given by two
 * cell VARIANTs, and its page setup. Ranges and page setup come back as dispatch pointers for
 * Range and PageSetup wrappers.
 */
#include "sheet/ExcelWorksheet.h"

namespace Excel
{
CString _Worksheet::GetName()
{
    CString result;
    InvokeHelper(110, DISPATCH_PROPERTYGET, VT_BSTR, &result, nullptr);
    return result;
}

void _Worksheet::SetName(LPCTSTR newValue)
{
    static const BYTE parameters[] = VTS_BSTR;
    InvokeHelper(110, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, newValue);
}

LPDISPATCH _Worksheet::GetRange(const VARIANT& Cell1, const VARIANT& Cell2)
{
    static const BYTE parameters[] = VTS_VARIANT VTS_VARIANT;
    LPDISPATCH result = nullptr;
    // Both cell VARIANTs are passed by address, as VTS_VARIANT requires.
    InvokeHelper(197, DISPATCH_PROPERTYGET, VT_DISPATCH, &result, parameters, &Cell1, &Cell2);
    return result;
}

LPDISPATCH _Worksheet::GetPageSetup()
{
    LPDISPATCH result = nullptr;
    InvokeHelper(998, DISPATCH_PROPERTYGET, VT_DISPATCH, &result, nullptr);
    return result;
}
}
