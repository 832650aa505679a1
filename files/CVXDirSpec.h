#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/sys/FileApi.h"

class CVXCopyStatusDialog;

// A directory as drive ("C:" or empty) and subdirectory (upper case, "\" for
// the root, never ending in a backslash otherwise). On this host "/" separates
// like "\"; it is stored as "\" so that joining and cutting levels work alike.
class VXTOOL_API CVXDirSpec : public CObject
{
    DECLARE_DYNAMIC(CVXDirSpec)
public:
    CVXDirSpec() = default;
    // Empty when the text is refused.
    explicit CVXDirSpec(const char* directory);
    CVXDirSpec(const CVXDirSpec& other) = default;
    CVXDirSpec& operator=(const CVXDirSpec& other) = default;
    ~CVXDirSpec() override;

    // Checked setters: 0 and nothing changes when a part is refused.
    int SetDrive(const char* drive);
    int SetSubdirectory(const char* subdirectory);
    int SetDirectory(const char* directory);
    // Forgiving setters: invalid characters and a trailing backslash go.
    void ForceSetDrive(const char* drive);
    void ForceSetSubdirectory(const char* subdirectory);
    void ForceSetDirectory(const char* directory);

    CString GetDrive() const { return m_strDrive; }
    CString GetSubdirectory() const { return m_strSubdirectory; }
    CString GetDirectory() const { return m_strDrive + m_strSubdirectory; }
    CVXDirSpec GetLastSubdirectory() const;
    void RemoveLastSubdirectory();
    int AppendDirectory(const CVXDirSpec& other);
    void Empty();
    int IsEmpty() const;

    bool operator==(const CVXDirSpec& other) const;
    bool operator!=(const CVXDirSpec& other) const { return !(*this == other); }
    bool operator<(const CVXDirSpec& other) const { return GetDirectory().Compare(other.GetDirectory()) < 0; }
    bool operator<=(const CVXDirSpec& other) const { return GetDirectory().Compare(other.GetDirectory()) <= 0; }
    bool operator>(const CVXDirSpec& other) const { return GetDirectory().Compare(other.GetDirectory()) > 0; }
    bool operator>=(const CVXDirSpec& other) const { return GetDirectory().Compare(other.GetDirectory()) >= 0; }

    int Exists() const;
    int DoMakeNew() const;
    // Removes the directory (and with `recursive` its tree). Symbolic links
    // inside the tree, or the directory itself being one, are removed as links;
    // what they point to is never touched. A drive root is never removed.
    int DoRemove(int recursive, int removeReadOnly) const;
    int IsEmptyDir() const;
    static int IsChildDir(const WIN32_FIND_DATAA* data);
    int MakeTemp();
    int MakeUnique();
    int MakeLargestExisting();
    int DoGetCurrentDir();
    int DoSetCurrentDir() const;
    UINT DoGetDriveType() const;
    unsigned long DoGetDiskFreeSpace() const;
    CString DoGetVolumeInformation() const;
    CString GetFileSystemType() const;
    static int RemoveReadOnlyFlag(const char* path);
    // Copies the tree into `target` (created as needed). `overwrite` non-zero
    // replaces existing files; `recursive` non-zero descends into
    // subdirectories. Links are copied as nothing: they are skipped. The status
    // dialog may be null.
    int DoCopyDirectory(CVXDirSpec target, int overwrite, int recursive, CVXCopyStatusDialog* status) const;

    static bool IsInvalidSubdirectoryChar(char ch);

private:
    // The path of an entry of this directory.
    CString EntryPath(const char* name) const;
    int RemoveFiles(int removeReadOnly) const;
    int RemoveSubdirectories(int removeReadOnly) const;
    CString FindFirstChildDir() const;

    CString m_strDrive;          // "C:" or empty
    CString m_strSubdirectory;   // upper case, "\" for the root
};
