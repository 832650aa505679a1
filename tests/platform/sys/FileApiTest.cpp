/*
 * Exercises the Windows-style file API against a real host folder. Each test gets a fresh
 * temporary host directory, and SetUp derives its Windows spelling once through FromHostPath.
 * Tests create files with plain host I/O, act only through the ANSI Win32 calls, and then check
 * the result with host calls such as stat, access and ReadFile. They also check GetLastError after
 * each expected failure. The helpers W and Make depend on host and windows, so they can only be
 * used after SetUp has run.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sys/FileApi.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/WinError.h"
#include "tests/support/TestHome.h"

namespace
{
// Reads the whole file as raw bytes. If the file cannot be opened, nothing is extracted and the
// result is an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

class FileApiTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // MakeTempDir gives the host path, and FromHostPath turns it into the drive-letter form
        // that every Win32 call under test receives.
        host = vxtest::MakeTempDir("files");
        windows = vx::FromHostPath(host).Std();
    }

    // Joins with a backslash so that nested names such as "fehlt\\x.txt" stay in Windows form. The
    // caller's case is passed through unchanged, so lookups exercise case-insensitive matching.
    std::string W(const std::string& relative) const { return windows + "\\" + relative; }
    void Make(const std::string& relative, const std::string& content = "x") const
    {
        // Writes through the host path and bypasses the API under test. The temporary stream is
        // flushed and closed at the end of the statement. The content defaults to the single byte
        // "x".
        std::ofstream(host + "/" + relative, std::ios::binary) << content;
    }

    // Host path of the per-test folder, used with forward slashes.
    std::string host;
    // The same folder as a Windows path without a trailing backslash.
    std::string windows;
};

TEST_F(FileApiTest, AttributesFollowTheHostFile)
{
    Make("normal.txt");
    Make("fest.txt");
    ::chmod((host + "/fest.txt").c_str(), 0444);
    // An upper-case name finds the lower-case host file, and a writable regular file reports
    // FILE_ATTRIBUTE_NORMAL alone.
    EXPECT_EQ(GetFileAttributesA(W("NORMAL.TXT").c_str()), FILE_ATTRIBUTE_NORMAL);
    // Mode 0444 has no write bits and is reported as read-only.
    EXPECT_EQ(GetFileAttributesA(W("fest.txt").c_str()), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(GetFileAttributesA(windows.c_str()), FILE_ATTRIBUTE_DIRECTORY);

    // A missing last component gives ERROR_FILE_NOT_FOUND, while a missing parent folder gives
    // ERROR_PATH_NOT_FOUND.
    EXPECT_EQ(GetFileAttributesA(W("fehlt.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesA(W("fehlt\\x.txt").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(GetFileAttributesA(nullptr), INVALID_FILE_ATTRIBUTES);

    // Setting read-only and then normal must round-trip through the host permissions.
    ASSERT_TRUE(SetFileAttributesA(W("normal.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributesA(W("normal.txt").c_str()), FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(SetFileAttributesA(W("normal.txt").c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesA(W("normal.txt").c_str()), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FileApiTest, ReadOnlyFilesAndFoldersAreProtectedForEveryone)
{
    Make("fest.txt");
    ASSERT_TRUE(SetFileAttributesA(W("fest.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    // The read-only attribute blocks deletion until attributes 0 clear it.
    EXPECT_FALSE(DeleteFileA(W("fest.txt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    ASSERT_TRUE(SetFileAttributesA(W("fest.txt").c_str(), 0));
    EXPECT_TRUE(DeleteFileA(W("fest.txt").c_str()));

    ASSERT_TRUE(CreateDirectoryA(W("zu").c_str(), nullptr));
    ::chmod((host + "/zu").c_str(), 0555);
    // With the folder at mode 0555, nothing can be created inside it: not a subfolder, not a copy
    // target, not a temporary file.
    EXPECT_FALSE(CreateDirectoryA(W("zu\\neu").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    Make("quelle.txt");
    EXPECT_FALSE(CopyFileA(W("quelle.txt").c_str(), W("zu\\kopie.txt").c_str(), FALSE));
    char name[MAX_PATH];
    // GetTempFileNameA returns 0 when it cannot create its file.
    EXPECT_EQ(GetTempFileNameA(W("zu").c_str(), "vx", 0, name), 0u);
    ::chmod((host + "/zu").c_str(), 0755);
}

TEST_F(FileApiTest, DirectoriesAreMadeAndRemovedAsOnWindows)
{
    ASSERT_TRUE(CreateDirectoryA(W("Neu").c_str(), nullptr));
    // Name comparison ignores case, so "NEU" collides with the existing "Neu".
    EXPECT_FALSE(CreateDirectoryA(W("NEU").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_FALSE(CreateDirectoryA(W("fehlt\\neu").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    // Make writes through the host path, so the file lands in the real "Neu" spelling.
    Make("Neu/datei.txt");
    EXPECT_FALSE(RemoveDirectoryA(W("neu").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
    // DeleteFileA refuses a directory.
    EXPECT_FALSE(DeleteFileA(W("neu").c_str()));
    ASSERT_TRUE(DeleteFileA(W("NEU\\DATEI.TXT").c_str()));
    // Once it is empty, the folder is removed, even though it is named here in a different case.
    EXPECT_TRUE(RemoveDirectoryA(W("neu").c_str()));
    EXPECT_EQ(GetFileAttributesA(W("neu").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FileApiTest, CopyReplacesWholeAndKeepsTheTime)
{
    Make("quelle.txt", "Inhalt der Quelle");
    // Both access time and modification time are set to 1000000000 seconds after the epoch, so the
    // copy's modification time can be compared later.
    struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ::utimensat(AT_FDCWD, (host + "/quelle.txt").c_str(), old, 0);
    Make("ziel.txt", "alt");
    // bFailIfExists TRUE refuses an existing target and leaves its content alone.
    EXPECT_FALSE(CopyFileA(W("quelle.txt").c_str(), W("ziel.txt").c_str(), TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_EQ(ReadFile(host + "/ziel.txt"), "alt");
    // FALSE replaces the target whole. The 17-byte source fully replaces "alt", and no tail of the
    // old content remains.
    ASSERT_TRUE(CopyFileA(W("QUELLE.TXT").c_str(), W("ziel.txt").c_str(), FALSE));
    EXPECT_EQ(ReadFile(host + "/ziel.txt"), "Inhalt der Quelle");
    struct stat info {};
    ::stat((host + "/ziel.txt").c_str(), &info);
    // The copy takes over the source's modification time.
    EXPECT_EQ(info.st_mtim.tv_sec, 1000000000);

    // Copying a file onto itself under another case fails.
    EXPECT_FALSE(CopyFileA(W("quelle.txt").c_str(), W("Quelle.txt").c_str(), FALSE));
    EXPECT_FALSE(CopyFileA(W("fehlt.txt").c_str(), W("x.txt").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    ::chmod((host + "/ziel.txt").c_str(), 0444);
    // A read-only target cannot be replaced, even when overwriting is allowed.
    EXPECT_FALSE(CopyFileA(W("quelle.txt").c_str(), W("ziel.txt").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // No temporary file is left behind.
    int entries = 0;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(W("*").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    // do/while is used because FindFirstFileA has already delivered the first entry.
    do
        ++entries;
    while (FindNextFileA(find, &data));
    FindClose(find);
    EXPECT_EQ(entries, 4);   // ".", "..", quelle.txt, ziel.txt
}

TEST_F(FileApiTest, MoveRefusesToReplaceUnlessAsked)
{
    Make("a.txt", "A");
    Make("b.txt", "B");
    // MoveFileA without flags fails on an existing target, even when the names differ only in
    // case.
    EXPECT_FALSE(MoveFileA(W("a.txt").c_str(), W("B.TXT").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // MOVEFILE_REPLACE_EXISTING puts a.txt's content in b.txt and removes the source.
    ASSERT_TRUE(MoveFileExA(W("a.txt").c_str(), W("b.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(ReadFile(host + "/b.txt"), "A");
    EXPECT_EQ(::access((host + "/a.txt").c_str(), F_OK), -1);
    // Changing only the case of a name renames the file.
    ASSERT_TRUE(MoveFileA(W("b.txt").c_str(), W("B.TXT").c_str()));
    // The host file now carries the upper-case spelling.
    EXPECT_EQ(ReadFile(host + "/B.TXT"), "A");
    EXPECT_FALSE(MoveFileA(W("fehlt").c_str(), W("x").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(FileApiTest, FindMatchesWildcardsWithoutRegardToCase)
{
    // The names differ in case and in the number of dots, so the patterns below test both
    // case-insensitivity and extension matching.
    for (const char* name : {"Bericht.TXT", "bericht.doc", "brief.txt", "README", "daten.2024.txt"})
        Make(name);
    ::mkdir((host + "/Unter").c_str(), 0700);
    // Collects names in the order found. An empty vector means FindFirstFileA failed, and its
    // error is left in GetLastError for the caller to check.
    auto find = [&](const std::string& pattern) {
        std::vector<std::string> names;
        WIN32_FIND_DATAA data;
        HANDLE handle = FindFirstFileA(W(pattern).c_str(), &data);
        if (handle == INVALID_HANDLE_VALUE)
            return names;
        do
            names.push_back(data.cFileName);
        while (FindNextFileA(handle, &data));
        // An enumeration that ran to the end must finish with ERROR_NO_MORE_FILES.
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
        EXPECT_TRUE(FindClose(handle));
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(find("*.txt"), (Names{"Bericht.TXT", "brief.txt", "daten.2024.txt"}));
    // The expected lists are ordered by name without regard to case, which means "bericht.doc"
    // must come before "Bericht.TXT".
    EXPECT_EQ(find("B?RICHT.*"), (Names{"bericht.doc", "Bericht.TXT"}));
    // "*.*" also matches names without a dot, and it includes "." and "..".
    EXPECT_EQ(find("*.*"), (Names{".", "..", "bericht.doc", "Bericht.TXT", "brief.txt", "daten.2024.txt", "README", "Unter"}));
    EXPECT_EQ(find("readme.*"), (Names{"README"}));
    // "*." matches only names without an extension, which takes in the folder and the dot entries.
    EXPECT_EQ(find("*."), (Names{".", "..", "README", "Unter"}));
    // A pattern without wildcards finds a single entry by name, in any case.
    EXPECT_EQ(find("unter"), (Names{"Unter"}));
    // A pattern without any match yields no entries and sets ERROR_FILE_NOT_FOUND.
    EXPECT_TRUE(find("*.xls").empty());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

    WIN32_FIND_DATAA data;
    HANDLE handle = FindFirstFileA(W("UNTER").c_str(), &data);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    // A directory reports just FILE_ATTRIBUTE_DIRECTORY.
    EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY);
    FindClose(handle);
    // Closing a handle that was already closed fails.
    EXPECT_FALSE(FindClose(handle));
    // When the folder in the pattern is missing, the error is ERROR_PATH_NOT_FOUND, not
    // ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(FindFirstFileA(W("fehlt\\*.*").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(FileApiTest, TemporaryNamesAreNewFiles)
{
    char first[MAX_PATH];
    char second[MAX_PATH];
    // A unique value of 0 makes the call pick a number and create the file. The check on "\\vxt"
    // shows that only the first three characters of the prefix are used.
    UINT one = GetTempFileNameA(windows.c_str(), "vxtemp", 0, first);
    UINT two = GetTempFileNameA(windows.c_str(), "vxtemp", 0, second);
    ASSERT_NE(one, 0u);
    ASSERT_NE(two, 0u);
    EXPECT_STRNE(first, second);
    EXPECT_EQ(std::string(first).rfind(windows + "\\vxt", 0), 0u) << first;
    EXPECT_NE(std::string(first).find(".TMP"), std::string::npos);
    EXPECT_EQ(GetFileAttributesA(first), FILE_ATTRIBUTE_NORMAL);

    char formed[MAX_PATH];
    // A nonzero unique value is used as given. 0x12AB appears as hex "12AB" after the prefix "ab",
    // it is returned unchanged, and no file is created.
    EXPECT_EQ(GetTempFileNameA(windows.c_str(), "ab", 0x12AB, formed), 0x12ABu);
    EXPECT_EQ(std::string(formed), windows + "\\ab12AB.TMP");
    EXPECT_EQ(GetFileAttributesA(formed), INVALID_FILE_ATTRIBUTES);
    // A missing folder gives 0.
    EXPECT_EQ(GetTempFileNameA(W("fehlt").c_str(), "x", 0, formed), 0u);

    char temp[MAX_PATH];
    // The returned length does not count the NUL, and the path ends in a backslash.
    DWORD length = GetTempPathA(sizeof temp, temp);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(temp[length - 1], '\\');
    // When the buffer is too small, the return is the needed size including the NUL, which is one
    // more than the length.
    EXPECT_EQ(GetTempPathA(2, temp), length + 1);
}

TEST_F(FileApiTest, SplitAndMakePaths)
{
    struct Case
    {
        const char* path;
        const char* drive;
        const char* directory;
        const char* name;
        const char* extension;
    };
    // The drive keeps its colon, and the directory keeps its leading and trailing separators. The
    // extension runs from the last dot, dot included. "D:x/y." shows that a forward slash is
    // accepted and that a lone final dot is kept as the extension.
    const Case cases[] = {
        {"c:\\daten\\firma\\bericht.txt", "c:", "\\daten\\firma\\", "bericht", ".txt"},
        {"bericht", "", "", "bericht", ""},
        {"\\a.b\\c.tar.gz", "", "\\a.b\\", "c.tar", ".gz"},
        {"D:x/y.", "D:", "x/", "y", "."},
    };
    for (const auto& c : cases) {
        char drive[_MAX_DRIVE], directory[_MAX_DIR], name[_MAX_FNAME], extension[_MAX_EXT];
        _splitpath(c.path, drive, directory, name, extension);
        EXPECT_STREQ(drive, c.drive) << c.path;
        EXPECT_STREQ(directory, c.directory) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
        EXPECT_STREQ(extension, c.extension) << c.path;
    }
    char path[_MAX_PATH];
    // _makepath adds a colon after a bare drive letter, a backslash after the directory, and a dot
    // before an extension that has none.
    _makepath(path, "c", "\\daten", "bericht", "txt");
    EXPECT_STREQ(path, "c:\\daten\\bericht.txt");
    // Null parts are skipped, and an extension that already starts with a dot gets no second dot.
    _makepath(path, nullptr, nullptr, "x", ".y");
    EXPECT_STREQ(path, "x.y");
    // Over-long parts are cut instead of overrunning the caller's buffers.
    std::string longName(600, 'n');
    char name[_MAX_FNAME];
    // The 600-byte name is cut to _MAX_FNAME - 1 characters plus the NUL. Null outputs for the
    // unwanted parts are accepted.
    _splitpath(longName.c_str(), nullptr, nullptr, name, nullptr);
    EXPECT_EQ(std::strlen(name), static_cast<std::size_t>(_MAX_FNAME - 1));
    // The combined result is cut to _MAX_PATH - 1 characters.
    _makepath(path, "c", longName.c_str(), longName.c_str(), "txt");
    EXPECT_EQ(std::strlen(path), static_cast<std::size_t>(_MAX_PATH - 1));
}

TEST_F(FileApiTest, FullPathsAndTheCurrentDirectory)
{
    char previous[MAX_PATH];
    // The old current directory is saved and put back at the end, so later tests do not start
    // inside the temporary folder.
    ASSERT_GT(GetCurrentDirectoryA(sizeof previous, previous), 0u);
    ASSERT_TRUE(SetCurrentDirectoryA(windows.c_str()));
    char buffer[MAX_PATH];
    // On success the return is the length without the NUL.
    EXPECT_EQ(GetCurrentDirectoryA(sizeof buffer, buffer), windows.size());
    EXPECT_EQ(std::string(buffer), windows);
    // A buffer that is too small yields the needed size including the NUL.
    EXPECT_EQ(GetCurrentDirectoryA(3, buffer), windows.size() + 1);

    LPSTR filePart = nullptr;
    // ".." cancels "unter" in the text alone, so that folder does not need to exist.
    DWORD length = GetFullPathNameA("unter\\..\\datei.txt", sizeof buffer, buffer, &filePart);
    EXPECT_EQ(std::string(buffer), windows + "\\datei.txt");
    // The suffix "\\datei.txt" adds 10 characters: a backslash plus 9 for the name.
    EXPECT_EQ(length, windows.size() + 10);
    ASSERT_NE(filePart, nullptr);
    EXPECT_STREQ(filePart, "datei.txt");
    // With only 4 bytes, the return is the needed size, windows.size() + 11, which includes the
    // NUL.
    EXPECT_EQ(GetFullPathNameA("datei.txt", 4, buffer, nullptr), windows.size() + 11);

    // A null buffer makes _fullpath allocate the result, and the caller frees it with free.
    char* full = _fullpath(nullptr, "a.txt", 0);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(std::string(full), windows + "\\a.txt");
    std::free(full);
    char tiny[4];
    // A fixed buffer that is too small yields nullptr.
    EXPECT_EQ(_fullpath(tiny, "a.txt", sizeof tiny), nullptr);

    EXPECT_FALSE(SetCurrentDirectoryA(W("fehlt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    ASSERT_TRUE(SetCurrentDirectoryA(previous));
}

TEST_F(FileApiTest, DrivesAndVolumes)
{
    // Drive numbers count from A as 1, so 3 is C: and 17 is Q:.
    EXPECT_EQ(_getdrive(), 3);
    EXPECT_EQ(_chdrive(3), 0);
    // Q: has no root until VX_DRIVE_Q names a host folder.
    EXPECT_EQ(_chdrive(17), -1);   // Q: has no root

    ::setenv("VX_DRIVE_Q", host.c_str(), 1);
    char previous[MAX_PATH];
    GetCurrentDirectoryA(sizeof previous, previous);
    // Once the variable is set, Q: becomes usable and starts at its root.
    ASSERT_EQ(_chdrive(17), 0);
    EXPECT_EQ(_getdrive(), 17);
    char buffer[MAX_PATH];
    GetCurrentDirectoryA(sizeof buffer, buffer);
    EXPECT_STREQ(buffer, "Q:\\");
    // Back to C: finds the directory that was current there.
    ASSERT_EQ(_chdrive(3), 0);
    GetCurrentDirectoryA(sizeof buffer, buffer);
    EXPECT_STREQ(buffer, previous);
    EXPECT_NE(GetDriveTypeA("Q:\\"), static_cast<UINT>(DRIVE_NO_ROOT_DIR));
    // Mapped elsewhere, the drive starts at its new root, not in the
    // directory it had before.
    ASSERT_EQ(_chdrive(17), 0);
    // Gives Q: a current folder other than its root, so remapping can show whether that place is
    // forgotten.
    const std::string sub = host + "/unter";
    ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
    ASSERT_TRUE(SetCurrentDirectoryA("Q:\\unter"));
    ASSERT_EQ(_chdrive(3), 0);
    const std::string elsewhere = vxtest::MakeTempDir("anderswo");
    ::setenv("VX_DRIVE_Q", elsewhere.c_str(), 1);
    ASSERT_EQ(_chdrive(17), 0);
    EXPECT_EQ(_getdrive(), 17);
    GetCurrentDirectoryA(sizeof buffer, buffer);
    EXPECT_STREQ(buffer, "Q:\\");
    ASSERT_EQ(_chdrive(3), 0);
    ::unsetenv("VX_DRIVE_Q");

    // R: has no mapping, so it has no root and no free-space figures.
    EXPECT_EQ(GetDriveTypeA("R:\\"), static_cast<UINT>(DRIVE_NO_ROOT_DIR));
    DWORD sectors = 0, bytes = 0, free = 0, total = 0;
    ASSERT_TRUE(GetDiskFreeSpaceA("C:\\", &sectors, &bytes, &free, &total));
    // Sectors per cluster times bytes per sector is the cluster size in bytes.
    EXPECT_GT(sectors * bytes, 0u);
    EXPECT_GT(total, 0u);
    ULARGE_INTEGER available {}, size {}, totalFree {};
    // Any Windows directory path is accepted here, not only a drive root.
    ASSERT_TRUE(GetDiskFreeSpaceExA(windows.c_str(), &available, &size, &totalFree));
    EXPECT_GT(size.QuadPart, 0u);
    EXPECT_FALSE(GetDiskFreeSpaceA("R:\\", &sectors, &bytes, &free, &total));
    char label[64], system[64];
    DWORD serial = 0, component = 0, flags = 0;
    // Only checks that the maximum component length and the file system name are filled in.
    ASSERT_TRUE(GetVolumeInformationA("C:\\", label, sizeof label, &serial, &component, &flags, system, sizeof system));
    EXPECT_GT(component, 0u);
    EXPECT_GT(std::strlen(system), 0u);
}

TEST_F(FileApiTest, WindowsDirectoryAndEnvironment)
{
    char buffer[MAX_PATH];
    UINT length = GetWindowsDirectoryA(buffer, sizeof buffer);
    ASSERT_GT(length, 0u);
    // The Windows directory maps to a "windows" folder under SettingsHome.
    EXPECT_EQ(vx::ToHostPath(buffer), vx::SettingsHome() + "/windows");
    // The system directory is a longer path and exists as a directory.
    ASSERT_GT(GetSystemDirectoryA(buffer, sizeof buffer), length);
    EXPECT_EQ(GetFileAttributesA(buffer), FILE_ATTRIBUTE_DIRECTORY);

    ::setenv("VX_TEST_VALUE", "Gr\xC3\xBC\xC3\x9F" "e", 1);   // UTF-8 on the host
    // The host value has 7 bytes of UTF-8 and comes back as 5 single-byte characters. The length
    // does not count the NUL.
    EXPECT_EQ(GetEnvironmentVariableA("VX_TEST_VALUE", buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "Gr\xFC\xDF" "e");
    // A 3-byte buffer is too small, so the return is the needed size of 6, including the NUL.
    EXPECT_EQ(GetEnvironmentVariableA("VX_TEST_VALUE", buffer, 3), 6u);
    EXPECT_EQ(GetEnvironmentVariableA("VX_GIBT_ES_NICHT", buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));

    // getenv may return null, so the saved value falls back to empty.
    std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", "/usr/bin:/bin", 1);
    GetEnvironmentVariableA("PATH", buffer, sizeof buffer);
    // Each host folder becomes a C: path with backslashes, and the list separator becomes a
    // semicolon.
    EXPECT_STREQ(buffer, "C:\\usr\\bin;C:\\bin");
    ::setenv("PATH", saved.c_str(), 1);
}
}
