#pragma once

#include <cstddef>

#include "files/CVXDirSpec.h"
#include "files/CVXFileSpec.h"
#include "files/CVXPathIterator.h"
#include "frame/VxToolExport.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

// A directory and a file name, and the file operations on the file they name.
class VXTOOL_API CVXPathSpec : public CObject
{
    DECLARE_DYNAMIC(CVXPathSpec)
public:
    CVXPathSpec() = default;
    // Empty when the text is refused.
    explicit CVXPathSpec(const char* path);
    CVXPathSpec(const CVXPathSpec& other) = default;
    CVXPathSpec& operator=(const CVXPathSpec& other) = default;
    ~CVXPathSpec() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* object) noexcept;

    int SetPath(const CVXDirSpec& directory, const CVXFileSpec& file);
    // Checked: 0 and nothing changes when a part is refused.
    int SetPath(const char* path);
    // Forgiving: invalid characters go; always stores.
    void ForceSetPath(const char* path);
    CString GetPath() const;
    void Empty();
    int IsEmpty() const;

    CVXDirSpec& GetDirSpec() { return m_directory; }
    const CVXDirSpec& GetDirSpec() const { return m_directory; }
    CVXFileSpec& GetFileSpec() { return m_file; }
    const CVXFileSpec& GetFileSpec() const { return m_file; }

    int Exists() const;
    int DoGetInfo();
    // With `force` the read-only flag is cleared first (never through a link).
    int DoRemove(int force) const;
    // The target is written under a temporary name and renamed into place: a
    // failed copy leaves no partial target, and a link at the target is
    // replaced, never written through.
    int DoCopy(const CVXPathSpec& target) const;
    // An existing target is not replaced.
    int DoMove(const CVXPathSpec& target) const;
    int DoSetAttributes() const;
    int DoSetLength() const;
    int DoSetTime() const;

    int MakeAbsolute();
    int MakeTemp(int keep, const char* prefix);
    int MakeUnique();
    // `flags` is not used.
    int DoSearch(const CVXFileSpec& file, const CVXDirSpec& directory, int flags);

    CVXFileSpec GetFirstFile(CVXPathIterator& iterator) const;
    CVXFileSpec GetNextFile(CVXPathIterator& iterator) const;
    CVXFileSpec GetFirstDir(CVXPathIterator& iterator) const;
    CVXFileSpec GetNextDir(CVXPathIterator& iterator) const;

    CString GetShortDescription() const;

    // The status fields of a found entry.
    static CVXFileSpec FileSpecFromFindData(const WIN32_FIND_DATAA& data);

protected:
    // `result` must hold _MAX_PATH characters.
    static int SearchEnvironment(const char* file, const char* variable, char* result);
    static unsigned long GetEnvironmentVar(const char* name, char* buffer, unsigned long size);
    static HINSTANCE GetThisModule();

private:
    // The search pattern: the path, or "*.*" in the directory without a name.
    CString SearchPattern() const;
    // Steps from the iterator's current entry to the next file (or directory).
    CVXFileSpec SkipTo(CVXPathIterator& iterator, bool directories) const;

    CVXDirSpec m_directory;
    CVXFileSpec m_file;
};
