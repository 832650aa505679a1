#pragma once

#include "platform/automation/workbook/CellReference.h"
#include "platform/automation/workbook/ServerObject.h"

namespace vx::workbook
{
// A rectangle of cells (or whole columns) of one sheet: values, formats,
// column widths, AutoFit, Sort and Select.
class RangeObject : public ServerObject
{
public:
    RangeObject(ApplicationObject& application, std::shared_ptr<BookModel> book, SheetModel& sheet, const Area& area);

    // The area an argument names: an A1 reference or a range of this sheet.
    static Area AreaOf(const VARIANT& reference, const SheetModel& sheet);

protected:
    void Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result) override;

private:
    void NumberFormat(WORD flags, const DispatchArguments& arguments, VARIANT& result);
    void HorizontalAlignment(WORD flags, const DispatchArguments& arguments, VARIANT& result);
    void ColumnWidth(WORD flags, const DispatchArguments& arguments, VARIANT& result);
    void Resize(const DispatchArguments& arguments, VARIANT& result);
    void Sort(const DispatchArguments& arguments);
    bool GuessHeader(std::uint32_t keyColumn);

    Area m_area;
};
}
