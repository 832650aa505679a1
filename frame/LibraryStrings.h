#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"

// A string resource of the library: through the resource chain, so that an
// application can override it, else from the library's own table (which
// answers even before the library joined the chain).
VXTOOL_API CString LoadLibraryString(UINT id);
