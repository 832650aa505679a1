#pragma once

#include <cstdint>

#include "platform/core/WinTypes.h"
#include "platform/gfx/Region.h"
#include "platform/ui/internal/WindowRecord.h"

// Painting helpers shared inside the window system.
namespace vx::ui
{
// The first visible window (top-level windows in z-order, parents before
// children) that needs WM_PAINT, within `filter`'s tree when given.
HWND FindWindowToPaint(HWND filter);
bool NeedsPaint(const WindowRecord& record);
std::uint64_t PaintGeneration(HWND hWnd);
void ValidateAll(HWND hWnd);
// Marks for painting whatever of the top-level window's windows lies in
// `area` (top-level coordinates), except the tree of `except`.
void InvalidateTopLevelArea(HWND topLevel, const RECT& area, HWND except = nullptr);
// What of a window can be seen, in its top-level window's coordinates:
// the client area or the whole window, cut by ancestors, siblings and children
// as the clip styles say.
vx::gfx::Region VisibleRegion(const WindowRecord& record, bool clientOnly);
}
