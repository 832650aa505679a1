/*
 * Maps between Windows path text in code page 1252 and host paths in UTF-8. The drive table comes
 * from the $VX_DRIVE_<letter> variables, and DriveRoot is its single lookup. FullWindowsPath
 * resolves a path in text only, against the drive table and the process's current directory.
 * TryToHostPath builds on it, turning each component into UTF-8 and, where the exact name is
 * missing, scanning the directory for a match without regard to case. FromHostPath goes the other
 * way and picks the drive whose root is the longest one that holds the path. The only shared state
 * is the environment and the process's current directory, both read on every call.
 */
#include "platform/sys/HostPath.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/core/Cp1252.h"

namespace vx
{
namespace
{
std::string Environment(const char* name)
{
    // An unset variable and an empty one both give "", so callers treat them alike.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Calls mkdir on each prefix that ends before a slash, then on the whole path, and ignores the
// results, so existing levels are harmless and a failure goes unreported. For "/a/b" the search
// starts at 1, which skips the leading slash and gives "/a", then npos gives "/a/b".
void MakeDirectories(const std::string& path, mode_t mode)
{
    std::string partial;
    std::size_t position = 0;
    while (position != std::string::npos) {
        position = path.find('/', position + 1);
        partial = path.substr(0, position);
        if (!partial.empty())
            ::mkdir(partial.c_str(), mode);
    }
}

std::string TrimTrailingSlashes(std::string path)
{
    // A lone "/" is kept so that the root stays the root.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string HostCurrentDirectory()
{
    std::vector<char> buffer(4096);
    // Doubles the buffer on ERANGE; any other failure falls back to "/".
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// Splits at both separators, dropping empty components.
std::vector<std::string> Components(const std::string& text, bool hostForm)
{
    std::vector<std::string> parts;
    std::string current;
    for (char ch : text) {
        // In host form a backslash is an ordinary character of a name and does not split.
        if (ch == '/' || (!hostForm && ch == '\\')) {
            if (!current.empty())
                parts.push_back(current);
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.empty())
        parts.push_back(current);
    return parts;
}

// "." and ".." are resolved in the text; ".." never climbs above the root.
std::vector<std::string> Normalise(const std::vector<std::string>& parts)
{
    std::vector<std::string> result;
    for (const auto& part : parts) {
        if (part == ".")
            continue;
        if (part == "..") {
            // ".." at the top is dropped, so "\..\A" becomes "A".
            if (!result.empty())
                result.pop_back();
            continue;
        }
        result.push_back(part);
    }
    return result;
}

int DriveOfLetter(char letter)
{
    char upper = CString::ToUpper(letter);
    // 'c' and 'C' both give 3; a non-letter gives 0, which callers treat as invalid.
    return upper >= 'A' && upper <= 'Z' ? upper - 'A' + 1 : 0;
}

// Is `path` the root itself or below it (component-wise)?
bool IsBelow(const std::string& path, const std::string& root)
{
    if (root == "/")
        return !path.empty() && path[0] == '/';
    // The separator check keeps "/data2" from counting as below "/data".
    return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                            path[root.size()] == '/');
}

// The entry of `directory` whose name equals `name` without regard to case;
// the first in byte order when several do.
bool FindNoCase(const std::string& directory, const std::string& nameUtf8, std::string& found)
{
    DIR* handle = ::opendir(directory.c_str());
    // An unreadable directory gives false, and the caller stops resolving below it.
    if (!handle)
        return false;
    // Host names are UTF-8, so both sides are converted to code page 1252 before folding.
    std::string wanted = FoldCase(cp1252::FromUtf8(nameUtf8));
    std::vector<std::string> matches;
    while (dirent* entry = ::readdir(handle)) {
        std::string candidate = entry->d_name;
        if (candidate == "." || candidate == "..")
            continue;
        if (FoldCase(cp1252::FromUtf8(candidate)) == wanted)
            matches.push_back(candidate);
    }
    ::closedir(handle);
    if (matches.empty())
        return false;
    // Taking the smallest byte-order match makes the result independent of readdir order.
    found = *std::min_element(matches.begin(), matches.end());
    return true;
}
}

std::string FoldCase(const std::string& text)
{
    std::string folded = text;
    for (char& ch : folded)
        ch = CString::ToUpper(ch);
    return folded;
}

bool EqualNoCase(const std::string& left, const std::string& right)
{
    // The length check is a shortcut, because folding changes characters one for one and never the
    // length.
    return left.size() == right.size() && FoldCase(left) == FoldCase(right);
}

std::string SettingsHome()
{
    std::string home = Environment("VX_HOME");
    if (home.empty()) {
        std::string config = Environment("XDG_CONFIG_HOME");
        if (config.empty())
            config = Environment("HOME") + "/.config";
        home = config + "/velmora";
    }
    home = TrimTrailingSlashes(home);
    struct stat info {};
    // Any stat failure leads to creating the path with mode 0700; an existing non-directory is
    // returned as is.
    if (::stat(home.c_str(), &info) != 0)
        MakeDirectories(home, 0700);
    return home;
}

std::string WindowsDirectoryHost()
{
    std::string directory = SettingsHome() + "/windows";
    struct stat info {};
    if (::stat(directory.c_str(), &info) != 0)
        MakeDirectories(directory, 0700);
    return directory;
}

std::string DriveRoot(int drive)
{
    if (drive < 1 || drive > 26)
        return {};
    char name[] = "VX_DRIVE_X";
    // Index 9 is the final letter, so drive 4 reads $VX_DRIVE_D.
    name[9] = static_cast<char>('A' + drive - 1);
    std::string root = Environment(name);
    if (root.empty() && drive == 3)
        return std::string(1, '/');
    // Roots that are not absolute are rejected as if unset.
    if (root.empty() || root[0] != '/')
        return {};
    return TrimTrailingSlashes(root);
}

int CurrentDrive()
{
    // Example: cwd "/mnt/d/x" with C: at "/" and D: at "/mnt/d" gives 4, because the longer root
    // is more specific.
    std::string cwd = HostCurrentDirectory();
    int best = 0;
    std::size_t bestLength = 0;
    for (int drive = 1; drive <= 26; ++drive) {
        std::string root = DriveRoot(drive);
        if (root.empty() || !IsBelow(cwd, root))
            continue;
        // The most specific root wins; on a tie the earlier letter (C: over D:).
        if (best == 0 || root.size() > bestLength) {
            best = drive;
            bestLength = root.size();
        }
    }
    return best;
}

bool FullWindowsPath(const char* path, CString& full)
{
    if (path == nullptr || *path == '\0')
        return false;
    std::string text = path;
    // Forward slashes are converted first, so "//server" is also refused as UNC.
    std::replace(text.begin(), text.end(), '/', '\\');
    if (text.size() >= 2 && text[0] == '\\' && text[1] == '\\')
        return false;

    // Recorded now because Components drops the empty part after a trailing separator.
    bool trailing = text.back() == '\\';
    int drive = 0;
    std::string rest;
    std::vector<std::string> base;
    if (text.size() >= 2 && text[1] == ':') {
        drive = DriveOfLetter(text[0]);
        if (drive == 0)
            return false;
        rest = text.substr(2);
        // "X:foo" is relative to the current directory only when X is the current drive; otherwise
        // it is taken from X's root, so "D:x" with C: current gives "D:\x".
        if ((rest.empty() || rest[0] != '\\') && drive == CurrentDrive()) {
            CString current = FromHostPath(HostCurrentDirectory());
            if (current.GetLength() >= 2)
                base = Components(current.Std().substr(2), false);
        }
    } else {
        drive = CurrentDrive();
        if (drive == 0)
            return false;
        rest = text;
        // A leading backslash roots the path on the current drive and skips the current directory.
        if (rest[0] != '\\') {
            CString current = FromHostPath(HostCurrentDirectory());
            if (current.GetLength() < 2)
                return false;
            base = Components(current.Std().substr(2), false);
        }
    }

    std::vector<std::string> parts = base;
    for (auto& part : Components(rest, false))
        parts.push_back(part);
    parts = Normalise(parts);

    std::string result;
    result += static_cast<char>('A' + drive - 1);
    result += ":\\";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            result += '\\';
        result += parts[i];
    }
    // The root stays "C:\" rather than gaining a second backslash.
    if (trailing && !parts.empty())
        result += '\\';
    full = CString(result);
    return true;
}

bool TryToHostPath(const char* windowsPath, std::string& hostPath)
{
    CString full;
    if (!FullWindowsPath(windowsPath, full))
        return false;
    // full always starts with "X:\", so index 0 is the drive letter.
    std::string root = DriveRoot(DriveOfLetter(full[0]));
    if (root.empty())
        return false;

    // With root "/" the prefix is empty, so candidates read "/name" rather than "//name".
    std::string result = root == "/" ? std::string() : root;
    bool resolving = true;   // false once a level is missing: nothing below it can exist
    for (const auto& part : Components(full.Std().substr(3), false)) {
        std::string name = cp1252::ToUtf8(part);
        std::string candidate = result + "/" + name;
        struct stat info {};
        // lstat makes a dangling symlink count as existing. After the first missing level, the
        // remaining components are appended as written without any scan, e.g. "C:\New\File" gives
        // "/New/File" when no "new" exists.
        if (resolving && ::lstat(candidate.c_str(), &info) != 0) {
            std::string found;
            if (FindNoCase(result.empty() ? "/" : result, name, found))
                candidate = result + "/" + found;
            else
                resolving = false;
        }
        result = candidate;
    }
    hostPath = result.empty() ? "/" : result;
    return true;
}

std::string ToHostPath(const char* windowsPath)
{
    std::string hostPath;
    return TryToHostPath(windowsPath, hostPath) ? hostPath : std::string();
}

CString FromHostPath(const std::string& hostPath)
{
    std::string absolute = hostPath;
    // A relative host path is joined to the current directory before normalising.
    if (absolute.empty() || absolute[0] != '/')
        absolute = HostCurrentDirectory() + "/" + absolute;
    std::vector<std::string> parts = Normalise(Components(absolute, true));
    std::string normal = "/";
    for (std::size_t i = 0; i < parts.size(); ++i)
        normal += (i > 0 ? "/" : "") + parts[i];

    int best = 0;
    std::string bestRoot;
    for (int drive = 1; drive <= 26; ++drive) {
        std::string root = DriveRoot(drive);
        if (root.empty() || !IsBelow(normal, root))
            continue;
        if (best == 0 || root.size() > bestRoot.size()) {
            best = drive;
            bestRoot = root;
        }
    }
    if (best == 0)
        return CString();

    // std::min covers a path equal to the root, where rest is empty and the result is "D:\".
    std::string rest = bestRoot == "/" ? normal.substr(1) : normal.substr(std::min(normal.size(), bestRoot.size() + 1));
    std::replace(rest.begin(), rest.end(), '/', '\\');
    std::string result;
    result += static_cast<char>('A' + best - 1);
    result += ":\\";
    result += cp1252::FromUtf8(rest);
    return CString(result);
}
}

namespace vx
{
bool MayCreateIn(const std::string& hostPath)
{
    std::size_t slash = hostPath.rfind('/');
    // No slash means the current directory, and a slash at 0 means "/".
    std::string directory = slash == std::string::npos ? "." : slash == 0 ? "/" : hostPath.substr(0, slash);
    struct stat info {};
    // A missing or non-directory parent gives true so that the real call reports the failure.
    if (::stat(directory.c_str(), &info) != 0)
        return true;
    if (!S_ISDIR(info.st_mode))
        return true;
    // For the superuser access() would pass whatever the mode, so the owner's write bit is checked
    // directly.
    if (::geteuid() == 0)
        return (info.st_mode & S_IWUSR) != 0;
    return ::access(directory.c_str(), W_OK) == 0;
}
}
