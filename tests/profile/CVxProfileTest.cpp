/*
 * Tests CVxProfile as a container of items keyed by path. It covers ownership and replacement of
 * items, creation through run-time classes, iteration by prefix, and batch Load and Save that
 * visit every item. ReadProfileLevel makes one item per value or subkey found at a registry or INI
 * level. CCountedItem counts its destructions in g_destroyed, so tests can see which items the
 * profile deletes and that none is deleted twice. CVxProfileExplorer is tested on the
 * installed-application keys under HKLM. Every fixture clears the registry and INI files first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "platform/sys/PrivateProfile.h"
#include "platform/sys/Registry.h"
#include "profile/Profile.h"
#include "tests/support/TestHome.h"

namespace
{
// Shared by all tests, so each test that reads it resets it first.
int g_destroyed = 0;

// Counts its destructions, to see who deletes items.
class CCountedItem : public CVxProfileString
{
    // The dynamic-creation macros and the default constructor let a profile create CCountedItem
    // through RUNTIME_CLASS.
    DECLARE_DYNCREATE(CCountedItem)
public:
    CCountedItem() = default;
    explicit CCountedItem(const char* path) : CVxProfileString(path, "", 0) {}
    ~CCountedItem() override { ++g_destroyed; }
};
IMPLEMENT_DYNCREATE(CCountedItem, CVxProfileString)

void WriteText(HKEY root, const char* key, const char* value, const char* text)
{
    HKEY created = nullptr;
    ASSERT_EQ(RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_WRITE, nullptr, &created, nullptr), ERROR_SUCCESS);
    RegSetValueExA(created, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                   static_cast<DWORD>(std::strlen(text) + 1));
    RegCloseKey(created);
}

// Collects the full paths of items whose path starts with prefix; an empty prefix collects all of
// them. A set makes the comparison independent of iteration order.
std::set<std::string> Paths(const CVxProfile& profile, const char* prefix = "")
{
    std::set<std::string> paths;
    POSITION position = nullptr;
    for (CVxProfileItem* item = profile.GetFirstProfileItem(position, prefix); item != nullptr;
         item = profile.GetNextProfileItem(position, prefix))
        paths.insert(item->GetPath().GetString());
    return paths;
}

// Every test starts with empty settings (registry and INI files), however
// many tests ran in the process before it.
class CVxProfileTest : public testing::Test
{
protected:
    void SetUp() override { vxtest::ClearSettings(); }
};

class CVxProfileExplorerTest : public testing::Test
{
protected:
    void SetUp() override { vxtest::ClearSettings(); }
};

// The profile deletes the items it still holds when it is destroyed. A removed item is detached
// (GetProfile returns null) and becomes the caller's: the count is 1 after the scope and 2 after
// the explicit delete.
TEST_F(CVxProfileTest, OwnsItsItemsButNotRemovedOnes)
{
    g_destroyed = 0;
    auto* kept = new CCountedItem("HKCU\\A\\Eins");
    auto* removed = new CCountedItem("HKCU\\A\\Zwei");
    {
        CVxProfile profile("P");
        EXPECT_EQ(profile.AddProfileItem(kept), kept);
        EXPECT_EQ(kept->GetProfile(), &profile);
        profile.AddProfileItem(removed);
        EXPECT_EQ(profile.GetHashTableSize(), 10u);
        EXPECT_EQ(profile.RemoveProfileItem("HKCU\\A\\Zwei"), 1);
        // A second removal of the same path finds nothing and returns 0.
        EXPECT_EQ(profile.RemoveProfileItem("HKCU\\A\\Zwei"), 0);
        EXPECT_EQ(profile.GetProfileItem("HKCU\\A\\Zwei"), nullptr);
        EXPECT_EQ(profile.GetProfileItem("HKCU\\A\\Eins"), kept);
    }
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(removed->GetProfile(), nullptr);
    delete removed;
    EXPECT_EQ(g_destroyed, 2);
}

// A second item with the same path takes over the map entry, but the first stays alive and
// attached until the profile goes. Entering the first again does not make it owned twice, so
// exactly two destructions follow.
TEST_F(CVxProfileTest, AddingTheSamePathReplacesButKeepsTheOldItemUntilTheProfileGoes)
{
    g_destroyed = 0;
    {
        CVxProfile profile("P");
        auto* first = profile.AddProfileItem(new CCountedItem("HKCU\\A\\Wert"));
        auto* second = new CCountedItem("HKCU\\A\\Wert");
        profile.AddProfileItem(second);
        EXPECT_EQ(g_destroyed, 0);
        EXPECT_EQ(profile.GetCount(), 1);
        EXPECT_EQ(profile.GetProfileItem("HKCU\\A\\Wert"), second);
        // The replaced item still works where it was.
        EXPECT_EQ(first->GetProfile(), &profile);
        EXPECT_STREQ(first->GetRegistryKeyPath(), "Software\\Velmora\\P\\A");
        // Adding the item that already holds the entry changes nothing.
        profile.AddProfileItem(second); // again: nothing happens to it
        EXPECT_EQ(g_destroyed, 0);
        // Entered again, the first one is a map entry once more, not twice owned.
        profile.AddProfileItem(first);
        EXPECT_EQ(profile.GetProfileItem("HKCU\\A\\Wert"), first);
    }
    EXPECT_EQ(g_destroyed, 2);
}

TEST_F(CVxProfileTest, ReadingALevelKeepsTheItemsACallerHolds)
{
    WriteText(HKEY_CURRENT_USER, "Software\\Velmora\\Stufe\\Druck", "Rand", "10");
    WriteText(HKEY_CURRENT_USER, "Software\\Velmora\\Stufe\\Druck", "Kopf", "ja");
    g_destroyed = 0;
    {
        CVxProfile profile("Stufe");
        auto* held = static_cast<CVxProfileString*>(
            profile.CreateProfileItem(RUNTIME_CLASS(CCountedItem), "HKCU\\Druck\\Rand", "", 0));
        ASSERT_NE(held, nullptr);
        ASSERT_EQ(profile.ReadProfileLevel(RUNTIME_CLASS(CCountedItem), "HKCU\\Druck"), 1);
        CVxProfileItem* firstRead = profile.GetProfileItem("HKCU\\Druck\\Kopf");
        // The second read replaces both entries made by the first, so firstRead becomes a replaced
        // item too. Together with held, which the first read replaced, that makes three replaced
        // items and two live entries.
        ASSERT_EQ(profile.ReadProfileLevel(RUNTIME_CLASS(CCountedItem), "HKCU\\Druck"), 1);
        EXPECT_EQ(g_destroyed, 0);
        // The held item and the first read's items are still whole objects.
        ASSERT_EQ(held->Load(), 1);
        EXPECT_STREQ(static_cast<const char*>(*held), "10");
        EXPECT_EQ(firstRead->Load(), 1);
        EXPECT_EQ(profile.GetCount(), 2);
    }
    // Nothing leaks: the two map entries and the three replaced items.
    EXPECT_EQ(g_destroyed, 5);
}

// After removal, and even after its profile is destroyed, an item keeps writing to the key of that
// profile's base name.
TEST_F(CVxProfileTest, ARemovedItemKeepsItsPlaceInTheRegistry)
{
    auto* item = static_cast<CVxProfileString*>(nullptr);
    {
        CVxProfile profile("Prog");
        item = static_cast<CVxProfileString*>(
            profile.CreateProfileItem(RUNTIME_CLASS(CVxProfileString), "HKCU\\Fenster\\Titel", "", 0));
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(profile.RemoveProfileItem("HKCU\\Fenster\\Titel"), 1);
        EXPECT_EQ(item->GetProfile(), nullptr);
    }
    // The profile is gone; the caller's item still names the same key.
    EXPECT_STREQ(item->GetRegistryKeyPath(), "Software\\Velmora\\Prog\\Fenster");
    *item = "Haupt";
    ASSERT_EQ(item->Save(), 1);
    // A new profile of the same name reads what the orphaned item saved.
    CVxProfile again("Prog");
    auto* check = static_cast<CVxProfileString*>(
        again.CreateProfileItem(RUNTIME_CLASS(CVxProfileString), "HKCU\\Fenster\\Titel", "", 0));
    ASSERT_EQ(check->Load(), 1);
    EXPECT_STREQ(static_cast<const char*>(*check), "Haupt");
    // Entered into another profile, the item follows that one.
    CVxProfile other("Andere");
    other.AddProfileItem(item);
    EXPECT_STREQ(item->GetRegistryKeyPath(), "Software\\Velmora\\Andere\\Fenster");
}

// Adding an item to a second profile takes it out of the first (count 0), and its base name
// follows the new profile. Only one destruction happens.
TEST_F(CVxProfileTest, AnItemMovesBetweenProfilesWithoutDoubleDeletion)
{
    g_destroyed = 0;
    {
        CVxProfile first("A");
        CVxProfile second("B");
        auto* item = first.AddProfileItem(new CCountedItem("HKCU\\S\\Wert"));
        second.AddProfileItem(item);
        EXPECT_EQ(first.GetCount(), 0);
        EXPECT_EQ(item->GetBaseName(), CString("B"));
    }
    EXPECT_EQ(g_destroyed, 1);
}

// A null class, or a class that is not a profile item, gives null and adds nothing. Otherwise the
// item is built from path, default text and immediate flag, and entered into the map.
TEST_F(CVxProfileTest, CreatesItemsThroughRunTimeClasses)
{
    CVxProfile profile("P");
    EXPECT_EQ(profile.CreateProfileItem(nullptr, "HKCU\\A\\B", "x", 0), nullptr);
    EXPECT_EQ(profile.CreateProfileItem(RUNTIME_CLASS(CVxProfile), "HKCU\\A\\B", "x", 0), nullptr);
    EXPECT_EQ(profile.GetCount(), 0);

    CVxProfileItem* item = profile.CreateProfileItem(RUNTIME_CLASS(CVxProfileInt), "HKLM\\A\\Zahl", "12", 1);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->IsKindOf(RUNTIME_CLASS(CVxProfileInt)));
    EXPECT_EQ(item->GetLocation(), VX_PROFILE_HKLM);
    EXPECT_EQ(item->IsImmediate(), 1);
    EXPECT_EQ(profile.GetProfileItem("HKLM\\A\\Zahl"), item);
    // Immediate: the read loads, and a missing value gives the default text.
    EXPECT_EQ(static_cast<long>(*static_cast<CVxProfileInt*>(item)), 12);

    // For a binary item the default text is ignored, and the item starts with no data.
    CVxProfileItem* binary = profile.CreateProfileItem(RUNTIME_CLASS(CVxProfileBin), "HKCU\\A\\Bin", "ignored", 0);
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(static_cast<CVxProfileBin*>(binary)->GetDataSize(), 0u);
}

// Prefix matching compares the start of the path with case. "hkcu" finds nothing, and
// "HKCU\\Fenster" excludes the HKCU Farben item and the HKLM one.
TEST_F(CVxProfileTest, IteratesByPrefixWithCase)
{
    CVxProfile profile("P");
    for (const char* path : {"HKCU\\Fenster\\X", "HKCU\\Fenster\\Y", "HKCU\\Farben\\Rot", "HKLM\\Fenster\\Z"})
        profile.CreateProfileItem(RUNTIME_CLASS(CVxProfileString), path, "", 0);
    EXPECT_EQ(Paths(profile, "HKCU\\Fenster"), (std::set<std::string>{"HKCU\\Fenster\\X", "HKCU\\Fenster\\Y"}));
    EXPECT_EQ(Paths(profile, "hkcu\\Fenster"), std::set<std::string>{});
    EXPECT_EQ(Paths(profile).size(), 4u);
    POSITION position = nullptr;
    // A default-constructed profile has nothing to iterate.
    EXPECT_EQ(CVxProfile().GetFirstProfileItem(position, ""), nullptr);
}

// Save and Load visit every item and return 1 only if all of them succeed. The profile name "P"
// serves as the INI file, so both items succeed in the first round.
TEST_F(CVxProfileTest, LoadAndSaveTryEveryItem)
{
    CVxProfile profile("P");
    auto* good = static_cast<CVxProfileString*>(
        profile.CreateProfileItem(RUNTIME_CLASS(CVxProfileString), "HKCU\\S\\Gut", "", 0));
    auto* bad = static_cast<CVxProfileString*>(
        profile.CreateProfileItem(RUNTIME_CLASS(CVxProfileString), "INI\\S\\Schlecht", "", 0)); // no file "P"? it is one
    *good = "1";
    *bad = "2";
    EXPECT_EQ(profile.Save(), 1);
    EXPECT_EQ(profile.Load(), 1);

    // A binary item with no data cannot save, so Save now returns 0. The string item is still
    // written.
    profile.CreateProfileItem(RUNTIME_CLASS(CVxProfileBin), "HKCU\\S\\Leer", nullptr, 0); // nothing to save
    *good = "3";
    EXPECT_EQ(profile.Save(), 0);
    CVxProfileString check("HKCU\\S\\Gut", "", 0);
    check.Attach(&profile);
    ASSERT_EQ(check.Load(), 1);
    EXPECT_STREQ(static_cast<const char*>(check), "3"); // the failure did not stop the others
    // Load fails because the binary item's value was never stored.
    EXPECT_EQ(profile.Load(), 0);
}

// SetLocation changes every item's location, and an unknown word leaves the location unchanged.
TEST_F(CVxProfileTest, SetLocationMovesEveryItem)
{
    CVxProfile profile("P");
    auto* item = profile.CreateProfileItem(RUNTIME_CLASS(CVxProfileString), "HKCU\\S\\Wert", "", 0);
    profile.SetLocation("HKLM");
    EXPECT_EQ(item->GetLocation(), VX_PROFILE_HKLM);
    profile.SetLocation("nirgends");
    EXPECT_EQ(item->GetLocation(), VX_PROFILE_HKLM);
}

// ReadProfileLevel creates one item per value (Rand, Kopf) and per subkey (Seite) directly below
// the level, and keeps the dummy item already held.
TEST_F(CVxProfileTest, ReadProfileLevelListsValuesAndSubkeys)
{
    WriteText(HKEY_CURRENT_USER, "Software\\Velmora\\Lohn\\Druck", "Rand", "10");
    WriteText(HKEY_CURRENT_USER, "Software\\Velmora\\Lohn\\Druck", "Kopf", "ja");
    WriteText(HKEY_CURRENT_USER, "Software\\Velmora\\Lohn\\Druck\\Seite", "Breite", "1");
    CVxProfile profile("Lohn");
    profile.CreateProfileItem(RUNTIME_CLASS(CVxProfileString), "HKCU\\Druck\\dummy", "mine", 0);
    ASSERT_EQ(profile.ReadProfileLevel(RUNTIME_CLASS(CVxProfileString), "HKCU\\Druck"), 1);
    EXPECT_EQ(Paths(profile), (std::set<std::string>{"HKCU\\Druck\\Rand", "HKCU\\Druck\\Kopf", "HKCU\\Druck\\Seite",
                                                     "HKCU\\Druck\\dummy"}));
    // The subkey and the own item hold no value: Load reports that, but still
    // loads the others.
    EXPECT_EQ(profile.Load(), 0);
    EXPECT_STREQ(static_cast<const char*>(*static_cast<CVxProfileString*>(profile.GetProfileItem("HKCU\\Druck\\Rand"))),
                 "10");
    // An item of the probe's path that was there already is left alone.
    EXPECT_NE(profile.GetProfileItem("HKCU\\Druck\\dummy"), nullptr);

    // A missing key, an unknown location word and a null path each return 0.
    EXPECT_EQ(profile.ReadProfileLevel(RUNTIME_CLASS(CVxProfileString), "HKCU\\Fehlt"), 0);
    EXPECT_EQ(profile.ReadProfileLevel(RUNTIME_CLASS(CVxProfileString), "XYZ\\Druck"), 0);
    EXPECT_EQ(profile.ReadProfileLevel(RUNTIME_CLASS(CVxProfileString), nullptr), 0);
}

// "INI\\Fenster" reads only the keys of section Fenster, while "INI" alone reads the keys of every
// section, named section then key. The run-time class decides the item type, so Load yields the
// integer 600.
TEST_F(CVxProfileTest, ReadProfileLevelReadsIniSections)
{
    WritePrivateProfileStringA("Fenster", "Breite", "800", "LEVEL.INI");
    WritePrivateProfileStringA("Fenster", "Hoehe", "600", "LEVEL.INI");
    WritePrivateProfileStringA("Farben", "Rot", "255", "LEVEL.INI");
    CVxProfile one("LEVEL.INI");
    ASSERT_EQ(one.ReadProfileLevel(RUNTIME_CLASS(CVxProfileInt), "INI\\Fenster"), 1);
    EXPECT_EQ(Paths(one), (std::set<std::string>{"INI\\Fenster\\Breite", "INI\\Fenster\\Hoehe"}));
    ASSERT_EQ(one.Load(), 1);
    EXPECT_EQ(static_cast<long>(*static_cast<CVxProfileInt*>(one.GetProfileItem("INI\\Fenster\\Hoehe"))), 600);

    CVxProfile all("LEVEL.INI");
    ASSERT_EQ(all.ReadProfileLevel(RUNTIME_CLASS(CVxProfileString), "INI"), 1);
    EXPECT_EQ(Paths(all), (std::set<std::string>{"INI\\Fenster\\Breite", "INI\\Fenster\\Hoehe", "INI\\Farben\\Rot"}));
}

TEST_F(CVxProfileTest, LongIniListsAreReadWhole)
{
    // Written in one go: more keys than the customary list buffer holds.
    WritePrivateProfileStringA("Viele", "Erster", "1", "MANY.INI");
    std::string content = "[Viele]\n";
    for (int i = 0; i < 1500; ++i)
        content += "Schluessel" + std::to_string(i) + "=1\n";
    // Opened with "w", the file is rewritten, so the earlier Erster entry is gone and exactly 1500
    // keys remain.
    FILE* file = std::fopen((vxtest::TestHome() + "/windows/MANY.INI").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(content.c_str(), file);
    std::fclose(file);
    CVxProfile profile("MANY.INI");
    ASSERT_EQ(profile.ReadProfileLevel(RUNTIME_CLASS(CVxProfileString), "INI\\Viele"), 1);
    EXPECT_EQ(profile.GetCount(), 1500);
}

// The explorer lists the subkeys of Installiert under HKLM and fills info with the key name and
// the Name, Exe and LDC values. Both calls return 0 while the key does not exist and after the
// last entry. GetFirstVxApp starts over, and the info object can be copied.
TEST_F(CVxProfileExplorerTest, ListsInstalledApplications)
{
    CVxProfileExplorer explorer;
    CVxProfileAppInfo info;
    EXPECT_EQ(explorer.GetFirstVxApp(&info), 0); // no key yet
    EXPECT_EQ(explorer.GetNextVxApp(&info), 0);

    WriteText(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Installiert\\FIBU", "Name", "Finanzbuchhaltung");
    WriteText(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Installiert\\FIBU", "Exe", "fibu.exe");
    WriteText(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Installiert\\LOHN", "Name", "Lohn");
    WriteText(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Installiert\\LOHN", "LDC", "7");

    ASSERT_EQ(explorer.GetFirstVxApp(&info), 1);
    EXPECT_STREQ(info.m_strKeyName, "FIBU");
    EXPECT_STREQ(info.m_strName, "Finanzbuchhaltung");
    EXPECT_STREQ(info.m_strExe, "fibu.exe");
    EXPECT_STREQ(info.m_strLDC, "");
    ASSERT_EQ(explorer.GetNextVxApp(&info), 1);
    EXPECT_STREQ(info.m_strKeyName, "LOHN");
    EXPECT_STREQ(info.m_strExe, ""); // missing values are empty, not left over
    EXPECT_STREQ(info.m_strLDC, "7");
    EXPECT_EQ(explorer.GetNextVxApp(&info), 0);

    ASSERT_EQ(explorer.GetFirstVxApp(&info), 1); // starts again
    EXPECT_STREQ(info.m_strKeyName, "FIBU");
    CVxProfileAppInfo copy = info;
    EXPECT_STREQ(copy.m_strName, "Finanzbuchhaltung");
}
}
