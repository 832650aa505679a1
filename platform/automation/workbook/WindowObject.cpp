/*
 * Exposes FreezePanes of the book's first sheet. Putting it freezes or unfreezes at the selection;
 * getting it reports whether any rows or columns are frozen.
 */
#include "platform/automation/workbook/WindowObject.h"

#include "platform/automation/workbook/DispatchIds.h"
#include "platform/automation/workbook/ServerError.h"

namespace vx::workbook
{
WindowObject::WindowObject(ApplicationObject& application, std::shared_ptr<BookModel> book)
    : ServerObject(application, book, &book->Sheet(0))
{
}

void WindowObject::Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result)
{
    if (member == dispid::FreezePanes) {
        if (IsPut(flags)) {
            Sheet().SetFrozen(DispatchArguments::ToBool(arguments.NewValue()));
            return;
        }
        if (IsGet(flags)) {
            ReturnBool(result, Sheet().Frozen());
            return;
        }
    }
    // Any other member fails as not found, and so does FreezePanes when called neither as put nor
    // as get.
    Fail(DISP_E_MEMBERNOTFOUND);
}
}
