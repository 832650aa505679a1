/*
 * Holds heap copies of the file specs that a path search yields, kept in a CObArray that owns
 * them. Search walks the path through GetFirstFile and GetNextFile with one CVXPathIterator and
 * adds a copy of each file. Sort reorders only the pointers. RemoveAt, ClearList and the
 * destructor delete each item they drop.
 */
#include "files/CVXFileList.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CVXFileList, CObject)

CVXFileList::~CVXFileList()
{
    ClearList();
}

int CVXFileList::SetPath(const CVXPathSpec& path)
{
    m_path = path;
    if (m_path.GetFileSpec().IsEmpty())
        return m_path.GetFileSpec().SetFileName("*.*");
    return 1;
}

int CVXFileList::Search()
{
    CVXPathIterator iterator;
    // The loop ends at the first empty spec. Results are appended to what the list already holds,
    // so calling Search twice without ClearList repeats the entries.
    for (CVXFileSpec file = m_path.GetFirstFile(iterator); !file.IsEmpty(); file = m_path.GetNextFile(iterator))
        Add(new CVXFileSpec(file));
    return 1;
}

void CVXFileList::Sort()
{
    std::vector<CVXFileSpec*> files;
    for (INT_PTR i = 0; i < m_files.GetSize(); ++i)
        files.push_back(static_cast<CVXFileSpec*>(m_files.GetAt(i)));
    // A stable sort keeps files with equal names in the order they were found.
    std::stable_sort(files.begin(), files.end(), [](const CVXFileSpec* left, const CVXFileSpec* right) {
        return *left < *right;
    });
    for (INT_PTR i = 0; i < m_files.GetSize(); ++i)
        m_files.SetAt(i, files[static_cast<std::size_t>(i)]);
}

void CVXFileList::Add(CVXFileSpec* file)
{
    if (file != nullptr)
        m_files.Add(file);
}

CVXFileSpec* CVXFileList::GetAt(int index) const
{
    if (index < 0 || index >= GetSize())
        return nullptr;
    return static_cast<CVXFileSpec*>(m_files.GetAt(index));
}

void CVXFileList::RemoveAt(int index)
{
    if (index < 0 || index >= GetSize())
        return;
    delete m_files.GetAt(index);
    m_files.RemoveAt(index);
}

void CVXFileList::ClearList()
{
    for (INT_PTR i = 0; i < m_files.GetSize(); ++i)
        delete m_files.GetAt(i);
    m_files.RemoveAll();
}
