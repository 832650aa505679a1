#pragma once

#include "frame/VxToolExport.h"
#include "platform/automation/Automation.h"

namespace Excel
{
// The font of a range. Each member is one call of the spreadsheet server by dispatch id;
// object results are new references for a wrapper of their own.
class VXTOOL_API Font : public COleDispatchDriver
{
public:
    Font() = default;
    Font(LPDISPATCH dispatch) : COleDispatchDriver(dispatch) {}

    VARIANT GetBold();
    void SetBold(const VARIANT& newValue);
    VARIANT GetSize();
    void SetSize(const VARIANT& newValue);
};
}
