#pragma once

#include <string>
#include <string_view>

#include "frame/VxToolExport.h"

// The texts of the integer and amount edits, without a window: the typed form
// the controls keep between their grouping literals, the grouped mask built
// from it, the paste check, and values to and from text. Numbers never pass
// through the C library's locale.
//
// The typed form is an optional leading "-", the integer digits and, for
// amounts, an optional decimal separator with the decimals: "-1234,5". The
// thousands separators are never part of it; they are literals of the mask.
namespace vx::edit
{
struct VXTOOL_API NumberParts
{
    bool negative = false;
    std::string integer;            // digits before the decimal separator
    bool hasDecimal = false;        // the decimal separator was typed
    std::string decimals;           // digits after it

    // The typed form ("-1234,5").
    std::string Plain(char decimal) const;
    // Characters of the typed form.
    int Length() const;
    // Integer digits without leading zeros (at least one when there are digits).
    int SignificantIntegerDigits() const;
    bool Empty() const { return !negative && integer.empty() && !hasDecimal && decimals.empty(); }
};

// Reads a typed form strictly: true only for [-]digits[separator digits]
// (the separator only when `decimalAllowed`).
VXTOOL_API bool SplitNumber(std::string_view typed, char decimal, bool decimalAllowed, NumberParts& parts);

// What a typed form may keep of any text: a "-" before the first digit,
// digits, and the first decimal separator when allowed; the rest goes.
VXTOOL_API NumberParts CleanNumber(std::string_view text, char decimal, bool decimalAllowed);

// The mask of the grouped form: one "X" per character of the typed form with a
// literal thousands separator after every third integer digit counted from
// the decimal separator, then `freePlaces` further "X" to type into.
VXTOOL_API std::string GroupedMask(const NumberParts& parts, char thousands, bool grouping, int freePlaces);

// The paste check. The text (surrounding blanks, tabs and line ends left out)
// must hold digits, blanks, thousands separators at the places of a grouping
// (after one to three digits, then every three), at most one decimal
// separator and a sign only as its first character. Integers are cut at the
// decimal separator; amounts keep it. Leading zeros go. On success `text`
// becomes the typed form, never longer than it was; on failure it is left
// alone.
VXTOOL_API bool ReducePastedNumber(std::string& text, char thousands, char decimal, bool keepDecimals);

// Fits the decimals of a pasted amount to `places`: trailing zeros beyond them
// go, and a separator without decimals when there are no places. False when
// non-zero decimals remain beyond the places.
VXTOOL_API bool FitDecimals(NumberParts& parts, int places);

// A whole number as the integer edit shows it: "-" and the digits, left-padded
// with zeros to `minDigits` digits (no padding below 1).
VXTOOL_API std::string FormatIntegerText(long value, int minDigits);
// An amount rounded to `decimals` places as printf would, the point replaced
// by `decimal`; a zero shows without sign. With `dropTrailingZeros` trailing
// zeros of the decimals go, then a separator left at the end. Empty for a
// value that is not finite.
VXTOOL_API std::string FormatAmountText(double value, int decimals, char decimal, bool dropTrailingZeros);

// The value of a typed form, read like atol: the leading sign and digits;
// beyond the range of a long it saturates. No digits: 0.
VXTOOL_API long ParseIntegerText(std::string_view typed);
// The value of a typed form, read like atof with `decimal` as the point;
// characters other than sign, digits and separator are skipped. No digits: 0.
VXTOOL_API double ParseAmountText(std::string_view typed, char decimal);

// Digits of the integer part of a magnitude (at least 1).
VXTOOL_API int IntegerDigits(unsigned long magnitude);
VXTOOL_API int IntegerDigits(double magnitude);
}
