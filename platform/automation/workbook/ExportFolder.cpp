/*
 * Prepare turns the configured Windows folder into a host path, creates it if missing and checks
 * that it can be written to; Save needs that folder. Save writes the workbook to a mkstemp file
 * inside the folder, then either renames it over the book's saved path or publishes it under the
 * first free name built from the first sheet's name. It then records the target with MarkSaved, so
 * the next save replaces the same file. Every failure removes the temporary file and reports a
 * German reason, with strerror text converted from cp1252.
 */
#include "platform/automation/workbook/ExportFolder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/automation/workbook/BookModel.h"
#include "platform/automation/workbook/WorkbookFileWriter.h"
#include "platform/automation/workbook/WorkbookSettings.h"
#include "platform/core/Cp1252.h"
#include "platform/sys/HostPath.h"

namespace vx::workbook
{
namespace
{
constexpr std::size_t kMaxBaseBytes = 120;

std::string Describe(int error)
{
    return cp1252::ToUtf8(std::strerror(error));
}

bool MakeFolders(const std::string& path)
{
    // The search starts at 1 so that a leading '/' does not produce an empty part. For "/a/b" it
    // creates "/a" and then "/a/b". EEXIST is ignored, so existing parents do no harm.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

bool IsReservedDevice(const std::string& name)
{
    std::string upper;
    // Only the text before the first dot counts, upper-cased in ASCII: "com1.txt" gives "COM1",
    // which is reserved, while "COM0" and "COM10" are not.
    for (const char c : name.substr(0, name.find('.')))
        upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL")
        return true;
    return upper.size() == 4 && (upper.rfind("COM", 0) == 0 || upper.rfind("LPT", 0) == 0) && upper[3] >= '1'
        && upper[3] <= '9';
}

// Moves `temporary` to `target` unless a file of that name exists.
int MoveWithoutReplacing(const std::string& temporary, const std::string& target)
{
    // RENAME_NOREPLACE fails with EEXIST when the target exists, and that check and the move
    // happen as one step.
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL or ENOSYS means the file system or kernel lacks this rename, so a hard link is tried;
    // it also fails with EEXIST on an existing name, after which the temporary name is removed.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // File systems without that rename: a hard link fails the same way.
    if (::link(temporary.c_str(), target.c_str()) != 0)
        return errno;
    ::unlink(temporary.c_str());
    return 0;
}

// Publishes the written file under a new name; the host path, or empty.
std::string PublishNew(const std::string& temporary, const std::string& folder, const std::string& base, int& error)
{
    // The first try is the plain base, then "base (2)" up to "base (9999)". Any error other than
    // EEXIST stops the search with that error.
    for (int n = 1; n < 10000; ++n) {
        const std::string name = n == 1 ? base : base + " (" + std::to_string(n) + ")";
        const std::string target = folder + "/" + name + ".xlsx";
        error = MoveWithoutReplacing(temporary, target);
        if (error == 0)
            return target;
        if (error != EEXIST)
            return {};
    }
    error = EEXIST;
    return {};
}
}

std::string ExportFolder::Prepare(std::string& reason)
{
    const CString windows = WorkbookSettings::ExportFolder();
    std::string folder;
    if (windows.IsEmpty() || !TryToHostPath(windows, folder) || folder.empty()) {
        reason = "Der Exportordner \"" + cp1252::ToUtf8(windows.View()) + "\" ist kein g\xC3\xBCltiger Pfad.";
        return {};
    }
    // Trailing slashes are removed, but the root "/" is kept.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    struct stat info {};
    // The second stat catches a path that exists but is not a directory, as well as creation that
    // raced.
    if (::stat(folder.c_str(), &info) != 0 && !MakeFolders(folder)) {
        reason = "Der Exportordner \"" + folder + "\" l\xC3\xA4sst sich nicht anlegen: " + Describe(errno) + ".";
        return {};
    }
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        reason = "Der Exportordner \"" + folder + "\" ist kein Ordner.";
        return {};
    }
    // Creating and renaming entries needs both write and search permission on the folder.
    if (!MayCreateIn(folder + "/x") || ::access(folder.c_str(), W_OK | X_OK) != 0) {
        reason = "In den Exportordner \"" + folder + "\" darf nicht geschrieben werden.";
        return {};
    }
    return folder;
}

std::string ExportFolder::BaseName(std::string_view sheetName)
{
    std::string name;
    for (const char c : sheetName) {
        switch (c) {
        case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
            name += '_';
            break;
        default:
            name += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '_' : c;
            break;
        }
    }
    // Leading dots and blanks are stripped so that the file does not come out hidden.
    while (!name.empty() && (name.front() == '.' || name.front() == ' '))
        name.erase(name.begin());
    if (name.size() > kMaxBaseBytes) {
        // The cut moves back off UTF-8 continuation bytes so no character is split. If a two-byte
        // character starts at byte 119, name[120] is a continuation byte, so 119 bytes are kept.
        std::size_t cut = kMaxBaseBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    // Trimming happens after the cut so that the truncation cannot leave a trailing dot or blank.
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
    if (name.empty())
        return "Mappe";
    // "NUL" becomes "_NUL".
    if (IsReservedDevice(name))
        name.insert(name.begin(), '_');
    return name;
}

bool ExportFolder::Save(BookModel& book, const std::string& folder, std::string& reason)
{
    // mkstemp replaces the X's. The leading dot hides the file, and because it sits in the target
    // folder, the later rename stays on one file system.
    std::string temporary = folder + "/.vxexport-XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        reason = "Im Exportordner \"" + folder + "\" l\xC3\xA4sst sich keine Datei anlegen: " + Describe(errno) + ".";
        return false;
    }
    // The finished file gets the permissions of any new file of the user.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
    ::close(descriptor);

    std::string why;
    if (!WorkbookFileWriter::Write(book, temporary, why)) {
        ::unlink(temporary.c_str());
        reason = "Die Arbeitsmappe l\xC3\xA4sst sich nicht speichern: " + why;
        return false;
    }
    int error = 0;
    std::string target;
    if (!book.SavedPath().empty()) {
        target = book.SavedPath();
        // rename replaces the previously saved file in one step.
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            error = errno;
            target.clear();
        }
    } else {
        target = PublishNew(temporary, folder, BaseName(book.Sheet(0).Name()), error);
    }
    if (target.empty()) {
        ::unlink(temporary.c_str());
        reason = "Die Arbeitsmappe l\xC3\xA4sst sich im Exportordner \"" + folder + "\" nicht ablegen: " + Describe(error) + ".";
        return false;
    }
    // MarkSaved runs only after the file is in place, so a failed save leaves the book's saved
    // path unchanged.
    book.MarkSaved(target);
    return true;
}
}
