#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"

namespace vx::ui
{
// One control of a dialog template; the rectangle in dialog units.
struct DialogItemTemplate
{
    std::string className;    // "BUTTON", "EDIT", "STATIC", ... or a registered class
    std::string text;         // code page 1252
    int id = 0;
    DWORD style = WS_VISIBLE_DEFAULT;   // WS_CHILD is added when created
    static constexpr DWORD WS_VISIBLE_DEFAULT = 0x10000000u;
    DWORD exStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

// A dialog layout, built in code or read from a small text description
// (resource type "DIALOG"), one statement per line:
//
//   DIALOG 0 0 200 100                     position and size in dialog units
//   CAPTION "Einstellungen"
//   STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
//   EXSTYLE WS_EX_CONTROLPARENT
//   FONT 8 "MS Sans Serif"
//   CLASS "MyDialogClass"                  optional window class
//   CONTROL "&Name:" -1 STATIC SS_LEFT 7 7 40 8
//   CONTROL "" 100 EDIT ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP 50 7 100 12
//   CONTROL "OK" IDOK BUTTON BS_DEFPUSHBUTTON | WS_TABSTOP 40 80 50 14 [exstyle]
//
// Controls are visible unless their style says "NOT WS_VISIBLE" (as in the
// classic resource scripts); "NOT name" removes any bit.
// Styles are names or numbers joined by "|"; ids are numbers or IDOK,
// IDCANCEL, ... ; texts are in UTF-8 in the file and code page 1252 here.
// Lines starting with "#" or "//" are comments.
struct VXHOST_API DialogTemplate
{
    std::string caption;
    std::string className;    // empty: the standard dialog class
    DWORD style = WS_POPUP_DEFAULT;
    DWORD exStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::string fontName = "MS Sans Serif";
    int pointSize = 8;
    std::vector<DialogItemTemplate> items;

    static constexpr DWORD WS_POPUP_DEFAULT = 0x80000000u | 0x00C00000u | 0x00080000u | 0x80u;

    // False with a message for text that is not a template.
    static bool Parse(std::string_view text, DialogTemplate& result, std::string* error = nullptr);
    // A template of the resource chain (type "DIALOG"), parsed once and kept.
    static std::shared_ptr<const DialogTemplate> Load(HINSTANCE instance, LPCSTR name);
    // A style expression ("WS_CHILD | 0x10 | NOT WS_VISIBLE") applied to
    // `base`; false for an unknown name.
    static bool ParseStyle(std::string_view text, DWORD& style, DWORD base = 0);
};
}
