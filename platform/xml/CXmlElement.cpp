/*
 * Implements the element handle: attribute access and bulk helpers for building and reading large
 * documents on pugixml nodes. Each method first resolves the handle through XmlNodeAccess::Resolve
 * and returns an empty value, null or E_POINTER when it is null. Names and values arrive in code
 * page 1252 and are converted to UTF-8 for pugixml and back with XmlFromUtf8. WithUtf8 and
 * AssignText skip that conversion for pure ASCII text, so the bulk helpers avoid temporary strings
 * in the common case.
 */
#include "platform/xml/CXmlElement.h"

#include "platform/xml/internal/XmlDocumentData.h"

namespace
{
// pugixml holds UTF-8; text that is plain ASCII is that already.
template <class TUse>
auto WithUtf8(const char* text, TUse&& use)
{
    // Null is used as an empty string. A converted string lives until use returns, so the pointer
    // handed to it stays valid.
    if (text == nullptr)
        return use("");
    for (const char* p = text; *p; ++p) {
        // The first byte of 0x80 or above triggers one conversion of the whole text; "Name" passes
        // through untouched, while "Größe" is converted.
        if (static_cast<unsigned char>(*p) >= 0x80) {
            const std::string utf8 = XmlToUtf8(text);
            return use(utf8.c_str());
        }
    }
    return use(text);
}

bool IsAscii(const char* text)
{
    for (const char* p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80)
            return false;
    return true;
}

// Keeps the target's buffer when the text is plain ASCII.
void AssignText(CString& target, const char* utf8)
{
    // ASCII text is the same in UTF-8 and code page 1252, so it is assigned directly without a
    // temporary string.
    if (IsAscii(utf8))
        target = utf8;
    else
        target = XmlFromUtf8(utf8);
}

pugi::xml_node AppendTextChild(pugi::xml_node parent, const char* name, const char* text)
{
    pugi::xml_node child = WithUtf8(name, [&](const char* utf8) { return parent.append_child(utf8); });
    // A null or empty text leaves the new element with no text child; a failed append leaves child
    // null, and no text is added.
    if (child && text != nullptr && *text != '\0')
        WithUtf8(text, [&](const char* utf8) { return child.append_child(pugi::node_pcdata).set_value(utf8); });
    return child;
}
}

CXmlElement::CXmlElement(const CXmlNode& node)
{
    // Any other type, or a null node, leaves this the default null element.
    if (node.nodeType() == NODE_ELEMENT)
        CXmlNode::operator=(node);
}

CString CXmlElement::getAttribute(const char* name) const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node || !name)
        return CString();
    // A missing attribute yields pugixml's empty value, so getAttribute cannot tell it from an
    // empty one; HasAttribute can.
    return XmlFromUtf8(resolved.node.attribute(XmlToUtf8(name).c_str()).value());
}

BOOL CXmlElement::HasAttribute(const char* name) const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    // A null name gives FALSE.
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
    // An existing attribute keeps its place and only its value changes; a new one is appended
    // last.
    pugi::xml_attribute attribute = resolved.node.attribute(key.c_str());
    if (!attribute)
        attribute = resolved.node.append_attribute(key.c_str());
    // A null value is stored as an empty string; a failure of pugixml to allocate is reported as
    // E_OUTOFMEMORY.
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

CXmlElement CXmlElement::appendElement(const char* name, const char* text)
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node || !XmlIsValidName(name))
        return CXmlElement();
    try {
        // The child joins this element's tree, so a child of an element still in the nursery is an
        // orphan too and gets its own slot.
        return XmlNodeAccess::Make(XmlNodeAccess::Owner(*this), resolved.treeOwner,
                                   AppendTextChild(resolved.node, name, text));
    } catch (const std::bad_alloc&) {
        return CXmlElement();
    }
}

HRESULT CXmlElement::appendTextElement(const char* name, const char* text)
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node)
        return E_POINTER;
    if (!XmlIsValidName(name))
        return E_INVALIDARG;
    try {
        // A null child from AppendTextChild means pugixml could not allocate the element.
        return AppendTextChild(resolved.node, name, text) ? S_OK : E_OUTOFMEMORY;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

CString CXmlElement::childText(const char* name) const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node || name == nullptr)
        return CString();
    const pugi::xml_node child =
        WithUtf8(name, [&](const char* utf8) { return resolved.node.child(utf8); });
    // child_value is the first text or CDATA child only, so for mixed content this gives less than
    // ReadChildValues, which joins every text child.
    return child ? XmlFromUtf8(child.child_value()) : CString();
}

CString CXmlElement::childAttribute(const char* name, const char* attribute) const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node || name == nullptr || attribute == nullptr)
        return CString();
    // A missing child gives a null node; asking it for the attribute gives a null attribute whose
    // value is empty, so no extra checks are needed.
    const pugi::xml_node child = WithUtf8(name, [&](const char* utf8) { return resolved.node.child(utf8); });
    const pugi::xml_attribute found =
        WithUtf8(attribute, [&](const char* utf8) { return child.attribute(utf8); });
    CString value;
    AssignText(value, found.value());
    return value;
}

void CXmlElement::ReadChildValues(const char* attribute, std::vector<CXmlChildValues>& children) const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    // Entries are overwritten by index and added only past the current size, so existing strings
    // keep their buffers from row to row.
    std::size_t count = 0;
    if (resolved.node) {
        // A null attribute name gives an empty key, and every entry's attribute is then empty.
        const std::string key = XmlToUtf8(attribute);
        std::string text;
        for (pugi::xml_node child = resolved.node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            if (children.size() <= count)
                children.emplace_back();
            CXmlChildValues& values = children[count++];
            AssignText(values.name, child.name());
            // One text child is the usual case; several are joined.
            if (child.first_child() == child.last_child()) {
                AssignText(values.text, child.child_value());
            } else {
                text.clear();
                // Only direct text and CDATA children are joined; text inside nested elements is
                // skipped, so <a>x<b>y</b>z</a> gives "xz".
                for (pugi::xml_node part = child.first_child(); part; part = part.next_sibling())
                    if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
                        text += part.value();
                AssignText(values.text, text.c_str());
            }
            AssignText(values.attribute, key.empty() ? "" : child.attribute(key.c_str()).value());
        }
    }
    // Drops the entries left over from a longer earlier row; a null element gives an empty vector.
    children.resize(count);
}
