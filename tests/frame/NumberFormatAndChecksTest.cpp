/*
 * Tests AssertWin's message box, the number formatters that insert thousands and decimal
 * separators, and the existence checks for files, directories and drives. Before each test
 * NumberFormatTest resets the kept separators. Afterwards it deletes the whole intl profile
 * section, so later tests fall back to "." and ",".
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "frame/NumberFormatAndChecks.h"
#include "platform/sys/FileApi.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/PrivateProfile.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "tests/support/TestHome.h"

namespace
{
TEST(AssertWinTest, AFailedConditionShowsTheExpressionFileAndLine)
{
    vx::ScopedMessageBoxRecorder recorder;
    // AssertWin returns 0 either way; only a false condition shows a box.
    EXPECT_EQ(AssertWin(TRUE, "pCombo != NULL", "wtools.cpp", 42), 0);
    EXPECT_EQ(recorder.Count(), 0u);
    EXPECT_EQ(AssertWin(FALSE, "pCombo != NULL", "wtools.cpp", 42), 0);
    ASSERT_EQ(recorder.Count(), 1u);
    EXPECT_STREQ(recorder.Last().text, "Expression:\tpCombo != NULL\nDatei:\t\twtools.cpp\nZeile:\t\t42");
    EXPECT_STREQ(recorder.Last().caption, "Assertion-Error");
    EXPECT_EQ(recorder.Last().style, MB_ICONHAND);
    // Null texts are shown empty.
    AssertWin(FALSE, nullptr, nullptr, 7);
    EXPECT_STREQ(recorder.Last().text, "Expression:\t\nDatei:\t\t\nZeile:\t\t7");
}

class NumberFormatTest : public testing::Test
{
protected:
    void SetUp() override { WinResetSeparators(); }
    void TearDown() override
    {
        WriteProfileStringA("intl", nullptr, nullptr);
        WinResetSeparators();
    }
    static std::string Long(long value, int group = 1)
    {
        char out[64] = {};
        // A group flag of 1 inserts thousands separators, and 0 leaves them out.
        EXPECT_EQ(WinLongFormat(out, value, group), 1);
        return out;
    }
    static std::string Double(const char* format, double value)
    {
        char out[128] = {};
        CString text(format);
        // WinDoubleFormat formats with the printf-style format and then puts the separators into
        // the result.
        EXPECT_EQ(WinDoubleFormat(out, &text, value), 1) << format;
        return out;
    }
};

TEST_F(NumberFormatTest, GroupsWithTheGermanSeparatorsByDefault)
{
    struct Case
    {
        long value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"},
        {-123, "-123"}, {-123456, "-123.456"}, {-1234567, "-1.234.567"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Long(c.value), c.expected) << c.value;
    EXPECT_EQ(Long(-1234567, 0), "-1234567");
    EXPECT_EQ(Double("%.2f", 1234567.891), "1.234.567,89");
    EXPECT_EQ(Double("%.2f", -123456.5), "-123.456,50");
    EXPECT_EQ(Double("%.0f", 999999.0), "999.999");
    // "%10.2f" gives "   1234.50" (10 characters), and the inserted separator makes the result 11.
    EXPECT_EQ(Double("%10.2f", 1234.5), "   1.234,50");
}

TEST_F(NumberFormatTest, SeparatorsComeFromWinIniAndAreReadOnce)
{
    ASSERT_TRUE(WriteProfileStringA("intl", "sThousand", "'"));
    ASSERT_TRUE(WriteProfileStringA("intl", "sDecimal", "."));
    WinResetSeparators();
    // With "'" as the thousands and "." as the decimal separator, the German defaults are replaced
    // in both formatters.
    EXPECT_EQ(Long(-123456), "-123'456");
    EXPECT_EQ(Double("%.3f", 1234567.5), "1'234'567.500");

    // Read once: a change shows only after the reset.
    ASSERT_TRUE(WriteProfileStringA("intl", "sThousand", "\" \""));   // a blank needs its quotes
    EXPECT_EQ(Long(1234), "1'234");
    WinResetSeparators();
    EXPECT_EQ(Long(1234), "1 234");
}

TEST_F(NumberFormatTest, BadArgumentsFailInsteadOfWriting)
{
    char out[8] = "xxxxxxx";
    CString bad("%s");
    // Only a format with a single floating conversion is accepted; "%s", two conversions, no
    // conversion and null all return 0 and leave out untouched.
    EXPECT_EQ(WinDoubleFormat(out, &bad, 1.0), 0);
    CString two("%f %f");
    EXPECT_EQ(WinDoubleFormat(out, &two, 1.0), 0);
    CString none("kein Format");
    EXPECT_EQ(WinDoubleFormat(out, &none, 1.0), 0);
    EXPECT_EQ(WinDoubleFormat(out, nullptr, 1.0), 0);
    EXPECT_EQ(WinLongFormat(nullptr, 1, 1), 0);
    EXPECT_STREQ(out, "xxxxxxx");
    // The sized forms refuse a result that does not fit.
    EXPECT_EQ(WinLongFormat(out, sizeof out, 1234567, 1), 0);
    EXPECT_EQ(WinLongFormat(out, sizeof out, 12345, 1), 1);
    EXPECT_STREQ(out, "12.345");
}

TEST(FileExistsTest, FilesDirectoriesAndDrives)
{
    std::string host = vxtest::MakeTempDir("exists");
    std::string windows = vx::FromHostPath(host).Std();
    std::ofstream(host + "/datei.txt") << "x";
    // The file was written as datei.txt, so the lookup ignores case.
    EXPECT_EQ(VXFileExists((windows + "\\DATEI.TXT").c_str()), 1);
    EXPECT_EQ(VXFileExists((windows + "\\fehlt.txt").c_str()), 0);
    EXPECT_EQ(VXFileExists(nullptr), 0);

    EXPECT_EQ(VXDirExists(windows.c_str()), 1);
    EXPECT_EQ(VXDirExists((windows + "\\").c_str()), 1);
    EXPECT_EQ(VXDirExists((windows + "\\datei.txt").c_str()), 0);
    EXPECT_EQ(VXDirExists((windows + "\\fehlt").c_str()), 0);
    // "C:", "c:\" and "\" count as existing directories, while Q: exists only while VX_DRIVE_Q
    // maps it to a host directory.
    EXPECT_EQ(VXDirExists("C:"), 1);
    EXPECT_EQ(VXDirExists("c:\\"), 1);
    EXPECT_EQ(VXDirExists("\\"), 1);
    EXPECT_EQ(VXDirExists("Q:"), 0);
    ::setenv("VX_DRIVE_Q", host.c_str(), 1);
    EXPECT_EQ(VXDirExists("Q:"), 1);
    // Drive numbers start at 1 for A, so 3 is C, the drive in use before the check.
    EXPECT_EQ(_getdrive(), 3);   // the drive test switched back
    ::unsetenv("VX_DRIVE_Q");
    EXPECT_EQ(VXDirExists(nullptr), 0);
}
}
