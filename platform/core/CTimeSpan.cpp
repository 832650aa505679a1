/*
 * Expands the codes of CTimeSpan::Format one at a time; an unknown code is kept as written and a
 * lone '%' at the end is copied.
 */
#include "platform/core/CTimeSpan.h"

#include <cstdlib>

CString CTimeSpan::Format(const char* format) const
{
    CString out;
    if (format == nullptr)
        return out;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%' || p[1] == '\0') {
            out += *p;
            continue;
        }
        ++p;
        CString part;
        switch (*p) {
        case 'D': part.Format("%lld", static_cast<long long>(GetDays())); break;
        // Hours, minutes and seconds print without sign and only %D keeps it: -90061 seconds gives
        // %D as -1 and %H, %M, %S each as 01.
        case 'H': part.Format("%02ld", std::labs(static_cast<long>(GetHours()))); break;
        case 'M': part.Format("%02ld", std::labs(static_cast<long>(GetMinutes()))); break;
        case 'S': part.Format("%02ld", std::labs(static_cast<long>(GetSeconds()))); break;
        case '%': part = "%"; break;
        default: part = CString('%') + *p; break;
        }
        out += part;
    }
    return out;
}
