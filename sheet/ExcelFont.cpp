/*
 * Reads and writes a range font's bold and size properties through dispatch calls. Each property
 * is a get and put pair on one id, and the values travel as VARIANTs both ways.
 */
#include "sheet/ExcelFont.h"

namespace Excel
{
VARIANT Font::GetBold()
{
    // InvokeHelper fills `result`; the caller owns whatever it then holds.
    VARIANT result;
    InvokeHelper(96, DISPATCH_PROPERTYGET, VT_VARIANT, &result, nullptr);
    return result;
}

void Font::SetBold(const VARIANT& newValue)
{
    static const BYTE parameters[] = VTS_VARIANT;
    // The VARIANT is passed by address, as VTS_VARIANT requires.
    InvokeHelper(96, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, &newValue);
}

VARIANT Font::GetSize()
{
    VARIANT result;
    InvokeHelper(104, DISPATCH_PROPERTYGET, VT_VARIANT, &result, nullptr);
    return result;
}

void Font::SetSize(const VARIANT& newValue)
{
    static const BYTE parameters[] = VTS_VARIANT;
    InvokeHelper(104, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, &newValue);
}
}
