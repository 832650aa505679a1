/*
 * Holds one bank identifier code as text. The constructors and SetValue store it unchanged,
 * VelFormat returns it as stored, and only Validate alters it. Each object carries a country table
 * built from the built-in text, which nothing in this file reads.
 */
#include "ident/CInputBIC.h"

namespace
{
bool IsUpperLetter(char ch)
{
    return ch >= 'A' && ch <= 'Z';
}
}

CInputBIC::CInputBIC() : m_countryCodes(CCountryCodes::BuiltInXml()) {}

CInputBIC::CInputBIC(const char* value) : m_value(value), m_countryCodes(CCountryCodes::BuiltInXml()) {}

CInputBIC::CInputBIC(const CInputBIC& other) = default;

CInputBIC& CInputBIC::operator=(const CInputBIC& other)
{
    if (this != &other) {
        m_value = other.m_value;
        m_countryCodes = other.m_countryCodes;
    }
    return *this;
}

CInputBIC::~CInputBIC() = default;

void CInputBIC::SetValue(const char* value)
{
    m_value = value;
}

CString CInputBIC::VelFormat()
{
    return m_value;
}

CInputBIC::ValidationErr CInputBIC::Validate()
{
    m_value.MakeUpper();
    if (m_value.GetLength() != 8 && m_value.GetLength() != 11)
        return InvalidLength;
    // Indexes 4 and 5 exist because the length is already 8 or more.
    if (!IsUpperLetter(m_value[4]) || !IsUpperLetter(m_value[5]))
        return InvalidCountryCode;
    return Valid;
}
