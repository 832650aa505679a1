/*
 * Holds selection variables in a store that every copy and assignment duplicates, so copies never
 * share values. Set checks the name first, converts name and value to UTF-8, and registers them in
 * a pugixml xpath variable set typed as string or number.
 */
#include "platform/xml/CXmlVariables.h"

#include "platform/xml/internal/XmlDocumentData.h"
#include "platform/xml/internal/XmlVariableStore.h"

CXmlVariables::CXmlVariables() : m_store(std::make_unique<XmlVariableStore>()) {}

CXmlVariables::CXmlVariables(const CXmlVariables& other) : m_store(std::make_unique<XmlVariableStore>(*other.m_store)) {}

CXmlVariables& CXmlVariables::operator=(const CXmlVariables& other)
{
    if (this != &other)
        m_store = std::make_unique<XmlVariableStore>(*other.m_store);
    return *this;
}

CXmlVariables::~CXmlVariables() = default;

BOOL CXmlVariables::Set(const char* name, const CString& value)
{
    if (!XmlIsValidName(name))
        return FALSE;
    // add returns the existing variable when the name already has this type, so a repeated Set of
    // the same kind overwrites the earlier value.
    pugi::xpath_variable* variable = m_store->set.add(XmlToUtf8(name).c_str(), pugi::xpath_type_string);
    return variable && variable->set(XmlToUtf8(value).c_str()) ? TRUE : FALSE;
}

BOOL CXmlVariables::Set(const char* name, double value)
{
    if (!XmlIsValidName(name))
        return FALSE;
    pugi::xpath_variable* variable = m_store->set.add(XmlToUtf8(name).c_str(), pugi::xpath_type_number);
    return variable && variable->set(value) ? TRUE : FALSE;
}
