/*
 * Turns a text into column-width units. It sums per-character pixel widths from one 256-entry
 * table per weight, filled from the font on first use, then divides by the pixel width of "0".
 */
#include "platform/automation/workbook/TextWidthMeter.h"

#include <algorithm>

#include "platform/core/Cp1252.h"
#include "platform/gfx/Gdi.h"

namespace vx::workbook
{
namespace
{
// The standard font: 11 points at 96 dots per inch.
constexpr int kStandardHeight = -15;
// Room the program leaves around a text in a fitted column, in digits.
constexpr double kPadding = 0.7;

void MeasureWeight(HDC dc, int weight, std::array<double, 256>& widths)
{
    // The negative height asks for a character height of 15 pixels, which is 11 points at 96 dpi
    // (11 × 96 / 72 ≈ 14.7).
    HFONT font = CreateFontA(kStandardHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0x22,
                             "Liberation Sans");
    HGDIOBJ old = SelectObject(dc, font);
    int measured[256] = {};
    // On failure the table keeps its earlier values, the constructor's 7.0 or 7.5.
    if (GetCharWidth32A(dc, 0, 255, measured)) {
        for (int i = 0; i < 256; ++i)
            widths[static_cast<std::size_t>(i)] = measured[i];
    }
    SelectObject(dc, old);
    DeleteObject(font);
}
}

TextWidthMeter::TextWidthMeter()
{
    m_regular.fill(7.0);
    m_bold.fill(7.5);
}

void TextWidthMeter::Measure()
{
    // Set before anything can fail, so a missing device context leaves the fallback widths in use
    // instead of retrying on every call.
    m_measured = true;
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr)
        return;
    MeasureWeight(dc, 400, m_regular);
    MeasureWeight(dc, 700, m_bold);
    DeleteDC(dc);
    if (m_regular['0'] > 0)
        m_digit = m_regular['0'];
}

double TextWidthMeter::Width(std::string_view utf8, bool bold, double pointSize)
{
    if (!m_measured)
        Measure();
    const std::array<double, 256>& widths = bold ? m_bold : m_regular;
    double widest = 0.0;
    double line = 0.0;
    const std::string bytes = cp1252::FromUtf8(utf8, 'W');
    for (const char c : bytes) {
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0.0;
            continue;
        }
        line += widths[static_cast<unsigned char>(c)];
    }
    widest = std::max(widest, line);
    if (widest <= 0.0)
        return 0.0;
    const double scale = pointSize > 0.0 ? pointSize / 11.0 : 1.0;
    // Example: "00" at 11 points with a 7-pixel digit gives 14 × 1 / 7 + 0.7 = 2.7. An empty text
    // already returned 0 above, without padding.
    return widest * scale / m_digit + kPadding;
}
}
