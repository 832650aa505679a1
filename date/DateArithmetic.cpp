#include "date/DateArithmetic.h"

#include "date/CivilCalendar.h"

long DatumZuTagen(VX_DATE date)
{
    return vx::civil::DayNumberOf(date);
}

VX_DATE TageZuDatum(long dayNumber)
{
    // Below day 0 there is nothing to count back into: the day stops at 0 so
    // that no negative number wraps round into a valid January date.
    if (dayNumber < 0)
        return VX_DATE{0, 1, vx::civil::kFirstYear};
    if (dayNumber > vx::civil::kLastDayNumber)
        return VX_DATE{31, 12, vx::civil::kLastYear};
    return vx::civil::DateOfDayNumber(static_cast<std::uint32_t>(dayNumber));
}

long DiffDatum(VX_DATE first, VX_DATE second)
{
    return DatumZuTagen(first) - DatumZuTagen(second);
}

int IstSchaltjahr(unsigned short year)
{
    return vx::civil::IsLeapYear(year) ? 1 : 0;
}

unsigned char TageProMonat(unsigned short year, unsigned char month)
{
    return vx::civil::DaysInMonth(year, month);
}
