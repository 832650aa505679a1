#include "frame/NumberFormatAndChecks.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/core/NumberText.h"
#include "platform/sys/FileApi.h"
#include "platform/sys/CFile.h"
#include "platform/sys/MessageBox.h"
#include "platform/sys/PrivateProfile.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/WindowApi.h"

namespace
{
// The separators of WIN.INI [intl], read on first use. Every formatting call
// of the library shares them, so they are one object.
struct Separators
{
    std::mutex lock;
    bool loaded = false;
    char thousands = '.';   // '\0' when the setting is empty: no grouping mark
    char decimal = ',';
};

Separators& TheSeparators()
{
    static Separators separators;
    return separators;
}

char ReadSeparator(const char* key, const char* fallback)
{
    char value[9] = {};
    GetProfileStringA("intl", key, fallback, value, sizeof value);
    return value[0];
}

void CurrentSeparators(char& thousands, char& decimal)
{
    auto& separators = TheSeparators();
    std::lock_guard guard(separators.lock);
    if (!separators.loaded) {
        separators.thousands = ReadSeparator("sThousand", ".");
        separators.decimal = ReadSeparator("sDecimal", ",");
        separators.loaded = true;
    }
    thousands = separators.thousands;
    decimal = separators.decimal;
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// Puts the decimal separator in place of the first "." (or decimal separator)
// and groups the digits in front of it by three. Only the run of digits is
// grouped, so a sign, padding or a prefix never gets a separator of its own.
std::string Group(const std::string& text)
{
    char thousands = 0;
    char decimal = 0;
    CurrentSeparators(thousands, decimal);

    std::size_t point = text.find_first_of(std::string(".") + (decimal ? std::string(1, decimal) : std::string()));
    std::string integer = text.substr(0, point);
    std::string fraction;
    if (point != std::string::npos) {
        fraction = text.substr(point + 1);
    }

    std::size_t digitsEnd = integer.size();
    while (digitsEnd > 0 && !IsDigit(integer[digitsEnd - 1]))
        --digitsEnd;
    std::size_t digitsBegin = digitsEnd;
    while (digitsBegin > 0 && IsDigit(integer[digitsBegin - 1]))
        --digitsBegin;

    std::string grouped = integer.substr(0, digitsBegin);
    for (std::size_t i = digitsBegin; i < digitsEnd; ++i) {
        std::size_t left = digitsEnd - i;
        if (i > digitsBegin && left % 3 == 0 && thousands != 0)
            grouped += thousands;
        grouped += integer[i];
    }
    grouped += integer.substr(digitsEnd);

    if (point != std::string::npos) {
        if (decimal != 0)
            grouped += decimal;
        grouped += fraction;
    }
    return grouped;
}

bool CopyOut(char* out, std::size_t outSize, const std::string& text)
{
    if (outSize != static_cast<std::size_t>(-1) && text.size() >= outSize)
        return false;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return true;
}

// The caller's format must take exactly one floating-point argument; anything
// else (a "%s", a "%n", two conversions) would read arguments that are not there.
bool IsSingleDoubleFormat(const char* format)
{
    int conversions = 0;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        while (*p != '\0' && std::strchr("-+ #0", *p))
            ++p;
        while (IsDigit(*p))
            ++p;
        if (*p == '.') {
            ++p;
            while (IsDigit(*p))
                ++p;
        }
        if (*p == 'l' || *p == 'L')
            ++p;
        if (*p == '\0' || !std::strchr("fFeEgGaA", *p))
            return false;
        ++conversions;
    }
    return conversions == 1;
}

int LongFormat(char* out, std::size_t outSize, long value, int group)
{
    if (out == nullptr || outSize == 0)
        return 0;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%ld", value);
    return CopyOut(out, outSize, group ? Group(digits) : std::string(digits)) ? 1 : 0;
}

int DoubleFormat(char* out, std::size_t outSize, const CString* format, double value)
{
    if (out == nullptr || format == nullptr || outSize == 0 || !IsSingleDoubleFormat(format->GetString()))
        return 0;
    // The caller's format writes a point whatever the process locale; Group
    // puts the separators of the user's settings in.
    const vx::ScopedCLocale cLocale;
    int length = std::snprintf(nullptr, 0, format->GetString(), value);
    if (length < 0)
        return 0;
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format->GetString(), value);
    text.resize(static_cast<std::size_t>(length));
    return CopyOut(out, outSize, Group(text)) ? 1 : 0;
}
}

short AssertWin(BOOL condition, const char* expression, const char* file, long line)
{
    if (condition)
        return 0;
    CString text;
    text.Format("Expression:\t%s\nDatei:\t\t%s\nZeile:\t\t%ld", expression ? expression : "",
                file ? file : "", line);
    // The box takes the focus away; the window that had it gets it back.
    HWND focus = ::GetFocus();
    MessageBoxA(focus, text, "Assertion-Error", MB_ICONHAND);
    if (focus != nullptr && ::IsWindow(focus) && ::GetFocus() != focus)
        ::SetFocus(focus);
    return 0;
}

int WinLongFormat(char* out, long value, int group)
{
    return LongFormat(out, static_cast<std::size_t>(-1), value, group);
}

int WinLongFormat(char* out, std::size_t outSize, long value, int group)
{
    return LongFormat(out, outSize, value, group);
}

int WinDoubleFormat(char* out, CString* format, double value)
{
    return DoubleFormat(out, static_cast<std::size_t>(-1), format, value);
}

int WinDoubleFormat(char* out, std::size_t outSize, const CString* format, double value)
{
    return DoubleFormat(out, outSize, format, value);
}

void WinResetSeparators()
{
    auto& separators = TheSeparators();
    std::lock_guard guard(separators.lock);
    separators.loaded = false;
}

int VXFileExists(const char* path)
{
    CFileStatus status;
    return path != nullptr && CFile::GetStatus(path, status) ? 1 : 0;
}

int VXDirExists(const char* path)
{
    if (path == nullptr)
        return 0;
    CString directory(path);
    // The root keeps its backslash: without it nothing would be left to test.
    if (directory.GetLength() > 1 && directory[directory.GetLength() - 1] == '\\')
        directory.Truncate(directory.GetLength() - 1);

    if (directory.GetLength() == 2 && directory[1] == ':') {
        // A bare drive: it exists when we can switch to it.
        int drive = CString::ToUpper(directory[0]) - 'A' + 1;
        int current = _getdrive();
        if (drive == current)
            return 1;
        if (drive < 1 || drive > 26 || _chdrive(drive) != 0)
            return 0;
        _chdrive(current);
        return 1;
    }

    DWORD attributes = GetFileAttributesA(directory);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}
