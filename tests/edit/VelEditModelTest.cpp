#include <gtest/gtest.h>

#include <string>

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

// What each placeholder takes, seen in what a character written to its place
// leaves there (a refused one leaves the place empty).
TEST(VelEditModel, PlaceholderRules)
{
    struct Case
    {
        int position;
        char in;
        char shown;   // ' ' when refused
    };
    const Case cases[] = {
        {0, '5', '5'},    {0, 'a', ' '},
        {1, 'b', 'b'},    {1, 'B', 'B'}, {1, '\xE4', ' '}, {1, '1', ' '},
        {2, 'A', 'a'},    {2, '\xC4', ' '},
        {3, 'a', 'A'},    {3, '\xE4', ' '},
        {4, '7', '7'},    {4, 'z', 'z'}, {4, '\xE4', ' '}, {4, '-', ' '},
        {5, '\xE4', '\xE4'}, {5, '-', '-'},
    };
    for (const auto& c : cases) {
        CVelEdit edit;
        edit.SetMask("9ALUNX");
        ASSERT_EQ(edit.SetData(CString(c.in, 1).GetString(), c.position, 0, 1), 1) << c.position;
        EXPECT_EQ(Working(edit)[c.position], c.shown) << c.position << " " << int(static_cast<unsigned char>(c.in));
        EXPECT_EQ(Working(edit).GetLength(), 6);
    }
    // A literal place takes nothing: the character goes to the next input place.
    CVelEdit literal;
    literal.SetMask("9-9");
    ASSERT_EQ(literal.SetData("5", 1, 0, 1), 1);
    EXPECT_EQ(Working(literal), " -5");
    // Beyond the mask there is no place at all.
    EXPECT_EQ(literal.SetData("5", 3, 0, 1), 0);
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
    // With the undo flag the step can be undone.
    ASSERT_EQ(edit.OnEditCanUndo(0, 0), 1);
    edit.OnEditUndo(0, 0);
    EXPECT_EQ(Working(edit), "12.34");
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

// A control of a numeric or date family, as the companion classes make them:
// the base only differs in the type code set at creation. What the numeric
// controls build on: the places before and after the separator.
class FamilyEdit : public CVelEdit
{
public:
    explicit FamilyEdit(int type) { m_nType = type; }
    int PlacesBefore() const { return m_nVK; }
    int PlacesAfter() const { return m_nNK; }
};

// The mask a family makes of the text given, seen in the mask and in how many
// characters a user can type before the control is full.
TEST(VelEditModel, NumericAndDateMaskPreparation)
{
    const struct
    {
        int type;
        const char* given;
        const char* mask;
        int before;
        int after;
    } cases[] = {
        {CVelEdit::TypeAmount, "9999,99", "XXXXXXXX", 4, 2},
        {CVelEdit::TypeAmount, "99.9", "XXXXX", 2, 1},
        {CVelEdit::TypeAmount, "999", "XXXX", 3, 0},
        {CVelEdit::TypeAmount, "", "XXXXXXXXXXXXXX", 10, 2},
        {CVelEdit::TypeInteger, "", "XXXXXXXXXXX", 10, 0},
        {CVelEdit::TypeDate, "99.99.99", "XXXXXXXXXX", 0, 0},
        {CVelEdit::TypeDate, "XXXXXX", "XXXXXX", 0, 0},
        {CVelEdit::TypeTime, "99", "XXXXX", 0, 0},
    };
    for (const auto& c : cases) {
        FamilyEdit edit(c.type);
        edit.SetMask(c.given);
        CString mask;
        edit.GetMask(mask);
        EXPECT_EQ(mask, c.mask) << c.type << " " << c.given;
        EXPECT_EQ(edit.PlacesBefore(), c.before) << c.type << " " << c.given;
        EXPECT_EQ(edit.PlacesAfter(), c.after) << c.type << " " << c.given;
        // Every place of the mask takes a typed character, one more does not fit.
        const std::string full(static_cast<std::size_t>(mask.GetLength()), '7');
        ASSERT_EQ(edit.SetData(full.c_str()), 1);
        CString data;
        edit.GetData(data, 1);
        EXPECT_EQ(data.GetLength(), mask.GetLength()) << c.type << " " << c.given;
        EXPECT_EQ(edit.PushChar(0, '1', 0), 0) << c.type << " " << c.given;
    }
}
}
