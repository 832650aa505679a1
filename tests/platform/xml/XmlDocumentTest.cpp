// Loading, saving and the encodings of document files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/xml/Xml.h"
#include "tests/support/TestHome.h"

namespace
{
std::string ReadBytes(const std::string& path)
{
    // Binary mode keeps line endings as they are. A file that cannot be opened reads as an empty
    // string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the caller reads them.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Little-endian UTF-16 with byte order mark of Latin-1 text.
std::string Utf16(const std::string& latin1)
{
    // Each byte becomes the byte followed by a zero byte. For example, "a" gives 'a', 0 after the
    // FF FE mark. This matches UTF-16 only because every Latin-1 byte value is the same as its
    // code point.
    std::string out = "\xFF\xFE";
    for (char ch : latin1) {
        out += ch;
        out += '\0';
    }
    return out;
}

class XmlDocumentFiles : public testing::Test
{
protected:
    // Each test gets its own directory from MakeTempDir, made when the fixture is constructed, and
    // Path joins names to it with '/'.
    std::string m_directory = vxtest::MakeTempDir("xml");
    std::string Path(const char* name) const { return m_directory + "/" + name; }
};

TEST(XmlDocument, LoadsCodePageTextAndAnswersInCodePage)
{
    CXmlDocument document;
    // loadXML takes code page text. Bytes above 0x7F come back unchanged from text(),
    // getAttribute() and xml(), and the last check shows the serialized form matches the input
    // exactly.
    ASSERT_TRUE(document.loadXML("<Name typ=\"\xE4\">M\xFCller \x80</Name>"));
    EXPECT_EQ(document.parseError().errorCode(), S_OK);
    CXmlElement root = document.documentElement();
    EXPECT_EQ(root.nodeName(), "Name");
    EXPECT_EQ(root.text(), "M\xFCller \x80");
    EXPECT_EQ(root.getAttribute("typ"), "\xE4");
    EXPECT_EQ(document.xml(), "<Name typ=\"\xE4\">M\xFCller \x80</Name>");
}

TEST(XmlDocument, RejectsMalformedTextAndIsEmptyAfterwards)
{
    struct Case
    {
        const char* text;
        long line;
    };
    const Case cases[] = {
        {"", 0},
        {"<a>", 1},
        {"<a></b>", 1},
        {"<a/><b/>", 1},
        {"text<a/>", 1},
        {"<?xml version='1.0'?>", 0},
        {"<a>\n  <b>\n</a>", 3},
        {"<a x=1/>", 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        CXmlDocument document;
        // Loading "<old/>" first lets the test check that the failed load also removes content
        // that was there before.
        ASSERT_TRUE(document.loadXML("<old/>"));
        EXPECT_FALSE(document.loadXML(each.text));
        const CXmlParseError error = document.parseError();
        EXPECT_EQ(error.errorCode(), E_FAIL);
        EXPECT_FALSE(error.reason().IsEmpty());
        if (each.line > 0) {
            EXPECT_EQ(error.line(), each.line);
        }
        // A failed load leaves no half of the old or the new content.
        EXPECT_TRUE(document.documentElement().IsNull());
        EXPECT_EQ(document.selectNodes("//*").length(), 0);
    }
}

TEST(XmlDocument, NullArgumentsFailCleanly)
{
    CXmlDocument document;
    // Null arguments give E_INVALIDARG rather than the E_FAIL of a parse error.
    EXPECT_FALSE(document.loadXML(nullptr));
    EXPECT_EQ(document.parseError().errorCode(), E_INVALIDARG);
    EXPECT_FALSE(document.load(nullptr));
    EXPECT_EQ(document.parseError().errorCode(), E_INVALIDARG);
    EXPECT_EQ(document.save(nullptr), E_INVALIDARG);
}

TEST(XmlDocument, LoadXmlIgnoresTheDeclaredEncoding)
{
    // Text is code page 1252 whatever the declaration says.
    CXmlDocument document;
    // The byte would be invalid as UTF-8, yet it is kept as one code page character despite the
    // declaration.
    ASSERT_TRUE(document.loadXML("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xFC</a>"));
    EXPECT_EQ(document.documentElement().text(), "\xFC");
}

TEST(XmlDocument, CopiesShareTheDocument)
{
    CXmlDocument first;
    CXmlDocument second = first;
    // Loading through the copy changes what the original sees. A separately built document stays
    // empty, which shows the sharing comes from the copy and not from a global.
    ASSERT_TRUE(second.loadXML("<shared/>"));
    EXPECT_EQ(first.documentElement().nodeName(), "shared");
    CXmlDocument other;
    EXPECT_TRUE(other.documentElement().IsNull());
}

TEST_F(XmlDocumentFiles, SavedFilesKeepTheirDeclaredEncoding)
{
    struct Case
    {
        const char* declaration;
        std::string expected;   // the bytes of <a>ü €</a>
    };
    // The declaration decides the bytes written, and no declaration means UTF-8. A character the
    // encoding cannot hold becomes a numeric character reference: one character for iso-8859-1,
    // both for US-ASCII. windows-1252 keeps both as single bytes.
    const Case cases[] = {
        {"", "<a>\xC3\xBC \xE2\x82\xAC</a>"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<a>\xC3\xBC \xE2\x82\xAC</a>"},
        {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", "<a>\xFC &#8364;</a>"},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "<a>\xFC \x80</a>"},
        {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?>", "<a>&#252; &#8364;</a>"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.declaration);
        CXmlDocument document;
        ASSERT_TRUE(document.loadXML(CString(each.declaration) + "<a>\xFC \x80</a>"));
        const std::string path = Path("enc.xml");
        ASSERT_EQ(document.save(path.c_str()), S_OK);
        const std::string bytes = ReadBytes(path);
        // find is used because the file may also hold the declaration ahead of the element.
        EXPECT_NE(bytes.find(each.expected), std::string::npos) << bytes;

        CXmlDocument reloaded;
        // Whatever bytes were written, reloading must give back the same code page text.
        ASSERT_TRUE(reloaded.load(path.c_str())) << reloaded.parseError().reason().GetString();
        EXPECT_EQ(reloaded.documentElement().text(), "\xFC \x80");
    }
}

TEST_F(XmlDocumentFiles, ReadsFilesInEveryEncodingItKnows)
{
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    // A declaration without an encoding is read as UTF-8, as is a file with the UTF-8 byte order
    // mark. The UTF-16 file is recognised by its FF FE mark.
    const Case cases[] = {
        {"latin1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>M\xFCller</a>"},
        {"cp1252", "<?xml version='1.0' encoding='windows-1252'?><a>M\xFCller</a>"},
        {"utf8", "<?xml version=\"1.0\"?><a>M\xC3\xBCller</a>"},
        {"utf8bom", "\xEF\xBB\xBF<a>M\xC3\xBCller</a>"},
        {"utf16", Utf16("<a>M\xFCller</a>")},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string path = Path(each.name);
        WriteBytes(path, each.bytes);
        CXmlDocument document;
        ASSERT_TRUE(document.load(path.c_str())) << document.parseError().reason().GetString();
        EXPECT_EQ(document.documentElement().text(), "M\xFCller");
    }
}

// Without a declaration (or with one naming UTF-8) a file is UTF-8; bytes that
// are no UTF-8 (a code page file written without its declaration) make the
// document not well-formed, reported where they stand, instead of being read
// as question marks.
TEST_F(XmlDocumentFiles, BytesThatAreNoUtf8AreRefusedWhereTheyStand)
{
    const struct
    {
        const char* name;
        std::string bytes;
        long line;
        long column;
    } cases[] = {
        {"undeclared", "<a>\n<b>M\xFCller</b></a>", 2, 5},
        {"declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>Stra\xDF" "e</a>", 1, 46},
        {"with mark", "\xEF\xBB\xBF<a x=\"\xE4\"/>", 1, 7},
        {"overlong", "<a>\xC0\xAF</a>", 1, 4},
        {"cut short", "<a>\xE2\x82</a>", 1, 4},
        {"surrogate", "<a>\xED\xA0\x80</a>", 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path("kodierung.xml");
        WriteBytes(path, c.bytes);
        CXmlDocument document;
        EXPECT_FALSE(document.load(path.c_str()));
        EXPECT_EQ(document.parseError().errorCode(), E_FAIL);
        EXPECT_NE(document.parseError().reason().Find("UTF-8"), -1) << document.parseError().reason().GetString();
        EXPECT_EQ(document.parseError().line(), c.line);
        EXPECT_EQ(document.parseError().linepos(), c.column);
        EXPECT_TRUE(document.documentElement().IsNull());
    }
}

TEST_F(XmlDocumentFiles, Utf16FilesAreWrittenBackAsUtf16)
{
    const std::string path = Path("wide.xml");
    // The file is UTF-16 and declares itself so, so saving is expected to keep that encoding.
    WriteBytes(path, Utf16("<?xml version='1.0' encoding='UTF-16'?><a/>"));
    CXmlDocument document;
    ASSERT_TRUE(document.load(path.c_str())) << document.parseError().reason().GetString();
    document.documentElement().setText("\xFC");
    ASSERT_EQ(document.save(path.c_str()), S_OK);
    const std::string bytes = ReadBytes(path);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    // substr(2) drops the byte order mark of the helper's output, so the search looks for the
    // UTF-16 bytes of the new text somewhere in the file.
    EXPECT_NE(bytes.find(Utf16("\xFC</a>").substr(2)), std::string::npos);
}

TEST_F(XmlDocumentFiles, ReportsFilesItCannotRead)
{
    CXmlDocument document;
    // A missing file reports its system error as an HRESULT, and url() names the path that was
    // tried.
    EXPECT_FALSE(document.load(Path("missing.xml").c_str()));
    EXPECT_EQ(document.parseError().errorCode(), static_cast<HRESULT>(0x80070002L));
    EXPECT_EQ(document.parseError().url(), CString(Path("missing.xml").c_str()));

    // Loading a directory gives a different error code from a missing file.
    EXPECT_FALSE(document.load(m_directory.c_str()));
    EXPECT_EQ(document.parseError().errorCode(), static_cast<HRESULT>(0x8007001EL));

    const std::string path = Path("koi8.xml");
    WriteBytes(path, "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><a/>");
    // An encoding the reader does not know fails the load, and the reason names that encoding.
    EXPECT_FALSE(document.load(path.c_str()));
    EXPECT_EQ(document.parseError().errorCode(), E_FAIL);
    EXPECT_NE(document.parseError().reason().Find("KOI8-R"), -1);

    // The same document is reused here. Each failed load replaces the parse error of the one
    // before, so the line refers to the unclosed <b> of this file.
    WriteBytes(path, "<a>\n<b></a>");
    EXPECT_FALSE(document.load(path.c_str()));
    EXPECT_EQ(document.parseError().line(), 2);
}

TEST_F(XmlDocumentFiles, WindowsPathsReachTheHostFiles)
{
    // C: is the host root; stored paths use backslashes and upper case.
    std::string windowsDirectory = "C:" + m_directory;
    // Builds the Windows form of the temp directory. For example, "/tmp/xml" becomes "C:\TMP\XML".
    for (char& ch : windowsDirectory) {
        if (ch == '/')
            ch = '\\';
        else if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
    WriteBytes(Path("historie.xml"), "<Data><SearchText>Meier</SearchText></Data>");
    CXmlDocument document;
    // The file was written as historie.xml, so finding it through HISTORIE.XML shows the lookup
    // ignores case.
    ASSERT_TRUE(document.load((windowsDirectory + "\\HISTORIE.XML").c_str()))
        << document.parseError().reason().GetString();
    EXPECT_EQ(document.selectSingleNode("/Data/SearchText").text(), "Meier");

    ASSERT_EQ(document.save((windowsDirectory + "\\neu.xml").c_str()), S_OK);
    // The saved file is found under the lower-case name given to save. With no declaration it is
    // written as UTF-8, which leaves these ASCII bytes unchanged.
    EXPECT_EQ(ReadBytes(Path("neu.xml")), "<Data><SearchText>Meier</SearchText></Data>");
}

TEST_F(XmlDocumentFiles, FailedSaveLeavesThePreviousFile)
{
    const std::string path = Path("keep.xml");
    WriteBytes(path, "<old/>");
    // No reference can stand for € in an element name of an ASCII file.
    CXmlDocument document;
    // A character reference can stand in text, but not in an element name. The character therefore
    // cannot be written in ASCII, and save must fail.
    ASSERT_TRUE(document.loadXML("<?xml version=\"1.0\" encoding=\"us-ascii\"?><a\x80/>"));
    EXPECT_EQ(document.save(path.c_str()), E_FAIL);
    // The failed save left the existing file unchanged.
    EXPECT_EQ(ReadBytes(path), "<old/>");

    CXmlDocument plain;
    ASSERT_TRUE(plain.loadXML("<a/>"));
    // A missing directory makes save fail. Only failure is checked here, not the exact code.
    EXPECT_TRUE(FAILED(plain.save(Path("no/such/dir/x.xml").c_str())));
}

TEST_F(XmlDocumentFiles, GridStyleDocumentSurvivesSaveAndLoad)
{
    // Built the way the grid writes its export: declaration first, a root
    // with the namespace of the data types, typed cells.
    CXmlDocument document;
    // The instruction uses both single and double quotes. The check after saving expects the file
    // to begin with a declaration that uses double quotes only.
    ASSERT_FALSE(document.appendChild(document.createProcessingInstruction("xml", "version='1.0' encoding=\"iso-8859-1\"")).IsNull());
    CXmlElement root = document.createElement("Data");
    root.setAttribute("Title", "Buchungen f\xFCr M\xE4rz");
    root.setAttribute("xml:space", "preserve");
    root.setAttribute("xmlns:dt", "urn:schemas-microsoft-com:datatypes");
    ASSERT_FALSE(document.appendChild(root).IsNull());
    CXmlElement rows = root.appendChild(document.createElement("Rows"));
    // The cell texts cover a space alone, characters that must be escaped, and a CR LF line break.
    // Each must load back exactly as set.
    const char* texts[] = {"Meier", " ", "a < b & \"c\"", "Zeile 1\r\nZeile 2"};
    for (const char* text : texts) {
        CXmlElement row = rows.appendChild(document.createElement("Row"));
        CXmlElement cell = document.createElement("Col1");
        cell.setAttribute("dt:dt", "string");
        cell.setText(text);
        row.appendChild(cell);
    }
    const std::string path = Path("grid.xml");
    ASSERT_EQ(document.save(path.c_str()), S_OK);
    // rfind with position 0 only matches at the start, so this checks that the file begins with
    // the declaration.
    EXPECT_EQ(ReadBytes(path).rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", 0), 0u);

    CXmlDocument loaded;
    ASSERT_TRUE(loaded.load(path.c_str())) << loaded.parseError().reason().GetString();
    // Converting the node to CXmlElement gives access to getAttribute.
    EXPECT_EQ(CXmlElement(loaded.documentElement()).getAttribute("Title"), "Buchungen f\xFCr M\xE4rz");
    CXmlNodeList cells = loaded.selectNodes("/Data/Rows/Row/Col1");
    ASSERT_EQ(cells.length(), 4);
    for (long i = 0; i < 4; ++i)
        EXPECT_EQ(cells.item(i).text(), texts[i]);
    EXPECT_EQ(CXmlElement(cells.item(0)).getAttribute("dt:dt"), "string");
}
}
