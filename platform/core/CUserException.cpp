/*
 * Registers CUserException's run-time class and gives it a null default message.
 */
#include "platform/core/CUserException.h"

IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

CUserException::~CUserException() = default;

const char* CUserException::DefaultMessage() const noexcept
{
    return nullptr;
}
