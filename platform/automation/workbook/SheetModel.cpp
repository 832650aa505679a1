/*
 * Stores one sheet's cells as rows of Cell records. Their texts live in one UTF-8 buffer, m_texts,
 * addressed by offset and length, and their styles are indexes into the book's StyleTable. Values
 * arrive as VARIANTs, either single or as SAFEARRAYs, and MakeCell turns each one into a cell.
 * ValueOf turns a cell back into a VARIANT, and the cell's number format decides whether a number
 * comes back as a date. Rows and columns grow on demand through Reserve and Column, and the calls
 * that change the sheet call Touch. Column widths, AutoFit, a stable multi-key sort, the selection
 * and frozen panes complete the model.
 */
#include "platform/automation/workbook/SheetModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "platform/automation/Bstr.h"
#include "platform/automation/SafeArray.h"
#include "platform/automation/workbook/GermanNumberFormat.h"
#include "platform/automation/workbook/ServerError.h"
#include "platform/automation/workbook/SortCollation.h"
#include "platform/automation/workbook/TextWidthMeter.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/Cp1252.h"

namespace vx::workbook
{
namespace
{
// Beyond this many cells a single call would only run out of memory.
constexpr std::uint64_t kMaxCellsPerCall = 16u * 1024u * 1024u;
// The width reported for a column with no stored width, and the largest width a column may have.
constexpr double kStandardWidth = 8.43;
constexpr double kMaxWidth = 255.0;

// Automation dates count from 30 December 1899; the workbook's serial numbers
// from 1 January 1900 = 1 and, like the program that defined them, know a
// 29 February 1900. Before 1 March 1900 they differ by one day; before 1900
// there are none. False when the date has no serial number.
bool SerialFromDate(DATE date, double& serial)
{
    // For example, 1 March 1900 is 61 both as an automation date and as a serial. 1 January 1900
    // is date 2 but serial 1.
    if (date >= 61.0 && date < 2958466.0) {
        serial = date;
        return true;
    }
    if (date >= 2.0 && date < 61.0) {
        serial = date - 1.0;
        return true;
    }
    // Dates from 1.0 up to 2.0, which fall on 31 December 1899, fall through to false.
    if (date >= 0.0 && date < 1.0) {   // a time of day alone
        serial = date;
        return true;
    }
    return false;
}

DATE DateFromSerial(double serial)
{
    // The inverse of SerialFromDate: serials 1..60 gain a day. For example, serial 60, the 29
    // February the file knows, comes back as date 61, which is 1 March. Serials below 1, which are
    // times of day, are left as they are.
    return serial >= 1.0 && serial < 61.0 ? serial + 1.0 : serial;
}

// The format a date gets in a cell that has none: the date, with the time
// when it has one, or the time alone.
const char* DefaultDateFormat(DATE date)
{
    // For example, 0.5 gives the time alone, 45000 the date alone, and 45000.25 the date with
    // hours and minutes.
    if (date < 1.0)
        return "hh:mm:ss";
    return date != std::floor(date) ? "TT.MM.JJJJ hh:mm" : "TT.MM.JJJJ";
}

// Unwraps one level of VT_BYREF|VT_VARIANT; other by-reference types are returned as they are.
const VARIANT& Through(const VARIANT& value)
{
    if (value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal != nullptr)
        return *value.pvarVal;
    return value;
}

int CompareCells(const SheetModel& sheet, const Cell& a, const Cell& b, bool matchCase)
{
    // Numbers, then texts, then truth values; empty cells always last.
    auto rank = [](const Cell& c) {
        switch (c.kind) {
        case Cell::Number: return 0;
        case Cell::Text: return 1;
        case Cell::Boolean: return 2;
        default: return 3;
        }
    };
    const int ra = rank(a);
    const int rb = rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    switch (a.kind) {
    case Cell::Number:
    // Truth values compare by their stored 0 or 1, so false sorts before true.
    case Cell::Boolean: return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
    // Texts compare through SortCollation, which receives the case flag.
    case Cell::Text: return SortCollation::Compare(sheet.TextOf(a), sheet.TextOf(b), matchCase);
    default: return 0;
    }
}
}

// styles and revision are held by reference, so they must outlive the sheet.
SheetModel::SheetModel(std::string name, StyleTable& styles, std::uint64_t& revision)
    : m_name(std::move(name))
    , m_styles(styles)
    , m_revision(revision)
{
}

void SheetModel::SetName(std::string name)
{
    Touch();
    m_name = std::move(name);
}

// ---- Values -------------------------------------------------------------------

void SheetModel::CheckSize(std::uint64_t cells) const
{
    // Bulk calls check their size before reserving memory. For example, 5000 rows by 4000 columns
    // is 20 million cells, above the 16777216 allowed, and fails.
    if (cells > kMaxCellsPerCall)
        Fail("Der Bereich ist zu gro\xC3\x9F f\xC3\xBCr diesen Aufruf.");
}

SheetModel::ColumnData& SheetModel::Column(std::uint32_t column)
{
    // Grows the column list so the index becomes valid; the new entries are default ColumnData.
    if (column >= m_columns.size())
        m_columns.resize(std::size_t {column} + 1);
    return m_columns[column];
}

// Makes the cells of rows firstRow..lastRow, columns 0..lastColumn, exist. Rows before firstRow
// that did not exist are added empty. Each new cell takes its column's style, so a column format
// also applies to cells created later.
void SheetModel::Reserve(std::uint32_t firstRow, std::uint32_t lastRow, std::uint32_t lastColumn)
{
    if (m_rows.size() <= lastRow)
        m_rows.resize(std::size_t {lastRow} + 1);
    for (std::uint32_t r = firstRow; r <= lastRow; ++r) {
        std::vector<Cell>& row = m_rows[r];
        if (row.size() > lastColumn)
            continue;
        const std::size_t old = row.size();
        row.resize(std::size_t {lastColumn} + 1);
        for (std::size_t c = old; c < row.size(); ++c)
            row[c].style = ColumnStyle(c);
    }
}

void SheetModel::StoreText(Cell& cell, std::string_view utf8)
{
    // Texts are addressed by 32-bit offsets, so the buffer may not grow past UINT32_MAX bytes.
    if (m_texts.size() + utf8.size() > UINT32_MAX)
        Fail("Die Arbeitsmappe fasst keine weiteren Texte.");
    cell.kind = Cell::Text;
    cell.text.offset = static_cast<std::uint32_t>(m_texts.size());
    cell.text.length = static_cast<std::uint32_t>(utf8.size());
    m_texts.append(utf8);
}

void SheetModel::StoreBstr(Cell& cell, BSTR text)
{
    // Copies a BSTR into m_texts as UTF-8. A leading apostrophe is dropped and the length is
    // capped at kMaxTextLength UTF-16 units.
    UINT length = SysStringLen(text);
    UINT start = 0;
    // The apostrophe that marks a text is not part of it.
    if (length > 0 && text[0] == u'\'')
        start = 1;
    length = std::min<UINT>(length - start, kMaxTextLength);
    // Do not cut a surrogate pair in two.
    if (length > 0 && length == kMaxTextLength && text[start + length - 1] >= 0xD800 && text[start + length - 1] < 0xDC00)
        --length;
    // An empty text, or one that is just an apostrophe, makes a blank cell.
    if (length == 0) {
        cell.kind = Cell::Blank;
        return;
    }
    // Each UTF-16 unit needs at most three UTF-8 bytes, so length*3 bounds the growth before
    // anything is written.
    if (m_texts.size() + std::size_t {length} * 3 > UINT32_MAX)
        Fail("Die Arbeitsmappe fasst keine weiteren Texte.");
    const std::size_t offset = m_texts.size();
    bool ascii = true;
    // An all-ASCII text is copied byte by byte. Otherwise the kept part is copied into a temporary
    // BSTR, appended as UTF-8, and then freed.
    for (UINT i = 0; i < length && ascii; ++i)
        ascii = text[start + i] < 0x80;
    if (ascii) {
        m_texts.resize(offset + length);
        for (UINT i = 0; i < length; ++i)
            m_texts[offset + i] = static_cast<char>(text[start + i]);
    } else {
        BSTR part = SysAllocStringLen(text + start, length);
        if (part == nullptr)
            throw std::bad_alloc();
        AppendUtf8FromBstr(part, m_texts);
        SysFreeString(part);
    }
    cell.kind = Cell::Text;
    cell.text.offset = static_cast<std::uint32_t>(offset);
    // The length is measured after the append because the UTF-8 form can take more bytes than
    // there were UTF-16 units.
    cell.text.length = static_cast<std::uint32_t>(m_texts.size() - offset);
}

// The cell a value makes; `datedStyle` caches the style a date turned the
// last undated style into (UINT32_MAX: none yet).
Cell SheetModel::MakeCell(const VARIANT& given, std::uint32_t style, std::uint32_t& datedStyle)
{
    // The cell starts blank with the given style. Empty, null and error values and non-finite
    // numbers leave it blank.
    const VARIANT& value = Through(given);
    Cell cell;
    cell.style = style;
    switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL:
        return cell;
    case VT_ERROR:
        return cell;
    case VT_BSTR:
        StoreBstr(cell, value.bstrVal);
        return cell;
    case VT_BOOL:
        cell.kind = Cell::Boolean;
        cell.number = value.boolVal != 0 ? 1.0 : 0.0;
        return cell;
    case VT_R8:
        if (std::isfinite(value.dblVal)) {
            cell.kind = Cell::Number;
            cell.number = value.dblVal;
        }
        return cell;
    case VT_DATE: {
        double serial = 0.0;
        if (!SerialFromDate(value.date, serial)) {
            // Before 1900 the file has no date: keep the German text.
            StoreText(cell, cp1252::ToUtf8(COleDateTime(value.date).Format().View()));
            return cell;
        }
        cell.kind = Cell::Number;
        cell.number = serial;
        // Only a date going into a cell with no number format gets a default date format. A copy
        // of the cell's style with that format is interned. datedStyle is reused when its format
        // already matches the one this date needs; otherwise a new style is interned and cached.
        if (m_styles.At(style).numberFormat.empty()) {
            if (datedStyle == UINT32_MAX || m_styles.At(datedStyle).numberFormat != DefaultDateFormat(value.date)) {
                CellStyle dated = m_styles.At(style);
                dated.numberFormat = DefaultDateFormat(value.date);
                datedStyle = m_styles.Intern(dated);
            }
            cell.style = datedStyle;
        }
        return cell;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN:
        // Objects cannot be cell values.
        Fail(DISP_E_TYPEMISMATCH);
    default: {
        VARIANT number;
        // Other scalar types are converted to a double, and a failed conversion is a type
        // mismatch.
        if (FAILED(VariantChangeType(&number, &value, 0, VT_R8)))
            Fail(DISP_E_TYPEMISMATCH);
        if (std::isfinite(number.dblVal)) {
            cell.kind = Cell::Number;
            cell.number = number.dblVal;
        }
        return cell;
    }
    }
}

void SheetModel::SetValue(const Area& area, const VARIANT& given)
{
    const VARIANT& value = Through(given);
    Touch();
    // An array fills the area element by element; any other value goes into each cell of the area.
    if ((value.vt & VT_ARRAY) != 0) {
        // A by-reference array holds a pointer to the SAFEARRAY pointer.
        SAFEARRAY* array = (value.vt & VT_BYREF) != 0 ? (value.byref ? *static_cast<SAFEARRAY**>(value.byref) : nullptr)
                                                      : value.parray;
        if (array == nullptr)
            Fail(DISP_E_TYPEMISMATCH);
        SetFromArray(area, array);
        return;
    }
    if (area.entireColumns)
        Fail("Ganze Spalten lassen sich nicht mit einem Wert f\xC3\xBCllen.");
    // The size check comes before Reserve, so an oversized area fails without allocating.
    CheckSize(area.Rows() * area.Columns());
    Reserve(area.firstRow, area.lastRow, area.lastColumn);
    std::uint32_t datedStyle = UINT32_MAX;
    // The value is converted once; every cell shares its text.
    const Cell made = MakeCell(value, 0, datedStyle);
    for (std::uint32_t r = area.firstRow; r <= area.lastRow; ++r) {
        for (std::uint32_t c = area.firstColumn; c <= area.lastColumn; ++c) {
            Cell& cell = m_rows[r][c];
            const std::uint32_t style = cell.style;
            std::uint32_t dated = UINT32_MAX;
            // Dates are converted per cell because the resulting style depends on each cell's own
            // style. Other values copy the shared cell and then put back the cell's own style.
            cell = value.vt == VT_DATE ? MakeCell(value, style, dated) : made;
            if (value.vt != VT_DATE)
                cell.style = style;
        }
    }
}

void SheetModel::SetFromArray(const Area& area, SAFEARRAY* array)
{
    VARTYPE type = VT_EMPTY;
    SafeArrayGetVartype(array, &type);
    const UINT dimensions = SafeArrayGetDim(array);
    if (dimensions < 1 || dimensions > 2)
        Fail(DISP_E_TYPEMISMATCH);
    LONG lower[2] = {0, 0};
    LONG upper[2] = {-1, 0};
    for (UINT d = 0; d < dimensions; ++d) {
        SafeArrayGetLBound(array, d + 1, &lower[d]);
        SafeArrayGetUBound(array, d + 1, &upper[d]);
    }
    // A one-dimensional array is one row, repeated in every row of the area.
    const std::uint64_t arrayRows = dimensions == 2 ? std::uint64_t(upper[0] - lower[0] + 1) : 1;
    const std::uint64_t arrayColumns = std::uint64_t(upper[dimensions - 1] - lower[dimensions - 1] + 1);
    // A 2-D array fills at most its own size; for example, a 3x2 array written into a 10x10 area
    // fills 3 rows and 2 columns. A 1-D array fills each row of the area, or a single row when the
    // area is whole columns.
    const std::uint64_t rows = dimensions == 2 ? std::min(area.Rows(), arrayRows) : area.entireColumns ? 1 : area.Rows();
    const std::uint64_t columns = std::min(area.Columns(), arrayColumns);
    // An empty array or an overlap of zero size changes nothing.
    if (rows == 0 || columns == 0 || arrayColumns == 0)
        return;
    CheckSize(rows * columns);
    const auto lastRow = static_cast<std::uint32_t>(area.firstRow + rows - 1);
    const auto lastColumn = static_cast<std::uint32_t>(area.firstColumn + columns - 1);
    Reserve(area.firstRow, lastRow, lastColumn);

    void* data = nullptr;
    // The data stays locked until SafeArrayUnaccessData, which runs on both the normal and the
    // failing path.
    SafeArrayAccessData(array, &data);
    const UINT size = SafeArrayGetElemsize(array);
    std::uint32_t datedStyle = UINT32_MAX;
    try {
        // Elements lie column by column (the first index runs fastest).
        for (std::uint64_t c = 0; c < columns; ++c) {
            for (std::uint64_t r = 0; r < rows; ++r) {
                // For example, with 3 array rows, row 1 of column 2 is element 1 + 2*3 = 7. A 1-D
                // array is indexed by column only.
                const std::uint64_t index = dimensions == 2 ? r + c * arrayRows : c;
                const char* element = static_cast<const char*>(data) + index * size;
                VARIANT value;
                // An element of a typed array is rebuilt as a VARIANT of that type by copying its
                // bytes into the value union.
                if (type == VT_VARIANT) {
                    value = *reinterpret_cast<const VARIANT*>(element);
                } else {
                    value.vt = type;
                    std::memcpy(&value.llVal, element, size);
                }
                Cell& cell = m_rows[area.firstRow + r][area.firstColumn + c];
                cell = MakeCell(value, cell.style, datedStyle);
            }
        }
    } catch (...) {
        SafeArrayUnaccessData(array);
        throw;
    }
    SafeArrayUnaccessData(array);
}

void SheetModel::ValueOf(const Cell& cell, VARIANT& result) const
{
    switch (cell.kind) {
    case Cell::Number:
        // A number whose cell format is a date format is returned as an automation date through
        // DateFromSerial.
        if (GermanNumberFormat::IsDate(m_styles.At(cell.style).numberFormat)) {
            result.vt = VT_DATE;
            result.date = DateFromSerial(cell.number);
        } else {
            result.vt = VT_R8;
            result.dblVal = cell.number;
        }
        break;
    case Cell::Boolean:
        result.vt = VT_BOOL;
        result.boolVal = cell.number != 0.0 ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case Cell::Text: {
        result.vt = VT_BSTR;
        // The BSTR is newly allocated, and the caller owns it and must clear it.
        result.bstrVal = AllocBstrFromUtf8(TextOf(cell));
        if (result.bstrVal == nullptr)
            throw std::bad_alloc();
        break;
    }
    default:
        result.vt = VT_EMPTY;
        break;
    }
}

void SheetModel::GetValue(const Area& given, VARIANT& result) const
{
    // For whole columns, only the stored rows are read.
    Area area = given;
    if (area.entireColumns)
        area.lastRow = m_rows.empty() ? 0 : static_cast<std::uint32_t>(m_rows.size() - 1);
    auto cellAt = [&](std::uint32_t r, std::uint32_t c) -> const Cell* {
        if (r >= m_rows.size() || c >= m_rows[r].size())
            return nullptr;
        return &m_rows[r][c];
    };
    // A single cell returns its value directly; for a cell that was never stored, result is not
    // written.
    if (area.Rows() == 1 && area.Columns() == 1) {
        if (const Cell* cell = cellAt(area.firstRow, area.firstColumn))
            ValueOf(*cell, result);
        return;
    }
    CheckSize(area.Rows() * area.Columns());
    // Builds a 1-based array of rows by columns, filled column by column in the same element order
    // that SetFromArray reads.
    const SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(area.Rows()), 1}, {static_cast<ULONG>(area.Columns()), 1}};
    SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
    if (array == nullptr)
        throw std::bad_alloc();
    auto* values = static_cast<VARIANT*>(array->pvData);
    try {
        for (std::uint32_t c = 0; c < area.Columns(); ++c) {
            for (std::uint32_t r = 0; r < area.Rows(); ++r) {
                if (const Cell* cell = cellAt(area.firstRow + r, area.firstColumn + c))
                    ValueOf(*cell, values[r + c * area.Rows()]);
            }
        }
    } catch (...) {
        // On failure, the array and the values already in it are destroyed before the exception is
        // rethrown.
        SafeArrayDestroy(array);
        throw;
    }
    result.vt = VT_ARRAY | VT_VARIANT;
    result.parray = array;
}

// Returns the style of the area's first cell, or that column's style when the cell was never
// stored.
const CellStyle& SheetModel::StyleOf(const Area& area) const
{
    if (area.firstRow < m_rows.size() && area.firstColumn < m_rows[area.firstRow].size())
        return m_styles.At(m_rows[area.firstRow][area.firstColumn].style);
    return m_styles.At(ColumnStyle(area.firstColumn));
}

// ---- Columns ------------------------------------------------------------------

void SheetModel::SetColumnWidth(const Area& area, double width)
{
    // The range test is written negated so that NaN fails too.
    if (!(width >= 0.0 && width <= kMaxWidth))
        Fail("Die Spaltenbreite muss zwischen 0 und 255 liegen.");
    Touch();
    for (std::uint32_t c = area.firstColumn; c <= area.lastColumn; ++c)
        Column(c).width = width;
}

double SheetModel::ColumnWidth(const Area& area) const
{
    // A negative stored width means none, and it is reported as the standard width.
    const double width = StoredColumnWidth(area.firstColumn);
    return width < 0.0 ? kStandardWidth : width;
}

// For each column, measures the widest non-blank cell in the area's rows as it would be shown:
// text as stored, truth values as WAHR or FALSCH, numbers through their German format. It stores
// that width capped at 255. A column with nothing to measure gets -1, which reads back as the
// standard width.
void SheetModel::AutoFit(const Area& area, TextWidthMeter& meter)
{
    Touch();
    const std::size_t firstRow = area.firstRow;
    // The rows are limited to the stored rows, so an area of whole columns does not scan the whole
    // sheet.
    const std::size_t lastRow = std::min<std::size_t>(area.lastRow, m_rows.empty() ? 0 : m_rows.size() - 1);
    for (std::uint32_t c = area.firstColumn; c <= area.lastColumn; ++c) {
        double widest = 0.0;
        for (std::size_t r = firstRow; r <= lastRow && r < m_rows.size(); ++r) {
            if (c >= m_rows[r].size() || m_rows[r][c].kind == Cell::Blank)
                continue;
            const Cell& cell = m_rows[r][c];
            const CellStyle& style = m_styles.At(cell.style);
            std::string shown;
            if (cell.kind == Cell::Text)
                shown.assign(TextOf(cell));
            else if (cell.kind == Cell::Boolean)
                shown = cell.number != 0.0 ? "WAHR" : "FALSCH";
            else
                shown = GermanNumberFormat::Display(cell.number, style.numberFormat);
            widest = std::max(widest, meter.Width(shown, style.bold, style.fontSize));
        }
        Column(c).width = widest > 0.0 ? std::min(widest, kMaxWidth) : -1.0;
    }
}

// ---- Sorting ------------------------------------------------------------------

void SheetModel::Sort(const Area& given, const std::vector<SortKey>& keys, bool hasHeader, bool matchCase)
{
    // Keys are checked first, so a key outside the area fails even on an empty sheet.
    for (const SortKey& key : keys) {
        if (key.column < given.firstColumn || key.column > given.lastColumn)
            Fail("Der Sortierschl\xC3\xBC\x73sel liegt nicht im sortierten Bereich.");
    }
    Area area = given;
    if (m_rows.empty())
        return;
    // Rows past the stored data are not sorted, and a header row is skipped. A single row, or
    // none, leaves nothing to do.
    area.lastRow = std::min<std::uint32_t>(area.lastRow, static_cast<std::uint32_t>(m_rows.size() - 1));
    if (hasHeader)
        ++area.firstRow;
    if (area.firstRow >= area.lastRow)
        return;
    Touch();
    // Reserve makes each sorted row reach lastColumn, so the key cells and the copies below stay
    // in range.
    Reserve(area.firstRow, area.lastRow, area.lastColumn);
    const std::size_t count = area.lastRow - area.firstRow + 1;
    std::vector<std::size_t> order(count);
    // order holds row indexes; for example, rows 2..5 start as 2, 3, 4, 5. stable_sort keeps equal
    // rows in their old order, and later keys break ties.
    std::iota(order.begin(), order.end(), std::size_t {area.firstRow});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        for (const SortKey& key : keys) {
            const Cell& ca = m_rows[a][key.column];
            const Cell& cb = m_rows[b][key.column];
            int result = CompareCells(*this, ca, cb, matchCase);
            // Empty cells stay last in both directions.
            if (key.descending && ca.kind != Cell::Blank && cb.kind != Cell::Blank)
                result = -result;
            if (result != 0)
                return result < 0;
        }
        return false;
    });
    // Only the columns of the area move; cells keep their looks.
    std::vector<std::vector<Cell>> moved(count);
    // The area's columns of each row are copied out in sorted order first, because writing back in
    // place would overwrite rows that have not yet been read.
    for (std::size_t i = 0; i < count; ++i)
        moved[i].assign(m_rows[order[i]].begin() + area.firstColumn, m_rows[order[i]].begin() + area.lastColumn + 1);
    for (std::size_t i = 0; i < count; ++i)
        std::copy(moved[i].begin(), moved[i].end(), m_rows[area.firstRow + i].begin() + area.firstColumn);
}

// ---- Selection and panes -----------------------------------------------------

void SheetModel::Select(const Area& area)
{
    // The selection is stored as given, and SetFrozen later freezes at its first row and column.
    Touch();
    m_selection = area;
}

void SheetModel::SetFrozen(bool frozen)
{
    Touch();
    // Unfreezing resets both values to 0; freezing takes them from the current selection, so
    // Select must come first.
    m_freezeRow = frozen ? m_selection.firstRow : 0;
    m_freezeColumn = frozen ? m_selection.firstColumn : 0;
}
}
