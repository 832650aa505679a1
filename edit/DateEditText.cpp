#include "edit/DateEditText.h"

#include <algorithm>
#include <cstdio>

namespace vx::edit
{
namespace
{
// Far beyond every field, so a long run of digits stays out of range instead
// of overflowing.
constexpr long kNumberCap = 1'000'000;

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The run of digits at `pos`; `pos` moves behind it.
std::string_view DigitRun(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

long NumberOf(std::string_view digits)
{
    long value = 0;
    for (char ch : digits)
        value = std::min(value * 10 + (ch - '0'), kNumberCap);
    return value;
}

// Day and month fields are bytes, the year 16 bits: values beyond them become
// the largest value, which no valid date has.
CDate MakeDate(long day, long month, long year)
{
    return CDate(static_cast<short>(std::clamp(day, 0L, 255L)), static_cast<short>(std::clamp(month, 0L, 255L)),
                 static_cast<short>(static_cast<unsigned short>(std::clamp(year, 0L, 65535L))));
}

// A year of one or two digits moves into the 1900s or the 2000s: above the
// pivot the 1900s unless that falls before the minimum, up to the pivot the
// 2000s unless that passes the maximum.
long ExpandYear(long year, long day, long month, const DateTextRules& rules)
{
    if (year > rules.pivot && year < 100)
        return MakeDate(day, month, 1900 + year) < rules.minimum ? 2000 + year : 1900 + year;
    if (year <= rules.pivot)
        return MakeDate(day, month, 2000 + year) > rules.maximum ? 1900 + year : 2000 + year;
    return year;
}

// Birth dates with an unknown day or month, inside the years of the limits,
// stand for the middle: the 15th of a known month, 1 July of a known year.
void FillUnknownBirthParts(CDate& date, const DateTextRules& rules)
{
    if (date.m_bTag != 0 && date.m_bMonat != 0)
        return;
    if (!(date.m_uiJahr > rules.minimum.m_uiJahr && date.m_uiJahr < rules.maximum.m_uiJahr))
        return;
    if (date.m_bTag == 0 && date.m_bMonat != 0) {
        date.m_bTag = 15;
    } else if (date.m_bTag == 0) {
        date.m_bTag = 1;
        date.m_bMonat = 7;
    } else {
        date.m_bMonat = 7;
    }
}
}

DateTextReading ReadDateText(std::string_view text, const DateTextRules& rules)
{
    DateTextReading reading;
    // 1. Trailing blanks do not count; nothing else means no date.
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return reading;
    reading.empty = false;

    // 2. Day digits, one separator, month digits, one separator, the year text.
    std::size_t pos = 0;
    bool wellFormed = true;
    const auto skipSeparator = [&] {
        if (pos < text.size()) {
            wellFormed = wellFormed && IsDateSeparator(text[pos]);
            ++pos;
        }
    };
    const std::string_view dayDigits = DigitRun(text, pos);
    skipSeparator();
    const std::string_view monthDigits = DigitRun(text, pos);
    skipSeparator();
    const std::string_view yearText = text.substr(pos);
    const long day = NumberOf(dayDigits);
    const long month = NumberOf(monthDigits);
    reading.day = day;
    reading.month = month;

    // Anything but digits where a number was due (a letter, a blank, a third
    // separator), or separators alone, leave no valid date.
    wellFormed = wellFormed && std::all_of(yearText.begin(), yearText.end(), IsDigit) &&
                 !(dayDigits.empty() && monthDigits.empty() && yearText.empty());
    if (!wellFormed) {
        reading.date = MakeDate(day, 255, 0);
        return reading;
    }

    long year = 0;
    if (monthDigits.empty() && yearText.empty()) {
        // 3. One number alone: a day of the reference month (which then
        //    counts as given).
        CDate date = rules.reference;
        reading.month = date.m_bMonat;
        date.m_bTag = static_cast<unsigned char>(std::clamp(day, 0L, 255L));
        if (!rules.showYear)
            date.m_uiJahr = rules.fixedYear;
        reading.date = date;
    } else {
        // 4. Day and month as typed, the year from its text or the reference.
        year = yearText.empty() ? rules.reference.m_uiJahr : NumberOf(yearText);
        // 5. A hidden year is the fixed one; a short one is expanded.
        if (!rules.showYear) {
            year = rules.fixedYear;
        } else {
            const bool expands = rules.birthDate ? yearText.size() == 2 : !yearText.empty() && yearText.size() <= 2;
            if (expands)
                year = ExpandYear(year, day, month, rules);
        }
        reading.date = MakeDate(day, month, year);
    }
    if (rules.birthDate)
        FillUnknownBirthParts(reading.date, rules);
    return reading;
}

void CompleteFromReference(CDate& date, const DateTextRules& rules)
{
    if (date.m_bTag == 0)
        return;
    if (date.m_uiJahr == 0)
        date.m_uiJahr = rules.reference.m_uiJahr;
    if (date.m_bMonat == 0)
        date.m_bMonat = rules.reference.m_bMonat;
}

int ValidateDate(CDate& date, const DateTextRules& rules, bool replace)
{
    if (!date.IstGueltig()) {
        if (replace) {
            date = rules.reference.IstGueltig() ? rules.reference : CDate::AktDatum();
            // A reference outside the limits is no correction: it goes to the
            // nearer limit as well.
            if (date < rules.minimum)
                date = rules.minimum;
            else if (date > rules.maximum)
                date = rules.maximum;
        }
        return 0;
    }
    if (date < rules.minimum) {
        if (replace)
            date = rules.minimum;
        return 0;
    }
    if (date > rules.maximum) {
        if (replace)
            date = rules.maximum;
        return 0;
    }
    return 1;
}

std::string FormatDateText(CDate date, char separator, bool showYear, long day, long month)
{
    if (date == CDate() || date.m_uiJahr > 9999)
        return std::string();
    const long shownDay = day == kFromDate ? date.m_bTag : (day >= 1 && day <= 31 ? day : 0);
    const long shownMonth = month == kFromDate ? date.m_bMonat : (month >= 1 && month <= 12 ? month : 0);
    char text[32] = {};
    if (showYear)
        std::snprintf(text, sizeof text, "%02ld%c%02ld%c%d", shownDay, separator, shownMonth, separator,
                      static_cast<int>(date.m_uiJahr));
    else
        std::snprintf(text, sizeof text, "%02ld%c%02ld", shownDay, separator, shownMonth);
    return text;
}
}
