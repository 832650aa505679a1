#pragma once

#include "platform/xml/CXmlElement.h"
#include "platform/xml/CXmlNode.h"
#include "platform/xml/CXmlParseError.h"

// A DOM document. The object is a handle: copies share the document (as the
// interface pointers did); a new object is a new empty document.
//
// Files keep the encoding their declaration names: UTF-8 (also without a
// declaration), UTF-16, "ISO-8859-1" (read as code page 1252, whose letters it
// shares), "windows-1252" and "US-ASCII". Text given to loadXML is code page
// 1252 whatever its declaration says.
class VXHOST_API CXmlDocument : public CXmlNode
{
public:
    CXmlDocument();

    // Replace the content. On failure the document is empty and parseError()
    // says why; the previous content is gone either way.
    BOOL loadXML(const char* xml);
    // `path` is a Windows path (or a host path) in code page 1252.
    BOOL load(const char* path);
    // Writes the document in the encoding of its declaration. The file is
    // replaced as a whole: on failure the previous file stays untouched.
    HRESULT save(const char* path) const;

    CXmlParseError parseError() const;
    CXmlElement documentElement() const;

    // New nodes belong to the document but to no parent until appended.
    // Null for a name that is not an XML name.
    CXmlElement createElement(const char* name);
    CXmlNode createTextNode(const char* text);
    // The target "xml" makes the declaration, whose data holds version,
    // encoding and standalone in either kind of quotes.
    CXmlNode createProcessingInstruction(const char* target, const char* data);

    // "SelectionLanguage": "XPath" or "XSLPattern" (both evaluate as described
    // for CXmlNode; with "XSLPattern" comparisons are also typed: an operand
    // compared with a date-time literal such as '2023-12-31T00:00:00.000'
    // compares as a date-time). Other names or values give E_INVALIDARG.
    HRESULT setProperty(const char* name, const char* value);
    CString getProperty(const char* name) const;

private:
    friend struct XmlNodeAccess;
    explicit CXmlDocument(std::shared_ptr<XmlDocumentData> owner);
};
