// Feeds arbitrary bytes to the date parsing of the date edits. The first bytes
// choose the rules (reference date, limits, pivot, hidden year, birth dates),
// the rest is the text. Whatever the text, reading must not crash, and the
// range check with correction must always end on a valid date inside the
// limits; a date shown in its standard form must read back as itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "edit/DateEditText.h"

namespace
{
void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

CDate DateFrom(const std::uint8_t* bytes)
{
    // Days 0..31, months 0..12 and years around the valid range, so that
    // valid and invalid limits and references both come up.
    return CDate(static_cast<short>(bytes[0] % 32), static_cast<short>(bytes[1] % 13),
                 static_cast<short>(1790 + bytes[2] * 5 % 1230));
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kRuleBytes = 11;
    if (size < kRuleBytes || size > 4096)
        return 0;
    vx::edit::DateTextRules rules;
    rules.reference = DateFrom(data);
    rules.minimum = DateFrom(data + 3);
    rules.maximum = DateFrom(data + 6);
    rules.pivot = data[9];
    rules.showYear = (data[10] & 1) == 0;
    rules.birthDate = (data[10] & 2) != 0;
    rules.fixedYear = static_cast<unsigned short>(1790 + data[10] * 5);
    const std::string_view text(reinterpret_cast<const char*>(data + kRuleBytes), size - kRuleBytes);

    const vx::edit::DateTextReading reading = vx::edit::ReadDateText(text, rules);
    Check(reading.empty == (text.find_first_not_of(' ') == std::string_view::npos));
    Check(!reading.empty || reading.date == CDate());

    // Validation with correction, as the field does on leaving it: with sound
    // limits the outcome is always a valid date inside them.
    const bool soundLimits = rules.minimum.IstGueltig() && rules.maximum.IstGueltig() && rules.minimum <= rules.maximum;
    CDate corrected = reading.date;
    if (!reading.empty && corrected.m_bTag != 0)
        vx::edit::CompleteFromReference(corrected, rules);
    const int result = vx::edit::ValidateDate(corrected, rules, true);
    if (soundLimits && !reading.empty) {
        Check(corrected.IstGueltig() != 0);
        Check(corrected >= rules.minimum && corrected <= rules.maximum);
        Check(result == 1 || result == 0);
    }

    // The standard form of a valid date reads back as that date.
    if (reading.date.IstGueltig() && rules.showYear) {
        const std::string shown = vx::edit::FormatDateText(reading.date, '.', true);
        Check(vx::edit::ReadDateText(shown, rules).date == reading.date);
    }
    return 0;
}
