/*
 * Reads and writes the texts of the time edit. ReadTimeText splits a typed text into hours and
 * minutes, and FormatTimeText writes such a pair with two-digit minutes. TimeToMinutes and
 * MinutesToTime convert between the pair and a single count of minutes. A negative value below one
 * hour keeps its sign in the minutes, with hours 0.
 */
#include "edit/TimeText.h"

#include <algorithm>
#include <cstdlib>

#include "edit/NumericText.h"

namespace vx::edit
{
namespace
{
constexpr long kShortMin = -32768;
constexpr long kShortMax = 32767;

// A number like atoi reads it, kept within 16 bits.
int ReadNumber(std::string_view text)
{
    // ParseIntegerText already saturates at the range of a long; the clamp then narrows that to 16
    // bits.
    return static_cast<int>(std::clamp(ParseIntegerText(text), kShortMin, kShortMax));
}

std::size_t FindSeparator(std::string_view text, char timeSeparator)
{
    // Separators are tried in this fixed order, not by position in the text, and a timeSeparator
    // of 0 never matches.
    for (const char separator : {',', '.', '/', ':', timeSeparator}) {
        const std::size_t at = text.find(separator);
        if (separator != 0 && at != std::string_view::npos)
            return at;
    }
    return std::string_view::npos;
}
}

TimeParts ReadTimeText(std::string_view text, bool duration, bool dropLeadingZeros, char timeSeparator)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (dropLeadingZeros)
        while (!text.empty() && text.front() == '0')
            text.remove_prefix(1);

    TimeParts parts;
    const std::size_t separator = FindSeparator(text, timeSeparator);
    if (separator != std::string_view::npos) {
        // For a time of day only the last two characters before the separator are read... no: only
        // the first two characters before it are read, so "123:45" reads 12 hours and 45 minutes.
        parts.hours = ReadNumber(text.substr(0, duration ? separator : std::min<std::size_t>(separator, 2)));
        parts.minutes = ReadNumber(text.substr(separator + 1, 2));
    } else if (duration) {
        parts.hours = ReadNumber(text);
    } else if (text.size() == 3) {
        // "830" reads 8:30, while "130" reads 13 hours and 0 minutes.
        const bool shortHour = text[0] >= '3' && text[0] <= '9';
        parts.hours = ReadNumber(text.substr(0, shortHour ? 1 : 2));
        parts.minutes = ReadNumber(text.substr(shortHour ? 1 : 2));
    } else {
        parts.hours = ReadNumber(text.substr(0, 2));
        // The start is capped at the length, so "8" reads 8 hours with empty minutes (0).
        parts.minutes = ReadNumber(text.substr(std::min<std::size_t>(text.size(), 2), 2));
    }
    // "-0:30" reads its hours as 0, which cannot hold the sign, so the minus moves onto the
    // minutes.
    if (parts.hours == 0 && parts.minutes >= 1 && !text.empty() && text.front() == '-')
        parts.minutes = -parts.minutes;
    return parts;
}

long TimeToMinutes(long hours, long minutes)
{
    // For negative hours the minutes are subtracted: -1 and 30 give -90.
    return hours * 60 + (hours < 0 ? -minutes : minutes);
}

TimeParts MinutesToTime(long total)
{
    const long magnitude = std::labs(total);
    long hours = magnitude / 60;
    long minutes = magnitude % 60;
    // -90 gives -1 hours and 30 minutes; -30 gives 0 hours and -30 minutes.
    if (total < 0) {
        if (hours == 0)
            minutes = -minutes;
        else
            hours = -hours;
    }
    return TimeParts{static_cast<int>(hours), static_cast<int>(minutes)};
}

std::string FormatTimeText(int hours, int minutes, char timeSeparator, bool capHours)
{
    if (capHours)
        hours = std::min(hours, 99);
    std::string text;
    // Hours 0 cannot show a sign, so the minus comes from the minutes: 0 and -30 give "-0:30".
    if (hours == 0 && minutes < 0)
        text += '-';
    text += std::to_string(hours);
    text += timeSeparator;
    const int shown = std::abs(minutes);
    if (shown < 10)
        text += '0';
    text += std::to_string(shown);
    return text;
}
}
