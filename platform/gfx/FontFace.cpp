/*
 * Turns a LOGFONTA into a pango font description with GDI-style text metrics, and measures and
 * draws single lines of text with it. For hands out one shared face per distinct LOGFONT. The
 * constructor resolves the family name, sets weight and style, derives the pixel size and metrics,
 * and then builds a layout on the one shared pango context. Measure, CharWidth and Draw all go
 * through SetText on that single layout, so each call replaces the text and attributes left by the
 * previous one. Widths are cached per face: a bounded map of text widths, and a 256-entry table
 * filled on first use.
 */
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "platform/core/Cp1252.h"
#include "platform/gfx/DisplaySettings.h"
#include "platform/gfx/FontFace.h"

namespace vx::gfx
{
namespace
{
// Past this many remembered widths a face starts its cache afresh.
constexpr std::size_t kWidthCacheLimit = 4096;
// The size used when lfHeight is 0.
constexpr int kDefaultEmPixels = 12;
// Caps the character height, so huge heights never ask pango for absurd sizes.
constexpr int kMaxEmPixels = 2000;

PangoContext* SharedContext()
{
    // One context for measuring and drawing, so both always agree. Metrics are
    // hinted to whole pixels, as GDI's are.
    static PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_get_default();
        PangoContext* created = pango_font_map_create_context(map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(created, options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(created, DisplaySettings::kDpi);
        // A fixed language makes font choice and shaping independent of the process locale.
        pango_context_set_language(created, pango_language_from_string("de-de"));
        return created;
    }();
    return context;
}

// Lowers each byte separately with std::tolower, which is enough for case-insensitive matching of
// ASCII names.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Built once from InstalledFamilies, for case-insensitive lookups of whether a family exists.
const std::set<std::string>& InstalledLowerCase()
{
    static const std::set<std::string> families = [] {
        std::set<std::string> names;
        for (const std::string& family : FontFace::InstalledFamilies())
            names.insert(Lower(family));
        return names;
    }();
    return families;
}

// A linear scan that gives back the installed spelling of a lowercase name. It returns empty when
// nothing matches, so callers check InstalledLowerCase first.
std::string InstalledName(const std::string& lowerName)
{
    for (const std::string& family : FontFace::InstalledFamilies()) {
        if (Lower(family) == lowerName)
            return family;
    }
    return {};
}

enum class Kind { Sans, Serif, Mono };

// The faces the suite asks for, by the kind of face that stands in for them.
const std::map<std::string, Kind>& KnownFaces()
{
    // The empty name maps to Sans, so a LOGFONT without a face name gets a sans face.
    static const std::map<std::string, Kind> faces = {
        {"", Kind::Sans}, {"ms sans serif", Kind::Sans}, {"ms shell dlg", Kind::Sans},
        {"ms shell dlg 2", Kind::Sans}, {"tahoma", Kind::Sans},
        {"arial", Kind::Sans}, {"segoe ui", Kind::Sans}, {"system", Kind::Sans}, {"verdana", Kind::Sans},
        {"helvetica", Kind::Sans}, {"calibri", Kind::Sans}, {"courier new", Kind::Mono}, {"courier", Kind::Mono},
        {"fixedsys", Kind::Mono}, {"terminal", Kind::Mono}, {"lucida console", Kind::Mono},
        {"consolas", Kind::Mono}, {"times new roman", Kind::Serif}, {"times", Kind::Serif},
        {"ms serif", Kind::Serif}, {"georgia", Kind::Serif},
    };
    return faces;
}

// Tries candidates in order. For example, with no Liberation Serif installed but DejaVu Serif
// present, Serif gives back "DejaVu Serif" as fontconfig spells it.
std::string FirstInstalled(Kind kind)
{
    static const std::map<Kind, std::vector<std::string>> candidates = {
        {Kind::Sans, {"liberation sans", "dejavu sans", "sans"}},
        {Kind::Serif, {"liberation serif", "dejavu serif", "serif"}},
        {Kind::Mono, {"liberation mono", "dejavu sans mono", "monospace"}},
    };
    for (const std::string& name : candidates.at(kind)) {
        if (InstalledLowerCase().count(name))
            return InstalledName(name);
    }
    // Pango still finds something for a generic name.
    return kind == Kind::Mono ? "Monospace" : kind == Kind::Serif ? "Serif" : "Sans";
}
}

// Asks fontconfig once for the family names of every font. A font that lists several family names
// adds each of them, and the set removes duplicates and sorts the result.
std::vector<std::string> FontFace::InstalledFamilies()
{
    static const std::vector<std::string> families = [] {
        std::set<std::string> names;
        FcPattern* pattern = FcPatternCreate();
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
        if (fonts) {
            for (int i = 0; i < fonts->nfont; ++i) {
                FcChar8* family = nullptr;
                for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
                    names.insert(reinterpret_cast<const char*>(family));
            }
            FcFontSetDestroy(fonts);
        }
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        return std::vector<std::string>(names.begin(), names.end());
    }();
    return families;
}

std::string FontFace::ResolveFamily(const char* faceName, BYTE pitchAndFamily)
{
    const std::string name = Lower(cp1252::ToUtf8(faceName ? faceName : ""));
    auto known = KnownFaces().find(name);
    if (known != KnownFaces().end())
        return FirstInstalled(known->second);
    if (InstalledLowerCase().count(name))
        return InstalledName(name);
    // The low nibble holds the pitch and the high nibble the family. For example, FIXED_PITCH with
    // FF_DONTCARE still picks a monospace face.
    if ((pitchAndFamily & 0x0F) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN)
        return FirstInstalled(Kind::Mono);
    if ((pitchAndFamily & 0xF0) == FF_ROMAN)
        return FirstInstalled(Kind::Serif);
    return FirstInstalled(Kind::Sans);
}

// The map is allocated and never destroyed, so faces stay reachable even while other statics are
// torn down.
std::shared_ptr<FontFace> FontFace::For(const LOGFONTA& font)
{
    // Faces are few (the fonts an application uses); they stay for the process.
    static auto* faces = new std::map<std::string, std::shared_ptr<FontFace>>;
    LOGFONTA key = font;
    // Forces a terminator and zeroes every byte after the name. Leftover bytes behind the NUL then
    // cannot create separate keys for the same font.
    key.lfFaceName[LF_FACESIZE - 1] = '\0';
    const std::size_t nameLength = std::strlen(key.lfFaceName);
    std::memset(key.lfFaceName + nameLength, 0, LF_FACESIZE - nameLength);
    // All other LOGFONT fields are compared byte for byte, so fonts that differ in any field get
    // separate faces.
    std::string bytes(reinterpret_cast<const char*>(&key), sizeof key);
    auto it = faces->find(bytes);
    if (it != faces->end())
        return it->second;
    auto face = std::make_shared<FontFace>(key);
    faces->emplace(std::move(bytes), face);
    return face;
}

FontFace::FontFace(const LOGFONTA& font)
{
    // The family, weight and style are set before ComputeMetrics sizes the description. The layout
    // is created afterwards, so it picks up the sized description.
    m_family = ResolveFamily(font.lfFaceName, font.lfPitchAndFamily);
    m_bUnderline = font.lfUnderline != 0;
    m_bStrikeOut = font.lfStrikeOut != 0;
    m_description = pango_font_description_new();
    pango_font_description_set_family(m_description, m_family.c_str());
    // A weight of 0 or less means FW_NORMAL. Other weights are clamped to 100..1000, so 50 becomes
    // 100 and 1200 becomes 1000.
    const int weight = font.lfWeight <= 0 ? FW_NORMAL : std::clamp<int>(font.lfWeight, 100, 1000);
    pango_font_description_set_weight(m_description, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(m_description, font.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    ComputeMetrics(font);
    m_layout = pango_layout_new(SharedContext());
    pango_layout_set_font_description(m_layout, m_description);
    pango_layout_set_single_paragraph_mode(m_layout, TRUE);
    // Applies the font's own underline or strikeout attributes to the fresh layout.
    SetText("", std::nullopt);
}

FontFace::~FontFace()
{
    if (m_layout)
        g_object_unref(m_layout);
    if (m_description)
        pango_font_description_free(m_description);
}

void FontFace::ComputeMetrics(const LOGFONTA& font)
{
    // Pango metrics are in pango units; PANGO_PIXELS rounds them to whole pixels.
    auto metricsAt = [this](int em, int& ascent, int& descent, int& average) {
        pango_font_description_set_absolute_size(m_description, static_cast<double>(em) * PANGO_SCALE);
        PangoFontMetrics* metrics = pango_context_get_metrics(SharedContext(), m_description, nullptr);
        ascent = PANGO_PIXELS(pango_font_metrics_get_ascent(metrics));
        descent = PANGO_PIXELS(pango_font_metrics_get_descent(metrics));
        average = PANGO_PIXELS(pango_font_metrics_get_approximate_char_width(metrics));
        pango_font_metrics_unref(metrics);
    };
    int ascent = 0, descent = 0, average = 0;
    // A positive height is a cell height and a negative one an em height, as in GDI.
    if (font.lfHeight > 0) {
        // A cell height: find the character size whose ascent plus descent fills it.
        constexpr int kReference = 1000;
        metricsAt(kReference, ascent, descent, average);
        const int cell = std::max(ascent + descent, 1);
        // The height is scaled by the reference em over the reference cell. For example, if em
        // 1000 gives ascent 905 and descent 212, the cell is 1117, and lfHeight 16 gives round(16
        // * 1000 / 1117) = 14 pixels. Heights are capped at 4000 first so the product stays small.
        m_emPixels = static_cast<int>(std::lround(static_cast<double>(std::min<LONG>(font.lfHeight, kMaxEmPixels * 2))
                                                  * kReference / cell));
    } else if (font.lfHeight < 0) {
        // Negating in long long keeps the most negative LONG from overflowing.
        m_emPixels = static_cast<int>(std::min<long long>(-static_cast<long long>(font.lfHeight), kMaxEmPixels));
    } else {
        m_emPixels = kDefaultEmPixels;
    }
    // Also lifts tiny results to 1; for example, lfHeight 1 gives round(0.895) = 1.
    m_emPixels = std::clamp(m_emPixels, 1, kMaxEmPixels);
    // The metrics are read again at the final size, so hinting can make the real cell differ
    // slightly from the requested height.
    metricsAt(m_emPixels, ascent, descent, average);

    m_metrics = TEXTMETRICA{};
    m_metrics.tmAscent = std::max(ascent, 1);
    m_metrics.tmDescent = std::max(descent, 0);
    m_metrics.tmHeight = m_metrics.tmAscent + m_metrics.tmDescent;
    // For example, an em of 14 with a 17-pixel cell gives an internal leading of 3.
    m_metrics.tmInternalLeading = std::max<LONG>(m_metrics.tmHeight - m_emPixels, 0);
    m_metrics.tmExternalLeading = 0;
    m_metrics.tmAveCharWidth = std::max(average, 1);
    m_metrics.tmMaxCharWidth = m_metrics.tmAveCharWidth;   // refined on first use of the widths
    m_metrics.tmWeight = font.lfWeight <= 0 ? FW_NORMAL : font.lfWeight;
    m_metrics.tmDigitizedAspectX = DisplaySettings::kDpi;
    m_metrics.tmDigitizedAspectY = DisplaySettings::kDpi;
    m_metrics.tmFirstChar = 0x20;
    m_metrics.tmLastChar = 0xFF;
    m_metrics.tmDefaultChar = 0x1F;
    m_metrics.tmBreakChar = 0x20;
    m_metrics.tmItalic = font.lfItalic ? 1 : 0;
    m_metrics.tmUnderlined = font.lfUnderline ? 1 : 0;
    m_metrics.tmStruckOut = font.lfStrikeOut ? 1 : 0;
    // Only families named with "Mono", or "Monospace" itself, count as fixed pitch. Any other
    // resolved family is reported as a variable-pitch FF_SWISS font.
    const bool mono = m_family.find("Mono") != std::string::npos || m_family == "Monospace";
    // The low bit set means a variable pitch, as GDI reports it.
    m_metrics.tmPitchAndFamily = static_cast<BYTE>((mono ? FF_MODERN : FF_SWISS) | TMPF_VECTOR | TMPF_TRUETYPE
                                                   | (mono ? 0 : TMPF_FIXED_PITCH));
    m_metrics.tmCharSet = ANSI_CHARSET;
}

void FontFace::SetText(std::string_view utf8, std::optional<std::pair<int, int>> underline)
{
    // The attribute list is rebuilt only when there is something to set. The last condition clears
    // a range underline left by an earlier Draw when this call passes none.
    if (m_bUnderline || m_bStrikeOut || underline || m_bLayoutHasExtraUnderline) {
        PangoAttrList* attributes = pango_attr_list_new();
        if (m_bUnderline)
            pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (m_bStrikeOut)
            pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
        // The range is in UTF-8 byte offsets. It is skipped when the font already underlines
        // everything.
        if (underline && !m_bUnderline) {
            PangoAttribute* attribute = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
            attribute->start_index = static_cast<guint>(underline->first);
            attribute->end_index = static_cast<guint>(underline->second);
            pango_attr_list_insert(attributes, attribute);
        }
        pango_layout_set_attributes(m_layout, attributes);
        pango_attr_list_unref(attributes);
        m_bLayoutHasExtraUnderline = underline.has_value();
    }
    pango_layout_set_text(m_layout, utf8.data(), static_cast<int>(utf8.size()));
}

// Measure replaces the layout's text as it works. On a miss with 4096 entries cached, the whole
// cache is cleared before the new width is stored; there is no per-entry eviction.
int FontFace::Measure(std::string_view utf8)
{
    if (utf8.empty())
        return 0;
    std::string key(utf8);
    auto it = m_widthCache.find(key);
    if (it != m_widthCache.end())
        return it->second;
    SetText(utf8, std::nullopt);
    PangoRectangle logical{};
    // The width is the logical extent, that is, the advance including side bearings, in whole
    // pixels.
    pango_layout_get_pixel_extents(m_layout, nullptr, &logical);
    const int width = std::max(logical.width, 0);
    if (m_widthCache.size() >= kWidthCacheLimit)
        m_widthCache.clear();
    m_widthCache.emplace(std::move(key), width);
    return width;
}

int FontFace::CharWidth(unsigned char character)
{
    // The first call measures all 256 code page 1252 characters through Measure, and characters
    // below 0x20 get 0. Until then, Metrics reports tmMaxCharWidth equal to the average width.
    // Afterwards it reports the widest character, but never less than the average.
    if (!m_charWidths) {
        std::array<int, 256> widths{};
        int widest = 0;
        for (int c = 0; c < 256; ++c) {
            const char byte = static_cast<char>(c);
            widths[static_cast<std::size_t>(c)] = c < 0x20 ? 0 : Measure(cp1252::ToUtf8(std::string_view(&byte, 1)));
            widest = std::max(widest, widths[static_cast<std::size_t>(c)]);
        }
        m_charWidths = widths;
        m_metrics.tmMaxCharWidth = std::max<LONG>(widest, m_metrics.tmAveCharWidth);
    }
    return (*m_charWidths)[character];
}

void FontFace::Draw(_cairo* cr, double x, double y, std::string_view utf8, std::optional<COLORREF> color,
                    std::optional<std::pair<int, int>> underline)
{
    // Empty text draws nothing unless the font itself is underlined.
    if (utf8.empty() && !m_bUnderline)
        return;
    SetText(utf8, underline);
    if (color)
        cairo_set_source_rgb(cr, GetRValue(*color) / 255.0, GetGValue(*color) / 255.0, GetBValue(*color) / 255.0);
    // Pango draws a layout line with its baseline at the current point, so moving down by the
    // ascent puts the cell's top at y.
    cairo_move_to(cr, x, y + m_metrics.tmAscent);
    PangoLayoutLine* line = pango_layout_get_line_readonly(m_layout, 0);
    if (line)
        pango_cairo_show_layout_line(cr, line);
    // Drops the current point left by the move, so later cairo path drawing does not start from
    // it.
    cairo_new_path(cr);
}
}
