/*
 * Turns framework exceptions into automation status codes and formats a message for a status code.
 * Process tries the specific kinds first: an OLE exception's own code, then a dispatch exception's
 * stored status or E_FAIL, then the memory, not-supported and invalid-argument kinds. A null
 * pointer or any other exception gives E_UNEXPECTED.
 */
#include "platform/core/COleException.h"

#include "platform/core/CMemoryException.h"
#include "platform/core/CNotSupportedException.h"
#include "platform/core/CInvalidArgException.h"
#include "platform/core/COleDispatchException.h"
#include "platform/core/CString.h"

IMPLEMENT_DYNAMIC(COleException, CException)

COleException::~COleException() = default;

BOOL COleException::GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext) const
{
    if (helpContext != nullptr)
        *helpContext = 0;
    CString text;
    // The code is printed as eight hex digits, and this kind reports a help context of 0.
    text.Format("Fehler bei der Automatisierung (Code 0x%08X).", static_cast<unsigned>(m_sc));
    return CopyMessage(text.GetString(), buffer, maxLength);
}

SCODE COleException::Process(const CException* exception) noexcept
{
    if (exception == nullptr)
        return E_UNEXPECTED;
    if (const auto* ole = DYNAMIC_DOWNCAST(COleException, exception))
        return ole->m_sc;
    if (const auto* dispatch = DYNAMIC_DOWNCAST(COleDispatchException, exception))
        return dispatch->m_scError != S_OK ? dispatch->m_scError : E_FAIL;
    if (exception->IsKindOf(RUNTIME_CLASS(CMemoryException)))
        return E_OUTOFMEMORY;
    if (exception->IsKindOf(RUNTIME_CLASS(CNotSupportedException)))
        return E_NOTIMPL;
    if (exception->IsKindOf(RUNTIME_CLASS(CInvalidArgException)))
        return E_INVALIDARG;
    return E_UNEXPECTED;
}
