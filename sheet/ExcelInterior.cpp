/*
 * Reads and writes the colour index and pattern of a range's fill through dispatch calls. Each
 * property is a get and put pair on one id, with VARIANT values in both directions.
 */
#include "sheet/ExcelInterior.h"

namespace Excel
{
VARIANT Interior::GetColorIndex()
{
    VARIANT result;
    InvokeHelper(97, DISPATCH_PROPERTYGET, VT_VARIANT, &result, nullptr);
    return result;
}

void Interior::SetColorIndex(const VARIANT& newValue)
{
    static const BYTE parameters[] = VTS_VARIANT;
    // The VARIANT goes by address, matching the VTS_VARIANT entry in `parameters`.
    InvokeHelper(97, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, &newValue);
}

VARIANT Interior::GetPattern()
{
    VARIANT result;
    InvokeHelper(95, DISPATCH_PROPERTYGET, VT_VARIANT, &result, nullptr);
    return result;
}

void Interior::SetPattern(const VARIANT& newValue)
{
    static const BYTE parameters[] = VTS_VARIANT;
    InvokeHelper(95, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, &newValue);
}
}
