#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ident/CeTINcalc.h"
#include "platform/sys/CodePage.h"

namespace
{
class ExposedETin : public CeTINcalc
{
public:
    using CeTINcalc::ConvertSpecChars;
};

CString Normalised(const char* name)
{
    ExposedETin calc;
    CString text(name);
    EXPECT_EQ(calc.ConvertSpecChars(text), 1);
    return text;
}

CString Calc(const char* last, const char* first, const char* date)
{
    CeTINcalc calc;
    return calc.CalcETIN(last, first, date);
}

// Switches the multibyte code page on for one test.
class MultiByteCodePage
{
public:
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
        ASSERT_EQ(etin.GetLength(), 14);
        if (each.expected) {
            EXPECT_EQ(etin, each.expected);
        }
    }
    EXPECT_EQ(Calc("Aue", "Max", "19700101").Left(4), "EUAX");
    EXPECT_EQ(Calc("Schulze", "Max", "19700101").Left(4), "YLZE");
    EXPECT_EQ(Calc("Dr. von M\xFCller", "Max", "19700101").Left(4), "MLLR");
    EXPECT_EQ(Calc("\x80\x80", "!!", "19700101").Left(8), "XXXXXXXX");
    EXPECT_EQ(Calc("Mustermann", "Sascha", "19700101").Mid(4, 4), "SYAA");
}

TEST(ETin, OutOfRangeMonthAndDayFallBack)
{
    struct Case
    {
        const char* date;
        const char* datePart;   // characters 9-13
    };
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
    CString untouched = "vorher";
    EXPECT_EQ(calc.CheckETIN("MSTRMXAX70A01U", untouched), 1);
    EXPECT_EQ(untouched, "vorher");
}

TEST(ETin, EveryComputedEtinPassesTheCheck)
{
    const char* lastNames[] = {"Mustermann", "Aue", "Schulze", "\xD6zt\xFCrk", "Li", "", "Dr. von und zu Gutenberg",
                               "Stra\xDF" "burger", "Oeio", "Xaver-Sch\xE4" "fer"};
    const char* firstNames[] = {"Max", "", "Eva", "J\xFCrgen", "Anne-Sophie", "Schorsch"};
    CeTINcalc calc;
    for (const char* last : lastNames) {
        for (const char* first : firstNames) {
            for (int month = 1; month <= 12; ++month) {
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
    MultiByteCodePage on;
    CeTINcalc calc;
    EXPECT_EQ(calc.CalcETIN("Mustermann", "Max", "19700101"), "");
    CString message;
    EXPECT_EQ(calc.CheckETIN("MSTRMXAX70A01U", message), 0);
    EXPECT_EQ(message, "Diese Programm kann nicht mit einer Multibyte-Character-Codepage arbeiten.");
}
}
