#pragma once

#include "edit/CVelDateEditBase.h"

class CDataExchange;

// The formatted edit for a calendar date: day, month and year typed with a
// separator ("XXXXXXXXXX", or "XXXXXX" while the year is hidden). It keeps its
// limits, completes partial input from the reference date, expands two-digit
// years, steps the date with the arrow keys, offers the drop-down calendar and
// corrects out-of-range input on leaving the field (see CVelDateEditBase).
class VXTOOL_API CVelDateEdit : public CVelDateEditBase
{
    DECLARE_DYNAMIC(CVelDateEdit)

public:
    CVelDateEdit();

    // Shows the date (the empty date empties the field); returns 1.
    int SetValue(CDate date);
    int SetValue(VX_DATE date);
    // Reads the date (null is allowed). With `validate` a date with a day is
    // completed from the reference date and range-checked (with correction
    // when it is on). 1 for a valid date or an empty field, else 0.
    int GetValue(CDate* date, int validate = 0);
    int GetValue(VX_DATE* date, int validate = 0);

    static void InsertMode(int insert);
    void SetInsertMode(int insert) override;
    int GetInsertMode() override;

    static int m_fInsertMode;   // the class-wide insert mode
};

// Dialog data exchange with a date edit: loading shows the value, saving reads
// it (validated when asked). Limits, where given and not both 0 and in order,
// become the edit's range first. Long limits are packed dates.
VXTOOL_API void DDX_VelDatum(CDataExchange* pDX, int nIDC, CDate& value);
VXTOOL_API void DDX_VelDatum(CDataExchange* pDX, int nIDC, CDate& value, int validate);
VXTOOL_API void DDX_VelDatum(CDataExchange* pDX, int nIDC, CDate& value, CDate minimum, CDate maximum);
VXTOOL_API void DDX_VelDatum(CDataExchange* pDX, int nIDC, CDate& value, CDate minimum, CDate maximum, int validate);
VXTOOL_API void DDX_VelDatum(CDataExchange* pDX, int nIDC, VX_DATE& value);
VXTOOL_API void DDX_VelDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, int validate);
VXTOOL_API void DDX_VelDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, long minimum, long maximum);
VXTOOL_API void DDX_VelDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, long minimum, long maximum, int validate);
VXTOOL_API void DDX_VelDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, VX_DATE minimum, VX_DATE maximum);
VXTOOL_API void DDX_VelDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, VX_DATE minimum, VX_DATE maximum,
                             int validate);
