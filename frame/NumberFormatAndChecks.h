#pragma once

#include <cstddef>

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

// Small free functions shared by the whole library: the assertion box, number
// formatting with the Windows separators, file and directory tests.

// Shows the non-fatal assertion box when `condition` is FALSE and goes on;
// always returns 0.
VXTOOL_API short AssertWin(BOOL condition, const char* expression, const char* file, long line);

// The library's own consistency check: the box names the expression, the
// source file and the line, and execution continues.
#define VX_ASSERT(condition) AssertWin((condition) ? TRUE : FALSE, #condition, __FILE__, __LINE__)

// "%ld" of value, grouped by three with the thousands separator when `group`
// is non-zero. 0 on a null pointer, else 1; `out` must hold the result.
VXTOOL_API int WinLongFormat(char* out, long value, int group);

// `value` through the caller's printf format (one double argument), then the
// decimal separator put in and the integer digits grouped.
VXTOOL_API int WinDoubleFormat(char* out, CString* format, double value);

// Number grouping reads the separators from WIN.INI [intl] once; this makes the
// next call read them again (after the settings changed).
VXTOOL_API void WinResetSeparators();

VXTOOL_API int VXFileExists(const char* path);
VXTOOL_API int VXDirExists(const char* path);

// The same with the size of `out`: 0 when the result does not fit.
VXTOOL_API int WinLongFormat(char* out, std::size_t outSize, long value, int group);
VXTOOL_API int WinDoubleFormat(char* out, std::size_t outSize, const CString* format, double value);
