/*
 * Tests CFile over the host file system through Windows-style paths. SetUp makes a fresh host
 * directory and its Windows form, and W appends a backslash-separated name to it. Failures arrive
 * in two ways. Open returns false and writes the cause into the caller's CFileException, while
 * other calls throw a CFileException pointer that CauseOf turns into its cause.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/sys/CFile.h"
#include "platform/sys/HostPath.h"
#include "tests/support/TestHome.h"

namespace
{
class CFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        host = vxtest::MakeTempDir("cfile");
        windows = vx::FromHostPath(host).Std();
    }
    std::string W(const std::string& relative) const { return windows + "\\" + relative; }

    std::string host;
    std::string windows;
};

// Runs `action` and returns the cause of the CFileException it throws (-1: none).
template <typename Action>
int CauseOf(Action action)
{
    try {
        action();
    } catch (CFileException* error) {
        int cause = error->m_cause;
        error->Delete();
        return cause;
    }
    return -1;
}

TEST_F(CFileTest, WriteSeekAndReadBack)
{
    CFile file;
    ASSERT_TRUE(file.Open(W("daten.bin").c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    file.Write("Hallo Welt", 10);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.Seek(6, CFile::begin), 6u);
    char buffer[16] = {};
    // Reading from offset 6 of the 10 bytes yields 4; the zeroed buffer keeps the result
    // terminated for EXPECT_STREQ.
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 4u);
    EXPECT_STREQ(buffer, "Welt");
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    // Seeking -4 from the end of 10 bytes lands at 6.
    EXPECT_EQ(file.Seek(-4, CFile::end), 6u);
    EXPECT_EQ(file.GetPosition(), 6u);
    file.SetLength(5);
    EXPECT_EQ(file.SeekToEnd(), 5u);
    EXPECT_EQ(file.GetFileName(), "daten.bin");
    EXPECT_EQ(file.GetFileTitle(), "daten");
    file.Flush();
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    // After Close, a read throws invalidFile instead of returning 0.
    EXPECT_EQ(CauseOf([&] { file.Read(buffer, 1); }), CFileException::invalidFile);

    // Without modeNoTruncate the file starts empty, with it the content stays.
    ASSERT_TRUE(file.Open(W("DATEN.BIN").c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 5u);
    file.Close();
    ASSERT_TRUE(file.Open(W("daten.bin").c_str(), CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST_F(CFileTest, OpenFailuresReportTheirCause)
{
    struct Case
    {
        std::string path;
        UINT flags;
        int cause;
    };
    // The read-only file serves twice: opening it for writing is denied, while opening it for
    // reading succeeds at the end.
    std::ofstream(host + "/fest.txt") << "x";
    ::chmod((host + "/fest.txt").c_str(), 0444);
    // Opening the directory itself gives accessDenied, while a missing parent directory or an
    // unknown drive letter gives badPath rather than fileNotFound.
    const Case cases[] = {
        {W("fehlt.txt"), CFile::modeRead, CFileException::fileNotFound},
        {W("fehlt\\x.txt"), CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
        {W("fest.txt"), CFile::modeWrite, CFileException::accessDenied},
        {windows, CFile::modeRead, CFileException::accessDenied},
        {"Y:\\x.txt", CFile::modeRead, CFileException::badPath},
    };
    for (const auto& c : cases) {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), c.flags, &error)) << c.path;
        EXPECT_EQ(error.m_cause, c.cause) << c.path;
        EXPECT_FALSE(file.IsOpen());
    }
    // A constructor has no result to return, so its open failure arrives as a thrown exception.
    EXPECT_EQ(CauseOf([&] { CFile file(W("fehlt.txt").c_str(), CFile::modeRead); }), CFileException::fileNotFound);
    // A file opened for reading refuses writes.
    CFile reader;
    ASSERT_TRUE(reader.Open(W("fest.txt").c_str(), CFile::modeRead));
    EXPECT_EQ(CauseOf([&] { reader.Write("x", 1); }), CFileException::accessDenied);
}

TEST_F(CFileTest, StatusOfFilesAndDirectories)
{
    std::ofstream(host + "/bericht.txt") << "12345";
    // Both access and modification time are set to 1200000000 seconds, which m_mtime must read
    // back.
    struct timespec times[2] = {{1200000000, 0}, {1200000000, 0}};
    ::utimensat(AT_FDCWD, (host + "/bericht.txt").c_str(), times, 0);

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(W("BERICHT.TXT").c_str(), status));
    EXPECT_EQ(status.m_size, 5u);
    EXPECT_EQ(status.m_attribute, CFile::normal);
    EXPECT_EQ(status.m_mtime.GetTime(), 1200000000);
    // The full name keeps the caller's spelling rather than the spelling on disk.
    EXPECT_EQ(std::string(status.m_szFullName), W("BERICHT.TXT"));

    ASSERT_TRUE(CFile::GetStatus(windows.c_str(), status));
    EXPECT_EQ(status.m_attribute, CFile::directory);
    EXPECT_FALSE(CFile::GetStatus(W("fehlt.txt").c_str(), status));
    // A wildcard names no single file, so it fails like a missing one.
    EXPECT_FALSE(CFile::GetStatus(W("*.txt").c_str(), status));
    EXPECT_FALSE(CFile::GetStatus(nullptr, status));

    CFileStatus change = status;
    change.m_mtime = CTime(1300000000);
    change.m_atime = CTime(0);
    change.m_attribute = CFile::readOnly;
    CFile::SetStatus(W("bericht.txt").c_str(), change);
    ASSERT_TRUE(CFile::GetStatus(W("bericht.txt").c_str(), status));
    EXPECT_EQ(status.m_mtime.GetTime(), 1300000000);
    EXPECT_EQ(status.m_attribute, CFile::readOnly);
}

TEST_F(CFileTest, RemoveAndRenameThrowOnFailure)
{
    std::ofstream(host + "/alt.txt") << "x";
    CFile::Rename(W("alt.txt").c_str(), W("neu.txt").c_str());
    CFileStatus status;
    EXPECT_TRUE(CFile::GetStatus(W("neu.txt").c_str(), status));
    // alt.txt was renamed away above, so renaming it again finds no file.
    EXPECT_EQ(CauseOf([&] { CFile::Rename(W("alt.txt").c_str(), W("x.txt").c_str()); }), CFileException::fileNotFound);
    CFile::Remove(W("neu.txt").c_str());
    EXPECT_FALSE(CFile::GetStatus(W("neu.txt").c_str(), status));
    EXPECT_EQ(CauseOf([&] { CFile::Remove(W("neu.txt").c_str()); }), CFileException::fileNotFound);
}
}
