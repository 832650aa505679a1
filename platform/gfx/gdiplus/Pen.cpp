/*
 * Holds stroke settings and turns them into cairo state. The setters check and store values, and
 * each one records its Status for GetLastStatus. ApplyTo then writes the source, width, cap, join
 * and dash pattern onto a cairo context before a stroke. A pen either owns a cloned brush, which
 * supplies the source, or strokes with its plain colour.
 */
#include <cairo.h>

#include <cmath>
#include <vector>

#include "platform/gfx/gdiplus/Pen.h"

namespace Gdiplus
{
Pen::Pen(const Color& color, REAL width) : m_color(color)
{
    // An invalid width leaves the default of 1 in place, and the failure shows only through
    // GetLastStatus.
    SetWidth(width);
}

Pen::Pen(const Brush* brush, REAL width)
{
    SetBrush(brush);
    SetWidth(width);
}

// The brush is cloned, so each pen owns its own copy and the two pens can be destroyed
// independently.
Pen::Pen(const Pen& other)
    : m_color(other.m_color), m_brush(other.m_brush ? other.m_brush->Clone() : nullptr), m_width(other.m_width),
      m_dashStyle(other.m_dashStyle), m_cap(other.m_cap), m_join(other.m_join), m_alignment(other.m_alignment)
{
}

Pen& Pen::operator=(const Pen& other)
{
    if (this != &other) {
        // The copy is made first and then swapped in, so a throwing Clone leaves this pen
        // unchanged. The old brush is freed when copy goes out of scope.
        Pen copy(other);
        std::swap(m_color, copy.m_color);
        std::swap(m_brush, copy.m_brush);
        m_width = copy.m_width;
        m_dashStyle = copy.m_dashStyle;
        m_cap = copy.m_cap;
        m_join = copy.m_join;
        m_alignment = copy.m_alignment;
    }
    return *this;
}

Pen::~Pen() = default;

Status Pen::SetWidth(REAL width)
{
    if (!std::isfinite(width) || width < 0)
        return Record(InvalidParameter);
    m_width = width;
    return Record(Ok);
}

Status Pen::SetColor(const Color& color)
{
    m_color = color;
    // Dropping the brush makes ApplyTo fall back to this colour.
    m_brush.reset();
    return Record(Ok);
}

Status Pen::GetColor(Color* color) const
{
    if (!color)
        return Record(InvalidParameter);
    *color = m_color;
    return Record(Ok);
}

Status Pen::SetBrush(const Brush* brush)
{
    if (!brush)
        return Record(InvalidParameter);
    m_brush.reset(brush->Clone());
    return Record(Ok);
}

Status Pen::SetDashStyle(DashStyle style)
{
    if (style < DashStyleSolid || style > DashStyleCustom)
        return Record(InvalidParameter);
    m_dashStyle = style;
    return Record(Ok);
}

Status Pen::SetStartCap(LineCap cap)
{
    m_cap = cap;
    return Record(Ok);
}

Status Pen::SetEndCap(LineCap cap)
{
    m_cap = cap;
    return Record(Ok);
}

Status Pen::SetLineCap(LineCap startCap, LineCap, INT)
{
    m_cap = startCap;
    return Record(Ok);
}

Status Pen::SetLineJoin(LineJoin join)
{
    m_join = join;
    return Record(Ok);
}

Status Pen::SetAlignment(PenAlignment alignment)
{
    m_alignment = alignment;
    return Record(Ok);
}

void Pen::ApplyTo(_cairo* cr) const
{
    if (m_brush)
        m_brush->ApplyTo(cr);
    else
        cairo_set_source_rgba(cr, m_color.GetR() / 255.0, m_color.GetG() / 255.0, m_color.GetB() / 255.0,
                              m_color.GetA() / 255.0);
    // A pen thinner than a pixel still draws a one-pixel line.
    const double width = std::max<double>(m_width, 1.0);
    cairo_set_line_width(cr, width);
    // Flat and any unmapped cap become butt, and any unmapped join becomes miter.
    cairo_set_line_cap(cr, m_cap == LineCapRound ? CAIRO_LINE_CAP_ROUND
                           : m_cap == LineCapSquare ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, m_join == LineJoinRound ? CAIRO_LINE_JOIN_ROUND
                            : m_join == LineJoinBevel ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_MITER);
    std::vector<double> dashes;
    switch (m_dashStyle) {
    case DashStyleDash: dashes = {3, 1}; break;
    case DashStyleDot: dashes = {1, 1}; break;
    case DashStyleDashDot: dashes = {3, 1, 1, 1}; break;
    case DashStyleDashDotDot: dashes = {3, 1, 1, 1, 1, 1}; break;
    default: break;
    }
    // Dash lengths are multiples of the drawn width. For example, a 2.5-wide DashDot pen gives 7.5
    // on, 2.5 off, 2.5 on, 2.5 off.
    for (double& dash : dashes)
        dash *= width;
    // A count of 0 turns dashing off, so solid and unlisted styles, custom included, draw a
    // continuous line.
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
}
}
