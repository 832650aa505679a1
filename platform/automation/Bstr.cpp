/*
 * Implements automation strings as one malloc block: a four-byte byte count, the UTF-16 units, and
 * one zero unit, with the BSTR pointing at the first unit. Every allocation goes through one
 * helper that writes the header and terminator. Length queries read the header back, and freeing
 * steps back to the block start. The converters move text between this form and code page 1252 or
 * UTF-8, one code unit or sequence at a time.
 */
#include "platform/automation/Bstr.h"

#include <cstdlib>
#include <cstring>

#include "platform/core/Cp1252.h"

namespace
{
// The byte length lives in the four bytes before the text.
std::uint32_t* Header(BSTR text)
{
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(text) - sizeof(std::uint32_t));
}

BSTR AllocateUninitialised(UINT length)
{
    const std::size_t bytes = static_cast<std::size_t>(length) * sizeof(OLECHAR);
    // Lengths whose byte count passes this cap give null, which callers treat as out of memory.
    if (bytes > 0x7FFFFFF0u)
        return nullptr;
    // Header, text and one extra unit for the terminating zero, which the stored count leaves out.
    auto* block = static_cast<char*>(std::malloc(sizeof(std::uint32_t) + bytes + sizeof(OLECHAR)));
    if (block == nullptr)
        return nullptr;
    const auto byteLength = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &byteLength, sizeof byteLength);
    auto* text = reinterpret_cast<BSTR>(block + sizeof(std::uint32_t));
    // The text itself stays uninitialised; callers fill units 0 to length-1.
    text[length] = 0;
    return text;
}

void AppendUtf8(char32_t codePoint, std::string& out)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}
}

BSTR SysAllocString(LPCOLESTR text)
{
    if (text == nullptr)
        return nullptr;
    UINT length = 0;
    // Counts units up to the first zero, so text after an embedded zero is not copied.
    while (text[length] != 0)
        ++length;
    return SysAllocStringLen(text, length);
}

BSTR SysAllocStringLen(LPCOLESTR text, UINT length)
{
    BSTR copy = AllocateUninitialised(length);
    if (copy != nullptr) {
        // A null source gives a zeroed string of the asked length, e.g. length 3 yields three zero
        // units plus the terminator.
        if (text != nullptr)
            std::memcpy(copy, text, static_cast<std::size_t>(length) * sizeof(OLECHAR));
        else
            std::memset(copy, 0, static_cast<std::size_t>(length) * sizeof(OLECHAR));
    }
    return copy;
}

void SysFreeString(BSTR text)
{
    // Freeing must start at the header, four bytes before the pointer the caller holds.
    if (text != nullptr)
        std::free(Header(text));
}

UINT SysStringLen(BSTR text)
{
    // The header holds bytes, not units: e.g. 10 bytes gives 5 units.
    return text == nullptr ? 0 : *Header(text) / sizeof(OLECHAR);
}

UINT SysStringByteLen(BSTR text)
{
    return text == nullptr ? 0 : *Header(text);
}

namespace vx
{
BSTR AllocBstrFromCp1252(std::string_view text)
{
    // Checked before the narrowing cast to UINT; each byte becomes exactly one UTF-16 unit.
    if (text.size() > 0x3FFFFFF0u)
        return nullptr;
    BSTR copy = AllocateUninitialised(static_cast<UINT>(text.size()));
    if (copy == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < text.size(); ++i)
        copy[i] = static_cast<OLECHAR>(cp1252::ToUnicode(static_cast<unsigned char>(text[i])));
    return copy;
}

BSTR AllocBstrFromUtf8(std::string_view utf8)
{
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // Continuation bits are not checked, only masked: e.g. E2 82 AC gives (0x2 << 12) | (0x02
        // << 6) | 0x2C = 0x20AC.
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = 0xFFFD;
        // A stray continuation byte is consumed alone and gives U+FFFD.
        if (lead >= 0x80 && lead < 0xC0) {
            length = 1;
        } else if (i + length > utf8.size()) {
            length = utf8.size() - i;
        } else if (length == 1) {
            code = lead;
        } else {
            code = lead & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        // Code points past the basic plane split into a surrogate pair; e.g. U+1F600 becomes
        // 0xD83D 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (code >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    return SysAllocStringLen(units.data(), static_cast<UINT>(units.size()));
}

CString Cp1252FromBstr(BSTR text)
{
    const UINT length = SysStringLen(text);
    // Sized for one byte per unit; a surrogate pair yields only one byte, so the string is trimmed
    // afterwards.
    std::string bytes(length, '\0');
    UINT out = 0;
    for (UINT i = 0; i < length; ++i) {
        char32_t codePoint = text[i];
        // A surrogate pair stands for one character outside the code page.
        if (codePoint >= 0xD800 && codePoint < 0xDC00 && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            ++i, codePoint = 0x10000;
        // A pair is passed on as 0x10000, a code point the code page cannot hold, so the two units
        // give one byte.
        bytes[out++] = static_cast<char>(cp1252::FromUnicode(codePoint));
    }
    bytes.resize(out);
    return CString(bytes);
}

void AppendUtf8FromBstr(BSTR text, std::string& out)
{
    const UINT length = SysStringLen(text);
    // Reserves one byte per unit; wider characters grow the string further.
    out.reserve(out.size() + length);
    for (UINT i = 0; i < length; ++i) {
        char32_t unit = text[i];
        if (unit < 0x80) {
            out += static_cast<char>(unit);
            continue;
        }
        // A high surrogate followed by a low one combines into one code point; e.g. 0xD83D 0xDE00
        // gives U+1F600 and four UTF-8 bytes.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            unit = 0xFFFD;
        }
        AppendUtf8(unit, out);
    }
}
}
