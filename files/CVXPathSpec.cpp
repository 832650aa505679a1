/*
 * Joins a CVXDirSpec and a CVXFileSpec into one file path. SplitPath cuts text into parts for the
 * parts' checked or forgiving setters, and GetPath joins them back. File-system calls act on that
 * joined text and mostly refuse a spec without a file name. Enumeration passes one CVXPathIterator
 * through GetFirst and GetNext calls that share SkipTo. DoSearch tries fixed directories and then
 * PATH.
 */
#include "files/CVXPathSpec.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <new>
#include <vector>

#include "files/HostFileChecks.h"
#include "platform/sys/CFile.h"
#include "platform/sys/DynamicLibrary.h"
#include "platform/sys/FileApi.h"

IMPLEMENT_DYNAMIC(CVXPathSpec, CObject)

namespace
{
// Limits the directory part, counted with its trailing separator, and the file-name part
// separately.
constexpr int kMaxPartLength = 255;

// A path text cut into drive, directory (without the trailing separator
// unless it is the root), base name and extension (without its dot).
struct PathParts
{
    CString drive;
    CString directory;
    CString fileName;
    bool tooLong = false;
};

PathParts SplitPath(const char* path)
{
    PathParts parts;
    CString text = path ? path : "";
    if (text.GetLength() >= 2 && text[1] == ':') {
        parts.drive = text.Left(2);
        text = text.Mid(2);
    }
    // Either separator counts. With none, slash is -1, the directory is empty and the whole text
    // is the name. Example: "C:\DATA\file.txt" leaves "\DATA\file.txt"; slash is 5, giving the
    // directory "\DATA\" and the name "file.txt".
    int slash = std::max(text.ReverseFind('\\'), text.ReverseFind('/'));
    parts.directory = text.Left(slash + 1);
    parts.fileName = text.Mid(slash + 1);
    parts.tooLong = parts.directory.GetLength() > kMaxPartLength || parts.fileName.GetLength() > kMaxPartLength;
    // Only a separator after a real name is cut, so "\DATA\" becomes "\DATA" while the root "\"
    // stays.
    if (parts.directory.GetLength() > 1)
        parts.directory.Truncate(parts.directory.GetLength() - 1);
    // A name ending in a dot has an empty extension, which leaves no dot.
    if (!parts.fileName.IsEmpty() && parts.fileName[parts.fileName.GetLength() - 1] == '.')
        parts.fileName.Truncate(parts.fileName.GetLength() - 1);
    return parts;
}

bool EndsInBackslash(const CString& text)
{
    return !text.IsEmpty() && text[text.GetLength() - 1] == '\\';
}
}

CVXPathSpec::CVXPathSpec(const char* path)
{
    if (!SetPath(path))
        Empty();
}

CVXPathSpec::~CVXPathSpec() = default;

void* CVXPathSpec::operator new(std::size_t size)
{
    return ::operator new(size);
}

void CVXPathSpec::operator delete(void* object) noexcept
{
    ::operator delete(object);
}

int CVXPathSpec::SetPath(const CVXDirSpec& directory, const CVXFileSpec& file)
{
    m_directory = directory;
    m_file = file;
    return 1;
}

int CVXPathSpec::SetPath(const char* path)
{
    PathParts parts = SplitPath(path);
    if (parts.tooLong)
        return 0;
    // The parts go into locals first, so a refusal by any setter leaves this spec unchanged.
    CVXDirSpec directory;
    CVXFileSpec file;
    if (!directory.SetDrive(parts.drive) || !directory.SetSubdirectory(parts.directory) ||
        !file.SetFileName(parts.fileName))
        return 0;
    m_directory = directory;
    m_file = file;
    return 1;
}

void CVXPathSpec::ForceSetPath(const char* path)
{
    PathParts parts = SplitPath(path);
    // tooLong is ignored here; each part is left to the forgiving setters.
    m_directory.ForceSetDrive(parts.drive);
    m_directory.ForceSetSubdirectory(parts.directory);
    m_file.ForceSetFileName(parts.fileName);
}

CString CVXPathSpec::GetPath() const
{
    CString directory = m_directory.GetDirectory();
    CString name = m_file.GetFileName();
    if (name.IsEmpty())
        return directory;
    if (directory.IsEmpty())
        return name;
    // "C:\" plus "a.txt" gives "C:\a.txt", and "C:\DATA" gives "C:\DATA\a.txt". A drive alone,
    // "C:", also gets a backslash.
    return EndsInBackslash(directory) ? directory + name : directory + "\\" + name;
}

void CVXPathSpec::Empty()
{
    m_directory.Empty();
    m_file.Empty();
}

int CVXPathSpec::IsEmpty() const
{
    return m_directory.IsEmpty() && m_file.IsEmpty() ? 1 : 0;
}

int CVXPathSpec::Exists() const
{
    CFileStatus status;
    return !IsEmpty() && CFile::GetStatus(GetPath(), status) ? 1 : 0;
}

int CVXPathSpec::DoGetInfo()
{
    CFileStatus status;
    if (IsEmpty() || !CFile::GetStatus(GetPath(), status))
        return 0;
    // Only the status fields of m_file change; the name stays, and the size is narrowed to long.
    m_file.SetTime(status.m_mtime);
    m_file.SetLength(static_cast<long>(status.m_size));
    m_file.SetAttributes(static_cast<CFile::Attribute>(status.m_attribute));
    return 1;
}

int CVXPathSpec::DoRemove(int force) const
{
    CString path = GetPath();
    if (m_file.IsEmpty())
        return 0;
    // With force, the attributes are reset before deleting, and a failed reset refuses the
    // removal. A symbolic link is deleted without touching its attributes.
    if (force && !vx::files::IsSymbolicLink(path) && !SetFileAttributesA(path, 0))
        return 0;
    return DeleteFileA(path) ? 1 : 0;
}

int CVXPathSpec::DoCopy(const CVXPathSpec& target) const
{
    if (m_file.IsEmpty() || target.m_file.IsEmpty())
        return 0;
    // FALSE lets CopyFileA overwrite an existing target.
    return CopyFileA(GetPath(), target.GetPath(), FALSE) ? 1 : 0;
}

int CVXPathSpec::DoMove(const CVXPathSpec& target) const
{
    if (m_file.IsEmpty() || target.m_file.IsEmpty())
        return 0;
    return MoveFileA(GetPath(), target.GetPath()) ? 1 : 0;
}

int CVXPathSpec::DoSetAttributes() const
{
    return !m_file.IsEmpty() && SetFileAttributesA(GetPath(), m_file.GetAttributes()) ? 1 : 0;
}

int CVXPathSpec::DoSetLength() const
{
    if (m_file.IsEmpty() || m_file.GetLength() < 0)
        return 0;
    CFile file;
    // The file is opened for writing, and SetLength then cuts or extends it to the stored length.
    if (!file.Open(GetPath(), CFile::modeWrite))
        return 0;
    try {
        file.SetLength(static_cast<ULONGLONG>(m_file.GetLength()));
        file.Close();
    } catch (CFileException* error) {
        error->Delete();
        file.Abort();
        return 0;
    }
    return 1;
}

int CVXPathSpec::DoSetTime() const
{
    // The current status is read first, so only the modification time changes when it is written
    // back.
    CFileStatus status;
    if (m_file.IsEmpty() || !CFile::GetStatus(GetPath(), status))
        return 0;
    status.m_mtime = m_file.GetTime();
    try {
        CFile::SetStatus(GetPath(), status);
    } catch (CFileException* error) {
        error->Delete();
        return 0;
    }
    return 1;
}

int CVXPathSpec::MakeAbsolute()
{
    // A spec without a file name is left as it is and counts as success.
    if (m_file.IsEmpty())
        return 1;
    char full[_MAX_PATH + 1] = {};
    // _fullpath resolves a relative path against the current directory. The result still goes
    // through the checked SetPath and can be refused there.
    if (_fullpath(full, GetPath(), _MAX_PATH) == nullptr)
        return 0;
    return SetPath(full);
}

int CVXPathSpec::MakeTemp(int keep, const char* prefix)
{
    char directory[_MAX_PATH + 1] = {};
    DWORD length = GetTempPathA(sizeof directory, directory);
    // GetTempPathA returns the size it needs when the buffer is too small, so a length this large
    // means the path did not fit.
    if (length == 0 || length >= sizeof directory)
        return 0;
    char name[_MAX_PATH + 1] = {};
    // With 0 as the unique number, GetTempFileNameA creates the file. It is deleted again unless
    // the caller keeps it or SetPath refused the name.
    if (GetTempFileNameA(directory, prefix ? prefix : "", 0, name) == 0)
        return 0;
    int stored = SetPath(name);
    if (!keep || !stored)
        DeleteFileA(name);
    return stored;
}

int CVXPathSpec::MakeUnique()
{
    if (m_file.GetBaseName().IsEmpty() && !m_file.SetBaseName("unique"))
        return 0;
    if (!Exists())
        return 1;
    const CVXFileSpec original = m_file;
    CString baseName = m_file.GetBaseName();
    while (baseName.GetLength() < 8)
        baseName += "_";
    // The counter replaces the tail, so the name keeps this length.
    const int fixedLength = baseName.GetLength() + 1;
    for (long counter = 2; counter < 100000000; ++counter) {
        CString counterText;
        counterText.Format("%ld", counter);
        // Example: the base "log" is padded to "log_____", so fixedLength is 9. Counter 2 gives
        // "log_____2" and counter 10 gives "log____10", both nine characters long.
        int kept = fixedLength - counterText.GetLength();
        // When no base-name character would be left, or a name is refused, or the counter runs
        // out, the original file spec comes back with 0.
        if (kept < 1)
            break;
        baseName = baseName.Left(kept) + counterText;
        if (!m_file.SetBaseName(baseName))
            break;
        if (!Exists())
            return 1;
    }
    m_file = original;
    return 0;
}

int CVXPathSpec::DoSearch(const CVXFileSpec& file, const CVXDirSpec& directory, int)
{
    if (file.IsEmpty())
        return 0;
    // Places are tried in this order: the given directory, the executable's directory, the current
    // directory, the Windows directory and the system directory. The first place holding the file
    // wins, and PATH is searched last.
    std::vector<CVXDirSpec> places;
    if (!directory.IsEmpty())
        places.push_back(directory);

    char buffer[_MAX_PATH + 1] = {};
    DWORD length = GetModuleFileNameA(GetThisModule(), buffer, _MAX_PATH);
    CVXPathSpec program;
    // A length of _MAX_PATH means the module path was cut, so it is not used.
    if (length > 0 && length < _MAX_PATH && program.SetPath(buffer))
        places.push_back(program.m_directory);
    CVXDirSpec current;
    if (current.DoGetCurrentDir())
        places.push_back(current);
    CVXDirSpec windows;
    if (GetWindowsDirectoryA(buffer, _MAX_PATH) > 0 && windows.SetDirectory(buffer))
        places.push_back(windows);
    CVXDirSpec system;
    if (GetSystemDirectoryA(buffer, _MAX_PATH) > 0 && system.SetDirectory(buffer))
        places.push_back(system);

    for (const CVXDirSpec& place : places) {
        CVXPathSpec candidate;
        candidate.SetPath(place, file);
        if (candidate.Exists()) {
            *this = candidate;
            return 1;
        }
    }
    char found[_MAX_PATH + 1] = {};
    if (SearchEnvironment(file.GetFileName(), "PATH", found))
        return SetPath(found);
    return 0;
}

int CVXPathSpec::SearchEnvironment(const char* file, const char* variable, char* result)
{
    if (result == nullptr)
        return 0;
    *result = '\0';
    if (file == nullptr || *file == '\0' || variable == nullptr)
        return 0;
    // The whole value: a list cut short would end in half a directory name.
    unsigned long size = GetEnvironmentVar(variable, nullptr, 0);
    if (size == 0)
        return 0;
    std::vector<char> value(size + 1, '\0');
    // A result at or above the buffer size means the value grew between the two calls and did not
    // fit.
    if (GetEnvironmentVar(variable, value.data(), static_cast<unsigned long>(value.size())) >= value.size())
        return 0;
    std::string list = value.data();
    std::size_t start = 0;
    // Entries are cut at each ';' and empty ones, as in "A;;B", are skipped. The loop stops once
    // start passes the end after the last entry.
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string::npos)
            end = list.size();
        CString entry(list.substr(start, end - start));
        start = end + 1;
        if (entry.IsEmpty())
            continue;
        char last = entry[entry.GetLength() - 1];
        // A directory ending in ':' gets no backslash, so "C:" plus "x.dll" becomes "C:x.dll",
        // relative to that drive's current directory.
        if (last != '\\' && last != ':')
            entry += "\\";
        entry += file;
        CFileStatus status;
        // The length test keeps the copy, terminator included, within the _MAX_PATH bytes that
        // result must be able to hold.
        if (entry.GetLength() < _MAX_PATH && CFile::GetStatus(entry, status)) {
            std::memcpy(result, entry.GetString(), static_cast<std::size_t>(entry.GetLength()) + 1);
            return 1;
        }
    }
    return 0;
}

unsigned long CVXPathSpec::GetEnvironmentVar(const char* name, char* buffer, unsigned long size)
{
    return GetEnvironmentVariableA(name, buffer, static_cast<DWORD>(size));
}

HINSTANCE CVXPathSpec::GetThisModule()
{
    return GetModuleHandleA(nullptr);
}

CString CVXPathSpec::SearchPattern() const
{
    if (!m_file.IsEmpty())
        return GetPath();
    CVXPathSpec all(*this);
    // A spec without a file name lists its whole directory through "*.*".
    all.m_file.SetFileName("*.*");
    return all.GetPath();
}

CVXFileSpec CVXPathSpec::FileSpecFromFindData(const WIN32_FIND_DATAA& data)
{
    CVXFileSpec spec;
    spec.SetFileName(data.cFileName);
    spec.SetTime(CTime(vx::UnixFromFileTime(data.ftLastWriteTime)));
    // The size is built from its high and low 32-bit halves and then narrowed to long. The
    // attributes keep only their low six bits.
    ULONGLONG size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    spec.SetLength(static_cast<long>(size));
    spec.SetAttributes(static_cast<CFile::Attribute>(data.dwFileAttributes & 0x3F));
    return spec;
}

CVXFileSpec CVXPathSpec::SkipTo(CVXPathIterator& iterator, bool directories) const
{
    // Skips names beginning with '.', which include "." and "..", entries of the other kind, and
    // names that CVXFileSpec refuses. When the listing runs out, Next has closed the iterator and
    // an empty spec comes back.
    for (; iterator.IsItValid(); iterator.Next()) {
        const WIN32_FIND_DATAA& data = iterator.GetFindData();
        bool directory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        // A host name this class cannot hold would name another file.
        if (data.cFileName[0] == '.' || directory != directories || CVXFileSpec::HasInvalidNameChar(data.cFileName))
            continue;
        return FileSpecFromFindData(data);
    }
    return CVXFileSpec();
}

CVXFileSpec CVXPathSpec::GetFirstFile(CVXPathIterator& iterator) const
{
    // A failed Open leaves the iterator invalid, so SkipTo returns an empty spec.
    iterator.Open(SearchPattern());
    return SkipTo(iterator, false);
}

CVXFileSpec CVXPathSpec::GetNextFile(CVXPathIterator& iterator) const
{
    // Next first moves past the entry returned last, and SkipTo continues from there.
    if (!iterator.Next())
        return CVXFileSpec();
    return SkipTo(iterator, false);
}

CVXFileSpec CVXPathSpec::GetFirstDir(CVXPathIterator& iterator) const
{
    iterator.Open(SearchPattern());
    return SkipTo(iterator, true);
}

CVXFileSpec CVXPathSpec::GetNextDir(CVXPathIterator& iterator) const
{
    if (!iterator.Next())
        return CVXFileSpec();
    return SkipTo(iterator, true);
}

CString CVXPathSpec::GetShortDescription() const
{
    if (IsEmpty())
        return CString();
    CVXPathSpec full(*this);
    if (!full.MakeAbsolute())
        return GetPath();
    CString drive = full.m_directory.GetDrive();
    CString subdirectory = full.m_directory.GetSubdirectory();
    CString name = full.m_file.GetFileName();
    // Example: "C:\PROJ\SRC\main.c" gives "C:\..\SRC\main.c". "C:\PROJ\main.c" stays whole,
    // because its only backslash sits at position 0.
    if (subdirectory.IsEmpty() || subdirectory == "\\")
        return drive + "\\" + name;
    CString last = subdirectory.Mid(subdirectory.ReverseFind('\\') + 1);
    bool oneLevel = subdirectory.ReverseFind('\\') <= 0;
    return drive + (oneLevel ? "\\" : "\\..\\") + last + "\\" + name;
}
