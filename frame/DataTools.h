#pragma once

#include <cstddef>

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

// Hex encoding of byte blocks, byte comparison and the shortening of long
// paths for display.

// Writes each byte as two upper-case hex digits, high nibble first, followed by
// a NUL: `text` needs 2 * length + 1 characters. A length of 0 or less writes
// only the NUL. 0 when a pointer is null, else 1.
VXTOOL_API int BinToAscii(const void* data, short length, char* text);

// Decodes hex pairs up to the terminating NUL (at most 32,767 bytes); a last
// character without a partner is ignored, and lower-case digits are accepted
// as well. A text with any other character decodes nothing and returns 0, as
// does a null pointer; otherwise 1. `data` must hold strlen(text) / 2 bytes.
VXTOOL_API int AsciiToBin(const char* text, void* data);

// The same with the size of `data`: 0 (and nothing written) when the decoded
// bytes would not fit.
VXTOOL_API int AsciiToBin(const char* text, void* data, std::size_t dataSize);

// 0 when a pointer is null; 1 when length is 0; else whether the first `length`
// bytes are equal, the count taken as unsigned 16-bit (so up to 65,535 bytes).
VXTOOL_API int IsEqualData(const void* first, const void* second, short length);

// Shortens a backslash path for display to at most maxLength characters:
// keeps the part up to the first backslash, puts ".." for the directories
// dropped from the left and keeps the last backslash with the file name.
// Paths that fit, have no backslash or have no directory to drop stay as they are.
VXTOOL_API void CheckFilenameLength(CString& path, short maxLength);
