#pragma once

#include "platform/xml/CXmlNode.h"

#include <vector>

// One child element as read in bulk (CXmlElement::ReadChildValues).
struct CXmlChildValues
{
    CString name;
    CString text;        // the text of its text children
    CString attribute;   // the value of the attribute asked for; empty when missing
};

// A node known to be an element, with its attributes. Made from any node
// handle; a node that is not an element gives a null element.
class VXHOST_API CXmlElement : public CXmlNode
{
public:
    CXmlElement() = default;
    CXmlElement(const CXmlNode& node);

    CString tagName() const { return nodeName(); }
    // The attribute's value; the empty string when it is missing.
    CString getAttribute(const char* name) const;
    BOOL HasAttribute(const char* name) const;
    // E_INVALIDARG for a null element or a name that is not an XML name.
    HRESULT setAttribute(const char* name, const char* value);
    HRESULT removeAttribute(const char* name);

    // Building large documents: a new element `name` appended as the last
    // child in one step, with `text` as its content unless that is null or
    // empty. Null for a null element or a name that is not an XML name.
    CXmlElement appendElement(const char* name, const char* text = nullptr);
    // The same without a handle to the new element: S_OK, E_POINTER for a
    // null element, E_INVALIDARG for a bad name.
    HRESULT appendTextElement(const char* name, const char* text);
    // The text of the first child element called `name`; the empty string
    // when there is none.
    CString childText(const char* name) const;
    // The attribute `attribute` of the first child element called `name`;
    // the empty string when either is missing.
    CString childAttribute(const char* name, const char* attribute) const;
    // Reading large documents: the child elements in order with their texts
    // and the value of `attribute`. The strings of `children` are reused, so
    // reading row after row into the same vector allocates little.
    void ReadChildValues(const char* attribute, std::vector<CXmlChildValues>& children) const;
};
