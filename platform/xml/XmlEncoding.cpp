/*
 * Maps encoding names to the supported output encodings, reads the encoding named in an XML
 * declaration, re-encodes serialised UTF-8 markup for output, and finds the first ill-formed UTF-8
 * byte of input. XmlEncodeSerialised walks the markup with a small state machine. Characters the
 * target cannot hold become numeric references in text and attribute values, and fail anywhere
 * else. UTF-16 output is built afterwards from the UTF-8 result. Helpers decode one UTF-8 sequence
 * at a time and write little-endian UTF-16 units.
 */
#include "platform/xml/internal/XmlEncoding.h"

#include <cstdio>

#include "platform/core/Cp1252.h"

namespace
{
// Folds only ASCII letters, so encoding names compare case-insensitively while other bytes pass
// through unchanged.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& ch : out) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return out;
}

// Decodes one UTF-8 sequence at `pos`; malformed bytes come back one by one
// as themselves, so nothing is dropped.
char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    // The lead byte gives the count of continuation bytes: 0xF0 and up 3, 0xE0 and up 2, 0xC0 and
    // up 1; ASCII and stray continuation bytes give 0.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || pos + extra >= text.size()) {
        ++pos;
        return lead;
    }
    // The mask keeps the payload bits of the lead; for C3 A9 it gives 3, then (3 << 6) | 0x29 =
    // U+00E9.
    char32_t value = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        // A non-continuation byte breaks the sequence; only the lead is consumed, so the next byte
        // is decoded on its own.
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return lead;
        }
        value = (value << 6) | (next & 0x3F);
    }
    pos += extra + 1;
    return value;
}

// Puts the candidate output byte into `byte` and answers whether the target encoding can hold the
// code point.
bool Encodable(char32_t codePoint, XmlEncoding encoding, unsigned char& byte)
{
    switch (encoding) {
    case XmlEncoding::Ascii:
        byte = static_cast<unsigned char>(codePoint);
        return codePoint < 0x80;
    case XmlEncoding::Latin1:
        // The C1 range is read back as code page 1252, so it must travel as
        // references to survive the round trip.
        byte = static_cast<unsigned char>(codePoint);
        return codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF);
    case XmlEncoding::Windows1252:
        // A result of 0 is taken as unmappable unless the code point is itself 0.
        byte = vx::cp1252::FromUnicode(codePoint, 0);
        return byte != 0 || codePoint == 0;
    default:
        // XmlEncodeSerialised never asks about UTF-8 or UTF-16, since it copies their bytes
        // unchanged.
        return false;
    }
}

// Where the walk stands in the markup; only Text and Value accept character references.
enum class Context
{
    Text,
    Tag,
    Value,
    Comment,
    CData,
    Instruction,
    Doctype,
};

// substr clamps the length, so a prefix running past the end compares unequal.
bool StartsWith(std::string_view text, std::size_t pos, std::string_view prefix)
{
    return text.substr(pos, prefix.size()) == prefix;
}

void AppendUtf16(std::string& out, char32_t codePoint)
{
    // Writes the low byte first, matching the FF FE mark written before the units.
    auto put = [&out](unsigned unit) {
        out += static_cast<char>(unit & 0xFF);
        out += static_cast<char>((unit >> 8) & 0xFF);
    };
    // Example: U+1F600 minus 0x10000 is 0xF600, giving the units 0xD83D and 0xDE00.
    if (codePoint >= 0x10000) {
        codePoint -= 0x10000;
        put(0xD800 + (codePoint >> 10));
        put(0xDC00 + (codePoint & 0x3FF));
    } else {
        put(codePoint);
    }
}
}

XmlEncoding XmlEncodingFromName(std::string_view name)
{
    const std::string lower = Lower(name);
    // An empty name, which XmlDeclaredEncoding returns when it finds none, counts as UTF-8.
    if (lower.empty() || lower == "utf-8" || lower == "utf8")
        return XmlEncoding::Utf8;
    if (lower == "utf-16" || lower == "utf16" || lower == "ucs-2")
        return XmlEncoding::Utf16;
    if (lower == "iso-8859-1" || lower == "iso8859-1" || lower == "iso_8859-1" || lower == "latin1"
        || lower == "latin-1" || lower == "l1")
        return XmlEncoding::Latin1;
    if (lower == "windows-1252" || lower == "cp1252" || lower == "x-cp1252")
        return XmlEncoding::Windows1252;
    if (lower == "us-ascii" || lower == "ascii")
        return XmlEncoding::Ascii;
    // Any other name, such as "shift_jis", gives Unsupported, which XmlEncodeSerialised refuses.
    return XmlEncoding::Unsupported;
}

std::string XmlDeclaredEncoding(std::string_view bytes, bool& hasMark)
{
    hasMark = StartsWith(bytes, 0, "\xEF\xBB\xBF") || StartsWith(bytes, 0, "\xFF\xFE")
              || StartsWith(bytes, 0, "\xFE\xFF");
    // With a byte order mark the declaration is not read, so the mark decides the encoding.
    if (hasMark || !StartsWith(bytes, 0, "<?xml"))
        return {};
    const std::size_t end = bytes.find("?>");
    if (end == std::string_view::npos)
        return {};
    const std::string_view declaration = bytes.substr(0, end);
    // Takes the first "encoding" inside the declaration; the search stops at the first "?>" in the
    // text.
    const std::size_t key = declaration.find("encoding");
    if (key == std::string_view::npos)
        return {};
    std::size_t pos = key + 8;
    // Line breaks may stand before the '=', but only blanks and tabs after it.
    while (pos < declaration.size() && (declaration[pos] == ' ' || declaration[pos] == '\t'
                                        || declaration[pos] == '\r' || declaration[pos] == '\n'))
        ++pos;
    if (pos >= declaration.size() || declaration[pos] != '=')
        return {};
    ++pos;
    while (pos < declaration.size() && (declaration[pos] == ' ' || declaration[pos] == '\t'))
        ++pos;
    if (pos >= declaration.size() || (declaration[pos] != '"' && declaration[pos] != '\''))
        return {};
    const char quote = declaration[pos];
    const std::size_t close = declaration.find(quote, pos + 1);
    if (close == std::string_view::npos)
        return {};
    // For encoding='cp1252' this returns "cp1252"; each malformed step before this returns an
    // empty string.
    return std::string(declaration.substr(pos + 1, close - pos - 1));
}

bool XmlEncodeSerialised(std::string_view utf8, XmlEncoding encoding, std::string& out, std::string& failure)
{
    // On failure `out` stays empty and `failure` holds "encoding" or the U+ form of the first
    // character that cannot be written.
    out.clear();
    if (encoding == XmlEncoding::Unsupported) {
        failure = "encoding";
        return false;
    }
    // UTF-8 and UTF-16 hold every code point, so their bytes are copied and only line breaks are
    // rewritten.
    const bool unicode = encoding == XmlEncoding::Utf8 || encoding == XmlEncoding::Utf16;

    // Walk the markup so that references only go where the grammar allows them.
    Context context = Context::Text;
    // Remembers the opening quote so that the other quote kind inside a value does not end it.
    char quote = 0;
    // Counts the brackets of an internal subset so that a '>' inside it does not end the doctype.
    int bracketDepth = 0;
    std::string encoded;
    encoded.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char ch = utf8[pos];
        switch (context) {
        case Context::Text:
            if (ch == '<') {
                // The longer openings are tested before "<!", which would also match comments and
                // CDATA sections.
                if (StartsWith(utf8, pos, "<!--"))
                    context = Context::Comment;
                else if (StartsWith(utf8, pos, "<![CDATA["))
                    context = Context::CData;
                else if (StartsWith(utf8, pos, "<?"))
                    context = Context::Instruction;
                else if (StartsWith(utf8, pos, "<!"))
                    context = Context::Doctype;
                else
                    context = Context::Tag;
            }
            break;
        case Context::Tag:
            if (ch == '"' || ch == '\'') {
                quote = ch;
                context = Context::Value;
            } else if (ch == '>') {
                context = Context::Text;
            }
            break;
        case Context::Value:
            if (ch == quote)
                context = Context::Tag;
            break;
        case Context::Comment:
            // The ASCII terminator is copied and skipped here, so the walk resumes in Text with
            // the next character.
            if (StartsWith(utf8, pos, "-->")) {
                encoded += "-->";
                pos += 3;
                context = Context::Text;
                continue;
            }
            break;
        case Context::CData:
            if (StartsWith(utf8, pos, "]]>")) {
                encoded += "]]>";
                pos += 3;
                context = Context::Text;
                continue;
            }
            break;
        case Context::Instruction:
            if (StartsWith(utf8, pos, "?>")) {
                encoded += "?>";
                pos += 2;
                context = Context::Text;
                continue;
            }
            break;
        case Context::Doctype:
            if (ch == '[')
                ++bracketDepth;
            else if (ch == ']')
                --bracketDepth;
            else if (ch == '>' && bracketDepth <= 0) {
                bracketDepth = 0;
                context = Context::Text;
            }
            break;
        }

        // A reader turns raw line breaks into "\n" and, in attribute values,
        // blanks; as references they come back as they were.
        const bool content = context == Context::Text || context == Context::Value;
        // Applies to every encoding, including UTF-8 and UTF-16: a CR in text or values becomes
        // &#13;, and LF and tab become &#10; and &#9; only inside values.
        if (content && (ch == '\r' || (context == Context::Value && (ch == '\n' || ch == '\t')))) {
            encoded += ch == '\r' ? "&#13;" : ch == '\n' ? "&#10;" : "&#9;";
            ++pos;
            continue;
        }
        if (unicode) {
            encoded += ch;
            ++pos;
            continue;
        }
        // Advances pos past the whole sequence, or past a single malformed byte.
        const char32_t codePoint = NextCodePoint(utf8, pos);
        unsigned char byte = 0;
        if (Encodable(codePoint, encoding, byte)) {
            encoded += static_cast<char>(byte);
        } else if (content) {
            char reference[16];
            std::snprintf(reference, sizeof reference, "&#%u;", static_cast<unsigned>(codePoint));
            encoded += reference;
        } else {
            char where[32];
            std::snprintf(where, sizeof where, "U+%04X", static_cast<unsigned>(codePoint));
            failure = where;
            return false;
        }
    }

    if (encoding != XmlEncoding::Utf16) {
        out = std::move(encoded);
        return true;
    }
    // The walk kept UTF-8 for UTF-16, so the result is decoded again and written as UTF-16LE after
    // the mark.
    out = "\xFF\xFE";
    for (std::size_t pos = 0; pos < encoded.size();)
        AppendUtf16(out, NextCodePoint(encoded, pos));
    return true;
}

// Returns the offset of the lead byte of the first ill-formed sequence, or npos when all bytes are
// valid.
std::size_t XmlFirstInvalidUtf8(std::string_view bytes)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        if (lead < 0x80) {
            ++pos;
            continue;
        }
        // The lead byte gives the length and the range of the second byte
        // that keeps the form shortest, off the surrogates and within U+10FFFF.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 could only start overlong forms, and F5 and above would exceed U+10FFFF, so
        // those fall to the else branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // For example, ED A0 80 would encode U+D800, so the scan stops at its lead.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return pos;
        }
        // A sequence cut off by the end of the input also reports its lead.
        if (pos + length > bytes.size())
            return pos;
        const auto second = static_cast<unsigned char>(bytes[pos + 1]);
        if (second < low || second > high)
            return pos;
        // The second byte already bounds the value, so later bytes only need to be continuation
        // bytes; E2 82 AC passes and pos moves 3.
        for (std::size_t i = 2; i < length; ++i) {
            if ((static_cast<unsigned char>(bytes[pos + i]) & 0xC0) != 0x80)
                return pos;
        }
        pos += length;
    }
    return std::string_view::npos;
}
