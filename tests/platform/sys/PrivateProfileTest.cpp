/*
 * Tests the INI file functions against files written byte for byte. Covered are values, key and
 * section lists, integers, writes that keep the rest of the file, refusal of text that would break
 * the line structure, case-insensitive path lookup, code page handling, and whole-file replacement
 * when a writer is killed. SetUp gives each test a fresh folder holding test.ini. The file member
 * is the Windows spelling that every call receives, while host is used to read and write the raw
 * bytes. The endless writer runs in a child process that is started by its registered role name.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/PrivateProfile.h"
#include "platform/sys/WinError.h"
#include "tests/platform/sys/ChildProcess.h"
#include "tests/support/TestHome.h"

namespace
{
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Binary mode keeps CR LF exactly as written.
void WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// Walks a NUL-separated list until the empty string that ends it, so the list must end in two
// NULs.
std::vector<std::string> SplitList(const char* buffer)
{
    std::vector<std::string> items;
    for (const char* p = buffer; *p != '\0'; p += std::strlen(p) + 1)
        items.push_back(p);
    return items;
}

class PrivateProfileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        directory = vxtest::MakeTempDir("ini");
        host = directory + "/test.ini";
        file = vx::FromHostPath(host).Std();
    }

    // Uses a 256-byte buffer and the default "-", so a missing key stays distinguishable from an
    // empty value.
    std::string Get(const char* section, const char* key, const char* fallback = "-")
    {
        char buffer[256];
        GetPrivateProfileStringA(section, key, fallback, buffer, sizeof buffer, file.c_str());
        return buffer;
    }

    std::string directory;
    std::string host;
    std::string file;
};

TEST_F(PrivateProfileTest, ReadsAsWindowsDoes)
{
    // Blanks around keys and values are trimmed. Matching double or single quotes are stripped,
    // and the blanks inside them are kept. A lone quote stays. For a duplicate key the first one
    // wins. A second section with the same name is not read. Lines ending in LF alone are
    // accepted.
    WriteFile(host,
              "; Kommentar\r\n"
              "[Allgemein]\r\n"
              "  Name  =  Velmora  \r\n"
              "Zitat=\"  mit Blanks  \"\r\n"
              "Einfach='x'\r\n"
              "Halb=\"offen\r\n"
              "Doppelt=erster\r\n"
              "DOPPELT=zweiter\r\n"
              "Leer=\r\n"
              "[allgemein]\r\n"
              "Name=aus zweitem Abschnitt\r\n"
              "Nur=zweiter Abschnitt\r\n"
              "[Unix]\n"
              "Zeile=ohne CR\n");
    struct Case
    {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"Allgemein", "Name", "Velmora"},
        {"ALLGEMEIN", "name", "Velmora"},
        {"Allgemein", "Zitat", "  mit Blanks  "},
        {"Allgemein", "Einfach", "x"},
        {"Allgemein", "Halb", "\"offen"},
        {"Allgemein", "doppelt", "erster"},
        {"Allgemein", "Leer", ""},
        {"Allgemein", "Nur", "-"},          // only the first section of a name counts
        {"Unix", "Zeile", "ohne CR"},
        {"Fehlt", "Name", "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get(c.section, c.key), c.expected) << c.section << "/" << c.key;
    // The default loses trailing blanks; a null default is empty.
    EXPECT_EQ(Get("Fehlt", "x", "vorgabe   "), "vorgabe");
    char buffer[8] = "xxxxxxx";
    // A null default yields length 0 and writes an empty string.
    EXPECT_EQ(GetPrivateProfileStringA("Fehlt", "x", nullptr, buffer, sizeof buffer, file.c_str()), 0u);
    EXPECT_STREQ(buffer, "");
}

TEST_F(PrivateProfileTest, ListsEndInTwoNulsAndAreCutToTheBuffer)
{
    // "[Eins]" and "[eins]" are the same section, so the name appears only once in the list.
    WriteFile(host, "[Eins]\r\na=1\r\nbb=2\r\n[Zwei]\r\n[eins]\r\nc=3\r\n");
    char buffer[64];
    std::memset(buffer, 'x', sizeof buffer);
    DWORD length = GetPrivateProfileStringA(nullptr, nullptr, "", buffer, sizeof buffer, file.c_str());
    // The return does not count the closing NUL: 4 + 1 + 4 + 1 = 10, and buffer[10] holds that
    // NUL.
    EXPECT_EQ(length, 10u);   // "Eins\0Zwei\0"
    EXPECT_EQ(SplitList(buffer), (std::vector<std::string>{"Eins", "Zwei"}));
    EXPECT_EQ(buffer[10], '\0');

    // Only the keys of the first "Eins" section are listed, so c from "[eins]" is left out.
    length = GetPrivateProfileStringA("EINS", nullptr, "", buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(length, 5u);    // "a\0bb\0"
    EXPECT_EQ(SplitList(buffer), (std::vector<std::string>{"a", "bb"}));

    // Cut: size - 2, still two NULs at the end.
    char small[7];
    std::memset(small, 'x', sizeof small);
    // With 7 bytes the list is cut to size - 2 = 5 bytes, "Eins\0", and the last two bytes are
    // NUL.
    length = GetPrivateProfileStringA(nullptr, nullptr, "", small, sizeof small, file.c_str());
    EXPECT_EQ(length, 5u);
    EXPECT_EQ(small[5], '\0');
    EXPECT_EQ(small[6], '\0');
    EXPECT_EQ(std::string(small), "Eins");

    EXPECT_EQ(GetPrivateProfileSectionNamesA(buffer, sizeof buffer, file.c_str()), 10u);
    // "a=1\0bb=2\0" is 4 + 5 = 9 bytes.
    EXPECT_EQ(GetPrivateProfileSectionA("eins", buffer, sizeof buffer, file.c_str()), 9u);
    EXPECT_EQ(SplitList(buffer), (std::vector<std::string>{"a=1", "bb=2"}));

    // A value that does not fit is cut to size - 1.
    char four[4];
    EXPECT_EQ(GetPrivateProfileStringA("Eins", "bb", "", four, sizeof four, file.c_str()), 1u);
    WriteFile(host, "[s]\r\nlang=abcdef\r\n");
    // "abcdef" in 4 bytes becomes 3 characters plus the NUL, and the return is 3.
    EXPECT_EQ(GetPrivateProfileStringA("s", "lang", "", four, sizeof four, file.c_str()), 3u);
    EXPECT_STREQ(four, "abc");
}

// A line without "=" is no key: the key list and the values pass it by, only
// the section's lines show it. The section-name list needs a byte more than
// it fills: a buffer of exactly its size counts as too small.
TEST_F(PrivateProfileTest, LinesWithoutEqualsAreNoKeysAndSectionNamesNeedOneByteMore)
{
    WriteFile(host, "[s]\r\nohne\r\na=1\r\n  auch ohne  \r\n[t]\r\n");
    char buffer[64];
    // Only "a" is a key: "a\0" is 2 bytes.
    EXPECT_EQ(GetPrivateProfileStringA("s", nullptr, "", buffer, sizeof buffer, file.c_str()), 2u);
    EXPECT_EQ(SplitList(buffer), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Get("s", "ohne"), "-");
    // Each line is trimmed. "ohne\0" (5) + "a=1\0" (4) + "auch ohne\0" (10) = 19.
    EXPECT_EQ(GetPrivateProfileSectionA("s", buffer, sizeof buffer, file.c_str()), 19u);
    EXPECT_EQ(SplitList(buffer), (std::vector<std::string>{"ohne", "a=1", "auch ohne"}));
    // Writing the name as a key adds a key and leaves the line alone.
    ASSERT_TRUE(WritePrivateProfileStringA("s", "ohne", "2", file.c_str()));
    EXPECT_EQ(Get("s", "ohne"), "2");
    // The new key is appended at the end of section s, before "[t]".
    EXPECT_EQ(ReadFile(host), "[s]\r\nohne\r\na=1\r\n  auch ohne  \r\nohne=2\r\n[t]\r\n");

    // "s\0t\0" and the closing NUL: 5 bytes.
    const struct
    {
        // The full list returns 4 with 6 bytes. With 5 or 4 bytes the return is size - 2, that is
        // 3 or 2, and a name that no longer fits is dropped.
        DWORD size;
        DWORD result;
        std::vector<std::string> names;
    } cases[] = {
        {6, 4, {"s", "t"}},
        {5, 3, {"s", "t"}},   // exactly the size of the list: too small
        {4, 2, {"s"}},
    };
    for (const auto& c : cases) {
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(GetPrivateProfileSectionNamesA(buffer, c.size, file.c_str()), c.result) << c.size;
        EXPECT_EQ(buffer[c.result], '\0') << c.size;
        EXPECT_EQ(SplitList(buffer), c.names) << c.size;
    }
}

TEST_F(PrivateProfileTest, IntegersAsWindowsReadsThem)
{
    WriteFile(host, "[Zahlen]\r\na=42\r\nb=-7\r\nc=0x1F\r\nd=12abc\r\ne=\r\nf=abc\r\n");
    struct Case
    {
        const char* key;
        int expected;
    };
    // A 0x prefix is read as hex (0x1F = 31), and digits are read up to the first non-digit (12abc
    // gives 12). An empty or missing value gives the default 99, and a value with no leading
    // digits gives 0.
    const Case cases[] = {{"a", 42}, {"b", -7}, {"c", 31}, {"d", 12}, {"e", 99}, {"f", 0}, {"fehlt", 99}};
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA("Zahlen", c.key, 99, file.c_str())), c.expected) << c.key;
}

TEST_F(PrivateProfileTest, WritesKeepTheRestOfTheFile)
{
    WriteFile(host, "; Kopf\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    // The section and key are matched without case, and the stored spellings "[A]" and "x" are
    // kept.
    ASSERT_TRUE(WritePrivateProfileStringA("a", "X", "neu", file.c_str()));
    // A new key goes after the section's last key, in front of the blank line.
    ASSERT_TRUE(WritePrivateProfileStringA("A", "z", "3", file.c_str()));
    // A missing section is appended at the end of the file.
    ASSERT_TRUE(WritePrivateProfileStringA("C", "w", "4", file.c_str()));
    EXPECT_EQ(ReadFile(host), "; Kopf\r\n[A]\r\nx=neu\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=4\r\n");

    // A null value deletes the key. A null key deletes section B with all its lines, while the
    // blank line above it stays with A.
    ASSERT_TRUE(WritePrivateProfileStringA("A", "x", nullptr, file.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("B", nullptr, nullptr, file.c_str()));
    EXPECT_EQ(ReadFile(host), "; Kopf\r\n[A]\r\nz=3\r\n\r\n[C]\r\nw=4\r\n");
    // Deleting what is not there changes nothing and succeeds.
    EXPECT_TRUE(WritePrivateProfileStringA("Fehlt", nullptr, nullptr, file.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA("A", "fehlt", nullptr, file.c_str()));
}

TEST_F(PrivateProfileTest, DeletingAKeyRemovesItsDuplicatesToo)
{
    WriteFile(host, "[A]\r\nk=1\r\nk=2\r\n");
    // The key is matched without case, and both k lines are removed, so a read finds neither of
    // them.
    ASSERT_TRUE(WritePrivateProfileStringA("A", "K", nullptr, file.c_str()));
    EXPECT_EQ(Get("A", "k"), "-");
}

TEST_F(PrivateProfileTest, TextThatWouldChangeTheFileStructureIsRefused)
{
    WriteFile(host, "[A]\r\nx=1\r\n");
    // Each row puts a line break into a value or key, an "=" into a key, or a "]" into a section
    // name.
    const char* values[][3] = {
        {"A", "x", "1\r\n[Boese]\r\ny=2"},
        {"A", "x=y", "1"},
        {"A]", "x", "1"},
        {"A", "neu\nzeile", "1"},
    };
    for (const auto& v : values) {
        // Clearing the error first shows that the error code below comes from this call.
        SetLastError(0);
        EXPECT_FALSE(WritePrivateProfileStringA(v[0], v[1], v[2], file.c_str())) << v[1];
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_EQ(ReadFile(host), "[A]\r\nx=1\r\n");
}

TEST_F(PrivateProfileTest, BareNamesLiveInTheWindowsDirectoryWithWinIni)
{
    // A name without a folder is placed in the Windows directory.
    ASSERT_TRUE(WritePrivateProfileStringA("S", "k", "v", "Assistententexte.ini"));
    EXPECT_EQ(ReadFile(vx::WindowsDirectoryHost() + "/Assistententexte.ini"), "[S]\r\nk=v\r\n");
    char buffer[16];
    // The bare file name is also matched without case.
    GetPrivateProfileStringA("s", "K", "", buffer, sizeof buffer, "ASSISTENTENTEXTE.INI");
    EXPECT_STREQ(buffer, "v");

    ASSERT_TRUE(WriteProfileStringA("intl", "sThousand", "'"));
    EXPECT_EQ(ReadFile(vx::WindowsDirectoryHost() + "/win.ini"), "[intl]\r\nsThousand='\r\n");
    GetProfileStringA("INTL", "sthousand", ".", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "'");
    // A key missing from win.ini gives the default.
    EXPECT_EQ(GetProfileIntA("intl", "iDigits", 2), 2u);
}

TEST_F(PrivateProfileTest, UpperCaseStoredPathFindsTheLowerCaseFile)
{
    std::string sub = directory + "/daten";
    ::mkdir(sub.c_str(), 0700);
    WriteFile(sub + "/firma.ini", "[Firma]\r\nName=Velmora\r\n");
    // Every component, including those of the temporary folder, is upper-cased and must still
    // resolve to the lower-case host names.
    std::string upper = vx::FromHostPath(sub).Std();
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    char buffer[32];
    GetPrivateProfileStringA("FIRMA", "NAME", "", buffer, sizeof buffer, (upper + "\\FIRMA.INI").c_str());
    EXPECT_STREQ(buffer, "Velmora");
    // Writing through the upper-case path changes that same file.
    ASSERT_TRUE(WritePrivateProfileStringA("Firma", "Ort", "Bonn", (upper + "\\FIRMA.INI").c_str()));
    EXPECT_EQ(ReadFile(sub + "/firma.ini"), "[Firma]\r\nName=Velmora\r\nOrt=Bonn\r\n");
}

TEST_F(PrivateProfileTest, CodePage1252TextAndUtf8Files)
{
    // Bytes above 0x7F are written unchanged as single bytes and are matched without case on
    // reading.
    ASSERT_TRUE(WritePrivateProfileStringA("Stra\xDF" "e", "Ort", "K\xF6ln", file.c_str()));
    EXPECT_EQ(ReadFile(host), "[Stra\xDF" "e]\r\nOrt=K\xF6ln\r\n");
    EXPECT_EQ(Get("STRA\xDF" "E", "ort"), "K\xF6ln");
    // A UTF-8 file with byte order mark is read as text.
    WriteFile(host, "\xEF\xBB\xBF[A]\r\nOrt=Köln\r\n");
    EXPECT_EQ(Get("A", "Ort"), "K\xF6ln");
}

TEST_F(PrivateProfileTest, ReadOnlyFilesAndDirectoriesRefuseWrites)
{
    WriteFile(host, "[A]\r\nx=1\r\n");
    ::chmod(host.c_str(), 0444);
    EXPECT_FALSE(WritePrivateProfileStringA("A", "x", "2", file.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    ::chmod(host.c_str(), 0644);
    ::chmod(directory.c_str(), 0555);
    // A writable file in a read-only folder is refused as well, and the content stays as it was.
    EXPECT_FALSE(WritePrivateProfileStringA("A", "x", "2", file.c_str()));
    ::chmod(directory.c_str(), 0755);
    EXPECT_EQ(ReadFile(host), "[A]\r\nx=1\r\n");
}

// A writer killed at any moment leaves the old or the new file, whole.
[[maybe_unused]] const bool iniWriter = vxtest::RegisterChildRole("ini-endless", [] {
    const char* file = std::getenv("VX_TEST_INI");
    for (long i = 0;; ++i) {
        // The letter cycles from a to z by round, so each complete block is uniform and a torn
        // write would show mixed letters.
        std::string value(4000, static_cast<char>('a' + i % 26));
        WritePrivateProfileStringA("Daten", "Block", value.c_str(), file);
        WritePrivateProfileStringA("Daten", "Nummer", std::to_string(i).c_str(), file);
    }
    return 0;
});

TEST_F(PrivateProfileTest, AKilledWriterNeverLeavesHalfAFile)
{
    // This section is written before any child starts and must survive every kill.
    ASSERT_TRUE(WritePrivateProfileStringA("Kopf", "bleibt", "ja", file.c_str()));
    ::setenv("VX_TEST_INI", file.c_str(), 1);
    for (int round = 0; round < 3; ++round) {
        // Removing Nummer makes the wait below see only this round's writes.
        ASSERT_TRUE(WritePrivateProfileStringA("Daten", "Nummer", nullptr, file.c_str()));
        pid_t child = vxtest::StartChild("ini-endless");
        ASSERT_GT(child, 0);
        // Killed in the middle of writing, once the writer has reported
        // rounds done (its "Nummer" follows each block).
        const long wanted = 5 + 10 * round;
        bool wrote = false;
        // Polls up to 3000 times at 10 ms each, about 30 seconds in all.
        for (int wait = 0; wait < 3000 && !wrote; ++wait) {
            wrote = std::atol(Get("Daten", "Nummer", "-1").c_str()) >= wanted;
            if (!wrote)
                ::usleep(10 * 1000);
        }
        ::kill(child, SIGKILL);
        // The child is reaped before its file is read.
        vxtest::WaitChild(child);
        ASSERT_TRUE(wrote) << "the writer reported no writes in round " << round;

        std::string content = ReadFile(host);
        ASSERT_GE(content.size(), 2u);
        // A trailing CR LF shows the file was not cut off in the middle of a line.
        EXPECT_EQ(content.substr(content.size() - 2), "\r\n");
        EXPECT_EQ(Get("Kopf", "bleibt"), "ja");
        char block[8192];
        const DWORD length = GetPrivateProfileStringA("Daten", "Block", "", block, sizeof block, file.c_str());
        EXPECT_EQ(length, 4000u);
        // The block must be 4000 copies of one letter.
        EXPECT_EQ(std::string(block, length), std::string(4000, block[0]));
    }
}
}
