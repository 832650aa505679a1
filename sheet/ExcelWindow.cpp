/*
 * Reads and sets whether panes are frozen in a workbook window, as one get and put pair on
 * dispatch id 650.
 */
#include "sheet/ExcelWindow.h"

namespace Excel
{
BOOL Window::GetFreezePanes()
{
    BOOL result = FALSE;
    InvokeHelper(650, DISPATCH_PROPERTYGET, VT_BOOL, &result, nullptr);
    return result;
}

void Window::SetFreezePanes(BOOL newValue)
{
    static const BYTE parameters[] = VTS_BOOL;
    InvokeHelper(650, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, newValue);
}
}
