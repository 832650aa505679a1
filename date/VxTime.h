#pragma once

#include <cstddef>
#include <cstdint>

// A time of day in four bytes. Read as one 32-bit value the hour is the most
// significant byte and the minute the next, so comparing two values as unsigned
// numbers compares the times chronologically. The two low bytes carry nothing
// the date and time code reads: the library writes them as zero; only the grid
// parks the seconds of a typed time in `bSekunde` and marks `bReserve`.
union VX_TIME
{
    std::uint32_t ulZeit = 0;      // the packed value
    struct
    {
        unsigned char bReserve;    // byte 0
        unsigned char bSekunde;    // byte 1
        unsigned char bMinute;     // byte 2
        unsigned char bStunde;     // byte 3
    };
};

static_assert(sizeof(VX_TIME) == 4, "a time is four bytes");
static_assert(offsetof(VX_TIME, bStunde) == 3 && offsetof(VX_TIME, bMinute) == 2,
              "the hour is the most significant byte of the packed time");
