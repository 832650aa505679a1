/*
 * Converts German-locale number format codes to the codes written to the file, and renders a value
 * as German text for such a code. Sections splits a code at unquoted semicolons, and Walk passes
 * quoted, bracketed and escaped parts to a literal handler and every other character to a plain
 * handler. ToFileCode swaps '.' and ',' in numeric sections, turns the German date letters T and J
 * into d and y, and translates bracketed colour names. Display handles only the first section, or
 * the second for a negative value.
 */
#include "platform/automation/workbook/GermanNumberFormat.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/COleDateTime.h"
#include "platform/core/NumberText.h"

namespace vx::workbook
{
namespace
{
struct ColourName
{
    const char* german;
    const char* file;
};

// German colour names in brackets (UTF-8).
constexpr ColourName kColours[] = {
    {"schwarz", "Black"}, {"blau", "Blue"},   {"zyan", "Cyan"},   {"gr\xC3\xBCn", "Green"},
    {"magenta", "Magenta"}, {"rot", "Red"}, {"wei\xC3\x9F", "White"}, {"gelb", "Yellow"},
};

// Besides ASCII, it maps the UTF-8 capital Ü to ü, so "GRÜN" matches "grün". No other umlaut is
// mapped.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    // The umlaut capitals of UTF-8 in colour names.
    for (std::size_t i = 0; i + 1 < lower.size(); ++i) {
        if (lower[i] == '\xC3' && lower[i + 1] == '\x9C')
            lower[i + 1] = '\xBC';
    }
    return lower;
}

std::string TranslateBracket(std::string_view inner)
{
    // "Rot" becomes "Red", and "Farbe12" becomes "Color12" with the text after the five letters
    // kept. Elapsed times like "H" are lower-cased, and anything else, such as "$-407", is copied
    // as it is.
    const std::string lower = Lower(inner);
    for (const ColourName& colour : kColours) {
        if (lower == colour.german)
            return colour.file;
    }
    if (lower.rfind("farbe", 0) == 0)
        return "Color" + std::string(inner.substr(5));
    // Locale tags ("$-407"), elapsed times ("h", "mm", "ss"), conditions.
    std::string text(inner);
    if (!text.empty() && text[0] != '$' && text.find_first_not_of("hHmMsS") == std::string::npos)
        return Lower(text);
    return text;
}

// Splits a code into its sections at the semicolons that are not quoted,
// escaped or bracketed.
std::vector<std::string_view> Sections(std::string_view code)
{
    // "#.##0;[Rot]-#.##0" gives two sections. A ';' inside quotes, inside brackets or after \, _
    // or * does not split.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    bool quoted = false;
    bool bracket = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            quoted = c != '"';
        } else if (bracket) {
            bracket = c != ']';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            bracket = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == ';') {
            sections.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(code.substr(start));
    return sections;
}

bool IsDateLetter(char c)
{
    // Both the German letters (T, J) and the English ones (D, Y) count. The letter m counts as
    // well.
    switch (c) {
    case 'T': case 't': case 'J': case 'j': case 'M': case 'm': case 'h': case 'H': case 's': case 'S':
    case 'D': case 'd': case 'Y': case 'y':
        return true;
    default:
        return false;
    }
}

// Calls `visit(char, literal)` for every character of a section that is not
// quoted, bracketed or escaped; `literal` gets the others verbatim.
template <class Plain, class Literal>
void Walk(std::string_view section, Plain&& plain, Literal&& literal)
{
    // An unterminated quote or bracket runs to the end of the section. A trailing \, _ or * with
    // nothing after it goes to the plain handler.
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '"') {
            const std::size_t end = section.find('"', i + 1);
            const std::size_t stop = end == std::string_view::npos ? section.size() : end + 1;
            literal(section.substr(i, stop - i), false);
            i = stop - 1;
        } else if (c == '[') {
            const std::size_t end = section.find(']', i + 1);
            const std::size_t stop = end == std::string_view::npos ? section.size() : end + 1;
            literal(section.substr(i, stop - i), true);
            i = stop - 1;
        } else if ((c == '\\' || c == '_' || c == '*') && i + 1 < section.size()) {
            literal(section.substr(i, 2), false);
            ++i;
        } else {
            plain(c);
        }
    }
}

bool SectionIsDate(std::string_view section)
{
    // A single date letter outside literals makes the whole section a date: "TT.MM.JJJJ" is a
    // date, while "#.##0 \"Stk\"" is not, because its letters are quoted.
    bool date = false;
    Walk(section, [&](char c) { date = date || IsDateLetter(c); }, [](std::string_view, bool) {});
    return date;
}

std::string TranslateSection(std::string_view section)
{
    const bool date = SectionIsDate(section);
    std::string out;
    auto literal = [&](std::string_view text, bool bracket) {
        // Only a closed bracket is translated; an unterminated one is copied as it is.
        if (bracket && text.size() >= 2 && text.back() == ']')
            out += "[" + TranslateBracket(text.substr(1, text.size() - 2)) + "]";
        else
            out += text;
    };
    auto plain = [&](char c) {
        // "TT.MM.JJJJ" becomes "dd\.mm\.yyyy": the separator dot is escaped so it is not read as a
        // decimal point.
        if (date) {
            switch (c) {
            case 'T': case 't': case 'D': case 'd': out += 'd'; break;
            case 'J': case 'j': case 'Y': case 'y': out += 'y'; break;
            case 'M': case 'm': out += 'm'; break;
            case 'h': case 'H': out += 'h'; break;
            case 's': case 'S': out += 's'; break;
            case '.': out += "\\."; break;
            case ',': out += '.'; break;   // fractions of a second
            default: out += c; break;
            }
        } else {
            // "#.##0,00" becomes "#,##0.00".
            out += c == '.' ? ',' : c == ',' ? '.' : c;
        }
    };
    Walk(section, plain, literal);
    if (Lower(out) == "standard")
        return "General";
    return out;
}

// ---- Display ---------------------------------------------------------------

const char* const kMonths[] = {"Januar", "Februar", "M\xC3\xA4rz", "April", "Mai", "Juni", "Juli",
                               "August", "September", "Oktober", "November", "Dezember"};

std::string Grouped(std::string digits)
{
    // "1234567" becomes "1234.567" after the insert at 4, then "1.234.567" after the insert at 1.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ".");
    return digits;
}

std::string DisplayNumber(double value, std::string_view section)
{
    int decimals = 0;
    bool grouping = false;
    bool afterComma = false;
    bool percent = false;
    // Digit placeholders after the comma give the decimals, a dot before the comma turns on
    // grouping, and % scales the value.
    Walk(section,
         [&](char c) {
             if (c == ',')
                 afterComma = true;
             else if (c == '.' && !afterComma)
                 grouping = true;
             else if ((c == '0' || c == '#' || c == '?') && afterComma)
                 ++decimals;
             else if (c == '%')
                 percent = true;
         },
         [](std::string_view, bool) {});
    if (percent)
        value *= 100.0;
    // The fixed text is split at its '.'. For 1234.5 with "#.##0,00", the parts 1234 and 50 become
    // "1.234,50".
    std::string text = vx::FormatFixed(std::fabs(value), decimals);
    std::string integer = text.substr(0, text.find('.'));
    std::string fraction = decimals > 0 ? text.substr(text.find('.') + 1) : std::string();
    std::string out = value < 0 ? "-" : "";
    out += grouping ? Grouped(integer) : integer;
    if (decimals > 0)
        out += "," + fraction;
    if (percent)
        out += " %";
    return out;
}

std::string TwoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string DisplayDate(double value, std::string_view section)
{
    const COleDateTime time(value);
    std::string out;
    std::size_t i = 0;
    auto run = [&](char letter) {
        std::size_t n = 0;
        // The run ignores case, so "Tt" counts as one run of two.
        while (i + n < section.size() && (section[i + n] | 0x20) == (letter | 0x20))
            ++n;
        return n;
    };
    while (i < section.size()) {
        const char c = section[i];
        const char lower = static_cast<char>(c | 0x20);
        std::size_t n = IsDateLetter(c) ? run(c) : 0;
        if (lower == 't' || lower == 'd') {
            // One letter gives the day without padding, and two or more pad it to two digits.
            out += n >= 2 ? TwoDigits(time.GetDay()) : std::to_string(time.GetDay());
        } else if (lower == 'm') {
            const int month = time.GetMonth();
            // Four or more m give the full name, three give its first three bytes ("Mär"), two pad
            // the number and one leaves it plain.
            out += n >= 4 ? kMonths[month - 1] : n == 3 ? std::string(kMonths[month - 1]).substr(0, 3)
                 : n == 2 ? TwoDigits(month) : std::to_string(month);
        } else if (lower == 'j' || lower == 'y') {
            out += n >= 3 ? std::to_string(time.GetYear()) : TwoDigits(time.GetYear() % 100);
        } else if (lower == 'h' || lower == 's') {
            // Hours and seconds always show "00".
            out += "00";
        } else if (c == '[') {
            // The bracket contents, such as colours or locale tags, are skipped and produce no
            // output.
            const std::size_t end = section.find(']', i);
            n = end == std::string_view::npos ? section.size() - i : end - i + 1;
        } else if (c == '"' ) {
            const std::size_t end = section.find('"', i + 1);
            n = end == std::string_view::npos ? section.size() - i : end - i + 1;
            out += section.substr(i + 1, n > 2 ? n - 2 : 0);
        } else if (c == '\\' && i + 1 < section.size()) {
            out += section[i + 1];
            n = 2;
        } else if (c == '@') {
            n = 1;
        } else {
            out += c;
            n = 1;
        }
        // Branches that leave n at 0 still move on by one character.
        i += std::max<std::size_t>(n, 1);
    }
    return out;
}
}

std::string GermanNumberFormat::ToFileCode(std::string_view german)
{
    // An empty code means "Standard" (see CellStyle).
    if (german.empty())
        return "General";
    std::string out;
    bool first = true;
    for (std::string_view section : Sections(german)) {
        if (!first)
            out += ';';
        out += TranslateSection(section);
        first = false;
    }
    return out;
}

bool GermanNumberFormat::IsDate(std::string_view german)
{
    // Only the first section decides.
    return !german.empty() && SectionIsDate(Sections(german).front());
}

std::string GermanNumberFormat::Display(double value, std::string_view german)
{
    // Sections always returns at least one element, even for an empty code, so front() is valid.
    const std::vector<std::string_view> sections = Sections(german);
    std::string_view section = sections.front();
    if (Lower(section) == "standard" || section.empty()) {
        // "Standard" and the empty section show the shortest text with a decimal comma.
        std::string text = vx::FormatShortest(value);
        for (char& c : text) {
            if (c == '.')
                c = ',';
        }
        return text;
    }
    // The date check uses the first section before any negative handling.
    if (SectionIsDate(section))
        return DisplayDate(value, section);
    // A negative value with a second section is shown through that section as its absolute value.
    if (value < 0 && sections.size() > 1) {
        section = sections[1];
        value = -value;
    }
    return DisplayNumber(value, section);
}
}
