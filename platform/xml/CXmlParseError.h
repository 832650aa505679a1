#pragma once

#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"

// Why the last load of a document failed. errorCode is 0 after a successful
// load; otherwise E_INVALIDARG (no text or path given), 0x80070002 (file not
// found), 0x8007001E (file not readable) or E_FAIL (not well-formed, or an
// encoding the module cannot read). Positions count from 1; filepos is the
// byte offset in the text as parsed.
class VXHOST_API CXmlParseError
{
public:
    CXmlParseError() = default;
    CXmlParseError(HRESULT errorCode, const CString& reason, long line, long linepos, long filepos,
                   const CString& url);

    HRESULT errorCode() const noexcept { return m_errorCode; }
    const CString& reason() const noexcept { return m_reason; }
    long line() const noexcept { return m_line; }
    long linepos() const noexcept { return m_linepos; }
    long filepos() const noexcept { return m_filepos; }
    const CString& url() const noexcept { return m_url; }

private:
    HRESULT m_errorCode = S_OK;
    CString m_reason;   // German, for the user
    long m_line = 0;
    long m_linepos = 0;
    long m_filepos = 0;
    CString m_url;      // the path given to load, empty for text
};
