/*
 * Checks CString's behaviour on edge input: null and negative arguments, indexes past either end,
 * text with bytes above 0x7F, and aliasing of a string's own buffer. Case mapping, comparison and
 * collation are checked against single-byte code-page letters, and CollationKey is checked against
 * Collate over every pair of a sample set. Invalid arguments surface as a thrown
 * CInvalidArgException pointer. ThrowsInvalidArg catches that pointer and frees it, so each
 * expected throw becomes a boolean check.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/CInvalidArgException.h"
#include "platform/core/CString.h"

namespace
{
// Runs `action` and reports whether it threw a CInvalidArgException (which
// is then freed as callers must).
template <typename Action>
bool ThrowsInvalidArg(Action action)
{
    // Only CInvalidArgException* is caught. Any other exception propagates and fails the test.
    try {
        action();
    } catch (CInvalidArgException* e) {
        e->Delete();
        return true;
    }
    return false;
}

TEST(CString, NullAndResourceLessConstructionGiveEmptyStrings)
{
    const char* none = nullptr;
    EXPECT_TRUE(CString(none).IsEmpty());
    // A null pointer yields an empty string even when a length is given.
    EXPECT_TRUE(CString(none, 5).IsEmpty());
    EXPECT_EQ(CString("abc", 2), "ab");
    // A length past the text stops at its NUL instead of reading on.
    EXPECT_EQ(CString("ab", 10), "ab");
    EXPECT_EQ(CString('x', 3), "xxx");
    // A negative repeat count yields an empty string.
    EXPECT_TRUE(CString('x', -1).IsEmpty());
}

TEST(CString, CaseMappingCoversTheCodePageLetters)
{
    // ä ö ü é š œ ž ÿ à þ  <->  Ä Ö Ü É Š Œ Ž Ÿ À Þ; ß, µ, ÷ and × have no partner.
    const CString lower("abc\xE4\xF6\xFC\xE9\x9A\x9C\x9E\xFF\xE0\xFE\xDF\xB5\xF7");
    const CString upper("ABC\xC4\xD6\xDC\xC9\x8A\x8C\x8E\x9F\xC0\xDE\xDF\xB5\xF7");
    CString text = lower;
    // MakeUpper and MakeLower return the string itself, so the round trip has to give the original
    // lower text back.
    EXPECT_EQ(text.MakeUpper(), upper);
    EXPECT_EQ(text.MakeLower(), lower);
    // A byte with no case partner is left unchanged by case mapping.
    EXPECT_EQ(CString("\xD7").MakeLower(), "\xD7");
    EXPECT_EQ(CString("Stra\xDF" "e").MakeUpper(), "STRA\xDF" "E");
}

TEST(CString, CompareNoCaseKnowsUmlautsAndCompareIsByByte)
{
    EXPECT_EQ(CString("M\xFCller").CompareNoCase("M\xDCLLER"), 0);
    EXPECT_EQ(CString("\x9C").CompareNoCase("\x8C"), 0);
    EXPECT_LT(CString("Abc").Compare("abc"), 0);
    EXPECT_GT(CString("\xE4").Compare("z"), 0);   // bytes compare unsigned
    EXPECT_GT(CString("a").Compare(nullptr), 0);
    // An empty string and a null pointer compare as equal.
    EXPECT_EQ(CString().Compare(nullptr), 0);
}

TEST(CString, CollateSortsUmlautsWithTheirBaseLetter)
{
    // In byte order "Äpfel" and "Öl" would sort after "Zebra".
    EXPECT_LT(CString("\xC4pfel").Collate("Birne"), 0);
    EXPECT_LT(CString("\xD6l").Collate("Zebra"), 0);
    EXPECT_GT(CString("M\xFCller").Collate("Muller"), 0);   // accent only breaks a tie
    EXPECT_LT(CString("M\xFCller").Collate("Mullerz"), 0);
    EXPECT_LT(CString("Stra\xDF" "e").Collate("Strasze"), 0);   // ß as "ss"
    EXPECT_NE(CString("abc").Collate("ABC"), 0);
    EXPECT_EQ(CString("abc").CollateNoCase("ABC"), 0);
    EXPECT_EQ(CString("\xE4").CollateNoCase("\xC4"), 0);
    EXPECT_LT(CString("10").Collate("a"), 0);   // digits before letters
}

TEST(CString, CollationKeysOrderAsCollateDoes)
{
    // 25 texts, so the nested loops check 625 ordered pairs, including each text against itself.
    const char* texts[] = {"", "a", "A", "ab", "Ab", "\xC4pfel", "Apfel", "apfel", "M\xFC" "ller", "Muller",
                           "Mullerz", "Stra\xDF" "e", "Strasse", "Strasze", "10", "9", " 9", "\xE6", "ae",
                           "Birne", "birne!", "\x9C" "uvre", "oeuvre", "z", "\xFF"};
    for (const char* left : texts) {
        for (const char* right : texts) {
            const int collated = CString(left).Collate(right);
            const int keyed = CString::CollationKey(left).compare(CString::CollationKey(right));
            // Only the signs are compared, by mapping each value to -1, 0 or 1, because Collate
            // and the key comparison may return different magnitudes.
            EXPECT_EQ((collated > 0) - (collated < 0), (keyed > 0) - (keyed < 0)) << left << " | " << right;
        }
    }
}

TEST(CString, FormatFollowsPrintf)
{
    CString text;
    // %5.2f pads 3.14159 to " 3.14", %-4s pads "ab" to "ab  ", %05ld gives "00012" and %x of 255
    // gives "ff".
    text.Format("%d|%5.2f|%-4s|%c|%05ld|%x", 42, 3.14159, "ab", 'Z', 12L, 255);
    EXPECT_EQ(text, "42| 3.14|ab  |Z|00012|ff");
    text.AppendFormat(" %s", "\xE4");
    EXPECT_EQ(text, "42| 3.14|ab  |Z|00012|ff \xE4");
    // Longer than any fixed buffer a naive implementation might use.
    const std::string big(5000, 'x');
    text.Format("<%s>", big.c_str());
    // The 5000 characters plus the two angle brackets give a length of 5002.
    EXPECT_EQ(text.GetLength(), 5002);
    // A null format string throws instead of formatting.
    EXPECT_TRUE(ThrowsInvalidArg([] {
        CString broken;
        const char* noFormat = nullptr;
        broken.Format(noFormat, 1);
    }));
}

TEST(CString, ExtractionClampsOutOfRangeArguments)
{
    const CString text("Hallo");
    struct Case { int first; int count; const char* mid; };
    // A negative start is clamped to 0, so {-2,3} gives "Hal". A start at or past the end, or a
    // count of 0 or less, gives an empty string.
    const Case cases[] = {
        {0, 2, "Ha"}, {1, 3, "all"}, {3, 100, "lo"}, {-2, 3, "Hal"}, {5, 1, ""},
        {9, 2, ""}, {2, -1, ""}, {0, 0, ""}, {-5, 100, "Hallo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text.Mid(c.first, c.count), c.mid) << c.first << "," << c.count;
    EXPECT_EQ(text.Mid(2), "llo");
    EXPECT_EQ(text.Mid(-1), "Hallo");
    EXPECT_EQ(text.Mid(7), "");
    EXPECT_EQ(text.Left(2), "Ha");
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Left(99), "Hallo");
    EXPECT_EQ(text.Right(2), "lo");
    EXPECT_EQ(text.Right(-3), "");
    EXPECT_EQ(text.Right(99), "Hallo");
}

TEST(CString, FindHandlesStartPositionsAndMisses)
{
    const CString text("a,b,,c");
    EXPECT_EQ(text.Find(','), 1);
    EXPECT_EQ(text.Find(',', 2), 3);
    // A negative start is treated as 0.
    EXPECT_EQ(text.Find(',', -4), 1);
    // A start equal to the length finds nothing.
    EXPECT_EQ(text.Find(',', 6), -1);
    EXPECT_EQ(text.Find(',', 100), -1);
    EXPECT_EQ(text.Find(",,"), 3);
    // ",c" begins at 4, so a search starting at 5 misses it.
    EXPECT_EQ(text.Find(",c", 5), -1);
    EXPECT_EQ(text.Find("x"), -1);
    EXPECT_EQ(text.Find(static_cast<const char*>(nullptr)), -1);
    // An empty pattern is found at the start position.
    EXPECT_EQ(text.Find("", 2), 2);
    EXPECT_EQ(text.ReverseFind(','), 4);
    EXPECT_EQ(text.ReverseFind('x'), -1);
    // Returns the first position holding any of the given characters: 'b' at 2 comes before 'c' at
    // 5.
    EXPECT_EQ(text.FindOneOf("cb"), 2);
    EXPECT_EQ(text.FindOneOf(""), -1);
    EXPECT_EQ(CString().Find('a'), -1);
}

TEST(CString, ReplaceRemoveInsertDelete)
{
    CString text("aaXaaXa");
    // The search goes left to right without overlap, "aa|X|aa|X|a", which makes two replacements.
    EXPECT_EQ(text.Replace("aa", "b"), 2);
    EXPECT_EQ(text, "bXbXa");
    // A null replacement deletes each match.
    EXPECT_EQ(text.Replace("X", nullptr), 2);
    EXPECT_EQ(text, "bba");
    // An empty search text replaces nothing and returns 0.
    EXPECT_EQ(text.Replace("", "z"), 0);
    EXPECT_EQ(text.Replace('b', 'c'), 2);
    EXPECT_EQ(text, "cca");
    CString growing("aa");
    EXPECT_EQ(growing.Replace("a", "aa"), 2);   // no rescanning of replaced text
    EXPECT_EQ(growing, "aaaa");

    CString removal("a.b.c");
    EXPECT_EQ(removal.Remove('.'), 2);
    EXPECT_EQ(removal, "abc");

    // Insert returns the new length. "abc" becomes "a-bc" (4), then index 99 is clamped to the
    // end, giving "a-bc!" (5), then -3 is clamped to 0, giving ">a-bc!" (6).
    EXPECT_EQ(removal.Insert(1, '-'), 4);
    EXPECT_EQ(removal.Insert(99, "!"), 5);
    EXPECT_EQ(removal.Insert(-3, ">"), 6);
    EXPECT_EQ(removal, ">a-bc!");
    // Delete(1,2) removes "a-" from ">a-bc!". A count past the end is clamped, and an index past
    // the end or a negative count changes nothing. Each call returns the length.
    EXPECT_EQ(removal.Delete(1, 2), 4);
    EXPECT_EQ(removal, ">bc!");
    EXPECT_EQ(removal.Delete(2, 99), 2);
    EXPECT_EQ(removal.Delete(7), 2);
    EXPECT_EQ(removal.Delete(0, -1), 2);
    EXPECT_EQ(removal, ">b");
}

TEST(CString, TrimVariants)
{
    // Trimming without arguments removes spaces, tabs, CR and LF at the ends.
    CString text(" \t a b \r\n");
    EXPECT_EQ(CString(text).TrimLeft(), "a b \r\n");
    EXPECT_EQ(CString(text).TrimRight(), " \t a b");
    EXPECT_EQ(text.Trim(), "a b");
    // A single character or a set of characters can be trimmed from the ends.
    EXPECT_EQ(CString("xxaxx").Trim('x'), "a");
    EXPECT_EQ(CString("-+a+-").TrimLeft("+-"), "a+-");
    EXPECT_EQ(CString("-+a+-").TrimRight("+-"), "-+a");
    EXPECT_EQ(CString("   ").Trim(), "");
    // 0xA0 (no-break space) is a character of the text, not white space.
    EXPECT_EQ(CString("\xA0" "a").Trim(), "\xA0" "a");
}

TEST(CString, TokenizeWalksAllTokensAndEnds)
{
    const CString text(";;a;bb;;c;");
    std::string seen;
    int position = 0;
    // Empty tokens between adjacent delimiters are skipped. The loop ends once position becomes
    // -1, and the empty token returned with it is not collected.
    for (CString token = text.Tokenize(";", position); position != -1; token = text.Tokenize(";", position))
        seen += std::string(token.GetString()) + "|";
    EXPECT_EQ(seen, "a|bb|c|");

    // A start past the end, or a negative start, returns empty and sets the position to -1.
    int start = 100;
    EXPECT_TRUE(text.Tokenize(";", start).IsEmpty());
    EXPECT_EQ(start, -1);
    start = -3;
    EXPECT_TRUE(text.Tokenize(";", start).IsEmpty());
    EXPECT_EQ(start, -1);

    // Without delimiters the rest is one token and the next call ends the loop.
    int rest = 2;
    // With no delimiters, everything from position 2 onward is one token. The next call then
    // returns empty and -1.
    EXPECT_EQ(text.Tokenize("", rest), "a;bb;;c;");
    EXPECT_TRUE(text.Tokenize("", rest).IsEmpty());
    EXPECT_EQ(rest, -1);
}

TEST(CString, SpanIncludingAndExcluding)
{
    EXPECT_EQ(CString("123abc").SpanIncluding("0123456789"), "123");
    EXPECT_EQ(CString("abc").SpanIncluding("0123456789"), "");
    EXPECT_EQ(CString("key=value").SpanExcluding("=;"), "key");
    EXPECT_EQ(CString("key").SpanExcluding("=;"), "key");
    // A null character set excludes nothing, so the whole string is kept.
    EXPECT_EQ(CString("abc").SpanExcluding(nullptr), "abc");
}

TEST(CString, IndexedAccessIsChecked)
{
    CString text("abc");
    EXPECT_EQ(text.GetAt(1), 'b');
    EXPECT_EQ(text[2u], 'c');
    // An index equal to the length reads the terminator. GetAt and SetAt throw at 4 and at 3, and
    // none of the failed calls changes the text.
    EXPECT_EQ(text[std::size_t{3}], '\0');   // the terminator may be read
    text.SetAt(0, 'x');
    EXPECT_EQ(text, "xbc");
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)text.GetAt(4); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)text.GetAt(-1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)text[-1]; }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { text.SetAt(3, 'y'); }));
    EXPECT_EQ(text, "xbc");
}

TEST(CString, BufferAccessTakesTheWrittenLength)
{
    CString text("abc");
    // The test writes ten characters and a NUL into the buffer requested with GetBuffer(10).
    char* buffer = text.GetBuffer(10);
    std::strcpy(buffer, "0123456789");
    // Without a length, ReleaseBuffer takes the length up to the first NUL in the buffer.
    text.ReleaseBuffer();
    EXPECT_EQ(text, "0123456789");

    buffer = text.GetBuffer();
    buffer[2] = '\0';
    // The NUL written at index 2 cuts the text to "01".
    text.ReleaseBuffer();
    EXPECT_EQ(text, "01");

    buffer = text.GetBufferSetLength(4);
    std::memcpy(buffer, "wxyz", 4);
    // The explicit length keeps three of the four bytes written.
    text.ReleaseBuffer(3);
    EXPECT_EQ(text, "wxy");
    text.GetBuffer(0);
    text.ReleaseBuffer(100);   // clamped to what the buffer holds
    EXPECT_EQ(text, "wxy");
    // A negative minimum length throws.
    EXPECT_TRUE(ThrowsInvalidArg([&] { text.GetBuffer(-1); }));
}

TEST(CString, ConcatenationAndComparisonOperators)
{
    // Evaluated left to right, each + yields a CString, so a char can be appended to the result.
    CString text = CString("a") + "b" + 'c';
    text = "<" + text + '>';
    text += "!";
    text += '?';
    text += CString("=");
    EXPECT_EQ(text, "<abc>!?=");
    EXPECT_TRUE("<abc>!?=" == text);
    EXPECT_TRUE(text != "x");
    EXPECT_TRUE(CString("a") < "b");
    EXPECT_TRUE(CString("b") > CString("a"));
    EXPECT_TRUE(CString("a") <= "a");
    EXPECT_TRUE(CString("x") == 'x');
    // Assigning a string its own tail.
    CString self("abcdef");
    // The source points into the string's own buffer, three characters in, and the result must
    // still be "def".
    self = self.GetString() + 3;
    EXPECT_EQ(self, "def");
    // Appending and inserting a string's own text must double it, even though the source is the
    // buffer being changed.
    self.Append(self.GetString());
    EXPECT_EQ(self, "defdef");
    self.Insert(0, self.GetString());
    EXPECT_EQ(self, "defdefdefdef");
}
}
