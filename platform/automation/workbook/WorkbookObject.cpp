/*
 * Answers automation calls on one workbook object. Reading Worksheets hands out a new sheets
 * collection over the same book and application. Every other member or call type fails with
 * DISP_E_MEMBERNOTFOUND.
 */
#include "platform/automation/workbook/WorkbookObject.h"

#include "platform/automation/workbook/DispatchIds.h"
#include "platform/automation/workbook/ServerError.h"
#include "platform/automation/workbook/WorksheetsObject.h"

namespace vx::workbook
{
WorkbookObject::WorkbookObject(ApplicationObject& application, std::shared_ptr<BookModel> book)
    : ServerObject(application, std::move(book))
{
}

void WorkbookObject::Call(DISPID member, WORD flags, const DispatchArguments&, VARIANT& result)
{
    if (member == dispid::Worksheets && IsGet(flags)) {
        ReturnObject(result, new WorksheetsObject(Application(), Book()));
        return;
    }
    Fail(DISP_E_MEMBERNOTFOUND);
}
}
