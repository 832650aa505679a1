/*
 * Holds a directory as a drive part ("C:" or empty) and a subdirectory part with backslashes, and
 * performs file-system work on it through Win32 calls. The Set methods validate, store the text in
 * uppercase and change nothing on failure, while the ForceSet methods strip invalid characters
 * instead. Every directory walk builds its paths with EntryPath. Removal and copying recurse
 * through a child CVXDirSpec for each subdirectory. MakeUnique and MakeLargestExisting rely on
 * CVXPathSpec to resolve paths.
 */
#include "files/CVXDirSpec.h"

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "files/CVXPathIterator.h"
#include "files/CVXPathSpec.h"
#include "files/HostFileChecks.h"
#include "platform/sys/CFile.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/MessageBox.h"
#include "platform/sys/WinError.h"

IMPLEMENT_DYNAMIC(CVXDirSpec, CObject)

namespace
{
bool IsRootText(const CString& subdirectory)
{
    // The root "\" is the only subdirectory allowed to end in a backslash.
    return subdirectory == "\\";
}

// "/" separates on this host as well; the stored form uses "\" only.
CString WithBackslashes(const char* text)
{
    CString result = text ? text : "";
    result.Replace('/', '\\');
    return result;
}

bool EndsInBackslash(const CString& text)
{
    return !text.IsEmpty() && text[text.GetLength() - 1] == '\\';
}

// Is the directory the root of a drive (or of the host)?
bool IsDriveRoot(const CString& directory)
{
    CString full;
    // The path is made full and its trailing backslashes dropped; two characters or fewer is then
    // a root, so "C:\" becomes "C:".
    if (!vx::FullWindowsPath(directory, full))
        return false;
    while (EndsInBackslash(full))
        full.Truncate(full.GetLength() - 1);
    return full.GetLength() <= 2;
}
}

CVXDirSpec::CVXDirSpec(const char* directory)
{
    // A rejected text leaves an empty spec, never a partial one.
    if (!SetDirectory(directory))
        Empty();
}

CVXDirSpec::~CVXDirSpec() = default;

bool CVXDirSpec::IsInvalidSubdirectoryChar(char ch)
{
    auto byte = static_cast<unsigned char>(ch);
    // Control bytes and the characters <>"|:?* are rejected; the backslash is allowed because it
    // separates levels.
    return (byte >= 1 && byte <= 31) || std::strchr("<>\"|:?*", ch) != nullptr;
}

int CVXDirSpec::SetDrive(const char* drive)
{
    if (drive == nullptr || *drive == '\0') {
        m_strDrive.Empty();
        return 1;
    }
    // Only an ASCII letter is accepted, and only the first character is looked at, so "d:\foo"
    // sets "D:".
    if (!std::isalpha(static_cast<unsigned char>(drive[0])) || static_cast<unsigned char>(drive[0]) > 0x7F)
        return 0;
    m_strDrive = CString(static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])))) + ":";
    return 1;
}

int CVXDirSpec::SetSubdirectory(const char* subdirectory)
{
    CString text = WithBackslashes(subdirectory);
    // "\A\" fails, while "\" and "\A" pass.
    if (EndsInBackslash(text) && !IsRootText(text))
        return 0;
    text.MakeUpper();
    for (int i = 0; i < text.GetLength(); ++i) {
        if (IsInvalidSubdirectoryChar(text[i]))
            return 0;
    }
    m_strSubdirectory = text;
    return 1;
}

int CVXDirSpec::SetDirectory(const char* directory)
{
    const char* text = directory ? directory : "";
    CVXDirSpec parts;
    bool ok;
    // A ':' as the second character marks a drive. Both parts are validated on a temporary and
    // copied in only when both pass, so a failure leaves this object unchanged.
    if (std::strlen(text) >= 2 && text[1] == ':') {
        ok = parts.SetDrive(CString(text, 2)) && parts.SetSubdirectory(text + 2);
    } else {
        ok = parts.SetSubdirectory(text);
    }
    if (!ok)
        return 0;
    *this = parts;
    return 1;
}

void CVXDirSpec::ForceSetDrive(const char* drive)
{
    if (!SetDrive(drive))
        m_strDrive.Empty();
}

void CVXDirSpec::ForceSetSubdirectory(const char* subdirectory)
{
    CString text;
    const CString given = WithBackslashes(subdirectory);
    // Invalid characters are dropped rather than rejected, and trailing backslashes are trimmed
    // down to at most a lone root: "\A\" becomes "\A".
    for (char ch : given.Std()) {
        if (!IsInvalidSubdirectoryChar(ch))
            text.AppendChar(ch);
    }
    while (text.GetLength() > 1 && EndsInBackslash(text))
        text.Truncate(text.GetLength() - 1);
    m_strSubdirectory = text.MakeUpper();
}

void CVXDirSpec::ForceSetDirectory(const char* directory)
{
    const char* text = directory ? directory : "";
    // Unlike SetDirectory, a text without a drive clears the drive.
    if (std::strlen(text) >= 2 && text[1] == ':') {
        ForceSetDrive(CString(text, 2));
        ForceSetSubdirectory(text + 2);
    } else {
        m_strDrive.Empty();
        ForceSetSubdirectory(text);
    }
}

CVXDirSpec CVXDirSpec::GetLastSubdirectory() const
{
    CVXDirSpec last;
    last.m_strDrive = m_strDrive;
    // Without a backslash, ReverseFind gives -1 and the whole part is taken. "\A\B" gives "B", "A"
    // gives "A", and the drive is kept.
    last.m_strSubdirectory = m_strSubdirectory.Mid(m_strSubdirectory.ReverseFind('\\') + 1);
    return last;
}

void CVXDirSpec::RemoveLastSubdirectory()
{
    // "\A\B" becomes "\A", "\A" becomes the root "\", and a relative "A" becomes empty.
    int slash = m_strSubdirectory.ReverseFind('\\');
    if (slash < 0)
        m_strSubdirectory.Empty();
    else if (slash == 0)
        m_strSubdirectory = "\\";
    else
        m_strSubdirectory.Truncate(slash);
}

int CVXDirSpec::AppendDirectory(const CVXDirSpec& other)
{
    CString tail = other.m_strSubdirectory;
    // The other spec's drive is ignored and its leading backslashes go, so "\A" plus "\B\C" gives
    // "\A\B\C". The join is validated by SetSubdirectory.
    while (!tail.IsEmpty() && tail[0] == '\\')
        tail.Delete(0);
    if (tail.IsEmpty())
        return 1;
    CString joined = m_strSubdirectory;
    if (!joined.IsEmpty() && !EndsInBackslash(joined))
        joined += "\\";
    return SetSubdirectory(joined + tail);
}

void CVXDirSpec::Empty()
{
    m_strDrive.Empty();
    m_strSubdirectory.Empty();
}

int CVXDirSpec::IsEmpty() const
{
    return m_strDrive.IsEmpty() && m_strSubdirectory.IsEmpty() ? 1 : 0;
}

bool CVXDirSpec::operator==(const CVXDirSpec& other) const
{
    return m_strDrive.Compare(other.m_strDrive) == 0 && m_strSubdirectory.Compare(other.m_strSubdirectory) == 0;
}

int CVXDirSpec::Exists() const
{
    // An empty or root subdirectory is taken to exist without asking the file system.
    if (m_strSubdirectory.IsEmpty() || IsRootText(m_strSubdirectory))
        return 1;
    CFileStatus status;
    return CFile::GetStatus(GetDirectory(), status) && (status.m_attribute & CFile::directory) ? 1 : 0;
}

int CVXDirSpec::DoMakeNew() const
{
    if (m_strSubdirectory.IsEmpty() || IsRootText(m_strSubdirectory))
        return 1;
    // Every level above the last; those that exist already simply fail.
    for (int slash = m_strSubdirectory.Find('\\', 1); slash > 0; slash = m_strSubdirectory.Find('\\', slash + 1))
        CreateDirectoryA(m_strDrive + m_strSubdirectory.Left(slash), nullptr);
    // Only creating the last level decides the result, so a directory that already exists returns
    // 0.
    return CreateDirectoryA(GetDirectory(), nullptr) ? 1 : 0;
}

CString CVXDirSpec::EntryPath(const char* name) const
{
    CString path = GetDirectory();
    // No backslash goes after a bare drive such as "C:", so the entry stays relative to that
    // drive's current directory.
    if (!path.IsEmpty() && !EndsInBackslash(path) && path[path.GetLength() - 1] != ':')
        path += "\\";
    return path + name;
}

CString CVXDirSpec::FindFirstChildDir() const
{
    CVXPathIterator iterator;
    for (bool found = iterator.Open(EntryPath("*.*")); found; found = iterator.Next()) {
        const WIN32_FIND_DATAA& data = iterator.GetFindData();
        // Returns the first child directory the search meets, skipping dot entries, or an empty
        // string when there is none.
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !vx::files::IsDotEntry(data.cFileName))
            return data.cFileName;
    }
    return CString();
}

int CVXDirSpec::RemoveSubdirectories(int removeReadOnly) const
{
    // One at a time, searching afresh after each removal; a name that comes
    // back after it was removed means the removal did not take.
    std::set<std::string> removed;
    for (CString name = FindFirstChildDir(); !name.IsEmpty(); name = FindFirstChildDir()) {
        // A name that IsJoinableEntryName refuses stops the whole removal with 0.
        if (!vx::files::IsJoinableEntryName(name) || !removed.insert(name.Std()).second)
            return 0;
        CVXDirSpec child;
        // Each child is removed recursively under the same read-only rule, and its failure fails
        // this level.
        if (!child.SetDirectory(EntryPath(name)) || !child.DoRemove(1, removeReadOnly))
            return 0;
    }
    return 1;
}

int CVXDirSpec::RemoveFiles(int removeReadOnly) const
{
    // All entries are collected before any is deleted, so the deletions cannot disturb the search.
    std::vector<WIN32_FIND_DATAA> files;
    CVXPathIterator iterator;
    for (bool found = iterator.Open(EntryPath("*.*")); found; found = iterator.Next()) {
        const WIN32_FIND_DATAA& data = iterator.GetFindData();
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !vx::files::IsDotEntry(data.cFileName))
            files.push_back(data);
    }
    for (const WIN32_FIND_DATAA& data : files) {
        if (!vx::files::IsJoinableEntryName(data.cFileName))
            return 0;
        CString path = EntryPath(data.cFileName);
        // A link goes as a link: its target's flags are not ours to change.
        bool link = vx::files::IsSymbolicLink(path);
        if (!link && (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY)) {
            // Without removeReadOnly, a read-only file stops the removal with 0; the files deleted
            // before it stay deleted.
            if (!removeReadOnly || !SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL))
                return 0;
        }
        if (!DeleteFileA(path))
            return 0;
    }
    return 1;
}

int CVXDirSpec::DoRemove(int recursive, int removeReadOnly) const
{
    // An empty subdirectory counts as already removed.
    if (m_strSubdirectory.IsEmpty())
        return 1;
    CString directory = GetDirectory();
    // Emptying a whole drive is never what a caller means.
    if (IsDriveRoot(directory))
        return 0;
    // A link is removed as the link itself, and its target is never walked.
    if (vx::files::IsSymbolicLink(directory))
        return DeleteFileA(directory) ? 1 : 0;
    // A directory that is already gone counts as removed.
    if (!Exists())
        return 1;
    // On this host a read-only directory keeps its entries, so the flag goes
    // before the entries do.
    DWORD attributes = GetFileAttributesA(directory);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesA(directory, FILE_ATTRIBUTE_NORMAL);
    // Without recursive, any subdirectories left behind make RemoveDirectoryA fail below.
    if (recursive && !RemoveSubdirectories(removeReadOnly))
        return 0;
    if (!RemoveFiles(removeReadOnly))
        return 0;
    // Asked again, since the directory may have vanished while its entries were removed.
    if (!Exists())
        return 1;
    if (!RemoveDirectoryA(directory)) {
        DWORD error = GetLastError();
        // On failure the user sees a message naming the directory, followed by the system's text
        // for the error code.
        CString message = vx::files::Text("Fehler beim Löschen des Verzeichnisses ") + directory + "!\n" +
                          vx::files::SystemErrorText(error);
        MessageBoxA(nullptr, message, vx::files::Text("Fehler beim Löschen eines Verzeichnisses"),
                    MB_ICONINFORMATION);
        return 0;
    }
    return 1;
}

int CVXDirSpec::IsEmptyDir() const
{
    CVXPathIterator iterator;
    for (bool found = iterator.Open(EntryPath("*.*")); found; found = iterator.Next()) {
        if (!vx::files::IsDotEntry(iterator.GetFindData().cFileName))
            return 0;
    }
    return 1;
}

int CVXDirSpec::IsChildDir(const WIN32_FIND_DATAA* data)
{
    // Any name that starts with '.' is left out, not only the two dot entries.
    return data != nullptr && (data->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && data->cFileName[0] != '.'
               ? 1
               : 0;
}

int CVXDirSpec::MakeTemp()
{
    char buffer[_MAX_PATH + 1] = {};
    DWORD length = GetTempPathA(sizeof buffer, buffer);
    // A length of 0 means failure, and a length at or above the buffer size means the buffer is
    // too small; both return 0 and leave the spec unchanged.
    if (length == 0 || length >= sizeof buffer)
        return 0;
    // ForceSetDirectory is used because the temp path ends in a backslash, which SetDirectory
    // would reject.
    ForceSetDirectory(buffer);
    return 1;
}

int CVXDirSpec::MakeUnique()
{
    // The root and an empty spec have no last level to vary.
    if (m_strSubdirectory.IsEmpty() || IsRootText(m_strSubdirectory))
        return 0;
    CVXDirSpec parent = *this;
    parent.RemoveLastSubdirectory();
    CVXFileSpec level;
    // The last level is handed to CVXPathSpec as a file name in the parent, and the free name its
    // MakeUnique picks becomes the directory.
    if (!level.SetFileName(GetLastSubdirectory().GetSubdirectory()))
        return 0;
    CVXPathSpec path;
    path.SetPath(parent, level);
    if (!path.MakeUnique())
        return 0;
    return SetDirectory(path.GetPath());
}

int CVXDirSpec::MakeLargestExisting()
{
    CVXPathSpec probe;
    // The dummy file name lets CVXPathSpec make the directory absolute; when that fails, the
    // subdirectory falls back to the root and 0 is returned.
    probe.SetPath(*this, CVXFileSpec("dummy.tmp"));
    if (!probe.MakeAbsolute()) {
        m_strSubdirectory = "\\";
        return 0;
    }
    *this = probe.GetDirSpec();
    if (Exists())
        return 1;
    CVXDirSpec deepest;
    deepest.m_strDrive = m_strDrive;
    deepest.m_strSubdirectory = "\\";
    CString levels = m_strSubdirectory;
    int start = 1;
    // Walks down from the root and keeps the deepest level that exists: with only C:\A\B present,
    // C:\A\B\C\D ends as C:\A\B. The result is 1 even when only the root remains.
    while (start < levels.GetLength()) {
        int slash = levels.Find('\\', start);
        CVXDirSpec next = deepest;
        next.m_strSubdirectory = slash < 0 ? levels : levels.Left(slash);
        if (!next.Exists())
            break;
        deepest = next;
        if (slash < 0)
            break;
        start = slash + 1;
    }
    *this = deepest;
    return 1;
}

int CVXDirSpec::DoGetCurrentDir()
{
    char buffer[_MAX_PATH + 1] = {};
    DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
    if (length == 0 || length >= sizeof buffer)
        return 0;
    return SetDirectory(buffer);
}

int CVXDirSpec::DoSetCurrentDir() const
{
    CString directory = GetDirectory();
    // A bare drive gets a backslash, so the change goes to that drive's root rather than to its
    // current directory.
    if (m_strSubdirectory.IsEmpty() && !m_strDrive.IsEmpty())
        directory += "\\";
    return SetCurrentDirectoryA(directory) ? 1 : 0;
}

UINT CVXDirSpec::DoGetDriveType() const
{
    // Without a drive the result is 0, the same value GetDriveTypeA gives for an unknown type.
    if (m_strDrive.IsEmpty())
        return 0;
    return GetDriveTypeA(m_strDrive + "\\");
}

unsigned long CVXDirSpec::DoGetDiskFreeSpace() const
{
    if (m_strDrive.IsEmpty())
        return 0;
    DWORD sectorsPerCluster = 0;
    DWORD bytesPerSector = 0;
    DWORD freeClusters = 0;
    DWORD totalClusters = 0;
    if (!GetDiskFreeSpaceA(m_strDrive + "\\", &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters))
        return 0;
    return static_cast<unsigned long>(sectorsPerCluster) * bytesPerSector * freeClusters;
}

CString CVXDirSpec::DoGetVolumeInformation() const
{
    char label[257] = {};
    CString root = m_strDrive.IsEmpty() ? CString() : m_strDrive + "\\";
    // With no drive, a null root asks for the volume of the current directory.
    if (!GetVolumeInformationA(root.IsEmpty() ? nullptr : root.GetString(), label, sizeof label, nullptr, nullptr,
                               nullptr, nullptr, 0))
        return CString();
    return label;
}

CString CVXDirSpec::GetFileSystemType() const
{
    char name[51] = {};
    CString root = m_strDrive.IsEmpty() ? CString() : m_strDrive + "\\";
    if (!GetVolumeInformationA(root.IsEmpty() ? nullptr : root.GetString(), nullptr, 0, nullptr, nullptr, nullptr,
                               name, sizeof name))
        return CString();
    return name;
}

int CVXDirSpec::RemoveReadOnlyFlag(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return 0;
    if (!(attributes & FILE_ATTRIBUTE_READONLY))
        return 1;
    // Only the read-only bit is cleared and the other attributes are kept; a missing path gives 0
    // and a path that is already writable gives 1.
    return SetFileAttributesA(path, (attributes & ~FILE_ATTRIBUTE_READONLY) | FILE_ATTRIBUTE_NORMAL) ? 1 : 0;
}

int CVXDirSpec::DoCopyDirectory(CVXDirSpec target, int overwrite, int recursive, CVXCopyStatusDialog*) const
{
    // A source that does not exist gives 0.
    if (!Exists())
        return 0;
    // A target inside the source would grow while it is copied.
    CString source;
    CString destination;
    if (!vx::FullWindowsPath(GetDirectory(), source) || !vx::FullWindowsPath(target.GetDirectory(), destination))
        return 0;
    if (!EndsInBackslash(source))
        source += "\\";
    if (!EndsInBackslash(destination))
        destination += "\\";
    // Both paths end in a backslash before the comparison, so C:\AB is not taken as lying inside
    // C:\A; the comparison ignores case.
    if (vx::FoldCase(destination.Std()).starts_with(vx::FoldCase(source.Std())))
        return 0;
    if (!target.Exists() && !target.DoMakeNew())
        return 0;

    std::vector<WIN32_FIND_DATAA> entries;
    CVXPathIterator iterator;
    for (bool found = iterator.Open(EntryPath("*.*")); found; found = iterator.Next()) {
        if (!vx::files::IsDotEntry(iterator.GetFindData().cFileName))
            entries.push_back(iterator.GetFindData());
    }
    for (const WIN32_FIND_DATAA& data : entries) {
        if (!vx::files::IsJoinableEntryName(data.cFileName))
            return 0;
        CString from = EntryPath(data.cFileName);
        CString to = target.EntryPath(data.cFileName);
        // Links are skipped: they are neither copied nor followed.
        if (vx::files::IsSymbolicLink(from))
            continue;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // Without recursive, subdirectories are neither copied nor created.
            if (!recursive)
                continue;
            CVXDirSpec child;
            CVXDirSpec childTarget;
            // A child directory is created only when nothing exists under that name yet.
            if (GetFileAttributesA(to) == INVALID_FILE_ATTRIBUTES && !CreateDirectoryA(to, nullptr))
                return 0;
            if (!child.SetDirectory(from) || !childTarget.SetDirectory(to) ||
                !child.DoCopyDirectory(childTarget, overwrite, recursive, nullptr))
                return 0;
        } else if (!CopyFileA(from, to, overwrite ? FALSE : TRUE)) {
            // Without overwrite, a file that already exists at the target is kept and the copy
            // goes on; any other failure stops it with 0.
            if (overwrite || GetLastError() != ERROR_FILE_EXISTS)
                return 0;
        }
    }
    return 1;
}
