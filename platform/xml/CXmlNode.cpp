/*
 * Implements the node handle shared by all DOM types and the XmlNodeAccess helpers that build and
 * resolve handles. A handle holds the owning XmlDocumentData and one of three references. The
 * document flag always means the owner's current tree; a shared tree and raw pugixml node stand
 * for a node in the document. A shared XmlNodeSlot stands for an orphan in the nursery, registered
 * in orphanSlots by node address. appendChild moves nodes directly within one tree but copies
 * orphans into the document, where Rehome retargets the slots of the copied subtree so existing
 * orphan handles follow. Select rewrites a query, evaluates it with pugixml XPath and turns the
 * results back into handles.
 */
#include "platform/xml/CXmlNode.h"

#include <new>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/NumberText.h"
#include "platform/xml/internal/XmlDocumentData.h"
#include "platform/xml/internal/XmlEncoding.h"
#include "platform/xml/internal/XmlLegacyOperators.h"
#include "platform/xml/internal/XmlVariableStore.h"

namespace
{
// Orphan slots whose handles are gone are dropped once the table has grown
// this much beyond its size after the last sweep.
constexpr std::size_t kSweepSlack = 64;

void SweepOrphanSlots(XmlDocumentData& data)
{
    // Called for each new slot, but only sweeps once the table reaches twice its size after the
    // last sweep plus 64, so the cost is spread out. Example: a sweep that leaves 100 live slots
    // defers the next sweep until the table holds 264 entries.
    if (data.orphanSlots.size() < 2 * data.orphanSweepMark + kSweepSlack)
        return;
    std::erase_if(data.orphanSlots, [](const auto& entry) { return entry.second.expired(); });
    data.orphanSweepMark = data.orphanSlots.size();
}

// Points every orphan handle of the subtree `from` at its copy `to`.
void Rehome(XmlDocumentData& data, pugi::xml_node from, pugi::xml_node to, const std::shared_ptr<XmlTree>& tree)
{
    // Walks source and copy side by side without recursion; the copy has the same shape, so the
    // nth child of each pairs up.
    std::vector<std::pair<pugi::xml_node, pugi::xml_node>> pending{{from, to}};
    while (!pending.empty()) {
        auto [source, copy] = pending.back();
        pending.pop_back();
        const auto found = data.orphanSlots.find(source.internal_object());
        if (found != data.orphanSlots.end()) {
            // A slot whose handles are all gone is skipped, but its entry is erased in either
            // case, because the source node is removed after the copy.
            if (auto slot = found->second.lock()) {
                slot->tree = tree;
                slot->node = copy;
            }
            data.orphanSlots.erase(found);
        }
        for (pugi::xml_node child = source.first_child(), copied = copy.first_child(); child && copied;
             child = child.next_sibling(), copied = copied.next_sibling())
            pending.emplace_back(child, copied);
    }
}

// Whether `child` may become a child of the document node.
bool MayStandAtTop(pugi::xml_node document, pugi::xml_node child)
{
    switch (child.type()) {
    case pugi::node_element:
        // A second element is refused, but the node itself is skipped, so appending the existing
        // root to the document again is allowed.
        for (pugi::xml_node existing = document.first_child(); existing; existing = existing.next_sibling()) {
            if (existing.type() == pugi::node_element && existing != child)
                return false;
        }
        return true;
    case pugi::node_declaration:
        // A declaration is accepted only into an empty document, so it ends up first; text, CDATA
        // and a doctype are always refused.
        return !document.first_child();
    case pugi::node_pi:
    case pugi::node_comment:
        return true;
    default:
        return false;
    }
}

void AppendText(pugi::xml_node node, std::string& out)
{
    // Uses an explicit stack, so deep documents do not deepen the call stack. Comments and
    // instructions have no children and add nothing.
    std::vector<pugi::xml_node> pending{node};
    while (!pending.empty()) {
        pugi::xml_node current = pending.back();
        pending.pop_back();
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata) {
            out += current.value();
            continue;
        }
        // Children go on the stack last-first so they come off in order.
        for (pugi::xml_node child = current.last_child(); child; child = child.previous_sibling())
            pending.push_back(child);
    }
}

struct StringWriter : pugi::xml_writer
{
    std::string text;
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

CString ToCodePage(const std::string& utf8)
{
    std::string encoded;
    std::string failure;
    // When the strict Windows-1252 encoding fails, the plain conversion of vx::cp1252::FromUtf8 is
    // used, so xml() always returns text.
    if (XmlEncodeSerialised(utf8, XmlEncoding::Windows1252, encoded, failure))
        return CString(encoded);
    return CString(vx::cp1252::FromUtf8(utf8));
}
}

std::string XmlToUtf8(const char* text)
{
    // Null becomes an empty string, which callers rely on for optional text.
    return text ? vx::cp1252::ToUtf8(text) : std::string();
}

CString XmlFromUtf8(const char* utf8)
{
    return utf8 ? CString(vx::cp1252::FromUtf8(utf8)) : CString();
}

bool XmlIsValidName(const char* name)
{
    // Checks code page 1252 bytes, before any conversion; null and empty names are invalid.
    if (!name || !*name)
        return false;
    auto isStart = [](unsigned char ch) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_' || ch == ':')
            return true;
        // Letters of code page 1252 beyond ASCII.
        if (ch >= 0xC0)
            return ch != 0xD7 && ch != 0xF7;
        switch (ch) {
        case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
        case 0xAA: case 0xB5: case 0xBA:
            return true;
        default:
            return false;
        }
    };
    const auto* bytes = reinterpret_cast<const unsigned char*>(name);
    if (!isStart(bytes[0]))
        return false;
    for (const unsigned char* p = bytes + 1; *p; ++p) {
        // Later characters also allow digits, '-', '.' and 0xB7, so "row-1" is valid but "1row" is
        // not.
        if (!isStart(*p) && !(*p >= '0' && *p <= '9') && *p != '-' && *p != '.' && *p != 0xB7)
            return false;
    }
    return true;
}

CXmlNode XmlNodeAccess::Make(const std::shared_ptr<XmlDocumentData>& owner, const std::shared_ptr<XmlTree>& tree,
                             pugi::xml_node node)
{
    CXmlNode handle;
    if (!owner || !tree || !node)
        return handle;
    handle.m_owner = owner;
    // Nodes outside the nursery are held by shared tree and raw node; the shared tree keeps a
    // replaced tree alive as long as the handle exists.
    if (tree != owner->nursery) {
        handle.m_tree = tree;
        handle.m_node = node.internal_object();
        return handle;
    }
    // The nursery itself is no node of the document.
    if (node == tree->document)
        return CXmlNode();
    // operator[] adds an empty entry for a new node, whose lock fails, so a slot is created; later
    // handles on the same node share it and thus all follow a Rehome.
    auto& slotRef = owner->orphanSlots[node.internal_object()];
    auto slot = slotRef.lock();
    if (!slot) {
        slot = std::make_shared<XmlNodeSlot>(XmlNodeSlot{tree, node});
        slotRef = slot;
        SweepOrphanSlots(*owner);
    }
    handle.m_orphan = std::move(slot);
    return handle;
}

CXmlNode XmlNodeAccess::MakeAttribute(const CXmlNode& element, pugi::xml_attribute attribute)
{
    if (element.IsNull() || !attribute)
        return CXmlNode();
    // Keeps the element's references and records the attribute by name; Resolve looks it up again
    // each time, so removing the attribute makes the handle null.
    CXmlNode handle = element;
    handle.m_isDocument = false;
    handle.m_isAttribute = true;
    handle.m_attribute = attribute.name();
    return handle;
}

XmlResolvedNode XmlNodeAccess::Resolve(const CXmlNode& handle)
{
    XmlResolvedNode resolved;
    if (!handle.m_owner)
        return resolved;
    // Precedence is document flag, then orphan slot, then tree and node; a copied attribute handle
    // clears the document flag so the element reference is used.
    if (handle.m_isDocument) {
        resolved.treeOwner = handle.m_owner->tree;
        resolved.node = resolved.treeOwner->document;
    } else if (handle.m_orphan) {
        resolved.treeOwner = handle.m_orphan->tree;
        resolved.node = handle.m_orphan->node;
    } else {
        resolved.treeOwner = handle.m_tree;
        resolved.node = pugi::xml_node(handle.m_node);
    }
    resolved.tree = resolved.treeOwner.get();
    if (handle.m_isAttribute) {
        resolved.isAttribute = true;
        resolved.attribute = resolved.node.attribute(handle.m_attribute.c_str());
        // A missing attribute also nulls the node, so IsNull and every other check treat the
        // handle as null.
        if (!resolved.attribute)
            resolved.node = pugi::xml_node();
    }
    return resolved;
}

CXmlNodeList XmlNodeAccess::MakeList(std::vector<CXmlNode> nodes, HRESULT status)
{
    CXmlNodeList list;
    list.m_nodes = std::move(nodes);
    list.m_status = status;
    return list;
}

bool CXmlNode::IsNull() const
{
    return !XmlNodeAccess::Resolve(*this).node;
}

DOMNodeType CXmlNode::nodeType() const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node)
        return NODE_INVALID;
    if (resolved.isAttribute)
        return NODE_ATTRIBUTE;
    switch (resolved.node.type()) {
    case pugi::node_document: return NODE_DOCUMENT;
    case pugi::node_element: return NODE_ELEMENT;
    case pugi::node_pcdata: return NODE_TEXT;
    case pugi::node_cdata: return NODE_CDATA_SECTION;
    case pugi::node_comment: return NODE_COMMENT;
    case pugi::node_pi:
    // A declaration is reported as a processing instruction, with nodeName "xml".
    case pugi::node_declaration: return NODE_PROCESSING_INSTRUCTION;
    case pugi::node_doctype: return NODE_DOCUMENT_TYPE;
    default: return NODE_INVALID;
    }
}

CString CXmlNode::nodeName() const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node)
        return CString();
    if (resolved.isAttribute)
        return XmlFromUtf8(resolved.attribute.name());
    switch (resolved.node.type()) {
    case pugi::node_document: return "#document";
    case pugi::node_pcdata: return "#text";
    case pugi::node_cdata: return "#cdata-section";
    case pugi::node_comment: return "#comment";
    case pugi::node_declaration: return "xml";
    case pugi::node_doctype: {
        const std::string value = resolved.node.value();
        // The doctype name is the value up to the first blank or '[', so "html PUBLIC ..." gives
        // "html".
        return XmlFromUtf8(value.substr(0, value.find_first_of(" \t\r\n[")).c_str());
    }
    default: return XmlFromUtf8(resolved.node.name());
    }
}

CString CXmlNode::text() const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node)
        return CString();
    if (resolved.isAttribute)
        return XmlFromUtf8(resolved.attribute.value());
    switch (resolved.node.type()) {
    case pugi::node_element:
    case pugi::node_document: {
        std::string text;
        // Elements and the document give the text of all descendant text and CDATA nodes in
        // document order.
        AppendText(resolved.node, text);
        return XmlFromUtf8(text.c_str());
    }
    case pugi::node_declaration:
        return CString();
    default:
        return XmlFromUtf8(resolved.node.value());
    }
}

HRESULT CXmlNode::setText(const char* text)
{
    XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node)
        return E_POINTER;
    const std::string utf8 = XmlToUtf8(text);
    if (resolved.isAttribute)
        return resolved.attribute.set_value(utf8.c_str()) ? S_OK : E_FAIL;
    switch (resolved.node.type()) {
    case pugi::node_element: {
        // Every child goes, child elements included, and is replaced by one text node; an empty
        // text leaves the element with no children.
        while (resolved.node.first_child())
            resolved.node.remove_child(resolved.node.first_child());
        if (!utf8.empty() && !resolved.node.append_child(pugi::node_pcdata).set_value(utf8.c_str()))
            return E_OUTOFMEMORY;
        return S_OK;
    }
    case pugi::node_pcdata:
    case pugi::node_cdata:
    case pugi::node_comment:
        return resolved.node.set_value(utf8.c_str()) ? S_OK : E_FAIL;
    case pugi::node_pi:
        // The data of an instruction ends at the first "?>".
        if (utf8.find("?>") != std::string::npos)
            return E_INVALIDARG;
        return resolved.node.set_value(utf8.c_str()) ? S_OK : E_FAIL;
    // The document, a declaration and a doctype cannot take text.
    default:
        return E_FAIL;
    }
}

CString CXmlNode::xml() const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node)
        return CString();
    StringWriter writer;
    if (resolved.isAttribute) {
        pugi::xml_document scratch;
        // The attribute is printed on a scratch element so that pugixml escapes its value.
        scratch.append_child("a").append_attribute(resolved.attribute.name()).set_value(resolved.attribute.value());
        scratch.first_child().print(writer, "", pugi::format_raw);
        // "<a name="value"/>" -> "name="value""
        std::string& text = writer.text;
        // Cuts "<a " (3 bytes) and "/>" (2 bytes): "<a id=\"7\"/>" has 11 bytes, and substr(3, 6)
        // gives id="7".
        text = text.substr(3, text.size() - 5);
    } else if (resolved.node.type() == pugi::node_document) {
        // Written like save() but in memory, without the encoding step.
        resolved.tree->document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    } else {
        resolved.node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    }
    return ToCodePage(writer.text);
}

CXmlNode CXmlNode::parentNode() const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node || resolved.isAttribute)
        return CXmlNode();
    // For an orphan whose parent is the nursery root, Make returns a null handle.
    return XmlNodeAccess::Make(m_owner, resolved.treeOwner, resolved.node.parent());
}

CXmlNode CXmlNode::firstChild() const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node || resolved.isAttribute)
        return CXmlNode();
    return XmlNodeAccess::Make(m_owner, resolved.treeOwner, resolved.node.first_child());
}

CXmlNode CXmlNode::lastChild() const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node || resolved.isAttribute)
        return CXmlNode();
    return XmlNodeAccess::Make(m_owner, resolved.treeOwner, resolved.node.last_child());
}

CXmlNode CXmlNode::nextSibling() const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    // Orphans side by side in the nursery are no siblings.
    if (!resolved.node || resolved.isAttribute || resolved.node.parent() == m_owner->nursery->document)
        return CXmlNode();
    return XmlNodeAccess::Make(m_owner, resolved.treeOwner, resolved.node.next_sibling());
}

CXmlNode CXmlNode::previousSibling() const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    if (!resolved.node || resolved.isAttribute || resolved.node.parent() == m_owner->nursery->document)
        return CXmlNode();
    return XmlNodeAccess::Make(m_owner, resolved.treeOwner, resolved.node.previous_sibling());
}

CXmlNodeList CXmlNode::childNodes() const
{
    const XmlResolvedNode resolved = XmlNodeAccess::Resolve(*this);
    std::vector<CXmlNode> nodes;
    // A null or attribute handle gives an empty list whose status is still S_OK.
    if (resolved.node && !resolved.isAttribute) {
        for (pugi::xml_node child = resolved.node.first_child(); child; child = child.next_sibling())
            nodes.push_back(XmlNodeAccess::Make(m_owner, resolved.treeOwner, child));
    }
    return XmlNodeAccess::MakeList(std::move(nodes), S_OK);
}

CXmlNode CXmlNode::appendChild(const CXmlNode& child)
{
    // Both handles must belong to the same document.
    if (!m_owner || child.m_owner != m_owner)
        return CXmlNode();
    XmlResolvedNode parent = XmlNodeAccess::Resolve(*this);
    XmlResolvedNode moving = XmlNodeAccess::Resolve(child);
    if (!parent.node || !moving.node || parent.isAttribute || moving.isAttribute)
        return CXmlNode();
    const pugi::xml_node_type parentType = parent.node.type();
    const pugi::xml_node_type childType = moving.node.type();
    // Only elements and the document take children, and a document never becomes a child.
    if (childType == pugi::node_document || (parentType != pugi::node_element && parentType != pugi::node_document))
        return CXmlNode();
    // At the top MayStandAtTop decides; under an element, a declaration or doctype is refused.
    if (parentType == pugi::node_document ? !MayStandAtTop(parent.node, moving.node)
                                          : (childType == pugi::node_declaration || childType == pugi::node_doctype))
        return CXmlNode();

    if (parent.tree == moving.tree) {
        // Within one tree the node moves as it is; every handle stays valid.
        // The parser refuses to move a node into its own subtree.
        return parent.node.append_move(moving.node) ? child : CXmlNode();
    }
    XmlDocumentData& data = *m_owner;
    // Across trees only a move from the nursery into the owner's current tree is done.
    if (moving.tree != data.nursery.get() || parent.tree != data.tree.get()) {
        // Nodes of the document cannot go back under an orphan, and a tree
        // left behind by a reload takes no part any more.
        return CXmlNode();
    }
    try {
        pugi::xml_node copy = parent.node.append_copy(moving.node);
        if (!copy)
            return CXmlNode();
        // Slots are retargeted while the original subtree still exists; removing it first would
        // leave nothing for Rehome to walk.
        Rehome(data, moving.node, copy, data.tree);
        moving.node.parent().remove_child(moving.node);
        // The orphan slot now points at the copy, so the caller's handle already names the new
        // node.
        if (child.m_orphan)
            return child;
        return XmlNodeAccess::Make(m_owner, data.tree, copy);
    } catch (const std::bad_alloc&) {
        return CXmlNode();
    }
}

CXmlNodeList CXmlNode::selectNodes(const char* query) const
{
    return Select(query, nullptr, false);
}

CXmlNodeList CXmlNode::selectNodes(const char* query, const CXmlVariables& variables) const
{
    return Select(query, &variables, false);
}

CXmlNode CXmlNode::selectSingleNode(const char* query) const
{
    return Select(query, nullptr, true).item(0);
}

CXmlNode CXmlNode::selectSingleNode(const char* query, const CXmlVariables& variables) const
{
    return Select(query, &variables, true).item(0);
}

CXmlNodeList CXmlNode::Select(const char* query, const CXmlVariables* variables, bool firstOnly) const
{
    const XmlResolvedNode context = XmlNodeAccess::Resolve(*this);
    // Failures are reported through the list's status with no nodes: E_POINTER for a null context,
    // E_INVALIDARG for a null query, E_FAIL for a query that cannot be rewritten.
    if (!context.node)
        return XmlNodeAccess::MakeList({}, E_POINTER);
    if (!query)
        return XmlNodeAccess::MakeList({}, E_INVALIDARG);
    std::string expression;
    if (!XmlRewriteLegacyOperators(XmlToUtf8(query), expression))
        return XmlNodeAccess::MakeList({}, E_FAIL);
    // Typed comparisons apply only in "XSLPattern" mode; both modes get the legacy operator
    // rewrite.
    if (m_owner->selectionLanguage == "XSLPattern") {
        std::string typed;
        XmlRewriteTypedComparisons(expression, typed);
        expression = std::move(typed);
    }

    auto handleOf = [&](const pugi::xpath_node& found) {
        // An attribute result becomes an attribute handle on its parent element's handle.
        if (found.attribute())
            return XmlNodeAccess::MakeAttribute(XmlNodeAccess::Make(m_owner, context.treeOwner, found.parent()),
                                                found.attribute());
        return XmlNodeAccess::Make(m_owner, context.treeOwner, found.node());
    };
    // XPath reads and writes numbers through the C library ("1.5" in a
    // query, number(), comparisons with numbers): always with a point.
    const vx::ScopedCLocale cLocale;
    try {
        // The parser only looks the variables up; it takes them non-const.
        auto* set = variables ? const_cast<pugi::xpath_variable_set*>(&variables->Store().set) : nullptr;
        const pugi::xpath_query compiled(expression.c_str(), set);
        // An expression that is not a node set, such as "count(*)", gives E_FAIL.
        if (compiled.return_type() != pugi::xpath_type_node_set)
            return XmlNodeAccess::MakeList({}, E_FAIL);
        const pugi::xpath_node start = context.isAttribute ? pugi::xpath_node(context.attribute, context.node)
                                                           : pugi::xpath_node(context.node);
        std::vector<CXmlNode> nodes;
        if (firstOnly) {
            // evaluate_node gives the first match in document order, so a single node is found
            // without collecting the whole set.
            const pugi::xpath_node found = compiled.evaluate_node(start);
            if (found)
                nodes.push_back(handleOf(found));
        } else {
            pugi::xpath_node_set found = compiled.evaluate_node_set(start);
            // Sorts the set into document order before handles are made.
            found.sort();
            nodes.reserve(found.size());
            for (const pugi::xpath_node& each : found)
                nodes.push_back(handleOf(each));
        }
        // Results that Make cannot represent, such as the nursery root reached from an orphan by
        // "..", come back null and are removed here.
        std::erase_if(nodes, [](const CXmlNode& node) { return node.IsNull(); });
        return XmlNodeAccess::MakeList(std::move(nodes), S_OK);
    } catch (const pugi::xpath_exception&) {
        return XmlNodeAccess::MakeList({}, E_FAIL);
    } catch (const std::bad_alloc&) {
        return XmlNodeAccess::MakeList({}, E_OUTOFMEMORY);
    }
}

bool operator==(const CXmlNode& left, const CXmlNode& right)
{
    const XmlResolvedNode a = XmlNodeAccess::Resolve(left);
    const XmlResolvedNode b = XmlNodeAccess::Resolve(right);
    // Compares what the handles resolve to, so two handles made separately for the same node are
    // equal, and so are two null handles.
    return a.node == b.node && a.isAttribute == b.isAttribute && a.attribute == b.attribute;
}
