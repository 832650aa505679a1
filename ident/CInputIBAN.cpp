#include "ident/CInputIBAN.h"

#include <cstring>

namespace
{
bool IsUpperLetter(char ch)
{
    return ch >= 'A' && ch <= 'Z';
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The remainder of a decimal digit string modulo 97. Reducing digit by digit
// gives the same remainder as reducing nine-digit pieces, for any length.
int Mod97(const CString& digits)
{
    int remainder = 0;
    for (int i = 0; i < digits.GetLength(); ++i)
        remainder = (remainder * 10 + (digits[i] - '0')) % 97;
    return remainder;
}
}

CInputIBAN::CInputIBAN() : m_countryCodes(CCountryCodes::BuiltInXml()) {}

CInputIBAN::CInputIBAN(const char* value) : m_value(value), m_countryCodes(CCountryCodes::BuiltInXml()) {}

CInputIBAN::CInputIBAN(const CInputIBAN& other) = default;

CInputIBAN& CInputIBAN::operator=(const CInputIBAN& other)
{
    if (this != &other) {
        m_value = other.m_value;
        m_countryCodes = other.m_countryCodes;
    }
    return *this;
}

CInputIBAN::~CInputIBAN() = default;

void CInputIBAN::SetValue(const char* value)
{
    m_value = value;
}

CString CInputIBAN::VelFormat()
{
    CString grouped;
    for (int i = 0; i < m_value.GetLength(); ++i) {
        if (i > 0 && i % 4 == 0)
            grouped += ' ';
        grouped += m_value[i];
    }
    grouped.Trim(' ');
    return grouped;
}

CInputIBAN::ValidationErr CInputIBAN::Validate()
{
    // 1. Length, on the upper-cased value.
    m_value.MakeUpper();
    const int length = m_value.GetLength();
    if (length < 15 || length > 34)
        return InvalidLength;

    // 2. The country code: two letters the table knows.
    if (!IsUpperLetter(m_value[0]) || !IsUpperLetter(m_value[1]))
        return InvalidCountryCode;
    if (!m_countryCodes.FindAlpha2Code(m_value.Left(2)))
        return InvalidCountryCode;

    // 3. The digit string: account part, country letters, check digits. Any
    //    character that is neither letter nor digit can never give a valid
    //    number, so it fails the checksum at once.
    CString digits;
    for (int i = 4; i < length; ++i) {
        const char ch = m_value[i];
        if (IsUpperLetter(ch))
            digits.AppendFormat("%d", EcbsFromChar(ch));
        else if (IsDigit(ch))
            digits += ch;
        else
            return InvalidCheckDigits;
    }
    digits.AppendFormat("%d%d", EcbsFromChar(m_value[0]), EcbsFromChar(m_value[1]));
    if (!IsDigit(m_value[2]) || !IsDigit(m_value[3]))
        return InvalidCheckDigits;
    digits += m_value.Mid(2, 2);

    // 4./5. The remainder modulo 97 must be 1.
    return Mod97(digits) == 1 ? Valid : InvalidCheckDigits;
}

CInputIBAN::CalculationErr CInputIBAN::Calculate(const char* country, const char* bankCode, const char* account,
                                                 const char*, const char*)
{
    // 1. Whatever happens, no old value survives.
    m_value.Empty();

    // 2. Two letters.
    if (!country || std::strlen(country) != 2)
        return InvalidCountryArgument;
    for (int i = 0; i < 2; ++i) {
        const char ch = country[i];
        if (!IsUpperLetter(ch) && !(ch >= 'a' && ch <= 'z'))
            return InvalidCountryArgument;
    }

    // 3. Only Germany; the lookup is exact, so "de" is not Germany.
    if (m_countryCodes.GetNumericCodeByAlpha2Code(country) != 280)
        return UnsupportedCountry;

    // 4. The basic account number.
    CString bban;
    const CalculationErr formatted = FormatCountry280(bban, bankCode, account);
    if (formatted != Calculated)
        return formatted;

    // 5./6. Check digits over account number, country letters and "00".
    CString digits = bban;
    digits.AppendFormat("%d%d00", EcbsFromChar(country[0]), EcbsFromChar(country[1]));
    m_value.Format("%s%02d%s", country, 98 - Mod97(digits), bban.GetString());
    return Calculated;
}

CInputIBAN::CalculationErr CInputIBAN::FormatCountry280(CString& bban, const char* bankCode, const char* account)
{
    if (!bankCode || std::strlen(bankCode) != 8 || !IsNumber(bankCode))
        return InvalidBankCode;
    const std::size_t accountLength = account ? std::strlen(account) : 0;
    if (accountLength == 0 || accountLength > 10 || !IsNumber(account))
        return InvalidAccountNumber;
    bban = bankCode;
    bban += CString('0', static_cast<int>(10 - accountLength));
    bban += account;
    return Calculated;
}

BOOL CInputIBAN::IsNumber(const char* text) const
{
    if (!text)
        return TRUE;
    for (; *text; ++text) {
        if (!IsDigit(*text))
            return FALSE;
    }
    return TRUE;
}

int CInputIBAN::EcbsFromChar(char ch) const
{
    return ch - '7';
}
