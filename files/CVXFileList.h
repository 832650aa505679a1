#pragma once

#include "files/CVXFileSpec.h"
#include "files/CVXPathSpec.h"
#include "frame/VxToolExport.h"
#include "platform/core/CObArray.h"
#include "platform/core/CObject.h"

// The files matching a path, owned by the list and sortable by name.
class VXTOOL_API CVXFileList : public CObject
{
    DECLARE_DYNAMIC(CVXFileList)
public:
    CVXFileList() = default;
    ~CVXFileList() override;
    // The list owns its items.
    CVXFileList(const CVXFileList&) = delete;
    CVXFileList& operator=(const CVXFileList&) = delete;

    // A spec without file name searches "*.*".
    int SetPath(const CVXPathSpec& path);
    CVXPathSpec GetPath() const { return m_path; }
    // Appends every matching file (no directories, no names beginning with
    // "."); 1 also when nothing matches.
    int Search();
    // By file name, ascending.
    void Sort();

    // The list takes the item over.
    void Add(CVXFileSpec* file);
    // Null for an index outside the list.
    CVXFileSpec* GetAt(int index) const;
    // Deletes the item; an index outside the list is ignored.
    void RemoveAt(int index);
    int GetSize() const { return static_cast<int>(m_files.GetSize()); }
    int IsEmpty() const { return m_files.GetSize() == 0 ? 1 : 0; }
    CObArray* GetList() { return &m_files; }
    void ClearList();

private:
    CVXPathSpec m_path;   // the search pattern
    CObArray m_files;     // owned CVXFileSpec*
};
