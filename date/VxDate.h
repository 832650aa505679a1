#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// The packed date record every date-bearing control stores and exchanges:
// day, month and year in four bytes. Read as one little-endian 32-bit value the
// year sits in the high half and the month above the day, so comparing two
// packed values as unsigned numbers compares the dates chronologically. The
// empty date (all zero) stands for "no date" and sorts before every real one.
//
// `CDate` carries the same four bytes and hands out pointers to them as
// `VX_DATE*`; the record may alias its twin so that such a pointer is safe to
// write through.
struct __attribute__((may_alias)) VX_DATE
{
    unsigned char m_bTag = 0;    // day of month 1..31
    unsigned char m_bMonat = 0;  // month 1..12
    unsigned short m_uiJahr = 0; // year with century
};

static_assert(sizeof(VX_DATE) == 4, "a date is four bytes");
static_assert(offsetof(VX_DATE, m_bTag) == 0 && offsetof(VX_DATE, m_bMonat) == 1 &&
                  offsetof(VX_DATE, m_uiJahr) == 2,
              "day, month and year follow each other without gaps");
// Stored cells and memory copies of the packed value count on the day being the
// lowest byte of the 32-bit value.
static_assert(std::endian::native == std::endian::little,
              "the packed date compares chronologically only on a little-endian host");
