#pragma once

#include <memory>

#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

struct XmlVariableStore;

// Values for the variables ($name) of a selection expression. Passing outside
// input as a variable keeps it from changing what the expression selects,
// whatever quotes or brackets it holds.
class VXHOST_API CXmlVariables
{
public:
    CXmlVariables();
    CXmlVariables(const CXmlVariables& other);
    CXmlVariables& operator=(const CXmlVariables& other);
    ~CXmlVariables();

    // FALSE when the name is not a valid variable name or is already used for
    // a value of the other kind.
    BOOL Set(const char* name, const CString& value);
    BOOL Set(const char* name, const char* value) { return Set(name, CString(value)); }
    BOOL Set(const char* name, double value);

    // The module reads the values through this.
    const XmlVariableStore& Store() const noexcept { return *m_store; }

private:
    std::unique_ptr<XmlVariableStore> m_store;
};
