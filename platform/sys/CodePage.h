#pragma once

#include "platform/core/VxHostExport.h"

// Whether the process works in a multibyte (double-byte) code page. The
// system's text is code page 1252, so this is off unless a test or an
// application setting turns it on; code that cannot handle double-byte text
// refuses to work while it is on.
namespace vx
{
VXHOST_API bool IsMultiByteCodePageActive();
VXHOST_API void SetMultiByteCodePageActive(bool active);
}
