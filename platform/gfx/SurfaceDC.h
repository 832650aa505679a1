#pragma once

#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/core/VxHostExport.h"
#include "platform/gfx/Region.h"
#include "platform/gfx/Surface.h"

// The seam between the window system and drawing. The window system owns the
// windows, their surfaces and their visible areas; to paint a window it asks
// for a device context that draws into the top-level window's surface, moved
// to the window's place in it and clipped to what of the window is visible.
//
//   top-level surface:  +---------------------------------+
//                       |   origin (x, y) of the child    |
//                       |      +------------+             |
//                       |      | visible    |  <- clip, in the DC's own
//                       |      | part       |     coordinates (0,0 = origin)
//                       |      +------------+             |
//                       +---------------------------------+
//
// The DC behaves like any other (SelectObject, DrawText, BitBlt, SaveDC,
// SelectClipRgn, ...): the caller's clip region is intersected with the visible
// region, never replaces it. Release it with DeleteDC (ReleaseDC and EndPaint
// do that). The DC keeps the surface alive while it exists.
namespace vx::gfx
{
// `visible` and `origin`: see above. `window` is only remembered (WindowFromDC).
VXHOST_API HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, const Region& visible,
                               HWND window = nullptr);
VXHOST_API HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, const RECT& visible,
                               HWND window = nullptr);

// Moves a DC made by CreateSurfaceDC (a class or own DC kept across paints) and
// replaces its visible region. The caller's clip region and state stay. FALSE
// for any other DC or a bad handle.
VXHOST_API BOOL SetSurfaceDCGeometry(HDC dc, POINT origin, const Region& visible);

// The surface a DC draws into (a window surface, or the bitmap selected into a
// memory DC), or null for a bad handle.
VXHOST_API std::shared_ptr<Surface> SurfaceOfDC(HDC dc);
}

// The window a DC made by CreateSurfaceDC was made for, else null.
VXHOST_API HWND WindowFromDC(HDC dc);
