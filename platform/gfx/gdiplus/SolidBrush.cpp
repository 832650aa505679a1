/*
 * A single-colour brush: ApplyTo sets the stored Color as the cairo source, scaling each 0-255
 * channel to 0-1.
 */
#include <cairo.h>

#include "platform/gfx/gdiplus/SolidBrush.h"

namespace Gdiplus
{
Status SolidBrush::GetColor(Color* color) const
{
    if (!color)
        return Record(InvalidParameter);
    *color = m_color;
    return Record(Ok);
}

Status SolidBrush::SetColor(const Color& color)
{
    m_color = color;
    return Record(Ok);
}

void SolidBrush::ApplyTo(_cairo* cr) const
{
    cairo_set_source_rgba(cr, m_color.GetR() / 255.0, m_color.GetG() / 255.0, m_color.GetB() / 255.0,
                          m_color.GetA() / 255.0);
}
}
