/*
 * Tests BmpTextFlagParser on button captions. SplitText cuts a caption at its first bar into the
 * shown text and the rest. Parse reads a parenthesised run of signs and letters that changes a
 * BmpTextFlags value and may set autoSize, and it returns the bitmap name after the first closing
 * parenthesis. Each case starts from given flags, so it shows exactly which bits and fields a
 * letter sets, clears or leaves alone.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "decor/BmpTextFlagParser.h"
#include "platform/ui/UiConstants.h"

namespace
{
struct Parsed
{
    CString name;
    BmpTextFlags flags;
    int autoSize = 0;
};

// Parse starts from the given flags and an autoSize of 0, so a test sees only what the text
// changed.
Parsed Parse(const char* text, BmpTextFlags flags = {})
{
    Parsed result;
    result.flags = flags;
    result.name = BmpTextFlagParser::Parse(text, result.flags, result.autoSize);
    return result;
}

TEST(BmpTextCaption, SplitsAtTheFirstBar)
{
    struct Case
    {
        const char* text;
        const char* caption;
        const char* rest;
    };
    const Case cases[] = {
        {"OK", "OK", ""},
        {"|(+S-F-T-E)IDB_FILTER_BITMAP_GO", "", "(+S-F-T-E)IDB_FILTER_BITMAP_GO"},
        {"Suchen|IDB_X", "Suchen", "IDB_X"},
        {"- Filter ausblenden|(-F-T+L)", "- Filter ausblenden", "(-F-T+L)"},
        {"a|b|c", "a", "b|c"},
        {"|", "", ""},
        {"", "", ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        // Both outputs start as "old", so each case proves SplitText assigns both, even for null
        // or empty text.
        CString caption = "old";
        CString rest = "old";
        BmpTextFlagParser::SplitText(c.text, caption, rest);
        EXPECT_EQ(caption.Std(), c.caption) << (c.text ? c.text : "(null)");
        EXPECT_EQ(rest.Std(), c.rest) << (c.text ? c.text : "(null)");
    }
}

TEST(BmpTextCaption, NameWithoutParenthesesKeepsTheStyle)
{
    BmpTextFlags before;
    before.style = WS_TABSTOP | BS_OWNERDRAW;
    // A name without parentheses leaves style, theme and autoSize untouched.
    const Parsed parsed = Parse("IDB_X", before);
    EXPECT_EQ(parsed.name.Std(), "IDB_X");
    EXPECT_EQ(parsed.flags.style, before.style);
    EXPECT_TRUE(parsed.flags.useTheme);
    EXPECT_EQ(parsed.autoSize, 0);
}

TEST(BmpTextCaption, NameAfterTheFlags)
{
    struct Case
    {
        const char* text;
        const char* name;
    };
    const Case cases[] = {
        {"(+S-F-T-E)IDB_FILTER_BITMAP_GO", "IDB_FILTER_BITMAP_GO"},
        {"(-F-T+L)", ""},
        {"ignored(+S)BMP_SUM", "BMP_SUM"},
        {"(+S", ""},            // no ")": no name
        {"()#12", "#12"},
        {"(+S)A)B", "A)B"},
        {"", ""},
    };
    // The name is whatever follows the first ")": text before "(" is ignored, later ")" stay in
    // the name, and without any ")" the name is empty.
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.text).name.Std(), c.name) << c.text;
}

TEST(BmpTextCaption, FilterSearchButton)
{
    BmpTextFlags before;
    before.style = WS_CHILD | WS_TABSTOP | BS_OWNERDRAW;
    // "+S" adds BS_TOP, "-F" adds BS_FLAT, "-T" turns the theme off and "-E" makes the button
    // frameless; the style bits set before all stay.
    const Parsed parsed = Parse("(+S-F-T-E)IDB_FILTER_BITMAP_GO", before);
    EXPECT_EQ(parsed.flags.style, WS_CHILD | WS_TABSTOP | BS_OWNERDRAW | BS_TOP | BS_FLAT);
    EXPECT_FALSE(parsed.flags.useTheme);
    EXPECT_TRUE(parsed.flags.frameless);
    EXPECT_FALSE(parsed.flags.mark);
}

TEST(BmpTextCaption, SumButtonCentresAndDropsTheTabStop)
{
    BmpTextFlags before;
    before.style = WS_TABSTOP | BS_LEFT;
    // "+rD" gives BS_CENTER, and the doubled minus before F clears WS_TABSTOP as well as setting
    // BS_FLAT.
    const Parsed parsed = Parse("(+rD-E--F+S)BMP_SUM", before);
    EXPECT_EQ(parsed.flags.style & BS_CENTER, static_cast<DWORD>(BS_CENTER));
    EXPECT_TRUE(parsed.flags.style & BS_FLAT);
    EXPECT_TRUE(parsed.flags.style & BS_TOP);
    EXPECT_FALSE(parsed.flags.style & WS_TABSTOP);
    EXPECT_TRUE(parsed.flags.frameless);
    EXPECT_EQ(parsed.name.Std(), "BMP_SUM");
}

TEST(BmpTextCaption, StyleFlags)
{
    struct Case
    {
        const char* text;
        DWORD before;
        DWORD after;
    };
    const DWORD tab = WS_TABSTOP;
    const Case cases[] = {
        {"(-F)", tab, tab | BS_FLAT},
        {"(--F)", tab, BS_FLAT},
        {"(-T-F)", tab, BS_FLAT},             // "T" keeps the sign run: two minus signs
        {"(+F)", BS_FLAT, 0},
        {"(F)", BS_FLAT, BS_FLAT},            // no sign: no change
        {"(+S)", 0, BS_TOP},
        {"(-S)", BS_TOP, 0},
        {"(+D)", BS_LEFT, BS_RIGHT},
        {"(+rD)", 0, BS_CENTER},
        {"(-rD)", BS_CENTER, 0},
        {"(-D)", BS_RIGHT, 0},
        {"(D)", BS_CENTER, BS_RIGHT},         // "D" always clears BS_LEFT
        {"(+;S)", 0, 0},                      // ";" drops the sign
        {"(+ S)", 0, BS_TOP},                 // blanks are skipped
        {"(-+S)", 0, BS_TOP},
        {"(+-S)", BS_TOP, 0},
        {"(+xS)", 0, BS_TOP},                 // other letters only form a prefix
    };
    // BS_CENTER is BS_LEFT | BS_RIGHT, so clearing BS_LEFT turns centred text right-aligned; that
    // is why "(D)" yields BS_RIGHT. The later of two adjacent signs decides, as "(-+S)" and
    // "(+-S)" show.
    for (const Case& c : cases) {
        BmpTextFlags before;
        before.style = c.before;
        EXPECT_EQ(Parse(c.text, before).flags.style, c.after) << c.text;
    }
}

TEST(BmpTextCaption, ButtonFlags)
{
    // A minus before E sets frameless, a plus clears it, and no sign leaves it as it was.
    EXPECT_TRUE(Parse("(-E)").flags.frameless);
    BmpTextFlags frameless;
    frameless.frameless = true;
    EXPECT_FALSE(Parse("(+E)", frameless).flags.frameless);
    EXPECT_TRUE(Parse("(E)", frameless).flags.frameless);

    EXPECT_TRUE(Parse("(+L)").flags.lineFrame);
    // "+L" sets the line frame, while the earlier "-F" and "-T" still take effect.
    const Parsed lineOff = Parse("(-F-T+L)");
    EXPECT_TRUE(lineOff.flags.lineFrame);
    EXPECT_FALSE(lineOff.flags.useTheme);
    EXPECT_TRUE(lineOff.flags.style & BS_FLAT);

    // An underscore before F sets the underscore flag along with BS_FLAT.
    EXPECT_TRUE(Parse("(-_F)").flags.underscore);
    EXPECT_FALSE(Parse("(-F)").flags.underscore);

    EXPECT_FALSE(Parse("(-T)").flags.useTheme);
    BmpTextFlags themeOff;
    themeOff.useTheme = false;
    EXPECT_TRUE(Parse("(+T)", themeOff).flags.useTheme);

    // "A" sets autoSize to 1; texts without it leave 0.
    EXPECT_EQ(Parse("(A)").autoSize, 1);
    EXPECT_EQ(Parse("(+S)").autoSize, 0);
}

TEST(BmpTextCaption, Marks)
{
    // Each "<" and ">" is counted and sets mark; "~" sets both counts to -1.
    const Parsed counts = Parse("(<<>)");
    EXPECT_EQ(counts.flags.lessCount, 2);
    EXPECT_EQ(counts.flags.greaterCount, 1);
    EXPECT_TRUE(counts.flags.mark);

    const Parsed tilde = Parse("(<~)");
    EXPECT_EQ(tilde.flags.lessCount, -1);
    EXPECT_EQ(tilde.flags.greaterCount, -1);

    // With "R" before it, "+E" sets mark and does not make the button frameless.
    EXPECT_TRUE(Parse("(+RE)").flags.mark);
    EXPECT_FALSE(Parse("(+RE)").flags.frameless);
    BmpTextFlags marked;
    marked.mark = true;
    EXPECT_FALSE(Parse("(-E)", marked).flags.mark);   // "E" without "R" clears it
}

TEST(BmpTextCaption, OddTextsNeverFail)
{
    const char* const texts[] = {
        "(((((", ")))))", "(+-+-+-+-", "(\xFF\x80\x01)", "(_)", "(_F", "(~~~~<>)",
        "(RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRE)",
    };
    for (const char* text : texts) {
        // Malformed texts and texts with high bytes must parse without failing, and the name
        // returned is never longer than the input.
        const Parsed parsed = Parse(text);
        EXPECT_LE(parsed.name.GetLength(), static_cast<int>(std::strlen(text))) << text;
    }
}
}
