/*
 * Converts between the texts of the integer and amount edits and their values, with no window
 * involved. SplitNumber reads a typed form strictly and CleanNumber reads any text leniently;
 * ReducePastedNumber checks a paste and reduces it to a typed form. All three fill NumberParts,
 * the shared intermediate, which Plain, GroupedMask and FitDecimals then work from. Values are
 * written through vx::FormatFixed and read through vx::ParseDouble, so the user's separators never
 * reach a locale-dependent routine. No function keeps state between calls.
 */
#include "edit/NumericText.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <cmath>
#include <string>

#include "platform/core/NumberText.h"

namespace vx::edit
{
namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Leading zeros padded beyond this are a caller's mistake, not a display.
constexpr int kMostPaddedDigits = 64;

// Thousands separators stand where a grouping puts them: the first group one
// to three digits, every later one three.
bool GroupsAreSound(const std::string& groupLengths)
{
    // A text without thousands separators is one group of any length, so "1234567" passes.
    if (groupLengths.size() <= 1)
        return true;
    // Group lengths {1,3,3} ("1.234.567") pass; {4,3} and {2,2} fail.
    const int first = groupLengths[0];
    if (first < 1 || first > 3)
        return false;
    for (std::size_t i = 1; i < groupLengths.size(); ++i)
        if (groupLengths[i] != 3)
            return false;
    return true;
}
}

std::string NumberParts::Plain(char decimal) const
{
    // The separator is written whenever it was typed, even with no decimals after it, so "12,"
    // survives a round trip.
    std::string text;
    if (negative)
        text += '-';
    text += integer;
    if (hasDecimal) {
        text += decimal;
        text += decimals;
    }
    return text;
}

int NumberParts::Length() const
{
    // Counts exactly what Plain writes: "-1234,5" gives 1 + 4 + 1 + 1 = 7.
    return (negative ? 1 : 0) + static_cast<int>(integer.size()) + (hasDecimal ? 1 : 0) +
           static_cast<int>(decimals.size());
}

int NumberParts::SignificantIntegerDigits() const
{
    // All zeros count as one digit: "000" gives 1, "" gives 0 and "00120" gives 3.
    const std::size_t first = integer.find_first_not_of('0');
    if (first == std::string::npos)
        return integer.empty() ? 0 : 1;
    return static_cast<int>(integer.size() - first);
}

bool SplitNumber(std::string_view typed, char decimal, bool decimalAllowed, NumberParts& parts)
{
    // The parts are reset first, so a failed read never leaves a half-filled result.
    parts = NumberParts{};
    std::size_t at = 0;
    // Only a leading minus is accepted; a plus, or a minus anywhere later, fails the read.
    if (at < typed.size() && typed[at] == '-') {
        parts.negative = true;
        ++at;
    }
    for (; at < typed.size(); ++at) {
        const char c = typed[at];
        if (IsDigit(c)) {
            (parts.hasDecimal ? parts.decimals : parts.integer) += c;
        } else if (c == decimal && decimalAllowed && !parts.hasDecimal) {
            parts.hasDecimal = true;
        } else {
            // Any other character clears the parts and fails the read; this includes a second
            // separator or a separator that is not allowed.
            parts = NumberParts{};
            return false;
        }
    }
    return true;
}

NumberParts CleanNumber(std::string_view text, char decimal, bool decimalAllowed)
{
    // Nothing fails here; unwanted characters are simply dropped. With ',' as the separator,
    // "a-1-2,3,4" gives a minus, integer "12" and decimals "34".
    NumberParts parts;
    for (const char c : text) {
        if (IsDigit(c))
            (parts.hasDecimal ? parts.decimals : parts.integer) += c;
        else if (c == '-' && !parts.negative && parts.integer.empty() && !parts.hasDecimal)
            parts.negative = true;
        else if (c == decimal && decimalAllowed && !parts.hasDecimal)
            parts.hasDecimal = true;
    }
    return parts;
}

std::string GroupedMask(const NumberParts& parts, char thousands, bool grouping, int freePlaces)
{
    std::string mask;
    if (parts.negative)
        mask += 'X';
    // A separator follows a digit when the count of integer digits to its right is a positive
    // multiple of three. Parts "1234567" with '.' give "X/.XXX/.XXX".
    const int digits = static_cast<int>(parts.integer.size());
    for (int i = 0; i < digits; ++i) {
        mask += 'X';
        const int after = digits - 1 - i;   // integer digits still to come
        if (grouping && thousands != 0 && after > 0 && after % 3 == 0) {
            mask += '/';   // a literal even where the separator is a placeholder letter
            mask += thousands;
        }
    }
    // The decimal separator gets one X of its own, followed by one X per decimal. A negative
    // freePlaces adds no further places.
    if (parts.hasDecimal)
        mask += 'X';
    mask.append(parts.decimals.size(), 'X');
    mask.append(static_cast<std::size_t>(std::max(freePlaces, 0)), 'X');
    return mask;
}

bool ReducePastedNumber(std::string& text, char thousands, char decimal, bool keepDecimals)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    if (begin == end)
        return false;

    NumberParts parts;
    // Each element counts the integer digits of one group, and every thousands separator starts a
    // new group. Counts stop at 100, which keeps them within a char and is still long enough for
    // GroupsAreSound to reject the group.
    std::string groupLengths(1, '\0');   // digits of each thousands group, as small counts
    bool anyDigit = false;
    for (std::size_t at = begin; at < end; ++at) {
        const char c = text[at];
        // A sign is only taken as the first non-blank character; a plus leaves the value positive.
        if (at == begin && (c == '-' || c == '+')) {
            parts.negative = c == '-';
        } else if (IsDigit(c)) {
            anyDigit = true;
            if (parts.hasDecimal) {
                parts.decimals += c;
            } else {
                parts.integer += c;
                if (groupLengths.back() < 100)
                    ++groupLengths.back();
            }
        } else if (c == ' ') {
            // Inner blanks close no group, so "1 234" is a single group of four digits and passes.
            continue;
        } else if (c == decimal) {
            if (parts.hasDecimal)
                return false;
            parts.hasDecimal = true;
        } else if (c == thousands && !parts.hasDecimal) {
            // Thousands separators count only before the decimal separator; one after it falls
            // through to the last branch and rejects the text.
            groupLengths += '\0';
        } else {
            return false;
        }
    }
    // With '.' for thousands and ',' for decimals, "1.234,50" gives groups {1,3} and passes.
    // "12.34" gives {2,2} and fails, and a lone "-" has no digit and fails.
    if (!anyDigit || !GroupsAreSound(groupLengths))
        return false;

    // For integers the decimals are cut off, not rounded.
    if (!keepDecimals) {
        parts.hasDecimal = false;
        parts.decimals.clear();
    }
    // Leading zeros carry nothing and would only take places of the field.
    const std::size_t first = parts.integer.find_first_not_of('0');
    if (first == std::string::npos)
        parts.integer = parts.integer.empty() ? "" : "0";
    else
        parts.integer.erase(0, first);
    // A text left with neither integer digits nor a separator, such as ",5" pasted into an
    // integer, becomes "0".
    if (parts.integer.empty() && !parts.hasDecimal)
        parts.integer = "0";
    // Any zero spelling, such as "-0,00", loses its sign.
    if (parts.integer.find_first_not_of('0') == std::string::npos &&
        parts.decimals.find_first_not_of('0') == std::string::npos)
        parts.negative = false;   // no "-0"
    // The text is replaced only here, after every check has passed.
    text = parts.Plain(decimal);
    return true;
}

bool FitDecimals(NumberParts& parts, int places)
{
    // Trailing zeros go only while decimals outnumber the places. "500" with one place becomes
    // "5"; "510" stops at "51" and returns false.
    places = std::max(places, 0);
    while (static_cast<int>(parts.decimals.size()) > places && parts.decimals.back() == '0')
        parts.decimals.pop_back();
    // So "12,00" with no places becomes "12".
    if (places == 0 && parts.decimals.empty())
        parts.hasDecimal = false;
    return static_cast<int>(parts.decimals.size()) <= places;
}

std::string FormatIntegerText(long value, int minDigits)
{
    // The negation is done in unsigned arithmetic, so LONG_MIN has a magnitude without overflow.
    const unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    std::string digits = std::to_string(magnitude);
    // The sign stays outside the padded width: -42 with 5 gives "-00042". A minDigits of 0 or
    // below pads nothing.
    const int wanted = std::min(minDigits, kMostPaddedDigits);
    if (static_cast<int>(digits.size()) < wanted)
        digits.insert(0, static_cast<std::size_t>(wanted) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string FormatAmountText(double value, int decimals, char decimal, bool dropTrailingZeros)
{
    if (!std::isfinite(value))
        return std::string();
    std::string text = vx::FormatFixed(value, std::max(decimals, 0));
    // A result with no non-zero digit, such as -0.001 at two places, would read "-0.00", so its
    // minus goes.
    if (!text.empty() && text[0] == '-' && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);   // a value that rounds to zero has no sign
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return text;
    if (point + 1 == text.size()) {
        text.erase(point);
        return text;
    }
    text[point] = decimal;
    if (dropTrailingZeros) {
        // The search stops at the separator at the latest. "1,50" gives "1,5" and "2,00" gives
        // "2".
        const std::size_t last = text.find_last_not_of('0');
        text.erase(last + 1);
        if (text.back() == decimal)
            text.pop_back();
    }
    return text;
}

long ParseIntegerText(std::string_view typed)
{
    // Only spaces are skipped before the sign, and reading stops at the first non-digit, so "12a3"
    // gives 12.
    std::size_t at = 0;
    while (at < typed.size() && typed[at] == ' ')
        ++at;
    bool negative = false;
    if (at < typed.size() && (typed[at] == '-' || typed[at] == '+')) {
        negative = typed[at] == '-';
        ++at;
    }
    // Accumulated as a negative number, so LONG_MIN is reachable.
    long value = 0;
    for (; at < typed.size() && IsDigit(typed[at]); ++at) {
        const int digit = typed[at] - '0';
        // Checks before multiplying that value * 10 - digit stays at or above LONG_MIN. Past that,
        // a minus saturates to LONG_MIN and anything else to LONG_MAX.
        if (value < (LONG_MIN + digit) / 10)
            return negative ? LONG_MIN : LONG_MAX;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // A positive text with the magnitude of LONG_MIN cannot be negated, so it gives LONG_MAX.
    return value == LONG_MIN ? LONG_MAX : -value;
}

double ParseAmountText(std::string_view typed, char decimal)
{
    // The text is cleaned leniently and rebuilt with '.' for ParseDouble, so ",5" is parsed as
    // "0.5".
    const NumberParts parts = CleanNumber(typed, decimal, true);
    // A lone minus or separator gives 0.
    if (parts.integer.empty() && parts.decimals.empty())
        return 0.0;
    std::string text = parts.negative ? "-" : "";
    text += parts.integer.empty() ? "0" : parts.integer;
    if (!parts.decimals.empty())
        text += "." + parts.decimals;
    double value = 0.0;
    vx::ParseDouble(text, value);
    return value;
}

int IntegerDigits(unsigned long magnitude)
{
    // Zero has one digit; 12345 gives 5.
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

int IntegerDigits(double magnitude)
{
    magnitude = std::fabs(magnitude);
    // NaN counts as one digit, and an infinity is measured as the largest double.
    if (std::isnan(magnitude))
        return 1;
    if (!std::isfinite(magnitude))
        magnitude = std::numeric_limits<double>::max();
    // Digits of the floored magnitude: 999.9 gives 3 and 0.5 gives 1.
    const std::string whole = vx::FormatFixed(std::floor(magnitude), 0);
    return std::max(1, static_cast<int>(whole.size()));
}
}
