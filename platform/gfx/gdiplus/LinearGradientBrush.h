#pragma once

#include "platform/gfx/gdiplus/Brush.h"

namespace Gdiplus
{
// A two-colour gradient over a rectangle or between two points. Beyond its
// ends the brush keeps the end colours (WrapModeClamp) unless another wrap
// mode is set, so a shape filled over exactly the brush rectangle shows no
// stripe of the opposite colour at its far edge.
class VXHOST_API LinearGradientBrush : public Brush
{
public:
    LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2, LinearGradientMode mode);
    LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, LinearGradientMode mode);
    LinearGradientBrush(const Point& point1, const Point& point2, const Color& color1, const Color& color2);
    LinearGradientBrush(const PointF& point1, const PointF& point2, const Color& color1, const Color& color2);

    Brush* Clone() const override { return new LinearGradientBrush(*this); }
    Status SetLinearColors(const Color& color1, const Color& color2);
    Status GetLinearColors(Color* colors) const;
    Status GetRectangle(RectF* rect) const;
    Status GetRectangle(Rect* rect) const;
    Status SetWrapMode(WrapMode mode);
    WrapMode GetWrapMode() const noexcept { return m_wrapMode; }
    Status SetGammaCorrection(BOOL useGamma);
    BOOL GetGammaCorrection() const noexcept { return m_bGamma; }

    void ApplyTo(_cairo* cr) const override;

private:
    void FromRect(const RectF& rect, LinearGradientMode mode);

    RectF m_rect;
    PointF m_start;
    PointF m_end;
    Color m_colors[2];
    WrapMode m_wrapMode = WrapModeClamp;
    BOOL m_bGamma = FALSE;
};
}
