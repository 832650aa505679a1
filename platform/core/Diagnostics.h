#pragma once

#include <cstddef>

#include "platform/core/VxHostExport.h"

// Checks of the framework's classes. A failed ASSERT in a debug build is
// reported with file and line through the misuse channel (MisuseReport.h:
// standard error unless a sink is installed) and the program goes on; in a
// release build the expression is not evaluated. VERIFY always evaluates.
// TRACE output of a debug build takes the same channel.

VXHOST_API void VxReportAssertion(const char* expression, const char* file, int line) noexcept;
VXHOST_API void VxTrace(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));
inline void VxIgnoreTrace(const char*, ...) noexcept {}

#ifdef NDEBUG
#define ASSERT(condition) ((void)sizeof((condition) ? 1 : 0))
#define ASSERT_VALID(object) ((void)sizeof(object))
#else
#define ASSERT(condition) ((condition) ? (void)0 : VxReportAssertion(#condition, __FILE__, __LINE__))
#define ASSERT_VALID(object) \
    ((object) != nullptr ? (object)->AssertValid() : VxReportAssertion(#object " != nullptr", __FILE__, __LINE__))
#endif
#define VERIFY(condition) ((condition) ? (void)0 : ASSERT(!#condition))
#ifdef NDEBUG
#define TRACE(...) VxIgnoreTrace(__VA_ARGS__)
#else
#define TRACE(...) VxTrace(__VA_ARGS__)
#endif

template <typename T, std::size_t N>
constexpr std::size_t VxArraySize(const T (&)[N]) noexcept
{
    return N;
}
#define ARRAYSIZE(array) VxArraySize(array)
