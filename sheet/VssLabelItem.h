#pragma once

#include <cstdint>

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

// One item of a numbered label list (list and cycle cells).
struct VSS_LABELITEM
{
    CString strText;
    std::int32_t lValue = 0;
    HBITMAP hBmpEdit = nullptr;      // shown in editable cells
    HBITMAP hBmpReadOnly = nullptr;  // shown in read-only cells
    short bActive = 1;               // offered by the list editor
};
