#pragma once

// Pixel work shared by the drawing functions (host layer only).
//
// Shapes are first turned into a coverage mask (which pixels a pen or brush
// touches), then painted through the DC's clip with a binary raster operation
// on the pixel bytes. Because the operations work on bytes, XOR drawing undoes
// itself exactly.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gfx/DeviceContext.h"

struct _cairo;

namespace vx::gfx
{
constexpr std::uint32_t kOpaque = 0xFF000000u;

constexpr std::uint32_t ToArgb(COLORREF color) noexcept
{
    return kOpaque | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

constexpr COLORREF ToColorRef(std::uint32_t argb) noexcept
{
    return ((argb >> 16) & 0xFFu) | (argb & 0xFF00u) | ((argb & 0xFFu) << 16);
}

// Ternary raster operation by its index (bits 16..23 of the ROP code), on the
// colour bits of pattern, source and destination. The result is opaque.
std::uint32_t Rop3(unsigned index, std::uint32_t pattern, std::uint32_t source, std::uint32_t destination) noexcept;
// Binary raster operation (R2_ mode) of pen and destination.
std::uint32_t Rop2(int mode, std::uint32_t pen, std::uint32_t destination) noexcept;
bool Rop3UsesSource(unsigned index) noexcept;
bool Rop3UsesPattern(unsigned index) noexcept;

// Black or white, as a colour lands on a monochrome bitmap.
std::uint32_t ToMonochrome(std::uint32_t argb) noexcept;

// The colours a brush gives at device coordinates, with the DC's text and
// background colours for hatches and monochrome patterns.
class BrushSampler
{
public:
    BrushSampler(const DeviceContext& dc, const BrushData* brush);
    BrushSampler(const DeviceContext& dc, COLORREF solid);

    bool IsNull() const noexcept { return m_kind == Kind::None; }
    bool IsSolid() const noexcept { return m_kind == Kind::Solid; }
    std::uint32_t SolidColor() const noexcept { return m_solid; }
    // False where the brush leaves the pixel alone (hatch gaps in TRANSPARENT mode).
    bool Sample(int deviceX, int deviceY, std::uint32_t& argb) const noexcept;

private:
    enum class Kind { None, Solid, Hatch, Pattern };
    Kind m_kind = Kind::None;
    std::uint32_t m_solid = 0;
    std::uint32_t m_foreground = 0;     // hatch lines, black of a mono pattern
    std::uint32_t m_background = 0;     // hatch gaps, white of a mono pattern
    bool m_bOpaqueGaps = true;
    int m_hatch = 0;
    const Surface* m_pattern = nullptr;
    std::shared_ptr<const Surface> m_patternHold;
    bool m_bMonoPattern = false;
    bool m_bMonoTarget = false;
    POINT m_origin{};
};

// Which pixels a shape touches, in surface coordinates: 0 none, 1 the pen or
// brush, 2 the gap of a styled line (background colour when OPAQUE).
struct Coverage
{
    RECT bounds{};
    std::vector<std::uint8_t> values;

    Coverage() = default;
    explicit Coverage(const RECT& area);
    int Width() const noexcept { return bounds.right - bounds.left; }
    int Height() const noexcept { return bounds.bottom - bounds.top; }
    bool IsEmpty() const noexcept { return values.empty(); }
    void Set(int x, int y, std::uint8_t value) noexcept;
    std::uint8_t At(int x, int y) const noexcept;
};

// Renders a cairo path into coverage without antialiasing. `build` draws the
// path on a context whose coordinates are surface pixels; `stroke` > 0 strokes
// it with that line width (cap and join as given), else it is filled.
struct PathStyle
{
    double strokeWidth = 0.0;
    int cap = 1;            // cairo_line_cap_t: 0 butt, 1 round, 2 square
    int join = 1;           // cairo_line_join_t: 0 miter, 1 round, 2 bevel
    bool evenOdd = false;   // fill rule
};
Coverage RenderPath(const RECT& area, const PathStyle& style, const std::function<void(_cairo*)>& build);

// Plots a one-pixel line from `from` towards `to` (the last point left out),
// in surface coordinates, continuing the dash pattern at `styleStep`.
void PlotLine(Coverage& coverage, POINT from, POINT to, const std::vector<int>& dashes, int& styleStep);

// Paints coverage into the DC's target through its clip: value 1 with `pen`,
// value 2 with `gap` (when it is not null), combined by the R2_ mode.
void PaintCoverage(DeviceContext& dc, const Coverage& coverage, const BrushSampler& pen, const BrushSampler* gap,
                   int rop2);

// Fills a rectangle in surface coordinates with a brush by a ternary raster
// operation that uses no source (PATCOPY, PATINVERT, DSTINVERT, ...).
void PaintRect(DeviceContext& dc, const RECT& surfaceRect, const BrushSampler& brush, unsigned rop3Index);

// Intersects a rectangle with the DC's clip; calls `visit` for each piece.
void ForEachClipped(DeviceContext& dc, const RECT& surfaceRect, const std::function<void(const RECT&)>& visit);

RECT NormaliseRect(const RECT& rect) noexcept;
RECT OffsetRectBy(const RECT& rect, POINT offset) noexcept;
}
