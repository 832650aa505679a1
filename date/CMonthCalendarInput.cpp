/*
 * Turns keys, clicks, drags, timer ticks and the context menu into selection changes for the month
 * calendar. All of them end in Select with dates from Stepped, so they stay inside the limits.
 * Pressing a title button captures the mouse, steps once and starts RepeatTimer, which keeps
 * stepping until release or loss of capture. Pressing a day also captures the mouse; dragging
 * moves the selection while the view stays put, and releasing over a day sends MCN_SELECT.
 * Clicking the year opens an edit with a spin over the title, closed by Return, Escape, a click,
 * or a posted message after it loses focus.
 */
#include <algorithm>

#include "date/CMonthCalendar.h"
#include "date/DateArithmetic.h"
#include "platform/core/NumberText.h"

// Keyboard, mouse, the month buttons with their auto-repeat, the context
// menu and the year edit of the title.

namespace
{
constexpr UINT kGoToTodayText = 11096;

bool IsDateCell(UINT part)
{
    // MCHT_NEXT and MCHT_PREV are masked off, so a trailing day of a neighbouring month counts as
    // a date cell just like a day of the shown month.
    return (part & ~static_cast<UINT>(MCHT_NEXT | MCHT_PREV)) == static_cast<UINT>(MCHT_CALENDARDATE);
}

bool KeyHeld(int key)
{
    // GetKeyState sets the high bit while the key is down, which makes the SHORT negative.
    return ::GetKeyState(key) < 0;
}
}

// ---- Keyboard --------------------------------------------------------------------

UINT CMonthCalendar::OnGetDlgCode()
{
    // Asks the dialog manager to pass arrow keys and characters here instead of using them to move
    // focus between controls.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CMonthCalendar::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_bShift = KeyHeld(VK_SHIFT);
    m_bCtrl = KeyHeld(VK_CONTROL);
    const CDate selection = m_selection;
    // Each case computes a target for one Select at the end; Stepped keeps it inside the limits,
    // e.g. Left on 1.1.2000 gives 31.12.1999, and Left on the minimum date stays on it.
    CDate target;
    switch (nChar) {
    case VK_LEFT: target = Stepped(selection, -1, 0, 0); break;
    case VK_RIGHT: target = Stepped(selection, 1, 0, 0); break;
    case VK_UP: target = Stepped(selection, -7, 0, 0); break;
    case VK_DOWN: target = Stepped(selection, 7, 0, 0); break;
    // Home and End build the date directly within the selected month; Select then clamps it to the
    // limits.
    case VK_HOME: target = CDate(1, selection.m_bMonat, static_cast<short>(selection.m_uiJahr)); break;
    case VK_END:
        target = CDate(static_cast<short>(selection.TageProMonat()), selection.m_bMonat,
                       static_cast<short>(selection.m_uiJahr));
        break;
    // Page Up and Page Down move one month, or one year with Ctrl held.
    case VK_PRIOR: target = m_bCtrl ? Stepped(selection, 0, 0, -1) : Stepped(selection, 0, -1, 0); break;
    case VK_NEXT: target = m_bCtrl ? Stepped(selection, 0, 0, 1) : Stepped(selection, 0, 1, 0); break;
    // Shift or Ctrl alone changes nothing beyond the key state already taken above.
    case VK_SHIFT:
    case VK_CONTROL:
        return;
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    Select(target);
}

void CMonthCalendar::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // A released Shift or Ctrl counts as up even if the key state still reports it down during
    // this message.
    m_bShift = KeyHeld(VK_SHIFT) && nChar != VK_SHIFT;
    m_bCtrl = KeyHeld(VK_CONTROL) && nChar != VK_CONTROL;
    CWnd::OnKeyUp(nChar, nRepCnt, nFlags);
}

BOOL CMonthCalendar::PreTranslateMessage(MSG* pMsg)
{
    // The year edit: Return takes the year, Escape drops it, Up and Down step it.
    if (pMsg->message == WM_KEYDOWN && IsYearEditOpen() && pMsg->hwnd == m_yearEdit.m_hWnd) {
        // These keys are caught before the edit sees them, so Return and Escape never reach the
        // dialog, and Up and Down change the year instead of moving the caret.
        switch (pMsg->wParam) {
        case VK_RETURN: CloseYearEdit(true); return TRUE;
        case VK_ESCAPE: CloseYearEdit(false); return TRUE;
        case VK_UP: StepYear(1); return TRUE;
        case VK_DOWN: StepYear(-1); return TRUE;
        default: break;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// ---- Mouse -----------------------------------------------------------------------

void CMonthCalendar::OnLButtonDown(UINT, CPoint point)
{
    if (IsYearEditOpen())
        CloseYearEdit(true);   // a click elsewhere takes the year typed
    if (::GetFocus() != m_hWnd)
        SetFocus();
    CDate date;
    const UINT part = HitTest(point, &date);
    // A title button captures the mouse and steps at once; the repeat timer adds further steps
    // while the button is held.
    if (part == static_cast<UINT>(MCHT_TITLEBTNPREV) || part == static_cast<UINT>(MCHT_TITLEBTNNEXT)) {
        const int direction = part == static_cast<UINT>(MCHT_TITLEBTNNEXT) ? 1 : -1;
        SetCapture();
        StartRepeat(direction);
        StepMonths(direction);
        return;
    }
    if (part == static_cast<UINT>(MCHT_TITLEYEAR)) {
        // The layout's hit test gives the month block whose year was clicked.
        OpenYearEdit(m_layout.HitTest(point).month);
        return;
    }
    if (part == static_cast<UINT>(MCHT_TODAYLINK)) {
        GoToToday();
        return;
    }
    if (IsDateCell(part)) {
        // A neighbouring day scrolls its month in; the cells under the pointer
        // then show other days, so the press stays on the one chosen.
        m_viewAtPress = m_layout.FirstMonth();
        m_bDaySelecting = true;
        SetCapture();
        Select(date);
    }
}

void CMonthCalendar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // A double click is handled as another press, so quick clicks on a month button each step.
    OnLButtonDown(nFlags, point);
}

void CMonthCalendar::OnMouseMove(UINT, CPoint point)
{
    // TrackMouseEvent is armed once per entry; OnMouseLeave clears the flag so the next move arms
    // it again.
    if (!m_bTrackingLeave) {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = m_hWnd;
        m_bTrackingLeave = ::TrackMouseEvent(&track) ? true : false;
    }
    CDate date;
    const UINT part = HitTest(point, &date);
    // Only the two month buttons have a hover look; every other part counts as 0.
    const UINT hover = part == static_cast<UINT>(MCHT_TITLEBTNPREV) || part == static_cast<UINT>(MCHT_TITLEBTNNEXT)
                           ? part
                           : 0;
    if (hover != m_nHoverPart) {
        m_nHoverPart = hover;
        InvalidateButtons();
    }
    // Dragging over the days moves the selection along.
    if (m_bDaySelecting && ::GetCapture() == m_hWnd && IsDateCell(part) && date != m_selection &&
        m_layout.FirstMonth() == m_viewAtPress)
        Select(date);
}

void CMonthCalendar::OnMouseLeave()
{
    m_bTrackingLeave = false;
    if (m_nHoverPart != 0) {
        m_nHoverPart = 0;
        InvalidateButtons();
    }
}

void CMonthCalendar::OnLButtonUp(UINT, CPoint point)
{
    // Releasing a month button ends the repeat and sends no MCN_SELECT.
    if (m_nRepeatDirection != 0) {
        StopRepeat();
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        return;
    }
    const bool selecting = m_bDaySelecting;
    m_bDaySelecting = false;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // A release that did not start on a day, or that ends off a date cell, selects nothing and
    // sends no MCN_SELECT.
    if (!selecting)
        return;
    CDate date;
    if (!IsDateCell(HitTest(point, &date)))
        return;
    // The day under the pointer is selected only if the view has not scrolled since the press;
    // MCN_SELECT then carries whatever is selected.
    if (date != m_selection && m_layout.FirstMonth() == m_viewAtPress)
        Select(date);
    Notify(MCN_SELECT);
}

void CMonthCalendar::OnCaptureChanged(CWnd*)
{
    // Losing the capture ends both the repeat and day dragging, so no later move or tick acts on
    // them.
    StopRepeat();
    m_bDaySelecting = false;
}

// ---- Month buttons -----------------------------------------------------------------

void CMonthCalendar::StepMonths(int months)
{
    // Moves the selection, not just the view, by whole months; Stepped holds it inside the limits.
    Select(Stepped(m_selection, 0, months, 0));
}

void CMonthCalendar::StartRepeat(int direction)
{
    m_nRepeatDirection = direction;
    // The first tick waits FirstRepeatDelay, and OnTimer then switches to RepeatInterval. Holding
    // the button for one second therefore steps at 0, 500 and 850 ms.
    SetTimer(RepeatTimer, FirstRepeatDelay);
    InvalidateButtons();
}

void CMonthCalendar::StopRepeat()
{
    if (m_nRepeatDirection == 0)
        return;
    m_nRepeatDirection = 0;
    // Without a window there is no timer to kill and no button to redraw; the direction is still
    // cleared.
    if (m_hWnd != nullptr) {
        KillTimer(RepeatTimer);
        InvalidateButtons();
    }
}

void CMonthCalendar::InvalidateButtons()
{
    if (m_hWnd == nullptr)
        return;
    const CRect previous = m_layout.PrevButtonRect();
    const CRect next = m_layout.NextButtonRect();
    InvalidateRect(&previous, FALSE);
    InvalidateRect(&next, FALSE);
}

void CMonthCalendar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == TodayTimer) {
        RefreshToday();
        return;
    }
    if (nIDEvent != RepeatTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    // A tick that arrives after the repeat stopped only kills the timer.
    if (m_nRepeatDirection == 0) {
        KillTimer(RepeatTimer);
        return;
    }
    // After the first delay the steps come at the regular pace.
    SetTimer(RepeatTimer, RepeatInterval);
    StepMonths(m_nRepeatDirection);
}

// ---- Focus -------------------------------------------------------------------------

void CMonthCalendar::OnSetFocus(CWnd*)
{
    // The selected cell is redrawn whenever focus comes or goes; losing focus also ends any
    // month-button repeat.
    InvalidateDay(m_selection);
}

void CMonthCalendar::OnKillFocus(CWnd*)
{
    StopRepeat();
    InvalidateDay(m_selection);
}

// ---- Context menu --------------------------------------------------------------------

void CMonthCalendar::OnContextMenu(CWnd*, CPoint pos)
{
    // A disabled calendar shows no menu.
    if (!IsWindowEnabled())
        return;
    CPoint screen = pos;
    // From the keyboard: at the centre of the selected day.
    if (pos.x == -1 && pos.y == -1) {
        int month = 0;
        int row = 0;
        int column = 0;
        CRect cell;
        // The centre of the client rectangle is the fallback when the selected day is not among
        // the shown cells.
        GetClientRect(&cell);
        if (m_layout.CellOf(m_selection, month, row, column))
            cell = m_layout.CellRect(month, row, column);
        screen = cell.CenterPoint();
        ClientToScreen(&screen);
    }
    ShowContextMenu(screen);
}

void CMonthCalendar::ShowContextMenu(CPoint screen)
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    CString text;
    // The built-in text is used when the string resource cannot be loaded.
    if (!text.LoadString(kGoToTodayText))
        text = "Gehe zu Heute";
    menu.AppendMenu(MF_STRING, GoToTodayCommand, text);
    HWND self = m_hWnd;
    // With TPM_RETURNCMD the chosen command becomes the return value instead of a WM_COMMAND, and
    // 0 means the menu was dismissed.
    const UINT command = static_cast<UINT>(
        menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this));
    if (!::IsWindow(self))
        return;   // the calendar went while the menu was open
    if (command == GoToTodayCommand)
        GoToToday();
}

BOOL CMonthCalendar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The year edit losing the focus takes its year, once its own message is over.
    if (LOWORD(wParam) == YearEditId && HIWORD(wParam) == EN_KILLFOCUS) {
        PostMessage(CloseYearEditMessage, 1, 0);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

// ---- The year edit ---------------------------------------------------------------------

void CMonthCalendar::OpenYearEdit(int month)
{
    // Only one edit is open at a time, and only for a shown month block.
    if (IsYearEditOpen() || month < 0 || month >= m_layout.Months())
        return;
    const CRect title = m_layout.TitleRect(month);
    const CRect year = YearRect(month);
    const int spinWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    // The edit spans the year text plus 3 pixels on each side, inside the title less 1 pixel top
    // and bottom; the spin sits to its right, one scrollbar wide.
    const CRect editRect(year.left - 3, title.top + 1, year.right + 3, title.bottom - 1);
    const CRect spinRect(editRect.right, editRect.top, editRect.right + spinWidth, editRect.bottom);
    if (!m_yearEdit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_CENTER | ES_NUMBER, editRect, this, YearEditId))
        return;
    m_yearEdit.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(BoldFont()), 0);
    // ES_NUMBER and a 4-character limit allow only digits, up to year 9999.
    m_yearEdit.LimitText(4);
    m_nYearEditMonth = month;
    if (m_yearSpin.Create(WS_CHILD | WS_VISIBLE, spinRect, this, YearSpinId)) {
        // The spin's range follows the year limits, and its position starts at the block's year.
        m_yearSpin.SetRange32(m_minDate.m_uiJahr, m_maxDate.m_uiJahr);
        m_yearSpin.SetPos32(m_layout.MonthAt(month).m_uiJahr);
    }
    ShowYearInEdit();
    m_yearEdit.SetFocus();
    m_yearEdit.SetSel(0, -1);
}

void CMonthCalendar::ShowYearInEdit()
{
    if (!IsYearEditOpen() || m_nYearEditMonth < 0)
        return;
    CString text;
    // %.4d pads to four digits, e.g. year 987 shows as 0987.
    text.Format("%.4d", static_cast<int>(m_layout.MonthAt(m_nYearEditMonth).m_uiJahr));
    m_yearEdit.SetWindowText(text);
    m_yearEdit.SetSel(0, -1);
}

void CMonthCalendar::CloseYearEdit(bool apply)
{
    if (!IsYearEditOpen())
        return;
    CString text;
    // The text is read before the edit is destroyed.
    m_yearEdit.GetWindowText(text);
    const HWND focus = ::GetFocus();
    // Focus returns to the calendar only if the edit or the spin had it, so a click on another
    // window keeps its focus.
    const bool hadFocus = focus != nullptr && (focus == m_yearEdit.m_hWnd || focus == m_yearSpin.m_hWnd);
    const int month = m_nYearEditMonth;
    m_nYearEditMonth = -1;
    if (m_yearSpin.m_hWnd != nullptr)
        m_yearSpin.DestroyWindow();
    // A CloseYearEditMessage posted when the edit lost focus arrives after the edit is gone and
    // returns at the IsYearEditOpen check.
    m_yearEdit.DestroyWindow();
    if (hadFocus)
        SetFocus();
    if (month >= 0 && month < m_layout.Months()) {
        const CRect title = m_layout.TitleRect(month);
        InvalidateRect(&title, FALSE);
    }
    long year = 0;
    const std::string typed(static_cast<const char*>(text));
    // The typed year is applied as a step from the selection's year: a selection in 2020 and the
    // text 2025 give StepYear(5). The year is first held to 0..65535, and Stepped then holds the
    // result to the limits; text that does not parse changes nothing.
    if (apply && vx::ParseLong(typed, year) && year != m_selection.m_uiJahr)
        StepYear(static_cast<int>(std::clamp<long>(year, 0, 0xFFFF)) - m_selection.m_uiJahr);
}

void CMonthCalendar::StepYear(int years)
{
    if (years == 0)
        return;
    const CDate before = m_selection;
    Select(Stepped(m_selection, 0, 0, years));
    // The edit is rewritten only when the selection actually moved, e.g. not when a limit stopped
    // it.
    if (before != m_selection)
        ShowYearInEdit();
}

BOOL CMonthCalendar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == YearSpinId && header->code == UDN_DELTAPOS) {
        const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
        // The year moves here; the spin's own position does not matter.
        *pResult = 1;
        // Each spin click steps the year by the spin's delta and refreshes the edit through
        // StepYear.
        StepYear(change->iDelta);
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}
