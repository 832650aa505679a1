/*
 * Wraps a FindFirstFileA and FindNextFileA search. Open replaces any earlier search, and each
 * failure or end of the listing closes it, clearing the handle, the entry and the valid flag.
 */
#include "files/CVXPathIterator.h"

IMPLEMENT_DYNAMIC(CVXPathIterator, CObject)

CVXPathIterator::~CVXPathIterator()
{
    Close();
}

bool CVXPathIterator::Open(const char* pattern)
{
    Close();
    HANDLE find = FindFirstFileA(pattern, &m_findData);
    if (find == INVALID_HANDLE_VALUE) {
        Close();
        return false;
    }
    m_hFind = find;
    m_bValid = true;
    return true;
}

bool CVXPathIterator::Next()
{
    // A closed iterator also gives false.
    if (m_hFind == nullptr || !FindNextFileA(m_hFind, &m_findData)) {
        Close();
        return false;
    }
    return true;
}

void CVXPathIterator::Close()
{
    if (m_hFind != nullptr)
        FindClose(m_hFind);
    m_hFind = nullptr;
    m_findData = {};
    m_bValid = false;
}
