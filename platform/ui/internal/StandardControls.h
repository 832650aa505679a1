#pragma once

#include "platform/core/WinTypes.h"

// The procedures of the standard control classes. Each keeps its state on the
// window record (ControlStateSlot.h), so a superclass that reuses a procedure
// (as "VelBmpBttn" does with "BUTTON") gets the same behaviour.
namespace vx::ui
{
LRESULT ButtonProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT UpDownProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ToolTipProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StatusBarProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Keeps its state on the window record (controls/ListView.cpp).
LRESULT ListViewProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Sends WM_COMMAND with a notification code to the control's parent.
void NotifyParent(HWND control, WORD code);
// The start of a control's painting: the client area filled with the brush
// the parent gives for `colourMessage` (WM_CTLCOLORBTN, ...; the system colour
// `defaultColour` when it gives none), the control's font selected and text
// drawn without background.
void PaintControlBackground(HWND control, HDC dc, const RECT& client, UINT colourMessage, int defaultColour);

// The font a control was given with WM_SETFONT (drawing falls back to the
// default GUI font); it goes with the window.
HFONT ControlFont(HWND control);
void SetControlFont(HWND control, HFONT font);
}
