/*
 * Checks SHGetFolderPathA and SHGetSpecialFolderPathA against XDG variables. The application data
 * folder maps to XDG_DATA_HOME and exists only after a request with the create flag, the local one
 * follows XDG_STATE_HOME, and the Windows folder maps to the host's. Unknown ids or a null output
 * give E_INVALIDARG.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sys/FileApi.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/SpecialFolders.h"

namespace
{
TEST(SpecialFoldersTest, ApplicationDataIsCreatedOnRequest)
{
    // Relies on the test environment setting XDG_DATA_HOME.
    const std::string data = std::getenv("XDG_DATA_HOME");
    // Whatever ran before in this process, the folder starts missing, and
    // the test removes what it made.
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    // The guard removes the folder even when an ASSERT returns early.
    struct RemoveAtEnd
    {
        std::string folder;
        ~RemoveAtEnd()
        {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } removeAtEnd{data};
    char path[MAX_PATH];
    // The test home does not make it; asking without creation fails.
    EXPECT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path), E_FAIL);
    ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, path), S_OK);
    EXPECT_EQ(vx::ToHostPath(path), data);
    // The created folder reports the directory attribute alone.
    EXPECT_EQ(GetFileAttributesA(path), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path), S_OK);

    ::setenv("XDG_STATE_HOME", (data + "/lokal").c_str(), 1);
    EXPECT_TRUE(SHGetSpecialFolderPathA(nullptr, path, CSIDL_LOCAL_APPDATA, TRUE));
    EXPECT_EQ(vx::ToHostPath(path), data + "/lokal");
    ::unsetenv("XDG_STATE_HOME");

    EXPECT_EQ(SHGetFolderPathA(nullptr, CSIDL_WINDOWS, nullptr, 0, path), S_OK);
    EXPECT_EQ(vx::ToHostPath(path), vx::WindowsDirectoryHost());
    EXPECT_EQ(SHGetFolderPathA(nullptr, 0x7F, nullptr, 0, path), E_INVALIDARG);
    EXPECT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, nullptr), E_INVALIDARG);
}
}
