/*
 * Tests the style-attribute language used by the round-corner drawing. The scanner is checked for
 * the types and texts of its tokens, and the parser for what each attribute writes into a
 * RoundCornerStyle. Errors are checked in two kinds: a syntax error skips to the next attribute
 * silently, while a token error shows a message box and ends the parse. Several tests parse more
 * than one text into the same style, because parsing never resets a record and each attribute
 * changes only the fields it names. The named-colour table and its lookup are tested at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decor/ColourNames.h"
#include "decor/StyleParser.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"

namespace
{
// Uses the quiet parse and drops its result, so tests that call this check only the fields and
// never the error lists.
RoundCornerStyle Parsed(const char* text)
{
    RoundCornerStyle style;
    ParseStyleQuietly(style, text);
    return style;
}

// Direction is the parser's integer: the tests below show "horizontal" stored as 0 and "vertical"
// as 1.
void ExpectFill(const RoundCornerFill& fill, Gdiplus::ARGB colour1, Gdiplus::ARGB colour2, int direction)
{
    EXPECT_EQ(fill.colour1, colour1);
    EXPECT_EQ(fill.colour2, colour2);
    EXPECT_EQ(fill.direction, direction);
}

TEST(StyleTokens, TypesFollowTheVocabulary)
{
    // The array index is the token type, so the order matters. Keyword tokens carry their quoted
    // spelling and symbol tokens a bare name. There are 49 entries, types 0 to 48.
    const char* const names[] = {
        "<0>", "EOF", "<2>", "NULL_TREE_LOOKAHEAD", "SEMICOL", "\"radius\"", "COLON", "INT",
        "\"radius-top\"", "\"radius-bottom\"", "\"radius-top-left\"", "\"radius-top-right\"",
        "\"radius-bottom-left\"", "\"radius-bottom-right\"", "\"normal-border\"", "\"border\"",
        "\"highlight-border\"", "\"normal-border-top\"", "\"normal-border-bottom\"",
        "\"normal-border-left\"", "\"normal-border-right\"", "\"highlight-border-top\"",
        "\"highlight-border-bottom\"", "\"highlight-border-left\"", "\"highlight-border-right\"",
        "\"px\"", "\"imgSize\"", "LPAREN", "COMMA", "RPAREN", "\"imgGray\"", "PROZENT",
        "\"imgAlpha\"", "\"imgSrc\"", "STRING", "\"imgPos\"", "\"background-color\"",
        "\"normal-color\"", "\"highlight-color\"", "\"color\"", "\"horizontal\"", "\"vertical\"",
        "WORDCOLOR", "HTMLCOLOR", "\"border-bottom\"", "\"border-top\"", "\"border-left\"",
        "\"border-right\"", "WS"};
    for (int type = 0; type < static_cast<int>(std::size(names)); ++type) {
        ASSERT_NE(StyleTokenName(type), nullptr) << type;
        EXPECT_STREQ(StyleTokenName(type), names[type]) << type;
    }
    // One past the last type and any negative type give null, so a caller must check the result
    // before using it as a string.
    EXPECT_EQ(StyleTokenName(49), nullptr);
    EXPECT_EQ(StyleTokenName(-1), nullptr);
}

TEST(StyleTokens, ScannerProducesTheTypesAndTexts)
{
    // Tab, CR LF and blanks produce no tokens. Both quote styles take a doubled quote inside the
    // string, and Tomato is a colour word.
    const CString text = "radius-top-left:12;\t(#ff00AA,'it''s'\r\n,\"a\"\"b\")% px Tomato "
                         "border-right imgGray horizontal";
    CString error;
    // The error text is filled only when a character starts no token; here every character scans,
    // so it stays empty.
    const std::vector<StyleToken> tokens = TokenizeStyle(text, &error);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"\"radius-top-left\"", "radius-top-left"}, {"COLON", ":"}, {"INT", "12"}, {"SEMICOL", ";"},
        {"LPAREN", "("}, {"HTMLCOLOR", "#ff00AA"}, {"COMMA", ","}, {"STRING", "it's"}, {"COMMA", ","},
        {"STRING", "a\"b"}, {"RPAREN", ")"}, {"PROZENT", "%"}, {"\"px\"", "px"}, {"WORDCOLOR", "Tomato"},
        {"\"border-right\"", "border-right"}, {"\"imgGray\"", "imgGray"}, {"\"horizontal\"", "horizontal"}};
    // Seventeen tokens: whitespace separates tokens but is never emitted, although WS has a type.
    ASSERT_EQ(tokens.size(), expected.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        ASSERT_NE(StyleTokenName(tokens[i].type), nullptr) << i;
        EXPECT_EQ(std::string(StyleTokenName(tokens[i].type)), expected[i].first) << i;
        // A STRING token's text has the outer quotes removed and each doubled quote reduced to
        // one: 'it''s' gives it's.
        EXPECT_EQ(tokens[i].text.Std(), expected[i].second) << i;
    }
    EXPECT_TRUE(error.IsEmpty());
}

// Attribute names and units are words of the language only as written; in
// another case they are colour words, which no attribute name accepts.
TEST(StyleTokens, KeywordsAreCaseSensitiveAndOtherWordsAreColours)
{
    // Each case gives the expected syntax-error count, top-left radius and top border width. A
    // miswritten keyword scans as a colour word. The attribute it stands in is then dropped whole:
    // with "2Px", border:2 is not applied even partly, so the width stays 0.
    const struct
    {
        const char* text;
        std::size_t errors;
        int radius;
        int border;
    } cases[] = {
        {"radius:4;border:2px red", 0, 4, 2},
        {"RADIUS:4;border:2px red", 1, 0, 2},
        {"Radius:4;border:2px red", 1, 0, 2},
        {"radius:4;border:2Px red", 1, 4, 0},
        {"radius:4;Border:2px red", 1, 4, 0},
    };
    for (const auto& c : cases) {
        RoundCornerStyle style;
        const StyleParseResult result = ParseStyleQuietly(style, c.text);
        EXPECT_EQ(result.syntaxErrors.size(), c.errors) << c.text;
        EXPECT_TRUE(result.tokenError.IsEmpty()) << c.text;
        EXPECT_EQ(style.radiusTopLeft, c.radius) << c.text;
        EXPECT_EQ(style.normalBorderTop.width, c.border) << c.text;
    }
    // A colour word in any case, even a made-up one, is one token of its own.
    const std::vector<StyleToken> tokens = TokenizeStyle("Color cyan-ish");
    ASSERT_EQ(tokens.size(), 2u);
    for (const StyleToken& token : tokens)
        EXPECT_STREQ(StyleTokenName(token.type), "WORDCOLOR") << token.text.GetString();
}

TEST(StyleTokens, CharacterThatStartsNoTokenIsATokenError)
{
    struct Case
    {
        const char* text;
        std::size_t tokensBefore;
    };
    // tokensBefore counts the tokens scanned before the failing character. In "radius:1.5" the '.'
    // fails after radius, colon and 1, giving 3. An unclosed string fails at its opening quote,
    // giving 2 for imgSrc and the colon.
    const Case cases[] = {
        {"color:black&", 3}, {"#", 0}, {"radius:1.5", 3}, {"imgSrc:\"open", 2},
        {"imgSrc:'open", 2}, {"\xE4", 0}, {"_x", 0},
    };
    for (const Case& c : cases) {
        CString error;
        const std::vector<StyleToken> tokens = TokenizeStyle(c.text, &error);
        EXPECT_EQ(tokens.size(), c.tokensBefore) << c.text;
        EXPECT_FALSE(error.IsEmpty()) << c.text;
    }
}

TEST(StyleParse, EveryNewRecordDrawsTheNextInstanceNumber)
{
    // The counter is shared by every record: first gets n, second n+1, and the copy n+2, because
    // copy construction also draws a new number.
    const RoundCornerStyle first;
    const RoundCornerStyle second;
    const RoundCornerStyle copy(second);
    EXPECT_EQ(second.instanceNumber, first.instanceNumber + 1);
    EXPECT_EQ(copy.instanceNumber, second.instanceNumber + 1);
    RoundCornerStyle assigned;
    const LONG own = assigned.instanceNumber;
    // Assignment copies the fields but leaves the target's own instance number in place.
    assigned = first;
    EXPECT_EQ(assigned.instanceNumber, own);
}

TEST(StyleParse, CaptionPanelStyleOfTheGrid)
{
    // "color" writes both the normal and the highlight fill, so both carry the same gradient with
    // direction 1.
    const RoundCornerStyle style = Parsed("color:(#FFC8D7F2,#FF7094D6,1);border:1px #FF9BB4E3;radius-top:10;");
    ExpectFill(style.normalFill, 0xFFC8D7F2, 0xFF7094D6, 1);
    ExpectFill(style.highlightFill, 0xFFC8D7F2, 0xFF7094D6, 1);
    EXPECT_EQ(style.radiusTopLeft, 10);
    EXPECT_EQ(style.radiusTopRight, 10);
    EXPECT_EQ(style.radiusBottomLeft, 0);
    EXPECT_EQ(style.radiusBottomRight, 0);
    // "border" sets the width of all eight sides, the colour of the normal ones.
    for (const RoundCornerBorder* border : {&style.normalBorderTop, &style.normalBorderRight,
                                            &style.normalBorderBottom, &style.normalBorderLeft}) {
        EXPECT_EQ(border->width, 1);
        EXPECT_EQ(border->colour, 0xFF9BB4E3u);
    }
    // The highlight sides take the width from "border" but keep their default black colour.
    for (const RoundCornerBorder* border : {&style.highlightBorderTop, &style.highlightBorderRight,
                                            &style.highlightBorderBottom, &style.highlightBorderLeft}) {
        EXPECT_EQ(border->width, 1);
        EXPECT_EQ(border->colour, 0xFF000000u);
    }
}

TEST(StyleParse, FilterPanelStyleIsAVerticalGradientOfOneColour)
{
    // Equal gradient ends give a uniform fill. No border attribute is given, so every width stays
    // 0.
    const RoundCornerStyle style = Parsed("color:(#FFE6E6E6,#FFE6E6E6,1)");
    ExpectFill(style.normalFill, 0xFFE6E6E6, 0xFFE6E6E6, 1);
    ExpectFill(style.highlightFill, 0xFFE6E6E6, 0xFFE6E6E6, 1);
    EXPECT_EQ(style.normalBorderTop.width, 0);
    EXPECT_EQ(style.highlightBorderLeft.width, 0);
}

TEST(StyleParse, ColourForms)
{
    struct Case
    {
        const char* text;
        Gdiplus::ARGB expected;
    };
    // A hex colour reads its digits as a whole 32-bit value, so six digits leave alpha 0 (#E6E6E6
    // gives 0x00E6E6E6) and "#1" gives 1. Nine digits saturate to 0xFFFFFFFF. An unknown word
    // leaves the default 0x00808080.
    const Case cases[] = {
        {"color:Red", 0xFFFF0000},
        {"color:red", 0xFFFF0000},
        {"color:YellowGreen", 0xFF9ACD32},
        {"color:#E6E6E6", 0x00E6E6E6},      // six digits: fully transparent
        {"color:#80ff0000", 0x80FF0000},
        {"color:#1", 0x00000001},
        {"color:#123456789", 0xFFFFFFFF},   // beyond 32 bits: saturated
        {"color:transparent", 0x00FFFFFF},
        {"color:cyan", 0x00808080},         // unknown word: unchanged
    };
    for (const Case& c : cases) {
        const RoundCornerStyle style = Parsed(c.text);
        // A single colour sets both gradient ends to the same value.
        EXPECT_EQ(style.normalFill.colour1, c.expected) << c.text;
        EXPECT_EQ(style.normalFill.colour2, c.expected) << c.text;
    }
}

TEST(StyleParse, FillTargetsAndGradientDirections)
{
    // One style is reused for every parse here, so each check sees what the earlier texts left
    // behind.
    RoundCornerStyle style;
    ParseStyleQuietly(style, "highlight-color:(red,blue,vertical)");
    ExpectFill(style.highlightFill, 0xFFFF0000, 0xFF0000FF, 1);
    // highlight-color leaves the normal fill at its default colour and direction 0.
    ExpectFill(style.normalFill, 0x00808080, 0x00808080, 0);

    ParseStyleQuietly(style, "normal-color:(white,black,3)");
    ExpectFill(style.normalFill, 0xFFFFFFFF, 0xFF000000, 3);
    // background-color writes the normal fill, just as normal-color does.
    ParseStyleQuietly(style, "background-color:(white,black,horizontal)");
    ExpectFill(style.normalFill, 0xFFFFFFFF, 0xFF000000, 0);

    // A single colour keeps the direction.
    ParseStyleQuietly(style, "highlight-color:lime");
    // Direction 1 remains from the earlier "vertical".
    ExpectFill(style.highlightFill, 0xFF00FF00, 0xFF00FF00, 1);
    // A gradient without direction keeps it as well.
    ParseStyleQuietly(style, "normal-color:(navy,teal)");
    // Direction 0 remains from the background-color "horizontal" above, not from any default.
    ExpectFill(style.normalFill, 0xFF000080, 0xFF008080, 0);
}

TEST(StyleParse, RadiusAttributes)
{
    struct Case
    {
        const char* text;
        int topLeft, topRight, bottomLeft, bottomRight;
    };
    // radius-top sets only the two top corners. A number too large for int saturates to 2147483647
    // instead of wrapping.
    const Case cases[] = {
        {"radius:7", 7, 7, 7, 7},
        {"radius-top:3", 3, 3, 0, 0},
        {"radius-bottom:4", 0, 0, 4, 4},
        {"radius-top-left:1;radius-top-right:2;radius-bottom-left:3;radius-bottom-right:4", 1, 2, 3, 4},
        {"radius:99999999999999999999", 2147483647, 2147483647, 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        const RoundCornerStyle style = Parsed(c.text);
        EXPECT_EQ(style.radiusTopLeft, c.topLeft) << c.text;
        EXPECT_EQ(style.radiusTopRight, c.topRight) << c.text;
        EXPECT_EQ(style.radiusBottomLeft, c.bottomLeft) << c.text;
        EXPECT_EQ(style.radiusBottomRight, c.bottomRight) << c.text;
    }
}

TEST(StyleParse, BorderAttributesSetOnlyWhatTheyName)
{
    // Width and colour of a border side are set separately; a part the attribute leaves out keeps
    // its previous value.
    RoundCornerStyle style;
    ParseStyleQuietly(style, "highlight-border:3px #FF112233");
    EXPECT_EQ(style.highlightBorderLeft.width, 3);
    EXPECT_EQ(style.highlightBorderLeft.colour, 0xFF112233u);
    EXPECT_EQ(style.normalBorderLeft.width, 0);

    ParseStyleQuietly(style, "normal-border:green");   // colour only
    EXPECT_EQ(style.normalBorderTop.width, 0);
    EXPECT_EQ(style.normalBorderTop.colour, 0xFF008000u);

    ParseStyleQuietly(style, "normal-border:2px");     // width only
    EXPECT_EQ(style.normalBorderBottom.width, 2);
    EXPECT_EQ(style.normalBorderBottom.colour, 0xFF008000u);

    // normalBorderRight keeps width 2 from "normal-border:2px". highlightBorderRight takes the new
    // width 6 but keeps the colour 0xFF112233 set by highlight-border.
    ParseStyleQuietly(style, "normal-border-top:5px red;highlight-border-right:6px;normal-border-left:blue");
    EXPECT_EQ(style.normalBorderTop.width, 5);
    EXPECT_EQ(style.normalBorderTop.colour, 0xFFFF0000u);
    EXPECT_EQ(style.normalBorderRight.width, 2);
    EXPECT_EQ(style.highlightBorderRight.width, 6);
    EXPECT_EQ(style.highlightBorderRight.colour, 0xFF112233u);
    EXPECT_EQ(style.normalBorderLeft.colour, 0xFF0000FFu);
    EXPECT_EQ(style.normalBorderLeft.width, 2);

    // An empty value parses without changing anything, so the top width set earlier remains 5.
    ParseStyleQuietly(style, "normal-border:");        // both parts are optional
    EXPECT_EQ(style.normalBorderTop.width, 5);
}

TEST(StyleParse, PictureAttributes)
{
    // imgAlpha and imgGray read a percentage with or without the % sign: 50 gives 0.5 and 25 gives
    // 0.25. Backslashes in the path are kept literally.
    const RoundCornerStyle style =
        Parsed("imgSrc:'C:\\Bilder\\it''s.png';imgAlpha:50%;imgGray:25;imgPos:(3,4);imgSize:(16,17)");
    EXPECT_EQ(style.imageSource.Std(), "C:\\Bilder\\it's.png");
    EXPECT_FLOAT_EQ(style.imageAlpha, 0.5f);
    EXPECT_FLOAT_EQ(style.imageGray, 0.25f);
    EXPECT_EQ(style.imagePosX, 3);
    EXPECT_EQ(style.imagePosY, 4);
    EXPECT_EQ(style.imageWidth, 16);
    EXPECT_EQ(style.imageHeight, 17);
    // The double-quoted form reduces doubled quotes just like the single-quoted form.
    EXPECT_EQ(Parsed("imgSrc:\"a \"\"b\"\"\"").imageSource.Std(), "a \"b\"");
}

TEST(StyleParse, TextsApplyOneAfterAnother)
{
    RoundCornerStyle style;
    // Parsing only adds to a style, so the radius from the first text survives the second.
    ParseStyleQuietly(style, "radius:4");
    ParseStyleQuietly(style, "color:white");
    EXPECT_EQ(style.radiusTopLeft, 4);
    EXPECT_EQ(style.radiusBottomRight, 4);
    EXPECT_EQ(style.normalFill.colour1, 0xFFFFFFFFu);
}

TEST(StyleParse, EmptyAttributesAreSkipped)
{
    // Empty texts, runs of semicolons and blanks around the colon are all accepted with no error
    // of either kind.
    for (const char* text : {";;color:black;", "", ";", "  ;\n; color : black ; ;"}) {
        RoundCornerStyle style;
        const StyleParseResult result = ParseStyleQuietly(style, text);
        EXPECT_TRUE(result.syntaxErrors.empty()) << text;
        EXPECT_TRUE(result.tokenError.IsEmpty()) << text;
    }
    EXPECT_EQ(Parsed(";;color:black;").normalFill.colour1, 0xFF000000u);
}

TEST(StyleParse, SyntaxErrorSkipsToTheNextAttributeAndShowsNothing)
{
    struct Case
    {
        const char* text;
    };
    // Each text has one syntax error in its first attribute, followed by a valid radius:4 that
    // must still be applied. For example, "border-top" scans as a keyword, but no attribute
    // accepts it.
    const char* const texts[] = {
        "border-top:1px;radius:4",
        "Color:black;radius:4",
        "color:black red;radius:4",
        "radius:;radius:4",
        "color:(red,,1);radius:4",
        "imgSize:(1);radius:4",
        "imgSrc:#FF000000;radius:4",
        "px;radius:4",
        "border-left:1px red;radius:4",
    };
    for (const char* text : texts) {
        // The recorder counts the message boxes shown while it exists; a syntax error must show
        // none.
        vx::ScopedMessageBoxRecorder boxes;
        RoundCornerStyle style;
        ParseStyle(style, text);
        EXPECT_EQ(boxes.Count(), 0u) << text;
        EXPECT_EQ(style.radiusTopLeft, 4) << text;
        // The same text, parsed quietly, reports exactly one syntax error.
        EXPECT_EQ(ParseStyleQuietly(style, text).syntaxErrors.size(), 1u) << text;
    }
    // The keyword words that no attribute accepts set nothing.
    const RoundCornerStyle style = Parsed("border-top:1px;Color:black");
    EXPECT_EQ(style.normalBorderTop.width, 0);
    EXPECT_EQ(style.normalFill.colour1, 0x00808080u);
}

TEST(StyleParse, TokenErrorShowsTheBoxAndKeepsWhatWasSet)
{
    // The box has the fixed caption, no owner and an OK button. Its text ends with the input
    // quoted after "in the string", with no blank before the quote. The black fill parsed before
    // the '&' is kept.
    vx::ScopedMessageBoxRecorder boxes;
    RoundCornerStyle style;
    ParseStyle(style, "color:black&");
    ASSERT_EQ(boxes.Count(), 1u);
    const vx::MessageBoxRecord& box = boxes.Last();
    EXPECT_EQ(box.caption.Std(), "Error parsing the attribute string");
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.style & MB_TYPEMASK, MB_OK);
    const std::string suffix = " in the string'color:black&'";
    ASSERT_GT(box.text.Std().size(), suffix.size());
    EXPECT_EQ(box.text.Std().substr(box.text.Std().size() - suffix.size()), suffix);
    EXPECT_NE(box.text.Std().find('&'), std::string::npos);
    EXPECT_EQ(style.normalFill.colour1, 0xFF000000u);
    EXPECT_EQ(style.normalFill.colour2, 0xFF000000u);
}

TEST(StyleParse, TokenErrorEndsTheParse)
{
    vx::ScopedMessageBoxRecorder boxes;
    RoundCornerStyle style;
    // The tokens scanned before the '$' are still parsed, so border:1px takes effect. Nothing
    // after the error is parsed, so the radius stays 2.
    ParseStyle(style, "radius:2;border:1px$;radius:9");
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(style.radiusTopLeft, 2);
    EXPECT_EQ(style.normalBorderTop.width, 1);
}

TEST(ColourNames, TableHasTheNamesInOrder)
{
    // There are 139 entries, sorted by name except the last. That last entry is "transparent",
    // which has alpha 0; every other entry is opaque.
    const std::span<const ColourName> table = ColourNameTable();
    ASSERT_EQ(table.size(), 139u);
    EXPECT_STREQ(table.front().name, "aliceblue");
    EXPECT_EQ(table.front().argb, 0xFFF0F8FFu);
    EXPECT_STREQ(table[table.size() - 2].name, "yellowgreen");
    EXPECT_STREQ(table.back().name, "transparent");
    EXPECT_EQ(table.back().argb, 0x00FFFFFFu);
    // The loop stops before the last entry, because "transparent" breaks both the sort order and
    // the opaque alpha.
    for (std::size_t i = 1; i + 1 < table.size(); ++i) {
        EXPECT_LT(std::string(table[i - 1].name), std::string(table[i].name)) << i;
        EXPECT_EQ(table[i].argb >> 24, 0xFFu) << table[i].name;
    }
}

TEST(ColourNames, LookupIgnoresCaseAndKnowsOnlyTheTable)
{
    struct Case
    {
        const char* name;
        bool known;
        Gdiplus::ARGB argb;
    };
    // The lookup ignores case but matches only whole names in the table. Prefixes, extensions and
    // names not listed, such as cyan, are unknown.
    const Case cases[] = {
        {"black", true, 0xFF000000}, {"WHITE", true, 0xFFFFFFFF}, {"Aqua", true, 0xFF00FFFF},
        {"magenta", true, 0xFFFF00FF}, {"lightgrey", true, 0xFFD3D3D3}, {"DarkSeaGreen", true, 0xFF8FBC8F},
        {"cyan", false, 0}, {"fuchsia", false, 0}, {"lightgray", false, 0}, {"", false, 0},
        {"blacks", false, 0}, {"blac", false, 0},
    };
    for (const Case& c : cases) {
        // The sentinel shows that a failed lookup leaves its output untouched.
        Gdiplus::ARGB out = 0x12345678;
        EXPECT_EQ(LookupColourName(c.name, out), c.known) << c.name;
        EXPECT_EQ(out, c.known ? c.argb : 0x12345678u) << c.name;
    }
}
}
