/*
 * Answers automation calls on the sheets of one book. Count gives the number of sheets. Item looks
 * a sheet up by name when given a string, or else by a number counted from 1, and hands out a new
 * sheet object. Everything else fails with DISP_E_MEMBERNOTFOUND.
 */
#include "platform/automation/workbook/WorksheetsObject.h"

#include "platform/automation/workbook/DispatchIds.h"
#include "platform/automation/workbook/ServerError.h"
#include "platform/automation/workbook/WorksheetObject.h"

namespace vx::workbook
{
WorksheetsObject::WorksheetsObject(ApplicationObject& application, std::shared_ptr<BookModel> book)
    : ServerObject(application, std::move(book))
{
}

void WorksheetsObject::Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result)
{
    BookModel& book = *Book();
    if (member == dispid::Count && IsGet(flags)) {
        ReturnLong(result, static_cast<long>(book.SheetCount()));
        return;
    }
    if (member == dispid::Item && IsGet(flags)) {
        arguments.Expect(1);
        const VARIANT& which = arguments.At(0);
        SheetModel* sheet = nullptr;
        // Only a string argument is looked up by name; any other type is converted to a number, so
        // "2" names a sheet and 2 is the second sheet.
        if (which.vt == VT_BSTR) {
            sheet = book.FindSheet(DispatchArguments::ToText(which));
        } else {
            const long index = DispatchArguments::ToLong(which);
            // With 2 sheets, Item(2) gives Sheet(1), while Item(0) and Item(3) leave sheet null
            // and fail with DISP_E_BADINDEX.
            if (index >= 1 && static_cast<std::size_t>(index) <= book.SheetCount())
                sheet = &book.Sheet(static_cast<std::size_t>(index - 1));
        }
        if (sheet == nullptr)
            Fail(DISP_E_BADINDEX);
        ReturnObject(result, new WorksheetObject(Application(), Book(), *sheet));
        return;
    }
    Fail(DISP_E_MEMBERNOTFOUND);
}
}
