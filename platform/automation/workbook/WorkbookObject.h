/*
 * Declares the automation object for one workbook, which holds a shared book and has a single
 * property.
 */
#pragma once

#include "platform/automation/workbook/ServerObject.h"

namespace vx::workbook
{
// One workbook: its Worksheets.
class WorkbookObject : public ServerObject
{
public:
    WorkbookObject(ApplicationObject& application, std::shared_ptr<BookModel> book);

protected:
    void Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result) override;
};
}
