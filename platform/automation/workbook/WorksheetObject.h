#pragma once

#include "platform/automation/workbook/ServerObject.h"

namespace vx::workbook
{
// One worksheet: Range (by A1 reference or between two cells), PageSetup and
// Name (any text becomes a valid sheet name).
class WorksheetObject : public ServerObject
{
public:
    WorksheetObject(ApplicationObject& application, std::shared_ptr<BookModel> book, SheetModel& sheet);

protected:
    void Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result) override;
};
}
