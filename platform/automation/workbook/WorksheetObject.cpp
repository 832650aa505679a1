/*
 * Answers automation calls on one sheet of a book: Range, PageSetup and reading or setting Name.
 * Range and PageSetup hand out new objects that share the book and point at this sheet. Any other
 * member or call type fails with DISP_E_MEMBERNOTFOUND.
 */
#include "platform/automation/workbook/WorksheetObject.h"

#include "platform/automation/workbook/DispatchIds.h"
#include "platform/automation/workbook/PageSetupObject.h"
#include "platform/automation/workbook/RangeObject.h"
#include "platform/automation/workbook/ServerError.h"

namespace vx::workbook
{
WorksheetObject::WorksheetObject(ApplicationObject& application, std::shared_ptr<BookModel> book, SheetModel& sheet)
    : ServerObject(application, std::move(book), &sheet)
{
}

void WorksheetObject::Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result)
{
    switch (member) {
    case dispid::Range: {
        if (!IsGet(flags))
            break;
        arguments.Expect(2);
        // Each argument is turned into an area of this sheet. When a second argument is given, the
        // two areas are joined with Union, so Range("A1", "C3") covers both cells.
        Area area = RangeObject::AreaOf(arguments.At(0), Sheet());
        if (arguments.Has(1))
            area = area.Union(RangeObject::AreaOf(arguments.At(1), Sheet()));
        ReturnObject(result, new RangeObject(Application(), Book(), Sheet(), area));
        return;
    }
    case dispid::PageSetup:
        if (!IsGet(flags))
            break;
        ReturnObject(result, new PageSetupObject(Application(), Book(), Sheet()));
        return;
    case dispid::Name:
        if (IsPut(flags)) {
            // The book does the renaming, so its rules for sheet names apply here.
            Book()->RenameSheet(Sheet(), DispatchArguments::ToText(arguments.NewValue()));
            return;
        }
        if (IsGet(flags)) {
            ReturnText(result, Sheet().Name());
            return;
        }
        break;
    default:
        break;
    }
    Fail(DISP_E_MEMBERNOTFOUND);
}
}
