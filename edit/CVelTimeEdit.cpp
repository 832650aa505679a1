/*
 * Implements the time edit: reading hours and minutes from the typed text, keeping them inside a
 * range of times of day or of duration bounds, stepping them from the keyboard, and rewriting the
 * field on leaving it. Text goes from GetData through vx::edit::ReadTimeText into GetValue.
 * Validate measures the value in minutes against RangeInMinutes and InRange and normalises it with
 * MinutesToTime. ShowTime writes the result back in standard form through FormatTimeText, widening
 * the mask when needed. The VX_TIME forms pass through PackTime, and the insert mode is a single
 * static flag shared by every time edit.
 */
#include "edit/CVelTimeEdit.h"

#include <algorithm>
#include <string>

#include "edit/internal/DlgItemControl.h"
#include "edit/EditClassFactory.h"
#include "edit/internal/EditWarning.h"
#include "edit/TimeText.h"
#include "platform/ui/Ui.h"

IMPLEMENT_DYNAMIC(CVelTimeEdit, CVelEdit)

int CVelTimeEdit::s_bInsertMode = 1;

namespace
{
// Each call allocates a new CVelTimeExport; the static initializer below installs it for TypeTime.
CVelEdit* MakeTimeExport()
{
    return new CVelTimeExport;
}

// "VelTime" windows get their companion object from here on.
[[maybe_unused]] const bool g_timeFactoryInstalled =
    (vx::edit::SetEditFactory(CVelEdit::TypeTime, &MakeTimeExport), true);

constexpr UINT kInvalidTime = 16206;
// 24 * 60 = 1440 minutes; the last minute, 1439, is 23:59.
constexpr long kMinutesPerDay = 24 * 60;
constexpr long kLastMinuteOfDay = kMinutesPerDay - 1;
// The smallest short, used as the duration minimum once "+N" allows negative durations.
constexpr short kMostNegativeHours = -32768;

// Only the hour and minute bytes count, so 8:30 gives 510 whatever the other bytes hold.
long MinutesOf(VX_TIME time)
{
    return time.bStunde * 60L + time.bMinute;
}

// Hours and minutes into the bytes of a VX_TIME; what the bytes cannot hold
// becomes 0:00 or 255:59 and gives 0.
int PackTime(int hours, int minutes, VX_TIME* time)
{
    // For example, -1:30 becomes 0:00 and 300:10 becomes 255:59, both returning 0. Minutes from 60
    // to 255 pass unchanged.
    int result = 1;
    if (hours < 0 || minutes < 0) {
        hours = minutes = 0;
        result = 0;
    } else if (hours > 255 || minutes > 255) {
        hours = 255;
        minutes = 59;
        result = 0;
    }
    time->ulZeit = 0;
    time->bStunde = static_cast<unsigned char>(hours);
    time->bMinute = static_cast<unsigned char>(minutes);
    return result;
}

bool IsTimeSeparator(char ch)
{
    // Besides the fixed four characters, the configured separator is accepted as well.
    return ch == ':' || ch == ',' || ch == '.' || ch == '/' || ch == CVelEdit::m_cTimeSep;
}
}

CVelTimeEdit::CVelTimeEdit()
{
    m_nType = TypeTime;
    // The minimum is not set here.
    m_timeMax.bStunde = 23;
    m_timeMax.bMinute = 59;
    // The five positions fit a text such as 08:30.
    SetMask("XXXXX");
}

void CVelTimeEdit::InsertMode(int insert)
{
    // The flag is static, so this changes the mode of every time edit, not only this one.
    s_bInsertMode = insert ? 1 : 0;
}

void CVelTimeEdit::SetInsertMode(int insert)
{
    s_bInsertMode = insert ? 1 : 0;
}

int CVelTimeEdit::GetInsertMode()
{
    return s_bInsertMode;
}

int CVelTimeEdit::IsCharValid(UINT position, char& ch, const CString& mask)
{
    // The base check runs first, so a character it rejects is never accepted here.
    if (!CVelEdit::IsCharValid(position, ch, mask))
        return 0;
    if ((ch >= '0' && ch <= '9') || IsTimeSeparator(ch))
        return 1;
    // A negative duration starts with its sign.
    return ch == '-' && static_cast<int>(position) == GetNextDataPos(-1) ? 1 : 0;
}

// ---- Value ----------------------------------------------------------------------------

int CVelTimeEdit::GetValue(short* hours, short* minutes, int validate)
{
    if (hours == nullptr || minutes == nullptr)
        return 0;
    CString text;
    GetData(text, 1);
    // With BehaviorLongHours set, leading zeros are dropped when the text is read.
    const bool dropZeros = (m_dwBehaviorMode & BehaviorLongHours) != 0;
    const auto parts = vx::edit::ReadTimeText(static_cast<const char*>(text), m_bDuration != 0, dropZeros, m_cTimeSep);
    *hours = static_cast<short>(parts.hours);
    *minutes = static_cast<short>(parts.minutes);
    // Without validate the result is 1 even if the text held no usable time.
    return validate ? Validate(hours, minutes) : 1;
}

int CVelTimeEdit::GetValue(VX_TIME* time, int validate)
{
    if (time == nullptr)
        return 0;
    short hours = 0;
    short minutes = 0;
    const int result = GetValue(&hours, &minutes, validate);
    // A PackTime failure overrides the result: a valid 300:00 duration still becomes 255:59 and
    // returns 0.
    return PackTime(hours, minutes, time) ? result : 0;
}

int CVelTimeEdit::SetValue(short hours, short minutes)
{
    CString typed;
    GetData(typed, 1);
    // While the user is in the field and its text already gives this time, the typed text (for
    // example 830) is kept rather than rewritten in standard form.
    if (m_hWnd != nullptr && ::GetFocus() == m_hWnd && !typed.IsEmpty()) {
        short shownHours = 0;
        short shownMinutes = 0;
        GetValue(&shownHours, &shownMinutes, 0);
        if (shownHours == hours && shownMinutes == minutes)
            return 1;   // the user's own text stays as typed
    }
    ShowTime(hours, minutes);
    return 1;
}

int CVelTimeEdit::SetValue(VX_TIME time)
{
    return SetValue(static_cast<short>(time.bStunde), static_cast<short>(time.bMinute));
}

void CVelTimeEdit::ShowTime(int hours, int minutes)
{
    const bool capHours = (m_dwBehaviorMode & BehaviorLongHours) != 0;
    const std::string text = vx::edit::FormatTimeText(hours, minutes, m_cTimeSep, capHours);
    const int length = static_cast<int>(text.size());
    // A text longer than five characters, such as 123:45, widens the mask to its length. A wider
    // mask is never narrowed back to five.
    if (length > 5 && length != Length())
        SetMask(CString('X', length));
    else if (Length() < 5)
        SetMask("XXXXX");
    SetData(text.c_str(), 0, 0, 0);
}

// ---- Range --------------------------------------------------------------------------

int CVelTimeEdit::SetRange(VX_TIME minimum, VX_TIME maximum)
{
    // The bounds are compared in minutes. When they are out of order the maximum becomes the
    // minimum, leaving a single allowed minute.
    const bool ordered = MinutesOf(minimum) <= MinutesOf(maximum);
    m_timeMin = minimum;
    m_timeMax = ordered ? maximum : minimum;
    // The seconds and reserve bytes are zeroed, so the stored bounds are whole minutes.
    m_timeMin.bReserve = m_timeMin.bSekunde = 0;
    m_timeMax.bReserve = m_timeMax.bSekunde = 0;
    return ordered ? 1 : 0;
}

int CVelTimeEdit::SetRange(short minHours, short minMinutes, short maxHours, short maxMinutes)
{
    m_nDurationMinHours = minHours;
    // Only the minutes are adjusted here; the bounds are stored without an order check.
    m_nDurationMinMinutes = minMinutes >= 61 ? 0 : minMinutes;
    m_nDurationMaxHours = maxHours;
    m_nDurationMaxMinutes = maxMinutes >= 61 ? 59 : maxMinutes;
    return 1;
}

void CVelTimeEdit::RangeInMinutes(long& minimum, long& maximum) const
{
    if (m_bDuration) {
        minimum = vx::edit::TimeToMinutes(m_nDurationMinHours, m_nDurationMinMinutes);
        maximum = vx::edit::TimeToMinutes(m_nDurationMaxHours, m_nDurationMaxMinutes);
    } else {
        minimum = MinutesOf(m_timeMin);
        maximum = MinutesOf(m_timeMax);
    }
}

bool CVelTimeEdit::InRange(long minutes) const
{
    long minimum = 0;
    long maximum = 0;
    RangeInMinutes(minimum, maximum);
    // For example, with the range 08:00 to 23:59, 24:00 (1440) is accepted and 24:01 is not.
    // Duration mode never gets this exception.
    if (minutes >= minimum && minutes <= maximum)
        return true;
    // A working day that runs to its last minute also ends at 24:00.
    return !m_bDuration && maximum == kLastMinuteOfDay && minutes == kMinutesPerDay && minimum <= minutes;
}

int CVelTimeEdit::Validate(short* hours, short* minutes)
{
    if (hours == nullptr || minutes == nullptr)
        return 1;
    long total = vx::edit::TimeToMinutes(*hours, *minutes);
    int result = 1;
    if (!InRange(total)) {
        long minimum = 0;
        long maximum = 0;
        RangeInMinutes(minimum, maximum);
        // An out-of-range value goes to the nearer bound: with 08:00 to 17:00, 18:30 becomes 17:00
        // and 07:00 becomes 08:00.
        total = total < minimum ? minimum : maximum;
        result = 0;
    }
    // Minutes beyond 59 are carried into the hours; that is a correction too.
    const auto normal = vx::edit::MinutesToTime(total);
    // For example, 1:75 comes back from MinutesToTime as 2:15, so the result is 0 even though it
    // was in range.
    if (normal.hours != *hours || normal.minutes != *minutes)
        result = 0;
    *hours = static_cast<short>(normal.hours);
    *minutes = static_cast<short>(normal.minutes);
    return result;
}

int CVelTimeEdit::Validate(VX_TIME* time)
{
    if (time == nullptr)
        return 1;
    short hours = time->bStunde;
    short minutes = time->bMinute;
    const int result = Validate(&hours, &minutes);
    return PackTime(hours, minutes, time) ? result : 0;
}

// ---- Stepping -------------------------------------------------------------------------

int CVelTimeEdit::SeparatorPosition() const
{
    // The scan runs over the working text m_strData; the first separator character found counts.
    for (int i = 0; i < m_strData.GetLength(); ++i)
        if (IsTimeSeparator(m_strData[i]))
            return i;
    return -1;
}

void CVelTimeEdit::IncZeit(int step)
{
    CString typed;
    GetData(typed, 1);
    if (typed.IsEmpty()) {
        Beep();
        return;
    }
    short hours = 0;
    short minutes = 0;
    GetValue(&hours, &minutes, 0);
    const int separator = SeparatorPosition();
    // Without a separator the hours are always stepped. For example, with 08:30 a step of 1 gives
    // 8:31 when the caret is behind the colon, and 9:30 otherwise.
    const bool stepMinutes = separator >= 0 && m_nCaret > separator;
    const long total = vx::edit::TimeToMinutes(hours, minutes) + (stepMinutes ? step : step * 60L);
    // A result outside the range is refused with a beep, not clamped.
    if (!InRange(total)) {
        Beep();
        return;
    }
    // Rewriting the text in standard form can move the separator, so the caret keeps its distance
    // from it and is clamped to the new length.
    const int distance = separator >= 0 ? m_nCaret - separator : 0;
    const auto normal = vx::edit::MinutesToTime(total);
    ShowTime(normal.hours, normal.minutes);
    const int caret = std::clamp(std::max(SeparatorPosition(), 0) + distance, 0, Length());
    SetCaretAndSelection(caret, caret, caret);
    // The field is marked modified and the parent is told, as after typing.
    m_bModify = 1;
    NotifyParent(EN_CHANGE);
}

void CVelTimeEdit::Inc(int step)
{
    IncZeit(step);
}

// ---- Extra information and leaving ------------------------------------------------------

void CVelTimeEdit::ParseAddInfo(CString& info)
{
    // The text is scanned for sign and letter pairs, ignoring case. Other characters are skipped,
    // and a later pair overrides an earlier one.
    for (int i = 0; i + 1 < info.GetLength(); ++i) {
        const char sign = info[i];
        if (sign != '+' && sign != '-')
            continue;
        const bool on = sign == '+';
        switch (info[i + 1]) {
        case 'N':
        case 'n':
            if (on) {
                m_nDurationMinHours = kMostNegativeHours;
                m_nDurationMinMinutes = 0;
            } else if (vx::edit::TimeToMinutes(m_nDurationMinHours, m_nDurationMinMinutes) < 0) {
                m_nDurationMinHours = 0;
                m_nDurationMinMinutes = 0;
            }
            break;
        case 'S':
        case 's':
            m_bDuration = on ? 1 : 0;
            break;
        case 'T':
        case 't':
            ModifyBehaviorMode(on ? BehaviorLongHours : 0, on ? 0 : BehaviorLongHours);
            break;
        default:
            break;
        }
    }
}

void CVelTimeEdit::OnKillFocus(CWnd* pNewWnd)
{
    // The handles are taken before anything else, because the notifications below can destroy the
    // window. WindowStillThere checks it again after each of them.
    HWND self = m_hWnd;
    HWND newFocus = pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr;
    CVelEdit::OnKillFocus(pNewWnd);
    CString typed;
    GetData(typed, 1);
    if (!typed.IsEmpty()) {
        short hours = 0;
        short minutes = 0;
        GetValue(&hours, &minutes, 0);
        const bool valid = Validate(&hours, &minutes) != 0;
        // A time that needed no correction is still rewritten in standard form.
        ShowTime(hours, minutes);
        if (!valid) {
            NotifyParent(EN_CHANGE);
            if (!vx::edit::WindowStillThere(self))
                return;
            // The warning appears only when warnings are enabled and the focus stays with the
            // parent.
            if (!m_bNoWarning && vx::edit::FocusStaysWithParent(self, newFocus))
                vx::edit::ShowEditWarning(self, kInvalidTime);
            if (!vx::edit::WindowStillThere(self))
                return;
        }
    }
    NotifyParent(EN_KILLFOCUS);
}

// ---- Dialog data exchange ---------------------------------------------------------------

void DDX_VelTime(CDataExchange* pDX, int nIDC, short& hours, short& minutes)
{
    // Without a flag, the value is not validated.
    DDX_VelTime(pDX, nIDC, hours, minutes, 0);
}

void DDX_VelTime(CDataExchange* pDX, int nIDC, short& hours, short& minutes, int validate)
{
    // No control means no exchange, and the variables keep their values.
    CVelTimeEdit* edit = vx::edit::DlgItemControl<CVelTimeEdit>(pDX, nIDC);
    if (edit == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        edit->GetValue(&hours, &minutes, validate);
    else
        edit->SetValue(hours, minutes);
}

void DDX_VelTime(CDataExchange* pDX, int nIDC, VX_TIME& time)
{
    DDX_VelTime(pDX, nIDC, time, 1);
}

void DDX_VelTime(CDataExchange* pDX, int nIDC, VX_TIME& time, int)
{
    CVelTimeEdit* edit = vx::edit::DlgItemControl<CVelTimeEdit>(pDX, nIDC);
    if (edit == nullptr)
        return;
    // A VX_TIME is always checked: its bytes must hold a time of the range.
    if (pDX->m_bSaveAndValidate)
        edit->GetValue(&time, 1);
    else
        edit->SetValue(time);
}
