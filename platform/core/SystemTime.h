#pragma once

#include "platform/core/BasicTypes.h"
#include "platform/core/VxHostExport.h"

// The host clock as calendar fields, with milliseconds. Null pointers are ignored.
VXHOST_API void GetLocalTime(LPSYSTEMTIME time);
VXHOST_API void GetSystemTime(LPSYSTEMTIME time);
