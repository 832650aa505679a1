/*
 * Tests the translation between Windows paths and host paths. FullWindowsPath normalises a path as
 * text, ToHostPath resolves each component on disk without regard to case, and VX_DRIVE_<letter>
 * variables map drives to host roots, with C: at "/". ScopedEnvironment and ScopedDirectory undo
 * their change in the destructor, so one test's variable or working directory does not reach the
 * next.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/sys/HostPath.h"
#include "tests/support/TestHome.h"

namespace
{
// Sets an environment variable for one test.
struct ScopedEnvironment
{
    // The name is kept so the destructor can unset the same variable.
    std::string name;
    ScopedEnvironment(const char* variable, const std::string& value) : name(variable)
    {
        ::setenv(variable, value.c_str(), 1);
    }
    ~ScopedEnvironment() { ::unsetenv(name.c_str()); }
};

// Changes the current directory for one test.
struct ScopedDirectory
{
    char previous[4096] = {};
    explicit ScopedDirectory(const std::string& directory)
    {
        // A failed getcwd or chdir is recorded as a test failure instead of stopping the test. The
        // destructor still changes back to previous.
        if (!::getcwd(previous, sizeof previous) || ::chdir(directory.c_str()) != 0)
            ADD_FAILURE() << "cannot enter " << directory;
    }
    ~ScopedDirectory() { (void)::chdir(previous); }
};

TEST(HostPathTest, FullWindowsPathsAreFormedInText)
{
    std::string base = vxtest::MakeTempDir("full");
    // Relative inputs are resolved against the current directory, so the test moves into base.
    ScopedDirectory here(base);
    std::string current = vx::FromHostPath(base).Std();
    struct Case
    {
        const char* input;
        std::string expected;
    };
    // "." and ".." are resolved as text, the drive letter is upper-cased, and doubled separators
    // collapse into one. A rooted path without a drive gets C:, and ".." at the root stays at the
    // root.
    const Case cases[] = {
        {"C:\\Daten\\Firma\\..\\Lohn\\.\\x.txt", "C:\\Daten\\Lohn\\x.txt"},
        {"c:/daten//firma/", "C:\\daten\\firma\\"},
        {"\\tmp\\a", "C:\\tmp\\a"},
        {"/tmp/a", "C:\\tmp\\a"},
        {"C:\\..\\..", "C:\\"},
        {"bericht.txt", current + "\\bericht.txt"},
        {"..\\x", current.substr(0, current.rfind('\\')) + "\\x"},
    };
    for (const auto& c : cases) {
        CString full;
        ASSERT_TRUE(vx::FullWindowsPath(c.input, full)) << c.input;
        EXPECT_EQ(full.Std(), c.expected) << c.input;
    }
    CString full;
    // UNC paths, empty text and null are refused.
    EXPECT_FALSE(vx::FullWindowsPath("\\\\server\\share\\x", full));
    EXPECT_FALSE(vx::FullWindowsPath("", full));
    EXPECT_FALSE(vx::FullWindowsPath(nullptr, full));
}

TEST(HostPathTest, ComponentsAreFoundWithoutRegardToCase)
{
    std::string base = vxtest::MakeTempDir("case");
    ::mkdir((base + "/daten").c_str(), 0700);
    ::mkdir((base + "/daten/firma").c_str(), 0700);
    std::ofstream(base + "/daten/firma/bericht.txt") << "x";
    // The non-ASCII file name is stored as UTF-8 on disk.
    std::ofstream(base + "/daten/firma/prüfung.txt") << "x";   // UTF-8 on disk

    std::string windows = vx::FromHostPath(base).Std();
    EXPECT_EQ(vx::ToHostPath((windows + "\\DATEN\\FIRMA\\BERICHT.TXT").c_str()), base + "/daten/firma/bericht.txt");
    // The request spells the name in single-byte characters and in upper case, and it must still
    // match the UTF-8 name on disk.
    EXPECT_EQ(vx::ToHostPath((windows + "\\Daten\\Firma\\PR\xDC" "FUNG.TXT").c_str()),
              base + "/daten/firma/prüfung.txt");
    // A missing level keeps the spelling given from there on.
    EXPECT_EQ(vx::ToHostPath((windows + "\\DATEN\\Neu\\Datei.TXT").c_str()), base + "/daten/Neu/Datei.TXT");
}

TEST(HostPathTest, ExactNamesWinOverOtherCases)
{
    std::string base = vxtest::MakeTempDir("exact");
    std::ofstream(base + "/Name.txt") << "a";
    std::ofstream(base + "/name.txt") << "b";
    std::string windows = vx::FromHostPath(base).Std();
    EXPECT_EQ(vx::ToHostPath((windows + "\\name.txt").c_str()), base + "/name.txt");
    EXPECT_EQ(vx::ToHostPath((windows + "\\Name.txt").c_str()), base + "/Name.txt");
    // Without an exact match the first in byte order is taken.
    EXPECT_EQ(vx::ToHostPath((windows + "\\NAME.TXT").c_str()), base + "/Name.txt");
}

TEST(HostPathTest, DrivesMapThroughTheDriveTable)
{
    std::string root = vxtest::MakeTempDir("drive");
    ::mkdir((root + "/Lohn").c_str(), 0700);
    // The trailing slash given for the root is dropped, as the DriveRoot check shows.
    ScopedEnvironment drive("VX_DRIVE_Q", root + "/");
    EXPECT_EQ(vx::DriveRoot(17), root);
    // C: maps to the host root "/", and a drive without a mapping gives an empty string.
    EXPECT_EQ(vx::DriveRoot(3), "/");
    EXPECT_EQ(vx::DriveRoot(25), "");
    EXPECT_EQ(vx::ToHostPath("q:\\LOHN\\x.dat"), root + "/Lohn/x.dat");
    // A path on a drive without a mapping translates to an empty host path.
    EXPECT_EQ(vx::ToHostPath("Y:\\x"), "");
    // The most specific root names a host path.
    EXPECT_EQ(vx::FromHostPath(root + "/Lohn/x.dat").Std(), "Q:\\Lohn\\x.dat");
    // A host path under no other root falls to C:.
    EXPECT_EQ(vx::FromHostPath("/usr/lib").Std(), "C:\\usr\\lib");
    {
        ScopedDirectory inside(root + "/Lohn");
        // The current drive follows the host working directory: it is Q: inside Q:'s root.
        EXPECT_EQ(vx::CurrentDrive(), 17);
        CString full;
        ASSERT_TRUE(vx::FullWindowsPath("x.dat", full));
        EXPECT_EQ(full.Std(), "Q:\\Lohn\\x.dat");
    }
}

TEST(HostPathTest, NamesCompareAsTheFileSystemDoes)
{
    // Case folding covers bytes above 0x7F as well as ASCII.
    EXPECT_TRUE(vx::EqualNoCase("Stra\xDF" "e", "STRA\xDF" "E"));
    EXPECT_TRUE(vx::EqualNoCase("\xE4\xF6\xFC", "\xC4\xD6\xDC"));
    // A prefix does not count as equal.
    EXPECT_FALSE(vx::EqualNoCase("a", "ab"));
}
}
