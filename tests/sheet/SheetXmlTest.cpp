// The export and filter documents: their schema, every cell kind written and
// read back through a file, hidden columns and callback mode.
#include "tests/sheet/SheetJournalFixture.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/COleException.h"
#include "tests/support/TestHome.h"

using namespace sheettest;

namespace
{
// The name mixes characters that XML must escape (&, <, >, quotes) with bytes above 127, so the
// export has to escape the first and encode the second.
const char* const kTrickyName = "M\xFCller & S\xF6hne <Stra\xDF" "e> \"\x80\" 'x'";

// Rows 1 and 2 get journal data through SetRow. Row 3 is emptied over every column, so each
// document has one row of empty cells.
struct XmlSheet : testing::Test
{
    JournalSheet sheet;

    void SetUp() override
    {
        sheet.SetRow(1, kTrickyName, -42, 1234.5, CDate(31, 12, 2023), 12345, 20, 1, 8, 5);
        sheet.SetRow(2, "O'Brien", 7, -0.5, CDate(1, 1, 2024), -1, 10, 0, 23, 59);
        sheet.vSetMissing(-2, 3);
    }

    // Binary mode keeps the bytes exactly as the document wrote them, with no line-end
    // translation.
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
};

// This holds a cell's expected text and its dt:dt type.
struct CellExpectation
{
    const char* text;
    const char* type;
};

// This returns the number of nodes that the XPath query matches.
long Count(const CXmlDocument& document, const char* query)
{
    return document.selectNodes(query).length();
}
}

TEST_F(XmlSheet, ExportDocumentHasTheSchemaAndEveryKindReadsBackFromTheFile)
{
    sheet.SetXMLFont("Arial", 10);
    sheet.SetXMLStyleSheet("druck.xsl");
    ASSERT_EQ(sheet.ExportToXML("Journal <2023> & \"Q4\""), 0);
    IXMLDOMDocument* exported = sheet.GetXMLDoc();
    ASSERT_NE(exported, nullptr);

    // The document is saved and parsed again, so the checks cover the written bytes, not just the
    // tree in memory.
    const std::string path = vxtest::MakeTempDir("xml") + "/export.xml";
    ASSERT_EQ(exported->save(path.c_str()), S_OK);
    const std::string bytes = ReadFile(path);
    // Written in the encoding it declares: umlauts as single bytes, the euro
    // sign (outside ISO-8859-1) as a reference.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", 0), 0u) << bytes.substr(0, 80);
    EXPECT_NE(bytes.find("<?xml-stylesheet type=\"text/xsl\" href=\"druck.xsl\"?>"), std::string::npos);
    EXPECT_NE(bytes.find("M\xFCller &amp; S\xF6hne &lt;Stra\xDF" "e&gt;"), std::string::npos);
    EXPECT_NE(bytes.find("&#8364;"), std::string::npos);

    CXmlDocument document;
    ASSERT_TRUE(document.load(path.c_str()));
    const CXmlElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), "Data");
    EXPECT_EQ(root.getAttribute("Title"), "Journal <2023> & \"Q4\"");
    EXPECT_EQ(root.getAttribute("xml:space"), "preserve");
    EXPECT_EQ(root.getAttribute("xmlns:dt"), "urn:schemas-microsoft-com:datatypes");
    EXPECT_EQ(document.selectSingleNode("/Data/Description/FontName").text(), "Arial");
    EXPECT_EQ(document.selectSingleNode("/Data/Description/FontSize").text(), "10");
    EXPECT_EQ(CXmlElement(document.selectSingleNode("/Data/Description/ColorText1")).getAttribute("dt:dt"), "i4");
    // Description has eight children; only the font name, the font size and one colour's type are
    // checked here.
    EXPECT_EQ(Count(document, "/Data/Description/*"), 8);

    const CXmlNodeList fields = document.selectNodes("/Data/Fields/Field");
    ASSERT_EQ(fields.length(), kJournalColumns);
    // Both date columns are datetime, while the time, text and check columns are exported as
    // strings.
    const char* fieldTypes[] = {"string", "i4", "r8", "datetime", "datetime", "i4", "string", "string", "string"};
    const char* aligns[] = {"Left", "Right", "Right", "Right", "Center", "Right", "Left", "Center", "Right"};
    for (long i = 0; i < kJournalColumns; ++i) {
        SCOPED_TRACE(i + 1);
        const CXmlElement field = fields.item(i);
        CString name;
        name.Format("Col%ld", i + 1);
        EXPECT_EQ(field.getAttribute("Name"), name);
        EXPECT_EQ(field.getAttribute("dt:dt"), fieldTypes[i]);
        EXPECT_EQ(field.getAttribute("Width"), "10.00");
        EXPECT_EQ(field.getAttribute("Align"), aligns[i]);
    }
    EXPECT_EQ(CXmlElement(fields.item(0)).getAttribute("Title"), "Name");

    // Doubles are written with a dot and two decimals, whatever the separators shown in the grid.
    // The empty third row still carries each column's type.
    const CellExpectation expected[3][kJournalColumns] = {
        {{kTrickyName, "string"}, {"-42", "i4"}, {"1234.50", "r8"}, {"2023-12-31T08:05:30", "datetime"},
         {"2023-12-31T00:00:00", "datetime"}, {"12345", "i4"}, {"\xDC" "berweisung", "string"}, {"X", "string"},
         {"08:05", "string"}},
        {{"O'Brien", "string"}, {"7", "i4"}, {"-0.50", "r8"}, {"2024-01-01T23:59:30", "datetime"},
         {"2024-01-01T00:00:00", "datetime"}, {"<div>", "string"}, {"Bar", "string"}, {"", "string"},
         {"23:59", "string"}},
        {{"", "string"}, {"", "i4"}, {"", "r8"}, {"", "datetime"}, {"", "datetime"}, {"", "i4"}, {"", "string"},
         {"", "string"}, {"", "string"}},
    };
    const CXmlNodeList rows = document.selectNodes("/Data/Rows/Row");
    ASSERT_EQ(rows.length(), 3);
    for (long r = 0; r < 3; ++r) {
        const CXmlNodeList cells = rows.item(r).childNodes();
        ASSERT_EQ(cells.length(), kJournalColumns);
        for (long c = 0; c < kJournalColumns; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r + 1 << " column " << c + 1);
            const CXmlElement cell = cells.item(c);
            EXPECT_EQ(cell.text(), expected[r][c].text);
            EXPECT_EQ(cell.getAttribute("dt:dt"), expected[r][c].type);
        }
    }

    // ExitXML returns 0 and releases the export document, so GetXMLDoc gives null again.
    EXPECT_EQ(sheet.ExitXML(), 0);
    EXPECT_EQ(sheet.GetXMLDoc(), nullptr);
}

TEST_F(XmlSheet, ShownColumnsAndRowsOnly)
{
    // Column 2 is hidden by a zero width and row 2 by its flag, so the export keeps columns 1 and
    // 3 and rows 1 and 3. A null title leaves out the Title attribute.
    sheet.vSetMaxCol(3);
    sheet.vSetColWidthInPixels(2, 0);
    sheet.GetRowData(2).bHidden = 1;
    ASSERT_EQ(sheet.ExportToXML(nullptr), 0);
    const CXmlDocument& exported = *sheet.GetXMLDoc();
    EXPECT_FALSE(exported.documentElement().HasAttribute("Title"));
    EXPECT_EQ(Count(exported, "/Data/Fields/Field"), 2);
    EXPECT_EQ(Count(exported, "/Data/Fields/Field[@Name='Col3']"), 1);
    EXPECT_EQ(Count(exported, "/Data/Rows/Row"), 2);
    EXPECT_EQ(Count(exported, "/Data/Rows/Row/Col2"), 0);

    // The filter document has Fields for the shown columns and the two extra
    // fields, and every row with every column.
    sheet.vSetColWidthInPixels(2, 80);
    // This time column 2 is hidden by its flag instead of by width. The filter fields skip it, but
    // every row still carries Col2.
    sheet.GetColData(2).bHidden = 1;
    sheet.CreateFilterXml("Filter");
    const CXmlDocument& filter = *sheet.GetFilterXMLDoc();
    std::vector<CString> names;
    std::vector<CString> titles;
    for (const CXmlNode& node : filter.selectNodes("/Data/Fields/Field")) {
        names.push_back(CXmlElement(node).getAttribute("Name"));
        titles.push_back(CXmlElement(node).getAttribute("Title"));
    }
    EXPECT_EQ(names, (std::vector<CString>{"Col1", "Col3", "Index", "TextColor"}));
    EXPECT_EQ(titles, (std::vector<CString>{"Name", "Betrag", "Index", "TextColor"}));
    EXPECT_EQ(CXmlElement(filter.selectSingleNode("/Data/Fields/Field[2]")).getAttribute("VSS_FORMAT"), "3");
    EXPECT_EQ(Count(filter, "/Data/Rows/Row"), 3);
    EXPECT_EQ(Count(filter, "/Data/Rows/Row/Col2"), 3);

    // The state keeps all four field names, but titles and formats only for the two shown columns,
    // the first with format 1 and Col3 with format 3.
    CVelSheetFilterState& state = sheet.GetFilterState();
    EXPECT_EQ(state.fieldNames.GetSize(), 4);
    EXPECT_EQ(state.fieldTitles.GetSize(), 2);
    ASSERT_EQ(state.fieldFormats.GetSize(), 2);
    EXPECT_EQ(state.fieldFormats[0], 1u);
    EXPECT_EQ(state.fieldFormats[1], 3u);
    EXPECT_EQ(state.cells.size(), 2u);
}

TEST_F(XmlSheet, CallbackModeExportsNothingAndWritingNeedsADocument)
{
    // Without a created document, both writers raise COleException.
    EXPECT_TRUE(Raises<COleException>([&] { sheet.SetXMLRows(); }));
    EXPECT_TRUE(Raises<COleException>([&] { sheet.SetFilterXMLCols(); }));

    // In callback mode ExportToXML returns 1 and builds no document.
    sheet.vSetCallbackMode([](CVelSheet*, long, long last) { return last; }, 100, 10);
    EXPECT_EQ(sheet.ExportToXML("Journal"), 1);
    EXPECT_EQ(sheet.GetXMLDoc(), nullptr);

    // The filter document of a grid in callback mode holds the fields only.
    sheet.CreateFilterXml(nullptr);
    EXPECT_EQ(Count(*sheet.GetFilterXMLDoc(), "/Data/Fields/Field"), kJournalColumns + 2);
    EXPECT_EQ(Count(*sheet.GetFilterXMLDoc(), "/Data/Rows/Row"), 0);
}

TEST_F(XmlSheet, AStylesheetReferenceThatWouldEndTheInstructionIsRefused)
{
    // "?>" inside the href would close the stylesheet instruction early. InitXML returns 1 and
    // leaves no document.
    sheet.SetXMLStyleSheet("x.xsl?>");
    EXPECT_EQ(sheet.InitXML("t"), 1);
    EXPECT_EQ(sheet.GetXMLDoc(), nullptr);
}

TEST_F(XmlSheet, FilterDocumentBringsBackEveryKindColoursAndUserData)
{
    // Four decimals let -0.1234 survive the round trip through the document text exactly.
    sheet.vSetDoubleFormat(3, -2, 4, 3);
    sheet.vSetDoubleData(3, 1, 1234.5);
    sheet.vSetDoubleData(3, 2, -0.1234);
    sheet.vSetCheckData(8, 3, 2);
    sheet.vSetColor(-2, 1, 0x00FFEEDD, 0x000000FF);
    sheet.vSetRowUserData(1, 4711);
    sheet.vSetRowUserData(2, -3);
    const std::vector<CString> before[] = {sheet.RowTexts(1), sheet.RowTexts(2), sheet.RowTexts(3)};

    sheet.CreateFilterXml("Journal");
    const std::string path = vxtest::MakeTempDir("filter") + "/filter.xml";
    ASSERT_EQ(sheet.GetFilterXMLDoc()->save(path.c_str()), S_OK);
    ASSERT_TRUE(sheet.GetFilterXMLDoc()->load(path.c_str()));

    // Scramble the grid, then load every row back from the document.
    sheet.vDeleteRows(2, 2);
    sheet.SetRow(1, "anders", 1, 1, CDate(2, 2, 2022), 1, 10, 0, 1, 1);
    sheet.vSetColor(-2, 1, 0, 0);
    sheet.vSetRowUserData(1, 0);
    CStringArray names;
    names.Copy(sheet.GetFilterState().fieldNames);
    sheet.ShowFilterResult("/Data/Rows/Row", names);

    // ShowFilterResult rebuilds the grid from the matched Row nodes, so the deleted row returns
    // and the grid has three rows again.
    ASSERT_EQ(sheet.lGetMaxRow(), 3);
    for (long row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet.RowTexts(row), before[row - 1]);
    }
    double amount = 0;
    ASSERT_TRUE(sheet.bGetDoubleData(3, 2, amount));
    EXPECT_EQ(amount, -0.1234);
    long account = 0;
    EXPECT_TRUE(sheet.bGetKtoNrData(6, 2, account));
    // The account -1, which shows as the account text, comes back as the number.
    EXPECT_EQ(account, -1);
    COLORREF back = 0;
    COLORREF text = 0;
    sheet.vGetColor(5, 1, &back, &text);
    EXPECT_EQ(back, 0x00FFEEDDu);
    EXPECT_EQ(text, 0x000000FFu);
    EXPECT_EQ(sheet.lGetRowUserData(1), 4711);
    EXPECT_EQ(sheet.lGetRowUserData(2), -3);
    // Row 3 never had user data, so it gets back 0.
    EXPECT_EQ(sheet.lGetRowUserData(3), 0);
}
