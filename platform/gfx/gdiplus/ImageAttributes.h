#pragma once

#include <memory>
#include <optional>

#include "platform/gfx/gdiplus/GdiplusTypes.h"

namespace vx::gfx
{
class Surface;
}

namespace Gdiplus
{
// Colour adjustments applied when an image is drawn: a colour matrix and a
// colour key (pixels in the key range become transparent).
class VXHOST_API ImageAttributes
{
public:
    ImageAttributes() = default;

    ImageAttributes* Clone() const { return new ImageAttributes(*this); }
    Status SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags flags = ColorMatrixFlagsDefault,
                          ColorAdjustType type = ColorAdjustTypeDefault);
    Status ClearColorMatrix(ColorAdjustType type = ColorAdjustTypeDefault);
    Status SetColorKey(const Color& low, const Color& high, ColorAdjustType type = ColorAdjustTypeDefault);
    Status ClearColorKey(ColorAdjustType type = ColorAdjustTypeDefault);
    Status Reset(ColorAdjustType type = ColorAdjustTypeDefault);
    Status GetLastStatus() const noexcept { return m_lastStatus; }

    // The adjusted copy of premultiplied pixels (host layer only).
    std::shared_ptr<vx::gfx::Surface> Apply(const vx::gfx::Surface& pixels) const;

private:
    Status Record(Status status) const noexcept { return m_lastStatus = status; }

    std::optional<ColorMatrix> m_matrix;
    ColorMatrixFlags m_flags = ColorMatrixFlagsDefault;
    std::optional<std::pair<Color, Color>> m_colorKey;
    mutable Status m_lastStatus = Ok;
};
}
