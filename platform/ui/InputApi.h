#pragma once

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/UiStructs.h"

// Keyboard focus, activation, mouse capture, key state, the mouse cursor and
// the caret.

// SetFocus sends WM_KILLFOCUS (with the new window) to the old focus and
// WM_SETFOCUS (with the old window) to the new one; a window of an inactive
// top-level window activates that window first.
VXHOST_API HWND SetFocus(HWND hWnd);
VXHOST_API HWND GetFocus();
VXHOST_API HWND SetActiveWindow(HWND hWnd);
VXHOST_API HWND GetActiveWindow();
VXHOST_API BOOL SetForegroundWindow(HWND hWnd);
VXHOST_API HWND GetForegroundWindow();
VXHOST_API HWND SetCapture(HWND hWnd);
VXHOST_API BOOL ReleaseCapture();
VXHOST_API HWND GetCapture();

VXHOST_API SHORT GetKeyState(int virtualKey);
VXHOST_API SHORT GetAsyncKeyState(int virtualKey);
VXHOST_API BOOL GetKeyboardState(PBYTE keyState);
VXHOST_API BOOL SetKeyboardState(PBYTE keyState);
VXHOST_API UINT MapVirtualKeyA(UINT code, UINT mapType);

VXHOST_API BOOL TrackMouseEvent(LPTRACKMOUSEEVENT eventTrack);
#define _TrackMouseEvent TrackMouseEvent
VXHOST_API UINT GetDoubleClickTime();

// Cursors are shared handles; the standard ones (IDC_...) are always there.
VXHOST_API HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR cursorName);
inline HCURSOR LoadCursor(HINSTANCE instance, LPCSTR cursorName)
{
    return LoadCursorA(instance, cursorName);
}
VXHOST_API HCURSOR SetCursor(HCURSOR cursor);
VXHOST_API HCURSOR GetCursor();
VXHOST_API int ShowCursor(BOOL show);
VXHOST_API BOOL GetCursorPos(LPPOINT point);
VXHOST_API BOOL SetCursorPos(int x, int y);
VXHOST_API BOOL DestroyCursor(HCURSOR cursor);

// The caret: one per thread, owned by a window; it blinks on a timer of the
// host clock while shown.
VXHOST_API BOOL CreateCaret(HWND hWnd, HBITMAP bitmap, int width, int height);
VXHOST_API BOOL DestroyCaret();
VXHOST_API BOOL SetCaretPos(int x, int y);
VXHOST_API BOOL GetCaretPos(LPPOINT point);
VXHOST_API BOOL ShowCaret(HWND hWnd);
VXHOST_API BOOL HideCaret(HWND hWnd);
VXHOST_API UINT GetCaretBlinkTime();
VXHOST_API BOOL SetCaretBlinkTime(UINT milliseconds);

namespace vx::ui
{
// What the caret looks like now (for painting and tests).
struct CaretInfo
{
    HWND owner = nullptr;
    RECT rect{};           // client coordinates of the owner
    int hideCount = 0;     // shown when 0
    bool blinkOn = false;  // the phase of the blink
};
VXHOST_API CaretInfo GetCaretInfo();
}
