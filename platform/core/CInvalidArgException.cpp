/*
 * Supplies the fixed message shown for invalid-argument exceptions that carry no other text.
 */
#include "platform/core/CInvalidArgException.h"

IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)

CInvalidArgException::~CInvalidArgException() = default;

const char* CInvalidArgException::DefaultMessage() const noexcept
{
    return "Ung\xFCltiges Argument.";
}
