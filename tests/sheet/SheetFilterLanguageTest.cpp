// The filter language on its own: recognition, the condition list of both
// modes and the in-memory query texts.
#include <gtest/gtest.h>

#include <vector>

#include "sheet/CVelSheetFilterLanguage.h"
#include "sheet/VssCellData.h"

namespace
{
using Language = CVelSheetFilterLanguage;
using Texts = std::vector<CString>;

// Copying into a vector lets EXPECT_EQ compare whole lists and print both sides on failure.
Texts ToTexts(const CStringArray& array)
{
    Texts texts;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        texts.push_back(array[i]);
    return texts;
}

// A journal with one column of each kind that matters, and one without a field.
const std::vector<Language::Column> kColumns = {
    {"Name", VSS_TYPE_STRING}, {"Nr", VSS_TYPE_LONG},   {"Betrag", VSS_TYPE_DOUBLE},
    {"Datum", VSS_TYPE_DATE},  {"Erledigt", VSS_TYPE_CHECK}, {"", VSS_TYPE_STRING},
};

// Conditions are built only when Recognise succeeds, so unrecognised input gives an empty list.
// The problem is passed back in either case.
Texts Standard(const char* search, Language::Problem* problem = nullptr)
{
    Language::StandardValue value;
    CStringArray out;
    if (Language::Recognise(search, value))
        Language::StandardConditions(value, kColumns, out);
    if (problem != nullptr)
        *problem = value.problem;
    return ToTexts(out);
}
}

// Two-character operators win over one: "<=" and "!=" are read whole. "=<" and "<>" yield only
// their first character. On failure, op keeps its old text.
TEST(FilterLanguage, RecognisesOperatorsNumbersDatesAndRanges)
{
    struct OperatorCase
    {
        const char* text;
        int found;
        const char* op;
    };
    for (const OperatorCase& each : {OperatorCase{"<=100", 1, "<="}, {">5", 1, ">"}, {"=x", 1, "="},
                                     {"!=3", 1, "!="}, {"=<3", 1, "="}, {"<>3", 1, "<"}, {"!3", 0, "old"},
                                     {"!", 0, "old"}, {"", 0, "old"}, {"abc", 0, "old"}}) {
        SCOPED_TRACE(each.text);
        CString op = "old";
        EXPECT_EQ(Language::ReadOperator(each.text, op), each.found);
        EXPECT_EQ(op, each.op);
    }

    // A number has a digit and at most one comma as decimal mark, and may start with minus signs.
    // A dot, a leading space, or a lone "-" or "," is rejected.
    for (const char* number : {"1234", "-12,5", ",5", "5,", "--7", "0"})
        EXPECT_EQ(Language::IsNumeric(number), 1) << number;
    for (const char* other : {"1,2,3", "-", "12a", "", "1.5", ",", "-,", " 1"})
        EXPECT_EQ(Language::IsNumeric(other), 0) << other;

    // Only dd.mm.yy with two-digit parts counts. The day must exist in that month, so 29.02.24
    // passes, 29.02.23 fails, and 01.01.00 passes.
    for (const char* date : {"31.12.23", "29.02.24", "01.01.00"})
        EXPECT_EQ(Language::IsDate(date), 1) << date;
    for (const char* other : {"1.1.2023", "31.02.23", "311223", "29.02.23", "1.12.23", "aa.bb.cc", "31-12-23"})
        EXPECT_EQ(Language::IsDate(other), 0) << other;

    struct RangeCase
    {
        const char* text;
        int found;
        const char* low;
        const char* high;
    };
    // A range needs brackets, exactly one semicolon, and numeric or date ends; spaces around the
    // parts are dropped. Dots in "1.000" are allowed. On failure, low and high keep their old
    // text.
    for (const RangeCase& each : {RangeCase{"[10;20]", 1, "10", "20"}, {" [ 1.000 ; 2.000,5 ] ", 1, "1.000", "2.000,5"},
                                  {"[01.01.23;31.01.23]", 1, "01.01.23", "31.01.23"}, {"[10;x]", 0, "-", "-"},
                                  {"[10]", 0, "-", "-"}, {"10;20", 0, "-", "-"}, {"[1;2;3]", 0, "-", "-"},
                                  {"[", 0, "-", "-"}, {"", 0, "-", "-"}}) {
        SCOPED_TRACE(each.text);
        CString low = "-";
        CString high = "-";
        EXPECT_EQ(Language::IsRange(each.text, low, high), each.found);
        EXPECT_EQ(low, each.low);
        EXPECT_EQ(high, each.high);
    }

    // GetValidDate rewrites the text in place; a two-digit year yy becomes 20yy here.
    CString date = "31.12.23";
    Language::GetValidDate(date);
    EXPECT_EQ(date, "2023-12-31T00:00:00.000");
    date = "05.03.24";
    Language::GetValidDate(date);
    EXPECT_EQ(date, "2024-03-05T00:00:00.000");
}

// Each column kind takes what fits it. Text gets LIKE only for plain input, long only integers,
// double decimals with two places, date only dates. The check column gets every search as a number
// or a quoted text. The column with an empty name never appears.
TEST(FilterLanguage, StandardModeConditions)
{
    struct Case
    {
        const char* search;
        Texts conditions;
    };
    const Case cases[] = {
        {"Meier", {"Name LIKE '%Meier%'", "Erledigt = 'Meier'"}},
        {"<=100", {"Nr <= 100", "Betrag <= 100", "Erledigt <= 100"}},
        {"1.234,5", {"Name LIKE '%1.234,5%'", "Betrag = 1234.50", "Erledigt = 1234.50"}},
        {"[10;20]", {"Nr BETWEEN 10 AND 20", "Betrag BETWEEN 10 AND 20", "Erledigt = '[10;20]'"}},
        {"[1,5;20]", {"Betrag BETWEEN 1.50 AND 20.00", "Erledigt = '[1,5;20]'"}},
        {"[20;10]", {"Erledigt = '[20;10]'"}},
        {"!=[10;20]", {"Nr NOT BETWEEN 10 AND 20", "Betrag NOT BETWEEN 10 AND 20", "Erledigt != '[10;20]'"}},
        {"31.12.23",
         {"Name LIKE '%31.12.23%'", "Datum = DATE('2023-12-31 00:00:00.000')",
          "Erledigt = '2023-12-31 00:00:00.000'"}},
        {"[01.01.23;31.01.23]",
         {"Datum BETWEEN DATE('2023-01-01 00:00:00.000') AND DATE('2023-01-31 00:00:00.000')",
          "Erledigt = '[01.01.23;31.01.23]'"}},
        {"1.12.23", {"Name LIKE '%1.12.23%'", "Nr = 11223", "Betrag = 11223", "Erledigt = 11223"}},
        {"--5", {"Name LIKE '%--5%'", "Nr = -5", "Betrag = -5", "Erledigt = -5"}},
        {"  >= 7 ", {"Nr >= 7", "Betrag >= 7", "Erledigt >= 7"}},
        {"O'Brien", {"Name LIKE '%O''Brien%'", "Erledigt = 'O''Brien'"}},
        {"50%", {"Name LIKE '%50\\%%'", "Erledigt = '50%'"}},
        {"a[b%", {"Name LIKE '%a\\[b\\%%'", "Erledigt = 'a[b%'"}},
        {"x_y\\z", {"Name LIKE '%x\\_y\\\\z%'", "Erledigt = 'x_y\\z'"}},
        {"", {}},
        {"<", {}},
        {" = ", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.search);
        EXPECT_EQ(Standard(each.search), each.conditions);
    }
}

TEST(FilterLanguage, StandardModeProblemsAreReportedAndTheRestGoesOn)
{
    Language::Problem problem = Language::Problem::None;
    // A range with an order operator: no range condition, the other kinds as typed.
    EXPECT_EQ(Standard(">[10;20]", &problem), Texts{"Erledigt > '[10;20]'"});
    // The range is dropped for the order operator, but the check column still takes the whole
    // text.
    EXPECT_EQ(problem, Language::Problem::InvalidOperator);
    // Text with an operator typed in front: reported; what was recognised
    // still gives its conditions.
    EXPECT_EQ(Standard("=Meier", &problem), (Texts{"Name LIKE '%Meier%'", "Erledigt = 'Meier'"}));
    // The LIKE is still built although the problem is reported. "!=Meier" gives no LIKE at all,
    // only the check condition.
    EXPECT_EQ(problem, Language::Problem::TextOperator);
    EXPECT_EQ(Standard("!=Meier", &problem), Texts{"Erledigt != 'Meier'"});
    EXPECT_EQ(problem, Language::Problem::TextOperator);
    EXPECT_EQ(Standard("=100", &problem), (Texts{"Name LIKE '%100%'", "Nr = 100", "Betrag = 100", "Erledigt = 100"}));
    // "=100" is numeric, so "=" is allowed and also yields the LIKE condition.
    EXPECT_EQ(problem, Language::Problem::None);
}

// Each cell pairs a value with an operator for its column. Valid conditions are appended after
// what out already holds; invalid input appends nothing and returns false.
TEST(FilterLanguage, ExtendedModeConditions)
{
    struct Case
    {
        int column;   // index into kColumns
        const char* op;
        const char* value;
        const char* condition;   // nullptr: the input is invalid
    };
    // Rules shown by the cases: in a text column, "=" becomes LIKE and other operators compare
    // directly. Long values drop thousands dots and reject commas. Doubles always get two
    // decimals. Ranges take only = or !=, with ends in order. LIKE as an operator is refused.
    const Case cases[] = {
        {0, "=", "Meier", "Name LIKE '%Meier%'"},
        {0, "<", "M", "Name < 'M'"},
        {0, "!=", "O'Brien", "Name != 'O''Brien'"},
        {0, ">=", "50%", "Name >= '50%'"},
        {0, "=", "[1;2]", nullptr},
        {1, "=", "1.000", "Nr = 1000"},
        {1, "<", "-5", "Nr < -5"},
        {1, "=", "1,5", nullptr},
        {1, "=", "[10;20]", "Nr BETWEEN 10 AND 20"},
        {1, "!=", "[1.000;2.000]", "Nr NOT BETWEEN 1000 AND 2000"},
        {1, "=", "[20;10]", nullptr},
        {1, "<", "[10;20]", nullptr},
        {1, "=", "[1,5;2]", nullptr},
        {1, "=", "zehn", nullptr},
        {2, "=", "1.234,5", "Betrag = 1234.50"},
        {2, ">", "5", "Betrag > 5.00"},
        {2, "=", "[1,5;2]", "Betrag BETWEEN 1.50 AND 2.00"},
        {2, "=", "[2;1,5]", nullptr},
        {2, ">=", "[1;2]", nullptr},
        {3, "<", "31.12.23", "Datum < DATE('2023-12-31 00:00:00.000')"},
        {3, "!=", "[01.01.23;31.01.23]",
         "Datum NOT BETWEEN DATE('2023-01-01 00:00:00.000') AND DATE('2023-01-31 00:00:00.000')"},
        {3, "=", "[1;2]", nullptr},
        {3, "=", "32.01.23", nullptr},
        {4, "=", "1", "Erledigt = 1"},
        {4, "=", "ja", "Erledigt = 'ja'"},
        {4, "=", "1; DROP TABLE t", "Erledigt = '1; DROP TABLE t'"},
        {0, "LIKE", "x", nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(CString(each.op) + " " + each.value);
        // All other cells stay default-constructed and empty, so only the case's column takes
        // part.
        std::vector<Language::Cell> cells(kColumns.size());
        cells[static_cast<std::size_t>(each.column)] = {each.value, each.op};
        CStringArray out;
        out.Add("before");
        const bool valid = Language::ExtendedConditions(cells, kColumns, out);
        EXPECT_EQ(valid, each.condition != nullptr);
        EXPECT_EQ(ToTexts(out), (each.condition ? Texts{"before", each.condition} : Texts{"before"}));
    }

    // Empty cells and columns without a field take no part; cells follow columns.
    std::vector<Language::Cell> cells = {{" ", "="}, {"5", "="}, {"", "<"}, {"", "="}, {"", "="}, {"x", "="}};
    // " " counts as empty and "" with "<" as well. "x" sits in the column with an empty name, so
    // only "Nr = 5" remains.
    CStringArray out;
    EXPECT_TRUE(Language::ExtendedConditions(cells, kColumns, out));
    EXPECT_EQ(ToTexts(out), Texts{"Nr = 5"});
}

TEST(FilterLanguage, InMemoryQueries)
{
    // Field names become element names in the row path. Each term also requires the field to be
    // non-empty (!='').
    const std::vector<Language::Field> fields = {
        {"Col1", VSS_TYPE_STRING}, {"Col2", VSS_TYPE_LONG}, {"Col3", VSS_TYPE_DOUBLE}, {"Col5", VSS_TYPE_DATE}};
    auto standard = [&](const char* search) {
        Language::StandardValue value;
        return Language::Recognise(search, value) ? Language::StandardQuery(value, fields) : CString("-");
    };
    // In memory, a numeric search also tests the text field via $ieq$ and a range compares it
    // numerically. "!=[10;20]" tests only the number fields. A plain text such as "Meier" gives an
    // empty query.
    EXPECT_EQ(standard(">=100"), "/Data/Rows/Row[ (Col2>=100 and Col2!='') or (Col3>=100 and Col3!='') ]");
    EXPECT_EQ(standard("100"), "/Data/Rows/Row[ (Col1 $ieq$ '100' and Col1!='') or (Col2=100 and Col2!='') or "
                               "(Col3=100 and Col3!='') ]");
    EXPECT_EQ(standard("1,5"), "/Data/Rows/Row[ (Col1 $ieq$ '1.50' and Col1!='') or (Col3=1.50 and Col3!='') ]");
    EXPECT_EQ(standard("[10;20]"), "/Data/Rows/Row[ ((Col1>=10 and Col1<=20) and (Col1!='')) or "
                                   "((Col2>=10 and Col2<=20) and (Col2!='')) or ((Col3>=10 and Col3<=20) and (Col3!='')) ]");
    EXPECT_EQ(standard("!=[10;20]"),
              "/Data/Rows/Row[ ((Col2<10 or Col2>20) and (Col2!='')) or ((Col3<10 or Col3>20) and (Col3!='')) ]");
    EXPECT_EQ(standard("<31.12.23"), "/Data/Rows/Row[ (Col5<'2023-12-31T00:00:00.000' and Col5!='') ]");
    EXPECT_EQ(standard("Meier"), "");
    EXPECT_EQ(standard("<[1;2]"), "");

    Language::Problem problem = Language::Problem::None;
    // Cells are joined with "and". The first value holds both quote kinds, so it becomes a concat
    // literal. The empty cell adds no term.
    std::vector<Language::Cell> cells = {{"O'Brien \"Bob\"", "="}, {"[1;2]", "!="}, {"", "="}, {"1.1.23", "="}};
    EXPECT_EQ(Language::ExtendedQuery(cells, fields, problem),
              "/Data/Rows/Row[ (Col1 $ieq$ concat('O',\"'\",'Brien \"Bob\"') and Col1!='') and "
              "((Col2<1 or Col2>2) and (Col2!='')) ]");
    EXPECT_EQ(problem, Language::Problem::None);

    cells = {{"", "="}, {"[1;2]", "<"}};
    // A range with "<" gives no query and reports InvalidOperatorWithRange.
    EXPECT_EQ(Language::ExtendedQuery(cells, fields, problem), "");
    EXPECT_EQ(problem, Language::Problem::InvalidOperatorWithRange);
    cells = {{"", "="}, {"", "="}, {"", "="}, {"[1;2]", "="}};
    // A range of non-dates in the date field gives InvalidDate and no query.
    EXPECT_EQ(Language::ExtendedQuery(cells, fields, problem), "");
    EXPECT_EQ(problem, Language::Problem::InvalidDate);
}

TEST(FilterLanguage, LiteralsHoldExactlyTheirText)
{
    // SqlText wraps in single quotes and doubles any inside.
    EXPECT_EQ(Language::SqlText("O'Brien"), "'O''Brien'");
    EXPECT_EQ(Language::SqlValue("-12.50"), "-12.50");
    // Only a plain decimal like "-12.50" passes bare. Anything else, including exponents, hex, a
    // trailing dot or a comma, becomes a quoted text.
    for (const char* text : {"12.", ".5", "1e5", "0x10", "--1", "1 OR 1=1", "1,5"})
        EXPECT_EQ(Language::SqlValue(text), Language::SqlText(text)) << text;
    EXPECT_EQ(Language::PatternLiteral("abc"), "'abc'");
    // Text without a single quote goes in single quotes, text with only single quotes in double
    // quotes. Text with both is split at each single quote and rejoined with concat, as "'a\"b'"
    // shows.
    EXPECT_EQ(Language::PatternLiteral("O'Brien"), "\"O'Brien\"");
    EXPECT_EQ(Language::PatternLiteral("'a\"b'"), "concat('',\"'\",'a\"b',\"'\",'')");
}
