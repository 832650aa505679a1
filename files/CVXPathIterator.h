#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CObject.h"
#include "platform/sys/FileApi.h"

// The state of one directory enumeration: the open search, the entry found
// last and whether that entry is valid. Closing clears it; the destructor
// closes a search still open.
class VXTOOL_API CVXPathIterator : public CObject
{
    DECLARE_DYNAMIC(CVXPathIterator)
public:
    CVXPathIterator() = default;
    ~CVXPathIterator() override;
    // A search handle has one owner.
    CVXPathIterator(const CVXPathIterator&) = delete;
    CVXPathIterator& operator=(const CVXPathIterator&) = delete;

    // Starts a search for the pattern; false (and closed) when nothing matches.
    bool Open(const char* pattern);
    // Moves to the next entry; false (and closed) after the last one.
    bool Next();
    void Close();

    int IsItValid() const { return m_bValid ? 1 : 0; }
    const WIN32_FIND_DATAA& GetFindData() const { return m_findData; }
    HANDLE GetHandle() const { return m_hFind; }

private:
    HANDLE m_hFind = nullptr;           // null when closed
    WIN32_FIND_DATAA m_findData = {};   // the entry found last
    bool m_bValid = false;              // m_findData holds an entry
};
