/*
 * Declares Font, which stores family, size, style and unit as given and derives its pixel size,
 * LOGFONTA and drawing face from them on demand. Clone uses the implicit copy. A font remains
 * usable only while its status is Ok.
 */
#pragma once

#include <memory>

#include "platform/gfx/GdiTypes.h"
#include "platform/gfx/gdiplus/FontFamily.h"
#include "platform/gfx/gdiplus/GdiplusTypes.h"

namespace vx::gfx
{
class FontFace;
}

namespace Gdiplus
{
class Graphics;

class VXHOST_API Font
{
public:
    Font(const WCHAR* familyName, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint,
         const FontCollection* collection = nullptr);
    Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint);
    Font(HDC dc, HFONT font);
    Font(HDC dc, const LOGFONTA* font);

    Font* Clone() const { return new Font(*this); }
    REAL GetSize() const noexcept { return m_size; }
    INT GetStyle() const noexcept { return m_style; }
    Unit GetUnit() const noexcept { return m_unit; }
    Status GetFamily(FontFamily* family) const;
    BOOL IsAvailable() const noexcept { return m_lastStatus == Ok; }
    Status GetLogFontA(const Graphics* graphics, LOGFONTA* font) const;
    REAL GetHeight(REAL dpi) const;
    Status GetLastStatus() const noexcept { return m_lastStatus; }

    // The character height in pixels at 96 DPI and the face drawing it (host layer only).
    REAL PixelSize() const;
    std::shared_ptr<vx::gfx::FontFace> Face() const;

private:
    void FromLogFont(const LOGFONTA& font);

    FontFamily m_family;
    REAL m_size = 0;
    INT m_style = FontStyleRegular;
    Unit m_unit = UnitPoint;
    // Mutable so that const queries such as GetFamily and GetLogFontA can record their outcome.
    mutable Status m_lastStatus = Ok;
};
}
