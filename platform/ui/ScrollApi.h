#pragma once

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/UiStructs.h"

// Scroll bars: the non-client bars of WS_HSCROLL/WS_VSCROLL windows (SB_HORZ,
// SB_VERT) and scroll-bar controls (SB_CTL). The bars take clicks on their
// arrows and page areas and drags of the thumb themselves and send
// WM_HSCROLL/WM_VSCROLL to their window (a control: to its parent).
VXHOST_API int SetScrollInfo(HWND hWnd, int bar, LPCSCROLLINFO info, BOOL redraw);
VXHOST_API BOOL GetScrollInfo(HWND hWnd, int bar, LPSCROLLINFO info);
VXHOST_API int SetScrollPos(HWND hWnd, int bar, int position, BOOL redraw);
VXHOST_API int GetScrollPos(HWND hWnd, int bar);
VXHOST_API BOOL SetScrollRange(HWND hWnd, int bar, int minimum, int maximum, BOOL redraw);
VXHOST_API BOOL GetScrollRange(HWND hWnd, int bar, LPINT minimum, LPINT maximum);
VXHOST_API BOOL ShowScrollBar(HWND hWnd, int bar, BOOL show);
VXHOST_API BOOL EnableScrollBar(HWND hWnd, UINT bar, UINT arrows);
