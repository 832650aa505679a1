/*
 * Builds Gdiplus::Font from a family name and size in a unit, or from a GDI LOGFONTA, and converts
 * it back. PixelSize turns the size into pixels, and GetLogFontA builds a LOGFONTA from that. Face
 * passes that LOGFONTA to vx::gfx::FontFace, whose metrics GetHeight scales. Invalid construction
 * sets InvalidParameter, which makes GetLogFontA fail and Face return null.
 */
#include "platform/gfx/gdiplus/Font.h"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/Cp1252.h"
#include "platform/gfx/DisplaySettings.h"
#include "platform/gfx/FontFace.h"
#include "platform/gfx/Gdi.h"

namespace Gdiplus
{
Font::Font(const WCHAR* familyName, REAL emSize, INT style, Unit unit, const FontCollection*)
    : m_family(familyName), m_size(emSize), m_style(style), m_unit(unit)
{
    // NaN, infinite, zero and negative sizes are rejected, as is UnitDisplay.
    if (!m_family.IsAvailable() || !std::isfinite(emSize) || emSize <= 0 || unit == UnitDisplay)
        m_lastStatus = InvalidParameter;
}

// A null family becomes a null name, which leaves the family unavailable and so the font invalid.
Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit)
    : Font(family ? family->Name().c_str() : nullptr, emSize, style, unit)
{
}

Font::Font(HDC, HFONT font)
{
    LOGFONTA logFont{};
    // Anything short of a full LOGFONTA from GetObjectA marks the font invalid.
    if (::GetObjectA(font, sizeof logFont, &logFont) != sizeof logFont) {
        m_lastStatus = InvalidParameter;
        return;
    }
    FromLogFont(logFont);
}

Font::Font(HDC, const LOGFONTA* font)
{
    if (!font) {
        m_lastStatus = InvalidParameter;
        return;
    }
    FromLogFont(*font);
}

void Font::FromLogFont(const LOGFONTA& font)
{
    std::string face(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    std::wstring wide;
    for (unsigned char c : face)
        wide += static_cast<wchar_t>(vx::cp1252::ToUnicode(c));
    m_family = FontFamily(wide.empty() ? L"MS Sans Serif" : wide.c_str());
    m_unit = UnitPixel;
    // A negative height is taken as the pixel size, 0 becomes 12, and a positive height is used as
    // is, so -16 and 16 both give 16 pixels.
    m_size = static_cast<REAL>(font.lfHeight < 0 ? -font.lfHeight : (font.lfHeight == 0 ? 12 : font.lfHeight));
    m_style = (font.lfWeight >= FW_BOLD ? FontStyleBold : 0) | (font.lfItalic ? FontStyleItalic : 0)
            | (font.lfUnderline ? FontStyleUnderline : 0) | (font.lfStrikeOut ? FontStyleStrikeout : 0);
}

Status Font::GetFamily(FontFamily* family) const
{
    if (!family)
        return m_lastStatus = InvalidParameter;
    *family = m_family;
    return m_lastStatus = Ok;
}

REAL Font::PixelSize() const
{
    constexpr double dpi = vx::gfx::DisplaySettings::kDpi;
    switch (m_unit) {
    // With a kDpi of 96, 12 points give 16 pixels. Pixel, world and other units are returned
    // unscaled.
    case UnitPoint: return static_cast<REAL>(m_size * dpi / 72.0);
    case UnitInch: return static_cast<REAL>(m_size * dpi);
    case UnitDocument: return static_cast<REAL>(m_size * dpi / 300.0);
    case UnitMillimeter: return static_cast<REAL>(m_size * dpi / 25.4);
    default: return m_size;
    }
}

REAL Font::GetHeight(REAL dpi) const
{
    auto face = Face();
    // Scales the face's height from kDpi to the requested dpi; an invalid font gives 0.
    return face ? static_cast<REAL>(face->Metrics().tmHeight * dpi / vx::gfx::DisplaySettings::kDpi) : 0;
}

Status Font::GetLogFontA(const Graphics*, LOGFONTA* font) const
{
    if (!font || m_lastStatus != Ok)
        return m_lastStatus = InvalidParameter;
    *font = LOGFONTA{};
    font->lfHeight = -static_cast<LONG>(std::lround(PixelSize()));
    font->lfWeight = (m_style & FontStyleBold) ? FW_BOLD : FW_NORMAL;
    font->lfItalic = (m_style & FontStyleItalic) ? 1 : 0;
    font->lfUnderline = (m_style & FontStyleUnderline) ? 1 : 0;
    font->lfStrikeOut = (m_style & FontStyleStrikeout) ? 1 : 0;
    font->lfCharSet = DEFAULT_CHARSET;
    font->lfQuality = ANTIALIASED_QUALITY;
    std::string narrow;
    for (wchar_t c : m_family.Name())
        narrow += static_cast<char>(vx::cp1252::FromUnicode(static_cast<char32_t>(c)));
    // The struct is zeroed and at most LF_FACESIZE - 1 bytes are copied, so the name stays
    // terminated and longer names are cut.
    std::strncpy(font->lfFaceName, narrow.c_str(), LF_FACESIZE - 1);
    return m_lastStatus = Ok;
}

std::shared_ptr<vx::gfx::FontFace> Font::Face() const
{
    LOGFONTA font{};
    if (GetLogFontA(nullptr, &font) != Ok)
        return nullptr;
    // A size that rounds to zero pixels would request the default height, so at least one pixel is
    // asked for.
    if (font.lfHeight == 0)
        font.lfHeight = -1;
    return vx::gfx::FontFace::For(font);
}
}
