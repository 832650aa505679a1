#pragma once

#include "frame/VxToolExport.h"
#include "platform/automation/Automation.h"

namespace Excel
{
// A range of cells. Each member is one call of the spreadsheet server by dispatch id;
// object results are new references for a wrapper of their own.
class VXTOOL_API Range : public COleDispatchDriver
{
public:
    Range() = default;
    Range(LPDISPATCH dispatch) : COleDispatchDriver(dispatch) {}

    VARIANT GetValue();
    void SetValue(const VARIANT& newValue);
    VARIANT GetNumberFormat();
    void SetNumberFormat(const VARIANT& newValue);
    VARIANT GetHorizontalAlignment();
    void SetHorizontalAlignment(const VARIANT& newValue);
    VARIANT GetColumnWidth();
    void SetColumnWidth(const VARIANT& newValue);
    LPDISPATCH GetFont();
    LPDISPATCH GetInterior();
    LPDISPATCH GetEntireColumn();
    LPDISPATCH GetResize(const VARIANT& RowSize, const VARIANT& ColumnSize);
    VARIANT AutoFit();
    VARIANT Select();
    VARIANT Sort(const VARIANT& Key1, long Order1, const VARIANT& Key2, const VARIANT& Type, long Order2, const VARIANT& Key3, long Order3, long Header, const VARIANT& OrderCustom, const VARIANT& MatchCase, long Orientation, long SortMethod, long DataOption1, long DataOption2, long DataOption3);
};
}
