#pragma once

#include <string>

#include "platform/automation/Dispatch.h"

namespace vx::workbook
{
// The arguments of one dispatch call in the order the caller wrote them, with
// the conversions the server's members need. Every failure raises ServerError
// with the status automation uses for it.
class DispatchArguments
{
public:
    DispatchArguments(const DISPPARAMS* parameters, WORD flags);

    // Positional arguments (the new value of a put not counted).
    UINT Count() const { return m_count; }
    // Present and not the omitted-argument value.
    bool Has(UINT index) const;
    // A positional argument, read through a by-reference VARIANT.
    const VARIANT& At(UINT index) const;
    // The new value of a property put.
    const VARIANT& NewValue() const;
    // DISP_E_BADPARAMCOUNT with more than `maximum` positional arguments.
    void Expect(UINT maximum) const;

    static bool IsMissing(const VARIANT& value);
    static long ToLong(const VARIANT& value);
    static double ToDouble(const VARIANT& value);
    static bool ToBool(const VARIANT& value);
    // The text as UTF-8.
    static std::string ToText(const VARIANT& value);

private:
    const DISPPARAMS* m_parameters = nullptr;
    UINT m_count = 0;
    bool m_hasNewValue = false;
};
}
