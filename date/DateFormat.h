#pragma once

#include <cstddef>

// Orders of the three numbers in a date text.
inline constexpr int DATEFORMAT_DMY = 101;
inline constexpr int DATEFORMAT_MDY = 102;
inline constexpr int DATEFORMAT_YMD = 103;

// How a date is written as three plain numbers (CDate::DateDMYToString) and how
// such a text is read back (CDate::DateFromString). Byte-packed as callers lay
// it out in their own records.
#pragma pack(push, 1)
struct tagDATEFORMAT
{
    int bFullYear = 0;     // 0: a year of up to two digits is moved into a century
    char cSeparator = '.'; // between the three numbers
    int nOrder = DATEFORMAT_DMY;
    int nReserved = 0;     // not read; keep it zero
};
#pragma pack(pop)

typedef tagDATEFORMAT DATEFORMAT;

static_assert(sizeof(tagDATEFORMAT) == 13, "the format record has no gaps");
static_assert(offsetof(tagDATEFORMAT, nOrder) == 5, "the format record has no gaps");
