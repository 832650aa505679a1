// The filter language. Sections:
//   1. recognition: operators, numbers, dates, ranges, the search box text
//   2. literals: LIKE escaping, SQL literals, selection-pattern literals
//   3. the condition list of both modes
//   4. the in-memory query of both modes
#include "sheet/CVelSheetFilterLanguage.h"

#include "date/CDate.h"
#include "date/DateFormat.h"
#include "platform/core/NumberText.h"
#include "sheet/VssCellData.h"

namespace
{
// Only ASCII '0' to '9' count, with no locale consulted, so IsNumeric, IsDate and IsPlainNumber
// accept nothing else as a digit.
bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// Takes the text by value, so the caller's string keeps its blanks.
CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

// Drops every '.', read as thousands dots: "1.234,5" becomes "1234,5", which IsNumeric accepts. A
// date "31.12.23" becomes "311223" and so also passes as numeric.
CString WithoutDots(CString text)
{
    text.Remove('.');
    return text;
}

// The column types of the in-memory query: what kind of value a column takes.
enum QueryType
{
    QueryText = 0,
    QueryDate = 1,
    QueryInteger = 2,
    QueryDecimal = 3,
};

// Maps a cell kind to the type the pattern compares with; any kind not listed, strings included,
// counts as text. StandardQuery passes whether the searched number is an integer, while
// ExtendedCellPredicate passes false and handles integer and decimal alike.
QueryType QueryTypeOf(int kind, bool integerValue)
{
    switch (kind) {
    case VSS_TYPE_LONG:
    case VSS_TYPE_KTONR:
        return QueryInteger;
    case VSS_TYPE_DOUBLE:
        // An integer finds amounts as well.
        return integerValue ? QueryInteger : QueryDecimal;
    case VSS_TYPE_DATETIME:
    case VSS_TYPE_DATE:
        return QueryDate;
    default:
        return QueryText;
    }
}

// Text columns compare without regard to case.
CString PatternOperator(const CString& op, bool text)
{
    // Only = and != have case-free forms; relational operators pass through unchanged, and
    // non-text columns keep the operator as typed.
    if (text && op == "=")
        return " $ieq$ ";
    if (text && op == "!=")
        return " $ine$ ";
    return op;
}
}

// ---- 1. Recognition ------------------------------------------------------------------

int CVelSheetFilterLanguage::ReadOperator(const CString& text, CString& op)
{
    if (text.IsEmpty())
        return 0;
    // Only the first one or two characters are looked at; the caller then removes op.GetLength()
    // characters.
    const char first = text.GetAt(0);
    if (first == '<' || first == '>' || first == '=') {
        op = CString(first);
        // '=' never takes a second '=', so "==5" reads "=" and leaves "=5"; "<>" reads "<" and
        // leaves ">". A lone '!' is no operator.
        if (first != '=' && text.GetLength() > 1 && text.GetAt(1) == '=')
            op += '=';
        return 1;
    }
    if (first == '!' && text.GetLength() >= 2 && text.GetAt(1) == '=') {
        op = "!=";
        return 1;
    }
    return 0;
}

int CVelSheetFilterLanguage::IsNumeric(const CString& text)
{
    if (text.IsEmpty())
        return 0;
    CString digits = text;
    // TrimLeft drops the whole run of leading minus signs, so "--5" passes here; NumberText later
    // folds the run into one sign. A minus anywhere else is no digit and fails.
    if (digits.GetAt(0) == '-')
        digits.TrimLeft('-');
    if (digits.IsEmpty())
        return 0;
    // Commas go before the digit check, so "," and "-," end empty and are rejected.
    digits.Remove(',');
    if (digits.IsEmpty())
        return 0;
    for (char ch : digits.View()) {
        if (!IsDigit(ch))
            return 0;
    }
    // find equals rfind only with no comma (both npos) or exactly one: "1,2,3" has clean digits
    // "123" but its first and last commas differ, so it is rejected.
    return text.View().find(',') == text.View().rfind(',') ? 1 : 0;
}

int CVelSheetFilterLanguage::IsDate(const CString& text)
{
    // Length 8 with dots at 2 and 5 fixes the DD.MM.YY shape; a dotless length of 6 then rules out
    // a third dot elsewhere.
    if (text.GetLength() != 8 || text.GetAt(2) != '.' || text.GetAt(5) != '.')
        return 0;
    const CString digits = WithoutDots(text);
    if (digits.GetLength() != 6)
        return 0;
    for (char ch : digits.View()) {
        if (!IsDigit(ch))
            return 0;
    }
    // Reads a two-digit number of the dotless digits: "31.12.23" gives "311223", so 31, 12 and 23
    // are passed as day, month and year 2023; whether that date exists is left to IstGueltig.
    auto number = [&](int at) { return static_cast<short>((digits.GetAt(at) - '0') * 10 + (digits.GetAt(at + 1) - '0')); };
    const CDate date(number(0), number(2), static_cast<short>(2000 + number(4)));
    return date.IstGueltig() ? 1 : 0;
}

int CVelSheetFilterLanguage::IsRange(const CString& text, CString& low, CString& high)
{
    const CString range = Trimmed(text);
    // The brackets must be the first and last characters after trimming; the bounds split at the
    // first ';', so "[1;2;3]" leaves "2;3" as the upper bound and fails the numeric check.
    if (range.GetLength() < 2 || range.GetAt(0) != '[' || range.GetAt(range.GetLength() - 1) != ']')
        return 0;
    const CString inner = range.Mid(1, range.GetLength() - 2);
    const int separator = inner.Find(';');
    if (separator < 0)
        return 0;
    const CString first = Trimmed(inner.Left(separator));
    const CString second = Trimmed(inner.Mid(separator + 1));
    // Bounds are checked with their dots removed, so "[01.02.23;28.02.23]" passes as numeric too;
    // callers tell dates apart with IsDate on the returned bounds, which keep their dots.
    if (!IsNumeric(WithoutDots(first)) || !IsNumeric(WithoutDots(second)))
        return 0;
    low = first;
    high = second;
    return 1;
}

void CVelSheetFilterLanguage::GetValidDate(CString& text)
{
    // Expects the DD.MM.YY shape IsDate accepts; the inserted century turns "05.03.23" into
    // "05.03.2023" for the full-year DMY format.
    text.Insert(6, "20");
    DATEFORMAT dayMonthYear;
    dayMonthYear.bFullYear = 1;
    dayMonthYear.cSeparator = '.';
    dayMonthYear.nOrder = DATEFORMAT_DMY;
    CDate date;
    date.DateFromString(text, &dayMonthYear, 33, 2999);
    DATEFORMAT yearMonthDay;
    yearMonthDay.bFullYear = 1;
    yearMonthDay.cSeparator = '-';
    yearMonthDay.nOrder = DATEFORMAT_YMD;
    text = date.DateDMYToString(&yearMonthDay);
    // The month insert comes first so that position 8 still belongs to the day: a written
    // "2023-3-5" becomes "2023-03-5" and then "2023-03-05".
    if (date.m_bMonat < 10)
        text.Insert(5, '0');
    if (date.m_bTag < 10)
        text.Insert(8, '0');
    // ConditionDate later turns this 'T' into a blank for the condition list.
    text += "T00:00:00.000";
}

bool CVelSheetFilterLanguage::Recognise(const CString& searchText, StandardValue& value)
{
    // Every field is reset first, so an empty input returns false with nothing left from an
    // earlier search; when only an operator was typed, op and explicitOperator are already set on
    // return.
    value = StandardValue();
    CString text = Trimmed(searchText);
    if (text.IsEmpty())
        return false;
    CString op;
    if (ReadOperator(text, op)) {
        // The operator is cut off before the second trim, so "<= 5" yields op "<=" and text "5".
        text.Delete(0, op.GetLength());
        value.op = op;
        value.explicitOperator = true;
    }
    text.Trim();
    if (text.IsEmpty())
        return false;
    value.text = text;

    CString low;
    CString high;
    if (IsRange(text, low, high)) {
        // A date range needs both bounds to be dates; a date paired with a number falls to the
        // numeric branch, where QueryNumber reads the date's dots as thousands dots.
        if (IsDate(low) && IsDate(high)) {
            GetValidDate(low);
            GetValidDate(high);
            value.kind = ValueKind::DateRange;
        } else {
            value.integers = RangeNumbers(low, high);
            double lowNumber = 0;
            double highNumber = 0;
            ToDouble(low, lowNumber);
            ToDouble(high, highNumber);
            if (lowNumber > highNumber)
                value.textSearch = false;
            else
                value.kind = ValueKind::NumberRange;
        }
        value.low = low;
        value.high = high;
        // The range is still recognised; the flag only tells the caller.
        if (IsRelational(value.op))
            value.problem = Problem::InvalidOperator;
    } else if (IsDate(text)) {
        value.value = text;
        GetValidDate(value.value);
        value.kind = ValueKind::Date;
    } else if (IsNumeric(WithoutDots(text))) {
        value.value = QueryNumber(text, value.integers);
        value.kind = ValueKind::Number;
    } else if (value.explicitOperator) {
        value.problem = Problem::TextOperator;
    }
    if (value.kind == ValueKind::NumberRange || value.kind == ValueKind::DateRange)
        value.textSearch = false;
    // True even when problem is set; the caller reads value.problem.
    return true;
}

// ---- 2. Literals ---------------------------------------------------------------------

CString CVelSheetFilterLanguage::EscapeLike(const CString& text)
{
    CString escaped;
    escaped.Preallocate(text.GetLength() + 8);
    // The quote is doubled rather than backslashed because it ends the SQL literal itself:
    // "50%_a'b" becomes "50\%\_a''b".
    for (char ch : text.View()) {
        if (ch == '\'')
            escaped += '\'';
        else if (ch == '\\' || ch == '%' || ch == '_' || ch == '[')
            escaped += '\\';
        escaped += ch;
    }
    return escaped;
}

CString CVelSheetFilterLanguage::SqlText(const CString& text)
{
    CString literal = text;
    // "it's" becomes 'it''s'.
    literal.Replace("'", "''");
    return "'" + literal + "'";
}

CString CVelSheetFilterLanguage::SqlValue(const CString& text)
{
    // Only IsPlainNumber texts stay bare, so "1,5" or "1.000" becomes a string literal.
    return IsPlainNumber(text) ? text : SqlText(text);
}

CString CVelSheetFilterLanguage::PatternLiteral(const CString& text)
{
    if (text.Find('\'') < 0)
        return "'" + text + "'";
    // Text with a single quote but no double quote is wrapped in double quotes.
    if (text.Find('"') < 0)
        return "\"" + text + "\"";
    // Both kinds of quotes: the pieces between the single quotes, joined
    // with the quote itself.
    CString literal = "concat(";
    int start = 0;
    // Each pass adds the piece up to the next single quote, then a double-quoted quote: a'b"c
    // becomes concat('a',"'",'b"c'); a trailing quote leaves an empty last piece.
    for (;;) {
        const int quote = text.Find('\'', start);
        const CString piece = text.Mid(start, (quote < 0 ? text.GetLength() : quote) - start);
        literal += "'" + piece + "'";
        if (quote < 0)
            break;
        literal += ",\"'\",";
        start = quote + 1;
    }
    return literal + ")";
}

bool CVelSheetFilterLanguage::IsOperator(const CString& op)
{
    // Exactly the six operators ReadOperator can return; an empty op fails.
    return op == "=" || op == "!=" || IsRelational(op);
}

bool CVelSheetFilterLanguage::IsRelational(const CString& op)
{
    return op == "<" || op == "<=" || op == ">" || op == ">=";
}

// -?digits(.digits)?: a number any SQL reads as such.
bool CVelSheetFilterLanguage::IsPlainNumber(const CString& text)
{
    const std::string_view view = text.View();
    // One optional minus, at least one integer digit, and after a '.' at least one fraction digit:
    // "-12" and "1234.50" pass, "1.", ".5", "+1" and "1,5" fail.
    std::size_t at = view.starts_with('-') ? 1 : 0;
    const std::size_t integerStart = at;
    while (at < view.size() && IsDigit(view[at]))
        ++at;
    if (at == integerStart)
        return false;
    if (at < view.size() && view[at] == '.') {
        const std::size_t fractionStart = ++at;
        while (at < view.size() && IsDigit(view[at]))
            ++at;
        if (at == fractionStart)
            return false;
    }
    return at == view.size();
}

CString CVelSheetFilterLanguage::NumberText(CString text)
{
    // A lone "-" stays as it is; "---" becomes "-".
    if (text.GetLength() > 1 && text.GetAt(0) == '-') {
        text.TrimLeft('-');
        text.Insert(0, '-');
    }
    return text;
}

bool CVelSheetFilterLanguage::ToLong(const CString& text, long& value)
{
    const CString number = NumberText(text);
    std::size_t used = 0;
    // The parse must use every character, so "12a" fails even when a prefix parses.
    return vx::ParseLong(number.View(), value, &used) && used == number.View().size();
}

bool CVelSheetFilterLanguage::ToDouble(const CString& text, double& value)
{
    const CString number = NumberText(text);
    std::size_t used = 0;
    value = 0;
    return vx::ParseDouble(number.View(), value, &used) && used == number.View().size();
}

CString CVelSheetFilterLanguage::QueryNumber(CString text, bool& integer)
{
    // Dots are taken as thousands separators and the comma as the decimal point: "1.234,5" becomes
    // "1234.5", not an integer, written "1234.50"; "12" stays "12" with integer set.
    text.Remove('.');
    text.Replace(',', '.');
    text = NumberText(text);
    long whole = 0;
    // Text with no '.' that ToLong cannot take whole falls through and is written with two
    // decimals.
    integer = text.Find('.') < 0 && ToLong(text, whole);
    if (integer) {
        CString written;
        written.Format("%ld", whole);
        return written;
    }
    double number = 0;
    ToDouble(text, number);
    return CString(vx::FormatFixed(number, 2).c_str());
}

bool CVelSheetFilterLanguage::RangeNumbers(CString& low, CString& high)
{
    bool lowInteger = false;
    bool highInteger = false;
    low = QueryNumber(low, lowInteger);
    high = QueryNumber(high, highInteger);
    // Mixed bounds get one form: "[1;2,5]" first gives "1" and "2.50", then both become "1.00" and
    // "2.50", and the result is false.
    if (lowInteger && highInteger)
        return true;
    double lowNumber = 0;
    double highNumber = 0;
    ToDouble(low, lowNumber);
    ToDouble(high, highNumber);
    low = CString(vx::FormatFixed(lowNumber, 2).c_str());
    high = CString(vx::FormatFixed(highNumber, 2).c_str());
    return false;
}

// Conditions write dates with a blank where the document has a 'T'.
CString CVelSheetFilterLanguage::ConditionDate(CString value)
{
    value.Replace('T', ' ');
    return value;
}

// ---- 3. The condition list -------------------------------------------------------------

CString CVelSheetFilterLanguage::SingleCondition(const CString& field, const CString& op, const CString& value)
{
    return field + " " + op + " " + value;
}

CString CVelSheetFilterLanguage::BetweenCondition(const CString& field, const CString& op, const CString& low,
                                                  const CString& high, bool dates)
{
    // Only = and != have a BETWEEN form; any other operator yields an empty string, which
    // StandardConditions drops and ExtendedCellCondition reports as failure.
    if (op != "=" && op != "!=")
        return CString();
    const CString between = op == "=" ? " BETWEEN " : " NOT BETWEEN ";
    if (dates)
        return field + between + "DATE('" + ConditionDate(low) + "') AND DATE('" + ConditionDate(high) + "')";
    return field + between + low + " AND " + high;
}

void CVelSheetFilterLanguage::StandardConditions(const StandardValue& value, const std::vector<Column>& columns,
                                                 CStringArray& out)
{
    const bool number = value.kind == ValueKind::Number;
    const bool numberRange = value.kind == ValueKind::NumberRange;
    for (const Column& column : columns) {
        if (column.fieldName.IsEmpty())
            continue;
        const CString& field = column.fieldName;
        CString condition;
        switch (column.kind) {
        case VSS_TYPE_STRING:
            // String columns search the trimmed text after the operator, not the converted number:
            // "1.234" searches '%1.234%'. Ranges turn textSearch off and so never reach them.
            if (value.textSearch && value.op == "=")
                condition = field + " LIKE '%" + EscapeLike(value.text) + "%'";
            break;
        case VSS_TYPE_LONG:
        case VSS_TYPE_KTONR:
            // Integer columns take only integer values; "2,5" matches double columns alone, as
            // "2.50".
            if (number && value.integers)
                condition = SingleCondition(field, value.op, value.value);
            else if (numberRange && value.integers)
                condition = BetweenCondition(field, value.op, value.low, value.high, false);
            break;
        case VSS_TYPE_DOUBLE:
            if (number)
                condition = SingleCondition(field, value.op, value.value);
            else if (numberRange)
                condition = BetweenCondition(field, value.op, value.low, value.high, false);
            break;
        case VSS_TYPE_DATE:
            // A single date takes any operator here; a date range keeps only = and != through
            // BetweenCondition.
            if (value.kind == ValueKind::Date)
                condition = field + " " + value.op + " DATE('" + ConditionDate(value.value) + "')";
            else if (value.kind == ValueKind::DateRange)
                condition = BetweenCondition(field, value.op, value.low, value.high, true);
            break;
        default: {
            // Kinds not named above take the converted number, the date with its blank, or else
            // the text, through SqlValue, which leaves plain numbers bare.
            const CString typed = number ? value.value
                                         : (value.kind == ValueKind::Date ? ConditionDate(value.value) : value.text);
            condition = SingleCondition(field, value.op, SqlValue(typed));
            break;
        }
        }
        // Columns that reject the value add nothing, so out may gain fewer entries than there are
        // columns.
        if (!condition.IsEmpty())
            out.Add(condition);
    }
}

bool CVelSheetFilterLanguage::ExtendedCellCondition(const Cell& cell, const Column& column, CString& condition)
{
    const CString value = Trimmed(cell.value);
    const CString& op = cell.op;
    const CString& field = column.fieldName;
    CString low;
    CString high;
    switch (column.kind) {
    case VSS_TYPE_STRING:
        // A range typed into a string column fails the whole filter instead of being searched as
        // text.
        if (IsRange(value, low, high))
            return false;
        condition = op == "=" ? field + " LIKE '%" + EscapeLike(value) + "%'" : SingleCondition(field, op, SqlText(value));
        return true;
    case VSS_TYPE_LONG:
    case VSS_TYPE_KTONR: {
        const CString digits = WithoutDots(value);
        if (IsNumeric(digits)) {
            // A decimal comma in an integer column fails the filter; "--5" becomes "-5".
            if (digits.Find(',') >= 0)
                return false;
            condition = SingleCondition(field, op, NumberText(digits));
            return true;
        }
        // The range is read from the dotless text, so its bounds hold no dots; a comma in a bound
        // or a reversed range such as "[9;3]" fails.
        if (!IsRange(digits, low, high) || low.Find(',') >= 0 || high.Find(',') >= 0)
            return false;
        long lowNumber = 0;
        long highNumber = 0;
        if (!ToLong(WithoutDots(low), lowNumber) || !ToLong(WithoutDots(high), highNumber) || highNumber < lowNumber)
            return false;
        low.Format("%ld", lowNumber);
        high.Format("%ld", highNumber);
        condition = BetweenCondition(field, op, low, high, false);
        return !condition.IsEmpty();
    }
    case VSS_TYPE_DOUBLE: {
        const CString digits = WithoutDots(value);
        double number = 0;
        if (IsNumeric(digits)) {
            CString decimal = digits;
            decimal.Replace(',', '.');
            // "1.234,5" becomes "1234.5" and is written "1234.50".
            ToDouble(decimal, number);
            condition = SingleCondition(field, op, CString(vx::FormatFixed(number, 2).c_str()));
            return true;
        }
        if (!IsRange(digits, low, high))
            return false;
        // The bounds have lost their thousands dots with the value.
        double lowNumber = 0;
        double highNumber = 0;
        low.Replace(',', '.');
        high.Replace(',', '.');
        ToDouble(low, lowNumber);
        ToDouble(high, highNumber);
        if (lowNumber > highNumber)
            return false;
        condition = BetweenCondition(field, op, CString(vx::FormatFixed(lowNumber, 2).c_str()),
                                     CString(vx::FormatFixed(highNumber, 2).c_str()), false);
        return !condition.IsEmpty();
    }
    case VSS_TYPE_DATE: {
        if (IsDate(value)) {
            CString date = value;
            GetValidDate(date);
            condition = field + " " + op + " DATE('" + ConditionDate(date) + "')";
            return true;
        }
        // A range needs two dates; a single date above takes any operator.
        if (!IsRange(value, low, high) || !IsDate(low) || !IsDate(high))
            return false;
        GetValidDate(low);
        GetValidDate(high);
        condition = BetweenCondition(field, op, low, high, true);
        return !condition.IsEmpty();
    }
    default:
        // Other column kinds take the cell text unconverted: plain numbers bare, everything else
        // quoted.
        condition = SingleCondition(field, op, SqlValue(value));
        return true;
    }
}

bool CVelSheetFilterLanguage::ExtendedConditions(const std::vector<Cell>& cells, const std::vector<Column>& columns,
                                                 CStringArray& out)
{
    // Conditions collect here and reach out only once every cell has succeeded, so a failure
    // leaves out as it was.
    CStringArray conditions;
    for (std::size_t i = 0; i < cells.size() && i < columns.size(); ++i) {
        // Empty cells and unbound columns are skipped before the operator check, so they never
        // fail the filter; cells past the shorter list are ignored.
        if (Trimmed(cells[i].value).IsEmpty() || columns[i].fieldName.IsEmpty())
            continue;
        if (!IsOperator(cells[i].op))
            return false;
        CString condition;
        if (!ExtendedCellCondition(cells[i], columns[i], condition))
            return false;
        if (!condition.IsEmpty())
            conditions.Add(condition);
    }
    for (INT_PTR i = 0; i < conditions.GetSize(); ++i)
        out.Add(conditions[i]);
    return true;
}

// ---- 4. The in-memory query ----------------------------------------------------------------

CString CVelSheetFilterLanguage::SinglePredicate(const CString& name, const CString& op, const CString& value)
{
    // "(Col3>5 and Col3!='')": the second test keeps rows with an empty element out of every
    // match, whatever the operator.
    return "(" + name + op + value + " and " + name + "!='')";
}

CString CVelSheetFilterLanguage::RangePredicate(const CString& name, const CString& op, const CString& low,
                                                const CString& high, const char* quote)
{
    // Any operator but "=" builds the outside test: "=" gives "((n>=lo and n<=hi) and (n!=''))",
    // "!=" gives "((n<lo or n>hi) and (n!=''))".
    const bool inside = op == "=";
    return "((" + name + (inside ? ">=" : "<") + quote + low + quote + (inside ? " and " : " or ") + name
           + (inside ? "<=" : ">") + quote + high + quote + ") and (" + name + "!=''))";
}

CString CVelSheetFilterLanguage::StandardQuery(const StandardValue& value, const std::vector<Field>& fields)
{
    if (value.kind == ValueKind::Text)
        return CString();
    const bool range = value.kind == ValueKind::NumberRange || value.kind == ValueKind::DateRange;
    const bool date = value.kind == ValueKind::Date || value.kind == ValueKind::DateRange;
    const QueryType valueType = date ? QueryDate : (value.integers ? QueryInteger : QueryDecimal);
    // A range, as in the condition list, only with = or !=.
    if (range && value.op != "=" && value.op != "!=")
        return CString();
    CString predicates;
    for (const Field& field : fields) {
        const QueryType columnType = QueryTypeOf(field.kind, valueType == QueryInteger);
        // A field takes part when its type matches the value's, or when it is text and the
        // operator is "=": for an integer 5, long and double fields compare as integers, a text
        // field gets "(Col1 $ieq$ '5' and Col1!='')", date fields are skipped.
        if (valueType != columnType && !(columnType == QueryText && value.op == "="))
            continue;
        const bool quoted = columnType == QueryDate || columnType == QueryText;
        const char* quote = quoted ? "'" : "";
        // For ranges the quote follows the value, not the column, so a date range is quoted in
        // every field that takes it.
        if (range)
            predicates += RangePredicate(field.name, value.op, value.low, value.high, date ? "'" : "");
        else
            predicates += SinglePredicate(field.name, PatternOperator(value.op, columnType == QueryText),
                                          CString(quote) + value.value + quote);
        predicates += " or ";
    }
    if (predicates.IsEmpty())
        return CString();
    // Removes the trailing " or ", four characters.
    predicates.Truncate(predicates.GetLength() - 4);
    return "/Data/Rows/Row[ " + predicates + " ]";
}

bool CVelSheetFilterLanguage::ExtendedCellPredicate(const Cell& cell, const Field& field, CString& predicate,
                                                    Problem& problem)
{
    const CString value = Trimmed(cell.value);
    const CString& op = cell.op;
    CString low;
    CString high;
    // With false, a double field maps to QueryDecimal, which shares its branch with QueryInteger.
    switch (QueryTypeOf(field.kind, false)) {
    case QueryInteger:
    case QueryDecimal:
        if (IsNumeric(WithoutDots(value))) {
            bool integer = false;
            predicate = SinglePredicate(field.name, op, QueryNumber(value, integer));
        } else if (IsRange(value, low, high)) {
            if (op != "=" && op != "!=") {
                problem = Problem::InvalidOperatorWithRange;
                return false;
            }
            // Both bounds get one form before the comparison is built.
            RangeNumbers(low, high);
            predicate = RangePredicate(field.name, op, low, high, "");
        }
        // A value that is neither a number nor a range leaves predicate empty and still returns
        // true, so the cell is skipped without a problem.
        return true;
    case QueryDate:
        if (IsDate(value)) {
            CString date = value;
            GetValidDate(date);
            predicate = SinglePredicate(field.name, op, "'" + date + "'");
        } else if (IsRange(value, low, high)) {
            if (op != "=" && op != "!=") {
                problem = Problem::InvalidOperatorWithRange;
                return false;
            }
            // A numeric range in a date column is reported as InvalidDate.
            if (!IsDate(low) || !IsDate(high)) {
                problem = Problem::InvalidDate;
                return false;
            }
            GetValidDate(low);
            GetValidDate(high);
            predicate = RangePredicate(field.name, op, low, high, "'");
        }
        return true;
    default:
        // Text fields compare case-free and take the literal whatever quotes it holds; relational
        // operators pass through unchanged.
        predicate = SinglePredicate(field.name, PatternOperator(op, true), PatternLiteral(value));
        return true;
    }
}

CString CVelSheetFilterLanguage::ExtendedQuery(const std::vector<Cell>& cells, const std::vector<Field>& fields,
                                               Problem& problem)
{
    problem = Problem::None;
    CString predicates;
    for (std::size_t i = 0; i < cells.size() && i < fields.size(); ++i) {
        // Unlike ExtendedConditions, a cell with an unknown operator is skipped, not an error.
        if (Trimmed(cells[i].value).IsEmpty() || !IsOperator(cells[i].op))
            continue;
        CString predicate;
        Problem cellProblem = Problem::None;
        if (!ExtendedCellPredicate(cells[i], fields[i], predicate, cellProblem)) {
            // Only the first problem is kept; later problem cells are skipped silently.
            if (problem == Problem::None)
                problem = cellProblem;
            continue;
        }
        if (predicate.IsEmpty())
            continue;
        // Cells combine with " and ", while StandardQuery joins fields with " or ".
        if (!predicates.IsEmpty())
            predicates += " and ";
        predicates += predicate;
    }
    if (predicates.IsEmpty())
        return CString();
    return "/Data/Rows/Row[ " + predicates + " ]";
}
