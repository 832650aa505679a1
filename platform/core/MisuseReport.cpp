/*
 * Keeps one process-wide report sink behind a mutex. SetMisuseSink swaps it, and ReportMisuse
 * formats the text, then calls the sink or falls back to standard error.
 */
#include "platform/core/MisuseReport.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "platform/core/NumberText.h"

namespace vx
{
namespace
{
std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

MisuseSink& Sink()
{
    static MisuseSink sink;
    return sink;
}
}

MisuseSink SetMisuseSink(MisuseSink sink)
{
    std::lock_guard<std::mutex> lock(SinkMutex());
    MisuseSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

void ReportMisuse(const char* format, ...) noexcept
{
    if (format == nullptr)
        return;
    char buffer[1024];
    {
        const ScopedCLocale cLocale;
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(buffer, sizeof buffer, format, arguments);
        va_end(arguments);
    }
    try {
        // The sink is copied under the lock and called after the lock is released. That way a sink
        // that reports or installs a sink again does not block on the non-recursive mutex.
        MisuseSink sink;
        {
            std::lock_guard<std::mutex> lock(SinkMutex());
            sink = Sink();
        }
        if (sink) {
            sink(buffer);
            return;
        }
    } catch (...) {
        // A sink that fails falls back to the default line.
    }
    std::fprintf(stderr, "%s\n", buffer);
}
}
