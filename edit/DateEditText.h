#pragma once

#include <string>
#include <string_view>

#include "date/CDate.h"
#include "frame/VxToolExport.h"

// The text rules of the date edits, free of any window: reading what the user
// typed into a date (with completion from a reference date and the expansion
// of two-digit years), the range check with correction, and the standard
// form a date is shown in. CVelDateEdit and CVelGebDateEdit use them; so does
// the fuzz target of the date parsing.
namespace vx::edit
{
struct DateTextRules
{
    CDate reference;              // supplies what the user left out
    CDate minimum{1, 2, 1801};
    CDate maximum{1, 1, 2999};
    unsigned short pivot = 33;    // two-digit years up to it go to 20xx
    bool showYear = true;
    unsigned short fixedYear = 0; // the year while it is not shown
    bool birthDate = false;       // day 0 and month 0 stand for "unknown"
};

struct DateTextReading
{
    CDate date;                   // the empty date for an empty text
    long day = 0;                 // the day and month as typed (0 when left out)
    long month = 0;
    bool empty = true;            // the text held nothing but blanks
};

// The separators a date may be typed with, in the order they are looked for.
inline constexpr std::string_view kDateSeparators = ".,/-";
inline bool IsDateSeparator(char ch)
{
    return ch != 0 && kDateSeparators.find(ch) != std::string_view::npos;
}

// Reads a date text: a run of digits (the day), one separator, a run of digits
// (the month), one separator, the year. One number alone is a day of the
// reference month; a missing year is the reference year; a year of one or two
// digits (exactly two for birth dates) is put into the century that keeps the
// date inside the limits. Birth dates with an unknown day or month get the 15th
// or 1 July. Anything else the text holds makes the date invalid; nothing ever
// wraps round into a valid date.
VXTOOL_API DateTextReading ReadDateText(std::string_view text, const DateTextRules& rules);

// With `validate` and a known day, a missing month and year come from the
// reference date (the reading above already did that for a missing year).
VXTOOL_API void CompleteFromReference(CDate& date, const DateTextRules& rules);

// The range check: 1 for a valid date inside the limits, else 0; with
// `replace` an invalid date becomes the reference date and one outside the
// limits the nearer limit, so that a corrected date is always valid and inside.
VXTOOL_API int ValidateDate(CDate& date, const DateTextRules& rules, bool replace);

// The date in its standard form: day and month with two digits, the year with
// all of them, joined by `separator`; without the year when it is not shown.
// For birth dates `day` and `month` say what to show (0: "00"; FromDate: the
// date's own). The empty date, and a year no date text can hold, give "".
inline constexpr long kFromDate = 0x4A4D4120;
VXTOOL_API std::string FormatDateText(CDate date, char separator, bool showYear, long day = kFromDate,
                                      long month = kFromDate);
}
