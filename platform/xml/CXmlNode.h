#pragma once

#include <memory>
#include <string>

#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/xml/CXmlVariables.h"

struct XmlDocumentData;
struct XmlTree;
struct XmlNodeSlot;
struct XmlNodeAccess;
namespace pugi
{
struct xml_node_struct;
}

class CXmlNodeList;

// The node types of the DOM as callers test them.
enum DOMNodeType
{
    NODE_INVALID = 0,
    NODE_ELEMENT = 1,
    NODE_ATTRIBUTE = 2,
    NODE_TEXT = 3,
    NODE_CDATA_SECTION = 4,
    NODE_PROCESSING_INSTRUCTION = 7,
    NODE_COMMENT = 8,
    NODE_DOCUMENT = 9,
    NODE_DOCUMENT_TYPE = 10,
};

// A handle to a node of a document. Copies refer to the same node; a handle
// keeps its document alive, and one that outlives a reload of the document
// still refers to the old content. A default-constructed handle is null: every
// query on it answers empty and every change fails. Texts are code page 1252.
//
// Selection expressions are XPath 1.0. The comparison operators of the older
// pattern language ($eq$, $ne$, $lt$, $le$, $gt$, $ge$, their case-insensitive
// forms $ieq$ ... $ige$, and $and$, $or$, $not$) are accepted as well; the
// case-insensitive ones fold the letters of code page 1252 (A-Z, umlauts and
// the other accented letters).
class VXHOST_API CXmlNode
{
public:
    CXmlNode() = default;

    bool IsNull() const;
    explicit operator bool() const { return !IsNull(); }

    DOMNodeType nodeType() const;
    // Element and attribute names, the target of an instruction, "#text",
    // "#cdata-section", "#comment" or "#document".
    CString nodeName() const;
    // The text of the node and all its descendants.
    CString text() const;
    // Replaces the node's children by one text (elements), or its value.
    HRESULT setText(const char* text);
    // The node serialised as markup (code page 1252; characters outside the
    // code page as character references).
    CString xml() const;

    CXmlNode parentNode() const;
    CXmlNode firstChild() const;
    CXmlNode lastChild() const;
    CXmlNode nextSibling() const;
    CXmlNode previousSibling() const;
    CXmlNodeList childNodes() const;

    // Appends `child` as the last child and returns it; a node already in the
    // tree moves. Null when the child is null, belongs to another document, is
    // an ancestor of this node, or cannot stand here (a second root element,
    // text beside the root, a declaration after other nodes).
    CXmlNode appendChild(const CXmlNode& child);

    // The nodes an expression selects, in document order, relative to this
    // node. An invalid expression gives an empty list whose status is E_FAIL.
    CXmlNodeList selectNodes(const char* query) const;
    CXmlNodeList selectNodes(const char* query, const CXmlVariables& variables) const;
    // The first node in document order, or null.
    CXmlNode selectSingleNode(const char* query) const;
    CXmlNode selectSingleNode(const char* query, const CXmlVariables& variables) const;

    friend VXHOST_API bool operator==(const CXmlNode& left, const CXmlNode& right);

private:
    friend struct XmlNodeAccess;

    CXmlNodeList Select(const char* query, const CXmlVariables* variables, bool firstOnly) const;

    std::shared_ptr<XmlDocumentData> m_owner;
    std::shared_ptr<XmlTree> m_tree;        // the tree holding m_node
    pugi::xml_node_struct* m_node = nullptr;
    std::shared_ptr<XmlNodeSlot> m_orphan;  // set for nodes made outside the tree
    std::string m_attribute;                // attribute nodes: the name on m_node
    bool m_isAttribute = false;
    bool m_isDocument = false;              // always the document's current tree
};

#include "platform/xml/CXmlNodeList.h"
