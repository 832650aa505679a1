#pragma once

#include <functional>
#include <string>

#include "platform/core/VxHostExport.h"

// One channel for what the host layer has to say about its callers: misuse
// (a dialog control with no such id, a window object deleted before its
// window), failed checks (ASSERT) and TRACE output. By default every report
// is a line on standard error; tests install a sink and look at the reports
// (ScopedMisuseRecorder), an application may send them to its log.
namespace vx
{
using MisuseSink = std::function<void(const std::string& report)>;

// Installs the sink and returns the one it replaces; an empty sink restores
// the line on standard error.
VXHOST_API MisuseSink SetMisuseSink(MisuseSink sink);

// Formats a report as printf does (numbers without regard to the locale) and
// hands it to the sink. Never throws.
VXHOST_API void ReportMisuse(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));
}
