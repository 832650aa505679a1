/*
 * Registers the built-in control window classes in a WindowClassTable and provides small helpers
 * that the control procedures share. The helpers notify a parent through WM_COMMAND, paint a
 * control's background with the brush its parent chooses, and record the font set by WM_SETFONT.
 * The font lives in a per-window ControlFontState slot. SetControlFont writes that slot, and
 * ControlFont and PaintControlBackground read it back for the same window.
 */
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/ControlStateSlot.h"
#include "platform/ui/DialogApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/internal/StandardControls.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/WindowClassTable.h"
#include "platform/ui/internal/WindowInternals.h"


namespace vx::ui
{
namespace
{
// One row of the registration table; RegisterStandardClasses copies each field into a WNDCLASSEXA.
struct StandardClass
{
    const char* name;
    UINT style;
    WNDPROC proc;
    LPCSTR cursor;
    int background;          // COLOR_... + 1, 0 for none
    // Bytes of per-window extra storage, passed as cbWndExtra.
    int windowExtra;
};

// The font a control was given with WM_SETFONT (not owned).
struct ControlFontState : ControlState
{
    HFONT font = nullptr;
};
}

void RegisterStandardClasses(WindowClassTable& classes)
{
    // Every control class reserves 8 extra bytes. The dialog class reserves three LONG_PTR slots
    // on top of those, which gives 3*8+8 = 32 bytes on a 64-bit build.
    const StandardClass standard[] = {
        {"BUTTON", CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, ButtonProc, IDC_ARROW, 0, 8},
        {"EDIT", CS_DBLCLKS | CS_PARENTDC, EditProc, IDC_IBEAM, 0, 8},
        {"STATIC", CS_DBLCLKS | CS_PARENTDC, StaticProc, IDC_ARROW, 0, 8},
        {"COMBOBOX", CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, ComboBoxProc, IDC_ARROW, 0, 8},
        {"LISTBOX", CS_DBLCLKS | CS_PARENTDC, ListBoxProc, IDC_ARROW, 0, 8},
        {"SCROLLBAR", CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, ScrollBarControlProc, IDC_ARROW, 0, 8},
        {"msctls_updown32", CS_HREDRAW | CS_VREDRAW, UpDownProc, IDC_ARROW, 0, 8},
        {"tooltips_class32", CS_DBLCLKS | CS_SAVEBITS, ToolTipProc, IDC_ARROW, 0, 8},
        {"msctls_statusbar32", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, StatusBarProc, IDC_ARROW, 0, 8},
        {"SysListView32", CS_DBLCLKS, ListViewProc, IDC_ARROW, 0, 8},
        {WC_DIALOG, CS_DBLCLKS | CS_SAVEBITS, DefDlgProcA, IDC_ARROW, 0, 3 * static_cast<int>(sizeof(LONG_PTR)) + 8},
    };
    for (const auto& entry : standard) {
        WNDCLASSEXA wndClass{};
        wndClass.cbSize = sizeof wndClass;
        // CS_GLOBALCLASS is added to every entry, whatever style the table row gives.
        wndClass.style = entry.style | CS_GLOBALCLASS;
        wndClass.lpfnWndProc = entry.proc;
        wndClass.cbWndExtra = entry.windowExtra;
        // The standard cursors are fixed values; no lookup is needed here.
        wndClass.hCursor = reinterpret_cast<HCURSOR>(0x10000 + reinterpret_cast<std::uintptr_t>(entry.cursor));
        // A background of 0 gives no class brush. Any other value is passed as the brush handle
        // itself, following the COLOR_... + 1 convention for system colour brushes.
        wndClass.hbrBackground = entry.background ? reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(entry.background)) : nullptr;
        wndClass.lpszClassName = entry.name;
        classes.Register(wndClass, true);
    }
}

// Puts the control's ID in the low word of wParam, the code in the high word, and the control
// handle in lParam. A control without a parent notifies nobody.
void NotifyParent(HWND control, WORD code)
{
    HWND parent = GetParent(control);
    if (parent == nullptr)
        return;
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), reinterpret_cast<LPARAM>(control));
}

// The parent's answer to colourMessage (a WM_CTLCOLOR... message) is used as the fill brush. A
// zero answer, or no parent, falls back to the system brush for defaultColour. Afterwards the
// control's font is selected and the background mode is transparent, so text drawn next sits on
// this fill.
void PaintControlBackground(HWND control, HDC dc, const RECT& client, UINT colourMessage, int defaultColour)
{
    HWND parent = GetParent(control);
    auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessageA(parent, colourMessage, reinterpret_cast<WPARAM>(dc),
                                                                reinterpret_cast<LPARAM>(control)))
                        : nullptr;
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(defaultColour));
    if (HFONT font = ControlFont(control))
        SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
}

HFONT ControlFont(HWND control)
{
    // Returns null when the window has no ControlFontState or was never given a font.
    const ControlFontState* state = FindControlState<ControlFontState>(control);
    return state != nullptr ? state->font : nullptr;
}

void SetControlFont(HWND control, HFONT font)
{
    // Nothing is recorded when ControlStateOf yields no slot for the window.
    if (ControlFontState* state = ControlStateOf<ControlFontState>(control))
        state->font = font;
}
}
