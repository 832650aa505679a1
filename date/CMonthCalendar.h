#pragma once

#include "date/CDate.h"
#include "date/CMonthCalendarLayout.h"
#include "frame/VxToolExport.h"
#include "platform/gfx/Gfx.h"
#include "platform/ui/Ui.h"

// A self-drawn month calendar that answers the month-calendar messages the
// library's date controls use (MCM_SETCURSEL, MCM_SETRANGE, MCM_SETTODAY, ...)
// and tells its owner about the selection with WM_NOTIFY (MCN_SELCHANGE,
// MCN_SELECT, each with an NMSELCHANGE record).
//
// The class is spread over these files:
//   CMonthCalendar.cpp         creation, the messages, selection and limits,
//                              notifications, today
//   CMonthCalendarPaint.cpp    measuring the font, painting
//   CMonthCalendarInput.cpp    keyboard, mouse, month buttons with auto-repeat,
//                              the context menu, the year edit with its spin
//   CMonthCalendarLayout       (a class of its own) where every part lies
//
// A key or click: OnKeyDown / OnLButtonDown -> Select (held inside the limits,
// the view scrolls to it, the cells are redrawn) -> MCN_SELCHANGE to the owner.
// A day released under the mouse, "Gehe zu Heute" and a click on the today
// line also send MCN_SELECT.
class VXTOOL_API CMonthCalendar : public CWnd
{
    DECLARE_DYNAMIC(CMonthCalendar)

public:
    // Identifier of the year spin control in the title.
    static constexpr UINT YearSpinId = 101;
    static constexpr UINT YearEditId = 100;
    // The private message that re-measures after a size change.
    static constexpr UINT RemeasureMessage = WM_USER;
    // Closes the year edit once its own message is over (wParam: apply).
    static constexpr UINT CloseYearEditMessage = WM_USER + 1;
    // Commands of the context menu.
    static constexpr UINT GoToTodayCommand = 1;
    // Timers (host clock): month-button repeat and the refresh of today.
    static constexpr UINT_PTR RepeatTimer = 1;
    static constexpr UINT_PTR TodayTimer = 2;
    static constexpr UINT FirstRepeatDelay = 500;
    static constexpr UINT RepeatInterval = 350;
    static constexpr UINT TodayRefreshInterval = 60000;

    // The limits that apply while the owner sets none of its own.
    static CDate m_dateMin;
    static CDate m_dateMax;

    // `owner` receives the notifications (null: the parent).
    explicit CMonthCalendar(CWnd* owner = nullptr);
    ~CMonthCalendar() override;

    using CWnd::Create;
    using CWnd::CreateEx;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL CreateEx(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // A SYSTEMTIME as a date (invalid for fields a date cannot hold) and back
    // (all zero for an invalid date).
    static CDate DateOf(const SYSTEMTIME& time);
    static SYSTEMTIME TimeOf(CDate date);

    // Direct forms of the messages (the same routines the messages use).
    CDate GetSelection() const { return m_selection; }
    CDate GetToday() const { return m_today; }
    CDate GetMinDate() const { return m_minDate; }
    CDate GetMaxDate() const { return m_maxDate; }
    const CMonthCalendarLayout& Layout() const { return m_layout; }
    // The week number shown in a row of a month block (ISO weeks, as
    // CDate::Kalenderwoche gives them); 0 for a row without days.
    int WeekNumberAt(int month, int row) const;
    // The title part under a point, refined into month name and year.
    UINT HitTest(POINT point, CDate* date = nullptr);
    // The year edit of the title is open.
    BOOL IsYearEditOpen() const { return m_yearEdit.m_hWnd != nullptr; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnSettingChange(UINT uFlags, LPCSTR lpszSection) override;
    void OnSysColorChange() override;
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    UINT OnGetDlgCode() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnMouseLeave() override;
    void OnCaptureChanged(CWnd* pWnd) override;
    void OnContextMenu(CWnd* pWnd, CPoint pos) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Moves the selection to `date` (held inside the limits), scrolls it into
    // view and redraws; MCN_SELCHANGE unless notifications are off. False when
    // the date is not valid.
    bool Select(CDate date);
    // Selects today and tells the owner MCN_SELECT.
    void GoToToday();
    // WM_NOTIFY with an NMSELCHANGE record to the owner (not while an owner's
    // MCM_SETCURSEL is carried out). Must be the last thing a handler does:
    // the owner may destroy the control in its answer.
    void Notify(UINT code);

private:
    // ---- Messages (CMonthCalendar.cpp) ----
    LRESULT OnSetCurSel(const SYSTEMTIME* time);
    LRESULT OnGetCurSel(SYSTEMTIME* time) const;
    LRESULT OnSetRange(DWORD flags, const SYSTEMTIME* limits);
    LRESULT OnGetRange(SYSTEMTIME* limits) const;
    LRESULT OnSetToday(const SYSTEMTIME* time);
    LRESULT OnGetToday(SYSTEMTIME* time) const;
    LRESULT OnSetColor(int slot, COLORREF colour);
    LRESULT OnGetColor(int slot) const;
    LRESULT OnSetFirstDayOfWeek(int day);
    LRESULT OnGetMinReqRect(RECT* rect);
    LRESULT OnHitTest(MCHITTESTINFO* info);
    COLORREF* ColourSlot(int slot);
    CDate Clamp(CDate date) const;
    // `from` moved by days, months and years, ending at the nearer limit
    // when the step leaves the range.
    CDate Stepped(CDate from, int days, int months, int years) const;
    // Moves the shown months so that `date` is among them; true when they moved.
    bool ScrollIntoView(CDate date);
    void LoadNames();
    void RefreshToday();
    HWND OwnerWindow() const;

    // ---- Painting (CMonthCalendarPaint.cpp) ----
    void Measure();
    void TakeSystemColours();
    void OpenTheme();
    void CloseTheme();
    void MakeFonts();
    void DrawMonth(CDC& dc, int month);
    void DrawWeekNumber(CDC& dc, int month, int row);
    void DrawTitle(CDC& dc, int month);
    void DrawMonthButton(CDC& dc, const CRect& rect, bool next);
    void DrawDay(CDC& dc, int month, int row, int column);
    void DrawToday(CDC& dc);
    CString TitleText(CDate month) const;
    CString TodayText() const;
    CRect YearRect(int month);
    CRect MonthNameRect(int month);
    void InvalidateDay(CDate date);
    HFONT NormalFont() const;
    HFONT BoldFont() const;

    // ---- Input (CMonthCalendarInput.cpp) ----
    void StepMonths(int months);
    void StartRepeat(int direction);
    void StopRepeat();
    void InvalidateButtons();
    void ShowYearInEdit();
    void ShowContextMenu(CPoint screen);
    void OpenYearEdit(int month);
    void CloseYearEdit(bool apply);
    void StepYear(int years);

    // ---- State ----
    CWnd* m_pOwner = nullptr;           // receives the notifications
    CDate m_selection;                  // the selected day
    CDate m_today;                      // the day shown as today
    CDate m_minDate = m_dateMin;        // limits in force
    CDate m_maxDate = m_dateMax;
    bool m_bOwnMin = false;             // the owner set the minimum
    bool m_bOwnMax = false;             // the owner set the maximum
    bool m_bTodaySet = false;           // today came from MCM_SETTODAY
    bool m_bNoNotify = false;           // an owner's MCM_SETCURSEL is running
    bool m_bShift = false;              // Shift held
    bool m_bCtrl = false;               // Ctrl held
    int m_nFirstDayOfWeek = 0;          // 0 Monday .. 6 Sunday
    bool m_bFirstDaySet = false;        // changed by MCM_SETFIRSTDAYOFWEEK
    CMonthCalendarLayout m_layout;
    CRect m_rcFocus;                    // the selected day's cell
    CRect m_rcHover;                    // the part under the pointer
    UINT m_nHoverPart = 0;
    bool m_bTrackingLeave = false;

    // Month buttons: -1 previous, +1 next, 0 none pressed.
    int m_nRepeatDirection = 0;
    bool m_bDaySelecting = false;       // the button went down on a day
    CDate m_viewAtPress;                // the first month shown when the button went down

    // Colours (MCSC_ slots) and the dark line colour.
    COLORREF m_clrBackground = 0;
    COLORREF m_clrText = 0;
    COLORREF m_clrTitleBk = 0;
    COLORREF m_clrTitleText = 0;
    COLORREF m_clrMonthBk = 0;
    COLORREF m_clrTrailingText = 0;
    COLORREF m_clrShadow = 0;

    // The month names and weekday abbreviations (Monday first).
    CString m_strMonths[12];
    CString m_strDays[7];

    // Drawing resources.
    HFONT m_hFont = nullptr;            // from WM_SETFONT; null: the GUI font
    CFont m_fontBold;
    CPen m_penShadow;
    CBrush m_brushTitle;
    HTHEME m_hTheme = nullptr;          // "SCROLLBAR" while visual styles are on

    // The year edit of the title and its spin (id 101).
    CEdit m_yearEdit;
    CSpinButtonCtrl m_yearSpin;
    int m_nYearEditMonth = -1;          // the block whose year is edited
};
