#pragma once

#include <string>

#include "decor/RoundCornerStyle.h"

// Applies what the style parser recognises to a RoundCornerStyle, one field at a
// time as soon as its token is read, and converts the token texts. Fields the
// text does not name keep their values. Every conversion is total: no token
// text, however long or odd, fails or overflows here.
class StyleAttributeWriter
{
public:
    enum Corners : unsigned
    {
        TopLeft = 1u,
        TopRight = 2u,
        BottomLeft = 4u,
        BottomRight = 8u,
        AllCorners = 15u
    };

    enum Sides : unsigned
    {
        NormalTop = 1u,
        NormalRight = 2u,
        NormalBottom = 4u,
        NormalLeft = 8u,
        HighlightTop = 16u,
        HighlightRight = 32u,
        HighlightBottom = 64u,
        HighlightLeft = 128u,
        NormalSides = 15u,
        HighlightSides = 240u,
        AllSides = 255u
    };

    enum Fills : unsigned
    {
        NormalFill = 1u,
        HighlightFill = 2u
    };

    enum Direction : int
    {
        Horizontal = 0,
        Vertical = 1
    };

    // A colour token's value; an unknown colour name is not `known` and leaves
    // its target as it was.
    struct Colour
    {
        bool known = false;
        Gdiplus::ARGB argb = 0;
    };

    explicit StyleAttributeWriter(RoundCornerStyle& style) : m_style(style) {}

    void SetRadius(unsigned corners, const std::string& digits);
    void SetBorderWidth(unsigned sides, const std::string& digits);
    void SetBorderColour(unsigned sides, const Colour& colour);

    // A single colour: both ends of the gradient, the direction stays.
    void SetFillColour(unsigned fills, const Colour& colour);
    void SetFillColour1(unsigned fills, const Colour& colour);
    void SetFillColour2(unsigned fills, const Colour& colour);
    void SetFillDirection(unsigned fills, const std::string& digits);
    void SetFillDirection(unsigned fills, int direction);
    void CopyNormalFillToHighlight();

    void SetImageSize(const std::string& width, const std::string& height);
    void SetImagePosition(const std::string& x, const std::string& y);
    // Percent values: 50 is 0.5.
    void SetImageAlpha(const std::string& digits);
    void SetImageGray(const std::string& digits);
    // `quoted` is the STRING token with its quotes.
    void SetImageSource(const std::string& quoted);

    // A run of decimal digits; values beyond the int range saturate.
    static int IntValue(const std::string& digits);
    // "#" and hexadecimal digits: eight give ARGB, six leave alpha 0 (fully
    // transparent). More than eight digits saturate at #FFFFFFFF.
    static Colour HtmlColour(const std::string& text);
    static Colour NamedColour(const std::string& word);
    // The content between the quotes, a doubled quote standing for one.
    static std::string StringValue(const std::string& quoted);

private:
    RoundCornerBorder* Border(unsigned side);

    RoundCornerStyle& m_style;
};
