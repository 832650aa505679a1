/*
 * Wraps a worksheet's page setup: orientation, zoom, fitting to pages, print title rows, and the
 * left header and left and right footers. Each property is a get and put pair sharing one dispatch
 * id. Orientation travels as a plain long, the zoom and fit values as VARIANTs, and the texts come
 * back as CString while their setters take LPCTSTR passed as VTS_BSTR.
 */
#include "sheet/ExcelPageSetup.h"

namespace Excel
{
long PageSetup::GetOrientation()
{
    long result = 0;
    // The long stays 0 if the call leaves `result` untouched.
    InvokeHelper(134, DISPATCH_PROPERTYGET, VT_I4, &result, nullptr);
    return result;
}

void PageSetup::SetOrientation(long newValue)
{
    static const BYTE parameters[] = VTS_I4;
    // A long is passed by value, as VTS_I4 requires, unlike the VARIANT setters below, which pass
    // an address.
    InvokeHelper(134, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, newValue);
}

VARIANT PageSetup::GetZoom()
{
    // A VARIANT rather than a number, so the zoom property can carry values of other types too.
    VARIANT result;
    InvokeHelper(663, DISPATCH_PROPERTYGET, VT_VARIANT, &result, nullptr);
    return result;
}

void PageSetup::SetZoom(const VARIANT& newValue)
{
    static const BYTE parameters[] = VTS_VARIANT;
    InvokeHelper(663, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, &newValue);
}

VARIANT PageSetup::GetFitToPagesWide()
{
    // FitToPagesWide and FitToPagesTall use different ids, 1014 and 1013, so swapping them in a
    // call swaps the two directions.
    VARIANT result;
    InvokeHelper(1014, DISPATCH_PROPERTYGET, VT_VARIANT, &result, nullptr);
    return result;
}

void PageSetup::SetFitToPagesWide(const VARIANT& newValue)
{
    static const BYTE parameters[] = VTS_VARIANT;
    InvokeHelper(1014, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, &newValue);
}

VARIANT PageSetup::GetFitToPagesTall()
{
    VARIANT result;
    InvokeHelper(1013, DISPATCH_PROPERTYGET, VT_VARIANT, &result, nullptr);
    return result;
}

void PageSetup::SetFitToPagesTall(const VARIANT& newValue)
{
    static const BYTE parameters[] = VTS_VARIANT;
    InvokeHelper(1013, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, &newValue);
}

CString PageSetup::GetPrintTitleRows()
{
    CString result;
    // With VT_BSTR as the return type, InvokeHelper stores the returned string into the CString.
    InvokeHelper(1024, DISPATCH_PROPERTYGET, VT_BSTR, &result, nullptr);
    return result;
}

void PageSetup::SetPrintTitleRows(LPCTSTR newValue)
{
    static const BYTE parameters[] = VTS_BSTR;
    // The text goes by value after VTS_BSTR, which converts it for the call.
    InvokeHelper(1024, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, newValue);
}

CString PageSetup::GetLeftHeader()
{
    CString result;
    // Left header only; the header calls here never touch the footers.
    InvokeHelper(1018, DISPATCH_PROPERTYGET, VT_BSTR, &result, nullptr);
    return result;
}

void PageSetup::SetLeftHeader(LPCTSTR newValue)
{
    static const BYTE parameters[] = VTS_BSTR;
    InvokeHelper(1018, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, newValue);
}

CString PageSetup::GetLeftFooter()
{
    CString result;
    InvokeHelper(1017, DISPATCH_PROPERTYGET, VT_BSTR, &result, nullptr);
    return result;
}

void PageSetup::SetLeftFooter(LPCTSTR newValue)
{
    static const BYTE parameters[] = VTS_BSTR;
    InvokeHelper(1017, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, newValue);
}

CString PageSetup::GetRightFooter()
{
    CString result;
    // The right footer has its own id, 1025, apart from the left footer's 1017.
    InvokeHelper(1025, DISPATCH_PROPERTYGET, VT_BSTR, &result, nullptr);
    return result;
}

void PageSetup::SetRightFooter(LPCTSTR newValue)
{
    static const BYTE parameters[] = VTS_BSTR;
    InvokeHelper(1025, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, newValue);
}
}
