#pragma once

#include "edit/CVelDateEditBase.h"

class CDataExchange;

// The formatted edit for birth dates. Besides complete dates it takes a date
// whose day, or day and month, are unknown, typed as "00": 00.05.1960 stands
// for 15 May 1960, 00.00.1960 for 1 July 1960, and the caller learns the day
// and month as typed. A sibling of CVelDateEdit on the same base.
class VXTOOL_API CVelGebDateEdit : public CVelDateEditBase
{
    DECLARE_DYNAMIC(CVelGebDateEdit)

public:
    // In `day` and `month`: show the date's own day and month.
    static constexpr long FromDate = vx::edit::kFromDate;

    CVelGebDateEdit();

    // Shows the date with `day` and `month` (0 and values above 31 or 12 show
    // "00"; FromDate takes them from the date); returns 1.
    int SetValue(CDate date, long day = FromDate, long month = FromDate);
    int SetValue(VX_DATE date, long day = FromDate, long month = FromDate);
    // Reads the date, and the day and month as typed (0 when left out); see
    // CVelDateEdit::GetValue.
    int GetValue(CDate* date, long& day, long& month, int validate = 0);
    int GetValue(VX_DATE* date, long& day, long& month, int validate = 0);

    // Registers "VelGebDatum" and "VelGebDatum32".
    static int RegisterGebDatumClass();

    static void InsertMode(int insert);
    void SetInsertMode(int insert) override;
    int GetInsertMode() override;

    static int m_fInsertMode;   // the class-wide insert mode

protected:
    bool BirthForms() const override { return true; }
};

// Dialog data exchange with a birth-date edit: as DDX_VelDatum, and the day and
// month as typed travel in the last two arguments.
VXTOOL_API void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, CDate& value, long& day, long& month);
VXTOOL_API void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, CDate& value, int validate, long& day, long& month);
VXTOOL_API void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, CDate& value, CDate minimum, CDate maximum, long& day,
                                long& month);
VXTOOL_API void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, CDate& value, CDate minimum, CDate maximum,
                                int validate, long& day, long& month);
VXTOOL_API void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, long& day, long& month);
VXTOOL_API void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, int validate, long& day, long& month);
VXTOOL_API void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, long minimum, long maximum, long& day,
                                long& month);
VXTOOL_API void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, long minimum, long maximum,
                                int validate, long& day, long& month);
VXTOOL_API void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, VX_DATE minimum, VX_DATE maximum,
                                long& day, long& month);
VXTOOL_API void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, VX_DATE minimum, VX_DATE maximum,
                                int validate, long& day, long& month);
