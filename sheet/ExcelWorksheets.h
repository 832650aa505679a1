#pragma once

#include "frame/VxToolExport.h"
#include "platform/automation/Automation.h"

namespace Excel
{
// The worksheets of a workbook. Each member is one call of the spreadsheet server by dispatch id;
// object results are new references for a wrapper of their own.
class VXTOOL_API Worksheets : public COleDispatchDriver
{
public:
    Worksheets() = default;
    Worksheets(LPDISPATCH dispatch) : COleDispatchDriver(dispatch) {}

    long GetCount();
    LPDISPATCH GetItem(const VARIANT& Index);
};
}
