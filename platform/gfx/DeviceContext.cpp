/*
 * Holds the drawing state behind a device handle: the selected pen, brush, font, palette and
 * bitmap, the origins, the clip, and a stack of saved states. The target surface is the window
 * surface for surface DCs and the selected bitmap's surface for memory DCs. Coordinates go from
 * logical to device through the origins, then to surface pixels through m_surfaceOrigin. The
 * effective clip is cached until the geometry, a Restore or the surface generation changes it. A
 * new DC starts with stock objects selected.
 */
#include "platform/gfx/DeviceContext.h"

#include "platform/gfx/GdiObjectTable.h"

namespace vx::gfx
{
// Stock objects are selected as GDI does for a new DC. Only memory DCs get the default bitmap,
// since surface DCs draw into m_windowSurface instead.
DeviceContext::DeviceContext(Kind kind, HDC handle) : m_kind(kind), m_handle(handle)
{
    auto& table = GdiObjectTable::Instance();
    m_state.hPen = table.Stock(BLACK_PEN);
    m_state.pen = table.Find<PenData>(m_state.hPen, GdiKind::Pen);
    m_state.hBrush = table.Stock(WHITE_BRUSH);
    m_state.brush = table.Find<BrushData>(m_state.hBrush, GdiKind::Brush);
    m_state.hFont = table.Stock(SYSTEM_FONT);
    m_state.font = table.Find<FontData>(m_state.hFont, GdiKind::Font);
    m_state.hPalette = table.Stock(DEFAULT_PALETTE);
    m_state.palette = table.Find<PaletteData>(m_state.hPalette, GdiKind::Palette);
    if (kind == Kind::Memory) {
        m_state.hBitmap = table.Stock(kDefaultBitmapIndex);
        m_state.bitmap = table.Find<BitmapData>(m_state.hBitmap, GdiKind::Bitmap);
    }
}

Surface* DeviceContext::Target() const noexcept
{
    if (m_kind == Kind::Surface)
        return m_windowSurface.get();
    // A memory DC draws into the surface of its selected bitmap, and gets null when no bitmap is
    // held.
    return m_state.bitmap ? m_state.bitmap->m_surface.get() : nullptr;
}

std::shared_ptr<Surface> DeviceContext::TargetShared() const
{
    if (m_kind == Kind::Surface)
        return m_windowSurface;
    return m_state.bitmap ? m_state.bitmap->m_surface : nullptr;
}

bool DeviceContext::IsMonochrome() const noexcept
{
    return m_kind == Kind::Memory && m_state.bitmap && m_state.bitmap->m_bMonochrome;
}

void DeviceContext::SetSurfaceTarget(std::shared_ptr<Surface> surface, POINT origin, Region visible, HWND window)
{
    m_windowSurface = std::move(surface);
    m_window = window;
    SetGeometry(origin, std::move(visible));
}

void DeviceContext::SetGeometry(POINT origin, Region visible)
{
    m_surfaceOrigin = origin;
    m_visible = std::move(visible);
    // A new origin or visible region makes the cached clip out of date.
    m_clipValid = false;
}

POINT DeviceContext::LogicalToDevice(POINT point) const noexcept
{
    // Only the origins are applied; there is no extent scaling. For example, with windowOrg (10,0)
    // and viewportOrg (100,50), logical (15,5) maps to device (105,55).
    return POINT{point.x - m_state.windowOrg.x + m_state.viewportOrg.x,
                 point.y - m_state.windowOrg.y + m_state.viewportOrg.y};
}

POINT DeviceContext::DeviceToLogical(POINT point) const noexcept
{
    return POINT{point.x + m_state.windowOrg.x - m_state.viewportOrg.x,
                 point.y + m_state.windowOrg.y - m_state.viewportOrg.y};
}

RECT DeviceContext::LogicalToDevice(const RECT& rect) const noexcept
{
    const POINT topLeft = LogicalToDevice(POINT{rect.left, rect.top});
    const POINT bottomRight = LogicalToDevice(POINT{rect.right, rect.bottom});
    return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

RECT DeviceContext::DeviceToLogical(const RECT& rect) const noexcept
{
    const POINT topLeft = DeviceToLogical(POINT{rect.left, rect.top});
    const POINT bottomRight = DeviceToLogical(POINT{rect.right, rect.bottom});
    return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

POINT DeviceContext::LogicalToSurfaceOffset() const noexcept
{
    // Adding the surface origin after the logical-to-device shift gives the offset straight to
    // surface pixels.
    return POINT{m_state.viewportOrg.x - m_state.windowOrg.x + m_surfaceOrigin.x,
                 m_state.viewportOrg.y - m_state.windowOrg.y + m_surfaceOrigin.y};
}

Region DeviceContext::DeviceBounds() const
{
    const Surface* surface = Target();
    if (!surface)
        return Region();
    Region bounds(0, 0, surface->Width(), surface->Height());
    // The surface rectangle is moved into device coordinates, and surface DCs are also limited to
    // their visible region.
    bounds.Offset(-m_surfaceOrigin.x, -m_surfaceOrigin.y);
    if (m_kind == Kind::Surface)
        bounds.Intersect(m_visible);
    return bounds;
}

const Region& DeviceContext::SurfaceClip()
{
    const Surface* surface = Target();
    const std::uint64_t generation = surface ? surface->Generation() : 0;
    // The cache is reused while the surface object and its generation stay the same, so drawing
    // into a changed surface recomputes the clip.
    if (m_clipValid && m_clipSurface == surface && m_clipGeneration == generation)
        return m_clipCache;
    Region clip = DeviceBounds();
    if (m_state.clip)
        clip.Intersect(*m_state.clip);
    // The clip is built in device coordinates and then shifted back to surface pixel coordinates.
    clip.Offset(m_surfaceOrigin.x, m_surfaceOrigin.y);
    m_clipCache = std::move(clip);
    m_clipValid = true;
    m_clipSurface = surface;
    m_clipGeneration = generation;
    return m_clipCache;
}

int DeviceContext::Save()
{
    m_saved.push_back(m_state);
    // The returned level is the stack depth after the push, so the first save is level 1.
    return static_cast<int>(m_saved.size());
}

bool DeviceContext::Restore(int level)
{
    const int depth = static_cast<int>(m_saved.size());
    // A negative level counts back from the top of the stack. With a depth of 3, -1 targets 3.
    // Level 2 restores the second save and trims the stack to one entry, and level 0 is rejected.
    const int target = level < 0 ? depth + level + 1 : level;
    if (level == 0 || target < 1 || target > depth)
        return false;
    m_state = m_saved[static_cast<std::size_t>(target - 1)];
    m_saved.resize(static_cast<std::size_t>(target - 1));
    m_clipValid = false;
    return true;
}

bool DeviceContext::HoldsBitmap(const BitmapData* bitmap) const noexcept
{
    if (m_state.bitmap.get() == bitmap)
        return true;
    // Saved states are checked too, because a Restore can select a bitmap again.
    for (const State& saved : m_saved) {
        if (saved.bitmap.get() == bitmap)
            return true;
    }
    return false;
}

COLORREF DeviceContext::PenColor() const noexcept
{
    if (!m_state.pen)
        return 0;
    // A DC pen draws with the colour set on the DC, not the pen's own colour. With no pen selected
    // the result is 0.
    return m_state.pen->m_bDCPen ? m_state.dcPenColor : m_state.pen->m_color;
}

COLORREF DeviceContext::BrushColor() const noexcept
{
    if (!m_state.brush)
        return 0;
    return m_state.brush->m_bDCBrush ? m_state.dcBrushColor : m_state.brush->m_color;
}

DeviceContext* FindDC(HDC dc)
{
    return GdiObjectTable::Instance().FindDC(dc);
}
}
