/*
 * Tests profile items: typed settings addressed by a path whose first word chooses HKLM, HKCU or
 * an INI file. Items read and write real registry keys and INI files, and every fixture clears
 * both in SetUp, so no test sees values left by an earlier one. RegistryText and WriteRegistryText
 * reach the registry directly, so a test can check what an item stored or plant a value for it to
 * load. Registry items sit below Software, a fixed vendor key and the profile's base name. INI
 * items use the base name as the file name and the first key as the section.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sys/PrivateProfile.h"
#include "platform/sys/Registry.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/CWinApp.h"
#include "profile/Profile.h"
#include "tests/support/TestHome.h"

namespace
{
// The raw registry value, or "<missing>".
std::string RegistryText(HKEY root, const char* key, const char* value)
{
    // Both a key that cannot be opened and a value that cannot be queried give "<missing>", so
    // callers cannot tell the two apart. A value longer than the 1024-byte buffer fails with
    // ERROR_MORE_DATA and also reads as missing.
    HKEY opened = nullptr;
    if (RegOpenKeyExA(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return "<missing>";
    char buffer[1024] = {};
    DWORD size = sizeof buffer;
    DWORD type = 0;
    const LSTATUS status = RegQueryValueExA(opened, value, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS)
        return "<missing>";
    // The type is checked only after a successful read. A non-string value fails the test, but its
    // bytes are still returned.
    EXPECT_EQ(type, REG_SZ);
    return buffer;
}

void WriteRegistryText(HKEY root, const char* key, const char* value, const std::string& text)
{
    HKEY created = nullptr;
    ASSERT_EQ(RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_WRITE, nullptr, &created, nullptr), ERROR_SUCCESS);
    // The size includes the terminating NUL, as REG_SZ data expects.
    ASSERT_EQ(RegSetValueExA(created, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>(text.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(created);
}

// One expected split of a path: the location constant, the key path between location and value,
// the value name, and the full path rebuilt with the canonical location word.
struct PathCase
{
    const char* path;
    int location;
    const char* keyPath;
    const char* valueName;
    const char* fullPath;
};

// Every test starts with empty settings (registry and INI files), however
// many tests ran in the process before it.
class CVxProfileItemTest : public testing::Test
{
protected:
    void SetUp() override { vxtest::ClearSettings(); }
};

class CVxProfileBinTest : public testing::Test
{
protected:
    void SetUp() override { vxtest::ClearSettings(); }
};

// The cases cover the edge cases of the split. An empty path defaults to HKCU with an empty value,
// and its full path keeps a trailing separator. A leading backslash gives an empty first word,
// which also falls back to HKCU. The location word matches regardless of case, and the full path
// is rewritten as "HKLM". A single name after the location leaves the key path empty.
TEST_F(CVxProfileItemTest, PathsSplitIntoLocationKeyPathAndValue)
{
    const PathCase cases[] = {
        {"HKLM\\Prog\\Fenster\\Breite", VX_PROFILE_HKLM, "Prog\\Fenster", "Breite", "HKLM\\Prog\\Fenster\\Breite"},
        {"HKCU\\Wert", VX_PROFILE_HKCU, "", "Wert", "HKCU\\Wert"},
        {"INI\\Optionen\\Farbe", VX_PROFILE_INI, "Optionen", "Farbe", "INI\\Optionen\\Farbe"},
        {"", VX_PROFILE_HKCU, "", "", "HKCU\\"},
        {"\\Prog\\Wert", VX_PROFILE_HKCU, "Prog", "Wert", "HKCU\\Prog\\Wert"},
        // An unknown first word stays part of the key path below HKCU.
        {"Prog\\Fenster\\Breite", VX_PROFILE_HKCU, "Prog\\Fenster", "Breite", "HKCU\\Prog\\Fenster\\Breite"},
        {"hklm\\A\\B", VX_PROFILE_HKLM, "A", "B", "HKLM\\A\\B"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.path);
        CVxProfileItem item(c.path, 0);
        EXPECT_EQ(item.GetLocation(), c.location);
        EXPECT_STREQ(item.GetKeyPath(), c.keyPath);
        EXPECT_STREQ(item.GetKey(), c.valueName);
        EXPECT_STREQ(item.GetPath(), c.fullPath);
    }
    // A null path behaves like an empty one. The second constructor argument is what IsImmediate
    // returns.
    CVxProfileItem nullPath(nullptr, 1);
    EXPECT_EQ(nullPath.GetLocation(), VX_PROFILE_HKCU);
    EXPECT_EQ(nullPath.IsImmediate(), 1);
}

// For profile "Lohn", the registry key path joins Software, the fixed vendor key, the base name
// and the item's own key path. SetFullPath(1) drops everything before the item's key path.
TEST_F(CVxProfileItemTest, RegistryKeyIsBelowVelmoraAndTheBaseName)
{
    CVxProfile profile("Lohn");
    auto* item = profile.AddProfileItem(new CVxProfileInt("HKLM\\Prog\\Fenster\\Breite", 640, 0));
    EXPECT_STREQ(item->GetRegistryKeyPath(), "Software\\Velmora\\Lohn\\Prog\\Fenster");
    item->SetFullPath(1);
    EXPECT_STREQ(item->GetRegistryKeyPath(), "Prog\\Fenster");

    // The prefix is switched back on before Save, so the value lands under the full key. The HKCU
    // check confirms that the HKLM location alone picked the root.
    item->SetFullPath(0);
    ASSERT_EQ(item->Save(), 1);
    EXPECT_EQ(RegistryText(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Lohn\\Prog\\Fenster", "Breite"), "640");
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Lohn\\Prog\\Fenster", "Breite"), "<missing>");
}

// Without a profile, the base name comes from the application object. It is empty while no CWinApp
// exists, and the application's name once one is constructed.
TEST_F(CVxProfileItemTest, BaseNameWithoutProfileFollowsTheApplication)
{
    CVxProfileString item("HKCU\\Sec\\Wert", "", 0);
    EXPECT_STREQ(item.GetBaseName(), ""); // no application object
    {
        CWinApp app("Buchhaltung");
        EXPECT_STREQ(item.GetBaseName(), "Buchhaltung");
        app.SetRegistryKey("Velmora");
        // The application owns the name and frees it.
        std::free(const_cast<char*>(app.m_pszProfileName));
        app.m_pszProfileName = strdup("FiBu");
        EXPECT_STREQ(item.GetBaseName(), "FiBu");
        // A profile constructed without a name also takes the application's profile name.
        CVxProfile unnamed;
        EXPECT_STREQ(unnamed.GetBaseName(), "FiBu");
    }
}

// ExtractPathHead cuts the text before the first backslash and ExtractPathTail cuts the text after
// the last one. Each returns the piece and leaves the remainder in its argument. For example,
// "A\\B\\C" gives head "A" with rest "B\\C", and tail "C" with rest "A\\B". A path without a
// separator yields the whole word and an empty rest.
TEST_F(CVxProfileItemTest, ExtractPathHeadAndTail)
{
    struct Case
    {
        const char* path;
        const char* head;
        const char* headRest;
        const char* tail;
        const char* tailRest;
    };
    const Case cases[] = {
        {"A\\B\\C", "A", "B\\C", "C", "A\\B"},
        {"Alles", "Alles", "", "Alles", ""},
        {"", "", "", "", ""},
        {"\\X", "", "X", "X", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CString head = c.path;
        EXPECT_STREQ(CVxProfileItem::ExtractPathHead(head), c.head);
        EXPECT_STREQ(head, c.headRest);
        CString tail = c.path;
        EXPECT_STREQ(CVxProfileItem::ExtractPathTail(tail), c.tail);
        EXPECT_STREQ(tail, c.tailRest);
    }
}

// Values saved by one profile are read back by a fresh profile whose items have different
// defaults, so the loaded values cannot come from the defaults.
TEST_F(CVxProfileItemTest, TypedItemsRoundTripThroughTheRegistry)
{
    CVxProfile profile("Test");
    auto& number = *static_cast<CVxProfileInt*>(profile.AddProfileItem(new CVxProfileInt("HKCU\\S\\Zahl", 5, 0)));
    auto& amount = *static_cast<CVxProfileFloat*>(profile.AddProfileItem(new CVxProfileFloat("HKCU\\S\\Betrag", 0.5, 0)));
    auto& flag = *static_cast<CVxProfileBool*>(profile.AddProfileItem(new CVxProfileBool("HKCU\\S\\Schalter", 0, 0)));
    auto& text = *static_cast<CVxProfileString*>(profile.AddProfileItem(new CVxProfileString("HKCU\\S\\Name", "x", 0)));
    EXPECT_EQ(static_cast<long>(number), 5);
    number = -42L;
    amount = 2.25;
    flag = 1;
    // The string holds a non-ASCII byte, which must survive the round trip unchanged.
    text = "M\xFCller";
    ASSERT_EQ(profile.Save(), 1);
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Test\\S", "Zahl"), "-42");
    // The float is stored as text with six decimals, and the bool as the word "True".
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Test\\S", "Betrag"), "2.250000");
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Test\\S", "Schalter"), "True");

    CVxProfile again("Test");
    auto& number2 = *static_cast<CVxProfileInt*>(again.AddProfileItem(new CVxProfileInt("HKCU\\S\\Zahl", 5, 0)));
    auto& amount2 = *static_cast<CVxProfileFloat*>(again.AddProfileItem(new CVxProfileFloat("HKCU\\S\\Betrag", 0, 0)));
    auto& flag2 = *static_cast<CVxProfileBool*>(again.AddProfileItem(new CVxProfileBool("HKCU\\S\\Schalter", 0, 0)));
    auto& text2 = *static_cast<CVxProfileString*>(again.AddProfileItem(new CVxProfileString("HKCU\\S\\Name", "", 0)));
    ASSERT_EQ(again.Load(), 1);
    EXPECT_EQ(static_cast<long>(number2), -42);
    EXPECT_DOUBLE_EQ(static_cast<double>(amount2), 2.25);
    EXPECT_EQ(static_cast<int>(flag2), 1);
    EXPECT_STREQ(static_cast<const char*>(text2), "M\xFCller");
}

// Immediate items (third constructor argument 1) write on every assignment and reload on every
// read. That is why the 99 planted from outside shows through the cast.
TEST_F(CVxProfileItemTest, ImmediateItemsSaveOnAssignmentAndLoadOnRead)
{
    CVxProfileInt writer("HKCU\\Sofort\\Wert", 0, 1);
    writer = 7L;
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Sofort", "Wert"), "7");
    WriteRegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Sofort", "Wert", "99");
    EXPECT_EQ(static_cast<long>(writer), 99);

    // A deferred item keeps an assigned value only in memory until Save, so the registry value
    // stays absent.
    CVxProfileInt deferred("HKCU\\Sofort\\Anders", 0, 0);
    deferred = 3L;
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Sofort", "Anders"), "<missing>");
}

// A Load that finds no value returns 0 and resets the item to its default, discarding the assigned
// "geaendert".
TEST_F(CVxProfileItemTest, FailedRegistryLoadFallsBackToTheDefault)
{
    CVxProfileString item("HKCU\\Nirgends\\Wert", "Vorgabe", 0);
    item = "geaendert";
    EXPECT_EQ(item.Load(), 0);
    EXPECT_STREQ(static_cast<const char*>(item), "Vorgabe");
}

// A 1000-character value must come back complete through Load.
TEST_F(CVxProfileItemTest, LongValuesAreReadWhole)
{
    const std::string longText(1000, 'x');
    WriteRegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Lang", "Text", longText);
    CVxProfileString item("HKCU\\Lang\\Text", "", 0);
    ASSERT_EQ(item.Load(), 1);
    EXPECT_EQ(std::string(static_cast<const char*>(item)), longText);
}

// Assigned text is parsed at once. The accepted true forms vary in letter case and include "1" and
// "ok". Everything else gives 0, including a trailing space ("ja "), the empty string and other
// numbers such as "2".
TEST_F(CVxProfileItemTest, BoolAcceptsGermanAndNumericForms)
{
    const std::pair<const char*, int> cases[] = {
        {"wahr", 1}, {"Ja", 1}, {"TRUE", 1}, {"true", 1}, {"1", 1}, {"ok", 1},
        {"nein", 0}, {"False", 0}, {"0", 0}, {"", 0}, {"ja ", 0}, {"2", 0},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        CVxProfileBool item("HKCU\\B\\Wert", 0, 0);
        item = text;
        EXPECT_EQ(static_cast<int>(item), expected);
    }
}

// Word arrays are stored as decimal numbers joined by semicolons.
TEST_F(CVxProfileItemTest, WordArraysAreSemicolonLists)
{
    CWordArray values;
    values.Add(3);
    values.Add(7);
    values.Add(11);
    CVxProfileWordArray item("HKCU\\W\\Liste", nullptr, 0);
    item = values;
    ASSERT_EQ(item.Save(), 1);
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\W", "Liste"), "3;7;11");

    CVxProfileWordArray reader("HKCU\\W\\Liste", nullptr, 0);
    ASSERT_EQ(reader.Load(), 1);
    CWordArray read;
    read.Add(99);
    // GetWordArray replaces the target's contents, so the 99 placed there beforehand is gone and
    // exactly three entries remain.
    reader.GetWordArray(&read);
    ASSERT_EQ(read.GetSize(), 3);
    EXPECT_EQ(read[0], 3);
    EXPECT_EQ(read[1], 7);
    EXPECT_EQ(read[2], 11);

    // Assigning empty text gives an empty array.
    reader = "";
    reader.GetWordArray(&read);
    EXPECT_EQ(read.GetSize(), 0);

    // A default array is turned into the same semicolon text.
    CVxProfileWordArray withDefault("HKCU\\W\\Fehlt", &values, 0);
    EXPECT_STREQ(withDefault.GetDefaultValue(), "3;7;11");
    reader.GetWordArray(nullptr); // no array: nothing happens
}

// The INI file starts out missing.
class CVxProfileIniTest : public testing::Test
{
protected:
    void SetUp() override { vxtest::ClearSettings(); }
};

// With profile "ITEMS.INI", the item writes to that file, in section Fenster under key Breite.
// GetPrivateProfileStringA reads it there directly to confirm.
TEST_F(CVxProfileIniTest, IniItemsUseTheBaseNameAsFileAndFirstKeyAsSection)
{
    CVxProfile profile("ITEMS.INI");
    auto& number = *static_cast<CVxProfileInt*>(profile.AddProfileItem(new CVxProfileInt("INI\\Fenster\\Breite", 1, 0)));
    number = 800L;
    ASSERT_EQ(number.Save(), 1);
    char buffer[64] = {};
    GetPrivateProfileStringA("Fenster", "Breite", "", buffer, sizeof buffer, "ITEMS.INI");
    EXPECT_STREQ(buffer, "800");

    // A second item, attached after construction, reads what the first one saved. Delete(0) then
    // removes the entry, so Exists drops to 0.
    CVxProfileInt reader("INI\\Fenster\\Breite", 1, 0);
    reader.Attach(&profile);
    ASSERT_EQ(reader.Load(), 1);
    EXPECT_EQ(static_cast<long>(reader), 800);
    EXPECT_EQ(reader.Exists(), 1);

    ASSERT_EQ(reader.Delete(0), 1);
    EXPECT_EQ(reader.Exists(), 0);
}

// Exists reports the entry as missing. It changes neither the default nor the value held in
// memory, which stays "aktuell".
TEST_F(CVxProfileIniTest, ExistsTreatsTheMarkerAsMissingAndRestoresTheItem)
{
    CVxProfile profile("ITEMS.INI");
    CVxProfileString missing("INI\\S\\Fehlt", "Vorgabe", 0);
    missing.Attach(&profile);
    missing = "aktuell";
    // The INI read of a missing entry returns the marker text as its default.
    EXPECT_EQ(missing.Exists(), 0);
    EXPECT_STREQ(missing.GetDefaultValue(), "Vorgabe");
    EXPECT_STREQ(static_cast<const char*>(missing), "aktuell");

    // A stored value equal to kInvalidMarker is indistinguishable from a missing entry.
    WritePrivateProfileStringA("S", "Marker", CVxProfileStrBase::kInvalidMarker, "ITEMS.INI");
    CVxProfileString marker("INI\\S\\Marker", "", 0);
    marker.Attach(&profile);
    EXPECT_EQ(marker.Exists(), 0);

    // For a registry item, Exists follows only what is stored: 0 before Save and 1 after it.
    CVxProfileString registryMissing("HKCU\\Nichts\\Da", "", 0);
    EXPECT_EQ(registryMissing.Exists(), 0);
    registryMissing = "da";
    ASSERT_EQ(registryMissing.Save(), 1);
    EXPECT_EQ(registryMissing.Exists(), 1);
}

// An INI item needs both a file and a section. Without a profile or an application the base name
// is empty, so Save and Load fail. With a single name after INI there is no section, so Save
// fails.
TEST_F(CVxProfileIniTest, IniItemWithoutFileOrSectionFails)
{
    CVxProfileString noFile("INI\\S\\Wert", "v", 0); // no profile, no application: no file
    EXPECT_EQ(noFile.Save(), 0);
    EXPECT_EQ(noFile.Load(), 0);
    CVxProfile profile("ITEMS.INI");
    CVxProfileString noSection("INI\\Wert", "v", 0);
    noSection.Attach(&profile);
    EXPECT_EQ(noSection.Save(), 0);
}

// Delete(0) removes the value and returns 0 once there is nothing left to remove. Delete(1)
// removes the key named by the item's whole path.
TEST_F(CVxProfileItemTest, DeleteRemovesValueOrKey)
{
    WriteRegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Del", "Wert", "1");
    WriteRegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Del\\Unter", "X", "1");
    CVxProfileString value("HKCU\\Del\\Wert", "", 0);
    EXPECT_EQ(value.Delete(0), 1);
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, "Software\\Velmora\\Del", "Wert"), "<missing>");
    EXPECT_EQ(value.Delete(0), 0); // already gone
    CVxProfileString key("HKCU\\Del\\Unter", "", 0);
    HKEY sub = nullptr;
    RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Velmora\\Del\\Unter", 0, KEY_WRITE, &sub);
    // The subkey is emptied first, so only the deletion of an empty key is covered here.
    RegDeleteValueA(sub, "X");
    RegCloseKey(sub);
    EXPECT_EQ(key.Delete(1), 1);
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Velmora\\Del\\Unter", 0, KEY_READ, &sub), ERROR_SUCCESS);
}

// A global block holding the bytes.
HGLOBAL MakeBlock(const std::vector<BYTE>& bytes)
{
    // The block is movable, and the caller frees it with GlobalFree.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}

std::vector<BYTE> BlockBytes(void* block)
{
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(static_cast<HGLOBAL>(block)));
    // Copies as many bytes as GlobalSize reports for the block.
    std::vector<BYTE> copy(bytes, bytes + GlobalSize(static_cast<HGLOBAL>(block)));
    GlobalUnlock(static_cast<HGLOBAL>(block));
    return copy;
}

// A 100-byte value is saved in the same key first. The 4-byte item read afterwards must report its
// own size.
TEST_F(CVxProfileBinTest, BlocksRoundTripWithTheirOwnSize)
{
    HGLOBAL big = MakeBlock(std::vector<BYTE>(100, 0xAB));
    CVxProfileBin large("HKCU\\Bin\\Gross", nullptr, 0);
    large = big;
    ASSERT_EQ(large.Save(), 1);

    HGLOBAL small = MakeBlock({1, 0, 2, 3});
    CVxProfileBin item("HKCU\\Bin\\Klein", nullptr, 1); // immediate: saved on assignment
    item = small;
    // The immediate item has already saved on assignment, so freeing the source blocks here does
    // not affect what reader loads.
    GlobalFree(small);
    GlobalFree(big);

    CVxProfileBin reader("HKCU\\Bin\\Klein", nullptr, 0);
    ASSERT_EQ(reader.Load(), 1);
    EXPECT_EQ(reader.GetDataSize(), 4u); // not the size of the largest value of the key
    // Casting to void* yields a global block that the caller must free.
    void* copy = static_cast<void*>(reader);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(BlockBytes(copy), (std::vector<BYTE>{1, 0, 2, 3}));
    GlobalFree(static_cast<HGLOBAL>(copy));
}

// The default block is freed before Load, yet GetData still returns 9, 8, so the item uses its own
// copy. GetData hands out a block that the caller frees.
TEST_F(CVxProfileBinTest, MissingValueGivesTheDefaultAndIniGivesNothing)
{
    HGLOBAL fallback = MakeBlock({9, 8});
    CVxProfileBin item("HKCU\\Bin\\Fehlt", fallback, 0);
    GlobalFree(fallback);
    EXPECT_EQ(item.Load(), 0);
    void* data = nullptr;
    ASSERT_EQ(item.GetData(data), 1);
    EXPECT_EQ(BlockBytes(data), (std::vector<BYTE>{9, 8}));
    GlobalFree(static_cast<HGLOBAL>(data));

    CVxProfileBin empty("HKCU\\Bin\\Leer", nullptr, 0);
    EXPECT_EQ(empty.GetDataSize(), 0u);
    // An item with no data reports size 0 and refuses to save.
    EXPECT_EQ(empty.Save(), 0);
    CVxProfileBin ini("INI\\S\\Bin", nullptr, 0);
    // A binary item at the INI location does not load.
    EXPECT_EQ(ini.Load(), 0);

    void* target = GlobalAlloc(GMEM_MOVEABLE, 3);
    // With a null source, CopyMemObject returns 0 and sets the target to null.
    EXPECT_EQ(CVxProfileBin::CopyMemObject(target, nullptr), 0);
    EXPECT_EQ(target, nullptr);
}
}
