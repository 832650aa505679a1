#pragma once

#include "frame/VxToolExport.h"
#include "platform/automation/Automation.h"

namespace Excel
{
// The open workbooks. Each member is one call of the spreadsheet server by dispatch id;
// object results are new references for a wrapper of their own.
class VXTOOL_API Workbooks : public COleDispatchDriver
{
public:
    Workbooks() = default;
    Workbooks(LPDISPATCH dispatch) : COleDispatchDriver(dispatch) {}

    LPDISPATCH Add(const VARIANT& Template);
    long GetCount();
    LPDISPATCH GetItem(const VARIANT& Index);
};
}
