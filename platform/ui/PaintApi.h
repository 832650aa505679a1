#pragma once

#include <memory>

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/UiStructs.h"

namespace vx::gfx
{
class Surface;
}

// Invalidation and painting. Every top-level window owns a surface of its
// size; a window paints into its top-level window's surface through a device
// context moved to its place and clipped to what of it is visible (children
// and siblings cut out as WS_CLIPCHILDREN / WS_CLIPSIBLINGS ask). WM_PAINT
// comes from the queue when nothing else is waiting; BeginPaint sends
// WM_NCPAINT and WM_ERASEBKGND first when they are due.

VXHOST_API HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT paint);
VXHOST_API BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* paint);
// A DC for the client area (null window: a screen-compatible DC).
VXHOST_API HDC GetDC(HWND hWnd);
VXHOST_API HDC GetWindowDC(HWND hWnd);
#define DCX_WINDOW       0x00000001L
#define DCX_CACHE        0x00000002L
#define DCX_NORESETATTRS 0x00000004L
#define DCX_CLIPCHILDREN 0x00000008L
#define DCX_CLIPSIBLINGS 0x00000010L
#define DCX_PARENTCLIP   0x00000020L
#define DCX_EXCLUDERGN   0x00000040L
#define DCX_INTERSECTRGN 0x00000080L
#define DCX_LOCKWINDOWUPDATE 0x00000400L
#define DCX_VALIDATE     0x00200000L
VXHOST_API HDC GetDCEx(HWND hWnd, HRGN clip, DWORD flags);
VXHOST_API int ReleaseDC(HWND hWnd, HDC dc);

VXHOST_API BOOL InvalidateRect(HWND hWnd, LPCRECT rect, BOOL erase);
VXHOST_API BOOL InvalidateRgn(HWND hWnd, HRGN region, BOOL erase);
VXHOST_API BOOL ValidateRect(HWND hWnd, LPCRECT rect);
VXHOST_API BOOL ValidateRgn(HWND hWnd, HRGN region);
VXHOST_API BOOL UpdateWindow(HWND hWnd);
VXHOST_API BOOL RedrawWindow(HWND hWnd, LPCRECT updateRect, HRGN updateRegion, UINT flags);
VXHOST_API BOOL GetUpdateRect(HWND hWnd, LPRECT rect, BOOL erase);
VXHOST_API int GetUpdateRgn(HWND hWnd, HRGN region, BOOL erase);
VXHOST_API BOOL LockWindowUpdate(HWND hWnd);

VXHOST_API BOOL ScrollWindow(HWND hWnd, int dx, int dy, LPCRECT scrollRect, LPCRECT clipRect);
VXHOST_API int ScrollWindowEx(HWND hWnd, int dx, int dy, LPCRECT scrollRect, LPCRECT clipRect, HRGN updateRegion,
                              LPRECT updateRect, UINT flags);

namespace vx::ui
{
// The surface of a window's top-level window (null for a bad handle).
VXHOST_API std::shared_ptr<vx::gfx::Surface> WindowSurface(HWND hWnd);
// The window's rectangle on that surface.
VXHOST_API RECT WindowRectOnSurface(HWND hWnd);
// The colour (0x00BBGGRR) of a client pixel as it was last painted; 0xFFFFFFFF
// outside or for a bad handle.
VXHOST_API COLORREF ClientPixel(HWND hWnd, int x, int y);
// Paints every window that needs it now (the WM_PAINT of the queue, at once).
VXHOST_API void PaintAll();
// Writes the window (its part of the top-level surface) as PNG.
VXHOST_API bool SaveWindowPng(HWND hWnd, const char* hostPathUtf8);
}
