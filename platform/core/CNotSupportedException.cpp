/*
 * Registers the not-supported exception for run-time class checks and returns its fixed default
 * message text.
 */
#include "platform/core/CNotSupportedException.h"

IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)

CNotSupportedException::~CNotSupportedException() = default;

const char* CNotSupportedException::DefaultMessage() const noexcept
{
    return "Diese Operation wird nicht unterst\xFCtzt.";
}
