/*
 * Turns a CArchiveException into German text. The cause selects a reason phrase, and the archive
 * name, when set, is appended as "reason in name." before CopyMessage writes the text into the
 * caller's buffer.
 */
#include "platform/core/CArchiveException.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, const char* archiveName)
    : m_cause(cause)
    , m_strFileName(archiveName)
{
}

CArchiveException::~CArchiveException() = default;

BOOL CArchiveException::GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext) const
{
    // No help context is offered; it is always 0 here.
    if (helpContext != nullptr)
        *helpContext = 0;
    // genericException and any cause not listed keep this general phrase.
    const char* reason = "Allgemeiner Fehler";
    switch (m_cause) {
    case none: reason = "Kein Fehler"; break;
    case readOnly: reason = "Das Archiv kann nur gelesen werden"; break;
    case endOfFile: reason = "Unerwartetes Dateiende"; break;
    case writeOnly: reason = "Das Archiv kann nur geschrieben werden"; break;
    case badIndex: reason = "Ung\xFCltiges Dateiformat"; break;
    case badClass: reason = "Unerwarteter Objekttyp"; break;
    case badSchema: reason = "Nicht unterst\xFCtzte Version"; break;
    case bufferFull: reason = "Der Puffer ist voll"; break;
    default: break;
    }
    CString text;
    if (m_strFileName.IsEmpty())
        text.Format("%s.", reason);
    else
        text.Format("%s in %s.", reason, m_strFileName.GetString());
    return CopyMessage(text.GetString(), buffer, maxLength);
}
