// Feeds arbitrary bytes to the number texts of the integer and amount edits:
// the paste check, the cleaning of a typed form, the grouped mask and the
// conversions between text and value. The first byte picks the separators,
// the decimal places and whether decimals are kept.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "edit/NumericText.h"

namespace
{
void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Shown once more, an amount does not move.
void CheckAmountIsStable(double value, int places, char decimal)
{
    const std::string shown = vx::edit::FormatAmountText(value, places, decimal, false);
    if (!std::isfinite(value)) {
        Check(shown.empty());
        return;
    }
    const double read = vx::edit::ParseAmountText(shown, decimal);
    Check(vx::edit::FormatAmountText(read, places, decimal, false) == shown);
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const std::uint8_t options = data[0];
    const bool german = (options & 1) == 0;
    const char decimal = german ? ',' : '.';
    const char thousands = german ? '.' : ((options & 2) ? '\'' : ',');
    const bool keepDecimals = (options & 4) != 0;
    const int places = (options >> 3) & 7;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    // The paste check: a shorter typed form, or the text left alone.
    std::string pasted = text;
    if (vx::edit::ReducePastedNumber(pasted, thousands, decimal, keepDecimals)) {
        Check(pasted.size() <= text.size());
        vx::edit::NumberParts parts;
        Check(vx::edit::SplitNumber(pasted, decimal, true, parts));
        Check(keepDecimals || !parts.hasDecimal);
        const bool fits = vx::edit::FitDecimals(parts, places);
        Check(!fits || static_cast<int>(parts.decimals.size()) <= places);
        CheckAmountIsStable(vx::edit::ParseAmountText(pasted, decimal), places, decimal);
    } else {
        Check(pasted == text);
    }

    // Whatever a field holds is cleaned into a typed form and regrouped.
    const vx::edit::NumberParts cleaned = vx::edit::CleanNumber(text, decimal, keepDecimals);
    vx::edit::NumberParts again;
    Check(vx::edit::SplitNumber(cleaned.Plain(decimal), decimal, keepDecimals, again));
    Check(again.Plain(decimal) == cleaned.Plain(decimal));
    const std::string mask = vx::edit::GroupedMask(cleaned, thousands, true, places);
    const std::size_t digits = cleaned.integer.size();
    const std::size_t groupMarks = digits > 0 ? 2 * ((digits - 1) / 3) : 0;
    Check(mask.size() == static_cast<std::size_t>(cleaned.Length() + places) + groupMarks);

    // Integers read back as they are shown.
    const long number = vx::edit::ParseIntegerText(text);
    Check(vx::edit::ParseIntegerText(vx::edit::FormatIntegerText(number, places)) == number);
    CheckAmountIsStable(vx::edit::ParseAmountText(text, decimal), places, decimal);
    return 0;
}
