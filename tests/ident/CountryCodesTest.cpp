/*
 * Tests a table that maps two-letter country codes to numeric codes and names, loaded from XML
 * text, from a file or from the built-in XML. A helper flattens the code list into a vector so
 * whole lists and their order can be compared. The tests check the built-in table's size, order
 * and lookups. They check that misses, including null and quote-bearing input, find nothing. They
 * check that empty or failed loads leave an empty table, and how entries with missing or
 * non-numeric fields behave. Copies and a table loaded from a file on disk are checked too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ident/CCountryCodes.h"
#include "platform/core/CStringList.h"
#include "platform/core/CWordArray.h"
#include "tests/support/TestHome.h"

namespace
{
// Walks the list from head to tail, so the vector keeps the order the table reports the codes in.
std::vector<CString> Codes(const CCountryCodes& table)
{
    CStringList list;
    table.GetAlpha2Codes(list);
    std::vector<CString> out;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(list.GetNext(pos));
    return out;
}

// Three entries. XA is a normal entry. XB has a non-numeric numeric code and quotes in its name.
// The third has only a numeric code, with no Alpha2 code and no name. The tests below show that
// the third entry stays out of the code and name lists, yet its numeric code 3 is still found and
// listed.
const char kSmallTable[] =
    "<Country_Codes>"
    "<Country_Entry><Alpha2_Code>XA</Alpha2_Code><Numeric_Code>001</Numeric_Code><Name>Erstland</Name></Country_Entry>"
    "<Country_Entry><Alpha2_Code>XB</Alpha2_Code><Numeric_Code>abc</Numeric_Code><Name>Zeichen \"und\" 'so'</Name></Country_Entry>"
    "<Country_Entry><Numeric_Code>003</Numeric_Code></Country_Entry>"
    "</Country_Codes>";

class BuiltInTable : public testing::Test
{
protected:
    // Built freshly from the built-in XML for each test of the fixture.
    CCountryCodes m_table{CCountryCodes::BuiltInXml()};
};

TEST_F(BuiltInTable, HoldsTheFiftyEightEntriesInOrder)
{
    const std::vector<CString> codes = Codes(m_table);
    ASSERT_EQ(codes.size(), 58u);
    EXPECT_EQ(codes.front(), "AD");
    EXPECT_EQ(codes.back(), "YT");
    // Strictly increasing codes show the list is sorted and holds no duplicate.
    for (std::size_t i = 1; i < codes.size(); ++i)
        EXPECT_LT(codes[i - 1], codes[i]);

    CStringList names;
    m_table.GetNames(names);
    EXPECT_EQ(names.GetCount(), 58);
    CWordArray numbers;
    m_table.GetNumericCodes(numbers);
    ASSERT_EQ(numbers.GetSize(), 58);
    // Numbers come in the same entry order as the codes: the first entry, AD, gives 20 and the
    // last, YT, gives 175.
    EXPECT_EQ(numbers[0], 20);
    EXPECT_EQ(numbers[57], 175);
    EXPECT_EQ(m_table.IsEmpty(), 0);
}

TEST_F(BuiltInTable, AnswersLookups)
{
    struct Case
    {
        const char* code;
        short number;
        const char* name;
    };
    const Case cases[] = {
        {"DE", 280, "Deutschland"},
        {"AT", 40, "\xD6sterreich"},
        {"AL", 8, "Albanien"},
        {"CS", 891, "Serbien u. Montenegro"},
        {"FO", 234, "F\xE4r\xF6" "er-Inseln"},
        {"TR", 792, "T\xFCrkei"},
        {"GB", 826, "Grossbritannien (UK)"},
        {"YT", 175, "Mayotte"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.code);
        EXPECT_EQ(m_table.FindAlpha2Code(each.code), 1);
        EXPECT_EQ(m_table.GetNumericCodeByAlpha2Code(each.code), each.number);
        EXPECT_EQ(m_table.GetNameByAlpha2Code(each.code), each.name);
        EXPECT_EQ(m_table.FindName(each.name), 1);
        EXPECT_EQ(m_table.FindNumericCode(each.number), 1);
    }
    // Lookups are exact against the table's own numbers: DE is stored as 280, so 276 is absent.
    EXPECT_EQ(m_table.FindNumericCode(276), 0);   // Germany is 280 here
}

TEST_F(BuiltInTable, MissesAreNotFound)
{
    // Lower case, wrong length, empty, null and strings carrying quotes or path syntax must all
    // miss. Quotes in the input never widen what is matched.
    const char* misses[] = {"XX", "at", "de", "D", "DEU", "", "\"", "DE\" or \"1\"=\"1", "AT\"]/../Country_Entry[\"", nullptr};
    for (const char* code : misses) {
        SCOPED_TRACE(code ? code : "(null)");
        EXPECT_EQ(m_table.FindAlpha2Code(code), 0);
        EXPECT_EQ(m_table.GetNumericCodeByAlpha2Code(code), -1);
        EXPECT_EQ(m_table.GetNameByAlpha2Code(code), "");
    }
    // Name lookup is case-sensitive: the stored name is "Deutschland".
    EXPECT_EQ(m_table.FindName("deutschland"), 0);
    EXPECT_EQ(m_table.FindName(nullptr), 0);
    EXPECT_EQ(m_table.FindNumericCode(0), 0);
    EXPECT_EQ(m_table.FindNumericCode(-1), 0);
}

TEST(CountryCodes, EmptyAndFailedTablesFindNothing)
{
    CCountryCodes empty;
    // Starts filled and then fails to load an unclosed root. The checks below show that the
    // failure empties the table instead of keeping the old entries.
    CCountryCodes failed(CCountryCodes::BuiltInXml());
    EXPECT_EQ(failed.LoadXML("<Country_Codes>"), 0);
    // Building from null text gives an empty table, not a failure at construction.
    CCountryCodes nothing(nullptr);
    for (CCountryCodes* table : {&empty, &failed, &nothing}) {
        EXPECT_EQ(table->IsEmpty(), 1);
        EXPECT_EQ(table->FindAlpha2Code("DE"), 0);
        EXPECT_EQ(table->FindName("Deutschland"), 0);
        EXPECT_EQ(table->FindNumericCode(280), 0);
        EXPECT_EQ(table->GetNameByAlpha2Code("DE"), "");
        EXPECT_EQ(table->GetNumericCodeByAlpha2Code("DE"), -1);
        // The getters append to the list without clearing it. On an empty table the "vorher" item
        // is still the only one after both calls.
        CStringList list;
        list.AddTail("vorher");
        table->GetAlpha2Codes(list);
        table->GetNames(list);
        EXPECT_EQ(list.GetCount(), 1);
        CWordArray numbers;
        table->GetNumericCodes(numbers);
        EXPECT_EQ(numbers.GetSize(), 0);
    }
    // Both loaders return 0 for a null argument.
    EXPECT_EQ(empty.LoadXML(nullptr), 0);
    EXPECT_EQ(empty.Load(nullptr), 0);
}

TEST(CountryCodes, OddEntriesOfALoadedTable)
{
    CCountryCodes table(kSmallTable);
    EXPECT_EQ(Codes(table), (std::vector<CString>{"XA", "XB"}));
    // A quote in a value is found as it stands, never read as syntax.
    EXPECT_EQ(table.FindName("Zeichen \"und\" 'so'"), 1);
    // A code that is no number is no code.
    EXPECT_EQ(table.GetNumericCodeByAlpha2Code("XB"), -1);
    // XB's "abc" is not read as 0, so no entry answers to 0.
    EXPECT_EQ(table.FindNumericCode(0), 0);
    EXPECT_EQ(table.FindNumericCode(3), 1);
    CWordArray numbers;
    table.GetNumericCodes(numbers);
    ASSERT_EQ(numbers.GetSize(), 2);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[1], 3);

    CStringList list;
    list.AddTail("vorher");
    table.GetNames(list);
    // GetNames appends the two names present, after the existing item.
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetHead(), "vorher");
}

TEST(CountryCodes, CopiesAreIndependent)
{
    CCountryCodes source(kSmallTable);
    CCountryCodes target;
    target = source;
    EXPECT_EQ(target.FindAlpha2Code("XA"), 1);
    CCountryCodes copy(target);

    // Reloading the source changes neither the assigned target nor the copy, so each table holds
    // its own data.
    ASSERT_EQ(source.LoadXML(CCountryCodes::BuiltInXml()), 1);
    EXPECT_EQ(target.FindAlpha2Code("XA"), 1);
    EXPECT_EQ(target.FindAlpha2Code("DE"), 0);
    EXPECT_EQ(source.FindAlpha2Code("XA"), 0);

    // An empty root element is a successful load that leaves no entries.
    ASSERT_EQ(target.LoadXML("<Country_Codes/>"), 1);
    EXPECT_EQ(target.IsEmpty(), 1);
    EXPECT_EQ(copy.FindAlpha2Code("XA"), 1);
    EXPECT_EQ(source.FindAlpha2Code("DE"), 1);

    // Self-assignment must keep the (empty) content intact.
    target = target;
    EXPECT_EQ(target.IsEmpty(), 1);
}

TEST(CountryCodes, LoadsFromAFile)
{
    // The file is written in binary with ISO-8859-1 encoding, so Ö is the single byte 0xD6 that
    // the name comparison expects.
    const std::string path = vxtest::MakeTempDir("countries") + "/laender.xml";
    std::ofstream(path, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Country_Codes><Country_Entry>"
           "<Alpha2_Code>AT</Alpha2_Code><Numeric_Code>040</Numeric_Code><Name>\xD6sterreich</Name>"
           "</Country_Entry></Country_Codes>";
    CCountryCodes table;
    ASSERT_EQ(table.Load(path.c_str()), 1);
    EXPECT_EQ(table.GetNameByAlpha2Code("AT"), "\xD6sterreich");
    EXPECT_EQ(table.FindNumericCode(40), 1);
    // A failed file load returns 0 and also empties the table, which held AT before.
    EXPECT_EQ(table.Load((path + ".missing").c_str()), 0);
    EXPECT_EQ(table.IsEmpty(), 1);
}
}
