/*
 * Wraps properties of the spreadsheet application as dispatch calls through InvokeHelper. The
 * workbooks collection and the active window come back as dispatch pointers for their own
 * wrappers. Visible and UserControl are each a get and put pair on one dispatch id.
 */
#include "sheet/ExcelApplication.h"

namespace Excel
{
LPDISPATCH _Application::GetWorkbooks()
{
    LPDISPATCH result = nullptr;
    // The pointer stays null unless the call fills it, so callers must test it before wrapping it.
    InvokeHelper(572, DISPATCH_PROPERTYGET, VT_DISPATCH, &result, nullptr);
    return result;
}

LPDISPATCH _Application::GetActiveWindow()
{
    LPDISPATCH result = nullptr;
    InvokeHelper(759, DISPATCH_PROPERTYGET, VT_DISPATCH, &result, nullptr);
    return result;
}

BOOL _Application::GetVisible()
{
    BOOL result = FALSE;
    InvokeHelper(558, DISPATCH_PROPERTYGET, VT_BOOL, &result, nullptr);
    return result;
}

void _Application::SetVisible(BOOL newValue)
{
    // VTS_BOOL tells InvokeHelper to read `newValue` as a BOOL from the argument list.
    static const BYTE parameters[] = VTS_BOOL;
    InvokeHelper(558, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, newValue);
}

BOOL _Application::GetUserControl()
{
    BOOL result = FALSE;
    InvokeHelper(1210, DISPATCH_PROPERTYGET, VT_BOOL, &result, nullptr);
    return result;
}

void _Application::SetUserControl(BOOL newValue)
{
    static const BYTE parameters[] = VTS_BOOL;
    InvokeHelper(1210, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, newValue);
}
}
