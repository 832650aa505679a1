/*
 * Wraps a range of cells: its value, number format, horizontal alignment and column width as
 * VARIANT get and put pairs. Font, interior and entire column come back as dispatch pointers for
 * their own wrappers, and Resize returns a new range. AutoFit, Select and Sort are invoked as
 * methods rather than properties, each returning a VARIANT. Every call goes through InvokeHelper
 * with the dispatch id written in it.
 */
#include "sheet/ExcelRange.h"

namespace Excel
{
VARIANT Range::GetValue()
{
    // InvokeHelper fills `result`, and the caller owns what it then holds.
    VARIANT result;
    InvokeHelper(6, DISPATCH_PROPERTYGET, VT_VARIANT, &result, nullptr);
    return result;
}

void Range::SetValue(const VARIANT& newValue)
{
    static const BYTE parameters[] = VTS_VARIANT;
    // Value is read and written through one id, 6; only the dispatch flag differs.
    InvokeHelper(6, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, &newValue);
}

VARIANT Range::GetNumberFormat()
{
    VARIANT result;
    InvokeHelper(193, DISPATCH_PROPERTYGET, VT_VARIANT, &result, nullptr);
    return result;
}

void Range::SetNumberFormat(const VARIANT& newValue)
{
    static const BYTE parameters[] = VTS_VARIANT;
    InvokeHelper(193, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, &newValue);
}

VARIANT Range::GetHorizontalAlignment()
{
    VARIANT result;
    InvokeHelper(136, DISPATCH_PROPERTYGET, VT_VARIANT, &result, nullptr);
    return result;
}

void Range::SetHorizontalAlignment(const VARIANT& newValue)
{
    static const BYTE parameters[] = VTS_VARIANT;
    InvokeHelper(136, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, &newValue);
}

VARIANT Range::GetColumnWidth()
{
    VARIANT result;
    InvokeHelper(242, DISPATCH_PROPERTYGET, VT_VARIANT, &result, nullptr);
    return result;
}

void Range::SetColumnWidth(const VARIANT& newValue)
{
    static const BYTE parameters[] = VTS_VARIANT;
    InvokeHelper(242, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, &newValue);
}

LPDISPATCH Range::GetFont()
{
    // The pointer is for a Font wrapper; it stays null unless the call fills it.
    LPDISPATCH result = nullptr;
    InvokeHelper(146, DISPATCH_PROPERTYGET, VT_DISPATCH, &result, nullptr);
    return result;
}

LPDISPATCH Range::GetInterior()
{
    // The pointer is for an Interior wrapper, built the same way as GetFont.
    LPDISPATCH result = nullptr;
    InvokeHelper(129, DISPATCH_PROPERTYGET, VT_DISPATCH, &result, nullptr);
    return result;
}

LPDISPATCH Range::GetEntireColumn()
{
    // The result is another range, so it can be wrapped in a new Range.
    LPDISPATCH result = nullptr;
    InvokeHelper(246, DISPATCH_PROPERTYGET, VT_DISPATCH, &result, nullptr);
    return result;
}

LPDISPATCH Range::GetResize(const VARIANT& RowSize, const VARIANT& ColumnSize)
{
    // Two VARIANT sizes are passed by address; the result is a new range of that size.
    static const BYTE parameters[] = VTS_VARIANT VTS_VARIANT;
    LPDISPATCH result = nullptr;
    InvokeHelper(256, DISPATCH_PROPERTYGET, VT_DISPATCH, &result, parameters, &RowSize, &ColumnSize);
    return result;
}

VARIANT Range::AutoFit()
{
    VARIANT result;
    // DISPATCH_METHOD, not a property get: the call acts on the range and returns a VARIANT.
    InvokeHelper(237, DISPATCH_METHOD, VT_VARIANT, &result, nullptr);
    return result;
}

VARIANT Range::Select()
{
    VARIANT result;
    InvokeHelper(235, DISPATCH_METHOD, VT_VARIANT, &result, nullptr);
    return result;
}

VARIANT Range::Sort(const VARIANT& Key1, long Order1, const VARIANT& Key2, const VARIANT& Type, long Order2, const VARIANT& Key3, long Order3, long Header, const VARIANT& OrderCustom, const VARIANT& MatchCase, long Orientation, long SortMethod, long DataOption1, long DataOption2, long DataOption3)
{
    // Fifteen entries, one per argument below and in the same order: VTS_VARIANT arguments are
    // passed by address and VTS_I4 ones by value, so changing either list without the other
    // misreads the arguments.
    static const BYTE parameters[] = VTS_VARIANT VTS_I4 VTS_VARIANT VTS_VARIANT VTS_I4 VTS_VARIANT VTS_I4 VTS_I4 VTS_VARIANT VTS_VARIANT VTS_I4 VTS_I4 VTS_I4 VTS_I4 VTS_I4;
    VARIANT result;
    InvokeHelper(880, DISPATCH_METHOD, VT_VARIANT, &result, parameters, &Key1, Order1, &Key2, &Type, Order2, &Key3, Order3, Header, &OrderCustom, &MatchCase, Orientation, SortMethod, DataOption1, DataOption2, DataOption3);
    return result;
}
}
