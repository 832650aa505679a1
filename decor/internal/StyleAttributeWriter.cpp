/*
 * Converts token texts into numbers, colours and strings and writes them into the bound
 * RoundCornerStyle. Corner, side and fill arguments are bit masks; each setter walks the set bits
 * and writes only the matching fields. The converters are static and stop, saturate or report an
 * unknown colour instead of failing.
 */
#include "decor/internal/StyleAttributeWriter.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "decor/ColourNames.h"

namespace
{
// Returns -1 for any character that is not a hexadecimal digit; HtmlColour then gives an unknown
// colour.
int HexDigitValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Calls `apply` on each fill whose bit is set: 3 gives both fills, 0 none.
template <typename Apply>
void ForEachFill(RoundCornerStyle& style, unsigned fills, Apply apply)
{
    if (fills & StyleAttributeWriter::NormalFill)
        apply(style.normalFill);
    if (fills & StyleAttributeWriter::HighlightFill)
        apply(style.highlightFill);
}

// Same scheme for radii: AllCorners (15) sets all four, TopLeft|BottomLeft (5) the left pair.
template <typename Apply>
void ForEachCorner(RoundCornerStyle& style, unsigned corners, Apply apply)
{
    if (corners & StyleAttributeWriter::TopLeft)
        apply(style.radiusTopLeft);
    if (corners & StyleAttributeWriter::TopRight)
        apply(style.radiusTopRight);
    if (corners & StyleAttributeWriter::BottomLeft)
        apply(style.radiusBottomLeft);
    if (corners & StyleAttributeWriter::BottomRight)
        apply(style.radiusBottomRight);
}
}

// Maps exactly one side bit to its field; a mask with several bits or none gives null.
RoundCornerBorder* StyleAttributeWriter::Border(unsigned side)
{
    switch (side) {
    case NormalTop: return &m_style.normalBorderTop;
    case NormalRight: return &m_style.normalBorderRight;
    case NormalBottom: return &m_style.normalBorderBottom;
    case NormalLeft: return &m_style.normalBorderLeft;
    case HighlightTop: return &m_style.highlightBorderTop;
    case HighlightRight: return &m_style.highlightBorderRight;
    case HighlightBottom: return &m_style.highlightBorderBottom;
    case HighlightLeft: return &m_style.highlightBorderLeft;
    default: return nullptr;
    }
}

void StyleAttributeWriter::SetRadius(unsigned corners, const std::string& digits)
{
    const int radius = IntValue(digits);
    ForEachCorner(m_style, corners, [radius](int& corner) { corner = radius; });
}

void StyleAttributeWriter::SetBorderWidth(unsigned sides, const std::string& digits)
{
    const int width = IntValue(digits);
    // Walks the bits 1, 2, 4 up to 128, eight steps, so Border always gets a single bit and finds
    // its field; bits above 128 in `sides` are ignored. NormalSides (15) writes the four normal
    // sides.
    for (unsigned side = 1u; side <= HighlightLeft; side <<= 1) {
        if (sides & side)
            Border(side)->width = width;
    }
}

void StyleAttributeWriter::SetBorderColour(unsigned sides, const Colour& colour)
{
    // An unknown colour name leaves every border colour as it was.
    if (!colour.known)
        return;
    for (unsigned side = 1u; side <= HighlightLeft; side <<= 1) {
        if (sides & side)
            Border(side)->colour = colour.argb;
    }
}

void StyleAttributeWriter::SetFillColour(unsigned fills, const Colour& colour)
{
    if (!colour.known)
        return;
    ForEachFill(m_style, fills, [&colour](RoundCornerFill& fill) {
        fill.colour1 = colour.argb;
        fill.colour2 = colour.argb;
    });
}

void StyleAttributeWriter::SetFillColour1(unsigned fills, const Colour& colour)
{
    if (colour.known)
        ForEachFill(m_style, fills, [&colour](RoundCornerFill& fill) { fill.colour1 = colour.argb; });
}

void StyleAttributeWriter::SetFillColour2(unsigned fills, const Colour& colour)
{
    if (colour.known)
        ForEachFill(m_style, fills, [&colour](RoundCornerFill& fill) { fill.colour2 = colour.argb; });
}

void StyleAttributeWriter::SetFillDirection(unsigned fills, const std::string& digits)
{
    SetFillDirection(fills, IntValue(digits));
}

void StyleAttributeWriter::SetFillDirection(unsigned fills, int direction)
{
    ForEachFill(m_style, fills, [direction](RoundCornerFill& fill) { fill.direction = direction; });
}

void StyleAttributeWriter::CopyNormalFillToHighlight()
{
    m_style.highlightFill = m_style.normalFill;
}

void StyleAttributeWriter::SetImageSize(const std::string& width, const std::string& height)
{
    m_style.imageWidth = IntValue(width);
    m_style.imageHeight = IntValue(height);
}

void StyleAttributeWriter::SetImagePosition(const std::string& x, const std::string& y)
{
    m_style.imagePosX = IntValue(x);
    m_style.imagePosY = IntValue(y);
}

void StyleAttributeWriter::SetImageAlpha(const std::string& digits)
{
    // IntValue is never negative, so the result is at least 0; "75" gives 0.75.
    m_style.imageAlpha = static_cast<float>(IntValue(digits) * 0.01);
}

void StyleAttributeWriter::SetImageGray(const std::string& digits)
{
    m_style.imageGray = static_cast<float>(IntValue(digits) * 0.01);
}

void StyleAttributeWriter::SetImageSource(const std::string& quoted)
{
    m_style.imageSource = CString(StringValue(quoted));
}

int StyleAttributeWriter::IntValue(const std::string& digits)
{
    long long value = 0;
    for (char ch : digits) {
        // Reading stops at the first non-digit: "12a" gives 12, an empty text 0.
        if (ch < '0' || ch > '9')
            break;
        value = value * 10 + (ch - '0');
        // A long long holds INT_MAX * 10 + 9, so the check after each digit catches the step that
        // leaves the int range.
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

StyleAttributeWriter::Colour StyleAttributeWriter::HtmlColour(const std::string& text)
{
    Colour colour;
    // The "#" is optional; a text that is empty or only "#" stays unknown.
    std::size_t start = (!text.empty() && text[0] == '#') ? 1 : 0;
    if (start >= text.size())
        return colour;
    std::uint64_t value = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0)
            return colour;
        // Clamping at each step holds a value that passes 32 bits at 0xFFFFFFFF for the rest of
        // the digits; "#FF9BB4E3" gives 0xFF9BB4E3.
        value = std::min<std::uint64_t>(value * 16 + static_cast<unsigned>(digit), 0xFFFFFFFFull);
    }
    colour.known = true;
    colour.argb = static_cast<Gdiplus::ARGB>(value);
    return colour;
}

StyleAttributeWriter::Colour StyleAttributeWriter::NamedColour(const std::string& word)
{
    Colour colour;
    colour.known = LookupColourName(word, colour.argb);
    return colour;
}

std::string StyleAttributeWriter::StringValue(const std::string& quoted)
{
    // A text that is too short, does not start with a quote or does not end with that same quote
    // comes back unchanged.
    if (quoted.size() < 2 || (quoted[0] != '"' && quoted[0] != '\'') || quoted.back() != quoted[0])
        return quoted;
    const char quote = quoted[0];
    std::string value;
    value.reserve(quoted.size() - 2);
    // Only the content between the outer quotes is copied; for 'it''s' the first quote of the pair
    // is kept and its partner skipped, giving it's. A quote just before the closing one is kept as
    // it stands.
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        value += quoted[i];
        // Inside a valid token a quote is always doubled.
        if (quoted[i] == quote && i + 2 < quoted.size() && quoted[i + 1] == quote)
            ++i;
    }
    return value;
}
