/*
 * Tests recursive removal and copying of directories on the host file system. The cases show that
 * the first DoRemove argument decides whether subdirectories are entered; files in the named
 * directory go either way. The second argument decides whether read-only files may be removed.
 * Message boxes are caught by ScopedMessageBoxRecorder. Links are deleted without following them,
 * and drive roots are refused, with VX_DRIVE_Q pointing drive Q at a host directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/CVXDirSpec.h"
#include "platform/core/Cp1252.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "tests/files/FilesTestSupport.h"

using filestest::HostExists;
using filestest::WinPath;

namespace
{
// A tree with a read-only file two levels down and a hidden entry.
std::string MakeTree()
{
    // The tree sits one level below the temp directory, so removing it can be checked with
    // HostExists on the root.
    std::string root = vxtest::MakeTempDir("tree") + "/baum";
    std::filesystem::create_directories(root + "/eins/zwei");
    std::filesystem::create_directories(root + "/.versteckt");
    filestest::WriteHostFile(root + "/a.txt");
    filestest::WriteHostFile(root + "/.profil");
    filestest::WriteHostFile(root + "/eins/b.txt");
    filestest::WriteHostFile(root + "/eins/zwei/fest.txt");
    filestest::MakeReadOnly(root + "/eins/zwei/fest.txt");
    return root;
}

TEST(DirRemoveTest, ReadOnlyFileStopsRemovalUnlessAllowed)
{
    std::string root = MakeTree();
    CVXDirSpec dir(WinPath(root));
    vx::ScopedMessageBoxRecorder boxes;
    // The read-only fest.txt makes the removal fail without a message box. Passing 1 as the second
    // argument removes the whole tree, still without a box.
    EXPECT_EQ(dir.DoRemove(1, 0), 0);
    EXPECT_TRUE(HostExists(root + "/eins/zwei/fest.txt"));
    EXPECT_EQ(boxes.Count(), 0u);

    EXPECT_EQ(dir.DoRemove(1, 1), 1);
    EXPECT_FALSE(HostExists(root));
    EXPECT_EQ(boxes.Count(), 0u);
    // Gone already counts as removed.
    EXPECT_EQ(dir.DoRemove(1, 1), 1);
}

TEST(DirRemoveTest, LinksAreRemovedNotFollowed)
{
    std::string root = vxtest::MakeTempDir("links") + "/baum";
    std::string outside = vxtest::MakeTempDir("draussen");
    std::filesystem::create_directories(root + "/unter");
    std::filesystem::create_directories(outside + "/daten");
    filestest::WriteHostFile(outside + "/daten/wichtig.txt");
    filestest::WriteHostFile(outside + "/fest.txt");
    filestest::MakeReadOnly(outside + "/fest.txt");
    // There are three kinds of link: a directory link inside a subdirectory, a link to a read-only
    // file, and a link whose target does not exist.
    std::filesystem::create_directory_symlink(outside + "/daten", root + "/unter/zu-daten");
    std::filesystem::create_symlink(outside + "/fest.txt", root + "/zu-fest.txt");
    std::filesystem::create_symlink(outside + "/fehlt", root + "/ins-leere");

    // Each link goes with the tree. The directory behind the first link keeps its file, and the
    // read-only target keeps mode 0444.
    EXPECT_EQ(CVXDirSpec(WinPath(root)).DoRemove(1, 1), 1);
    EXPECT_FALSE(HostExists(root));
    EXPECT_TRUE(HostExists(outside + "/daten/wichtig.txt"));
    EXPECT_EQ(filestest::HostMode(outside + "/fest.txt"), 0444u);

    // The directory named may itself be a link: only the link goes.
    std::string link = vxtest::MakeTempDir("linkroot") + "/verweis";
    std::filesystem::create_directory_symlink(outside + "/daten", link);
    EXPECT_EQ(CVXDirSpec(WinPath(link)).DoRemove(1, 1), 1);
    EXPECT_FALSE(HostExists(link));
    EXPECT_TRUE(HostExists(outside + "/daten/wichtig.txt"));
}

TEST(DirRemoveTest, FailedRemovalShowsTheGermanMessage)
{
    std::string root = vxtest::MakeTempDir("voll") + "/ordner";
    std::filesystem::create_directories(root + "/kind");
    filestest::WriteHostFile(root + "/x.txt");
    CVXDirSpec dir(WinPath(root));
    vx::ScopedMessageBoxRecorder boxes;
    // With 0 as the first argument, x.txt is removed but the subdirectory kind blocks the removal.
    // One box appears, without an owner window and with the information icon. Its caption and text
    // are converted from Windows-1252 to UTF-8 for comparison.
    EXPECT_EQ(dir.DoRemove(0, 0), 0);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(vx::cp1252::ToUtf8(boxes.Last().caption.Std()), "Fehler beim Löschen eines Verzeichnisses");
    EXPECT_EQ(vx::cp1252::ToUtf8(boxes.Last().text.Std()),
              "Fehler beim Löschen des Verzeichnisses " + std::string(dir.GetDirectory()) +
                  "!\nDas Verzeichnis ist nicht leer.");
    EXPECT_EQ(boxes.Last().style, MB_ICONINFORMATION);
    EXPECT_EQ(boxes.Last().owner, nullptr);
    EXPECT_FALSE(HostExists(root + "/x.txt"));
    EXPECT_TRUE(HostExists(root + "/kind"));
}

TEST(DirRemoveTest, ReadOnlyDirectoryLosesItsFlag)
{
    std::string root = vxtest::MakeTempDir("rodir") + "/ordner";
    std::filesystem::create_directories(root);
    filestest::WriteHostFile(root + "/x.txt");
    ::chmod(root.c_str(), 0555);
    EXPECT_EQ(CVXDirSpec(WinPath(root)).DoRemove(0, 0), 1);
    EXPECT_FALSE(HostExists(root));
}

TEST(DirRemoveTest, NeverEmptiesADriveRoot)
{
    std::string driveRoot = vxtest::MakeTempDir("laufwerk");
    filestest::WriteHostFile(driveRoot + "/bleibt.txt");
    std::filesystem::create_directories(driveRoot + "/unter");
    // Drive Q points at driveRoot here. The root itself and a path that leads back to it through
    // ".." are both refused, and the variable is unset before the checks.
    setenv("VX_DRIVE_Q", driveRoot.c_str(), 1);
    EXPECT_EQ(CVXDirSpec("q:\\").DoRemove(1, 1), 0);
    EXPECT_EQ(CVXDirSpec("q:\\unter\\..").DoRemove(1, 1), 0);
    unsetenv("VX_DRIVE_Q");
    EXPECT_TRUE(HostExists(driveRoot + "/bleibt.txt"));
    EXPECT_TRUE(HostExists(driveRoot + "/unter"));
}

TEST(DirRemoveTest, EmptySpecAndEmptyDirectory)
{
    // An empty spec counts as nothing to remove and returns 1.
    EXPECT_EQ(CVXDirSpec().DoRemove(1, 1), 1);
    std::string root = vxtest::MakeTempDir("leer") + "/leer";
    std::filesystem::create_directories(root);
    CVXDirSpec dir(WinPath(root));
    // IsEmptyDir turns to 0 as soon as one file is written.
    EXPECT_EQ(dir.IsEmptyDir(), 1);
    filestest::WriteHostFile(root + "/x");
    EXPECT_EQ(dir.IsEmptyDir(), 0);
}

TEST(DirRemoveTest, CopyDirectorySkipsLinksAndRefusesItsOwnInside)
{
    std::string root = MakeTree();
    std::string outside = vxtest::MakeTempDir("copy-out");
    filestest::WriteHostFile(outside + "/geheim.txt");
    std::filesystem::create_symlink(outside + "/geheim.txt", root + "/verweis.txt");
    std::string target = vxtest::MakeTempDir("copy-ziel") + "/kopie";
    std::filesystem::create_directories(target);

    CVXDirSpec source(WinPath(root));
    // Copying with both flags 1 brings over nested and plain files but not the link verweis.txt.
    // Copying into a directory below the source is refused, and that directory is not created.
    EXPECT_EQ(source.DoCopyDirectory(CVXDirSpec(WinPath(target)), 1, 1, nullptr), 1);
    EXPECT_TRUE(HostExists(target + "/eins/zwei/fest.txt"));
    EXPECT_TRUE(HostExists(target + "/a.txt"));
    EXPECT_FALSE(HostExists(target + "/verweis.txt"));
    EXPECT_EQ(source.DoCopyDirectory(CVXDirSpec(WinPath(root + "/eins/innen")), 1, 1, nullptr), 0);
    EXPECT_FALSE(HostExists(root + "/eins/innen"));
}
}
