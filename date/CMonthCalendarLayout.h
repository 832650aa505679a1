#pragma once

#include "date/CDate.h"
#include "frame/VxToolExport.h"
#include "platform/core/WinTypes.h"

// The geometry of the month calendar: where the month blocks, their titles,
// weekday rows, day cells, week numbers, the two month buttons and the today
// line lie, which date each cell shows, and what lies under a point. It knows
// nothing of windows or drawing; the calendar feeds it the measures of its
// font and its client size.
//
// A month block, top to bottom: the title (month name and year; the first
// block carries the previous-month button on the left, the last block of the
// first row the next-month button on the right), the weekday abbreviations,
// a line, six rows of seven days; with week numbers a column on the left.
// Below all blocks the today line.
class VXTOOL_API CMonthCalendarLayout
{
public:
    static constexpr int Rows = 6;
    static constexpr int Days = 7;
    static constexpr int MaxMonths = 12;

    // What lies under a point.
    struct Hit
    {
        UINT part = 0;     // an MCHT_ code
        CDate date;        // the day of a date cell, the month of a title
        int month = -1;    // block index, -1 outside the blocks
        int row = -1;
        int column = -1;
    };

    // Text height of the font, the width of one day column, the width of the
    // today line's text; the styles that add parts.
    void SetMeasures(int textHeight, int cellWidth, int todayWidth, bool weekNumbers, bool todayLine);
    // As many months as fit into `client` (at least one, at most MaxMonths),
    // centred.
    void Arrange(const RECT& client);
    // The first month shown (its day is ignored) and the first column's
    // weekday, 0 = Monday .. 6 = Sunday.
    void SetView(CDate firstMonth, int firstDayOfWeek);

    // One month with title, weekday row and today line.
    CSize MinimumSize() const;
    int Months() const { return m_columns * m_rows; }
    int Columns() const { return m_columns; }
    CDate FirstMonth() const { return m_firstMonth; }
    int FirstDayOfWeek() const { return m_firstDayOfWeek; }
    // The first day of the month shown in block `month`.
    CDate MonthAt(int month) const;
    // The block that shows the month of `date`, -1 when it is not shown.
    int BlockOf(CDate date) const;

    CRect BlockRect(int month) const;
    CRect TitleRect(int month) const;
    CRect DayNamesRect(int month) const;
    CRect CellRect(int month, int row, int column) const;
    CRect WeekNumberRect(int month, int row) const;
    CRect PrevButtonRect() const;
    CRect NextButtonRect() const;
    CRect TodayRect() const;
    int TextHeight() const { return m_textHeight; }

    // Weekday (1 = Monday .. 7 = Sunday) of a day column.
    int WeekdayOfColumn(int column) const;
    // The date of a cell; rows run past the month into its neighbours.
    CDate DateAt(int month, int row, int column) const;
    // Whether the cell shows its date: the days of the block's own month, and
    // the neighbouring days only before the first and after the last block
    // (so no day is shown twice).
    bool ShowsDate(int month, int row, int column) const;
    // The cell that shows `date`; false when none does.
    bool CellOf(CDate date, int& month, int& row, int& column) const;

    Hit HitTest(POINT point) const;

private:
    int Offset(int month) const;   // leading cells before the 1st of the month

    int m_textHeight = 13;
    int m_cellWidth = 24;
    int m_cellHeight = 16;
    int m_weekWidth = 0;        // 0 without week numbers
    int m_titleHeight = 22;
    int m_todayHeight = 0;      // 0 without the today line
    int m_todayWidth = 0;
    int m_margin = 6;           // around the day grid inside a block
    int m_blockWidth = 0;
    int m_blockHeight = 0;
    int m_columns = 1;
    int m_rows = 1;
    CPoint m_origin;            // top-left corner of the first block
    CDate m_firstMonth{1, 1, 2000};
    int m_firstDayOfWeek = 0;   // 0 Monday .. 6 Sunday
};
