/*
 * Reads vx::WallClockNow as Unix milliseconds and splits it into SYSTEMTIME fields, turning the
 * seconds into local or UTC calendar time through vx::datetime.
 */
#include "platform/core/SystemTime.h"

#include <cstdint>

#include "platform/core/DateTimeText.h"
#include "platform/core/CoreHooks.h"

namespace
{
void Fill(LPSYSTEMTIME time, bool local)
{
    if (time == nullptr)
        return;
    const std::int64_t milliseconds = vx::WallClockNow();
    std::int64_t seconds = milliseconds / 1000;
    std::int64_t remainder = milliseconds % 1000;
    // Floor division for times before 1970: -1500 ms becomes second -2 with 500 ms, not second -1
    // with -500.
    if (remainder < 0) {
        remainder += 1000;
        --seconds;
    }
    vx::datetime::CivilTime civil;
    const bool ok = local ? vx::datetime::LocalFromUnix(seconds, civil) : vx::datetime::UtcFromUnix(seconds, civil);
    // A failed conversion yields midnight of 1 January 1970, a Thursday (dayOfWeek 4).
    if (!ok) {
        *time = SYSTEMTIME{1970, 1, 4, 1, 0, 0, 0, 0};
        return;
    }
    *time = SYSTEMTIME{static_cast<WORD>(civil.year), static_cast<WORD>(civil.month), static_cast<WORD>(civil.dayOfWeek),
                       static_cast<WORD>(civil.day), static_cast<WORD>(civil.hour), static_cast<WORD>(civil.minute),
                       static_cast<WORD>(civil.second), static_cast<WORD>(remainder)};
}
} // namespace

void GetLocalTime(LPSYSTEMTIME time)
{
    Fill(time, true);
}

void GetSystemTime(LPSYSTEMTIME time)
{
    Fill(time, false);
}
