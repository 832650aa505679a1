/*
 * Computes the geometry of a grid of month blocks from font measures and a client rectangle, and
 * maps between points, cells and dates. SetMeasures fixes the cell and block sizes. Arrange then
 * fits as many blocks as the client holds and centres them, and SetView picks the first month and
 * first weekday. The rectangle, date and hit-test queries only read these stored values, so they
 * must follow those calls. Blocks are numbered row by row from the origin, and each grid begins
 * with the trailing days of the month before, so the 1st falls under its weekday.
 */
#include "date/CMonthCalendarLayout.h"

#include <algorithm>

#include "platform/ui/UiConstants.h"

namespace
{
constexpr int kTitleGap = 4;      // between the title and the weekday row
constexpr int kLineGap = 2;       // the line under the weekday row
constexpr int kButtonInset = 3;   // month buttons inside the title

bool SameMonth(CDate a, CDate b)
{
    return a.m_uiJahr == b.m_uiJahr && a.m_bMonat == b.m_bMonat;
}
}

void CMonthCalendarLayout::SetMeasures(int textHeight, int cellWidth, int todayWidth, bool weekNumbers,
                                       bool todayLine)
{
    // Measures below 1 are raised to 1, so the divisions by cell width and height in HitTest never
    // divide by zero.
    m_textHeight = std::max(textHeight, 1);
    m_cellWidth = std::max(cellWidth, 1);
    m_cellHeight = m_textHeight + 3;
    m_titleHeight = m_textHeight + 10;
    m_weekWidth = weekNumbers ? m_cellWidth : 0;
    m_todayHeight = todayLine ? m_textHeight + 8 : 0;
    m_todayWidth = todayLine ? std::max(todayWidth, 0) : 0;
    // With text height 13, cell width 24, no week numbers and a margin of 6, a block is 12 + 0 + 7
    // * 24 = 180 wide and 23 + 4 + 16 + 2 + 6 * 16 + 6 = 147 high.
    m_blockWidth = 2 * m_margin + m_weekWidth + Days * m_cellWidth;
    m_blockHeight = m_titleHeight + kTitleGap + m_cellHeight + kLineGap + Rows * m_cellHeight + m_margin;
}

void CMonthCalendarLayout::Arrange(const RECT& client)
{
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    // A client 400 wide with 180-wide blocks gives 2 columns. The row cap of 12 / columns then
    // keeps columns * rows at or below MaxMonths, for example at most 6 rows with 2 columns. The
    // today line's height is taken off before rows are counted.
    m_columns = std::clamp(width / std::max(m_blockWidth, 1), 1, MaxMonths);
    m_rows = std::clamp((height - m_todayHeight) / std::max(m_blockHeight, 1), 1, std::max(1, MaxMonths / m_columns));
    // Leftover space is split evenly on both sides. When the client is smaller than one block the
    // offset is held at 0, so the blocks start at its top-left corner and run past the other
    // edges.
    m_origin.x = client.left + std::max(0, (width - m_columns * m_blockWidth) / 2);
    m_origin.y = client.top + std::max(0, (height - m_todayHeight - m_rows * m_blockHeight) / 2);
}

void CMonthCalendarLayout::SetView(CDate firstMonth, int firstDayOfWeek)
{
    // The day is reset to 1, so MonthAt and BlockOf work in whole months.
    m_firstMonth = CDate(1, firstMonth.m_bMonat, static_cast<short>(firstMonth.m_uiJahr));
    m_firstDayOfWeek = std::clamp(firstDayOfWeek, 0, 6);
}

CSize CMonthCalendarLayout::MinimumSize() const
{
    // Without the today line TodayRect is empty, so the width comes from the block alone.
    const CRect today = TodayRect();
    return CSize(std::max(m_blockWidth, today.Width() + 2 * m_margin), m_blockHeight + m_todayHeight);
}

CDate CMonthCalendarLayout::MonthAt(int month) const
{
    CDate first = m_firstMonth;
    first.AddMonat(static_cast<short>(month));
    return first;
}

int CMonthCalendarLayout::BlockOf(CDate date) const
{
    const int index = date.DiffMonate(m_firstMonth);
    // Any month difference outside 0..Months()-1 maps to -1.
    return index >= 0 && index < Months() ? index : -1;
}

// ---- Rectangles ------------------------------------------------------------------

CRect CMonthCalendarLayout::BlockRect(int month) const
{
    // Blocks fill the grid row by row: with 2 columns, block 3 sits in column 1 of row 1.
    const int left = m_origin.x + (month % m_columns) * m_blockWidth;
    const int top = m_origin.y + (month / m_columns) * m_blockHeight;
    return CRect(left, top, left + m_blockWidth, top + m_blockHeight);
}

CRect CMonthCalendarLayout::TitleRect(int month) const
{
    const CRect block = BlockRect(month);
    return CRect(block.left + 2, block.top + 2, block.right - 2, block.top + m_titleHeight);
}

CRect CMonthCalendarLayout::DayNamesRect(int month) const
{
    const CRect block = BlockRect(month);
    // The weekday row starts after the margin and, with week numbers, after their column, so the
    // names line up with the day cells below.
    const int left = block.left + m_margin + m_weekWidth;
    const int top = block.top + m_titleHeight + kTitleGap;
    return CRect(left, top, left + Days * m_cellWidth, top + m_cellHeight);
}

CRect CMonthCalendarLayout::CellRect(int month, int row, int column) const
{
    const CRect names = DayNamesRect(month);
    const int left = names.left + column * m_cellWidth;
    // Day rows start kLineGap below the weekday row, which leaves room for the line drawn under
    // it.
    const int top = names.bottom + kLineGap + row * m_cellHeight;
    return CRect(left, top, left + m_cellWidth, top + m_cellHeight);
}

CRect CMonthCalendarLayout::WeekNumberRect(int month, int row) const
{
    const CRect first = CellRect(month, row, 0);
    // Without week numbers m_weekWidth is 0, and this rectangle has no width.
    return CRect(first.left - m_weekWidth, first.top, first.left, first.bottom);
}

CRect CMonthCalendarLayout::PrevButtonRect() const
{
    const CRect title = TitleRect(0);
    // The buttons are squares inset by kButtonInset. With text height 13 the title is 21 high, so
    // each button is 21 - 6 = 15 pixels square.
    const int size = title.Height() - 2 * kButtonInset;
    return CRect(title.left + kButtonInset, title.top + kButtonInset, title.left + kButtonInset + size,
                 title.top + kButtonInset + size);
}

CRect CMonthCalendarLayout::NextButtonRect() const
{
    // The next button sits in the last block of the first row, not the last block overall. With
    // one column it shares block 0's title with the previous button.
    const CRect title = TitleRect(m_columns - 1);
    const int size = title.Height() - 2 * kButtonInset;
    return CRect(title.right - kButtonInset - size, title.top + kButtonInset, title.right - kButtonInset,
                 title.top + kButtonInset + size);
}

CRect CMonthCalendarLayout::TodayRect() const
{
    if (m_todayHeight == 0)
        return CRect(0, 0, 0, 0);
    const int left = m_origin.x + m_margin;
    const int top = m_origin.y + m_rows * m_blockHeight;
    // A marker as wide as a day cell, a gap, then the text.
    return CRect(left, top, left + m_cellWidth + 4 + m_todayWidth, top + m_todayHeight);
}

// ---- Dates of the cells ------------------------------------------------------------

int CMonthCalendarLayout::WeekdayOfColumn(int column) const
{
    // With m_firstDayOfWeek 6 (Sunday), column 0 gives 7 and column 1 gives 1, Monday.
    return (m_firstDayOfWeek + column) % Days + 1;
}

int CMonthCalendarLayout::Offset(int month) const
{
    // Adding Days keeps the operand non-negative. If Wochentag counts 1 = Monday, as
    // WeekdayOfColumn does, a month starting on Wednesday (3) with Monday first gets (3 - 1 - 0 +
    // 7) % 7 = 2 leading cells.
    return (MonthAt(month).Wochentag() - 1 - m_firstDayOfWeek + Days) % Days;
}

CDate CMonthCalendarLayout::DateAt(int month, int row, int column) const
{
    CDate date = MonthAt(month);
    // Cell (0, 0) lies Offset days before the 1st. With an offset of 2 it shows the second-last
    // day of the previous month, and cell (0, 2) shows the 1st.
    date += static_cast<short>(row * Days + column - Offset(month));
    return date;
}

bool CMonthCalendarLayout::ShowsDate(int month, int row, int column) const
{
    const CDate date = DateAt(month, row, column);
    if (!date.IstGueltig())
        return false;
    const CDate own = MonthAt(month);
    if (SameMonth(date, own))
        return true;
    // Neighbouring days are shown by the first block only when they precede its month, and by the
    // last block only when they follow it, so two adjacent blocks never both show a day.
    return date < own ? month == 0 : month == Months() - 1;
}

bool CMonthCalendarLayout::CellOf(CDate date, int& month, int& row, int& column) const
{
    if (!date.IstGueltig())
        return false;
    if (const int block = BlockOf(date); block >= 0) {
        // Inside a shown month the cell follows directly: with offset 2, the 10th is position 11,
        // which is row 1, column 4.
        const int position = Offset(block) + date.m_bTag - 1;
        month = block;
        row = position / Days;
        column = position % Days;
        return true;
    }
    // A neighbouring day before the first or after the last block.
    for (const int block : {0, Months() - 1}) {
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; c < Days; ++c) {
                if (ShowsDate(block, r, c) && DateAt(block, r, c) == date) {
                    month = block;
                    row = r;
                    column = c;
                    return true;
                }
            }
        }
    }
    return false;
}

// ---- Hit testing -----------------------------------------------------------------

CMonthCalendarLayout::Hit CMonthCalendarLayout::HitTest(POINT point) const
{
    Hit hit;
    // The buttons and the today line are tested before the blocks because the buttons lie inside
    // title rectangles and would otherwise be reported as titles.
    if (PrevButtonRect().PtInRect(point)) {
        hit.part = MCHT_TITLEBTNPREV;
        return hit;
    }
    if (NextButtonRect().PtInRect(point)) {
        hit.part = MCHT_TITLEBTNNEXT;
        return hit;
    }
    if (TodayRect().PtInRect(point)) {
        hit.part = MCHT_TODAYLINK;
        return hit;
    }
    for (int month = 0; month < Months(); ++month) {
        if (!BlockRect(month).PtInRect(point))
            continue;
        hit.month = month;
        // A point in the block that matches none of the parts below, such as the margin, stays
        // calendar background.
        hit.part = MCHT_CALENDARBK;
        if (TitleRect(month).PtInRect(point)) {
            hit.part = MCHT_TITLE;
            hit.date = MonthAt(month);
            return hit;
        }
        const CRect names = DayNamesRect(month);
        if (names.PtInRect(point)) {
            hit.part = MCHT_CALENDARDAY;
            // Over the weekday row only the column is set, and the date keeps its default.
            hit.column = (point.x - names.left) / m_cellWidth;
            return hit;
        }
        // The grid spans from the week-number column to the last day column and covers all six
        // rows, so the row computed below is 0..5.
        const CRect grid(names.left - m_weekWidth, CellRect(month, 0, 0).top, names.right,
                         CellRect(month, Rows - 1, 0).bottom);
        if (!grid.PtInRect(point))
            return hit;
        hit.row = (point.y - grid.top) / m_cellHeight;
        // Points left of the day columns can only lie in the week-number column. They report the
        // date in column 0 of that row.
        if (point.x < names.left) {
            hit.part = MCHT_CALENDARWEEKNUM;
            hit.date = DateAt(month, hit.row, 0);
            return hit;
        }
        hit.column = (point.x - names.left) / m_cellWidth;
        // An empty cell leaves the part at calendar background but keeps the row and column.
        if (!ShowsDate(month, hit.row, hit.column))
            return hit;
        hit.date = DateAt(month, hit.row, hit.column);
        const CDate own = MonthAt(month);
        hit.part = MCHT_CALENDARDATE;
        if (!SameMonth(hit.date, own))
            hit.part |= hit.date < own ? MCHT_PREV : MCHT_NEXT;
        return hit;
    }
    return hit;
}
