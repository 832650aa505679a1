/*
 * Converts doubles and longs to and from text in the C conventions, whatever locale the process
 * has set. Formatting and most parsing use std::to_chars and std::from_chars, which ignore
 * locales. The one call that depends on a locale, strtod_l for out-of-range values, takes the
 * shared C locale_t from CLocale. ScopedCLocale puts that same locale on the calling thread with
 * uselocale and restores the old one in its destructor.
 */
#include "platform/core/NumberText.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vx
{
namespace
{
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

std::size_t SkipBlanks(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    return at;
}
}

ScopedCLocale::ScopedCLocale()
{
    // uselocale returns the thread's previous locale for the destructor to put back. When
    // newlocale failed and gave a null locale_t, nothing is swapped and m_previous stays null.
    if (locale_t c = CLocale())
        m_previous = uselocale(c);
}

ScopedCLocale::~ScopedCLocale()
{
    if (m_previous != nullptr)
        uselocale(static_cast<locale_t>(m_previous));
}

std::string FormatFixed(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 17);
    // 400 bytes hold the widest fixed text: the 309-digit integer part of the largest double plus
    // sign, point and 17 decimals. For example, FormatFixed(1.25, 3) gives "1.250".
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    return std::string(buffer, result.ptr);
}

std::string FormatShortest(double value)
{
    char buffer[400];
    const double magnitude = std::fabs(value);
    // Zero and magnitudes from 1e-6 up to below 1e21 are written in fixed notation, and everything
    // else with an exponent. With no precision given, both forms are the shortest round-trip text,
    // so 0.1 gives "0.1" and 1e-7 gives "1e-07".
    const auto format = (magnitude != 0 && (magnitude < 1e-6 || magnitude >= 1e21))
                            ? std::chars_format::general
                            : std::chars_format::fixed;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    if (result.ec != std::errc())
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    return std::string(buffer, result.ptr);
}

bool ParseDouble(std::string_view text, double& value, std::size_t* consumed)
{
    std::size_t at = SkipBlanks(text);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    double parsed = 0;
    // from_chars accepts a leading minus itself, so a second sign after the one stripped above
    // must be refused here. Otherwise "--5" would parse as -(-5) = 5.
    const bool signFollows = at < text.size() && (text[at] == '+' || text[at] == '-');
    const auto result = signFollows
        ? std::from_chars_result{text.data() + at, std::errc::invalid_argument}
        : std::from_chars(text.data() + at, text.data() + text.size(), parsed,
                          std::chars_format::general);
    if (result.ec == std::errc::invalid_argument || result.ptr == text.data() + at) {
        value = 0;
        if (consumed)
            *consumed = 0;
        return false;
    }
    // Out of range: from_chars leaves the value alone and does not say which
    // way. strtod in the C locale gives what it would: HUGE_VAL beyond the
    // largest double, zero or a denormal below the smallest.
    if (result.ec == std::errc::result_out_of_range) {
        const std::string number(text.data() + at, result.ptr);
        parsed = strtod_l(number.c_str(), nullptr, CLocale());
    }
    value = negative ? -parsed : parsed;
    if (consumed)
        *consumed = static_cast<std::size_t>(result.ptr - text.data());
    return true;
}

bool ParseLong(std::string_view text, long& value, std::size_t* consumed)
{
    std::size_t at = SkipBlanks(text);
    // from_chars takes a minus but no plus, so a plus is stepped over unless a minus follows it.
    // As a result "+-3" fails instead of reading -3, and a lone trailing "+" is left for
    // from_chars to reject.
    if (at < text.size() && text[at] == '+' && at + 1 < text.size() && text[at + 1] != '-')
        ++at;
    long parsed = 0;
    const auto result = std::from_chars(text.data() + at, text.data() + text.size(), parsed);
    if (result.ec != std::errc()) {
        value = 0;
        if (consumed)
            *consumed = 0;
        return false;
    }
    value = parsed;
    if (consumed)
        *consumed = static_cast<std::size_t>(result.ptr - text.data());
    return true;
}
}
