/*
 * Keeps the selected day, today and the date limits of a self-drawn month calendar, and answers
 * the month-calendar messages that read or change them. Message handlers turn SYSTEMTIME into
 * CDate with DateOf, change the state and give results back through TimeOf. Every change of the
 * selection goes through Select. Select holds the date inside the limits, scrolls the shown months
 * with ScrollIntoView and then reports MCN_SELCHANGE through Notify unless m_bNoNotify is set.
 * Today follows the clock, checked by a timer, until MCM_SETTODAY fixes it.
 */
#include "date/CMonthCalendar.h"

#include <algorithm>

#include "date/DateArithmetic.h"
#include "date/DateNames.h"

// Creation, the month-calendar messages, selection, limits, notifications
// and today.

IMPLEMENT_DYNAMIC(CMonthCalendar, CWnd)

CDate CMonthCalendar::m_dateMin(1, 1, 1900);
CDate CMonthCalendar::m_dateMax(31, 12, 2999);

CMonthCalendar::CMonthCalendar(CWnd* owner) : m_pOwner(owner)
{
    m_today = CDate::AktDatum();
    // The date is clamped against the default limits from the member initialisers; OnCreate clamps
    // again because MCM_SETRANGE can move the limits before the window exists.
    m_selection = Clamp(m_today);
}

CMonthCalendar::~CMonthCalendar()
{
    // Only a window that still exists is destroyed; a calendar never created, or already
    // destroyed, skips this.
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
        DestroyWindow();
}

CDate CMonthCalendar::DateOf(const SYSTEMTIME& time)
{
    // Fields the date record cannot hold give an invalid date, never a
    // wrapped-round valid one.
    if (time.wDay > 31 || time.wMonth > 12)
        return CDate();
    return CDate(static_cast<short>(time.wDay), static_cast<short>(time.wMonth), static_cast<short>(time.wYear));
}

SYSTEMTIME CMonthCalendar::TimeOf(CDate date)
{
    SYSTEMTIME time{};
    if (!date.IstGueltig())
        return time;
    time.wYear = date.m_uiJahr;
    time.wMonth = date.m_bMonat;
    time.wDay = date.m_bTag;
    time.wDayOfWeek = static_cast<WORD>(date.Wochentag() % 7);   // 0 = Sunday
    return time;
}

// ---- Creation ------------------------------------------------------------------

BOOL CMonthCalendar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // A popup keeps its style; anything else becomes a child window, e.g. WS_VISIBLE alone is
    // created as WS_VISIBLE | WS_CHILD.
    if (!(style & WS_POPUP))
        style |= WS_CHILD;
    return CreateEx(0, style, rect, parent, id);
}

BOOL CMonthCalendar::CreateEx(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // CS_DBLCLKS makes double clicks arrive as WM_LBUTTONDBLCLK, which the input handlers treat as
    // another press; creation fails with FALSE when the class cannot be registered.
    LPCSTR className = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW), nullptr);
    if (className == nullptr)
        return FALSE;
    return CWnd::CreateEx(exStyle, className, "", style, rect, parent, id);
}

int CMonthCalendar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Names, colours, fonts and theme are set up before the view is laid out and measured.
    LoadNames();
    TakeSystemColours();
    MakeFonts();
    OpenTheme();
    RefreshToday();
    // MCM_SETRANGE may have run before the window existed, so the selection is held inside the
    // current limits once more before the first shown month is taken from it.
    m_selection = Clamp(m_selection);
    m_layout.SetView(m_selection, m_nFirstDayOfWeek);
    Measure();
    // Today is checked once a minute, so the marked day moves on past midnight unless MCM_SETTODAY
    // fixed it.
    SetTimer(TodayTimer, TodayRefreshInterval);
    return 0;
}

void CMonthCalendar::OnDestroy()
{
    // The month-button repeat and both timers stop and the GDI objects and theme are freed while
    // the window handle is still valid.
    StopRepeat();
    KillTimer(TodayTimer);
    CloseTheme();
    m_fontBold.DeleteObject();
    m_penShadow.DeleteObject();
    m_brushTitle.DeleteObject();
    CWnd::OnDestroy();
}

void CMonthCalendar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Going through RemeasureMessage means a resize also scrolls the selection back into view and
    // redraws, the same as the private message does.
    SendMessage(RemeasureMessage);
}

void CMonthCalendar::OnSettingChange(UINT uFlags, LPCSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    // Month and day names may change with the system settings, so they are reloaded and the sizes
    // measured again.
    LoadNames();
    Measure();
    Invalidate();
}

void CMonthCalendar::OnSysColorChange()
{
    TakeSystemColours();
    Invalidate();
}

void CMonthCalendar::LoadNames()
{
    for (int month = 1; month <= 12; ++month)
        m_strMonths[month - 1] = GetNameOfMonth(static_cast<short>(month), 0, 0);
    for (int day = 1; day <= 7; ++day)
        m_strDays[day - 1] = GetNameOfDay(static_cast<short>(day), 1);
}

// ---- Messages --------------------------------------------------------------------

LRESULT CMonthCalendar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case MCM_GETCURSEL: return OnGetCurSel(reinterpret_cast<SYSTEMTIME*>(lParam));
    case MCM_SETCURSEL: return OnSetCurSel(reinterpret_cast<const SYSTEMTIME*>(lParam));
    case MCM_SETRANGE: return OnSetRange(static_cast<DWORD>(wParam), reinterpret_cast<const SYSTEMTIME*>(lParam));
    case MCM_GETRANGE: return OnGetRange(reinterpret_cast<SYSTEMTIME*>(lParam));
    case MCM_SETTODAY: return OnSetToday(reinterpret_cast<const SYSTEMTIME*>(lParam));
    case MCM_GETTODAY: return OnGetToday(reinterpret_cast<SYSTEMTIME*>(lParam));
    case MCM_SETCOLOR: return OnSetColor(static_cast<int>(wParam), static_cast<COLORREF>(lParam));
    case MCM_GETCOLOR: return OnGetColor(static_cast<int>(wParam));
    case MCM_SETFIRSTDAYOFWEEK: return OnSetFirstDayOfWeek(static_cast<int>(lParam));
    // The low word is the first weekday index, and the high word is 1 when that index is other
    // than 0.
    case MCM_GETFIRSTDAYOFWEEK: return MAKELONG(m_nFirstDayOfWeek, m_nFirstDayOfWeek != 0 ? 1 : 0);
    case MCM_HITTEST: return OnHitTest(reinterpret_cast<MCHITTESTINFO*>(lParam));
    case MCM_GETMINREQRECT: return OnGetMinReqRect(reinterpret_cast<RECT*>(lParam));
    case MCM_GETMAXTODAYWIDTH: return m_layout.TodayRect().Width();
    case RemeasureMessage:
        Measure();
        ScrollIntoView(m_selection);
        Invalidate();
        return 0;
    // This message is posted from OnCommand when the year edit loses focus; a nonzero wParam takes
    // the typed year.
    case CloseYearEditMessage:
        CloseYearEdit(wParam != 0);
        return 0;
    // The theme handle is reopened so drawing picks up the new visual style.
    case WM_THEMECHANGED:
        CloseTheme();
        OpenTheme();
        Invalidate();
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

LRESULT CMonthCalendar::OnGetCurSel(SYSTEMTIME* time) const
{
    if (time == nullptr)
        return FALSE;
    *time = TimeOf(m_selection);
    return TRUE;
}

LRESULT CMonthCalendar::OnSetCurSel(const SYSTEMTIME* time)
{
    if (time == nullptr)
        return FALSE;
    const CDate date = DateOf(*time);
    if (!date.IstGueltig())
        return FALSE;
    // The owner set the selection itself, so Select runs without MCN_SELCHANGE; an invalid
    // SYSTEMTIME changes nothing and returns FALSE.
    m_bNoNotify = true;
    Select(date);
    m_bNoNotify = false;
    return TRUE;
}

LRESULT CMonthCalendar::OnSetRange(DWORD flags, const SYSTEMTIME* limits)
{
    // A null array is refused only when a limit is asked for; with neither flag set, both limits
    // return to the class-wide ones.
    if (limits == nullptr && (flags & (GDTR_MIN | GDTR_MAX)) != 0)
        return 0;
    LRESULT result = 1;
    // Each limit given must be a valid date; a bad one changes nothing for
    // that limit. A limit not given falls back to the class-wide one.
    if (flags & GDTR_MIN) {
        const CDate minimum = DateOf(limits[0]);
        if (minimum.IstGueltig()) {
            m_minDate = minimum;
            m_bOwnMin = true;
        } else {
            result = 0;
        }
    } else {
        m_minDate = m_dateMin;
        m_bOwnMin = false;
    }
    if (flags & GDTR_MAX) {
        const CDate maximum = DateOf(limits[1]);
        if (maximum.IstGueltig()) {
            m_maxDate = maximum;
            m_bOwnMax = true;
        } else {
            result = 0;
        }
    } else {
        m_maxDate = m_dateMax;
        m_bOwnMax = false;
    }
    // Reversed limits are swapped, e.g. a minimum of 31.12.2020 and a maximum of 1.1.2020 become
    // the range 1.1.2020 to 31.12.2020.
    if (m_minDate > m_maxDate)
        std::swap(m_minDate, m_maxDate);
    // The selection stays inside; the owner asked for it, so no notification.
    const bool quiet = m_bNoNotify;
    m_bNoNotify = true;
    Select(m_selection);
    m_bNoNotify = quiet;
    if (m_hWnd != nullptr)
        Invalidate();
    return result;
}

LRESULT CMonthCalendar::OnGetRange(SYSTEMTIME* limits) const
{
    if (limits != nullptr) {
        // A limit the owner did not set comes back as an all-zero SYSTEMTIME, and its GDTR_ flag
        // is left out of the result.
        limits[0] = m_bOwnMin ? TimeOf(m_minDate) : SYSTEMTIME{};
        limits[1] = m_bOwnMax ? TimeOf(m_maxDate) : SYSTEMTIME{};
    }
    return (m_bOwnMin ? GDTR_MIN : 0) | (m_bOwnMax ? GDTR_MAX : 0);
}

LRESULT CMonthCalendar::OnSetToday(const SYSTEMTIME* time)
{
    // No date: back to the clock's today.
    if (time == nullptr) {
        m_bTodaySet = false;
        RefreshToday();
        return 0;
    }
    const CDate date = DateOf(*time);
    if (!date.IstGueltig())
        return 0;
    // The old and the new today cells are redrawn, and Measure runs because the text of the today
    // line changes.
    InvalidateDay(m_today);
    m_today = date;
    m_bTodaySet = true;
    InvalidateDay(m_today);
    Measure();
    return 0;
}

LRESULT CMonthCalendar::OnGetToday(SYSTEMTIME* time) const
{
    if (time == nullptr)
        return FALSE;
    *time = TimeOf(m_today);
    return TRUE;
}

// Maps an MCSC_ index to its colour member; an unknown index gives null, which the set and get
// handlers report as (COLORREF)-1.
COLORREF* CMonthCalendar::ColourSlot(int slot)
{
    switch (slot) {
    case MCSC_BACKGROUND: return &m_clrBackground;
    case MCSC_TEXT: return &m_clrText;
    case MCSC_TITLEBK: return &m_clrTitleBk;
    case MCSC_TITLETEXT: return &m_clrTitleText;
    case MCSC_MONTHBK: return &m_clrMonthBk;
    case MCSC_TRAILINGTEXT: return &m_clrTrailingText;
    default: return nullptr;
    }
}

LRESULT CMonthCalendar::OnSetColor(int slot, COLORREF colour)
{
    COLORREF* target = ColourSlot(slot);
    if (target == nullptr)
        return static_cast<LRESULT>(static_cast<COLORREF>(-1));
    const COLORREF previous = *target;
    *target = colour;
    // m_brushTitle is kept in step with the title background colour.
    if (slot == MCSC_TITLEBK) {
        m_brushTitle.DeleteObject();
        m_brushTitle.CreateSolidBrush(colour);
    }
    if (m_hWnd != nullptr)
        Invalidate();
    return static_cast<LRESULT>(previous);
}

LRESULT CMonthCalendar::OnGetColor(int slot) const
{
    // ColourSlot is non-const only because it hands out a writable pointer; here the pointer is
    // only read.
    COLORREF* target = const_cast<CMonthCalendar*>(this)->ColourSlot(slot);
    return static_cast<LRESULT>(target != nullptr ? *target : static_cast<COLORREF>(-1));
}

LRESULT CMonthCalendar::OnSetFirstDayOfWeek(int day)
{
    const int previous = m_nFirstDayOfWeek;
    // A value outside 0..6 is ignored, but the previous setting is still returned; the layout is
    // rebuilt from the same first month, so only the weekday columns move.
    if (day >= 0 && day <= 6) {
        m_nFirstDayOfWeek = day;
        m_layout.SetView(m_layout.FirstMonth(), day);
        if (m_hWnd != nullptr)
            Invalidate();
    }
    return MAKELONG(previous, previous != 0 ? 1 : 0);
}

LRESULT CMonthCalendar::OnGetMinReqRect(RECT* rect)
{
    if (rect == nullptr)
        return FALSE;
    const CSize size = m_layout.MinimumSize();
    *rect = RECT{0, 0, size.cx, size.cy};
    return TRUE;
}

LRESULT CMonthCalendar::OnHitTest(MCHITTESTINFO* info)
{
    if (info == nullptr)
        return static_cast<LRESULT>(-1);
    // With no date under the point, the date stays invalid and st comes back all zero.
    CDate date;
    info->uHit = HitTest(info->pt, &date);
    info->st = TimeOf(date);
    return static_cast<LRESULT>(info->uHit);
}

// ---- Selection -------------------------------------------------------------------

CDate CMonthCalendar::Clamp(CDate date) const
{
    if (date < m_minDate)
        return m_minDate;
    if (date > m_maxDate)
        return m_maxDate;
    return date;
}

CDate CMonthCalendar::Stepped(CDate from, int days, int months, int years) const
{
    // Steps that would leave the calendar's range end at the nearest limit,
    // so the date arithmetic never meets a year it cannot hold.
    CDate date = from;
    // The year check counts whole months from year 0: for 15.3.2000 and months = -3, months12 =
    // 2000*12 + 2 - 3 = 23999, so targetYear = 1999; a negative count is treated as year -1, below
    // any limit.
    const long months12 = static_cast<long>(from.m_uiJahr) * 12 + (from.m_bMonat - 1) + months + years * 12L;
    const long targetYear = months12 >= 0 ? months12 / 12 : -1;
    if (targetYear < m_minDate.m_uiJahr)
        return m_minDate;
    if (targetYear > m_maxDate.m_uiJahr)
        return m_maxDate;
    // Years and months are added before days, so the day step starts from the moved month; the day
    // count is checked against the limits before it is added.
    if (years != 0)
        date.AddJahr(static_cast<short>(years));
    if (months != 0)
        date.AddMonat(static_cast<short>(months));
    if (days != 0) {
        const long target = date.DatumZuTagen() + days;
        if (target < m_minDate.DatumZuTagen())
            return m_minDate;
        if (target > m_maxDate.DatumZuTagen())
            return m_maxDate;
        date += static_cast<short>(days);
    }
    // Clamp catches a date that is still in a limit year but outside the limit, e.g. a month step
    // to 30.12 when the maximum is 15.12.
    return Clamp(date);
}

bool CMonthCalendar::Select(CDate date)
{
    // A date outside the limits is clamped rather than refused, so true means a selection was
    // made, not that it equals the date passed in.
    if (!date.IstGueltig())
        return false;
    date = Clamp(date);
    const CDate previous = m_selection;
    m_selection = date;
    const bool scrolled = ScrollIntoView(date);
    // A scroll has already invalidated the whole window, so only a change without scrolling
    // redraws the two cells.
    if (!scrolled) {
        InvalidateDay(previous);
        InvalidateDay(date);
    }
    // MCN_SELCHANGE goes out when either the day or the shown months change; selecting the same
    // visible day again sends nothing.
    if (scrolled || previous != date)
        Notify(MCN_SELCHANGE);
    return true;
}

bool CMonthCalendar::ScrollIntoView(CDate date)
{
    const CDate first = m_layout.FirstMonth();
    // index is the month offset of the date from the first shown month. A date before the view
    // becomes the first month, one after it the last. Example: three months from January and a
    // date in May give index 4, so the view moves on 4 - 3 + 1 = 2 months and shows March to May.
    const int index = date.DiffMonate(first);
    CDate target = first;
    if (index < 0)
        target = CDate(1, date.m_bMonat, static_cast<short>(date.m_uiJahr));
    else if (index >= m_layout.Months())
        target.AddMonat(static_cast<short>(index - m_layout.Months() + 1));
    if (target == first)
        return false;
    m_layout.SetView(target, m_nFirstDayOfWeek);
    if (m_hWnd != nullptr)
        Invalidate();
    return true;
}

void CMonthCalendar::GoToToday()
{
    Select(m_today);
    // MCN_SELECT follows even when today was already selected, and it comes after any
    // MCN_SELCHANGE from Select.
    Notify(MCN_SELECT);
}

HWND CMonthCalendar::OwnerWindow() const
{
    // The explicit owner wins while it has a window; otherwise the parent is used, and for a
    // top-level popup the owning window.
    if (m_pOwner != nullptr && m_pOwner->GetSafeHwnd() != nullptr)
        return m_pOwner->m_hWnd;
    if (m_hWnd == nullptr)
        return nullptr;
    if (HWND parent = ::GetParent(m_hWnd); parent != nullptr)
        return parent;
    return ::GetWindow(m_hWnd, GW_OWNER);
}

void CMonthCalendar::Notify(UINT code)
{
    // No message goes out while m_bNoNotify is set or before the window exists.
    if (m_bNoNotify || m_hWnd == nullptr)
        return;
    HWND owner = OwnerWindow();
    if (owner == nullptr)
        return;
    NMSELCHANGE change{};
    change.nmhdr.hwndFrom = m_hWnd;
    // Only stSelStart is filled; the rest of the record, stSelEnd included, stays zero.
    change.nmhdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(m_hWnd));
    change.nmhdr.code = code;
    change.stSelStart = TimeOf(m_selection);
    ::SendMessageA(owner, WM_NOTIFY, change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&change));
}

// ---- Today -----------------------------------------------------------------------

void CMonthCalendar::RefreshToday()
{
    // A today fixed by MCM_SETTODAY is not replaced by the clock, and a date that has not changed
    // redraws nothing.
    if (m_bTodaySet)
        return;
    const CDate today = CDate::AktDatum();
    if (today == m_today)
        return;
    InvalidateDay(m_today);
    m_today = today;
    InvalidateDay(m_today);
    if (m_hWnd != nullptr) {
        // The today line's text may have grown; measure again.
        Measure();
        Invalidate(FALSE);
    }
}
