/*
 * Tests listing a directory. CVXFileList searches a path pattern, keeps the regular files and
 * sorts them by name. CVXPathIterator, driven by CVXPathSpec, walks files and then directories one
 * at a time. Before each test the fixture creates three files, a hidden file, one directory and a
 * hidden directory in a fresh temp directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/CVXFileList.h"
#include "files/CVXPathSpec.h"
#include "tests/files/FilesTestSupport.h"

using filestest::WinPath;

namespace
{
class FileListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_host = vxtest::MakeTempDir("liste");
        filestest::WriteHostFile(m_host + "/b.txt", "bb");
        filestest::WriteHostFile(m_host + "/A.TXT", "a");
        filestest::WriteHostFile(m_host + "/c.dat", "ccc");
        filestest::WriteHostFile(m_host + "/.versteckt");
        std::filesystem::create_directories(m_host + "/unter");
        std::filesystem::create_directories(m_host + "/.git");
    }

    std::string m_host;
};

TEST_F(FileListTest, SearchTakesFilesOnlyAndSortsByName)
{
    CVXFileList list;
    CVXPathSpec all;
    all.GetDirSpec().SetDirectory(WinPath(m_host));
    // A path with no file name gets the pattern *.* once it is set on the list.
    EXPECT_EQ(list.SetPath(all), 1);
    EXPECT_STREQ(list.GetPath().GetFileSpec().GetFileName(), "*.*");
    EXPECT_EQ(list.Search(), 1);
    // Only the three visible regular files are listed; the hidden file and both directories are
    // left out. After sorting, A.TXT comes first as a.txt.
    ASSERT_EQ(list.GetSize(), 3);
    list.Sort();
    EXPECT_STREQ(list.GetAt(0)->GetFileName(), "a.txt");
    EXPECT_STREQ(list.GetAt(1)->GetFileName(), "b.txt");
    EXPECT_STREQ(list.GetAt(2)->GetFileName(), "c.dat");
    EXPECT_EQ(list.GetAt(2)->GetLength(), 3);
    // An index past the end gives nullptr. RemoveAt(7) has no effect, so the size drops only by
    // the one real removal.
    EXPECT_EQ(list.GetAt(3), nullptr);

    list.RemoveAt(0);
    list.RemoveAt(7);
    EXPECT_EQ(list.GetSize(), 2);
    list.ClearList();
    EXPECT_EQ(list.IsEmpty(), 1);
}

TEST_F(FileListTest, PatternAndNoMatch)
{
    CVXFileList list;
    list.SetPath(CVXPathSpec(WinPath(m_host + "/*.txt")));
    list.Search();
    EXPECT_EQ(list.GetSize(), 2);
    CVXFileList none;
    none.SetPath(CVXPathSpec(WinPath(m_host + "/*.xyz")));
    // A pattern that matches nothing still returns 1, with an empty list.
    EXPECT_EQ(none.Search(), 1);
    EXPECT_EQ(none.IsEmpty(), 1);
}

TEST_F(FileListTest, IteratorWalksFilesAndDirectoriesAndClosesAtTheEnd)
{
    CVXPathSpec all;
    all.GetDirSpec().SetDirectory(WinPath(m_host));
    CVXPathIterator iterator;
    int files = 0;
    // The loop stops on an empty spec, and no hidden name is returned. After the last file the
    // iterator is invalid and its handle is null.
    for (CVXFileSpec file = all.GetFirstFile(iterator); !file.IsEmpty(); file = all.GetNextFile(iterator)) {
        EXPECT_NE(file.GetFileName()[0], '.');
        ++files;
    }
    EXPECT_EQ(files, 3);
    EXPECT_EQ(iterator.IsItValid(), 0);
    EXPECT_EQ(iterator.GetHandle(), nullptr);

    // Directories walk the same way: .git is skipped, so unter is the only one.
    CVXFileSpec dir = all.GetFirstDir(iterator);
    EXPECT_STREQ(dir.GetFileName(), "unter");
    EXPECT_TRUE(all.GetNextDir(iterator).IsEmpty());
    EXPECT_EQ(iterator.IsItValid(), 0);
}
}
