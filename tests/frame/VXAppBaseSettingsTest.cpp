/*
 * Checks CVXAppBase's settings storage. Typed values are written under
 * Software\\<company>\\<profile> in the registry, for the current user or the local machine, or
 * into an INI file when no registry key is set; global INI files live in a configured directory.
 * RegistryText reads values back through the registry API independently of the class. Each test
 * can therefore compare both the raw stored text and what the typed getters return. Parsing tests
 * cover the static date and counted word-array parsers, and the last tests cover listbox lists,
 * start-up state, printer orientation and profile-name fallbacks.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/VXAppBase.h"
#include "platform/sys/PrivateProfile.h"
#include "platform/sys/Registry.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestHome.h"

namespace
{
std::string RegistryText(HKEY root, const char* key, const char* value)
{
    // An unopened key or unread value gives "<missing>", so absent entries can be compared as
    // plain text.
    HKEY opened = nullptr;
    if (RegOpenKeyExA(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return "<missing>";
    // The buffer is zeroed and 512 bytes long; a longer value makes the query fail and also counts
    // as missing.
    char buffer[512] = {};
    DWORD size = sizeof buffer;
    const LSTATUS status = RegQueryValueExA(opened, value, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(opened);
    return status == ERROR_SUCCESS ? buffer : "<missing>";
}

class VXAppBaseSettingsTest : public testing::Test
{
protected:
    CVXAppBase app{"Testanwendung"};
};

TEST_F(VXAppBaseSettingsTest, SettingsRoundTripThroughTheRegistry)
{
    // With root 0, plain calls go to HKEY_CURRENT_USER. The extra argument 1 on Schalter selects
    // HKEY_LOCAL_MACHINE, and the value is not also stored for the user.
    app.SetProfileName("Velmora", "Lohn", 0);
    ASSERT_TRUE(app.WriteProfileInt("Fenster", "Breite", 640));
    ASSERT_TRUE(app.WriteProfileLong("Fenster", "Gross", -70000L));
    ASSERT_TRUE(app.WriteProfileColorref("Farben", "Hintergrund", 0x00FF8040ul));
    ASSERT_TRUE(app.WriteProfileFloat("Werte", "Satz", 19.5));
    ASSERT_TRUE(app.WriteProfileStringA("Werte", "Name", "M\xFCller"));
    ASSERT_TRUE(app.WriteProfileDate("Werte", "Stichtag", CDate(1, 2, 1998)));
    ASSERT_TRUE(app.WriteProfileInt("Global", "Schalter", 1, 1)); // local machine

    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Lohn\\Fenster", "Breite"), "640");
    // Floats are stored as text with six decimals, and dates as day.month.year with two-digit day
    // and month, so 1 February 1998 becomes "01.02.1998".
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Lohn\\Werte", "Satz"), "19.500000");
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Lohn\\Werte", "Stichtag"), "01.02.1998");
    EXPECT_EQ(RegistryText(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Lohn\\Global", "Schalter"), "1");
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Lohn\\Global", "Schalter"), "<missing>");

    EXPECT_EQ(app.GetProfileIntA("Fenster", "Breite", 0), 640);
    EXPECT_EQ(app.GetProfileLong("Fenster", "Gross", 0), -70000L);
    EXPECT_EQ(app.GetProfileColorref("Farben", "Hintergrund", 0), 0x00FF8040ul);
    EXPECT_DOUBLE_EQ(app.GetProfileFloat("Werte", "Satz", 0), 19.5);
    EXPECT_STREQ(app.GetProfileStringA("Werte", "Name", ""), "M\xFCller");
    const CDate date = app.GetProfileDate("Werte", "Stichtag", CDate());
    EXPECT_EQ(date, CDate(1, 2, 1998));
    EXPECT_EQ(app.GetProfileIntA("Global", "Schalter", 0, 1), 1);
    // Asked with root 2, the local-machine value is not seen and the default 0 comes back.
    EXPECT_EQ(app.GetProfileIntA("Global", "Schalter", 0, 2), 0);

    // The default root follows SetProfileName.
    app.SetProfileName("Velmora", "Lohn", 1);
    EXPECT_EQ(app.GetProfileIntA("Global", "Schalter", 0), 1);
}

TEST_F(VXAppBaseSettingsTest, MissingSettingsGiveTheDefaults)
{
    app.SetProfileName("Velmora", "Leer", 0);
    EXPECT_EQ(app.GetProfileIntA("S", "Fehlt", 17), 17);
    EXPECT_EQ(app.GetProfileLong("S", "Fehlt", -3), -3);
    EXPECT_DOUBLE_EQ(app.GetProfileFloat("S", "Fehlt", 2.5), 2.5);
    EXPECT_STREQ(app.GetProfileStringA("S", "Fehlt", "Vorgabe"), "Vorgabe");
    VX_DATE fallback{};
    fallback.m_bTag = 3;
    fallback.m_bMonat = 4;
    fallback.m_uiJahr = 2005;
    const VX_DATE read = app.GetProfileDate("S", "Fehlt", fallback);
    EXPECT_EQ(read.m_bTag, 3);
    EXPECT_EQ(read.m_uiJahr, 2005);
    // A writer that has nothing to write fails and stores nothing.
    EXPECT_FALSE(app.WriteProfileStringA("S", "Leer", ""));
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Leer\\S", "Leer"), "<missing>");
}

TEST_F(VXAppBaseSettingsTest, SettingsRoundTripThroughAnIniFile)
{
    // Without a registry key the framework's INI file holds the settings.
    std::free(const_cast<char*>(app.m_pszProfileName));
    app.m_pszProfileName = strdup("TESTAPP.INI");
    CWordArray words;
    words.Add(4);
    words.Add(65535);
    ASSERT_TRUE(app.WriteProfileWordArray("Spalten", "Breiten", words));
    ASSERT_TRUE(app.WriteProfileFloat("Werte", "Satz", 0.25, 1));
    char buffer[64] = {};
    GetPrivateProfileStringA("Spalten", "Breiten", "", buffer, sizeof buffer, "TESTAPP.INI");
    // A word array is stored as its count followed by its values, comma-separated: 4 and 65535
    // become "2, 4, 65535".
    EXPECT_STREQ(buffer, "2, 4, 65535");

    CWordArray read;
    ASSERT_EQ(app.GetProfileWordArray("Spalten", "Breiten", read), 1);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[1], 65535);
    EXPECT_DOUBLE_EQ(app.GetProfileFloat("Werte", "Satz", 0, 2), 0.25); // the root does not matter here
    // Nothing lands in the registry under a path named after the INI file.
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\TESTAPP.INI\\Werte", "Satz"), "<missing>");
}

TEST(VXAppBaseParsing, DatesReadDayMonthAndYear)
{
    struct Case
    {
        const char* text;
        int day, month, year;
    };
    // A two-digit year maps to 19xx, so 98 becomes 1998. Fewer than three parts, day 32, 29
    // February 1900 (not a leap year), month 13 and a three-digit day all give zeros.
    const Case cases[] = {
        {"1.2.98", 1, 2, 1998},   {"01.02.2004", 1, 2, 2004}, {"29.2.2000", 29, 2, 2000},
        {"1.2", 0, 0, 0},         {"1998", 0, 0, 0},          {"32.1.2000", 0, 0, 0},
        {"29.2.1900", 0, 0, 0},   {"1.13.2000", 0, 0, 0},     {"300.1.2000", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const VX_DATE date = CVXAppBase::ParseProfileDate(c.text);
        EXPECT_EQ(date.m_bTag, c.day);
        EXPECT_EQ(date.m_bMonat, c.month);
        EXPECT_EQ(date.m_uiJahr, c.year);
    }
}

TEST(VXAppBaseParsing, CountedWordArrays)
{
    struct Case
    {
        const char* text;
        int maxCount;
        int result;
        std::vector<int> values;
    };
    // The first number is the count. Too few values, a zero count and a huge count return 0. A
    // maximum of 2 stops reading early and still succeeds, and text without a comma gives an empty
    // array with result 1.
    const Case cases[] = {
        {"3, 1, 2", 0, 0, {1, 2}},          // the count promises more than the text holds
        {"2, 5, 6", 0, 1, {5, 6}},
        {"3, 1, 2, 3", 2, 1, {1, 2}},       // limited by the maximum
        {"5", 0, 1, {}},                    // no comma: an empty array
        {"0, 1", 0, 0, {}},
        {"2000000000, 1", 0, 0, {1}},       // a damaged count allocates nothing huge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CWordArray values;
        // The 99 added here must be gone in every case with text, because parsing replaces the
        // array's contents.
        values.Add(99);
        EXPECT_EQ(CVXAppBase::ParseWordArray(c.text, values, c.maxCount), c.result);
        ASSERT_EQ(values.GetSize(), static_cast<INT_PTR>(c.values.size()));
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(values[static_cast<INT_PTR>(i)], c.values[i]);
    }
    CWordArray untouched;
    untouched.Add(7);
    // An empty string returns 0 and leaves the earlier contents in place.
    EXPECT_EQ(CVXAppBase::ParseWordArray("", untouched, 0), 0);
    EXPECT_EQ(untouched.GetSize(), 1);

    CDWordArray big;
    // The DWORD variant keeps values above the int range, such as 4000000000.
    EXPECT_EQ(CVXAppBase::ParseDWordArray("2, 4000000000, 7", big, 0), 1);
    ASSERT_EQ(big.GetSize(), 2);
    EXPECT_EQ(big[0], 4000000000u);
}

TEST_F(VXAppBaseSettingsTest, ListsAreWrittenAndReadByNumberedEntries)
{
    app.SetProfileName("Velmora", "Listen", 0);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
    CWnd source;
    ASSERT_TRUE(source.CreateEx(0, "LISTBOX", "", WS_CHILD, 0, 0, 100, 100, parent.GetSafeHwnd(), nullptr));
    for (const char* text : {"Alpha", "", "Beta", "Gamma"})
        source.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    // With a maximum of 2, the empty list entry is skipped: Alpha and Beta become Eintrag1 and
    // Eintrag2. With -1, all three non-empty entries are written.
    EXPECT_EQ(app.WriteProfileList("Suche", "Eintrag", &source, 0, 2), 2);
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Listen\\Suche", "Eintrag1"), "Alpha");
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Listen\\Suche", "Eintrag2"), "Beta");
    EXPECT_EQ(app.WriteProfileList("Suche", "Eintrag", &source, 0, -1), 3);

    CWnd target;
    ASSERT_TRUE(target.CreateEx(0, "LISTBOX", "", WS_CHILD, 0, 0, 100, 100, parent.GetSafeHwnd(), nullptr));
    // Reading all three fills the target and, with the last argument 1, leaves the selection on
    // index 0. A null window reads nothing, and a maximum of 1 stops after one entry.
    EXPECT_EQ(app.GetProfileList("Suche", "Eintrag", &target, 0, -1, 1), 3);
    EXPECT_EQ(target.SendMessage(LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(target.SendMessage(LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(app.GetProfileList("Suche", "Eintrag", nullptr, 0, -1, 1), 0);
    EXPECT_EQ(app.GetProfileList("Suche", "Eintrag", &target, 0, 1, 0), 1);
}

TEST_F(VXAppBaseSettingsTest, GlobalSettingsLiveInTheGlobalDirectory)
{
    const std::string directory = vxtest::MakeTempDir("global");
    // Global files are created in this directory, and the file must exist there after the writes.
    app.m_strGlobalSettingsDir = directory.c_str();
    ASSERT_TRUE(app.WriteGlobalLong("GLOBAL.INI", "Mandant", "Nummer", 42));
    ASSERT_TRUE(app.WriteGlobalString("GLOBAL.INI", "Mandant", "Name", "Firma"));
    EXPECT_EQ(app.GetGlobalLong("GLOBAL.INI", "Mandant", "Nummer", 0), 42);
    EXPECT_EQ(app.GetGlobalLong("GLOBAL.INI", "Mandant", "Fehlt", -5), -5);
    EXPECT_STREQ(app.GetGlobalString("GLOBAL.INI", "Mandant", "Name", ""), "Firma");
    FILE* file = std::fopen((directory + "/GLOBAL.INI").c_str(), "r");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
}

TEST_F(VXAppBaseSettingsTest, StartUpAndEnvironment)
{
    app.SetProfileName("Velmora", "Start", 1);
    app.WriteProfileInt("Btrieve", "Open", 3, 1);
    // InitInstance picks up Btrieve/Open from the local-machine value written just before; Create
    // was never written and stays 0.
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.m_nBtrieveOpen, 3);
    EXPECT_EQ(app.m_nBtrieveCreate, 0);
    EXPECT_NE(static_cast<HFONT>(app.m_SmallFont), nullptr);
    EXPECT_GT(app.GetWinVersion(), 1.0);
    // Argument 0 sets orientation 2 (landscape) and argument 1 sets orientation 1 (portrait); both
    // calls return 0.
    EXPECT_EQ(app.ChangeOrientation(0), 0u);
    EXPECT_EQ(app.GetPrinterDefaults().dmOrientation, 2);
    EXPECT_EQ(app.ChangeOrientation(1), 0u);
    EXPECT_EQ(app.GetPrinterDefaults().dmOrientation, 1);

    // A null profile falls back to the application's title, and a null company clears the registry
    // key, so settings go to the INI file again.
    app.SetProfileName("Velmora", nullptr, 0); // the application's title
    EXPECT_STRNE(app.m_pszProfileName, "");
    app.SetProfileName(nullptr, "Ohne", 0);
    EXPECT_EQ(app.m_pszRegistryKey, nullptr);
}
}
