// Selection with XPath 1.0, variables and the older comparison operators.
#include <gtest/gtest.h>

#include <vector>

#include "platform/xml/Xml.h"

namespace
{
class XmlSelection : public testing::Test
{
protected:
    void SetUp() override
    {
        // Row 2 has an empty Col2, and rows 1 and 3 have an empty Col3. Index gives each row's
        // number, from 0 to 3, and the tests compare those numbers as text.
        ASSERT_TRUE(m_document.loadXML(
            "<Data><Rows>"
            "<Row><Col1>Meier</Col1><Col2>150</Col2><Col3>2023-12-31T00:00:00</Col3><Index>0</Index></Row>"
            "<Row><Col1>M\xFCller</Col1><Col2>99.5</Col2><Col3></Col3><Index>1</Index></Row>"
            "<Row><Col1>O'Brien</Col1><Col2></Col2><Col3>2024-01-02T00:00:00</Col3><Index>2</Index></Row>"
            "<Row><Col1>say \"hi\"</Col1><Col2>1000</Col2><Col3></Col3><Index>3</Index></Row>"
            "</Rows></Data>"));
    }

    // The Index of every selected row, in order.
    std::vector<CString> Indexes(const CXmlNodeList& rows) const
    {
        // Index is selected relative to each row, so the result lists the rows in the order the
        // list holds them.
        std::vector<CString> out;
        for (const CXmlNode& row : rows)
            out.push_back(row.selectSingleNode("Index").text());
        return out;
    }

    std::vector<CString> Select(const char* query) const { return Indexes(m_document.selectNodes(query)); }

    CXmlDocument m_document;
};

using Rows = std::vector<CString>;

TEST_F(XmlSelection, FilterQueriesOfTheGrid)
{
    struct Case
    {
        const char* query;
        Rows expected;
    };
    // In the first case, 150 and 1000 pass >= 100. The empty Col2 of row 2 becomes NaN and fails,
    // and 99.5 is too small. The last two cases work on row 1's value: 99.5 * 2 is 199, and 99.5
    // div 4 is the string '24.875'.
    const Case cases[] = {
        {"/Data/Rows/Row[ (Col2>=100 and Col2!='') ]", {"0", "3"}},
        {"/Data/Rows/Row[ ((Col2>=99 and Col2<=160) and (Col2!='')) ]", {"0", "1"}},
        {"/Data/Rows/Row[ ((Col2<99 or Col2>160) and (Col2!='')) ]", {"3"}},
        {"/Data/Rows/Row[ Col1!='' or Col2!='' ]", {"0", "1", "2", "3"}},
        {"/Data/Rows/Row[ Index = 2 ]", {"2"}},
        {"/Data/Rows/Row[ Col1 = 'M\xFCller' ]", {"1"}},
        {"//Row[Col1 = \"O'Brien\"]", {"2"}},
        // Amounts with a decimal point, whatever the process locale.
        {"/Data/Rows/Row[ Col2 > 99.25 and Col2 < 99.75 ]", {"1"}},
        {"/Data/Rows/Row[ Col2 * 2 = 199 ]", {"1"}},
        {"/Data/Rows/Row[ string(Col2 div 4) = '24.875' ]", {"1"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.query);
        EXPECT_EQ(Select(each.query), each.expected);
    }
}

TEST_F(XmlSelection, OlderComparisonOperators)
{
    struct Case
    {
        const char* query;
        Rows expected;
    };
    // Operators written between dollar signs are translated into XPath. $not$ Col2 matches no row
    // because every row has a Col2 element, even an empty one. Inside a quoted literal, '$ieq$' is
    // left as plain text and so matches no Col1.
    const Case cases[] = {
        {"/Data/Rows/Row[ (Col1 $ieq$ 'MEIER' and Col1!='') ]", {"0"}},
        {"/Data/Rows/Row[ (Col1 $ine$ 'meier' and Col1!='') ]", {"1", "2", "3"}},
        {"/Data/Rows/Row[Col1 $eq$ 'Meier']", {"0"}},
        {"/Data/Rows/Row[Col1$ieq$\"o'brien\"]", {"2"}},
        {"/Data/Rows/Row[Col2 $gt$ 100 $and$ Col2 $lt$ 1000]", {"0"}},
        {"/Data/Rows/Row[Col2 $ge$ 1000 $or$ Index $eq$ 0]", {"0", "3"}},
        {"/Data/Rows/Row[$not$ Col2]", {}},
        {"/Data/Rows/Row[$not$ (Col2 $ne$ '')]", {"2"}},
        {"/Data/Rows/Row[string(Col1) $ieq$ 'SAY \"HI\"']", {"3"}},
        {"/Data/Rows/Row[Col1 = '$ieq$']", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.query);
        const CXmlNodeList found = m_document.selectNodes(each.query);
        // Every query must give S_OK, even one that selects nothing.
        EXPECT_EQ(found.GetStatus(), S_OK);
        EXPECT_EQ(Indexes(found), each.expected);
    }
    // An operator without an XPath form is an invalid expression.
    EXPECT_EQ(m_document.selectNodes("/Data/Rows/Row[$all$ Col1 = 'x']").GetStatus(), E_FAIL);
    // An operator with no left operand is also invalid, and fails in the same way as one that has
    // no XPath form.
    EXPECT_EQ(m_document.selectNodes("/Data/Rows/Row[$ieq$ 'x']").GetStatus(), E_FAIL);
}

TEST_F(XmlSelection, VariablesCannotChangeTheQuery)
{
    const char* query = "/Data/Rows/Row[Col1 = $name]";
    struct Case
    {
        const char* value;
        Rows expected;
    };
    // The value is bound as a string and never spliced into the query text. Quotes and brackets in
    // the value therefore cannot end the literal or add a path, and only a Col1 equal to the whole
    // value matches. The empty value matches nothing because every Col1 has text.
    const Case cases[] = {
        {"Meier", {"0"}},
        {"O'Brien", {"2"}},
        {"say \"hi\"", {"3"}},
        {"x\"] | //Row[\"", {}},
        {"' or '1'='1", {}},
        {"", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.value);
        CXmlVariables variables;
        ASSERT_TRUE(variables.Set("name", each.value));
        EXPECT_EQ(Indexes(m_document.selectNodes(query, variables)), each.expected);
    }
    CXmlVariables number;
    ASSERT_TRUE(number.Set("n", 1000.0));
    // A number variable compares numerically with the text "1000" of row 3.
    EXPECT_EQ(Indexes(m_document.selectNodes("//Row[Col2 = $n]", number)), Rows{"3"});
    // Set fails when it would change a number variable to text, and when the name is not valid.
    EXPECT_FALSE(number.Set("n", "text"));   // a number already
    EXPECT_FALSE(number.Set("bad name", "x"));
    // A variable nobody defined makes the expression invalid.
    EXPECT_EQ(m_document.selectNodes("//Row[Col1 = $undefined]").GetStatus(), E_FAIL);
}

TEST_F(XmlSelection, InvalidExpressionsGiveAnEmptyFailedList)
{
    // "count(//Row)" and "'text'" are valid XPath, but they give no node set, so selecting with
    // them fails as well.
    for (const char* query : {"///", "/Data/Rows/Row[", "count(//Row)", "'text'", "Row[@]"}) {
        SCOPED_TRACE(query);
        const CXmlNodeList found = m_document.selectNodes(query);
        EXPECT_EQ(found.GetStatus(), E_FAIL);
        EXPECT_EQ(found.length(), 0);
        EXPECT_TRUE(m_document.selectSingleNode(query).IsNull());
    }
    EXPECT_EQ(m_document.selectNodes(nullptr).GetStatus(), E_INVALIDARG);
}

TEST_F(XmlSelection, ResultsComeInDocumentOrderRelativeToTheContext)
{
    // The union is written in the order 3, 0, 2, but the result comes back in document order.
    const CXmlNodeList mixed = m_document.selectNodes("//Row[Index=3] | //Row[Index=0] | //Row[Index=2]");
    EXPECT_EQ(Indexes(mixed), (Rows{"0", "2", "3"}));
    EXPECT_EQ(m_document.selectSingleNode("//Row[Index > 0]").selectSingleNode("Index").text(), "1");

    const CXmlNode rows = m_document.selectSingleNode("/Data/Rows");
    // A relative path starts from the Rows node. An absolute path ignores that context and starts
    // from the document.
    EXPECT_EQ(rows.selectNodes("Row").length(), 4);
    EXPECT_EQ(rows.selectNodes("Rows").length(), 0);
    EXPECT_EQ(rows.selectNodes("/Data").length(), 1);
}

TEST_F(XmlSelection, NodeListWalksAndBoundsChecks)
{
    CXmlNodeList rows = m_document.selectNodes("//Row");
    EXPECT_EQ(rows.GetStatus(), S_OK);
    int count = 0;
    // nextNode walks an internal cursor and keeps returning null once past the end, until reset
    // rewinds it.
    while (!rows.nextNode().IsNull())
        ++count;
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(rows.nextNode().IsNull());
    rows.reset();
    EXPECT_EQ(rows.nextNode(), rows.item(0));
    EXPECT_TRUE(rows.item(-1).IsNull());
    EXPECT_TRUE(rows.item(4).IsNull());
}

TEST_F(XmlSelection, PatternLanguageComparesDatesAsDates)
{
    struct Case
    {
        const char* query;
        Rows expected;
    };
    // With XSLPattern, texts that read as dates compare as dates. '2023-12-31T00:00' equals row
    // 0's value, so != matches only rows 1 to 3. '2024-01-02' equals row 2, so < matches only row
    // 0. Month 13 is not a date and matches nothing. Texts that are not dates compare by character
    // codes: 'm' sorts after 'O', so O'Brien is below 'm' and "say" is not. Numbers compare as
    // numbers, so 99.5 < '100' holds while 1000 does not.
    const Case cases[] = {
        {"/Data/Rows/Row[ (Col3='2023-12-31T00:00:00.000' and Col3!='') ]", {"0"}},
        {"/Data/Rows/Row[ (Col3>='2024-01-01T00:00:00.000' and Col3!='') ]", {"2"}},
        {"/Data/Rows/Row[ (Col3<'2024-01-02' and Col3!='') ]", {"0"}},
        {"/Data/Rows/Row[ ((Col3>='2023-12-31T00:00:00.000' and Col3<='2024-01-02T00:00:00.000') and (Col3!='')) ]",
         {"0", "2"}},
        {"/Data/Rows/Row[ ((Col3<'2024-01-01T00:00:00.000' or Col3>'2024-01-02 00:00:00') and (Col3!='')) ]", {"0"}},
        {"/Data/Rows/Row[ Col3 != '2023-12-31T00:00' ]", {"1", "2", "3"}},
        {"/Data/Rows/Row[ '2024-01-01' < Col3 ]", {"2"}},
        {"/Data/Rows/Row[ Col1 < '2024-01-01' or Col2 <= '2024-01-01' ]", {}},
        {"/Data/Rows/Row[ Col3 = '2023-13-31' ]", {}},
        // Order against a text is text order, character by character.
        {"/Data/Rows/Row[ Col1 < 'N' ]", {"0", "1"}},
        {"/Data/Rows/Row[ Col1 < 'm' ]", {"0", "1", "2"}},
        {"/Data/Rows/Row[ Col1 >= 'Mz' ]", {"1", "2", "3"}},
        {"/Data/Rows/Row[ Col1 <= 'Meier' ]", {"0"}},
        {"/Data/Rows/Row[ (Col1 > 'Meier' and Col1!='') ]", {"1", "2", "3"}},
        {"/Data/Rows/Row[ 'M' < Col1 ]", {"0", "1", "2", "3"}},
        {"/Data/Rows/Row[ Col1 < \"O'Brien\" ]", {"0", "1"}},
        {"/Data/Rows/Row[ Missing < 'z' or Col2 < '100' ]", {"1"}},
    };
    // The property stays set on the document for the rest of this test, until it is set back to
    // XPath below.
    ASSERT_EQ(m_document.setProperty("SelectionLanguage", "XSLPattern"), S_OK);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.query);
        const CXmlNodeList found = m_document.selectNodes(each.query);
        EXPECT_EQ(found.GetStatus(), S_OK);
        EXPECT_EQ(Indexes(found), each.expected);
    }
    // XPath itself compares such texts as strings or numbers.
    ASSERT_EQ(m_document.setProperty("SelectionLanguage", "XPath"), S_OK);
    // Under XPath, = compares the text exactly and >= turns both texts into NaN numbers, so
    // neither query finds a row.
    EXPECT_EQ(Select("/Data/Rows/Row[ Col3='2023-12-31T00:00:00.000' ]"), Rows{});
    EXPECT_EQ(Select("/Data/Rows/Row[ Col3>='2024-01-01T00:00:00.000' ]"), Rows{});
}

TEST_F(XmlSelection, CaseInsensitiveOperatorsKnowTheUmlauts)
{
    // The case-insensitive operators also fold the code page's upper- and lower-case letters above
    // 0x7F.
    EXPECT_EQ(Select("/Data/Rows/Row[ Col1 $ieq$ 'M\xDCLLER' ]"), Rows{"1"});
    EXPECT_EQ(Select("/Data/Rows/Row[ Col1 $ine$ 'm\xDCller' ]"), (Rows{"0", "2", "3"}));
}

TEST(XmlSelectionSettings, DialogSharesByScreenWidthWithFallback)
{
    // The layout the auto-sizing dialogs read their shares from.
    CXmlDocument document;
    // One Dialoge is tied to screen width 1024 and has one control. The other has no width and
    // holds two controls.
    ASSERT_TRUE(document.loadXML(
        "<Settings>"
        "<Dialoge iCXScreen=\"1024\"><Buchung><Elemente><E id=\"1001\" left=\"0\" right=\"1000\"/></Elemente></Buchung></Dialoge>"
        "<Dialoge><Buchung><Elemente><E id=\"1001\" left=\"0\" right=\"500\"/><E id=\"1002\" left=\"500\"/></Elemente></Buchung></Dialoge>"
        "</Settings>"));
    // XPath is the default, and only the SelectionLanguage property with a known language can be
    // set.
    EXPECT_EQ(document.getProperty("SelectionLanguage"), "XPath");
    EXPECT_EQ(document.setProperty("SelectionLanguage", "XPath"), S_OK);
    EXPECT_EQ(document.setProperty("SelectionLanguage", "SQL"), E_INVALIDARG);
    EXPECT_EQ(document.setProperty("Other", "XPath"), E_INVALIDARG);

    // The exact width is tried first. When no entry matches, as for 800 below, the path without a
    // width is the fallback.
    CXmlNode exact = document.selectSingleNode("Settings/Dialoge[@iCXScreen=\"1024\"]/Buchung/Elemente");
    ASSERT_FALSE(exact.IsNull());
    CXmlNodeList controls = exact.childNodes();
    ASSERT_EQ(controls.length(), 1);
    EXPECT_EQ(CXmlElement(controls.item(0)).getAttribute("right"), "1000");

    EXPECT_TRUE(document.selectSingleNode("Settings/Dialoge[@iCXScreen=\"800\"]/Buchung/Elemente").IsNull());
    CXmlNode fallback = document.selectSingleNode("Settings/Dialoge/Buchung/Elemente");
    ASSERT_FALSE(fallback.IsNull());
    // Without a width filter, selectSingleNode takes the first Dialoge in document order, which is
    // the 1024 one. Only not(@iCXScreen) reaches the general entry.
    EXPECT_EQ(fallback.childNodes().length(), 1);   // the first match, the one of 1024
    EXPECT_EQ(document.selectNodes("Settings/Dialoge[not(@iCXScreen)]/Buchung/Elemente/E").length(), 2);
}
}
