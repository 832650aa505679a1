/*
 * Declares the solid colour brush. Clone copies it whole so that a pen can own an independent
 * copy.
 */
#pragma once

#include "platform/gfx/gdiplus/Brush.h"

namespace Gdiplus
{
class VXHOST_API SolidBrush : public Brush
{
public:
    explicit SolidBrush(const Color& color) : Brush(BrushTypeSolidColor), m_color(color) {}

    Brush* Clone() const override { return new SolidBrush(*this); }
    Status GetColor(Color* color) const;
    Status SetColor(const Color& color);

    void ApplyTo(_cairo* cr) const override;

private:
    Color m_color;
};
}
