/*
 * Builds the message for an automation server's own error. It uses the stored description when
 * there is one, and otherwise a fixed text naming the numeric code. Either text is copied out
 * through CopyMessage, and the help context is reported when the caller asks for it.
 */
#include "platform/core/COleDispatchException.h"

IMPLEMENT_DYNAMIC(COleDispatchException, CException)

COleDispatchException::COleDispatchException(const char* description, UINT helpId, WORD code)
    : m_wCode(code)
    , m_strDescription(description)
    , m_dwHelpContext(helpId)
{
}

COleDispatchException::~COleDispatchException() = default;

BOOL COleDispatchException::GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext) const
{
    if (helpContext != nullptr)
        *helpContext = m_dwHelpContext;
    if (!m_strDescription.IsEmpty())
        return CopyMessage(m_strDescription.GetString(), buffer, maxLength);
    CString text;
    text.Format("Fehler bei der Automatisierung (Code %u).", static_cast<unsigned>(m_wCode));
    return CopyMessage(text.GetString(), buffer, maxLength);
}
