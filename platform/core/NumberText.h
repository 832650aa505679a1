#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/VxHostExport.h"

// Numbers as text without regard to the process locale. A host application may
// well call setlocale(LC_ALL, "") on a German system; the library's own number
// texts (SQL conditions, XML values, INI entries, the German forms built from
// its separators) must not change with it.
namespace vx
{
// printf-family calls inside this scope format and parse with the "C" locale
// on the calling thread; the thread's previous locale comes back at the end.
class VXHOST_API ScopedCLocale
{
public:
    ScopedCLocale();
    ~ScopedCLocale();
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    void* m_previous = nullptr;   // the thread's locale_t before the scope
};

// "%.*f": fixed notation with a point, `decimals` clamped to 0..17.
VXHOST_API std::string FormatFixed(double value, int decimals);
// The shortest text that reads back as the same double (a point, no exponent
// for ordinary magnitudes).
VXHOST_API std::string FormatShortest(double value);
// A decimal number with an optional sign and a point; leading blanks are
// skipped. True when at least one digit was read; `consumed` (when given)
// receives the characters used, like strtod's end pointer.
VXHOST_API bool ParseDouble(std::string_view text, double& value, std::size_t* consumed = nullptr);
// A decimal integer with an optional sign; false on no digits or overflow.
VXHOST_API bool ParseLong(std::string_view text, long& value, std::size_t* consumed = nullptr);
}
