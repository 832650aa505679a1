/*
 * Orders UTF-8 texts in two passes. ComparePrimary compares base letters, with capitals lowered
 * and ß and æ spelled as two letters. Only when those agree does CompareSecondary compare code
 * points with case folded, and with matchCase set it then falls back to the first case difference.
 * CodePoints decodes UTF-8, and PrimaryLetters adds the letter mapping on top, holding back the
 * second letter of an expansion.
 */
#include "platform/automation/workbook/SortCollation.h"

#include <cstdint>
#include <utility>

namespace vx::workbook
{
namespace
{
// Reads the code points of a UTF-8 text one after the other.
class CodePoints
{
public:
    explicit CodePoints(std::string_view text) : m_text(text) {}
    bool Done() const { return m_position >= m_text.size(); }
    char32_t Next()
    {
        const auto lead = static_cast<unsigned char>(m_text[m_position]);
        // The lead byte gives the sequence length, and 0x7F >> n masks its payload bits. For "é"
        // (C3 A9), n is 2 and the payload is 0x03, so (0x03 << 6) | 0x29 gives U+00E9.
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = n == 1 ? lead : lead & (0x7F >> n);
        // Bytes past the text's end are not read, but the position still moves on by n, so Done
        // holds afterwards.
        for (std::size_t k = 1; k < n && m_position + k < m_text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(m_text[m_position + k]) & 0x3F);
        m_position += n;
        return code;
    }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
};

// The base letter of a Latin letter (lower case); 0 when it has two (ß, æ).
char32_t BaseLetter(char32_t c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 'a';
    if (c < 0xC0 || c > 0xFF)
        return c;
    // Indexed by the code point minus 0xC0; entries '*' and '/' keep the code point as it is.
    static const char kBases[] = "aaaaaaaceeeeiiiidnooooo*ouuuuyts"   // U+00C0..U+00DF
                                 "aaaaaaaceeeeiiiidnooooo/ouuuuyty";  // U+00E0..U+00FF
    const char base = kBases[c - 0xC0];
    // PrimaryLetters expands these three code points before it ever calls here.
    if (c == 0xC6 || c == 0xE6 || c == 0xDF)
        return 0;
    return base == '*' || base == '/' ? c : static_cast<char32_t>(base);
}

// The primary letters of a text: base letters, ß as "ss", æ as "ae".
class PrimaryLetters
{
public:
    explicit PrimaryLetters(std::string_view text) : m_points(text) {}
    bool Done() const { return m_pending == 0 && m_points.Done(); }
    char32_t Next()
    {
        // The held-back second letter of an expansion comes out before the next code point is
        // read.
        if (m_pending != 0)
            return std::exchange(m_pending, 0);
        const char32_t c = m_points.Next();
        if (c == 0xDF) {
            m_pending = 's';
            return 's';
        }
        if (c == 0xC6 || c == 0xE6) {
            m_pending = 'e';
            return 'a';
        }
        return BaseLetter(c);
    }

private:
    CodePoints m_points;
    char32_t m_pending = 0;
};

int ComparePrimary(std::string_view a, std::string_view b)
{
    PrimaryLetters left(a);
    PrimaryLetters right(b);
    while (!left.Done() && !right.Done()) {
        const char32_t x = left.Next();
        const char32_t y = right.Next();
        if (x != y)
            return x < y ? -1 : 1;
    }
    // A text that is a prefix of the other sorts first. "Strasse" and "Straße" tie here and go on
    // to CompareSecondary.
    return left.Done() == right.Done() ? 0 : left.Done() ? -1 : 1;
}

// Accents, then case: compares the code points after folding the case.
int CompareSecondary(std::string_view a, std::string_view b, bool byCase)
{
    CodePoints left(a);
    CodePoints right(b);
    auto fold = [](char32_t c) -> char32_t {
        // Lowers ASCII capitals and U+00C0..U+00DE, skipping the multiplication sign U+00D7.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            return c + 0x20;
        return c;
    };
    int caseOrder = 0;
    while (!left.Done() && !right.Done()) {
        const char32_t x = left.Next();
        const char32_t y = right.Next();
        // Accented Latin-1 letters lie above ASCII, so 's' sorts before ß and "Strasse" before
        // "Straße".
        if (fold(x) != fold(y))
            return fold(x) < fold(y) ? -1 : 1;
        // Only the first case difference is kept, and any later accent difference still wins. For
        // "a" against "A", 'a' is the higher code, so the result is -1.
        if (caseOrder == 0 && x != y)
            caseOrder = x > y ? -1 : 1;   // the small letter (higher code) first
    }
    if (left.Done() != right.Done())
        return left.Done() ? -1 : 1;
    return byCase ? caseOrder : 0;
}
}

int SortCollation::Compare(std::string_view a, std::string_view b, bool matchCase)
{
    if (const int primary = ComparePrimary(a, b); primary != 0)
        return primary;
    return CompareSecondary(a, b, matchCase);
}
}
