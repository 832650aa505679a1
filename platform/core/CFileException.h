#pragma once

#include "platform/core/CException.h"
#include "platform/core/CString.h"

// A file operation failed: why (`m_cause`), the system's error number and
// the file concerned.
class VXHOST_API CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    enum
    {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr);
    ~CFileException() override;

    BOOL GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const override;

    // The cause that fits a host error number (errno).
    static int ErrnoToException(int errorNumber) noexcept;
    static int OsErrorToException(LONG osError) noexcept { return ErrnoToException(static_cast<int>(osError)); }
    // Throw a CFileException for an error number; nothing happens for 0.
    static void ThrowErrno(int errorNumber, const char* fileName = nullptr);
    static void ThrowOsError(LONG osError, const char* fileName = nullptr);

    int m_cause = none;
    LONG m_lOsError = -1;
    CString m_strFileName;
};
