/*
 * Wraps the DISPPARAMS of one Invoke call so members read positional arguments in the order the
 * caller wrote them. The constructor accepts a named argument only when it is DISPID_PROPERTYPUT
 * on a put, and it keeps the put's new value out of the positional count. At reverses the index
 * because automation stores arguments last-first in rgvarg, and every read unwraps one
 * VT_BYREF|VT_VARIANT level. The conversions go through VariantChangeType, and each failure is
 * raised with Fail.
 */
#include "platform/automation/workbook/DispatchArguments.h"

#include <cmath>

#include "platform/automation/Bstr.h"
#include "platform/automation/workbook/ServerError.h"

namespace vx::workbook
{
namespace
{
// Unwraps exactly one level, and only when the reference pointer is set; any other VARIANT is
// returned as it is.
const VARIANT& Through(const VARIANT& value)
{
    if (value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal != nullptr)
        return *value.pvarVal;
    return value;
}

// Any failure other than overflow is reported as a type mismatch, so callers see only those two
// statuses. The caller owns the returned VARIANT.
VARIANT Converted(const VARIANT& value, VARTYPE type)
{
    VARIANT result;
    const HRESULT hr = VariantChangeType(&result, &value, 0, type);
    if (FAILED(hr))
        Fail(hr == DISP_E_OVERFLOW ? DISP_E_OVERFLOW : DISP_E_TYPEMISMATCH);
    return result;
}
}

DispatchArguments::DispatchArguments(const DISPPARAMS* parameters, WORD flags) : m_parameters(parameters)
{
    if (parameters == nullptr)
        return;
    UINT named = parameters->cNamedArgs;
    for (UINT i = 0; i < named; ++i) {
        if (parameters->rgdispidNamedArgs == nullptr || parameters->rgdispidNamedArgs[i] != DISPID_PROPERTYPUT)
            Fail(DISP_E_NONAMEDARGS);
    }
    // A put always reserves rgvarg[0] for the new value, even when cNamedArgs is 0. For example, a
    // put with cArgs 3 leaves a count of 2.
    if ((flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0) {
        if (parameters->cArgs == 0)
            Fail(DISP_E_PARAMNOTOPTIONAL);
        // A put names its value; a caller that did not still passes it first.
        m_hasNewValue = true;
        named = 1;
    } else if (named > 0) {
        Fail(DISP_E_NONAMEDARGS);
    }
    // This also rejects a put with a named argument but cArgs 0, and a non-empty list that has no
    // array.
    if (parameters->cArgs < named || (parameters->cArgs > 0 && parameters->rgvarg == nullptr))
        Fail(DISP_E_BADPARAMCOUNT);
    m_count = parameters->cArgs - named;
}

bool DispatchArguments::Has(UINT index) const
{
    // An omitted optional argument arrives as VT_ERROR with DISP_E_PARAMNOTFOUND (see IsMissing),
    // so Has treats it like an absent one.
    return index < m_count && !IsMissing(At(index));
}

const VARIANT& DispatchArguments::At(UINT index) const
{
    if (index >= m_count)
        Fail(DISP_E_PARAMNOTFOUND);
    // With a put of cArgs 3, index 0 reads rgvarg[2] and index 1 reads rgvarg[1], while rgvarg[0]
    // stays the new value.
    return Through(m_parameters->rgvarg[m_parameters->cArgs - 1 - index]);
}

const VARIANT& DispatchArguments::NewValue() const
{
    if (!m_hasNewValue)
        Fail(DISP_E_PARAMNOTFOUND);
    return Through(m_parameters->rgvarg[0]);
}

void DispatchArguments::Expect(UINT maximum) const
{
    if (m_count > maximum)
        Fail(DISP_E_BADPARAMCOUNT);
}

bool DispatchArguments::IsMissing(const VARIANT& value)
{
    return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

long DispatchArguments::ToLong(const VARIANT& value)
{
    return Converted(value, VT_I4).lVal;
}

double DispatchArguments::ToDouble(const VARIANT& value)
{
    const double number = Converted(value, VT_R8).dblVal;
    // A VT_R8 can still hold an infinity or NaN, and such a value is rejected as an overflow.
    if (!std::isfinite(number))
        Fail(DISP_E_OVERFLOW);
    return number;
}

bool DispatchArguments::ToBool(const VARIANT& value)
{
    return Converted(value, VT_BOOL).boolVal != 0;
}

std::string DispatchArguments::ToText(const VARIANT& value)
{
    // The converted BSTR belongs to this function, so it is cleared once its text has been copied
    // into UTF-8.
    VARIANT text = Converted(value, VT_BSTR);
    std::string utf8;
    AppendUtf8FromBstr(text.bstrVal, utf8);
    VariantClear(&text);
    return utf8;
}
}
