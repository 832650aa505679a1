/*
 * Builds the load-failure record by storing each given field unchanged, with no checks or
 * conversion.
 */
#include "platform/xml/CXmlParseError.h"

CXmlParseError::CXmlParseError(HRESULT errorCode, const CString& reason, long line, long linepos, long filepos,
                               const CString& url)
    : m_errorCode(errorCode), m_reason(reason), m_line(line), m_linepos(linepos), m_filepos(filepos), m_url(url)
{
}
