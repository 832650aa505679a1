#pragma once

#include "frame/VxToolExport.h"
#include "platform/automation/Automation.h"

namespace Excel
{
// A workbook window. Each member is one call of the spreadsheet server by dispatch id;
// object results are new references for a wrapper of their own.
class VXTOOL_API Window : public COleDispatchDriver
{
public:
    Window() = default;
    Window(LPDISPATCH dispatch) : COleDispatchDriver(dispatch) {}

    BOOL GetFreezePanes();
    void SetFreezePanes(BOOL newValue);
};
}
