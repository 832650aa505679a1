/*
 * Sends failed assertions and TRACE output to ReportMisuse, formatting trace text under the C
 * locale and removing its final line break first.
 */
#include "platform/core/Diagnostics.h"

#include <cstdarg>
#include <cstdio>

#include "platform/core/MisuseReport.h"
#include "platform/core/NumberText.h"

void VxReportAssertion(const char* expression, const char* file, int line) noexcept
{
    vx::ReportMisuse("Assertion fehlgeschlagen: %s (%s, Zeile %d)", expression != nullptr ? expression : "?",
                     file != nullptr ? file : "?", line);
}

void VxTrace(const char* format, ...) noexcept
{
    if (format == nullptr)
        return;
    char buffer[1024];
    {
        const vx::ScopedCLocale cLocale;
        va_list arguments;
        va_start(arguments, format);
        // vsnprintf truncates to 1023 characters and always ends the buffer with a terminator.
        std::vsnprintf(buffer, sizeof buffer, format, arguments);
        va_end(arguments);
    }
    // TRACE texts usually end in their own line break.
    std::size_t length = 0;
    while (buffer[length] != '\0')
        ++length;
    if (length > 0 && buffer[length - 1] == '\n')
        buffer[length - 1] = '\0';
    // The text is passed through "%s" so that a '%' inside it is not read a second time as a
    // format code.
    vx::ReportMisuse("%s", buffer);
}
