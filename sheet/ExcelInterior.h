#pragma once

#include "frame/VxToolExport.h"
#include "platform/automation/Automation.h"

namespace Excel
{
// The fill of a range. Each member is one call of the spreadsheet server by dispatch id;
// object results are new references for a wrapper of their own.
class VXTOOL_API Interior : public COleDispatchDriver
{
public:
    Interior() = default;
    Interior(LPDISPATCH dispatch) : COleDispatchDriver(dispatch) {}

    VARIANT GetColorIndex();
    void SetColorIndex(const VARIANT& newValue);
    VARIANT GetPattern();
    void SetPattern(const VARIANT& newValue);
};
}
