/*
 * Keeps pixel sets as sorted bands of sorted, disjoint spans and builds, tests and combines them.
 * Shape constructors sample each pixel row at its centre into per-row span lists, and FromRows
 * folds identical consecutive rows into one band. Combine cuts both inputs at every band edge,
 * combines the spans of each slice with CombineSpans and merges equal neighbouring results. This
 * keeps the canonical form after every operation, which lets operator== compare pixel sets.
 */
#include "platform/gfx/Region.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx::gfx
{
namespace
{
using Spans = std::vector<Region::Span>;

bool Apply(Region::Operation operation, bool inFirst, bool inSecond) noexcept
{
    switch (operation) {
    case Region::Operation::And: return inFirst && inSecond;
    case Region::Operation::Or: return inFirst || inSecond;
    case Region::Operation::Xor: return inFirst != inSecond;
    case Region::Operation::Diff: return inFirst && !inSecond;
    }
    return false;
}

// Binary search finds the first span whose right edge lies past x; x is covered only if that span
// starts at or before x. With {[2,5), [8,10)}, x = 5 finds [8,10) and is not covered.
bool Covers(const Spans& spans, int x) noexcept
{
    auto it = std::upper_bound(spans.begin(), spans.end(), x,
                               [](int value, const Region::Span& span) { return value < span.right; });
    return it != spans.end() && it->left <= x;
}

// Between two consecutive distinct edges each input is wholly in or wholly out, so testing the
// left end decides the whole interval. For Xor of {[0,4)} and {[2,6)}, the edges 0, 2, 4, 6 keep
// [0,2) and [4,6) and drop [2,4).
Spans CombineSpans(const Spans& first, const Spans& second, Region::Operation operation)
{
    std::vector<int> edges;
    edges.reserve(2 * (first.size() + second.size()));
    for (const auto& span : first) {
        edges.push_back(span.left);
        edges.push_back(span.right);
    }
    for (const auto& span : second) {
        edges.push_back(span.left);
        edges.push_back(span.right);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    Spans result;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int left = edges[i];
        if (!Apply(operation, Covers(first, left), Covers(second, left)))
            continue;
        // Touching kept intervals are joined, so no span is split needlessly.
        if (!result.empty() && result.back().right == left)
            result.back().right = edges[i + 1];
        else
            result.push_back({left, edges[i + 1]});
    }
    return result;
}

// The cursor only moves forward, so calls must come with non-decreasing y. A null result means y
// lies between bands or past the last one.
const Spans* SpansAt(const std::vector<Region::Band>& bands, std::size_t& cursor, int y) noexcept
{
    while (cursor < bands.size() && bands[cursor].bottom <= y)
        ++cursor;
    if (cursor < bands.size() && bands[cursor].top <= y)
        return &bands[cursor].spans;
    return nullptr;
}

// The pixel columns whose centres lie in [from, to).
Region::Span CentreSpan(double from, double to) noexcept
{
    // A pixel is in when its centre x + 0.5 is in [from, to). From 2.3 gives ceil(1.8) = 2 and to
    // 5.5 gives ceil(5.0) = 5, so columns 2 to 4 are in. max keeps the span from inverting.
    const int left = static_cast<int>(std::ceil(from - 0.5));
    const int right = static_cast<int>(std::ceil(to - 0.5));
    return {left, std::max(left, right)};
}
}

Region::Region(const RECT& rect)
{
    SetRect(rect);
}

Region::Region(int left, int top, int right, int bottom)
{
    SetRect(RECT{left, top, right, bottom});
}

// Edges are not normalised: a rectangle with left >= right or top >= bottom gives an empty region.
void Region::SetRect(const RECT& rect)
{
    m_bands.clear();
    if (rect.left < rect.right && rect.top < rect.bottom)
        m_bands.push_back(Band{rect.top, rect.bottom, {Span{rect.left, rect.right}}});
}

// Empty rows are dropped, and a row equal to the band just above extends that band. An empty row
// between equal rows leaves two bands, because the bottom no longer matches.
Region Region::FromRows(int top, const std::vector<Span>* rows, int rowCount)
{
    Region region;
    for (int i = 0; i < rowCount; ++i) {
        const Spans& spans = rows[i];
        if (spans.empty())
            continue;
        const int y = top + i;
        if (!region.m_bands.empty() && region.m_bands.back().bottom == y && region.m_bands.back().spans == spans)
            region.m_bands.back().bottom = y + 1;
        else
            region.m_bands.push_back(Band{y, y + 1, spans});
    }
    return region;
}

// Each radius is half the corner size, clamped to the rectangle; below half a pixel the result is
// the plain rectangle. Rows near the top or bottom are inset on both sides by the ellipse's offset
// at the row centre.
Region Region::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const double radiusX = std::clamp(std::abs(ellipseWidth), 0, right - left) / 2.0;
    const double radiusY = std::clamp(std::abs(ellipseHeight), 0, bottom - top) / 2.0;
    if (radiusX < 0.5 || radiusY < 0.5)
        return Region(left, top, right, bottom);
    std::vector<Spans> rows(static_cast<std::size_t>(bottom - top));
    for (int y = top; y < bottom; ++y) {
        const double centre = y + 0.5;
        double inset = 0.0;
        double dy = 0.0;
        if (centre < top + radiusY)
            dy = top + radiusY - centre;
        else if (centre > bottom - radiusY)
            dy = centre - (bottom - radiusY);
        if (dy > 0.0) {
            const double ratio = std::min(dy / radiusY, 1.0);
            // For a 10 × 10 box with 10 × 10 corners, the radii are 5. Row 0 has dy 4.5, ratio 0.9
            // and inset 5 × (1 − √0.19) ≈ 2.82, giving columns [3, 7).
            inset = radiusX * (1.0 - std::sqrt(1.0 - ratio * ratio));
        }
        const Span span = CentreSpan(left + inset, right - inset);
        if (span.left < span.right)
            rows[static_cast<std::size_t>(y - top)].push_back(span);
    }
    return FromRows(top, rows.data(), bottom - top);
}

Region Region::Ellipse(int left, int top, int right, int bottom)
{
    return RoundRect(left, top, right, bottom, std::abs(right - left), std::abs(bottom - top));
}

Region Region::Polygon(const POINT* points, int count, bool winding)
{
    if (!points || count < 3)
        return Region();
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    for (int i = 0; i < count; ++i) {
        top = std::min(top, static_cast<int>(points[i].y));
        bottom = std::max(bottom, static_cast<int>(points[i].y));
    }
    if (top >= bottom)
        return Region();
    // Rows run from the lowest vertex y up to, but not including, the highest.
    std::vector<Spans> rows(static_cast<std::size_t>(bottom - top));
    std::vector<std::pair<double, int>> crossings;
    for (int y = top; y < bottom; ++y) {
        const double centre = y + 0.5;
        crossings.clear();
        for (int i = 0; i < count; ++i) {
            const POINT& a = points[i];
            const POINT& b = points[(i + 1) % count];
            // An edge counts only when its ends lie on opposite sides of the row centre, so
            // horizontal edges never count.
            if ((a.y <= centre) == (b.y <= centre))
                continue;
            const double x = a.x + (centre - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
            // Direction is +1 for edges going down in y and -1 for edges going up; the winding
            // rule sums these, while even-odd counts crossings.
            crossings.emplace_back(x, b.y > a.y ? 1 : -1);
        }
        std::sort(crossings.begin(), crossings.end());
        Spans& row = rows[static_cast<std::size_t>(y - top)];
        int inside = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            inside += winding ? crossings[i].second : 1;
            const bool filled = winding ? inside != 0 : (inside % 2) != 0;
            if (!filled)
                continue;
            const Span span = CentreSpan(crossings[i].first, crossings[i + 1].first);
            if (span.left >= span.right)
                continue;
            // Crossings are sorted, so each span starts at or after the previous one; touching or
            // overlapping spans are merged to keep spans disjoint.
            if (!row.empty() && row.back().right >= span.left)
                row.back().right = std::max(row.back().right, span.right);
            else
                row.push_back(span);
        }
    }
    return FromRows(top, rows.data(), bottom - top);
}

bool Region::IsRectangle() const noexcept
{
    return m_bands.size() == 1 && m_bands.front().spans.size() == 1;
}

// Reads the first and last span of each band, which relies on no band being stored with empty
// spans.
RECT Region::Bounds() const noexcept
{
    if (m_bands.empty())
        return RECT{0, 0, 0, 0};
    RECT bounds{std::numeric_limits<LONG>::max(), m_bands.front().top, std::numeric_limits<LONG>::min(),
                m_bands.back().bottom};
    for (const auto& band : m_bands) {
        bounds.left = std::min<LONG>(bounds.left, band.spans.front().left);
        bounds.right = std::max<LONG>(bounds.right, band.spans.back().right);
    }
    return bounds;
}

// Finds the first band that ends below y; y is inside only if that band also starts at or above y.
bool Region::Contains(int x, int y) const noexcept
{
    auto band = std::upper_bound(m_bands.begin(), m_bands.end(), y,
                                 [](int value, const Band& b) { return value < b.bottom; });
    return band != m_bands.end() && band->top <= y && Covers(band->spans, x);
}

bool Region::Intersects(const RECT& rect) const noexcept
{
    if (rect.left >= rect.right || rect.top >= rect.bottom)
        return false;
    for (const auto& band : m_bands) {
        if (band.bottom <= rect.top || band.top >= rect.bottom)
            continue;
        for (const auto& span : band.spans) {
            if (span.right > rect.left && span.left < rect.right)
                return true;
        }
    }
    return false;
}

void Region::Offset(int dx, int dy) noexcept
{
    for (auto& band : m_bands) {
        band.top += dy;
        band.bottom += dy;
        for (auto& span : band.spans) {
            span.left += dx;
            span.right += dx;
        }
    }
}

// Every slice between consecutive distinct band edges lies within at most one band of each input,
// and edges ascend, so the forward-only SpansAt cursors suffice. Or of (0,0,10,10) with
// (0,10,10,20) gives equal spans in both slices, which merge into the single band of (0,0,10,20).
Region Region::Combine(const Region& other, Operation operation) const
{
    std::vector<int> edges;
    edges.reserve(2 * (m_bands.size() + other.m_bands.size()));
    for (const auto& band : m_bands) {
        edges.push_back(band.top);
        edges.push_back(band.bottom);
    }
    for (const auto& band : other.m_bands) {
        edges.push_back(band.top);
        edges.push_back(band.bottom);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // Stands for no pixels when an input has no band in the slice.
    static const Spans none;
    Region result;
    std::size_t firstCursor = 0;
    std::size_t secondCursor = 0;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i];
        const Spans* first = SpansAt(m_bands, firstCursor, top);
        const Spans* second = SpansAt(other.m_bands, secondCursor, top);
        if (!first && !second)
            continue;
        Spans spans = CombineSpans(first ? *first : none, second ? *second : none, operation);
        if (spans.empty())
            continue;
        if (!result.m_bands.empty() && result.m_bands.back().bottom == top && result.m_bands.back().spans == spans)
            result.m_bands.back().bottom = edges[i + 1];
        else
            result.m_bands.push_back(Band{top, edges[i + 1], std::move(spans)});
    }
    return result;
}

// Each span becomes one rectangle, so the count equals the total number of spans.
std::vector<RECT> Region::Rects() const
{
    std::vector<RECT> rects;
    for (const auto& band : m_bands) {
        for (const auto& span : band.spans)
            rects.push_back(RECT{span.left, band.top, span.right, band.bottom});
    }
    return rects;
}
}
