// Block transfers: PatBlt, BitBlt, StretchBlt, TransparentBlt and AlphaBlend.
//
// Each destination pixel inside the destination DC's clip takes its source
// pixel by nearest-neighbour mapping and is combined with the pattern (the
// destination DC's brush) and the destination by the raster operation, on the
// pixel bytes. Source pixels outside the source bitmap leave the destination
// alone. Between a monochrome and a colour DC, colours convert as in GDI: a
// monochrome source paints white in the destination's background colour and
// black in its text colour; a colour source lands on a monochrome bitmap as
// white where it has the source DC's background colour, black elsewhere.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiObjectTable.h"
#include "platform/gfx/Raster.h"

using vx::gfx::BrushSampler;
using vx::gfx::DeviceContext;
using vx::gfx::GdiObjectTable;
using vx::gfx::Surface;

namespace
{
DeviceContext* Dc(HDC dc)
{
    return GdiObjectTable::Instance().FindDC(dc);
}

enum class BlitKind
{
    Rop,            // ternary raster operation
    Transparent,    // copy except the key colour
    Alpha,          // blend by source alpha
};

struct BlitRequest
{
    int x = 0, y = 0, width = 0, height = 0;                  // destination, logical
    int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
    DWORD rop = SRCCOPY;
    BlitKind kind = BlitKind::Rop;
    std::uint32_t key = 0;                                    // transparent colour, 0x00RRGGBB
    BLENDFUNCTION blend{};
};

// The source pixels a transfer reads, copied first when source and target are
// the same surface so overlapping moves read the old pixels.
class SourceView
{
public:
    SourceView(const Surface& surface, const RECT& needed, bool copy)
    {
        m_surface = &surface;
        if (!copy)
            return;
        RECT bounds{0, 0, surface.Width(), surface.Height()};
        RECT area{};
        if (!::IntersectRect(&area, &needed, &bounds))
            return;
        m_copyArea = area;
        const int width = area.right - area.left;
        m_copy.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(area.bottom - area.top));
        for (int y = area.top; y < area.bottom; ++y)
            std::copy_n(surface.Row(y) + area.left, width,
                        m_copy.begin() + static_cast<std::ptrdiff_t>(y - area.top) * width);
        m_bCopied = true;
    }

    bool Read(int x, int y, std::uint32_t& pixel) const noexcept
    {
        if (m_bCopied) {
            if (x < m_copyArea.left || x >= m_copyArea.right || y < m_copyArea.top || y >= m_copyArea.bottom)
                return false;
            pixel = m_copy[static_cast<std::size_t>(y - m_copyArea.top)
                               * static_cast<std::size_t>(m_copyArea.right - m_copyArea.left)
                           + static_cast<std::size_t>(x - m_copyArea.left)];
            return true;
        }
        if (x < 0 || y < 0 || x >= m_surface->Width() || y >= m_surface->Height())
            return false;
        pixel = m_surface->Row(y)[x];
        return true;
    }

    // The source pixel at (x, y) and those right of it in the same row; the
    // caller keeps within the source surface.
    const std::uint32_t* Pointer(int x, int y) const noexcept
    {
        if (m_bCopied)
            return m_copy.data()
                 + static_cast<std::size_t>(y - m_copyArea.top) * static_cast<std::size_t>(m_copyArea.right - m_copyArea.left)
                 + static_cast<std::size_t>(x - m_copyArea.left);
        return m_surface->Row(y) + x;
    }

private:
    const Surface* m_surface = nullptr;
    bool m_bCopied = false;
    RECT m_copyArea{};
    std::vector<std::uint32_t> m_copy;
};

// The pixels an origin and a signed extent cover: a negative extent runs
// from the origin leftwards (or upwards) and includes the origin, so that
// (width - 1, -width) covers the same columns as (0, width), mirrored.
RECT Span(int x, int y, int width, int height) noexcept
{
    const int left = width < 0 ? x + width + 1 : x;
    const int top = height < 0 ? y + height + 1 : y;
    return RECT{left, top, left + std::abs(width), top + std::abs(height)};
}

// Maps destination offset `d` of `extent` to a source offset of `sourceExtent`.
int MapNearest(int d, int extent, int sourceExtent) noexcept
{
    if (extent == sourceExtent)
        return d;
    return static_cast<int>((static_cast<long long>(2 * d + 1) * sourceExtent) / (2LL * extent));
}

BOOL Blit(HDC target, HDC source, const BlitRequest& request)
{
    DeviceContext* dst = Dc(target);
    if (!dst || !dst->Target())
        return FALSE;
    const unsigned rop = (request.rop >> 16) & 0xFF;
    const bool needsSource = request.kind != BlitKind::Rop || vx::gfx::Rop3UsesSource(rop);
    DeviceContext* src = needsSource ? Dc(source) : nullptr;
    if (needsSource && (!src || !src->Target()))
        return FALSE;
    if (request.width == 0 || request.height == 0)
        return TRUE;
    if (needsSource && (request.sourceWidth == 0 || request.sourceHeight == 0))
        return TRUE;

    // Destination rectangle in surface pixels; opposite signs of destination
    // and source extents mirror the image.
    const POINT offset = dst->LogicalToSurfaceOffset();
    const RECT dstRect = vx::gfx::OffsetRectBy(Span(request.x, request.y, request.width, request.height), offset);
    const int dstWidth = dstRect.right - dstRect.left;
    const int dstHeight = dstRect.bottom - dstRect.top;
    const bool mirrorX = needsSource && ((request.width < 0) != (request.sourceWidth < 0));
    const bool mirrorY = needsSource && ((request.height < 0) != (request.sourceHeight < 0));

    RECT srcRect{};
    POINT srcOffset{};
    if (src) {
        srcOffset = src->LogicalToSurfaceOffset();
        srcRect = vx::gfx::OffsetRectBy(
            Span(request.sourceX, request.sourceY, request.sourceWidth, request.sourceHeight), srcOffset);
    }
    const int srcWidth = srcRect.right - srcRect.left;
    const int srcHeight = srcRect.bottom - srcRect.top;
    const bool sameSurface = src && src->Target() == dst->Target();
    std::optional<SourceView> view;
    if (src)
        view.emplace(*src->Target(), srcRect, sameSurface);

    const BrushSampler pattern(*dst, dst->Current().brush.get());
    const bool usesPattern = request.kind == BlitKind::Rop && vx::gfx::Rop3UsesPattern(rop);
    if (usesPattern && pattern.IsNull())
        return TRUE;
    const bool dstMono = dst->IsMonochrome();
    const bool srcMono = src && src->IsMonochrome();
    const std::uint32_t dstText = vx::gfx::ToArgb(dst->Current().textColor);
    const std::uint32_t dstBack = vx::gfx::ToArgb(dst->Current().bkColor);
    const std::uint32_t srcBack = src ? (vx::gfx::ToArgb(src->Current().bkColor) & 0x00FFFFFFu) : 0;
    const POINT dstOrigin = dst->SurfaceOrigin();
    Surface* surface = dst->Target();

    // Source pixel for a destination pixel, converted to the target's format.
    auto sourcePixel = [&](int x, int y, std::uint32_t& pixel) {
        int dx = x - dstRect.left;
        int dy = y - dstRect.top;
        if (mirrorX)
            dx = dstWidth - 1 - dx;
        if (mirrorY)
            dy = dstHeight - 1 - dy;
        const int sx = srcRect.left + MapNearest(dx, dstWidth, srcWidth);
        const int sy = srcRect.top + MapNearest(dy, dstHeight, srcHeight);
        if (!view->Read(sx, sy, pixel))
            return false;
        if (srcMono && !dstMono)
            pixel = (pixel & 0x00FFFFFFu) ? dstBack : dstText;
        else if (!srcMono && dstMono)
            pixel = ((pixel & 0x00FFFFFFu) == srcBack) ? 0xFFFFFFFFu : vx::gfx::kOpaque;
        return true;
    };

    // A plain copy between DCs of one format needs no per-pixel work.
    const bool plainCopy = request.kind == BlitKind::Rop && rop == 0xCC && srcMono == dstMono && !mirrorX
                        && !mirrorY && dstWidth == srcWidth && dstHeight == srcHeight;
    if (plainCopy) {
        // Destination pixels whose source lies inside the source surface.
        const RECT sourceArea{dstRect.left - srcRect.left, dstRect.top - srcRect.top,
                              dstRect.left - srcRect.left + src->Target()->Width(),
                              dstRect.top - srcRect.top + src->Target()->Height()};
        RECT copyArea{};
        if (::IntersectRect(&copyArea, &dstRect, &sourceArea)) {
            vx::gfx::ForEachClipped(*dst, copyArea, [&](const RECT& piece) {
                const std::size_t count = static_cast<std::size_t>(piece.right - piece.left);
                for (int y = piece.top; y < piece.bottom; ++y) {
                    const std::uint32_t* from = view->Pointer(piece.left - dstRect.left + srcRect.left,
                                                              y - dstRect.top + srcRect.top);
                    std::uint32_t* to = surface->Row(y) + piece.left;
                    for (std::size_t i = 0; i < count; ++i)
                        to[i] = from[i] | vx::gfx::kOpaque;
                }
            });
        }
        surface->MarkChanged();
        return TRUE;
    }

    vx::gfx::ForEachClipped(*dst, dstRect, [&](const RECT& piece) {
        for (int y = piece.top; y < piece.bottom; ++y) {
            std::uint32_t* row = surface->Row(y);
            for (int x = piece.left; x < piece.right; ++x) {
                std::uint32_t sourceValue = 0;
                if (needsSource && !sourcePixel(x, y, sourceValue))
                    continue;
                std::uint32_t result = 0;
                switch (request.kind) {
                case BlitKind::Transparent:
                    if ((sourceValue & 0x00FFFFFFu) == request.key)
                        continue;
                    result = sourceValue | vx::gfx::kOpaque;
                    break;
                case BlitKind::Alpha: {
                    const unsigned constant = request.blend.SourceConstantAlpha;
                    const unsigned alpha = (request.blend.AlphaFormat & AC_SRC_ALPHA)
                                         ? ((sourceValue >> 24) * constant + 127) / 255 : constant;
                    auto channel = [&](int shift) {
                        const unsigned s = (((sourceValue >> shift) & 0xFF) * constant + 127) / 255;
                        const unsigned d = (row[x] >> shift) & 0xFF;
                        return std::min(255u, s + (d * (255 - alpha) + 127) / 255) << shift;
                    };
                    result = vx::gfx::kOpaque | channel(16) | channel(8) | channel(0);
                    break;
                }
                case BlitKind::Rop: {
                    std::uint32_t patternValue = 0;
                    if (usesPattern && !pattern.Sample(x - dstOrigin.x, y - dstOrigin.y, patternValue))
                        continue;
                    result = vx::gfx::Rop3(rop, patternValue, sourceValue, row[x]);
                    break;
                }
                }
                row[x] = dstMono ? vx::gfx::ToMonochrome(result) : result;
            }
        }
    });
    surface->MarkChanged();
    return TRUE;
}
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop)
{
    DeviceContext* context = Dc(dc);
    const unsigned index = (rop >> 16) & 0xFF;
    if (!context || vx::gfx::Rop3UsesSource(index))
        return FALSE;
    if (!context->Target())
        return FALSE;
    const RECT rect = vx::gfx::OffsetRectBy(vx::gfx::NormaliseRect(RECT{x, y, x + width, y + height}),
                                            context->LogicalToSurfaceOffset());
    vx::gfx::PaintRect(*context, rect, BrushSampler(*context, context->Current().brush.get()), index);
    return TRUE;
}

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop)
{
    BlitRequest request;
    request.x = x;
    request.y = y;
    request.width = std::abs(width);
    request.height = std::abs(height);
    request.sourceX = sourceX;
    request.sourceY = sourceY;
    request.sourceWidth = std::abs(width);
    request.sourceHeight = std::abs(height);
    request.rop = rop;
    return Blit(dc, source, request);
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, DWORD rop)
{
    BlitRequest request;
    request.x = x;
    request.y = y;
    request.width = width;
    request.height = height;
    request.sourceX = sourceX;
    request.sourceY = sourceY;
    request.sourceWidth = sourceWidth;
    request.sourceHeight = sourceHeight;
    request.rop = rop;
    return Blit(dc, source, request);
}

BOOL TransparentBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, UINT transparent)
{
    if (width < 0 || height < 0 || sourceWidth < 0 || sourceHeight < 0)
        return FALSE;
    BlitRequest request;
    request.x = x;
    request.y = y;
    request.width = width;
    request.height = height;
    request.sourceX = sourceX;
    request.sourceY = sourceY;
    request.sourceWidth = sourceWidth;
    request.sourceHeight = sourceHeight;
    request.kind = BlitKind::Transparent;
    // The key is compared with the source pixel as a colour (0x00BBGGRR).
    request.key = vx::gfx::ToArgb(transparent) & 0x00FFFFFFu;
    return Blit(dc, source, request);
}

BOOL AlphaBlend(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, BLENDFUNCTION blend)
{
    if (width < 0 || height < 0 || sourceWidth < 0 || sourceHeight < 0 || blend.BlendOp != AC_SRC_OVER)
        return FALSE;
    BlitRequest request;
    request.x = x;
    request.y = y;
    request.width = width;
    request.height = height;
    request.sourceX = sourceX;
    request.sourceY = sourceY;
    request.sourceWidth = sourceWidth;
    request.sourceHeight = sourceHeight;
    request.kind = BlitKind::Alpha;
    request.blend = blend;
    return Blit(dc, source, request);
}
