#pragma once

#include <string>
#include <string_view>

#include "frame/VxToolExport.h"

// The texts of the time edit, without a window: reading what the user typed
// (830, 12:30, 8.15, 8/15, -0:30) and showing hours and minutes.
namespace vx::edit
{
// Hours and minutes as the text gives them, not yet checked against a range.
struct TimeParts
{
    int hours = 0;
    int minutes = 0;
};

// Reads a time text: trailing blanks go (and leading zeros with
// `dropLeadingZeros`). The separator is the first of ",", ".", "/", ":" and
// then `timeSeparator` that the text holds. With one, the hours come from the
// characters before it (at most two, all of them in `duration` mode) and the
// minutes from at most two after it. Without one a duration is all hours; a
// time of day of three characters reads as h:mm when it starts with 3 or
// more and as hh:m otherwise, any other length as hhmm. Hours 0 with minutes
// and a leading "-" give negative minutes. Numbers beyond 16 bits saturate.
VXTOOL_API TimeParts ReadTimeText(std::string_view text, bool duration, bool dropLeadingZeros, char timeSeparator);

// The value in minutes: hours * 60 plus the minutes, minus them for negative
// hours.
VXTOOL_API long TimeToMinutes(long hours, long minutes);
// The normal form of a value in minutes: minutes 0..59; a negative value has
// negative hours, or hours 0 and negative minutes below one hour.
VXTOOL_API TimeParts MinutesToTime(long total);

// "8:05", "-1:30", "-0:30", "123:00": the hours (at most 99 with `capHours`),
// the separator, the minutes with two digits.
VXTOOL_API std::string FormatTimeText(int hours, int minutes, char timeSeparator, bool capHours);
}
