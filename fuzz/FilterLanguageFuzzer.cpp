// Feeds arbitrary text to the grid's filter language, as the search box of
// the standard mode (first byte even) or as the filter cells of the extended
// mode (first byte odd: lines of an operator digit and a value). Every
// condition built must have one of the language's shapes for the kind of its
// column, with the typed text only inside its literal; every in-memory query
// must be a valid selection over a filter document.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/xml/Xml.h"
#include "sheet/CVelSheetFilterLanguage.h"
#include "sheet/VssCellData.h"

namespace
{
using Language = CVelSheetFilterLanguage;

// Ten columns, one of each kind the language handles plus kind 42, which no case in CheckCondition
// names and so goes to its default branch; Fields() names them Col1..Col10 in this order, and the
// filter document holds only Col1..Col5 (text, integer, double, date-time, date).
const std::vector<Language::Column> kColumns = {
    {"TXT", VSS_TYPE_STRING}, {"LNG", VSS_TYPE_LONG}, {"DBL", VSS_TYPE_DOUBLE}, {"DTT", VSS_TYPE_DATETIME},
    {"DAT", VSS_TYPE_DATE},   {"KTO", VSS_TYPE_KTONR}, {"LST", VSS_TYPE_LIST},  {"CHK", VSS_TYPE_CHECK},
    {"TIM", VSS_TYPE_TIME},   {"UNK", 42},
};

// The first byte of an extended line, modulo these seven, picks the cell's operator: byte '7' (55)
// gives 55 % 7 = 6, "=>", a form TakeOperator never accepts in a condition.
const char* const kOperators[] = {"=", "!=", "<", "<=", ">", ">=", "=>"};

void Fail()
{
    // Trapping makes the fuzzer record the current input as a crash.
    __builtin_trap();
}

// Consumes the prefix only when it is there; on false the text is unchanged, but in a chain of
// Takes the earlier matches stay consumed.
bool Take(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// -?digits(.digits)? at the front; `decimals` says whether a fraction came.
bool TakeNumber(std::string_view& text, bool& decimals)
{
    // For "-12.5 AND" the sign sets at = 1, the digits end at 3, the fraction runs from 4 to 5, so
    // decimals is true and " AND" is left; "-" or "3." fail without consuming anything.
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    if (at == start)
        return false;
    decimals = false;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = ++at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        if (at == fraction)
            return false;
        decimals = true;
    }
    text.remove_prefix(at);
    return true;
}

// 'text' with every quote doubled, at the front.
bool TakeSqlLiteral(std::string_view& text)
{
    if (!Take(text, "'"))
        return false;
    // A doubled quote is one escaped quote and is skipped; the first lone quote closes the
    // literal, so 'O''Brien' is taken whole. When no closing quote is found, false comes back with
    // the opening quote already consumed.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\'')
            continue;
        if (at + 1 < text.size() && text[at + 1] == '\'') {
            ++at;
            continue;
        }
        text.remove_prefix(at + 1);
        return true;
    }
    return false;
}

// DATE('YYYY-MM-DD 00:00:00.000') at the front.
bool TakeDate(std::string_view& text)
{
    // After "DATE('" the 10 date characters and the 15 of " 00:00:00.000')" need 25; only digit
    // positions and dashes are checked, not whether the month or day exist.
    if (!Take(text, "DATE('") || text.size() < 25)
        return false;
    for (std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!IsDigit(text[at]))
            return false;
    if (text[4] != '-' || text[7] != '-')
        return false;
    text.remove_prefix(10);
    return Take(text, " 00:00:00.000')");
}

// The LIKE pattern '%...%': quotes doubled, wildcards and backslashes escaped.
bool IsLikePattern(std::string_view text)
{
    if (!Take(text, "'%") || !text.ends_with("%'"))
        return false;
    text.remove_suffix(2);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char ch = text[at];
        if (ch == '\'') {
            if (at + 1 >= text.size() || text[at + 1] != '\'')
                return false;
            ++at;
        } else if (ch == '\\') {
            // strchr also finds the terminating null, so the explicit '\0' test is what rejects a
            // backslash followed by a NUL byte.
            if (at + 1 >= text.size() || std::strchr("\\%_[", text[at + 1]) == nullptr || text[at + 1] == '\0')
                return false;
            ++at;
        } else if (ch == '%' || ch == '_') {
            return false;
        }
    }
    return true;
}

bool TakeOperator(std::string_view& text)
{
    // Every operator carries its trailing space, so "<= 5" cannot match "< ".
    for (const char* op : {"<= ", ">= ", "!= ", "= ", "< ", "> "})
        if (Take(text, op))
            return true;
    return false;
}

bool TakeBetween(std::string_view& text, bool dates, bool integers)
{
    // Either form must consume the rest of the condition; with integers a fraction on either bound
    // fails.
    if (!Take(text, "BETWEEN ") && !Take(text, "NOT BETWEEN "))
        return false;
    bool decimals = false;
    if (dates)
        return TakeDate(text) && Take(text, " AND ") && TakeDate(text) && text.empty();
    if (!TakeNumber(text, decimals) || (integers && decimals) || !Take(text, " AND ")
        || !TakeNumber(text, decimals) || (integers && decimals))
        return false;
    return text.empty();
}

// The condition must begin with a known field name and a space; the column found decides which
// shapes are allowed for the rest.
void CheckCondition(const CString& condition)
{
    std::string_view text = condition.View();
    const Language::Column* column = nullptr;
    for (const Language::Column& each : kColumns) {
        if (Take(text, std::string_view(each.fieldName.GetString())) && Take(text, " ")) {
            column = &each;
            break;
        }
    }
    if (column == nullptr)
        Fail();
    bool decimals = false;
    switch (column->kind) {
    case VSS_TYPE_STRING:
        if (Take(text, "LIKE ")) {
            if (!IsLikePattern(text))
                Fail();
            return;
        }
        if (!TakeOperator(text) || !TakeSqlLiteral(text) || !text.empty())
            Fail();
        return;
    case VSS_TYPE_LONG:
    case VSS_TYPE_KTONR:
    case VSS_TYPE_DOUBLE: {
        // Account numbers follow the integer rule of long columns.
        const bool integers = column->kind != VSS_TYPE_DOUBLE;
        // A copy, so a failed single comparison leaves `text` whole for the BETWEEN attempt.
        std::string_view single = text;
        if (TakeOperator(single) && TakeNumber(single, decimals) && single.empty() && !(integers && decimals))
            return;
        if (!TakeBetween(text, false, integers))
            Fail();
        return;
    }
    case VSS_TYPE_DATE: {
        std::string_view single = text;
        if (TakeOperator(single) && TakeDate(single) && single.empty())
            return;
        if (!TakeBetween(text, true, false))
            Fail();
        return;
    }
    // Date-time, list, check, time and unknown kinds: an operator, then a quoted literal or a
    // plain number.
    default: {
        if (!TakeOperator(text))
            Fail();
        std::string_view literal = text;
        if (TakeSqlLiteral(literal) && literal.empty())
            return;
        if (!TakeNumber(text, decimals) || !text.empty())
            Fail();
        return;
    }
    }
}

const CXmlDocument& FilterDocument()
{
    // Built once for all runs; the second row has a quote in its name and empty numbers and dates,
    // so queries meet both forms.
    static CXmlDocument document = [] {
        CXmlDocument made;
        made.loadXML("<Data><Fields/><Rows>"
                     "<Row><Col1>Meier</Col1><Col2>5</Col2><Col3>1.50</Col3><Col4>2023-12-31T08:00:00</Col4>"
                     "<Col5>2023-12-31T00:00:00</Col5><Index>1</Index></Row>"
                     "<Row><Col1>O'Brien</Col1><Col2></Col2><Col3>-2.00</Col3><Col4></Col4><Col5></Col5>"
                     "<Index>2</Index></Row></Rows></Data>");
        made.setProperty("SelectionLanguage", "XSLPattern");
        return made;
    }();
    return document;
}

void CheckQuery(const CString& query)
{
    // An empty query means no filter and passes.
    if (query.IsEmpty())
        return;
    if (!query.View().starts_with("/Data/Rows/Row[ ") || !query.View().ends_with(" ]"))
        Fail();
    const CXmlNodeList rows = FilterDocument().selectNodes(query);
    // Any query that selects must also succeed and can match at most the document's two rows.
    if (rows.GetStatus() != S_OK || rows.length() > 2)
        Fail();
}

std::vector<Language::Field> Fields()
{
    std::vector<Language::Field> fields;
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        CString name;
        name.Format("Col%d", static_cast<int>(i + 1));
        fields.push_back({name, kColumns[i].kind});
    }
    return fields;
}

void Standard(const CString& text)
{
    // The results of these helper calls are not checked; they only must not crash on any text.
    CString op;
    Language::ReadOperator(text, op);
    CString low;
    CString high;
    Language::IsRange(text, low, high);
    Language::IsNumeric(text);
    // A copy, so `text` reaches Recognise as it came.
    CString date = text;
    Language::GetValidDate(date);

    Language::StandardValue value;
    if (!Language::Recognise(text, value))
        return;
    CStringArray conditions;
    Language::StandardConditions(value, kColumns, conditions);
    for (INT_PTR i = 0; i < conditions.GetSize(); ++i)
        CheckCondition(conditions[i]);
    CheckQuery(Language::StandardQuery(value, Fields()));
}

void Extended(std::string_view input)
{
    std::vector<Language::Cell> cells;
    // One line per cell, at most one cell per column. For "0abc\n\n1x": '0' (48 % 7 = 6) gives
    // "=>" with "abc", the empty line a default cell, then '1' (49 % 7 = 0) gives "=" with "x".
    while (!input.empty() && cells.size() < kColumns.size()) {
        // Without a newline find gives npos, clamped to the size; the removal is clamped too, so
        // the last line empties the input.
        const std::size_t end = std::min(input.find('\n'), input.size());
        std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        Language::Cell cell;
        if (!line.empty()) {
            cell.op = kOperators[static_cast<unsigned char>(line[0]) % std::size(kOperators)];
            line.remove_prefix(1);
        }
        // Passing through GetString cuts the value at the first NUL byte, as a window text would
        // be, before the cell limit applies.
        cell.value = CString(CString(line).GetString()).Left(Language::kCellLimit);
        cells.push_back(cell);
    }
    CStringArray conditions;
    if (Language::ExtendedConditions(cells, kColumns, conditions)) {
        for (INT_PTR i = 0; i < conditions.GetSize(); ++i)
            CheckCondition(conditions[i]);
    } else if (conditions.GetSize() != 0) {
        Fail();
    }
    // The problem found is not inspected; only the query's shape and selection are.
    Language::Problem problem = Language::Problem::None;
    CheckQuery(Language::ExtendedQuery(cells, Fields(), problem));
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte only picks the mode; the rest is the text.
    if (size < 1 || size > 2048)
        return 0;
    // Texts reach the language as C strings (from the windows' texts).
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        Standard(CString(CString(rest).GetString()));
    else
        Extended(rest);
    return 0;
}
