#pragma once

#include "platform/automation/workbook/CellReference.h"
#include "platform/automation/workbook/ServerObject.h"

namespace vx::workbook
{
// The font of a range: Bold and Size (in points).
class FontObject : public ServerObject
{
public:
    FontObject(ApplicationObject& application, std::shared_ptr<BookModel> book, SheetModel& sheet, const Area& area);

protected:
    void Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result) override;

private:
    Area m_area;
};
}
