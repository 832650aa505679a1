// Bitmaps and icons from resources and files, and icon drawing.
//
// Resource images are PNG. A bitmap (LoadBitmap, LoadImage IMAGE_BITMAP) is
// opaque as GDI bitmaps are: pixels the PNG leaves fully transparent become
// magenta, the library's transparent key colour, so TransparentBlt and the
// button drawing leave them out; partly transparent pixels are laid over the
// button face colour. Icons keep their alpha and are blended when drawn.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "platform/core/Cp1252.h"
#include "platform/core/ModuleRegistry.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiObjectTable.h"
#include "platform/gfx/Raster.h"
#include "platform/sys/HostPath.h"

using vx::gfx::BitmapData;
using vx::gfx::DeviceContext;
using vx::gfx::GdiKind;
using vx::gfx::GdiObjectTable;
using vx::gfx::IconData;
using vx::gfx::Surface;

namespace
{
// Opaque magenta in ARGB, written by Flatten wherever a PNG pixel is fully transparent.
constexpr std::uint32_t kMagenta = 0xFFFF00FFu;

GdiObjectTable& Table()
{
    return GdiObjectTable::Instance();
}

// Finds only objects stored as icons; any other handle, or an unknown one, gives null.
std::shared_ptr<IconData> FindIcon(HICON icon)
{
    return Table().Find<IconData>(icon, GdiKind::Icon);
}

// The table takes a share of the icon and returns its handle. The icon lives until Remove takes it
// out.
HICON AddIcon(std::shared_ptr<IconData> icon)
{
    return reinterpret_cast<HICON>(Table().Add(std::move(icon)));
}

// Every bitmap handle in this file wraps a Surface this way. The monochrome flag is only recorded
// here; converting the pixels is the caller's job.
HBITMAP AddBitmap(std::shared_ptr<Surface> surface, bool monochrome = false)
{
    auto bitmap = std::make_shared<BitmapData>();
    bitmap->m_surface = std::move(surface);
    bitmap->m_bMonochrome = monochrome;
    return reinterpret_cast<HBITMAP>(Table().Add(std::move(bitmap)));
}

std::shared_ptr<Surface> DecodeResource(HINSTANCE instance, LPCSTR name, const char* type)
{
    // Returns null for a null name, a resource that is missing or has no data for this type, or
    // PNG data that fails to decode. The name and instance go to the registry unchanged, so
    // integer IDs work.
    if (!name)
        return nullptr;
    const VxBinaryResource* resource = vx::ModuleRegistry::FindBinary(type, name, instance);
    if (!resource || !resource->data)
        return nullptr;
    auto surface = std::make_shared<Surface>();
    if (!surface->LoadPng(resource->data, resource->size))
        return nullptr;
    return surface;
}

std::shared_ptr<Surface> DecodeFile(LPCSTR path)
{
    // Integer IDs are rejected because a file needs a path string. The path is translated to a
    // host path first, and a failed translation or decode gives null.
    if (!path || IS_INTRESOURCE(path))
        return nullptr;
    std::string host;
    if (!vx::TryToHostPath(path, host))
        return nullptr;
    auto surface = std::make_shared<Surface>();
    if (!surface->LoadPng(host))
        return nullptr;
    return surface;
}

// GDI bitmaps carry no alpha: see the comment at the top of the file.
void Flatten(Surface& surface)
{
    // The face colour is read once per call, so a bitmap keeps whatever face colour was current
    // when it was loaded. Worked for alpha 128, a premultiplied channel of 100 and a face channel
    // of 192: (192 × 127 + 127) / 255 = 96, giving 196. min caps the sum at 255.
    const std::uint32_t face = vx::gfx::ToArgb(GetSysColor(COLOR_BTNFACE));
    for (int y = 0; y < surface.Height(); ++y) {
        std::uint32_t* row = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x) {
            const std::uint32_t pixel = row[x];
            const unsigned alpha = pixel >> 24;
            if (alpha == 0xFF)
                continue;
            if (alpha == 0) {
                row[x] = kMagenta;
                continue;
            }
            auto channel = [&](int shift) {
                const unsigned source = (pixel >> shift) & 0xFF;       // premultiplied
                const unsigned back = (face >> shift) & 0xFF;
                return std::min(255u, source + (back * (255 - alpha) + 127) / 255) << shift;
            };
            row[x] = vx::gfx::kOpaque | channel(16) | channel(8) | channel(0);
        }
    }
}

// Nearest-neighbour scaling that samples each target pixel at its centre: source row = (2y + 1) ×
// H / (2h), computed in long long. Shrinking 32 rows to 16 picks rows 1, 3, 5 and so on; growing
// 16 rows to 32 uses each source row twice. A non-positive size or an unchanged size returns a new
// Surface constructed from source.
std::shared_ptr<Surface> Scaled(const Surface& source, int width, int height)
{
    if (width <= 0 || height <= 0 || (width == source.Width() && height == source.Height()))
        return std::make_shared<Surface>(source);
    auto scaled = std::make_shared<Surface>(width, height, 0);
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>((static_cast<long long>(2 * y + 1) * source.Height()) / (2LL * height));
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>((static_cast<long long>(2 * x + 1) * source.Width()) / (2LL * width));
            scaled->Row(y)[x] = source.Row(sy)[sx];
        }
    }
    return scaled;
}

void ReplaceColor(Surface& surface, std::uint32_t from, std::uint32_t to)
{
    for (int y = 0; y < surface.Height(); ++y) {
        std::uint32_t* row = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x) {
            // Matches on red, green and blue only, ignoring alpha, and then writes to in full,
            // alpha included.
            if ((row[x] & 0x00FFFFFFu) == (from & 0x00FFFFFFu))
                row[x] = to;
        }
    }
}

// Drawn system icons (LoadIcon with a null instance).
std::shared_ptr<Surface> SystemIcon(WORD id)
{
    auto surface = std::make_shared<Surface>(32, 32, 0);
    cairo_t* cr = cairo_create(surface->CairoSurface());
    auto circle = [&](double r, double g, double b) {
        // fill_preserve keeps the path, so the same circle is then stroked one unit wide in the
        // fill colour scaled by 0.6.
        cairo_arc(cr, 16, 16, 14.5, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, r, g, b);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, r * 0.6, g * 0.6, b * 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    };
    auto glyph = [&](const char* text, double r, double g, double b, double y) {
        cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 22);
        cairo_text_extents_t extents{};
        cairo_text_extents(cr, text, &extents);
        // Centres the text horizontally from its ink extents, subtracting x_bearing so the visible
        // glyph is centred rather than its advance box. y is the baseline.
        cairo_move_to(cr, 16 - extents.width / 2 - extents.x_bearing, y);
        cairo_set_source_rgb(cr, r, g, b);
        cairo_show_text(cr, text);
    };
    // Only IDs 32513 to 32516 have their own picture; any other ID, including 32512 and 32517,
    // draws the application window.
    switch (id) {
    case 32513:   // hand (error)
        circle(0.85, 0.1, 0.1);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 3.5);
        cairo_move_to(cr, 10, 10);
        cairo_line_to(cr, 22, 22);
        cairo_move_to(cr, 22, 10);
        cairo_line_to(cr, 10, 22);
        cairo_stroke(cr);
        break;
    case 32514:   // question
        circle(0.15, 0.35, 0.8);
        glyph("?", 1, 1, 1, 24);
        break;
    case 32515:   // exclamation (warning)
        cairo_move_to(cr, 16, 2);
        cairo_line_to(cr, 30.5, 29);
        cairo_line_to(cr, 1.5, 29);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.4, 0.3, 0.0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        glyph("!", 0, 0, 0, 27);
        break;
    case 32516:   // asterisk (information)
        circle(0.15, 0.35, 0.8);
        glyph("i", 1, 1, 1, 24);
        break;
    default:      // application
        cairo_rectangle(cr, 2.5, 4.5, 27, 23);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_rectangle(cr, 3, 5, 26, 5);
        cairo_set_source_rgb(cr, 0.04, 0.14, 0.42);
        cairo_fill(cr);
        break;
    }
    // The context is destroyed and the surface flushed before returning, so cairo's pending
    // drawing is in the pixels before anything reads them through Row.
    cairo_destroy(cr);
    cairo_surface_flush(surface->CairoSurface());
    return surface;
}

HICON LoadIconImpl(HINSTANCE instance, LPCSTR name, int width, int height, bool shared)
{
    if (!name)
        return nullptr;
    // System icons need a null instance and an integer ID from 32512 to 32517. They are cached per
    // ID only at native size (width and height both 0 or less), and a cached handle is reused only
    // while the table still holds it. They are always marked shared, so DestroyIcon leaves them in
    // place. A sized request builds a new icon each time.
    const bool system = !instance && IS_INTRESOURCE(name) && LOWORD(name) >= 32512 && LOWORD(name) <= 32517;
    if (system) {
        static auto* icons = new std::map<WORD, HICON>;
        const WORD id = LOWORD(name);
        auto it = icons->find(id);
        if (it != icons->end() && FindIcon(it->second) && width <= 0 && height <= 0)
            return it->second;
        auto icon = std::make_shared<IconData>();
        icon->m_image = Scaled(*SystemIcon(id), width, height);
        icon->m_bShared = true;
        HICON handle = AddIcon(icon);
        if (width <= 0 && height <= 0)
            (*icons)[id] = handle;
        return handle;
    }
    // Other icons come from an ICON resource, or failing that a BITMAP resource with the same
    // name. They keep their alpha because Flatten is not applied, and shared follows the caller.
    auto image = DecodeResource(instance, name, "ICON");
    if (!image)
        image = DecodeResource(instance, name, "BITMAP");
    if (!image)
        return nullptr;
    auto icon = std::make_shared<IconData>();
    icon->m_image = Scaled(*image, width, height);
    icon->m_bShared = shared;
    return AddIcon(icon);
}

std::string NarrowName(LPCWSTR name)
{
    std::string narrow;
    // Each UTF-16 unit is mapped on its own through the code page 1252 table; the name must be
    // null-terminated.
    for (const wchar_t* c = name; *c; ++c)
        narrow += static_cast<char>(vx::cp1252::FromUnicode(static_cast<char32_t>(*c)));
    return narrow;
}
}

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name)
{
    // The same decode and flattening as a LoadImageA bitmap, but the result is never scaled or
    // recoloured.
    auto surface = DecodeResource(instance, name, "BITMAP");
    if (!surface)
        return nullptr;
    Flatten(*surface);
    return AddBitmap(std::move(surface));
}

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags)
{
    // Negative sizes fail outright. Zero means the image's own size, unless LR_DEFAULTSIZE
    // substitutes the system icon or cursor size.
    if (width < 0 || height < 0)
        return nullptr;
    if (type == IMAGE_ICON || type == IMAGE_CURSOR) {
        if ((flags & LR_DEFAULTSIZE) && width == 0)
            width = GetSystemMetrics(type == IMAGE_ICON ? SM_CXICON : SM_CXCURSOR);
        if ((flags & LR_DEFAULTSIZE) && height == 0)
            height = GetSystemMetrics(type == IMAGE_ICON ? SM_CYICON : SM_CYCURSOR);
        // A file icon bypasses LoadIconImpl, so it is never cached and m_bShared is not set here.
        // Its hotspot is left as IconData starts it.
        if (flags & LR_LOADFROMFILE) {
            auto image = DecodeFile(name);
            if (!image)
                return nullptr;
            auto icon = std::make_shared<IconData>();
            icon->m_image = Scaled(*image, width, height);
            icon->m_bCursor = type == IMAGE_CURSOR;
            return reinterpret_cast<HANDLE>(AddIcon(icon));
        }
        HICON icon = LoadIconImpl(instance, name, width, height, (flags & LR_SHARED) != 0);
        // Resource and system icons are marked as cursors afterwards. A failed load returns null,
        // so the lookup finds nothing and the marking is skipped.
        if (auto data = FindIcon(icon))
            data->m_bCursor = type == IMAGE_CURSOR;
        return reinterpret_cast<HANDLE>(icon);
    }
    if (type != IMAGE_BITMAP)
        return nullptr;
    // The steps run in order: flatten first so transparency becomes magenta, then scale, then the
    // colour replacements, then the monochrome conversion. LR_LOADTRANSPARENT takes its key from
    // the top-left pixel after flattening and scaling. So a transparent corner turns every magenta
    // pixel into the window colour, or the face colour with LR_LOADMAP3DCOLORS.
    auto surface = (flags & LR_LOADFROMFILE) ? DecodeFile(name) : DecodeResource(instance, name, "BITMAP");
    if (!surface)
        return nullptr;
    Flatten(*surface);
    surface = Scaled(*surface, width, height);
    if (flags & LR_LOADTRANSPARENT) {
        const std::uint32_t key = surface->IsEmpty() ? 0 : surface->Pixel(0, 0);
        const int replacement = (flags & LR_LOADMAP3DCOLORS) ? COLOR_BTNFACE : COLOR_WINDOW;
        ReplaceColor(*surface, key, vx::gfx::ToArgb(GetSysColor(replacement)));
    }
    if (flags & LR_LOADMAP3DCOLORS) {
        // The three greys are matched on RGB only and after the transparent-key replacement. If
        // the key colour was one of these greys, those pixels have already been replaced and no
        // longer match.
        ReplaceColor(*surface, vx::gfx::ToArgb(RGB(128, 128, 128)), vx::gfx::ToArgb(GetSysColor(COLOR_BTNSHADOW)));
        ReplaceColor(*surface, vx::gfx::ToArgb(RGB(192, 192, 192)), vx::gfx::ToArgb(GetSysColor(COLOR_BTNFACE)));
        ReplaceColor(*surface, vx::gfx::ToArgb(RGB(223, 223, 223)), vx::gfx::ToArgb(GetSysColor(COLOR_3DLIGHT)));
    }
    const bool monochrome = (flags & LR_MONOCHROME) != 0;
    if (monochrome) {
        for (int y = 0; y < surface->Height(); ++y) {
            for (int x = 0; x < surface->Width(); ++x)
                surface->Row(y)[x] = vx::gfx::ToMonochrome(surface->Row(y)[x]);
        }
    }
    return reinterpret_cast<HANDLE>(AddBitmap(std::move(surface), monochrome));
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name)
{
    // Loads at native size and marks the icon shared, so DestroyIcon never removes the result.
    return LoadIconImpl(instance, name, 0, 0, true);
}

HICON LoadIconW(HINSTANCE instance, LPCWSTR name)
{
    if (!name)
        return nullptr;
    // Integer IDs pass through as their low word; string names are narrowed to code page 1252
    // first.
    if (IS_INTRESOURCE(name))
        return LoadIconA(instance, MAKEINTRESOURCE(LOWORD(name)));
    const std::string narrow = NarrowName(name);
    return LoadIconA(instance, narrow.c_str());
}

BOOL DestroyIcon(HICON icon)
{
    auto data = FindIcon(icon);
    if (!data)
        return FALSE;
    // Shared icons stay in the table, and the call still reports TRUE for them.
    if (!data->m_bShared)
        Table().Remove(GdiObjectTable::Id(icon));
    return TRUE;
}

HICON CopyIcon(HICON icon)
{
    auto data = FindIcon(icon);
    if (!data)
        return nullptr;
    // The copy gets its own IconData and a new Surface constructed from the original, plus the
    // cursor flag and hotspot. m_bShared is left as a new IconData starts it.
    auto copy = std::make_shared<IconData>();
    copy->m_image = std::make_shared<Surface>(*data->m_image);
    copy->m_bCursor = data->m_bCursor;
    copy->m_hotspot = data->m_hotspot;
    return AddIcon(copy);
}

SIZE GetIconSize(HICON icon)
{
    auto data = FindIcon(icon);
    // An unknown handle reports 0 by 0.
    if (!data)
        return SIZE{0, 0};
    return SIZE{data->m_image->Width(), data->m_image->Height()};
}

BOOL GetIconInfo(HICON icon, PICONINFO info)
{
    auto data = FindIcon(icon);
    if (!data || !info)
        return FALSE;
    const Surface& image = *data->m_image;
    // Each call adds two new bitmaps to the table; the colour bitmap is the icon's pixels forced
    // opaque. Alpha under 128 counts as transparent: an alpha of 127 lets the background through,
    // 128 does not.
    auto color = std::make_shared<Surface>(image.Width(), image.Height(), vx::gfx::kOpaque);
    auto mask = std::make_shared<Surface>(image.Width(), image.Height(), vx::gfx::kOpaque);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const std::uint32_t pixel = image.Row(y)[x];
            color->Row(y)[x] = pixel | vx::gfx::kOpaque;
            // Mask bits are white where the icon lets the background through.
            mask->Row(y)[x] = (pixel >> 24) < 128 ? 0xFFFFFFFFu : vx::gfx::kOpaque;
        }
    }
    // Icons report their centre as the hotspot, for example 16,16 for a 32 by 32 image; cursors
    // report their stored hotspot.
    info->fIcon = data->m_bCursor ? FALSE : TRUE;
    info->xHotspot = static_cast<DWORD>(data->m_bCursor ? data->m_hotspot.x : image.Width() / 2);
    info->yHotspot = static_cast<DWORD>(data->m_bCursor ? data->m_hotspot.y : image.Height() / 2);
    info->hbmColor = AddBitmap(color);
    info->hbmMask = AddBitmap(mask, true);
    return TRUE;
}

HICON CreateIconIndirect(PICONINFO info)
{
    if (!info)
        return nullptr;
    // The mask bitmap is required and the colour bitmap is optional. Without a colour bitmap, the
    // mask's own pixels supply both the size and the colour wherever they are not transparent.
    auto mask = Table().Find<BitmapData>(info->hbmMask, GdiKind::Bitmap);
    auto color = Table().Find<BitmapData>(info->hbmColor, GdiKind::Bitmap);
    if (!mask)
        return nullptr;
    const Surface& shape = color ? *color->m_surface : *mask->m_surface;
    auto image = std::make_shared<Surface>(shape.Width(), shape.Height(), 0);
    for (int y = 0; y < shape.Height(); ++y) {
        for (int x = 0; x < shape.Width(); ++x) {
            // Any nonzero RGB in the mask makes the pixel transparent, stored as 0. A black mask
            // pixel keeps the shape's pixel and makes it opaque.
            const bool transparent = (mask->m_surface->Pixel(x, y) & 0x00FFFFFFu) != 0;
            image->Row(y)[x] = transparent ? 0u : (shape.Row(y)[x] | vx::gfx::kOpaque);
        }
    }
    auto icon = std::make_shared<IconData>();
    icon->m_image = image;
    icon->m_bCursor = !info->fIcon;
    icon->m_hotspot = POINT{static_cast<LONG>(info->xHotspot), static_cast<LONG>(info->yHotspot)};
    return AddIcon(icon);
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH flickerFreeBrush, UINT flags)
{
    DeviceContext* context = Table().FindDC(dc);
    auto data = FindIcon(icon);
    // Fails for an unknown DC, an unknown icon or a DC without a target surface.
    if (!context || !data || !context->Target())
        return FALSE;
    const Surface& image = *data->m_image;
    // Zero sizes become the system icon metrics with DI_DEFAULTSIZE, or otherwise the image's own
    // size. If a size is still not positive, or the image is empty, the call returns TRUE without
    // drawing anything.
    if (width == 0)
        width = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : image.Width();
    if (height == 0)
        height = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON) : image.Height();
    if (width <= 0 || height <= 0 || image.IsEmpty())
        return TRUE;
    if (flickerFreeBrush) {
        const RECT area{x, y, x + width, y + height};
        // The flicker-free brush fills the destination first, so blending mixes the icon with that
        // brush rather than with what was there before.
        FillRect(dc, &area, flickerFreeBrush);
    }
    const POINT offset = context->LogicalToSurfaceOffset();
    const RECT target{x + offset.x, y + offset.y, x + offset.x + width, y + offset.y + height};
    Surface* surface = context->Target();
    // Only DI_IMAGE without DI_MASK (flags & 3 == 2) turns blending off, and then each sampled
    // pixel is copied with its alpha forced opaque. Any flags that include DI_MASK, or that have
    // neither bit set, blend.
    const bool blend = (flags & DI_MASK) != 0 || (flags & DI_NORMAL) == DI_NORMAL || (flags & DI_NORMAL) == 0;
    const bool mono = context->IsMonochrome();
    // Only the pieces inside the DC's clip are walked. Each destination pixel samples the icon at
    // its centre, with the same formula as Scaled.
    vx::gfx::ForEachClipped(*context, target, [&](const RECT& piece) {
        for (int py = piece.top; py < piece.bottom; ++py) {
            const int sy = static_cast<int>((static_cast<long long>(2 * (py - target.top) + 1) * image.Height())
                                            / (2LL * height));
            std::uint32_t* row = surface->Row(py);
            for (int px = piece.left; px < piece.right; ++px) {
                const int sx = static_cast<int>((static_cast<long long>(2 * (px - target.left) + 1) * image.Width())
                                                / (2LL * width));
                const std::uint32_t source = image.Row(sy)[sx];
                const unsigned alpha = source >> 24;
                std::uint32_t result = 0;
                if (!blend || alpha == 0xFF) {
                    result = source | vx::gfx::kOpaque;
                } else {
                    auto channel = [&](int shift) {
                        const unsigned s = (source >> shift) & 0xFF;
                        const unsigned d = (row[px] >> shift) & 0xFF;
                        // Source channels are premultiplied, so only the destination is scaled by
                        // (255 - alpha) / 255. A pixel with alpha 0 and zero channels leaves the
                        // destination unchanged, since (d × 255 + 127) / 255 = d.
                        return std::min(255u, s + (d * (255 - alpha) + 127) / 255) << shift;
                    };
                    result = vx::gfx::kOpaque | channel(16) | channel(8) | channel(0);
                }
                // On a monochrome DC, each result is converted through ToMonochrome before it is
                // stored.
                row[px] = mono ? vx::gfx::ToMonochrome(result) : result;
            }
        }
    });
    surface->MarkChanged();
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon)
{
    // Passing zero sizes with DI_DEFAULTSIZE draws at the system icon size rather than the image's
    // own size.
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}
