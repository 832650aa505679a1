/*
 * Throws the framework's exceptions as pointers. Each function allocates a new exception object
 * from its arguments and throws it, except the memory exception, which throws one static object.
 */
#include "platform/core/AfxExceptions.h"

#include "platform/core/CArchiveException.h"
#include "platform/core/CFileException.h"
#include "platform/core/CInvalidArgException.h"
#include "platform/core/CMemoryException.h"
#include "platform/core/CNotSupportedException.h"
#include "platform/core/COleDispatchException.h"
#include "platform/core/COleException.h"
#include "platform/core/CString.h"
#include "platform/core/CUserException.h"

void AfxThrowMemoryException()
{
    // One shared object, built on first use, so reporting a lack of memory needs no allocation.
    static CMemoryException shared(FALSE);
    throw &shared;
}

void AfxThrowInvalidArgException()
{
    throw new CInvalidArgException;
}

void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}

void AfxThrowUserException()
{
    throw new CUserException;
}

void AfxThrowFileException(int cause, LONG osError, LPCSTR fileName)
{
    throw new CFileException(cause, osError, fileName);
}

void AfxThrowArchiveException(int cause, LPCSTR archiveName)
{
    throw new CArchiveException(cause, archiveName);
}

void AfxThrowOleException(SCODE status)
{
    throw new COleException(status);
}

void AfxThrowOleDispatchException(WORD code, LPCSTR description, UINT helpId)
{
    throw new COleDispatchException(description, helpId, code);
}

void AfxThrowOleDispatchException(WORD code, UINT descriptionId, UINT helpId)
{
    // The description is loaded from the string resource with that id before the exception is
    // built.
    CString description;
    description.LoadString(descriptionId);
    throw new COleDispatchException(description.GetString(), helpId, code);
}
