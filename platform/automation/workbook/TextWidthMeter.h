#pragma once

#include <array>
#include <string_view>

namespace vx::workbook
{
// Measures texts for AutoFit in the unit of column widths: the width of the
// digit "0" in the standard font (11 points). The widths of the code page's
// characters are measured once per weight with the drawing layer; texts are
// summed from them, which is quick enough for columns of many rows.
class TextWidthMeter
{
public:
    TextWidthMeter();

    // Width of the widest line of `utf8`, padding included.
    double Width(std::string_view utf8, bool bold, double pointSize);

private:
    void Measure();

    bool m_measured = false;
    std::array<double, 256> m_regular {};   // pixels per code page 1252 character
    std::array<double, 256> m_bold {};
    double m_digit = 7.0;                   // pixels of "0", regular
};
}
