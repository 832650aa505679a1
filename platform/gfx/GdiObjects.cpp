// Drawing objects and device contexts: creation, selection, deletion, the
// DC's attributes and its coordinate mapping.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/DisplaySettings.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiObjectTable.h"
#include "platform/gfx/Raster.h"

using vx::gfx::BitmapData;
using vx::gfx::BrushData;
using vx::gfx::DeviceContext;
using vx::gfx::FontData;
using vx::gfx::GdiKind;
using vx::gfx::GdiObjectTable;
using vx::gfx::PaletteData;
using vx::gfx::PenData;
using vx::gfx::RegionData;
using vx::gfx::Surface;

namespace
{
// Every API below goes through the singleton this returns.
GdiObjectTable& Table()
{
    return GdiObjectTable::Instance();
}

// Returns null for a handle that was never a DC or was removed by DeleteDC. Every DC function
// starts here and fails on null.
DeviceContext* Dc(HDC dc)
{
    return Table().FindDC(dc);
}

// Bitmaps larger than this are refused instead of allocated.
constexpr long long kMaxBitmapPixels = 1LL << 26;

// Each side may be at most 16384 and the area at most 2^26 pixels. So 8192 x 8192 is accepted,
// while 16384 x 16384 (2^28 pixels) is refused.
bool AcceptableSize(int width, int height)
{
    return width > 0 && height > 0 && width <= 16384 && height <= 16384
        && static_cast<long long>(width) * height <= kMaxBitmapPixels;
}

HBITMAP AddBitmap(std::shared_ptr<BitmapData> bitmap)
{
    return reinterpret_cast<HBITMAP>(Table().Add(std::move(bitmap)));
}

// Every pixel starts as kOpaque. A monochrome bitmap differs only in its flag, which GetObjectA,
// GetBitmapBits and SetBitmapBits read to choose 1-bit rows.
std::shared_ptr<BitmapData> NewBitmap(int width, int height, bool monochrome)
{
    auto bitmap = std::make_shared<BitmapData>();
    bitmap->m_surface = std::make_shared<Surface>(width, height, vx::gfx::kOpaque);
    bitmap->m_bMonochrome = monochrome;
    return bitmap;
}

// Keeps a bitmap's record of the DC it is selected into in step with the DC.
void ReleaseBitmapFrom(DeviceContext& dc, const std::shared_ptr<BitmapData>& bitmap)
{
    // The record is cleared only while it still names this DC and HoldsBitmap reports that no
    // state of the DC holds the bitmap. A bitmap kept in a saved state therefore stays marked.
    if (bitmap && bitmap->m_hSelectedInto == dc.Handle() && !dc.HoldsBitmap(bitmap.get()))
        bitmap->m_hSelectedInto = nullptr;
}

// Shared get/set helper. It returns the failure value for an unknown DC and otherwise whatever the
// setter returns for the current state, which is the old value for the Set calls.
template <typename Value, typename Setter>
Value Exchange(HDC dc, Value failure, Setter setter)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return failure;
    return setter(context->Current());
}

HGDIOBJ SelectBitmap(DeviceContext& dc, HGDIOBJ handle, const std::shared_ptr<BitmapData>& bitmap)
{
    // Only memory DCs accept bitmaps, and any other DC returns null.
    if (dc.GetKind() != DeviceContext::Kind::Memory)
        return nullptr;
    // A bitmap already selected into another DC that still exists is refused. If that DC has been
    // deleted, Dc returns null and the old record is overridden.
    if (bitmap->m_hSelectedInto && bitmap->m_hSelectedInto != dc.Handle() && Dc(bitmap->m_hSelectedInto))
        return nullptr;
    auto& state = dc.Current();
    HGDIOBJ previous = state.hBitmap;
    std::shared_ptr<BitmapData> old = state.bitmap;
    state.bitmap = bitmap;
    state.hBitmap = handle;
    // Stock bitmaps may be in many DCs at once, so they never record an owner.
    if (!bitmap->m_bStock)
        bitmap->m_hSelectedInto = dc.Handle();
    // This runs after the new bitmap is installed. When the same bitmap is selected again, old
    // equals bitmap, HoldsBitmap sees it, and its owner stays set.
    ReleaseBitmapFrom(dc, old);
    dc.InvalidateClip();
    return previous;
}
}

// ---- Objects ---------------------------------------------------------------

HGDIOBJ GetStockObject(int index)
{
    // Index 9 is excluded and DC_PEN is the upper bound, so the default bitmap slot at index 21 is
    // reachable only through the table.
    if (index < WHITE_BRUSH || index > DC_PEN || index == 9)
        return nullptr;
    return Table().Stock(index);
}

BOOL DeleteObject(HGDIOBJ object)
{
    auto data = Table().Find(GdiObjectTable::Id(object));
    // Icons share the table but are refused here. Stock objects report success yet stay in place.
    if (!data || data->m_kind == GdiKind::Icon)
        return FALSE;
    if (data->m_bStock)
        return TRUE;
    // The record is only dropped from the table. A DC that has it selected still holds the record
    // through its state, so drawing with it continues.
    return Table().Remove(GdiObjectTable::Id(object)) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    DeviceContext* context = Dc(dc);
    auto data = Table().Find(GdiObjectTable::Id(object));
    if (!context || !data)
        return nullptr;
    auto& state = context->Current();
    HGDIOBJ previous = nullptr;
    // Each case stores the shared record together with its handle in the current state and returns
    // the previous handle. Palettes and icons fall to default and give null; palettes go through
    // SelectPalette instead.
    switch (data->m_kind) {
    case GdiKind::Pen:
        previous = state.hPen;
        state.pen = std::static_pointer_cast<PenData>(data);
        state.hPen = object;
        return previous;
    case GdiKind::Brush:
        previous = state.hBrush;
        state.brush = std::static_pointer_cast<BrushData>(data);
        state.hBrush = object;
        return previous;
    case GdiKind::Font:
        previous = state.hFont;
        state.font = std::static_pointer_cast<FontData>(data);
        state.hFont = object;
        return previous;
    case GdiKind::Bitmap:
        return SelectBitmap(*context, object, std::static_pointer_cast<BitmapData>(data));
    case GdiKind::Region: {
        // Selecting a region sets the clip region and reports its kind.
        const int kind = SelectClipRgn(dc, reinterpret_cast<HRGN>(object));
        // The region kind (or an error code) from SelectClipRgn comes back in the handle slot as
        // an integer, not as a previous object.
        return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(kind));
    }
    default:
        return nullptr;
    }
}

DWORD GetObjectType(HGDIOBJ object)
{
    // DCs are checked first. The ids come from the same counter, so a value found here cannot also
    // name an object.
    if (DeviceContext* context = Dc(reinterpret_cast<HDC>(object)))
        return context->GetKind() == DeviceContext::Kind::Memory ? OBJ_MEMDC : OBJ_DC;
    auto data = Table().Find(GdiObjectTable::Id(object));
    if (!data || data->m_kind == GdiKind::Icon)
        return 0;
    if (data->m_kind == GdiKind::Pen && std::static_pointer_cast<PenData>(data)->m_bExtended)
        return OBJ_EXTPEN;
    // Each GdiKind value other than Icon equals its OBJ_ constant, so the cast yields the object
    // type directly.
    return static_cast<DWORD>(data->m_kind);
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return nullptr;
    const auto& state = context->Current();
    switch (type) {
    // Plain pens and extended pens share the one pen slot.
    case OBJ_PEN: case OBJ_EXTPEN: return state.hPen;
    case OBJ_BRUSH: return state.hBrush;
    case OBJ_FONT: return state.hFont;
    case OBJ_BITMAP: return state.hBitmap;
    case OBJ_PAL: return state.hPalette;
    default: return nullptr;
    }
}

namespace
{
int CopyRecord(const void* record, int recordSize, int size, LPVOID buffer)
{
    // A null buffer asks for the size: the full record size comes back and nothing is copied.
    // Otherwise the copy is cut to the smaller of size and the record size, and a size of zero or
    // less copies nothing.
    if (!buffer)
        return recordSize;
    if (size <= 0)
        return 0;
    const int count = std::min(size, recordSize);
    std::memcpy(buffer, record, static_cast<std::size_t>(count));
    return count;
}
}

int GetObjectA(HGDIOBJ object, int size, LPVOID buffer)
{
    auto data = Table().Find(GdiObjectTable::Id(object));
    if (!data)
        return 0;
    switch (data->m_kind) {
    case GdiKind::Pen: {
        auto pen = std::static_pointer_cast<PenData>(data);
        if (pen->m_bExtended) {
            EXTLOGPEN record{};
            // The style bits split apart by ExtCreatePen are joined again. Only solid brushes are
            // reported, since the pen keeps just a colour.
            record.elpPenStyle = pen->m_style | pen->m_endCap | pen->m_join
                               | (pen->m_bGeometric ? PS_GEOMETRIC : PS_COSMETIC);
            record.elpWidth = static_cast<DWORD>(pen->m_width);
            record.elpBrushStyle = BS_SOLID;
            record.elpColor = pen->m_color;
            return CopyRecord(&record, static_cast<int>(sizeof record), size, buffer);
        }
        // A LOGPEN carries the width in the x member of its POINT; y stays 0.
        LOGPEN record{pen->m_style, POINT{pen->m_width, 0}, pen->m_color};
        return CopyRecord(&record, static_cast<int>(sizeof record), size, buffer);
    }
    case GdiKind::Brush: {
        auto brush = std::static_pointer_cast<BrushData>(data);
        // For BS_PATTERN, lbHatch carries the bitmap handle given to CreatePatternBrush, which may
        // have been deleted since.
        LOGBRUSH record{brush->m_style, brush->m_color,
                        brush->m_style == BS_PATTERN ? reinterpret_cast<ULONG_PTR>(brush->m_hPatternBitmap)
                                                     : static_cast<ULONG_PTR>(brush->m_hatch)};
        return CopyRecord(&record, static_cast<int>(sizeof record), size, buffer);
    }
    case GdiKind::Font: {
        auto font = std::static_pointer_cast<FontData>(data);
        return CopyRecord(&font->m_logFont, static_cast<int>(sizeof(LOGFONTA)), size, buffer);
    }
    case GdiKind::Bitmap: {
        auto bitmap = std::static_pointer_cast<BitmapData>(data);
        const int width = bitmap->m_surface->Width();
        BITMAP record{};
        record.bmWidth = width;
        record.bmHeight = bitmap->m_surface->Height();
        record.bmPlanes = 1;
        record.bmBitsPixel = bitmap->m_bMonochrome ? 1 : 32;
        // Monochrome rows are padded to whole 16-bit words. A width of 10 gives (10 + 15) / 16 * 2
        // = 2 bytes, and a width of 17 gives 4 bytes.
        record.bmWidthBytes = bitmap->m_bMonochrome ? ((width + 15) / 16) * 2 : width * 4;
        return CopyRecord(&record, static_cast<int>(sizeof record), size, buffer);
    }
    case GdiKind::Palette: {
        // For a palette, only the entry count is reported, as a WORD.
        const WORD count = static_cast<WORD>(std::static_pointer_cast<PaletteData>(data)->m_entries.size());
        return CopyRecord(&count, static_cast<int>(sizeof count), size, buffer);
    }
    default:
        return 0;
    }
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles)
{
    auto pen = std::make_shared<PenData>();
    // The style is split into its style, cap, join and type bits, which GetObjectA joins again for
    // EXTLOGPEN.
    pen->m_style = style & PS_STYLE_MASK;
    pen->m_endCap = style & PS_ENDCAP_MASK;
    pen->m_join = style & PS_JOIN_MASK;
    pen->m_bGeometric = (style & PS_TYPE_MASK) == PS_GEOMETRIC;
    // A cosmetic pen is always 1 pixel wide. A geometric width is capped at 10000.
    pen->m_width = pen->m_bGeometric ? static_cast<int>(std::min<DWORD>(width, 10000)) : 1;
    pen->m_color = brush ? brush->lbColor : 0;
    pen->m_bExtended = true;
    // Unknown styles become PS_SOLID, and this wins over a BS_NULL brush. Known styles with a
    // BS_NULL brush become PS_NULL. For example, PS_DOT with a null brush yields PS_NULL.
    if (pen->m_style > PS_ALTERNATE || (brush && brush->lbStyle == BS_NULL))
        pen->m_style = pen->m_style > PS_ALTERNATE ? PS_SOLID : PS_NULL;
    // PS_USERSTYLE without a dash array falls back to solid. The array itself is not stored.
    if (pen->m_style == PS_USERSTYLE && (!styles || styleCount == 0))
        pen->m_style = PS_SOLID;
    return reinterpret_cast<HPEN>(Table().Add(pen));
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    auto pen = std::make_shared<PenData>();
    // Styles outside PS_SOLID..PS_INSIDEFRAME become PS_SOLID.
    pen->m_style = (style < PS_SOLID || style > PS_INSIDEFRAME) ? PS_SOLID : static_cast<UINT>(style);
    pen->m_width = std::clamp(width, 0, 10000);
    // The geometric flag tests the width as given, before clamping. For example, -5 gives a width
    // of 0 and a cosmetic pen, which is drawn as 1 pixel.
    pen->m_bGeometric = width > 1;
    pen->m_color = color;
    // Wide pens are drawn solid, as styles only apply to one-pixel pens.
    return reinterpret_cast<HPEN>(Table().Add(pen));
}

HPEN CreatePenIndirect(const LOGPEN* pen)
{
    if (!pen)
        return nullptr;
    return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    auto brush = std::make_shared<BrushData>();
    // The high byte of the COLORREF is dropped, so only RGB is kept.
    brush->m_color = color & 0x00FFFFFF;
    return reinterpret_cast<HBRUSH>(Table().Add(brush));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color)
{
    // Hatch indices outside HS_HORIZONTAL..HS_DIAGCROSS give null.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
        return nullptr;
    auto brush = std::make_shared<BrushData>();
    brush->m_style = BS_HATCHED;
    brush->m_hatch = hatch;
    brush->m_color = color & 0x00FFFFFF;
    return reinterpret_cast<HBRUSH>(Table().Add(brush));
}

HBRUSH CreatePatternBrush(HBITMAP bitmap)
{
    auto source = Table().Find<BitmapData>(bitmap, GdiKind::Bitmap);
    // An unknown handle, a non-bitmap handle or an empty surface gives null.
    if (!source || source->m_surface->IsEmpty())
        return nullptr;
    auto brush = std::make_shared<BrushData>();
    brush->m_style = BS_PATTERN;
    // The pattern is built from the bitmap's surface as it is now. The handle is kept only so
    // GetObjectA can report it.
    brush->m_pattern = std::make_shared<const Surface>(*source->m_surface);
    brush->m_bMonoPattern = source->m_bMonochrome;
    brush->m_hPatternBitmap = bitmap;
    return reinterpret_cast<HBRUSH>(Table().Add(brush));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush)
        return nullptr;
    switch (brush->lbStyle) {
    // Each style goes to its own creation function. For pattern styles, lbHatch holds the bitmap
    // handle, and BS_PATTERN8X8 is treated the same as BS_PATTERN.
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
    case BS_PATTERN: case BS_PATTERN8X8: return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    case BS_NULL: {
        // BS_NULL makes a new deletable record rather than returning the stock NULL_BRUSH.
        auto data = std::make_shared<BrushData>();
        data->m_style = BS_NULL;
        return reinterpret_cast<HBRUSH>(Table().Add(data));
    }
    default: return nullptr;
    }
}

COLORREF SetDCBrushColor(HDC dc, COLORREF color)
{
    // These four functions read or swap the colours used by DC_BRUSH and DC_PEN in the current
    // state. Unlike SetTextColor, the colour is stored unmasked.
    return Exchange<COLORREF>(dc, CLR_INVALID, [&](auto& state) { return std::exchange(state.dcBrushColor, color); });
}

COLORREF GetDCBrushColor(HDC dc)
{
    return Exchange<COLORREF>(dc, CLR_INVALID, [](auto& state) { return state.dcBrushColor; });
}

COLORREF SetDCPenColor(HDC dc, COLORREF color)
{
    return Exchange<COLORREF>(dc, CLR_INVALID, [&](auto& state) { return std::exchange(state.dcPenColor, color); });
}

COLORREF GetDCPenColor(HDC dc)
{
    return Exchange<COLORREF>(dc, CLR_INVALID, [](auto& state) { return state.dcPenColor; });
}

HFONT CreateFontIndirectA(const LOGFONTA* font)
{
    if (!font)
        return nullptr;
    auto data = std::make_shared<FontData>();
    // The whole LOGFONTA is copied, and the face is resolved into m_face later, on first use.
    data->m_logFont = *font;
    // The face name may arrive without its terminator.
    data->m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    return reinterpret_cast<HFONT>(Table().Add(data));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR face)
{
    // The record starts zeroed, so a null face leaves an empty face name. The italic, underline
    // and strike-out flags are reduced to 0 or 1, and the byte fields are truncated.
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = italic ? 1 : 0;
    font.lfUnderline = underline ? 1 : 0;
    font.lfStrikeOut = strikeOut ? 1 : 0;
    font.lfCharSet = static_cast<BYTE>(charSet);
    font.lfOutPrecision = static_cast<BYTE>(outPrecision);
    font.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    font.lfQuality = static_cast<BYTE>(quality);
    font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    if (face)
        std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirectA(&font);
}

// ---- Palettes: kept and reported, never needed for true colour -------------

HPALETTE CreatePalette(const LOGPALETTE* palette)
{
    // A palette with no entries is refused.
    if (!palette || palette->palNumEntries == 0)
        return nullptr;
    auto data = std::make_shared<PaletteData>();
    data->m_entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return reinterpret_cast<HPALETTE>(Table().Add(data));
}

// The third argument is ignored. The DC keeps a shared reference to the palette, so deleting it
// leaves the selected copy in place.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL)
{
    DeviceContext* context = Dc(dc);
    auto data = Table().Find<PaletteData>(palette, GdiKind::Palette);
    if (!context || !data)
        return nullptr;
    auto& state = context->Current();
    HPALETTE previous = reinterpret_cast<HPALETTE>(state.hPalette);
    state.palette = data;
    state.hPalette = palette;
    return previous;
}

UINT RealizePalette(HDC dc)
{
    // There is no hardware palette, so success reports 0 entries mapped.
    return Dc(dc) ? 0 : GDI_ERROR;
}

// A null buffer returns the entry count. Copies are cut at the end. For example, with 16 entries,
// start 10 and count 10 copy 6 entries, and start 16 copies none.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries)
{
    auto data = Table().Find<PaletteData>(palette, GdiKind::Palette);
    if (!data)
        return 0;
    const UINT size = static_cast<UINT>(data->m_entries.size());
    if (!entries)
        return size;
    if (start >= size)
        return 0;
    const UINT copied = std::min(count, size - start);
    std::copy_n(data->m_entries.begin() + start, copied, entries);
    return copied;
}

UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries)
{
    auto data = Table().Find<PaletteData>(palette, GdiKind::Palette);
    // Stock palettes are refused. Writes are cut at the current size, so the palette never grows.
    if (!data || !entries || data->m_bStock)
        return 0;
    const UINT size = static_cast<UINT>(data->m_entries.size());
    if (start >= size)
        return 0;
    const UINT copied = std::min(count, size - start);
    std::copy_n(entries, copied, data->m_entries.begin() + start);
    return copied;
}

// The index is chosen by the smallest squared RGB distance. Ties keep the lower index, because the
// test is a strict less-than. A missing or empty palette returns CLR_INVALID as a UINT.
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color)
{
    auto data = Table().Find<PaletteData>(palette, GdiKind::Palette);
    if (!data || data->m_entries.empty())
        return CLR_INVALID;
    UINT best = 0;
    long bestDistance = -1;
    for (UINT i = 0; i < data->m_entries.size(); ++i) {
        const auto& entry = data->m_entries[i];
        const long dr = entry.peRed - GetRValue(color);
        const long dg = entry.peGreen - GetGValue(color);
        const long db = entry.peBlue - GetBValue(color);
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

COLORREF GetNearestColor(HDC dc, COLORREF color)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return CLR_INVALID;
    // A monochrome DC rounds the colour through ToMonochrome. Any other DC returns the colour with
    // its high byte cleared.
    if (context->IsMonochrome())
        return vx::gfx::ToColorRef(vx::gfx::ToMonochrome(vx::gfx::ToArgb(color)));
    return color & 0x00FFFFFF;
}

// ---- Bitmaps ------------------------------------------------------------------

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    // A zero width or height gives a 1 x 1 monochrome bitmap, whatever the other arguments are.
    if (width == 0 || height == 0)
        return AddBitmap(NewBitmap(1, 1, true));
    // Only one plane with 1 or 32 bits per pixel is accepted, and size limits come from
    // AcceptableSize.
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32) || width < 0 || height < 0
        || !AcceptableSize(width, height))
        return nullptr;
    const bool mono = bitsPerPixel == 1;
    auto bitmap = NewBitmap(width, height, mono);
    HBITMAP handle = AddBitmap(bitmap);
    if (bits) {
        // Source rows match GetObjectA's bmWidthBytes. For a 10 x 3 monochrome bitmap that is 2
        // bytes per row and 6 bytes in all.
        const LONG rowBytes = mono ? ((width + 15) / 16) * 2 : width * 4;
        SetBitmapBits(handle, static_cast<DWORD>(rowBytes * height), bits);
    }
    return handle;
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap)
{
    if (!bitmap)
        return nullptr;
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height)
{
    // A null DC is allowed, but a non-null one must be known.
    if (dc && !Dc(dc))
        return nullptr;
    if (width == 0 || height == 0)
        return AddBitmap(NewBitmap(1, 1, true));
    if (width < 0 || height < 0 || !AcceptableSize(width, height))
        return nullptr;
    // The bitmap is always colour, whatever the DC holds. Only the zero-size case above is
    // monochrome.
    return AddBitmap(NewBitmap(width, height, false));
}

LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits)
{
    auto data = Table().Find<BitmapData>(bitmap, GdiKind::Bitmap);
    // Only whole rows that fit in size are written. A buffer shorter than one row returns 0.
    if (!data || !bits || size <= 0)
        return 0;
    const Surface& surface = *data->m_surface;
    auto* out = static_cast<unsigned char*>(bits);
    LONG written = 0;
    if (data->m_bMonochrome) {
        const LONG rowBytes = ((surface.Width() + 15) / 16) * 2;
        for (int y = 0; y < surface.Height() && written + rowBytes <= size; ++y) {
            std::memset(out + written, 0, static_cast<std::size_t>(rowBytes));
            for (int x = 0; x < surface.Width(); ++x) {
                // Any pixel with a non-zero RGB part sets its bit, with the most significant bit
                // first. For example, x = 9 sets mask 0x40 in byte 1 of the row.
                if (surface.Row(y)[x] & 0x00FFFFFF)
                    out[written + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
            }
            written += rowBytes;
        }
        return written;
    }
    // Colour rows are the raw 32-bit pixels, alpha byte included, with no padding.
    const LONG rowBytes = surface.Width() * 4;
    for (int y = 0; y < surface.Height() && written + rowBytes <= size; ++y) {
        std::memcpy(out + written, surface.Row(y), static_cast<std::size_t>(rowBytes));
        written += rowBytes;
    }
    return written;
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits)
{
    auto data = Table().Find<BitmapData>(bitmap, GdiKind::Bitmap);
    // Stock bitmaps are refused, so the shared default bitmap of new memory DCs stays unchanged.
    if (!data || !bits || size == 0 || data->m_bStock)
        return 0;
    Surface& surface = *data->m_surface;
    const auto* in = static_cast<const unsigned char*>(bits);
    LONG read = 0;
    if (data->m_bMonochrome) {
        const LONG rowBytes = ((surface.Width() + 15) / 16) * 2;
        for (int y = 0; y < surface.Height() && static_cast<DWORD>(read + rowBytes) <= size; ++y) {
            for (int x = 0; x < surface.Width(); ++x) {
                // A set bit becomes white and a clear bit becomes kOpaque.
                const bool white = in[read + x / 8] & (0x80 >> (x % 8));
                surface.Row(y)[x] = white ? 0xFFFFFFFFu : vx::gfx::kOpaque;
            }
            read += rowBytes;
        }
    } else {
        const LONG rowBytes = surface.Width() * 4;
        for (int y = 0; y < surface.Height() && static_cast<DWORD>(read + rowBytes) <= size; ++y) {
            std::uint32_t* row = surface.Row(y);
            for (int x = 0; x < surface.Width(); ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, in + read + static_cast<LONG>(x) * 4, sizeof pixel);
                // kOpaque is ORed in whatever alpha the caller passes.
                row[x] = pixel | vx::gfx::kOpaque;
            }
            read += rowBytes;
        }
    }
    // The surface is marked changed even when no whole row fitted. The return value is the number
    // of bytes consumed.
    surface.MarkChanged();
    return read;
}

BOOL GetBitmapDimensionEx(HBITMAP bitmap, LPSIZE size)
{
    // No dimension is stored, so a valid bitmap always reports 0 x 0.
    if (!Table().Find<BitmapData>(bitmap, GdiKind::Bitmap) || !size)
        return FALSE;
    *size = SIZE{0, 0};
    return TRUE;
}

// ---- Device contexts ----------------------------------------------------------

HDC CreateCompatibleDC(HDC dc)
{
    // A non-null source DC must exist, but nothing is taken from it. The handle is made first,
    // because AddDC keys the DC by the handle it reports.
    if (dc && !Dc(dc))
        return nullptr;
    auto& table = Table();
    auto context = std::make_shared<DeviceContext>(DeviceContext::Kind::Memory, table.NewDCHandle());
    return table.AddDC(std::move(context));
}

BOOL DeleteDC(HDC dc)
{
    // The shared pointer keeps the DC alive after RemoveDC drops the table's reference, while its
    // states are walked.
    auto context = Table().FindDCShared(dc);
    if (!context)
        return FALSE;
    Table().RemoveDC(dc);
    // Bitmaps the DC held may be selected elsewhere now.
    auto release = [&](const DeviceContext::State& state) {
        if (state.bitmap && state.bitmap->m_hSelectedInto == dc)
            state.bitmap->m_hSelectedInto = nullptr;
    };
    release(context->Current());
    // Saved states are popped with Restore(-1) until it fails, so any bitmap selected in any level
    // is freed for another DC.
    while (context->Restore(-1))
        release(context->Current());
    return TRUE;
}

int SaveDC(HDC dc)
{
    DeviceContext* context = Dc(dc);
    // Returns whatever Save gives, or 0 for an unknown DC.
    return context ? context->Save() : 0;
}

BOOL RestoreDC(HDC dc, int savedLevel)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return FALSE;
    // The old bitmap is captured before restoring. After the restore, the restored bitmap is
    // marked as selected here again, and the old one is released only if no state still holds it.
    std::shared_ptr<BitmapData> before = context->Current().bitmap;
    if (!context->Restore(savedLevel))
        return FALSE;
    std::shared_ptr<BitmapData> after = context->Current().bitmap;
    if (after && !after->m_bStock)
        after->m_hSelectedInto = dc;
    ReleaseBitmapFrom(*context, before);
    return TRUE;
}

int GetDeviceCaps(HDC dc, int index)
{
    // Every index, known or not, gives 0 for an unknown DC.
    if (!Dc(dc))
        return 0;
    using vx::gfx::DisplaySettings;
    const int width = DisplaySettings::ScreenWidth();
    const int height = DisplaySettings::ScreenHeight();
    switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return DT_RASDISPLAY;
    // Millimetres from pixels: 25.4 mm per inch, scaled by 10 to stay in integers. At a kDpi of
    // 96, 1920 pixels give 1920 * 254 / 960 = 508.
    case HORZSIZE: return width * 254 / (DisplaySettings::kDpi * 10);
    case VERTSIZE: return height * 254 / (DisplaySettings::kDpi * 10);
    case HORZRES: case DESKTOPHORZRES: return width;
    case VERTRES: case DESKTOPVERTRES: return height;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMBRUSHES: case NUMPENS: case NUMCOLORS: return -1;
    case NUMFONTS: return 0;
    case PDEVICESIZE: return 0;
    case CURVECAPS: case LINECAPS: case POLYGONALCAPS: return 0xFF;
    case TEXTCAPS: return 0x7807;
    case CLIPCAPS: return 1;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT | RC_STRETCHBLT
             | RC_FLOODFILL | RC_STRETCHDIB;
    case ASPECTX: case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case LOGPIXELSX: case LOGPIXELSY: return DisplaySettings::kDpi;
    case SIZEPALETTE: case NUMRESERVED: return 0;
    case COLORRES: return 24;
    case VREFRESH: return 60;
    case BLTALIGNMENT: return 0;
    case SHADEBLENDCAPS: return 0;
    case COLORMGMTCAPS: return 0;
    default: return 0;
    }
}

BOOL GdiFlush()
{
    // Nothing is queued here, so there is nothing to flush.
    return TRUE;
}

// ---- Attributes ----------------------------------------------------------------

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    // Text and back colours keep RGB only, so GetTextColor and GetBkColor never return a high
    // byte.
    return Exchange<COLORREF>(dc, CLR_INVALID, [&](auto& state) { return std::exchange(state.textColor, color & 0x00FFFFFF); });
}

COLORREF GetTextColor(HDC dc)
{
    return Exchange<COLORREF>(dc, CLR_INVALID, [](auto& state) { return state.textColor; });
}

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    return Exchange<COLORREF>(dc, CLR_INVALID, [&](auto& state) { return std::exchange(state.bkColor, color & 0x00FFFFFF); });
}

COLORREF GetBkColor(HDC dc)
{
    return Exchange<COLORREF>(dc, CLR_INVALID, [](auto& state) { return state.bkColor; });
}

int SetBkMode(HDC dc, int mode)
{
    // Any mode other than TRANSPARENT or OPAQUE returns 0, the same value as an unknown DC, and
    // leaves the state unchanged.
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    return Exchange<int>(dc, 0, [&](auto& state) { return std::exchange(state.bkMode, mode); });
}

int GetBkMode(HDC dc)
{
    return Exchange<int>(dc, 0, [](auto& state) { return state.bkMode; });
}

UINT SetTextAlign(HDC dc, UINT align)
{
    // Bits outside TA_MASK are dropped before storing.
    return Exchange<UINT>(dc, GDI_ERROR, [&](auto& state) { return std::exchange(state.textAlign, align & TA_MASK); });
}

UINT GetTextAlign(HDC dc)
{
    return Exchange<UINT>(dc, GDI_ERROR, [](auto& state) { return state.textAlign; });
}

int SetROP2(HDC dc, int mode)
{
    // Each range check below rejects with 0 before the DC is looked up.
    if (mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    return Exchange<int>(dc, 0, [&](auto& state) { return std::exchange(state.rop2, mode); });
}

int GetROP2(HDC dc)
{
    return Exchange<int>(dc, 0, [](auto& state) { return state.rop2; });
}

int SetPolyFillMode(HDC dc, int mode)
{
    if (mode != ALTERNATE && mode != WINDING)
        return 0;
    return Exchange<int>(dc, 0, [&](auto& state) { return std::exchange(state.polyFillMode, mode); });
}

int GetPolyFillMode(HDC dc)
{
    return Exchange<int>(dc, 0, [](auto& state) { return state.polyFillMode; });
}

int SetStretchBltMode(HDC dc, int mode)
{
    if (mode < BLACKONWHITE || mode > HALFTONE)
        return 0;
    return Exchange<int>(dc, 0, [&](auto& state) { return std::exchange(state.stretchMode, mode); });
}

int GetStretchBltMode(HDC dc)
{
    return Exchange<int>(dc, 0, [](auto& state) { return state.stretchMode; });
}

int SetMapMode(HDC dc, int mode)
{
    // The mode is only stored here; LogicalToDevice and DeviceToLogical read it from the state.
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return 0;
    return Exchange<int>(dc, 0, [&](auto& state) { return std::exchange(state.mapMode, mode); });
}

int GetMapMode(HDC dc)
{
    return Exchange<int>(dc, 0, [](auto& state) { return state.mapMode; });
}

namespace
{
// Writes one POINT member of the current state, chosen by a member pointer, after handing out its
// old value.
BOOL SetPoint(HDC dc, POINT DeviceContext::State::*member, POINT value, LPPOINT previous, bool relative)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return FALSE;
    POINT& point = context->Current().*member;
    if (previous)
        *previous = point;
    // Relative mode adds the offset. For example, an origin of (10, 5) offset by (-3, 2) becomes
    // (7, 7).
    point = relative ? POINT{point.x + value.x, point.y + value.y} : value;
    return TRUE;
}

BOOL GetPoint(HDC dc, POINT DeviceContext::State::*member, LPPOINT out)
{
    DeviceContext* context = Dc(dc);
    if (!context || !out)
        return FALSE;
    *out = context->Current().*member;
    return TRUE;
}

BOOL SetExtent(HDC dc, SIZE DeviceContext::State::*member, int x, int y, LPSIZE previous)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return FALSE;
    SIZE& extent = context->Current().*member;
    if (previous)
        *previous = extent;
    // If either part is 0, the extent stays unchanged, yet the call still succeeds and reports the
    // previous value.
    if (x != 0 && y != 0)
        extent = SIZE{x, y};
    return TRUE;
}
}

BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous)
{
    return SetPoint(dc, &DeviceContext::State::brushOrg, POINT{x, y}, previous, false);
}

BOOL GetBrushOrgEx(HDC dc, LPPOINT origin)
{
    return GetPoint(dc, &DeviceContext::State::brushOrg, origin);
}

BOOL GetCurrentPositionEx(HDC dc, LPPOINT position)
{
    return GetPoint(dc, &DeviceContext::State::position, position);
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous)
{
    return SetPoint(dc, &DeviceContext::State::viewportOrg, POINT{x, y}, previous, false);
}

BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous)
{
    return SetPoint(dc, &DeviceContext::State::viewportOrg, POINT{dx, dy}, previous, true);
}

BOOL GetViewportOrgEx(HDC dc, LPPOINT origin)
{
    return GetPoint(dc, &DeviceContext::State::viewportOrg, origin);
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous)
{
    return SetPoint(dc, &DeviceContext::State::windowOrg, POINT{x, y}, previous, false);
}

BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous)
{
    return SetPoint(dc, &DeviceContext::State::windowOrg, POINT{dx, dy}, previous, true);
}

BOOL GetWindowOrgEx(HDC dc, LPPOINT origin)
{
    return GetPoint(dc, &DeviceContext::State::windowOrg, origin);
}

BOOL SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous)
{
    return SetExtent(dc, &DeviceContext::State::viewportExt, x, y, previous);
}

BOOL GetViewportExtEx(HDC dc, LPSIZE extent)
{
    DeviceContext* context = Dc(dc);
    if (!context || !extent)
        return FALSE;
    *extent = context->Current().viewportExt;
    return TRUE;
}

BOOL SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous)
{
    return SetExtent(dc, &DeviceContext::State::windowExt, x, y, previous);
}

BOOL GetWindowExtEx(HDC dc, LPSIZE extent)
{
    DeviceContext* context = Dc(dc);
    if (!context || !extent)
        return FALSE;
    *extent = context->Current().windowExt;
    return TRUE;
}

BOOL LPtoDP(HDC dc, LPPOINT points, int count)
{
    DeviceContext* context = Dc(dc);
    if (!context || (!points && count > 0) || count < 0)
        return FALSE;
    // A count of 0 succeeds even with null points. Each point is rewritten in place.
    for (int i = 0; i < count; ++i)
        points[i] = context->LogicalToDevice(points[i]);
    return TRUE;
}

BOOL DPtoLP(HDC dc, LPPOINT points, int count)
{
    DeviceContext* context = Dc(dc);
    if (!context || (!points && count > 0) || count < 0)
        return FALSE;
    for (int i = 0; i < count; ++i)
        points[i] = context->DeviceToLogical(points[i]);
    return TRUE;
}

int MulDiv(int number, int numerator, int denominator)
{
    // A zero denominator gives -1.
    if (denominator == 0)
        return -1;
    // The product is computed in 64 bits, so int inputs cannot overflow before the division.
    const long long product = static_cast<long long>(number) * numerator;
    long long result = product / denominator;
    const long long rest = product % denominator;
    // Round half away from zero.
    if (2 * std::llabs(rest) >= std::llabs(static_cast<long long>(denominator)))
        result += ((product < 0) != (denominator < 0)) ? -1 : 1;
    // A result outside the 32-bit range also gives -1, so -1 cannot tell an error from a true
    // result.
    if (result > INT32_MAX || result < INT32_MIN)
        return -1;
    return static_cast<int>(result);
}
