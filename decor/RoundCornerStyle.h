#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"
#include "platform/gfx/gdiplus/GdiplusTypes.h"

// One gradient fill of the rounded panel. The direction is the linear-gradient
// mode: 0 horizontal, 1 vertical, 2 and 3 the two diagonals.
struct RoundCornerFill
{
    Gdiplus::ARGB colour1 = 0x00808080;
    Gdiplus::ARGB colour2 = 0x00808080;
    int direction = 0;
};

// One side of the panel's outline; width 0 draws nothing.
struct RoundCornerBorder
{
    int width = 0;
    Gdiplus::ARGB colour = 0xFF000000;
};

// What a style attribute text describes: a rounded rectangle with a gradient
// fill and per-side borders for the normal and the highlighted state, and an
// optional picture. Colours are ARGB (alpha in the top byte).
class VXTOOL_API RoundCornerStyle
{
public:
    RoundCornerStyle();
    // A copy is a new record and draws its own instance number.
    RoundCornerStyle(const RoundCornerStyle& other);
    // Takes the look of `other` and keeps its own instance number.
    RoundCornerStyle& operator=(const RoundCornerStyle& other);

    int radiusTopLeft = 0;
    int radiusTopRight = 0;
    int radiusBottomLeft = 0;
    int radiusBottomRight = 0;

    RoundCornerFill normalFill;
    RoundCornerFill highlightFill;

    RoundCornerBorder normalBorderTop;
    RoundCornerBorder normalBorderBottom;
    RoundCornerBorder normalBorderLeft;
    RoundCornerBorder normalBorderRight;
    RoundCornerBorder highlightBorderTop;
    RoundCornerBorder highlightBorderBottom;
    RoundCornerBorder highlightBorderLeft;
    RoundCornerBorder highlightBorderRight;

    // Picture position relative to the top-left corner of the drawing rectangle.
    int imagePosX = 0;
    int imagePosY = 0;
    // Picture size; -1 takes the picture's own width or height.
    int imageWidth = -1;
    int imageHeight = -1;
    float imageAlpha = 1.0f;   // opacity 0..1
    float imageGray = 0.0f;    // degree of greying 0..1
    CString imageSource;       // picture file; empty: no picture

    // Drawn from a process-wide counter that every new record advances.
    LONG instanceNumber = 0;
    // The token of the shared drawing-library start-up.
    ULONG_PTR gdiplusToken = 0;

private:
    // Everything but the instance number and the start-up token.
    void CopyLook(const RoundCornerStyle& other);
};
