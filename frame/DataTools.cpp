/*
 * Converts binary data to and from uppercase hex text, compares memory blocks, and shortens long
 * backslash paths by replacing leading directories with "..".
 */
#include "frame/DataTools.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// Decoding stops here: the byte index of the encoding is a signed 16-bit value.
constexpr std::size_t kMaxDecodedBytes = 32767;

int HexValue(char ch) noexcept
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

// The number of bytes the text decodes to, or -1 when a character of a
// decoded pair is no hex digit.
long DecodedLength(const char* text) noexcept
{
    // A trailing odd character is ignored: "ABC" decodes to 1 byte.
    const std::size_t pairs = std::min(std::strlen(text) / 2, kMaxDecodedBytes);
    // Every digit is checked before any byte is written, so a bad character leaves the output
    // untouched.
    for (std::size_t i = 0; i < pairs * 2; ++i) {
        if (HexValue(text[i]) < 0)
            return -1;
    }
    return static_cast<long>(pairs);
}

void Decode(const char* text, unsigned char* out, std::size_t count) noexcept
{
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<unsigned char>(HexValue(text[2 * i]) * 16 + HexValue(text[2 * i + 1]));
}
} // namespace

// text must hold 2 * length + 1 characters; a length of 0 or less writes only the terminator.
int BinToAscii(const void* data, short length, char* text)
{
    if (data == nullptr || text == nullptr)
        return 0;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto* bytes = static_cast<const unsigned char*>(data);
    int position = 0;
    for (short i = 0; i < length; ++i) {
        // High nibble first: 0xA5 becomes "A5".
        text[position++] = kDigits[bytes[i] >> 4];
        text[position++] = kDigits[bytes[i] & 0x0F];
    }
    text[position] = '\0';
    return 1;
}

int AsciiToBin(const char* text, void* data)
{
    if (text == nullptr || data == nullptr)
        return 0;
    // This overload does no size check; data must hold strlen(text) / 2 bytes, capped at
    // kMaxDecodedBytes.
    const long count = DecodedLength(text);
    if (count < 0)
        return 0;
    Decode(text, static_cast<unsigned char*>(data), static_cast<std::size_t>(count));
    return 1;
}

int AsciiToBin(const char* text, void* data, std::size_t dataSize)
{
    if (text == nullptr || data == nullptr)
        return 0;
    const long count = DecodedLength(text);
    // Text that would decode to more than dataSize bytes is refused before anything is written.
    if (count < 0 || static_cast<std::size_t>(count) > dataSize)
        return 0;
    Decode(text, static_cast<unsigned char*>(data), static_cast<std::size_t>(count));
    return 1;
}

int IsEqualData(const void* first, const void* second, short length)
{
    if (first == nullptr || second == nullptr)
        return 0;
    const auto count = static_cast<unsigned short>(length);
    // Two blocks of length 0 count as equal.
    if (count == 0)
        return 1;
    return std::memcmp(first, second, count) == 0 ? 1 : 0;
}

void CheckFilenameLength(CString& path, short maxLength)
{
    const int firstSlash = path.Find('\\');
    if (path.GetLength() <= maxLength || firstSlash < 0)
        return;
    const int lastSlash = path.ReverseFind('\\');
    // With a single backslash there is no directory to drop, and ".." would
    // only make the path longer.
    if (lastSlash == firstSlash)
        return;

    // The head keeps everything up to the first backslash, such as "C:\", followed by "..".
    const CString head = path.Left(firstSlash + 1) + "..";
    const CString tail = path.Mid(lastSlash);
    std::vector<CString> directories;
    // The directories between the first and last backslash; the tail keeps the last backslash and
    // the file name.
    const CString middle = path.Mid(firstSlash + 1, lastSlash - firstSlash - 1);
    for (int start = 0;;) {
        const int end = middle.Find('\\', start);
        directories.push_back(middle.Mid(start, end < 0 ? middle.GetLength() - start : end - start));
        if (end < 0)
            break;
        start = end + 1;
    }

    // Drop directories from the left until the result fits.
    for (std::size_t first = 1; first < directories.size(); ++first) {
        CString candidate = head;
        for (std::size_t i = first; i < directories.size(); ++i)
            candidate += "\\" + directories[i];
        candidate += tail;
        if (candidate.GetLength() <= maxLength) {
            path = candidate;
            return;
        }
    }
    // The fallback drops every directory ("C:\..\file.txt", 14 characters) and may still be longer
    // than maxLength.
    path = head + tail;
}
