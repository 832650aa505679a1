/*
 * Exercises the directory specification against text and against the host file system. Text is
 * split into a drive and a subdirectory and upper-cased. Bad parts are refused without change,
 * while the forced forms strip them. Levels can be removed, appended and compared. Host paths from
 * vxtest::MakeTempDir go through WinPath before reaching the spec. So the spec's results are
 * compared with spec text, and the effects on disk with host paths. The test that changes the
 * current directory restores it itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/CVXDirSpec.h"
#include "tests/files/FilesTestSupport.h"

using filestest::WinPath;

namespace
{
TEST(CVXDirSpecTest, SetDirectorySplitsDriveAndUpperCases)
{
    CVXDirSpec dir;
    ASSERT_EQ(dir.SetDirectory("c:\\daten\\firma"), 1);
    EXPECT_STREQ(dir.GetDrive(), "C:");
    EXPECT_STREQ(dir.GetSubdirectory(), "\\DATEN\\FIRMA");
    EXPECT_STREQ(dir.GetDirectory(), "C:\\DATEN\\FIRMA");

    // Forward slashes come out as backslashes. Without a drive, the drive text is empty and the
    // subdirectory has no leading backslash.
    ASSERT_EQ(dir.SetDirectory("daten/firma"), 1);
    EXPECT_STREQ(dir.GetDrive(), "");
    EXPECT_STREQ(dir.GetSubdirectory(), "DATEN\\FIRMA");

    // A drive alone gives a directory that is just the drive text.
    ASSERT_EQ(dir.SetDirectory("d:"), 1);
    EXPECT_STREQ(dir.GetDirectory(), "D:");
}

TEST(CVXDirSpecTest, RefusedPartsLeaveTheSpecUnchanged)
{
    CVXDirSpec dir("c:\\daten");
    // Each text is refused both as a subdirectory and behind a drive. A trailing backslash,
    // wildcards and each character not allowed in names count as bad.
    const char* refused[] = {"\\daten\\", "\\da?ten", "\\da*ten", "\\a|b", "\\a<b", "\\a:b", "\\a\"b"};
    for (const char* text : refused) {
        EXPECT_EQ(dir.SetSubdirectory(text), 0) << text;
        EXPECT_EQ(dir.SetDirectory((std::string("e:") + text).c_str()), 0) << text;
    }
    // A digit is not taken as a drive, and the earlier value survives all the refusals above.
    EXPECT_EQ(dir.SetDrive("1"), 0);
    EXPECT_STREQ(dir.GetDirectory(), "C:\\DATEN");
    EXPECT_EQ(dir.SetSubdirectory("\\"), 1);
    // A null drive is accepted and clears the drive, so only the root backslash is left.
    EXPECT_EQ(dir.SetDrive(nullptr), 1);
    EXPECT_STREQ(dir.GetDirectory(), "\\");
}

TEST(CVXDirSpecTest, ForceFormsAlwaysStore)
{
    CVXDirSpec dir;
    // The forced form drops the wildcard characters and the trailing backslash instead of
    // refusing.
    dir.ForceSetDirectory("c:\\da?ten\\fir*ma\\");
    EXPECT_STREQ(dir.GetDirectory(), "C:\\DATEN\\FIRMA");
    dir.ForceSetDirectory("\\");
    EXPECT_STREQ(dir.GetSubdirectory(), "\\");
    // An unusable drive in the forced form leaves the drive empty.
    dir.ForceSetDrive("#");
    EXPECT_STREQ(dir.GetDrive(), "");
}

TEST(CVXDirSpecTest, LevelsAppendAndCompare)
{
    CVXDirSpec dir("c:\\daten\\firma");
    // The last level comes back with the drive but as a relative subdirectory, hence "C:FIRMA"
    // without a backslash.
    EXPECT_STREQ(dir.GetLastSubdirectory().GetDirectory(), "C:FIRMA");
    dir.RemoveLastSubdirectory();
    EXPECT_STREQ(dir.GetDirectory(), "C:\\DATEN");
    dir.RemoveLastSubdirectory();
    EXPECT_STREQ(dir.GetDirectory(), "C:\\");
    // Appending an absolute subdirectory to the drive root joins them without a doubled backslash.
    EXPECT_EQ(dir.AppendDirectory(CVXDirSpec("\\lohn\\2024")), 1);
    EXPECT_STREQ(dir.GetDirectory(), "C:\\LOHN\\2024");

    // Equality ignores case. Ordering compares the drive first: d:\a is greater than c:\b even
    // though a sorts before b.
    EXPECT_TRUE(CVXDirSpec("c:\\a") == CVXDirSpec("C:\\A"));
    EXPECT_TRUE(CVXDirSpec("c:\\a") != CVXDirSpec("\\a"));
    EXPECT_TRUE(CVXDirSpec("c:\\a") < CVXDirSpec("c:\\b"));
    EXPECT_TRUE(CVXDirSpec("d:\\a") > CVXDirSpec("c:\\b"));
}

TEST(CVXDirSpecTest, MakeNewCreatesEveryLevelAndExistsSeesIt)
{
    std::string host = vxtest::MakeTempDir("mk");
    CVXDirSpec dir(WinPath(host + "/Neu/Unter/Ebene"));
    // None of the three levels exists yet, so Exists gives 0 until DoMakeNew has created each of
    // them.
    EXPECT_EQ(dir.Exists(), 0);
    EXPECT_EQ(dir.DoMakeNew(), 1);
    EXPECT_EQ(dir.Exists(), 1);
    // Levels are stored in upper case and created so.
    EXPECT_TRUE(std::filesystem::is_directory(host + "/NEU/UNTER/EBENE"));
    filestest::WriteHostFile(host + "/datei");
    // A plain file at the path does not count as an existing directory.
    EXPECT_EQ(CVXDirSpec(WinPath(host + "/datei")).Exists(), 0);
}

TEST(CVXDirSpecTest, DiskFreeSpaceNeedsADrive)
{
    CVXDirSpec noDrive("\\daten");
    // Without a drive, both queries return 0. An unmapped drive letter also reports no free space.
    EXPECT_EQ(noDrive.DoGetDiskFreeSpace(), 0ul);
    EXPECT_EQ(noDrive.DoGetDriveType(), 0u);
    CVXDirSpec drive(WinPath(vxtest::MakeTempDir("free")));
    EXPECT_GT(drive.DoGetDiskFreeSpace(), 0ul);
    CVXDirSpec unmapped("q:\\");
    EXPECT_EQ(unmapped.DoGetDiskFreeSpace(), 0ul);
}

TEST(CVXDirSpecTest, LargestExistingCutsToTheDeepestExistingLevel)
{
    std::string host = vxtest::MakeTempDir("largest");
    std::filesystem::create_directories(host + "/a");
    CVXDirSpec dir(WinPath(host + "/a/fehlt/auch"));
    // The missing trailing levels are cut until an existing directory is reached. A path that
    // already exists stays as it was.
    EXPECT_EQ(dir.MakeLargestExisting(), 1);
    EXPECT_EQ(dir, CVXDirSpec(WinPath(host + "/a")));

    CVXDirSpec existing(WinPath(host));
    EXPECT_EQ(existing.MakeLargestExisting(), 1);
    EXPECT_EQ(existing, CVXDirSpec(WinPath(host)));
}

TEST(CVXDirSpecTest, MakeUniqueFindsAFreeDirectoryName)
{
    std::string host = vxtest::MakeTempDir("uniq");
    std::filesystem::create_directories(host + "/ARCHIV");
    // Padded to eight characters before the counter.
    CVXDirSpec dir(WinPath(host + "/archiv"));
    // "archiv" has six letters, so two underscores fill it to eight before the counter 2. The
    // expected text goes through the same constructor, so case and drive form match.
    EXPECT_EQ(dir.MakeUnique(), 1);
    EXPECT_STREQ(dir.GetDirectory(), CVXDirSpec(WinPath(host + "/archiv__2")).GetDirectory());
}

TEST(CVXDirSpecTest, CurrentDirectoryRoundTrip)
{
    std::string host = vxtest::MakeTempDir("cwd");
    std::filesystem::path before = std::filesystem::current_path();
    CVXDirSpec dir(WinPath(host));
    EXPECT_EQ(dir.DoSetCurrentDir(), 1);
    CVXDirSpec current;
    EXPECT_EQ(current.DoGetCurrentDir(), 1);
    EXPECT_EQ(current, dir);
    std::filesystem::current_path(before);
}
}
