/*
 * Tests full paths made of a directory spec and a file spec. Covered are joining with one
 * separator, splitting and refusing text, unique names and short descriptions. Copy, move and
 * remove are run on the host file system, along with status reading, temporary files, and the
 * search through a given directory, the Windows directory and PATH. The copy tests check that a
 * symbolic link at the target is replaced rather than written through, and that a failed copy
 * leaves no file. PathSearchTest saves PATH in SetUp and restores it in TearDown, because its
 * tests point PATH at chosen directories.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/CVXPathSpec.h"
#include "files/FileRightsAndCopy.h"
#include "platform/sys/HostPath.h"
#include "tests/files/FilesTestSupport.h"

using filestest::WinPath;

namespace
{
// One row: drive and subdirectory for a CVXDirSpec, the file name, and the joined path expected.
struct JoinCase
{
    const char* drive;
    const char* subdirectory;
    const char* file;
    const char* path;
};

TEST(CVXPathSpecTest, GetPathJoinsWithOneBackslash)
{
    // A root subdirectory is not doubled before the name. An empty file name leaves just the
    // directory. No drive and no subdirectory leave the bare name.
    const JoinCase cases[] = {
        {"C:", "\\", "a.txt", "C:\\a.txt"},
        {"C:", "\\DATEN", "a.txt", "C:\\DATEN\\a.txt"},
        {"C:", "\\DATEN", "", "C:\\DATEN"},
        {"", "", "a.txt", "a.txt"},
        {"", "DATEN", "a.txt", "DATEN\\a.txt"},
    };
    for (const JoinCase& c : cases) {
        CVXDirSpec dir;
        ASSERT_EQ(dir.SetDrive(c.drive), 1);
        ASSERT_EQ(dir.SetSubdirectory(c.subdirectory), 1);
        CVXPathSpec path;
        path.SetPath(dir, CVXFileSpec(c.file));
        EXPECT_STREQ(path.GetPath(), c.path);
    }
}

TEST(CVXPathSpecTest, SetPathSplitsAndRefusesWithoutChange)
{
    // The directory part is upper-cased and the file name lower-cased, as with the separate specs.
    CVXPathSpec path("c:\\Daten\\Firma\\Bericht.TXT");
    EXPECT_STREQ(path.GetDirSpec().GetDirectory(), "C:\\DATEN\\FIRMA");
    EXPECT_STREQ(path.GetFileSpec().GetFileName(), "bericht.txt");

    EXPECT_EQ(path.SetPath("c:\\archiv.tar.gz"), 1);
    EXPECT_STREQ(path.GetPath(), "C:\\archiv.tar.gz");
    // A wildcard in a level, or a 256-character name, refuses the whole path, and the previous
    // path stays.
    EXPECT_EQ(path.SetPath("c:\\da?ten\\x.txt"), 0);
    EXPECT_EQ(path.SetPath(("c:\\" + std::string(256, 'n')).c_str()), 0);
    EXPECT_STREQ(path.GetPath(), "C:\\archiv.tar.gz");

    // The forced form strips the ? and | characters from both parts instead of refusing.
    path.ForceSetPath("c:\\da?ten\\x|y.txt");
    EXPECT_STREQ(path.GetPath(), "C:\\DATEN\\xy.txt");
}

TEST(CVXPathSpecTest, MakeUniqueCountsOnAfterNine)
{
    std::string host = vxtest::MakeTempDir("unique");
    CVXPathSpec path(WinPath(host + "/bericht.txt"));
    // A name not yet on disk is kept unchanged.
    EXPECT_EQ(path.MakeUnique(), 1);
    EXPECT_STREQ(path.GetFileSpec().GetFileName(), "bericht.txt");

    filestest::WriteHostFile(host + "/bericht.txt");
    // Once bericht.txt exists, the counter starts at 2 behind an underscore.
    EXPECT_EQ(path.MakeUnique(), 1);
    EXPECT_STREQ(path.GetFileSpec().GetFileName(), "bericht_2.txt");

    for (int i = 2; i <= 9; ++i)
        filestest::WriteHostFile(host + "/bericht_" + std::to_string(i) + ".txt");
    CVXPathSpec again(WinPath(host + "/bericht.txt"));
    EXPECT_EQ(again.MakeUnique(), 1);
    // With bericht_2 to bericht_9 taken, the two-digit counter 10 replaces the underscore, giving
    // bericht10.txt.
    EXPECT_STREQ(again.GetFileSpec().GetFileName(), "bericht10.txt");

    CVXPathSpec noBase(WinPath(host + "/.txt"));
    EXPECT_EQ(noBase.MakeUnique(), 1);
    // A path that has only an extender is expected to get the base name "unique".
    EXPECT_STREQ(noBase.GetFileSpec().GetFileName(), "unique.txt");
}

TEST(CVXPathSpecTest, ShortDescriptionKeepsDriveLastLevelAndName)
{
    // More than one level between drive and name collapses to ".." plus the last level. One level,
    // or the root, is shown whole, and an empty spec gives an empty text.
    EXPECT_STREQ(CVXPathSpec("c:\\a\\b\\c\\x.txt").GetShortDescription(), "C:\\..\\C\\x.txt");
    EXPECT_STREQ(CVXPathSpec("c:\\a\\x.txt").GetShortDescription(), "C:\\A\\x.txt");
    EXPECT_STREQ(CVXPathSpec("c:\\x.txt").GetShortDescription(), "C:\\x.txt");
    EXPECT_STREQ(CVXPathSpec().GetShortDescription(), "");
}

TEST(CVXPathSpecTest, CopyReplacesALinkAtTheTargetInsteadOfWritingThroughIt)
{
    std::string host = vxtest::MakeTempDir("copy");
    std::string outside = vxtest::MakeTempDir("outside") + "/fremd.txt";
    filestest::WriteHostFile(outside, "fremd");
    filestest::WriteHostFile(host + "/quelle.txt", "neu");
    // ziel.txt is a link to a file in another temp directory, whose content must survive the copy.
    std::filesystem::create_symlink(outside, host + "/ziel.txt");

    CVXPathSpec source(WinPath(host + "/quelle.txt"));
    EXPECT_EQ(source.DoCopy(CVXPathSpec(WinPath(host + "/ziel.txt"))), 1);
    EXPECT_EQ(filestest::ReadHostFile(outside), "fremd");
    EXPECT_FALSE(filestest::HostIsLink(host + "/ziel.txt"));
    EXPECT_EQ(filestest::ReadHostFile(host + "/ziel.txt"), "neu");

    std::filesystem::create_symlink(outside, host + "/ziel2.txt");
    EXPECT_EQ(VXFileCopy(nullptr, 0, WinPath(host + "/quelle.txt"), WinPath(host + "/ziel2.txt")), TRUE);
    EXPECT_EQ(filestest::ReadHostFile(outside), "fremd");
    EXPECT_EQ(filestest::ReadHostFile(host + "/ziel2.txt"), "neu");
}

TEST(CVXPathSpecTest, FailedCopyLeavesNoTarget)
{
    std::string host = vxtest::MakeTempDir("failcopy");
    std::string target = host + "/ziel.txt";
    // A missing source fails through both entry points and leaves the directory with no entries at
    // all.
    EXPECT_EQ(VXFileCopy(nullptr, 0, WinPath(host + "/fehlt.txt"), WinPath(target)), FALSE);
    EXPECT_EQ(CVXPathSpec(WinPath(host + "/fehlt.txt")).DoCopy(CVXPathSpec(WinPath(target))), 0);
    EXPECT_EQ(filestest::EntryCount(host), 0u);

    // A read-only target directory refuses the copy and keeps nothing of it.
    std::filesystem::create_directories(host + "/schreibgeschuetzt");
    filestest::WriteHostFile(host + "/quelle.txt", std::string(100000, 'x'));
    ::chmod((host + "/schreibgeschuetzt").c_str(), 0555);
    EXPECT_EQ(VXFileCopy(nullptr, 0, WinPath(host + "/quelle.txt"), WinPath(host + "/schreibgeschuetzt/z.txt")), FALSE);
    EXPECT_EQ(filestest::EntryCount(host + "/schreibgeschuetzt"), 0u);
}

TEST(CVXPathSpecTest, CopyAndMoveKeepContent)
{
    std::string host = vxtest::MakeTempDir("move");
    filestest::WriteHostFile(host + "/a.txt", "inhalt");
    CVXPathSpec a(WinPath(host + "/a.txt"));
    CVXPathSpec b(WinPath(host + "/b.txt"));
    CVXPathSpec c(WinPath(host + "/c.txt"));
    EXPECT_EQ(a.DoCopy(b), 1);
    // Moving removes the source. A second move onto the existing c.txt returns 0, and a.txt stays.
    EXPECT_EQ(b.DoMove(c), 1);
    EXPECT_EQ(b.Exists(), 0);
    EXPECT_EQ(filestest::ReadHostFile(host + "/c.txt"), "inhalt");
    // Moving onto an existing file does not replace it.
    EXPECT_EQ(a.DoMove(c), 0);
    EXPECT_EQ(a.Exists(), 1);
}

TEST(CVXPathSpecTest, RemoveWithForceClearsReadOnlyButNeverThroughALink)
{
    std::string host = vxtest::MakeTempDir("remove");
    filestest::WriteHostFile(host + "/fest.txt");
    filestest::MakeReadOnly(host + "/fest.txt");
    CVXPathSpec file(WinPath(host + "/fest.txt"));
    // Without force, a read-only file stays. With force, the removal succeeds.
    EXPECT_EQ(file.DoRemove(0), 0);
    EXPECT_TRUE(filestest::HostExists(host + "/fest.txt"));
    EXPECT_EQ(file.DoRemove(1), 1);
    EXPECT_FALSE(filestest::HostExists(host + "/fest.txt"));

    std::string outside = vxtest::MakeTempDir("ro-outside") + "/geschuetzt.txt";
    filestest::WriteHostFile(outside);
    filestest::MakeReadOnly(outside);
    std::filesystem::create_symlink(outside, host + "/verweis.txt");
    // Forced removal of a link to a read-only file deletes only the link. The target keeps mode
    // 0444, so its flag was not touched through the link.
    EXPECT_EQ(CVXPathSpec(WinPath(host + "/verweis.txt")).DoRemove(1), 1);
    EXPECT_FALSE(filestest::HostExists(host + "/verweis.txt"));
    EXPECT_EQ(filestest::HostMode(outside), 0444u);
}

TEST(CVXPathSpecTest, GetInfoReadsStatus)
{
    std::string host = vxtest::MakeTempDir("info");
    filestest::WriteHostFile(host + "/x.dat", "12345");
    filestest::MakeReadOnly(host + "/x.dat");
    // The upper-case name finds the file written as x.dat. The five-byte length, the read-only
    // attribute and a positive time are read back.
    CVXPathSpec path(WinPath(host + "/X.DAT"));
    ASSERT_EQ(path.DoGetInfo(), 1);
    EXPECT_EQ(path.GetFileSpec().GetLength(), 5);
    EXPECT_EQ(path.GetFileSpec().GetAttributes() & CFile::readOnly, CFile::readOnly);
    EXPECT_GT(path.GetFileSpec().GetTime().GetTime(), 0);
}

TEST(CVXPathSpecTest, MakeTempRemovesTheFileUnlessKept)
{
    CVXPathSpec kept;
    // A kept temp file exists on disk. With 0 the file is gone, but the name is still filled in.
    ASSERT_EQ(kept.MakeTemp(1, "vx"), 1);
    EXPECT_EQ(kept.Exists(), 1);
    EXPECT_EQ(kept.DoRemove(0), 1);
    CVXPathSpec dropped;
    ASSERT_EQ(dropped.MakeTemp(0, "vx"), 1);
    EXPECT_EQ(dropped.Exists(), 0);
    EXPECT_FALSE(dropped.GetFileSpec().IsEmpty());
}

// Exposes the protected environment search.
class SearchablePathSpec : public CVXPathSpec
{
public:
    using CVXPathSpec::SearchEnvironment;
};

class PathSearchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        m_oldPath = path ? path : "";
    }
    // The third argument 1 overwrites PATH, so it returns to the saved text, or to empty if it was
    // unset.
    void TearDown() override { setenv("PATH", m_oldPath.c_str(), 1); }

    std::string m_oldPath;
};

TEST_F(PathSearchTest, SearchOrderEndsWithWindowsSystemAndPath)
{
    std::string given = vxtest::MakeTempDir("given");
    std::string onPath = vxtest::MakeTempDir("onpath");
    std::string windows = vx::WindowsDirectoryHost();
    // The first PATH entry comes before onPath, so the search must carry on past it.
    setenv("PATH", ("/nirgends:" + onPath).c_str(), 1);

    filestest::WriteHostFile(onPath + "/nurpfad.ini");
    filestest::WriteHostFile(onPath + "/beide.ini");
    // beide.ini exists in three places. The given directory wins; with an empty directory, the
    // Windows directory comes before PATH. nurpfad.ini, present only on PATH, is found there.
    filestest::WriteHostFile(windows + "/beide.ini");
    filestest::WriteHostFile(given + "/beide.ini");

    CVXPathSpec found;
    EXPECT_EQ(found.DoSearch(CVXFileSpec("beide.ini"), CVXDirSpec(WinPath(given)), 0), 1);
    EXPECT_EQ(found.GetDirSpec(), CVXDirSpec(WinPath(given)));
    EXPECT_EQ(found.DoSearch(CVXFileSpec("beide.ini"), CVXDirSpec(), 0), 1);
    EXPECT_EQ(found.GetDirSpec(), CVXDirSpec(WinPath(windows)));
    EXPECT_EQ(found.DoSearch(CVXFileSpec("nurpfad.ini"), CVXDirSpec(), 0), 1);
    EXPECT_EQ(found.GetDirSpec(), CVXDirSpec(WinPath(onPath)));
    CVXPathSpec before = found;
    // A failed search returns 0 and leaves the previous path in place.
    EXPECT_EQ(found.DoSearch(CVXFileSpec("nirgends.ini"), CVXDirSpec(), 0), 0);
    EXPECT_STREQ(found.GetPath(), before.GetPath());

    char result[_MAX_PATH] = "x";
    // On failure the static search empties the result buffer, overwriting the "x" put there.
    EXPECT_EQ(SearchablePathSpec::SearchEnvironment("nirgends.ini", "PATH", result), 0);
    EXPECT_STREQ(result, "");
}

TEST_F(PathSearchTest, LongPathValueIsSearchedToTheEnd)
{
    std::string onPath = vxtest::MakeTempDir("late");
    std::string value;
    // Builds at least 400 characters of entries before onPath, so spaet.ini is found only if the
    // whole value is read.
    while (value.size() < 400)
        value += "/gibt/es/nicht:";
    setenv("PATH", (value + onPath).c_str(), 1);
    filestest::WriteHostFile(onPath + "/spaet.ini");
    char result[_MAX_PATH] = {};
    EXPECT_EQ(SearchablePathSpec::SearchEnvironment("spaet.ini", "PATH", result), 1);
    // The result is a drive-style path, converted back to a host path for the comparison.
    EXPECT_EQ(vx::ToHostPath(result), onPath + "/spaet.ini");
}
}
