#include "platform/xml/CXmlElement.h"

#include "platform/xml/internal/XmlDocumentData.h"

CXmlElement::CXmlElement(const CXmlNode& node)
{
    if (node.nodeType() == NODE_ELEMENT)
        CXmlNode::operator=(node);
}

CString CXmlElement::getAttribute(const char* name) const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node || !name)
        return CString();
    return XmlFromUtf8(resolved.node.attribute(XmlToUtf8(name).c_str()).value());
}

BOOL CXmlElement::HasAttribute(const char* name) const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    return resolved.node && name && resolved.node.attribute(XmlToUtf8(name).c_str()) ? TRUE : FALSE;
}

HRESULT CXmlElement::setAttribute(const char* name, const char* value)
{
    XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node)
        return E_POINTER;
    if (!XmlIsValidName(name))
        return E_INVALIDARG;
    const std::string key = XmlToUtf8(name);
    pugi::xml_attribute attribute = resolved.node.attribute(key.c_str());
    if (!attribute)
        attribute = resolved.node.append_attribute(key.c_str());
    return attribute && attribute.set_value(XmlToUtf8(value).c_str()) ? S_OK : E_OUTOFMEMORY;
}

HRESULT CXmlElement::removeAttribute(const char* name)
{
    XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node)
        return E_POINTER;
    if (!name)
        return E_INVALIDARG;
    // Removing a missing attribute is no error.
    resolved.node.remove_attribute(XmlToUtf8(name).c_str());
    return S_OK;
}
