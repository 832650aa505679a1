/*
 * Holds only numbers: each server object compares the member that Invoke passes to its Call
 * against these. A value must therefore equal the number clients send, and FontObject, for
 * example, answers only Bold and Size. The constants are sorted by number, not grouped by object,
 * and two names sharing a number could not be told apart in a Call.
 */
#pragma once

#include "platform/automation/AutomationTypes.h"

// The dispatch ids of the spreadsheet object model that the workbook server
// answers (the same numbers its clients' wrapper classes use).
namespace vx::workbook::dispid
{
inline constexpr DISPID Value = 6;
inline constexpr DISPID Pattern = 95;
inline constexpr DISPID Bold = 96;
inline constexpr DISPID ColorIndex = 97;
inline constexpr DISPID Size = 104;
inline constexpr DISPID Name = 110;
inline constexpr DISPID Count = 118;
inline constexpr DISPID Interior = 129;
inline constexpr DISPID Orientation = 134;
inline constexpr DISPID HorizontalAlignment = 136;
inline constexpr DISPID Font = 146;
inline constexpr DISPID Item = 170;
inline constexpr DISPID Add = 181;
inline constexpr DISPID NumberFormat = 193;
inline constexpr DISPID Range = 197;
inline constexpr DISPID Select = 235;
inline constexpr DISPID AutoFit = 237;
inline constexpr DISPID ColumnWidth = 242;
inline constexpr DISPID EntireColumn = 246;
inline constexpr DISPID Resize = 256;
inline constexpr DISPID Worksheets = 494;
inline constexpr DISPID Visible = 558;
inline constexpr DISPID Workbooks = 572;
inline constexpr DISPID FreezePanes = 650;
inline constexpr DISPID Zoom = 663;
inline constexpr DISPID ActiveWindow = 759;
inline constexpr DISPID Sort = 880;
inline constexpr DISPID PageSetup = 998;
inline constexpr DISPID FitToPagesTall = 1013;
inline constexpr DISPID FitToPagesWide = 1014;
inline constexpr DISPID LeftFooter = 1017;
inline constexpr DISPID LeftHeader = 1018;
inline constexpr DISPID PrintTitleRows = 1024;
inline constexpr DISPID RightFooter = 1025;
inline constexpr DISPID UserControl = 1210;
}
