#pragma once

#include "platform/automation/COleVariant.h"
#include "platform/core/VxHostExport.h"

// The arguments every client of a spreadsheet server passes again and again:
// true and false as the short values 1 and 0, and the omitted optional
// argument (VT_ERROR with DISP_E_PARAMNOTFOUND).
VXHOST_API extern const COleVariant covTrue;
VXHOST_API extern const COleVariant covFalse;
VXHOST_API extern const COleVariant covOptional;
