// Feeds arbitrary bytes to the reading of the time edit. The first byte picks
// duration mode, the dropping of leading zeros and the control's separator.
// What is read stays within 16 bits, its normal form comes back through
// minutes, and the standard text reads back as the same time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "edit/TimeText.h"

namespace
{
void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const std::uint8_t options = data[0];
    const bool duration = (options & 1) != 0;
    const bool dropZeros = (options & 2) != 0;
    const char separator = (options & 4) ? '.' : ':';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const vx::edit::TimeParts read = vx::edit::ReadTimeText(text, duration, dropZeros, separator);
    Check(read.hours >= -32768 && read.hours <= 32767);
    Check(read.minutes >= -32768 && read.minutes <= 32767);

    const long total = vx::edit::TimeToMinutes(read.hours, read.minutes);
    const vx::edit::TimeParts normal = vx::edit::MinutesToTime(total);
    Check(vx::edit::TimeToMinutes(normal.hours, normal.minutes) == total);
    Check(normal.minutes <= 59 && normal.minutes >= (normal.hours == 0 ? -59 : 0));

    // The standard text of a duration reads back as the same normal form.
    if (normal.hours >= -32768 && normal.hours <= 32767) {
        const std::string shown = vx::edit::FormatTimeText(normal.hours, normal.minutes, separator, false);
        const vx::edit::TimeParts back = vx::edit::ReadTimeText(shown, true, false, separator);
        Check(back.hours == normal.hours && back.minutes == normal.minutes);
    }
    return 0;
}
