/*
 * Implements Graphics on top of cairo. Each drawing call builds a GraphicsPath or an image
 * pattern, opens a fresh cairo context on the target surface, draws, and then lets the context
 * close, which flushes the surface and marks it changed. Open takes the target, clip and origin
 * from either the image's pixel surface or the device context's surface, then applies the stored
 * translation, clip rectangle, smoothing and compositing state. Settings exist only as Graphics
 * fields between calls, so a change affects the next Open. Text is narrowed to code page 1252,
 * laid out by TextBlock with DrawText-style flags, and drawn line by line through the font face.
 */
#include <cairo.h>

#include <cmath>
#include <cwchar>
#include <string>

#include "platform/core/Cp1252.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/FontFace.h"
#include "platform/gfx/GdiObjectTable.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/TextBlock.h"
#include "platform/gfx/gdiplus/Graphics.h"

namespace Gdiplus
{
// An open cairo context and the surface it draws on; closing it tells the
// surface that it changed.
struct Graphics::Canvas
{
    cairo_t* cr = nullptr;
    // Not owned: it points at the image's shared surface or at the device context's target.
    vx::gfx::Surface* surface = nullptr;
    double originX = 0;     // world (0, 0) in surface pixels, without the half pixel
    double originY = 0;

    // The context is destroyed before the flush so that all its drawing is finished, and
    // MarkChanged then reports the new pixels. Open clears surface before giving up, so an
    // abandoned canvas marks nothing.
    ~Canvas()
    {
        if (cr)
            cairo_destroy(cr);
        if (surface) {
            cairo_surface_flush(surface->CairoSurface());
            surface->MarkChanged();
        }
    }
};

namespace
{
// Converts each UTF-16 unit to one cp1252 byte, so the result length always equals the unit count.
// A negative length means NUL-terminated, and the callers let only -1 through.
std::string Narrow(const WCHAR* text, INT length)
{
    const std::size_t size = length < 0 ? std::wcslen(text) : static_cast<std::size_t>(length);
    std::string narrow;
    narrow.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        narrow += static_cast<char>(vx::cp1252::FromUnicode(static_cast<char32_t>(text[i])));
    return narrow;
}

// Turns a StringFormat into DrawText flags for TextBlock. Prefix processing stays off unless the
// format asks to show or hide prefixes, and wrapping and ellipses need a positive layout width.
// With no format, a width of 100 gives DT_NOPREFIX | DT_WORDBREAK, and a width of 0, as from the
// point overloads, gives DT_NOPREFIX alone.
UINT DrawTextFormat(const StringFormat* format, const RectF& layout)
{
    UINT flags = DT_NOPREFIX;
    if (!format)
        return layout.Width > 0 ? (flags | DT_WORDBREAK) : flags;
    if (!(format->GetFormatFlags() & StringFormatFlagsNoWrap) && layout.Width > 0)
        flags |= DT_WORDBREAK;
    switch (format->GetHotkeyPrefix()) {
    case HotkeyPrefixShow: flags &= ~DT_NOPREFIX; break;
    // Hide turns prefix processing on so the ampersand is consumed, and DT_HIDEPREFIX keeps the
    // underline from being drawn.
    case HotkeyPrefixHide: flags = (flags & ~DT_NOPREFIX) | DT_HIDEPREFIX; break;
    default: break;
    }
    if (layout.Width > 0) {
        switch (format->GetTrimming()) {
        case StringTrimmingEllipsisCharacter: flags |= DT_END_ELLIPSIS; break;
        case StringTrimmingEllipsisWord: flags |= DT_WORD_ELLIPSIS; break;
        case StringTrimmingEllipsisPath: flags |= DT_PATH_ELLIPSIS; break;
        default: break;
        }
    }
    return flags;
}

// Places an extent inside room, measured from start: with start 10, room 100 and extent 40, Center
// gives 40 and Far gives 70. An extent larger than room yields a position before start.
double Aligned(StringAlignment alignment, double start, double room, double extent)
{
    switch (alignment) {
    case StringAlignmentCenter: return start + (room - extent) / 2;
    case StringAlignmentFar: return start + room - extent;
    default: return start;
    }
}
}

// An unknown DC records InvalidParameter but is still kept; later drawing calls then report
// WrongState because the lookup fails again.
Graphics::Graphics(HDC dc) : m_dc(dc)
{
    if (!vx::gfx::FindDC(dc))
        m_lastStatus = InvalidParameter;
}

// Shares the image's pixel surface, so drawing changes the image itself. A null image, or one
// without pixels, records InvalidParameter and leaves m_image empty.
Graphics::Graphics(Image* image)
{
    if (!image || !image->Pixels())
        m_lastStatus = InvalidParameter;
    else
        m_image = image->Pixels();
}

Graphics::~Graphics() = default;

// Returns a new object that the caller owns; a construction failure shows only through its
// GetLastStatus.
Graphics* Graphics::FromHDC(HDC dc)
{
    return new Graphics(dc);
}

Graphics* Graphics::FromImage(Image* image)
{
    return new Graphics(image);
}

std::unique_ptr<Graphics::Canvas> Graphics::Open(bool halfPixel) const
{
    auto canvas = std::make_unique<Canvas>();
    vx::gfx::Region clip;
    if (m_image) {
        canvas->surface = m_image.get();
        // An image is clipped only to its own bounds, and its origin stays at zero.
        clip = vx::gfx::Region(0, 0, m_image->Width(), m_image->Height());
    } else {
        vx::gfx::DeviceContext* dc = vx::gfx::FindDC(m_dc);
        if (!dc || !dc->Target())
            return nullptr;
        canvas->surface = dc->Target();
        clip = dc->SurfaceClip();
        // The DC's logical-to-surface offset becomes the world origin, so drawing coordinates are
        // the DC's logical coordinates.
        const POINT offset = dc->LogicalToSurfaceOffset();
        canvas->originX = offset.x;
        canvas->originY = offset.y;
    }
    cairo_surface_t* target = canvas->surface->CairoSurface();
    // A missing cairo surface or an empty clip means nothing can be drawn. Clearing surface keeps
    // the canvas destructor from flushing and marking the target.
    if (!target || clip.IsEmpty()) {
        canvas->surface = nullptr;
        return nullptr;
    }
    // The Graphics translation is added on top of the DC offset, and cairo_translate below applies
    // the sum to every later coordinate.
    canvas->originX += m_translateX;
    canvas->originY += m_translateY;
    canvas->cr = cairo_create(target);
    cairo_t* cr = canvas->cr;
    // The surface clip may consist of several rectangles; adding them all to one path before
    // cairo_clip keeps their union.
    for (const RECT& rect : clip.Rects())
        cairo_rectangle(cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_clip(cr);
    // The stored rectangle is intersected with the surface clip and is placed in surface pixels,
    // because the translation is not set yet.
    if (m_clip) {
        cairo_rectangle(cr, canvas->originX + m_clip->X, canvas->originY + m_clip->Y, m_clip->Width, m_clip->Height);
        cairo_clip(cr);
    }
    // The half-pixel shift makes a whole coordinate a pixel centre. A one-pixel line at y = 3
    // becomes 3.5 and covers surface row 3; without the shift it would cover 2.5 to 3.5 and
    // straddle rows 2 and 3. Half and HighQuality skip the shift.
    const bool offsetHalf = halfPixel && m_pixelOffset != PixelOffsetModeHalf
                         && m_pixelOffset != PixelOffsetModeHighQuality;
    cairo_translate(cr, canvas->originX + (offsetHalf ? 0.5 : 0.0), canvas->originY + (offsetHalf ? 0.5 : 0.0));
    // Only the three smooth modes get cairo's default antialiasing; Default, HighSpeed and None
    // draw aliased.
    const bool smooth = m_smoothing == SmoothingModeAntiAlias || m_smoothing == SmoothingModeAntiAlias8x8
                     || m_smoothing == SmoothingModeHighQuality;
    cairo_set_antialias(cr, smooth ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(cr, m_compositing == CompositingModeSourceCopy ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
    return canvas;
}

// The range checks rely on the enumerators' order, so Invalid (-1) is always rejected. The setters
// below follow the same pattern.
Status Graphics::SetSmoothingMode(SmoothingMode mode)
{
    if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias8x8)
        return Record(InvalidParameter);
    m_smoothing = mode;
    return Record(Ok);
}

Status Graphics::SetPixelOffsetMode(PixelOffsetMode mode)
{
    if (mode < PixelOffsetModeDefault || mode > PixelOffsetModeHalf)
        return Record(InvalidParameter);
    m_pixelOffset = mode;
    return Record(Ok);
}

Status Graphics::SetInterpolationMode(InterpolationMode mode)
{
    if (mode < InterpolationModeDefault || mode > InterpolationModeHighQualityBicubic)
        return Record(InvalidParameter);
    m_interpolation = mode;
    return Record(Ok);
}

Status Graphics::SetTextRenderingHint(TextRenderingHint hint)
{
    if (hint < TextRenderingHintSystemDefault || hint > TextRenderingHintClearTypeGridFit)
        return Record(InvalidParameter);
    m_textHint = hint;
    return Record(Ok);
}

Status Graphics::SetCompositingMode(CompositingMode mode)
{
    if (mode != CompositingModeSourceOver && mode != CompositingModeSourceCopy)
        return Record(InvalidParameter);
    m_compositing = mode;
    return Record(Ok);
}

// Offsets accumulate until ResetTransform. NaN or infinity is refused, so neither can reach the
// stored origin.
Status Graphics::TranslateTransform(REAL dx, REAL dy)
{
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return Record(InvalidParameter);
    m_translateX += dx;
    m_translateY += dy;
    return Record(Ok);
}

Status Graphics::ResetTransform()
{
    m_translateX = m_translateY = 0;
    return Record(Ok);
}

// Keeps a single rectangle. Replace, or Intersect with no clip yet, stores the new rectangle;
// otherwise Intersect keeps the overlap. For example, clip (0, 0, 10, 10) intersected with (5, 5,
// 10, 10) gives (5, 5, 5, 5).
Status Graphics::SetClip(const RectF& rect, CombineMode mode)
{
    // The current translation is added now, so a later TranslateTransform does not change the
    // stored values.
    RectF world(rect.X + m_translateX, rect.Y + m_translateY, rect.Width, rect.Height);
    if (mode == CombineModeReplace || !m_clip) {
        if (mode != CombineModeReplace && mode != CombineModeIntersect)
            return Record(NotImplemented);
        m_clip = world;
        return Record(Ok);
    }
    if (mode != CombineModeIntersect)
        return Record(NotImplemented);
    const REAL left = std::max(m_clip->X, world.X);
    const REAL top = std::max(m_clip->Y, world.Y);
    const REAL right = std::min(m_clip->GetRight(), world.GetRight());
    const REAL bottom = std::min(m_clip->GetBottom(), world.GetBottom());
    // Disjoint rectangles clamp to zero size: (0, 0, 10, 10) with (20, 0, 5, 5) gives width 0, and
    // later drawing then draws nothing.
    m_clip = RectF(left, top, std::max<REAL>(0, right - left), std::max<REAL>(0, bottom - top));
    return Record(Ok);
}

Status Graphics::SetClip(const Rect& rect, CombineMode mode)
{
    return SetClip(RectF(static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y), static_cast<REAL>(rect.Width),
                         static_cast<REAL>(rect.Height)),
                   mode);
}

Status Graphics::ResetClip()
{
    m_clip.reset();
    return Record(Ok);
}

// Uses the SOURCE operator whatever the compositing mode, so the colour, alpha included, replaces
// every pixel in the clip. No half-pixel shift is needed because it paints the whole clip. Any
// failure to open, including an empty clip, reports WrongState.
Status Graphics::Clear(const Color& color)
{
    auto canvas = Open(false);
    if (!canvas)
        return Record(WrongState);
    cairo_set_operator(canvas->cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(canvas->cr, color.GetR() / 255.0, color.GetG() / 255.0, color.GetB() / 255.0,
                          color.GetA() / 255.0);
    cairo_paint(canvas->cr);
    return Record(Ok);
}

// Shared by all fills: emits the path into a fresh context, picks the fill rule from the path,
// lets the brush set the source, then fills. If Open fails, only a DC that can no longer be found
// gives WrongState; an empty clip or a missing target returns Ok with nothing drawn.
Status Graphics::FillWith(const Brush* brush, const GraphicsPath& path)
{
    if (!brush)
        return Record(InvalidParameter);
    auto canvas = Open(true);
    if (!canvas)
        return Record(m_dc && !vx::gfx::FindDC(m_dc) ? WrongState : Ok);
    path.Emit(canvas->cr);
    cairo_set_fill_rule(canvas->cr, path.GetFillMode() == FillModeWinding ? CAIRO_FILL_RULE_WINDING
                                                                          : CAIRO_FILL_RULE_EVEN_ODD);
    brush->ApplyTo(canvas->cr);
    cairo_fill(canvas->cr);
    return Record(Ok);
}

// Stroking counterpart of FillWith, with the same failure rules; the pen configures the context
// through ApplyTo before cairo_stroke.
Status Graphics::StrokeWith(const Pen* pen, const GraphicsPath& path)
{
    if (!pen)
        return Record(InvalidParameter);
    auto canvas = Open(true);
    if (!canvas)
        return Record(m_dc && !vx::gfx::FindDC(m_dc) ? WrongState : Ok);
    path.Emit(canvas->cr);
    pen->ApplyTo(canvas->cr);
    cairo_stroke(canvas->cr);
    return Record(Ok);
}

// A null brush is caught later, in FillWith.
Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path)
{
    if (!path)
        return Record(InvalidParameter);
    return FillWith(brush, *path);
}

// A null pen is caught later, in StrokeWith.
Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path)
{
    if (!path)
        return Record(InvalidParameter);
    return StrokeWith(pen, *path);
}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2)
{
    GraphicsPath path;
    // Any status other than Ok from building the path is reported as InvalidParameter, whatever
    // the path returned. The shape overloads below do the same.
    if (path.AddLine(x1, y1, x2, y2) != Ok)
        return Record(InvalidParameter);
    return StrokeWith(pen, path);
}

Status Graphics::DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2)
{
    return DrawLine(pen, static_cast<REAL>(x1), static_cast<REAL>(y1), static_cast<REAL>(x2), static_cast<REAL>(y2));
}

Status Graphics::DrawLine(const Pen* pen, const Point& from, const Point& to)
{
    return DrawLine(pen, from.X, from.Y, to.X, to.Y);
}

Status Graphics::DrawLine(const Pen* pen, const PointF& from, const PointF& to)
{
    return DrawLine(pen, from.X, from.Y, to.X, to.Y);
}

Status Graphics::DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    GraphicsPath path;
    if (path.AddArc(x, y, width, height, startAngle, sweepAngle) != Ok)
        return Record(InvalidParameter);
    return StrokeWith(pen, path);
}

Status Graphics::DrawArc(const Pen* pen, INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle)
{
    return DrawArc(pen, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                   static_cast<REAL>(height), startAngle, sweepAngle);
}

Status Graphics::DrawRectangle(const Pen* pen, const RectF& rect)
{
    GraphicsPath path;
    if (path.AddRectangle(rect) != Ok)
        return Record(InvalidParameter);
    return StrokeWith(pen, path);
}

Status Graphics::DrawRectangle(const Pen* pen, const Rect& rect)
{
    return DrawRectangle(pen, RectF(static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y),
                                    static_cast<REAL>(rect.Width), static_cast<REAL>(rect.Height)));
}

Status Graphics::DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height)
{
    return DrawRectangle(pen, Rect(x, y, width, height));
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& rect)
{
    GraphicsPath path;
    if (path.AddRectangle(rect) != Ok)
        return Record(InvalidParameter);
    return FillWith(brush, path);
}

Status Graphics::FillRectangle(const Brush* brush, const Rect& rect)
{
    return FillRectangle(brush, RectF(static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y),
                                      static_cast<REAL>(rect.Width), static_cast<REAL>(rect.Height)));
}

Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height)
{
    return FillRectangle(brush, Rect(x, y, width, height));
}

Status Graphics::DrawEllipse(const Pen* pen, const Rect& rect)
{
    GraphicsPath path;
    if (path.AddEllipse(rect) != Ok)
        return Record(InvalidParameter);
    return StrokeWith(pen, path);
}

Status Graphics::FillEllipse(const Brush* brush, const Rect& rect)
{
    GraphicsPath path;
    if (path.AddEllipse(rect) != Ok)
        return Record(InvalidParameter);
    return FillWith(brush, path);
}

// Uses the image's own width and height, so the drawing is unscaled and DrawImage uses nearest
// sampling.
Status Graphics::DrawImage(Image* image, INT x, INT y)
{
    if (!image)
        return Record(InvalidParameter);
    return DrawImage(image, Rect(x, y, static_cast<INT>(image->GetWidth()), static_cast<INT>(image->GetHeight())));
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT width, INT height)
{
    return DrawImage(image, Rect(x, y, width, height));
}

Status Graphics::DrawImage(Image* image, const Rect& destination)
{
    if (!image)
        return Record(InvalidParameter);
    return DrawImage(image, destination, 0, 0, static_cast<INT>(image->GetWidth()),
                     static_cast<INT>(image->GetHeight()), UnitPixel, nullptr);
}

Status Graphics::DrawImage(Image* image, const Rect& destination, INT sourceX, INT sourceY, INT sourceWidth,
                           INT sourceHeight, Unit sourceUnit, const ImageAttributes* attributes, void* callback,
                           void* callbackData)
{
    return DrawImage(image,
                     RectF(static_cast<REAL>(destination.X), static_cast<REAL>(destination.Y),
                           static_cast<REAL>(destination.Width), static_cast<REAL>(destination.Height)),
                     static_cast<REAL>(sourceX), static_cast<REAL>(sourceY), static_cast<REAL>(sourceWidth),
                     static_cast<REAL>(sourceHeight), sourceUnit, attributes, callback, callbackData);
}

Status Graphics::DrawImage(Image* image, const RectF& destination, REAL sourceX, REAL sourceY, REAL sourceWidth,
                           REAL sourceHeight, Unit sourceUnit, const ImageAttributes* attributes, void*, void*)
{
    // Only pixel source units are accepted; any other unit is refused.
    if (!image || sourceUnit != UnitPixel)
        return Record(InvalidParameter);
    auto pixels = image->Pixels();
    if (!pixels)
        return Record(image->GetLastStatus() != Ok ? image->GetLastStatus() : InvalidParameter);
    // A degenerate source or a zero-size destination draws nothing and still reports Ok; negative
    // destination sizes are not rejected here.
    if (sourceWidth <= 0 || sourceHeight <= 0 || destination.Width == 0 || destination.Height == 0)
        return Record(Ok);
    // With attributes, the colours come from the surface that Apply returns instead of the image's
    // own pixels.
    auto adjusted = attributes ? attributes->Apply(*pixels) : pixels;
    // No half-pixel shift here, so image pixel edges land on whole coordinates.
    auto canvas = Open(false);
    if (!canvas)
        return Record(m_dc && !vx::gfx::FindDC(m_dc) ? WrongState : Ok);
    cairo_t* cr = canvas->cr;
    cairo_surface_t* source = adjusted->CairoSurface();
    if (!source)
        return Record(Ok);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
    // Maps the destination rectangle onto the source rectangle.
    cairo_matrix_t matrix;
    // The pattern point is source origin + scale × (user point − destination origin). For
    // destination (10, 20, 200, 100) and source (0, 0, 100, 50) the scale is 0.5, so user point
    // (110, 70) samples source (50, 25).
    cairo_matrix_init_translate(&matrix, sourceX, sourceY);
    cairo_matrix_scale(&matrix, sourceWidth / destination.Width, sourceHeight / destination.Height);
    cairo_matrix_translate(&matrix, -destination.X, -destination.Y);
    cairo_pattern_set_matrix(pattern, &matrix);
    // An unscaled copy uses nearest sampling so pixels are copied without blur; when scaling, only
    // NearestNeighbor mode avoids bilinear filtering.
    const bool exact = sourceWidth == destination.Width && sourceHeight == destination.Height;
    cairo_pattern_set_filter(pattern, exact || m_interpolation == InterpolationModeNearestNeighbor
                                          ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    // PAD repeats the edge pixels, so bilinear samples along the destination border do not fade
    // into transparency.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    // Filling only the destination rectangle limits the drawing; the padded pattern alone would
    // cover the whole clip.
    cairo_rectangle(cr, destination.X, destination.Y, destination.Width, destination.Height);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    return Record(Ok);
}

Status Graphics::DrawString(const WCHAR* text, INT length, const Font* font, const RectF& layout,
                            const StringFormat* format, const Brush* brush)
{
    if (!text || !font || !brush || length < -1)
        return Record(InvalidParameter);
    auto face = font->Face();
    if (!face)
        return Record(InvalidParameter);
    const std::string narrow = Narrow(text, length);
    const UINT flags = DrawTextFormat(format, layout);
    // The layout width is floored to whole pixels; a width of 0 from the point overloads lays the
    // text out without wrapping.
    const vx::gfx::TextBlock block(*face, narrow, flags, static_cast<int>(std::floor(layout.Width)));
    // Lines advance by the font's tmHeight, which fixes the line spacing.
    const int lineHeight = face->Metrics().tmHeight;
    const StringAlignment alignment = format ? format->GetAlignment() : StringAlignmentNear;
    const StringAlignment lineAlignment = format ? format->GetLineAlignment() : StringAlignmentNear;
    // The layout rectangle clips the text only when both its sizes are positive and NoClip is not
    // set.
    const bool clip = layout.Width > 0 && layout.Height > 0
                   && !(format && (format->GetFormatFlags() & StringFormatFlagsNoClip));

    auto canvas = Open(false);
    if (!canvas)
        return Record(m_dc && !vx::gfx::FindDC(m_dc) ? WrongState : Ok);
    cairo_t* cr = canvas->cr;
    if (clip) {
        cairo_rectangle(cr, layout.X, layout.Y, layout.Width, layout.Height);
        cairo_clip(cr);
    }
    // Text is always antialiased, whatever smoothing mode Open applied.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    brush->ApplyTo(cr);
    // Vertical alignment uses the whole block height, while horizontal alignment below works per
    // line from each line's width. Without a positive layout size, the text starts at the layout
    // corner.
    double y = layout.Height > 0 ? Aligned(lineAlignment, layout.Y, layout.Height, block.Height()) : layout.Y;
    for (const vx::gfx::TextLine& line : block.Lines()) {
        const double x = layout.Width > 0 ? Aligned(alignment, layout.X, layout.Width, line.width) : layout.X;
        // Whole device pixels keep the hinted glyphs sharp.
        const double deviceX = std::round(canvas->originX + x) - canvas->originX;
        const double deviceY = std::round(canvas->originY + y) - canvas->originY;
        std::optional<std::pair<int, int>> underline;
        // line.underline is a byte index into the cp1252 text, and Draw takes UTF-8, so it becomes
        // a UTF-8 byte range. For "Café" with the index at 3, "Caf" is 3 bytes and é is 2, giving
        // (3, 5).
        if (line.underline >= 0) {
            const std::string before = vx::cp1252::ToUtf8(std::string_view(line.text).substr(0, line.underline));
            const std::string character = vx::cp1252::ToUtf8(std::string_view(line.text).substr(line.underline, 1));
            underline = std::make_pair(static_cast<int>(before.size()),
                                       static_cast<int>(before.size() + character.size()));
        }
        face->Draw(cr, deviceX, deviceY, vx::cp1252::ToUtf8(line.text), std::nullopt, underline);
        y += lineHeight;
    }
    return Record(Ok);
}

Status Graphics::DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin, const Brush* brush)
{
    return DrawString(text, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, brush);
}

Status Graphics::DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                            const StringFormat* format, const Brush* brush)
{
    return DrawString(text, length, font, RectF(origin.X, origin.Y, 0, 0), format, brush);
}

// Lays out the text as DrawString does, with DT_CALCRECT added, and reports the block size at the
// layout corner without alignment. codepointsFitted is always the full narrowed length, and
// linesFilled is the number of laid-out lines.
Status Graphics::MeasureString(const WCHAR* text, INT length, const Font* font, const RectF& layout,
                               const StringFormat* format, RectF* bounds, INT* codepointsFitted,
                               INT* linesFilled) const
{
    if (!text || !font || !bounds || length < -1)
        return Record(InvalidParameter);
    auto face = font->Face();
    if (!face)
        return Record(InvalidParameter);
    const std::string narrow = Narrow(text, length);
    const vx::gfx::TextBlock block(*face, narrow, DrawTextFormat(format, layout) | DT_CALCRECT,
                                   static_cast<int>(std::floor(layout.Width)));
    *bounds = RectF(layout.X, layout.Y, static_cast<REAL>(block.Width()), static_cast<REAL>(block.Height()));
    if (codepointsFitted)
        *codepointsFitted = static_cast<INT>(narrow.size());
    if (linesFilled)
        *linesFilled = static_cast<INT>(block.Lines().size());
    return Record(Ok);
}

// Measures with a zero width, so the text is not wrapped.
Status Graphics::MeasureString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                               RectF* bounds) const
{
    return MeasureString(text, length, font, RectF(origin.X, origin.Y, 0, 0), nullptr, bounds);
}
}
