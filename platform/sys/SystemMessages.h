#pragma once

#include <cstdarg>

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"

// The system's own German texts for its error codes, as FormatMessageA gives
// them (code page 1252, ending in "\r\n" as the system's texts do).
#define FORMAT_MESSAGE_IGNORE_INSERTS  0x00000200
#define FORMAT_MESSAGE_FROM_SYSTEM     0x00001000
#define FORMAT_MESSAGE_MAX_WIDTH_MASK  0x000000FF

// Only FORMAT_MESSAGE_FROM_SYSTEM into the caller's buffer is offered: the
// text of `messageId` (any language asks for German). Returns the length
// written without the terminating zero; 0 with ERROR_MR_MID_NOT_FOUND for a
// code without a text, ERROR_INSUFFICIENT_BUFFER when it does not fit and
// ERROR_INVALID_PARAMETER for other flags or no buffer.
VXHOST_API DWORD FormatMessageA(DWORD flags, const void* source, DWORD messageId, DWORD languageId, LPSTR buffer,
                                DWORD size, va_list* arguments);
