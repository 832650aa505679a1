#pragma once

// Private to the XML module: the state behind the document and node handles.
// Only the module's sources include this header (and with it pugixml).

#include <memory>
#include <string>
#include <unordered_map>

#include <pugixml.hpp>

#include "platform/xml/CXmlDocument.h"

// One generation of a document's content. Loading gives the document a new
// tree; handles into the old one keep it alive, so they never dangle.
struct XmlTree
{
    pugi::xml_document document;
};

// Where an orphan node (made by createElement and friends) lives right now.
// Every handle of the orphan shares the slot, so when the node is copied into
// the document on appendChild all of them follow it.
struct XmlNodeSlot
{
    std::shared_ptr<XmlTree> tree;
    pugi::xml_node node;
};

struct XmlDocumentData
{
    std::shared_ptr<XmlTree> tree = std::make_shared<XmlTree>();
    // Orphans wait here until they are appended to the document.
    std::shared_ptr<XmlTree> nursery = std::make_shared<XmlTree>();
    // Slots of the orphans that handles refer to, by node.
    std::unordered_map<pugi::xml_node_struct*, std::weak_ptr<XmlNodeSlot>> orphanSlots;
    std::size_t orphanSweepMark = 0;   // size of orphanSlots after the last sweep
    CXmlParseError parseError;
    CString selectionLanguage = "XPath";
};

// A handle taken apart: the tree, the node and, for attribute nodes, the
// attribute of that node.
struct XmlResolvedNode
{
    XmlTree* tree = nullptr;
    std::shared_ptr<XmlTree> treeOwner;
    pugi::xml_node node;
    pugi::xml_attribute attribute;
    bool isAttribute = false;
};

// The module's way into the handles' private state.
struct XmlNodeAccess
{
    static CXmlNode Make(const std::shared_ptr<XmlDocumentData>& owner,
                         const std::shared_ptr<XmlTree>& tree, pugi::xml_node node);
    static CXmlNode MakeAttribute(const CXmlNode& element, pugi::xml_attribute attribute);
    static XmlResolvedNode Resolve(const CXmlNode& handle);
    static const std::shared_ptr<XmlDocumentData>& Owner(const CXmlNode& handle) { return handle.m_owner; }
    static void InitDocument(CXmlNode& handle, std::shared_ptr<XmlDocumentData> owner);
    static CXmlNodeList MakeList(std::vector<CXmlNode> nodes, HRESULT status);
};

// Text at the edges: the API speaks code page 1252, the trees hold UTF-8.
std::string XmlToUtf8(const char* text);
CString XmlFromUtf8(const char* utf8);

// True when `name` (code page 1252) is a well-formed XML name.
bool XmlIsValidName(const char* name);
