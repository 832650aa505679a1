#pragma once

#include "edit/CVelDateEdit.h"

// The companion object of the date combo's windows: a date edit whose
// calendar button is always there.
class VXTOOL_API CVelDateComboExport : public CVelDateEdit
{
public:
    CVelDateComboExport()
    {
        m_nType = TypeDate;
        m_dwBehaviorMode |= CalendarButton;
    }
};
