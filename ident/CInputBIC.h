#pragma once

#include "frame/VxToolExport.h"
#include "ident/CCountryCodes.h"
#include "platform/core/CString.h"

// One bank identifier code (8 or 11 characters) as entered.
class VXTOOL_API CInputBIC
{
public:
    // Numeric values are part of the interface.
    enum ValidationErr
    {
        Valid = 0,
        InvalidLength = 1,
        InvalidCountryCode = 2,
    };

    CInputBIC();
    // A null pointer gives the empty value.
    CInputBIC(const char* value);
    CInputBIC(const CInputBIC& other);
    CInputBIC& operator=(const CInputBIC& other);
    virtual ~CInputBIC();

    virtual void SetValue(const char* value);
    // The value unchanged.
    virtual CString VelFormat();

    operator const char*() const { return m_value; }

    // Upper-cases the stored value in place; then the length must be 8 or 11
    // and the fifth and sixth characters letters. The country letters are
    // not looked up in the table.
    ValidationErr Validate();

protected:
    CString m_value;
    CCountryCodes m_countryCodes;
};
