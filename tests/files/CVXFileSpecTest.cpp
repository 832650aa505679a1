/*
 * Checks file names held by a file spec. SetFileName lower-cases what it accepts and keeps the old
 * name when it refuses. The tests also cover the 255-character limit, replacing the base name or
 * the extender alone, forced setters that drop bad characters and truncate, and comparison and
 * copying of the status fields. The parameterised suite starts every case from alt.dat, so a
 * refusal shows as that name remaining.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/CVXFileSpec.h"

namespace
{
// One row: the text given, the expected return of SetFileName, and the name stored afterwards.
struct NameCase
{
    const char* input;
    int accepted;
    const char* stored;   // the name afterwards (the old one when refused)
};

class CVXFileSpecTest : public testing::TestWithParam<NameCase>
{
};

TEST_P(CVXFileSpecTest, SetFileNameChecksAndLowerCases)
{
    const NameCase& c = GetParam();
    CVXFileSpec file("alt.dat");
    EXPECT_EQ(file.SetFileName(c.input), c.accepted) << c.input;
    EXPECT_STREQ(file.GetFileName(), c.stored);
}

// Wildcards and the empty name are accepted. Slash, backslash, drive colon, angle brackets, pipe,
// quote and a tab are refused.
INSTANTIATE_TEST_SUITE_P(Names, CVXFileSpecTest,
                         testing::Values(NameCase{"Bericht.TXT", 1, "bericht.txt"},
                                         NameCase{"*.txt", 1, "*.txt"},
                                         NameCase{"a?c", 1, "a?c"},
                                         NameCase{"", 1, ""},
                                         NameCase{"a/b.txt", 0, "alt.dat"},
                                         NameCase{"c:b.txt", 0, "alt.dat"},
                                         NameCase{"a\\b.txt", 0, "alt.dat"},
                                         NameCase{"a<b", 0, "alt.dat"},
                                         NameCase{"a>b", 0, "alt.dat"},
                                         NameCase{"a|b", 0, "alt.dat"},
                                         NameCase{"a\"b", 0, "alt.dat"},
                                         NameCase{"a\tb", 0, "alt.dat"}));

// 255 characters fit; 256 are refused and the earlier name stays. A ten-character extender on top
// of 255 would pass the limit, so it is refused and the length is unchanged.
TEST(FileEntryTest, NameLengthLimitIs255)
{
    CVXFileSpec file;
    EXPECT_EQ(file.SetFileName(std::string(255, 'a').c_str()), 1);
    EXPECT_EQ(file.SetFileName(std::string(256, 'b').c_str()), 0);
    EXPECT_EQ(file.GetFileName().GetLength(), 255);
    EXPECT_EQ(file.SetExtender(std::string(10, 'x').c_str()), 0);
    EXPECT_EQ(file.GetFileName().GetLength(), 255);
}

TEST(FileEntryTest, BaseNameAndExtenderReplaceTheirPart)
{
    CVXFileSpec file("bericht.txt");
    // An empty extender removes the dot as well, leaving the bare base name.
    EXPECT_EQ(file.SetExtender(""), 1);
    EXPECT_STREQ(file.GetFileName(), "bericht");
    EXPECT_STREQ(file.GetExtender(), "");
    EXPECT_STREQ(file.GetBaseName(), "bericht");
    EXPECT_EQ(file.SetExtender("DOC"), 1);
    EXPECT_EQ(file.SetBaseName("Brief"), 1);
    EXPECT_STREQ(file.GetFileName(), "brief.doc");
    EXPECT_EQ(file.SetBaseName("a:b"), 0);
    EXPECT_EQ(file.SetExtender("x/y"), 0);
    EXPECT_STREQ(file.GetFileName(), "brief.doc");

    // Only the last dot separates the extender, so "archiv.tar" is the base name.
    CVXFileSpec archive("archiv.tar.gz");
    EXPECT_STREQ(archive.GetBaseName(), "archiv.tar");
    EXPECT_STREQ(archive.GetExtender(), "gz");
}

TEST(FileEntryTest, ForceFormsDropInvalidCharactersAndCut)
{
    CVXFileSpec file;
    // The forced form drops each bad character instead of refusing. Colon, pipe and slash go, and
    // the rest is lower-cased to bericht.txt.
    file.ForceSetFileName("Be:ri|cht/.TXT");
    EXPECT_STREQ(file.GetFileName(), "bericht.txt");
    file.ForceSetBaseName("N<eu");
    EXPECT_STREQ(file.GetFileName(), "neu.txt");
    file.ForceSetExtender("D\\oc");
    EXPECT_STREQ(file.GetFileName(), "neu.doc");
    // 300 characters are cut to 255 and lower-cased.
    file.ForceSetFileName(std::string(300, 'Z').c_str());
    EXPECT_EQ(file.GetFileName(), CString(std::string(255, 'z')));
}

TEST(FileEntryTest, ComparesNamesAndCopiesKeepStatus)
{
    CVXFileSpec a("a.txt");
    CVXFileSpec b("b.txt");
    EXPECT_TRUE(a < b && a <= b && b > a && b >= a && a != b);
    // Equality ignores case, since both names are stored lower-cased.
    EXPECT_TRUE(a == CVXFileSpec("A.TXT"));

    a.SetLength(42);
    a.SetTime(CTime(1000));
    a.SetAttributes(CFile::readOnly);
    // The copy carries length, time and attributes. Empty then clears the name but leaves the
    // length at 42.
    CVXFileSpec copy(a);
    EXPECT_EQ(copy.GetLength(), 42);
    EXPECT_EQ(copy.GetTime(), CTime(1000));
    EXPECT_EQ(copy.GetAttributes(), CFile::readOnly);
    copy.Empty();
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.GetLength(), 42);
}
}
