/*
 * Serves the Font of a range: it reads and writes the bold flag and the point size in the sheet's
 * styles for m_area through StyleOf and ChangeStyle.
 */
#include "platform/automation/workbook/FontObject.h"

#include "platform/automation/workbook/DispatchIds.h"
#include "platform/automation/workbook/ServerError.h"

namespace vx::workbook
{
FontObject::FontObject(ApplicationObject& application, std::shared_ptr<BookModel> book, SheetModel& sheet,
                       const Area& area)
    : ServerObject(application, std::move(book), &sheet)
    , m_area(area)
{
}

void FontObject::Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result)
{
    if (member == dispid::Bold) {
        if (IsPut(flags)) {
            // The value is converted before ChangeStyle, so a bad value changes no cell.
            const bool bold = DispatchArguments::ToBool(arguments.NewValue());
            Sheet().ChangeStyle(m_area, [&](CellStyle& style) { style.bold = bold; });
            return;
        }
        if (IsGet(flags)) {
            ReturnBool(result, Sheet().StyleOf(m_area).bold);
            return;
        }
    } else if (member == dispid::Size) {
        if (IsPut(flags)) {
            const double size = DispatchArguments::ToDouble(arguments.NewValue());
            // The bounds are inclusive, so 0.5 and 410 fail. The message makes Invoke report
            // DISP_E_EXCEPTION.
            if (size < 1.0 || size > 409.0)
                Fail("Die Schriftgr\xC3\xB6\xC3\x9F\x65 muss zwischen 1 und 409 Punkten liegen.");
            Sheet().ChangeStyle(m_area, [&](CellStyle& style) { style.fontSize = size; });
            return;
        }
        if (IsGet(flags)) {
            ReturnDouble(result, Sheet().StyleOf(m_area).fontSize);
            return;
        }
    }
    // This is also reached for a known member with an unsupported kind, such as a method call on
    // Bold.
    Fail(DISP_E_MEMBERNOTFOUND);
}
}
