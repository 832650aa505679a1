#pragma once

#include <cstddef>
#include <cstdint>

#include "date/DateFormat.h"
#include "date/VxDate.h"
#include "frame/VxToolExport.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/CString.h"

// A date with arithmetic, validation, formatting and parsing over the four bytes
// of VX_DATE: day, month, year. Valid dates run from 1 January 1800 to
// 31 December 3000; the default value is the empty date, which stands for "no
// date", is invalid and sorts first. Every comparison compares the packed 32-bit
// values, also against a `long`, which is taken as a packed value and never as a
// day number.
//
// The class is a plain 4-byte value: no base class, no virtual functions.
class VXTOOL_API CDate
{
public:
    CDate() = default;
    // Stores the low 8 bits of day and month and the 16 bits of the year; no check.
    CDate(short tag, short monat, short jahr);
    CDate(long packed);
    CDate(VX_DATE date);
    CDate(const CDate&) = default;
    CDate& operator=(const CDate&) = default;

    // The date part of a valid, non-zero OLE date; the empty date otherwise.
    CDate(const COleDateTime& value);
    // The date part without regard to the status; 1 January 1800 when that is
    // not a valid date.
    CDate& operator=(const COleDateTime& value);
    // Midnight of this date; the empty date gives 0.0 (valid), a date the OLE
    // type cannot hold an invalid value.
    operator COleDateTime() const;

    operator VX_DATE() const;
    operator VX_DATE*() const;

    // The packed 32-bit value: day in bits 0..7, month 8..15, year 16..31.
    std::uint32_t GetPacked() const
    {
        return static_cast<std::uint32_t>(m_bTag) | static_cast<std::uint32_t>(m_bMonat) << 8 |
               static_cast<std::uint32_t>(m_uiJahr) << 16;
    }

    // Comparisons sit on every sort and filter of the grid: kept inline, each is
    // one unsigned compare of the packed values.
    int operator==(long packed) const { return GetPacked() == Packed(packed); }
    int operator!=(long packed) const { return GetPacked() != Packed(packed); }
    int operator<(long packed) const { return GetPacked() < Packed(packed); }
    int operator<=(long packed) const { return GetPacked() <= Packed(packed); }
    int operator>(long packed) const { return GetPacked() > Packed(packed); }
    int operator>=(long packed) const { return GetPacked() >= Packed(packed); }
    int operator==(const CDate& other) const { return GetPacked() == other.GetPacked(); }
    int operator!=(const CDate& other) const { return GetPacked() != other.GetPacked(); }
    int operator<(const CDate& other) const { return GetPacked() < other.GetPacked(); }
    int operator<=(const CDate& other) const { return GetPacked() <= other.GetPacked(); }
    int operator>(const CDate& other) const { return GetPacked() > other.GetPacked(); }
    int operator>=(const CDate& other) const { return GetPacked() >= other.GetPacked(); }
    int operator==(VX_DATE other) const { return GetPacked() == Packed(other); }
    int operator!=(VX_DATE other) const { return GetPacked() != Packed(other); }
    int operator<(VX_DATE other) const { return GetPacked() < Packed(other); }
    int operator<=(VX_DATE other) const { return GetPacked() <= Packed(other); }
    int operator>(VX_DATE other) const { return GetPacked() > Packed(other); }
    int operator>=(VX_DATE other) const { return GetPacked() >= Packed(other); }

    // One day on or back. The postfix forms return the changed object as well.
    CDate& operator++();
    CDate& operator++(int);
    CDate& operator--();
    CDate& operator--(int);
    CDate& operator+=(short tage);
    CDate& operator-=(short tage);
    // The days from `other` to this date.
    long operator-(CDate other) const;

    // Years and months on; a day the target month does not have steps back to
    // its last day (29 February + 1 year = 28 February).
    void AddJahr(short jahre);
    void AddMonat(short monate);

    // Today: the date set with SetAktDatum, else the local date of the host clock.
    static CDate AktDatum();
    // Works on a chosen reference date from now on; the empty date ends that.
    static void SetAktDatum(CDate date);

    long DatumZuTagen() const;
    void TageZuDatum(long dayNumber);
    // Whole months from `other` to this date; days are ignored.
    int DiffMonate(CDate other) const;

    int IstGueltig() const;
    int IstSchaltjahr() const;
    unsigned char TageProMonat() const;
    // 1 for 1 January; 0 for an invalid date.
    int Jahrestag() const;
    // 1 = Monday .. 7 = Sunday.
    short Wochentag() const;
    // The ISO 8601 week; 0 for an invalid date.
    short Kalenderwoche() const;

    // Writes the date into `buffer`, which must hold at least 19 characters
    // (nothing longer is ever written). Flags: bit 0 the month's name, bit 1 its
    // short name, bit 2 the year with century.
    void String(char* buffer, short flags) const;
    // The same into a buffer of `size` characters, cut to fit.
    void String(char* buffer, std::size_t size, short flags) const;
    // Day, month and year as plain numbers in the format's order and separator;
    // empty for a null format.
    CString DateDMYToString(tagDATEFORMAT* format) const;
    // Reads a date written as three numbers. Two-digit years up to `jahrGrenze`
    // go to 20xx as long as that does not pass `hoechstesJahr`, later ones to
    // 19xx. Returns IstGueltig() of the result; a text that is not three numbers
    // returns 0 and leaves the date as it was.
    int DateFromString(CString text, tagDATEFORMAT* format, unsigned short jahrGrenze,
                       unsigned short hoechstesJahr);

    unsigned char m_bTag = 0;    // day of month 1..31
    unsigned char m_bMonat = 0;  // month 1..12
    unsigned short m_uiJahr = 0; // year with century

    // The reference date of SetAktDatum; in force while all three are non-zero.
    static unsigned char s_bAktTag;
    static unsigned char s_bAktMonat;
    static unsigned short s_uiAktJahr;

protected:
    void Add(short tage);

private:
    // A long stands for a packed value of 32 bits.
    static std::uint32_t Packed(long packed) { return static_cast<std::uint32_t>(packed); }
    static std::uint32_t Packed(VX_DATE date)
    {
        return static_cast<std::uint32_t>(date.m_bTag) | static_cast<std::uint32_t>(date.m_bMonat) << 8 |
               static_cast<std::uint32_t>(date.m_uiJahr) << 16;
    }

    void Assign(VX_DATE date);
    // Steps the day back until the date is valid (a month change left it past
    // the month's end); reports when that does not reach a valid date.
    void StepBackToValidDay();
};

static_assert(sizeof(CDate) == 4, "a CDate is the four bytes of VX_DATE");
static_assert(offsetof(CDate, m_bTag) == offsetof(VX_DATE, m_bTag) &&
                  offsetof(CDate, m_bMonat) == offsetof(VX_DATE, m_bMonat) &&
                  offsetof(CDate, m_uiJahr) == offsetof(VX_DATE, m_uiJahr),
              "CDate and VX_DATE share one layout");
