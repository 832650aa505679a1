#pragma once

// The grid's filter language: what a user may type into the search box
// (standard mode) or into the filter cells (extended mode), how the text is
// recognised as an operator, a number, a date or a range, and the two outputs
// built from it: SQL condition texts for the application's own query, and a
// selection pattern over the grid's filter document for the in-memory search.
//
// Everything here is a pure function of its arguments; the grid wraps it
// (CVelSheet::GetFilterConditions, CVelSheet::OnSearchBttnClk) and adds what
// needs a window: messages, focus and the search history.
//
// Flow of one standard-mode search:
//   Recognise (operator, range, date, number or text)
//     -> StandardConditions  (condition list, one alternative per column)
//     -> StandardQuery       (number and date values: predicates per field)
//        or the text search of the grid (plain text)

#include <vector>

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"
#include "platform/core/CStringArray.h"

class VXTOOL_API CVelSheetFilterLanguage
{
public:
    // A filter cell holds at most this many characters.
    static constexpr int kCellLimit = 40;

    // What stops a search before anything is selected; the grid shows the
    // message when it has a notify window, and goes on otherwise.
    enum class Problem
    {
        None,
        InvalidOperator,           // a range with <, <=, > or >= (condition list)
        InvalidOperatorWithRange,  // the same in the in-memory search
        TextOperator,              // plain text with an operator typed in front
        InvalidDate,               // a range in a date column whose bounds are no dates
    };

    // A grid column as the condition list sees it.
    struct Column
    {
        CString fieldName;  // the database field; empty: the column takes no part
        int kind = 0;       // cell kind of its first data row
    };

    // A field of the filter document as the in-memory search sees it.
    struct Field
    {
        CString name;       // element name in the rows ("Col3")
        int kind = 0;       // the VSS_FORMAT of the field
    };

    // One extended-mode filter cell.
    struct Cell
    {
        CString value;
        CString op = "=";
    };

    enum class ValueKind
    {
        Text,
        Number,
        Date,
        NumberRange,
        DateRange,
    };

    // The search box text as recognised (standard mode).
    struct StandardValue
    {
        CString op = "=";
        bool explicitOperator = false;  // the user typed the operator
        CString text;                   // without the operator, trimmed
        ValueKind kind = ValueKind::Text;
        bool textSearch = true;         // text columns take part
        CString value;                  // single number or date ("2023-12-31T00:00:00.000")
        CString low;                    // range bounds, converted like the value
        CString high;
        bool integers = false;          // the number (or both bounds) has no decimals
        Problem problem = Problem::None;
    };

    // ---- Recognition ------------------------------------------------------------
    // 1 if `text` begins with an operator ("=", "!=", "<", "<=", ">", ">="),
    // stored in `op`; 0 otherwise with `op` unchanged.
    static int ReadOperator(const CString& text, CString& op);
    // Digits with at most one ',' anywhere and leading '-' signs ("1234",
    // "-12,5", ",5", "5,"); no '.'.
    static int IsNumeric(const CString& text);
    // A valid date written "DD.MM.YY" (20YY).
    static int IsDate(const CString& text);
    // "[lo;hi]" of two numbers or two dates (thousands dots allowed); the
    // bounds come back trimmed, dots kept.
    static int IsRange(const CString& text, CString& low, CString& high);
    // "DD.MM.YY" -> "YYYY-MM-DDT00:00:00.000" in place.
    static void GetValidDate(CString& text);

    // The search box text; false when there is nothing to search (empty, or
    // only an operator).
    static bool Recognise(const CString& searchText, StandardValue& value);

    // ---- Condition list -----------------------------------------------------------
    // Appends one alternative per column that accepts the value.
    static void StandardConditions(const StandardValue& value, const std::vector<Column>& columns,
                                   CStringArray& out);
    // Cell i filters column i (0-based); false on invalid input, with `out`
    // as it was.
    static bool ExtendedConditions(const std::vector<Cell>& cells, const std::vector<Column>& columns,
                                   CStringArray& out);

    // ---- In-memory query ------------------------------------------------------------
    // The selection for a number or date value, empty when no field takes it
    // (plain text goes to the text search instead).
    static CString StandardQuery(const StandardValue& value, const std::vector<Field>& fields);
    // Cell i filters field i. Empty when no cell holds a value the field
    // accepts. `problem` is the first problem met; its cell takes no part.
    static CString ExtendedQuery(const std::vector<Cell>& cells, const std::vector<Field>& fields,
                                 Problem& problem);

    // ---- Literals --------------------------------------------------------------------
    // The text for "LIKE '%...%'": quotes doubled, and a backslash before each
    // backslash, '%', '_' and '[' so that the pattern matches the text itself
    // under a LIKE whose escape character is the backslash.
    static CString EscapeLike(const CString& text);
    // An SQL string literal: 'text' with its quotes doubled.
    static CString SqlText(const CString& text);
    // A plain SQL number as it stands ("-12", "1234.50"); every other text
    // as an SQL string literal.
    static CString SqlValue(const CString& text);
    // A selection-pattern literal holding exactly `text`, whatever quotes it
    // contains (concat() when it holds both kinds).
    static CString PatternLiteral(const CString& text);

private:
    static bool IsOperator(const CString& op);
    static bool IsRelational(const CString& op);
    static bool IsPlainNumber(const CString& text);
    // "--5" -> "-5": a run of leading minus signs counts as one.
    static CString NumberText(CString text);
    static bool ToLong(const CString& text, long& value);
    static bool ToDouble(const CString& text, double& value);
    // A number text with '.' removed and ',' as the decimal point, rewritten:
    // "%ld" when it has no decimals and fits, else "%.2f". `integer` says which.
    static CString QueryNumber(CString text, bool& integer);
    // Both bounds of a range in one form, through QueryNumber; true when both
    // are integers.
    static bool RangeNumbers(CString& low, CString& high);
    static CString ConditionDate(CString value);

    static CString SingleCondition(const CString& field, const CString& op, const CString& value);
    static CString BetweenCondition(const CString& field, const CString& op, const CString& low,
                                    const CString& high, bool dates);
    static CString SinglePredicate(const CString& name, const CString& op, const CString& value);
    static CString RangePredicate(const CString& name, const CString& op, const CString& low,
                                  const CString& high, const char* quote);
    static bool ExtendedCellCondition(const Cell& cell, const Column& column, CString& condition);
    static bool ExtendedCellPredicate(const Cell& cell, const Field& field, CString& predicate,
                                      Problem& problem);
};
