#pragma once

#include <string>
#include <string_view>

#include "platform/core/VxHostExport.h"

// Conversion between the system's 8-bit text (Windows code page 1252) and UTF-8
// at the edges: drawing, file names, the clipboard, XML files, text input.
namespace vx::cp1252
{
// The Unicode code point of a code page 1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same value, so every byte string survives a round trip.
VXHOST_API char32_t ToUnicode(unsigned char byte) noexcept;

// The code page 1252 byte of a code point, or `fallback` when it has none.
VXHOST_API unsigned char FromUnicode(char32_t codePoint, unsigned char fallback = '?') noexcept;

VXHOST_API std::string ToUtf8(std::string_view text);

// Invalid UTF-8 sequences and code points without a byte become `fallback`.
VXHOST_API std::string FromUtf8(std::string_view utf8, unsigned char fallback = '?');
}
