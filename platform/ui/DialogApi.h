#pragma once

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/UiStructs.h"

namespace vx::ui
{
struct DialogTemplate;
}

// The dialog manager: dialog windows made from templates, keyboard
// navigation (Tab and Shift+Tab through WS_TABSTOP controls, arrows inside a
// WS_GROUP group, Return for the default button, Escape for IDCANCEL,
// mnemonics), the default push button and the dialog-item helpers.
//
// Dialog units: the base is the dialog font's average character, 6 x 13
// pixels for the 8-point "MS Sans Serif"; x = units * 6 / 4, y = units * 13 / 8.

typedef INT_PTR (*DLGPROC)(HWND, UINT, WPARAM, LPARAM);

#define DWLP_DLGPROC  static_cast<int>(sizeof(LRESULT))
#define DWLP_USER     static_cast<int>(sizeof(LRESULT) + sizeof(DLGPROC))
#define DLGWINDOWEXTRA 30
#define WC_DIALOG "#32770"

// A dialog from a template, hidden unless the template says WS_VISIBLE.
// WM_INITDIALOG receives `initParam`; TRUE from it focuses the first control
// with WS_TABSTOP. Null when a control's class cannot be found.
VXHOST_API HWND CreateDialogIndirectParamA(HINSTANCE instance, const vx::ui::DialogTemplate* dialogTemplate,
                                           HWND owner, DLGPROC dialogProc, LPARAM initParam);
VXHOST_API HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                                   LPARAM initParam);
// A modal dialog with its own loop; the EndDialog value, or -1.
VXHOST_API INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const vx::ui::DialogTemplate* dialogTemplate,
                                           HWND owner, DLGPROC dialogProc, LPARAM initParam);
VXHOST_API BOOL EndDialog(HWND dialog, INT_PTR result);
VXHOST_API LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
VXHOST_API BOOL IsDialogMessageA(HWND dialog, LPMSG msg);
inline BOOL IsDialogMessage(HWND dialog, LPMSG msg)
{
    return IsDialogMessageA(dialog, msg);
}

VXHOST_API HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
VXHOST_API HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
VXHOST_API BOOL MapDialogRect(HWND dialog, LPRECT rect);
VXHOST_API LONG GetDialogBaseUnits();

VXHOST_API UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
VXHOST_API BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
VXHOST_API UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int maxCount);
VXHOST_API BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
VXHOST_API LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
VXHOST_API BOOL CheckDlgButton(HWND dialog, int id, UINT check);
VXHOST_API UINT IsDlgButtonChecked(HWND dialog, int id);
VXHOST_API BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);

namespace vx::ui
{
// The pixels of a dialog unit pair for a dialog font (base x and y).
VXHOST_API SIZE DialogBaseUnits(const char* fontName, int pointSize);
// Whether a window is a dialog made by the dialog manager.
VXHOST_API bool IsDialogWindow(HWND hWnd);
// The dialog's modal state: true once EndDialog was called (and its value).
VXHOST_API bool DialogEnded(HWND dialog, INT_PTR* result);
}
