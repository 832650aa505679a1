#pragma once

#include "frame/VxToolExport.h"
#include "platform/automation/Automation.h"

namespace Excel
{
// One worksheet. Each member is one call of the spreadsheet server by dispatch id;
// object results are new references for a wrapper of their own.
class VXTOOL_API _Worksheet : public COleDispatchDriver
{
public:
    _Worksheet() = default;
    _Worksheet(LPDISPATCH dispatch) : COleDispatchDriver(dispatch) {}

    CString GetName();
    void SetName(LPCTSTR newValue);
    LPDISPATCH GetRange(const VARIANT& Cell1, const VARIANT& Cell2);
    LPDISPATCH GetPageSetup();
};
}
