#pragma once

#include <cstdint>

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"

// What the basic classes need from the layers above them, as hooks those
// layers install (platform/sys installs both when the library loads): the
// wall clock of the date and time classes, and the box that
// CException::ReportError shows. Core itself knows neither.
namespace vx
{
// UTC milliseconds since 1970.
using WallClockFunction = std::int64_t (*)();
// Shows a text in a framework message box of the given MB_ style; the answer.
using ErrorBoxFunction = int (*)(const char* text, UINT type);

VXHOST_API void InstallWallClock(WallClockFunction clock) noexcept;
VXHOST_API void InstallErrorBox(ErrorBoxFunction box) noexcept;

// Now, from the installed clock; the system clock until one is installed.
VXHOST_API std::int64_t WallClockNow();
// Shows the box through the installed hook; without one the text goes to the
// misuse channel and the answer is IDOK.
VXHOST_API int ShowErrorBox(const char* text, UINT type);
}
