/*
 * Reads and writes the fill of one area through the dispatch interface. A put checks the new
 * value, then hands the change for the area to the sheet's ChangeStyle. A get reports the style
 * the sheet gives for the area.
 */
#include "platform/automation/workbook/InteriorObject.h"

#include "platform/automation/workbook/DispatchIds.h"
#include "platform/automation/workbook/ServerError.h"

namespace vx::workbook
{
InteriorObject::InteriorObject(ApplicationObject& application, std::shared_ptr<BookModel> book, SheetModel& sheet,
                               const Area& area)
    : ServerObject(application, std::move(book), &sheet)
    , m_area(area)
{
}

void InteriorObject::Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result)
{
    if (member == dispid::ColorIndex) {
        if (IsPut(flags)) {
            long index = DispatchArguments::ToLong(arguments.NewValue());
            // Automatic is stored as none, so a get after putting automatic reports none.
            if (index == xlColorIndexAutomatic)
                index = xlColorIndexNone;
            if (index != xlColorIndexNone && (index < 1 || index > 56))
                Fail("Der Farbindex muss zwischen 1 und 56 liegen.");
            Sheet().ChangeStyle(m_area, [&](CellStyle& style) {
                style.colorIndex = static_cast<int>(index);
                // Putting a colour on a cell whose pattern is none also makes it solid; putting
                // none leaves the pattern as it was.
                if (index != xlColorIndexNone && style.pattern == xlPatternNone)
                    style.pattern = xlSolid;
            });
            return;
        }
        if (IsGet(flags)) {
            ReturnLong(result, Sheet().StyleOf(m_area).colorIndex);
            return;
        }
    } else if (member == dispid::Pattern) {
        if (IsPut(flags)) {
            long pattern = DispatchArguments::ToLong(arguments.NewValue());
            // Automatic maps to solid. Only solid and none pass, and anything else fails before
            // any cell changes.
            if (pattern == xlPatternAutomatic)
                pattern = xlSolid;
            if (pattern != xlSolid && pattern != xlPatternNone)
                Fail("Dieses F\xC3\xBCllmuster wird nicht unterst\xC3\xBCtzt.");
            Sheet().ChangeStyle(m_area, [&](CellStyle& style) { style.pattern = static_cast<int>(pattern); });
            return;
        }
        if (IsGet(flags)) {
            ReturnLong(result, Sheet().StyleOf(m_area).pattern);
            return;
        }
    }
    // Reached for any other member, and for a known member that is called neither as a put nor as
    // a get.
    Fail(DISP_E_MEMBERNOTFOUND);
}
}
