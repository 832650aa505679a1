// The filter language at work in the grid: the condition list for the
// application's query, the in-memory search over the filter document, and
// loading what it found back into the rows.
//
//   GetFilterConditions -> Recognise -> StandardConditions   (standard mode)
//                       -> ExtendedConditions                (extended mode)
//   OnSearchBttnClk -> 1600 to the notify window             (callback mode)
//                   -> vSearchStandard -> StandardQuery or the text search
//                   -> vSearchExtended -> ExtendedQuery
//                   -> ShowFilterResult -> vLoadFilterResult -> 1599
#include "sheet/CVelSheet.h"

#include "platform/core/NumberText.h"
#include "platform/gfx/SysColors.h"
#include "platform/sys/MessageBox.h"
#include "platform/ui/CEdit.h"
#include "sheet/VelSheetInternal.h"

namespace
{
constexpr UINT kSearchRequestMessage = 1600;  // callback mode: the application searches
constexpr UINT kResultCountMessage = 1599;    // wParam: the rows found

const char* const kInvalidOperator = "Invalid operator";
const char* const kInvalidOperatorWithRange = "Invalid operator with range search";
const char* const kInvalidDate = "Invalid date";
const char* const kTextOperator =
    "Vergleichsoperatoren sind f\xFCr die Textsuche nicht zugelassen.\n"
    "Wechseln Sie bitte im erweiterten Modus, um komplexe Suchanfragen zusammenzustellen.";
const char* const kNothingFound = "Es konnten keine Buchungen unter den eingegebenen Suchkriterien gefunden werden";

using Language = CVelSheetFilterLanguage;

// `count` numbers separated by `separator`, nothing else.
bool ReadNumbers(const CString& text, char separator, long* numbers, int count)
{
    // Each part ends at the next separator, the last one at the end of the text; with separator
    // '-' and count 3, "12-3-45" gives 12, 3 and 45, while "12-3" fails because no second
    // separator is found.
    int start = 0;
    for (int i = 0; i < count; ++i) {
        const int end = i + 1 < count ? text.Find(separator, start) : text.GetLength();
        if (end < 0)
            return false;
        std::size_t used = 0;
        const CString part = text.Mid(start, end - start);
        // The whole part must be read and not be negative, so "12a" and "-4" both make the text
        // unreadable.
        if (!vx::ParseLong(part.View(), numbers[i], &used) || used != part.View().size() || numbers[i] < 0)
            return false;
        start = end + 1;
    }
    return true;
}

// The column of an element "Col<n>"; 0 for other names.
long ColumnOfElement(const CString& name)
{
    const std::string_view view = name.View();
    // "Col" alone and names longer than 12 characters give 0; the cap keeps the digits at nine or
    // fewer, so the number always fits in a long.
    if (!view.starts_with("Col") || view.size() == 3 || view.size() > 12)
        return 0;
    long col = 0;
    for (char ch : view.substr(3)) {
        if (ch < '0' || ch > '9')
            return 0;
        // "Col12" gives 12; "Col0" gives 0, which callers reject because columns start at 1.
        col = col * 10 + (ch - '0');
    }
    return col;
}

// "YYYY-MM-DDThh:mm:ss" (the time may be missing) into six numbers.
bool ReadDateTime(const CString& text, long (&parts)[6])
{
    const int split = text.Find('T');
    // Without a 'T' only the three date parts are read and parts[3..5] keep what the caller put
    // there.
    if (!ReadNumbers(split < 0 ? text : text.Left(split), '-', parts, 3))
        return false;
    return split < 0 || ReadNumbers(text.Mid(split + 1), ':', parts + 3, 3);
}
}

// ---- The language as members -------------------------------------------------------------

int CVelSheet::ReadOperator(CString text, CString& op)
{
    return Language::ReadOperator(text, op);
}

int CVelSheet::IsNumeric(CString text)
{
    return Language::IsNumeric(text);
}

int CVelSheet::IsDate(CString text)
{
    return Language::IsDate(text);
}

int CVelSheet::IsRange(CString text, CString& low, CString& high)
{
    return Language::IsRange(text, low, high);
}

void CVelSheet::GetValidDate(CString& text)
{
    Language::GetValidDate(text);
}

// ---- What the language needs of the grid -----------------------------------------------

std::vector<CVelSheetFilterLanguage::Column> CVelSheet::FilterColumns()
{
    // One entry per grid column, at index col - 1; a negative column count gives an empty list.
    std::vector<Language::Column> columns(static_cast<std::size_t>(std::max(m_lMaxCol, 0L)));
    // Every column's kind is taken from the format of the first data row.
    const long typeRow = lFirstDataRow();
    for (long col = 1; col <= m_lMaxCol; ++col) {
        Language::Column& column = columns[static_cast<std::size_t>(col - 1)];
        const std::size_t entry = static_cast<std::size_t>(col - 1);
        // The field name stays empty when there is no column map or the column has no index entry.
        if (m_pColMap != nullptr && entry < m_colIndex.size())
            column.fieldName = m_pColMap[m_colIndex[entry]].pszFieldName;
        VSS_CELLFORMAT format;
        vGetFormat(col, typeRow, &format);
        column.kind = format.nType;
    }
    return columns;
}

std::vector<CVelSheetFilterLanguage::Field> CVelSheet::FilterFields() const
{
    std::vector<Language::Field> fields;
    // Stops at the shorter of the title and name lists, so fields without a title are left out.
    for (INT_PTR i = 0; i < m_filter.fieldTitles.GetSize() && i < m_filter.fieldNames.GetSize(); ++i)
        fields.push_back({m_filter.fieldNames[i], static_cast<int>(m_filter.fieldFormats[i])});
    return fields;
}

std::vector<CVelSheetFilterLanguage::Cell> CVelSheet::FilterCells() const
{
    std::vector<Language::Cell> cells;
    for (const VELSHEET_FILTERCELL& cell : m_filter.cells)
        cells.push_back({cell.strValue, cell.strOperator});
    return cells;
}

void CVelSheet::vFocusSearchBox()
{
    CEdit* box = m_filter.pSearchBox;
    if (box == nullptr || box->GetSafeHwnd() == nullptr)
        return;
    box->SetFocus();
    box->SetSel(0, -1);
}

BOOL CVelSheet::bShowFilterProblem(CVelSheetFilterLanguage::Problem problem, BOOL inMemory)
{
    // Without a notify window nothing is shown and FALSE lets the caller go on as if the text had
    // no problem.
    if (m_filter.pNotifyWnd == nullptr)
        return FALSE;
    const char* text = nullptr;
    switch (problem) {
    case Language::Problem::None: return FALSE;
    // The in-memory search reports a plain invalid operator with the range message.
    case Language::Problem::InvalidOperator: text = inMemory ? kInvalidOperatorWithRange : kInvalidOperator; break;
    case Language::Problem::InvalidOperatorWithRange: text = kInvalidOperatorWithRange; break;
    case Language::Problem::TextOperator: text = kTextOperator; break;
    case Language::Problem::InvalidDate: text = kInvalidDate; break;
    }
    AfxMessageBox(text);
    vFocusSearchBox();
    return TRUE;
}

// ---- The condition list --------------------------------------------------------------------

void CVelSheet::GetFilterConditions(CStringArray& out)
{
    // Extended mode reads the filter cells and clears the list when they cannot be turned into
    // conditions.
    if (m_filter.mode == FilterModeExtended) {
        if (!Language::ExtendedConditions(FilterCells(), FilterColumns(), out))
            out.SetSize(0);
        return;
    }
    CString text = m_filter.GetSearchText();
    text.Trim();
    // Empty text leaves `out` as it was.
    if (text.IsEmpty())
        return;
    // The text is saved before it is recognised, so text that turns out unreadable is kept too.
    SaveStdSearch(text);
    Language::StandardValue value;
    if (!Language::Recognise(text, value))
        return;
    // A reported problem empties the list; an unreported one still yields conditions.
    if (bShowFilterProblem(value.problem, FALSE)) {
        out.SetSize(0);
        return;
    }
    Language::StandardConditions(value, FilterColumns(), out);
}

// ---- The in-memory search -----------------------------------------------------------------

void CVelSheet::OnSearchBttnClk()
{
    if (GetSafeHwnd() != nullptr)
        SetFocus();
    // In callback mode the application is asked to search and the grid searches nothing itself.
    if (m_bCallbackMode && m_filter.pNotifyWnd != nullptr) {
        m_filter.pNotifyWnd->SendMessage(kSearchRequestMessage, 0, 0);
        return;
    }
    if (m_filter.mode == FilterModeExtended)
        vSearchExtended();
    else
        vSearchStandard();
}

void CVelSheet::vSearchStandard()
{
    CString text = m_filter.GetSearchText();
    text.Trim();
    if (text.IsEmpty())
        return;
    SaveStdSearch(text);
    Language::StandardValue value;
    // Unrecognised text or a shown problem ends the search with the rows left as they are.
    if (!Language::Recognise(text, value) || bShowFilterProblem(value.problem, TRUE))
        return;
    if (value.kind == Language::ValueKind::Text) {
        // A reversed range is no text to look for: nothing can match.
        if (!value.textSearch) {
            // An empty result leaves one row without values and, with a notify window, shows the
            // nothing-found message.
            vLoadFilterResult({});
            return;
        }
        // The "=" in front tells ShowFilterResult to run the text search over all fields instead
        // of a query.
        ShowFilterResult("=" + value.text, m_filter.fieldNames);
        return;
    }
    const CString query = Language::StandardQuery(value, FilterFields());
    // An empty query leaves the rows unchanged.
    if (!query.IsEmpty())
        ShowFilterResult(query, m_filter.fieldNames);
}

void CVelSheet::vSearchExtended()
{
    Language::Problem problem = Language::Problem::None;
    const CString query = Language::ExtendedQuery(FilterCells(), FilterFields(), problem);
    // A problem or an empty query leaves the rows as they are.
    if (bShowFilterProblem(problem, TRUE) || query.IsEmpty())
        return;
    ShowFilterResult(query, m_filter.fieldNames);
}

std::vector<CXmlElement> CVelSheet::SelectTextMatches(const CString& text, const CStringArray& fieldNames)
{
    std::vector<CXmlElement> found;
    if (fieldNames.GetSize() == 0)
        return found;
    CString query = "/Data/Rows/Row[ ";
    for (INT_PTR i = 0; i < fieldNames.GetSize(); ++i)
        query += (i > 0 ? " or " : "") + fieldNames[i] + "!=''";
    query += " ]";
    const CXmlNodeList rows = m_pFilterXmlDoc->selectNodes(query);

    // The columns searched: those with a title, dates and date-times aside.
    std::vector<CString> searched;
    for (INT_PTR i = 0; i < m_filter.fieldTitles.GetSize() && i < fieldNames.GetSize(); ++i) {
        const DWORD kind = i < m_filter.fieldFormats.GetSize() ? m_filter.fieldFormats[i] : 0;
        if (kind != VSS_TYPE_DATETIME && kind != VSS_TYPE_DATE)
            searched.push_back(fieldNames[i]);
    }
    CString wanted = text;
    // Both sides are lowered, so the match ignores case and finds the text anywhere inside a cell.
    wanted.MakeLower();
    CString lastIndex;
    for (const CXmlNode& node : rows) {
        const CXmlElement row = node;
        for (const CString& name : searched) {
            CString cell = row.childText(name);
            if (cell.MakeLower().Find(wanted) < 0)
                continue;
            const CString index = row.childText(kVelSheetIndexField);
            // A row whose index equals that of the previous match is not added again, so only
            // neighbouring duplicates are dropped; the first match is always added.
            if (found.empty() || index != lastIndex)
                found.push_back(row);
            lastIndex = index;
            // A row counts once, at the first searched column that contains the text.
            break;
        }
    }
    return found;
}

void CVelSheet::ShowFilterResult(CString query, CStringArray& fieldNames)
{
    if (!m_pFilterXmlDoc)
        return;
    // Queries starting with "=" carry search text, anything else is an XPath query for the filter
    // document.
    if (query.Left(1) == "=") {
        vLoadFilterResult(SelectTextMatches(query.Mid(1), fieldNames));
        return;
    }
    const CXmlNodeList selected = m_pFilterXmlDoc->selectNodes(query);
    std::vector<CXmlElement> found;
    found.reserve(static_cast<std::size_t>(selected.length()));
    for (const CXmlNode& node : selected)
        found.emplace_back(node);
    vLoadFilterResult(found);
}

// ---- Loading the result ----------------------------------------------------------------------

void CVelSheet::vLoadFilterResult(const std::vector<CXmlElement>& rows)
{
    const long count = static_cast<long>(rows.size());
    // Callback mode is off while the rows are filled and restored afterwards, on the normal path
    // and before an exception is passed on.
    const BOOL callbackMode = m_bCallbackMode;
    m_bCallbackMode = FALSE;
    const BOOL redraw = bRedrawOff();
    try {
        // Rows are added first so every row from 1 to count exists before it is written.
        if (count > m_lMaxRow)
            vInsertRows(m_lMaxRow + 1, count - m_lMaxRow);
        // A buffer that vLoadFilterRow refills with each row's children.
        std::vector<CXmlChildValues> children;
        for (long i = 0; i < count; ++i)
            vLoadFilterRow(rows[static_cast<std::size_t>(i)], i + 1, children);
        // An empty result keeps one row, without values.
        const long kept = std::max(count, 1L);
        // With 10 rows and 3 found, rows 4 to 10 are deleted; with none found, rows 2 to 10 go and
        // row 1 is kept.
        if (m_lMaxRow > kept)
            vDeleteRows(kept + 1, m_lMaxRow - kept);
        if (count == 0)
            vSetMissing(-2, 1);
    } catch (...) {
        m_bCallbackMode = callbackMode;
        vRedrawOn(redraw);
        throw;
    }
    m_bCallbackMode = callbackMode;
    vRedrawOn(redraw);

    if (m_filter.pNotifyWnd != nullptr)
        m_filter.pNotifyWnd->SendMessage(kResultCountMessage, static_cast<WPARAM>(count), 0);
    if (count > 0) {
        // The cursor goes to the first found row.
        m_lCursorRow = 1;
    } else if (m_filter.pNotifyWnd != nullptr) {
        // The message about an empty result is shown only when there is a notify window.
        AfxMessageBox(kNothingFound);
        vFocusSearchBox();
    }
}

void CVelSheet::vLoadFilterRow(const CXmlElement& source, long row, std::vector<CXmlChildValues>& children)
{
    // A row without colour values gets the window colour behind text colour 0.
    COLORREF back = GetSysColor(COLOR_WINDOW);
    COLORREF text = 0;
    long userData = 0;
    long value = 0;
    // The exact values of cells ride on "Value".
    source.ReadChildValues("Value", children);
    for (const CXmlChildValues& child : children) {
        const long col = ColumnOfElement(child.name);
        // Col<n> children fill cells; children for columns beyond the grid are dropped, and the
        // colour field's text gives the text colour.
        if (col >= 1 && col <= m_lMaxCol)
            vLoadFilterCell(col, row, child.text, child.attribute);
        else if (child.name == kVelSheetColourField && vx::ParseLong(child.text.View(), value))
            text = static_cast<COLORREF>(value);
    }
    // The user data rides on an attribute of the index field; it stays 0 when unreadable.
    vx::ParseLong(source.childAttribute(kVelSheetIndexField, "UserData").View(), userData);
    if (vx::ParseLong(source.childAttribute(kVelSheetColourField, "BackColor").View(), value))
        back = static_cast<COLORREF>(value);
    vSetColor(-2, row, back, text);
    vSetRowUserData(row, userData);
}

void CVelSheet::vLoadFilterCell(long col, long row, const CString& text, const CString& exact)
{
    const VSS_CELLDATA* cell = pGetCellData(col, row);
    // A cell with no data behind it is left as it is.
    if (cell == nullptr)
        return;
    if (cell->nType == VSS_TYPE_CHECK) {
        // "X" checked, nothing unchecked, else the value that goes along.
        long value = text == "X" ? 1 : 0;
        // A non-empty exact value overrides the "X" test; "-" or an exact value that cannot be
        // read marks the cell missing.
        if (exact == "-" || (!exact.IsEmpty() && !vx::ParseLong(exact.View(), value)))
            vSetMissing(col, row);
        else
            vSetCheckData(col, row, static_cast<short>(value));
        return;
    }
    // For all other kinds empty text marks the cell missing.
    if (text.IsEmpty()) {
        vSetMissing(col, row);
        return;
    }
    long number = 0;
    double amount = 0;
    switch (cell->nType) {
    case VSS_TYPE_STRING:
        vSetStringData(col, row, text);
        return;
    case VSS_TYPE_LONG:
        if (vx::ParseLong(text.View(), number))
            vSetLongData(col, row, number);
        else
            vSetMissing(col, row);
        return;
    case VSS_TYPE_DOUBLE: {
        // The exact value is preferred, so the amount does not depend on how the text was
        // formatted.
        if (vx::ParseDouble((exact.IsEmpty() ? text : exact).View(), amount))
            vSetDoubleData(col, row, amount);
        else
            vSetMissing(col, row);
        return;
    }
    case VSS_TYPE_KTONR:
        // "<div>" is stored as -1.
        if (text == "<div>")
            vSetKtoNrData(col, row, -1);
        else if (vx::ParseLong(text.View(), number))
            vSetKtoNrData(col, row, number);
        else
            vSetMissing(col, row);
        return;
    case VSS_TYPE_DATE:
    case VSS_TYPE_DATETIME: {
        long parts[6] = {};
        if (!ReadDateTime(text, parts))
            vSetMissing(col, row);
        else if (cell->nType == VSS_TYPE_DATE)
            vSetCDateData(col, row, CDate(static_cast<short>(parts[2]), static_cast<short>(parts[1]),
                                          static_cast<short>(parts[0])));
        else
            vSetDateTimeData(col, row, CTime(static_cast<int>(parts[0]), static_cast<int>(parts[1]),
                                             static_cast<int>(parts[2]), static_cast<int>(parts[3]),
                                             static_cast<int>(parts[4]), static_cast<int>(parts[5])));
        return;
    }
    case VSS_TYPE_LIST:
        // A list cell is set only from the exact value; without a readable one it stays unchanged.
        if (vx::ParseLong(exact.View(), number))
            vSetListData(col, row, number);
        return;
    case VSS_TYPE_TIME: {
        const bool negative = text.Left(1) == "-";
        long parts[2] = {};
        if (!ReadNumbers(text.Mid(negative ? 1 : 0), ':', parts, 2)) {
            vSetMissing(col, row);
            return;
        }
        VX_TIME time;
        // "-1:30" reads as 1 and 30, and both are negated before they are stored.
        time.bStunde = static_cast<unsigned char>(negative ? -parts[0] : parts[0]);
        time.bMinute = static_cast<unsigned char>(negative ? -parts[1] : parts[1]);
        vSetTimeData(col, row, time);
        return;
    }
    default:
        // Other cell kinds are left unchanged.
        return;
    }
}
