#include "decor/DrawRoundCorner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "decor/internal/WideText.h"
#include "platform/gfx/gdiplus/GdiPlus.h"

namespace
{
// Coordinates are kept in 64 bits until they are handed to the drawing calls,
// so no rectangle or radius can overflow on the way.
struct Outline
{
    std::int64_t x1 = 0;
    std::int64_t y1 = 0;
    std::int64_t x2 = 0;
    std::int64_t y2 = 0;
    RoundCornerRadii r;
};

Gdiplus::REAL Real(std::int64_t value)
{
    return static_cast<Gdiplus::REAL>(value);
}

// Shrinks a pair of radii on one side to `height` when they overlap.
void FitPair(std::int64_t& first, std::int64_t& second, std::int64_t height)
{
    const std::int64_t sum = first + second;
    if (sum > height && sum != 0) {
        first = first * height / sum;
        second = second * height / sum;
    }
}

Outline MakeOutline(const RoundCornerStyle& style, int left, int top, int right, int bottom)
{
    Outline outline;
    const std::int64_t lastX = static_cast<std::int64_t>(right) - 1;
    const std::int64_t lastY = static_cast<std::int64_t>(bottom) - 1;
    outline.x1 = std::min<std::int64_t>(left, lastX);
    outline.x2 = std::max<std::int64_t>(left, lastX);
    outline.y1 = std::min<std::int64_t>(top, lastY);
    outline.y2 = std::max<std::int64_t>(top, lastY);
    const std::int64_t height = outline.y2 - outline.y1;
    outline.r = ClampCornerRadii(style, static_cast<int>(std::min<std::int64_t>(height, INT32_MAX)));
    return outline;
}

// A quarter arc in the square of side 2r at (x, y); nothing for radius 0.
void AddCorner(Gdiplus::GraphicsPath& path, std::int64_t x, std::int64_t y, int radius, Gdiplus::REAL start)
{
    if (radius <= 0)
        return;
    const std::int64_t side = 2 * static_cast<std::int64_t>(radius);
    path.AddArc(Real(x), Real(y), Real(side), Real(side), start, 90.0f);
}

void AddLine(Gdiplus::GraphicsPath& path, std::int64_t xa, std::int64_t ya, std::int64_t xb, std::int64_t yb)
{
    path.AddLine(Real(xa), Real(ya), Real(xb), Real(yb));
}

// The corner arc that begins a side and the straight part of that side.
enum class Side
{
    Top,
    Right,
    Bottom,
    Left
};

// The straight part of a border side is lengthened at a square corner: a pen
// line leaves out the pixel at its right or bottom end, and a wide pen falls
// short of the corner by half its width at either end, so a frame would not
// be closed there. `Reach` gives the lengths, none for the outline of the fill.
struct Reach
{
    std::int64_t low = 0;   // at the left or top end
    std::int64_t high = 0;  // at the right or bottom end
};

std::int64_t At(int radius, std::int64_t length)
{
    return radius == 0 ? length : 0;
}

void AddSide(Gdiplus::GraphicsPath& path, const Outline& o, Side side, Reach reach = {})
{
    const RoundCornerRadii& r = o.r;
    switch (side) {
    case Side::Top:
        AddCorner(path, o.x1, o.y1, r.topLeft, 180.0f);
        AddLine(path, o.x1 + r.topLeft - At(r.topLeft, reach.low), o.y1,
                o.x2 - r.topRight + At(r.topRight, reach.high), o.y1);
        break;
    case Side::Right:
        AddCorner(path, o.x2 - 2 * static_cast<std::int64_t>(r.topRight), o.y1, r.topRight, 270.0f);
        AddLine(path, o.x2, o.y1 + r.topRight - At(r.topRight, reach.low), o.x2,
                o.y2 - r.bottomRight + At(r.bottomRight, reach.high));
        break;
    case Side::Bottom:
        AddCorner(path, o.x2 - 2 * static_cast<std::int64_t>(r.bottomRight),
                  o.y2 - 2 * static_cast<std::int64_t>(r.bottomRight), r.bottomRight, 0.0f);
        AddLine(path, o.x2 - r.bottomRight + At(r.bottomRight, reach.high), o.y2,
                o.x1 + r.bottomLeft - At(r.bottomLeft, reach.low), o.y2);
        break;
    case Side::Left:
        AddCorner(path, o.x1, o.y2 - 2 * static_cast<std::int64_t>(r.bottomLeft), r.bottomLeft, 90.0f);
        AddLine(path, o.x1, o.y2 - r.bottomLeft + At(r.bottomLeft, reach.high), o.x1,
                o.y1 + r.topLeft - At(r.topLeft, reach.low));
        break;
    }
}

void FillOutline(Gdiplus::Graphics& graphics, const Outline& o, const RoundCornerFill& fill)
{
    // The gradient modes are 0..3; any other number draws no fill.
    if (fill.direction < 0 || fill.direction > 3 || o.x2 == o.x1 || o.y2 == o.y1)
        return;
    Gdiplus::GraphicsPath path;
    for (Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left})
        AddSide(path, o, side);
    path.CloseFigure();
    const Gdiplus::RectF area(Real(o.x1), Real(o.y1), Real(o.x2 - o.x1), Real(o.y2 - o.y1));
    Gdiplus::LinearGradientBrush brush(area, Gdiplus::Color(fill.colour1), Gdiplus::Color(fill.colour2),
                                       static_cast<Gdiplus::LinearGradientMode>(fill.direction));
    graphics.FillPath(&brush, &path);
}

void DrawBorders(Gdiplus::Graphics& graphics, const Outline& o, const RoundCornerBorder& top,
                 const RoundCornerBorder& right, const RoundCornerBorder& bottom, const RoundCornerBorder& left)
{
    const std::pair<Side, const RoundCornerBorder*> sides[] = {
        {Side::Top, &top}, {Side::Right, &right}, {Side::Bottom, &bottom}, {Side::Left, &left}};
    for (const auto& [side, border] : sides) {
        if (border->width <= 0)
            continue;
        Gdiplus::GraphicsPath path;
        const std::int64_t width = border->width;
        AddSide(path, o, side, Reach{width / 2, (width + 1) / 2});
        Gdiplus::Pen pen(Gdiplus::Color(border->colour), static_cast<Gdiplus::REAL>(border->width));
        graphics.DrawPath(&pen, &path);
    }
}

// Greying mixes the three colour channels towards their mean; opacity scales
// alpha. Both are kept within 0..1 so no channel turns negative.
Gdiplus::ColorMatrix PictureMatrix(float gray, float alpha)
{
    const float g = std::isfinite(gray) ? std::clamp(gray, 0.0f, 1.0f) : 0.0f;
    const float a = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
    Gdiplus::ColorMatrix matrix = {};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            matrix.m[row][column] = row == column ? 1.0f - 2.0f * g / 3.0f : g / 3.0f;
    }
    matrix.m[3][3] = a;
    matrix.m[4][4] = 1.0f;
    return matrix;
}

void DrawPicture(Gdiplus::Graphics& graphics, const Outline& o, const RoundCornerStyle& style)
{
    if (style.imageSource.IsEmpty())
        return;
    const std::wstring file = WideText(style.imageSource);
    Gdiplus::Image image(file.c_str());
    if (image.GetLastStatus() != Gdiplus::Ok)
        return;
    const std::int64_t width = style.imageWidth == -1 ? image.GetWidth() : style.imageWidth;
    const std::int64_t height = style.imageHeight == -1 ? image.GetHeight() : style.imageHeight;
    Gdiplus::ColorMatrix matrix = PictureMatrix(style.imageGray, style.imageAlpha);
    Gdiplus::ImageAttributes attributes;
    attributes.SetColorMatrix(&matrix);
    const Gdiplus::RectF target(Real(o.x1 + style.imagePosX), Real(o.y1 + style.imagePosY), Real(width),
                                Real(height));
    graphics.DrawImage(&image, target, 0.0f, 0.0f, static_cast<Gdiplus::REAL>(image.GetWidth()),
                       static_cast<Gdiplus::REAL>(image.GetHeight()), Gdiplus::UnitPixel, &attributes);
}
}

RoundCornerRadii ClampCornerRadii(const RoundCornerStyle& style, int height)
{
    std::int64_t topLeft = std::max(style.radiusTopLeft, 0);
    std::int64_t topRight = std::max(style.radiusTopRight, 0);
    std::int64_t bottomLeft = std::max(style.radiusBottomLeft, 0);
    std::int64_t bottomRight = std::max(style.radiusBottomRight, 0);
    const std::int64_t h = std::max(height, 0);
    FitPair(topLeft, bottomLeft, h);
    FitPair(topRight, bottomRight, h);
    return RoundCornerRadii{static_cast<int>(topLeft), static_cast<int>(topRight), static_cast<int>(bottomLeft),
                            static_cast<int>(bottomRight)};
}

void DrawRoundCorner(const RoundCornerStyle& style, int left, int top, int right, int bottom, HDC dc,
                     bool highlighted)
{
    if (!dc)
        return;
    const Outline outline = MakeOutline(style, left, top, right, bottom);
    Gdiplus::Graphics graphics(dc);
    if (graphics.GetLastStatus() != Gdiplus::Ok)
        return;

    if (highlighted) {
        FillOutline(graphics, outline, style.highlightFill);
        DrawBorders(graphics, outline, style.highlightBorderTop, style.highlightBorderRight,
                    style.highlightBorderBottom, style.highlightBorderLeft);
    } else {
        FillOutline(graphics, outline, style.normalFill);
        DrawBorders(graphics, outline, style.normalBorderTop, style.normalBorderRight, style.normalBorderBottom,
                    style.normalBorderLeft);
    }
    DrawPicture(graphics, outline, style);
}
