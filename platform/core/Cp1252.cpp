/*
 * Converts between code page 1252 and UTF-8 by way of Unicode code points: ToUnicode maps each
 * byte, with a table for 0x80..0x9F, and FromUnicode reverses it by searching that table. ToUtf8
 * encodes byte by byte through AppendUtf8, and FromUtf8 decodes with DecodeUtf8, writing the
 * fallback byte for each malformed byte and each code point the code page lacks.
 */
#include "platform/core/Cp1252.h"

namespace vx::cp1252
{
namespace
{
// 0x80..0x9F; everything else equals its code point.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Picks 1 to 4 bytes by the code point's range; 0xE9 gives 0xC0 | (0xE9 >> 6) = 0xC3 and then 0x80
// | (0xE9 & 0x3F) = 0xA9.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns false on a malformed one and
// then consumes a single byte.
bool DecodeUtf8(std::string_view text, std::size_t& i, char32_t& cp)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        ++i;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1; cp = lead & 0x1F; min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2; cp = lead & 0x0F; min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3; cp = lead & 0x07; min = 0x10000;
    } else {
        ++i;
        return false;
    }
    // The last continuation byte would sit at i + extra, which must lie inside the text: with 2
    // bytes left and extra 2 the sequence is cut off.
    if (i + extra >= text.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Rejects overlong forms, values above 0x10FFFF and surrogate halves; C0 80 decodes to 0,
    // below the minimum 0x80, and fails.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += extra + 1;
    return true;
}
}

char32_t ToUnicode(unsigned char byte) noexcept
{
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

unsigned char FromUnicode(char32_t cp, unsigned char fallback) noexcept
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    // A code point found at table index k maps back to byte 0x80 + k; anything else outside
    // 0x00..0x7F and 0xA0..0xFF gets the fallback.
    for (int k = 0; k < 32; ++k) {
        if (kHighControls[k] == cp)
            return static_cast<unsigned char>(0x80 + k);
    }
    return fallback;
}

std::string ToUtf8(std::string_view text)
{
    std::string out;
    // Reserves an eighth more for bytes that need several UTF-8 bytes; longer output just grows
    // the string.
    out.reserve(text.size() + text.size() / 8);
    for (char c : text)
        AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string FromUtf8(std::string_view utf8, unsigned char fallback)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (DecodeUtf8(utf8, i, cp))
            out += static_cast<char>(FromUnicode(cp, fallback));
        else
            out += static_cast<char>(fallback);
    }
    return out;
}
}
