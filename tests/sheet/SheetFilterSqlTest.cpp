// The condition texts in a real SQL query: whatever a user types, a condition
// selects exactly the rows whose field matches the typed text (or is not
// built), and never changes the shape of the statement it is put into.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sheet/CVelSheetFilterLanguage.h"
#include "sheet/VssCellData.h"

namespace
{
using Language = CVelSheetFilterLanguage;

// The table the conditions run against.
struct Record
{
    int id;
    const char* name;   // NAME, a text column
    int nr;             // NR, a long column
    const char* other;  // OTHER, a column of another kind (check, time, ...)
};
// Each text carries a quote, wildcard, bracket, backslash, comment mark or SQL keyword, so a
// condition that was escaped wrongly selects other ids than Expected computes.
const Record kRecords[] = {
    {1, "O'Brien", 1, "O'Brien"},
    {2, "50% Rabatt", 50, "50%"},
    {3, "50 Rabatt", 50, "50"},
    {4, "a_b", 2, "a_b"},
    {5, "axb", 3, "axb"},
    {6, "a[b%c", 4, "a[b%"},
    {7, "a[bxc", 5, "a[bx"},
    {8, "back\\slash", 6, "back\\slash"},
    {9, "x'; DROP TABLE t; --", 7, "x'; DROP TABLE t; --"},
    {10, "1 OR 1=1", 8, "1 OR 1=1"},
    {11, "Meier", -5, "Meier"},
    {12, "/* c */ z", 9, "/* c */"},
    {13, "a\\%", 10, "a\\%"},
    {14, "a\\", 11, "a\\"},
    {15, "[abc]", 12, "[abc]"},
};

const std::vector<Language::Column> kColumns = {
    {"NAME", VSS_TYPE_STRING}, {"NR", VSS_TYPE_LONG}, {"OTHER", VSS_TYPE_CHECK}};

// Lowers only A to Z, by adding 32 ('M' 77 becomes 'm' 109); every other byte, those above 127
// included, stays as it is.
char Fold(unsigned char ch)
{
    return static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
}

// LIKE with the backslash as its escape character, without regard to the
// case of A-Z, as the application's database is set up for the conditions.
bool LikeMatch(const char* pattern, const char* text)
{
    // Each pattern character except % consumes exactly one text character.
    while (*pattern != '\0') {
        // % tries the rest of the pattern on every tail of the text, the empty tail included: for
        // pattern "%b" and text "ab" the tail "ab" fails and the tail "b" matches.
        if (*pattern == '%') {
            ++pattern;
            for (const char* rest = text;; ++rest) {
                if (LikeMatch(pattern, rest))
                    return true;
                if (*rest == '\0')
                    return false;
            }
        }
        // _ stands for any one character, but not for the end of the text.
        if (*pattern == '_') {
            if (*text == '\0')
                return false;
        } else {
            // A backslash makes the next character literal, so "a\%" matches only "a%"; a
            // backslash that ends the pattern has nothing to escape and is compared as itself.
            if (*pattern == '\\' && pattern[1] != '\0')
                ++pattern;
            if (Fold(static_cast<unsigned char>(*pattern)) != Fold(static_cast<unsigned char>(*text)))
                return false;
        }
        ++pattern;
        ++text;
    }
    // The pattern must use up the whole text; a matching prefix is not enough.
    return *text == '\0';
}

// SQLite calls the registered like with the pattern first and the tested text second; a NULL on
// either side gives 0 instead of NULL.
void LikeFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[1]));
    sqlite3_result_int(context, pattern != nullptr && text != nullptr && LikeMatch(pattern, text) ? 1 : 0);
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char ch) { return Fold(static_cast<unsigned char>(ch)); });
    return text;
}

class FilterSql : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
        // Registering a two-argument like replaces the built-in LIKE operator for this connection,
        // so the NAME LIKE conditions run through LikeMatch with its backslash escape.
        ASSERT_EQ(sqlite3_create_function(m_db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, LikeFunction,
                                          nullptr, nullptr),
                  SQLITE_OK);
        Execute("CREATE TABLE t(id INTEGER PRIMARY KEY, NAME TEXT, NR INTEGER, OTHER TEXT)");
        for (const Record& record : kRecords) {
            sqlite3_stmt* insert = nullptr;
            // The record texts are bound as parameters, so they reach the table unchanged;
            // SQLITE_STATIC holds because they are string literals.
            ASSERT_EQ(sqlite3_prepare_v2(m_db, "INSERT INTO t VALUES(?, ?, ?, ?)", -1, &insert, nullptr), SQLITE_OK);
            sqlite3_bind_int(insert, 1, record.id);
            sqlite3_bind_text(insert, 2, record.name, -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 3, record.nr);
            sqlite3_bind_text(insert, 4, record.other, -1, SQLITE_STATIC);
            EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
            sqlite3_finalize(insert);
        }
    }
    void TearDown() override { sqlite3_close(m_db); }

    // On an error the failing statement is printed, and ASSERT_EQ returns only from this helper,
    // not from the calling test.
    void Execute(const char* sql) { ASSERT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

    // The ids a condition selects, put into the middle of a statement: a
    // condition that ended the statement, commented out its rest or left a
    // quote open would not compile as one statement.
    std::vector<int> Select(const CString& condition)
    {
        // id > 0 holds for every row, so it never narrows the result; it only puts more SQL behind
        // the condition.
        const std::string sql = "SELECT id FROM t WHERE (" + condition.Std() + ") AND id > 0 ORDER BY id";
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        std::vector<int> ids;
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, &tail), SQLITE_OK) << sql;
        // A failed prepare returns {-1}, which no expected list can equal, since ids run from 1 to
        // 15.
        if (statement == nullptr)
            return {-1};
        // sqlite3_prepare_v2 compiles only the first statement and leaves tail at the rest;
        // anything left there means the condition split the query in two.
        EXPECT_STREQ(tail, "") << sql;
        while (sqlite3_step(statement) == SQLITE_ROW)
            ids.push_back(sqlite3_column_int(statement, 0));
        sqlite3_finalize(statement);
        return ids;
    }

    // Ids come in kRecords order, which is ascending, the same order ORDER BY id gives.
    template <class TPredicate>
    static std::vector<int> Where(TPredicate&& matches)
    {
        std::vector<int> ids;
        for (const Record& record : kRecords)
            if (matches(record))
                ids.push_back(record.id);
        return ids;
    }

    // The rows a condition on one of the columns must select for `typed`.
    static std::vector<int> Expected(const CString& condition, const std::string& typed, const CString& op)
    {
        // The column name is the condition text before its first space, e.g. "NR" for "NR = -5".
        const std::string field = condition.Std().substr(0, condition.Std().find(' '));
        // A LIKE on NAME is expected to act as a contains search that ignores the case of A to Z.
        if (condition.Std().starts_with("NAME LIKE "))
            return Where([&](const Record& r) { return Lower(r.name).find(Lower(typed)) != std::string::npos; });
        // Compares as std::string does, byte by byte; any op other than the first five is taken as
        // ">=".
        const auto compare = [&](const std::string& value) {
            if (op == "=") return value == typed;
            if (op == "!=") return value != typed;
            if (op == "<") return value < typed;
            if (op == "<=") return value <= typed;
            if (op == ">") return value > typed;
            return value >= typed;
        };
        if (field == "NAME")
            return Where([&](const Record& r) { return compare(r.name); });
        if (field == "OTHER")
            return Where([&](const Record& r) { return compare(r.other); });
        // Any other column, i.e. NR, matches only where the number's decimal text equals the typed
        // text: "-5" selects id 11, "O'Brien" selects nothing.
        return Where([&](const Record& r) { return std::to_string(r.nr) == typed; });
    }

    sqlite3* m_db = nullptr;
};

const char* const kHostile[] = {
    "'", "''", "O'Brien", "50%", "%", "_", "a_b", "a[b%", "[", "[abc]", "\\", "a\\%", "a\\", "back\\slash",
    "x'; DROP TABLE t; --", "' OR 1=1 --", "OR 1=1", "1 OR 1=1", "' OR '1'='1", ";", "--", "/*", "*/",
    "/* c */", "\"", "Meier'--", "Meier", "%' OR NAME LIKE '%", "\\'", "\\' OR 1=1 --",
};
}

TEST_F(FilterSql, StandardModeConditionsSelectExactlyWhatWasTyped)
{
    for (const char* typed : kHostile) {
        SCOPED_TRACE(typed);
        Language::StandardValue value;
        ASSERT_TRUE(Language::Recognise(typed, value));
        CStringArray conditions;
        Language::StandardConditions(value, kColumns, conditions);
        for (INT_PTR i = 0; i < conditions.GetSize(); ++i) {
            SCOPED_TRACE(conditions[i].GetString());
            // The expected rows come from the recognised text and operator, not from the raw typed
            // text.
            EXPECT_EQ(Select(conditions[i]), Expected(conditions[i], value.text.Std(), value.op));
        }
    }
    // Numbers stay numbers, whatever signs lead them.
    Language::StandardValue value;
    // conditions[1] belongs to NR, the second entry of kColumns.
    ASSERT_TRUE(Language::Recognise("--5", value));
    CStringArray conditions;
    Language::StandardConditions(value, kColumns, conditions);
    ASSERT_EQ(conditions.GetSize(), 3);
    EXPECT_EQ(conditions[1], "NR = -5");
    EXPECT_EQ(Select(conditions[1]), std::vector<int>{11});
    Execute("SELECT count(*) FROM t");
}

TEST_F(FilterSql, ExtendedModeConditionsSelectExactlyWhatWasTyped)
{
    for (const char* typed : kHostile) {
        for (const char* op : {"=", "!=", "<", ">="}) {
            // Only NAME and OTHER, the two text-valued columns, get a cell; NR is left out.
            for (std::size_t column : {0u, 2u}) {
                SCOPED_TRACE(testing::Message() << typed << " " << op << " column " << column);
                std::vector<Language::Cell> cells(kColumns.size());
                cells[column] = {typed, op};
                CStringArray conditions;
                if (!Language::ExtendedConditions(cells, kColumns, conditions))
                    continue;   // refused: nothing reaches the query
                // Expected compares against the typed text without its surrounding whitespace.
                CString trimmed = typed;
                trimmed.Trim();
                for (INT_PTR i = 0; i < conditions.GetSize(); ++i)
                    EXPECT_EQ(Select(conditions[i]), Expected(conditions[i], trimmed.Std(), op));
            }
        }
    }
    // The table is still there, with every row.
    EXPECT_EQ(Select("1=1").size(), std::size(kRecords));
}
