#pragma once

#include <vector>

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/xml/CXmlNode.h"

// The result of a selection or the children of a node: a snapshot that does
// not follow later changes of the document.
class VXHOST_API CXmlNodeList
{
public:
    CXmlNodeList() = default;

    long length() const noexcept { return static_cast<long>(m_nodes.size()); }
    // Null outside 0 .. length() - 1.
    CXmlNode item(long index) const;
    // The node after the one returned last (the first after reset), or null.
    CXmlNode nextNode();
    void reset() noexcept { m_next = 0; }

    // S_OK, or E_FAIL when the selection expression was invalid.
    HRESULT GetStatus() const noexcept { return m_status; }

    std::vector<CXmlNode>::const_iterator begin() const noexcept { return m_nodes.begin(); }
    std::vector<CXmlNode>::const_iterator end() const noexcept { return m_nodes.end(); }

private:
    friend struct XmlNodeAccess;

    std::vector<CXmlNode> m_nodes;
    std::size_t m_next = 0;      // position of nextNode
    HRESULT m_status = S_OK;
};
