#pragma once

#include <cstdint>

#include "platform/core/WinTypes.h"
#include "platform/ui/UiStructs.h"
#include "platform/ui/internal/WindowRecord.h"

// Helpers the parts of the window system share (not part of the API).
namespace vx::ui
{
class WindowClassTable;

// Standard classes ("BUTTON", "EDIT", ..., "#32770"), registered once at start.
void RegisterStandardClasses(WindowClassTable& classes);

// Asks the window for its client area (WM_NCCALCSIZE) for a window rectangle
// in parent coordinates; returns the client rectangle in window coordinates.
RECT CalcClientRect(WindowRecord& record, const RECT& windowRect, bool sendMessage);
// The frame widths DefWindowProc gives a style (borders, caption, bars).
RECT DefaultFrameInsets(DWORD style, DWORD exStyle, bool horizontalBar, bool verticalBar);

// Focus, activation and capture leave a window that is being hidden or
// destroyed (and its children).
void LeaveWindow(HWND hWnd, bool destroying);
// Makes a top-level window active (the messages WM_NCACTIVATE, WM_ACTIVATE
// and the focus that DefWindowProc gives).
void ActivateTopLevel(HWND hWnd, UINT how);
// The top-level window to activate after `leaving` goes away.
HWND NextWindowToActivate(HWND leaving);

// Non-client scroll bars: a press on a bar of the window (hit code
// HTHSCROLL/HTVSCROLL) runs the bar's own tracking.
void TrackScrollBarPress(HWND hWnd, int bar, POINT screen);
void ContinueScrollBarTracking(UINT message, POINT screen);
bool IsTrackingScrollBar();
// The bar rectangles in window coordinates (empty when not shown).
RECT ScrollBarRect(const WindowRecord& record, int bar);
// Draws the non-client bars of a window into its window DC.
void PaintScrollBars(HWND hWnd, HDC windowDC);
// Scroll-bar controls (class "SCROLLBAR").
LRESULT ScrollBarControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Caret blinking and ownership.
void CaretWindowGone(HWND hWnd);
void BlinkCaret(std::uint64_t now);
long long CaretBlinkDue();

// Surfaces: a top-level window's surface follows its size.
void UpdateSurfaceSize(WindowRecord& record);
}
