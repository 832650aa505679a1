// The system's German error texts through FormatMessageA: code page 1252, a
// line break at the end, and clear failures for unknown codes, small buffers
// and what is not offered.
#include <gtest/gtest.h>

#include <string>

#include "platform/sys/SystemMessages.h"
#include "platform/sys/WinError.h"

namespace
{
// Takes texts from the system table and leaves %-inserts untouched, so no argument list is needed.
constexpr DWORD kFromSystem = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;

TEST(SystemMessages, KnownCodesGiveTheirGermanText)
{
    struct Case
    {
        DWORD code;
        const char* text;
    };
    const Case cases[] = {
        {ERROR_FILE_NOT_FOUND, "Das System kann die angegebene Datei nicht finden.\r\n"},
        {ERROR_ACCESS_DENIED, "Zugriff verweigert\r\n"},
        {ERROR_WRITE_PROTECT, "Der Datentr\xE4ger ist schreibgesch\xFCtzt.\r\n"},
        {ERROR_DIRECTORY, "Der Verzeichnisname ist ung\xFCltig.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        char buffer[256];
        // The returned length counts the characters written, the trailing CR LF included and the
        // NUL not.
        const DWORD length = FormatMessageA(kFromSystem, nullptr, c.code, 0, buffer, sizeof buffer, nullptr);
        EXPECT_EQ(std::string(buffer), c.text);
        EXPECT_EQ(length, std::string(c.text).size());
    }
}

TEST(SystemMessages, FailuresSayWhy)
{
    struct Case
    {
        const char* name;
        DWORD flags;
        DWORD code;
        DWORD size;
        DWORD error;
    };
    const Case cases[] = {
        {"unknown code", kFromSystem, 4711, 256, ERROR_MR_MID_NOT_FOUND},
        {"buffer too small", kFromSystem, ERROR_ACCESS_DENIED, 10, ERROR_INSUFFICIENT_BUFFER},
        {"no system text asked for", FORMAT_MESSAGE_IGNORE_INSERTS, ERROR_ACCESS_DENIED, 256, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char buffer[256] = "unver\xE4ndert";
        // Clearing the last error first shows the code comes from this call.
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(FormatMessageA(c.flags, nullptr, c.code, 0, buffer, c.size, nullptr), 0u);
        EXPECT_EQ(GetLastError(), c.error);
    }
    SetLastError(ERROR_SUCCESS);
    // A null buffer is refused even with a valid size.
    EXPECT_EQ(FormatMessageA(kFromSystem, nullptr, ERROR_ACCESS_DENIED, 0, nullptr, 256, nullptr), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}
}
