#pragma once

#include "decor/RoundCornerStyle.h"
#include "frame/VxToolExport.h"
#include "platform/core/WinTypes.h"

// The four corner radii of an outline after clamping.
struct RoundCornerRadii
{
    int topLeft = 0;
    int topRight = 0;
    int bottomLeft = 0;
    int bottomRight = 0;
};

// The radii of `style` fitted to an outline `height` pixels high (the distance
// between the top and the bottom line): when the two radii of one side add up
// to more than the height, both shrink in proportion, in integer arithmetic.
// The width is not considered. Radii below 0 count as 0.
VXTOOL_API RoundCornerRadii ClampCornerRadii(const RoundCornerStyle& style, int height);

// Draws `style` into the rectangle (left, top, right, bottom) of `dc`: the
// rounded outline filled with the gradient of the normal or the highlighted
// state, the borders of that state (top, right, bottom, left) and the picture.
// Pixels outside the outline stay as they were. Errors of single drawing steps
// (an unreadable picture, an empty rectangle) skip that step.
VXTOOL_API void DrawRoundCorner(const RoundCornerStyle& style, int left, int top, int right, int bottom, HDC dc,
                                bool highlighted);
