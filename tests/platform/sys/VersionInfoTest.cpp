/*
 * Tests GetFileVersionInfoSizeA, GetFileVersionInfoA and VerQueryValueA on files that carry a text
 * record between marker lines. Record wraps key=value lines in those markers behind leading junk,
 * Load fetches the size and then the data, and Query reads one string and checks its reported
 * length. The tests decode the fixed block's packed version numbers, string tables per language
 * and code page, and the Translation list. They then check that incomplete or malformed records,
 * missing files and foreign buffers fail, and finally read the version the host library carries.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/sys/DynamicLibrary.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/VersionInfo.h"
#include "platform/sys/WinError.h"
#include "tests/support/TestHome.h"

namespace
{
// The marker lines are put together at run time so that this program itself
// carries no record.
std::string Record(const std::string& body)
{
    // Junk before the start marker shows the record is found anywhere in the file; 16 NUL bytes
    // follow the end marker.
    return std::string("garbage\x7f" "ELF") + "<<VX-VERSION-" + "RECORD-1>>\n" + body + "<<VX-VERSION-" + "END>>" +
           std::string(16, '\0');
}

std::vector<unsigned char> Load(const std::string& file)
{
    // Preset to non-zero so the check shows the call writes 0 into it.
    DWORD handle = 7;
    DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    std::vector<unsigned char> data(size);
    // An empty vector stands for any failure, of the size query or of the fetch.
    if (size == 0 || !GetFileVersionInfoA(file.c_str(), handle, size, data.data()))
        data.clear();
    return data;
}

std::string Query(const std::vector<unsigned char>& data, const char* path)
{
    char* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data.data(), path, reinterpret_cast<LPVOID*>(&value), &length))
        return "<none>";
    // The reported length includes the terminating NUL.
    EXPECT_EQ(length, std::string(value).size() + 1);
    return value;
}

TEST(VersionInfoTest, ReadsARecordFromAnyFile)
{
    std::string host = vxtest::MakeTempDir("version") + "/modul.bin";
    std::ofstream(host, std::ios::binary) << Record(
        "FileVersion=3.7.12.345\nProductVersion=4.1\nFileType=DLL\n"
        "040704b0\\CompanyName=Velmora\n040704b0\\FileDescription=Prüfmodul\n"
        "040904E4\\CompanyName=Velmora Inc.\n");
    std::string file = vx::FromHostPath(host).Std();
    auto data = Load(file);
    ASSERT_FALSE(data.empty());

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<LPVOID*>(&fixed), &length));
    EXPECT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(fixed->dwFileVersionMS, (3u << 16) | 7u);
    EXPECT_EQ(fixed->dwFileVersionLS, (12u << 16) | 345u);
    EXPECT_EQ(fixed->dwProductVersionMS, (4u << 16) | 1u);
    // "4.1" has no third or fourth part, so they are zero.
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, VFT_DLL);

    EXPECT_EQ(Query(data, "\\StringFileInfo\\040704b0\\CompanyName"), "Velmora");
    // Path parts match without regard to case.
    EXPECT_EQ(Query(data, "\\stringfileinfo\\040704B0\\companyname"), "Velmora");
    // The literal is split so the f is not read into the \xFC escape.
    EXPECT_EQ(Query(data, "\\StringFileInfo\\040704b0\\FileDescription"), "Pr\xFC" "fmodul");
    EXPECT_EQ(Query(data, "\\StringFileInfo\\040904E4\\CompanyName"), "Velmora Inc.");
    // The 040904E4 table has no FileDescription, and a path ending at a table names no value; both
    // yield nothing.
    EXPECT_EQ(Query(data, "\\StringFileInfo\\040904E4\\FileDescription"), "<none>");
    EXPECT_EQ(Query(data, "\\StringFileInfo\\040704b0"), "<none>");

    DWORD* translations = nullptr;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<LPVOID*>(&translations),
                               &length));
    ASSERT_EQ(length, 8u);
    // Table name 040704b0 becomes language 0x0407 in the low word and code page 0x04b0 in the high
    // word; the two entries, 8 bytes, follow the order of the tables in the record.
    EXPECT_EQ(translations[0], 0x04B00407u);
    EXPECT_EQ(translations[1], 0x04E40409u);

    // A buffer that is too small is refused rather than half filled.
    std::vector<unsigned char> small(16);
    // 16 bytes is below the size GetFileVersionInfoSizeA reported.
    EXPECT_FALSE(GetFileVersionInfoA(file.c_str(), 0, static_cast<DWORD>(small.size()), small.data()));
}

TEST(VersionInfoTest, FilesWithoutAWholeRecordFailCleanly)
{
    std::string directory = vxtest::MakeTempDir("norecord");
    struct Case
    {
        const char* name;
        std::string content;
    };
    // Empty file, no marker, start marker without end, a non-numeric part, and 70000, which does
    // not fit the 16 bits each part gets.
    const Case cases[] = {
        {"leer.bin", ""},
        {"ohne.bin", "nur Bytes ohne Versionssatz"},
        {"offen.bin", "<<VX-VERSION-" + std::string("RECORD-1>>\nFileVersion=1.0\n")},
        {"kaputt.bin", Record("FileVersion=1.x.3\n")},
        {"zugross.bin", Record("FileVersion=70000.1\n")},
    };
    for (const auto& c : cases) {
        std::ofstream(directory + "/" + c.name, std::ios::binary) << c.content;
        std::string file = vx::FromHostPath(directory + "/" + c.name).Std();
        DWORD handle = 0;
        EXPECT_EQ(GetFileVersionInfoSizeA(file.c_str(), &handle), 0u) << c.name;
        // Each of them fails with the same code, unlike the missing file below.
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND)) << c.name;
    }
    DWORD handle = 0;
    EXPECT_EQ(GetFileVersionInfoSizeA((vx::FromHostPath(directory).Std() + "\\fehlt.dll").c_str(), &handle), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetFileVersionInfoSizeA(nullptr, &handle), 0u);

    unsigned char foreign[64] = {};
    LPVOID value = nullptr;
    UINT length = 0;
    // A zeroed buffer not filled by GetFileVersionInfoA is refused, and so is null.
    EXPECT_FALSE(VerQueryValueA(foreign, "\\", &value, &length));
    EXPECT_FALSE(VerQueryValueA(nullptr, "\\", &value, &length));
}

TEST(VersionInfoTest, TheHostLayerCarriesTheProjectVersion)
{
    auto data = Load("vxhost");   // a bare name is looked up as a library
    ASSERT_FALSE(data.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<LPVOID*>(&fixed), &length));
    char text[32];
    // Rebuilds the dotted four-part form from the packed halves for comparison with
    // VX_TEST_PROJECT_VERSION.
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", static_cast<unsigned>(fixed->dwFileVersionMS >> 16),
                  static_cast<unsigned>(fixed->dwFileVersionMS & 0xFFFF),
                  static_cast<unsigned>(fixed->dwFileVersionLS >> 16),
                  static_cast<unsigned>(fixed->dwFileVersionLS & 0xFFFF));
    EXPECT_EQ(std::string(text), VX_TEST_PROJECT_VERSION);
    EXPECT_EQ(fixed->dwFileType, VFT_DLL);
    EXPECT_EQ(Query(data, "\\StringFileInfo\\040704b0\\CompanyName"), "Velmora");
    EXPECT_EQ(Query(data, "\\StringFileInfo\\040904E4\\ProductName"), "VxTool");
}
}
