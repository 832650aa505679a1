/*
 * Tests the byte helpers. BinToAscii writes two upper-case hex digits per byte plus a NUL,
 * AsciiToBin reads such pairs back, IsEqualData compares a given number of bytes, and
 * CheckFilenameLength shortens a path by replacing leading directories with "..". The converters
 * return 1 on success and 0 on null pointers or bad text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/DataTools.h"

namespace
{
TEST(DataTools, BinToAsciiWritesUpperCasePairsAndTheNul)
{
    const unsigned char bytes[] = {0x00, 0xAB, 0xFF};
    char text[16];
    // Filling with 'x' makes index 7 a witness that nothing is written after the NUL at index 6.
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(BinToAscii(bytes, 3, text), 1);
    EXPECT_STREQ(text, "00ABFF");
    EXPECT_EQ(text[7], 'x');   // nothing written past the NUL

    // A zero or negative length still succeeds and writes only the NUL.
    for (const short length : {0, -4}) {
        std::strcpy(text, "old");
        EXPECT_EQ(BinToAscii(bytes, length, text), 1);
        EXPECT_STREQ(text, "");
    }
    EXPECT_EQ(BinToAscii(nullptr, 3, text), 0);
    EXPECT_EQ(BinToAscii(bytes, 3, nullptr), 0);
}

TEST(DataTools, AsciiToBinDecodesPairsAndIgnoresALoneLastCharacter)
{
    struct Case { const char* text; std::vector<unsigned char> bytes; };
    const Case cases[] = {
        {"00ABFF", {0x00, 0xAB, 0xFF}},
        {"ABC", {0xAB}},
        {"7f", {0x7F}},          // lower-case digits decode too
        {"1", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        unsigned char out[8];
        std::memset(out, 0xEE, sizeof out);
        EXPECT_EQ(AsciiToBin(c.text, out), 1) << c.text;
        EXPECT_EQ(std::vector<unsigned char>(out, out + c.bytes.size()), c.bytes) << c.text;
        // The 0xEE sentinel shows that only bytes.size() bytes were written; for "ABC" the lone
        // "C" writes nothing.
        EXPECT_EQ(out[c.bytes.size()], 0xEE) << c.text;   // nothing beyond
    }
}

TEST(DataTools, AsciiToBinRejectsBadTextWithoutWriting)
{
    unsigned char out[4] = {1, 2, 3, 4};
    // "G" and a space are not hex digits. out[0] stays 1 even though "00" came first, so nothing
    // is written before the whole text is checked.
    EXPECT_EQ(AsciiToBin("00G1", out), 0);
    EXPECT_EQ(AsciiToBin("0 12", out), 0);
    EXPECT_EQ(AsciiToBin(nullptr, out), 0);
    EXPECT_EQ(AsciiToBin("00", nullptr), 0);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[1], 2);

    // With the buffer size, text that would overflow it is refused.
    EXPECT_EQ(AsciiToBin("0102030405", out, sizeof out), 0);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(AsciiToBin("01020304", out, sizeof out), 1);
    EXPECT_EQ(out[3], 4);
}

TEST(DataTools, AsciiToBinStopsAt32767Bytes)
{
    const std::string text(2 * 40000, 'A');
    std::vector<unsigned char> out(40000, 0);
    EXPECT_EQ(AsciiToBin(text.c_str(), out.data()), 1);
    // 80000 'A's would decode to 40000 bytes of 0xAA, but only indexes 0 to 32766 are written.
    EXPECT_EQ(out[32766], 0xAA);
    EXPECT_EQ(out[32767], 0);
}

TEST(DataTools, RoundTripOfEveryByteValue)
{
    unsigned char bytes[256];
    for (int i = 0; i < 256; ++i)
        bytes[i] = static_cast<unsigned char>(i);
    // 513 characters are room for 2 digits per byte times 256 bytes, plus the NUL.
    std::string text(513, '\0');
    ASSERT_EQ(BinToAscii(bytes, 256, text.data()), 1);
    unsigned char back[256] = {};
    ASSERT_EQ(AsciiToBin(text.c_str(), back), 1);
    EXPECT_EQ(std::memcmp(bytes, back, sizeof bytes), 0);
}

TEST(DataTools, IsEqualDataComparesTheGivenBytes)
{
    const char a[] = "abcdef";
    const char b[] = "abcxyz";
    EXPECT_EQ(IsEqualData(a, b, 0), 1);
    EXPECT_EQ(IsEqualData(a, b, 3), 1);
    EXPECT_EQ(IsEqualData(a, b, 4), 0);
    EXPECT_EQ(IsEqualData(nullptr, b, 0), 0);
    EXPECT_EQ(IsEqualData(a, nullptr, 3), 0);
    // The count is unsigned 16-bit: -1 means 65,535 bytes.
    std::vector<char> big1(65535, 'q');
    std::vector<char> big2(65535, 'q');
    // The short argument -1 converts to 65535, the full length of both vectors.
    EXPECT_EQ(IsEqualData(big1.data(), big2.data(), -1), 1);
    big2.back() = 'r';
    EXPECT_EQ(IsEqualData(big1.data(), big2.data(), -1), 0);
}

TEST(DataTools, CheckFilenameLengthDropsDirectoriesFromTheLeft)
{
    struct Case { const char* path; short maxLength; const char* result; };
    // "C:\eins\zwei\drei\datei.txt" is 27 characters. Limit 25 replaces eins with ".." (exactly
    // 25), limit 24 also drops zwei (20), and limit 19 keeps only the file name (15). When even
    // that is too long, as at limit 5, the result stays at drive, ".." and name, and a path
    // without a backslash is left unchanged.
    const Case cases[] = {
        {"C:\\a\\b\\c\\datei.txt", 30, "C:\\a\\b\\c\\datei.txt"},           // fits
        {"C:\\eins\\zwei\\drei\\datei.txt", 25, "C:\\..\\zwei\\drei\\datei.txt"},
        {"C:\\eins\\zwei\\drei\\datei.txt", 24, "C:\\..\\drei\\datei.txt"},
        {"C:\\eins\\zwei\\drei\\datei.txt", 20, "C:\\..\\drei\\datei.txt"},
        {"C:\\eins\\zwei\\drei\\datei.txt", 19, "C:\\..\\datei.txt"},
        {"C:\\eins\\datei.txt", 5, "C:\\..\\datei.txt"},
        {"ohne_backslash_und_lang.txt", 5, "ohne_backslash_und_lang.txt"},
        // One backslash: nothing to drop, and ".." would lengthen the path.
        {"C:\\sehr_langer_dateiname.txt", 10, "C:\\sehr_langer_dateiname.txt"},
    };
    for (const auto& c : cases) {
        CString path(c.path);
        CheckFilenameLength(path, c.maxLength);
        EXPECT_EQ(path, c.result) << c.path << " / " << c.maxLength;
    }
}
}
