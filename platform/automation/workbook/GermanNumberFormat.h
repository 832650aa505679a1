#pragma once

#include <string>
#include <string_view>

namespace vx::workbook
{
// Number format codes as a German user writes them ("#.##0,00",
// "[$-407]TT.MM.JJJJ;@", "T. MMMM JJJJ", "[Rot]-#.##0") and as the workbook
// file keeps them ("#,##0.00", "[$-407]dd\.mm\.yyyy;@", ...): in number
// sections the point groups and the comma separates the decimals, in date and
// time sections T, M, J, h, s stand for day, month (minute after an hour or
// before a second), year, hour and second and a point is a plain point.
class GermanNumberFormat
{
public:
    // The code the file keeps; "Standard" (or nothing) becomes "General".
    static std::string ToFileCode(std::string_view german);
    // The first section shows a date or a time.
    static bool IsDate(std::string_view german);
    // The text a German user sees for `value` (good enough to size columns).
    static std::string Display(double value, std::string_view german);
};
}
