#pragma once

#include "date/VxTime.h"
#include "edit/CVelEdit.h"

class CDataExchange;

// The time edit: a time of day, or in duration mode hours and minutes that may
// exceed a day (and, when allowed, be negative). The user types 830, 8:30,
// 8.30 or 8/30; Up and Down step the hours, or the minutes with the caret
// behind the separator; leaving the field corrects a time outside the range
// with message 16206.
//
// A time of day lies between the minimum and the maximum as it stands: 25:00
// is no time of day and is corrected, never folded into the day. 24:00 stays
// valid as the end of a working day when the range runs to 23:59.
class VXTOOL_API CVelTimeEdit : public CVelEdit
{
    DECLARE_DYNAMIC(CVelTimeEdit)

public:
    CVelTimeEdit();

    // Hours and minutes of the text; with `validate` corrected by Validate
    // and its result returned (else 1). 0 for a null pointer.
    int GetValue(short* hours, short* minutes, int validate = 0);
    // The same as a VX_TIME (hour and minute bytes, low bytes 0); a duration
    // beyond what the bytes hold is brought to 0:00 or 255:59 and gives 0.
    int GetValue(VX_TIME* time, int validate = 0);
    // Shows hours and minutes; nothing happens while the user is in the
    // field and it already holds that time. Returns 1.
    int SetValue(short hours, short minutes);
    int SetValue(VX_TIME time);
    // Times of day: the minimum, and the maximum (the minimum when it is
    // later). 1 when the minimum is not later than the maximum, else 0.
    int SetRange(VX_TIME minimum, VX_TIME maximum);
    // Duration bounds; minutes of 61 or more become 0 (minimum) and 59
    // (maximum). Returns 1.
    int SetRange(short minHours, short minMinutes, short maxHours, short maxMinutes);
    // Brings a time into the range (of the day or of the duration) and into
    // normal form (minutes 0..59): 0 when it had to change it, else 1.
    int Validate(short* hours, short* minutes);
    int Validate(VX_TIME* time);
    // Steps the hours, or the minutes when the caret stands behind the
    // separator; beeps for an empty field or a result outside the range.
    void IncZeit(int step);
    void Inc(int step) override;

    void SetMode(int duration) { m_bDuration = duration ? 1 : 0; }
    int GetMode() const { return m_bDuration; }

    // "+N"/"-N" allow or forbid negative durations, "+S"/"-S" switch duration
    // mode, "+T"/"-T" set or clear behaviour mode 2.
    void ParseAddInfo(CString& info) override;
    int IsCharValid(UINT position, char& ch, const CString& mask) override;

    static void InsertMode(int insert);
    void SetInsertMode(int insert) override;
    int GetInsertMode() override;

    // Behaviour mode: leading zeros dropped on reading, hours at most 99 shown.
    static constexpr DWORD BehaviorLongHours = 2;

    VX_TIME m_timeMin;                  // 00:00
    VX_TIME m_timeMax;                  // 23:59
    short m_nDurationMinHours = 0;
    short m_nDurationMinMinutes = 0;
    short m_nDurationMaxHours = 32767;
    short m_nDurationMaxMinutes = 59;
    int m_bDuration = 0;

protected:
    void OnKillFocus(CWnd* pNewWnd) override;

private:
    // The range in minutes: the duration bounds, or the times of day.
    void RangeInMinutes(long& minimum, long& maximum) const;
    // Whether a value in minutes lies in the range (24:00 closing a day that
    // runs to 23:59 included).
    bool InRange(long minutes) const;
    // Shows hours and minutes in standard form.
    void ShowTime(int hours, int minutes);
    // Position of the separator in the working text, -1 for none.
    int SeparatorPosition() const;

    static int s_bInsertMode;
};

// The companion object of "VelTime"/"VelTime32" windows.
class VXTOOL_API CVelTimeExport : public CVelTimeEdit
{
public:
    CVelTimeExport() { m_nType = TypeTime; }
};

// Dialog data exchange of a time edit; nothing happens while the control has
// no window. Hours and minutes are validated on saving when asked; a VX_TIME
// is always validated, whatever the flag.
VXTOOL_API void DDX_VelTime(CDataExchange* pDX, int nIDC, short& hours, short& minutes);
VXTOOL_API void DDX_VelTime(CDataExchange* pDX, int nIDC, short& hours, short& minutes, int validate);
VXTOOL_API void DDX_VelTime(CDataExchange* pDX, int nIDC, VX_TIME& time);
VXTOOL_API void DDX_VelTime(CDataExchange* pDX, int nIDC, VX_TIME& time, int validate);
