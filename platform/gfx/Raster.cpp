/*
 * Rasterises shapes and fills for a device context into 32-bit ARGB surface rows. A shape first
 * becomes a Coverage mask, either through RenderPath (an aliased cairo A8 surface) or through
 * PlotLine (Bresenham steps with dash styling). PaintCoverage then walks the clip pieces from
 * ForEachClipped and combines each covered pixel with the destination by Rop2. PaintRect fills by
 * Rop3 with no source. BrushSampler reads a brush's colours and origin from the DC state once, at
 * construction, and answers per-pixel colours afterwards; on monochrome targets colours and
 * results are thresholded by ToMonochrome.
 */
#include <cairo.h>

#include <algorithm>
#include <cstdlib>

#include "platform/gfx/Raster.h"

namespace vx::gfx
{
namespace
{
// Masks off alpha so raster operations act only on the red, green and blue bytes; every result is
// then made opaque with kOpaque.
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;

// Tests whether a pixel lies on a hatch line within an 8x8 cell: the horizontal line is row 7, the
// vertical line is column 7, and the diagonals run through x == y and x == 7 - y. An unknown hatch
// style makes every pixel a gap.
bool HatchBit(int hatch, int x, int y) noexcept
{
    // Masking also wraps negative offsets into the cell, since -1 & 7 is 7.
    x &= 7;
    y &= 7;
    const bool horizontal = y == 7;
    const bool vertical = x == 7;
    const bool forward = x == y;
    const bool backward = x == 7 - y;
    switch (hatch) {
    case HS_HORIZONTAL: return horizontal;
    case HS_VERTICAL: return vertical;
    case HS_FDIAGONAL: return forward;
    case HS_BDIAGONAL: return backward;
    case HS_CROSS: return horizontal || vertical;
    case HS_DIAGCROSS: return forward || backward;
    default: return false;
    }
}

// Gives a remainder in [0, divisor) for a positive divisor, where % keeps the sign of value:
// Modulo(-3, 8) is -3 + 8 = 5.
int Modulo(int value, int divisor) noexcept
{
    const int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}
}

// Common codes take a direct case. Any other index is built as a sum of minterms, so all 256
// indices give a result.
std::uint32_t Rop3(unsigned index, std::uint32_t pattern, std::uint32_t source, std::uint32_t destination) noexcept
{
    const std::uint32_t p = pattern & kColourBits;
    const std::uint32_t s = source & kColourBits;
    const std::uint32_t d = destination & kColourBits;
    std::uint32_t result = 0;
    switch (index & 0xFF) {
    case 0x00: result = 0; break;
    case 0xFF: result = kColourBits; break;
    case 0xCC: result = s; break;
    case 0x33: result = ~s; break;
    case 0xF0: result = p; break;
    case 0x0F: result = ~p; break;
    case 0x55: result = ~d; break;
    case 0xAA: result = d; break;
    case 0x66: result = s ^ d; break;
    case 0x88: result = s & d; break;
    case 0xEE: result = s | d; break;
    case 0x5A: result = p ^ d; break;
    case 0xC0: result = p & s; break;
    case 0xBB: result = ~s | d; break;
    case 0x44: result = s & ~d; break;
    case 0x11: result = ~(s | d); break;
    default:
        // Each set bit i of the index is the minterm (P, S, D) = (bit 2, 1, 0 of i).
        for (unsigned i = 0; i < 8; ++i) {
            if (!(index & (1u << i)))
                continue;
            // For minterm i = 5 (binary 101) the term is P & ~S & D, evaluated bitwise on all 24
            // colour bits at once.
            const std::uint32_t termP = (i & 4) ? p : ~p;
            const std::uint32_t termS = (i & 2) ? s : ~s;
            const std::uint32_t termD = (i & 1) ? d : ~d;
            result |= termP & termS & termD;
        }
        break;
    }
    // The ~ in the cases above also sets the alpha byte, so the result is masked before being made
    // opaque.
    return kOpaque | (result & kColourBits);
}

// Modes outside the listed R2_ values fall back to copying the pen.
std::uint32_t Rop2(int mode, std::uint32_t pen, std::uint32_t destination) noexcept
{
    const std::uint32_t p = pen & kColourBits;
    const std::uint32_t d = destination & kColourBits;
    std::uint32_t result = 0;
    switch (mode) {
    case R2_BLACK: result = 0; break;
    case R2_NOTMERGEPEN: result = ~(p | d); break;
    case R2_MASKNOTPEN: result = ~p & d; break;
    case R2_NOTCOPYPEN: result = ~p; break;
    case R2_MASKPENNOT: result = p & ~d; break;
    case R2_NOT: result = ~d; break;
    case R2_XORPEN: result = p ^ d; break;
    case R2_NOTMASKPEN: result = ~(p & d); break;
    case R2_MASKPEN: result = p & d; break;
    case R2_NOTXORPEN: result = ~(p ^ d); break;
    case R2_NOP: result = d; break;
    case R2_MERGENOTPEN: result = ~p | d; break;
    case R2_MERGEPENNOT: result = p | ~d; break;
    case R2_MERGEPEN: result = p | d; break;
    case R2_WHITE: result = kColourBits; break;
    case R2_COPYPEN:
    default: result = p; break;
    }
    return kOpaque | (result & kColourBits);
}

// The index bits with S = 1 are 2, 3, 6 and 7; shifting right by 2 lines them up with their S = 0
// partners at 0, 1, 4 and 5. For 0xF0 both sides are 0x30, so no source is read, but for 0xCC they
// differ.
bool Rop3UsesSource(unsigned index) noexcept
{
    // The result depends on S when swapping S's value changes some minterm.
    return ((index >> 2) & 0x33u) != (index & 0x33u);
}

// P is bit 2 of the minterm, so the high nibble holds the P = 1 cases and the low nibble the P = 0
// cases; equal nibbles, as in 0x55, mean P never matters.
bool Rop3UsesPattern(unsigned index) noexcept
{
    return ((index >> 4) & 0x0Fu) != (index & 0x0Fu);
}

// Weights the channels by 30, 59 and 11 (adding to 100) and compares the sum with 128 × 100. Pure
// red gives 7650, so it becomes black with alpha; white gives 25500 and becomes all bits set.
std::uint32_t ToMonochrome(std::uint32_t argb) noexcept
{
    const unsigned red = (argb >> 16) & 0xFF;
    const unsigned green = (argb >> 8) & 0xFF;
    const unsigned blue = argb & 0xFF;
    return (red * 30 + green * 59 + blue * 11) >= 12800 ? 0xFFFFFFFFu : kOpaque;
}

BrushSampler::BrushSampler(const DeviceContext& dc, COLORREF solid)
    : m_kind(Kind::Solid), m_solid(ToArgb(solid)), m_bMonoTarget(dc.IsMonochrome())
{
    if (m_bMonoTarget)
        m_solid = ToMonochrome(m_solid);
}

// A null or IsNull brush leaves Kind::None, so Sample reports no colour and PaintRect skips
// operations that read the pattern.
BrushSampler::BrushSampler(const DeviceContext& dc, const BrushData* brush) : m_bMonoTarget(dc.IsMonochrome())
{
    const auto& state = dc.Current();
    m_origin = state.brushOrg;
    if (!brush || brush->IsNull())
        return;
    // DC brushes use the colour currently set in the DC state, not the brush's stored colour.
    const COLORREF color = brush->m_bDCBrush ? state.dcBrushColor : brush->m_color;
    switch (brush->m_style) {
    case BS_HATCHED:
        m_kind = Kind::Hatch;
        m_hatch = brush->m_hatch;
        m_foreground = ToArgb(color);
        m_background = ToArgb(state.bkColor);
        m_bOpaqueGaps = state.bkMode != TRANSPARENT;
        break;
    case BS_PATTERN:
    case BS_DIBPATTERN:
    case BS_PATTERN8X8:
        // A pattern brush without a bitmap, or with an empty one, falls back to a solid brush.
        // Because of this, Sample never wraps by a zero pattern size.
        if (brush->m_pattern && !brush->m_pattern->IsEmpty()) {
            m_kind = Kind::Pattern;
            // The shared pointer keeps the pattern surface alive as long as this sampler lives;
            // m_pattern is the raw pointer read per pixel.
            m_patternHold = brush->m_pattern;
            m_pattern = m_patternHold.get();
            m_bMonoPattern = brush->m_bMonoPattern;
            // Monochrome patterns draw with the DC's text and background colours, not the brush
            // colour.
            m_foreground = ToArgb(state.textColor);
            m_background = ToArgb(state.bkColor);
            break;
        }
        m_kind = Kind::Solid;
        m_solid = ToArgb(color);
        break;
    default:
        m_kind = Kind::Solid;
        m_solid = ToArgb(color);
        break;
    }
    // Colours are converted once here, so per-pixel sampling needs no thresholding except for
    // colour patterns.
    if (m_bMonoTarget) {
        m_solid = ToMonochrome(m_solid);
        m_foreground = ToMonochrome(m_foreground);
        m_background = ToMonochrome(m_background);
    }
}

// Device coordinates are made relative to the brush origin before they are wrapped into the hatch
// cell or pattern.
bool BrushSampler::Sample(int deviceX, int deviceY, std::uint32_t& argb) const noexcept
{
    switch (m_kind) {
    case Kind::None:
        return false;
    case Kind::Solid:
        argb = m_solid;
        return true;
    case Kind::Hatch:
        if (HatchBit(m_hatch, deviceX - m_origin.x, deviceY - m_origin.y)) {
            argb = m_foreground;
            return true;
        }
        argb = m_background;
        // In TRANSPARENT mode a gap returns false, and callers then leave the pixel unchanged.
        return m_bOpaqueGaps;
    case Kind::Pattern: {
        // With a width of 8, an x offset of -1 reads column 7.
        const int x = Modulo(deviceX - m_origin.x, m_pattern->Width());
        const int y = Modulo(deviceY - m_origin.y, m_pattern->Height());
        const std::uint32_t pixel = m_pattern->Row(y)[x] | kOpaque;
        // In a mono pattern any set colour bit maps to the background colour, and zero maps to the
        // foreground colour.
        if (m_bMonoPattern)
            argb = (pixel & kColourBits) ? m_background : m_foreground;
        else
            argb = m_bMonoTarget ? ToMonochrome(pixel) : pixel;
        return true;
    }
    }
    return false;
}

// A rectangle with no area gives zero bounds and no values, which IsEmpty reports. Otherwise the
// mask holds one byte per pixel, row by row, all starting at 0.
Coverage::Coverage(const RECT& area) : bounds(area)
{
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top) {
        bounds = RECT{0, 0, 0, 0};
        return;
    }
    values.assign(static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()), 0);
}

// Writes outside the bounds are dropped, so lines may run off the area.
void Coverage::Set(int x, int y, std::uint8_t value) noexcept
{
    if (x < bounds.left || x >= bounds.right || y < bounds.top || y >= bounds.bottom)
        return;
    values[static_cast<std::size_t>(y - bounds.top) * static_cast<std::size_t>(Width())
           + static_cast<std::size_t>(x - bounds.left)] = value;
}

std::uint8_t Coverage::At(int x, int y) const noexcept
{
    if (x < bounds.left || x >= bounds.right || y < bounds.top || y >= bounds.bottom)
        return 0;
    return values[static_cast<std::size_t>(y - bounds.top) * static_cast<std::size_t>(Width())
                  + static_cast<std::size_t>(x - bounds.left)];
}

// An empty area, or a mask surface cairo cannot create, yields an empty Coverage, which paints
// nothing.
Coverage RenderPath(const RECT& area, const PathStyle& style, const std::function<void(_cairo*)>& build)
{
    Coverage coverage(area);
    if (coverage.IsEmpty())
        return coverage;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, coverage.Width(), coverage.Height());
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(mask);
        return Coverage();
    }
    cairo_t* cr = cairo_create(mask);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // Shifts the origin so that surface pixel (area.left, area.top) lands on mask pixel (0, 0),
    // letting build draw in surface coordinates.
    cairo_translate(cr, -area.left, -area.top);
    // build must leave a path on the context; the stroke or fill below consumes it.
    build(cr);
    if (style.strokeWidth > 0.0) {
        cairo_set_line_width(cr, style.strokeWidth);
        cairo_set_line_cap(cr, static_cast<cairo_line_cap_t>(style.cap));
        cairo_set_line_join(cr, static_cast<cairo_line_join_t>(style.join));
        cairo_stroke(cr);
    } else {
        cairo_set_fill_rule(cr, style.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // cairo requires a flush before image data is read directly.
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < coverage.Height(); ++y) {
        // Mask rows are stride bytes apart, which can exceed the width.
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint8_t* target = coverage.values.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(coverage.Width());
        for (int x = 0; x < coverage.Width(); ++x)
            target[x] = row[x] >= 128 ? 1 : 0;
    }
    cairo_surface_destroy(mask);
    return coverage;
}

// Dash entries alternate between drawn and gap runs. With {3, 2}, steps 0 to 2 give 1, steps 3 and
// 4 give 2, and step 5 gives 1 again. A non-positive total draws solid. styleStep is the caller's
// counter, so a polyline keeps its dash phase across segments.
void PlotLine(Coverage& coverage, POINT from, POINT to, const std::vector<int>& dashes, int& styleStep)
{
    int total = 0;
    for (int dash : dashes)
        total += dash;
    auto valueAt = [&](int step) -> std::uint8_t {
        if (total <= 0)
            return 1;
        int position = Modulo(step, total);
        for (std::size_t i = 0; i < dashes.size(); ++i) {
            if (position < dashes[i])
                return (i % 2 == 0) ? 1 : 2;
            position -= dashes[i];
        }
        return 1;
    };
    // Very long lines (far outside any surface) are first cut to the area, so
    // the walk below stays short; their exact pixels do not matter.
    const long long spanX = std::llabs(static_cast<long long>(to.x) - from.x);
    const long long spanY = std::llabs(static_cast<long long>(to.y) - from.y);
    bool keepEnd = false;
    // Narrows the parameter range [t0, t1] of from + t·(to − from) against the bounds widened by 2
    // pixels. A line wholly outside returns without advancing styleStep.
    if (std::max(spanX, spanY) > 65536) {
        const RECT& b = coverage.bounds;
        double t0 = 0.0, t1 = 1.0;
        const double fx = from.x, fy = from.y;
        const double ddx = static_cast<double>(to.x) - from.x, ddy = static_cast<double>(to.y) - from.y;
        auto clipEdge = [&](double p, double q) {
            if (p == 0.0)
                return q >= 0.0;
            const double r = q / p;
            if (p < 0.0) {
                if (r > t1) return false;
                t0 = std::max(t0, r);
            } else {
                if (r < t0) return false;
                t1 = std::min(t1, r);
            }
            return true;
        };
        if (!clipEdge(-ddx, fx - (b.left - 2)) || !clipEdge(ddx, (b.right + 2) - fx)
            || !clipEdge(-ddy, fy - (b.top - 2)) || !clipEdge(ddy, (b.bottom + 2) - fy))
            return;
        const POINT clippedFrom{static_cast<LONG>(fx + t0 * ddx), static_cast<LONG>(fy + t0 * ddy)};
        const POINT clippedTo{static_cast<LONG>(fx + t1 * ddx), static_cast<LONG>(fy + t1 * ddy)};
        // If the real end was cut off, the clipped end is not the true end point, so it is plotted
        // after the loop.
        keepEnd = t1 < 1.0;
        from = clippedFrom;
        to = clippedTo;
    }
    // Bresenham; the end point itself is not drawn, as GDI leaves it out.
    long long x = from.x, y = from.y;
    const long long dx = std::llabs(static_cast<long long>(to.x) - from.x);
    const long long dy = -std::llabs(static_cast<long long>(to.y) - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    // dy is negative, so the error term mixes both axes. From (0, 0) to (3, 1) it starts at 2; the
    // loop sets (0, 0), (1, 0) and (2, 1), then stops at (3, 1) without drawing it.
    long long error = dx + dy;
    // A zero-length line draws nothing and leaves styleStep unchanged.
    while (x != to.x || y != to.y) {
        coverage.Set(static_cast<int>(x), static_cast<int>(y), valueAt(styleStep));
        ++styleStep;
        const long long twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
    if (keepEnd)
        coverage.Set(static_cast<int>(x), static_cast<int>(y), valueAt(styleStep));
}

// Bands are sorted top to bottom, so bands above the rectangle are skipped and the first band
// below it ends the walk. Each span is cut to the rectangle, and empty pieces are not visited.
void ForEachClipped(DeviceContext& dc, const RECT& surfaceRect, const std::function<void(const RECT&)>& visit)
{
    const Region& clip = dc.SurfaceClip();
    for (const auto& band : clip.Bands()) {
        if (band.bottom <= surfaceRect.top)
            continue;
        if (band.top >= surfaceRect.bottom)
            break;
        const int top = std::max<int>(band.top, surfaceRect.top);
        const int bottom = std::min<int>(band.bottom, surfaceRect.bottom);
        for (const auto& span : band.spans) {
            const int left = std::max<int>(span.left, surfaceRect.left);
            const int right = std::min<int>(span.right, surfaceRect.right);
            if (left < right)
                visit(RECT{left, top, right, bottom});
        }
    }
}

// Value-2 pixels are skipped when gap is null, and pixels whose sampler returns false stay as they
// are. MarkChanged runs only if some pixel was written.
void PaintCoverage(DeviceContext& dc, const Coverage& coverage, const BrushSampler& pen, const BrushSampler* gap,
                   int rop2)
{
    Surface* surface = dc.Target();
    if (!surface || coverage.IsEmpty())
        return;
    const POINT origin = dc.SurfaceOrigin();
    const bool mono = dc.IsMonochrome();
    bool touched = false;
    ForEachClipped(dc, coverage.bounds, [&](const RECT& piece) {
        for (int y = piece.top; y < piece.bottom; ++y) {
            std::uint32_t* row = surface->Row(y);
            for (int x = piece.left; x < piece.right; ++x) {
                const std::uint8_t value = coverage.At(x, y);
                if (value == 0)
                    continue;
                const BrushSampler* sampler = value == 1 ? &pen : gap;
                std::uint32_t colour = 0;
                // Subtracting the surface origin turns surface coordinates back into device
                // coordinates, which the sampler's brush origin is measured in.
                if (!sampler || !sampler->Sample(x - origin.x, y - origin.y, colour))
                    continue;
                std::uint32_t result = Rop2(rop2, colour, row[x]);
                row[x] = mono ? ToMonochrome(result) : result;
                touched = true;
            }
        }
    });
    if (touched)
        surface->MarkChanged();
}

// Nothing is drawn when the code reads the pattern but the brush is null. The source is passed as
// 0. PATCOPY with a solid brush fills row ranges with the stored colour, which is already
// thresholded for mono targets.
void PaintRect(DeviceContext& dc, const RECT& surfaceRect, const BrushSampler& brush, unsigned rop3Index)
{
    Surface* surface = dc.Target();
    if (!surface)
        return;
    const bool usesPattern = Rop3UsesPattern(rop3Index);
    if (usesPattern && brush.IsNull())
        return;
    const POINT origin = dc.SurfaceOrigin();
    const bool mono = dc.IsMonochrome();
    const bool fastCopy = (rop3Index == 0xF0 && brush.IsSolid());
    bool touched = false;
    ForEachClipped(dc, surfaceRect, [&](const RECT& piece) {
        touched = true;
        for (int y = piece.top; y < piece.bottom; ++y) {
            std::uint32_t* row = surface->Row(y);
            if (fastCopy) {
                std::fill(row + piece.left, row + piece.right, brush.SolidColor());
                continue;
            }
            for (int x = piece.left; x < piece.right; ++x) {
                std::uint32_t pattern = 0;
                // Pixels where the brush gives nothing, such as transparent hatch gaps, keep their
                // value.
                if (usesPattern && !brush.Sample(x - origin.x, y - origin.y, pattern))
                    continue;
                const std::uint32_t result = Rop3(rop3Index, pattern, 0, row[x]);
                row[x] = mono ? ToMonochrome(result) : result;
            }
        }
    });
    if (touched)
        surface->MarkChanged();
}

// Swaps edges as needed so that left <= right and top <= bottom.
RECT NormaliseRect(const RECT& rect) noexcept
{
    return RECT{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                std::max(rect.top, rect.bottom)};
}

RECT OffsetRectBy(const RECT& rect, POINT offset) noexcept
{
    return RECT{rect.left + offset.x, rect.top + offset.y, rect.right + offset.x, rect.bottom + offset.y};
}
}
