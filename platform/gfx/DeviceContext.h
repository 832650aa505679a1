#pragma once

// The record behind an HDC (host layer only): where it draws, what is selected
// into it, its colours, modes, origins and clip region, and the stack SaveDC
// keeps.
//
// Coordinates: logical (what callers pass) -> device (logical - window origin
// + viewport origin) -> surface (device + the DC's surface origin). Clip
// regions are kept in device coordinates as GDI does; the effective clip in
// surface coordinates is the visible region, the caller's clip region and the
// surface bounds intersected, cached until one of them changes.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gfx/GdiObjectData.h"

namespace vx::gfx
{
class DeviceContext
{
public:
    enum class Kind
    {
        Memory,     // draws into the bitmap selected into it
        Surface,    // draws into a window surface (CreateSurfaceDC)
    };

    struct State
    {
        std::shared_ptr<PenData> pen;
        HGDIOBJ hPen = nullptr;
        std::shared_ptr<BrushData> brush;
        HGDIOBJ hBrush = nullptr;
        std::shared_ptr<FontData> font;
        HGDIOBJ hFont = nullptr;
        std::shared_ptr<BitmapData> bitmap;     // memory DCs only
        HGDIOBJ hBitmap = nullptr;
        std::shared_ptr<PaletteData> palette;
        HGDIOBJ hPalette = nullptr;

        COLORREF textColor = RGB(0, 0, 0);
        COLORREF bkColor = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        UINT textAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
        int rop2 = R2_COPYPEN;
        int polyFillMode = ALTERNATE;
        int stretchMode = BLACKONWHITE;
        int mapMode = MM_TEXT;
        POINT viewportOrg{};
        POINT windowOrg{};
        SIZE viewportExt{1, 1};      // kept for callers; mapping stays 1:1
        SIZE windowExt{1, 1};
        POINT position{};            // current position (MoveToEx/LineTo), logical
        POINT brushOrg{};            // device coordinates
        COLORREF dcBrushColor = RGB(255, 255, 255);
        COLORREF dcPenColor = RGB(0, 0, 0);
        std::optional<Region> clip;  // the caller's clip region, device coordinates
    };

    DeviceContext(Kind kind, HDC handle);

    Kind GetKind() const noexcept { return m_kind; }
    HDC Handle() const noexcept { return m_handle; }

    // The surface drawn into: the window surface or the selected bitmap's.
    Surface* Target() const noexcept;
    std::shared_ptr<Surface> TargetShared() const;
    bool IsMonochrome() const noexcept;

    // Window DCs
    void SetSurfaceTarget(std::shared_ptr<Surface> surface, POINT origin, Region visible, HWND window);
    void SetGeometry(POINT origin, Region visible);
    HWND Window() const noexcept { return m_window; }
    POINT SurfaceOrigin() const noexcept { return m_surfaceOrigin; }

    // Coordinate mapping
    POINT LogicalToDevice(POINT point) const noexcept;
    POINT DeviceToLogical(POINT point) const noexcept;
    RECT LogicalToDevice(const RECT& rect) const noexcept;
    RECT DeviceToLogical(const RECT& rect) const noexcept;
    // Add to a logical point to get surface coordinates.
    POINT LogicalToSurfaceOffset() const noexcept;

    // The region drawing may touch, in surface coordinates.
    const Region& SurfaceClip();
    // The region drawing may touch, in device coordinates, without the
    // caller's clip region (the DC's whole drawable area).
    Region DeviceBounds() const;
    void InvalidateClip() noexcept { m_clipValid = false; }

    State& Current() noexcept { return m_state; }
    const State& Current() const noexcept { return m_state; }

    // SaveDC / RestoreDC. Save returns the new level (1-based); Restore takes
    // a level or a negative count relative to the top.
    int Save();
    bool Restore(int level);

    // Whether this DC still holds a bitmap in its current or any saved state.
    bool HoldsBitmap(const BitmapData* bitmap) const noexcept;

    // Colours of the pen and brush as selected (DC_PEN / DC_BRUSH resolved).
    COLORREF PenColor() const noexcept;
    COLORREF BrushColor() const noexcept;

private:
    Kind m_kind;
    HDC m_handle;
    std::shared_ptr<Surface> m_windowSurface;
    POINT m_surfaceOrigin{};
    Region m_visible;                 // device coordinates
    HWND m_window = nullptr;

    State m_state;
    std::vector<State> m_saved;

    Region m_clipCache;               // surface coordinates
    bool m_clipValid = false;
    const Surface* m_clipSurface = nullptr;
    std::uint64_t m_clipGeneration = 0;
};

// A DC by handle, or null.
DeviceContext* FindDC(HDC dc);
}
