/*
 * Helpers that make and inspect host files with the standard library and POSIX calls, while
 * WinPath gives the Windows form of a path that the code under test takes. PrintTo lets gtest
 * print a CVXDirSpec by its directory text when an expectation fails.
 */
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "files/CVXDirSpec.h"
#include "platform/core/CString.h"
#include "platform/sys/HostPath.h"
#include "tests/support/TestHome.h"

// Small helpers for the file tests: host files are made with the standard
// library, the code under test sees their Windows form.
namespace filestest
{
inline CString WinPath(const std::string& hostPath)
{
    return vx::FromHostPath(hostPath);
}

inline void WriteHostFile(const std::string& hostPath, const std::string& content = "data")
{
    // The temporary stream is flushed and closed at the end of the statement, and binary mode
    // writes the bytes unchanged.
    std::ofstream(hostPath, std::ios::binary) << content;
}

inline std::string ReadHostFile(const std::string& hostPath)
{
    std::ifstream in(hostPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool HostExists(const std::string& hostPath)
{
    struct stat info {};
    // lstat does not follow symbolic links, so a link whose target is missing still counts as
    // existing.
    return ::lstat(hostPath.c_str(), &info) == 0;
}

inline bool HostIsLink(const std::string& hostPath)
{
    struct stat info {};
    return ::lstat(hostPath.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

inline void MakeReadOnly(const std::string& hostPath)
{
    ::chmod(hostPath.c_str(), 0444);
}

inline mode_t HostMode(const std::string& hostPath)
{
    struct stat info {};
    ::stat(hostPath.c_str(), &info);
    // stat follows links, and the mask keeps the permission, setuid, setgid and sticky bits; if
    // stat fails, the zero-initialised struct yields 0.
    return info.st_mode & 07777;
}

inline std::size_t EntryCount(const std::string& hostDirectory)
{
    std::size_t count = 0;
    // directory_iterator skips "." and "..", so an empty directory counts 0; it throws if the
    // directory cannot be opened.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(hostDirectory))
        ++count;
    return count;
}
}

// Failures show the directory text.
inline void PrintTo(const CVXDirSpec& directory, std::ostream* out)
{
    *out << directory.GetDirectory().GetString();
}
