/*
 * Tests the debug mode, which is read from the Debug value under the local-machine key and kept
 * after the first read. It also tests the helpers that read a module's version record and its
 * information items. The DebugModeTest fixture clears the registry value before and after each
 * test, and clears the kept mode with SetVxDebugMode(-1).
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame/ModuleServices.h"
#include "platform/sys/Registry.h"

namespace
{
// The key is created if needed and the raw bytes are stored with the given type, so values can be
// written with or without a terminating NUL.
void SetDebugValue(DWORD type, const std::string& bytes)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Velmora", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "Debug", 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

void RemoveDebugValue()
{
    HKEY key = nullptr;
    // Without the key there is no value to remove.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Velmora", 0, KEY_WRITE, &key) != ERROR_SUCCESS)
        return;
    RegDeleteValueA(key, "Debug");
    RegCloseKey(key);
}

// Each test starts without the value and without a kept mode, and leaves
// neither behind.
class DebugModeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RemoveDebugValue();
        // -1 drops the kept mode, so the next IsVxDebugMode reads the registry again.
        SetVxDebugMode(-1);
    }
    void TearDown() override
    {
        RemoveDebugValue();
        SetVxDebugMode(-1);
    }
};

TEST_F(DebugModeTest, ReadOnceFromTheLocalMachine)
{
    EXPECT_EQ(IsVxDebugMode(), 0);   // no value yet
    SetDebugValue(REG_SZ, std::string("3") + '\0');
    // The value written after the first read stays unseen until the kept mode is dropped on the
    // next line.
    EXPECT_EQ(IsVxDebugMode(), 0);   // still the kept value
    SetVxDebugMode(-1);
    EXPECT_EQ(IsVxDebugMode(), 3);
    // Any other value is kept directly, and the registry is not consulted.
    SetVxDebugMode(7);
    EXPECT_EQ(IsVxDebugMode(), 7);
}

TEST_F(DebugModeTest, OnlyTerminatedTextCounts)
{
    struct Case
    {
        DWORD type;
        std::string bytes;
        long expected;
    };
    // Leading digits of NUL-terminated REG_SZ or REG_EXPAND_SZ text count, so "12abc" gives 12 and
    // "-2" gives -2. A REG_DWORD, text without its NUL and the 300-digit text all give 0.
    const Case cases[] = {
        {REG_EXPAND_SZ, std::string("12abc") + '\0', 12},
        {REG_SZ, "5", 0},                                  // no NUL at the end
        {REG_DWORD, std::string("\x01\0\0\0", 4), 0},
        {REG_SZ, std::string(300, '9') + '\0', 0},         // longer than 260 characters
        {REG_SZ, std::string("-2") + '\0', -2},
    };
    for (const auto& c : cases) {
        SetDebugValue(c.type, c.bytes);
        SetVxDebugMode(-1);
        EXPECT_EQ(IsVxDebugMode(), c.expected) << c.bytes.substr(0, 8);
    }
}

TEST(ModuleVersionTest, AMissingModuleWritesZerosAndFails)
{
    unsigned major = 77, minor = 77, build = 77, revision = 77;
    // For a missing module, all four parts are set to 0 and the result is 0.
    EXPECT_EQ(VxGetModuleVersion(&major, &minor, &build, &revision, 0, "VxGibtEsNicht.dll"), 0);
    EXPECT_EQ(major, 0u);
    EXPECT_EQ(minor, 0u);
    EXPECT_EQ(build, 0u);
    EXPECT_EQ(revision, 0u);
    CString text("alt");
    // The text overload empties the string on failure.
    EXPECT_EQ(VxGetModuleVersion(text, 0, 0, "VxGibtEsNicht"), 0);
    EXPECT_TRUE(text.IsEmpty());
    // The test program has no record of its own.
    EXPECT_EQ(VxGetModuleVersion(&major, nullptr, nullptr, nullptr, -1, nullptr), 0);
    EXPECT_TRUE(GetLibVersion().IsEmpty());
}

// The build gives the library the project's version; the expected texts come
// from there, not from what the library reports elsewhere.
TEST(ModuleVersionTest, TheLibraryReportsItsRecord)
{
    unsigned parts[4] = {};
    // The four numbers are taken from the build's version string, so the expectations follow the
    // project version.
    ASSERT_EQ(std::sscanf(VX_TEST_PROJECT_VERSION, "%u.%u.%u.%u", &parts[0], &parts[1], &parts[2], &parts[3]), 4);
    CString fileVersion;
    // The module is found both as "vxtool" and as "libvxtool.so", as the calls below show.
    ASSERT_EQ(VxGetModuleInformation(fileVersion, "FileVersion", "vxtool"), 1);
    EXPECT_STREQ(fileVersion, VX_TEST_PROJECT_VERSION);

    unsigned major = 0, minor = 0, build = 0, revision = 0;
    ASSERT_NE(VxGetModuleVersion(&major, &minor, &build, &revision, 0, "vxtool"), 0);
    EXPECT_EQ(major, parts[0]);
    EXPECT_EQ(minor, parts[1]);
    EXPECT_EQ(build, parts[2]);
    EXPECT_EQ(revision, parts[3]);

    char expected[64];
    CString text;
    ASSERT_NE(VxGetModuleVersion(text, 0, 1, "libvxtool.so"), 0);
    std::snprintf(expected, sizeof expected, "%u.%02u.%02u.%04u", parts[0], parts[1], parts[2], parts[3]);
    EXPECT_STREQ(text, expected);
    ASSERT_NE(VxGetModuleVersion(text, 1, -1, "vxtool"), 0);
    std::snprintf(expected, sizeof expected, "%u.%02u", parts[0], parts[1]);
    EXPECT_STREQ(text, expected);
}

TEST(ModuleVersionTest, InformationItemsAndKeys)
{
    CString text;
    // Items 0 to 2 succeed, while 4 and -1 fail and empty the text; named keys such as
    // "FileVersion" work too, and unknown names or modules fail.
    EXPECT_EQ(VxGetModuleInformation(text, 0, "vxtool"), 1);
    EXPECT_STREQ(text, "Velmora");
    EXPECT_EQ(VxGetModuleInformation(text, 1, "vxtool"), 1);
    EXPECT_NE(std::string(text.GetString()).find("Werkzeugbibliothek f\xFCr"), std::string::npos) << text.GetString();
    EXPECT_EQ(VxGetModuleInformation(text, 2, "vxtool"), 1);
    EXPECT_NE(std::string(text.GetString()).find("Velmora"), std::string::npos);
    text = "alt";
    EXPECT_EQ(VxGetModuleInformation(text, 4, "vxtool"), 0);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(VxGetModuleInformation(text, -1, "vxtool"), 0);
    EXPECT_EQ(VxGetModuleInformation(text, "GibtEsNicht", "vxtool"), 0);
    EXPECT_EQ(VxGetModuleInformation(text, "ProductName", "VxGibtEsNicht"), 0);
}
}
