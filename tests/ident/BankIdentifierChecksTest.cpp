// The dialog wrappers and the boxes they show.
#include <gtest/gtest.h>

#include "ident/BankIdentifierChecks.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"

namespace
{
// Yes/No buttons with No as the default button, so a recorder left at its default answer behaves
// as if the user pressed No.
constexpr UINT kQuestion = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
constexpr UINT kInformation = MB_OK | MB_ICONINFORMATION;
// Appended after each IBAN and BIC fault text to form the question. The creditor-ID boxes are
// compared without it because they only inform.
const char kAsk[] = "\n\nWollen Sie die Eingabe speichern?";

// Pairs an input value with the exact box text it must produce.
struct BoxCase
{
    const char* value;
    const char* text;   // code page 1252
};

// Empty input counts as valid for all three checks. A lower-case IBAN passes as well, and a
// passing value shows no box at all.
TEST(BankIdentifierChecks, ValidAndEmptyValuesPassWithoutABox)
{
    vx::ScopedMessageBoxRecorder boxes;
    EXPECT_EQ(IsValidIBAN(""), 1);
    EXPECT_EQ(IsValidIBAN("DE89370400440532013000"), 1);
    EXPECT_EQ(IsValidIBAN("de89370400440532013000"), 1);
    EXPECT_EQ(IsValidBIC(""), 1);
    EXPECT_EQ(IsValidBIC("DEUTDEFF"), 1);
    EXPECT_EQ(IsValidCreditorID(""), 1);
    EXPECT_EQ(IsValidCreditorID("DE98ZZZ09999999999"), 1);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(BankIdentifierChecks, InvalidIbanAsksWithNoAsDefault)
{
    // One case for each IBAN fault: wrong length, unknown country letters, wrong check digits.
    // Each fault has its own text.
    const BoxCase cases[] = {
        {"DE893704004405", "Die L\xE4nge der eingegebenen IBAN ist ung\xFCltig!"},
        {"XX89370400440532013000", "Der L\xE4ndercode der eingegebenen IBAN ist ung\xFCltig!"},
        {"DE88370400440532013000", "Die Pr\xFC" "fsumme der eingegebenen IBAN ist ung\xFCltig!"},
    };
    for (const BoxCase& each : cases) {
        SCOPED_TRACE(each.value);
        vx::ScopedMessageBoxRecorder boxes;   // answers with the default button
        EXPECT_EQ(IsValidIBAN(each.value), 0);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Last().text, CString(each.text) + kAsk);
        EXPECT_EQ(boxes.Last().style, kQuestion);

        // A second recorder answering Yes makes the same invalid value return 1, so a Yes keeps
        // the entry despite the fault. The box is still shown exactly once.
        vx::ScopedMessageBoxRecorder yes(IDYES);
        EXPECT_EQ(IsValidIBAN(each.value), 1);
        EXPECT_EQ(yes.Count(), 1u);
    }
}

TEST(BankIdentifierChecks, InvalidBicAsksWithNoAsDefault)
{
    const BoxCase cases[] = {
        {"DEUTDEFF5", "Die L\xE4nge der eingegebenen BIC ist ung\xFCltig!"},
        {"DEUT12FF", "Der L\xE4ndercode der eingegebenen BIC ist ung\xFCltig!"},
    };
    for (const BoxCase& each : cases) {
        SCOPED_TRACE(each.value);
        // Here No is given explicitly, while the IBAN test relies on the default button. Both
        // paths must give 0.
        vx::ScopedMessageBoxRecorder boxes(IDNO);
        EXPECT_EQ(IsValidBIC(each.value), 0);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Last().text, CString(each.text) + kAsk);
        EXPECT_EQ(boxes.Last().style, kQuestion);

        vx::ScopedMessageBoxRecorder yes(IDYES);
        EXPECT_EQ(IsValidBIC(each.value), 1);
    }
}

// For creditor IDs only an OK box is shown, and the result is 0 whatever button the recorder
// answers.
TEST(BankIdentifierChecks, InvalidCreditorIdIsOnlyReported)
{
    // Covers a wrong checksum, two lengths (one character short, and far too short) and unknown
    // country letters.
    const BoxCase cases[] = {
        {"DE97ZZZ09999999999", "Die Pr\xFC" "fsumme der eingegebenen Gl\xE4ubiger-ID ist ung\xFCltig!"},
        {"DE98ZZZ0999999999", "Die L\xE4nge der eingegebenen Gl\xE4ubiger-ID ist ung\xFCltig!"},
        {"DE98ZZ", "Die L\xE4nge der eingegebenen Gl\xE4ubiger-ID ist ung\xFCltig!"},
        {"XX98ZZZ09999999999", "Der L\xE4ndercode der eingegebenen Gl\xE4ubiger-ID ist ung\xFCltig!"},
    };
    for (const BoxCase& each : cases) {
        SCOPED_TRACE(each.value);
        // Even a Yes cannot make the identifier acceptable.
        vx::ScopedMessageBoxRecorder boxes(IDYES);
        EXPECT_EQ(IsValidCreditorID(each.value), 0);
        ASSERT_EQ(boxes.Count(), 1u);
        // Compared bare, because no question is appended for creditor IDs.
        EXPECT_EQ(boxes.Last().text, each.text);
        EXPECT_EQ(boxes.Last().style, kInformation);
    }
}

// Changing the three letters after the check digits (ZZZ to ABC) keeps the ID valid, and lower
// case is accepted too. Neither shows a box.
TEST(BankIdentifierChecks, CreditorBusinessCodeIsIgnored)
{
    vx::ScopedMessageBoxRecorder boxes;
    EXPECT_EQ(IsValidCreditorID("DE98ABC09999999999"), 1);
    EXPECT_EQ(IsValidCreditorID("de98zzz09999999999"), 1);
    EXPECT_EQ(boxes.Count(), 0u);
}
}
