#pragma once

#include "platform/automation/workbook/ServerObject.h"

namespace vx::workbook
{
// The sheets of a workbook: Count, and Item by number (from 1) or by name.
class WorksheetsObject : public ServerObject
{
public:
    WorksheetsObject(ApplicationObject& application, std::shared_ptr<BookModel> book);

protected:
    void Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result) override;
};
}
