/*
 * Tests the LoadLibraryA family over host shared objects. Windows-style names map to a lib*.so
 * file, and symbols resolve to the functions already linked into the program. Failures return null
 * or zero with the matching Windows error code. A bare name is not looked up in the current
 * directory.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "platform/sys/DynamicLibrary.h"
#include "platform/sys/HostClock.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/WinError.h"
#include "tests/support/TestHome.h"

namespace
{
TEST(DynamicLibraryTest, WindowsNamesLoadTheSharedObject)
{
    // A bare name, a DLL name in capitals and the host file name all resolve to libvxhost.so.
    for (const char* name : {"vxhost", "VXHOST.DLL", "libvxhost.so"}) {
        HMODULE module = LoadLibraryA(name);
        ASSERT_NE(module, nullptr) << name;
        // Symbols resolve to the very functions this program calls.
        FARPROC tick = GetProcAddress(module, "_Z12GetTickCountv");
        EXPECT_EQ(reinterpret_cast<void*>(tick), reinterpret_cast<void*>(&GetTickCount)) << name;
        EXPECT_EQ(GetProcAddress(module, "GibtEsNicht"), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
        // An ordinal given instead of a name is not resolved.
        EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(1)), nullptr);

        char path[1024];
        ASSERT_GT(GetModuleFileNameA(module, path, sizeof path), 0u);
        EXPECT_NE(vx::ToHostPath(path).find("/libvxhost.so"), std::string::npos) << path;
        EXPECT_EQ(GetModuleHandleA(name), module);
        EXPECT_TRUE(FreeLibrary(module));
    }
}

TEST(DynamicLibraryTest, MissingLibrariesAndHandlesFailCleanly)
{
    EXPECT_EQ(LoadLibraryA("VxGibtEsNicht250"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
    HMODULE bogus = reinterpret_cast<HMODULE>(0x7777);
    EXPECT_EQ(GetProcAddress(bogus, "x"), nullptr);
    EXPECT_FALSE(FreeLibrary(bogus));
    char path[64];
    EXPECT_EQ(GetModuleFileNameA(bogus, path, sizeof path), 0u);

    // A file that is no library is refused.
    std::string directory = vxtest::MakeTempDir("kaputt");
    std::ofstream(directory + "/libkaputt.so") << "kein ELF";
    // kaputt.dll maps to libkaputt.so in that directory, which is found but refused because its
    // content is plain text.
    EXPECT_EQ(LoadLibraryA((vx::FromHostPath(directory).Std() + "\\kaputt.dll").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT));
}

TEST(DynamicLibraryTest, TheCurrentDirectoryIsNeverSearched)
{
    std::string own;
    ASSERT_TRUE(vx::FindLibraryFile("vxhost", own));
    std::string directory = vxtest::MakeTempDir("cwd");
    {
        std::ifstream in(own, std::ios::binary);
        // A copy of the host library, under a name that exists only in the temporary directory.
        std::ofstream out(directory + "/libNurHier.so", std::ios::binary);
        out << in.rdbuf();
    }
    char previous[4096];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(::chdir(directory.c_str()), 0);
    // With that directory current, the bare name is still not found.
    HMODULE module = LoadLibraryA("NurHier");
    EXPECT_EQ(module, nullptr);
    // With its directory named, the same file is found (not loaded: a second
    // copy of the host layer in one process would be a different program).
    std::string found;
    EXPECT_TRUE(vx::FindLibraryFile((vx::FromHostPath(directory).Std() + "\\NurHier.dll").c_str(), found));
    EXPECT_EQ(found, directory + "/libNurHier.so");
    EXPECT_FALSE(vx::FindLibraryFile("NurHier", found));
    ASSERT_EQ(::chdir(previous), 0);
}

TEST(DynamicLibraryTest, ModuleFileNameOfTheProgramAndCutBuffers)
{
    char path[4096];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(std::strlen(path), length);
    EXPECT_NE(std::string(path).find("test_sys"), std::string::npos) << path;
    EXPECT_EQ(GetModuleHandleA(nullptr) != nullptr, true);

    char small[8];
    // With 8 bytes the name is cut to 7 characters plus the terminator, the return is the buffer
    // size, and the error is ERROR_INSUFFICIENT_BUFFER.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), sizeof small);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::strlen(small), sizeof small - 1);
}
}
