/*
 * Exception for a failed read or write of a stored object stream. m_cause holds one of the enum
 * codes, none through bufferFull, and m_strFileName holds the archive's name, empty when none was
 * given; GetErrorMessage turns both into text.
 */
#pragma once

#include "platform/core/CException.h"
#include "platform/core/CString.h"

// Reading or writing a stored object stream failed.
class VXHOST_API CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum
    {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
        bufferFull = 8,
    };

    explicit CArchiveException(int cause = none, const char* archiveName = nullptr);
    ~CArchiveException() override;

    BOOL GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const override;

    int m_cause = none;
    CString m_strFileName;
};
