#pragma once

#include "frame/VxToolExport.h"
#include "platform/automation/Automation.h"

namespace Excel
{
// The page setup of a worksheet. Each member is one call of the spreadsheet server by dispatch id;
// object results are new references for a wrapper of their own.
class VXTOOL_API PageSetup : public COleDispatchDriver
{
public:
    PageSetup() = default;
    PageSetup(LPDISPATCH dispatch) : COleDispatchDriver(dispatch) {}

    long GetOrientation();
    void SetOrientation(long newValue);
    VARIANT GetZoom();
    void SetZoom(const VARIANT& newValue);
    VARIANT GetFitToPagesWide();
    void SetFitToPagesWide(const VARIANT& newValue);
    VARIANT GetFitToPagesTall();
    void SetFitToPagesTall(const VARIANT& newValue);
    CString GetPrintTitleRows();
    void SetPrintTitleRows(LPCTSTR newValue);
    CString GetLeftHeader();
    void SetLeftHeader(LPCTSTR newValue);
    CString GetLeftFooter();
    void SetLeftFooter(LPCTSTR newValue);
    CString GetRightFooter();
    void SetRightFooter(LPCTSTR newValue);
};
}
