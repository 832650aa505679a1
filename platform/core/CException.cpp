/*
 * Implements the base exception behaviour that subclasses build on. GetErrorMessage supplies text,
 * GetErrorMessageText and ReportError turn it into a string or a message box, and CopyMessage
 * gives subclasses one way to fill the caller's buffer. VxCatchCleanup ties Delete to the end of a
 * CATCH block.
 */
#include "platform/core/CException.h"

#include <algorithm>
#include <cstring>

#include "platform/core/CString.h"
#include "platform/core/CoreHooks.h"

IMPLEMENT_DYNAMIC(CException, CObject)

CException::~CException() = default;

void CException::Delete() noexcept
{
    // Exceptions built with autoDelete FALSE survive Delete, so one instance can be thrown
    // repeatedly.
    if (m_bAutoDelete)
        delete this;
}

BOOL CException::GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext) const
{
    if (helpContext != nullptr)
        *helpContext = 0;
    if (buffer != nullptr && maxLength > 0)
        buffer[0] = '\0';
    return FALSE;
}

CString CException::GetErrorMessageText() const
{
    char buffer[1024] = {};
    // Messages longer than 1023 characters come back truncated.
    if (!GetErrorMessage(buffer, sizeof buffer))
        return CString();
    return CString(buffer);
}

int CException::ReportError(UINT type, UINT messageId)
{
    CString text = GetErrorMessageText();
    // Fallback order: the exception's own text, then the string resource, then a fixed text, so
    // the box is never empty.
    if (text.IsEmpty() && messageId != 0)
        text.LoadString(messageId);
    if (text.IsEmpty())
        text = "Ein unbekannter Fehler ist aufgetreten.";
    return vx::ShowErrorBox(text.GetString(), type);
}

BOOL CException::CopyMessage(const char* text, LPSTR buffer, UINT maxLength) noexcept
{
    if (buffer == nullptr || maxLength == 0)
        return FALSE;
    if (text == nullptr || *text == '\0') {
        buffer[0] = '\0';
        return FALSE;
    }
    // Truncates to leave room for the terminator: "abcdef" with maxLength 4 copies "abc".
    const std::size_t length = std::min<std::size_t>(std::strlen(text), maxLength - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return TRUE;
}

VxCatchCleanup::~VxCatchCleanup()
{
    if (m_pException != nullptr)
        m_pException->Delete();
}
