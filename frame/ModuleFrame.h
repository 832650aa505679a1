#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/WinTypes.h"

// The library as a module of the host process. Loading the library registers
// it as the module "VxTool250" with its string, bitmap and menu resources and
// appends it to the resource chain, before any other static object of the
// library is built.

// Appends the library to the resource chain of the caller (again); adding it a
// second time changes nothing. Always returns 1.
VXTOOL_C_API int LinkVxToolLibrary();

// The library's module handle; null before the library is loaded.
VXTOOL_API HINSTANCE GetVxToolDll();

// The registered mouse-wheel message "MSWHEEL_ROLLMSG", registered when the
// library is loaded (ON_REGISTERED_MESSAGE takes it).
VXTOOL_API extern const UINT VxMsWheelRollMessage;

// The screen's colour depth and palette kind. The depth (bits per pixel x
// planes of the desktop window's device context) is measured on the first call
// and again when `refresh` is 1. Mode 1 returns the depth; otherwise: -1 below
// 8 bits, 1 when the screen cannot be measured, else bit 0x200 of RASTERCAPS
// (0 or 1), and 2 for 12 bits or more without a palette.
VXTOOL_API int VXGetColorResolution(int mode, int refresh);
