#pragma once

#include "frame/VxToolExport.h"
#include "platform/automation/Automation.h"

namespace Excel
{
// One workbook. Each member is one call of the spreadsheet server by dispatch id;
// object results are new references for a wrapper of their own.
class VXTOOL_API _Workbook : public COleDispatchDriver
{
public:
    _Workbook() = default;
    _Workbook(LPDISPATCH dispatch) : COleDispatchDriver(dispatch) {}

    LPDISPATCH GetWorksheets();
};
}
