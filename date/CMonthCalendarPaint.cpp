/*
 * Draws the month calendar and answers measuring and hit-test requests that need a device context,
 * taking every position and date from m_layout. Measure reads text sizes in the normal and bold
 * fonts, passes them with the style bits to the layout, and arranges it for the client area.
 * OnSetFont reruns it, so every later paint and hit test uses the new sizes. OnPaint fills the
 * client, draws each block's title, weekday row, week numbers and days, then the today line, all
 * inside one normal-font scope with a transparent text background. HitTest splits the layout's
 * title hits into year, month name and title background by measuring the title text as drawn.
 */
#include <algorithm>

#include "date/CMonthCalendar.h"

// Measuring the font, colours, fonts and theme, and painting: the month
// blocks with their titles, weekday rows, week numbers and days, and the
// today line.

namespace
{
// The frame of today's day and the mark in front of the today line.
constexpr COLORREF kTodayColour = RGB(192, 0, 0);
// String resource id of the today label; TodayText falls back to a literal label when it cannot be
// loaded.
constexpr UINT kTodayText = 11095;
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

bool SameMonth(CDate a, CDate b)
{
    return a.m_uiJahr == b.m_uiJahr && a.m_bMonat == b.m_bMonat;
}

// Selects a font into a DC for a scope.
class FontScope
{
public:
    // Selecting the font returns the one it replaces, and the destructor selects that one back.
    // Copying is deleted so the old font is restored exactly once.
    FontScope(CDC& dc, HGDIOBJ font) : m_dc(dc), m_previous(dc.SelectObject(font)) {}
    ~FontScope() { m_dc.SelectObject(m_previous); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    CDC& m_dc;
    HGDIOBJ m_previous;
};
}

// ---- Resources -----------------------------------------------------------------

HFONT CMonthCalendar::NormalFont() const
{
    // Until OnSetFont stores a font, the stock GUI font is used.
    return m_hFont != nullptr ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

HFONT CMonthCalendar::BoldFont() const
{
    // Falls back to the normal font until MakeFonts has created a bold one.
    return m_fontBold.GetSafeHandle() != nullptr ? static_cast<HFONT>(m_fontBold.GetSafeHandle()) : NormalFont();
}

void CMonthCalendar::MakeFonts()
{
    LOGFONTA font{};
    // If the normal font's description cannot be read, the previous bold font is kept.
    if (::GetObjectA(NormalFont(), sizeof font, &font) == 0)
        return;
    font.lfWeight = FW_BOLD;
    // The old bold font is deleted first, then rebuilt from the same description with only the
    // weight changed.
    m_fontBold.DeleteObject();
    m_fontBold.CreateFontIndirect(&font);
}

void CMonthCalendar::TakeSystemColours()
{
    m_clrBackground = ::GetSysColor(COLOR_WINDOW);
    m_clrMonthBk = ::GetSysColor(COLOR_WINDOW);
    m_clrText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_clrTitleBk = ::GetSysColor(COLOR_ACTIVECAPTION);
    m_clrTitleText = ::GetSysColor(COLOR_CAPTIONTEXT);
    m_clrTrailingText = ::GetSysColor(COLOR_GRAYTEXT);
    m_clrShadow = ::GetSysColor(COLOR_3DDKSHADOW);
    // The pen and brush hold their colour, so they are recreated each time the colours are read.
    m_penShadow.DeleteObject();
    m_penShadow.CreatePen(PS_SOLID, 1, m_clrShadow);
    m_brushTitle.DeleteObject();
    m_brushTitle.CreateSolidBrush(m_clrTitleBk);
}

void CMonthCalendar::OpenTheme()
{
    // Opens the theme only once and only when a window exists. The scroll bar class supplies the
    // arrow buttons that DrawMonthButton draws.
    if (m_hTheme == nullptr && m_hWnd != nullptr)
        m_hTheme = ::OpenThemeData(m_hWnd, "SCROLLBAR");
}

void CMonthCalendar::CloseTheme()
{
    if (m_hTheme != nullptr)
        ::CloseThemeData(m_hTheme);
    // Reset to null so OpenTheme can open the theme again.
    m_hTheme = nullptr;
}

// ---- Measuring -------------------------------------------------------------------

CString CMonthCalendar::TitleText(CDate month) const
{
    CString text;
    // Months outside 1..12 are clamped, so the index stays inside the twelve names. %.4d pads the
    // year to four digits, so 987 becomes 0987.
    const int index = std::clamp<int>(month.m_bMonat, 1, 12) - 1;
    text.Format("%s %.4d", static_cast<const char*>(m_strMonths[index]), static_cast<int>(month.m_uiJahr));
    return text;
}

CString CMonthCalendar::TodayText() const
{
    CString label;
    if (!label.LoadString(kTodayText))
        label = "Heute:";
    char date[20] = {};
    m_today.String(date, sizeof date, 4);
    CString text;
    text.Format("%s %s", static_cast<const char*>(label), date);
    return text;
}

void CMonthCalendar::Measure()
{
    if (m_hWnd == nullptr)
        return;
    CClientDC dc(this);
    TEXTMETRICA metrics{};
    int cellWidth = 0;
    {
        // The cell width starts as the widest of two digits and every weekday name, measured in
        // the normal font that days and names are drawn in.
        FontScope font(dc, NormalFont());
        dc.GetTextMetrics(&metrics);
        cellWidth = dc.GetTextExtent("00", 2).cx;
        for (const CString& day : m_strDays)
            cellWidth = std::max(cellWidth, dc.GetTextExtent(day).cx);
    }
    int todayWidth = 0;
    {
        // Titles and the today text are drawn bold, so they are measured bold. A title w wide
        // needs columns of (w + 2 * text height) / 7; for example, (140 + 26) / 7 = 23.
        FontScope font(dc, BoldFont());
        todayWidth = dc.GetTextExtent(TodayText()).cx;
        // A title must fit its block as well.
        for (const CString& month : m_strMonths)
            cellWidth = std::max(cellWidth, (dc.GetTextExtent(month + " 0000").cx + 2 * metrics.tmHeight) / 7);
    }
    const DWORD style = GetStyle();
    // Each cell gets 8 pixels of padding. SetMeasures must come before Arrange, which divides the
    // client by the block sizes it computes.
    m_layout.SetMeasures(metrics.tmHeight, cellWidth + 8, todayWidth, (style & MCS_WEEKNUMBERS) != 0,
                         (style & MCS_NOTODAY) == 0);
    CRect client;
    GetClientRect(&client);
    m_layout.Arrange(client);
}

CRect CMonthCalendar::YearRect(int month)
{
    const CRect title = m_layout.TitleRect(month);
    CClientDC dc(this);
    FontScope font(dc, BoldFont());
    const CDate shown = m_layout.MonthAt(month);
    const int whole = dc.GetTextExtent(TitleText(shown)).cx;
    CString year;
    year.Format("%.4d", static_cast<int>(shown.m_uiJahr));
    const int yearWidth = dc.GetTextExtent(year).cx;
    // DrawTitle centres the whole title, so its right end is the centre minus half the width plus
    // the width, and the year fills the last yearWidth pixels. With centre 100, width 81 and a
    // year 30 wide: right = 100 - 40 + 81 = 141, giving 111..141.
    const int right = title.CenterPoint().x - whole / 2 + whole;
    return CRect(right - yearWidth, title.top, right, title.bottom);
}

CRect CMonthCalendar::MonthNameRect(int month)
{
    const CRect title = m_layout.TitleRect(month);
    CClientDC dc(this);
    FontScope font(dc, BoldFont());
    const CDate shown = m_layout.MonthAt(month);
    const int whole = dc.GetTextExtent(TitleText(shown)).cx;
    // The month name starts at the left end of the same centred title and spans only its own
    // width.
    const int left = title.CenterPoint().x - whole / 2;
    return CRect(left, title.top, left + dc.GetTextExtent(m_strMonths[shown.m_bMonat - 1]).cx, title.bottom);
}

UINT CMonthCalendar::HitTest(POINT point, CDate* date)
{
    const CMonthCalendarLayout::Hit hit = m_layout.HitTest(point);
    // The date is written for every hit, and keeps its default when the part carries none.
    if (date != nullptr)
        *date = hit.date;
    if (hit.part != MCHT_TITLE)
        return hit.part;
    // The year is tested before the month name. A title point outside both counts as title
    // background.
    if (YearRect(hit.month).PtInRect(point))
        return MCHT_TITLEYEAR;
    if (MonthNameRect(hit.month).PtInRect(point))
        return MCHT_TITLEMONTH;
    return MCHT_TITLEBK;
}

void CMonthCalendar::InvalidateDay(CDate date)
{
    int month = 0;
    int row = 0;
    int column = 0;
    if (m_hWnd != nullptr && m_layout.CellOf(date, month, row, column)) {
        const CRect cell = m_layout.CellRect(month, row, column);
        // FALSE skips erasing, because OnPaint fills the background itself.
        InvalidateRect(&cell, FALSE);
    }
}

// ---- Painting --------------------------------------------------------------------

BOOL CMonthCalendar::OnEraseBkgnd(CDC*)
{
    return TRUE;   // OnPaint fills everything
}

void CMonthCalendar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The whole client is filled first, which includes the space around the centred blocks.
    dc.FillSolidRect(&client, m_clrBackground);
    FontScope font(dc, NormalFont());
    // Transparent text keeps the fills behind it, such as the title and the selection, intact.
    dc.SetBkMode(TRANSPARENT);
    for (int month = 0; month < m_layout.Months(); ++month)
        DrawMonth(dc, month);
    DrawToday(dc);
}

void CMonthCalendar::DrawMonth(CDC& dc, int month)
{
    const CRect block = m_layout.BlockRect(month);
    dc.FillSolidRect(&block, m_clrMonthBk);
    DrawTitle(dc, month);

    // Weekday abbreviations and the line under them, in the title colour.
    const CRect names = m_layout.DayNamesRect(month);
    // Weekday names use the title background colour. Each takes its day column's width but the
    // weekday row's height.
    dc.SetTextColor(m_clrTitleBk);
    for (int column = 0; column < CMonthCalendarLayout::Days; ++column) {
        CRect cell = m_layout.CellRect(month, 0, column);
        cell.top = names.top;
        cell.bottom = names.bottom;
        dc.DrawText(m_strDays[m_layout.WeekdayOfColumn(column) - 1], &cell, kCentred);
    }
    CPen* previousPen = dc.SelectObject(&m_penShadow);
    // The line starts at the week column's left edge, which equals names.left without week
    // numbers, so it runs under both.
    const CRect firstWeek = m_layout.WeekNumberRect(month, 0);
    dc.MoveTo(firstWeek.left, names.bottom);
    dc.LineTo(names.right, names.bottom);

    if (GetStyle() & MCS_WEEKNUMBERS) {
        const CRect lastWeek = m_layout.WeekNumberRect(month, CMonthCalendarLayout::Rows - 1);
        // The separator sits on the week column's last pixel. DrawWeekNumber trims 2 pixels off
        // its text rectangle to keep the numbers clear of it.
        dc.MoveTo(firstWeek.right - 1, firstWeek.top);
        dc.LineTo(firstWeek.right - 1, lastWeek.bottom);
        for (int row = 0; row < CMonthCalendarLayout::Rows; ++row)
            DrawWeekNumber(dc, month, row);
    }
    dc.SelectObject(previousPen);

    for (int row = 0; row < CMonthCalendarLayout::Rows; ++row)
        for (int column = 0; column < CMonthCalendarLayout::Days; ++column)
            DrawDay(dc, month, row, column);
}

int CMonthCalendar::WeekNumberAt(int month, int row) const
{
    // The week of the row's Monday (ISO weeks run Monday to Sunday); only rows
    // that show days get one.
    bool shows = false;
    // Some column always holds Monday, because WeekdayOfColumn gives all seven weekdays across the
    // seven columns.
    int monday = 0;
    for (int column = 0; column < CMonthCalendarLayout::Days; ++column) {
        shows = shows || m_layout.ShowsDate(month, row, column);
        if (m_layout.WeekdayOfColumn(column) == 1)
            monday = column;
    }
    // The Monday may fall in a neighbouring month, since DateAt runs past the month. A row with no
    // shown day, such as a sixth row holding only next-month days in an inner block, gets 0 and no
    // number.
    const CDate date = m_layout.DateAt(month, row, monday);
    return shows && date.IstGueltig() ? date.Kalenderwoche() : 0;
}

void CMonthCalendar::DrawWeekNumber(CDC& dc, int month, int row)
{
    const int week = WeekNumberAt(month, row);
    if (week == 0)
        return;
    CString number;
    number.Format("%d", week);
    CRect cell = m_layout.WeekNumberRect(month, row);
    cell.right -= 2;
    dc.SetTextColor(m_clrTitleBk);
    dc.DrawText(number, &cell, kCentred);
}

void CMonthCalendar::DrawTitle(CDC& dc, int month)
{
    const CRect title = m_layout.TitleRect(month);
    dc.FillRect(&title, &m_brushTitle);
    {
        // The bold font is scoped to the title text only, so the buttons are drawn with the normal
        // font selected again.
        FontScope font(dc, BoldFont());
        dc.SetTextColor(m_clrTitleText);
        CRect text = title;
        dc.DrawText(TitleText(m_layout.MonthAt(month)), &text, kCentred);
    }
    // Buttons go on block 0 and on the last block of the first row. These are the blocks
    // PrevButtonRect and NextButtonRect measure from and HitTest reports; with one column, both
    // land in block 0.
    if (month == 0)
        DrawMonthButton(dc, m_layout.PrevButtonRect(), false);
    if (month == m_layout.Columns() - 1)
        DrawMonthButton(dc, m_layout.NextButtonRect(), true);
}

void CMonthCalendar::DrawMonthButton(CDC& dc, const CRect& rect, bool next)
{
    // A button counts as pressed when m_nRepeatDirection is 1 for next or -1 for previous, and as
    // hot when the hover part is its hit code.
    const bool pressed = m_nRepeatDirection == (next ? 1 : -1);
    const bool hot = m_nHoverPart == static_cast<UINT>(next ? MCHT_TITLEBTNNEXT : MCHT_TITLEBTNPREV);
    // A button that cannot page any further looks disabled.
    const bool blocked = next ? m_selection.DiffMonate(m_maxDate) >= 0 : m_selection.DiffMonate(m_minDate) <= 0;
    CRect button = rect;
    if (m_hTheme != nullptr) {
        const int base = next ? ABS_RIGHTNORMAL : ABS_LEFTNORMAL;
        // The ABS_ states run normal, hot, pressed, disabled, so base plus 1..3 selects them.
        // Blocked outranks pressed, which outranks hot, the same order the frame-control fallback
        // uses.
        const int state = blocked ? base + 3 : pressed ? base + 2 : hot ? base + 1 : base;
        ::DrawThemeBackground(m_hTheme, dc.GetSafeHdc(), SBP_ARROWBTN, state, &button, nullptr);
        return;
    }
    UINT state = next ? DFCS_SCROLLRIGHT : DFCS_SCROLLLEFT;
    if (blocked)
        state |= DFCS_INACTIVE;
    else if (pressed)
        state |= DFCS_PUSHED;
    else if (hot)
        state |= DFCS_HOT;
    dc.DrawFrameControl(&button, DFC_SCROLL, state);
}

void CMonthCalendar::DrawDay(CDC& dc, int month, int row, int column)
{
    if (!m_layout.ShowsDate(month, row, column))
        return;
    const CDate date = m_layout.DateAt(month, row, column);
    CRect cell = m_layout.CellRect(month, row, column);
    // Days of the block's own month inside the min/max range use the text colour. Neighbouring or
    // out-of-range days use the trailing colour.
    const bool inRange = date >= m_minDate && date <= m_maxDate;
    COLORREF text = SameMonth(date, m_layout.MonthAt(month)) && inRange ? m_clrText : m_clrTrailingText;
    if (date == m_selection) {
        CRect fill = cell;
        // The selection fill is inset one pixel inside the cell, and the focus rectangle is drawn
        // on that same inset area.
        fill.DeflateRect(1, 1);
        dc.FillSolidRect(&fill, m_clrTitleBk);
        text = m_clrTitleText;
        if (::GetFocus() == m_hWnd)
            dc.DrawFocusRect(&fill);
    }
    // The today frame is drawn after the selection fill and on the full cell, so it stays visible
    // around a selected today.
    if (date == m_today && !(GetStyle() & MCS_NOTODAYCIRCLE))
        dc.Draw3dRect(&cell, kTodayColour, kTodayColour);
    CString number;
    number.Format("%d", static_cast<int>(date.m_bTag));
    dc.SetTextColor(text);
    dc.DrawText(number, &cell, kCentred);
}

void CMonthCalendar::DrawToday(CDC& dc)
{
    const DWORD style = GetStyle();
    if (style & MCS_NOTODAY)
        return;
    const CRect line = m_layout.TodayRect();
    // The mark is as wide as a day cell, which matches the cell width plus 4 that TodayRect
    // reserves before the text.
    const int markWidth = m_layout.CellRect(0, 0, 0).Width();
    if (!(style & MCS_NOTODAYCIRCLE)) {
        CRect mark(line.left, line.top + 3, line.left + markWidth, line.bottom - 3);
        dc.Draw3dRect(&mark, kTodayColour, kTodayColour);
    }
    CRect text(line.left + markWidth + 4, line.top, line.right, line.bottom);
    FontScope font(dc, BoldFont());
    dc.SetTextColor(m_clrText);
    dc.DrawText(TodayText(), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

LRESULT CMonthCalendar::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // wParam carries the new font handle. A null handle goes back to the stock GUI font through
    // NormalFont.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    MakeFonts();
    Measure();
    // Remeasuring can change how many months fit, so ScrollIntoView is called with the selection
    // before any redraw.
    ScrollIntoView(m_selection);
    // A nonzero lParam asks for an immediate redraw, as the WM_SETFONT convention defines.
    if (lParam != 0)
        Invalidate();
    return 0;
}

LRESULT CMonthCalendar::OnGetFont(WPARAM, LPARAM)
{
    // Returns the handle stored by OnSetFont, which is null while the stock font is in use.
    return reinterpret_cast<LRESULT>(m_hFont);
}
