/*
 * Keeps the process-wide multibyte code page switch in an atomic flag that any thread may read or
 * set.
 */
#include "platform/sys/CodePage.h"

#include <atomic>

namespace vx
{
namespace
{
std::atomic<bool> multiByteCodePage{false};
}

bool IsMultiByteCodePageActive()
{
    return multiByteCodePage.load();
}

void SetMultiByteCodePageActive(bool active)
{
    multiByteCodePage.store(active);
}
}
