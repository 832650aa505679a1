/*
 * Keeps a Bitmap's pixels on a shared vx::gfx::Surface as 32-bit values with premultiplied alpha:
 * SetPixel multiplies the colour channels by alpha, and GetPixel divides it back out. A bitmap
 * built from a GDI bitmap is made fully opaque. GetHBITMAP composites the pixels over a background
 * colour into a new opaque GDI bitmap. A failed constructor records InvalidParameter and leaves
 * m_pixels null, which the pixel methods then reject.
 */
#include "platform/gfx/gdiplus/Bitmap.h"

#include <algorithm>

#include "platform/gfx/GdiObjectTable.h"
#include "platform/gfx/Surface.h"

namespace Gdiplus
{
namespace
{
// Sizes outside 1 to this value leave the bitmap without pixels.
constexpr INT kMaxSide = 16384;
}

Bitmap::Bitmap(const WCHAR* filename, BOOL)
{
    Load(filename);
}

Bitmap::Bitmap(INT width, INT height, PixelFormat)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Record(InvalidParameter);
        return;
    }
    m_pixels = std::make_shared<vx::gfx::Surface>(width, height, 0u);
}

Bitmap::Bitmap(HBITMAP bitmap, HPALETTE)
{
    auto data = vx::gfx::GdiObjectTable::Instance().Find<vx::gfx::BitmapData>(bitmap, vx::gfx::GdiKind::Bitmap);
    if (!data) {
        Record(InvalidParameter);
        return;
    }
    // The surface is copied rather than shared, and its alpha bytes are forced to 0xFF, so every
    // pixel reads back fully opaque.
    m_pixels = std::make_shared<vx::gfx::Surface>(*data->m_surface);
    for (int y = 0; y < m_pixels->Height(); ++y) {
        for (int x = 0; x < m_pixels->Width(); ++x)
            m_pixels->Row(y)[x] |= 0xFF000000u;
    }
}

Bitmap* Bitmap::FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement)
{
    return new Bitmap(filename, useEmbeddedColorManagement);
}

Bitmap* Bitmap::FromHBITMAP(HBITMAP bitmap, HPALETTE palette)
{
    return new Bitmap(bitmap, palette);
}

Image* Bitmap::Clone() const
{
    // The clone gets its own Surface, so a later SetPixel on either bitmap leaves the other
    // unchanged.
    auto* copy = new Bitmap();
    if (m_pixels)
        copy->m_pixels = std::make_shared<vx::gfx::Surface>(*m_pixels);
    copy->m_lastStatus = m_lastStatus;
    return copy;
}

Status Bitmap::GetPixel(INT x, INT y, Color* color) const
{
    if (!color || !m_pixels || x < 0 || y < 0 || x >= m_pixels->Width() || y >= m_pixels->Height())
        return Record(InvalidParameter);
    const std::uint32_t pixel = m_pixels->Pixel(x, y);
    const unsigned alpha = pixel >> 24;
    auto channel = [&](int shift) -> BYTE {
        const unsigned value = (pixel >> shift) & 0xFF;
        // Rounded division undoes premultiplication: a stored red of 64 at alpha 128 gives (64*255
        // + 64) / 128 = 128. Fully transparent pixels return 0 in every channel.
        return static_cast<BYTE>(alpha ? std::min(255u, (value * 255 + alpha / 2) / alpha) : 0);
    };
    *color = Color(static_cast<BYTE>(alpha), channel(16), channel(8), channel(0));
    return Record(Ok);
}

Status Bitmap::SetPixel(INT x, INT y, const Color& color)
{
    if (!m_pixels || x < 0 || y < 0 || x >= m_pixels->Width() || y >= m_pixels->Height())
        return Record(InvalidParameter);
    const unsigned alpha = color.GetA();
    // Premultiplies with rounding: red 128 at alpha 128 becomes (128*128 + 127) / 255 = 64, which
    // GetPixel turns back into 128.
    auto channel = [&](BYTE value) { return static_cast<std::uint32_t>((value * alpha + 127) / 255); };
    m_pixels->SetPixel(x, y, (static_cast<std::uint32_t>(alpha) << 24) | (channel(color.GetR()) << 16)
                                 | (channel(color.GetG()) << 8) | channel(color.GetB()));
    return Record(Ok);
}

Status Bitmap::GetHBITMAP(const Color& background, HBITMAP* bitmap) const
{
    if (!bitmap || !m_pixels)
        return Record(InvalidParameter);
    auto data = std::make_shared<vx::gfx::BitmapData>();
    data->m_surface = std::make_shared<vx::gfx::Surface>(*m_pixels);
    vx::gfx::Surface& surface = *data->m_surface;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const std::uint32_t pixel = surface.Row(y)[x];
            const unsigned alpha = pixel >> 24;
            auto channel = [&](int shift, BYTE back) {
                // Premultiplied source-over: the channel plus the background's (255 - alpha) / 255
                // share, clamped at 255. A transparent pixel becomes exactly the background, and
                // an opaque pixel is unchanged.
                const unsigned value = ((pixel >> shift) & 0xFF) + (back * (255 - alpha) + 127) / 255;
                return std::min(255u, value) << shift;
            };
            surface.Row(y)[x] = 0xFF000000u | channel(16, background.GetR()) | channel(8, background.GetG())
                              | channel(0, background.GetB());
        }
    }
    *bitmap = reinterpret_cast<HBITMAP>(vx::gfx::GdiObjectTable::Instance().Add(data));
    return Record(Ok);
}
}
