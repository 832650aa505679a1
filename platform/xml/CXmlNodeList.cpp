/*
 * Gives index access and a forward cursor over the node snapshot, both answering a null node past
 * the end.
 */
#include "platform/xml/CXmlNodeList.h"

CXmlNode CXmlNodeList::item(long index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_nodes.size())
        return CXmlNode();
    return m_nodes[static_cast<std::size_t>(index)];
}

CXmlNode CXmlNodeList::nextNode()
{
    if (m_next >= m_nodes.size())
        return CXmlNode();
    return m_nodes[m_next++];
}
