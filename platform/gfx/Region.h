#pragma once

#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/core/VxHostExport.h"

namespace vx::gfx
{
// A set of pixels made of rectangles, kept as horizontal bands: each band spans
// rows [top, bottom) and holds sorted, disjoint spans [left, right). Adjacent
// bands with equal spans are merged, so equal pixel sets have equal bands.
// Clip regions, update regions and the window system's visible areas use it.
class VXHOST_API Region
{
public:
    struct Span
    {
        int left = 0;
        int right = 0;
        bool operator==(const Span&) const = default;
    };
    struct Band
    {
        int top = 0;
        int bottom = 0;
        std::vector<Span> spans;
        bool operator==(const Band&) const = default;
    };
    enum class Operation { And, Or, Xor, Diff };

    Region() = default;
    explicit Region(const RECT& rect);
    Region(int left, int top, int right, int bottom);

    static Region RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    static Region Ellipse(int left, int top, int right, int bottom);
    // Scan-converted polygon; `winding` selects the non-zero rule over even-odd.
    static Region Polygon(const POINT* points, int count, bool winding);

    bool IsEmpty() const noexcept { return m_bands.empty(); }
    bool IsRectangle() const noexcept;
    RECT Bounds() const noexcept;
    bool Contains(int x, int y) const noexcept;
    bool Intersects(const RECT& rect) const noexcept;

    void SetEmpty() noexcept { m_bands.clear(); }
    void SetRect(const RECT& rect);
    void Offset(int dx, int dy) noexcept;

    Region Combine(const Region& other, Operation operation) const;
    Region& Intersect(const Region& other) { return *this = Combine(other, Operation::And); }
    Region& Unite(const Region& other) { return *this = Combine(other, Operation::Or); }
    Region& Subtract(const Region& other) { return *this = Combine(other, Operation::Diff); }
    Region& Intersect(const RECT& rect) { return Intersect(Region(rect)); }
    Region& Unite(const RECT& rect) { return Unite(Region(rect)); }
    Region& Subtract(const RECT& rect) { return Subtract(Region(rect)); }

    // The region as disjoint rectangles, top to bottom, left to right.
    std::vector<RECT> Rects() const;
    const std::vector<Band>& Bands() const noexcept { return m_bands; }

    bool operator==(const Region& other) const = default;

private:
    static Region FromRows(int top, const std::vector<Span>* rows, int rowCount);

    std::vector<Band> m_bands;
};

// The region behind a region handle (HRGN) and back, for code that keeps
// regions as values (update regions, visible areas). False for a bad handle.
VXHOST_API bool RegionOfHandle(HRGN handle, Region& region);
VXHOST_API bool StoreRegionInHandle(HRGN handle, const Region& region);
}
