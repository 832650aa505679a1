#pragma once

#include "frame/VxToolExport.h"
#include "platform/automation/Automation.h"

namespace Excel
{
// The spreadsheet application. Each member is one call of the spreadsheet server by dispatch id;
// object results are new references for a wrapper of their own.
class VXTOOL_API _Application : public COleDispatchDriver
{
public:
    _Application() = default;
    _Application(LPDISPATCH dispatch) : COleDispatchDriver(dispatch) {}

    LPDISPATCH GetWorkbooks();
    LPDISPATCH GetActiveWindow();
    BOOL GetVisible();
    void SetVisible(BOOL newValue);
    BOOL GetUserControl();
    void SetUserControl(BOOL newValue);
};
}
