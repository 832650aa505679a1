#include "platform/core/Diagnostics.h"

#include <cstdio>

void VxReportAssertion(const char* expression, const char* file, int line) noexcept
{
    std::fprintf(stderr, "Assertion fehlgeschlagen: %s (%s, Zeile %d)\n",
                 expression != nullptr ? expression : "?", file != nullptr ? file : "?", line);
}
