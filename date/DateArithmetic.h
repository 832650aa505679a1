#pragma once

#include "date/VxDate.h"
#include "frame/VxToolExport.h"

// Conversions between dates and day numbers, on the proleptic Gregorian
// calendar. Day 0 is 1 January 1800; 31 December 3000, the last valid date, is
// day 438655. Day 0 doubles as "no date": callers that must tell the two apart
// test the date first.

// The day number of a date; 0 for the empty date and for every date before 1800.
// The day is not checked: day 0 is the last day of the month before, and a day
// past the month's end runs on into the next month.
VXTOOL_API long DatumZuTagen(VX_DATE date);

// The date of a day number. Numbers past the valid range give years after 3000
// (invalid dates); every negative number gives day 0 of January 1800.
VXTOOL_API VX_DATE TageZuDatum(long dayNumber);

// The days from `second` to `first`.
VXTOOL_API long DiffDatum(VX_DATE first, VX_DATE second);

VXTOOL_API int IstSchaltjahr(unsigned short year);

// Days in a month; 31 for a month outside 1..12.
VXTOOL_API unsigned char TageProMonat(unsigned short year, unsigned char month);
