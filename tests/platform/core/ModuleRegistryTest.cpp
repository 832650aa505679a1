/*
 * Checks the module registry that stands in for loaded modules. Test resource tables are
 * registered under names, appended to a search chain that starts with the application, and then
 * searched by the string, binary and resource-handle functions. The fixture registers two fresh
 * modules for each test. TearDown resets the resource handle, unregisters both modules and clears
 * the application's table, so chain order and lookups in one test never depend on another.
 * Registering alone does not make a module searchable, so tests that need lookups append the
 * modules to the chain themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/core/CString.h"
#include "platform/core/ModuleRegistry.h"
#include "platform/core/Resources.h"

namespace
{
using vx::ModuleRegistry;

// Ids 100 and 130 belong to the first module. Id 100 also exists in the second module, so the text
// that comes back shows which module was searched first.
const VxStringResource kFirstStrings[] = {
    {100, "erstes Modul", 12},
    {101, "nur im ersten", 13},
    {130, "Block neun", 10},
};
const unsigned char kBlob[] = {1, 2, 3, 4};
// One bitmap is found by numeric id and one menu by name. The menu claims only the first 2 bytes
// of the shared blob, so the reported size shows which entry matched.
const VxBinaryResource kFirstBinaries[] = {
    {"BITMAP", 29003, nullptr, kBlob, sizeof kBlob},
    {"MENU", 0, "EditMenu", kBlob, 2},
};
const VxResourceTable kFirstTable{kFirstStrings, 3, kFirstBinaries, 2};

const VxStringResource kSecondStrings[] = {
    {100, "zweites Modul", 13},
    {200, "nur im zweiten", 14},
};
const VxResourceTable kSecondTable{kSecondStrings, 2, nullptr, 0};

// Two test modules, registered for one test and gone after it.
class ModuleRegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The third argument is an address inside the module. Passing a table defined in this
        // program makes the module's path that of the test program.
        m_first = ModuleRegistry::Register("TestModuleEins", &kFirstTable, &kFirstTable);
        m_second = ModuleRegistry::Register("TestModuleZwei", &kSecondTable, &kSecondTable);
    }
    void TearDown() override
    {
        // The resource handle is cleared before unregistering, so a test that set it to one of
        // these modules leaves no handle pointing at a module that is gone.
        AfxSetResourceHandle(nullptr);
        ModuleRegistry::Unregister(m_first);
        ModuleRegistry::Unregister(m_second);
        ModuleRegistry::SetApplicationResources(nullptr);
    }

    HINSTANCE m_first = nullptr;
    HINSTANCE m_second = nullptr;
};

TEST_F(ModuleRegistryTest, ModulesAreFoundByHandleAndName)
{
    ASSERT_NE(m_first, nullptr);
    EXPECT_NE(m_first, m_second);
    // Registering an existing name again, in any case, returns the existing handle instead of a
    // new module, even with null tables.
    EXPECT_EQ(ModuleRegistry::Register("TESTMODULEEINS", nullptr, nullptr), m_first);   // same name, same module
    EXPECT_EQ(ModuleRegistry::FindByName("testmoduleeins"), m_first);
    // Lookup by name ignores case and a trailing .dll.
    EXPECT_EQ(ModuleRegistry::FindByName("TestModuleZwei.dll"), m_second);
    EXPECT_EQ(ModuleRegistry::FindByName("Unbekannt"), nullptr);
    EXPECT_EQ(ModuleRegistry::Name(m_first), "TestModuleEins");
    // The address lies in this test program, so that is the module's file.
    EXPECT_EQ(ModuleRegistry::Path(m_first), ModuleRegistry::Path(ModuleRegistry::Application()));
    EXPECT_FALSE(ModuleRegistry::Path(ModuleRegistry::Application()).empty());
    EXPECT_EQ(AfxGetInstanceHandle(), ModuleRegistry::Application());

    int notAModule = 0;
    // This address was never returned by Register, so each query must reject it rather than treat
    // it as a module.
    const auto bogus = reinterpret_cast<HINSTANCE>(&notAModule);
    EXPECT_FALSE(ModuleRegistry::IsModule(bogus));
    EXPECT_EQ(ModuleRegistry::Name(bogus), "");
    EXPECT_FALSE(ModuleRegistry::AppendToChain(bogus));
    EXPECT_EQ(ModuleRegistry::Register(nullptr, nullptr, nullptr), nullptr);
}

TEST_F(ModuleRegistryTest, TheChainStartsWithTheApplicationAndAppendsOnce)
{
    EXPECT_TRUE(ModuleRegistry::AppendToChain(m_first));
    EXPECT_TRUE(ModuleRegistry::AppendToChain(m_second));
    // Appending a module that is already in the chain still returns true, but it neither adds the
    // module twice nor moves it.
    EXPECT_TRUE(ModuleRegistry::AppendToChain(m_first));
    const auto chain = ModuleRegistry::Chain();
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front(), ModuleRegistry::Application());
    EXPECT_EQ(std::count(chain.begin(), chain.end(), m_first), 1);
    EXPECT_LT(std::find(chain.begin(), chain.end(), m_first), std::find(chain.begin(), chain.end(), m_second));
}

TEST_F(ModuleRegistryTest, StringsAreFoundAlongTheChainInOrder)
{
    CString text;
    // Only the chain is searched, and nothing has been appended yet.
    EXPECT_FALSE(text.LoadString(200));   // not in the chain yet
    ModuleRegistry::AppendToChain(m_first);
    ModuleRegistry::AppendToChain(m_second);

    EXPECT_TRUE(text.LoadString(100));
    EXPECT_EQ(text, "erstes Modul");       // the earlier module wins
    EXPECT_TRUE(text.LoadString(200));
    EXPECT_EQ(text, "nur im zweiten");
    // A failed load must leave the string as it was.
    text = "unver\xE4ndert";
    EXPECT_FALSE(text.LoadString(4711));
    EXPECT_EQ(text, "unver\xE4ndert");

    // A named module is asked first.
    EXPECT_TRUE(text.LoadString(m_second, 100));
    EXPECT_EQ(text, "zweites Modul");

    // The application's own strings come before every library's.
    static const VxStringResource appStrings[] = {{100, "Anwendung", 9}};
    // Static so the table outlives this statement; TearDown clears it again.
    static const VxResourceTable appTable{appStrings, 1, nullptr, 0};
    ModuleRegistry::SetApplicationResources(&appTable);
    EXPECT_TRUE(text.LoadString(100));
    EXPECT_EQ(text, "Anwendung");

    // So does a resource handle set by the application.
    AfxSetResourceHandle(m_second);
    EXPECT_EQ(AfxGetResourceHandle(), m_second);
    EXPECT_TRUE(text.LoadString(100));
    EXPECT_EQ(text, "zweites Modul");
}

TEST_F(ModuleRegistryTest, LoadStringCopiesTruncatesAndFailsCleanly)
{
    ModuleRegistry::AppendToChain(m_first);
    char buffer[32];
    // Returns the number of characters copied, 13 for this text, without the terminator.
    EXPECT_EQ(LoadStringA(nullptr, 101, buffer, sizeof buffer), 13);
    EXPECT_STREQ(buffer, "nur im ersten");
    char small[5];
    // A five-byte buffer holds four characters plus the terminator, so the copy is cut to 4.
    EXPECT_EQ(LoadString(m_first, 101, small, sizeof small), 4);
    EXPECT_STREQ(small, "nur ");
    std::strcpy(buffer, "alt");
    // An unknown id empties the buffer and returns 0.
    EXPECT_EQ(LoadStringA(nullptr, 4711, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    // A null buffer or a zero size copies nothing and returns 0.
    EXPECT_EQ(LoadStringA(nullptr, 101, nullptr, 10), 0);
    EXPECT_EQ(LoadStringA(nullptr, 101, buffer, 0), 0);

    EXPECT_TRUE(AfxLoadString(101, buffer, sizeof buffer));
    CString text;
    EXPECT_TRUE(AfxLoadString(130, text));
    EXPECT_EQ(text, "Block neun");
    // A CString built from an integer resource id loads that string rather than copying text.
    EXPECT_EQ(CString(MAKEINTRESOURCE(101)), "nur im ersten");
}

TEST_F(ModuleRegistryTest, BinariesByIdNameAndType)
{
    ModuleRegistry::AppendToChain(m_first);
    std::size_t size = 0;
    EXPECT_EQ(VxFindResourceData(nullptr, MAKEINTRESOURCE(29003), RT_BITMAP, &size), kBlob);
    EXPECT_EQ(size, sizeof kBlob);
    // The id may also be given as '#' followed by decimal digits, and the type name matches in any
    // case.
    EXPECT_EQ(VxFindResourceData(nullptr, "#29003", "bitmap", &size), kBlob);
    EXPECT_EQ(VxFindResourceData(nullptr, "editmenu", RT_MENU, &size), kBlob);
    EXPECT_EQ(size, 2u);
    // A wrong type finds nothing and sets the size to 0.
    EXPECT_EQ(VxFindResourceData(nullptr, MAKEINTRESOURCE(29003), RT_ICON, &size), nullptr);
    EXPECT_EQ(size, 0u);

    const HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCE(29003), RT_BITMAP);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(SizeofResource(nullptr, found), sizeof kBlob);
    EXPECT_EQ(LockResource(LoadResource(nullptr, found)), kBlob);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(29003), RT_BITMAP), m_first);
    // Strings are found by block: id 130 lies in block 130 / 16 + 1 = 9, which the first module
    // holds.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(130 / 16 + 1), RT_STRING), m_first);
    // When no module has the resource, the current resource handle is returned.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(999), RT_BITMAP), AfxGetResourceHandle());

    // Handles that did not come from FindResource are refused, not followed.
    int junk = 0;
    EXPECT_EQ(SizeofResource(nullptr, reinterpret_cast<HRSRC>(&junk)), 0u);
    EXPECT_EQ(LockResource(reinterpret_cast<HGLOBAL>(&junk)), nullptr);
}

TEST_F(ModuleRegistryTest, AnUnregisteredModuleLeavesTheChain)
{
    ModuleRegistry::AppendToChain(m_second);
    ASSERT_TRUE(ModuleRegistry::Unregister(m_second));
    const auto chain = ModuleRegistry::Chain();
    EXPECT_EQ(std::find(chain.begin(), chain.end(), m_second), chain.end());
    CString text;
    EXPECT_FALSE(text.LoadString(200));
    // The application itself cannot be unregistered.
    EXPECT_FALSE(ModuleRegistry::Unregister(ModuleRegistry::Application()));
    // Set to null so TearDown does not unregister this module a second time.
    m_second = nullptr;
}
}
