#include "platform/core/CString.h"
#include "platform/sys/HostClock.h"
#include "platform/gfx/CDC.h"
