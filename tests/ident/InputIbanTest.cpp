/*
 * Tests IBAN input: Validate checks a length of 15 to 34, known country letters and the ISO 13616
 * check digits, and it upper-cases the stored value. Calculate builds German IBANs only, from an
 * 8-digit bank code and an account of up to 10 digits. VelFormat groups the value in fours. A
 * subclass exposes the protected helpers. CalculateIbanDE is checked against Validate over many
 * account numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "ident/BankIdentifierChecks.h"
#include "ident/CInputIBAN.h"

namespace
{
// The reference IBAN, and also the expected result of calculating from bank code 37040044 and
// account 532013000.
constexpr const char* kValid = "DE89370400440532013000";

// Reaches the protected helpers.
class ExposedIban : public CInputIBAN
{
public:
    using CInputIBAN::EcbsFromChar;
    using CInputIBAN::FormatCountry280;
    using CInputIBAN::IsNumber;
};

// Builds a fresh object for each value, so no earlier value affects the result.
CInputIBAN::ValidationErr Check(const char* value)
{
    CInputIBAN iban(value);
    return iban.Validate();
}

TEST(InputIban, ValidatesLengthCountryAndChecksum)
{
    struct Case
    {
        const char* value;
        CInputIBAN::ValidationErr expected;
    };
    // Length is checked first, then the country letters, then the checksum. No country-specific
    // length is applied: the 18-character German value fails only on the checksum. Spaces,
    // hyphens, lower-case letters in the check digits and non-ASCII characters also fail as
    // checksum errors. Unlike the BIC, XX is refused as a country.
    const Case cases[] = {
        {kValid, CInputIBAN::Valid},
        {"GB82WEST12345698765432", CInputIBAN::Valid},
        {"NO9386011117947", CInputIBAN::Valid},                     // 15: shortest allowed
        {"DE75111111111111111111111111111111", CInputIBAN::Valid},  // 34: longest allowed
        {"DE8937040044053201", CInputIBAN::InvalidCheckDigits},
        {"NO938601111794", CInputIBAN::InvalidLength},              // 14
        {"DE751111111111111111111111111111111", CInputIBAN::InvalidLength},   // 35
        {"", CInputIBAN::InvalidLength},
        {"XX89370400440532013000", CInputIBAN::InvalidCountryCode},
        {"1E89370400440532013000", CInputIBAN::InvalidCountryCode},
        {"\xC4" "E89370400440532013000", CInputIBAN::InvalidCountryCode},
        {"DE88370400440532013000", CInputIBAN::InvalidCheckDigits},
        {"DE8937040044053201300O", CInputIBAN::InvalidCheckDigits},
        {"DE89 3704 0044 0532 0130 00", CInputIBAN::InvalidCheckDigits},
        {"DE89-370400440532013000", CInputIBAN::InvalidCheckDigits},
        {"DEAB370400440532013000", CInputIBAN::InvalidCheckDigits},
        {"DE8937040044\xFC" "532013000", CInputIBAN::InvalidCheckDigits},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.value);
        EXPECT_EQ(Check(each.value), each.expected);
    }
}

TEST(InputIban, EveryChangedDigitBreaksTheChecksum)
{
    const std::string valid = kValid;
    // Starts at the check digits and changes every later place to each other digit, expecting a
    // checksum failure every time.
    for (std::size_t pos = 2; pos < valid.size(); ++pos) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            if (digit == valid[pos])
                continue;
            std::string changed = valid;
            changed[pos] = digit;
            SCOPED_TRACE(changed);
            EXPECT_EQ(Check(changed.c_str()), CInputIBAN::InvalidCheckDigits);
        }
    }
}

TEST(InputIban, LettersInTheAccountPartMakeTwoDigitsEach)
{
    // Thirty letters give a 66-digit string: longer than the 65 digits an
    // older buffer held, still computed in full.
    EXPECT_EQ(Check("DE34AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"), CInputIBAN::Valid);
    // Changing only the last letter must break the checksum.
    EXPECT_EQ(Check("DE34AAAAAAAAAAAAAAAAAAAAAAAAAAAAAB"), CInputIBAN::InvalidCheckDigits);
    // Letters mixed with digits in the account part.
    EXPECT_EQ(Check("FR95ABCDEFGHIJ1111111111111"), CInputIBAN::Valid);
}

TEST(InputIban, ValidationUpperCasesTheStoredValue)
{
    // Validate stores the upper-cased form.
    CInputIBAN iban("de89370400440532013000");
    EXPECT_EQ(iban.Validate(), CInputIBAN::Valid);
    EXPECT_STREQ(iban, kValid);
    CInputIBAN gb("gb82west12345698765432");
    EXPECT_EQ(gb.Validate(), CInputIBAN::Valid);
    EXPECT_STREQ(gb, "GB82WEST12345698765432");
}

TEST(InputIban, ValueAndDisplayForm)
{
    CInputIBAN iban;
    EXPECT_STREQ(iban, "");
    EXPECT_EQ(iban.VelFormat(), "");
    iban.SetValue(kValid);
    // Groups of four separated by spaces. A shorter last group, here "00", stays as it is.
    EXPECT_EQ(iban.VelFormat(), "DE89 3704 0044 0532 0130 00");
    iban.SetValue("DE893704");
    EXPECT_EQ(iban.VelFormat(), "DE89 3704");
    iban.SetValue(" x ");
    // Spaces around the value are removed in the display form.
    EXPECT_EQ(iban.VelFormat(), "x");
    iban.SetValue(nullptr);
    EXPECT_STREQ(iban, "");
    // The cast picks the const char* constructor. Null gives an empty value.
    CInputIBAN fromNull(static_cast<const char*>(nullptr));
    EXPECT_STREQ(fromNull, "");
}

TEST(InputIban, CopiesCarryValueAndTable)
{
    CInputIBAN original(kValid);
    CInputIBAN copy(original);
    CInputIBAN assigned;
    assigned = original;
    // Self-assignment must keep the value valid.
    assigned = assigned;
    EXPECT_STREQ(copy, kValid);
    EXPECT_EQ(copy.Validate(), CInputIBAN::Valid);
    EXPECT_EQ(assigned.Validate(), CInputIBAN::Valid);
    original.SetValue("x");
    // Changing the original after copying leaves the copy unchanged.
    EXPECT_STREQ(copy, kValid);
}

TEST(InputIban, CalculatesGermanNumbersOnly)
{
    struct Case
    {
        const char* country;
        const char* bankCode;
        const char* account;
        CInputIBAN::CalculationErr expected;
        const char* iban;
    };
    // Only exactly "DE" is calculated. Other two-letter codes, including lower case, are
    // unsupported. A country argument that is not two letters, or is null, is an argument error.
    // The bank code must be 8 digits and the account 1-10 digits. A leading zero on the account
    // gives the same IBAN. A nullptr in the iban column skips the value comparison.
    const Case cases[] = {
        {"DE", "37040044", "532013000", CInputIBAN::Calculated, kValid},
        {"DE", "37040044", "0532013000", CInputIBAN::Calculated, kValid},
        {"DE", "12345678", "1", CInputIBAN::Calculated, nullptr},
        {"AT", "37040044", "532013000", CInputIBAN::UnsupportedCountry, ""},
        {"de", "37040044", "532013000", CInputIBAN::UnsupportedCountry, ""},
        {"XX", "37040044", "532013000", CInputIBAN::UnsupportedCountry, ""},
        {"D", "37040044", "532013000", CInputIBAN::InvalidCountryArgument, ""},
        {"DEU", "37040044", "532013000", CInputIBAN::InvalidCountryArgument, ""},
        {"D1", "37040044", "532013000", CInputIBAN::InvalidCountryArgument, ""},
        {nullptr, "37040044", "532013000", CInputIBAN::InvalidCountryArgument, ""},
        {"DE", "3704004", "532013000", CInputIBAN::InvalidBankCode, ""},
        {"DE", "370400440", "532013000", CInputIBAN::InvalidBankCode, ""},
        {"DE", "3704004A", "532013000", CInputIBAN::InvalidBankCode, ""},
        {"DE", nullptr, "532013000", CInputIBAN::InvalidBankCode, ""},
        {"DE", "37040044", "", CInputIBAN::InvalidAccountNumber, ""},
        {"DE", "37040044", "12345678901", CInputIBAN::InvalidAccountNumber, ""},
        {"DE", "37040044", "53201300x", CInputIBAN::InvalidAccountNumber, ""},
        {"DE", "37040044", nullptr, CInputIBAN::InvalidAccountNumber, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << (each.country ? each.country : "(null)") << " "
                                        << (each.bankCode ? each.bankCode : "(null)") << " "
                                        << (each.account ? each.account : "(null)"));
        // Starts with a non-empty value, so the cases show that a failed calculation leaves the
        // value empty.
        CInputIBAN iban("alter Wert");
        // The last two arguments are passed as null and the calculation still succeeds.
        EXPECT_EQ(iban.Calculate(each.country, each.bankCode, each.account, nullptr, nullptr), each.expected);
        if (each.iban) {
            EXPECT_STREQ(iban, each.iban);
        }
        if (each.expected == CInputIBAN::Calculated) {
            EXPECT_EQ(iban.Validate(), CInputIBAN::Valid);
        }
    }
}

TEST(InputIban, CalculatedNumbersAlwaysValidate)
{
    // Every remainder, including the ones that give check digits 02..09 and 97/98.
    for (int account = 0; account < 300; ++account) {
        CString iban;
        // account*7919 spreads the values out, up to 299*7919=2367781. Each result must pass
        // Validate.
        ASSERT_EQ(CalculateIbanDE("10020030", CString(std::to_string(account * 7919).c_str()), iban), 1);
        CInputIBAN check(iban);
        ASSERT_EQ(check.Validate(), CInputIBAN::Valid) << iban.GetString();
    }
}

TEST(InputIban, CalculateIbanDEReportsAndClearsOnFailure)
{
    // Starts non-empty to show that CalculateIbanDE empties its output whenever it returns 0.
    CString iban = "alt";
    EXPECT_EQ(CalculateIbanDE("37040044", "532013000", iban), 1);
    EXPECT_EQ(iban, kValid);
    EXPECT_EQ(CalculateIbanDE("3704004", "532013000", iban), 0);
    EXPECT_EQ(iban, "");
    iban = "alt";
    EXPECT_EQ(CalculateIbanDE("37040044", "12345678901", iban), 0);
    EXPECT_EQ(iban, "");
}

TEST(InputIban, Helpers)
{
    ExposedIban iban;
    // The empty string counts as a number.
    EXPECT_TRUE(iban.IsNumber(""));
    EXPECT_TRUE(iban.IsNumber("0123456789"));
    EXPECT_FALSE(iban.IsNumber("12 3"));
    EXPECT_FALSE(iban.IsNumber("-1"));
    // A maps to 10 and Z to 35: the values letters take in the checksum digit string.
    EXPECT_EQ(iban.EcbsFromChar('A'), 10);
    EXPECT_EQ(iban.EcbsFromChar('Z'), 35);
    CString bban;
    // The 8-digit bank code is followed by the account zero-padded to 10 digits: 532013000 becomes
    // 0532013000.
    EXPECT_EQ(iban.FormatCountry280(bban, "37040044", "532013000"), CInputIBAN::Calculated);
    EXPECT_EQ(bban, "370400440532013000");
}
}
