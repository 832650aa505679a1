/*
 * Holds the shared date logic of the date edits. Rules gathers the limits and settings, and
 * reading, checking and formatting go through the vx::edit functions with those rules. ReadValue
 * reads the text; ShowValue rebuilds the display from the mask and writes the formatted date in.
 * GetDate, IncDate, ShowYear and OnAktDatum all route through these two. Typing and pasting are
 * filtered to digits and separators, and template extra info sets the range and the calendar
 * button. A posted DestroyMessage lets a closed drop-down calendar be destroyed outside its own
 * messages.
 */
#include "edit/CVelDateEditBase.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "edit/CVelDateDropDown.h"
#include "platform/ui/Ui.h"

// Limits, reading and showing the date, the range check, stepping, the hidden
// year, the extra information of a template and pasting.

IMPLEMENT_DYNAMIC(CVelDateEditBase, CVelEdit)

namespace
{
constexpr const char* kMaskWithYear = "XXXXXXXXXX";
constexpr const char* kMaskWithoutYear = "XXXXXX";

// A date in a limit text of a template: day, month and year with the date
// separator or a full stop.
bool ParseLimit(CString text, CDate& date)
{
    text.Trim();
    if (text.IsEmpty())
        return false;
    // A full stop is tried first, then the user's date separator, each with a full year; the first
    // that parses wins. On empty or unreadable text `date` is untouched, so the caller's old limit
    // remains.
    for (const char separator : {'.', CVelEdit::m_cDateSep}) {
        tagDATEFORMAT format;
        format.bFullYear = 1;
        format.cSeparator = separator;
        CDate parsed;
        if (parsed.DateFromString(text, &format, 0, 0)) {
            date = parsed;
            return true;
        }
    }
    return false;
}
}

CVelDateEditBase::CVelDateEditBase()
{
    // The reference date and the hidden year both start from today.
    m_dateError = CDate::AktDatum();
    m_uiFixedYear = m_dateError.m_uiJahr;
    // A date edit takes a date without further setup.
    m_nType = TypeDate;
    SetMask(kMaskWithYear);
}

CVelDateEditBase::~CVelDateEditBase()
{
    // The calendar goes first; the edit's own window goes in CVelEdit's destructor.
    m_pDropDown.reset();
    m_pDropDownGoing.reset();
}

int CVelDateEditBase::SetRange(CDate minimum, CDate maximum)
{
    m_dateMin = minimum;
    m_dateMax = maximum;
    return 1;
}

int CVelDateEditBase::SetRange(VX_DATE minimum, VX_DATE maximum)
{
    return SetRange(CDate(minimum), CDate(maximum));
}

vx::edit::DateTextRules CVelDateEditBase::Rules() const
{
    // Built fresh on each call, so changed limits, pivot or hidden year count from the next read
    // on.
    vx::edit::DateTextRules rules;
    rules.reference = m_dateError;
    rules.minimum = m_dateMin;
    rules.maximum = m_dateMax;
    rules.pivot = m_uiYearLimit;
    rules.showYear = m_bShowYear != 0;
    rules.fixedYear = m_uiFixedYear;
    rules.birthDate = BirthForms();
    return rules;
}

char CVelDateEditBase::DisplaySeparator()
{
    return vx::edit::IsDateSeparator(m_cDateSep) ? m_cDateSep : '.';
}

CString CVelDateEditBase::TrimmedText() const
{
    CString text;
    GetData(text, 1);
    return text;
}

// ---- Reading and showing -------------------------------------------------------------

vx::edit::DateTextReading CVelDateEditBase::ReadValue()
{
    const CString text = TrimmedText();
    return vx::edit::ReadDateText(static_cast<const char*>(text), Rules());
}

int CVelDateEditBase::GetDate(CDate* date, long* day, long* month, int validate)
{
    vx::edit::DateTextReading reading = ReadValue();
    // An empty field counts as valid; otherwise the result is the validity of the date as read,
    // before any correction.
    int result = reading.empty ? 1 : reading.date.IstGueltig();
    if (validate && !reading.empty) {
        // Only a date with a day is completed from the reference date. Validate then checks it,
        // may replace it when correction is on, and its result takes over.
        if (reading.date.m_bTag != 0)
            vx::edit::CompleteFromReference(reading.date, Rules());
        result = Validate(&reading.date);
    }
    if (date != nullptr)
        *date = reading.date;
    if (day != nullptr)
        *day = reading.day;
    if (month != nullptr)
        *month = reading.month;
    return result;
}

void CVelDateEditBase::ShowValue(CDate date, long day, long month, bool force)
{
    // A cleared mask is restored to fit the year setting before the text is laid into it.
    if (m_strMask.IsEmpty())
        SetMask(m_bShowYear ? kMaskWithYear : kMaskWithoutYear);
    const std::string text = vx::edit::FormatDateText(date, DisplaySeparator(), m_bShowYear != 0, day, month);
    if (!force && m_hWnd != nullptr && ::GetFocus() == m_hWnd) {
        // While the user works in the field, a value it already shows stays as typed.
        const vx::edit::DateTextReading now = ReadValue();
        // Readings are compared rather than strings, so a differently typed form of the same date
        // stays as the user wrote it.
        const vx::edit::DateTextReading wanted = vx::edit::ReadDateText(text, Rules());
        if (now.date.IstGueltig() && now.date == wanted.date && now.day == wanted.day && now.month == wanted.month)
            return;
    }
    // The formatted text is written over the mask's display character by character and cut at
    // Length(), so a longer text never runs past the field.
    BuildDisplayStr(m_strMask, m_strData);
    const int count = std::min(static_cast<int>(text.size()), Length());
    for (int i = 0; i < count; ++i)
        m_strData.SetAt(i, text[static_cast<std::size_t>(i)]);
    RefreshDisplay(1);
    SetCaretAndSelection(count, count, count);
}

int CVelDateEditBase::Validate(CDate* date)
{
    if (date == nullptr)
        return 1;
    return vx::edit::ValidateDate(*date, Rules(), m_bReplaceWrongDate != 0);
}

int CVelDateEditBase::Validate(VX_DATE* date)
{
    if (date == nullptr)
        return 1;
    // The packed date goes through a CDate, and the possibly corrected value is written back.
    CDate value(*date);
    const int result = Validate(&value);
    *date = value;
    return result;
}

int CVelDateEditBase::IsValid()
{
    return ReadValue().date.IstGueltig();
}

// ---- Today, year, calendar stand-ins ---------------------------------------------------

void CVelDateEditBase::OnAktDatum()
{
    if (m_bReadOnly)
        return;
    // Forced, so today goes in even while the field has the focus; the change is then reported as
    // if typed.
    ShowValue(CDate::AktDatum(), vx::edit::kFromDate, vx::edit::kFromDate, true);
    m_bModify = 1;
    SetCaretAndSelection(0, 0, 0);
    NotifyParent(EN_CHANGE);
}

void CVelDateEditBase::ShowYear(int show, int fixedYear)
{
    // The date is read while the text still has the old layout.
    const vx::edit::DateTextReading before = ReadValue();
    m_bShowYear = show ? 1 : 0;
    if (!show)
        m_uiFixedYear = fixedYear > 0 && fixedYear <= 0xFFFF ? static_cast<unsigned short>(fixedYear)
                                                            : CDate::AktDatum().m_uiJahr;
    SetMask(m_bShowYear ? kMaskWithYear : kMaskWithoutYear);
    if (!before.date.IstGueltig())
        return;
    CDate date = before.date;
    if (!show) {
        date.m_uiJahr = m_uiFixedYear;
        // 29 February of a year without it is shown as the 28th.
        if (date.m_bMonat == 2 && date.m_bTag == 29 && !date.IstSchaltjahr())
            date.m_bTag = 28;
    }
    // For birth dates an unknown day stays unknown. An unknown month stays unknown only when the
    // day is unknown too; everything else is taken from the date.
    const long day = BirthForms() && before.day == 0 ? 0 : vx::edit::kFromDate;
    const long month = BirthForms() && before.month == 0 && before.day == 0 ? 0 : vx::edit::kFromDate;
    ShowValue(date, day, month, true);
}

CDate CVelDateEditBase::Kalender(CDate)
{
    // Always the empty date; the other form hands its date back unchanged.
    return CDate();
}

CDate CVelDateEditBase::Kalender(CDate date, CDate, CDate)
{
    return date;
}

// ---- Stepping --------------------------------------------------------------------------

void CVelDateEditBase::Inc(int step)
{
    IncDate(step);
}

void CVelDateEditBase::IncDate(int step)
{
    // Read-only fields and zero steps do nothing, not even beep.
    if (m_bReadOnly || step == 0)
        return;
    const CString text = TrimmedText();
    // The separator is the first of the four the text holds.
    int first = -1;
    // Separators are tried in the order of kDateSeparators, and the first one found sets both
    // boundaries. For 12.05.2024, first is 2 and second is 5.
    for (const char separator : vx::edit::kDateSeparators) {
        if ((first = text.Find(separator)) >= 0)
            break;
    }
    const int second = first >= 0 ? text.Find(text[first], first + 1) : -1;
    // A whole selection, or a caret at or before the first separator, steps the day. A caret after
    // it steps the month, and after the second separator the year.
    const bool wholeSelected = m_nSelStart == 0 && m_nSelEnd >= text.GetLength() && m_nSelEnd > 0;
    enum class Part { Day, Month, Year } part = Part::Day;
    if (!wholeSelected && first >= 0 && m_nCaret > first)
        part = second >= 0 && m_nCaret > second ? Part::Year : Part::Month;

    const vx::edit::DateTextReading reading = ReadValue();
    CDate date = reading.date;
    if (!date.IstGueltig()) {
        Beep();
        return;
    }
    // Steps that leave the years a date can hold beep like steps past the limits.
    const long monthNumber = static_cast<long>(date.m_uiJahr) * 12 + date.m_bMonat - 1;
    const long targetYear = part == Part::Year    ? date.m_uiJahr + step
                            : part == Part::Month ? (monthNumber + step) / 12
                                                  : date.m_uiJahr;
    if (targetYear < 1800 || targetYear > 3000) {
        Beep();
        return;
    }
    switch (part) {
    // Day steps are clamped into the range of short before the addition.
    case Part::Day: date += static_cast<short>(std::clamp(step, -32767, 32767)); break;
    case Part::Month: date.AddMonat(static_cast<short>(step)); break;
    case Part::Year: date.AddJahr(static_cast<short>(step)); break;
    }
    if (!m_bShowYear)
        date.m_uiJahr = m_uiFixedYear;
    // The limits are checked after the step, so a step that would cross one beeps and leaves the
    // field unchanged rather than stopping at the limit.
    if (!date.IstGueltig() || date < m_dateMin || date > m_dateMax) {
        Beep();
        return;
    }
    ShowValue(date, vx::edit::kFromDate, vx::edit::kFromDate, true);
    // The caret stands behind the part that changed, ready for the next step.
    const int caret = part == Part::Day ? 2 : part == Part::Month ? 5 : Length();
    const int end = TrimmedText().GetLength();
    SetCaretAndSelection(std::min(caret, end), std::min(caret, end), std::min(caret, end));
    m_bModify = 1;
    NotifyParent(EN_CHANGE);
}

// ---- Characters and pasting ------------------------------------------------------------

int CVelDateEditBase::IsCharValid(UINT position, char& ch, const CString& mask)
{
    if (!CVelEdit::IsCharValid(position, ch, mask))
        return 0;
    // The base's mask rule is applied first; on top of it only digits and date separators pass.
    return (ch >= '0' && ch <= '9') || vx::edit::IsDateSeparator(ch) ? 1 : 0;
}

int CVelDateEditBase::SkipDataPos(int position)
{
    // Returns 1 only for a position inside the field whose character is a date separator.
    return position >= 0 && position < Length() && vx::edit::IsDateSeparator(m_strData[position]) ? 1 : 0;
}

int CVelDateEditBase::IsDataValid(char* text)
{
    if (text == nullptr)
        return 0;
    // What a clipboard adds around a date (blanks, line ends) is left out.
    std::size_t length = std::strlen(text);
    std::size_t start = 0;
    // Covers blank, tab, line feed, vertical tab, form feed and carriage return.
    const auto space = [](char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
    while (start < length && space(text[start]))
        ++start;
    while (length > start && space(text[length - 1]))
        --length;
    // The trimmed text is moved to the front of the caller's buffer and terminated, so the caller
    // gets it without the blanks even when the check below fails.
    std::memmove(text, text + start, length - start);
    text[length - start] = 0;
    const std::string_view pasted(text, length - start);
    // It must fit the field and read as a valid date.
    if (pasted.empty() || static_cast<int>(pasted.size()) > Length())
        return 0;
    for (char ch : pasted)
        if (!(ch >= '0' && ch <= '9') && !vx::edit::IsDateSeparator(ch))
            return 0;
    return vx::edit::ReadDateText(pasted, Rules()).date.IstGueltig();
}

void CVelDateEditBase::ParseAddInfo(CString& info)
{
    info.TrimRight();
    // "+d" shows the calendar button, "-d" hides it; what is left are limits
    // written "minimum-maximum" (either may be left out).
    CString limits;
    DWORD add = 0;
    DWORD remove = 0;
    for (int i = 0; i < info.GetLength(); ++i) {
        const char ch = info[i];
        // A +d or -d pair, in either case, is taken out of the text. Each clears the flag from the
        // opposite set, so the later of two settings wins.
        if ((ch == '+' || ch == '-') && i + 1 < info.GetLength() && (info[i + 1] == 'd' || info[i + 1] == 'D')) {
            (ch == '+' ? add : remove) |= CalendarButton;
            (ch == '+' ? remove : add) &= ~CalendarButton;
            ++i;
            continue;
        }
        limits += ch;
    }
    // Only the first dash left after the +d and -d pairs splits the limits, and a side that fails
    // to parse keeps the current limit. For 01.01.2000- the minimum is set and the maximum kept.
    const int dash = limits.Find('-');
    CDate minimum = m_dateMin;
    CDate maximum = m_dateMax;
    if (dash >= 0) {
        ParseLimit(limits.Left(dash), minimum);
        ParseLimit(limits.Mid(dash + 1), maximum);
    } else {
        ParseLimit(limits, minimum);
    }
    SetRange(minimum, maximum);
    // The behaviour mode is touched only when a +d or -d was present.
    if (add != 0 || remove != 0)
        ModifyBehaviorMode(add, remove);
}

// ---- Messages ------------------------------------------------------------------------------

LRESULT CVelDateEditBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Taken here and never passed on to the edit base.
    if (message == CVelDateDropDown::DestroyMessage) {
        DestroyClosedDropDown();
        return 0;
    }
    return CVelEdit::WindowProc(message, wParam, lParam);
}
