#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Variant.h"
#include "platform/automation/workbook/CellReference.h"
#include "platform/automation/workbook/CellStyle.h"
#include "platform/automation/workbook/StyleTable.h"

namespace vx::workbook
{
class TextWidthMeter;

// One cell: a value of one kind and a style number. Texts live in the sheet's
// text store; a cell holds where.
struct Cell
{
    enum Kind : std::uint8_t { Blank, Number, Text, Boolean };

    union
    {
        double number;
        struct
        {
            std::uint32_t offset;
            std::uint32_t length;
        } text;
    };
    std::uint32_t style = 0;
    Kind kind = Blank;

    Cell() : number(0.0) {}
};

// Page setup of a sheet: print orientation and scaling, rows repeated on
// every page, header and footer texts (German codes, UTF-8).
struct PageSetupData
{
    int orientation = 1;          // 1 portrait, 2 landscape
    int zoom = 100;               // 10..400; 0: fit to pages instead
    int fitWide = 1;              // pages across while zoom is 0; 0 any number
    int fitTall = 1;
    std::string printTitleRows;   // as given
    bool hasTitleRows = false;
    std::uint32_t titleFirstRow = 0;
    std::uint32_t titleLastRow = 0;
    std::string leftHeader;
    std::string leftFooter;
    std::string rightFooter;
};

// A key of Sort: the column (0-based, of the sheet) and the direction.
struct SortKey
{
    std::uint32_t column = 0;
    bool descending = false;
};

// A worksheet: cells by row and column, column widths and styles, the
// selection, frozen panes and page setup. Every change moves the book's
// revision on, so the server knows what still needs saving.
class SheetModel
{
public:
    SheetModel(std::string name, StyleTable& styles, std::uint64_t& revision);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name);

    // Values: a scalar goes into every cell of the area, a one-dimensional
    // array into each row, a two-dimensional one (rows x columns) cell by
    // cell as far as both reach. Texts stay texts (a leading apostrophe,
    // which marks a text, is dropped), never formulas; dates become serial
    // numbers with a date format when the cell has no format yet.
    void SetValue(const Area& area, const VARIANT& value);
    // One cell: its value; several: a 1-based array rows x columns.
    void GetValue(const Area& area, VARIANT& result) const;

    // Applies `change(CellStyle&)` to every cell of the area; whole columns
    // also keep it for cells written later.
    template <class Change>
    void ChangeStyle(const Area& area, Change&& change);
    const CellStyle& StyleOf(const Area& area) const;

    void SetColumnWidth(const Area& area, double width);
    double ColumnWidth(const Area& area) const;   // in characters of the standard font
    void AutoFit(const Area& area, TextWidthMeter& meter);
    void Sort(const Area& area, const std::vector<SortKey>& keys, bool hasHeader, bool matchCase);

    void Select(const Area& area);
    const Area& Selection() const { return m_selection; }
    // Freezes the rows above and the columns left of the selection's first cell.
    void SetFrozen(bool frozen);
    bool Frozen() const { return m_freezeRow > 0 || m_freezeColumn > 0; }
    std::uint32_t FreezeRow() const { return m_freezeRow; }
    std::uint32_t FreezeColumn() const { return m_freezeColumn; }

    PageSetupData& PageSetup() { Touch(); return m_pageSetup; }
    const PageSetupData& PageSetup() const { return m_pageSetup; }

    // For the writer.
    std::size_t RowCount() const { return m_rows.size(); }
    const std::vector<Cell>& Row(std::size_t row) const { return m_rows[row]; }
    std::size_t ColumnCount() const { return m_columns.size(); }
    std::uint32_t ColumnStyle(std::size_t column) const { return column < m_columns.size() ? m_columns[column].style : 0; }
    // Negative: the standard width.
    double StoredColumnWidth(std::size_t column) const { return column < m_columns.size() ? m_columns[column].width : -1.0; }
    std::string_view TextOf(const Cell& cell) const { return {m_texts.data() + cell.text.offset, cell.text.length}; }
    const StyleTable& Styles() const { return m_styles; }

    // Excel keeps at most this many characters in a cell.
    static constexpr std::uint32_t kMaxTextLength = 32767;

private:
    struct ColumnData
    {
        std::uint32_t style = 0;
        double width = -1.0;   // negative: the standard width
    };

    void Touch() { ++m_revision; }
    // Makes room for the cells of rows firstRow..lastRow up to lastColumn; new
    // cells take the style of their column.
    void Reserve(std::uint32_t firstRow, std::uint32_t lastRow, std::uint32_t lastColumn);
    ColumnData& Column(std::uint32_t column);
    Cell MakeCell(const VARIANT& value, std::uint32_t style, std::uint32_t& datedStyle);
    void StoreText(Cell& cell, std::string_view utf8);
    void StoreBstr(Cell& cell, BSTR text);
    void CheckSize(std::uint64_t cells) const;
    void ValueOf(const Cell& cell, VARIANT& result) const;
    void SetFromArray(const Area& area, SAFEARRAY* array);

    std::string m_name;
    StyleTable& m_styles;
    std::uint64_t& m_revision;             // the book's change counter
    std::vector<std::vector<Cell>> m_rows;
    std::vector<ColumnData> m_columns;
    std::string m_texts;                   // every cell text, UTF-8, back to back
    Area m_selection;                      // A1 at first
    std::uint32_t m_freezeRow = 0;         // rows above this one are frozen
    std::uint32_t m_freezeColumn = 0;
    PageSetupData m_pageSetup;
};

template <class Change>
void SheetModel::ChangeStyle(const Area& area, Change&& change)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> mapped;   // old -> new, a handful
    auto restyle = [&](std::uint32_t old) {
        for (const auto& [from, to] : mapped) {
            if (from == old)
                return to;
        }
        CellStyle style = m_styles.At(old);
        change(style);
        const std::uint32_t id = m_styles.Intern(style);
        mapped.emplace_back(old, id);
        return id;
    };
    Touch();
    if (area.entireColumns) {
        for (std::uint32_t c = area.firstColumn; c <= area.lastColumn; ++c)
            Column(c).style = restyle(Column(c).style);
        for (auto& row : m_rows) {
            for (std::uint32_t c = area.firstColumn; c <= area.lastColumn && c < row.size(); ++c)
                row[c].style = restyle(row[c].style);
        }
        return;
    }
    CheckSize(area.Rows() * area.Columns());
    Reserve(area.firstRow, area.lastRow, area.lastColumn);
    for (std::uint32_t r = area.firstRow; r <= area.lastRow; ++r) {
        for (std::uint32_t c = area.firstColumn; c <= area.lastColumn; ++c)
            m_rows[r][c].style = restyle(m_rows[r][c].style);
    }
}
}
