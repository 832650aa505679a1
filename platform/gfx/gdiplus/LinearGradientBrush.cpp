/*
 * Implements a two-colour linear gradient brush whose end points come either from a rectangle and
 * a direction or directly from two points. The constructors fix the end points, the reported
 * rectangle and the colours. Setters change the colours, wrap mode and gamma flag, each recording
 * its status. ApplyTo turns the current state into a cairo source, mapping the wrap mode onto
 * cairo's extend modes.
 */
#include <cairo.h>

#include <cmath>

#include "platform/gfx/gdiplus/LinearGradientBrush.h"

namespace Gdiplus
{
LinearGradientBrush::LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2,
                                         LinearGradientMode mode)
    : Brush(BrushTypeLinearGradient), m_colors{color1, color2}
{
    // Integer rectangles are converted to floats so both rectangle forms share FromRect.
    FromRect(RectF(static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y), static_cast<REAL>(rect.Width),
                   static_cast<REAL>(rect.Height)),
             mode);
}

LinearGradientBrush::LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2,
                                         LinearGradientMode mode)
    : Brush(BrushTypeLinearGradient), m_colors{color1, color2}
{
    FromRect(rect, mode);
}

LinearGradientBrush::LinearGradientBrush(const Point& point1, const Point& point2, const Color& color1,
                                         const Color& color2)
    : LinearGradientBrush(PointF(static_cast<REAL>(point1.X), static_cast<REAL>(point1.Y)),
                          PointF(static_cast<REAL>(point2.X), static_cast<REAL>(point2.Y)), color1, color2)
{
}

LinearGradientBrush::LinearGradientBrush(const PointF& point1, const PointF& point2, const Color& color1,
                                         const Color& color2)
    : Brush(BrushTypeLinearGradient), m_start(point1), m_end(point2), m_colors{color1, color2}
{
    // The reported rectangle is the bounding box of the two points, so (10, 40) and (30, 20) give
    // (10, 20, 20, 20).
    m_rect = RectF(std::min(point1.X, point2.X), std::min(point1.Y, point2.Y), std::abs(point2.X - point1.X),
                   std::abs(point2.Y - point1.Y));
}

void LinearGradientBrush::FromRect(const RectF& rect, LinearGradientMode mode)
{
    m_rect = rect;
    const REAL left = rect.X, top = rect.Y, right = rect.X + rect.Width, bottom = rect.Y + rect.Height;
    // Vertical runs down the left edge, forward diagonal runs from top-left to bottom-right, and
    // backward diagonal runs from top-right to bottom-left.
    switch (mode) {
    case LinearGradientModeVertical:
        m_start = PointF(left, top);
        m_end = PointF(left, bottom);
        break;
    case LinearGradientModeForwardDiagonal:
        m_start = PointF(left, top);
        m_end = PointF(right, bottom);
        break;
    case LinearGradientModeBackwardDiagonal:
        m_start = PointF(right, top);
        m_end = PointF(left, bottom);
        break;
    case LinearGradientModeHorizontal:
    default:
        m_start = PointF(left, top);
        m_end = PointF(right, top);
        break;
    }
    // An unknown mode still yields a horizontal gradient but leaves InvalidParameter as the last
    // status.
    if (mode < LinearGradientModeHorizontal || mode > LinearGradientModeBackwardDiagonal)
        Record(InvalidParameter);
}

Status LinearGradientBrush::SetLinearColors(const Color& color1, const Color& color2)
{
    m_colors[0] = color1;
    m_colors[1] = color2;
    return Record(Ok);
}

Status LinearGradientBrush::GetLinearColors(Color* colors) const
{
    if (!colors)
        return Record(InvalidParameter);
    colors[0] = m_colors[0];
    colors[1] = m_colors[1];
    return Record(Ok);
}

Status LinearGradientBrush::GetRectangle(RectF* rect) const
{
    if (!rect)
        return Record(InvalidParameter);
    *rect = m_rect;
    return Record(Ok);
}

Status LinearGradientBrush::GetRectangle(Rect* rect) const
{
    if (!rect)
        return Record(InvalidParameter);
    *rect = Rect(static_cast<INT>(m_rect.X), static_cast<INT>(m_rect.Y), static_cast<INT>(m_rect.Width),
                 static_cast<INT>(m_rect.Height));
    return Record(Ok);
}

Status LinearGradientBrush::SetWrapMode(WrapMode mode)
{
    // Only values from WrapModeTile to WrapModeClamp are accepted; others keep the current mode.
    if (mode < WrapModeTile || mode > WrapModeClamp)
        return Record(InvalidParameter);
    m_wrapMode = mode;
    return Record(Ok);
}

Status LinearGradientBrush::SetGammaCorrection(BOOL useGamma)
{
    m_bGamma = useGamma;
    return Record(Ok);
}

void LinearGradientBrush::ApplyTo(_cairo* cr) const
{
    // Coinciding ends give no direction, so the first colour is set as a solid source instead of a
    // pattern.
    if (m_start.X == m_end.X && m_start.Y == m_end.Y) {
        const Color& color = m_colors[0];
        cairo_set_source_rgba(cr, color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0, color.GetA() / 255.0);
        return;
    }
    cairo_pattern_t* pattern = cairo_pattern_create_linear(m_start.X, m_start.Y, m_end.X, m_end.Y);
    // The colours become stops at offsets 0 and 1, with channels scaled from 0..255 to 0..1.
    for (int i = 0; i < 2; ++i) {
        const Color& color = m_colors[i];
        cairo_pattern_add_color_stop_rgba(pattern, i, color.GetR() / 255.0, color.GetG() / 255.0,
                                          color.GetB() / 255.0, color.GetA() / 255.0);
    }
    // Tile repeats, every flip mode reflects, and clamp or any other value pads with the end
    // colours.
    switch (m_wrapMode) {
    case WrapModeTile: cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT); break;
    case WrapModeTileFlipX: case WrapModeTileFlipY: case WrapModeTileFlipXY:
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REFLECT);
        break;
    default: cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD); break;
    }
    cairo_set_source(cr, pattern);
    // cairo_set_source holds its own reference to the pattern, so releasing this one does not end
    // the context's use of it.
    cairo_pattern_destroy(pattern);
}
}
