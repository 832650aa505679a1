#pragma once

#include "frame/VxToolExport.h"
#include "ident/CCountryCodes.h"
#include "platform/core/CString.h"

// One international bank account number as entered: validation against the
// country table and the mod-97 check digits, the grouped display form, and
// the computation of a German IBAN from bank code and account number.
class VXTOOL_API CInputIBAN
{
public:
    // Numeric values are part of the interface: callers switch on them.
    enum ValidationErr
    {
        Valid = 0,
        InvalidLength = 1,
        InvalidCountryCode = 2,
        InvalidCheckDigits = 3,
    };

    enum CalculationErr
    {
        Calculated = 0,
        InvalidCountryArgument = 1,
        UnsupportedCountry = 2,     // anything but Germany
        InvalidBankCode = 3,        // not exactly eight digits
        InvalidAccountNumber = 4,   // not one to ten digits
    };

    CInputIBAN();
    // A null pointer gives the empty value.
    CInputIBAN(const char* value);
    CInputIBAN(const CInputIBAN& other);
    CInputIBAN& operator=(const CInputIBAN& other);
    virtual ~CInputIBAN();

    // Stores the text unchanged; null stores the empty string.
    virtual void SetValue(const char* value);
    // Groups of four characters separated by one blank.
    virtual CString VelFormat();

    operator const char*() const { return m_value; }

    // Upper-cases the stored value in place, then checks length (15 to 34),
    // country code and check digits in that order.
    ValidationErr Validate();

    // Computes the IBAN of a German bank code and account number into the
    // stored value (empty after a failure). The reserved arguments are not read.
    CalculationErr Calculate(const char* country, const char* bankCode, const char* account,
                             const char* reserved1, const char* reserved2);

protected:
    // The German basic account number: bank code and the account number
    // padded with zeros to ten digits.
    CalculationErr FormatCountry280(CString& bban, const char* bankCode, const char* account);
    // True when every character is a decimal digit (also for the empty text).
    BOOL IsNumber(const char* text) const;
    // The value of a letter in the digit string: A = 10 ... Z = 35.
    int EcbsFromChar(char ch) const;

    CString m_value;
    CCountryCodes m_countryCodes;
};
