#pragma once

#include "platform/core/WinTypes.h"

// Which display the windows go to. Headless (the default) shows nothing and
// captures windows as PNG; SDL2 gives each top-level window a real window.
namespace vx::backend
{
enum class Kind
{
    Headless,
    Sdl,
};

// VX_BACKEND ("sdl" or "headless") decides; without it a program that
// prefers a display gets SDL when one is there (DISPLAY or WAYLAND_DISPLAY).
Kind Choose(bool preferDisplay);
// The variable's value when it names no back end (empty otherwise), so the
// caller can say so.
const char* UnknownChoice();

// Paints what is due and writes the window as the user would see it.
bool CaptureWindow(HWND hWnd, const char* pngPathUtf8);
// Paints what is due and writes an area of the screen: every visible
// top-level window in it, the lower ones covered by those above (an open
// list or menu over its dialog), on the desktop colour.
bool CaptureScreen(const RECT& area, const char* pngPathUtf8);
}
