// Lines, shapes, rectangles, pixels and gradients.
//
// Pixel rules follow GDI: a line leaves out its end point, FillRect covers
// left..right-1 x top..bottom-1, a shape drawn with a pen keeps its outline on
// its outermost pixels, and the null pen makes a filled shape one pixel smaller
// to the right and bottom. One-pixel pens are drawn with Bresenham's walk;
// wider pens and curved outlines are rendered by cairo without antialiasing.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiObjectTable.h"
#include "platform/gfx/Raster.h"

using vx::gfx::BrushSampler;
using vx::gfx::Coverage;
using vx::gfx::DeviceContext;
using vx::gfx::GdiObjectTable;
using vx::gfx::PathStyle;
using vx::gfx::PenData;
using vx::gfx::Surface;

namespace
{
// Looks up the device context behind a handle; each exported function below returns its failure
// value when this yields null.
DeviceContext* Dc(HDC dc)
{
    return GdiObjectTable::Instance().FindDC(dc);
}

// Builds the on/off pattern handed to PlotLine for one-pixel pens. Wider pens and any unlisted
// style get an empty pattern, which StrokePath treats as a solid, unstyled line.
std::vector<int> DashesOf(const PenData& pen)
{
    if (pen.m_width > 1)
        return {};
    switch (pen.m_style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    case PS_ALTERNATE: return {1, 1};
    default: return {};
    }
}

// A pen width of zero or below still draws one pixel wide.
int PenWidth(const PenData& pen)
{
    return std::max(pen.m_width, 1);
}

// The area a shape can touch: its bounds grown by `margin`, within the clip.
RECT CoverageArea(DeviceContext& dc, RECT bounds, int margin)
{
    // Grows the bounds on every side so a wide stroke centred on the edge stays inside, e.g.
    // {10,10,20,20} with margin 2 becomes {8,8,22,22} before clipping.
    bounds = RECT{bounds.left - margin, bounds.top - margin, bounds.right + margin, bounds.bottom + margin};
    const RECT clip = dc.SurfaceClip().Bounds();
    RECT area{};
    // With no overlap the result is an all-zero rectangle; callers test right <= left to skip
    // drawing.
    if (!::IntersectRect(&area, &bounds, &clip))
        return RECT{0, 0, 0, 0};
    return area;
}

// Starts inverted so the first point sets every edge. Right and bottom are exclusive, so the point
// (3,4) alone gives {3,4,4,5}. An empty list returns the inverted rectangle unchanged, so callers
// pass at least two points.
RECT BoundsOf(const std::vector<POINT>& points)
{
    RECT bounds{std::numeric_limits<LONG>::max(), std::numeric_limits<LONG>::max(),
                std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::min()};
    for (const POINT& point : points) {
        bounds.left = std::min(bounds.left, point.x);
        bounds.top = std::min(bounds.top, point.y);
        bounds.right = std::max(bounds.right, point.x + 1);
        bounds.bottom = std::max(bounds.bottom, point.y + 1);
    }
    return bounds;
}

// Shifts logical points into surface space by adding the context's offset to each one; the result
// has exactly `count` entries.
std::vector<POINT> ToSurface(const DeviceContext& dc, const POINT* points, int count)
{
    const POINT offset = dc.LogicalToSurfaceOffset();
    std::vector<POINT> result(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        result[static_cast<std::size_t>(i)] = POINT{points[i].x + offset.x, points[i].y + offset.y};
    return result;
}

void PaintWithPen(DeviceContext& dc, const Coverage& coverage, bool styled)
{
    const auto& state = dc.Current();
    const BrushSampler pen(dc, dc.PenColor());
    const BrushSampler gap(dc, state.bkColor);
    // Background colour fills the gaps only for a dashed line under OPAQUE mode. A null gap
    // sampler leaves the gaps untouched.
    const bool opaqueGaps = styled && state.bkMode == OPAQUE;
    vx::gfx::PaintCoverage(dc, coverage, pen, opaqueGaps ? &gap : nullptr, state.rop2);
}

void PaintWithBrush(DeviceContext& dc, const Coverage& coverage)
{
    const BrushSampler brush(dc, dc.Current().brush.get());
    // A null brush paints nothing, so shapes with a hollow brush keep only their outline.
    if (!brush.IsNull())
        vx::gfx::PaintCoverage(dc, coverage, brush, nullptr, dc.Current().rop2);
}

// Strokes connected segments through surface points with the selected pen.
void StrokePath(DeviceContext& dc, const std::vector<POINT>& points, bool closed)
{
    const auto& pen = dc.Current().pen;
    // Fewer than two points, no pen or a null pen draw nothing.
    if (!pen || pen->IsNull() || points.size() < 2)
        return;
    const int width = PenWidth(*pen);
    // The pen width is the margin, so caps and joins of a wide stroke are not cut off at the
    // bounds.
    const RECT area = CoverageArea(dc, BoundsOf(points), width);
    if (area.right <= area.left)
        return;
    if (width == 1) {
        Coverage coverage(area);
        const std::vector<int> dashes = DashesOf(*pen);
        // Shared across segments so the dash pattern carries on from one segment into the next
        // instead of restarting at each vertex.
        int step = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            vx::gfx::PlotLine(coverage, points[i], points[i + 1], dashes, step);
        // Closing adds the segment from the last point back to the first.
        if (closed)
            vx::gfx::PlotLine(coverage, points.back(), points.front(), dashes, step);
        PaintWithPen(dc, coverage, !dashes.empty());
        return;
    }
    // Wide pens go through cairo as a solid stroke. They have no dash pattern, so the gaps are
    // never painted.
    PathStyle style;
    style.strokeWidth = width;
    // Flat and square caps map directly; every other end cap value becomes round. Joins follow the
    // same rule: miter and bevel map, anything else is round.
    style.cap = pen->m_endCap == PS_ENDCAP_FLAT ? CAIRO_LINE_CAP_BUTT
              : pen->m_endCap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_ROUND;
    style.join = pen->m_join == PS_JOIN_MITER ? CAIRO_LINE_JOIN_MITER
               : pen->m_join == PS_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_ROUND;
    const Coverage coverage = vx::gfx::RenderPath(area, style, [&](cairo_t* cr) {
        // Adding 0.5 puts each vertex on its pixel's centre, so the stroke is centred on the pixel
        // rather than on the grid line.
        cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
        for (std::size_t i = 1; i < points.size(); ++i)
            cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
        if (closed)
            cairo_close_path(cr);
    });
    PaintWithPen(dc, coverage, false);
}

// Fills, then outlines a closed shape given as a cairo path builder over the
// outline's pixel centres (`outline`) and the fill area (`fill`).
void DrawClosedShape(DeviceContext& dc, RECT bounds, const std::function<void(cairo_t*)>& fill,
                     const std::function<void(cairo_t*)>& outline)
{
    const auto& pen = dc.Current().pen;
    const bool hasPen = pen && !pen->IsNull();
    // Without a pen the margin is zero and the shape's bounds alone limit the coverage.
    const int width = hasPen ? PenWidth(*pen) : 0;
    const RECT area = CoverageArea(dc, bounds, width);
    if (area.right <= area.left)
        return;
    // The fill is rendered and painted before the outline so the outline lands on top of the
    // fill's edge.
    PaintWithBrush(dc, vx::gfx::RenderPath(area, PathStyle{}, fill));
    if (!hasPen)
        return;
    PathStyle style;
    style.strokeWidth = width;
    PaintWithPen(dc, vx::gfx::RenderPath(area, style, outline), false);
}

// Adds a rectangle with elliptical corners to the current cairo path.
void RoundedPath(cairo_t* cr, double left, double top, double right, double bottom, double radiusX, double radiusY)
{
    // Each radius is clamped to half the box size, so oversized corners meet in the middle instead
    // of overlapping.
    radiusX = std::clamp(radiusX, 0.0, (right - left) / 2);
    radiusY = std::clamp(radiusY, 0.0, (bottom - top) / 2);
    // A zero radius on either axis gives plain square corners.
    if (radiusX <= 0.0 || radiusY <= 0.0) {
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        return;
    }
    // Scales unit-circle arcs into elliptical quarter arcs. The path is kept in device
    // coordinates, so restoring the matrix after each arc does not undo it.
    auto corner = [&](double cx, double cy, double from) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, radiusX, radiusY);
        cairo_arc(cr, 0, 0, 1, from, from + M_PI / 2);
        cairo_restore(cr);
    };
    // The corners run clockwise from the top-right. cairo_arc joins each quarter arc to the
    // previous one with a straight edge.
    cairo_new_sub_path(cr);
    corner(right - radiusX, top + radiusY, -M_PI / 2);
    corner(right - radiusX, bottom - radiusY, 0);
    corner(left + radiusX, bottom - radiusY, M_PI / 2);
    corner(left + radiusX, top + radiusY, M_PI);
    cairo_close_path(cr);
}

// Normalises first so a rectangle given right-to-left or bottom-to-top is treated like the ordered
// one.
RECT SurfaceRect(const DeviceContext& dc, int left, int top, int right, int bottom)
{
    return vx::gfx::OffsetRectBy(vx::gfx::NormaliseRect(RECT{left, top, right, bottom}), dc.LogicalToSurfaceOffset());
}
}

// ---- Lines ----------------------------------------------------------------------

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return FALSE;
    // The previous position is optional and is written before it is replaced.
    if (previous)
        *previous = context->Current().position;
    // The stored position stays in logical coordinates; it is only moved into surface space when
    // drawn.
    context->Current().position = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return FALSE;
    // Draws from the stored position; the position moves to the end point even when the pen draws
    // nothing.
    const POINT line[2] = {context->Current().position, POINT{x, y}};
    StrokePath(*context, ToSurface(*context, line, 2), false);
    context->Current().position = POINT{x, y};
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count)
{
    DeviceContext* context = Dc(dc);
    // Unlike PolylineTo, this leaves the current position unchanged.
    if (!context || !points || count < 2)
        return FALSE;
    StrokePath(*context, ToSurface(*context, points, count), false);
    return TRUE;
}

BOOL PolylineTo(HDC dc, const POINT* points, DWORD count)
{
    DeviceContext* context = Dc(dc);
    // More than a million points is rejected outright.
    if (!context || !points || count == 0 || count > 1000000)
        return FALSE;
    // The current position becomes the first vertex, so the stroke joins on from where drawing
    // last stopped.
    std::vector<POINT> all{context->Current().position};
    all.insert(all.end(), points, points + count);
    StrokePath(*context, ToSurface(*context, all.data(), static_cast<int>(all.size())), false);
    // The new position is the last given point, kept in logical coordinates.
    context->Current().position = points[count - 1];
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count)
{
    DeviceContext* context = Dc(dc);
    if (!context || !points || count < 2)
        return FALSE;
    const std::vector<POINT> surface = ToSurface(*context, points, count);
    const RECT bounds = BoundsOf(surface);
    // ALTERNATE selects even-odd filling; any other mode leaves evenOdd false in the style.
    const bool evenOdd = context->Current().polyFillMode == ALTERNATE;
    // A one-pixel margin leaves room around the filled area.
    const RECT area = CoverageArea(*context, bounds, 1);
    if (area.right > area.left) {
        PathStyle style;
        style.evenOdd = evenOdd;
        PaintWithBrush(*context, vx::gfx::RenderPath(area, style, [&](cairo_t* cr) {
            // Fill vertices sit on pixel corners, not centres as in StrokePath, so the fill covers
            // the cells between them.
            cairo_move_to(cr, surface[0].x, surface[0].y);
            for (std::size_t i = 1; i < surface.size(); ++i)
                cairo_line_to(cr, surface[i].x, surface[i].y);
            cairo_close_path(cr);
        }));
    }
    // The outline is drawn over the fill, closing back to the first vertex.
    StrokePath(*context, surface, true);
    return TRUE;
}

// ---- Shapes ------------------------------------------------------------------------

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return FALSE;
    const RECT rect = SurfaceRect(*context, left, top, right, bottom);
    const auto& pen = context->Current().pen;
    const bool hasPen = pen && !pen->IsNull();
    // With a pen the fill stops one pixel inside the outline on every side; with the null pen it
    // loses only the right and bottom pixel. For {0,0,10,5} that gives {1,1,9,4} and {0,0,9,4}.
    const RECT inner = hasPen ? RECT{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}
                              : RECT{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
    if (inner.left < inner.right && inner.top < inner.bottom) {
        Coverage fill(CoverageArea(*context, inner, 0));
        // Rectangles need no rasterising, so every pixel of the clipped area is marked covered.
        std::fill(fill.values.begin(), fill.values.end(), 1);
        PaintWithBrush(*context, fill);
    }
    // A zero-width or zero-height rectangle draws no outline.
    if (!hasPen || rect.right - rect.left < 1 || rect.bottom - rect.top < 1)
        return TRUE;
    const std::vector<POINT> outline = {POINT{rect.left, rect.top}, POINT{rect.right - 1, rect.top},
                                        POINT{rect.right - 1, rect.bottom - 1}, POINT{rect.left, rect.bottom - 1}};
    // An inside-frame pen wider than one pixel moves the outline inward by half its width. With
    // width 5 the centres sit 2 pixels in, so the stroke stays within the rectangle.
    if (pen->m_style == PS_INSIDEFRAME && PenWidth(*pen) > 1) {
        const int half = PenWidth(*pen) / 2;
        const std::vector<POINT> inset = {POINT{rect.left + half, rect.top + half},
                                          POINT{rect.right - 1 - half, rect.top + half},
                                          POINT{rect.right - 1 - half, rect.bottom - 1 - half},
                                          POINT{rect.left + half, rect.bottom - 1 - half}};
        StrokePath(*context, inset, true);
        return TRUE;
    }
    if (rect.right - rect.left == 1 || rect.bottom - rect.top == 1) {
        // A one-pixel-thin rectangle is its line, end point included.
        Coverage line(CoverageArea(*context, rect, 0));
        std::fill(line.values.begin(), line.values.end(), 1);
        PaintWithPen(*context, line, false);
        return TRUE;
    }
    // The corners sit on the last column and row, so the outline covers the rectangle's outermost
    // pixels.
    StrokePath(*context, outline, true);
    return TRUE;
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return FALSE;
    const RECT rect = SurfaceRect(*context, left, top, right, bottom);
    // The ellipse size is a diameter, so each corner radius is half of it. A negative size counts
    // like its positive value.
    const double radiusX = std::abs(ellipseWidth) / 2.0;
    const double radiusY = std::abs(ellipseHeight) / 2.0;
    const auto& pen = context->Current().pen;
    const bool hasPen = pen && !pen->IsNull();
    // Without a pen the fill is one pixel smaller to the right and bottom, as in Rectangle.
    const double shrink = hasPen ? 0.0 : 1.0;
    DrawClosedShape(
        *context, rect,
        [&](cairo_t* cr) {
            RoundedPath(cr, rect.left, rect.top, rect.right - shrink, rect.bottom - shrink, radiusX, radiusY);
        },
        [&](cairo_t* cr) {
            // The outline runs through the centres of the outermost pixels, so its radii shrink by
            // the same half pixel.
            RoundedPath(cr, rect.left + 0.5, rect.top + 0.5, rect.right - 0.5, rect.bottom - 0.5, radiusX - 0.5,
                        radiusY - 0.5);
        });
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return FALSE;
    const RECT rect = SurfaceRect(*context, left, top, right, bottom);
    const auto& pen = context->Current().pen;
    // The null pen shrinks the fill by one pixel to the right and bottom, matching RoundRect.
    const double shrink = pen && !pen->IsNull() ? 0.0 : 1.0;
    // Adds an ellipse inscribed in the box by scaling a unit circle. A box with no width or height
    // adds nothing to the path.
    auto ellipse = [](cairo_t* cr, double l, double t, double r, double b) {
        if (r <= l || b <= t)
            return;
        cairo_save(cr);
        cairo_translate(cr, (l + r) / 2, (t + b) / 2);
        cairo_scale(cr, (r - l) / 2, (b - t) / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    DrawClosedShape(
        *context, rect,
        [&](cairo_t* cr) { ellipse(cr, rect.left, rect.top, rect.right - shrink, rect.bottom - shrink); },
        [&](cairo_t* cr) { ellipse(cr, rect.left + 0.5, rect.top + 0.5, rect.right - 0.5, rect.bottom - 0.5); });
    return TRUE;
}

// ---- Rectangles ------------------------------------------------------------------------

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    DeviceContext* context = Dc(dc);
    // The brush comes from the handle argument, not from the context's selected brush.
    auto brushData = GdiObjectTable::Instance().ResolveBrush(brush);
    if (!context || !rect || !brushData)
        return 0;
    // The rectangle is only offset, not normalised. Its right and bottom edges stay exclusive.
    const RECT surface = vx::gfx::OffsetRectBy(*rect, context->LogicalToSurfaceOffset());
    vx::gfx::PaintRect(*context, surface, BrushSampler(*context, brushData.get()), PATCOPY >> 16);
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    DeviceContext* context = Dc(dc);
    auto brushData = GdiObjectTable::Instance().ResolveBrush(brush);
    if (!context || !rect || !brushData)
        return 0;
    // An empty or inverted rectangle counts as success with nothing drawn.
    if (rect->right <= rect->left || rect->bottom <= rect->top)
        return 1;
    const RECT r = vx::gfx::OffsetRectBy(*rect, context->LogicalToSurfaceOffset());
    const BrushSampler sampler(*context, brushData.get());
    // The top and bottom rows span the full width. The left and right columns run between them, so
    // no corner pixel belongs to two sides.
    const RECT sides[4] = {RECT{r.left, r.top, r.right, r.top + 1}, RECT{r.left, r.bottom - 1, r.right, r.bottom},
                           RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1},
                           RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}};
    for (const RECT& side : sides) {
        // Sides of a one-pixel-wide or one-pixel-high rectangle can come out empty and are
        // skipped.
        if (side.left < side.right && side.top < side.bottom)
            vx::gfx::PaintRect(*context, side, sampler, PATCOPY >> 16);
    }
    return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect)
{
    DeviceContext* context = Dc(dc);
    if (!context || !rect)
        return FALSE;
    const RECT surface = vx::gfx::OffsetRectBy(*rect, context->LogicalToSurfaceOffset());
    // The inverting operation reads only the destination, so no brush is needed.
    vx::gfx::PaintRect(*context, surface, BrushSampler(*context, nullptr), DSTINVERT >> 16);
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect)
{
    DeviceContext* context = Dc(dc);
    if (!context || !rect)
        return FALSE;
    const RECT r = vx::gfx::OffsetRectBy(*rect, context->LogicalToSurfaceOffset());
    // An empty rectangle succeeds without drawing.
    if (r.right <= r.left || r.bottom <= r.top)
        return TRUE;
    const POINT origin = context->SurfaceOrigin();
    Coverage coverage(CoverageArea(*context, r, 0));
    if (coverage.IsEmpty())
        return TRUE;
    // Every other pixel of the frame, by the parity of its device position, so
    // frames drawn at different places still line up in one dot pattern.
    auto dot = [&](int x, int y) {
        // The test compares with zero, which is also correct for negative offsets, where % 2
        // yields 0 or -1.
        if (((x - origin.x) + (y - origin.y)) % 2 == 0)
            coverage.Set(x, y, 1);
    };
    // The bottom row is skipped when it is the top row. Otherwise the XOR would hit the same
    // pixels twice and cancel out.
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.bottom - 1 != r.top)
            dot(x, r.bottom - 1);
    }
    // The side columns leave out the top and bottom rows already dotted. A single column is dotted
    // once for the same reason.
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 != r.left)
            dot(r.right - 1, y);
    }
    // XOR with white toggles the dots, so drawing the same focus rectangle again restores the
    // pixels beneath it.
    vx::gfx::PaintCoverage(*context, coverage, BrushSampler(*context, RGB(255, 255, 255)), nullptr, R2_XORPEN);
    return TRUE;
}

// ---- Pixels --------------------------------------------------------------------------------

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color)
{
    DeviceContext* context = Dc(dc);
    if (!context || !context->Target())
        return CLR_INVALID;
    const POINT offset = context->LogicalToSurfaceOffset();
    const int sx = x + offset.x;
    const int sy = y + offset.y;
    // A point outside the clip writes nothing and reports CLR_INVALID.
    if (!context->SurfaceClip().Contains(sx, sy))
        return CLR_INVALID;
    std::uint32_t argb = vx::gfx::ToArgb(color);
    // Monochrome targets store the colour reduced to one of their two values.
    if (context->IsMonochrome())
        argb = vx::gfx::ToMonochrome(argb);
    context->Target()->SetPixel(sx, sy, argb);
    // Returns the colour actually stored, which on a monochrome target can differ from the one
    // asked for.
    return vx::gfx::ToColorRef(argb);
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color)
{
    // Returns success only when SetPixel stored a pixel.
    return SetPixel(dc, x, y, color) != CLR_INVALID ? TRUE : FALSE;
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    DeviceContext* context = Dc(dc);
    if (!context || !context->Target())
        return CLR_INVALID;
    const POINT offset = context->LogicalToSurfaceOffset();
    const int sx = x + offset.x;
    const int sy = y + offset.y;
    // Reading outside the clip reports CLR_INVALID rather than the stored pixel.
    if (!context->SurfaceClip().Contains(sx, sy))
        return CLR_INVALID;
    return context->Target()->PixelColorRef(sx, sy);
}

// ---- Gradients ------------------------------------------------------------------------------

namespace
{
// Linear blend of two vertex colours using the high byte of each 16-bit channel. Red from 0x0000
// to 0xFF00 at t = 0.5 gives 127.5, which rounds to 128.
std::uint32_t Mix(const TRIVERTEX& a, const TRIVERTEX& b, double t)
{
    auto channel = [t](COLOR16 from, COLOR16 to) {
        const double value = (from >> 8) + ((to >> 8) - (from >> 8)) * t;
        return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L));
    };
    return vx::gfx::kOpaque | (channel(a.Red, b.Red) << 16) | (channel(a.Green, b.Green) << 8)
         | channel(a.Blue, b.Blue);
}

void GradientRect(DeviceContext& dc, const TRIVERTEX& first, const TRIVERTEX& second, bool vertical)
{
    Surface* surface = dc.Target();
    const POINT offset = dc.LogicalToSurfaceOffset();
    // Puts the vertex with the smaller coordinate along the gradient's axis first, so the colours
    // run from that edge to the other one.
    const TRIVERTEX& a = (vertical ? first.y <= second.y : first.x <= second.x) ? first : second;
    const TRIVERTEX& b = &a == &first ? second : first;
    const RECT rect = vx::gfx::NormaliseRect(
        RECT{first.x + offset.x, first.y + offset.y, second.x + offset.x, second.y + offset.y});
    const int extent = vertical ? rect.bottom - rect.top : rect.right - rect.left;
    const bool mono = dc.IsMonochrome();
    // Both end colours land exactly on the first and last pixel.
    auto colourAt = [&](int position) {
        // Dividing by extent - 1 puts t = 1 on the last pixel. With extent 5 the positions 0 to 4
        // give t = 0, 0.25, 0.5, 0.75 and 1. A one-pixel extent always uses the first colour.
        const double t = extent > 1 ? static_cast<double>(position) / (extent - 1) : 0.0;
        const std::uint32_t argb = Mix(a, b, t);
        return mono ? vx::gfx::ToMonochrome(argb) : argb;
    };
    // Pixels are written straight into the clipped rows; the raster operation plays no part.
    vx::gfx::ForEachClipped(dc, rect, [&](const RECT& piece) {
        for (int y = piece.top; y < piece.bottom; ++y) {
            std::uint32_t* row = surface->Row(y);
            for (int x = piece.left; x < piece.right; ++x)
                row[x] = colourAt(vertical ? y - rect.top : x - rect.left);
        }
    });
    // Changes are flagged once, after all pieces are written.
    surface->MarkChanged();
}

void GradientTriangle(DeviceContext& dc, const TRIVERTEX& a, const TRIVERTEX& b, const TRIVERTEX& c)
{
    Surface* surface = dc.Target();
    const POINT offset = dc.LogicalToSurfaceOffset();
    const double ax = a.x + offset.x, ay = a.y + offset.y;
    const double bx = b.x + offset.x, by = b.y + offset.y;
    const double cx = c.x + offset.x, cy = c.y + offset.y;
    // Twice the triangle's signed area. Zero means the vertices are collinear, so the triangle has
    // no interior and nothing is drawn.
    const double area = (bx - ax) * (cy - ay) - (cx - ax) * (by - ay);
    if (area == 0.0)
        return;
    // Floor and ceil cover fractional corners, and the +1 makes the right and bottom edges
    // exclusive.
    const RECT bounds{static_cast<LONG>(std::floor(std::min({ax, bx, cx}))),
                      static_cast<LONG>(std::floor(std::min({ay, by, cy}))),
                      static_cast<LONG>(std::ceil(std::max({ax, bx, cx}))) + 1,
                      static_cast<LONG>(std::ceil(std::max({ay, by, cy}))) + 1};
    const bool mono = dc.IsMonochrome();
    vx::gfx::ForEachClipped(dc, bounds, [&](const RECT& piece) {
        for (int y = piece.top; y < piece.bottom; ++y) {
            std::uint32_t* row = surface->Row(y);
            for (int x = piece.left; x < piece.right; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                // Barycentric weights at the pixel centre. Dividing by the signed area makes them
                // positive inside for either vertex order.
                const double wa = ((bx - px) * (cy - py) - (cx - px) * (by - py)) / area;
                const double wb = ((cx - px) * (ay - py) - (ax - px) * (cy - py)) / area;
                const double wc = 1.0 - wa - wb;
                // A negative weight means the centre lies outside the triangle. Pixels exactly on
                // an edge have a zero weight and are drawn.
                if (wa < 0 || wb < 0 || wc < 0)
                    continue;
                auto channel = [&](COLOR16 va, COLOR16 vb, COLOR16 vc) {
                    // Each channel is the weighted mix of the three vertices' high bytes, clamped
                    // to 0..255 after rounding.
                    const double value = wa * (va >> 8) + wb * (vb >> 8) + wc * (vc >> 8);
                    return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L));
                };
                std::uint32_t argb = vx::gfx::kOpaque | (channel(a.Red, b.Red, c.Red) << 16)
                                   | (channel(a.Green, b.Green, c.Green) << 8) | channel(a.Blue, b.Blue, c.Blue);
                row[x] = mono ? vx::gfx::ToMonochrome(argb) : argb;
            }
        }
    });
    surface->MarkChanged();
}
}

BOOL GradientFill(HDC dc, PTRIVERTEX vertices, ULONG vertexCount, void* mesh, ULONG meshCount, ULONG mode)
{
    DeviceContext* context = Dc(dc);
    // No vertices or no mesh is a failure. A mesh count of zero succeeds with nothing drawn.
    if (!context || !context->Target() || !vertices || !mesh || vertexCount == 0)
        return FALSE;
    if (mode == GRADIENT_FILL_RECT_H || mode == GRADIENT_FILL_RECT_V) {
        const auto* rects = static_cast<const GRADIENT_RECT*>(mesh);
        // Every index is checked before anything is drawn, so one bad entry fails the call with no
        // partial gradient on the surface.
        for (ULONG i = 0; i < meshCount; ++i) {
            if (rects[i].UpperLeft >= vertexCount || rects[i].LowerRight >= vertexCount)
                return FALSE;
        }
        for (ULONG i = 0; i < meshCount; ++i)
            GradientRect(*context, vertices[rects[i].UpperLeft], vertices[rects[i].LowerRight],
                         mode == GRADIENT_FILL_RECT_V);
        return TRUE;
    }
    if (mode == GRADIENT_FILL_TRIANGLE) {
        const auto* triangles = static_cast<const GRADIENT_TRIANGLE*>(mesh);
        for (ULONG i = 0; i < meshCount; ++i) {
            const auto& t = triangles[i];
            if (t.Vertex1 >= vertexCount || t.Vertex2 >= vertexCount || t.Vertex3 >= vertexCount)
                return FALSE;
        }
        for (ULONG i = 0; i < meshCount; ++i) {
            const auto& t = triangles[i];
            GradientTriangle(*context, vertices[t.Vertex1], vertices[t.Vertex2], vertices[t.Vertex3]);
        }
        return TRUE;
    }
    // Any other mode value fails without drawing.
    return FALSE;
}
