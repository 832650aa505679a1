#pragma once

#include <string>
#include <string_view>

#include "platform/core/VxHostExport.h"

namespace vx
{
// Replaces the file at `hostPath` with `content` so that a reader (or a crash)
// sees either the old or the new file, never a part: the bytes go to a new
// file in the same directory, are flushed to disk and renamed over the old
// one. An existing file keeps its permissions; a new one gets `newFileMode`
// (less the umask). Returns 0 or the errno of the failure.
VXHOST_API int ReplaceFileAtomically(const std::string& hostPath, std::string_view content,
                                     unsigned newFileMode = 0666);

// Holds an exclusive lock on a directory while it lives, so that writers of
// different processes that read, change and replace a file in it take turns.
class VXHOST_API DirectoryLock
{
public:
    explicit DirectoryLock(const std::string& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int m_descriptor = -1;
};

// Reads a whole file; false (with errno) when it cannot be read.
VXHOST_API bool ReadWholeFile(const std::string& hostPath, std::string& content);
}
