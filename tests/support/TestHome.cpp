/*
 * Creates one private temporary home per test process on first use and points VX_HOME and the XDG
 * directories into it, so settings the libraries write land there. A function-local static keeps
 * it alive until static destruction at process exit, when the directory is removed unless
 * VX_KEEP_TEST_HOME is set. MakeTempDir and ClearSettings both go through TestHome first, so the
 * home and its environment exist before they touch files.
 */
#include "tests/support/TestHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/sys/HostPath.h"
#include "platform/sys/Registry.h"

namespace vxtest
{
namespace
{
struct Home
{
    std::string path;

    Home()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxtest-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so after success the pattern string is
        // the created path.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create the test settings home");
        path = pattern;
        setenv("VX_HOME", path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (path + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (path + "/cache").c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", (path + "/documents").c_str(), 1);
        // VX_BACKEND is set only when absent, so a caller's choice of backend is kept.
        if (!std::getenv("VX_BACKEND"))
            setenv("VX_BACKEND", "headless", 1);
    }

    ~Home()
    {
        if (std::getenv("VX_KEEP_TEST_HOME"))
            return;
        // The error_code overloads keep the destructor from throwing, and every failure during
        // cleanup is ignored.
        std::error_code ec;
        // Tests may leave read-only files behind; make them removable first.
        for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(path, ec);
    }
};

Home& TheHome()
{
    static Home home;
    return home;
}
}

const std::string& TestHome()
{
    return TheHome().path;
}

std::string MakeTempDir(const std::string& prefix)
{
    std::string pattern = TestHome() + "/" + prefix + "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    return pattern;
}

void ClearSettings()
{
    // Called only for its side effect: the home exists, so the registry and Windows directory
    // paths below resolve inside it.
    TestHome();
    std::error_code ec;
    // The stores are closed before their files are deleted; each store's file is removed together
    // with the files named by appending each suffix.
    vx::CloseRegistryStores();
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        const std::string store = vx::RegistryStorePath(root);
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(store + suffix, ec);
    }
    const std::string windows = vx::WindowsDirectoryHost();
    for (auto it = std::filesystem::directory_iterator(windows, ec); it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        // Only regular files are removed; subdirectories of the Windows directory stay.
        if (it->is_regular_file(ec))
            std::filesystem::remove(it->path(), ec);
    }
}
}
