// Text output and measurement. Texts arrive in code page 1252 and become UTF-8
// only here, at the edge to pango.

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/FontFace.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiObjectTable.h"
#include "platform/gfx/Raster.h"
#include "platform/gfx/TextBlock.h"

using vx::gfx::BrushSampler;
using vx::gfx::DeviceContext;
using vx::gfx::FontFace;
using vx::gfx::GdiObjectTable;
using vx::gfx::Region;
using vx::gfx::Surface;
using vx::gfx::TextBlock;
using vx::gfx::TextLine;

namespace
{
// Texts longer than this are cut: nobody reads a million characters on a line,
// and measuring them would stall the caller.
constexpr int kMaxTextLength = 1 << 20;

// Callers treat a null result as an unknown handle and return their failure value.
DeviceContext* Dc(HDC dc)
{
    return GdiObjectTable::Instance().FindDC(dc);
}

// Builds the selected font's FontFace from its LOGFONT on first use and caches it on that font, so
// later calls reuse it; the selected font must be non-null.
FontFace& FaceOf(DeviceContext& dc)
{
    auto& font = dc.Current().font;
    if (!font->m_face)
        font->m_face = FontFace::For(font->m_logFont);
    return *font->m_face;
}

// A null pointer gives empty text whatever the length, and a negative length reads up to the NUL;
// the view is then cut to kMaxTextLength, so -1 on "abc" gives 3 bytes.
std::string_view TextOf(LPCSTR text, int length)
{
    if (!text)
        return {};
    const std::size_t size = length < 0 ? std::strlen(text) : static_cast<std::size_t>(length);
    return std::string_view(text, std::min<std::size_t>(size, kMaxTextLength));
}

// A cairo context on the DC's target, clipped to the DC's clip and, when
// given, a rectangle in surface coordinates. On a monochrome bitmap the
// antialiased result is thresholded back to black and white afterwards.
class TextCanvas
{
public:
    // With no target surface or an empty combined clip, m_cr stays null and drawing and the
    // destructor do nothing; otherwise all clip rectangles form one path, clipped once.
    TextCanvas(DeviceContext& dc, const RECT* clip) : m_dc(dc)
    {
        Surface* surface = dc.Target();
        cairo_surface_t* target = surface ? surface->CairoSurface() : nullptr;
        if (!target)
            return;
        m_area = dc.SurfaceClip();
        if (clip)
            m_area.Intersect(vx::gfx::NormaliseRect(*clip));
        if (m_area.IsEmpty())
            return;
        m_cr = cairo_create(target);
        for (const RECT& rect : m_area.Rects())
            cairo_rectangle(m_cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        cairo_clip(m_cr);
    }

    // The context is destroyed and the surface flushed first so the rows read below hold cairo's
    // output; thresholding covers only the clip area that text was drawn into.
    ~TextCanvas()
    {
        if (!m_cr)
            return;
        cairo_destroy(m_cr);
        Surface* surface = m_dc.Target();
        cairo_surface_flush(surface->CairoSurface());
        if (m_dc.IsMonochrome()) {
            m_area.Intersect(m_touched);
            for (const RECT& rect : m_area.Rects()) {
                for (int y = rect.top; y < rect.bottom; ++y) {
                    std::uint32_t* row = surface->Row(y);
                    for (int x = rect.left; x < rect.right; ++x)
                        row[x] = vx::gfx::ToMonochrome(row[x]);
                }
            }
        }
        surface->MarkChanged();
    }

    // A copy would destroy the same cairo context twice.
    TextCanvas(const TextCanvas&) = delete;
    TextCanvas& operator=(const TextCanvas&) = delete;

    bool IsOpen() const noexcept { return m_cr != nullptr; }

    // The underline index counts code-page-1252 bytes but pango's range counts UTF-8 bytes: for
    // "Öffnen" with underline 1, "Ö" takes two UTF-8 bytes and "f" one, giving (2, 3). An index
    // outside the text means no underline.
    void Line(FontFace& face, int x, int y, std::string_view text, COLORREF color, int underline = -1)
    {
        if (!m_cr)
            return;
        std::optional<std::pair<int, int>> range;
        std::string utf8;
        if (underline >= 0 && underline < static_cast<int>(text.size())) {
            const std::string before = vx::cp1252::ToUtf8(text.substr(0, static_cast<std::size_t>(underline)));
            const std::string character = vx::cp1252::ToUtf8(text.substr(static_cast<std::size_t>(underline), 1));
            range = std::make_pair(static_cast<int>(before.size()), static_cast<int>(before.size() + character.size()));
        }
        utf8 = vx::cp1252::ToUtf8(text);
        face.Draw(m_cr, x, y, utf8, color, range);
        // The recorded cell reaches one em past the measured advance on each side, bounding the
        // monochrome pass.
        Touch(RECT{x - face.EmPixels(), y, x + face.Measure(utf8) + face.EmPixels(), y + face.Metrics().tmHeight});
    }

private:
    void Touch(const RECT& rect) { m_touched.Unite(rect); }

    DeviceContext& m_dc;
    cairo_t* m_cr = nullptr;
    Region m_area;        // surface coordinates
    // Union of the drawn cells in surface coordinates, read only for monochrome targets.
    Region m_touched;
};

// PaintRect takes the ternary operation from the high word of PATCOPY, so the rectangle gets the
// background colour.
void FillOpaque(DeviceContext& dc, const RECT& surfaceRect)
{
    vx::gfx::PaintRect(dc, surfaceRect, BrushSampler(dc, dc.Current().bkColor), PATCOPY >> 16);
}

// The top-left corner of a text's cell from the reference point and TA_ flags.
POINT AlignedOrigin(const DeviceContext& dc, FontFace& face, POINT reference, int width)
{
    const UINT align = dc.Current().textAlign;
    POINT origin = reference;
    // TA_CENTER contains the TA_RIGHT bit and TA_BASELINE the TA_BOTTOM bit, so the full values
    // are tested first; width 100 centred on x 50 starts at 0.
    if ((align & TA_CENTER) == TA_CENTER)
        origin.x -= width / 2;
    else if (align & TA_RIGHT)
        origin.x -= width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        origin.y -= face.Metrics().tmAscent;
    else if (align & TA_BOTTOM)
        origin.y -= face.Metrics().tmHeight;
    return origin;
}

// Draws text at logical (x, y) by the DC's alignment; `advances` places each
// character. Returns the text's advance width.
BOOL OutputText(HDC dc, int x, int y, UINT options, const RECT* rect, std::string_view text, const INT* advances)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return FALSE;
    auto& state = context->Current();
    const POINT offset = context->LogicalToSurfaceOffset();
    std::optional<RECT> surfaceRect;
    if (rect)
        surfaceRect = vx::gfx::OffsetRectBy(*rect, offset);
    // This fill precedes the empty-text check, so empty text with ETO_OPAQUE still paints the
    // rectangle; without a rectangle ETO_OPAQUE does nothing.
    if ((options & ETO_OPAQUE) && surfaceRect)
        FillOpaque(*context, *surfaceRect);
    // An empty text only fills (the quick solid fill of the framework).
    if (text.empty())
        return TRUE;

    FontFace& face = FaceOf(*context);
    const bool updatePosition = (state.textAlign & TA_UPDATECP) != 0;
    if (updatePosition)
        x = state.position.x, y = state.position.y;
    int width = 0;
    std::vector<int> positions;
    // positions[i] sums the advances before byte i: advances {5, 7, 6} give positions {0, 5, 12}
    // and width 18. The array needs one entry per byte.
    if (advances) {
        positions.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            positions.push_back(width);
            width += advances[i];
        }
    } else {
        width = TextBlock::Measure(face, text);
    }
    const POINT origin = AlignedOrigin(*context, face, POINT{x, y}, width);
    const int sx = origin.x + offset.x;
    const int sy = origin.y + offset.y;
    const bool clipped = (options & ETO_CLIPPED) && surfaceRect;
    // In OPAQUE mode the cell, width by tmHeight from the aligned origin, is filled before
    // drawing, clipped to the rectangle only under ETO_CLIPPED.
    if (state.bkMode == OPAQUE) {
        RECT cell{sx, sy, sx + width, sy + face.Metrics().tmHeight};
        if (clipped)
            ::IntersectRect(&cell, &cell, &*surfaceRect);
        FillOpaque(*context, cell);
    }
    {
        TextCanvas canvas(*context, clipped ? &*surfaceRect : nullptr);
        if (advances) {
            // Each byte is drawn alone at its running position, so the caller's advances set the
            // spacing.
            for (std::size_t i = 0; i < text.size(); ++i)
                canvas.Line(face, sx + positions[i], sy, text.substr(i, 1), state.textColor);
        } else {
            canvas.Line(face, sx, sy, text, state.textColor);
        }
    }
    if (updatePosition) {
        // Masking with TA_CENTER isolates the horizontal alignment; centred text leaves the
        // position where it was, and y never moves.
        const UINT horizontal = state.textAlign & TA_CENTER;
        if (horizontal == TA_LEFT)
            state.position.x += width;
        else if (horizontal == TA_RIGHT)
            state.position.x -= width;
    }
    return TRUE;
}
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length)
{
    // A null text with length 0 passes and draws nothing; negative lengths never reach TextOf
    // here.
    if (length < 0 || (!text && length > 0))
        return FALSE;
    return OutputText(dc, x, y, 0, nullptr, TextOf(text, length), nullptr);
}

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const INT* advances)
{
    if (!text && length > 0)
        return FALSE;
    if (options & ETO_GLYPH_INDEX)
        return FALSE;
    // Clamping before the cast keeps lengths above INT_MAX from turning negative, which TextOf
    // would take as NUL-terminated.
    return OutputText(dc, x, y, options, rect, TextOf(text, static_cast<int>(std::min<UINT>(length, kMaxTextLength))),
                      advances);
}

int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format)
{
    DeviceContext* context = Dc(dc);
    if (!context || !rect || (!text && length != 0))
        return 0;
    const std::string_view source = TextOf(text, length);
    FontFace& face = FaceOf(*context);
    const int lineHeight = face.Metrics().tmHeight;
    const int rectWidth = rect->right - rect->left;
    // Line breaking and line widths come from the block, laid out against the rectangle's width.
    const TextBlock block(face, source, format, rectWidth);
    const auto& lines = block.Lines();
    const int height = block.Height();
    const bool single = (format & DT_SINGLELINE) != 0;

    if (format & DT_CALCRECT) {
        // The rectangle shrinks or grows to the widest line.
        rect->right = rect->left + block.Width();
        rect->bottom = rect->top + height;
        return height;
    }

    // Vertical placement; centring and bottom alignment need a single line.
    int top = rect->top;
    // A 30-pixel rectangle and a 16-pixel line give top + 7 for DT_VCENTER and top + 14 for
    // DT_BOTTOM; multi-line text starts at the top.
    if (single && (format & DT_VCENTER))
        top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    else if (single && (format & DT_BOTTOM))
        top = rect->bottom - lineHeight;

    const POINT offset = context->LogicalToSurfaceOffset();
    const RECT surfaceRect = vx::gfx::OffsetRectBy(*rect, offset);
    // DT_NOCLIP drops only the rectangle; the DC's own clip still applies.
    const bool clip = !(format & DT_NOCLIP);
    auto& state = context->Current();
    {
        TextCanvas canvas(*context, clip ? &surfaceRect : nullptr);
        int y = top;
        for (const TextLine& line : lines) {
            int x = rect->left;
            // Width 100 and a 40-pixel line put DT_CENTER text 30 pixels in and DT_RIGHT text 60.
            if (format & DT_CENTER)
                x = rect->left + (rectWidth - line.width) / 2;
            else if (format & DT_RIGHT)
                x = rect->right - line.width;
            if (state.bkMode == OPAQUE && line.width > 0) {
                RECT cell{x + offset.x, y + offset.y, x + offset.x + line.width, y + offset.y + lineHeight};
                if (clip)
                    ::IntersectRect(&cell, &cell, &surfaceRect);
                FillOpaque(*context, cell);
            }
            // DT_PREFIXONLY skips the glyphs but still fills backgrounds and advances y.
            if (!(format & DT_PREFIXONLY))
                canvas.Line(face, x + offset.x, y + offset.y, line.text, state.textColor, line.underline);
            y += lineHeight;
        }
    }

    // The shortened text goes back only as far as the caller's text reached.
    if ((format & DT_MODIFYSTRING) && block.Shortened() && text && !lines.empty()) {
        const std::string& shortened = lines.front().text;
        const std::size_t room = source.size();
        if (shortened.size() <= room) {
            char* writable = const_cast<char*>(text);
            std::memcpy(writable, shortened.data(), shortened.size());
            if (shortened.size() < room)
                writable[shortened.size()] = '\0';
        }
    }
    // A placed single line returns its bottom's distance from the rectangle's top, 7 + 16 = 23 in
    // the example above.
    if (single && (format & (DT_VCENTER | DT_BOTTOM)))
        return top - rect->top + lineHeight;
    return height;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size)
{
    DeviceContext* context = Dc(dc);
    if (!context || !size || length < 0 || (!text && length > 0))
        return FALSE;
    FontFace& face = FaceOf(*context);
    *size = SIZE{TextBlock::Measure(face, TextOf(text, length)), face.Metrics().tmHeight};
    return TRUE;
}

BOOL GetTextExtentExPointA(HDC dc, LPCSTR text, int length, int maxExtent, LPINT fit, LPINT extents, LPSIZE size)
{
    DeviceContext* context = Dc(dc);
    if (!context || !size || length < 0 || (!text && length > 0))
        return FALSE;
    FontFace& face = FaceOf(*context);
    const std::string_view source = TextOf(text, length);
    int fitted = 0;
    bool stopped = false;
    // Each prefix is measured whole, so extents[i] holds the first i + 1 bytes' width and is
    // filled even past maxExtent. Once a prefix exceeds maxExtent fit stops growing: widths 5, 11,
    // 18 with maxExtent 12 give 2; a negative maxExtent fits all.
    for (std::size_t i = 1; i <= source.size(); ++i) {
        const int width = TextBlock::Measure(face, source.substr(0, i));
        if (extents)
            extents[i - 1] = width;
        if (!stopped && (maxExtent < 0 || width <= maxExtent))
            fitted = static_cast<int>(i);
        else
            stopped = true;
    }
    if (fit)
        *fit = fitted;
    *size = SIZE{TextBlock::Measure(face, source), face.Metrics().tmHeight};
    return TRUE;
}

BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics)
{
    DeviceContext* context = Dc(dc);
    if (!context || !metrics)
        return FALSE;
    FontFace& face = FaceOf(*context);
    face.CharWidth(' ');   // fills the widest character in
    *metrics = face.Metrics();
    return TRUE;
}

BOOL GetCharWidth32A(HDC dc, UINT first, UINT last, LPINT widths)
{
    DeviceContext* context = Dc(dc);
    // Only 0 to 0xFF are measured; widths needs last - first + 1 entries.
    if (!context || !widths || first > last || last > 0xFF)
        return FALSE;
    FontFace& face = FaceOf(*context);
    for (UINT c = first; c <= last; ++c)
        widths[c - first] = face.CharWidth(static_cast<unsigned char>(c));
    return TRUE;
}

int GetTextFaceA(HDC dc, int size, LPSTR face)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return 0;
    const LOGFONTA& font = context->Current().font->m_logFont;
    // An empty LOGFONT name falls back to the resolved family, converted from UTF-8 to code page
    // 1252.
    std::string name = font.lfFaceName;
    if (name.empty())
        name = vx::cp1252::FromUtf8(FaceOf(*context).Family());
    if (!face)
        return static_cast<int>(name.size()) + 1;
    if (size <= 0)
        return 0;
    // The copy is cut to size - 1 bytes and always NUL-terminated; the return excludes the NUL, so
    // "Arial" with size 4 gives "Ari" and 3, while a null buffer returns the full size with NUL.
    const std::size_t count = std::min<std::size_t>(name.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(face, name.data(), count);
    face[count] = '\0';
    return static_cast<int>(count);
}

int EnumFontFamiliesExA(HDC dc, LOGFONTA* filter, FONTENUMPROCA callback, LPARAM data, DWORD)
{
    if (!Dc(dc) || !callback)
        return 0;
    // With no reported family the result stays 1; otherwise it is the last callback's return, 0
    // stopping the walk.
    int result = 1;
    for (const std::string& family : FontFace::InstalledFamilies()) {
        const std::string name = vx::cp1252::FromUtf8(family);
        // Names of LF_FACESIZE bytes or more would leave no room for the NUL and are skipped; the
        // zeroed record supplies it after the copy.
        if (name.size() >= LF_FACESIZE)
            continue;
        // A non-empty filter name must match exactly, case included.
        if (filter && filter->lfFaceName[0] && name != filter->lfFaceName)
            continue;
        LOGFONTA font{};
        // Every family gets the same normal-weight record with character height 12, and metrics
        // from a FontFace built from it.
        font.lfHeight = -12;
        font.lfWeight = FW_NORMAL;
        font.lfCharSet = ANSI_CHARSET;
        std::memcpy(font.lfFaceName, name.data(), name.size());
        auto face = FontFace::For(font);
        const TEXTMETRICA metrics = face->Metrics();
        result = callback(&font, &metrics, 4 /* TRUETYPE_FONTTYPE */, data);
        if (result == 0)
            break;
    }
    return result;
}
