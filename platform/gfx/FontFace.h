#pragma once

// A resolved font (host layer only): the LOGFONT turned into a pango font
// description, its GDI metrics, and a cached layout for measuring and drawing
// one line of text. Faces are shared by all fonts with the same LOGFONT, so the
// grid's many cells and repeated CreateFont calls measure with one layout.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gfx/GdiTypes.h"

struct _PangoFontDescription;
struct _PangoLayout;
struct _cairo;

namespace vx::gfx
{
class FontFace
{
public:
    // The shared face of a LOGFONT.
    static std::shared_ptr<FontFace> For(const LOGFONTA& font);
    // The installed family a face name maps to (code page 1252 in, UTF-8 out).
    static std::string ResolveFamily(const char* faceName, BYTE pitchAndFamily);
    // All installed families (UTF-8), sorted.
    static std::vector<std::string> InstalledFamilies();

    explicit FontFace(const LOGFONTA& font);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const TEXTMETRICA& Metrics() const noexcept { return m_metrics; }
    const std::string& Family() const noexcept { return m_family; }
    int EmPixels() const noexcept { return m_emPixels; }

    // Advance width in pixels of UTF-8 text on one line.
    int Measure(std::string_view utf8);
    // Width of one code page 1252 character.
    int CharWidth(unsigned char character);

    // Draws one line of UTF-8 text with its cell's top-left corner at (x, y)
    // in the context's coordinates, in `color` (or the context's source when
    // none is given). `underline` is a byte range of the text drawn underlined
    // in addition to the font's own underline.
    void Draw(_cairo* cr, double x, double y, std::string_view utf8, std::optional<COLORREF> color,
              std::optional<std::pair<int, int>> underline = std::nullopt);

private:
    void SetText(std::string_view utf8, std::optional<std::pair<int, int>> underline);
    void ComputeMetrics(const LOGFONTA& font);

    std::string m_family;
    int m_emPixels = 0;
    bool m_bUnderline = false;
    bool m_bStrikeOut = false;
    _PangoFontDescription* m_description = nullptr;
    _PangoLayout* m_layout = nullptr;
    bool m_bLayoutHasExtraUnderline = false;
    TEXTMETRICA m_metrics{};
    std::optional<std::array<int, 256>> m_charWidths;
    std::unordered_map<std::string, int> m_widthCache;   // bounded, see Measure
};
}
