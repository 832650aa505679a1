#pragma once

#include "platform/automation/workbook/ServerObject.h"

namespace vx::workbook
{
// The page setup of a sheet: Orientation, Zoom (10..400, or false to fit to
// pages), FitToPagesWide/Tall (false: as many as needed), PrintTitleRows
// ("$1:$2") and the left header and the left and right footers (German codes,
// see HeaderFooterText).
class PageSetupObject : public ServerObject
{
public:
    PageSetupObject(ApplicationObject& application, std::shared_ptr<BookModel> book, SheetModel& sheet);

protected:
    void Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result) override;

private:
    // A page count or false (0).
    static int PageCount(const VARIANT& value);
    void Text(std::string PageSetupData::*field, WORD flags, const DispatchArguments& arguments, VARIANT& result);
};
}
