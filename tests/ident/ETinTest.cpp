/*
 * Tests an eTIN calculator that builds a 14-character code from last name, first name and a
 * YYYYMMDD date, and checks such codes. A subclass exposes the protected name conversion so
 * normalisation can be tested on its own. Computed codes are compared with check letters worked
 * out by hand. Other tests cover fallbacks for unusable month and day values, refusal of unusable
 * dates, the first failure message the check reports, and a round trip over many names and dates.
 * An RAII helper switches the multibyte code page on for one test, which blocks both operations.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ident/CeTINcalc.h"
#include "platform/sys/CodePage.h"

namespace
{
// The using-declaration makes the protected conversion public for these tests only.
class ExposedETin : public CeTINcalc
{
public:
    using CeTINcalc::ConvertSpecChars;
};

// Converts in place and expects the call to report success (1) for every name.
CString Normalised(const char* name)
{
    ExposedETin calc;
    CString text(name);
    EXPECT_EQ(calc.ConvertSpecChars(text), 1);
    return text;
}

// Uses a fresh calculator for each call, so no state carries over between cases.
CString Calc(const char* last, const char* first, const char* date)
{
    CeTINcalc calc;
    return calc.CalcETIN(last, first, date);
}

// Switches the multibyte code page on for one test.
class MultiByteCodePage
{
public:
    // Switched on in the constructor and off in the destructor, so later tests run single-byte
    // even if an assertion ends this test early.
    MultiByteCodePage() { vx::SetMultiByteCodePageActive(true); }
    ~MultiByteCodePage() { vx::SetMultiByteCodePageActive(false); }
};

TEST(ETin, NamesAreNormalised)
{
    struct Case
    {
        const char* name;
        const char* expected;
    };
    // The expected values show these rules. Titles (Dr., Prof., DDr.) and the particles von, van,
    // zu and und are dropped as whole words, but not inside a word such as Vonderheide. Umlauts
    // and Æ become two letters and ß becomes SS. Other accents are stripped, separators vanish,
    // digits stay and other symbols are removed.
    const Case cases[] = {
        {"Dr. von M\xFCller", "MUELLER"},
        {"  m\xFCller-l\xFC" "denscheid ", "MUELLERLUEDENSCHEID"},
        {"Prof. Dr. Schmidt", "SCHMIDT"},
        {"DDr. Huber", "HUBER"},
        {"Hans und Grete", "HANSGRETE"},
        {"Graf zu Castell", "GRAFCASTELL"},
        {"van Gogh", "GOGH"},
        {"Vonderheide", "VONDERHEIDE"},
        {"O'Brien", "OBRIEN"},
        {"Stra\xDF" "er", "STRASSER"},
        {"\xC6lfric", "AELFRIC"},
        {"Fran\xE7ois \xC9mile", "FRANCOISEMILE"},
        {"Ma\xF1" "ana", "MANANA"},
        {"\xD8strup \xE5se", "OSTRUPASE"},
        {"\xC0\xC1\xC2\xC3\xC5", "AAAAA"},
        {"\xD0\xF0\xCC\xED", "DDII"},
        {"\xD9\xDA\xDB\xDC", "UUUUE"},
        {"\xDD\xFD\xFF", "YYY"},
        // Š/š, Ž/ž, Œ/œ and Ÿ at their ISO 8859-15 places.
        {"\xA6\xA8\xB4\xB8\xBC\xBD\xBE", "SSZZOEOEY"},
        {"\x80\xA7?!", ""},
        {"R2D2", "R2D2"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(Normalised(each.name), each.expected);
    }
}

TEST(ETin, ComputesTheDescribedExamples)
{
    struct Case
    {
        const char* last;
        const char* first;
        const char* date;
        const char* expected;
    };
    // A nullptr expectation only checks the length. The prefixes of those cases are checked after
    // the loop.
    const Case cases[] = {
        {"Mustermann", "Max", "19700101", "MSTRMXAX70A01U"},
        {"Aue", "Max", "19700101", nullptr},
        {"Schulze", "Max", "19700101", nullptr},
        {"Dr. von M\xFCller", "Max", "19700101", nullptr},
        {"\x80\x80", "!!", "19700101", nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.last);
        const CString etin = Calc(each.last, each.first, each.date);
        // The result is always 14 characters, even when a name yields no letters at all.
        ASSERT_EQ(etin.GetLength(), 14);
        if (each.expected) {
            EXPECT_EQ(etin, each.expected);
        }
    }
    EXPECT_EQ(Calc("Aue", "Max", "19700101").Left(4), "EUAX");
    EXPECT_EQ(Calc("Schulze", "Max", "19700101").Left(4), "YLZE");
    EXPECT_EQ(Calc("Dr. von M\xFCller", "Max", "19700101").Left(4), "MLLR");
    // When neither name gives a usable letter, all eight name places are filled with X.
    EXPECT_EQ(Calc("\x80\x80", "!!", "19700101").Left(8), "XXXXXXXX");
    EXPECT_EQ(Calc("Mustermann", "Sascha", "19700101").Mid(4, 4), "SYAA");
}

// Known answers worked out by hand from the score tables, so that the check
// letter is not only compared with itself. Sums of the thirteen scores (odd
// positions by the first column, even by the second):
//   ABCDEFGH04A01  1+1+5+3+9+5+15+7+1+4+1+0+0       =  52 -> 0  A
//   BADCFEHG15L12  0+0+7+2+13+4+17+6+0+5+4+1+5      =  64 -> 12 M
//   IJKLMNOP26F23  19+9+2+11+18+13+11+15+5+6+13+2+7 = 131 -> 1  B
//   JILKNMPO37K30  21+8+4+10+20+12+3+14+7+7+2+3+1   = 112 -> 8  I
//   QRSTUVWX48G17  6+17+12+19+16+21+22+23+9+8+15+1+17 = 186 -> 4 E
//   RQTSVUXW59H26  8+16+14+18+10+20+23+22+13+9+17+2+15 = 187 -> 5 F
//   YZYZZYZY80B19  24+25+24+25+25+24+25+24+19+0+0+1+21 = 237 -> 3 D
// Together every letter stands once in an odd and once in an even place,
// every digit likewise, and several month letters at place 11.
TEST(ETin, CheckLetterKnownAnswersCoverEveryScore)
{
    const char* const known[] = {
        "ABCDEFGH04A01A", "BADCFEHG15L12M", "IJKLMNOP26F23B", "JILKNMPO37K30I",
        "QRSTUVWX48G17E", "RQTSVUXW59H26F", "YZYZZYZY80B19D",
    };
    CeTINcalc calc;
    for (const char* etin : known) {
        SCOPED_TRACE(etin);
        CString message;
        EXPECT_EQ(calc.CheckETIN(etin, message), 1) << message.GetString();
        // Every other check letter is refused.
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            // The correct letter is skipped, so each of the other 25 letters must fail. Since all
            // earlier checks pass, the message is always the checksum text.
            if (letter == etin[13])
                continue;
            CString wrong(etin);
            wrong.SetAt(13, letter);
            EXPECT_EQ(calc.CheckETIN(wrong, message), 0) << letter;
            EXPECT_EQ(message, "Die Pr\xFC" "fziffer ist nicht korrekt.") << letter;
        }
    }
}

// Whole eTINs from names, each check letter worked out by hand as above:
//   MREIMXAX70A01  18+17+9+8+18+23+1+23+17+0+1+0+0  = 135 -> 5  F
//   EUAXJHNX85L31  9+20+1+23+21+7+20+23+19+5+4+3+0  = 155 -> 25 Z
//   YLZEMXAX70A01  24+11+25+4+18+23+1+23+17+0+1+0+0 = 147 -> 17 R
//   EUAXMXAX70A01  9+20+1+23+18+23+1+23+17+0+1+0+0  = 136 -> 6  G
//   MLLRMXAX70A01  18+11+4+17+18+23+1+23+17+0+1+0+0 = 133 -> 3  D
TEST(ETin, ComputesKnownAnswersAndLeavesDigitsOutOfTheNames)
{
    struct Case
    {
        const char* last;
        const char* first;
        const char* date;
        const char* expected;
    };
    const Case cases[] = {
        {"Mustermann", "Max", "19700101", "MSTRMXAX70A01U"},
        {"Aue", "Max", "19700101", "EUAXMXAX70A01G"},
        {"Schulze", "Max", "19700101", "YLZEMXAX70A01R"},
        {"Dr. von M\xFCller", "Max", "19700101", "MLLRMXAX70A01D"},
        // Digits typed into a name are no name letters.
        {"M4ier", "Max", "19700101", "MREIMXAX70A01F"},
        {"Aue", "J0hn", "19851231", "EUAXJHNX85L31Z"},
    };
    CeTINcalc calc;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.last);
        // Each computed eTIN is also passed back through the check, so calculation and check must
        // agree.
        const CString etin = calc.CalcETIN(each.last, each.first, each.date);
        EXPECT_EQ(etin, each.expected);
        CString message;
        EXPECT_EQ(calc.CheckETIN(etin, message), 1) << message.GetString();
    }
}

TEST(ETin, OutOfRangeMonthAndDayFallBack)
{
    struct Case
    {
        const char* date;
        const char* datePart;   // characters 9-13
    };
    // The cases show these fallbacks. A month outside 1..12, or one that is not digits, becomes A.
    // A day outside 1..31, or one that is not digits, becomes 01. The two year digits are kept.
    // For example, 19701232 keeps month 12 as L and turns day 32 into 01, giving 70L01.
    const Case cases[] = {
        {"19701301", "70A01"}, {"19700100", "70A01"}, {"19701232", "70L01"},
        {"19700001", "70A01"}, {"19851231", "85L31"}, {"2000xx15", "00A15"},
        {"200006xx", "00F01"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.date);
        const CString etin = Calc("Mustermann", "Max", each.date);
        ASSERT_EQ(etin.GetLength(), 14);
        EXPECT_EQ(etin.Mid(8, 5), each.datePart);
        CString message;
        EXPECT_EQ(CeTINcalc().CheckETIN(etin, message), 1) << message.GetString();
    }
}

TEST(ETin, RefusesDatesItCannotUse)
{
    // A date that is not eight characters long, or whose year has a non-digit, gives an empty
    // string instead of a fallback.
    for (const char* date : {"1970010", "197001011", "", "19xx0101", "19 70101"}) {
        SCOPED_TRACE(date);
        EXPECT_EQ(Calc("Mustermann", "Max", date), "");
    }
}

TEST(ETin, CheckGivesTheFirstReason)
{
    struct Case
    {
        const char* etin;
        const char* message;   // code page 1252
    };
    // The cases follow the order of the checks: length, special characters (lower case counts as
    // such), letters in places 1-8, digits in 9-10, a month letter A-L in 11, day 01-31 in 12-13,
    // then the check letter. Each message names only the first rule broken.
    const Case cases[] = {
        {"MSTRMXAX70A01", "Die eTIN muss 14-stellig sein."},
        {"MSTRMXAX70A01UU", "Die eTIN muss 14-stellig sein."},
        {"MSTR-XAX70A01U", "Die eTIN darf keine Sonderzeichen enthalten."},
        {"mstrmxax70a01u", "Die eTIN darf keine Sonderzeichen enthalten."},
        {"MSTRMXA170A01U", "Die ersten acht Stellen d\xFCrfen nur Buchstaben enthalten."},
        {"MSTRMXAXA0A01U", "Die Stellen neun und zehn m\xFCssen Ziffern sein."},
        {"MSTRMXAX70M01U", "Die Stelle elf muss ein Buchstabe zwischen 'A' und 'L' sein."},
        {"MSTRMXAX70A00U", "Die Stellen zw\xF6lf und dreizehn m\xFCssen eine Zahl zwischen '01' und '31' sein."},
        {"MSTRMXAX70A32U", "Die Stellen zw\xF6lf und dreizehn m\xFCssen eine Zahl zwischen '01' und '31' sein."},
        {"MSTRMXAX70AX1U", "Die Stellen zw\xF6lf und dreizehn m\xFCssen eine Zahl zwischen '01' und '31' sein."},
        {"MSTRMXAX70A01V", "Die Pr\xFC" "fziffer ist nicht korrekt."},
    };
    CeTINcalc calc;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.etin);
        CString message;
        EXPECT_EQ(calc.CheckETIN(each.etin, message), 0);
        EXPECT_EQ(message, each.message);
    }
    // On success the message argument is left as it was.
    CString untouched = "vorher";
    EXPECT_EQ(calc.CheckETIN("MSTRMXAX70A01U", untouched), 1);
    EXPECT_EQ(untouched, "vorher");
}

TEST(ETin, EveryComputedEtinPassesTheCheck)
{
    // Includes empty names, digit-only names and names made of titles, so the padding paths are
    // exercised.
    const char* lastNames[] = {"Mustermann", "Aue", "Schulze", "\xD6zt\xFCrk", "Li", "", "Dr. von und zu Gutenberg",
                               "Stra\xDF" "burger", "Oeio", "Xaver-Sch\xE4" "fer", "M4ier", "1234"};
    const char* firstNames[] = {"Max", "", "Eva", "J\xFCrgen", "Anne-Sophie", "Schorsch", "R2D2"};
    CeTINcalc calc;
    for (const char* last : lastNames) {
        for (const char* first : firstNames) {
            for (int month = 1; month <= 12; ++month) {
                // For month m the day is (m*7)%31+1 and the year is 19 followed by m*8. For
                // example, m=12 gives day 85%31+1=24 and the date 19961224.
                const int day = (month * 7) % 31 + 1;
                char date[16];
                std::snprintf(date, sizeof date, "19%02d%02d%02d", month * 8, month, day);
                const CString etin = calc.CalcETIN(last, first, date);
                CString message;
                ASSERT_EQ(calc.CheckETIN(etin, message), 1)
                    << last << "/" << first << "/" << date << " -> " << etin.GetString() << ": " << message.GetString();
            }
        }
    }
}

TEST(ETin, MultibyteCodePageStopsBothOperations)
{
    // Kept alive for the whole test and switched off again when the test ends.
    MultiByteCodePage on;
    CeTINcalc calc;
    EXPECT_EQ(calc.CalcETIN("Mustermann", "Max", "19700101"), "");
    CString message;
    EXPECT_EQ(calc.CheckETIN("MSTRMXAX70A01U", message), 0);
    // The exact text returned, compared character for character.
    EXPECT_EQ(message, "Diese Programm kann nicht mit einer Multibyte-Character-Codepage arbeiten.");
}
}
