#pragma once

#include "platform/ui/CWnd.h"

// An embedded control. Only its type exists here: controls ask whether their
// parent is one (IsKindOf).
class VXHOST_API COleControl : public CWnd
{
    DECLARE_DYNAMIC(COleControl)

public:
    COleControl() = default;
};
