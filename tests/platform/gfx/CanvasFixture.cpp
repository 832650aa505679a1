/*
 * Implements Canvas: the constructor creates a memory DC and its bitmap, and the destructor
 * releases them in reverse order. Fill, At, Count and Pixels all work directly on the surface
 * behind the DC.
 */
#include "tests/platform/gfx/CanvasFixture.h"

namespace gfxtest
{
Canvas::Canvas(int width, int height, COLORREF fill) : m_width(width), m_height(height)
{
    m_dc = CreateCompatibleDC(nullptr);
    m_bitmap = CreateCompatibleBitmap(m_dc, width, height);
    m_previous = SelectObject(m_dc, m_bitmap);
    Fill(fill);
}

Canvas::~Canvas()
{
    // The original bitmap goes back first so that m_bitmap is no longer selected when it is
    // deleted.
    SelectObject(m_dc, m_previous);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
}

void Canvas::Fill(COLORREF color)
{
    auto surface = vx::gfx::SurfaceOfDC(m_dc);
    // Converts a COLORREF, which has red in its low byte, to the surface's opaque 0xAARRGGBB form;
    // RGB(255, 0, 0) becomes 0xFFFF0000.
    surface->Fill(0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color));
}

COLORREF Canvas::At(int x, int y) const
{
    return vx::gfx::SurfaceOfDC(m_dc)->PixelColorRef(x, y);
}

int Canvas::Count(COLORREF color, RECT area) const
{
    int count = 0;
    // The rectangle is half-open, with right and bottom excluded, so {0, 0, w, h} covers every
    // pixel.
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            count += At(x, y) == color ? 1 : 0;
    }
    return count;
}

int Canvas::Count(COLORREF color) const
{
    return Count(color, RECT{0, 0, m_width, m_height});
}

std::vector<std::uint32_t> Canvas::Pixels() const
{
    auto surface = vx::gfx::SurfaceOfDC(m_dc);
    std::vector<std::uint32_t> pixels;
    // Rows are appended top to bottom, giving width times height values that are equal only for
    // identical images.
    for (int y = 0; y < surface->Height(); ++y)
        pixels.insert(pixels.end(), surface->Row(y), surface->Row(y) + surface->Width());
    return pixels;
}
}
