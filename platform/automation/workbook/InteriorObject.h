#pragma once

#include "platform/automation/workbook/CellReference.h"
#include "platform/automation/workbook/ServerObject.h"

namespace vx::workbook
{
// The fill of a range: ColorIndex (1..56 of the standard palette) and
// Pattern (solid or none). A colour given to a cell without a pattern fills
// it solidly.
class InteriorObject : public ServerObject
{
public:
    InteriorObject(ApplicationObject& application, std::shared_ptr<BookModel> book, SheetModel& sheet,
                   const Area& area);

protected:
    void Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result) override;

private:
    Area m_area;
};
}
