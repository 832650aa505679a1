#pragma once

#include <vector>

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/UiStructs.h"

// Windows and window classes. Handles are ids looked up in the window table:
// a call with a destroyed or made-up handle fails (GetLastError gives
// ERROR_INVALID_WINDOW_HANDLE) and never touches freed memory.

#ifndef ERROR_INVALID_WINDOW_HANDLE
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#endif
#ifndef ERROR_TLW_WITH_WSCHILD
#define ERROR_TLW_WITH_WSCHILD 1406L
#endif
#ifndef ERROR_CANNOT_FIND_WND_CLASS
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#endif
#ifndef ERROR_CLASS_ALREADY_EXISTS
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#endif
#ifndef ERROR_CLASS_DOES_NOT_EXIST
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#endif
#ifndef ERROR_CLASS_HAS_WINDOWS
#define ERROR_CLASS_HAS_WINDOWS 1412L
#endif
#ifndef ERROR_INVALID_INDEX
#define ERROR_INVALID_INDEX 1413L
#endif
#ifndef ERROR_CONTROL_ID_NOT_FOUND
#define ERROR_CONTROL_ID_NOT_FOUND 1421L
#endif
#ifndef ERROR_CLIPBOARD_NOT_OPEN
#define ERROR_CLIPBOARD_NOT_OPEN 1418L
#endif

// ---- Window classes --------------------------------------------------------
// A class belongs to the instance that registered it; CS_GLOBALCLASS makes it
// visible to every instance. Lookups try the instance's classes, then the
// global ones, then the standard classes. Class names compare without case.
VXHOST_API ATOM RegisterClassA(const WNDCLASSA* wndClass);
VXHOST_API ATOM RegisterClassExA(const WNDCLASSEXA* wndClass);
VXHOST_API BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
VXHOST_API BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA wndClass);
VXHOST_API BOOL GetClassInfoExA(HINSTANCE instance, LPCSTR className, LPWNDCLASSEXA wndClass);
VXHOST_API int GetClassNameA(HWND hWnd, LPSTR className, int maxCount);
VXHOST_API DWORD GetClassLongA(HWND hWnd, int index);
VXHOST_API ULONG_PTR GetClassLongPtrA(HWND hWnd, int index);
VXHOST_API ULONG_PTR SetClassLongPtrA(HWND hWnd, int index, LONG_PTR value);

// Framework class registration: registers the class unless one of that name
// exists for the instance already (then TRUE).
VXHOST_API BOOL AfxRegisterClass(WNDCLASSA* wndClass);
// A class named after its style, cursor, brush and icon, registered on first
// use and shared by every later caller with the same attributes.
VXHOST_API LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                      HICON icon = nullptr);

// ---- Creation and destruction ---------------------------------------------
VXHOST_API HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                                int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
inline HWND CreateWindowA(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                          HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    return CreateWindowExA(0, className, windowName, style, x, y, width, height, parent, menu, instance, param);
}
VXHOST_API BOOL DestroyWindow(HWND hWnd);
VXHOST_API BOOL IsWindow(HWND hWnd);

// ---- Procedures ------------------------------------------------------------
VXHOST_API LRESULT DefWindowProcA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
VXHOST_API LRESULT CallWindowProcA(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
inline LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
inline LRESULT CallWindowProc(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(proc, hWnd, message, wParam, lParam);
}

// ---- Attributes ------------------------------------------------------------
// GWL_WNDPROC and other pointer values are only given by the ...Ptr forms;
// the 32-bit forms refuse them (ERROR_INVALID_INDEX) instead of cutting a
// pointer in half.
VXHOST_API LONG GetWindowLongA(HWND hWnd, int index);
VXHOST_API LONG SetWindowLongA(HWND hWnd, int index, LONG value);
VXHOST_API LONG_PTR GetWindowLongPtrA(HWND hWnd, int index);
VXHOST_API LONG_PTR SetWindowLongPtrA(HWND hWnd, int index, LONG_PTR value);
VXHOST_API WORD GetWindowWord(HWND hWnd, int index);
VXHOST_API int GetWindowTextA(HWND hWnd, LPSTR text, int maxCount);
VXHOST_API int GetWindowTextLengthA(HWND hWnd);
VXHOST_API BOOL SetWindowTextA(HWND hWnd, LPCSTR text);
VXHOST_API BOOL EnableWindow(HWND hWnd, BOOL enable);
VXHOST_API BOOL IsWindowEnabled(HWND hWnd);
VXHOST_API BOOL IsWindowVisible(HWND hWnd);
VXHOST_API BOOL IsIconic(HWND hWnd);
VXHOST_API BOOL IsZoomed(HWND hWnd);
VXHOST_API int GetDlgCtrlID(HWND hWnd);

// ---- Relations -------------------------------------------------------------
VXHOST_API HWND GetDesktopWindow();
VXHOST_API HWND GetParent(HWND hWnd);
VXHOST_API HWND SetParent(HWND child, HWND newParent);
VXHOST_API HWND GetAncestor(HWND hWnd, UINT flags);
VXHOST_API HWND GetWindow(HWND hWnd, UINT command);
VXHOST_API HWND GetTopWindow(HWND hWnd);
VXHOST_API HWND GetNextWindow(HWND hWnd, UINT command);
VXHOST_API BOOL IsChild(HWND parent, HWND hWnd);
VXHOST_API HWND GetDlgItem(HWND dialog, int id);
VXHOST_API BOOL EnumChildWindows(HWND parent, WNDENUMPROC enumProc, LPARAM lParam);
VXHOST_API BOOL EnumWindows(WNDENUMPROC enumProc, LPARAM lParam);
VXHOST_API HWND FindWindowA(LPCSTR className, LPCSTR windowName);
VXHOST_API HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName);
VXHOST_API HWND GetLastActivePopup(HWND hWnd);

// ---- Placement -------------------------------------------------------------
VXHOST_API BOOL ShowWindow(HWND hWnd, int command);
VXHOST_API BOOL AnimateWindow(HWND hWnd, DWORD time, DWORD flags);
VXHOST_API BOOL MoveWindow(HWND hWnd, int x, int y, int width, int height, BOOL repaint);
VXHOST_API BOOL SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
VXHOST_API BOOL BringWindowToTop(HWND hWnd);
VXHOST_API BOOL GetWindowRect(HWND hWnd, LPRECT rect);
VXHOST_API BOOL GetClientRect(HWND hWnd, LPRECT rect);
VXHOST_API BOOL ClientToScreen(HWND hWnd, LPPOINT point);
VXHOST_API BOOL ScreenToClient(HWND hWnd, LPPOINT point);
VXHOST_API int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
VXHOST_API HWND WindowFromPoint(POINT point);
VXHOST_API HWND ChildWindowFromPoint(HWND parent, POINT point);
VXHOST_API HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags);
VXHOST_API BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
inline BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu)
{
    return AdjustWindowRectEx(rect, style, menu, 0);
}

namespace vx::ui
{
// Size of the virtual screen that top-level windows live on.
VXHOST_API SIZE ScreenSize();
VXHOST_API void SetScreenSize(int width, int height);
// The top-level windows, the uppermost first (the order EnumWindows gives).
VXHOST_API std::vector<HWND> TopLevelWindows();

// Called for every window right after its record exists and before
// WM_NCCREATE, so an object can attach itself (the framework's creation
// hook). Returns the previous hook.
using CreateHook = void (*)(HWND hWnd, const CREATESTRUCTA* create);
VXHOST_API CreateHook SetCreateHook(CreateHook hook);
}

// ---- Window regions ----------------------------------------------------------
// Stored on the window only (nothing is clipped by them); the region passes to
// the system (its handle is deleted) and goes with the window.
VXHOST_API int SetWindowRgn(HWND window, HRGN region, BOOL redraw);
// Copies the window's region into `region`: SIMPLEREGION/COMPLEXREGION, or
// ERROR when the window has none.
VXHOST_API int GetWindowRgn(HWND window, HRGN region);
