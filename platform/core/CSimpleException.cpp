/*
 * Reports the class's fixed message through CopyMessage and sets any requested help context to 0.
 */
#include "platform/core/CSimpleException.h"

IMPLEMENT_DYNAMIC(CSimpleException, CException)

CSimpleException::~CSimpleException() = default;

BOOL CSimpleException::GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext) const
{
    if (helpContext != nullptr)
        *helpContext = 0;
    return CopyMessage(DefaultMessage(), buffer, maxLength);
}
