#include <gtest/gtest.h>

#include "edit/Edit.h"

// The text model without a window.
namespace
{
CString Working(CVelEdit& edit)
{
    CString text;
    edit.GetString(text);
    return text;
}

TEST(VelEditModel, MaskLanguageGivesLiteralsAndInputPositions)
{
    struct Case
    {
        const char* mask;
        const char* emptyText;
        int inputPositions;
    };
    const Case cases[] = {
        {"99/.99", "  .  ", 4},       // escaped full stop
        {"99//99", "  /  ", 4},       // "//" is a literal slash
        {"(999) 9", "(   )  ", 4},
        {"/9/A-X", "9A- ", 1},         // escaped placeholders are literals
        {"\xA7" "99", "\xA7  ", 2},   // a literal above 127
        {"99/", "  /", 2},           // a closing slash stays a literal
        {"", "", 0},
    };
    for (const auto& c : cases) {
        CVelEdit edit;
        edit.SetMask(c.mask);
        EXPECT_EQ(Working(edit), c.emptyText) << c.mask;
        int inputs = 0;
        for (int p = edit.GetNextDataPos(-1); p >= 0 && p < Working(edit).GetLength(); p = edit.GetNextDataPos(p))
            ++inputs;
        EXPECT_EQ(inputs, c.inputPositions) << c.mask;
    }
}

TEST(VelEditModel, PlaceholderRules)
{
    CVelEdit edit;
    edit.SetMask("9ALUNX");
    const CString& mask = edit.m_strMask;
    struct Case
    {
        UINT position;
        char in;
        bool valid;
        char out;
    };
    const Case cases[] = {
        {0, '5', true, '5'},  {0, 'a', false, 'a'},
        {1, 'b', true, 'b'},  {1, 'B', true, 'B'}, {1, '\xE4', false, '\xE4'}, {1, '1', false, '1'},
        {2, 'A', true, 'a'},  {2, '\xC4', false, '\xC4'},
        {3, 'a', true, 'A'},  {3, '\xE4', false, '\xE4'},
        {4, '7', true, '7'},  {4, 'z', true, 'z'}, {4, '\xE4', false, '\xE4'}, {4, '-', false, '-'},
        {5, '\xE4', true, '\xE4'}, {5, '-', true, '-'},
        {6, '1', false, '1'},   // beyond the mask
        {0, '\0', false, '\0'},
    };
    for (const auto& c : cases) {
        char ch = c.in;
        EXPECT_EQ(edit.IsCharValid(c.position, ch, mask) != 0, c.valid) << c.position << " " << int(c.in);
        EXPECT_EQ(ch, c.out) << c.position;
    }
    CVelEdit literal;
    literal.SetMask("9-9");
    char ch = '5';
    EXPECT_EQ(literal.IsCharValid(1, ch, literal.m_strMask), 0);
}

TEST(VelEditModel, NextAndPreviousDataPositions)
{
    CVelEdit edit;
    edit.SetMask("99/.99");   // 0 1 . 3 4
    EXPECT_EQ(edit.GetNextDataPos(-1), 0);
    EXPECT_EQ(edit.GetNextDataPos(1), 3);
    EXPECT_EQ(edit.GetNextDataPos(4), 5);
    EXPECT_EQ(edit.GetNextDataPos(6), -1);
    EXPECT_EQ(edit.GetNextDataPos(-2), -1);
    EXPECT_EQ(edit.GetPrevDataPos(3), 1);
    EXPECT_EQ(edit.GetPrevDataPos(0), -1);
    EXPECT_EQ(edit.GetPrevDataPos(5), 4);
}

TEST(VelEditModel, PushCharShiftsAcrossLiteralsAndRefusesWhenFull)
{
    CVelEdit edit;
    edit.SetMask("99/.99");
    ASSERT_EQ(edit.SetData("123"), 1);
    EXPECT_EQ(Working(edit), "12.3 ");
    EXPECT_EQ(edit.PushChar(0, '9', 0), 1);
    EXPECT_EQ(Working(edit), "91.23");
    EXPECT_EQ(edit.PushChar(0, '8', 0), 0);
    EXPECT_EQ(Working(edit), "91.23");
}

TEST(VelEditModel, PullCharDeletesRangeAndFillsWithPrompt)
{
    CVelEdit edit;
    edit.SetMask("99/.99");
    edit.SetData("1234");
    EXPECT_EQ(edit.PullChar(2, 1, 1), 1);   // literal source moves on: deletes "2"
    EXPECT_EQ(Working(edit), "13.4 ");
    EXPECT_EQ(edit.m_strUndoData, "12.34");
    edit.SetData("1234");
    EXPECT_EQ(edit.PullChar(5, 0, 0), 1);
    EXPECT_EQ(Working(edit), "  .  ");
    edit.SetData("1234");
    EXPECT_EQ(edit.PullChar(2, 2, 0), 0);    // literal target beyond source: nothing
    EXPECT_EQ(Working(edit), "12.34");
}

TEST(VelEditModel, GetDataTrimsTrailingEmptyPlaces)
{
    CVelEdit edit;
    edit.SetMask("XXXXX");
    edit.SetData("ab");
    CString data;
    edit.GetData(data, 1);
    EXPECT_EQ(data, "ab");
    edit.GetData(data, 0);
    EXPECT_EQ(data, "ab   ");

    // With another prompt the empty places still come back as blanks and
    // are trimmed.
    edit.SetPromptChar('_');
    edit.GetData(data, 1);
    EXPECT_EQ(data, "ab");
    edit.GetData(data, 0);
    EXPECT_EQ(data, "ab   ");
    EXPECT_EQ(Working(edit), "ab___");
}

TEST(VelEditModel, GetDataBufferFormIsBounded)
{
    CVelEdit edit;
    edit.SetMask("99-99");
    edit.SetData("1234");
    char buffer[3] = {'x', 'x', 'x'};
    EXPECT_EQ(edit.GetData(buffer, 3, 1), 2);
    EXPECT_STREQ(buffer, "12");
    EXPECT_EQ(edit.GetData(nullptr, 3, 1), 0);
    EXPECT_EQ(edit.GetData(buffer, 0, 1), 0);
    EXPECT_STREQ(buffer, "12");
}

TEST(VelEditModel, SetDataWithAndWithoutSkipBlanks)
{
    CVelEdit edit;
    edit.SetMask("999");
    EXPECT_EQ(edit.SetData("1 3", 0, 0, 0), 1);
    EXPECT_EQ(Working(edit), "1 3");
    EXPECT_EQ(edit.SetData("1 3", 0, 0, 1), 1);
    EXPECT_EQ(Working(edit), "13 ");
}

TEST(VelEditModel, SetDataRefusesBadArguments)
{
    CVelEdit empty;
    EXPECT_EQ(empty.SetData("1"), 0);
    CVelEdit edit;
    edit.SetMask("99-9");
    EXPECT_EQ(edit.SetData(nullptr), 0);
    EXPECT_EQ(edit.SetData("1", 4), 0);
    EXPECT_EQ(edit.SetData("1", -1), 0);
    EXPECT_EQ(edit.SetData("12"), 1);
    EXPECT_EQ(edit.SetData("7", 2), 1);   // literal start moves to the next input position
    EXPECT_EQ(Working(edit), "12-7");
    EXPECT_EQ(edit.SetData("x9y8"), 1);   // rejected characters are skipped
    EXPECT_EQ(Working(edit), "98- ");
}

TEST(VelEditModel, NumericMaskPreparation)
{
    CVelEdit amount;
    amount.m_nType = CVelEdit::TypeAmount;
    amount.SetMask("9999,99");
    EXPECT_EQ(amount.m_nVK, 4);
    EXPECT_EQ(amount.m_nNK, 2);
    CString mask;
    amount.GetMask(mask);
    EXPECT_EQ(mask, "XXXXXXXX");

    CVelEdit integer;
    integer.m_nType = CVelEdit::TypeInteger;
    integer.SetMask("");
    EXPECT_EQ(integer.m_nVK, 10);
    integer.GetMask(mask);
    EXPECT_EQ(mask.GetLength(), 11);

    CVelEdit date;
    date.m_nType = CVelEdit::TypeDate;
    date.SetMask("99.99.99");
    date.GetMask(mask);
    EXPECT_EQ(mask, "XXXXXXXXXX");
}
}
