#pragma once

#include "platform/automation/workbook/ServerObject.h"

namespace vx::workbook
{
// The window of a workbook, showing its first sheet: FreezePanes keeps the
// rows above and the columns left of the selected cell in view.
class WindowObject : public ServerObject
{
public:
    WindowObject(ApplicationObject& application, std::shared_ptr<BookModel> book);

protected:
    void Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result) override;
};
}
