#pragma once

#include <string>

namespace vx::workbook
{
// Values of the spreadsheet object model that the style members take.
inline constexpr short xlGeneral = 1;
inline constexpr short xlLeft = -4131;
inline constexpr short xlCenter = -4108;
inline constexpr short xlRight = -4152;
inline constexpr int xlColorIndexNone = -4142;
inline constexpr int xlColorIndexAutomatic = -4105;
inline constexpr int xlPatternNone = -4142;
inline constexpr int xlPatternAutomatic = -4105;
inline constexpr int xlSolid = 1;
inline constexpr double kDefaultFontSize = 11.0;

// The look of a cell or a column. Number formats are kept as the caller gave
// them (German codes) and turned into the file's codes when it is written.
struct CellStyle
{
    std::string numberFormat;            // empty: "Standard"
    short horizontalAlignment = xlGeneral;
    bool bold = false;
    double fontSize = kDefaultFontSize;
    int colorIndex = xlColorIndexNone;   // 1..56 of the standard palette
    int pattern = xlPatternNone;

    bool operator==(const CellStyle&) const = default;
};
}
